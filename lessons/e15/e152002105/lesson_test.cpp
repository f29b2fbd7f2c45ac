#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/image_target/pictures_test.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e15/e152002105/ui_canvas.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002105 {

namespace {

using state_lesson::tapWhenEnabled;

void openMaking(Driver& driver) {
    driver.launch("e152002105");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Celadon");
    driver.until("UI_Anim_BtBackGround", 20);
}

float channel(int vessel, const char* name) { return models().inlayOf(vessel)->getFloat(name); }

/// Waits for the tool to glow, taps it, and checks that its channel grows while it works.
void useTool(Driver& driver, const String& tool, int vessel, const char* name) {
    driver.waitFor([&] { return driver.get<ObjectTouch>(tool)->isGlowEffect; }, tool + " to glow", 30);
    EXPECT_EQ(channel(vessel, name), 0) << name;
    driver.tap(tool);
    driver.wait(2.5f);
    EXPECT_GT(channel(vessel, name), 0.2f) << name;
    EXPECT_LT(channel(vessel, name), 0.8f) << name;
    driver.waitFor([&] { return channel(vessel, name) == 1; }, String(name) + " to be complete", 15);
}

/// Each making step's tool and the channel it fills.
const std::pair<const char*, const char*> makingSteps[] = {{"Knife", "_01Ani"},      {"Brush", "_02Ani"},
                                                           {"PlaneKnife", "_03Ani"}, {"Knife", "_04Ani"},
                                                           {"Brush", "_05Ani"},      {"PlaneKnife", "_06Ani"}};

/// Drags the kiln's gauge up from its foot to that value of the 370 of its whole length, anywhere on the screen.
void pushGauge(Driver& driver, float value) {
    const Vec3 foot = driver.find("UI_Gama_GazeHandle_First")->position();
    const float pixels = value / 370 * (driver.find("UI_Gama_GazeHandle_Last")->position().y - foot.y);
    driver.strokeAt(Vec2(foot.x, foot.y), {Vec2(0, pixels / 2), Vec2(0, pixels / 2)});
}

/// From the kiln's first drag to the finished vessel: the bisque firing, the glaze's popup closed, the final firing.
void fireTwice(Driver& driver) {
    driver.until("UI_Gama_Gaze", 30);
    pushGauge(driver, 175);
    tapWhenEnabled(driver, "UI_Gama_Bt");
    driver.until("UI_Gama_Popup", 10);
    driver.tap("UI_Gama_Popup_Close");
    driver.wait(10);
    pushGauge(driver, 325);
}

/// From the choice of the vessel, counted from 0, to its finished look: every tool used on it, fired twice.
void makeAndFire(Driver& driver, int vessel) {
    tapWhenEnabled(driver, "UI_Anim_Bt" + std::to_string(vessel + 1));
    for (const auto& [tool, name] : makingSteps) useTool(driver, tool, vessel, name);
    fireTwice(driver);
}

}  // namespace

