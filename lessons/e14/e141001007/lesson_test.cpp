#include "lessons/e14/e141001007/lesson.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

#include <map>
#include <tuple>

namespace vq::app::e141001007 {
namespace {

class E141001007 : public ViewerLessonTest {
protected:
    float yawOfRig() { return driver.find("CamRig")->euler().y; }
};

TEST_P(E141001007, SailsToTheIslandVisitsItsFinchesAndLeaves) {
    enter("e141001007", "Loading");
    EXPECT_TRUE(driver.isVisible("Popup"));
    EXPECT_FALSE(driver.find("MainTitle")->activeInHierarchy());
    dwell("Check_Btn");
    EXPECT_TRUE(driver.find("MainTitle")->activeInHierarchy()) << "the title comes in the intro, not a map";

    // The ship turns to face the shore, then sails in, and the map comes once it has passed z −247.
    const Ref<Node> ship = driver.find("Ship");
    dwell("PF_ConePoint_A");
    EXPECT_FALSE(driver.find("MainTitle")->activeInHierarchy());
    EXPECT_TRUE(driver.get<AudioSource>("shipSnd")->isPlaying());
    driver.waitFor([&] { return ship->position().z > -299; }, "the ship sails", 15);
    EXPECT_NEAR(ship->euler().y, 90, 0.01f);
    EXPECT_FALSE(driver.get<AudioSource>("shipSnd")->isPlaying()) << "the ship sails in silence";
    const float z = ship->position().z;
    driver.wait(1);
    EXPECT_NEAR(ship->position().z - z, 10, 0.5f);
    driver.waitFor([&] { return !isClear(); }, "the fade to the map", 10);
    EXPECT_GT(ship->position().z, -247);
    EXPECT_LT(ship->position().z, -246) << "the fade starts as the ship passes the shore line";
    untilClear("02_Main");

    EXPECT_FALSE(driver.find("Map")->activeInHierarchy());
    dwell("Check_Btn");
    EXPECT_TRUE(driver.isVisible("AreaB_Btn"));

    dwell("AreaB_Btn");
    EXPECT_FALSE(driver.find("Map")->activeInHierarchy());
    EXPECT_TRUE(driver.get<AudioSource>("jumpSnd")->isPlaying());
    untilClear("SceneB_Bug");
    EXPECT_TRUE(driver.get<AudioSource>("mentSnd")->isPlaying());

    // The viewer turns while "RotateTurn" is on, the menu hidden, and stops at the second click.
    const float before = yawOfRig();
    dwell("RotateTurn");
    EXPECT_FALSE(driver.find("Menu")->activeInHierarchy());
    driver.turn(0, -25);  // the button goes round with the viewer: the eyes leave it and come back
    driver.wait(1);
    const float turned = yawOfRig() - before;
    EXPECT_GT(turned, 10);
    EXPECT_LT(turned, 40);
    dwell("RotateTurn", 0);  // stopped at once: under a still gaze held first, the viewer would go on turning
    EXPECT_TRUE(driver.find("Menu")->activeInHierarchy());
    const float stopped = yawOfRig();
    driver.wait(0.5f);
    EXPECT_NEAR(yawOfRig(), stopped, 0.01f);
    driver.turn(0, -25);  // the eyes leave the turn, below the finches, on their way up to one
    driver.wait(0.5f);

    dwell("PF_Finch_07B");
    untilClear("SceneB_BugD07");
    EXPECT_TRUE(driver.isVisible("Card"));
    dwell("Back_Btn");
    untilClear("02_Main");

    dwell("Check_Btn");
    dwell("AreaA_Btn");
    untilClear("SceneA_Cactus");
    driver.wait(3);
    EXPECT_TRUE(driver.find("Menu")->activeInHierarchy());
    dwell("PF_Finch_01A");
    untilClear("SceneA_CactusD");
    dwell("Back_Btn");
    untilClear("02_Main");
    dwell("Check_Btn");
    dwell("AreaC_Btn");
    untilClear("SceneC_Fruit");
    driver.wait(3);  // the eyes come from the map's last button, where the viewer's turn must not lie
    EXPECT_TRUE(driver.find("Menu")->activeInHierarchy());
    dwell("PF_Finch_07C");
    untilClear("SceneC_FruitD08");
    dwell("Back_Btn");
    untilClear("02_Main");
    dwell("Check_Btn");
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// In the viewer a finch turned to at the side of its area opens its own scene with the finch and its card in sight,
// and the way back opens the map's popup in sight, and the map the next area's sign: they stood straight ahead, the
// card 70 degrees off for the finch on the left and the finch as far off for the one on the right.
class E141001007InTheViewer : public E141001007 {};

TEST_P(E141001007InTheViewer, AFinchTurnedToOpensItsSceneInSight) {
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    for (const auto [finch, scene] :
         {std::pair("PF_Finch_02B", "SceneB_BugD02"), std::pair("PF_Finch_07B", "SceneB_BugD07")}) {
        SCOPED_TRACE(finch);
        dwell("Check_Btn");
        dwell("AreaB_Btn");
        untilClear("SceneB_Bug");
        EXPECT_LT(std::abs(yawTo("Sign")), 30) << "the area's sign, come to from the map";
        dwell(finch);
        untilClear(scene);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("Finch"));
        EXPECT_TRUE(driver.isVisible("Card"));
        EXPECT_LT(std::abs(yawTo("Card")), 35);
        dwell("Back_Btn");
        untilClear("02_Main");
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("Check_Btn"));
    }
}

INSTANTIATE_TEST_SUITE_P(, E141001007InTheViewer, testing::Values(true), modeName);

// Close up, each finch shows its beak side-on through its sway, the shape that its card tells of, where it swayed
// between facing the pupil and facing away, its beak pointing at the eyes or hidden behind its head.
TEST_P(E141001007, EachFinchShowsItsBeakSideOn) {
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    for (const auto& [area, scene, finch, closeUp] :
         {std::tuple{"AreaA_Btn", "SceneA_Cactus", "PF_Finch_01A", "SceneA_CactusD"},
          {"AreaB_Btn", "SceneB_Bug", "PF_Finch_02B", "SceneB_BugD02"},
          {"AreaB_Btn", "SceneB_Bug", "PF_Finch_07B", "SceneB_BugD07"},
          {"AreaC_Btn", "SceneC_Fruit", "PF_Finch_05C", "SceneC_FruitD03"},
          {"AreaC_Btn", "SceneC_Fruit", "PF_Finch_07C", "SceneC_FruitD08"}}) {
        SCOPED_TRACE(closeUp);
        dwell("Check_Btn");
        dwell(area);
        untilClear(scene);
        dwell(finch);
        untilClear(closeUp);
        expectTheDotRestsClear(closeUp);
        face("Finch");
        const Ref<Node> beak = driver.find("Finch/Beak");
        int sideOn = 0, drawn = 0;
        for (int sample = 0; sample < 30; ++sample) {
            driver.wait(0.2f);  // through one sway and back
            Sight::lookAgain();
            if (DrawnRecord::of(*beak->get<Renderer>()).empty()) continue;
            ++drawn;
            const Vec3 base = beak->position();
            const Vec3 along = (beak->toWorldPoint(Vec3(0, 1, 0)) - base).normalized();
            const Vec3 toEye = (Camera::main()->node().position() - base).normalized();
            sideOn += cross(along, toEye).length() > 0.7f;  // within 45° of square to the line of sight
        }
        EXPECT_GT(drawn, 20) << "the beak out of sight";
        EXPECT_GE(sideOn, drawn * 0.9f) << "the beak seen end-on";
        dwell("Back_Btn");
        untilClear("02_Main");
    }
}

TEST(E141001007Ship, BobsWithinItsHeightAndRollsBackAndForth) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}}");
    const Ref<Node> hull = Node::create("Hull");
    hull->setPosition(Vec3(0, 2, 0));
    hull->add<ShipMove>();
    float low = 10, high = -10, roll = 0;
    for (int frame = 0; frame < 600; ++frame) {
        driver.step();
        low = std::min(low, hull->position().y);
        high = std::max(high, hull->position().y);
        const float z = hull->localEuler().z;
        roll = std::max(roll, std::min(std::abs(z), std::abs(360 - z)));
    }
    EXPECT_GE(low, 1.8f - 1e-4f);
    EXPECT_LE(high, 2.2f + 1e-4f);
    EXPECT_GT(high - low, 0.3f);
    EXPECT_LE(roll, 1.01f);
}

