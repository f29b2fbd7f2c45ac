#include "lessons/m23/m232001089/lesson.h"
#include "lessons/m23/m232001089/rollercoaster.h"
#include "lessons/m23/m232001089/voyage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/drawn_record.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001089/test_clips.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001089 {

namespace {

/// The Mars scene's manager on a small stage: the subtitle line, the five measurement buttons with their labels and
/// check marks, the drone, the result pages with their page buttons.
struct Mars : testing::Test {
    void SetUp() override {
        driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Manager: {AudioSource: {}}
- Effects: {AudioSource: {}}
- UI:
    Canvas: {}
    children:
      - Subtext: {Text: {text: ""}}
      - DroneText: {Text: {text: ""}}
      - DroneEndText: {Text: {text: ""}}
      - Btn_1: {Image: {}, Button: {}, children: [Label: {Text: {text: 대기}}]}
      - Btn_2: {Image: {}, Button: {}, children: [Label: {Text: {text: 온도}}]}
      - Btn_3: {Image: {}, Button: {}, children: [Label: {Text: {text: 토양}}]}
      - Btn_4: {Image: {}, Button: {}, children: [Label: {Text: {text: 중력}}]}
      - Btn_5: {Image: {}, Button: {}, children: [Label: {Text: {text: 물}}]}
      - Pages:
          children:
            - AirPage01: {children: [Text: {text: 대기 1}]}
            - AirPage02: {children: [Text: {text: 대기 2}]}
            - GravityPage01: {children: [Text: {text: 중력}]}
      - Btn_Next: {Image: {}, Button: {}}
      - Btn_Prev: {Image: {}, Button: {}}
      - Btn_End: {Image: {}, Button: {}}
      - Btn_SceneEnd: {Image: {}, Button: {}}
- Drone: {}
- Scale: {}
- Mars: {children: [MarsRig: {}, TiltRig: {}]}
)");
        for (const char* fading : {"UI/Btn_Next", "UI/Btn_Prev", "UI/Btn_End", "UI/Btn_SceneEnd",
                                   "UI/Pages/AirPage01/Text", "UI/Pages/AirPage02/Text", "UI/Pages/GravityPage01/Text"})
            driver.find(fading)->add<Appear>();
        pages = driver.find("Manager")->add<InterfaceManager>();
        pages->AirPage = {driver.find("UI/Pages/AirPage01"), driver.find("UI/Pages/AirPage02")};
        pages->GravityPage = {driver.find("UI/Pages/GravityPage01")};
        pages->NextButton = driver.find("UI/Btn_Next");
        pages->PrevButton = driver.find("UI/Btn_Prev");
        drone = driver.find("Drone")->add<DroneAnimation>();
        drone->gm = driver.find("Manager");
        manager = driver.find("Manager")->add<GameManager>();
        manager->IM = pages;
        manager->SO = driver.find("Effects");
        manager->Drone = driver.find("Drone");
        manager->TheScale = driver.find("Scale");
        manager->Subtext = driver.find("UI/Subtext");
        manager->DroneText = driver.find("UI/DroneText");
        manager->DroneEndText = driver.find("UI/DroneEndText");
        manager->EndButton = driver.find("UI/Btn_End");
        manager->Mars = driver.find("Mars");
        manager->MarsRig = driver.find("Mars/MarsRig");
        manager->tiltRig_Rover = driver.find("Mars/TiltRig");
        manager->SceneEndButton = driver.find("UI/Btn_SceneEnd");
        for (int i = 1; i <= 5; ++i) {
            manager->Buttons.add(driver.find("UI/Btn_" + std::to_string(i)));
            manager->ButtonTexts.add(driver.find("UI/Btn_" + std::to_string(i) + "/Label"));
        }
        manager->Audios = {spokenClip("Start", 1),     spokenClip("Rover00", 2),   spokenClip("Rover01", 3),
                           spokenClip("AirPage01", 1), spokenClip("AirPage02", 1), spokenClip("화성대기측정", 2)};
        driver.step();
    }

    String shown(const char* path) {
        const Ref<Node> node = driver.find(path);
        return node && node->activeInHierarchy() ? node->get<Text>()->text() : String();
    }
    String playing() {
        const Ref<AudioSource> source = driver.get<AudioSource>("Manager");
        return source->isPlaying() ? source->clip()->name() : String();
    }
    void enterDronePart() {
        manager->rover = manager->insight = manager->mro = true;
        manager->EndFirstScene();
        driver.wait(1.6f);
        ASSERT_TRUE(manager->inscene);
    }

    Driver driver;
    Ref<GameManager> manager;
    Ref<InterfaceManager> pages;
    Ref<DroneAnimation> drone;
};

TEST_F(Mars, EachSubtitleLineComesWhenTheLinesBeforeItWouldHaveEnded) {
    const float total = manager->Subtexting({"Rover00", "Missing", "Rover01"}, {"하나", "둘", "셋"});
    EXPECT_FLOAT_EQ(total, 5);
    driver.step();
    EXPECT_EQ(shown("UI/Subtext"), "하나");
    driver.wait(1.9f);
    EXPECT_EQ(shown("UI/Subtext"), "하나");
    driver.wait(0.2f);  // the clip that is not there adds no time, so the third line follows the second at once
    EXPECT_EQ(shown("UI/Subtext"), "셋");
    EXPECT_EQ(playing(), "Rover01");

    // With a probe's text panel open the lines change but stay hidden; the last step hides the line a second after.
    manager->Subtexting({"Rover00", "Rover01"}, {"가", "나"});
    manager->SetCamera(manager->tiltRig_Rover);  // at the rover
    manager->RoverView();
    driver.wait(2.1f);
    EXPECT_EQ(driver.find("UI/Subtext")->get<Text>()->text(), "나");
    EXPECT_EQ(shown("UI/Subtext"), "");
    manager->RoverViewReturn();
    EXPECT_EQ(shown("UI/Subtext"), "나");
    driver.wait(4);
    EXPECT_EQ(shown("UI/Subtext"), "");
}