TEST(E152002105, SixStepsInlayTheChosenVesselAndTheKilnFiresItTwice) {
    Driver driver;
    openMaking(driver);
    EXPECT_TRUE(driver.isVisible("Vessel_0"));
    tapWhenEnabled(driver, "UI_Anim_Bt2");
    EXPECT_FALSE(driver.isVisible("Vessel_0"));
    EXPECT_TRUE(driver.isVisible("Vessel_1"));

    // For this vessel the first carving plays the general knife clip, and the pattern follows it.
    for (const auto& [tool, name] : makingSteps) useTool(driver, tool, 1, name);
    EXPECT_EQ(driver.text("Title_Badge"), "⑤ 초벌구이");

    driver.until("UI_Gama_Gaze", 30);
    EXPECT_TRUE(driver.isVisible("Gama"));
    const Rect hint = *Sight::screenArea(*driver.find("Gauge_Hint"));
    EXPECT_LT(hint.max().y, Sight::screenArea(*driver.find("Gauge_Panel"))->min().y)
        << "the hint stands below the gauge";
    pushGauge(driver, 120);  // below the window: nothing
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Vessel_1"));
    pushGauge(driver, 175);
    driver.until("UI_Gama_Bt", 30);
    EXPECT_FALSE(driver.isVisible("Vessel_1"));
    driver.tap("UI_Gama_Bt");
    driver.until("UI_Gama_Popup", 10);
    EXPECT_EQ(driver.text("Gama_Title_Badge"), "⑥ 유약 바르기");
    driver.tap("UI_Gama_Popup_Right");
    EXPECT_TRUE(driver.isVisible("UI_Gama_Popup_Uyak_2"));
    driver.tap("UI_Gama_Popup_Close");
    driver.wait(10);
    pushGauge(driver, 175);  // the bisque window no longer fires
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Vessel_1"));
    pushGauge(driver, 325);
    driver.until("Finished_1", 30);
    tapWhenEnabled(driver, "UI_Result_Bt");

    // Again from the choice: nothing of the first pass is left.
    driver.until("UI_Anim_BtBackGround", 20);
    EXPECT_TRUE(driver.isVisible("Vessel_0"));
    for (const char* gone : {"Vessel_1", "Finished_1", "Gama", "GamaEffect", "GamaBlock", "Knife", "UI_Gama"}) {
        EXPECT_FALSE(driver.isVisible(gone)) << gone;
    }
    EXPECT_EQ(channel(0, "_06Ani"), 0);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Each vessel's button draws that vessel before its name, on one line, from a phone to a small tablet: a glass jar,
// a honey pot and a red teapot stood as emoji for the celadon jar, box and ewer.
TEST(E152002105, EveryVesselsButtonDrawsItsOwnVesselBesideItsName) {
    const char* const names[] = {"매병", "항아리", "합", "주전자"};
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openMaking(driver);
        std::vector<String> pictures;
        for (int number = 1; number <= 4; ++number) {
            const String button = "UI_Anim_Bt" + toText(number);
            EXPECT_EQ(driver.text(button), names[number - 1]) << "its name alone";
            EXPECT_EQ(driver.get<Text>(button + "/Text")->layout().lines().size(), 1u)
                << driver.text(button) << " at " << width << " x " << height;
            ASSERT_TRUE(driver.isVisible(button + "/Icon")) << button;
            const Shared<Texture> picture = driver.get<Image>(button + "/Icon")->sprite();
            ASSERT_TRUE(picture) << button;
            EXPECT_TRUE(picture->name().starts_with("icon_celadon")) << picture->name();
            EXPECT_EQ(std::ranges::count(pictures, picture->name()), 0) << picture->name() << " drawn twice";
            pictures.push_back(picture->name());
        }
    }
}

// The kiln's take-out button draws the vessel chosen, as its button of the choice does, where an amphora's emoji stood
// for every vessel.
TEST(E152002105, TheTakeOutButtonDrawsTheVesselChosen) {
    for (const int vessel : {0, 3}) {
        Driver driver;
        openMaking(driver);
        const String choice = "UI_Anim_Bt" + toText(vessel + 1);
        tapWhenEnabled(driver, choice);
        for (const auto& [tool, name] : makingSteps) useTool(driver, tool, vessel, name);
        driver.until("UI_Gama_Gaze", 30);
        pushGauge(driver, 175);
        driver.until("UI_Gama_Bt", 30);
        EXPECT_EQ(driver.text("UI_Gama_Bt"), "꺼내기");
        ASSERT_TRUE(driver.isVisible("UI_Gama_Bt/Icon"));
        EXPECT_EQ(driver.get<Image>("UI_Gama_Bt/Icon")->sprite(), driver.get<Image>(choice + "/Icon")->sprite())
            << "vessel " << vessel;
    }
}

