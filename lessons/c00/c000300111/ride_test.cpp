#include <gtest/gtest.h>

#include "frameworks/safety_kit/program.h"
#include "lessons/c00/c000300111/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300111 {

/// A short video stands in for the camera of the licence photo while a test runs.
struct FaceCamera {
    FaceCamera() {
        VideoClip face;
        face.caption = "얼굴";
        face.seconds = 30;
        Files::writeText(Storage::path("face.mp4"), face.encodeStandIn());
        Settings::set("camera_file", Storage::path("face.mp4"));
    }
    ~FaceCamera() { Settings::set("camera_file", ""); }
};

/// From the launch to the tablet ride's guide, by the index's buttons.
static void toTheTabletGuide(Driver& driver) {
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.until("체험하기");  // once the curtain has opened
    driver.tap("체험하기");
    driver.tap("태블릿 모드");
    driver.untilScene("#3_SCENE_BicycleExperience", 20);
    driver.until("시험 시작", 10);
}

/// A pupil on the tablet ride: from the index to the road, by the buttons.
class TabletRide : public testing::Test {
protected:
    void SetUp() override {
        toTheTabletGuide(driver);
        driver.tap("시험 시작");
        driver.until("타기", 5);
        player = driver.find("Player");
        system = driver.get<Frax_ContentSystem>("System");
    }

    void rideTo(float z) {
        driver.waitFor(
            [&] { return player->position().z > z; },
            formatText("the bicycle past {0} (at {1}, playing {2})", z, player->position().z, system->IsPlaying()), 60);
    }
    void signal(const char* side) {
        driver.tap("✋ 손신호");
        driver.tap(side);
    }
    /// From before the bell to the finish, every rule kept: the bell, both hand signals, the stop, getting off and on.
    void keepEveryRuleOnFromTheBell() {
        keepTheRulesFromTheBellPastTheStop();
        rideTo(232);
        driver.tap("내리기");
        rideTo(254);
        EXPECT_EQ(system->ContentPhaseListIndex(), 6);
        driver.tap("타기");
        driver.until("🎉 합격이에요!", 15);
    }
    /// From before the bell on past the stop line, the bell, both hand signals and the stop kept.
    void keepTheRulesFromTheBellPastTheStop() {
        rideTo(58);
        driver.tap("🔔 벨");
        driver.waitFor([&] { return system->ContentPhaseListIndex() == 2; }, "the bell heard", 2);
        driver.until("왼쪽 길 표지판 앞에서 왼쪽 손신호를 해요", 1);
        rideTo(104);
        signal("👈 왼쪽");
        rideTo(149);
        signal("오른쪽 👉");
        rideTo(199);
        driver.tap("멈춤");
        driver.waitFor([&] { return system->ContentPhaseListIndex() == 5; }, "the stop", 2);
        driver.tap("출발");
    }
    /// The failure screen with its rule, 4 s after the broken rule.
    void expectFailure(const char* rule) {
        driver.until("계속하기", 6);
        EXPECT_TRUE(driver.isVisible(rule));
        EXPECT_FALSE(system->IsPlaying());
    }
    int ballsLost() { return safety_kit::Frax_Manager_Program::Inn()->lifeDecre; }

    Driver driver;
    FaceCamera camera;
    Ref<Node> player;
    Ref<Frax_ContentSystem> system;
};

TEST_F(TabletRide, EveryRuleKeptPassesAndTheCardLeadsOut) {
    driver.tap("타기");
    driver.tap("출발");
    rideTo(30);
    EXPECT_EQ(system->ContentPhaseListIndex(), 1);
    keepEveryRuleOnFromTheBell();
    EXPECT_EQ(driver.text("Success_Balls"), "남은 세이프티볼은 총 5개입니다.");
    EXPECT_FALSE(driver.isVisible("출발"));
    driver.tap("면허증 받기");
    // The finish's banner goes with the result, where its plate peeked out over the top of the licence's card.
    const std::optional<Rect> banner = Sight::screenArea(*driver.find("Finish_Banner"));
    EXPECT_FALSE(driver.isVisible("Finish_Banner") && banner->overlaps(*Sight::screenArea(*driver.find("License"))));
    const Ref<Frax_BicycleLicenseObtain> card = driver.get<Frax_BicycleLicenseObtain>("Card");
    const Bitmap empty = card->CurrentLicenseTexture()->pixels();
    driver.tap("📷 사진 찍기");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Photo"));
    EXPECT_TRUE(driver.find("Date_Panel")->active());
    EXPECT_EQ(driver.get<Text>("Date_Text")->text(), Frax_BicycleLicenseObtain::issueLine(DateTime::now()));
    const Bitmap taken = card->CurrentLicenseTexture()->pixels();
    EXPECT_NE(taken.pixel(200, 250), empty.pixel(200, 250)) << "the photo on the card";
    EXPECT_NE(taken.pixel(760, 90), empty.pixel(760, 90)) << "the date on the card";
    driver.tap("💾 저장하기");
    ASSERT_FALSE(card->SavedPath().empty());
    EXPECT_TRUE(card->SavedPath().find("안전교육Ozmi") != String::npos);
    EXPECT_EQ(Bitmap::decode(Files::readBytes(card->SavedPath())).width(), 1024);
    driver.tap("처음으로");
    driver.untilScene("#01.Index", 20);
    driver.until("Btn_Quit");  // once the curtain has opened
    driver.tap("Btn_Quit");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(findNode("SceneManager"));
}

