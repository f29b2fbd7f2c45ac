#include <gtest/gtest.h>

#include "lessons/e13/e132001034/desert_animals.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001034 {
namespace {

const Color lit(0.1686f, 0.9098f, 0.8745f, 1);

struct Desert : ::testing::Test {
    Driver driver;

    void SetUp() override {
        driver.launch("e132001034");
        driver.until("마커 없이 보기", 6);
        driver.wait(0.2f);
    }
    Ref<MainController> lesson() { return driver.get<MainController>(); }
    bool isLit(int stage) { return lesson()->stageMenuController->listStageText[stage - 1]->color == lit; }
    int voice() {
        const Ref<AudioTextController> narration = driver.get<AudioTextController>();
        return narration->IsPlayEnd() ? -1 : narration->currentAudioVoice;
    }
    void waitForFade() { driver.wait(3); }
};

TEST_F(Desert, OnTheMarkerEveryStageLeadsToItsAnimalWithItsTabLit) {
    EXPECT_FALSE(driver.isVisible("Bar")) << "the stage bar waits for the desert";
    driver.marker("Desert");
    driver.until("어떤 동물을 볼까요?", 2);
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_06_01_01);
    EXPECT_TRUE(driver.isVisible("DesertAll"));
    waitForFade();
    driver.tap("buttonDialogExit");
    driver.tap("Stage/Camel");
    EXPECT_TRUE(driver.isVisible("CamelModel"));
    EXPECT_FALSE(driver.isVisible("DesertAll"));
    EXPECT_TRUE(isLit(1));
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_06_01_02);

    struct Row {
        const char* tab;
        const char* shown;
        int voice;
        bool fog;
    };
    for (const Row& row : {Row{"StageMenu2", "FoxModel", eAUDIO_VOICE_NA_06_01_14, false},
                           Row{"StageMenu3", "BeetleModel", eAUDIO_VOICE_NA_06_01_12, true},
                           Row{"StageMenu4", "LizardModel", eAUDIO_VOICE_NA_06_01_08, false},
                           Row{"StageMenu1", "CamelModel", eAUDIO_VOICE_NA_06_01_02, false}}) {
        driver.tap(row.tab);
        driver.step();
        EXPECT_TRUE(driver.isVisible(row.shown)) << row.tab;
        EXPECT_EQ(voice(), row.voice) << row.tab;
        EXPECT_EQ(Environment::current()->fog == Fog::Linear, row.fog) << row.tab;
        EXPECT_EQ(driver.find("DesertLight")->activeInHierarchy(), !row.fog) << row.tab;
        for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(isLit(stage), row.tab[9] - '0' == stage) << row.tab;
    }
    EXPECT_EQ(lesson()->cnt, 4);
    EXPECT_FALSE(driver.isVisible("buttonNext")) << "hidden for good after four animals";

    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("CamelModel")) << "lost content stays on screen";
    EXPECT_EQ(driver.find("DesertImageTarget")->position(), Vec3(0, 0, 5));
    driver.marker("Desert");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("어떤 동물을 볼까요?")) << "the desert start happens once";

    driver.tap("처음으로");
    EXPECT_TRUE(driver.isVisible("DesertAll"));
    for (int stage = 1; stage <= 4; ++stage) EXPECT_FALSE(isLit(stage));
}

TEST_F(Desert, WithoutTheMarkerATouchedNoseClosesAndTheCamelFliesCloseAndBack) {
    driver.tap("마커 없이 보기");
    EXPECT_EQ(driver.find("DesertImageTarget")->position(), Vec3(0, 0, 5));
    waitForFade();
    EXPECT_TRUE(driver.isVisible("Stage/Camel"));
    EXPECT_TRUE(driver.isVisible("Rotation"));
    driver.tap("buttonCamel");
    EXPECT_TRUE(isLit(1));
    driver.waitFor([&] { return lesson()->bCamelTimeLine; }, "the camel's timeline", 6);
    EXPECT_TRUE(driver.find("CamelModel/Model/Head/Camel_Nose")->get<Outline>()->enabled());

    driver.tap("CamelModel/Model/Head/Camel_Nose");
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_06_01_05);
    const Ref<TouchCollider> touch = driver.get<TouchCollider>();
    EXPECT_EQ(touch->modeStr, "modeChange");
    const Vec3 before = driver.find("CamelMap")->position();
    driver.wait(1.5f);
    EXPECT_EQ(touch->modeStr, "detail");
    EXPECT_LT(driver.find("Nostrils")->localScale().y, 0.5f) << "the nostrils close";
    EXPECT_LT(driver.find("CamelMap")->position().z, before.z) << "the camel comes closer";
    EXPECT_FALSE(driver.get<ImageTrackerBehaviourCustom>()->isRunning());

    driver.tap("돌아가기");
    driver.wait(1.5f);
    EXPECT_EQ(touch->modeStr, "default");
    EXPECT_EQ(driver.find("CamelMap")->localPosition(), Vec3());
    EXPECT_TRUE(driver.get<ImageTrackerBehaviourCustom>()->isRunning());

    for (const char* shown : {"FoxModel", "BeetleModel", "LizardModel"}) {
        driver.tap("다음 동물");
        driver.step();
        EXPECT_TRUE(driver.isVisible(shown));
    }
    EXPECT_FALSE(driver.isVisible("다음 동물")) << "four animals seen";
}

