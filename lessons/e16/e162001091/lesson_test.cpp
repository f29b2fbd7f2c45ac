#include <gtest/gtest.h>

#include <algorithm>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e16/e162001091/ui_canvas.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001091 {

namespace {

using state_lesson::tapWhenEnabled;

/// From the title to the house on the marker, its mission start card shown.
void toTheMissionStart(Driver& driver) {
    driver.launch("e162001091");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Fire");
    driver.until("Btn_MissionStart");
}

void openHouse(Driver& driver) {
    toTheMissionStart(driver);
    tapWhenEnabled(driver, "Btn_MissionStart");
}

/// Waits for the item buttons of a room and chooses one.
void choose(Driver& driver, int item) { tapWhenEnabled(driver, formatText("Btn_Item_{0}", item)); }

void next(Driver& driver) { tapWhenEnabled(driver, "Btn_Success_Next"); }

/// Follows an extinguisher's walkthrough to its end and confirms it.
void walkThrough(Driver& driver) {
    driver.until("Img_FireDes_Des4", 60);
    tapWhenEnabled(driver, "Btn_FireDes_Confirm");
}

/// Plays the first three rooms by their right means, and in the main room the breaker, which the electric fire asks
/// for first.
void breakTheMainRoomsBreaker(Driver& driver) {
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    walkThrough(driver);
    next(driver);
    choose(driver, 2);
    next(driver);
    choose(driver, 1);
}

/// Plays the four rooms by their right means.
void putOutEveryFire(Driver& driver) {
    breakTheMainRoomsBreaker(driver);
    driver.until("PopUp_NA", 30);
    choose(driver, 4);
    walkThrough(driver);
    next(driver);
}

}  // namespace

TEST(E162001091, EachRoomTakesItsOwnMeansAndTheResultOffersARetry) {
    Driver driver;
    openHouse(driver);
    EXPECT_EQ(driver.text("UI_Mission_Title"), "거실의 화재를 진압하세요");

    // A wrong means in the living room: the class of its fire, with no warning.
    choose(driver, 2);
    driver.until("UI_Fail");
    EXPECT_EQ(driver.text("UI_Fail/Window/Text"), PopUpText::NA_FAIL_LIVING_ROOM);
    EXPECT_FALSE(driver.isVisible("Img_Fail_Warning"));
    EXPECT_FALSE(driver.get<Button>("Btn_Item_0")->interactable);
    driver.tap("Btn_Fail_Confirm");
    choose(driver, 0);
    driver.until("UI_Success", 10);
    EXPECT_EQ(driver.find("Fire_Living")->localScale(), Vec3::zero);
    EXPECT_TRUE(driver.isVisible("CheckImg_2"));
    EXPECT_FALSE(driver.isVisible("CheckImg_0"));
    next(driver);

    // The kitchen: water is wrong, and warned against; the K-class extinguisher is right.
    EXPECT_EQ(driver.text("UI_Mission_Title"), "주방의 화재를 진압하세요");
    choose(driver, 0);
    driver.until("Img_Fail_Warning");
    tapWhenEnabled(driver, "Btn_Fail_Confirm");
    choose(driver, 3);
    driver.until("Img_FireDes_Des1", 30);
    EXPECT_TRUE(driver.isVisible("Obj_K_Fire"));
    walkThrough(driver);
    driver.until("UI_Success", 10);
    EXPECT_TRUE(driver.isVisible("CheckImg_0"));
    EXPECT_TRUE(driver.isVisible("CheckImg_2"));
    next(driver);

    choose(driver, 2);
    driver.until("UI_Success", 30);
    EXPECT_TRUE(driver.isVisible("Obj_Blanket"));
    next(driver);

    // The main room: the extinguisher fails before the power is off; the breaker is used once.
    driver.until("Btn_Item_4", 60);
    EXPECT_TRUE(driver.isVisible("Btn_Item_4"));
    EXPECT_FALSE(driver.isVisible("Btn_Item_3"));
    choose(driver, 4);
    driver.until("UI_Fail");
    tapWhenEnabled(driver, "Btn_Fail_Confirm");
    choose(driver, 1);
    driver.until("PopUp_NA", 30);
    EXPECT_FALSE(driver.isVisible("Obj_Light"));
    driver.untilHidden("PopUp_NA", 30);
    EXPECT_FALSE(driver.get<Button>("Btn_Item_1")->interactable);
    choose(driver, 4);
    walkThrough(driver);
    next(driver);

    driver.until("UI_MissionComplete", 10);
    driver.tap("Btn_Complete_Confirm");
    tapWhenEnabled(driver, "Btn_Result_Retry");

    // The retry finds every fire burning again and the power on.
    tapWhenEnabled(driver, "Btn_MissionStart");
    for (const char* fire : {"Fire_Living", "Fire_Kitchen", "Fire_MyRoom", "Fire_MainRoom"}) {
        EXPECT_EQ(driver.find(fire)->localScale(), Vec3::one) << fire;
    }
    EXPECT_FALSE(models().IsFuseOff);
    EXPECT_TRUE(driver.isVisible("Fire_Living"));
    EXPECT_FALSE(driver.find("Obj_Blanket")->active());
    putOutEveryFire(driver);
    driver.until("UI_MissionComplete", 10);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E162001091, TheWalkthroughCanBeRepeatedWithTheFireBack) {
    Driver driver;
    openHouse(driver);
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    driver.until("Img_FireDes_Des4", 60);
    driver.wait(4.5f);
    EXPECT_EQ(driver.find("Fire_Kitchen")->localScale(), Vec3::zero);  // the spray has put it out
    tapWhenEnabled(driver, "Btn_FireDes_Repeat");
    EXPECT_TRUE(driver.isVisible("Fire_Kitchen"));
    EXPECT_EQ(driver.find("Fire_Kitchen")->localScale(), Vec3::one);
    EXPECT_TRUE(driver.isVisible("Img_FireDes_K"));
    walkThrough(driver);
    driver.until("UI_Success", 10);
}

