#include "lessons/e13/e132002004/lesson.h"
#include "engine/render/display.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/sight.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace vq::app::e132002004 {
namespace {

class E132002004 : public ViewerLessonTest {
protected:
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool pointable(const String& name) { return driver.find(name)->get<Collider>()->enabled(); }
    Ref<SoundManager> sounds() { return findComponent<SoundManager>(); }

    /// Where all of the thing's parts of that name were drawn, in the first picture (an eye of the viewer).
    Rect span(const String& thing, const String& part) {
        Rect into;
        for (const Ref<Renderer>& each : driver.find(thing)->getAllInChildren<Renderer>()) {
            if (!contains(each->node().name(), part)) continue;
            for (const DrawnShape& drawn : DrawnRecord::of(*each)) {
                if (drawn.eye == Eye::Right) continue;
                const Rect& a = drawn.area;
                into = into.width <= 0
                           ? a
                           : Rect::between(Vec2(std::min(into.x, a.x), std::min(into.y, a.y)),
                                           Vec2(std::max(into.max().x, a.max().x), std::max(into.max().y, a.max().y)));
            }
        }
        return into;
    }

    void lookAt(const String& thing) {
        face(thing);
        driver.gaze(thing);
        driver.wait(0.3f);
        Sight::lookAgain();
    }
};

TEST_P(E132002004, ChoosesAnAreaOnTheGlobeWalksIntoTheHouseAndGoesRound) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaB_Btn");
    for (const char* area : {"AreaA_Btn", "AreaB_Btn", "AreaC_Btn", "AreaD_Btn"}) {
        EXPECT_FALSE(pointable(area)) << area;
        EXPECT_EQ(driver.get<Image>(area)->color.a, 0) << area;
    }
    EXPECT_EQ(driver.get<Animator>("Earth")->getInt("num"), 1);
    untilClear("SceneB01");

    dwell("CheckButton");
    EXPECT_TRUE(isOpen("/Title"));
    EXPECT_TRUE(sounds()->mentSnd1->isPlaying());
    for (const char* point : {"PF_MovePoint_Izba", "PF_MovePoint_Izba (1)"}) {
        const Bounds label = driver.find(point)->find("Label")->get<Renderer>()->bounds();
        for (const Vec3 end : {label.min(), label.max()}) {
            const float x = Camera::main()->worldToViewport(end).x;
            EXPECT_TRUE(x > 0 && x < 1) << point << "'s label runs off the view at " << x;
        }
    }
    const Vec3 start = driver.find("CamRig")->position();
    dwell("PF_MovePoint_Izba (1)");
    EXPECT_FALSE(pointable("PF_MovePoint_Izba"));
    EXPECT_FALSE(pointable("PF_MovePoint_Izba (1)"));
    EXPECT_TRUE(sounds()->m_walkSnd->isPlaying());
    EXPECT_GT(distance(driver.find("CamRig")->position(), start), 0.3f);
    EXPECT_FLOAT_EQ(driver.find("CamRig")->position().y, start.y);
    untilClear("SceneB_In");

