#include "lessons/e13/e132001001/lesson.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001001 {
namespace {

class E132001001 : public ViewerLessonTest {
protected:
    LayerMask gazeLayers() { return driver.get<EyeRayCast>("Main Camera")->m_setting.layer; }
    static LayerMask layers(const char* a, const char* b) { return LayerMask::named(a) | LayerMask::named(b); }
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool sounds(int index) { return findComponent<SoundManager>()->m_animal[index]->isPlaying(); }
};

TEST_P(E132001001, VisitsTheHabitatsAndOpensEachAnimalsPopup) {
    enter("e132001001");
    dwell("CheckButton");
    EXPECT_FALSE(isOpen("Popup"));
    dwell("Mudflat_Select_Btn");
    untilClear("03_Mudflat");
    EXPECT_TRUE(*GlobalVariable::gbIsBeginning);

    dwell("CheckButton");
    EXPECT_FALSE(isOpen("Intro"));
    EXPECT_EQ(gazeLayers(), layers("TransparentFX", "Water"));
    dwell("Mudflat_Fiddler_Crabs");  // 21 letters: the third popup, the second sound
    EXPECT_TRUE(isOpen("Popup_2"));
    EXPECT_TRUE(sounds(1));
    EXPECT_TRUE(isOpen("Closing"));
    EXPECT_EQ(gazeLayers(), layers("UI", "Water"));
    const Vec3 ahead = driver.find("Main Camera")->forward();
    dwell("Closing");
    EXPECT_FALSE(isOpen("Popup_2"));
    EXPECT_FALSE(isOpen("Closing"));
    EXPECT_FALSE(isOpen("Hint"));
    EXPECT_FALSE(sounds(1));
    EXPECT_GT(dot(driver.find("PopupHolder")->forward(), ahead), 0.99f) << "the popup turned to the viewer";
    EXPECT_EQ(gazeLayers(), layers("TransparentFX", "Water"));
    dwell("Mudflat_Oyster");  // 14 letters: the first popup and sound
    EXPECT_TRUE(isOpen("Popup_0"));
    EXPECT_TRUE(sounds(0));
    dwell("Closing");

    dwell("Back_Btn");
    untilClear("05_Lake");
    dwell("CheckButton");
    EXPECT_EQ(gazeLayers(), layers("Object", "Water"));
    dwell("Lake_Pond_Frog");
    EXPECT_TRUE(isOpen("Popup_0"));
    dwell("Closing");
    EXPECT_EQ(gazeLayers(), layers("Object", "Water")) << "the lake's animals stay in reach";
    dwell("Lake_Mandarin_Duck_1");  // 20 letters: the fourth popup, the third sound
    EXPECT_TRUE(isOpen("Popup_3"));
    EXPECT_TRUE(sounds(2));
    dwell("Closing");

    dwell("Front_Btn_Lake");
    untilClear("03_Mudflat");
    dwell("Main_Btn");
    untilClear("02_Stage_Select");
    EXPECT_FALSE(isOpen("Popup"));
    EXPECT_TRUE(isOpen("/Title"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E132001001, GoesRoundTheRingOfHabitats) {
    enter("e132001001");
    dwell("CheckButton");
    dwell("Ocean_Select_Btn");
    untilClear("04_Ocean");
    dwell("Back_Btn");
    untilClear("03_Mudflat");
    dwell("Back_Btn");
    untilClear("05_Lake");
    dwell("Back_Btn_Lake");
    untilClear("04_Ocean");
    dwell("Front_Btn");
    untilClear("05_Lake");
}

// A habitat opens with its introduction above the hint to rest the eyes on an animal, and the ring of buttons below:
// from 4:3 to 21:9 the hint stands clear between them.
TEST_P(E132001001, TheHintStandsBetweenTheIntroductionAndTheRing) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800),
                                       std::pair(2520, 1080), std::pair(2048, 1536)}) {
        const ScreenSize screen(width, height);
        enter("e132001001");
        driver.waitFor([&] { return isClear(); }, "the stages", 10);
        if (driver.find("CheckButton")->activeInHierarchy()) dwell("CheckButton");  // the first time only
        dwell("Lake_Select_Btn");
        untilClear("05_Lake");
        driver.until("Intro", 5);
        ASSERT_TRUE(driver.isVisible("Hint"));
        const Rect hint = *Sight::screenArea(*driver.find("Hint"));
        for (const char* other : {"Intro", "Ring"})
            EXPECT_FALSE(Sight::screenArea(*driver.find(other))->overlaps(hint))
                << other << " at " << width << " x " << height;
    }
}

