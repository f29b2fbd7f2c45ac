#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "lessons/m22/m220001020/magnetic_field.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001020 {

namespace {

float yaw(Driver& driver, const char* name) {
    const float angle = driver.find(name)->localEuler().y;
    return angle > 180 ? angle - 360 : angle;
}

float dial(Driver& driver) {
    const float angle = driver.find("DialHand")->localEuler().z;
    return angle > 180 ? angle - 360 : angle;
}

/// Lays a card ("Coil" or "Wire"), switches its current on and lays the compasses.
void layTheCompasses(Driver& driver, const char* card) {
    driver.marker(card);
    driver.wait(0.5f);
    driver.tap("스위치");
    driver.wait(1);
    driver.tap("나침반 놓기");
}

/// From the start, lays a card's compasses and opens the field view.
void openTheFieldView(Driver& driver, const char* card = "Coil") {
    driver.launch("m220001020");
    driver.tap("시작하기");
    layTheCompasses(driver, card);
    driver.tap("자기장 보기");
    driver.until("StrengthGroup", 2);
}

/// Turns the current up from its first strength to its third.
void upToTheThirdStrength(Driver& driver) {
    for (int step = 0; step < 2; ++step) {
        driver.tap("세게");
        driver.wait(0.7f);
    }
}

/// A straight stretch of a shape along its own length (a cylinder's y), in the apparatus's frame.
struct Stretch {
    Vec3 from, to;
};

Stretch stretchOf(Driver& driver, const Node& apparatus, const String& name) {
    const Ref<Renderer> shape = driver.get<Renderer>(name);
    const Bounds box = shape->localBounds();
    const auto at = [&](float y) { return apparatus.toLocalPoint(shape->node().toWorldPoint(Vec3(0, y, 0))); };
    return {at(box.min().y), at(box.max().y)};
}

/// A shape's point at the middle of its lowest side, or of its side towards -x or +x, in the apparatus's frame.
Vec3 sideOf(Driver& driver, const Node& apparatus, const String& name, Vec3 side) {
    const Ref<Renderer> shape = driver.get<Renderer>(name);
    const Vec3 middle = apparatus.toLocalPoint(shape->node().toWorldPoint(shape->localBounds().center));
    float reach = 0;  // how far the shape goes that way from its middle
    const Bounds box = shape->localBounds();
    for (const float x : {box.min().x, box.max().x})
        for (const float y : {box.min().y, box.max().y})
            for (const float z : {box.min().z, box.max().z})
                reach = std::max(reach,
                                 dot(apparatus.toLocalPoint(shape->node().toWorldPoint(Vec3(x, y, z))) - middle, side));
    return middle + side * reach;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = along.lengthSquared() > 0 ? clamp01(dot(point - from, along) / along.lengthSquared()) : 0;
    return (point - (from + along * share)).length();
}

}  // namespace

