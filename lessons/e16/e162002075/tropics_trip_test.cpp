#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e16/e162002075/tropics_trip.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002075 {
namespace {

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
float sun(Driver& driver) { return driver.get<Light>("Sun")->intensity; }

class E162002075 : public testing::TestWithParam<bool> {
protected:
    Driver driver;
    const bool viewer = GetParam();
    Pupil pupil{driver, viewer};

    Ref<MainController> lesson() { return driver.get<MainController>("Lesson"); }
    void nextAfter(float seconds, const String& label) {
        driver.waitFor([&] { return shows(driver, "buttonNext"); }, "the way on", seconds);
        EXPECT_EQ(driver.get<Text>("buttonNext/Text")->text(), label);
        driver.wait(2.1f);  // the buttons pressed before are locked for two seconds
        pupil.press("buttonNext");
    }
    void enter(EGameState state) {
        driver.waitFor([&] { return lesson()->gameState == state; }, "the next state", 5);
    }
};

// The four stages in turn by the way on: the drive into the rain, the seasons, slash-and-burn farming and its crops,
// the tourism drive among the herd; then the start space again and out.
TEST_P(E162002075, TravelsThroughTheFourStagesAndLeaves) {
    driver.launch("e162002075");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(shows(driver, "mode3D"), !viewer);
    EXPECT_NE(driver.text("PanelDialogue/Board/Text").find("열대 기후로 여행을 떠나자!"), String::npos);

    // The jungle: a place other than the first shows where to start from.
    pupil.press("buttonMenuHeavyRainJungle");
    driver.waitFor([&] { return shows(driver, "canvasWorld"); }, "the world map", 5);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    pupil.press("RedDot1");
    EXPECT_FALSE(shows(driver, "RedDot3"));
    pupil.press("buttonYellowDot");
    driver.waitFor([&] { return shows(driver, "heavyRainJungleMap"); }, "the drive", 30);
    EXPECT_TRUE(driver.find("Player")->isInside(driver.find("heavyRainJungleMapCar")));
    const Vec3 from = driver.find("heavyRainJungleMapCar")->position();
    driver.wait(8);
    EXPECT_GT((driver.find("heavyRainJungleMapCar")->position() - from).length(), 30) << "the car drives";
    EXPECT_EQ(sun(driver), 1.28f) << "dry during the drive";
    driver.wait(8);
    EXPECT_LT(sun(driver), 1.1f) << "the rain sets in after the drive";
    EXPECT_TRUE(shows(driver, "Shower1"));
    nextAfter(10, "<size=36>건기와 우기가 번갈아 \n나타나는 곳 살펴보기</size>");

    // The seasons: the switch brings the rain, and is away for nine seconds.
    enter(eTROPICS_DryRainySeason);
    EXPECT_EQ(sun(driver), 1.28f) << "the change ended the jungle's rain";
    driver.waitFor([&] { return shows(driver, "canvasRain"); }, "the season switch", 60);
    EXPECT_EQ(driver.get<Text>("buttonNext/Text")->text(), "<size=36>열대기후에서의\n농업 살펴보기</size>");
    pupil.press("btnSeasonSwitch");
    EXPECT_EQ(driver.get<Text>("btnSeasonSwitch/Text")->text(), "<size=45>건기로 변경하기</size>");
    EXPECT_FALSE(shows(driver, "canvasRain"));
    driver.turn(0, 30);  // up at the rain, away from where the switch comes back
    driver.wait(8.5f);
    EXPECT_LT(sun(driver), 0.8f);
    EXPECT_TRUE(shows(driver, "Shower2"));
    driver.waitFor([&] { return shows(driver, "canvasRain"); }, "the switch back", 2);
    driver.wait(2.1f);
    pupil.press("btnSeasonSwitch");
    EXPECT_EQ(driver.get<Text>("btnSeasonSwitch/Text")->text(), "<size=45>우기로 변경하기</size>");
    const float wet = sun(driver);
    driver.wait(3);
    EXPECT_GT(sun(driver), wet) << "the rain goes from where the light stood";
    driver.wait(2.1f);
    pupil.press("buttonNext");

    // The farm: the smoke, three phases of the field, then the crops.
    enter(eTROPICS_Agriculture);
    driver.waitFor([&] { return shows(driver, "btnSmoke"); }, "the smoke button", 5);
    EXPECT_FALSE(shows(driver, "buttonNext"));
    driver.wait(2.1f);
    pupil.press("btnSmoke");
    enter(eTROPICS_Agriculture_1);
    EXPECT_TRUE(shows(driver, "tropicalFarming_2"));
    const Ref<Text> words = driver.get<Text>("PanelDialogue/Board/Text");
    driver.waitFor([&] { return shows(driver, "PanelDialogue") && words->text().find("화전농업") != String::npos; },
                   "the words on slash-and-burn farming", 30);
    EXPECT_LE(words->preferredHeight(), driver.get<UiRect>("PanelDialogue/Board/Text")->height())
        << "the words fit their board";
    driver.waitFor([&] { return shows(driver, "tropicalFarming_3"); }, "the ashes", 90);
    EXPECT_FALSE(shows(driver, "campfireLOD1")) << "the fire is out";
    driver.waitFor([&] { return shows(driver, "tropicalFarming_4"); }, "the crops' field", 90);
    driver.waitFor([&] { return shows(driver, "canvasCrop"); }, "the crop buttons", 60);
    const std::array crops{"Cassava", "Coffee", "Sugarcane", "Banana"};
    const Vec3 scale = driver.find("popUpCrop/Cassava")->localScale();
    pupil.press("canvasCrop/Cassava");
    EXPECT_TRUE(shows(driver, "popUpCrop/Cassava"));
    pupil.press("canvasCrop/Coffee");
    EXPECT_FALSE(shows(driver, "popUpCrop/Cassava")) << "one pop-up at a time";
    driver.waitFor([&] { return !shows(driver, "popUpCrop"); }, "the coffee's words", 60);
    for (int i = 2; i < 4; ++i) {
        EXPECT_FALSE(shows(driver, "buttonNext"));
        pupil.press(String("canvasCrop/") + crops[i]);
        driver.waitFor([&] { return !shows(driver, "popUpCrop"); }, crops[i], 60);
    }
    nextAfter(1, "<size=36>열대기후에서의 관광 살펴보기</size>");

    // Tourism: the drive, then the herd crosses again and again.
    enter(eTROPICS_Tourism);
    driver.waitFor([&] { return shows(driver, "lionZebra"); }, "the herd", 20);
    EXPECT_EQ(driver.get<Text>("buttonNext/Text")->text(), "<size=36>시작화면으로\n돌아가기</size>");
    const float z = driver.find("lionZebra")->localPosition().z;
    driver.wait(1);
    EXPECT_NEAR(driver.find("lionZebra")->localPosition().z - z, 60 * 0.35f, 1.5f);
    nextAfter(1, "<size=36>시작화면으로\n돌아가기</size>");
    enter(eTROPICS_START);

    // A visit to the farm again grows its pop-up to the same size as before.
    pupil.press("buttonMenuAgriculture");
    enter(eTROPICS_Agriculture);
    driver.wait(2.1f);
    pupil.press("btnSmoke");
    driver.waitFor([&] { return shows(driver, "canvasCrop"); }, "the crop buttons again", 200);
    pupil.press("canvasCrop/Cassava");
    driver.wait(1.2f);
    EXPECT_NEAR(driver.find("popUpCrop/Cassava")->localScale().x, scale.x * 1.5f, 1e-3f);

    if (viewer) {
        pupil.press("buttonMenuExit");
    } else {
        driver.tap("buttonExit");
        EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
        driver.tap("ButtonQuitYes");
    }
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(Modes, E162002075, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

void launchIn3D(Driver& driver) {
    driver.launch("e162002075");
    driver.until("3D로 보기", 10);
    driver.tap("3D로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
}

// Music only after the sound has been switched off and on; the back key leaves the stage for the initial state, with
// neither the mode choice nor the menu; the quit question gives the reticle back when answered no; a capture is saved.
TEST(E162002075Course, MusicBackKeyQuitQuestionAndCapture) {
    Driver driver;
    launchIn3D(driver);
    const Ref<AudioSource> effects = driver.get<AudioSource>("Effects");
    EXPECT_FALSE(effects->isPlaying());
    driver.tap("buttonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    driver.tap("buttonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(effects->isPlaying() && effects->loop) << "the music";

    driver.tap("StageMenu1");
    driver.waitFor([&] { return shows(driver, "canvasWorld"); }, "the world map", 5);
    EXPECT_FALSE(effects->isPlaying()) << "a change of state stops the music";
    driver.key("back");
    driver.waitFor([&] { return !shows(driver, "canvasWorld"); }, "the initial state", 5);
    const Ref<MainController> lesson = driver.get<MainController>("Lesson");
    EXPECT_EQ(lesson->gameState, eTROPICS_INIT);
    for (const char* hidden : {"canvasSelectMode", "canvasSelectMenu", "Bar", "buttonReturnFirst"}) {
        EXPECT_FALSE(shows(driver, hidden)) << hidden;
    }
    EXPECT_TRUE(shows(driver, "mode3D"));
    driver.wait(2.1f);
    driver.tap("buttonMenuHome");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space again", 5);

    driver.until("buttonExit");  // once the start space has faded in
    driver.tap("buttonExit");
    EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_FALSE(shows(driver, "vizoReticlePoint"));
    driver.tap("ButtonQuitNo");
    EXPECT_FALSE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_TRUE(shows(driver, "vizoReticlePoint"));

    driver.tap("buttonCapture");
    driver.step();
    driver.step();
    EXPECT_NE(driver.get<CaptureController>("Main Camera")->lastSaved().find("사회"), String::npos);
}

// A back key pressed while a stage is still fading in leaves that stage's drive behind: nothing of it runs on in the
// initial state, and the pupil is out of its car, whose map is hidden.
TEST(E162002075Course, AChangeWithinTheFadeLeavesNoDriveOfTheFirstBehind) {
    Driver driver;
    launchIn3D(driver);
    driver.wait(2.1f);
    driver.tap("StageMenu2");
    driver.wait(0.5f);
    driver.key("back");
    const Ref<MainController> lesson = driver.get<MainController>("Lesson");
    driver.waitFor([&] { return lesson->gameState == eTROPICS_INIT; }, "the initial state", 5);
    driver.wait(30);
    EXPECT_EQ(lesson->gameState, eTROPICS_INIT);
    EXPECT_FALSE(shows(driver, "dryRainySeasonMap"));
    EXPECT_FALSE(shows(driver, "canvasRain"));
    EXPECT_FALSE(driver.find("Player")->isInside(driver.find("dryRainySeasonMapCar")));
    EXPECT_TRUE(driver.find("Main Camera")->activeInHierarchy()) << "the view is not blank";
}

// In the viewer the farm's smoke button stands off the spot of the menu's door, so that the eyes that chose the farm
// do not start its fire by resting where they are.
TEST(E162002075Course, InTheViewerTheFarmWaitsForALookAtTheSmoke) {
    Driver driver;
    driver.launch("e162002075");
    driver.until("VR 기기로 보기", 10);
    driver.tap("VR 기기로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    driver.wait(2.1f);
    Pupil{driver, true}.press("buttonMenuAgriculture");
    const Ref<MainController> lesson = driver.get<MainController>("Lesson");
    driver.waitFor([&] { return lesson->gameState == eTROPICS_Agriculture; }, "the farm", 5);
    driver.waitFor([&] { return shows(driver, "btnSmoke"); }, "the smoke button", 5);
    driver.wait(8);
    EXPECT_EQ(lesson->gameState, eTROPICS_Agriculture) << "the fire waits for the pupil";
    Pupil{driver, true}.press("btnSmoke");
    driver.waitFor([&] { return lesson->gameState == eTROPICS_Agriculture_1; }, "the fire", 5);
}

// In the viewer a press locks the buttons for two seconds as on the screen, but the stage bar lies in the 3D view,
// which the viewer never opens: the lock leaves the bar, which has made no buttons, alone and reports nothing amiss.
TEST(E162002075Course, InTheViewerALockLeavesTheStageBarOfThe3DViewAlone) {
    Driver driver;
    Log::record();
    driver.launch("e162002075");
    driver.until("VR 기기로 보기", 10);
    driver.tap("VR 기기로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    driver.wait(2.1f);
    Pupil{driver, true}.press("buttonMenuTourism");
    const Ref<MainController> lesson = driver.get<MainController>("Lesson");
    driver.waitFor([&] { return lesson->gameState == eTROPICS_Tourism; }, "the tourism drive", 5);
    driver.wait(2.1f);
    EXPECT_FALSE(shows(driver, "Bar"));
    EXPECT_EQ(Log::count("The stage menu has"), 0);
}

// The pupil who looks down step by step to the menu at the feet sees its buttons whole, never under the narration's
// board at the bottom of the view, which makes way while the menu crosses it and comes back once it has passed, on a
// screen from 4:3 to 21:9 and in the viewer; looking only part-way down, the exit lay under the board. The gaze then
// chooses the exit.
class E162002075FeetMenu : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

TEST_P(E162002075FeetMenu, ComesUpClearOfTheNarrationsBoard) {
    const auto [viewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    driver.launch("e162002075");
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    driver.until("PanelDialogue/Board");
    stage_menu::expectFeetMenuClearOf(driver, "PanelDialogue/Board", {"buttonMenuExit", "buttonReturnFirst"});
    driver.gaze("buttonMenuExit");
    driver.wait(1.7f);
    if (viewer) {
        driver.untilScene("Main");
    } else {
        EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E162002075FeetMenu,
                         testing::Combine(testing::Bool(), testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                                                           std::pair(2400, 1080))),
                         [](const auto& info) {
                             return modeAndScreenName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// On the drive among the baobabs the giraffe's name reads wherever it shows in the 3D view, far off across the grass
// too, on a 2:1 phone and on a small tablet: its letters stood 11 pixels high as it first showed.
TEST(E162002075Course, TheGiraffesNameReadsOnTheDriveOfTheSeasons) {
    for (const auto [width, height] : {std::pair(2160, 1080), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        Pupil pupil{driver, false};
        driver.launch("e162002075");
        driver.until("3D로 보기", 10);
        driver.tap("3D로 보기");
        driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
        pupil.press("buttonMenuDryRainySeason");
        driver.waitFor([&] { return shows(driver, "dryRainySeasonMap"); }, "the savanna", 10);
        const Ref<SkinnedMeshRenderer> giraffe = driver.get<SkinnedMeshRenderer>("Herd");
        float smallest = 1e9f;
        int seen = 0;
        for (int step = 0; step < 120; ++step) {
            driver.wait(0.25f);
            Sight::lookAgain();
            if (!driver.isVisible("Herd")) continue;
            const Camera& camera = *Camera::main();
            const auto tag = giraffe->captionPlace(camera);
            if (!tag || tag->alpha < 1) continue;
            ++seen;
            const float foot = camera.worldToScreen(tag->foot).y;
            smallest = std::min(smallest,
                                std::abs(camera.worldToScreen(tag->foot + camera.node().up() * tag->letters).y - foot));
        }
        EXPECT_GT(seen, 0) << "the giraffe shows on the drive";
        EXPECT_GE(smallest, ScreenCheck::smallestLetters);
    }
}

// From the launch, in the pupil's view, through the farm's smoke to the crops' buttons.
static void toTheCrops(Driver& driver, Pupil& pupil) {
    driver.launch("e162002075");
    driver.until("3D로 보기", 10);
    driver.tap(pupil.viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    pupil.press("buttonMenuAgriculture");
    driver.waitFor([&] { return shows(driver, "btnSmoke"); }, "the smoke button", 10);
    driver.wait(2.1f);
    pupil.press("btnSmoke");
    driver.waitFor([&] { return shows(driver, "canvasCrop"); }, "the crop buttons", 300);
}

// Each crop pressed shows its card, grown, whole over its button where the eyes rest, in each eye of the viewer and
// on the 3D view's screen, on a phone and on a small and a 4:3 tablet: the card stood high above the row, its picture
// past the top of the view, and the cassava's words ran past the side of the left eye.
TEST(E162002075Course, EachCropsCardShowsWholeOverItsButton) {
    for (const auto [width, height, viewer] : everyScreenInBothViews) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << (viewer ? " in the viewer" : " in the 3D view"));
        const ScreenSize screen(width, height);
        Driver driver;
        Pupil pupil{driver, viewer};
        toTheCrops(driver, pupil);
        for (const char* crop : {"Cassava", "Coffee", "Sugarcane", "Banana"}) {
            pupil.press(String("canvasCrop/") + crop);
            driver.wait(1.5f);  // grown
            Sight::lookAgain();
            const Ref<Node> card = driver.find(String("popUpCrop/") + crop);
            EXPECT_TRUE(driver.isVisible(String("popUpCrop/") + crop)) << crop;
            EXPECT_EQ(join(viewer ? outsideEachEye(*card) : outsideTheScreen(*card), "; "), "") << crop;
            driver.waitFor([&] { return !shows(driver, "popUpCrop"); }, crop, 60);
        }
    }
}

// A crop's card names the crop in its title alone: the picture above it carried the name again in letters too small
// to read on the 3D view's screen or in the viewer.
TEST(E162002075Course, ACropsPictureCarriesNoWordsTooSmallToRead) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in the 3D view");
        Driver driver;
        Pupil pupil{driver, viewer};
        toTheCrops(driver, pupil);
        for (const char* crop : {"Cassava", "Coffee", "Sugarcane", "Banana"}) {
            pupil.press(String("canvasCrop/") + crop);
            driver.wait(1.5f);  // grown
            Sight::lookAgain();
            const String name = String("popUpCrop/") + crop + "/Board/Picture";
            ASSERT_TRUE(driver.isVisible(name)) << crop;
            const Shared<Texture> picture = driver.get<Image>(name)->sprite();
            const float letters =
                captionInkHeight(*picture) * Sight::screenArea(*driver.find(name))->height / picture->paintedSize().y;
            EXPECT_TRUE(letters == 0 || letters >= 12) << crop << ": " << letters << " px";
            driver.waitFor([&] { return !shows(driver, "popUpCrop"); }, crop, 60);
        }
    }
}

// On the world map no place's dot lies on another place's name: the basin's dot lay over the name of the rain forest
// just above it, from 16:9 to 21:9. The map is a board in the world, laid out alike in the viewer.
TEST(E162002075Map, NoDotLiesOnAnotherPlacesName) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        Pupil pupil{driver, false};
        driver.launch("e162002075");
        driver.until("3D로 보기", 10);
        driver.tap("3D로 보기");
        driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
        pupil.press("buttonMenuHeavyRainJungle");
        driver.waitFor([&] { return shows(driver, "canvasWorld"); }, "the world map", 5);
        driver.wait(1);
        const List<String> dots{"RedDot0", "RedDot1", "RedDot2", "RedDot3"};
        for (const String& dot : dots) {
            const Rect area = *Sight::screenArea(*driver.find("Map/" + dot));
            for (const String& other : dots) {
                if (other == dot) continue;
                const Rect both = area.intersection(*Sight::screenArea(*driver.find("Map/" + other + "/Label")));
                EXPECT_FALSE(both.width > 0 && both.height > 0) << dot << " on the name of " << other;
            }
        }
    });
}

// Without a gyroscope the viewer's choice stays on the screen, and a finger turns the view.
TEST(E162002075Course, WithoutAGyroscopeTheViewerChoiceStaysOnTheScreen) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("e162002075");
    driver.until("VR 기기로 보기", 10);
    driver.tap("VR 기기로 보기");
    driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
    driver.step();
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_FALSE(shows(driver, "mode3D"));
    const Ref<Node> head = driver.find("Head");
    EXPECT_TRUE(head->get<WithoutGyroController>()->enabled());
    EXPECT_FALSE(head->get<GyroController>()->enabled());
    const Quat before = head->rotation();
    driver.strokeAt(Screen::size() / 2, {Vec2(200, 0)});
    EXPECT_GT(angleBetween(before, head->rotation()), 5) << "the finger turns the view";
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E162002075Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e162002075",
                                               {"modeCommon/buttonReturnFirst", "modeCommon/buttonMenuExit"});
}

}  // namespace
}  // namespace vq::app::e162002075

namespace vq::app::e162002075 {
namespace {

// The start space's four stages stand whole in each eye of the viewer as the pupil looks ahead, on a 4:3 tablet and a
// small one, and on the screen: in one row, the first and the last ran past the eyes' outer and inner edges, and the
// left eye's last one met the right eye's first at the middle of the screen ("열대 관광" over "열대 우림").
TEST(E162002075Menu, TheFourStagesStandWholeInEachEyeAhead) {
    for (const bool viewer : {true, false}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        onEachScreen({{2224, 1668}, {1024, 600}}, [&](Driver& driver, int width, int height) {
            driver.launch("e162002075");
            driver.until("3D로 보기", 10);
            driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
            driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
            driver.wait(1);
            for (const char* stage : {"buttonMenuHeavyRainJungle", "buttonMenuDryRainySeason", "buttonMenuAgriculture",
                                      "buttonMenuTourism"}) {
                const Ref<Node> door = driver.find(stage);
                if (viewer) {
                    EXPECT_EQ(outsideEachEye(*door), List<String>()) << stage;
                    continue;
                }
                const std::optional<Rect> area = Sight::screenArea(*door);
                ASSERT_TRUE(area) << stage;
                EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= width && area->max().y <= height) << stage;
            }
        });
    }
}

}  // namespace
// On the screen the start space's menu stands clear above the words below it, on a wide screen as on a small tablet:
// the foot of its card lay under the words' board.
TEST(E162002075Screens, TheStartMenuStandsClearOfTheWordsBelowIt) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e162002075");
        driver.until("3D로 보기", 10);
        driver.tap("3D로 보기");
        driver.until("canvasSelectMenu/Board");
        driver.until("PanelDialogue/Board");
        const Rect menu = *Sight::screenArea(*driver.find("canvasSelectMenu/Board"));
        const Rect words = *Sight::screenArea(*driver.find("PanelDialogue/Board"));
        EXPECT_GT(menu.y, words.max().y) << "the menu's foot against the words' top";
    });
}