    dwell("CheckButton");
    dwell("B02Cone");
    untilClear("SceneB02");
    // Looked for to the right in the house, the firewood's popup still opens where the pupil looks.
    const float across = Camera::main()->worldToViewport(driver.find("CheckButton")->position()).x;
    EXPECT_TRUE(across > 0.2f && across < 0.8f) << "the popup's button at " << across << " of the view";
    driver.waitFor([&] { return sounds()->m_axeSnd->isPlaying(); }, "a blow of the axe", 4);
    dwell("CheckButton");
    dwell("Front_Btn");
    untilClear("SceneC01");
    dwell("CheckButton");
    dwell("Main_Btn");
    untilClear("02_Main");
    EXPECT_FALSE(isOpen("Popup"));
    EXPECT_TRUE(isOpen("/Globe/Title"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// Beside the izba the woodcutter is a man with a head under his cap, and his hand holds the axe's handle through every
// swing, where a red capsule stood by an axe that swung by itself.
TEST_P(E132002004, TheWoodcutterHoldsTheAxeHeSwings) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaB_Btn");
    untilClear("SceneB01");
    dwell("CheckButton");
    dwell("B01Cone");
    untilClear("SceneB02");
    driver.gaze("Woodcutter");
    const auto drawn = [&](const String& name) {
        const Ref<Node> part = driver.find("Woodcutter")->findDescendant(name);
        return part ? DrawnRecord::of(*part->get<Renderer>()) : std::vector<DrawnShape>{};
    };
    int seen = 0;
    for (int sample = 0; sample < 14; ++sample) {
        driver.wait(0.2f);  // through one blow
        Sight::lookAgain();
        for (const DrawnShape& body : drawn("Body")) {
            ++seen;
            const auto inEye = [&](const std::vector<DrawnShape>& shapes) {
                const auto found = std::ranges::find(shapes, body.eye, &DrawnShape::eye);
                return found == shapes.end() ? std::optional<DrawnShape>() : *found;
            };
            const auto head = inEye(drawn("Head"));
            const auto hand = inEye(drawn("Hand"));
            const auto handle = inEye(drawn("Handle"));
            ASSERT_TRUE(head && hand && handle) << "the woodcutter without a head or a hand at " << sample;
            EXPECT_GE(head->area.y, body.area.max().y - body.area.height * 0.2f) << "the head stands on the body";
            EXPECT_TRUE(hand->area.overlaps(handle->area)) << "the hand off the handle at " << sample;
        }
    }
    EXPECT_GT(seen, 0) << "the woodcutter out of sight";
}

// Inside each house its walls and ceiling close round the pupil: looking up, to the sides and behind, no sky shows,
// where each house's inside was its back wall alone, standing under the open sky.
TEST_P(E132002004, InsideEachHouseWallsAndACeilingCloseRound) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    const auto isSky = [](Color c) { return c.b > 0.75f && c.b > c.r + 0.15f; };
    for (const auto& [first, point, inside] : {std::tuple{"SceneA01", "PF_MovePoint_Jeju", "SceneA_In"},
                                               {"SceneB01", "PF_MovePoint_Izba", "SceneB_In"},
                                               {"SceneC01", "PF_MovePoint_Water", "SceneC_In"},
                                               {"SceneD01", "PF_MovePoint_House", "SceneD_In"}}) {
        untilClear(first);
        dwell("CheckButton");
        dwell(point);
        untilClear(inside);
        dwell("CheckButton");
        for (const auto& [yaw, pitch] : {std::pair{0.0f, 70.0f}, {90.0f, 25.0f}, {-90.0f, 25.0f}, {180.0f, 25.0f}}) {
            driver.turn(yaw, 0);
            driver.turn(0, pitch);
            driver.wait(0.3f);
            const Bitmap shot = Display::screenshot();
            int sky = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) sky += isSky(shot.pixel(x, y));
            }
            EXPECT_LT(sky, shot.width() * shot.height() / 100)
                << "the sky shows in " << inside << " looking " << yaw << "° round, " << pitch << "° up";
            driver.turn(0, -pitch);
            driver.turn(-yaw, 0);
        }
        dwell("Front_Btn");
    }
}