TEST_F(Mars, AReturnBeforeTheProbeIsReachedLeavesTheViewOnMars) {
    manager->RoverAnim();
    driver.wait(1);
    manager->RoverReturn();
    driver.wait(4);
    EXPECT_EQ(driver.find("Mars/MarsRig")->parent(), driver.find("Mars"));
    EXPECT_TRUE(manager->TiltRotateLock);
    EXPECT_TRUE(manager->rover);
}

TEST_F(Mars, OnTheWayToTheDronesOrBackFromAProbeItsButtonsDoNothing) {
    manager->RoverAnim();
    driver.wait(4);
    manager->RoverReturn();
    manager->RoverView();
    EXPECT_FALSE(manager->isviewon) << "the view has left the probe";
    EXPECT_FALSE(driver.find("UI/Subtext")->active()) << "the lines would come back over the probe buttons";

    manager->rover = manager->insight = manager->mro = true;
    manager->EndFirstScene();
    manager->RoverAnim();
    driver.wait(4);
    EXPECT_EQ(driver.find("Mars/MarsRig")->parent(), driver.find("Mars")) << "the drone part starts on Mars";
    EXPECT_TRUE(manager->inscene);
}

TEST_F(Mars, TheWayToTheDronesWaitsWhileAProbeIsSeenAgain) {
    manager->ToNextButton = driver.find("UI/Btn_Next");
    manager->rover = manager->insight = manager->mro = true;
    manager->ShowNextSceneButton();
    ASSERT_TRUE(manager->ToNextButton->active());
    manager->RoverAnim();
    EXPECT_FALSE(manager->ToNextButton->active()) << "it would start the drone part over the probe's view";
    driver.wait(4);
    manager->RoverReturn();
    driver.wait(3.1f);
    EXPECT_TRUE(manager->ToNextButton->active());
}

TEST_F(Mars, ADroneMeasurementFliesOutAndBackThenShowsItsPagesUntilTheEndButton) {
    manager->ButtonPress(1);
    EXPECT_EQ(manager->State, 0) << "no measurement before the drone part";
    enterDronePart();
    manager->ButtonPress(1);
    driver.step();
    EXPECT_EQ(playing(), "화성대기측정");
    EXPECT_EQ(shown("UI/DroneText"), "대기 정보를 수집중입니다.");
    EXPECT_EQ(manager->Buttons[0]->tag(), "Untagged");
    EXPECT_FALSE(manager->Buttons[0]->get<Button>()->interactable);
    EXPECT_EQ(driver.get<Image>("UI/Btn_2")->color.a, 0.25f);
    EXPECT_EQ(driver.get<Image>("UI/Btn_1")->color.a, 1.0f);

    driver.wait(3);  // a second's wait, then four seconds out
    EXPECT_GT(drone->meter, 0.4f);
    EXPECT_EQ(manager->State, 2);
    driver.waitFor([&] { return manager->State == 4; }, "the drone's return", 10);
    EXPECT_EQ(drone->meter, 0.0f);
    EXPECT_EQ(drone->node().localPosition(), drone->DronePosition);
    EXPECT_EQ(shown("UI/DroneEndText"), "해당 정보의 조사가 완료되었습니다.");
    EXPECT_EQ(manager->EndButton->tag(), "Gaze_Button");
    EXPECT_EQ(playing(), "AirPage01");
    driver.wait(2.5f);
    EXPECT_EQ(driver.get<Text>("UI/Pages/AirPage01/Text")->color.a, 1.0f);
    EXPECT_EQ(driver.get<Appear>("UI/Btn_Next")->visibility, 1.0f);
    EXPECT_EQ(driver.get<Appear>("UI/Btn_Prev")->visibility, 0.0f);
    EXPECT_FALSE(driver.get<Button>("UI/Btn_Prev")->interactable) << "a clear page button chooses nothing";
    EXPECT_EQ(driver.find("UI/Btn_Prev")->tag(), "Untagged");

    driver.get<Button>("UI/Btn_Next")->onClick.raise();
    EXPECT_EQ(playing(), "AirPage02");
    driver.wait(2.5f);
    EXPECT_EQ(driver.get<Text>("UI/Pages/AirPage01/Text")->color.a, 0.0f);
    EXPECT_EQ(driver.get<Text>("UI/Pages/AirPage02/Text")->color.a, 1.0f);
    EXPECT_EQ(driver.get<Appear>("UI/Btn_Next")->visibility, 0.0f);
    EXPECT_EQ(driver.get<Appear>("UI/Btn_Prev")->visibility, 1.0f);

    manager->StatePlus();
    driver.wait(2.5f);
    EXPECT_EQ(manager->State, 0);
    EXPECT_TRUE(manager->Completed()[0]);
    EXPECT_EQ(driver.get<Text>("UI/Pages/AirPage02/Text")->color.a, 0.0f);
    for (const Ref<Node>& button : manager->Buttons) {
        EXPECT_EQ(button->tag(), "Gaze_Button");
        EXPECT_TRUE(button->get<Button>()->interactable);
    }
}

TEST_F(Mars, GravityIsReadForEightSecondsAndTheSpaceBarSkipsToTheSceneEnd) {
    enterDronePart();
    manager->ButtonPress(4);
    driver.wait(7.8f);
    EXPECT_EQ(manager->State, 2);
    EXPECT_EQ(drone->State, 0) << "the drone stays home";
    driver.wait(0.4f);
    EXPECT_EQ(manager->State, 4);
    EXPECT_EQ(shown("UI/DroneEndText"), "중력 측정을 완료하였습니다.");

    manager->StatePlus();
    driver.step();
    EXPECT_EQ(manager->State, 0);
    EXPECT_FALSE(manager->SceneEndButton->active());
    manager->StatePlus();  // the clear close button pressed between measurements starts none
    driver.step();
    EXPECT_EQ(manager->State, 0);
    driver.key("space");
    driver.step();
    EXPECT_EQ(manager->State, 6);
    driver.wait(2.5f);
    EXPECT_TRUE(manager->SceneEndButton->activeInHierarchy());
    EXPECT_EQ(driver.get<Appear>("UI/Btn_SceneEnd")->visibility, 1.0f);
    for (const Ref<Node>& button : manager->Buttons) EXPECT_EQ(button->tag(), "Untagged");
}

