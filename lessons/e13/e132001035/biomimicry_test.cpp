#include <gtest/gtest.h>

#include <cmath>

#include "lessons/e13/e132001035/biomimicry.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001035 {
namespace {

const Color lit(0.1686f, 0.9098f, 0.8745f, 1);

struct Biomimicry : ::testing::Test {
    Driver driver;

    void SetUp() override {
        driver.launch("e132001035");
        driver.until("마커 없이 보기", 6);
    }
    Ref<MainController> lesson() { return driver.get<MainController>(); }
    bool isLit(int stage) { return lesson()->stageMenuController->listStageText[stage - 1]->color == lit; }
    int voice() {
        const Ref<AudioTextController> narration = driver.get<AudioTextController>();
        return narration->IsPlayEnd() ? -1 : narration->currentAudioVoice;
    }
    /// From the question state of an activity to its animal: the invention, the question, the answer.
    void answer(const char* invention) {
        driver.wait(0.6f);
        driver.tap(invention);
        driver.until("잘 찾았어요!", 2);
        driver.tap("문제 풀기");
        driver.until("어떤 동물의 특징을 활용했을까요?", 2);
        driver.tap("확인");
        driver.step();
    }
};

struct Activity {
    const char* button;
    const char* invention;
    const char* name;
    const char* animal;
    int question, reveal;
};

const Activity activities[] = {
    {"AirconditionerButton", "Fan_Blade 1", "에어컨 실외기 날개", "Humpback_whale", eAUDIO_VOICE_NA_07_01_02,
     eAUDIO_VOICE_NA_07_01_04},
    {"MobileHolderButton", "Phone_holder", "휴대폰 거치대", "SpiderObject", eAUDIO_VOICE_NA_07_01_05,
     eAUDIO_VOICE_NA_07_01_06},
    {"SwimmerButton", "wet_suit", "전신 수영복", "SharkObject", eAUDIO_VOICE_NA_07_01_07, eAUDIO_VOICE_NA_07_01_08},
    {"BionicCarButton", "Bionic_Car", "바이오닉카 자동차", "YellowBoxFishObject", eAUDIO_VOICE_NA_07_01_09,
     eAUDIO_VOICE_NA_07_01_10},
    {"ExcavatorButton", "polySurface92", "굴착기", "MoleObject", eAUDIO_VOICE_NA_07_01_11, eAUDIO_VOICE_NA_07_01_12},
};

TEST_F(Biomimicry, OnTheMarkerEveryStageLeadsToItsInventionWithItsTabLitAndTheFifthAnimalOffersTheEnd) {
    driver.tapUnusable("StageMenu2");
    EXPECT_EQ(lesson()->State, START) << "the stage bar waits for the marker";
    driver.marker("AirConditioner");
    driver.until("어떤 발명품을 볼까요?", 2);
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_07_01_01);
    EXPECT_TRUE(driver.isVisible("AirConditioner"));