// On a small tablet the rooms' names on the floors of the house on its marker read, where they stood 11 px high.
TEST(E162001091, TheRoomsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("e162001091");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Fire");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Room_Label_안방"));
    tapWhenEnabled(driver, "Btn_MissionStart");
    driver.until("Btn_Item_0", 60);  // and on into the living room
}

namespace {

/// Each room's name on its floor lies in sight from the camera that shows the house, whole, over the walls and the
/// furniture, and clear of the mission start card.
void expectTheRoomsNamesInSight(Driver& driver) {
    const Vec3 eye = Camera::main()->node().position();
    Sight::lookAgain();
    const std::optional<Rect> card = Sight::screenArea(*driver.find("UI_Start"));
    for (const char* name : {"거실", "주방", "내 방", "안방"}) {
        const Ref<Node> label = driver.find(formatText("Room_Label_{0}", name));
        ASSERT_TRUE(driver.isVisible(label)) << name;
        if (card) EXPECT_FALSE(Sight::screenArea(*label)->overlaps(*card)) << name << " lies under the card";
        const Bounds plate = label->get<Renderer>()->bounds();
        for (const float along : {-0.8f, 0.0f, 0.8f}) {  // its middle and near either end
            const Vec3 point = plate.center + Vec3(plate.extents().x * along, 0, 0);
            const Ray sight(eye, point - eye);
            for (const Ref<Node>& thing : driver.find("Obj_House")->children()) {
                const Ref<Renderer> model = thing->get<Renderer>();
                if (thing == label || !model || !thing->activeInHierarchy()) continue;
                const std::optional<float> met = model->bounds().raycast(sight);
                EXPECT_FALSE(met && *met < distance(eye, point) - 0.1f) << name << " lies behind " << thing->name();
            }
        }
    }
}

/// Nothing of the house lies under the mission start card: no point through a wall, a floor or a piece of furniture
/// as the camera sets it on the screen.
void expectTheCardClearOfTheHouse(Driver& driver) {
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("UI_Start"));
    UiRect& card = *driver.get<UiRect>("UI_Start");
    const Camera& camera = *Camera::main();
    for (const Ref<Node>& thing : driver.find("Obj_House")->children()) {
        const Ref<Renderer> model = thing->get<Renderer>();
        if (!model || !thing->activeInHierarchy()) continue;
        const Bounds box = model->bounds();
        bool covered = false;
        for (int i = 0; i <= 4 && !covered; ++i)
            for (int j = 0; j <= 4 && !covered; ++j)
                for (int k = 0; k <= 4 && !covered; ++k) {
                    const Vec3 seen =
                        camera.worldToScreen(box.min() + box.size * Vec3(float(i), float(j), float(k)) / 4);
                    covered = seen.z > 0 && card.liesNear(Vec3(seen.x, seen.y, 0), 0);
                }
        EXPECT_FALSE(covered) << "the card lies over " << thing->name();
    }
}

}  // namespace

