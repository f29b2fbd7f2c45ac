#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

/// The phase lessons seen in 3D mode or in the viewer, each with the rig's main menu.
const char* const viewLessons[] = {"e131002055", "e132001033", "e132001057", "e132002059", "e141001037",
                                   "e141002063", "e142002064", "e151001043", "e151001045", "e152002070",
                                   "e161001048", "e161001072", "e162001053", "e162002077"};

class PhaseLessonsInThreeDMode : public testing::TestWithParam<const char*> {};

// With the device held level, as it rests, the main menu of 3D mode lies whole on a small tablet's screen, 16:9 or 4:3,
// and on a wide phone's, every word of it large enough to read, clear of what the lesson shows and of the phase's own
// buttons, and within reach of a touch. Its words are read where they stand along the foot of the screen from the
// first check after 3D mode is chosen, as the menu goes with the view, before the device has turned at all.
TEST_P(PhaseLessonsInThreeDMode, TheMainMenuShowsOnTheScreenAtRest) {
    const String code = GetParam();
    if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/" + code + "/" + code))
        GTEST_SKIP() << code << " is not in this build";
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1024, 768), std::pair(2400, 1080)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch(code);
        driver.until("Btn_3DMode");
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        driver.tap("Btn_3DMode");
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
        driver.wait(3);  // the first phase fades in
        driver.wait(0.5f);
        Ref<Node> first;
        for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
            const Ref<Node> shown = button->node();
            Node& node = *shown;
            if (!node.activeInHierarchy()) continue;
            if (!first) first = shown;
            EXPECT_TRUE(driver.isVisible(shown)) << node.path();
            const std::optional<Rect> area = Sight::screenArea(node);
            ASSERT_TRUE(area) << node.path();
            EXPECT_GE(area->x, 0) << node.path();
            EXPECT_GE(area->y, 0) << node.path();
            EXPECT_LE(area->max().x, width) << node.path();
            EXPECT_LE(area->max().y, height) << node.path();
            EXPECT_GE(letterPixels(*node.getInChildren<Text>()), 12) << node.path();
        }
        ASSERT_TRUE(first);
        for (const Ref<Button>& own : driver.find("Lesson")->getAllInChildren<Button>()) {
            const Ref<Node> shown = own->node();
            if (!shown->activeInHierarchy() || !driver.isVisible(shown)) continue;
            const std::optional<Rect> area = Sight::screenArea(*shown);
            if (!area) continue;
            for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
                const Ref<Node> item = button->node();
                if (!item->activeInHierarchy()) continue;
                const std::optional<Rect> place = Sight::screenArea(*item);
                EXPECT_FALSE(place && place->overlaps(*area)) << item->path() << " on " << shown->path();
            }
        }
        driver.tap(first);  // the first phase again, the menu still on the screen
        driver.wait(3);
        EXPECT_TRUE(driver.isVisible(first));
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, PhaseLessonsInThreeDMode, testing::ValuesIn(viewLessons));

// The viewer chosen just after 3D mode, before the window of views has gone, finds the menu at the feet where the scene
// put it: it stayed as 3D mode had laid it out for the screen, in one row before the eyes, on the welcome board's
// words.
TEST(PhaseLessonsInThreeDMode, TheViewerChosenJustAfterFindsTheMenuAtTheFeet) {
    if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/e151001045/e151001045"))
        GTEST_SKIP() << "e151001045 is not in this build";
    Driver driver;
    driver.launch("e151001045");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.tap("Btn_HmdMode");
    driver.until("Lesson/Phase0/Welcome/Line");
    driver.wait(2);
    ASSERT_TRUE(Stereo::isActive());
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.gaze("Lesson/Phase0/Welcome");
    driver.wait(1);
    const Ref<Node> menu = driver.find("Viewer/MainMenu");
    EXPECT_EQ(menu->localPosition(), Vec3(0, -1.25f, 1.05f));
    EXPECT_EQ(menu->get<GridLayout>()->columns(), 3);
    driver.gaze(menu);
    driver.wait(1);
}

/// A phase started from the menu, a tilt of the device up that brings its narration to where the menu goes, and the
/// narration.
struct TiltToTheMenu {
    const char* code;
    const char* button;  ///< of the menu
    float up;            ///< degrees up from the rest
    const char* line;
};

// In 3D mode, where the device's tilt up brings a phase's narration to the menu, it is put away, as it lay under the
// menu's buttons with its words under theirs, and shows once the device is lowered and it lies clear of the menu.
TEST(PhaseLessonsInThreeDMode, ANarrationTiltedUnderTheMenuWaitsUntilTheDeviceIsLowered) {
    const TiltToTheMenu tilts[] = {
        {"e151001043", "Btn_Home", 20, "Lesson/Phase0/Menu/Welcome/Line"},
        {"e151001045", "Btn_Home", 41, "Lesson/Phase0/Welcome/Line"},
        {"e161001072", "Btn_Phase_3", 25, "Lesson/Phase4/Subtitle/Line"},
    };
    for (const TiltToTheMenu& tilt : tilts) {
        SCOPED_TRACE(tilt.code);
        if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/" + tilt.code + "/" +
                           tilt.code))
            continue;
        const ScreenSize screen(1920, 1080);
        Driver driver;
        driver.launch(tilt.code);
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
        driver.wait(3);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.tap(tilt.button);
        driver.wait(4);
        driver.turn(0, tilt.up);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible(tilt.line));
        driver.turn(0, -tilt.up);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible(tilt.line));
        const std::optional<Rect> line = Sight::screenArea(*driver.find(tilt.line)), band = Sight::screenArea(*menu);
        ASSERT_TRUE(line && band);
        EXPECT_FALSE(line->overlaps(*band));
    }
}

}  // namespace
}  // namespace vq