// Inside the house on the water a hammock hangs by ropes between two posts, where a red capsule floated in the air;
// inside the Jeju house the iron pot sits on its stone hearth with its lid on, where a black ball lay on the floor.
TEST_P(E132002004, TheHammockHangsFromPostsAndThePotSitsOnItsHearth) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaC_Btn");
    untilClear("SceneC01");
    dwell("CheckButton");
    dwell("PF_MovePoint_Water");
    untilClear("SceneC_In");
    dwell("CheckButton");
    lookAt("Hammock/Cloth");
    const Rect cloth = span("Hammock", "Cloth"), ropes = span("Hammock", "Rope");
    const Rect left = span("Hammock", "Post_0"), right = span("Hammock", "Post_1");
    ASSERT_TRUE(cloth.width > 0 && ropes.width > 0 && left.width > 0 && right.width > 0) << "the hammock's parts";
    EXPECT_LT(left.max().x, cloth.x + 1) << "a post at the hammock's left end";
    EXPECT_GT(right.x, cloth.max().x - 1) << "a post at the hammock's right end";
    EXPECT_LT(std::max(left.y, right.y), cloth.y) << "the posts stand on the floor below the hammock";
    EXPECT_GT(ropes.max().y, cloth.max().y) << "the ropes hold it up";

    dwell("Front_Btn");
    untilClear("SceneD01");
    dwell("CheckButton");
    dwell("Front_Btn");
    untilClear("SceneA01");
    dwell("CheckButton");
    dwell("PF_MovePoint_Jeju");
    untilClear("SceneA_In");
    dwell("CheckButton");
    lookAt("Kitchen_Pot");
    const Rect pot = span("Kitchen", "Kitchen_Pot"), hearth = span("Kitchen", "Hearth"), lid = span("Kitchen", "Lid");
    ASSERT_TRUE(pot.width > 0 && hearth.width > 0 && lid.width > 0) << "the kitchen's parts";
    EXPECT_GT(pot.center().y, hearth.max().y - pot.height / 2) << "the pot sits on the hearth";
    EXPECT_TRUE(pot.center().x > hearth.x && pot.center().x < hearth.max().x) << "the pot over the hearth";
    EXPECT_GT(lid.center().y, pot.center().y) << "the lid on the pot";
}

// Inside the izba the fire burns in the dark mouth of the stove's firebox and a chimney rises from the stove to the
// ceiling, where the fire hung on the face of a plain white box.
TEST_P(E132002004, TheIzbasFireBurnsInTheStoveUnderItsChimney) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaB_Btn");
    untilClear("SceneB01");
    dwell("CheckButton");
    dwell("PF_MovePoint_Izba");
    untilClear("SceneB_In");
    dwell("CheckButton");
    lookAt("Stove");
    const Rect body = span("Stove", "Stove_Body"), mouth = span("Stove", "Firebox"), chimney = span("Stove", "Chimney");
    ASSERT_TRUE(body.width > 0 && mouth.width > 0 && chimney.width > 0) << "the stove's parts";
    EXPECT_TRUE(mouth.x > body.x && mouth.max().x < body.max().x && mouth.y >= body.y) << "the mouth in the stove";
    EXPECT_GT(chimney.max().y, body.max().y) << "the chimney over the stove";
    const Vec3 fire = driver.find("Fire")->position();
    const Bounds opening = driver.find("Firebox")->get<Renderer>()->bounds();
    EXPECT_TRUE(fire.x > opening.min().x && fire.x < opening.max().x && fire.y > opening.min().y &&
                fire.y < opening.max().y)
        << "the fire outside the firebox's mouth";
    EXPECT_GE(driver.find("Chimney")->get<Renderer>()->bounds().max().y,
              driver.find("Ceiling")->get<Renderer>()->bounds().min().y)
        << "the chimney reaches the ceiling";
}

// Beside the house on the water a dugout canoe floats, hollowed out on top with a seat across it and a paddle in it,
// where a brown sausage lay in the water.
TEST_P(E132002004, TheCanoeIsHollowedOutWithASeatAndAPaddle) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaC_Btn");
    untilClear("SceneC01");
    dwell("CheckButton");
    lookAt("Boat/Hull");
    const Rect hull = span("Boat", "Hull"), hollow = span("Boat", "Hollow");
    const Rect seat = span("Boat", "Seat"), paddle = span("Boat", "Paddle");
    ASSERT_TRUE(hull.width > 0 && hollow.width > 0 && seat.width > 0 && paddle.width > 0) << "the canoe's parts";
    EXPECT_GT(hull.width, 2.5f * hull.height) << "a long, low hull";
    EXPECT_TRUE(hollow.x > hull.x && hollow.max().x < hull.max().x) << "the hollow within the hull";
    EXPECT_GT(hollow.center().y, hull.center().y) << "the hollow on top of the hull";
    EXPECT_TRUE(seat.center().x > hull.x && seat.center().x < hull.max().x) << "the seat across the hull";
    EXPECT_GT(paddle.max().y, hull.center().y) << "the paddle in the canoe";
}