// On the marker, before the mission starts, each room's name on its floor lies in sight, whole, over the walls and the
// furniture and beside the card, on a phone and on either tablet: my room's lay just behind the wall across the house,
// which hid it whole from the front, and on a 4:3 tablet my room's and the living room's lay under the card.
TEST(E162001091, EachRoomsNameShowsOverTheWallsAndTheFurniture) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        toTheMissionStart(driver);
        expectTheRoomsNamesInSight(driver);
    });
}

// On the marker the mission start card leaves the whole house in sight, on phones and on either tablet: on a 4:3
// tablet it lay over the house's left wall and the sofa, and on a small tablet over the left wall.
TEST(E162001091, TheMissionStartCardLeavesTheHouseInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        toTheMissionStart(driver);
        expectTheCardClearOfTheHouse(driver);
    });
}

// Back at the mission start after a retry, the view of the whole house shows each room's name too, on a phone and on
// either tablet, and the card leaves the house in sight: my room's name lay behind the wall across the house, on a
// small tablet the living room's under the card, and on a 4:3 tablet the card lay over the left wall.
TEST(E162001091, AfterARetryEachRoomsNameShowsBesideTheCard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        openHouse(driver);
        putOutEveryFire(driver);
        tapWhenEnabled(driver, "Btn_Complete_Confirm");
        tapWhenEnabled(driver, "Btn_Result_Retry");
        driver.until("Btn_MissionStart");
        expectTheRoomsNamesInSight(driver);
        expectTheCardClearOfTheHouse(driver);
    });
}

// From each room's camera the rooms' names on the floors are left out: those of the other rooms stood sideways or
// upside down, and the living room's own peeked out under the tools at the bottom of the screen.
TEST(E162001091, ARoomsViewLeavesOutTheNamesOnTheFloors) {
    Driver driver;
    openHouse(driver);
    const auto expectNoNames = [&](const char* room) {
        driver.until("Btn_Item_0", 60);
        for (const char* name : {"거실", "주방", "내 방", "안방"})
            EXPECT_FALSE(driver.isVisible(formatText("Room_Label_{0}", name))) << name << ", in " << room;
    };
    expectNoNames("the living room");
    choose(driver, 0);
    next(driver);
    expectNoNames("the kitchen");
    choose(driver, 3);
    walkThrough(driver);
    next(driver);
    expectNoNames("my room");
    choose(driver, 2);
    next(driver);
    expectNoNames("the main room");
}

// On a 4:3 tablet each extinguisher that the walkthrough shows stands clear of its panel, with its name: the kitchen's
// stood under the panel, its name cut off at the panel's edge.
TEST(E162001091, OnATabletTheWalkthroughsPanelLeavesItsExtinguisherInSight) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    openHouse(driver);
    const auto expectClear = [&](const char* extinguisher) {
        driver.until("Img_FireDes_Des1", 30);
        Sight::lookAgain();
        const Rect panel = *Sight::screenArea(*driver.find("Img_FireDes_Des1"));
        const Ref<Node> model = driver.find(extinguisher);
        for (const Ref<Node>& part : {model->find("Body"), model->find("Label")}) {
            ASSERT_TRUE(driver.isVisible(part)) << extinguisher;
            EXPECT_FALSE(Sight::screenArea(*part)->overlaps(panel)) << extinguisher << "'s " << part->name();
        }
        walkThrough(driver);
        next(driver);
    };
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    expectClear("Obj_K_Fire");
    choose(driver, 2);
    next(driver);
    choose(driver, 1);
    driver.until("PopUp_NA", 30);
    choose(driver, 4);
    expectClear("Obj_ABC_Fire");
}