// A finger pushed sideways across the desert spins it about its own upright axis, on the card and without it, as
// the hint under it says; it stays lying as it was, where it rolled over onto its edge and showed its underside.
// Without the card the hint stays below the desert as it turns, and readable on a small tablet as two fingers shrink
// the desert, where it swung round beside the desert and its letters shrank to 8 pixels with it.
TEST(DesertAnimals, APushSpinsTheDesertAboutItsUprightAxisAndTheHintStaysPut) {
    const ScreenSize screen(1024, 600);
    for (const bool onTheCard : {false, true}) {
        SCOPED_TRACE(onTheCard ? "on the card" : "without the card");
        Driver driver;
        driver.launch("e132001034");
        driver.until("마커 없이 보기", 6);
        if (onTheCard) {
            driver.marker("Desert");
        } else {
            driver.tap("마커 없이 보기");
        }
        driver.wait(3);
        driver.tap("buttonDialogExit");
        const Ref<Node> stage = driver.find("Stage/Camel")->parent();
        const Vec3 up = stage->toWorldDirection(Vec3::up).normalized();
        const Vec3 ahead = stage->toWorldDirection(Vec3::forward).normalized();
        // About a quarter turn, in short moves; it starts on the camel and ends off the desert.
        std::vector<Vec2> moves{Vec2(0, -150)};
        for (int move = 0; move < 10; ++move) moves.push_back(Vec2(100, 0));
        driver.stroke("Stage/Camel", moves);
        driver.wait(0.5f);
        EXPECT_GT(dot(stage->toWorldDirection(Vec3::up).normalized(), up), 0.999f)
            << "the desert keeps lying as it was";
        EXPECT_LT(dot(stage->toWorldDirection(Vec3::forward).normalized(), ahead), 0.9f) << "and has turned";
        if (onTheCard) continue;
        const std::optional<Rect> words = Sight::screenArea(*driver.find("Rotation/Label/Plate")),
                                  desert = Sight::screenArea(*driver.find("Desert/Ground"));
        ASSERT_TRUE(words && desert);
        EXPECT_FALSE(words->overlaps(*desert)) << "the hint lies on the turned desert";
        EXPECT_LT(words->y + words->height, desert->y) << "the hint stands below the desert";
        driver.pinch(0.5f);
        driver.wait(1);
        driver.pinch(0.5f);
        driver.wait(1);
        EXPECT_LT(stage->localScale().x, 0.7f) << "the desert has shrunk";
        EXPECT_GE(letterPixels(*driver.get<Text>("Rotation/Label/Plate/Text")), ScreenCheck::smallestLetters);
    }
}

// Each of the camel's legs stands in its pad and reaches into the belly above it, with no daylight between them.
TEST_F(Desert, TheCamelsLegsJoinItsPadsToItsBody) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("buttonCamel");
    driver.wait(1);
    const Ref<Node> body = driver.find("CamelModel/Model/Camel_Body");
    const Vec3 belly = body->get<MeshRenderer>()->mesh()->bounds().extents();
    for (int leg = 1; leg <= 4; ++leg) {
        const Ref<Node> shin = driver.find(formatText("CamelModel/Model/Legs/Leg_{0}", leg));
        const float half = shin->get<MeshRenderer>()->mesh()->bounds().extents().y;
        const Bounds pad = driver.get<Renderer>(formatText("CamelModel/Model/Camel_Foot/Pad_{0}", leg))->bounds();
        EXPECT_LE(shin->toWorldPoint(Vec3(0, -half, 0)).y, pad.max().y) << "leg " << leg << " stands above its pad";
        const Vec3 top = body->toLocalPoint(shin->toWorldPoint(Vec3(0, half, 0))) / belly;
        EXPECT_LE(top.length(), 1) << "leg " << leg << " ends below the belly";
    }
}

