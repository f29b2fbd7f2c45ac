#include <algorithm>

#include "frameworks/viewer_scene/viewer_test.h"
#include "lessons/e13/e132001003/lesson.h"
#include "tools/drive/catalogue.h"

namespace vq::app::e132001003 {
namespace {

class E132001003 : public ViewerLessonTest {
protected:
    LayerMask gazeLayers() { return driver.get<EyeRayCast>("Main Camera")->m_setting.layer; }
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool narrates() { return findComponent<SoundManager>()->m_ment->isPlaying(); }
};

TEST_P(E132001003, WalksToAConeAndReadsThePlacesOfBothScenes) {
    enter("e132001003");
    EXPECT_FALSE(narrates());
    dwell("CheckButton");
    EXPECT_TRUE(narrates());
    EXPECT_TRUE(isOpen("/Title"));

    const Vec3 start = driver.find("CamRig")->position();
    dwell("PF_ConePoint02");
    EXPECT_FALSE(isOpen("PF_ConePoint01"));
    EXPECT_FALSE(driver.find("PF_ConePoint02")->get<Collider>()->enabled());
    EXPECT_GT(distance(driver.find("CamRig")->position(), start), 0.5f) << "the viewer walks to the cone";
    untilClear("Scene03_Down");
    EXPECT_TRUE(narrates());

    dwell("ConePoint_03");
    EXPECT_TRUE(isOpen("Popup_Bottom_Sand"));
    EXPECT_EQ(gazeLayers(), LayerMask::named("UI"));
    dwell("CheckButton_Sand");
    EXPECT_FALSE(isOpen("Popup_Bottom_Sand"));
    EXPECT_EQ(gazeLayers(), LayerMask::named("TransparentFX"));

    dwell("Back_Btn");
    untilClear("Scene02_Up");
    dwell("ConePoint_02");
    EXPECT_TRUE(isOpen("Popup_Top_Top2"));
    dwell("CheckButton_Top2");
    EXPECT_FALSE(isOpen("Popup_Top_Top2"));

    dwell("Main_Btn");
    untilClear("Scene01_Main");
    EXPECT_TRUE(isOpen("Popup")) << "the main scene opens with its popup again";
    EXPECT_FALSE(isOpen("/Title"));
    dwell("CheckButton");
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E132001003, JumpsBetweenThePlacesAndQuitsByTheBackKey) {
    enter("e132001003");
    // While the opening popup is up the gaze finds its button only: a cone looked at does not walk the viewer off.
    const Vec3 start = driver.find("CamRig")->position();
    dwell("PF_ConePoint01");
    EXPECT_LT(distance(driver.find("CamRig")->position(), start), 0.01f);
    EXPECT_TRUE(isOpen("Popup"));
    dwell("CheckButton");
    dwell("PF_ConePoint01");
    untilClear("Scene02_Up");
    dwell("Front_Btn");
    untilClear("Scene03_Down");
    driver.key("back");
    EXPECT_TRUE(driver.hasQuit()) << "the back key quits even after a catalogue launch";
}

// On a small tablet each place's popups, opened from their cones, lie whole on the screen and in each eye of the
// viewer, their words large enough to read there.
TEST_P(E132001003, ThePlacesPopupsReadOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    const struct {
        const char* scene;
        List<std::pair<String, String>> popups;  // the popup, its check button
    } places[] = {
        {"Scene02_Up",
         {{"Popup_Top_Top", "CheckButton_Top"},
          {"Popup_Top_Top2", "CheckButton_Top2"},
          {"Popup_Top_Rock", "CheckButton_Rock"}}},
        {"Scene03_Down",
         {{"Popup_Bottom_Bottom", "CheckButton_Bottom"},
          {"Popup_Bottom_Bottom2", "CheckButton_Bottom2"},
          {"Popup_Bottom_Sand", "CheckButton_Sand"}}},
    };
    enter("e132001003");
    dwell("CheckButton");
    dwell("PF_ConePoint01");
    for (const auto& [scene, popups] : places) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        int cone = 0;
        for (const auto& [popup, check] : popups) {
            dwell("ConePoint_0" + toText(++cone));
            ASSERT_TRUE(isOpen(popup));
            driver.wait(1);  // as it has come into view
            expectWholeAndRead(popup);
            dwell(check);
        }
        if (String(scene) == "Scene02_Up") dwell("Front_Btn");
    }
}

// The gaze's dot at rest lies on no word or button of the opening popup nor of a viewpoint's popup, nor on the lower
// course's names as the pupil comes in, where on the screen it lay on "강폭과 경사".
TEST_P(E132001003, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e132001003");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckButton");
    dwell("PF_ConePoint02");
    untilClear("Scene03_Down");
    expectTheDotRestsClear("the lower course");
    dwell("ConePoint_03");
    expectTheDotRestsClear("the sand's popup");
}

// The sand's popup in the lower course shows small round grey pebbles on a bank of sand over its title, where bubbles
// stood for them.
TEST_P(E132001003, TheSandsPopupShowsRoundPebblesOnSand) {
    enter("e132001003");
    dwell("CheckButton");
    dwell("PF_ConePoint02");
    untilClear("Scene03_Down");
    dwell("ConePoint_03");
    ASSERT_TRUE(isOpen("Popup_Bottom_Sand"));
    EXPECT_FALSE(driver.isVisible("Popup_Bottom_Sand/Emoji"));
    ASSERT_TRUE(driver.isVisible("Popup_Bottom_Sand/Picture"));
    const Shared<Texture> picture = driver.get<Image>("Popup_Bottom_Sand/Picture")->sprite();
    ASSERT_TRUE(picture);
    const Bitmap painted = picture->pixels();
    int sand = 0, pebble = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color c = painted.pixel(x, y);
            if (c.a < 0.5f) continue;
            const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            sand += c.r > 0.8f && c.b < 0.7f && c.r - c.b > 0.2f;
            pebble += spread < 0.1f && c.r > 0.45f && c.r < 0.75f;
        }
    }
    const int area = painted.width() * painted.height();
    EXPECT_GT(sand, area / 5) << "the sand";
    EXPECT_GT(pebble, area / 20) << "the grey pebbles";
}

// The detail page's previews of the two courses draw the narrow stream falling steeply down its valley and the wide
// river winding slowly over its plain, and their words read there, where a lone snowy peak and a beach umbrella stood
// for them.
TEST(E132001003Catalogue, TheCoursesPreviewsAreDrawnAndReadOnTheDetailPage) {
    for (const int index : {0, 1}) expectDrawnPreviewWordsReadable("e132001003", index);
}

INSTANTIATE_TEST_SUITE_P(, E132001003, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e132001003
