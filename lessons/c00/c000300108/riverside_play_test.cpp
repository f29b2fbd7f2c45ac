#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "lessons/c00/c000300108/rescue.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300108 {
namespace {

/// Holds the walk button until `area`'s page shows, the pupil having turned by `yaw` first.
void walkInto(Driver& driver, const char* marker, float yaw, const char* page) {
    driver.tap(marker);
    driver.wait(6.5f);  // the area is announced before the walk comes back
    if (yaw != 0) driver.turn(yaw, 0), driver.wait(1);
    driver.hold("Btn_Walk", 7.5f);
    driver.until(page, 15);
}

/// From the rescue choice: the throw, and a pick of `thing` once the pupil has turned to the person.
void throwAt(Driver& driver, const char* thing) {
    driver.tap("Btn_Choice_Throw");
    driver.until("UI_5", 3);
    driver.wait(2.5f);
    driver.tap(thing);
}

/// From the index into the tablet's riverside, with the joystick.
void startOnTheTablet(Driver& driver) {
    driver.launch("c000300108");
    driver.untilScene("#00.Index");
    driver.until("Btn_Play", 20);
    driver.tap("Btn_Play");
    driver.wait(1);
    driver.tap("Btn_Joystick");
    driver.wait(1);
    driver.tap("Btn_TabletStart");
    driver.untilScene("#02.Norvale_Tablet", 30);
}

/// The tablet's way to the bank before the three areas, in aqua shoes.
void reachTheBank(Driver& driver) {
    startOnTheTablet(driver);
    driver.until("AquaShoes", 25);
    driver.tap("AquaShoes");
    driver.hold("Btn_Walk", 1.5f);
    driver.until("Popup_Stumble", 8);
    driver.tap("Btn_Stumble_Ok");
    driver.wait(1);
}

/// The tablet's way from the index to the rescue choice, in aqua shoes.
void reachTheRescue(Driver& driver) {
    reachTheBank(driver);
    for (const auto& [marker, yaw, page, done] : {std::tuple{"Deep_Marker", -35.f, "Deep_UI", "Btn_Deep_Ok"},
                                                  std::tuple{"Safe_Marker", 0.f, "Safe_UI", "Btn_Safe_Ok"},
                                                  std::tuple{"Fall_Marker", 35.f, "Fall_UI", "Btn_Fall_Ok"}}) {
        walkInto(driver, marker, yaw, page);
        driver.tap(done);
    }
    driver.until("UI_4", 40);
}

}  // namespace

TEST(WaterRiverside, TheClothesFailTheRopeSavesAndTheReplayStartsAfresh) {
    Driver driver;
    reachTheRescue(driver);
    throwAt(driver, "Clothes");
    driver.until("UI_8", 20);
    EXPECT_TRUE(driver.isVisible("Clothes_Npc"));
    driver.tap("Btn_Retry");
    EXPECT_FALSE(driver.isVisible("Clothes_Npc"));
    EXPECT_TRUE(driver.isVisible("Person"));
    driver.tap("Rope");
    driver.until("Rope_Npc", 5);
    driver.until("Praise_Rope", 40);
    EXPECT_TRUE(driver.get<Frax_UIEventManager>()->rope);
    EXPECT_FALSE(driver.get<Frax_UIEventManager>()->tube);
    driver.until("Praise_End", 30);
    driver.tap("Btn_Again");
    driver.untilScene("#04.Norvale_TabletReplay", 10);
    driver.until("Flippers", 25);
    EXPECT_FALSE(driver.isVisible("UI_4"));
}

TEST(WaterRiverside, SwimmingOutFailsAndAShoutOnTheTabletBringsTheRescuer) {
    Driver driver;
    reachTheRescue(driver);
    driver.tap("Btn_Choice_Swim");
    EXPECT_FALSE(driver.isVisible("UI_4")) << "the choice waits while the pupil swims";
    driver.until("Swim_Popup", 30);
    driver.wait(5.5f);
    EXPECT_LT(driver.find("Swimmer")->position().y, -1) << "pulled under";
    driver.tap("Btn_SwimEnd");
    driver.until("UI_4", 40);
    EXPECT_FALSE(driver.isVisible("Swim_Popup"));

    driver.tap("Btn_Choice_Shout");
    driver.until("Record_Board", 3);
    driver.tap("Btn_Record");
    EXPECT_TRUE(driver.isVisible("Btn_Record_Stop"));
    driver.until("Btn_Record_Play", 7);  // the first recording stops by itself after 5 s
    EXPECT_FALSE(driver.isVisible("Btn_Record_Stop"));
    driver.tap("Btn_Record_Play");
    driver.until("Rescuer", 7);
    EXPECT_FALSE(driver.isVisible("Record_Board"));
    driver.until("Praise_Record", 30);
    EXPECT_TRUE(driver.get<Frax_UIEventManager>()->record);
    driver.until("Praise_End", 20);
    driver.tap("Btn_End");
    driver.untilScene("#00.Index", 10);
}