// On both cards the leads close one circuit: from the battery to the wire's foot or the coil's first turn, from the
// wire's top or the coil's last turn to the bulb, and from the bulb back to the battery, each lead one unbroken run,
// none passing over a compass and none across the current's arrow, with the card and without it. The battery, the bulb
// and the wire or coil stood apart on the board, unconnected.
TEST(M220001020, LeadsJoinTheBatteryTheWireOrCoilAndTheBulbIntoOneCircuit) {
    struct Card {
        const char* marker;
        int index;
        std::vector<std::pair<const char*, Vec3>> ends;  // of the wire or coil: a shape and the side it is met at
        std::vector<const char*> compasses;
    };
    const Vec3 low = Vec3::down, left = Vec3::left, right = Vec3::right, top = Vec3::up;
    for (const Card& card : {Card{"Wire",
                                  0,
                                  {{"Wire_0", low}, {"Wire_0", top}},
                                  {"Compass_0_0", "Compass_0_1", "Compass_0_2", "Compass_0_3"}},
                             Card{"Coil",
                                  1,
                                  {{"Loop_1_0", low}, {"Loop_1_4", low}},
                                  {"Compass_1_0", "Compass_1_1", "Compass_1_2", "CompassExtra"}}}) {
        SCOPED_TRACE(card.marker);
        Driver driver;
        driver.launch("m220001020");
        driver.tap("시작하기");
        layTheCompasses(driver, card.marker);
        driver.wait(1);
        const Ref<Node> apparatus = driver.find(formatText("MainGroup_{0}", card.index));
        const String battery = formatText("Battery_{0}", card.index), bulb = formatText("Bulb_{0}", card.index);
        // Battery to wire or coil, wire or coil to bulb, bulb to battery. The wire's foot is where it comes out of the
        // board.
        Vec3 first = sideOf(driver, *apparatus, card.ends[0].first, card.ends[0].second);
        first.y = std::max(first.y, sideOf(driver, *apparatus, formatText("Board_{0}", card.index), top).y);
        const std::vector<std::pair<Vec3, Vec3>> joins = {
            {sideOf(driver, *apparatus, battery, right), first},
            {sideOf(driver, *apparatus, card.ends[1].first, card.ends[1].second),
             sideOf(driver, *apparatus, bulb, left)},
            {sideOf(driver, *apparatus, bulb, right), sideOf(driver, *apparatus, battery, left)}};
        for (int lead = 0; lead < 3; ++lead) {
            const String name = formatText("Lead_{0}_{1}", card.index, lead);
            SCOPED_TRACE(name);
            const Ref<Node> node = driver.find(name);
            ASSERT_TRUE(node) << "no lead";
            std::vector<Stretch> run;
            for (int i = 0; i < node->childCount(); ++i)
                if (node->child(i)->name().starts_with("Stretch_"))
                    run.push_back(stretchOf(driver, *apparatus, node->name() + "/" + node->child(i)->name()));
            ASSERT_FALSE(run.empty());
            // One unbroken run: each stretch starts where the one before it ended, whichever way each was laid.
            Vec3 at = distance(run[0].from, joins[lead].first) < distance(run[0].to, joins[lead].first) ? run[0].from
                                                                                                        : run[0].to;
            EXPECT_LT(distance(at, joins[lead].first), 0.012f) << "the lead starts away from its part's end";
            for (const Stretch& stretch : run) {
                const bool forward = distance(stretch.from, at) < distance(stretch.to, at);
                EXPECT_LT(std::min(distance(stretch.from, at), distance(stretch.to, at)), 0.002f)
                    << "a break in the lead";
                at = forward ? stretch.to : stretch.from;
                // Not over a compass, its dial and its needle, at any height.
                for (const char* compass : card.compasses) {
                    const Vec3 middle = apparatus->toLocalPoint(driver.find(compass)->position());
                    EXPECT_GT(distanceToSegment(Vec2(middle.x, middle.z), Vec2(stretch.from.x, stretch.from.z),
                                                Vec2(stretch.to.x, stretch.to.z)),
                              0.05f + 0.006f)
                        << "over " << compass;
                }
            }
            EXPECT_LT(distance(at, joins[lead].second), 0.012f) << "the lead ends away from its part's end";
        }

        // The current's arrow over the wire or coil stands clear of the leads on the screen, with the card and without.
        for (const bool onTheCard : {true, false}) {
            SCOPED_TRACE(onTheCard ? "on the card" : "without it");
            if (!onTheCard) {
                driver.marker("-");
                driver.wait(2);
            }
            const String arrow = formatText("ArrowUp_{0}", card.index);
            ASSERT_TRUE(driver.isVisible(arrow));
            const Rect label = *Sight::screenArea(*driver.find(arrow));
            for (int lead = 0; lead < 3; ++lead) {
                const Ref<Node> node = driver.find(formatText("Lead_{0}_{1}", card.index, lead));
                EXPECT_TRUE(driver.isVisible(node->name())) << node->name();
                for (int i = 0; i < node->childCount(); ++i) {
                    if (!node->child(i)->name().starts_with("Stretch_")) continue;
                    const Stretch stretch = stretchOf(driver, *apparatus, node->name() + "/" + node->child(i)->name());
                    for (int step = 0; step <= 20; ++step) {
                        const Vec3 seen = Camera::main()->worldToScreen(
                            apparatus->toWorldPoint(lerp(stretch.from, stretch.to, float(step) / 20)));
                        EXPECT_FALSE(label.contains(Vec2(seen.x, seen.y))) << node->name() << " under " << arrow;
                    }
                }
            }
        }
    }
}

