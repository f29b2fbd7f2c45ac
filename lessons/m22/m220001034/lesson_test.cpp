#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/display.h"
#include "engine/render/stand_in/picture.h"
#include "lessons/m22/m220001034/journey.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001034 {

namespace {

/// From the title to the mouth, with the card in view.
void start(Driver& driver) {
    driver.launch("m220001034");
    driver.tap("시작하기");
    driver.marker("Body");
    driver.until("음식 넣기");
}

/// Through the mouth to the gullet: the food goes in, the saliva works and the next button leads on.
void throughTheMouth(Driver& driver) {
    driver.tap("음식 넣기");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
    driver.tap("침 움직이기");
    driver.until("NextButton_01", 6);
    driver.tap("NextButton_01");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
}

/// From the launch through the mouth into the stomach, its place's popup gone.
void toTheStomach(Driver& driver) {
    start(driver);
    throughTheMouth(driver);
    driver.until("NextButton_02", 10);
    driver.tap("NextButton_02");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
}

/// Through the map to the duodenum, and on to the small intestine once the enzymes have done their work.
void fromTheDuodenum(Driver& driver) {
    driver.tap("Btn_Map");
    driver.tap("십이지장");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
    driver.tap("소화 효소 출동");
    driver.until("NextButton_04", 10);
    driver.tap("NextButton_04");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
}

String label(Driver& driver, const char* name) { return driver.get<Text>(name)->text(); }

/// How much two pictures of the screen differ round a point, on average over the pixels about it: near 0 where both
/// show the same.
float differenceAround(const Bitmap& one, const Bitmap& other, Vec2 at) {
    float sum = 0;
    int pixels = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx, ++pixels) {
            const Color a = one.pixel(int(at.x) + dx, int(at.y) + dy), b = other.pixel(int(at.x) + dx, int(at.y) + dy);
            sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return sum / float(pixels);
}

}  // namespace