TEST_F(Mars, AfterASoilMeasurementTheNextFlightGoesToTheGround) {
    enterDronePart();
    manager->ButtonPress(3);
    driver.waitFor([&] { return manager->State == 4; }, "the soil flight", 12);
    EXPECT_EQ(drone->DroneGOPosition, DroneAnimation::groundPoint);
    manager->ButtonPress(2);
    EXPECT_EQ(manager->State, 4) << "no second measurement while one is under way";
}

TEST(M232001089Start, OnlyTheFirstStartLivesAndItsExitTakesItAlong) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- First: {}
- Second: {}
)");
    const Ref<DravikHotfix> first = driver.find("First")->add<DravikHotfix>();
    EXPECT_EQ(DravikHotfix::Instance, first.pointer());
    driver.find("Second")->add<DravikHotfix>();
    driver.step();
    EXPECT_FALSE(findNode("Second"));
    EXPECT_EQ(DravikHotfix::Instance, first.pointer());
    first->Quit();
    driver.step();
    EXPECT_FALSE(DravikHotfix::Instance);
}

/// Launches the lesson and goes to Mars, on the screen or in the viewer.
void toMars(Driver& driver, bool isHMD = false) {
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.untilScene("m232001089_01");
}

/// Launches the lesson on the screen, visits the three probes and goes on to the drone's panel.
void reachTheDrone(Driver& driver) {
    toMars(driver);
    for (const char* probe : {"Rover", "Insight", "MRO"}) {
        driver.until(String("Btn_") + probe, 20);
        driver.tap(String("Btn_") + probe);
        const String back = String(probe == String("MRO") ? "At_Mro" : String("At_") + probe) + "/Btn_Back";
        driver.until(back, 20);
        driver.tap(back);
    }
    driver.until("Btn_ToNext", 20);
    driver.tap("Btn_ToNext");
}

TEST(M232001089Mars, TheDronesWordsStandBelowThePanelsTitleWhileItFliesAndOnceItIsBack) {
    Driver driver;
    reachTheDrone(driver);
    driver.until("DronePanel/Btn_Measure_1", 20);
    driver.tap("DronePanel/Btn_Measure_1");
    const auto clearOfTheTitle = [&](const char* words) {
        const auto title = Sight::screenArea(*driver.find("DronePanel/Title"));
        const auto status = Sight::screenArea(*driver.find(words));
        ASSERT_TRUE(title && status) << words;
        EXPECT_FALSE(title->overlaps(*status)) << words << " lies on the panel's title";
    };
    driver.until("HUD/DroneText", 5);
    clearOfTheTitle("HUD/DroneText");
    driver.until("HUD/DroneEndText", 30);
    clearOfTheTitle("HUD/DroneEndText");
}

// The lesson sets the drone's animation flags as it flies out and lands: its rotors spin in flight and rest once it is
// back.
TEST(M232001089Mars, TheDronesRotorsSpinWhileItFliesAndRestOnceItHasLanded) {
    Driver driver;
    reachTheDrone(driver);
    driver.until("DronePanel/Btn_Measure_1", 20);
    const Ref<Node> rotor = driver.find("Drone/Rotor_1");
    const Quat resting = rotor->localRotation();
    const int unknownFlags = Log::count("has no parameter");
    driver.tap("DronePanel/Btn_Measure_1");
    driver.until("HUD/DroneText", 5);
    driver.wait(1);
    const Quat before = rotor->localRotation();
    driver.wait(0.1f);
    EXPECT_GT(angleBetween(before, rotor->localRotation()), 20) << "the rotors stand still in flight";
    driver.until("HUD/DroneEndText", 30);
    driver.wait(2);
    EXPECT_LT(angleBetween(resting, rotor->localRotation()), 0.1f) << "the rotors still turn once it has landed";
    EXPECT_EQ(Log::count("has no parameter"), unknownFlags);
}

/// Takes the drone's five measurements in turn, each closed from its result; `onResult` sees each result first.
void takeTheFiveMeasurements(Driver& driver, const std::function<void(int)>& onResult = {}) {
    for (int n = 1; n <= 5; ++n) {
        const String button = "DronePanel/Btn_Measure_" + toText(n);
        driver.until(button, 20);
        driver.waitFor([&] { return driver.get<Button>(button)->interactable; }, button, 20);
        driver.tap(button);
        driver.waitFor([&] { return driver.get<InterfacePageScript>("HUD/Btn_End")->visibility == 1; }, "the result",
                       40);
        if (onResult) onResult(n);
        driver.tap("HUD/Btn_End");
    }
}

// On a small tablet the drone's five measurements and the way back to Earth read their captions: they stood 10 pixels
// high.
TEST(M232001089Mars, TheDronesButtonsCaptionsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto readable = [&](const String& button) {
        const String text = button + "/Caption/Text";
        driver.until(button, 20);
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    reachTheDrone(driver);
    for (int n = 1; n <= 5; ++n) readable("DronePanel/Btn_Measure_" + toText(n));
    driver.gaze("DronePanel/Title");  // back to the middle, to take them in turn
    takeTheFiveMeasurements(driver);
    readable("Btn_SceneEnd");
}

// On a small tablet the drone panel's title and the drone's words as it measures and when it is done read where they
// stand: they stood 10 and 11 pixels high.
TEST(M232001089Mars, TheDronesTitleAndWordsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto readable = [&](const String& text) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    reachTheDrone(driver);
    driver.until("DronePanel/Title", 20);
    readable("DronePanel/Title/Text");
    driver.until("DronePanel/Btn_Measure_1", 20);
    driver.tap("DronePanel/Btn_Measure_1");
    driver.until("HUD/DroneText", 5);
    readable("HUD/DroneText/Text");
    driver.until("HUD/DroneEndText", 30);
    readable("HUD/DroneEndText/Text");
}

// The way back to Earth comes when the fifth measurement's pages go, and may come while the last of them is still
// fading: from 4:3 to 21:9 it and its caption stand clear of where a result page lies.
class M232001089MarsScreens : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M232001089MarsScreens, TheWayBackToEarthStandsClearOfTheResultPages) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    reachTheDrone(driver);
    std::optional<Rect> page;
    takeTheFiveMeasurements(driver, [&](int n) {
        if (n == 1) page = Sight::screenArea(*driver.find("AirPage01/Back"));
    });
    driver.until("Btn_SceneEnd", 10);
    ASSERT_TRUE(page);
    for (const char* part : {"Btn_SceneEnd", "Btn_SceneEnd/Caption"})
        EXPECT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(*page)) << part;
}