// Before the pupil gets on, the road lies clear below the view; on the bicycle its handlebar shows below the road
// ahead, with a grip at each end and the bell, where a bare grey slab floated there over the road before the bicycle
// came, and stayed the only part of it in view.
TEST_F(TabletRide, TheHandlebarComesWithTheBicycleWithItsGripsAndBell) {
    EXPECT_FALSE(driver.isVisible("Handle"));
    driver.tap("타기");
    driver.step();
    for (const char* part : {"Handle/Grip_L", "Handle/Grip_R", "Handle/Bell"})
        EXPECT_TRUE(driver.isVisible(part)) << part;
    const Rect bar = *Sight::areaInPicture(*driver.find("Handle"));
    EXPECT_LT(bar.max().y, Screen::height() / 2.0f) << "below the middle of the view";
}

// On a small tablet the licence card's words read as it shows beside the camera's picture, where the line under the
// pupil's name stood 10 pixels high.
TEST_F(TabletRide, TheLicenceCardsWordsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.tap("타기");
    driver.tap("출발");
    keepEveryRuleOnFromTheBell();
    driver.tap("면허증 받기");
    driver.until("Card_View");
    const Shared<Texture> card = driver.get<Frax_BicycleLicenseObtain>("Card")->license;
    const Rect shown = *Sight::screenArea(*driver.find("Card_View"));
    const float scale = shown.width / card->paintedSize().x;
    EXPECT_NEAR(shown.height / card->paintedSize().y, scale, 0.01f) << "the card keeps its proportions";
    for (const auto& [words, ink] : paintedTexts(*card)) {
        if (words.starts_with("🚲")) continue;  // the title's emoji reaches below its letters
        // A line of Hangul inks some nine tenths of its letters' height.
        EXPECT_GE(ink.height * scale / 0.9f, ScreenCheck::smallestLetters) << words;
    }
}

// On a tablet with a gyroscope, where the joystick does not show, the pupil looks about from the saddle by turning
// the device, and rides on along the road to the finish whichever way the view stands; before, the view stood still
// however the device turned.
TEST_F(TabletRide, OnAGyroscopeTheDevicesTurnLooksAboutAllTheWayToTheFinish) {
    ASSERT_TRUE(Device::profile().gyroscope);
    EXPECT_FALSE(driver.isVisible("Joystick_Pad"));
    const Ref<Node> view = driver.find("Main Camera");
    const auto heading = [&] { return deltaAngle(0, view->euler().y); };
    EXPECT_NEAR(heading(), 0, 0.5f);
    EXPECT_TRUE(driver.isVisible("Shop_30"));
    driver.turn(-90, 0);  // to the houses on the left
    driver.wait(0.1f);
    EXPECT_LT(heading(), -60);
    EXPECT_TRUE(driver.isVisible("House_10"));
    EXPECT_FALSE(driver.isVisible("Shop_30"));
    driver.turn(90, 0);
    driver.wait(0.1f);
    EXPECT_NEAR(heading(), 0, 7);        // back within a frame's turn
    EXPECT_NEAR(view->euler().x, 8, 3);  // the slight look down at the handlebar kept

    driver.tap("타기");
    driver.tap("출발");
    driver.turn(60, 0);  // looking at the shops as the bicycle rides on
    rideTo(30);
    EXPECT_GT(heading(), 40);
    EXPECT_NEAR(player->position().x, 0, 0.01f);  // the bicycle keeps to its road
    EXPECT_EQ(system->ContentPhaseListIndex(), 1);
    driver.turn(-60, 0);
    keepEveryRuleOnFromTheBell();
    EXPECT_EQ(driver.text("Success_Balls"), "남은 세이프티볼은 총 5개입니다.");
}