TEST(M220001034, TheFoodTravelsFromTheMouthToTheLargeIntestine) {
    Driver driver;
    start(driver);
    EXPECT_TRUE(driver.isVisible("RiceBall"));
    EXPECT_EQ(label(driver, "Nutrient_Name_01"), "녹말");
    EXPECT_FALSE(driver.isVisible("PlacePopup")) << "the first step shows no place";
    const float above = driver.find("Food_0")->localPosition().y;

    // The mouth: the food drops in, and the journey moves on to the chewing by itself.
    driver.tap("음식 넣기");
    EXPECT_FALSE(driver.isVisible("StartPopup"));
    EXPECT_TRUE(driver.isVisible("음식이 입으로 들어가요"));
    driver.until("PlacePopup", 5);
    EXPECT_LT(driver.find("Food_0")->localPosition().y, above - 0.3f);
    EXPECT_TRUE(driver.isVisible("Blink_1"));
    EXPECT_TRUE(driver.isVisible("Press_0"));
    EXPECT_FALSE(driver.get<Button>("PlaceBtn_2")->interactable) << "the popup only shows the way";
    driver.untilHidden("PlacePopup", 5);
    driver.tap("침 움직이기");
    EXPECT_TRUE(driver.isVisible("CharButton_01_Press"));
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("NextButton_01"));
    driver.until("NextButton_01", 4);
    EXPECT_EQ(label(driver, "Nutrient_Name_01"), "엿당");
    EXPECT_LT(driver.find("Food_0")->localScale().x, 0.7f) << "chewed small";
    driver.tap("NextButton_01");

    // The gullet: the next button comes with the narration after the popup, and the close-up opens beside it.
    driver.until("GulletModel", 3);
    EXPECT_FALSE(driver.isVisible("Place_0"));
    EXPECT_FALSE(driver.isVisible("NextButton_02"));
    driver.untilHidden("PlacePopup", 5);
    EXPECT_TRUE(driver.isVisible("NextButton_02"));
    EXPECT_TRUE(driver.isVisible("Btn_First"));
    driver.tap("GlassesButton_02");
    EXPECT_TRUE(driver.isVisible("꿈틀 운동"));
    driver.tap("NextButton_02");

    // The stomach: nothing to press until the food has fallen in; then the labels, the group and the popup.
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("GlassesGroup_02"));
    EXPECT_FALSE(driver.isVisible("Caption_3"));
    EXPECT_FALSE(driver.isVisible("Text_03_02"));
    driver.until("PlacePopup", 5);
    EXPECT_TRUE(driver.isVisible("Caption_3"));
    EXPECT_TRUE(driver.isVisible("펩신"));
    driver.untilHidden("PlacePopup", 5);
    driver.tap("GlassesButton_03");
    EXPECT_TRUE(driver.isVisible("GlassesGroup_03"));
    driver.tap("CloseGlassesButton_03");
    EXPECT_FALSE(driver.isVisible("GlassesGroup_03"));
    driver.tap("위액 움직이기");
    driver.until("NextButton_03", 6);
    driver.tap("NextButton_03");

    // The duodenum: the enzymes break the nutrients down, label by label.
    driver.until("Caption_4", 3);
    for (const char* each : {"Character_04_01", "Character_04_02", "Character_04_03", "Text_04_04"}) {
        EXPECT_FALSE(driver.isVisible(each)) << each;
    }
    EXPECT_EQ(label(driver, "Text_04_01"), "엿당");
    EXPECT_EQ(label(driver, "Text_04_05"), "녹말");
    driver.untilHidden("PlacePopup", 5);
    driver.tap("소화 효소 출동");
    EXPECT_TRUE(driver.isVisible("Character_04_02"));
    driver.wait(2.5f);
    EXPECT_EQ(label(driver, "Text_04_01"), "포도당");
    EXPECT_EQ(label(driver, "Text_04_05"), "엿당");
    EXPECT_EQ(label(driver, "Text_04_02"), "단백질");
    EXPECT_EQ(driver.find("Juice")->localScale(), Vec3::one) << "the juices have poured in";
    driver.until("NextButton_04", 6);
    EXPECT_EQ(label(driver, "Text_04_02"), "아미노산");
    EXPECT_EQ(label(driver, "Text_04_03"), "지방산");
    EXPECT_EQ(label(driver, "Text_04_05"), "포도당");
    EXPECT_TRUE(driver.isVisible("Text_04_04"));
    EXPECT_TRUE(driver.isVisible("소화 효소 출동"));

    // Pressed again, the enzymes start over from the undigested labels.
    driver.tap("소화 효소 출동");
    EXPECT_EQ(label(driver, "Text_04_01"), "엿당");
    EXPECT_EQ(label(driver, "Text_04_03"), "지방");
    EXPECT_EQ(label(driver, "Text_04_05"), "녹말");
    EXPECT_FALSE(driver.isVisible("Text_04_04"));
    driver.wait(7.5f);
    EXPECT_EQ(label(driver, "Text_04_05"), "포도당");
    driver.tap("NextButton_04");

    // The small intestine: the glasses come eight seconds after the narration, the close-up plays its video.
    driver.until("Caption_5", 3);
    driver.untilHidden("PlacePopup", 5);
    driver.wait(7);
    EXPECT_FALSE(driver.isVisible("GlassesButton_05"));
    driver.until("GlassesButton_05", 2);
    driver.tap("GlassesButton_05");
    EXPECT_TRUE(driver.find("Particles_05")->active());
    driver.wait(0.5f);
    const Ref<Node> screen = driver.find("VideoScreen");
    EXPECT_LT(dot(screen->forward(), driver.find("GlassesFrame_05")->forward()), -0.99f)
        << "turned away while it prepares";
    driver.wait(2.5f);
    EXPECT_TRUE(driver.get<VideoPlayer>("VideoScreen")->isPlaying());
    EXPECT_GT(dot(screen->forward(), driver.find("GlassesFrame_05")->forward()), 0.99f)
        << "turned to the pupil once it plays";
    EXPECT_TRUE(driver.isVisible("VideoScreen"));
    driver.wait(20);
    EXPECT_TRUE(driver.isVisible("NextButton_05"));
    EXPECT_FALSE(driver.isVisible("Caption_5"));
    driver.tap("NextButton_05");

    // The large intestine is the end of the way.
    driver.until("Caption_6", 3);
    driver.untilHidden("PlacePopup", 5);
    EXPECT_TRUE(driver.isVisible("ColonModel"));
    driver.tap("GlassesButton_06");
    EXPECT_TRUE(driver.isVisible("GlassesGroup_06"));
    driver.tap("CloseGlassesButton_06");
    EXPECT_TRUE(driver.isVisible("GlassesButton_06"));
    EXPECT_FALSE(driver.isVisible("다음 ▶"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Started before the card is in view, the journey asks for it, and the food put in meanwhile goes on once it comes:
// the guide goes when the card is found and stays away, as the organs then stand before the camera.
TEST(M220001034, TheJourneyAsksForTheCardUntilItIsFound) {
    Driver driver;
    driver.launch("m220001034");
    driver.tap("시작하기");
    driver.until("음식 넣기");
    EXPECT_TRUE(driver.isVisible("소화 기관 카드를 비춰 주세요"));
    driver.tap("음식 넣기");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("소화 기관 카드를 비춰 주세요"));

    driver.marker("Body");
    driver.until("PlacePopup", 8);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    driver.marker("-");
    driver.untilHidden("PlacePopup", 5);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("MouthModel"));

    driver.tap("Btn_Map");
    driver.tap("PlaceBtn_0");
    driver.until("음식 넣기", 3);
    EXPECT_FALSE(driver.isVisible("MarkerHint")) << "the start again asks for no card that was found";
}