TEST(WaterRiverside, APupilOnTheTabletTriesTheThreeAreasThrowsTheBuoyAndLeaves) {
    Driver driver;
    startOnTheTablet(driver);
    // First the flight over the riverside, then the footwear.
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("Start_UI"));
    EXPECT_FALSE(driver.isVisible("UI_1"));
    EXPECT_GT(driver.find("Main Camera")->position().y, 3) << "seen from above";
    driver.until("AquaShoes", 25);
    EXPECT_FALSE(driver.isVisible("Start_UI"));
    EXPECT_NEAR(driver.find("Main Camera")->position().y, 1.5f, 0.01f);

    // The aqua shoes stumble and recover: no life is lost.
    driver.tap("AquaShoes");
    EXPECT_TRUE(driver.isVisible("UI_2"));
    EXPECT_FALSE(driver.isVisible("UI_1"));
    driver.hold("Btn_Walk", 1.5f);
    driver.until("Popup_Stumble", 8);
    EXPECT_FALSE(driver.get<Frax_FreeMove>()->isClick) << "the hidden walk button is let go";
    EXPECT_EQ(driver.get<LifeController>("Lives")->lifeIDX, 0);
    driver.tap("Btn_Stumble_Ok");
    EXPECT_FALSE(driver.isVisible("Popup_Stumble"));
    EXPECT_TRUE(driver.isVisible("Deep_Marker"));

    // Deep water: the pupil goes under, in blue fog, and is back on the bank after the page.
    walkInto(driver, "Deep_Marker", -35, "Deep_UI");
    EXPECT_EQ(Environment::current()->fogEnd, 8);
    driver.tap("Btn_Deep_Ok");
    EXPECT_EQ(Environment::current()->fogEnd, 200);
    EXPECT_LT(driver.find("Player")->position().length(), 0.01f);
    EXPECT_FALSE(driver.isVisible("Deep_Marker"));
    EXPECT_TRUE(driver.isVisible("Safe_Marker"));
    EXPECT_TRUE(driver.isVisible("Fall_Marker"));

    walkInto(driver, "Safe_Marker", 0, "Safe_UI");
    driver.tap("Btn_Safe_Ok");
    EXPECT_FALSE(driver.isVisible("UI_4")) << "two areas are not yet the end";

    // The waterfall carries the pupil down; after its page the rescue waits at the far bank.
    walkInto(driver, "Fall_Marker", 35, "Fall_UI");
    EXPECT_LT(driver.find("Fall_View")->position().y, 0) << "carried over the edge";
    EXPECT_GT(driver.get<Image>("Fall_Red")->color.a, 0.4f) << "the impact shows red";
    driver.tap("Btn_Fall_Ok");
    // Someone calls for help before the choice opens.
    driver.until("Help_Popup", 15);
    EXPECT_FALSE(driver.isVisible("UI_4"));
    driver.until("UI_4", 40);
    EXPECT_NEAR(driver.find("Player")->position().z, 34, 0.01f);
    EXPECT_FALSE(driver.isVisible("Btn_Walk"));

    throwAt(driver, "Tube");
    driver.until("Tube_Npc", 5);
    EXPECT_FALSE(driver.isVisible("Person"));
    driver.until("Praise_Tube", 25);
    EXPECT_TRUE(driver.get<Frax_UIEventManager>()->tube);
    driver.until("Praise_End", 20);
    driver.tap("Btn_End");
    driver.untilScene("#00.Index", 10);
}