// Come to the island's map past the voyage, the gaze's dot at rest lay on its popup's button; it now rests clear of it.
TEST_P(E141001007, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e141001007", "Loading");
    expectTheDotRestsClear("the voyage's popup");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    expectTheDotRestsClear("the map's popup");
}

// On the island the pupil chooses a place on a map: the island drawn within its sea's shore, its three areas side by
// side on it, each with a picture of what grows there above its own way in; where the popup sent the pupil to a map
// and a board of three buttons came. At rest on the map the gaze's dot lies on none of its words and buttons.
TEST_P(E141001007, TheAreasAreChosenOnAMapOfTheIsland) {
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    dwell("Check_Btn");
    driver.wait(1);  // the map opened
    expectTheDotRestsClear("the map");
    const auto drawn = [&](const String& name) {
        const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.find(name)->get<Graphic>());
        return shapes.empty() ? Rect{} : shapes.front().area;
    };
    const auto within = [](Rect inner, Rect outer) {
        return inner.width > 0 && inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
               inner.max().y <= outer.max().y;
    };
    const Rect island = drawn("Map/Board/Buttons/Island");
    ASSERT_GT(island.width, 0) << "no island on the map";
    float left = -INFINITY;
    for (const char* area : {"A", "B", "C"}) {
        const String patch = String("Island/Area_") + area;
        const Rect ground = drawn(patch);
        EXPECT_TRUE(within(ground, island)) << "area " << area << " off the island";
        const Rect picture = drawn(patch + "/Picture");
        const Rect way = drawn(String("Area") + area + "_Btn");
        EXPECT_TRUE(within(picture, ground)) << "area " << area << "'s picture off its ground";
        EXPECT_TRUE(within(way, ground)) << "area " << area << "'s way in off its ground";
        EXPECT_GT(picture.y, way.max().y - 1) << "area " << area << "'s picture stands above its way in";
        EXPECT_GT(ground.center().x, left) << "the areas lie side by side";
        left = ground.center().x + ground.width / 2;
    }
}

