#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/assets/organs_test.h"
#include "engine/core/input.h"
#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/xr/gaze_onset.h"
#include "lessons/c00/c000300113/caffeine.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300113 {

/// A pupil who plays the lesson from its index: by touch on the tablet, by a resting gaze in the viewer.
class CaffeinePupil : public testing::Test {
public:
    void launch() {
        driver.launch("c000300113");
        driver.untilScene("#0_Scene_Index");
        driver.wait(1);
    }

    /// From the index through the notice and the cover into the store of the mode.
    void enterStore(bool inViewer, E_PLAY_TYPE look = E_PLAY_TYPE::Gyro) {
        viewer = inViewer;
        launch();
        Define::Instance()->PlayType = look;
        driver.tap("Btn_Play");
        driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
        if (viewer) {
            EXPECT_EQ(driver.text("Cardboard_Page1").empty(), false);
            driver.tap("Btn_CardboardNext");
            EXPECT_TRUE(driver.isVisible("Cardboard_Page2"));
        }
        driver.tap(viewer ? "Btn_CardboardStart" : "Btn_TabletStart");
        driver.untilScene(viewer ? "#0.1_Scene_Warning" : "#3.1_Scene_Warning");
        driver.untilScene("#1_Scene_Title", 20);
        driver.untilScene(viewer ? "#1_Scene_Step1" : "#4.1_Scene_Step1", 20);
    }