// The potter's table stands whole on the screen of a 4:3 tablet, from the choice of the vessel to the kiln: it ran past
// the right edge, as far beyond the vessel as the kiln stands before it.
TEST(E152002105, TheTableStandsWholeOnATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    openMaking(driver);
    const auto expectWhole = [&](const char* when) {
        // Round the rim of its top and its foot, as the camera sees them.
        const Bounds table = driver.get<Renderer>("Table")->bounds();
        const Vec3 half = table.extents();
        float left = 1e9f, right = -1e9f;
        for (const float y : {-half.y, half.y}) {
            for (int degree = 0; degree < 360; degree += 5) {
                const float angle = degree * std::numbers::pi_v<float> / 180;
                const Vec3 rim = table.center + Vec3(half.x * std::cos(angle), y, half.z * std::sin(angle));
                const float x = Camera::main()->worldToScreen(rim).x;
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        EXPECT_GE(left, 0) << when;
        EXPECT_LE(right, 1024) << when;
    };
    expectWhole("at the choice");
    tapWhenEnabled(driver, "UI_Anim_Bt2");
    for (const auto& [tool, name] : makingSteps) useTool(driver, tool, 1, name);
    driver.until("UI_Gama_Gaze", 30);
    expectWhole("at the kiln");
}

// At the kiln the name of the bisque's window stands clear of the gauge panel's edge, before the window it names, from
// a phone to a small tablet: its first letter came within 9 pixels of the card's edge, the gauge in the panel's middle.
TEST(E152002105, TheKilnsWindowIsNamedClearOfThePanelsEdge) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openMaking(driver);
        tapWhenEnabled(driver, "UI_Anim_Bt1");
        for (const auto& [tool, name] : makingSteps) useTool(driver, tool, 0, name);
        driver.until("UI_Gama_GazeGuide_1", 30);
        const Rect card = *Sight::screenArea(*driver.find("Gauge_Panel"));
        const Rect window = *Sight::screenArea(*driver.find("UI_Gama_GazeGuide_1"));
        float left = 1e9f, right = -1e9f;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Text>("Label_1"))) {
            left = std::min(left, shape.area.x), right = std::max(right, shape.area.max().x);
        }
        ASSERT_LT(left, right) << "the window's name is not drawn";
        EXPECT_GE(left - card.x, 14) << "from the card's edge at " << width << " x " << height;
        EXPECT_LE(right, window.x) << "over the window at " << width << " x " << height;
    }
}

// While the lesson asks for its marker the room stands bare behind the viewfinder, and the potter's table comes with
// the first vessel: it stood there from the start, its rim under the hint at the foot of the viewfinder.
TEST(E152002105, ThePottersTableComesWithTheVessel) {
    Driver driver;
    driver.launch("e152002105");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("카메라로 마커를 비춰 주세요", 10);
    EXPECT_FALSE(driver.isVisible("Table")) << "before the marker is found";
    driver.marker("Celadon");
    driver.until("UI_Anim_BtBackGround", 20);
    EXPECT_TRUE(driver.isVisible("Vessel_0"));
    EXPECT_TRUE(driver.isVisible("Table")) << "under the first vessel";
}

// The jar's rim stands round its mouth, on a neck at the top of its belly, in the making: it hung as a
// ring in the air round the jar's shoulders, wider than the jar itself, as the brim of a hat.
TEST(E152002105, TheJarsRimStandsRoundItsMouth) {
    Driver driver;
    openMaking(driver);
    tapWhenEnabled(driver, "UI_Anim_Bt2");
    const Ref<Node> jar = driver.find("Vessel_1");
    ASSERT_TRUE(driver.isVisible(jar));
    const Bounds body = jar->findDescendant("Body")->get<Renderer>()->bounds();
    const Bounds rim = jar->findDescendant("Rim")->get<Renderer>()->bounds();
    EXPECT_GE(rim.min().y, body.max().y - 0.1f * body.size.y) << "the rim lies below the top of the belly";
    EXPECT_LT(rim.extents().x, 0.7f * body.extents().x) << "the rim is wider than the mouth";
    const Ref<Node> neck = jar->findDescendant("Neck");
    ASSERT_TRUE(neck) << "the jar has no neck";
    const Bounds mouth = neck->get<Renderer>()->bounds();
    EXPECT_LE(mouth.min().y, body.max().y - 0.05f * body.size.y) << "the neck does not meet the belly";
    EXPECT_GE(mouth.max().y, rim.min().y) << "the rim does not sit on the neck";
}

// The finished vessel, grown or shrunk by the pupil's fingers, stands whole and on nothing it sinks into or floats
// over: it grew about its middle on the potter's table, its foot sinking into the table's top, and shrunk it hung
// over it.
TEST(E152002105, TheFinishedVesselGrowsAndShrinksClearOfTheTable) {
    Driver driver;
    openMaking(driver);
    makeAndFire(driver, 1);
    driver.until("UI_Result_Bt", 60);
    const Ref<Renderer> body = driver.find("Finished_1")->findDescendant("Body")->get<Renderer>();
    for (const float factor : {1.6f, 0.3f}) {
        const float before = body->bounds().size.y;
        driver.pinch(factor);
        driver.wait(0.5f);
        const Bounds vessel = body->bounds();
        EXPECT_EQ(vessel.size.y > before, factor > 1) << "pinched by " << factor << ", it did not change its size";
        if (!driver.isVisible("Table")) continue;
        const Bounds table = driver.get<Renderer>("Table")->bounds();
        EXPECT_NEAR(vessel.min().y, table.max().y, 0.15f) << "pinched by " << factor;
    }
}