    for (int k = 1; k <= 5; ++k) {
        const Activity& activity = activities[k - 1];
        driver.tap(formatText("StageMenu{0}", k));
        driver.step();
        EXPECT_EQ(lesson()->State, 2 * k) << k;
        for (int stage = 1; stage <= 5; ++stage) EXPECT_EQ(isLit(stage), stage == k) << k;
        EXPECT_TRUE(driver.isVisible(activity.invention)) << k;
        EXPECT_EQ(driver.text("ExplainText"), MainController::listExplainText[k - 1]) << k;
        EXPECT_EQ(voice(), activity.question) << k;
        answer(activity.invention);
        EXPECT_EQ(lesson()->State, 2 * k + 1) << k;
        EXPECT_TRUE(driver.isVisible(activity.animal)) << k;
        EXPECT_FALSE(driver.isVisible(k == 1 ? "AirConditioner_Body" : activity.invention)) << k;
        EXPECT_EQ(voice(), activity.reveal) << k;
        EXPECT_TRUE(driver.isVisible("영상 보기")) << k;
        if (k < 5) {
            EXPECT_FALSE(driver.isVisible("학습 끝내기")) << k;
            driver.tap("다른 발명품");
            EXPECT_TRUE(driver.isVisible("어떤 발명품을 볼까요?"));
            EXPECT_EQ(lesson()->CntImage, k);
        }
    }
    EXPECT_TRUE(driver.isVisible("학습 끝내기")) << "four done, the fifth revealed";
    EXPECT_FALSE(driver.isVisible("다른 발명품"));
    driver.tap("학습 끝내기");
    EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("예");
    driver.untilScene("Main", 3);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Biomimicry, WithoutTheMarkerTheMenuButtonsTheSharksCloseUpAndItsFilm) {
    driver.wait(1);
    // A touch on the prompt reaches it: the button below leaves its words clear.
    driver.tap("에어컨 실외기 마커를 카메라로 비춰 주세요");
    driver.tap("마커 없이 보기");
    EXPECT_EQ(driver.find("ImageTarget")->position(), Vec3(0, 0, 5)) << "in front of the camera";
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap(activities[2].button);
    EXPECT_TRUE(isLit(3));
    EXPECT_TRUE(driver.find("SharkImageBox")->active());
    answer("wet_suit");
    const Ref<Node> shark = driver.find("SharkBody");
    EXPECT_FLOAT_EQ(shark->localScale().x, 1.136536f);

    driver.tap("크게 보기");
    driver.waitFor([&] { return driver.isVisible("SharkSkinImage"); }, "the shark's skin", 5);
    EXPECT_NEAR(shark->localScale().x, 4, 0.1f);
    EXPECT_TRUE(lesson()->bButton);
    driver.tap("크게 보기");
    EXPECT_FALSE(driver.isVisible("SharkSkinImage"));
    EXPECT_FLOAT_EQ(shark->localScale().x, 1.136f) << "the close-up's own rest scale";
    EXPECT_TRUE(driver.get<ZoomView>("SharkObject")->enabled());

    driver.tap("영상 보기");
    driver.until("Movie", 2);
    EXPECT_FALSE(driver.get<ZoomView>("SharkObject")->enabled()) << "no turning under the film";
    driver.untilHidden("Movie", 10);
    EXPECT_TRUE(driver.get<ZoomView>("SharkObject")->enabled());

    // A film that is never prepared keeps its panel, and its exit button still closes it.
    lesson()->_videoURL[2] = "/nowhere/shark.mp4";
    driver.tap("영상 보기");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Movie"));
    driver.tap("VideoExitButton");
    EXPECT_FALSE(driver.isVisible("Movie"));
    EXPECT_TRUE(driver.get<ZoomView>("SharkObject")->enabled());
}

// Each close-up flies its model to its own scale and shows its own panel, or the shark its skin pictures, with no
// turning meanwhile. Switching the close-up off restores the animal at once.
TEST_F(Biomimicry, EveryCloseUpReachesItsTargetAndComesBack) {
    struct Row {
        const char* scaled;
        float target, rest;
        const char* panel;
        const char* zoom;
    };
    const Row rows[] = {{"Humpback_whale_Body", 5, 2, "CanvasComplete_Whale", "Humpback_whale"},
                        {"SpiderBody", 3, 1, "CanvasComplete_Spider", "SpiderObject"},
                        {"SharkBody", 4, 1.136f, "SharkSkinImage", "SharkObject"},
                        {"YellowBoxFishBody", 2.5f, 1, "CanvasComplete_YellowBoxFish", "YellowBoxFishObject"},
                        {"MoleObject", 25, 5, "CanvasComplete_Mole", "MoleObject"}};
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    for (int k = 1; k <= 5; ++k) {
        const Row& row = rows[k - 1];
        driver.tap(formatText("StageMenu{0}", k));
        answer(activities[k - 1].invention);
        driver.until("크게 보기", 3);
        driver.tap("크게 보기");
        if (k == 1) EXPECT_EQ(voice(), eAUDIO_VOICE_NA_07_01_04_1);
        driver.waitFor([&] { return lesson()->bButton && driver.find(row.panel)->activeInHierarchy(); }, row.panel, 8);
        EXPECT_NEAR(driver.find(row.scaled)->localScale().x, row.target, 0.1f) << k;
        EXPECT_FALSE(driver.get<ZoomView>(row.zoom)->enabled()) << k;
        driver.tap("크게 보기");
        EXPECT_FLOAT_EQ(driver.find(row.scaled)->localScale().x, row.rest) << k;
        EXPECT_FALSE(driver.find(row.panel)->activeInHierarchy()) << k;
        EXPECT_TRUE(driver.get<ZoomView>(row.zoom)->enabled()) << k;
    }
}