    /// Uses a button or a drink: a tap on the tablet; in the viewer the gaze first rests where it is for 6 s,
    /// choosing nothing, then moves onto the target and dwells until the ring is full.
    void press(const String& name, float timeout = 40) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
        if (!viewer) return driver.tap(name);
        restTheGaze();
        driver.gaze(name);
        driver.wait(2.4f);
    }

    void restTheGaze() {
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing";
    }

    /// Into the basket: dragged on the tablet, gazed at in the viewer.
    void take(const String& drink, const String& to) {
        if (viewer) {
            driver.gaze(drink);
            driver.wait(2.4f);
        } else {
            driver.drag(drink, to);
            driver.wait(0.3f);
        }
    }

    void waitFor(const std::function<bool()>& condition, const String& what, float timeout = 40) {
        driver.waitFor(condition, what, timeout);
    }

    const List<String> bought{"Ion", "CanCoffee", "Coffee", "ChocoMilk", "MilkTea"};

    /// Straight into the tablet's calculation step, with the band of 40 to 50 kg chosen and the choice begun.
    void shopOnTheTabletFor40To50Kg() {
        launch();
        Scenes::load("#4.3_Scene_Step3");
        driver.untilScene("#4.3_Scene_Step3");
        driver.until("Toggle_2", 40);
        driver.tap("Toggle_2");
        driver.tap("Button_Start");
    }

    void walkToTheShelf() {
        press("Button_Start");
        if (viewer) {
            waitFor([&] { return !driver.find("Destination1")->activeInHierarchy(); }, "the walk to the shelf");
        } else {
            driver.hold("Floor", 1.8f);
        }
    }

    /// Walks to the shelf, buys five drinks, walks to the checkout and puts them on the counter.
    void playStore() {
        walkToTheShelf();
        shopAndPay();
        driver.until("Monster");
        driver.untilScene(viewer ? "#1_Scene_Anatomy" : "#4.1_Scene_Anatomy", 40);
    }

    /// From the shelf: five drinks into the basket, to the checkout and onto the counter.
    void shopAndPay() {
        const Ref<Node> first = driver.find("Ion");
        waitFor([first] { return first->get<Collider>()->enabled(); }, "the drinks to be offered");
        for (const String& drink : bought) take(drink, "PlasticBag");
        const Ref<StepManager> steps = StepManager::Instance();
        ASSERT_TRUE(steps);
        EXPECT_EQ(steps->BeverageSelectList.size(), 5);
        EXPECT_EQ(steps->IndexList, (std::array<int, 10>{0, 1, 4, 9, 8, 7, 0, 0, 0, 0}));
        EXPECT_FALSE(driver.find("WhiteMilk")->get<Collider>()->enabled()) << "no sixth drink";
        EXPECT_EQ(driver.text("GuidePanel"), "계산대로 이동하세요.");
        if (!viewer) {
            driver.gaze("Destination2");
            driver.hold("Destination2", 5);
        }
        waitFor([&] { return driver.text("GuidePanel") == "계산대에 물건을 올려놓으세요."; }, "the counter guide", 30);
        // A drink that stands behind another in the basket is taken once the one before it is out.
        for (int round = 0; round < 3; ++round) {
            for (const String& drink : bought) {
                if (driver.find(drink)->get<Collider>()->enabled()) take(drink, "Counter_Zone");
            }
        }
    }

    /// Opens each of the six body parts, reads what caffeine does to it, and goes on.
    void playAnatomy() {
        const Ref<Node> brain = driver.find("Button_Brain");
        waitFor([brain] { return brain->get<Button>()->interactable; }, "the body parts to take a choice", 30);
        const std::pair<const char*, const char*> parts[] = {{"Button_Brain", "뇌"},   {"Button_Eye", "눈"},
                                                             {"Button_Ear", "귀"},     {"Button_Heart", "심장"},
                                                             {"Button_Stomach", "위"}, {"Button_Bone", "뼈"}};
        for (const auto& [button, name] : parts) {
            press(button);
            driver.until("Description");
            EXPECT_EQ(driver.get<Text>("Anatomy_Name")->text(), name);
            press("Button_Return");
            driver.untilHidden("Description");
        }
        driver.until("Complete");
        EXPECT_TRUE(driver.isVisible("Anatomys")) << "the organs come back with the overview";
        const Ref<Node> next = driver.find("Button_Next");
        EXPECT_FALSE(next->get<Button>()->interactable) << "not while the closing narration speaks";
        waitFor([next] { return next->get<Button>()->interactable; }, "the closing narration", 10);
        press("Button_Next");
        driver.untilScene(viewer ? "#2_Scene_Step2" : "#4.2_Scene_Step2", 20);
    }

    /// Takes each bought drink out of the basket, turns it to its mark and puts it back.
    void playLabel() {
        press("Button_Start");
        for (const String& drink : bought) EXPECT_TRUE(driver.isVisible(drink)) << drink;
        EXPECT_FALSE(driver.isVisible("WhiteMilk")) << "only what was bought stands in the basket";
        const Ref<Step2Main> step = Step2Main::Instance();
        for (int i = 0; i < bought.size(); ++i) {
            const String& drink = bought[i];
            if (viewer) {
                driver.gaze(drink);
                driver.wait(2.4f);
            } else {
                driver.tap(drink);
                driver.wait(1.3f);
                driver.hold(drink, 1.5f);
            }
            waitFor([&] { return step->returnCount == i + 1; }, "the drink to go back", 15);
            driver.wait(3.2f);
        }
        EXPECT_TRUE(driver.find("Ion")->parent() == driver.find("DragDropBeverage")) << "no caffeine: kept";
        EXPECT_TRUE(driver.find("Coffee")->parent() == driver.find("BeverageSelect")) << "caffeine: back on the shelf";
        driver.until("ClosePanel");
        driver.untilScene(viewer ? "#3_Scene_Step3" : "#4.3_Scene_Step3", 20);
    }

    /// Chooses 50 kg and more, puts three drinks into the basket and reads the result.
    void playCalc() {
        press("Toggle_3", 40);
        press("Button_Start");
        for (const char* drink : {"CanCoffee", "BlackEnergy", "Bakcas"}) take(drink, "PlasticBag");
        driver.until("ResultPopup", 10);
        EXPECT_EQ(driver.text("Result_Band"), "체중 50kg 이상 청소년의 하루 카페인 허용치는 125mg");
        EXPECT_EQ(
            driver.get<Text>("Result_Line")->text(),
            "지금 섭취한 카페인은 [<color=#ff0000>204</color>]mg입니다.\n나의 건강을 위해 다시 한번 시도해 보세요.");
        EXPECT_TRUE(driver.isVisible("Result_Danger"));
        press("Button_Exit", 20);
        driver.untilScene("#0_Scene_Index");
    }

    /// Leaves the lesson by the index's exit; nothing of it stays behind.
    void leave() {
        driver.wait(1);
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
        EXPECT_FALSE(Stereo::enabled());
        EXPECT_EQ(findComponents<Define>(Inactive::Include).size(), 0);
        EXPECT_EQ(findComponents<SceneManager>(Inactive::Include).size(), 0);
        EXPECT_EQ(findComponents<StepManager>(Inactive::Include).size(), 0);
    }

    Driver driver;
    bool viewer = false;
};

TEST_F(CaffeinePupil, PlaysEveryStepOnTheTabletAndLeavesByTheExit) {
    enterStore(false);
    playStore();
    playAnatomy();
    playLabel();
    playCalc();
    leave();
}

// On a small tablet's screen every step's words read clearly, the weighing's question and choices among them.
class CaffeinePupilOnASmallTablet : public CaffeinePupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_F(CaffeinePupilOnASmallTablet, ReadsEveryStepOnTheTablet) {
    driver.checksLetterSizes = true;
    enterStore(false);
    playStore();
    playAnatomy();
    playLabel();
    playCalc();
}