// Grown by the pupil's fingers as far as they go, the tallest vessels stand whole below the title of the result, from
// a phone to a tablet, where the ewer's and the maebyeong's mouths ran up under it to the screen's edge.
TEST(E152002105, TheFinishedVesselGrownToTheFullStandsBelowTheTitle) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        for (const int vessel : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "vessel " << vessel << " at " << width << " x " << height);
            const ScreenSize screen(width, height);
            Driver driver;
            openMaking(driver);
            makeAndFire(driver, vessel);
            driver.until("UI_Result_Bt", 60);
            driver.pinch(3);
            driver.wait(0.5f);
            const String finished = "Finished_" + toText(vessel) + "/Shape";
            EXPECT_LT(Sight::screenArea(*driver.find(finished))->max().y,
                      Sight::screenArea(*driver.find("Result_Badge"))->min().y);
        }
    }
}

// The finished vessel shows the inlay of an inlaid celadon: a crane flying in each ring of the upper band, in white
// clay, and clouds of three puffs in the lower band, their red clay fired black, as the narration tells. The rings
// stood empty, the clouds were a wavy line, and it stayed red.
TEST(E152002105, TheFinishedVesselShowsCranesInRingsAndCloudsFiredBlack) {
    Driver driver;
    openMaking(driver);
    makeAndFire(driver, 1);
    driver.until("UI_Result_Bt", 60);
    const Ref<Node> body = driver.find("Finished_1")->findDescendant("Body");
    // What the screen shows at a point of the vessel's sphere, half a unit across its middle, that many degrees round
    // from its right, at that height, on the side turned to the pupil.
    const auto shown = [&](float degrees, float y) {
        const float angle = degrees * std::numbers::pi_v<float> / 180, round = std::sqrt(0.25f - y * y);
        const Vec3 at = Camera::main()->worldToScreen(
            body->toWorldPoint(Vec3(round * std::cos(angle), y, round * std::sin(angle))));
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        Color sum(0, 0, 0, 0);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Color pixel = shot.pixel(int(at.x) + dx, int(at.y) + dy);
                sum = Color(sum.r + pixel.r / 9, sum.g + pixel.g / 9, sum.b + pixel.b / 9, 1);
            }
        }
        return sum;
    };
    // The middle of a ring, where the crane's body lies, and the top of a cloud's middle puff.
    const Color crane = shown(-75, 0.19f), cloud = shown(-60, -0.095f);
    EXPECT_GT(relativeLuminance(crane), 0.6f)
        << "no white crane in the ring: " << crane.r << " " << crane.g << " " << crane.b;
    EXPECT_LT(std::max({cloud.r, cloud.g, cloud.b}), 0.25f)
        << "no black cloud: " << cloud.r << " " << cloud.g << " " << cloud.b;
}

TEST(E152002105, LeavingTheKilnDropsTheStepsItHadPending) {
    Driver driver;
    openMaking(driver);
    makeAndFire(driver, 3);
    const auto heard = [] { return SoundManager::Instance()->NarrationPlaying(); };
    driver.waitFor([&] { return heard() == "Sound_NA_Gama_9"; }, "the last kiln narration", 30);
    driver.waitFor([&] { return heard().empty(); }, "its end", 30);
    driver.wait(1.5f);  // its continuation has started the 2 s before the result
    driver.tap("Btn_Prev");
    driver.until("UI_Anim");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("UI_Anim"));
    EXPECT_FALSE(driver.isVisible("UI_Result"));
    EXPECT_FALSE(driver.isVisible("Finished_3"));
}