TEST(M220001034, TheMapJumpsAlongTheWayAndTheStartIsReachedAgain) {
    Driver driver;
    start(driver);
    throughTheMouth(driver);

    // Opened as a map, the popup's buttons lead anywhere; the mouth's chewing is reached only through its intro.
    driver.tap("Btn_Map");
    EXPECT_TRUE(driver.isVisible("Press_1"));
    driver.tap("십이지장");
    driver.until("Caption_4", 3);
    EXPECT_TRUE(driver.isVisible("DuodenumModel"));
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
    driver.tap("Btn_Map");
    driver.tap("PlaceBtn_0");
    driver.until("음식 넣기", 3);
    EXPECT_FALSE(driver.isVisible("DuodenumModel"));
    EXPECT_TRUE(driver.isVisible("MouthModel"));
    EXPECT_TRUE(driver.isVisible("PlacePopupBlock"));
    driver.tap("PlacePopupBlock");
    EXPECT_FALSE(driver.isVisible("PlacePopup")) << "no map before the food is in";

    // From the stomach, back to the start.
    driver.tap("음식 넣기");
    driver.until("PlacePopup", 5);
    driver.untilHidden("PlacePopup", 5);
    driver.tap("Btn_Map");
    driver.tap("PlaceBtn_2");
    driver.wait(1.5f);
    driver.until("PlacePopup", 6);
    driver.untilHidden("PlacePopup", 5);
    driver.tap("처음으로");
    driver.until("음식 넣기", 3);
    EXPECT_FALSE(driver.isVisible("Btn_First"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220001034, TheSmallIntestinesWaitsAreDroppedOnceLeftOrClosed) {
    Driver driver;
    start(driver);
    throughTheMouth(driver);
    fromTheDuodenum(driver);

    // Leaving within eight seconds of the narration: no glasses button later, elsewhere.
    driver.tap("Btn_Map");
    driver.tap("대장");
    driver.wait(10);
    EXPECT_FALSE(driver.find("GlassesButton_05")->active());

    // Back in the small intestine: the close-up closed early brings no next button, and reopened it waits anew,
    // though the first wait still ends at its own time while the close-up is open again.
    fromTheDuodenum(driver);
    driver.until("GlassesButton_05", 9);
    driver.tap("GlassesButton_05");
    driver.wait(10);
    driver.tap("돋보기 닫기");
    EXPECT_FALSE(driver.isVisible("GlassesFrame_05"));
    driver.wait(13);
    EXPECT_FALSE(driver.isVisible("NextButton_05"));
    driver.tap("GlassesButton_05");
    driver.wait(10);
    driver.tap("돋보기 닫기");
    driver.tap("GlassesButton_05");
    driver.wait(13);
    EXPECT_TRUE(driver.isVisible("NextButton_05")) << "the second opening's wait ends while the third is open";

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The step manager runs the list of the step it was sent to once its fade ends, and nothing for an empty entry or a
// step beyond its lists.
TEST(M220001034, TheStepManagerRunsOnlyTheListsItHas) {
    Driver driver;
    driver.scene("- Stage: {}\n");
    int runs = 0;
    const Ref<Node> fade = Node::create("Fade");
    const Ref<C_Event_Runner_k> first = Node::create("First")->add<C_Event_Runner_k>();
    first->events.add([&runs] { ++runs; });
    const Ref<C_Event_Runner_k> selfish = Node::create("Selfish")->add<C_Event_Runner_k>();
    selfish->beStart = true;
    selfish->events.add([&runs] { runs += 10; });
    const Ref<Manager_m220001034> steps = Node::create("Steps")->add<Manager_m220001034>();
    steps->Fade = fade;
    steps->StepStartEvents = {Ref<C_Event_Runner_k>(), first};
    runs = 0;
    for (int step : {0, 2, -1}) {
        steps->Goto(step);
        steps->FadeEnd();
        EXPECT_EQ(runs, 0) << step;
    }
    EXPECT_TRUE(fade->active());
    steps->StepStartEvents[0] = selfish;
    steps->Goto(0);
    steps->FadeEnd();
    EXPECT_EQ(runs, 0) << "a runner that runs by itself ignores the request";
    steps->Goto(1);
    steps->FadeEnd();
    steps->FadeEnd();
    EXPECT_EQ(runs, 2) << "a fade that ends twice runs the list twice";
}

// The rice ball waiting above the mouth shows under its name, and both stand below the step's caption at the top of
// the screen, on a small tablet, a wide phone and a large one.
TEST(M220001034, TheWaitingFoodShowsUnderItsNameBelowTheCaption) {
    onEachScreen({{1024, 600}, {1366, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        start(driver);
        Sight::lookAgain();
        const auto caption = Sight::screenArea(*driver.find("Caption_0"));
        const auto tag = Sight::screenArea(*driver.find("FoodTag"));
        const auto food = Sight::screenArea(*driver.find("RiceBall"));
        ASSERT_TRUE(caption && tag && food);
        EXPECT_LE(tag->max().y, caption->y) << "the name under the caption";
        EXPECT_LE(food->max().y, tag->y + 0.25f * food->height) << "the rice ball under its name";
    });
}

// The stomach is the J-shaped bag under the gullet, where an egg stood for it: its body hangs below the gullet's
// entrance and its lower end runs out to the side, so that the corner between the gullet and that end shows what lies
// behind, as it did before the stomach came, while the body hides it. On a phone and on a 4:3 tablet.
TEST(M220001034, TheStomachIsAJShapedBag) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        start(driver);
        throughTheMouth(driver);
        driver.until("NextButton_02", 10);
        Sight::lookAgain();
        const Bitmap before = Display::screenshot();
        driver.tap("NextButton_02");
        driver.until("PlacePopup", 5);
        driver.untilHidden("PlacePopup", 5);
        Sight::lookAgain();
        const Bitmap after = Display::screenshot();
        const Bounds bag = driver.get<Renderer>("Sack")->bounds();
        const auto seen = [&](float across, float up) {
            const Vec3 point = Camera::main()->worldToScreen(bag.min() + bag.size * Vec3(across, up, 0.5f));
            return Vec2(point.x, point.y);
        };
        EXPECT_GT(differenceAround(before, after, seen(0.85f, 0.3f)), 0.1f) << "the stomach's body shows";
        EXPECT_LT(differenceAround(before, after, seen(0.2f, 0.8f)), 0.03f) << "the stomach fills the corner of its J";
    });
}

// In the stomach the pepsin's label stands beside the stomach, where it stood behind it and showed only half its word,
// and no two of the stomach's labels lie on each other.
TEST(M220001034, TheStomachsLabelsStandClearOfTheStomach) {
    onEachScreen({{1024, 600}, {1600, 1000}, {2340, 1080}}, [](Driver& driver, int, int) {
        toTheStomach(driver);
        Sight::lookAgain();
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        const Rect stomach = area("Sack");
        ASSERT_GT(stomach.width, 0);
        const char* const labels[] = {"Text_03_01", "Text_03_02", "Text_03_03", "Text_03_04"};
        EXPECT_FALSE(area("Text_03_03/Plate").overlaps(stomach)) << "the pepsin's label lies over the stomach";
        for (const char* one : labels)
            for (const char* other : labels)
                if (String(one) < other)
                    EXPECT_FALSE(area(one + String("/Plate")).overlaps(area(other + String("/Plate"))))
                        << one << " and " << other;
    });
}

// The gullet's label pointed beside the gullet, and the pepsin's below its vial; turned to the vial, the pepsin's
// label lay on the gastric juice's; the protein's pointed at the top of the stomach, the food hidden inside it. Each
// label's dot sits on what it names, on every screen, with the plates clear of the caption and of each other.
TEST(M220001034, TheGulletsAndTheStomachsLabelsPointAtWhatTheyName) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        const auto pointsAt = [&](const String& label, const String& thing) {
            EXPECT_TRUE(area(thing).contains(area(label + "/Dot").center())) << label << " points beside " << thing;
        };
        start(driver);
        throughTheMouth(driver);
        driver.until("NextButton_02", 10);
        Sight::lookAgain();
        pointsAt("GulletName", "Tube");
        EXPECT_FALSE(area("GulletName/Plate").overlaps(area("Caption_2"))) << "the gullet's label under the caption";
        driver.tap("NextButton_02");
        driver.until("PlacePopup", 5);
        driver.untilHidden("PlacePopup", 5);
        Sight::lookAgain();
        pointsAt("Text_03_01", "Sack");
        pointsAt("Text_03_02", "Sack");
        pointsAt("Text_03_03", "Pepsin");
        // the protein is the food, seen through the stomach's wall
        pointsAt("Text_03_04", "Food_2");
        EXPECT_LT(Sight::opacity(*driver.find("Sack")), 0.9f) << "the food hidden inside the stomach";
        const char* const labels[] = {"Text_03_01", "Text_03_02", "Text_03_03", "Text_03_04"};
        for (const char* one : labels)
            for (const char* other : labels)
                if (String(one) < other)
                    EXPECT_FALSE(area(one + String("/Plate")).overlaps(area(other + String("/Plate"))))
                        << one << " and " << other;
    });
}