// The store reads from the door, on the screen and in each eye of the viewer: the shelf's and the counter's signs,
// which stood 10 and 5 pixels high, the counter's inside the back wall. The name of the drink looked at or carried
// stands over it, and the others' are put away: each drink's name stood 3 to 8 pixels high, on the shelf, in the hand,
// in the basket and on the counter, the basket's on each other.
TEST_F(CaffeinePupilOnASmallTablet, TheStoresSignsAndTheNameOfTheDrinkLookedAtRead) {
    driver.checksLetterSizes = true;
    const auto letters = [&](const String& name) {
        Sight::lookAgain();
        return letterPixels(*driver.get<Text3D>(name), *Camera::main());
    };
    const auto namesShown = [&] {
        List<String> shown;
        for (const Ref<Beverage>& drink : findComponents<Beverage>()) {
            if (driver.isVisible(drink->node().path() + "/Label")) shown.add(drink->node().name());
        }
        return shown;
    };
    for (const bool inViewer : {false, true}) {
        enterStore(inViewer);
        for (const char* sign : {"Shelf_Sign", "Counter_Sign"})
            EXPECT_GE(letters(sign), ScreenCheck::smallestLetters) << sign << (viewer ? " in the viewer" : "");
        EXPECT_EQ(namesShown(), List<String>{}) << "no drink is named from the door";
        walkToTheShelf();
        // In the viewer the head turns to a drink; on the tablet the view rests on the can of coffee.
        if (viewer) driver.gaze("ChocoMilk");
        const String looked = viewer ? "ChocoMilk" : "CanCoffee";
        EXPECT_EQ(namesShown(), List<String>{looked});
        EXPECT_GE(letters(looked + "/Label"), ScreenCheck::smallestLetters);
        if (!viewer) {
            // Carried halfway to the basket and let go there, where it goes back to the shelf.
            const Ref<Node> ion = driver.find("Ion");
            waitFor([ion] { return ion->get<Collider>()->enabled(); }, "the drinks to be offered");
            const Vec3 from = Camera::main()->worldToScreen(ion->position());
            const Vec3 basket = Camera::main()->worldToScreen(driver.find("PlasticBag")->position());
            const Vec2 halfway((from.x + basket.x) / 2, (from.y + basket.y) / 2);
            InputFeed::press(0, Vec2(from.x, from.y));
            driver.step();
            for (int frame = 1; frame <= 20; ++frame) {
                InputFeed::move(0, Vec2(from.x, from.y) + (halfway - Vec2(from.x, from.y)) * (float(frame) / 20));
                driver.step();
            }
            EXPECT_EQ(namesShown(), List<String>{"Ion"}) << "carried";
            EXPECT_GE(letters("Ion/Label"), ScreenCheck::smallestLetters);
            InputFeed::release(0, halfway);
            driver.wait(0.5f);
        }
        shopAndPay();
        driver.until("Monster");
    }
}

// Walked a metre from the door, where the drinks of the top board are named once looked at, the pupil turns to each in
// turn and reads its name between it and the shelf's sign: grown to be read from there, the name's plate lay on the
// sign's words.
TEST_F(CaffeinePupilOnASmallTablet, TheNameOfATopDrinkLookedAtFromAfarStaysBelowTheShelfsSign) {
    enterStore(false);
    press("Button_Start");
    driver.gaze("Shelf");
    driver.hold("Floor", 1);  // each screen check from here on fails on a name over the sign
    for (const char* drink : {"Bakcas", "MilkTea", "ChocoMilk", "Coffee", "CoffeeMilk"}) {
        driver.gaze(drink);
        driver.wait(0.2f);
        EXPECT_TRUE(driver.isVisible(String(drink) + "/Label")) << drink;
        EXPECT_TRUE(driver.isVisible("Shelf_Sign")) << drink;
    }
}

// The body looks out of both its eyes, before the eye is opened and after the pupil has come back from it: a closed
// eyelid stood over its right eye as a square of skin, at first and again once the eye was seen.
TEST_F(CaffeinePupil, TheBodysEyesAreOpenExceptWhileTheEyelidTwitches) {
    enterStore(false);
    playStore();
    const Ref<Node> brain = driver.find("Button_Brain");
    waitFor([brain] { return brain->get<Button>()->interactable; }, "the body parts to take a choice", 30);
    const auto looksOut = [&](const char* pupil) {
        Sight::lookAgain();
        const Vec3 at = Camera::main()->worldToScreen(driver.find(pupil)->position());
        const Color pixel = Display::screenshot().pixel(int(at.x), int(at.y));
        return std::max({pixel.r, pixel.g, pixel.b}) < 0.35f;
    };
    const auto open = [&](const char* part) {
        driver.tap(part);
        driver.until("Description");
        driver.wait(1);
    };
    const auto back = [&] {
        driver.tap("Button_Return");
        driver.untilHidden("Description");
        driver.wait(2);
    };
    const auto expectOpen = [&](const char* when) {
        EXPECT_TRUE(looksOut("Pupil_L")) << when;
        EXPECT_TRUE(looksOut("Pupil_R")) << when;
    };
    expectOpen("at first");
    open("Button_Eye");
    back();
    expectOpen("back from the eye");
    open("Button_Ear");
    expectOpen("at the ear, after the eye");
}