TEST_F(TabletRide, BrokenRulesCostBallsWithRestartAndContinue) {
    driver.tap("타기");
    driver.tap("출발");
    rideTo(58);
    driver.tap("🔔 벨");
    rideTo(117);  // no hand signal before the turn
    expectFailure("왼쪽으로 가기 전에는 왼쪽 손신호를 해요.");
    EXPECT_EQ(ballsLost(), 1);
    // The board's balls, which stayed five, show the loss.
    EXPECT_FALSE(driver.isVisible("Lives/Ball_1"));
    EXPECT_TRUE(driver.isVisible("Lives/Ball_2"));
    driver.tap("다시하기");
    EXPECT_TRUE(system->IsPlaying());
    driver.wait(0.1f);
    EXPECT_NEAR(player->position().z, 84, 0.5f);  // back at the phase's start, its zone armed again
    driver.tap("출발");
    rideTo(104);
    signal("👈 왼쪽");
    rideTo(120);
    EXPECT_EQ(system->ContentPhaseListIndex(), 3);

    rideTo(162);  // no signal again: continue this time
    expectFailure("오른쪽으로 가기 전에는 오른쪽 손신호를 해요.");
    driver.tap("계속하기");
    EXPECT_EQ(system->contentScore, 4);
    driver.wait(0.1f);
    EXPECT_NEAR(player->position().z, 172, 0.5f);
    EXPECT_EQ(system->ContentPhaseListIndex(), 4);
    driver.tap("출발");
    rideTo(208);  // over the stop line
    expectFailure("정지선 앞에서는 꼭 멈춰요.");
    driver.tap("계속하기");
    driver.tap("출발");
    rideTo(242);  // onto the crosswalk on the bicycle
    expectFailure("횡단보도에서는 자전거에서 내려 끌고 건너요.");
    EXPECT_EQ(ballsLost(), 4);
    driver.tap("계속하기");
    driver.tap("출발");
    driver.until("😢 불합격이에요", 60);
    EXPECT_EQ(driver.text("Failed_Balls"), "남은 세이프티볼은 총 1개입니다.");
    driver.tap("Btn_Retry");
    driver.untilScene("#3_SCENE_BicycleExperience", 20);
    driver.until("시험 시작", 10);
    EXPECT_EQ(ballsLost(), 0);
}

TEST_F(TabletRide, AnIdlePupilOrTheClockEndsTheTest) {
    driver.until("오랫동안 움직이지 않아 시험이 끝났어요.", 92);
    EXPECT_EQ(driver.get<Text>("Timer_Text")->text(), "03:30");
    EXPECT_FALSE(driver.isVisible("출발"));

    driver.tap("결과 보기");
    driver.until("🎉 합격이에요!", 5);
    driver.tap("Btn_Success_Retry");
    driver.untilScene("#3_SCENE_BicycleExperience", 20);
    driver.until("시험 시작", 10);
    driver.tap("시험 시작");
    for (int minute = 0; minute < 4; ++minute) {  // standing still but there
        driver.wait(60);
        driver.tap("멈춤");
    }
    driver.until("주어진 시간이 다 되었어요.", 62);
    EXPECT_EQ(driver.get<Text>("Timer_Text")->text(), "00:00");
    driver.tap("결과 보기");
    driver.until("🎉 합격이에요!", 5);
    driver.key("Escape");
    driver.untilScene("#01.Index", 20);
    driver.key("Escape");
    driver.untilScene("Main", 20);
}

TEST_F(TabletRide, TheWalkSignCountsDownWithinTwoDigits) {
    const Ref<Frax_WalkSignObject> sign = driver.get<Frax_WalkSignObject>("WalkSign");
    sign->defaultMaxTime = 150;
    sign->Func_BlueSign();
    EXPECT_EQ(sign->NowTime(), 99);  // no more than two digits
    EXPECT_TRUE(driver.find("Walk_Green")->active());
    sign->Func_RedSign();
    sign->defaultMaxTime = 3;
    sign->numberTextureList.resize(2);  // a digit with no picture leaves its place as it was
    int timeouts = 0;
    sign->timeOutEvent += [&timeouts] { ++timeouts; };
    sign->Func_BlueSign();
    driver.wait(1.1f);
    EXPECT_EQ(sign->NowTime(), 2);
    sign->Func_Stop();
    driver.wait(2);
    EXPECT_EQ(sign->NowTime(), 2);
    sign->Func_Play();
    driver.wait(2.2f);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(driver.find("Walk_Red")->active());
}