// The fox's, the beetle's and the lizard's legs each reach from the sand into the body above them, where the fox stood
// over four stumps apart from its belly, the beetle's legs hung beside its shell and the lizard's feet lay on the sand
// beside its body.
TEST_F(Desert, EveryAnimalsLegsReachIntoItsBody) {
    driver.tap("마커 없이 보기");
    waitForFade();
    struct Row {
        const char* tab;
        const char* body;
        bool capsule;  // else a ball
        std::vector<String> legs;
    };
    for (const Row& row : {Row{"StageMenu2",
                               "FoxModel/Model/Fox_Body",
                               false,
                               {"Fox_Foots/Foot_1", "Fox_Foots/Foot_2", "Fox_Foots/Foot_3", "Fox_Foots/Foot_4"}},
                           Row{"StageMenu3",
                               "BeetleModel/Beetle_Idle/Model/Shell",
                               false,
                               {"Leg_1", "Leg_2", "Leg_3", "Leg_4", "Leg_5", "Leg_6"}},
                           Row{"StageMenu4",
                               "LizardModel/LizardIdle/Lizard/Model/Lizard_Body",
                               true,
                               {"Lizard_Foots/FrontLeft/Leg", "Lizard_Foots/FrontRight/Leg",
                                "Lizard_Foots/BackLeft/Leg", "Lizard_Foots/BackRight/Leg"}}}) {
        driver.tap(row.tab);
        const Ref<Node> body = driver.find(row.body);
        const Vec3 extents = body->get<MeshRenderer>()->mesh()->bounds().extents();
        // Within the body: its ball, or its capsule standing along its own y.
        const auto within = [&](Vec3 point) {
            if (!row.capsule) return (point / extents).length() <= 1;
            const float reach = extents.y - extents.x;
            return (point - Vec3(0, std::clamp(point.y, -reach, reach), 0)).length() <= extents.x;
        };
        // As the animal walks and lifts its feet too.
        for (int moment = 0; moment < 16; ++moment) {
            driver.wait(0.25f);
            ASSERT_TRUE(body->activeInHierarchy()) << row.tab;
            for (const String& name : row.legs) {
                const Ref<Node> leg = body->parent()->find(name);
                ASSERT_TRUE(leg) << name;
                const float half = leg->get<MeshRenderer>()->mesh()->bounds().extents().y;
                EXPECT_TRUE(within(body->toLocalPoint(leg->toWorldPoint(Vec3(0, half, 0)))))
                    << row.body << ": " << name << " ends within the body, at " << moment * 0.25f + 0.25f << " s";
            }
        }
    }
}

// Each part of each animal that has a story of its own answers a touch with it, the camel's hump too, which lay wholly
// within the ball that took the touches of its body, so that a touch on it told of the camel's fur.
TEST_F(Desert, EveryPartOfEachAnimalTellsItsOwnStoryWhenTouched) {
    driver.tap("마커 없이 보기");
    waitForFade();
    struct Row {
        const char* tab;
        const char* part;
        int voice;
    };
    const char* last = "";
    for (const Row& row : {Row{"StageMenu1", "CamelModel/Model/Camel_Humps", eAUDIO_VOICE_NA_06_01_03},
                           Row{"StageMenu1", "CamelModel/Model/Camel_Body", eAUDIO_VOICE_NA_06_01_07},
                           Row{"StageMenu1", "CamelModel/Model/Head/Camel_Nose", eAUDIO_VOICE_NA_06_01_05},
                           Row{"StageMenu1", "CamelModel/Model/Head/Camel_Mouth", eAUDIO_VOICE_NA_06_01_06},
                           Row{"StageMenu1", "CamelModel/Model/Head/CamelEyelashes", eAUDIO_VOICE_NA_06_01_07_01},
                           Row{"StageMenu1", "CamelModel/Model/Camel_Foot", eAUDIO_VOICE_NA_06_01_04},
                           Row{"StageMenu2", "FoxModel/Model/Head/Fox_Ears", eAUDIO_VOICE_NA_06_01_15},
                           Row{"StageMenu2", "FoxModel/Model/Fox_Body", eAUDIO_VOICE_NA_06_01_16},
                           Row{"StageMenu2", "FoxModel/Model/Fox_Foots", eAUDIO_VOICE_NA_06_01_17},
                           Row{"StageMenu3", "BeetleModel/Beetle_Idle", eAUDIO_VOICE_NA_06_01_13},
                           Row{"StageMenu4", "Lizard/Model/Head/Lizard_Eyes", eAUDIO_VOICE_NA_06_01_09},
                           Row{"StageMenu4", "Lizard/Model/Lizard_Foots", eAUDIO_VOICE_NA_06_01_11},
                           Row{"StageMenu4", "Lizard/Model/Lizard_Body", eAUDIO_VOICE_NA_06_01_10}}) {
        if (std::string_view(row.tab) != last) {
            driver.tap(row.tab);
            driver.wait(12);  // its first walk or timeline over
            last = row.tab;
        }
        driver.tap(row.part);
        EXPECT_EQ(voice(), row.voice) << row.part;
        driver.wait(2);
        if (driver.isVisible("돌아가기")) driver.tap("돌아가기");
        driver.wait(2);
    }
}