// Opened, the body's stomach is the common J-shaped bag, where a ball stood for it.
TEST_F(CaffeinePupil, TheBodysStomachIsAJShapedBag) {
    enterStore(false);
    playStore();
    const Ref<Node> stomach = driver.find("Button_Stomach");
    waitFor([stomach] { return stomach->get<Button>()->interactable; }, "the body parts to take a choice", 30);
    // as the view has closed in on it, the veins before it gone, and before its cut comes
    driver.tap("Button_Stomach");
    driver.wait(1.4f);
    ASSERT_FALSE(driver.isVisible("Stomach_Half"));
    expectAJShapedBag(*driver.get<Renderer>("Stomach"));
}

// Opened, the stomach is cut, and the cut that the pupil sees shows its lining drawn as acid rises, reddens it and
// makes it sore, where the lining changed on the closed stomach behind the cut, so that the cut stayed as it was.
TEST_F(CaffeinePupil, TheCutStomachsLiningChangesAsAcidRises) {
    enterStore(false);
    playStore();
    const Ref<Node> stomach = driver.find("Button_Stomach");
    waitFor([stomach] { return stomach->get<Button>()->interactable; }, "the body parts to take a choice", 30);
    driver.tap("Button_Stomach");
    driver.until("Description");
    const Ref<Renderer> cut = driver.get<Renderer>("Stomach_Half");
    List<Shared<Texture>> linings;
    for (int i = 0; i < 80; ++i) {
        const Shared<Texture> lining = cut->material()->texture();
        if (driver.isVisible("Stomach_Half") && (linings.empty() || linings.last() != lining)) linings.add(lining);
        driver.wait(0.1f);
    }
    ASSERT_EQ(linings.size(), 4) << "the cut shows its lining, then three changes";
    for (const Shared<Texture>& lining : linings) {
        EXPECT_EQ(lining->emoji, "");
        EXPECT_FALSE(lining->draw.empty()) << "the lining is drawn";
    }
}

// With five drinks in the basket the guide to the checkout reads over the shelf's sign: from the shelf the sign stands
// nearer than the guide's canvas lay, and was drawn over its words.
TEST_F(CaffeinePupil, TheGuideToTheCheckoutLiesOverTheShelfsSign) {
    enterStore(false);
    walkToTheShelf();
    const Ref<Node> first = driver.find("Ion");
    waitFor([first] { return first->get<Collider>()->enabled(); }, "the drinks to be offered");
    for (const String& drink : bought) take(drink, "PlasticBag");
    EXPECT_EQ(driver.text("GuidePanel"), "계산대로 이동하세요.");
    Sight::lookAgain();
    const std::vector<DrawnShape> guide = DrawnRecord::of(*driver.get<Text>("Guide_Text"));
    const std::vector<DrawnShape> sign = DrawnRecord::of(*driver.get<Text3D>("Shelf_Sign"));
    int crossings = 0;
    for (const DrawnShape& words : guide) {
        for (const DrawnShape& plate : sign) {
            if (!words.area.overlaps(plate.area)) continue;
            ++crossings;
            EXPECT_GT(words.order, plate.order) << "the shelf's sign is drawn over the guide";
        }
    }
    EXPECT_GT(crossings, 0) << "from the shelf the sign stands where the guide is";
}

// The caffeine monster comes out over the counter before the pupil's eyes, on the screen and in the viewer, its name
// clear of the line that tells of it: it came out inside the back wall, which hid it.
TEST_F(CaffeinePupil, TheCaffeineMonsterComesOutInSightOverTheCounter) {
    for (const bool inViewer : {false, true}) {
        enterStore(inViewer);
        walkToTheShelf();
        shopAndPay();
        driver.until("Monster");
        driver.wait(2.5f);  // grown
        const Ref<Node> monster = driver.find("Monster");
        if (viewer) driver.gaze(monster);
        Sight::lookAgain();
        const std::optional<Rect> area = Sight::screenArea(*monster);
        ASSERT_TRUE(area);
        const Bitmap shot = Display::screenshot();
        int purple = 0;  // of its pixels, which neither the wall nor the counter shows
        for (int y = std::max(int(area->y), 0); y < std::min(int(area->max().y), shot.height()); ++y) {
            for (int x = std::max(int(area->x), 0); x < std::min(int(area->max().x), shot.width()); ++x) {
                const Color pixel = shot.pixel(x, y);
                purple += pixel.r > pixel.g + 0.1f && pixel.b > pixel.g + 0.1f;
            }
        }
        EXPECT_GT(purple, 200) << (viewer ? "in the viewer" : "on the screen");
        // Its name over it stands clear of the line that tells of it, which lay across the name.
        const std::optional<Rect> told = Sight::screenArea(*driver.find("MonsterPanel"));
        ASSERT_TRUE(told);
        EXPECT_FALSE(area->overlaps(*told)) << (viewer ? "in the viewer" : "on the screen");
    }
}