// On a small tablet the hint to rest the eyes on an animal reads at each habitat, on the screen and in each eye of the
// viewer, where its letters stood about 12 pixels high and fell under as the pupil looked about.
TEST_P(E132001001, TheHintReadsOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    enter("e132001001");
    dwell("CheckButton");
    dwell("Lake_Select_Btn");
    for (const char* scene : {"05_Lake", "04_Ocean", "03_Mudflat"}) {
        untilClear(scene);
        driver.until("Intro", 5);
        ASSERT_TRUE(driver.isVisible("Hint")) << scene;
        EXPECT_GE(smallestLetters("Hint"), ScreenCheck::smallestLetters) << scene;
        dwell("CheckButton");
        dwell(String(scene) == "05_Lake" ? "Back_Btn_Lake" : "Back_Btn");
    }
}

// Looking about at the lake on a small tablet, the hint stays large enough to read.
TEST(E132001001Play, TheHintReadsAsThePupilLooksAboutOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    replayRandomPlay("e132001001",
                     {.seed = 326, .seconds = 300, .screen = Driver::ScreenChecks::InLessons, .letters = true});
}

// Below the view, the ways to the habitats beside and back to the choice lie whole in each eye of a 4:3 tablet's
// viewer as the pupil looks down to them: the ends of the row ran past the eyes' sides.
TEST_P(E132001001, TheWaysOnLieWholeLookedDownTo) {
    const ScreenSize screen(2732, 2048);
    enter("e132001001");
    dwell("CheckButton");
    dwell("Mudflat_Select_Btn");
    untilClear("03_Mudflat");
    dwell("CheckButton");
    expectTheWaysOnWholeLookedDownTo();
}

// Come to a habitat from the stages, the gaze's dot at rest lay on its introduction's words; it now rests clear of
// them.
TEST_P(E132001001, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e132001001");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckButton");
    dwell("Mudflat_Select_Btn");
    untilClear("03_Mudflat");
    expectTheDotRestsClear("the mudflat's introduction");
    dwell("CheckButton");
    dwell("Mudflat_Oyster");
    driver.wait(1);
    expectTheDotRestsClear("the oyster's popup");
}

// On a small tablet the close button stands clear above an ocean animal's popup of two lines, where the popup's top
// lay over the button's lower half.
TEST_P(E132001001, TheCloseButtonStandsClearOfTheOceanPopups) {
    const ScreenSize tablet(1024, 600);
    enter("e132001001");
    dwell("CheckButton");
    dwell("Ocean_Select_Btn");
    untilClear("04_Ocean");
    dwell("CheckButton");
    dwell("Ocean_Mackerel");
    driver.until("Closing", 5);
    driver.wait(1);
    const Rect closing = *Sight::screenArea(*driver.find("Closing"));
    EXPECT_FALSE(Sight::screenArea(*driver.find("Popup_0"))->overlaps(closing));
}

// Past the opening popup's check, the head bowed to it, the choice of a habitat opens; a pupil who then looked straight
// ahead again and held still chose the habitat whose button lay on the level line of sight.
TEST_P(E132001001, AStillGazeAtRestChoosesNoHabitat) {
    enter("e132001001");
    expectNothingChosenAtRestPast("CheckButton", "/Title");
}

INSTANTIATE_TEST_SUITE_P(, E132001001, testing::Bool(), modeName);

// The scene-number fades count the scenes of lesson.yaml from 0; 0 leaves the screen black.
TEST(E132001001Numbers, FadesToASceneByItsPlaceInTheList) {
    Driver driver;
    driver.launch("e132001001");
    driver.until("Btn_3D");
    driver.tap("Btn_3D");
    driver.untilScene("02_Stage_Select", 30);
    driver.waitFor([] { return !ScreenFadeManager::Instance()->GetIsFading(); }, "the fade-in", 5);
    EXPECT_EQ(ScreenFadeManager::sceneNumberOf("02_Stage_Select"), 3);
    ScreenFadeManager::Instance()->FadeOutToNumber(4);
    driver.untilScene("03_Mudflat", 10);
    driver.wait(3);
    ScreenFadeManager::Instance()->FadeOutToNumber(0);
    driver.wait(4);
    EXPECT_EQ(Scenes::activeName(), "03_Mudflat");
    EXPECT_EQ(ScreenFadeManager::Instance()->FadeMaterial()->color.a, 1);
}

TEST(E132001001Choice, TheScreenAfterAViewerRunStaysOnTheScreen) {
    Driver driver;
    driver.launch("e132001001");
    driver.until("Btn_VR");
    driver.tap("Btn_VR");
    driver.untilScene("01_VR_Mode");
    EXPECT_TRUE(*GlobalVariable::gbIsVRMode);

    driver.launch("e132001001");
    driver.until("Btn_3D");
    driver.tap("Btn_3D");
    driver.untilScene("02_Stage_Select", 30);
    EXPECT_FALSE(*GlobalVariable::gbIsVRMode);
    EXPECT_FALSE(Stereo::isActive());
}

}  // namespace
}  // namespace vq::app::e132001001