/// Where the meshes on and below `node` reach on the screen, their corners and all.
std::optional<Rect> silhouette(Node& node) {
    std::optional<Vec2> low, high;
    for (const Ref<MeshRenderer>& renderer : node.getAllInChildren<MeshRenderer>()) {
        for (const Vec3& vertex : renderer->sharedMesh()->vertices) {
            const Vec3 point = Camera::main()->worldToScreen(renderer->node().toWorldPoint(vertex));
            low = Vec2(std::min(low ? low->x : point.x, point.x), std::min(low ? low->y : point.y, point.y));
            high = Vec2(std::max(high ? high->x : point.x, point.x), std::max(high ? high->y : point.y, point.y));
        }
    }
    if (!low) return {};
    return Rect::between(*low, *high);
}

// In a close-up what its note is about lies whole on the screen, clear of the buttons below and at the side, on a 4:3
// tablet as on a phone: the whale's flipper, whose bumps the note names, hung from the belly down past the buttons and
// the screen's foot and its tail ran under the buttons at the side and past a 4:3 tablet's edge, the spider's legs ran
// past the screen's sides and its body under the bar of stages, the shark's tail ran under the buttons at the side and
// past the screen's edge and its fin up under the bar, the yellow boxfish's box ran past the sides of a 4:3 tablet, and
// the mole's snout and paws ran past the screen's sides and its back under the bar.
TEST(BiomimicryCloseUp, ShowsWhatItsNoteIsAboutWhole) {
    struct Row {
        int stage;
        const char* invention;
        const char* panel;
        const char* part;
    };
    const Row rows[] = {{1, "Fan_Blade 1", "CanvasComplete_Whale", "Humpback_whale_Body"},
                        {2, "Phone_holder", "CanvasComplete_Spider", "SpiderObject"},
                        {3, "wet_suit", "SharkSkinImage", "SharkBody"},
                        {4, "Bionic_Car", "CanvasComplete_YellowBoxFish", "YellowBoxFishObject"},
                        {5, "polySurface92", "CanvasComplete_Mole", "MoleObject"}};
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132001035");
        driver.until("마커 없이 보기", 6);
        driver.tap("마커 없이 보기");
        driver.until("어떤 발명품을 볼까요?", 2);
        for (const Row& row : rows) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, row.part));
            driver.tap(formatText("StageMenu{0}", row.stage));
            driver.wait(0.6f);
            driver.tap(row.invention);
            driver.until("잘 찾았어요!", 2);
            driver.tap("문제 풀기");
            driver.until("어떤 동물의 특징을 활용했을까요?", 2);
            driver.tap("확인");
            driver.until("크게 보기", 3);
            driver.tap("크게 보기");
            driver.until(row.panel, 8);
            driver.step();
            const std::optional<Rect> seen = silhouette(*driver.find(row.part));
            ASSERT_TRUE(seen);
            EXPECT_GE(seen->x, 0);
            EXPECT_LE(seen->max().x, Sight::screenArea(*driver.find("Side"))->x) << "under the buttons at the side";
            EXPECT_GE(seen->y, Sight::screenArea(*driver.find("BottomLeft"))->max().y) << "under the buttons below";
            EXPECT_LE(seen->max().y, Sight::screenArea(*driver.find("Bar"))->y) << "under the bar of stages";
            driver.tap("크게 보기");
        }
    }
}

TEST_F(Biomimicry, TheMoleOffersItsCloseUpOnlyOnceItHasDugOut) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu5");
    answer("polySurface92");
    EXPECT_FALSE(driver.isVisible("크게 보기"));
    EXPECT_FALSE(driver.get<ZoomView>("MoleObject")->enabled());
    driver.wait(1.4f);
    EXPECT_FALSE(driver.isVisible("크게 보기")) << "the two-second dig is not 80 per cent through";
    driver.until("크게 보기", 1);
    EXPECT_TRUE(driver.get<ZoomView>("MoleObject")->enabled());

    driver.tap("크게 보기");
    driver.until("CanvasComplete_Mole", 5);
    EXPECT_FALSE(driver.get<ZoomView>("MoleObject")->enabled());
    driver.tap("StageMenu1");
    EXPECT_FLOAT_EQ(driver.find("MoleObject")->localScale().x, 5) << "a stage change re-poses every model";
    EXPECT_FALSE(lesson()->bButton);
    // The mole's note stays up beside the first stage's task line, and the two keep apart.
    EXPECT_TRUE(driver.isVisible("CanvasComplete_Mole"));
    driver.until("실외기를 터치해 주세요.", 1);
    driver.wait(1);
}