// So they do in each eye of its viewer, where the weighing's question and its three choices stood 11 pixels high.
TEST_F(CaffeinePupilOnASmallTablet, ReadsEveryStepInTheViewer) {
    driver.checksLetterSizes = true;
    enterStore(true);
    playStore();
    playAnatomy();
    playLabel();
    playCalc();
}

TEST_F(CaffeinePupil, PlaysEveryStepInTheViewerByAStillThenMovingGaze) {
    enterStore(true);
    EXPECT_TRUE(Stereo::enabled());
    playStore();
    playAnatomy();
    playLabel();
    playCalc();
    EXPECT_FALSE(Stereo::enabled()) << "the index switches the viewer off";
    leave();
}

// The greeting stays up through the second narration, under which the question comes: the two have lines of their own.
TEST_F(CaffeinePupil, TheCalculationsQuestionComesBelowItsGreeting) {
    launch();
    Scenes::load("#4.3_Scene_Step3");
    driver.untilScene("#4.3_Scene_Step3");
    waitFor([&] { return !driver.text("Narration_Text").empty(); }, "the question");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Phase1"));
}

TEST(CaffeineAllowance, SumsAreJudgedAgainstTheBandsAllowance) {
    struct Case {
        E_WEIGHT band;
        int sum;
        E_RESULT_TYPE result;
    };
    for (const Case& c : {Case{E_WEIGHT::Down, 60, E_RESULT_TYPE::Safe},
                          {E_WEIGHT::Down, 61, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Down, 100, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Down, 101, E_RESULT_TYPE::Danger},
                          {E_WEIGHT::Middle, 75, E_RESULT_TYPE::Safe},
                          {E_WEIGHT::Middle, 76, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Middle, 115, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Middle, 116, E_RESULT_TYPE::Danger},
                          {E_WEIGHT::Up, 90, E_RESULT_TYPE::Safe},
                          {E_WEIGHT::Up, 91, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Up, 125, E_RESULT_TYPE::Warning},
                          {E_WEIGHT::Up, 126, E_RESULT_TYPE::Danger}}) {
        EXPECT_EQ(CaffeineCheck::judge(c.band, c.sum), c.result) << int(c.band) << " " << c.sum;
    }
}

}  // namespace vq::app::c000300113