TEST(M220001020, TheCurrentTurnsTheCompassesAndTheFieldViewFollowsDirectionAndStrength) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    driver.marker("Wire");
    driver.wait(0.5f);
    const auto manager = driver.get<Manager_m220001020>();

    // On, and a second press while it settles changes nothing.
    driver.tap("스위치");
    driver.tap("스위치");
    EXPECT_TRUE(manager->is_switch_on);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Glow_0"));
    EXPECT_TRUE(driver.isVisible("ArrowUp_0"));

    // The compasses point round the wire; reversing the current turns them round.
    driver.tap("나침반 놓기");
    EXPECT_TRUE(driver.isVisible("Compass_0_1"));
    EXPECT_TRUE(driver.isVisible("MagneticButton"));
    EXPECT_NEAR(yaw(driver, "Needle_0_1"), -90, 0.5f);
    EXPECT_NEAR(yaw(driver, "Needle_0_0"), 0, 0.5f);
    driver.tap("전류 방향 바꾸기");
    driver.wait(1.3f);
    EXPECT_TRUE(driver.isVisible("ArrowDown_0"));
    EXPECT_FALSE(driver.isVisible("ArrowUp_0"));
    EXPECT_NEAR(yaw(driver, "Needle_0_1"), 90, 0.5f);
    EXPECT_TRUE(driver.isVisible("MagneticButton"));

    // The field view of the reversed current, at strength 1, turned by a swipe.
    driver.tap("자기장 보기");
    driver.until("StrengthGroup", 2);
    EXPECT_TRUE(driver.isVisible("Ring_MagneticReverseGroup_0_0"));
    EXPECT_FALSE(driver.isVisible("MagneticGroup_0"));
    EXPECT_FALSE(driver.isVisible("Board_0"));
    EXPECT_TRUE(driver.isVisible("Guide_0"));
    EXPECT_NEAR(dial(driver), 120, 0.5f);
    driver.strokeAt(Camera::main()->worldToScreen(driver.find("SwipeCollider_0")->position()).xy(), {Vec2(200, 0)});
    EXPECT_NE(driver.get<C_RotateModel>("MagneticReverseGroup_0")->m_fRotateLocalY, 0);

    // Stronger, step by step to 3 and no further.
    driver.tap("세게");
    driver.wait(0.7f);
    EXPECT_EQ(manager->current_strength, 2);
    EXPECT_NEAR(dial(driver), 0, 0.5f);
    EXPECT_TRUE(driver.isVisible("Ring_MagneticReverseGroup_0_1"));
    EXPECT_FALSE(driver.isVisible("Ring_MagneticReverseGroup_0_2"));
    driver.tap("세게");
    driver.wait(0.7f);
    driver.tap("세게");
    driver.wait(0.7f);
    EXPECT_EQ(manager->current_strength, 3);
    EXPECT_NEAR(dial(driver), -120, 0.5f);
    EXPECT_TRUE(driver.isVisible("Ring_MagneticReverseGroup_0_2"));
    driver.tap("약하게");
    driver.wait(0.7f);
    EXPECT_EQ(manager->current_strength, 2);

    // The direction again, in the field view: the normal view at strength 1.
    driver.tap("전류 방향 바꾸기");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Ring_MagneticGroup_0_0"));
    EXPECT_FALSE(driver.isVisible("Ring_MagneticGroup_0_1"));
    EXPECT_EQ(manager->current_strength, 1);

    // Back to the apparatus, still lit.
    driver.tap("돌아가기");
    EXPECT_TRUE(driver.isVisible("Board_0"));
    EXPECT_FALSE(driver.isVisible("StrengthGroup"));
    EXPECT_FALSE(driver.isVisible("MagneticGroup_0"));
    EXPECT_TRUE(driver.isVisible("Glow_0"));
    driver.tap("스위치");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Glow_0"));
    EXPECT_FALSE(driver.isVisible("MagneticButton"));

    // The coil brings its extra compass.
    driver.marker("-");
    driver.marker("Coil");
    driver.wait(0.5f);
    driver.tap("나침반 놓기");
    EXPECT_TRUE(driver.isVisible("CompassExtra"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// With no marker tracked the buttons reach no apparatus, and nothing breaks.
TEST(M220001020, WithoutAMarkerTheButtonsChangeNoApparatus) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    driver.tap("스위치");
    driver.wait(1);
    driver.tap("나침반 놓기");
    EXPECT_FALSE(driver.get<Manager_m220001020>()->is_active_compass);
    driver.marker("Wire");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Compass_0_0"));
    EXPECT_FALSE(driver.isVisible("Glow_0"));  // the switch reached no apparatus
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The coil's field view open, the wire's marker laid in its place: the wire's apparatus comes fresh, under no
// guide of the coil's, and its own field view shows its own guide alone.
TEST(M220001020, AnotherMarkerLeavesNothingOfTheLastFieldViewShown) {
    Driver driver;
    openTheFieldView(driver);
    ASSERT_TRUE(driver.isVisible("Guide_1"));

    driver.marker("-");
    driver.marker("Wire");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Guide_1"));
    EXPECT_FALSE(driver.isVisible("StrengthGroup"));
    EXPECT_FALSE(driver.isVisible("MagneticButton"));
    EXPECT_TRUE(driver.isVisible("Board_0"));

    driver.tap("스위치");
    driver.wait(1);
    driver.tap("나침반 놓기");
    driver.tap("자기장 보기");
    driver.until("StrengthGroup", 2);
    EXPECT_TRUE(driver.isVisible("Guide_0"));
    EXPECT_FALSE(driver.isVisible("Guide_1"));
    EXPECT_EQ(driver.text("Guide_0"), "👆 밀어서 직선 도선의 자기장을 돌려 보세요");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// With both cards on the desk of a small tablet, each apparatus stands smaller, and the current's arrow over the wire
// and over the coil, up and reversed, still reads, where it stood just under 12 pixels high.
TEST(M220001020, WithBothCardsOnASmallTabletTheCurrentsArrowReads) {
    const ScreenSize screen(1024, 600);
    for (const auto& [card, index] : {std::pair{"Wire", 0}, std::pair{"Coil", 1}}) {
        SCOPED_TRACE(card);
        Driver driver;
        driver.checksLetterSizes = true;
        driver.launch("m220001020");
        driver.tap("시작하기");
        driver.marker(index ? "Wire" : "Coil");
        layTheCompasses(driver, card);
        driver.wait(1);
        for (const char* arrow : {"ArrowUp_{0}", "ArrowDown_{0}"}) {
            const String label = formatText(arrow, index);
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(letterPixels(*driver.get<Text>(label + "/Plate/Text")), ScreenCheck::smallestLetters) << label;
            driver.tap("전류 방향 바꾸기");
            driver.wait(1.3f);
        }
    }
}

// On its card the coil shows its turns one beside another along its axis, each standing on the board, where five
// flat turns at one place, stacked one over another and half sunk into the board, showed the pupil a thin upright rod.
TEST(M220001020, TheCoilsTurnsStandSideBySideOnTheBoard) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    driver.marker("Coil");
    driver.wait(0.5f);
    // Heights above the apparatus's foot, as it stands on its card.
    const Ref<Node> apparatus = driver.find("MainGroup_1");
    const auto lowest = [&](const String& name) {
        const Ref<Renderer> shape = driver.get<Renderer>(name);
        const Bounds box = shape->localBounds();
        float low = INFINITY;
        for (const float x : {box.min().x, box.max().x}) {
            for (const float y : {box.min().y, box.max().y}) {
                for (const float z : {box.min().z, box.max().z})
                    low = std::min(low, apparatus->toLocalPoint(shape->node().toWorldPoint(Vec3(x, y, z))).y);
            }
        }
        return low;
    };
    const Ref<Node> board = driver.find("Board_1");
    const float boardTop = board->localPosition().y + driver.get<Renderer>("Board_1")->localBounds().max().y;
    Rect coil;
    for (int turn = 0; turn < 5; ++turn) {
        const String loop = formatText("Loop_1_{0}", turn);
        EXPECT_GE(lowest(loop), boardTop - 0.005f) << loop << " sinks into the board";
        const Rect seen = *Sight::screenArea(*driver.find(loop));
        coil = turn ? Rect::between(Vec2(std::min(coil.x, seen.x), std::min(coil.y, seen.y)),
                                    Vec2(std::max(coil.max().x, seen.max().x), std::max(coil.max().y, seen.max().y)))
                    : seen;
    }
    EXPECT_GT(coil.width, coil.height / 3) << "the turns stand at one place";
}

// In the coil's field view the current's arrow points at the coil, its dot just over the coil's body, either way the
// current runs, where it hung high over the coil as over the straight wire's tall core and pointed at the air.
TEST(M220001020, TheCoilsFieldViewPointsTheCurrentsArrowAtTheCoil) {
    Driver driver;
    openTheFieldView(driver);
    for (const char* view : {"MagneticGroup_1", "MagneticReverseGroup_1"}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(driver.isVisible(view));
        const Rect core = *Sight::screenArea(*driver.find(String("Core_") + view));
        const Rect dot = *Sight::screenArea(*driver.find(String("Current_") + view + "/Dot"));
        EXPECT_LE(core.y - dot.max().y, 0) << "the dot under the coil";
        EXPECT_LE(dot.y - core.max().y, dot.height * 2) << "the dot over the air";
        driver.tap("전류 방향 바꾸기");
        driver.wait(0.5f);
    }
}

// In the coil's field view the coil shows its turns round its core, one beside another along its whole length, either
// way the current runs, where a bare tube stood for the coil.
TEST(M220001020, TheCoilsFieldViewShowsItsTurnsAlongItsLength) {
    Driver driver;
    openTheFieldView(driver);
    for (const char* view : {"MagneticGroup_1", "MagneticReverseGroup_1"}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(driver.isVisible(view));
        Sight::lookAgain();
        const Rect core = *Sight::screenArea(*driver.find(String("Core_") + view));
        float first = INFINITY, last = -INFINITY;
        int turns = 0;
        for (const Ref<Node>& part : driver.find(view)->children()) {
            if (!part->name().starts_with("Turn_") || !driver.isVisible(part)) continue;
            const Rect turn = *Sight::screenArea(*part);
            EXPECT_GT(turn.height, core.height) << part->name() << " stands round the core";
            first = std::min(first, turn.center().x), last = std::max(last, turn.center().x);
            ++turns;
        }
        EXPECT_GE(turns, 5);
        EXPECT_GT(last - first, core.width * 0.7f) << "the turns run along the coil";
        driver.tap("전류 방향 바꾸기");
        driver.wait(0.5f);
    }
}

// On a small tablet the current's tag in each field view reads however the card lies and the pupil turns to it, where
// random plays found it 10 to just under 12 px high, in the straight wire's view and in the coil's, either way the
// current ran.
TEST(M220001020, OnASmallTabletTheFieldViewsCurrentReads) {
    const ScreenSize tablet(1024, 600);
    for (const unsigned seed : {8u, 9u, 19u, 25u}) {
        SCOPED_TRACE(seed);
        replayRandomPlay("m220001020", {.seed = seed, .seconds = 90, .letters = true});
    }
}

// Around the straight wire each step of the current adds a ring of the field of its own: at the third the pupil sees
// three rings round the wire with the card between them, where the three bands lay as one blue disc.
TEST(M220001020, AtTheThirdStrengthTheWiresFieldShowsThreeRingsApart) {
    Driver driver;
    openTheFieldView(driver, "Wire");
    upToTheThirdStrength(driver);
    ASSERT_TRUE(driver.isVisible("Ring_MagneticGroup_0_2"));
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Ref<Node> rings = driver.find("Rings_MagneticGroup_0");
    // Outwards from the wire in the field view's plane, to the right and to the left: the stretches of the rings' blue.
    for (const float side : {1.0f, -1.0f}) {
        int stretches = 0;
        bool onBlue = false;
        for (float distance = 0.1f; distance < 0.5f; distance += 0.002f) {
            const Vec3 at = Camera::main()->worldToScreen(rings->toWorldPoint(Vec3(side * distance, 0, 0)));
            const Color pixel = shot.pixel(int(at.x), int(at.y));
            const bool blue = pixel.b - pixel.r > 0.25f && pixel.b - pixel.g > 0.1f;
            stretches += blue && !onBlue;
            onBlue = blue;
        }
        EXPECT_EQ(stretches, 3) << (side > 0 ? "to the right" : "to the left");
    }
}

// In the coil's field view each line of the field carries its own arrowhead, either way the current runs: at the third
// strength the three heads stand apart on their lines, where three arrow tags stood piled one over another above the
// coil.
TEST(M220001020, AtTheThirdStrengthTheCoilsFieldLinesEachShowTheirArrowApart) {
    Driver driver;
    openTheFieldView(driver);
    for (const char* view : {"MagneticGroup_1", "MagneticReverseGroup_1"}) {
        SCOPED_TRACE(view);
        upToTheThirdStrength(driver);
        Sight::lookAgain();
        std::vector<Rect> heads;
        for (int line = 0; line < 3; ++line) {
            const String head = formatText("RingArrow_{0}_{1}", view, line);
            ASSERT_TRUE(driver.isVisible(head)) << head;
            heads.push_back(*Sight::screenArea(*driver.find(head)));
            EXPECT_TRUE(
                heads.back().overlaps(*Sight::screenArea(*driver.find(formatText("RingBand_{0}_{1}", view, line)))))
                << head << " off its line";
        }
        for (int one = 0; one < 3; ++one) {
            for (int other = one + 1; other < 3; ++other)
                EXPECT_FALSE(heads[one].overlaps(heads[other])) << "the arrows of lines " << one << " and " << other;
        }
        driver.tap("전류 방향 바꾸기");
        driver.wait(0.5f);
    }
}

// Round the coil, as round a bar magnet, the compasses at its two ends point one way along its axis and those beside
// it the other way, either way the current runs, where all four pointed alike.
TEST(M220001020, TheCompassesBesideTheCoilPointAgainstThoseAtItsEnds) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    layTheCompasses(driver, "Coil");
    for (const float along : {90.0f, -90.0f}) {
        SCOPED_TRACE(along > 0 ? "the current as it first runs" : "the current reversed");
        for (const char* end : {"Needle_1_0", "Needle_1_1"}) EXPECT_NEAR(yaw(driver, end), along, 0.5f) << end;
        for (const char* beside : {"Needle_1_2", "Needle_extra"})
            EXPECT_NEAR(yaw(driver, beside), -along, 0.5f) << beside;
        driver.tap("전류 방향 바꾸기");
        driver.wait(1.3f);
    }
}

// Each compass's needle shows which way it points: its north half red, its south half blue on the white dial, where a
// red bar lay across the dial and either end could be its north.
TEST(M220001020, EachCompassNeedleShowsItsNorthEndApartFromItsSouth) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    for (const char* card : {"Wire", "Coil"}) {
        SCOPED_TRACE(card);
        driver.marker("-");
        layTheCompasses(driver, card);
        driver.wait(1);
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        // The colour that the screen shows at a point of the needle, this far along it towards its north.
        const auto seen = [&](const Node& needle, float along) {
            const Vec3 at = Camera::main()->worldToScreen(needle.toWorldPoint(Vec3(0, 0.012f, along)));
            return shot.pixel(int(at.x), int(at.y));
        };
        const String side = String(card) == "Wire" ? "0" : "1";
        // Those seen from the side, not the one behind the coil's turns.
        for (const char* name : {"Needle_{0}_0", "Needle_{0}_1", "Needle_{0}_2"}) {
            const String compass = formatText(name, side);
            if (compass == "Needle_1_2") continue;
            const Ref<Node> needle = driver.find(compass);
            const Color north = seen(*needle, 0.03f), south = seen(*needle, -0.03f);
            EXPECT_GT(north.r - north.b, 0.3f) << compass << ": the north half is red";
            EXPECT_GT(south.b - south.r, 0.15f) << compass << ": the south half is blue";
        }
    }
}