INSTANTIATE_TEST_SUITE_P(Sizes, M232001089MarsScreens,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800),
                                         std::pair(2520, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The way back to Earth fades in as the last measurement's pages go, and the next page's button may still be fading out
// then: while both are drawn, the way back and its caption stand clear of it.
TEST_P(M232001089MarsScreens, TheWayBackToEarthStandsClearOfTheNextPagesButtonFadingOut) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    reachTheDrone(driver);
    takeTheFiveMeasurements(driver);  // the last is the water's first page of three, its next page's button still up
    bool met = false;
    for (float waited = 0; waited < 4; waited += Time::delta()) {
        driver.step();
        Sight::lookAgain();
        if (!driver.isVisible("Btn_Next") || !driver.isVisible("Btn_SceneEnd")) continue;
        met = true;
        const Rect next = *Sight::screenArea(*driver.find("Btn_Next"));
        for (const char* part : {"Btn_SceneEnd", "Btn_SceneEnd/Caption"})
            ASSERT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(next)) << part << " after " << waited << " s";
    }
    EXPECT_TRUE(met) << "the two were never drawn together";
}

// At each probe its spoken lines read along the bottom of the view: the lander, the rover's body and the orbiter stand
// whole above them, and the button that opens the probe's text stands with its caption clear of them.
TEST_P(M232001089MarsScreens, AtEachProbeItsSubtitleStandsBelowTheProbeAndTheButtonForItsText) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    toMars(driver);
    for (const auto& [button, at, model] :
         {std::tuple("Btn_Rover", "At_Rover", "Rover/Body"), std::tuple("Btn_Insight", "At_Insight", "Insight"),
          std::tuple("Btn_MRO", "At_Mro", "MRO")}) {
        driver.until(button, 20);
        driver.tap(button);
        const String at_ = at;
        driver.until(at_ + "/Btn_Back", 20);
        driver.until("HUD/Subtext", 10);
        const Rect subtitle = *Sight::screenArea(*driver.find("HUD/Subtext"));
        const String view = at_ + "/ViewButton_" + at_.substr(3);
        for (const String& part : {String(model), view, view + "/Caption"})
            EXPECT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(subtitle)) << part;
        driver.tap(at_ + "/Btn_Back");
    }
}

// The probes' check marks stay while the pupil is at a probe: the rover's stood under the caption of the button that
// opens the lander's or the orbiter's text, as if it marked that button. They stand clear of both buttons on the left.
TEST(M232001089Mars, AtAProbeTheCheckMarksOfTheOthersStandClearOfTheButtonsForItsText) {
    Driver driver;
    toMars(driver);
    for (const char* probe : {"Rover", "Insight", "Mro"}) {
        const String at = String("At_") + probe;
        driver.until(probe == String("Mro") ? String("Btn_MRO") : "Btn_" + String(probe), 20);
        driver.tap(probe == String("Mro") ? String("Btn_MRO") : "Btn_" + String(probe));
        driver.until(at + "/Btn_Back", 20);
        for (const char* check : {"Check_Rover", "Check_Insight", "Check_MRO"}) {
            if (!driver.isVisible(check)) continue;
            const Rect mark = *Sight::screenArea(*driver.find(check));
            for (const String& button : {at + "/ViewButton_" + probe, at + "/ViewButton_" + probe + "/Caption"})
                EXPECT_FALSE(Sight::screenArea(*driver.find(button))->overlaps(mark)) << check << " at " << button;
        }
        driver.tap(at + "/ViewButton_" + probe);
        for (const char* check : {"Check_Rover", "Check_Insight", "Check_MRO"}) {
            if (!driver.isVisible(check)) continue;
            const Rect mark = *Sight::screenArea(*driver.find(check));
            for (const String& button :
                 {at + "/ReturnButton_" + probe, at + "/ReturnButton_" + probe + "/Caption", at + "/Text_" + probe})
                EXPECT_FALSE(Sight::screenArea(*driver.find(button))->overlaps(mark)) << check << " at " << button;
        }
        driver.tap(at + "/ReturnButton_" + probe);
        driver.tap(at + "/Btn_Back");
    }
}

// The pages give way by fades that step every few frames, so the screen may be checked twice within one step.
TEST(M232001089Mars, APageGivingWayToTheNextLiesOnItAtNoCheckOfTheScreen) {
    Driver driver;
    reachTheDrone(driver);
    driver.until("DronePanel/Btn_Measure_2", 20);
    driver.tap("DronePanel/Btn_Measure_2");
    driver.until("HUD/DroneEndText", 40);
    driver.wait(3);
    for (const char* page : {"TempPage02", "TempPage03"}) {
        driver.tap("Btn_Next");
        for (float waited = 0; waited < 3; waited += Time::delta()) {
            driver.step();
            Sight::lookAgain();
            const List<String> faults = ScreenCheck::faults();
            ASSERT_TRUE(faults.empty()) << "on the way to " << page << ": " << join(faults, "; ");
        }
    }
}