// The question's close button puts the question away and leaves the invention to find again, where the question stayed
// up with its narration spoken anew.
TEST_F(Biomimicry, TheQuestionsCloseButtonPutsItAway) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu3");
    driver.wait(0.6f);
    driver.tap("wet_suit");
    driver.until("잘 찾았어요!", 2);
    driver.tap("문제 풀기");
    driver.until("어떤 동물의 특징을 활용했을까요?", 2);
    driver.tap("닫기");
    driver.step();
    EXPECT_FALSE(driver.isVisible("어떤 동물의 특징을 활용했을까요?"));
    EXPECT_TRUE(driver.isVisible("wet_suit"));
    answer("wet_suit");
    EXPECT_TRUE(driver.isVisible("SharkObject"));
}

// The mole's close-up shows its snout and its two front paws, which its note is about, where the eye stood inside its
// grown body and saw little but brown.
TEST_F(Biomimicry, TheMolesCloseUpShowsItsFrontPaws) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu5");
    answer("polySurface92");
    driver.until("크게 보기", 3);
    driver.tap("크게 보기");
    driver.until("CanvasComplete_Mole", 5);
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    for (const char* part : {"Mole/Model/Snout", "Mole/Model/Paw_1", "Mole/Model/Paw_2"}) {
        ASSERT_TRUE(driver.isVisible(part)) << part;
        const Rect area = *Sight::screenArea(*driver.find(part));
        const Rect shown = area.intersection(screen);
        EXPECT_GE(shown.width * shown.height, 0.5f * area.width * area.height) << part << " lies mostly off the screen";
    }
}

// Back to the start from a found invention, the marker screen comes without its confirmation.
TEST_F(Biomimicry, TheStartPutsAwayTheFoundInventionsConfirmation) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu1");
    driver.wait(0.6f);
    driver.tap("Fan_Blade 1");
    driver.until("잘 찾았어요!", 2);
    driver.tap("처음으로");
    driver.until("에어컨 실외기 마커를 카메라로 비춰 주세요", 3);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Reblet"));
    EXPECT_FALSE(driver.isVisible("문제 풀기"));
}

// Found again once its animal shows, the fan's confirmation keeps clear of the animal's buttons below it.
TEST_F(Biomimicry, TheFanFoundAgainBesideItsWhaleLeavesTheWhalesButtonsClear) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu1");
    answer("Fan_Blade 1");
    driver.until("영상 보기", 2);
    driver.wait(0.6f);
    driver.tap("Fan_Blade 1");
    driver.until("잘 찾았어요!", 2);
    EXPECT_TRUE(driver.isVisible("크게 보기"));
    driver.tap("영상 보기");
    driver.until("Movie", 2);
}

// A marker shown while the menu comes in, before the lesson asks for it, is taken once the marker screen shows: the
// stages wait for it until then, so the marker screen never comes over a stage already chosen.
TEST(BiomimicryStart, AMarkerShownBeforeItIsAskedForIsTakenWhenTheMarkerScreenShows) {
    Driver driver;
    driver.launch("e132001035");
    driver.until("StageMenu5", 4);
    driver.marker("AirConditioner");
    driver.wait(0.2f);
    driver.tapUnusable("StageMenu5");
    driver.until("어떤 발명품을 볼까요?", 3);
    EXPECT_EQ(driver.get<MainController>()->State, START) << "the stage bar waits for the marker screen";
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("에어컨 실외기 마커를 카메라로 비춰 주세요"));
    EXPECT_FALSE(driver.isVisible("굴착기를 터치해 주세요."));
}