// Back from the field view the apparatus stands on its card at the size it had before, the card's name in sight under
// it, on either card and either way the current runs, where it stayed half as large again as it grew for the field
// view, over the whole card and down to the buttons.
TEST(M220001020, BackFromTheFieldViewTheApparatusHasItsOwnSizeAgain) {
    Driver driver;
    driver.launch("m220001020");
    driver.tap("시작하기");
    for (const int card : {0, 1}) {
        SCOPED_TRACE(card ? "the coil" : "the wire");
        driver.marker("-");
        layTheCompasses(driver, card ? "Coil" : "Wire");
        const String board = formatText("Board_{0}", card);
        for (const bool reversed : {false, true}) {
            if (reversed) {
                driver.tap("전류 방향 바꾸기");
                driver.wait(1.3f);
            }
            const Rect before = *Sight::screenArea(*driver.find(board));
            driver.tap("자기장 보기");
            driver.until("StrengthGroup", 2);
            driver.tap("돌아가기");
            driver.wait(0.5f);
            const Rect after = *Sight::screenArea(*driver.find(board));
            EXPECT_NEAR(after.width, before.width, 2) << (reversed ? "reversed" : "as it first runs");
            EXPECT_NEAR(after.height, before.height, 2) << (reversed ? "reversed" : "as it first runs");
        }
    }
}