namespace vq::app::c000300113 {

TEST_F(CaffeinePupil, TheBackKeyLeadsToTheIndexAndFromTheIndexOutWithNothingKept) {
    enterStore(false);
    driver.key("back");
    driver.untilScene("#0_Scene_Index");
    EXPECT_EQ(findComponents<StepManager>().size(), 0) << "the index clears the steps' state";
    driver.wait(1);
    driver.key("back");
    driver.untilScene("Main");
    EXPECT_EQ(findComponents<Define>(Inactive::Include).size(), 0);
    EXPECT_EQ(findComponents<SceneManager>(Inactive::Include).size(), 0)
        << "no back key of the lesson in the catalogue";
}

TEST_F(CaffeinePupil, TheStoresSettingsButtonOpensTheIndexsSettingsAndAModeCanBeChosenAgain) {
    enterStore(false);
    press("Button_Preference", 40);
    driver.untilScene("#0_Scene_Index", 5);
    driver.until("Window_Setting");
    const Ref<Define> define = Define::Instance();
    ASSERT_TRUE(define) << "the flag is cleared, its holder stays";
    EXPECT_FALSE(define->IsSetting);
    driver.tap("Btn_Save");
    driver.tap("Btn_CloseSetting");
    driver.tap("Btn_Play");
    driver.tap("Btn_VR");
    driver.tap("Btn_CardboardStart");
    driver.untilScene("#0.1_Scene_Warning");
    EXPECT_EQ(Define::Instance()->Mode, E_MODE::Mobile);
}

TEST_F(CaffeinePupil, TheViewersBasketTakesThreeDrinksAndATryAgainStartsAfresh) {
    viewer = true;
    launch();
    SingleTon_For_Caffeine::INSTANCE().VR_ENABLED = true;
    Define::Instance()->Mode = E_MODE::Mobile;
    Stereo::loadDevice("Calder");
    driver.step();
    Stereo::setEnabled(true);
    Scenes::load("#3_Scene_Step3");
    driver.untilScene("#3_Scene_Step3");
    press("Toggle_1", 40);
    press("Button_Start");
    const Ref<Step3Main> step = Step3Main::Instance();
    for (const char* drink : {"GreenTea", "IceTea", "Chocolate", "ChocoCake"}) take(drink, "PlasticBag");
    EXPECT_EQ(step->count, 3) << "no fourth drink while three are in";
    EXPECT_EQ(Tag_Type_For_Caffeine::of(driver.find("ChocoCake")), "InPlasticBag") << "it stays on the shelf";
    driver.until("ResultPopup", 10);
    EXPECT_TRUE(driver.isVisible("Result_Warning")) << "20 + 37 + 30 mg is a warning under 40 kg";
    EXPECT_EQ(driver.text("Result_Band"), "체중 40kg 미만 청소년의 하루 카페인 허용치는 100mg");
    press("Button_Return", 20);
    EXPECT_EQ(step->count, 0);
    EXPECT_EQ(driver.get<CaffeineCheck>("PlasticBag")->intakeValue, 0);
    for (const char* drink : {"GreenTea", "Medicine", "ChocoIce"}) take(drink, "PlasticBag");
    driver.until("ResultPopup", 10);
    EXPECT_TRUE(driver.isVisible("Result_Safe")) << "20 + 15 + 10 mg is safe, in the band chosen before";
}

TEST_F(CaffeinePupil, AFridgeDoorSlidesOpenOnATouchAndBackOnTheNext) {
    shopOnTheTabletFor40To50Kg();
    const Ref<Node> door = driver.find("FridgeLeftClose");
    driver.gaze(door);
    driver.tap(door);
    driver.wait(0.5f);
    driver.tap(door);  // while it slides: nothing
    driver.wait(2);
    EXPECT_EQ(door->name(), "FridgeLeftOpen");
    EXPECT_NEAR(door->localPosition().x, 0.7302734f, 0.001f);
    EXPECT_TRUE(driver.isVisible("Coffee")) << "what the fridge holds comes into view";
    driver.tap(door);
    driver.wait(2.2f);
    EXPECT_EQ(door->name(), "FridgeLeftClose");
    EXPECT_NEAR(door->localPosition().x, 0, 0.001f);
}

// The name of the drink at the middle of the view stood on behind the result, which the view carries, half of it over
// the result's top edge: no drink is named while the result shows.
TEST_F(CaffeinePupil, NoDrinksNameStandsBehindTheResult) {
    shopOnTheTabletFor40To50Kg();
    for (const char* drink : {"GreenTea", "IceTea", "Chocolate"}) take(drink, "PlasticBag");
    driver.until("ResultPopup", 10);
    driver.wait(1);
    for (const Ref<Beverage>& drink : findComponents<Beverage>())
        EXPECT_FALSE(driver.isVisible(drink->node().find("Label"))) << drink->node().name();
}

// Each drink on the shelves looks like what is sold: a bottle narrows to its neck and cap, a can keeps its width up to
// its silver rim, a paper cup widens to its brim, each in its own colour, where all stood as plain cylinders.
TEST_F(CaffeinePupil, TheDrinksAreBottlesCansAndCupsOfTheirColours) {
    const ScreenSize screen(1280, 720);
    enum Form { Bottle, Can, Cup };
    struct Drink {
        const char* name;
        Form form;
        Color colour;  // of its body, or its label, below the middle
    };
    const auto apart = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const Color outline = Color::hex(0xffc53d);
    const auto look = [&](std::initializer_list<Drink> drinks) {
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        for (const Drink& drink : drinks) {
            SCOPED_TRACE(drink.name);
            const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<MeshRenderer>(drink.name));
            ASSERT_FALSE(shapes.empty());
            const Rect area = shapes.front().area;
            ASSERT_GT(area.height, 40);
            // The pixels of the row `up` of the way from its foot to its top that are neither the shelf's beside it
            // nor the outline's round a drink that may be taken.
            const auto widthAt = [&](float up) {
                const int y = int(area.y + area.height * up);
                const Color beside = shot.pixel(int(area.x - area.width / 2), y);
                int wide = 0;
                for (int x = int(area.x); x < int(area.x + area.width); ++x) {
                    const Color pixel = shot.pixel(x, y);
                    wide += apart(pixel, beside) > 0.12f && apart(pixel, outline) > 0.25f;
                }
                return float(wide);
            };
            const Color body = shot.pixel(int(area.center().x), int(area.y + area.height * 0.35f));
            EXPECT_LT(apart(body, drink.colour), 0.45f) << body.r << " " << body.g << " " << body.b;
            if (drink.form == Bottle) EXPECT_LT(widthAt(0.87f), widthAt(0.35f) * 0.6f);
            if (drink.form == Can) {
                EXPECT_GT(widthAt(0.87f), widthAt(0.35f) * 0.85f);
                const Color rim = shot.pixel(int(area.center().x), int(area.y + area.height * 0.94f));
                EXPECT_LT(std::max({rim.r, rim.g, rim.b}) - std::min({rim.r, rim.g, rim.b}), 0.08f) << "silver";
                EXPECT_GT(rim.g, 0.45f) << "silver";
            }
            if (drink.form == Cup) EXPECT_GT(widthAt(0.75f), widthAt(0.12f) * 1.15f);
        }
    };
    enterStore(false);
    walkToTheShelf();
    driver.wait(3);
    look({{"Ion", Bottle, Color::hex(0x7fc8f8)},
          {"Bakcas", Bottle, Color::hex(0xe0a030)},
          {"MilkTea", Bottle, Color::hex(0xf6efe4)},
          {"BlackEnergy", Can, Color::hex(0x2d2d2d)},
          {"BlueEnergy", Can, Color::hex(0x2f6fd6)},
          {"CanCoffee", Can, Color::hex(0x8a5a3b)},
          {"Coffee", Cup, Color::hex(0x3b2416)}});