// Each room's success screen shows its explanation in its own lines, on a phone and on either tablet: the main room's
// longest lines ran past the window, each leaving its last word on a line alone.
TEST(E162001091, EachSuccessExplanationKeepsItsOwnLines) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        const auto expectItsOwnLines = [&](const char* room) {
            driver.until("UI_Success", 30);
            Text& text = *driver.get<Text>("UI_Success/Window/Text");
            const List<String> given = split(text.text(), "\n");
            EXPECT_EQ(shownLines(text), std::vector<String>(given.begin(), given.end())) << room;
        };
        openHouse(driver);
        choose(driver, 0);
        expectItsOwnLines("the living room");
        next(driver);
        choose(driver, 3);
        walkThrough(driver);
        expectItsOwnLines("the kitchen");
        next(driver);
        choose(driver, 2);
        expectItsOwnLines("my room");
        next(driver);
        choose(driver, 1);
        driver.until("PopUp_NA", 30);
        choose(driver, 4);
        walkThrough(driver);
        expectItsOwnLines("the main room");
    });
}

// The walkthrough's first step shows the yellow ring of the safety pin pulled out of a red extinguisher's head, where
// a pushpin stood for the pin.
TEST(E162001091, TheFirstStepShowsTheExtinguishersPinPulledOut) {
    Driver driver;
    openHouse(driver);
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    driver.until("Img_FireDes_Des1", 30);
    const Shared<Texture> picture = driver.get<Image>("Img_FireDes_Des1/Picture")->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->emoji, "");
    const Bitmap painted = picture->pixels();
    int redLeft = painted.width(), yellowLeft = painted.width(), yellow = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color c = painted.pixel(x, y);
            if (c.a < 0.5f) continue;
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) redLeft = std::min(redLeft, x);
            if (c.r > 0.8f && c.g > 0.6f && c.b < 0.3f) yellowLeft = std::min(yellowLeft, x), ++yellow;
        }
    }
    ASSERT_LT(redLeft, painted.width()) << "the extinguisher's red body";
    EXPECT_GT(yellow, 200) << "the pin's ring";
    EXPECT_LT(yellowLeft, redLeft) << "the ring pulled out beside the extinguisher";
}

// The walkthrough's other three steps are drawn too, each with the fire to the right of the red extinguisher that the
// hose, the pupil or the spray turns to, where a dartboard, a blowing face and a fist stood for them.
TEST(E162001091, TheLaterStepsShowTheExtinguisherTurnedToTheFire) {
    Driver driver;
    openHouse(driver);
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    for (int step = 2; step <= 4; ++step) {
        SCOPED_TRACE(formatText("step {0}", step));
        const String name = formatText("Img_FireDes_Des{0}", step);
        driver.until(name, 30);
        const Shared<Texture> picture = driver.get<Image>(name + "/Picture")->sprite();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->emoji, "");
        const Bitmap painted = picture->pixels();
        int redRight = -1, orangeLeft = painted.width();
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color c = painted.pixel(x, y);
                if (c.a < 0.5f) continue;
                if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) redRight = std::max(redRight, x);
                if (c.r > 0.9f && c.g > 0.3f && c.g < 0.55f && c.b < 0.15f) orangeLeft = std::min(orangeLeft, x);
            }
        }
        ASSERT_GE(redRight, 0) << "the extinguisher's red body";
        ASSERT_LT(orangeLeft, painted.width()) << "the fire";
        EXPECT_GT(orangeLeft, redRight) << "the fire stands to the right of the extinguisher";
    }
}