// In the large intestine its label points at the organ, the far end of its left side: it pointed at the open end of
// the bend, where nothing lies.
TEST(M220001034, TheLargeIntestinesLabelPointsAtIt) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        driver.tap("음식 넣기");
        driver.until("PlacePopup", 5);
        driver.untilHidden("PlacePopup", 5);
        driver.tap("Btn_Map");
        driver.tap("PlaceBtn_4");
        driver.until("Caption_6", 3);
        driver.untilHidden("PlacePopup", 5);
        Sight::lookAgain();
        const Vec2 dot = Sight::screenArea(*driver.find("ColonName/Dot"))->center();
        bool onIt = false;
        for (int part = 0; part < 3; ++part)
            onIt = onIt || Sight::screenArea(*driver.find(formatText("Colon_{0}", part)))->contains(dot);
        EXPECT_TRUE(onIt) << "the label points beside the large intestine";
    });
}

// While the small intestine's close-up plays, the villi's label stands below the screen's frame, which stays below the
// step's caption, on every screen: the label lay over the frame's lower corner.
TEST(M220001034, TheVillisLabelStandsClearOfTheCloseUpsScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        start(driver);
        throughTheMouth(driver);
        fromTheDuodenum(driver);
        driver.until("GlassesButton_05", 10);
        driver.tap("GlassesButton_05");
        driver.waitFor([&] { return driver.get<VideoPlayer>("VideoScreen")->isPlaying(); }, "the close-up", 5);
        driver.wait(0.5f);
        Sight::lookAgain();
        const Rect frame = area("FrameBack");
        ASSERT_GT(frame.width, 0);
        EXPECT_TRUE(driver.isVisible("VilliName"));
        EXPECT_FALSE(area("VilliName/Plate").overlaps(frame)) << "the label on the frame";
        EXPECT_FALSE(frame.overlaps(area("Caption_5"))) << "the frame under the caption";
    });
}