    shopOnTheTabletFor40To50Kg();
    driver.wait(2);
    look({{"GreenTea", Bottle, Color::hex(0x7fb069)},
          {"IceTea", Bottle, Color::hex(0xfff1d6)},
          {"Medicine", Bottle, Color::hex(0x9bc1e8)},
          {"Coke", Can, Color::hex(0xb22222)}});
}

TEST_F(CaffeinePupil, ThreeDrinksStartTheCalculatorAndAFourthIsRefused) {
    shopOnTheTabletFor40To50Kg();
    take("GreenTea", "PlasticBag");
    take("IceTea", "PlasticBag");
    // The fourth comes quickly after the third, in the second before the drinks are locked.
    driver.dragVia("Chocolate", {{"PlasticBag", 0.05f}});
    driver.dragVia("ChocoCake", {{"PlasticBag", 0.05f}});
    EXPECT_EQ(driver.get<CaffeineCheck>("PlasticBag")->intakeValue, 20 + 37 + 30);
    EXPECT_EQ(Tag_Type_For_Caffeine::of(driver.find("ChocoCake")), "InPlasticBag") << "back on its shelf";
    driver.until("ResultPopup", 10);
    EXPECT_TRUE(driver.isVisible("Result_Warning")) << "87 mg in 40 to 50 kg";
}

}  // namespace vq::app::c000300113

namespace vq::app::c000300113 {

TEST_F(CaffeinePupil, WithoutAGyroscopeTheStoreIsLookedAroundByTheJoystick) {
    enterStore(false, E_PLAY_TYPE::Joystick);
    press("Button_Start");
    driver.until("Joystick");
    EXPECT_FALSE(driver.isVisible("Gyro"));
    const float before = Camera::main()->node().euler().y;
    driver.stroke("Joystick", {{60, 0}, {0, 0}});
    driver.hold("Joystick_Knob", 0.5f);
    EXPECT_GT(std::abs(Camera::main()->node().euler().y - before), 5) << "the view turns with the knob";
}

}  // namespace vq::app::c000300113

namespace vq::app::c000300113 {

TEST_F(CaffeinePupil, TheVideosPauseOnATapAndCloseBackToTheIndex) {
    launch();
    driver.tap("Btn_Think");
    driver.untilScene("#2.1_Scene_Intro");
    driver.wait(1);
    driver.tapAt(Vec2(640, 500));
    EXPECT_TRUE(driver.isVisible("Btn_Replay")) << "paused";
    EXPECT_TRUE(driver.get<VideoPlayer>("Screen")->isPaused());
    driver.tapAt(Vec2(640, 500));
    EXPECT_FALSE(driver.isVisible("Btn_Replay")) << "playing again";
    driver.until("Btn_Close", 20);  // the end
    driver.tapAt(Vec2(640, 500));
    EXPECT_TRUE(driver.isVisible("Btn_Close")) << "a tap after the end changes nothing";
    driver.tap("Btn_Close");
    driver.untilScene("#0_Scene_Index");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("#2.2_Scene_Outro");
    driver.until("Btn_Close", 20);
    driver.tap("Btn_Close");
    driver.untilScene("#0_Scene_Index");
    EXPECT_EQ(findComponents<SceneManager>().size(), 1) << "the index's own loader only";
}

}  // namespace vq::app::c000300113

namespace vq::app::c000300113 {

// In the viewer on a 4:3 tablet the calculation's panel stands whole in each eye when looked at, the weights to choose
// on it: 1100 wide, it ran past the eye's side.
TEST_F(CaffeinePupil, InTheViewerOnA4To3TabletTheCalculationsPanelLiesWholeInEachEye) {
    const ScreenSize screen(2732, 2048);
    enterStore(true);
    playStore();
    playAnatomy();
    playLabel();
    waitFor([&] { return driver.find("Toggle_3")->activeInHierarchy(); }, "the weights");
    driver.gaze("MainPanel");
    driver.step();
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("MainPanel")), List<String>{});
}