// On Mars the head-up panel's hints and captions read on a small tablet and in each eye of the viewer: the exit's
// caption stood 10 pixels high, the hint 11, and at a probe the hint to lean the head 11.
class M232001089MarsCaptions : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M232001089MarsCaptions, TheHeadUpPanelsCaptionsAreLargeEnoughToRead) {
    const auto [isHMD, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    toMars(driver, isHMD);
    driver.wait(0.5f);
    driver.gaze("HUD/InfoText");
    EXPECT_GE(letterPixels(*driver.get<Text>("HUD/InfoText/Text")), ScreenCheck::smallestLetters) << "the hint";
    for (const String button : {"HUD/Btn_Rover", "HUD/Btn_Insight", "HUD/Btn_MRO", "HUD/Btn_Exit"}) {
        const String caption = button + "/Caption/Text";
        video_lobby::readCaptionAndLookAway(driver, caption, [&] {
            ASSERT_TRUE(driver.isVisible(caption)) << caption;
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
        });
    }
    // At a probe, the hint that a leant head looks round it.
    if (isHMD) {
        video_lobby::selectByGaze(driver, "HUD/Btn_Rover");
    } else {
        driver.tap("HUD/Btn_Rover");
    }
    driver.waitFor([&] { return driver.find("TiltInfo")->activeInHierarchy(); }, "the hint at the probe", 10);
    driver.gaze("TiltInfo/Text");
    ASSERT_TRUE(driver.isVisible("TiltInfo/Text"));
    EXPECT_GE(letterPixels(*driver.get<Text>("TiltInfo/Text")), ScreenCheck::smallestLetters) << "the probe's hint";
}

INSTANTIATE_TEST_SUITE_P(Views, M232001089MarsCaptions,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

/// In the viewer, chooses the button by gaze: the ring fills on it and it is chosen.
void chooseByGaze(Driver& driver, const String& name) {
    const int chosen = int(GazeOnset::chosen().size());
    video_lobby::selectByGaze(driver, name);
    driver.waitFor([&] { return int(GazeOnset::chosen().size()) > chosen; }, "the ring on " + name, 3);
}

/// With the head at rest again, each button of the head-up panel that shows lies whole within each eye, none lies on
/// the resting line of sight, and a still gaze there chooses nothing.
void expectEachButtonWithinEachEyeAtRest(Driver& driver, const String& screen) {
    driver.rest();
    driver.step();
    int shown = 0;
    for (const Ref<Button>& button : driver.find("HUD")->getAllInChildren<Button>()) {
        const Ref<Graphic> face = button->node().get<Graphic>();
        if (!face || !button->node().activeInHierarchy() || areaInEachEye(button->node()).empty()) continue;
        ++shown;
        EXPECT_EQ(outsideEachEye(button->node()), List<String>{}) << screen;
    }
    EXPECT_GT(shown, 0) << screen;
    EXPECT_EQ(onEyeMiddles(*driver.find("HUD"), 2), List<String>{}) << screen;
    driver.holdStill(Driver::stillSeconds);
}

// In the viewer, with the head at rest, every button of the head-up panel that shows lies whole within each eye: on
// Mars, at a probe with its text shut and open, on the way to the drones, on the drone's panel, beside a result page
// and at the way back to Earth; the resting line of sight falls on none of them and a still gaze chooses nothing. The
// exit stood in the panel's corner, the buttons for a probe's text and its way back, the drone's outer measurements,
// the page buttons and the way back to Earth past the edges of each eye, and a pupil had to turn the head to find them.
class M232001089MarsEyes : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(M232001089MarsEyes, EveryButtonLiesWithinEachEyeAndNothingWaitsOnTheRestingLineOfSight) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    toMars(driver, true);
    driver.wait(1);
    ASSERT_TRUE(Stereo::isActive());
    expectEachButtonWithinEachEyeAtRest(driver, "Mars");
    {
        const std::map<Eye, Rect> exits = areaInEachEye(*driver.find("HUD/Btn_Exit")),
                                  hints = areaInEachEye(*driver.find("HUD/InfoText"));
        for (const Eye eye : {Eye::Left, Eye::Right}) {
            ASSERT_TRUE(exits.contains(eye) && hints.contains(eye));
            EXPECT_FALSE(exits.at(eye).overlaps(hints.at(eye))) << (eye == Eye::Left ? "left" : "right") << " eye";
        }
    }
    EXPECT_TRUE(driver.find("HUD/InfoText")->activeInHierarchy()) << "no probe was opened";
    for (const char* probe : {"Rover", "Insight", "Mro"}) {
        const String at = String("At_") + probe;
        chooseByGaze(driver, probe == String("Mro") ? "Btn_MRO" : String("Btn_") + probe);
        driver.waitFor([&] { return driver.find(at + "/Btn_Back")->activeInHierarchy(); }, at, 10);
        driver.wait(0.2f);
        expectEachButtonWithinEachEyeAtRest(driver, at);
        chooseByGaze(driver, at + "/ViewButton_" + probe);
        ASSERT_TRUE(driver.find(at + "/Text_" + probe)->activeInHierarchy());
        expectEachButtonWithinEachEyeAtRest(driver, at + ", its text open");
        chooseByGaze(driver, at + "/ReturnButton_" + probe);
        chooseByGaze(driver, at + "/Btn_Back");
        driver.waitFor([&] { return driver.find("Btn_Rover")->activeInHierarchy(); }, "Mars", 10);
    }
    driver.wait(0.5f);
    expectEachButtonWithinEachEyeAtRest(driver, "the way to the drones");
    chooseByGaze(driver, "Btn_ToNext");
    driver.waitFor([&] { return driver.find("DronePanel/Btn_Measure_1")->activeInHierarchy(); }, "the drone", 10);
    driver.wait(0.5f);
    expectEachButtonWithinEachEyeAtRest(driver, "the drone's panel");
    chooseByGaze(driver, "DronePanel/Btn_Measure_2");  // the temperature: three pages
    driver.waitFor([&] { return driver.get<InterfacePageScript>("HUD/Btn_End")->visibility == 1; }, "the result", 40);
    expectEachButtonWithinEachEyeAtRest(driver, "the first result page");
    chooseByGaze(driver, "HUD/Btn_Next");
    driver.waitFor([&] { return driver.get<InterfacePageScript>("HUD/Btn_Prev")->visibility == 1; }, "page 2", 5);
    expectEachButtonWithinEachEyeAtRest(driver, "the second result page");
    chooseByGaze(driver, "HUD/Btn_End");
    driver.key("space");  // the rest of the measurements skipped
    driver.waitFor([&] { return driver.get<InterfacePageScript>("HUD/Btn_SceneEnd")->visibility == 1; }, "the end", 5);
    expectEachButtonWithinEachEyeAtRest(driver, "the way back to Earth");
    EXPECT_EQ(Scenes::activeName(), "m232001089_01");
}

INSTANTIATE_TEST_SUITE_P(Sizes, M232001089MarsEyes,
                         testing::Values(std::tuple(1280, 720), std::tuple(1024, 600), std::tuple(1024, 768),
                                         std::tuple(2160, 1080)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return toText(std::get<0>(info.param)) + "x" + toText(std::get<1>(info.param));
                         });

// The space key counts the three probes as seen, before any visit or at a probe: their check marks show as after a
// visit and go with the scenery once the drone part starts. They stayed unshown and flipped on with the drone's panel,
// beside its measurement buttons, as if those had been measured; pressed at a probe, the way to the drones showed over
// the probe's view, and waits now for the way back.
TEST(M232001089Mars, TheSpaceKeyMarksTheProbesSeenAndNoMarkShowsOnTheDronesPanelBeforeAMeasurement) {
    for (const bool atAProbe : {false, true}) {
        SCOPED_TRACE(atAProbe ? "at the rover" : "on Mars");
        Driver driver;
        toMars(driver);
        driver.until("Btn_Rover", 20);
        if (atAProbe) {
            driver.tap("Btn_Rover");
            driver.until("At_Rover/Btn_Back", 20);
        }
        driver.key("space");
        if (atAProbe) {
            EXPECT_FALSE(driver.find("Btn_ToNext")->activeInHierarchy()) << "over the rover's view";
            driver.tap("At_Rover/Btn_Back");
        }
        driver.until("Btn_ToNext", 20);
        for (const char* check : {"Check_Rover", "Check_Insight", "Check_MRO"})
            EXPECT_TRUE(driver.isVisible(check)) << check;
        driver.tap("Btn_ToNext");
        driver.until("DronePanel/Btn_Measure_1", 20);
        driver.wait(1);
        for (const char* check : {"Check_Rover", "Check_Insight", "Check_MRO"})
            EXPECT_FALSE(driver.isVisible(check)) << check;
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(driver.isVisible("DronePanel/Check_" + toText(n))) << "measurement " << n;
    }
}

// In the viewer the head alone turns the view over Mars: turned 20 degrees to the side, the view turns as far, where
// it turned twice as far as the head, and it comes back with the head.
TEST(M232001089Mars, InTheViewerTheHeadAloneTurnsTheView) {
    Driver driver;
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap("Btn_Cardboard");
    driver.untilScene("m232001089_01");
    driver.wait(1);
    ASSERT_TRUE(Stereo::isActive());
    const Ref<Node> eye = driver.find("Mars/MarsRig/Head/Camera");
    const float before = eye->euler().y;
    driver.turn(20, 0);
    driver.wait(1);
    EXPECT_NEAR(std::remainder(eye->euler().y - before, 360.0f), 20, 0.5f);
    driver.turn(-20, 0);
    driver.wait(1);
    EXPECT_NEAR(std::remainder(eye->euler().y - before, 360.0f), 0, 0.5f);
}

// In the viewer the text's close button and the lesson's exit are both crosses in the panel's corner: in each eye the
// gap between the two buttons is wider than the close button itself, so that eyes resting on one never choose the
// other.
TEST(M232001089Mars, InTheViewerTheTextsCloseButtonStandsABreadthFromTheExit) {
    Driver driver;
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.tap("Btn_Cardboard");
    driver.untilScene("m232001089_01");
    driver.wait(0.5f);
    ASSERT_TRUE(Stereo::isActive());
    const auto choose = [&](const String& name) {
        const int chosen = int(GazeOnset::chosen().size());
        video_lobby::selectByGaze(driver, name);
        driver.waitFor([&] { return int(GazeOnset::chosen().size()) > chosen; }, "the ring on " + name, 3);
    };
    driver.holdStill(Driver::stillSeconds);
    choose("Btn_Rover");
    driver.waitFor([&] { return driver.find("At_Rover/Btn_Back")->activeInHierarchy(); }, "the rover", 10);
    driver.wait(0.2f);
    driver.holdStill(Driver::stillSeconds);
    choose("At_Rover/ViewButton_Rover");
    ASSERT_TRUE(driver.find("At_Rover/ReturnButton_Rover")->activeInHierarchy());
    driver.wait(0.2f);
    Sight::lookAgain();
    const auto faceIn = [&](const char* name, Eye eye) -> std::optional<Rect> {
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Graphic>(name)))
            if (shape.eye == eye && shape.alpha > 0.05f) return shape.area;
        return std::nullopt;
    };
    for (const Eye eye : {Eye::Left, Eye::Right}) {
        const auto close = faceIn("At_Rover/ReturnButton_Rover", eye), exit = faceIn("HUD/Btn_Exit", eye);
        ASSERT_TRUE(close && exit) << (eye == Eye::Left ? "left" : "right") << " eye";
        const float across = std::max({exit->x - (close->x + close->width), close->x - (exit->x + exit->width), 0.f});
        const float down = std::max({exit->y - (close->y + close->height), close->y - (exit->y + exit->height), 0.f});
        EXPECT_GT(std::hypot(across, down), close->width) << (eye == Eye::Left ? "left" : "right") << " eye";
    }
}