// Each card of the footwear to choose shows its picture over its name, the flippers a pair of swim fins, where each
// card was blank but for a small name in its middle and the flippers stood as a diving mask.
TEST(WaterRiverside, EachFootwearsCardShowsItsPictureOverItsName) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        startOnTheTablet(driver);
        driver.until("AquaShoes", 25);
        for (const auto& [shoe, name] : {std::pair{"Flippers", "오리발"}, std::pair{"Sandals", "슬리퍼"},
                                         std::pair{"AquaShoes", "아쿠아슈즈"}, std::pair{"Foot", "맨발"}}) {
            SCOPED_TRACE(shoe);
            EXPECT_EQ(driver.text(shoe), name);
            const String picture = String(shoe) + "_Picture";
            ASSERT_TRUE(driver.isVisible(picture));
            const Rect card = *Sight::screenArea(*driver.find(shoe));
            const Rect drawn = *Sight::screenArea(*driver.find(picture));
            EXPECT_EQ(card.intersection(drawn), drawn) << "within its card";
            EXPECT_GT(drawn.height, card.height / 2);
            EXPECT_LE(Sight::screenArea(*driver.find(String(shoe) + "/Text"))->max().y, drawn.min().y)
                << "its name below it";
        }
    });
}

// The things to throw look as what they are named: the tube a ring buoy with a hole in its middle, the rope wound in
// turns round an empty middle, the clothes a T-shirt with its sleeves at the shoulders, where a solid orange disc, a
// tan drum and a purple slab stood for them.
TEST(WaterRiverside, TheThingsToThrowLookAsTheirNames) {
    Driver driver;
    reachTheRescue(driver);
    driver.tap("Btn_Choice_Throw");
    driver.until("UI_5", 3);
    const auto shape = [&](const char* name) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
        return driver.get<MeshRenderer>(name)->sharedMesh()->vertices;
    };
    for (const char* name : {"Tube", "Rope"}) {
        float nearest = 1e9f;
        for (const Vec3 at : shape(name)) nearest = std::min(nearest, Vec2(at.x, at.z).length());
        EXPECT_GT(nearest, 0.12f) << name << " has its middle filled";
    }
    float widest = 0, widestAtTheFoot = 0;
    for (const Vec3 at : shape("Clothes")) {
        widest = std::max(widest, std::abs(at.x));
        if (at.z < -0.15f) widestAtTheFoot = std::max(widestAtTheFoot, std::abs(at.x));
    }
    EXPECT_GT(widest, widestAtTheFoot + 0.1f) << "the sleeves reach out past the shirt's body";
}

// The walk button stood on the screen through the flight over the valley: a walk held there for a second took the
// footwear's one warning, which put the button away, and once the footwear was on no button was left to walk with.
// It comes with the footwear.
TEST(WaterRiverside, TheWalkComesWithTheFootwear) {
    Driver driver;
    startOnTheTablet(driver);
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Start_UI"));
    EXPECT_FALSE(driver.isVisible("Btn_Walk")) << "during the flight";
    driver.until("AquaShoes", 25);
    EXPECT_FALSE(driver.isVisible("Btn_Walk")) << "at the footwear's choice";
    driver.tap("AquaShoes");
    driver.hold("Btn_Walk", 1.5f);
    driver.until("Popup_Stumble", 8);
}

// The turning sky carried the valley's name on a dark tag a little above the horizon, which drifted over the markers'
// names at the bank: "깊은 물" stood on "여름 계곡". What the sky paints is found by setting its caption far below the
// ground and drawing the view again; no pixel under a marker's name changes, as the sky turns.
TEST(WaterRiverside, NoWordsOfTheSkyLieUnderTheMarkersNames) {
    Driver driver;
    reachTheBank(driver);
    const Shared<Texture> sky = Environment::current()->sky->texture();
    ASSERT_TRUE(sky);
    const std::optional<float> pitch = sky->captionPitch;
    for (int look = 0; look < 4; ++look) {
        if (look > 0) driver.wait(8);
        sky->captionPitch = pitch;
        sky->repaint();
        const Bitmap shown = Display::screenshot();
        sky->captionPitch = -85.0f;
        sky->repaint();
        const Bitmap wordless = Display::screenshot();
        for (const char* tag : {"Deep_Tag/Plate", "Safe_Tag/Plate", "Fall_Tag/Plate"}) {
            const std::optional<Rect> plate = Sight::screenArea(*driver.find(tag));
            ASSERT_TRUE(plate) << tag;
            int changed = 0;
            for (int y = std::max(0, int(plate->y)); y < std::min(shown.height(), int(plate->max().y)); ++y)
                for (int x = std::max(0, int(plate->x)); x < std::min(shown.width(), int(plate->max().x)); ++x)
                    if (!(shown.pixel(x, y) == wordless.pixel(x, y))) ++changed;
            EXPECT_EQ(changed, 0) << tag << " after " << look * 8 << " s";
        }
    }
    sky->captionPitch = pitch;
    sky->repaint();
}