// At the oasis each date palm spreads long fronds that droop from the top of its trunk over a bunch of dates, where
// a flat green disc sat on each trunk like a mushroom's cap.
TEST_P(E132002004, TheOasisPalmsSpreadDroopingFronds) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaD_Btn");
    untilClear("SceneD01");
    dwell("CheckButton");
    dwell("D01Cone");
    untilClear("SceneD02");
    dwell("CheckButton");
    for (int i = 0; i < 4; ++i) {
        const String palm = "Palm_" + std::to_string(i);
        const Ref<Node> tree = driver.find(palm);
        const Vec3 axis = tree->position();
        const float top = driver.find(palm + "/Trunk")->get<Renderer>()->bounds().max().y;
        int fronds = 0;
        for (const Ref<Renderer>& each : tree->getAllInChildren<Renderer>()) {
            if (each->node().name() != "Blade") continue;
            ++fronds;
            const Bounds blade = each->bounds();
            const float reach = std::max({std::abs(blade.min().x - axis.x), std::abs(blade.max().x - axis.x),
                                          std::abs(blade.min().z - axis.z), std::abs(blade.max().z - axis.z)});
            EXPECT_GT(reach, 1.2f) << palm << "'s frond is short";
            EXPECT_LT(blade.min().y, top - 0.3f) << palm << "'s frond does not droop";
        }
        EXPECT_GE(fronds, 5) << palm;
        EXPECT_LT(driver.find(palm + "/Dates")->position().y, top) << palm << "'s dates under its fronds";
    }
    lookAt("Palm_2/Trunk");
    const Rect fronds = span("Palm_2", "Blade");
    ASSERT_GT(fronds.width, 0) << "the palm's fronds out of sight";
    EXPECT_GT(fronds.width, 2.5f * fronds.height) << "fronds spread wide";
}

// The globe looks like one: its lands lie on it as patches within its outline, nothing rises over its top, and it
// stands on a stand, where the lands stuck out of its sides like ears under a ring that hung over it like a halo.
TEST_P(E132002004, TheGlobesLandsLieOnItAndItStandsOnAStand) {
    enter("e132002004");
    dwell("CheckButton");
    driver.gaze("Sea");
    driver.wait(0.5f);
    Sight::lookAgain();
    const auto drawn = [&](const String& name) {
        for (const DrawnShape& each : DrawnRecord::of(*driver.find(name)->get<Renderer>())) {
            if (each.eye != Eye::Right) return each.area;
        }
        return Rect{};
    };
    const Rect sea = drawn("Sea");
    ASSERT_GT(sea.width, 0) << "the globe out of sight";
    for (const Ref<Node>& part : driver.find("Earth")->children()) {
        const Rect at = drawn(part->name());
        if (at.width <= 0) continue;
        if (contains(part->name(), "Land")) {
            EXPECT_TRUE(at.x >= sea.x && at.max().x <= sea.max().x && at.max().y <= sea.max().y)
                << part->name() << " sticks out of the globe";
        }
        EXPECT_LE(at.max().y, sea.max().y + 1) << part->name() << " rises over the globe";
    }
    for (const char* part : {"Stand_Post", "Stand_Foot", "Chosen"}) {
        EXPECT_LT(driver.find(part)->position().y, driver.find("Sea")->position().y - 1.2f) << part << " under it";
    }
}