// The lizard's head sits on its body, the back of the skull within the body's front end, where a gap of sand lay
// between them.
// Back from the close-up of the camel's nose, the small cactus beside the camel stands where it stood, on the sand,
// where it hung in the air off the desert's edge.
TEST_F(Desert, TheCamelsCactusStaysOnTheSandAfterTheNosesCloseUp) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("buttonCamel");
    driver.wait(12);
    // Where the cactus stands, by the first of its parts.
    const Vec3 before = driver.find("IdleCamel")->children()[0]->position();
    driver.tap("CamelModel/Model/Head/Camel_Nose");
    driver.until("돌아가기", 3);
    driver.tap("돌아가기");
    driver.wait(1.5f);
    ASSERT_TRUE(driver.isVisible("IdleCamel"));
    EXPECT_LT(distance(driver.find("IdleCamel")->children()[0]->position(), before), 1e-3f);
}

TEST_F(Desert, TheLizardsHeadJoinsItsBody) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("StageMenu4");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("LizardModel"));
    const Ref<Node> body = driver.find("LizardIdle/Lizard/Model/Lizard_Body");
    const Ref<Node> skull = driver.find("LizardIdle/Lizard/Model/Head/Skull");
    const Vec3 girth = body->get<MeshRenderer>()->mesh()->bounds().extents();
    const float back = skull->get<MeshRenderer>()->mesh()->bounds().extents().z;
    const Vec3 nape = body->toLocalPoint(skull->toWorldPoint(Vec3(0, 0, -back))) / girth;
    EXPECT_LE(nape.length(), 1) << "the back of the head lies " << nape.length()
                                << " of the body's reach from its middle";
}

TEST_F(Desert, TheLizardLiftsTwoFeetAtATimeAndTheFoxRaisesItsFeet) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("buttonFox");
    driver.wait(4.5f);
    driver.tap("FoxModel/Model/Fox_Foots");
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_06_01_17);
    driver.wait(0.5f);
    EXPECT_GT(driver.find("FoxModel/Model/Fox_Foots/Foot_1")->localPosition().y, 0.02f) << "a foot is up";
    driver.until("돌아가기", 2);
    driver.tap("돌아가기");
    driver.wait(1.5f);

    driver.tap("StageMenu4");
    driver.wait(6.5f);
    driver.tap("LizardIdle/Lizard/Model/Lizard_Foots");
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_06_01_11);
    const Ref<TouchCollider> touch = driver.get<TouchCollider>();
    EXPECT_EQ(touch->LizardWalkKey, 1);
    int pairs = 0;
    for (int i = 0; i < 40; ++i) {
        driver.wait(0.25f);
        const auto up = [&](const char* foot) {
            return driver.find(String("Lizard_Anim/Model/Lizard_Foots/") + foot)->localPosition().y > 0.03f;
        };
        if (up("FrontLeft") && up("BackRight") && !up("FrontRight") && !up("BackLeft")) ++pairs;
    }
    EXPECT_GT(pairs, 2) << "a front foot and the opposite hind foot go up together";
    driver.waitFor([&] { return touch->LizardWalkKey == 2; }, "the end of the walk", 20);
    EXPECT_TRUE(driver.isVisible("LizardMeshes"));

    driver.tap("다음 동물");
    EXPECT_TRUE(driver.isVisible("CamelModel"));
    EXPECT_TRUE(lesson()->bCamelTimeLine) << "from the lizard the camel's timeline plays unwatched";
}