class CaffeinePupilOnEachScreen : public CaffeinePupil, public testing::WithParamInterface<std::pair<int, int>> {};

// The names of the six body parts to open stood 11 pixels high on a small tablet, on its screen and in each eye of the
// viewer as the pupil looked at each: they read now on each screen.
TEST_P(CaffeinePupilOnEachScreen, TheBodysPartsAreNamedLargeEnoughToRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const bool inViewer : {false, true}) {
        enterStore(inViewer);
        playStore();
        const Ref<Node> brain = driver.find("Button_Brain");
        waitFor([brain] { return brain->get<Button>()->interactable; }, "the body parts to take a choice", 30);
        driver.wait(1);
        for (const char* part :
             {"Button_Brain", "Button_Eye", "Button_Ear", "Button_Heart", "Button_Stomach", "Button_Bone"}) {
            if (viewer) {
                driver.gaze(part);
                driver.wait(0.2f);
            }
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(String(part) + "/Text")), ScreenCheck::smallestLetters)
                << (viewer ? "in the viewer, " : "on the screen, ") << part;
        }
    }
}

// Each body part opened, its card of what caffeine does and the way back stand whole on the screen and in each eye of
// the viewer: on a 4:3 tablet the card ran past the right edge of the screen and the way back touched it.
TEST_P(CaffeinePupilOnEachScreen, TheOpenedPartsCardAndItsWayBackStandWhole) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const bool inViewer : {false, true}) {
        enterStore(inViewer);
        const String anatomy = viewer ? "#1_Scene_Anatomy" : "#4.1_Scene_Anatomy";
        Scenes::load(anatomy);
        driver.untilScene(anatomy);
        const Ref<Node> brain = driver.find("Button_Brain");
        waitFor([brain] { return brain->get<Button>()->interactable; }, "the body parts to take a choice", 30);
        for (const char* part :
             {"Button_Brain", "Button_Eye", "Button_Ear", "Button_Heart", "Button_Stomach", "Button_Bone"}) {
            press(part);
            driver.until("Description");
            driver.wait(1.5f);  // the zoom done
            if (viewer) driver.gaze("Description");
            Sight::lookAgain();
            for (const char* shown : {"Description", "Button_Return"}) {
                EXPECT_EQ(viewer ? outsideEachEye(*driver.find(shown)) : outsideTheScreen(*driver.find(shown)),
                          List<String>{})
                    << part;
            }
            press("Button_Return");
            driver.untilHidden("Description");
        }
    }
}

// At the labels the drink taken out of the basket and its name stand below the shelf's sign: held before the eyes to be
// turned, the drink stood over the middle of the sign's words.
TEST_P(CaffeinePupilOnEachScreen, TheDrinkTakenOutToBeTurnedLeavesTheShelfsSignRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterStore(false);
    walkToTheShelf();
    shopAndPay();
    driver.untilScene("#4.1_Scene_Anatomy", 40);
    Scenes::load("#4.2_Scene_Step2");
    driver.untilScene("#4.2_Scene_Step2", 20);
    press("Button_Start");
    const Ref<Step2Main> step = Step2Main::Instance();
    for (const String& drink : {bought[0], bought[1]}) {
        driver.tap(drink);
        driver.wait(1.3f);  // before the eyes
        Sight::lookAgain();
        const auto drawn = [](const Component& part) {
            const std::vector<DrawnShape> shapes = DrawnRecord::of(part);
            return shapes.empty() ? Rect() : shapes.front().area;
        };
        const Rect sign = drawn(*driver.get<Text3D>("Shelf_Sign"));
        for (const Rect held :
             {drawn(*driver.get<MeshRenderer>(drink)), drawn(*driver.get<Text3D>(drink + "/Label"))}) {
            ASSERT_GT(held.height, 0) << drink;
            const Rect both = sign.intersection(held);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << drink << " or its name on the sign";
        }
        // The hint to turn it reads over the drinks in the basket, where its white letters lay on them bare.
        EXPECT_GE(letterContrast(*driver.get<Text>("Rotation_Hint")), 4.5f) << drink;
        const int returned = step->returnCount;
        driver.hold(drink, 1.5f);
        waitFor([&] { return step->returnCount == returned + 1; }, "the drink to go back", 15);
        driver.wait(3.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CaffeinePupilOnEachScreen,
                         testing::Values(std::pair(1024, 600), std::pair(1280, 720), std::pair(2732, 2048),
                                         std::pair(1024, 768)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

}  // namespace vq::app::c000300113