// From where the pupil stands, each cactus shows its flower on its top and each tree of the fruit area its fruit
// below its crown: the flowers lay within the cacti's bodies and the fruit within the crowns, so that the area of
// fruit showed none.
TEST_P(E141001007, TheCactiFlowerAndTheTreesOfTheFruitAreaBearFruitInSight) {
    // Some of it shows when the line from the eye to its top, middle or foot passes through nothing of its plant.
    const auto seen = [](const Node& thing) {
        const Vec3 eye = Camera::main()->node().position();
        const Bounds bounds = thing.get<Renderer>()->bounds();
        const Node& plant = *thing.parent();
        List<Ref<Renderer>> parts{plant.get<Renderer>()};
        for (const Ref<Node>& other : plant.children())
            if (&*other != &thing && other->get<Renderer>()) parts.add(other->get<Renderer>());
        for (const float step : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 point = bounds.center + Vec3(0, step * bounds.extents().y * 0.9f, 0);
            bool hidden = false;
            for (const Ref<Renderer>& part : parts) {
                const Vec3 start = part->node().toLocalPoint(eye), end = part->node().toLocalPoint(point);
                const std::optional<float> hit = part->localBounds().raycast(Ray(start, end - start));
                hidden = hidden || (hit && *hit < (end - start).length());
            }
            if (!hidden) return true;
        }
        return false;
    };
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    for (const auto& [button, scene, part] :
         {std::tuple{"AreaA_Btn", "SceneA_Cactus", "Flower"}, std::tuple{"AreaC_Btn", "SceneC_Fruit", "Fruit"}}) {
        SCOPED_TRACE(scene);
        dwell("Check_Btn");
        dwell(button);
        untilClear(scene);
        // A fruit may stand behind its own trunk; each plant shows some of its own.
        std::map<String, bool> shown;
        for (const Ref<Renderer>& thing : findComponents<Renderer>())
            if (thing->node().name().starts_with(part)) shown[thing->node().parent()->path()] |= seen(thing->node());
        EXPECT_GE(shown.size(), 7u) << "the area's plants";
        for (const auto& [plant, any] : shown) EXPECT_TRUE(any) << plant << " shows nothing of its " << part;
        dwell("Main_Btn");
        untilClear("02_Main");
    }
}