/// The share of the pixels of `node`'s picture on the screen that lie within `by` of one of `colours`.
float shareOf(Node& node, std::initializer_list<Color> colours, float by = 0.12f) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Rect area = *Sight::screenArea(node);
    int near = 0, all = 0;
    for (int x = int(area.x) + 2; x < int(area.x + area.width) - 2; ++x)
        for (int y = int(area.y) + 2; y < int(area.y + area.height) - 2; ++y) {
            const Color seen = shot.pixel(x, y);
            ++all;
            near += std::any_of(colours.begin(), colours.end(), [&](Color colour) {
                return std::abs(seen.r - colour.r) + std::abs(seen.g - colour.g) + std::abs(seen.b - colour.b) < by * 3;
            });
        }
    return all ? float(near) / all : 0;
}

// The answers' pictures show what they name: the spider, brown with its long legs bent to grip, and the shark,
// slate-grey over its white belly with its tall fin, where emoji stood for them, the yellow boxfish, its box spotted
// black, where a spiny pufferfish stood for it, the mole, dark-furred with its pink snout and digging paws, where paw
// prints stood for it, and the shark's skin seen close, rows of scales grooved along the water's flow, where a whole
// shark stood for it.
TEST_F(Biomimicry, TheAnswersPicturesShowWhatTheyName) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap(activities[2].button);
    answer(activities[2].invention);
    driver.until("크게 보기", 3);
    driver.tap("크게 보기");
    driver.until("SharkSkinImage", 5);
    EXPECT_GT(shareOf(*driver.find("SharkSkinImage"), {Color::hex(0x667c8b)}), 0.3f) << "the rows of scales";
    driver.tap("크게 보기");
    driver.tap("다른 발명품");

    // The answers of the spider, the shark, the boxfish and the mole, as their questions show them, drawn.
    for (const auto& [activity, colour, share, what] :
         {std::tuple{1, Color::hex(0x5a4032), 0.02f, "the spider's brown body"},
          {2, Color::hex(0x5d7384), 0.03f, "the shark's slate-grey back and fins"},
          {3, Color::hex(0xf0c21c), 0.05f, "the boxfish's yellow box"},
          {4, Color::hex(0x4a3e37), 0.05f, "the mole's fur"}}) {
        driver.tap(activities[activity].button);
        driver.wait(0.6f);
        driver.tap(activities[activity].invention);
        driver.until("잘 찾았어요!", 2);
        driver.tap("문제 풀기");
        driver.until("AnimalImage", 2);
        driver.wait(0.5f);
        EXPECT_GT(shareOf(*driver.find("AnimalImage"), {colour}), share) << what;
        EXPECT_EQ(driver.get<Image>("AnimalImage")->sprite()->emoji, "") << what;
        driver.tap("확인");
        driver.until("다른 발명품", 3);
        driver.tap("다른 발명품");
    }
}

// The excavator's button in the menu draws a yellow excavator beside its name, where a farm tractor stood for it.
TEST_F(Biomimicry, TheExcavatorsButtonDrawsAnExcavator) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    ASSERT_TRUE(driver.isVisible("ExcavatorButton/Icon"));
    const Shared<Texture> icon = driver.get<Image>("ExcavatorButton/Icon")->sprite();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->emoji, "");
    EXPECT_FALSE(icon->draw.empty());
    EXPECT_EQ(driver.text("ExcavatorButton/Text"), "굴착기");
}

// The catalogue's preview of the boxfish and the bionic car draws the yellow boxfish beside the car, where a spiny
// pufferfish stood for it.
TEST(BiomimicryCatalogue, ThePreviewOfTheBoxfishDrawsItBesideTheCar) {
    Driver driver;
    expectDrawnPreviews(driver, "e132001035", 3, {{2, "거북복과 바이오닉카"}});
}

TEST_F(Biomimicry, TheWhalesAndTheSharksEyesLieOnTheirBodies) {
    for (const char* model : {"OrigiWhale", "SharkBody/Upright/Model"}) {
        const Ref<Node> body = driver.find(String(model) + "/Body");
        const Vec3 eye = driver.find(String(model) + "/Eye")->position();
        EXPECT_TRUE(body->get<Renderer>()->bounds().contains(eye)) << model;
    }
}