// Once an area is chosen the whole board of choices goes, its title and its way out too, as the globe comes forward
// through where it stood, where a blank white board stayed that the globe passed through.
TEST_P(E132002004, TheBoardOfChoicesGoesWithTheChoice) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    for (int sample = 0; sample < 10; ++sample) {
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_FALSE(driver.isVisible("/Globe/Title")) << "the board at " << sample;
        EXPECT_FALSE(driver.find("Exit_Btn")->get<Collider>()->enabled()) << "the way out still chosen at " << sample;
    }
    untilClear("SceneA01");
}

// Before the Jeju house the wall is piled of black stones of uneven sizes in courses, each over the joins below, where
// ten equal black balls stood in a row; and the wall that lets the wind through its gaps holds each stone on those
// below, where its upper stones floated over the gaps.
TEST_P(E132002004, TheJejuWallIsPiledOfUnevenStones) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    untilClear("SceneA01");
    dwell("CheckButton");
    driver.wait(0.5f);
    Sight::lookAgain();
    List<float> rows, widths;
    for (const Ref<Node>& stone : driver.find("Place")->children()) {
        if (!contains(stone->name(), "Wall_Stone")) continue;
        for (const DrawnShape& drawn : DrawnRecord::of(*stone->get<Renderer>())) {
            if (drawn.eye == Eye::Right || !(drawn.whole == drawn.area)) continue;
            const float y = drawn.area.center().y;
            if (!rows.any([&](float row) { return std::abs(row - y) < drawn.area.height * 0.4f; })) rows.add(y);
            widths.add(drawn.area.width);
        }
    }
    ASSERT_FALSE(widths.empty()) << "the wall out of sight";
    EXPECT_GE(rows.size(), 3) << "the stones in courses";
    const auto [narrowest, widest] = std::ranges::minmax(std::vector<float>(widths.begin(), widths.end()));
    EXPECT_GT(widest, narrowest * 1.15f) << "stones of one size";

    // Past the cone, the wall with gaps for the wind: every stone lies on the ground or on stones below it.
    dwell("A01Cone");
    untilClear("SceneA02");
    List<Bounds> stones;
    for (const Ref<Node>& stone : driver.find("Place")->children()) {
        if (contains(stone->name(), "Stone")) stones.add(stone->get<Renderer>()->bounds());
    }
    ASSERT_GT(stones.size(), 0);
    for (const Bounds& stone : stones) {
        const bool onTheGround = stone.min().y < 0.05f;
        const bool onAStone = stones.any([&](const Bounds& below) {
            return below.max().y > stone.min().y + 0.05f && below.center.y < stone.center.y &&
                   std::abs(below.center.x - stone.center.x) < 0.4f * (below.size.x + stone.size.x);
        });
        EXPECT_TRUE(onTheGround || onAStone) << "a stone floats at " << stone.center.x << ", " << stone.center.y;
    }
}

// On a small tablet, the globe's choice of areas, in two rows, lies whole on the screen and in each eye of the viewer,
// and its names and heading are large enough to read there.
TEST_P(E132002004, TheGlobesChoiceOfAreasReadsWholeOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    enter("e132002004");
    expectTheBoardWholeAndReadPast("CheckButton", "/Globe/Title");
    dwell("AreaD_Btn");
    untilClear("SceneD01");
}

// A move point chosen while the area's popup is still open walks the pupil past where the popup stands: the popup
// is put away, as its button would, so that the pupil does not walk through it.
TEST_P(E132002004, AMovePointChosenWhileThePopupIsOpenPutsThePopupAway) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaC_Btn");
    untilClear("SceneC01");
    EXPECT_TRUE(isOpen("Popup"));
    dwell("PF_MovePoint_Water (1)");
    driver.wait(1);
    EXPECT_FALSE(isOpen("Popup"));
    untilClear("SceneC_In");
}