// The insects of the insect area were black ovals hanging in the air. Each is a beetle on the wing: its head at the
// front of its shell, a pale wing spread above it on either side and three legs a side below. They fly farther off
// than the sign and the finches, which turn to where the pupil comes from: in the viewer one stood before the sign's
// title.
TEST_P(E141001007, TheInsectsOfTheInsectAreaAreBeetlesOnTheWing) {
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    dwell("Check_Btn");
    dwell("AreaB_Btn");
    untilClear("SceneB_Bug");
    const Vec3 eye = Camera::main()->node().position();
    const auto across = [&](const String& name) {
        Vec3 way = driver.find(name)->position() - eye;
        way.y = 0;
        return way.length();
    };
    const float farthest = std::max({across("Sign"), across("PF_Finch_02B"), across("PF_Finch_07B")});
    for (int i = 0; i < 4; ++i) {
        const String bug = "Bug_" + std::to_string(i);
        SCOPED_TRACE(bug);
        const Node& insect = *driver.find(bug);
        const Vec3 body = driver.find(bug + "/Body")->position();
        const Vec3 forward = insect.rotation() * Vec3::forward, right = insect.rotation() * Vec3::right;
        const auto from = [&](const String& part) { return driver.find(bug + "/" + part)->position() - body; };
        EXPECT_GT(dot(from("Head"), forward), 0.1f) << "the head at the front";
        EXPECT_GT(dot(from("Wing_1"), Vec3::up), 0.02f);
        EXPECT_GT(dot(from("Wing_2"), Vec3::up), 0.02f) << "the wings above the shell";
        EXPECT_LT(dot(from("Wing_1"), right) * dot(from("Wing_2"), right), 0) << "a wing on either side";
        int left = 0, rightSide = 0;
        for (int leg = 1; leg <= 6; ++leg) {
            const Vec3 way = from("Leg_" + std::to_string(leg));
            EXPECT_LT(dot(way, Vec3::up), 0) << "leg " << leg << " below the shell";
            (dot(way, right) < 0 ? left : rightSide) += 1;
        }
        EXPECT_EQ(left, 3);
        EXPECT_EQ(rightSide, 3);
        EXPECT_GT(across(bug), farthest + 1) << "beyond the sign and the finches";
    }
}

INSTANTIATE_TEST_SUITE_P(, E141001007, testing::Bool(), modeName);

// On a small tablet's eyes in the viewer the letters of the title over the sea were drawn 10 to 11 px high, and on its
// screen its hint 11 px: the board is drawn larger there, as far as it fits an eye, and stays whole on the screen and
// in each eye.
class E141001007SmallViewer : public E141001007 {};

TEST_P(E141001007SmallViewer, TheBoardCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e141001007", "Loading");
    expectTheBoardWholeAndReadPast("Check_Btn", "MainTitle/Title");
}

