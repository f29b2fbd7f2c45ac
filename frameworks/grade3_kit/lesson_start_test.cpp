/*
 * Plays the start screen in a small scene through `Driver`, tapping as a pupil would, and checks
 * the stereo state and visible nodes after each choice. One parameterised test covers both views,
 * and a second one covers the two ways out of the lesson. The stereo state is static and outlives
 * a scene, so the first test sets it up beforehand and resets it at the end.
 */
#include "frameworks/grade3_kit/lesson_start.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {
namespace {

// Both the canvas and the popup begin inactive, so seeing them later proves that the code showed
// them. The order of `modeButtons` matters: the viewer's button has to come first. `compInt` may
// stay empty because the start screen never reads it.
constexpr const char* start = R"(
- Camera: {tag: MainCamera, Camera: {}}
- EventSystem: {EventSystem: {}}
- SoundManager: {AudioSource: {}, SoundManager: {effectSounds: [Sound_90_*]}}
- UI:
    use: theme/canvas
    children:
      - StartCanvas:
          active: false
          children:
            - Btn_Start: {use: theme/button, text: 시작}
      - ModePopup:
          use: theme/popup
          title: 어떻게 볼까요?
          text: 고르세요.
          active: false
          children:
            - Btn_VR: {use: theme/button, text: VR 안경}
            - Btn_3D: {use: theme/button, text: 화면}
- Start:
    ModePopupStart:
      startButton: UI/StartCanvas/Btn_Start
      modeButtons: [UI/ModePopup/Btn_VR, UI/ModePopup/Btn_3D]
      ModePopup: UI/ModePopup
      startCanvas: UI/StartCanvas
      compInt: ~
)";

class LessonStart : public testing::TestWithParam<bool> {};

TEST_P(LessonStart, TheChosenModeClosesTheStartAndOnlyTheViewerTurnsStereoOn) {
    const bool viewer = GetParam();
    // Begins with stereo on, the opposite of what the start screen should leave, so the checks
    // after the first step can't pass by default.
    Stereo::loadDevice("cardboard");
    Stereo::setEnabled(true);
    Driver driver;
    driver.scene(start, {"grade3_kit"});
    driver.step();
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_EQ(Stereo::loadedDevice(), "None");
    EXPECT_TRUE(driver.isVisible("StartCanvas"));
    EXPECT_FALSE(driver.isVisible("ModePopup"));
    driver.tap("Btn_Start");
    EXPECT_TRUE(driver.isVisible("ModePopup"));
    driver.tap(viewer ? "Btn_VR" : "Btn_3D");
    const auto hotfix = driver.get<ModePopupStart>("Start");
    EXPECT_EQ(hotfix->PlayStyle(), viewer ? ModePopupStart::Playstyle::Cardboard : ModePopupStart::Playstyle::Gyro);
    EXPECT_FALSE(driver.find("EventSystem")->active());
    EXPECT_FALSE(driver.find("ModePopup")->active());
    EXPECT_FALSE(driver.find("StartCanvas")->active());
    // `Set_XR(true)` switches stereo a frame after loading the device, so the result can't be
    // checked right after the tap.
    driver.wait(0.2f);
    EXPECT_EQ(Stereo::isActive(), viewer);
    EXPECT_EQ(Stereo::loadedDevice() == "None", !viewer);
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
}

INSTANTIATE_TEST_SUITE_P(, LessonStart, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

TEST(LessonStartExit, ReturnsToTheCatalogueOnlyWhenItLaunchedTheLesson) {
    for (const bool fromCatalogue : {true, false}) {
        Driver driver;
        driver.scene(start, {"grade3_kit"});
        // The markers count as they are when the pupil leaves, not as they were at the start.
        Node::create(fromCatalogue ? "OnKessaPlay" : "OnHollinPlay");
        // The scene has no exit button, so the method is called directly.
        driver.get<ModePopupStart>("Start")->Quit();
        fromCatalogue ? driver.untilScene("Main") : driver.untilQuit(1);
    }
}

}  // namespace
}  // namespace vq::app::grade3_kit