TEST_F(Desert, TheDesertsAnimalsGoThroughTheirMotions) {
    driver.tap("마커 없이 보기");
    const Ref<CamelMove> camel = driver.get<CamelMove>("Stage/Camel");
    EXPECT_EQ(camel->state, CamelMove::START);
    EXPECT_EQ(driver.find("Stage/Camel")->localPosition(), driver.find("CamelPoint_1")->localPosition());
    driver.waitFor([&] { return camel->state == CamelMove::WALK; }, "the camel's walk", 3);
    const Vec3 start = driver.find("Stage/Camel")->localPosition();
    driver.wait(1);
    EXPECT_GT(distance(driver.find("Stage/Camel")->localPosition(), start), 0.05f) << "it walks";
    driver.waitFor([&] { return camel->state == CamelMove::SECOND_MOVE; }, "the camel's rest", 10);

    const Ref<ScolpionMove> scorpion = driver.get<ScolpionMove>("Scorpion");
    driver.waitFor([&] { return scorpion->state == ScolpionMove::IDLE; }, "the scorpion's turns", 20);
    EXPECT_LT(distance(driver.find("Scorpion")->localPosition(), driver.find("ScorpionSpot_2")->localPosition()),
              0.01f);
    const Ref<LizardMove> lizard = driver.get<LizardMove>("Stage/Lizard");
    driver.waitFor([&] { return lizard->state == LizardMove::breath_fix; }, "the lizard at its second point", 10);
    EXPECT_EQ(driver.find("Stage/Lizard")->localPosition(), driver.find("LizardPoint_2")->localPosition());
}

// The close-up of the beetle's back brings the beetle before the camera, its middle on the screen, on a 16:9 screen
// and a small tablet's, where it flew up past the top edge and left only its legs under the stage bar.
TEST(DesertAnimals, TheBeetlesCloseUpStandsOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int height) {
        driver.launch("e132001034");
        driver.until("마커 없이 보기", 6);
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.tap("buttonBeetle");
        driver.wait(3);
        driver.tap("Beetle_Idle");
        driver.until("돌아가기", 3);
        const Vec2 middle = Sight::screenArea(*driver.find("Beetle_Idle"))->center();
        EXPECT_TRUE(Rect(0, 0, float(width), float(height)).contains(middle))
            << "the beetle's middle at " << middle.x << ", " << middle.y;
        driver.tap("돌아가기");
        driver.wait(1.5f);
        EXPECT_TRUE(driver.isVisible("BeetleTouchCanvas/Hint"));
    });
}

// The picture panel's button says "다음" only before the camel's second picture, and "닫기" where it closes the panel,
// where it said "다음" for that too.
TEST_F(Desert, ThePictureButtonSaysWhetherItShowsAnotherPictureOrCloses) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("buttonCamel");
    driver.tap("사진 보기");
    EXPECT_EQ(driver.text("buttonSeeAnimalExit"), "다음");
    driver.tap("buttonSeeAnimalExit");
    EXPECT_EQ(driver.text("seePictureTitle"), "쌍봉 낙타");
    EXPECT_EQ(driver.text("buttonSeeAnimalExit"), "닫기");
    driver.tap("buttonSeeAnimalExit");
    driver.tap("다음 동물");
    driver.tap("사진 보기");
    EXPECT_EQ(driver.text("seePictureTitle"), "사막여우");
    EXPECT_EQ(driver.text("buttonSeeAnimalExit"), "닫기") << "the fox has one picture";
    driver.tap("buttonSeeAnimalExit");
    EXPECT_FALSE(driver.isVisible("seePictureTitle"));
}

