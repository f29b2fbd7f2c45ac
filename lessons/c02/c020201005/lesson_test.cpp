#include <algorithm>
#include <cmath>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/virtual_lab/labs/distillation_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c020201005 {

using namespace virtual_lab;

class DistillationLab02 : public DistillationLabPupil {};

TEST_P(DistillationLab02, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c020201005");
    expectBackInTheCatalogue();
}

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab02, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

/// On the screen, from the launch to the heating's end, when the done button comes.
void heatOnTheScreen(Driver& driver) {
    driver.launch("c020201005");
    driver.until("Btn_3D", 30);
    driver.tap("Btn_3D");
    untilPressable(driver, "Btn_Heat");
    driver.tap("Btn_Heat");
    untilPressable(driver, "Btn_Done", 30);
}

// The first panel's narration begins as the lab comes into sight, where it played behind the choice; the lab's
// buttons come to the pupil only once the panel's narration has handed them over, and each step waits for its
// narration: the heating and the done button could be pressed at once, and a press, like the next step's panel,
// broke off the narration of the panel it took away.
TEST(DistillationLab02Narration, EachPanelsNarrationIsHeardToItsEnd) {
    Driver driver;
    driver.launch("c020201005");
    driver.until("Btn_3D", 30);
    driver.wait(3);  // the pupil reads the choice
    driver.tap("Btn_3D");
    NarrationsHeard heard(driver, {"P_Intro", "P_Boil", "P_Condense", "P_Collect"});
    heard.until("P_Intro");
    heard.tapAtOnce("Btn_Heat", [&] { return driver.isVisible("Flame"); });
    heard.until("P_Collect");
    heard.tapAtOnce("Btn_Done", [&] { return driver.isVisible("EndPanel"); });
    EXPECT_FALSE(driver.isVisible("P_Collect"));
}

// The closing panel comes over the apparatus with all three name tags shown: it stands clear of them, its buttons
// above the condenser's tag.
TEST(DistillationLab02Screens, TheClosingPanelStandsClearOfTheNameTags) {
    onEachScreen({{1280, 720}, {1280, 800}, {2048, 1536}}, [](Driver& driver, int, int) {
        heatOnTheScreen(driver);
        driver.tap("Btn_Done");
        driver.until("EndPanel");
        const Rect panel = *Sight::screenArea(*driver.find("EndPanel"));
        for (const char* tag : {"Tag1/Label", "Tag2/Label", "Tag3/Label"}) {
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            EXPECT_FALSE(Sight::screenArea(*driver.find(tag))->overlaps(panel)) << tag << " lies on the closing panel";
        }
    });
}

// Each name tag stands well before the glass, as the see-through tube is drawn over whatever lies about as far: seen
// from where the pupil stands, the condenser crossed the end of the round flask's name, a few millimetres behind it.
TEST(DistillationLab02Screens, TheCondenserPassesBehindTheNameTags) {
    onEachScreen({{1280, 720}, {1366, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        heatOnTheScreen(driver);
        const Vec3 eye = Camera::main()->node().position();
        const Node& tube = *driver.find("Condenser");
        const float radius = 0.045f, halfLength = 0.58f, clearance = 0.1f;
        for (const char* tag : {"Tag1/Label/Plate", "Tag2/Label/Plate", "Tag3/Label/Plate"}) {
            SCOPED_TRACE(tag);
            ASSERT_TRUE(driver.isVisible(tag));
            const std::array<Vec3, 4> corners = driver.get<UiRect>(tag)->worldCorners();
            float gap = clearance * 10;  // how far before the tube's surface the plate lies, at the least
            for (float u = 0; u <= 1; u += 0.125f) {
                for (float v = 0; v <= 1; v += 0.25f) {
                    const Vec3 point = lerp(lerp(corners[0], corners[3], u), lerp(corners[1], corners[2], u), v);
                    const Vec3 sight = (point - eye).normalized();
                    for (float s = -1; s <= 1; s += 0.01f) {
                        const Vec3 onAxis = tube.position() + tube.up() * (s * halfLength);
                        const float along = dot(onAxis - eye, sight);
                        const float off = (onAxis - (eye + sight * along)).length();
                        if (off < radius)
                            gap =
                                std::min(gap, along - std::sqrt(radius * radius - off * off) - (point - eye).length());
                    }
                }
            }
            EXPECT_GT(gap, clearance) << "the condenser passes this close behind the plate, or before it";
        }
    });
}

/// Where the node's plain fills lie, without their soft shadows, in each eye on its own while the view is split.
std::map<Eye, Rect> bodyInEachEye(const Node& node) {
    std::map<Eye, Rect> areas;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.alpha <= 0.05f) continue;
            const Rect body = shape.body();
            const auto [at, fresh] = areas.try_emplace(shape.eye, body);
            if (fresh) continue;
            Rect& all = at->second;
            const float left = std::min(all.x, body.x), bottom = std::min(all.y, body.y);
            all = {left, bottom, std::max(all.max().x, body.max().x) - left,
                   std::max(all.max().y, body.max().y) - bottom};
        }
    }
    return areas;
}