// In the mouth the food's name stands above the rice ball, clear of it, and apart from the saliva's label, as the food
// drops in and once the saliva has turned its starch to maltose, on every screen: the name lay over the top of the
// rice ball, which the tongue hides below, and the food's wide name plate touched the saliva's.
TEST(M220001034, TheFoodsNameStandsClearOfTheRiceBallAndTheSalivasInTheMouth) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        const auto expectApart = [&](const char* when) {
            Sight::lookAgain();
            const Rect food = area("FoodTag"), saliva = area("SalivaName/Plate"), riceBall = area("RiceBall");
            ASSERT_GT(food.width, 0) << when;
            ASSERT_GT(riceBall.width, 0) << when;
            EXPECT_GE(food.y, riceBall.max().y) << "the name above the rice ball " << when;
            EXPECT_GE(saliva.x - food.max().x, height / 60.0f) << when;
        };
        start(driver);
        driver.tap("음식 넣기");
        driver.until("PlacePopup", 5);
        driver.untilHidden("PlacePopup", 5);
        expectApart("as the food is in");
        driver.tap("침 움직이기");
        driver.until("NextButton_01", 6);
        EXPECT_EQ(label(driver, "Nutrient_Name_01"), "엿당");
        expectApart("once the saliva has worked");
    });
}