// Over the field view its own button stays in the row; pressed there, the row and the field view stay, and one press of
// the way back brings the apparatus for good, where the row vanished and the way back enlarged the apparatus into the
// field view again on its own.
TEST(M220001020, TheFieldViewsButtonPressedOverTheFieldViewLeavesTheWayBackWhole) {
    Driver driver;
    openTheFieldView(driver, "Wire");
    driver.tap("자기장 보기");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("ButtonGrid"));
    EXPECT_TRUE(driver.isVisible("StrengthGroup"));
    driver.tap("돌아가기");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.isVisible("Board_0"));
    EXPECT_FALSE(driver.isVisible("StrengthGroup"));
    EXPECT_FALSE(driver.isVisible("MagneticGroup_0"));
    EXPECT_TRUE(driver.isVisible("ButtonGrid"));
}

// The buttons that change the current's strength stand side by side within the panel's padding, clear of the dial above
// and the way back below, where they reached nearly to the panel's edges and all but touched the dial and the way back.
TEST(M220001020, TheStrengthButtonsStandWithinTheirPanelClearOfTheDialAndTheWayBack) {
    Driver driver;
    openTheFieldView(driver);
    const Rect panel = *Sight::screenArea(*driver.find("StrengthGroup"));
    const Rect dial = *Sight::screenArea(*driver.find("DialFace"));
    const Rect back = *Sight::screenArea(*driver.find("Btn_Back"));
    for (const char* name : {"Btn_Minus", "Btn_Plus"}) {
        const Rect button = *Sight::screenArea(*driver.find(name));
        EXPECT_GE(button.x - panel.x, 12) << name;
        EXPECT_GE(panel.max().x - button.max().x, 12) << name;
        EXPECT_GE(dial.y - button.max().y, 8) << name << " under the dial";
        EXPECT_GE(button.y - back.max().y, 8) << name << " over the way back";
    }
}