// The done button comes beside the collecting flask's name tag once the liquid is in: seen as the pupil rests the eyes
// on the lab, on the screen and in each eye of the viewer, the tag lay on the button's end.
TEST(DistillationLab02Screens, TheDoneButtonStandsClearOfTheNameTagsAndThePanel) {
    for (const char* choice : {"Btn_3D", "Btn_VR"}) {
        SCOPED_TRACE(choice);
        onEachScreen({{1024, 768}, {1280, 720}, {1600, 1000}, {2340, 1080}}, [&](Driver& driver, int, int) {
            driver.launch("c020201005");
            driver.until(choice, 30);
            driver.tap(choice);
            untilPressable(driver, "Btn_Heat");
            driver.gaze("Btn_Heat");
            driver.wait(3.3f);
            driver.until("Btn_Done", 30);
            driver.turn(0, 0);
            driver.wait(1);
            const std::map<Eye, Rect> button = bodyInEachEye(*driver.find("Btn_Done"));
            ASSERT_FALSE(button.empty());
            for (const char* other : {"Tag1/Label", "Tag2/Label", "Tag3/Label", "P_Collect"}) {
                ASSERT_TRUE(driver.isVisible(other)) << other;
                for (const auto& [eye, area] : bodyInEachEye(*driver.find(other))) {
                    ASSERT_TRUE(button.count(eye)) << other;
                    EXPECT_FALSE(button.at(eye).overlaps(area)) << other << " lies on the done button";
                }
            }
        });
    }
}

// The flask that the liquid drips into, named a conical flask, is drawn as one: a wide bottom narrowing to a short
// neck, into whose mouth the condenser's end reaches and within which the liquid lies, where a straight jar stood for
// it.
TEST(DistillationLab02Screens, TheFlaskAtTheEndNarrowsToTheMouthOfTheCondenser) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        heatOnTheScreen(driver);
        const std::optional<Rect> body = Sight::screenArea(*driver.find("Receiver/Body"));
        const std::optional<Rect> mouth = Sight::screenArea(*driver.find("Receiver/Mouth"));
        const std::optional<Rect> tube = Sight::screenArea(*driver.find("Condenser"));
        const std::optional<Rect> liquid = Sight::screenArea(*driver.find("Collected"));
        ASSERT_TRUE(body && mouth && tube && liquid);
        EXPECT_LT(mouth->width, body->width / 2) << "the neck is as wide as the flask";
        EXPECT_GT(mouth->min().y, body->center().y) << "the neck stands on the flask";
        EXPECT_GT(mouth->max().y, body->max().y - 2) << "the flask's tip pokes out of its neck";
        EXPECT_NEAR(mouth->center().x, body->center().x, 2);
        // The tube's lower end is its rectangle's lowest right corner.
        EXPECT_GT(tube->max().x, mouth->min().x);
        EXPECT_LT(tube->max().x, mouth->max().x);
        EXPECT_GT(tube->min().y, mouth->min().y - 2) << "the tube's end lies below the mouth, beside the glass";
        EXPECT_LT(tube->min().y, mouth->max().y) << "the tube ends above the mouth";
        EXPECT_GT(liquid->min().x, body->min().x);
        EXPECT_LT(liquid->max().x, body->max().x);
    });
}

// The detail page's previews draw the mixture heated, the vapour cooled and the substance gathered, where emoji stood
// for some of them.
TEST(DistillationLab02Catalogue, EachPreviewIsDrawn) {
    Driver driver;
    expectDrawnPreviews(driver, "c020201005", 3, {{0, ""}, {1, ""}, {2, ""}});
}

}  // namespace vq::app::c020201005