// As the bicycle comes up to the crosswalk the walk sign's countdown reads: green numerals on its dark face, turned to
// the road, where two keycaps with the numbers' names under them stood a few pixels high over the lights, seen from
// behind.
TEST_F(TabletRide, TheWalkSignsCountdownReadsAsTheBicycleComesUp) {
    driver.tap("타기");
    driver.tap("출발");
    keepTheRulesFromTheBellPastTheStop();
    rideTo(228);  // 15 m before the sign, where the pupil is to get off
    driver.tap("멈춤");
    driver.waitFor([&] { return driver.isVisible("Walk_Green") && driver.isVisible("Walk_Units"); }, "the walk sign",
                   20);
    for (const char* digit : {"Walk_Tens", "Walk_Units"}) {
        const Ref<Node> node = driver.find(digit);
        ASSERT_TRUE(driver.isVisible(node)) << digit;
        Shared<Texture> drawn = node->get<Image>()->sprite();
        if (drawn->atlas) drawn = drawn->atlas;
        EXPECT_EQ(drawn->caption, "") << digit;
        const auto inks = paintedTexts(*drawn);
        ASSERT_EQ(inks.size(), 1u) << digit;
        const Rect box = *Sight::screenArea(*node);
        const Vec2 painted = drawn->paintedSize();  // kept whole within its box
        const float shown = inks[0].second.height * std::min(box.width / painted.x, box.height / painted.y);
        EXPECT_GE(shown, ScreenCheck::smallestLetters) << digit << " reads " << inks[0].first;
    }
    // Turned to the road, the tens stand on the left: from behind, the count read mirrored and backwards.
    EXPECT_LT(Sight::screenArea(*driver.find("Walk_Tens"))->center().x,
              Sight::screenArea(*driver.find("Walk_Units"))->center().x);
}

// The guide tells of the joystick only where it shows, on a tablet without a gyroscope; with one, where the pad is
// hidden, the guide told the pupil to steer with a joystick that never came.
TEST(TabletRideLeft, TheGuideTellsOfTheJoystickOnlyWhereItShows) {
    for (const bool gyroscope : {true, false}) {
        SCOPED_TRACE(gyroscope ? "with a gyroscope" : "without a gyroscope");
        const struct Profile {
            bool had = Device::profile().gyroscope;
            explicit Profile(bool gyroscope) { Device::profile().gyroscope = gyroscope; }
            ~Profile() { Device::profile().gyroscope = had; }
        } profile(gyroscope);
        Driver driver;
        FaceCamera camera;
        toTheTabletGuide(driver);
        EXPECT_EQ(driver.text("Guide").find("조이스틱") != String::npos, !gyroscope) << driver.text("Guide");
        driver.tap("시험 시작");
        driver.until("타기", 5);
        EXPECT_EQ(driver.isVisible("Joystick_Pad"), !gyroscope);
    }
}

/// The back key while the fade after the guide darkens the road: the index comes back lit, not under the black.
TEST(TabletRideLeft, TheBackKeyDuringTheGuidesFadeLeavesTheIndexLit) {
    Driver driver;
    FaceCamera camera;
    toTheTabletGuide(driver);
    driver.tap("시험 시작");
    driver.wait(0.2f);
    const Ref<Frax_SceneFade> fade = Frax_SceneManager::Instance()->sceneFade;
    ASSERT_TRUE(fade->IsFading());
    ASSERT_EQ(fade->FadeState(), Frax_SceneFade::FADE_STATE::FadeOut);
    driver.key("Escape");
    driver.untilScene("#01.Index", 5);
    driver.wait(2);
    EXPECT_EQ(fade->FadeState(), Frax_SceneFade::FADE_STATE::FadeIn);
    EXPECT_TRUE(driver.isVisible("체험하기"));
    driver.tap("체험하기");
    driver.tap("태블릿 모드");
    driver.untilScene("#3_SCENE_BicycleExperience", 20);
}

}  // namespace vq::app::c000300111