TEST_F(Desert, PanelsExplainAndShowBothCamelsAndTheQuitPanelFollowsItsButtonsAndTheBackKey) {
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("buttonCamel");
    driver.tap("자세히 보기");
    EXPECT_EQ(driver.text("explainTitle"), "낙타");
    EXPECT_EQ(driver.text("explainSize"), "크기\n: 약 2m");
    driver.tap("닫기");
    EXPECT_FALSE(driver.isVisible("explainPanelNew"));
    driver.tap("사진 보기");
    EXPECT_EQ(driver.text("seePictureTitle"), "단봉 낙타");
    driver.tap("buttonSeeAnimalExit");
    EXPECT_EQ(driver.text("seePictureTitle"), "쌍봉 낙타");
    driver.tap("buttonSeeAnimalExit");
    EXPECT_FALSE(driver.isVisible("seePictureTitle"));

    driver.tap("배경 끄기");
    EXPECT_FALSE(driver.isVisible("CamelMapBg"));
    EXPECT_EQ(driver.text("BgToggleText"), "배경 켜기");
    driver.tap("동작 끄기");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("동작 켜기");
    EXPECT_EQ(Time::scale(), 1);

    driver.key("back");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
    EXPECT_EQ(Time::scale(), 1) << "the back key stops no time";
    driver.key("back");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));

    driver.tap("ButtonMute");
    driver.tap("ButtonQuit");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("아니요");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(driver.get<AudioSource>("Effects")->volume, 0) << "sound stays off";
    EXPECT_TRUE(Device::isScreenKeptOn()) << "the screen stays on during the lesson";
    driver.tap("ButtonQuit");
    driver.tap("예");
    driver.untilScene("Main", 3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Device::isScreenKeptOn()) << "and may sleep in the catalogue again";
}

// The hints over the four animals stand clear of them and of the stage bar, on the marker and without it, in letters
// large enough to read: the camel's head and the beetle's back hid the first words of theirs, the fox's, pinned to the
// sand before it, lay across its legs and body, the camel's, seen from further off, was too small on a small tablet,
// and without the marker, where the camera stands nearer, the beetle's rose under the stage bar. None shows a pin that
// ends beside its animal, where the fox's ended on the table before it and the camel's and the lizard's in the air.
// The card laid after the desert was seen without it shows them as large as the card laid first: the camera stood back
// twice as far, as though the larger desert before it stood on the card, and the camel's hint was 5 pixels high.
TEST(DesertAnimals, TheTouchHintsStandClearOfTheirAnimals) {
    enum Way { OnMarker, WithoutMarker, MarkerAfterwards };
    for (const Way way : {OnMarker, WithoutMarker, MarkerAfterwards}) {
        const bool onMarker = way == OnMarker;
        for (const auto [width, height] :
             {std::pair(1280, 720), std::pair(1280, 800), std::pair(1024, 768), std::pair(1024, 600),
              std::pair(1600, 900), std::pair(2340, 1080), std::pair(2400, 1080), std::pair(2560, 1080)}) {
            SCOPED_TRACE(formatText("{0} x {1}{2}", width, height,
                                    way == OnMarker        ? ""
                                    : way == WithoutMarker ? ", without the marker"
                                                           : ", the marker laid afterwards"));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("e132001034");
            if (onMarker) {
                driver.marker("Desert");
                driver.until("어떤 동물을 볼까요?", 8);
                driver.wait(3);
                driver.tap("buttonDialogExit");
            } else {
                driver.marker("-");
                driver.until("마커 없이 보기", 6);
                driver.tap("마커 없이 보기");
                driver.wait(3);
                if (way == MarkerAfterwards) {
                    driver.marker("Desert");
                    driver.wait(1);
                }
            }
            driver.tap("Stage/Camel");
            for (const auto [tab, hint, model] : {std::tuple("StageMenu1", "CamelTouchCanvas", "CamelModel"),
                                                  std::tuple("StageMenu2", "FoxTouchCanvas", "FoxModel"),
                                                  std::tuple("StageMenu3", "BeetleTouchCanvas", "Beetle_Idle"),
                                                  std::tuple("StageMenu4", "LizardTouchCanvas", "LizardModel")}) {
                driver.tap(tab);
                driver.wait(1);
                ASSERT_TRUE(driver.isVisible(String(hint) + "/Hint")) << tab;
                const std::optional<Rect> words = Sight::screenArea(*driver.find(String(hint) + "/Hint/Plate")),
                                          animal = Sight::screenArea(*driver.find(model)),
                                          bar = Sight::screenArea(*driver.find("Bar"));
                ASSERT_TRUE(words && animal && bar) << tab;
                EXPECT_FALSE(words->overlaps(*animal))
                    << tab << ": the hint at " << words->x << ", " << words->y << " " << words->width << " x "
                    << words->height << "; the animal at " << animal->x << ", " << animal->y << " " << animal->width
                    << " x " << animal->height;
                EXPECT_FALSE(words->overlaps(*bar))
                    << tab << ": the hint at " << words->x << ", " << words->y << " " << words->width << " x "
                    << words->height << "; the stage bar at " << bar->x << ", " << bar->y << " " << bar->width << " x "
                    << bar->height;
                EXPECT_GE(letterPixels(*driver.get<Text>(String(hint) + "/Hint/Plate")), ScreenCheck::smallestLetters)
                    << tab;
                // A pin, where the hint shows one, ends on the animal.
                if (driver.isVisible(String(hint) + "/Hint/Dot"))
                    EXPECT_TRUE(animal->contains(Sight::screenArea(*driver.find(String(hint) + "/Hint/Dot"))->center()))
                        << tab << ": the hint's pin ends beside the animal";
            }
        }
    }
}