// With the area's popup open, the labels of its move points, below it, lie clear of the popup's card: no part of their
// words is hidden under its lower edge, on the screen and in the viewer, in each area that has them. Their discs
// stand on what lies under them, a deck or the ground, not level with its top, where the two would flicker in stripes.
TEST_P(E132002004, TheMovePointsLabelsLieClearOfThePopup) {
    const ScreenSize tablet(2048, 1536);
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    const std::array<const char*, 4> areas = {"A", "B", "C", "D"};
    const std::array<const char*, 4> points = {"Jeju", "Izba", "Water", "House"};
    for (int area = 0; area < 4; ++area) {
        untilClear(String("Scene") + areas[area] + "01");
        ASSERT_TRUE(isOpen("Popup"));
        driver.wait(1);  // as it has come into view
        Sight::lookAgain();
        for (const Ref<Renderer>& under : driver.find("Place")->getAllInChildren<Renderer>()) {
            for (const char* suffix : {"", " (1)"}) {
                const Ref<Node> disc = driver.find(String("PF_MovePoint_") + points[area] + suffix)->find("Disc");
                const Bounds pad = disc->get<Renderer>()->bounds(), below = under->bounds();
                const Vec3 middle = pad.center;
                if (middle.x < below.min().x || middle.x > below.max().x || middle.z < below.min().z ||
                    middle.z > below.max().z || below.max().y > pad.max().y + 0.05f)
                    continue;
                EXPECT_GT(pad.max().y, below.max().y + 0.005f)
                    << disc->path() << " is level with " << under->node().path();
            }
        }
        for (const String& point :
             {String("PF_MovePoint_") + points[area], String("PF_MovePoint_") + points[area] + " (1)"}) {
            for (const DrawnShape& label : DrawnRecord::of(*driver.find(point)->find("Label")->get<Renderer>())) {
                for (const Ref<Graphic>& graphic : driver.find("Popup")->getAllInChildren<Graphic>()) {
                    for (const DrawnShape& card : DrawnRecord::of(*graphic)) {
                        if (card.eye == label.eye && card.solid && card.order > label.order)
                            EXPECT_FALSE(card.body().overlaps(label.area))
                                << point << "'s label lies under " << graphic->node().path();
                    }
                }
            }
        }
        dwell("CheckButton");
        dwell("Front_Btn");
    }
}

// Looked at from nothing and left straight for the next button, a button's fill of the ring runs on unseen and
// completes for the next one. Twice so, two such fills end while the eyes rest on the next: it is chosen once, not at
// each. On the screen; the viewer's own steering reaches the row by other ways.
class E132002004OnTheScreen : public E132002004 {};

TEST_P(E132002004OnTheScreen, AButtonReachedTwiceStraightFromItsNeighbourIsChosenOnceWhileTheEyesRest) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaC_Btn");
    untilClear("SceneC01");
    dwell("CheckButton");
    const Ref<EyeRayCast> eye = findComponent<EyeRayCast>();
    const Ref<Node> ring = findComponent<VRSelectionRadial>()->m_selection->node();
    driver.gaze("Main_Btn");
    const int before = int(GazeOnset::chosen().size());
    for (const char* next : {"Back_Btn", "Main_Btn"}) {
        driver.turn(0, -25);
        ASSERT_FALSE(eye->current()) << "below the row";
        driver.turn(0, 25);
        ASSERT_TRUE(ring->active()) << "the eyes came back from nothing";
        driver.gaze(next);
        ASSERT_EQ(eye->current(), driver.get<Interactive>(next));
    }
    driver.wait(Driver::stillSeconds);
    List<String> chosen;
    for (int index = before; index < GazeOnset::chosen().size(); ++index) chosen.add(GazeOnset::chosen()[index]);
    EXPECT_EQ(chosen, List<String>{"Title/Main_Btn"}) << "chosen by the first fill, which ran on unseen";
}

INSTANTIATE_TEST_SUITE_P(, E132002004OnTheScreen, testing::Values(false), modeName);