// On the screen the way on and the season switch, standing to either side of the view, lie whole and clear of the
// buttons of sound, capture and exit, from 4:3 to 21:9: in a column down the middle of the screen's side, the exit and
// the capture lay over the words of the way on, and turned further to the sides both ran past the edges of a 4:3
// screen.
TEST(E162002075Screens, TheWayOnAndTheSeasonSwitchLieWholeAndClearOfTheSideButtons) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        launchIn3D(driver);
        Pupil pupil{driver, false};
        pupil.press("buttonMenuDryRainySeason");
        driver.waitFor([&] { return shows(driver, "canvasRain") && shows(driver, "buttonNext"); },
                       "the season switch and the way on", 90);
        driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        for (const char* control : {"buttonNext", "btnSeasonSwitch"}) {
            SCOPED_TRACE(control);
            EXPECT_EQ(join(outsideTheScreen(*driver.find(control)), "; "), "");
            const std::optional<Rect> area = Sight::screenArea(*driver.find(control));
            ASSERT_TRUE(area);
            for (const char* side : {"buttonMute", "buttonCapture", "buttonExit"}) {
                const std::optional<Rect> button = Sight::screenArea(*driver.find(side));
                ASSERT_TRUE(button) << side;
                const Rect both = area->intersection(*button);
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << side << " lies over it";
            }
        }
    });
}

}  // namespace vq::app::e162002075