// Without the marker, the hint that a finger turns the desert stands below the desert's ring, whole: it lay over the
// ring's near side and the animals walking there. It is a caption, where a pin from it ended on the table below.
TEST(DesertAnimals, TheTurningHintStandsBelowTheDesert) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600),
                                       std::pair(1600, 900), std::pair(2340, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132001034");
        driver.until("마커 없이 보기", 6);
        driver.tap("마커 없이 보기");
        driver.wait(3);
        ASSERT_TRUE(driver.isVisible("Rotation/Label"));
        const std::optional<Rect> words = Sight::screenArea(*driver.find("Rotation/Label/Plate")),
                                  desert = Sight::screenArea(*driver.find("Rotation/Ring"));
        ASSERT_TRUE(words && desert);
        EXPECT_FALSE(words->overlaps(*desert))
            << "the hint at " << words->x << ", " << words->y << " " << words->width << " x " << words->height
            << "; the ring at " << desert->x << ", " << desert->y << " " << desert->width << " x " << desert->height;
        EXPECT_GE(words->y, 0) << "and within the screen";
        // A caption for the whole desert, with no pin that ends on the table below it.
        EXPECT_FALSE(driver.isVisible("Rotation/Label/Dot"));
    }
}

// A marker laid while the intro still shows brings the desert at once; the marker screen that the intro's end shows
// stays away, with its "no marker" button over the menu's bottom row.
TEST(DesertAnimals, AMarkerLaidDuringTheIntroLeavesTheMarkerScreenAway) {
    Driver driver;
    driver.launch("e132001034");
    driver.wait(1);
    driver.marker("Desert");
    driver.until("어떤 동물을 볼까요?", 6);
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("ButtonNoMarker"));
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("Bar"));
}

}  // namespace
}  // namespace vq::app::e132001034

namespace vq::app::e132001034 {

// Home from the lizard's walk, the hint under the desert reads on a small tablet from the first frame: the camera
// kept riding with the lizard, whose walk no longer showed, a step behind its place before the desert, and the hint
// measured 11 pixels until the walk's close-up had glided out.
TEST_F(Desert, HomeFromTheLizardsWalkTheTurningHintReadsAtOnce) {
    const ScreenSize screen(1024, 600);
    driver.tap("마커 없이 보기");
    waitForFade();
    driver.tap("StageMenu4");
    driver.wait(6.5f);
    driver.tap("LizardIdle/Lizard/Model/Lizard_Foots");
    driver.wait(3);
    driver.tap("처음으로");
    const Ref<Text> hint = driver.get<Text>("Rotation/Label/Plate/Text");
    for (int frame = 0; frame < 120; ++frame) {
        driver.step();
        Sight::lookAgain();
        if (!driver.isVisible("Rotation/Label/Plate/Text")) continue;
        ASSERT_GE(letterPixels(*hint), ScreenCheck::smallestLetters) << "frame " << frame;
    }
    EXPECT_EQ(lesson()->PlayerCamera->position(), Vec3()) << "the camera stands at its place";
}

// The random play that found the camera still riding with a lizard that had walked off into another animal's view,
// and home from there the hint 11 pixels high as the turned close-up glided out (1024 x 600, seed 11).
TEST(DesertAnimals, HomeAfterTheLizardsWalkTheTurningHintReadsThroughTheGlide) {
    replayRandomPlay("e132001034", {.seed = 11, .seconds = 90, .letters = true, .width = 1024, .height = 600});
}
}  // namespace vq::app::e132001034