// On a 16:9 screen the card of the footwear choice reached over the lower half of the exit's cross at the top right,
// and on a small tablet over its foot: the cross stands whole above the card.
TEST(WaterRiverside, TheFootwearCardLeavesTheExitWhole) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        startOnTheTablet(driver);
        driver.until("AquaShoes", 25);
        const std::optional<Rect> exit = Sight::screenArea(*driver.find("Btn_Exit"));
        const std::optional<Rect> card = Sight::screenArea(*driver.find("Shoes_Card"));
        ASSERT_TRUE(exit && card);
        EXPECT_FALSE(exit->overlaps(*card));
    });
}

// On a 4:3 tablet the deep water's and the waterfall's markers, with their names, lay past the sides of the bank's
// view, and the pupil saw one way to go of three. All three show whole now.
TEST(WaterRiverside, OnA4To3TabletTheBankShowsTheThreeMarkersWhole) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    startOnTheTablet(driver);
    driver.until("AquaShoes", 25);
    driver.tap("AquaShoes");
    driver.hold("Btn_Walk", 1.5f);
    driver.until("Popup_Stumble", 8);
    driver.tap("Btn_Stumble_Ok");
    driver.wait(1);
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    for (const char* area : {"Deep", "Safe", "Fall"}) {
        for (const String& part : {String(area) + "_Marker", String(area) + "_Tag/Plate"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(seen) << part;
            EXPECT_EQ(view.intersection(*seen), *seen) << part;
        }
    }
    driver.tap("Deep_Marker");
    driver.wait(6.5f);
    driver.turn(-35, 0);
    driver.wait(1);
    driver.hold("Btn_Walk", 7.5f);
    driver.until("Deep_UI", 15);
}

// Each area's sign stood on the line from the bank to its marker's tag, a little further and higher, so that the two
// names lay on each other: at the start, and more as the pupil walked to the chosen marker. They stand apart now.
TEST(WaterRiverside, EachAreasSignStandsClearOfItsMarkersTag) {
    Driver driver;
    startOnTheTablet(driver);
    driver.until("AquaShoes", 25);
    driver.tap("AquaShoes");
    driver.hold("Btn_Walk", 1.5f);
    driver.until("Popup_Stumble", 8);
    driver.tap("Btn_Stumble_Ok");
    const auto expectApart = [&](const String& area, const String& when) {
        Sight::lookAgain();
        const std::optional<Rect> tag = Sight::screenArea(*driver.find(area + "_Tag/Plate"));
        const std::optional<Rect> sign = Sight::screenArea(*driver.find(area + "_Sign/Plate"));
        if (tag && sign) EXPECT_FALSE(tag->overlaps(*sign)) << area << " " << when;
    };
    driver.wait(1);
    for (const char* area : {"Deep", "Safe", "Fall"}) expectApart(area, "on the bank");
    for (const auto& [area, yaw, page, done] :
         {std::tuple{"Deep", -35.f, "Deep_UI", "Btn_Deep_Ok"}, std::tuple{"Safe", 0.f, "Safe_UI", "Btn_Safe_Ok"},
          std::tuple{"Fall", 35.f, "Fall_UI", "Btn_Fall_Ok"}}) {
        driver.tap(String(area) + "_Marker");
        driver.wait(6.5f);
        if (yaw != 0) driver.turn(yaw, 0), driver.wait(1);
        for (int step = 0; step < 16 && !driver.isVisible(page) && driver.isVisible("Btn_Walk"); ++step) {
            driver.hold("Btn_Walk", 0.5f);
            expectApart(area, "on the walk, step " + toText(step));
        }
        driver.until(page, 15);
        driver.tap(done);
    }
}

}  // namespace vq::app::c000300108