namespace vq::app::e162002075 {

// In the viewer the way on and the season switch stand whole in each eye, from 4:3 to 21:9, below the resting line of
// sight: turned to the sides as on the screen, the way on ran past each eye's right edge and the switch past its left.
// Eyes held still ahead for six seconds choose neither.
TEST(E162002075Viewer, TheWayOnAndTheSeasonSwitchLieWholeInEachEyeBelowTheRestingLine) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002075");
        driver.until("VR 기기로 보기", 10);
        driver.tap("VR 기기로 보기");
        driver.waitFor([&] { return shows(driver, "canvasSelectMenu"); }, "the start space", 5);
        Pupil pupil{driver, true};
        pupil.press("buttonMenuDryRainySeason");
        driver.waitFor([&] { return shows(driver, "canvasRain") && shows(driver, "buttonNext"); },
                       "the season switch and the way on", 90);
        const String season = driver.get<Text>("btnSeasonSwitch/Text")->text();
        driver.rest();
        driver.holdStill(6);
        for (const char* control : {"buttonNext", "btnSeasonSwitch"}) {
            EXPECT_EQ(join(outsideEachEye(*driver.find(control)), "; "), "") << control;
        }
        EXPECT_EQ(driver.get<MainController>("Lesson")->gameState, eTROPICS_DryRainySeason) << "the way on was chosen";
        EXPECT_TRUE(shows(driver, "canvasRain")) << "the season switch was chosen";
        EXPECT_EQ(driver.get<Text>("btnSeasonSwitch/Text")->text(), season);
    });
}

}  // namespace vq::app::e162002075