// Round the straight wire the arrowheads on the rings point the way the field runs round it, on the near side and the
// far, and turn with the rings as the pupil swipes them round, where arrow tags that kept facing the pupil pointed the
// same way on whichever side of the wire a swipe had carried them.
TEST(M220001020, TheWiresFieldArrowsFollowTheFieldRoundTheWireAsItTurns) {
    Driver driver;
    openTheFieldView(driver, "Wire");
    upToTheThirdStrength(driver);
    const Camera& camera = *Camera::main();
    const auto onScreen = [&](Vec3 from, Vec3 to) {
        return (camera.worldToScreen(to).xy() - camera.worldToScreen(from).xy()).normalized();
    };
    for (const char* view : {"MagneticGroup_0", "MagneticReverseGroup_0"}) {
        SCOPED_TRACE(view);
        // Upwards the field runs anticlockwise seen from above; downwards, clockwise.
        const float way = String(view) == "MagneticGroup_0" ? 1 : -1;
        const Ref<Node> rings = driver.find(String("Rings_") + view);
        for (const char* when : {"at first", "swiped round"}) {
            if (String(when) != "at first") {
                driver.strokeAt(camera.worldToScreen(driver.find("SwipeCollider_0")->position()).xy(), {Vec2(300, 0)});
                driver.wait(0.5f);
                ASSERT_NE(driver.get<C_RotateModel>(view)->m_fRotateLocalY, 0) << "the swipe turned the rings";
            }
            for (int ring = 0; ring < 3; ++ring) {
                for (const char* side : {"RingArrow_{0}_{1}", "RingArrowFar_{0}_{1}"}) {
                    const Ref<Node> head = driver.find(formatText(side, view, ring));
                    const Vec3 at = rings->toLocalPoint(head->position());
                    const Vec3 along = Vec3(-at.z, 0, at.x).normalized() * (0.02f * way);
                    const Vec2 field = onScreen(head->position(), rings->toWorldPoint(at + along));
                    const Vec2 points = onScreen(head->position(), head->toWorldPoint(Vec3(0, 0.5f, 0)));
                    EXPECT_GT(dot(field, points), 0.8f) << head->name() << " " << when;
                }
            }
        }
        driver.tap("전류 방향 바꾸기");
        driver.wait(0.5f);
        upToTheThirdStrength(driver);
    }
}

}  // namespace vq::app::m220001020