// On a small tablet, on the screen and in each eye of the viewer, each area's sign ahead reads from where the pupil
// lands: their texts stood 11 pixels high on the screen.
TEST_P(E141001007SmallViewer, TheAreasSignsCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    for (const auto [button, scene] : {std::pair("AreaA_Btn", "SceneA_Cactus"), std::pair("AreaB_Btn", "SceneB_Bug"),
                                       std::pair("AreaC_Btn", "SceneC_Fruit")}) {
        SCOPED_TRACE(scene);
        dwell("Check_Btn");
        dwell(button);
        untilClear(scene);
        driver.wait(1);
        expectWholeAndRead("Sign");
        dwell("Main_Btn");
        untilClear("02_Main");
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the area map's title and buttons read from the
// first frame of its opening, where it grew from a fifth of its size and its words stood 5 to 6 pixels high, and its
// way out as the eyes turn to it.
TEST_P(E141001007SmallViewer, TheMapReadsAsItOpensOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e141001007", "Loading");
    dwell("Check_Btn");
    dwell("PF_ConePoint_A");
    untilClear("02_Main");
    driver.waitFor([&] { return isClear() && driver.find("Check_Btn")->activeInHierarchy(); }, "the popup", 30);
    driver.holdStill(Driver::stillSeconds);
    face("Check_Btn");
    driver.gaze("Check_Btn");
    int seen = 0;
    for (int i = 0; i < 40; ++i) {
        driver.wait(0.1f);
        if (!driver.find("Map")->activeInHierarchy()) continue;
        Sight::lookAgain();
        for (const char* text :
             {"Map/Board/Title", "AreaA_Btn/Text", "AreaB_Btn/Text", "AreaC_Btn/Text", "Exit_Btn/Text"}) {
            if (!driver.isVisible(text)) continue;
            ++seen;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters)
                << text << " at the scale " << driver.find("Map")->localScale().x;
        }
    }
    EXPECT_GT(seen, 0) << "the map opened";
    // Turned to at the side of the map, the way out reads too: its word stood under 12 pixels high in each eye.
    face("Exit_Btn");
    driver.gaze("Exit_Btn");
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Exit_Btn/Text")), ScreenCheck::smallestLetters);
}

INSTANTIATE_TEST_SUITE_P(, E141001007SmallViewer, testing::Bool(), modeName);

// In each area, with the head at rest where the map's button left it and then looking down to the ways on, the
// viewer's turn lies whole on the screen, and in each eye of the viewer, on phones and tablets, clear of the menu
// below, and the gaze chooses it: it lay past the screen's foot on a phone and past the right edge on a 4:3 tablet.
class E141001007Turn : public E141001007 {
protected:
    void expectTheTurnWholeAndClear(int width, int height) {
        const ScreenSize screen(width, height);
        // Where the graphics of the turn and of the menu lie, their soft shadows left out, meet in an eye.
        const auto expectClear = [&](const String& where) {
            Sight::lookAgain();
            const auto drawn = [&](const String& name) {
                std::vector<DrawnShape> shapes;
                for (const Ref<Graphic>& graphic : driver.find(name)->getAllInChildren<Graphic>())
                    for (const DrawnShape& shape : DrawnRecord::of(*graphic))
                        if (shape.alpha > 0.05f) shapes.push_back(shape);
                return shapes;
            };
            for (const DrawnShape& turn : drawn("RotateTurn"))
                for (const DrawnShape& menu : drawn("Menu"))
                    EXPECT_FALSE(turn.eye == menu.eye &&
                                 (turn.solid ? turn.fill : turn.area).overlaps(menu.solid ? menu.fill : menu.area))
                        << where << ": " << turn.owner->node().path() << " on " << menu.owner->node().path();
        };
        enter("e141001007", "Loading");
        dwell("Check_Btn");
        dwell("PF_ConePoint_A");
        untilClear("02_Main");
        for (const auto [button, scene] :
             {std::pair("AreaA_Btn", "SceneA_Cactus"), std::pair("AreaB_Btn", "SceneB_Bug"),
              std::pair("AreaC_Btn", "SceneC_Fruit")}) {
            SCOPED_TRACE(scene);
            dwell("Check_Btn");
            dwell(button);
            untilClear(scene);
            expectTheDotRestsClear(scene);
            expectClear("at rest");
            const Node& turn = *driver.find("RotateTurn");
            EXPECT_EQ(inViewer() ? outsideEachEye(turn) : outsideTheScreen(turn), List<String>{});
            EXPECT_EQ(areaInEachEye(turn).size(), inViewer() ? 2u : 1u) << "the turn in sight";
            face("Menu/Title");
            driver.gaze("Menu/Title");
            driver.wait(0.5f);
            expectClear("looking down to the menu");
            const float before = yawOfRig();
            dwell("RotateTurn", 0);
            driver.turn(0, -25);  // the eyes leave it, as it goes round with the viewer
            driver.wait(1);
            EXPECT_GT(std::abs(yawOfRig() - before), 5) << "the viewer turns";
            dwell("RotateTurn", 0);
            dwell("Main_Btn", 0);
            untilClear("02_Main");
        }
    }
};

TEST_P(E141001007Turn, OnAPhone) { expectTheTurnWholeAndClear(1280, 720); }
TEST_P(E141001007Turn, OnASmallTablet) { expectTheTurnWholeAndClear(1024, 600); }
TEST_P(E141001007Turn, OnA4To3Tablet) { expectTheTurnWholeAndClear(1024, 768); }
TEST_P(E141001007Turn, OnAWidePhone) { expectTheTurnWholeAndClear(2160, 1080); }

INSTANTIATE_TEST_SUITE_P(, E141001007Turn, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e141001007