// Revealed beside its invention, the whale and the shark each show their tail joined to the body, not afloat behind it:
// in the animal's own frame the two parts' boxes meet.
TEST_F(Biomimicry, TheWhalesAndTheSharksTailsJoinTheirBodies) {
    driver.tap("마커 없이 보기");
    for (const auto [button, invention, model, tail] :
         {std::tuple("AirconditionerButton", "Fan_Blade 1", "OrigiWhale", "TailStock"),
          std::tuple("SwimmerButton", "wet_suit", "SharkBody/Upright/Model", "Tail")}) {
        driver.until("어떤 발명품을 볼까요?", 2);
        driver.tap(button);
        answer(invention);
        const Ref<Node> animal = driver.find(model);
        const auto box = [&](const String& part) {
            const Ref<Node> node = animal->find(part);
            EXPECT_TRUE(driver.isVisible(node)) << model << "/" << part;
            const Mat4 toAnimal = animal->worldMatrix().inverse() * node->worldMatrix();
            return node->get<MeshRenderer>()->mesh()->bounds().transformed(toAnimal);
        };
        const Bounds body = box("Body"), tailBox = box(tail);
        EXPECT_TRUE(body.overlaps(tailBox))
            << model << ": the body ends at " << body.max().x << ", the tail starts at " << tailBox.min().x;
        driver.tap("다른 발명품");
    }
}

// The dug-out mole stands round, and its paws grow from its sides: the inner end of each lies within the body, where a
// body squashed flat by its breathing left them floating beside it.
TEST_F(Biomimicry, TheMolesPawsGrowFromItsBody) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("StageMenu5");
    answer("polySurface92");
    driver.until("크게 보기", 3);
    const Ref<Node> body = driver.find("Mole/Model/Body");
    const Bounds ball = body->get<MeshRenderer>()->mesh()->bounds();
    for (const char* name : {"Mole/Model/Paw_1", "Mole/Model/Paw_2"}) {
        const Ref<Node> paw = driver.find(name);
        ASSERT_TRUE(driver.isVisible(paw)) << name;
        const Bounds own = paw->get<MeshRenderer>()->mesh()->bounds();
        // The two ends of the paw's long side in the body's frame, where the body is a ball; the inner one is the end
        // nearer the body's middle once the body is measured in its own proportions.
        const Mat4 toBody = body->worldMatrix().inverse() * paw->worldMatrix();
        float inner = 1e9f;
        for (const float x : {own.min().x, own.max().x}) {
            const Vec3 end = toBody.transformPoint(Vec3(x, own.center.y, own.center.z));
            inner = std::min(inner, ((end - ball.center) / ball.extents()).length());
        }
        EXPECT_LE(inner, 1) << name;
    }
}

// The start-over button covers the change with the fade; the fan of the outdoor unit turns on its own; the revealed
// whale turns under a finger and grows with a pinch up to half again its size; and an activity done twice counts
// once, so that the end is offered only in the fifth new activity.
TEST_F(Biomimicry, TheFanTurnsTheWhaleTurnsAndGrowsAndARepeatCountsOnce) {
    driver.tap("마커 없이 보기");
    driver.until("어떤 발명품을 볼까요?", 2);
    driver.tap("AirconditionerButton");
    const Ref<Node> fan = driver.find("Fan_Blade 1/Fan");
    const float before = fan->localEuler().z;
    driver.wait(0.5f);
    EXPECT_GT(std::abs(fan->localEuler().z - before), 10) << "the fan turns";
    answer("Fan_Blade 1");
    ASSERT_EQ(lesson()->State, ACTIVITY1_2);

    const Ref<Node> whale = driver.find("Humpback_whale_Body");
    const Quat pose = whale->rotation();
    const float size = whale->localScale().x;
    driver.stroke("Humpback_whale_Body", {{120, 0}});
    EXPECT_GT(angleBetween(pose, whale->rotation()), 5) << "a drag turns the whale";
    for (int i = 0; i < 20; ++i) driver.pinch(1.3f);
    EXPECT_GT(whale->localScale().x, size * 1.2f) << "a pinch grows it";
    EXPECT_LE(whale->localScale().x, size * 1.5f + 1e-3f) << "up to half again its size";

    driver.tap("다른 발명품");
    EXPECT_EQ(lesson()->CntImage, 1);
    driver.tap("AirconditionerButton");
    answer("Fan_Blade 1");
    driver.tap("다른 발명품");
    EXPECT_EQ(lesson()->CntImage, 1) << "the whale again counts once";

    const Ref<Image> cover = driver.get<Image>("CanvasFade/FadeImage");
    driver.tap("처음으로");
    driver.waitFor([&] { return cover->color.a > 0.95f; }, "the fade covering the start over", 3);
    driver.waitFor([&] { return cover->color.a < 0.05f; }, "the fade lifting", 3);
}