// The stomach's close-up card stands clear of the pepsin's label beside the stomach, on every screen: on a 4:3 tablet
// the card lay over the end of the label's plate.
TEST(M220001034, TheStomachsCloseUpLeavesThePepsinsLabelInSight) {
    onEachScreen({{1024, 768}, {1280, 800}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int,
                                                                                        int height) {
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        toTheStomach(driver);
        driver.tap("GlassesButton_03");
        Sight::lookAgain();
        const Rect card = area("GlassesGroup_03"), pepsin = area("Text_03_03/Plate");
        ASSERT_GT(card.width, 0);
        EXPECT_GE(card.x - pepsin.max().x, height / 60.0f);
    });
}

/// At each place the popup marks, the pressed place button names the place that its badge names: in the small
/// intestine the button pressed read "십이지장" under the badge "📍 소장".
TEST(M220001034, ThePressedPlaceButtonNamesWhereTheFoodIs) {
    Driver driver;
    start(driver);
    const auto expectPressedNames = [&](const char* place) {
        for (int button = 0; button < 5; ++button) {
            if (!driver.isVisible(formatText("Press_{0}", button))) continue;
            EXPECT_NE(driver.text(formatText("PlaceBtn_{0}", button)).find(place), String::npos)
                << driver.text(formatText("PlaceBtn_{0}", button)) << " pressed in " << place;
            return;
        }
        ADD_FAILURE() << "no button pressed in " << place;
    };
    driver.tap("음식 넣기");
    driver.until("PlacePopup", 5);
    expectPressedNames("입");
    driver.untilHidden("PlacePopup", 5);
    driver.tap("Btn_Map");
    driver.tap("PlaceBtn_3");
    driver.until("PlacePopup", 5);
    expectPressedNames("십이지장");
    driver.untilHidden("PlacePopup", 5);
    driver.tap("소화 효소 출동");
    driver.until("NextButton_04", 10);
    driver.tap("NextButton_04");
    driver.until("PlacePopup", 5);
    EXPECT_TRUE(driver.isVisible("📍 소장"));
    expectPressedNames("소장");
}

// The place popup's picture shows the way through the body with the organ where the food is marked in red, a place of
// its own at each step, where it showed an emoji that named no organ: a leaf for the small intestine, a drop for the
// large, an arrow for the gullet, over a caption under 12 pixels high on a small tablet.
TEST(M220001034, ThePlacesPictureMarksWhereTheFoodIsInTheBody) {
    Driver driver;
    start(driver);
    List<Vec2> marked;
    const auto expectTheOrganMarked = [&](const char* place) {
        driver.until("PlacePopup", 5);
        ASSERT_TRUE(driver.isVisible("MapPicture")) << place;
        const Shared<Texture> shown = driver.get<RawImage>("MapPicture")->texture;
        ASSERT_TRUE(shown) << place;
        const PictureStandIn& picture = *shown;
        EXPECT_TRUE(picture.caption.empty()) << place << ": the badge beside it names the place, in letters that read";
        const Bitmap painted = picture.paint();
        const Color red = Color::hex(0xd6336c);
        Vec2 sum;
        int count = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color pixel = painted.pixel(x, y);
                if (std::abs(pixel.r - red.r) + std::abs(pixel.g - red.g) + std::abs(pixel.b - red.b) > 0.08f) continue;
                sum += Vec2(float(x), float(y));
                ++count;
            }
        }
        EXPECT_GE(count, 40) << place << ": its organ is not marked";
        if (count > 0) {
            for (const Vec2 other : marked) EXPECT_GT((sum / float(count) - other).length(), 6) << place;
            marked.add(sum / float(count));
        }
        driver.untilHidden("PlacePopup", 5);
    };
    driver.tap("음식 넣기");
    expectTheOrganMarked("입");
    for (const char* place : {"식도", "위", "십이지장", "대장"}) {
        driver.tap("Btn_Map");
        driver.tap(place);
        expectTheOrganMarked(place);
        if (String(place) != "십이지장") continue;
        driver.tap("소화 효소 출동");
        driver.until("NextButton_04", 10);
        driver.tap("NextButton_04");
        expectTheOrganMarked("소장");
    }
}

}  // namespace vq::app::m220001034