namespace vq::app::e162002075 {

// In the viewer the farm's way on, which comes with the last crop's card, lies whole in each eye, off the resting line
// of sight and clear of the crops, from 4:3 to 2:1, and eyes held still ahead for six seconds do not choose it: below
// the resting line, as after the other stages, it lay over the banana's button.
TEST(E162002075Viewer, TheFarmsWayOnLiesWholeInEachEyeOffTheRestingLine) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        Pupil pupil{driver, true};
        toTheCrops(driver, pupil);
        for (const char* crop : {"Cassava", "Coffee", "Sugarcane", "Banana"}) {
            pupil.press(String("canvasCrop/") + crop);
            if (String(crop) != "Banana") driver.waitFor([&] { return !shows(driver, "popUpCrop"); }, crop, 60);
        }
        driver.waitFor([&] { return shows(driver, "buttonNext"); }, "the way on", 10);
        driver.rest();
        driver.holdStill(6);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("buttonNext"));
        EXPECT_EQ(join(outsideEachEye(*driver.find("buttonNext")), "; "), "");
        EXPECT_EQ(join(onEyeMiddles(*driver.find("NextPanel"), 4), "; "), "");
        EXPECT_EQ(driver.get<MainController>("Lesson")->gameState, eTROPICS_Agriculture_1) << "the way on was chosen";
    });
}

}  // namespace vq::app::e162002075

namespace vq::app::e162002075 {

// In the viewer the row of crops lies whole in each eye of the pupil who looks straight ahead at the field, from 4:3 to
// 2:1, and eyes held still there choose none: turned well to the left of the field, it ran past each eye's left edge.
TEST(E162002075Viewer, AtRestTheRowOfCropsLiesWholeInEachEye) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        Pupil pupil{driver, true};
        toTheCrops(driver, pupil);
        driver.rest();
        driver.holdStill(6);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("canvasCrop")), "; "), "");
        EXPECT_TRUE(shows(driver, "canvasCrop")) << "a crop was chosen";
        EXPECT_FALSE(shows(driver, "popUpCrop")) << "a crop was chosen";
    });
}

}  // namespace vq::app::e162002075