TEST_F(Biomimicry, TheBackKeyFollowsTheQuitPanel) {
    driver.tap("마커 없이 보기");
    for (int round = 0; round < 2; ++round) {
        driver.key("Escape");
        EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?")) << round;
        EXPECT_EQ(Time::scale(), 0) << round;
        EXPECT_FALSE(driver.get<ZoomView>("Humpback_whale")->enabled());
        if (round == 0) {
            driver.tap("아니요");
        } else {
            driver.key("Escape");
        }
        EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?")) << round;
        EXPECT_EQ(Time::scale(), 1) << round;
    }
    driver.tap("StageMenu1");
    EXPECT_EQ(lesson()->State, ACTIVITY1) << "time runs again after the no button";

    // Muted, the line goes on silently, and the quit panel's no button leaves the effects silent.
    driver.tap("MuteButton");
    EXPECT_EQ(voice(), eAUDIO_VOICE_NA_07_01_02);
    EXPECT_EQ(driver.get<AudioTextController>()->audioSourceVoice->volume, 0);
    driver.tap("QuitMenuButton");
    driver.tap("아니요");
    for (const Ref<AudioSource>& source : lesson()->AnswerSounds) EXPECT_EQ(source->volume, 0);
    driver.tap("UnMuteButton");
    EXPECT_EQ(driver.get<AudioTextController>()->audioSourceVoice->volume, 1);
    EXPECT_FLOAT_EQ(lesson()->AnswerSounds[1]->volume, 0.5f);
}

}  // namespace
}  // namespace vq::app::e132001035

namespace vq::app::e132001035 {
namespace {

// The lesson's spare gesture components, on a bare scene: the orbit's pitch stays within 40 to 85, the desert turn
// follows only a moving finger, and the test pinch never shrinks below 0.05.
TEST(BiomimicryGestures, OrbitTurnAndPinchKeepTheirBounds) {
    Driver driver;
    driver.scene(R"(
- Rig: {children: [{Camera: {tag: MainCamera, Camera: {}}}]}
- Player: {position: [0, 0, 5]}
- Pivot: {children: [{Orbit: {active: false}}]}
- Target: {shape: cube, position: [0, 0, 5], collider: box}
- Turner: {active: false}
)");
    const Ref<mCameraController> orbit = driver.find("Orbit")->add<mCameraController>();
    orbit->Player = driver.find("Player");
    driver.find("Orbit")->show();
    const auto turner = driver.find("Turner")->add<Lumentra_Sci_3_Animal::DesertZoomAndRotate>();
    turner->CurrentTarget = turner->LocalObject = driver.find("Target");
    driver.find("Turner")->show();
    EXPECT_EQ(orbit->yAngle, 50);
    driver.step();
    driver.stroke("Target", {{0, -float(Screen::height()) / 10}});
    EXPECT_NEAR(orbit->yAngle, 77, 0.5f) << "a downward drag of a tenth raises the pitch by 27 degrees";
    driver.stroke("Target", {{0, float(Screen::height()) / 2}});
    EXPECT_EQ(orbit->yAngle, 40) << "an upward drag lowers it, down to 40";
    EXPECT_NEAR(driver.find("Pivot")->position().z, 5, 0.01f) << "the orbit's centre follows the player";

    const Ref<Node> target = driver.find("Target");
    const Quat before = target->rotation();
    driver.hold("Target", 0.3f);
    EXPECT_EQ(target->rotation(), before) << "a still finger turns nothing";
    driver.stroke("Target", {{100, 0}});
    EXPECT_NEAR(target->euler().y, 260, 0.5f) << "a degree a pixel, against the finger";
    for (int i = 0; i < 6; ++i) driver.pinch(4);
    EXPECT_LE(target->localScale().x, 1.5001f);
    EXPECT_GT(target->localScale().x, 1.2f);
}

}  // namespace
}  // namespace vq::app::e132001035