namespace {

/// The maebyeong's glaze in a painted picture: its widths across the mouth, the shoulder and the foot, in pixels, and
/// whether white inlay lies within it.
struct CeladonShape {
    int mouth = 0, shoulder = 0, foot = 0;
    bool inlaid = false;
};

CeladonShape celadonIn(const Bitmap& painted) {
    const auto glaze = [](const Color& c) {
        return c.a > 0.5f && c.g > c.r + 0.08f && c.g > c.b + 0.03f && c.g > 0.4f;
    };
    // Rows run from the foot up to the mouth, the picture's bottom row first.
    int foot = painted.height(), mouth = -1;
    std::vector<int> widths(painted.height(), 0);
    for (int y = 0; y < painted.height(); ++y) {
        int left = painted.width(), right = -1;
        for (int x = 0; x < painted.width(); ++x)
            if (glaze(painted.pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
        if (right - left < 4) continue;
        widths[y] = right - left;
        foot = std::min(foot, y), mouth = std::max(mouth, y);
    }
    CeladonShape shape;
    if (mouth < 0) return shape;
    const auto fromTheTop = [&](float share) { return mouth - int(share * (mouth - foot)); };
    shape.mouth = widths[fromTheTop(0.03f)], shape.shoulder = widths[fromTheTop(0.35f)];
    shape.foot = widths[fromTheTop(0.9f)];
    for (int y = fromTheTop(0.4f); y < fromTheTop(0.15f) && !shape.inlaid; ++y) {
        for (int x = 12; x + 12 < painted.width(); ++x) {
            const Color c = painted.pixel(x, y);
            shape.inlaid = shape.inlaid || (c.r > 0.9f && c.g > 0.9f && c.b > 0.85f &&
                                            glaze(painted.pixel(x - 12, y)) && glaze(painted.pixel(x + 12, y)));
        }
    }
    return shape;
}

}  // namespace

// A foreign painted amphora stood for the celadon vessel on the catalogue's card, the title, the marker guide, the
// maebyeong's button and the printed card. Each now shows the maebyeong in its jade-green glaze: a small mouth, broad
// shoulders narrowing to the foot, white inlay on the shoulder.
TEST(E152002105, TheCeladonVesselIsDrawnWhereAnAmphoraStood) {
    Driver driver;
    driver.launch("e152002105");
    image_target::expectNoPictureShows("e152002105", "🏺", "Celadon");
    const Shared<Texture> vessel = Assets::find<Texture>("icon_celadon");
    ASSERT_TRUE(vessel);
    for (const Shared<Texture>& picture : {vessel, drawnThumbnail("Thumbnail/SO/e152002105")}) {
        SCOPED_TRACE(picture->name());
        const Bitmap painted = picture->pixels();
        const CeladonShape shape = celadonIn(painted);
        EXPECT_GT(shape.shoulder, painted.width() / 6) << "too little of the glaze";
        EXPECT_GT(shape.shoulder, 2 * shape.mouth) << "a small mouth";
        EXPECT_GT(shape.shoulder, 3 * shape.foot / 2) << "narrowing to the foot";
        EXPECT_TRUE(shape.inlaid) << "white inlay on the shoulder";
    }
    expectDrawnThumbnailNamed("Thumbnail/SO/e152002105", "상감 청자 만들기");
    expectDrawnMarkerCard("e152002105", "Celadon", {Color::hex(0x7fae97), Color::hex(0xf6f2e4)});
    driver.until("UI_Title");
    EXPECT_FALSE(driver.isVisible("UI_Title/Content/Emblem/Emoji"));
    const auto sprite = [&](const String& image) {
        const Shared<Texture> shown = driver.get<Image>(image)->sprite();
        return shown ? shown->name() : "";
    };
    EXPECT_EQ(sprite("UI_Title/Content/Emblem/Picture"), vessel->name());
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("UI_Marker");
    EXPECT_EQ(sprite("UI_Marker/Frame/Picture"), vessel->name());
    driver.marker("Celadon");
    driver.until("UI_Anim_BtBackGround", 20);
    ASSERT_TRUE(driver.isVisible("UI_Anim_Bt1/Icon"));
    EXPECT_EQ(sprite("UI_Anim_Bt1/Icon"), vessel->name());
    EXPECT_EQ(driver.get<Image>("UI_Anim_Bt1/Icon")->color, Color::white) << "in its own colours";
    EXPECT_EQ(driver.text("UI_Anim_Bt1"), "매병");
    EXPECT_EQ(driver.tree().find("🏺"), String::npos);
}

}  // namespace vq::app::e152002105