TEST_P(E132002004, TheAreasFormARing) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    untilClear("SceneA01");
    dwell("CheckButton");
    for (const char* button : {"Back_Btn", "Main_Btn", "Front_Btn"}) {
        for (const Vec3 corner : driver.get<UiRect>(button)->worldCorners()) {
            const float x = Camera::main()->worldToViewport(corner).x;
            EXPECT_TRUE(x > 0 && x < 1) << button << " runs off the view at " << x;
        }
    }
    dwell("Back_Btn");
    untilClear("SceneD01");
    dwell("CheckButton");
    dwell("Front_Btn");
    untilClear("SceneA01");
    dwell("CheckButton");
    dwell("A01Cone");
    untilClear("SceneA02");
}

// Come to an area from the globe, the gaze's dot at rest lay on its popup's button; it now rests clear of it.
TEST_P(E132002004, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e132002004");
    expectTheDotRestsClear("the globe's popup");
    dwell("CheckButton");
    dwell("AreaB_Btn");
    untilClear("SceneB01");
    expectTheDotRestsClear("the area's popup");
}

INSTANTIATE_TEST_SUITE_P(, E132002004, testing::Bool(), modeName);

// In the viewer, back on the globe from an area where the pupil turned to a cone at the side, the globe and its choice
// of areas stand where the pupil looks: they stood straight ahead, the board some 47 degrees aside with only its
// corner in the eyes and the globe out of sight.
class E132002004InTheViewer : public E132002004 {};

TEST_P(E132002004InTheViewer, BackOnTheGlobeFromAConeAtTheSideTheChoiceOfAreasIsInSight) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaC_Btn");
    untilClear("SceneC01");
    dwell("CheckButton");
    dwell("C01Cone");
    untilClear("SceneC02");
    dwell("CheckButton");
    dwell("Main_Btn");
    untilClear("02_Main");
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_LT(std::abs(yawTo("/Globe/Title")), 20);
    EXPECT_TRUE(driver.isVisible("AreaA_Btn"));
    EXPECT_TRUE(driver.isVisible("Sea"));
    dwell("AreaD_Btn");
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible("Sea")) << "the globe on its way to the pupil";
    untilClear("SceneD01");
}

INSTANTIATE_TEST_SUITE_P(, E132002004InTheViewer, testing::Values(true), modeName);

}  // namespace
}  // namespace vq::app::e132002004

namespace vq::app::e132002004 {
namespace {

class E132002004Scenes : public ViewerLessonTest {};

// Every area's three scenes, by gaze alone: the cone to the second, then a move point into the house.
TEST_P(E132002004Scenes, ReachesEveryScene) {
    enter("e132002004");
    dwell("CheckButton");
    dwell("AreaA_Btn");
    const std::array<const char*, 4> areas = {"A", "B", "C", "D"};
    const std::array<const char*, 4> points = {"Jeju", "Izba", "Water", "House"};
    for (int area = 0; area < 4; ++area) {
        const String first = String("Scene") + areas[area] + "01";
        untilClear(first);
        dwell("CheckButton");
        dwell(String(areas[area]) + "01Cone");
        untilClear(String("Scene") + areas[area] + "02");
        driver.key("escape");  // the back key does nothing here
        EXPECT_FALSE(driver.hasQuit());
        dwell("CheckButton");
        dwell("Back_Btn");
        untilClear(area == 0 ? "SceneD01" : String("Scene") + areas[area - 1] + "01");
        dwell("CheckButton");
        dwell("Front_Btn");
        untilClear(first);
        dwell("CheckButton");
        dwell(String("PF_MovePoint_") + points[area]);
        untilClear(String("Scene") + areas[area] + "_In");
        dwell("CheckButton");
        dwell("Front_Btn");
    }
    untilClear("SceneA01");
}

INSTANTIATE_TEST_SUITE_P(, E132002004Scenes, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e132002004