// In the main room the breaker's box and its name stand whole in the room's view as the breaker goes down, on a phone
// and on either tablet, where they hung on the wall to the right past the screen's edge, their name out of sight.
TEST(E162001091, TheBreakersBoxStandsInTheMainRoomsView) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        openHouse(driver);
        breakTheMainRoomsBreaker(driver);
        driver.wait(0.3f);
        Sight::lookAgain();
        for (const char* part : {"Obj_FuseBox/Box", "Obj_FuseBox/Breaker"}) {
            ASSERT_TRUE(driver.isVisible(part)) << part;
            const Rect whole = *Sight::screenArea(*driver.find(part));
            const Rect seen = *Sight::areaInPicture(*driver.find(part));
            EXPECT_NEAR(seen.width * seen.height, whole.width * whole.height, whole.width * whole.height * 0.02f)
                << part << " runs past the screen's edge";
        }
        EXPECT_TRUE(driver.isVisible("Fuse_Label"));
    });
}

// At the second step of each walkthrough the extinguisher's hose points at the room's fire, where it hung away from it
// toward the front of the room.
TEST(E162001091, EachExtinguishersHosePointsAtItsFire) {
    Driver driver;
    openHouse(driver);
    const auto expectAimed = [&](const char* extinguisher, const char* fire) {
        driver.until("Img_FireDes_Des2", 60);
        driver.wait(1.2f);  // as the extinguisher has turned
        const Ref<Node> hose = driver.find(extinguisher)->find("Hose");
        ASSERT_TRUE(driver.isVisible(hose)) << extinguisher;
        const float half = driver.get<Renderer>(hose)->localBounds().max().y;
        const Vec3 head = driver.find(extinguisher)->find("Head")->position();
        Vec3 ends[] = {hose->toWorldPoint(Vec3(0, half, 0)), hose->toWorldPoint(Vec3(0, -half, 0))};
        if (distance(ends[0], head) > distance(ends[1], head)) std::swap(ends[0], ends[1]);
        const Vec3 along = ends[1] - ends[0], toFire = driver.find(fire)->position() - ends[0];
        const Vec2 aim = Vec2(along.x, along.z).normalized(), wanted = Vec2(toFire.x, toFire.z).normalized();
        EXPECT_GT(dot(aim, wanted), 0.9f) << extinguisher << "'s hose points away from the fire";
        walkThrough(driver);
        next(driver);
    };
    choose(driver, 0);
    next(driver);
    choose(driver, 3);
    expectAimed("Obj_K_Fire", "Fire_Kitchen");
    choose(driver, 2);
    next(driver);
    choose(driver, 1);
    driver.until("PopUp_NA", 30);
    choose(driver, 4);
    expectAimed("Obj_ABC_Fire", "Fire_MainRoom");
}

// Each item button shows a drawn sign of its means beside its words, the blanket's folded under drops of water and the
// breaker's a box with its lever and a spark, where a scarf and a plug stood for the blanket and the breaker.
TEST(E162001091, EachItemButtonShowsASignOfItsMeans) {
    Driver driver;
    openHouse(driver);
    driver.until("Btn_Item_0", 60);
    const auto expectSigns = [&](std::initializer_list<const char*> items) {
        for (const char* item : items) {
            SCOPED_TRACE(item);
            ASSERT_TRUE(driver.isVisible(formatText("{0}/Icon", item)));
            const Shared<Texture> sign = driver.get<Image>(formatText("{0}/Icon", item))->sprite();
            ASSERT_TRUE(sign);
            EXPECT_TRUE(sign->name().starts_with("icon_")) << sign->name();
            const Bitmap painted = sign->pixels();
            int ink = 0;
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x) ink += painted.pixel(x, y).a > 0.5f;
            }
            EXPECT_GT(ink, painted.width() * painted.height() / 10) << "an empty sign";
            for (const char* emoji : {"🪣", "🔌", "🧣", "🧯"})
                EXPECT_EQ(driver.text(item).find(emoji), String::npos) << "the emoji stays beside the sign";
        }
    };
    expectSigns({"Btn_Item_0", "Btn_Item_1", "Btn_Item_2", "Btn_Item_3"});
    const auto signOf = [&](const char* item) { return driver.get<Image>(formatText("{0}/Icon", item))->sprite(); };
    EXPECT_NE(signOf("Btn_Item_1"), signOf("Btn_Item_2"));
    EXPECT_NE(signOf("Btn_Item_0"), signOf("Btn_Item_2"));
}

}  // namespace vq::app::e162001091