/// The walk of the whole lesson as a pupil plays it, by touch on the handheld screen or by gaze in the viewer, with
/// eyes held still at each screen: the start, Mars, the voyage home and the roller coaster, out by its exit.
void walkLesson(bool isHMD) {
    Driver driver;
    // In the viewer the eyes stay where the last choice left them, so a new button may lie outside the view.
    const auto shown = [&](const String& name, float timeout) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    };
    const auto choose = [&](const String& name) {
        if (isHMD) {
            // The eyes may have far to turn from where the last choice left them, so the ring may fill late.
            const int chosen = int(GazeOnset::chosen().size());
            video_lobby::selectByGaze(driver, name);
            driver.waitFor([&] { return int(GazeOnset::chosen().size()) > chosen; }, "the ring on " + name, 3);
        } else {
            driver.until(name);  // after any fade to black
            driver.tap(name);
        }
    };
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.untilScene("m232001089_01");
    driver.wait(0.5f);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(driver.get<AudioSource>("GameManager")->clip()->name(), "Mars_Intro");
    driver.holdStill(Driver::stillSeconds);

    for (const char* probe : {"Rover", "Insight", "Mro"}) {
        const String at = String("At_") + probe;
        choose(probe == String("Mro") ? "Btn_MRO" : String("Btn_") + probe);
        shown(at + "/Btn_Back", 10);
        driver.wait(0.2f);
        EXPECT_TRUE(driver.find("TiltInfo")->activeInHierarchy());
        EXPECT_TRUE(driver.find("HUD/Subtext")->activeInHierarchy());
        driver.holdStill(Driver::stillSeconds);
        choose(at + "/ViewButton_" + probe);
        EXPECT_TRUE(driver.isVisible(at + "/Text_" + probe));
        const auto panel = Sight::screenArea(*driver.find(at + "/Text_" + probe));
        const auto close = Sight::screenArea(*driver.find(at + "/ReturnButton_" + probe));
        ASSERT_TRUE(panel && close);
        EXPECT_FALSE(panel->overlaps(*close)) << "the button to close the text stands beside it";
        EXPECT_FALSE(driver.find("HUD/Subtext")->activeInHierarchy());
        choose(at + "/ReturnButton_" + probe);
        choose(at + "/Btn_Back");
        shown("Btn_Rover", 10);
    }
    EXPECT_TRUE(driver.find("Check_Rover")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Check_MRO")->activeInHierarchy());
    choose("Btn_ToNext");
    shown("DronePanel/Btn_Measure_1", 10);
    EXPECT_EQ(driver.get<AudioSource>("GameManager")->clip()->name(), "Mars_DroneStart");
    driver.holdStill(Driver::stillSeconds);

    for (int n = 1; n <= 5; ++n) {
        choose("DronePanel/Btn_Measure_" + std::to_string(n));
        EXPECT_TRUE(driver.find("HUD/DroneText")->activeInHierarchy());
        driver.waitFor(
            [&] {
                return driver.get<Appear>("DronePanel/Check_" + std::to_string(n))->visibility == 0 &&
                       driver.get<InterfacePageScript>("HUD/Btn_End")->visibility == 1;
            },
            "the result", 20);
        EXPECT_TRUE(driver.find("HUD/DroneEndText")->activeInHierarchy());
        if (n == 2) {
            // The temperature map turns through its pictures in name order; the last, a copy of the first, never
            // shows.
            const Ref<GifAnim> map = driver.get<GifAnim>("TempMap");
            ASSERT_EQ(map->SP.size(), 7);
            EXPECT_EQ(map->SP[0]->name(), "MarsTemp_00");
            EXPECT_EQ(map->SP[6]->name(), "MarsTemp_06");
            List<String> shownFrames;
            for (int frame = 0; frame < 40; ++frame) {
                driver.wait(0.1f);
                const Shared<Texture> sprite = driver.get<SpriteRenderer>("TempMap")->sprite;
                if (sprite && !shownFrames.contains(sprite->name())) shownFrames.add(sprite->name());
            }
            EXPECT_EQ(shownFrames.size(), 6);
            EXPECT_FALSE(shownFrames.contains("MarsTemp_06"));
        }
        // The gravity page's Mars is traced over in lines while the page shows, and the lines go with it.
        const Ref<StaticWireframeRenderer> wire = driver.get<StaticWireframeRenderer>("GravityPage01/Globe");
        EXPECT_EQ(wire->enabled(), n == 4);
        choose("HUD/Btn_End");
        driver.waitFor([&] { return driver.get<Appear>("DronePanel/Check_" + std::to_string(n))->visibility == 1; },
                       "the check mark", 5);
        driver.waitFor([&] { return !wire->enabled(); }, "the page's lines gone", 1);
    }
    shown("Btn_SceneEnd", 10);
    EXPECT_EQ(driver.get<AudioSource>("GameManager")->clip()->name(), "Mars_AllDone");
    EXPECT_FALSE(driver.get<Button>("DronePanel/Btn_Measure_1")->interactable);
    driver.holdStill(Driver::stillSeconds);

    // The voyage home: the distance view, the fuel and the departure; then the pupil replays Mars.
    EXPECT_EQ(Screen::requestedResolution(), Resolution{});
    choose("Btn_SceneEnd");
    driver.untilScene("m232001089_02");
    EXPECT_EQ(Screen::requestedResolution(), (Resolution{1920, 1080, true})) << "asked for on the voyage's first frame";
    const auto shipState = [] { return findComponent<shipanim>()->state; };
    driver.waitFor([&] { return shipState() == 1; }, "the ship's approach", 10);
    choose("Btn_CheckDistance");
    shown("Btn_ReturnShip", 30);
    EXPECT_TRUE(driver.find("SolarSystem")->activeInHierarchy());
    driver.waitFor([&] { return driver.find("Btn_ReturnShip")->tag() == "Gaze_Button"; }, "the way back", 30);
    choose("Btn_ReturnShip");
    driver.waitFor([&] { return shipState() == 8; }, "the ship again", 10);
    choose("Btn_Fuel");
    driver.waitFor([&] { return shipState() == 11; }, "the full tank", 10);
    EXPECT_EQ(driver.get<Text>("FuelText/Text")->text(), "연료 충전이 완료되었습니다. 지구로 출발하세요.");
    choose("Btn_Earth");
    driver.waitFor([&] { return shipState() == 14; }, "the departure", 20);

    // The voyage's end opens the roller coaster, watched in the same view.
    driver.untilScene("m232001089_03", 30);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    const auto rideState = [] { return Logic::Instance()->StateMachine()->CurrentState(); };
    const auto energies = [&](const String& panel) {
        const Ref<UI_EnergyStatus> status = driver.get<UI_EnergyStatus>(panel);
        return status->Txt_LocationEnergyValue->text() + "/" + status->Txt_MovementEnergyValue->text();
    };
    shown("UI_Title/Btn_Start", 10);
    driver.holdStill(Driver::stillSeconds);
    if (!isHMD) {
        // On the handheld screen a drag turns the view as well as the device does.
        const Quat before = driver.find("IntroCamera/CameraRig")->rotation();
        driver.strokeAt(Vec2(640, 600), {Vec2(-300, 0)});
        driver.wait(0.5f);
        EXPECT_NE(driver.find("IntroCamera/CameraRig")->rotation(), before);
        driver.strokeAt(Vec2(640, 600), {Vec2(300, 0)});
    }
    choose("UI_Title/Btn_Start");
    shown("Btn_Experience", 5);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "Sound_01");
    driver.holdStill(Driver::stillSeconds);

    // The experience: the default course twice, its point panels filled by the ride and cleared for the next.
    choose("Btn_Experience");
    for (int ride = 0; ride < 2; ++ride) {
        shown("UI_Start/Btn_Start", 5);
        EXPECT_TRUE(driver.isVisible("Course_0_5-10-3"));
        EXPECT_FALSE(driver.find("UI_EnergyStatus_A")->activeInHierarchy());
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(energies("UI_EnergyStatus"), "0/0");
        choose("UI_Start/Btn_Start");
        driver.waitFor([&] { return rideState() == ContentStates::EXP_END; }, "the end of the ride", 40);
        EXPECT_EQ(energies("UI_EnergyStatus_A"), "490/490");
        EXPECT_EQ(energies("UI_EnergyStatus_B"), "980/0");
        EXPECT_EQ(energies("UI_EnergyStatus_C"), "294/686");
        driver.wait(0.3f);
        EXPECT_EQ(energies("UI_EnergyStatus"), "0/980");
        driver.holdStill(Driver::stillSeconds);
        choose(ride == 0 ? "UI_Retry/Btn_Retry" : "UI_Retry/Btn_OtherMission");
    }
    shown("Btn_Design", 5);
    driver.holdStill(Driver::stillSeconds);

    // Two designs: each draws its mission, rides the chosen course and shows the energies of its heights.
    choose("Btn_Design");
    const struct {
        const char *a, *b, *c, *course, *energies[3];
    } designs[] = {{"10m", "3m", "5m", "Course_5_10-3-5", {"980/0", "294/686", "490/490"}},
                   {"3m", "5m", "10m", "Course_3_3-5-10", {"294/686", "490/490", "980/0"}}};
    for (const auto& design : designs) {
        shown("Img_BG/Btn_MissionStart", 5);
        const String mission = driver.get<Text>("Txt_Mission")->text();
        EXPECT_EQ(mission.substr(0, std::string("A지점 : ").size()), "A지점 : ");
        EXPECT_NE(mission.find("\nB지점 : "), String::npos);
        EXPECT_NE(mission.find("\nC지점 : "), String::npos);
        driver.holdStill(Driver::stillSeconds);
        choose("Img_BG/Btn_MissionStart");
        for (const auto& [letter, height] : {std::pair{"A", design.a}, {"B", design.b}, {"C", design.c}}) {
            const String toggle = String("Group_Toggle_Position") + letter + "/Btn_Toggle_" + height;
            shown(toggle, 5);
            driver.holdStill(Driver::stillSeconds);
            choose(toggle + "/Img_BG");
            EXPECT_TRUE(driver.get<Toggle>(toggle)->isOn()) << toggle;
        }
        shown("UI_MissionStart/Img_BG/Btn_Start", 5);
        EXPECT_FALSE(driver.find("UI_MissionControl")->activeInHierarchy());
        driver.holdStill(Driver::stillSeconds);
        choose("UI_MissionStart/Img_BG/Btn_Start");
        EXPECT_TRUE(driver.isVisible(design.course));
        driver.waitFor([&] { return rideState() == ContentStates::DES_05; }, "the design's result", 40);
        for (int i = 0; i < 3; ++i) {
            const String group = String("Img_ResultPanel/Group_Position") + "ABC"[i];
            EXPECT_EQ(
                driver.text(group + "/Txt_LocationEnergyValue") + "/" + driver.text(group + "/Txt_MovementEnergyValue"),
                design.energies[i])
                << group;
            // The mission's own instruction for the point, as drawn.
            const String line = String(1, "ABC"[i]) + "지점 " +
                                driver.text(String("Group_Position") + "ABC"[i] + "/Txt_Position" + "ABC"[i] + "_02");
            EXPECT_NE(mission.find(line), String::npos) << line;
        }
        driver.holdStill(Driver::stillSeconds);
        choose(&design == designs ? "UI_MissionResult/Btn_Retry" : "UI_MissionResult/Btn_OtherMission");
    }

    shown("UI_Select/Btn_Exit", 5);
    driver.holdStill(Driver::stillSeconds);
    choose("UI_Select/Btn_Exit");
    driver.untilScene("Main");
    EXPECT_EQ(Screen::requestedResolution(), Resolution{}) << "the catalogue's own window again";
    EXPECT_FALSE(DravikHotfix::Instance);
    EXPECT_FALSE(Stereo::isActive());
}

TEST(M232001089, ByTouch) { walkLesson(false); }
TEST(M232001089, ByGaze) { walkLesson(true); }

}  // namespace

}  // namespace vq::app::m232001089
