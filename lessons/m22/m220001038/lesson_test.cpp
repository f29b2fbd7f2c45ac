#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001038/slider_zones.h"
#include "tools/drive/driver.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001038 {

namespace {

const char* heatHandle = "Slider_Heat/Handle Slide Area/Handle";
const char* timeHandle = "Slider_Time/Handle Slide Area/Handle";

/// Slides the handle along the bar by that share of its track, as long on the screen as the canvas's scale makes
/// it, and lets go.
void slide(Driver& driver, const char* handle, float share) {
    const String slider = String(handle).substr(0, String(handle).find('/'));
    const Ref<Node> area = driver.find(slider + "/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();
    driver.stroke(handle, {Vec2(share * track, 0)});
    driver.wait(0.1f);
}

float heat(Driver& driver) { return driver.get<Slider>("Slider_Heat")->value(); }

/// Slides the heat up through every zone, each stop in a zone's middle clear of the limits between them and the last
/// at the top, resting in each until it counts as seen.
void heatThroughEveryZone(Driver& driver) {
    for (const float share : {0.1f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}) {
        slide(driver, heatHandle, share);
        driver.wait(1.3f);
    }
}

/// From the start with the beaker's card to the spoons, once the water has been heated through every zone.
void goOnToTheSpoons(Driver& driver) {
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    heatThroughEveryZone(driver);
    driver.tap("Btn_Next");
}

/// The pixels of a flame's orange in that part of the shot.
int warmPixels(const Bitmap& shot, const Rect& area) {
    int warm = 0;
    for (int y = int(area.y); y < int(area.max().y); ++y) {
        for (int x = int(area.x); x < int(area.max().x); ++x) {
            const Color pixel = shot.pixel(x, y);
            warm += pixel.r > 0.8f && pixel.g > 0.3f && pixel.b < 0.35f;
        }
    }
    return warm;
}

/// The part's box in the frame of `frame`, upright however the card lies.
Bounds uprightIn(Node& frame, Renderer& part) {
    const Bounds own = part.localBounds();
    const Mat4 toHere = frame.worldMatrix().inverse() * part.node().worldMatrix();
    Vec3 low = toHere.transformPoint(own.min()), high = low;
    for (int corner = 1; corner < 8; ++corner) {
        const Vec3 at =
            toHere.transformPoint(Vec3(corner & 1 ? own.max().x : own.min().x, corner & 2 ? own.max().y : own.min().y,
                                       corner & 4 ? own.max().z : own.min().z));
        low = Vec3(std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z));
        high = Vec3(std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z));
    }
    return Bounds::between(low, high);
}

}  // namespace

TEST(M220001038, HeatingThroughTheFiveZonesMovesTheParticlesAndLeadsOnToTheSpoons) {
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("DimHint"));
    EXPECT_FALSE(driver.isVisible("NewHint"));
    const float levelAtRest = driver.find("ThermoLevel")->localPosition().y;

    // Into the first zone: a new zone to watch, with the slow particles and their text; it counts once watched.
    slide(driver, heatHandle, 0.1f);
    ASSERT_GT(heat(driver), 0.05f);
    ASSERT_LE(heat(driver), 0.2f);
    EXPECT_TRUE(driver.isVisible("NewHint"));
    EXPECT_FALSE(driver.isVisible("DimHint"));
    EXPECT_TRUE(contains(driver.text("ZoneText"), "차가운 물"));
    EXPECT_FALSE(driver.isVisible("Visited_0"));
    driver.wait(1.3f);
    EXPECT_TRUE(driver.isVisible("Visited_0"));
    EXPECT_FALSE(driver.isVisible("Visited_1"));
    EXPECT_FLOAT_EQ(driver.get<Animator>("Ball_3")->speed, 0.25f);
    EXPECT_NEAR(driver.find("ThermoLevel")->localPosition().y, levelAtRest + 150 * heat(driver) + 16, 0.01f);
    EXPECT_NEAR(driver.get<Image>("Thermometer/Column")->fillAmount(), heat(driver) + 0.06f, 1e-4f);

    // Back to the bottom, below every zone: the hint to look further; the thermometer sinks without the jump.
    slide(driver, heatHandle, -0.5f);
    EXPECT_EQ(heat(driver), 0);
    EXPECT_TRUE(driver.isVisible("DimHint"));
    // A zone seen already brings the hint to watch back no more.
    slide(driver, heatHandle, 0.1f);
    EXPECT_TRUE(driver.isVisible("DimHint"));
    slide(driver, heatHandle, -0.5f);
    EXPECT_FLOAT_EQ(driver.find("ThermoLevel")->localPosition().y, levelAtRest);

    // Up through every zone to the hottest: all five are seen and the way on opens.
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    heatThroughEveryZone(driver);
    EXPECT_EQ(heat(driver), 1);
    for (int zone = 0; zone < 5; ++zone) EXPECT_TRUE(driver.isVisible(formatText("Visited_{0}", zone))) << zone;
    EXPECT_TRUE(contains(driver.text("ZoneText"), "가장 활발하게"));
    EXPECT_FLOAT_EQ(driver.get<Animator>("Ball_3")->speed, 2.6f);
    EXPECT_TRUE(driver.isVisible("Btn_Next"));

    driver.tap("Btn_Next");
    EXPECT_TRUE(driver.isVisible("PotBody"));
    EXPECT_FALSE(driver.isVisible("GlassWall"));
    EXPECT_TRUE(driver.isVisible("Spoon_0"));

    // Each spoon tells its result once its water has been heated to the end.
    driver.tap("나무 숟가락");
    EXPECT_TRUE(driver.isVisible("Spoon_1"));
    EXPECT_FALSE(driver.isVisible("Spoon_0"));
    slide(driver, timeHandle, 0.5f);
    EXPECT_FALSE(driver.isVisible("Result_1"));
    slide(driver, timeHandle, 0.6f);
    driver.until("Result_1", 1);
    EXPECT_TRUE(contains(driver.text("ResultText_1"), "나무는 열을 잘 전달하지 않아요"));

    // A new spoon starts its heating from the beginning.
    driver.tap("금속 숟가락");
    EXPECT_EQ(driver.get<Slider>("Slider_Time")->value(), 0);
    EXPECT_TRUE(driver.isVisible("Result_1"));
    slide(driver, timeHandle, 1);
    driver.until("Result_0", 1);
    EXPECT_FALSE(driver.isVisible("Result_1"));

    // The wooden spoon again: its result does not come back until the checks are reset.
    driver.tap("나무 숟가락");
    slide(driver, timeHandle, 1);
    EXPECT_FALSE(driver.isVisible("Result_1"));
    // Trying again starts the heating from the beginning, with no result, where the handle stayed at the end and the
    // reset result came straight back, as if the button did nothing.
    driver.tap("다시 해 보기");
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<Slider>("Slider_Time")->value(), 0);
    for (const char* result : {"Result_0", "Result_1", "Result_2"}) EXPECT_FALSE(driver.isVisible(result)) << result;
    slide(driver, timeHandle, -1);
    slide(driver, timeHandle, 1);
    driver.until("Result_1", 1);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The beaker over the lamp rests on a stand that the pupil sees: a ring under the glass's foot, as wide as the glass,
// on legs that reach down to the card beside the lamp.
TEST(M220001038, TheBeakerRestsOnAStandOverTheLamp) {
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    const auto upright = [&](Renderer& part) { return uprightIn(*driver.find("Stand"), part); };
    const Bounds glass = upright(*driver.get<Renderer>("GlassWall"));
    const float card = upright(*driver.get<Renderer>("Burner")).min().y;
    const auto inTheGlass = driver.find("Glass")->getAllInChildren<Renderer>();
    int rings = 0, legs = 0;
    for (const Ref<Renderer>& part : driver.find("Stand")->getAllInChildren<Renderer>()) {
        const String& name = part->node().name();
        if (name == "Burner" || name == "Flame" || !driver.isVisible(part->node()) ||
            std::find(inTheGlass.begin(), inTheGlass.end(), part) != inTheGlass.end())
            continue;
        const Bounds held = upright(*part);
        const bool atTheFoot = std::abs(held.max().y - glass.min().y) < 0.01f;
        rings += atTheFoot && held.size.x >= 0.9f * glass.size.x && held.size.z >= 0.9f * glass.size.z;
        legs += held.max().y >= glass.min().y - 0.02f && std::abs(held.min().y - card) < 0.01f;
    }
    EXPECT_EQ(rings, 1) << "under the glass's foot";
    EXPECT_GE(legs, 3) << "from under the glass down to the card";
}

// The lamp's flame under the beaker glows orange through the glass and the water, on the card and without it, where
// seen through the water it turned a dull green.
TEST(M220001038, TheLampsFlameGlowsThroughTheBeaker) {
    for (const char* marker : {"Beaker", "-"}) {
        SCOPED_TRACE(marker);
        Driver driver;
        driver.launch("m220001038");
        driver.tap("시작하기");
        driver.marker("Beaker");
        driver.marker(marker);
        driver.wait(3);
        Sight::lookAgain();
        const auto flame = Sight::screenArea(*driver.find("Flame"));
        ASSERT_TRUE(flame);
        // Down the middle half of the flame's area, where the ring and the particles cross it least.
        const Rect middle(flame->x + flame->width / 4, flame->y, flame->width / 2, flame->height);
        const int warm = warmPixels(Display::screenshot(), middle), all = int(middle.width) * int(middle.height);
        EXPECT_GT(warm, all * 0.3f) << warm << " warm pixels of " << all << " down the flame's middle";
    }
}

// The lamp's flame rises from a round foot to a point, where it stood as a yellow egg over the wick: near its top it
// shows far narrower than across its foot.
TEST(M220001038, TheLampsFlameRisesToAPoint) {
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(1);
    Sight::lookAgain();
    const auto flame = Sight::screenArea(*driver.find("Flame"));
    ASSERT_TRUE(flame);
    const Bitmap shot = Display::screenshot();
    // The warm pixels across each row of the flame's area, from its foot up.
    std::vector<int> rows;
    for (int y = int(flame->y); y < int(flame->max().y); ++y) {
        int warm = 0;
        for (int x = int(flame->x); x < int(flame->max().x); ++x) {
            const Color pixel = shot.pixel(x, y);
            warm += pixel.r > 0.8f && pixel.g > 0.3f && pixel.b < 0.35f;
        }
        rows.push_back(warm);
    }
    const auto foot = std::find_if(rows.begin(), rows.end(), [](int warm) { return warm > 0; });
    const auto top = std::find_if(rows.rbegin(), rows.rend(), [](int warm) { return warm > 0; }).base();
    ASSERT_GT(top - foot, 10);
    const int widest = *std::max_element(foot, top);
    const int nearTheTop = *(foot + int(0.85f * float(top - foot)));
    EXPECT_LT(nearTheTop, widest * 0.6f) << "near its top, of " << widest << " across its foot";
}

// Each spoon the pupil puts in the pot stands in its water: the bowl under the surface, the handle out of it.
TEST(M220001038, EachSpoonDipsIntoThePotsWater) {
    Driver driver;
    goOnToTheSpoons(driver);
    Node& pot = *driver.find("Pot");
    ASSERT_TRUE(driver.isVisible("PotWater"));
    const Bounds water = uprightIn(pot, *driver.get<Renderer>("PotWater"));
    int index = 0;
    for (const char* spoon : {"금속 숟가락", "나무 숟가락", "플라스틱 숟가락"}) {
        SCOPED_TRACE(spoon);
        driver.tap(spoon);
        const Bounds bowl = uprightIn(pot, *driver.get<Renderer>(formatText("Bowl_{0}", index)));
        const Bounds handle = uprightIn(pot, *driver.get<Renderer>(formatText("Handle_{0}", index)));
        EXPECT_TRUE(driver.isVisible(formatText("Handle_{0}", index)));
        EXPECT_LT(bowl.max().y, water.max().y) << "the bowl under the water";
        EXPECT_GT(handle.max().y, water.max().y) << "the handle out of it";
        EXPECT_LT(Vec2(bowl.center.x - water.center.x, bowl.center.z - water.center.z).length(), water.size.x / 2);
        ++index;
    }
}

// The pot that the spoons are heated in stands over flames that the pupil sees licking round its foot, before the
// heating and while it runs, where it stood on a bare stove with no flame under it.
TEST(M220001038, ThePotIsHeatedOverAFlame) {
    Driver driver;
    goOnToTheSpoons(driver);
    Node& pot = *driver.find("Pot");
    const Bounds body = uprightIn(pot, *driver.get<Renderer>("PotBody"));
    for (const float share : {0.0f, 0.5f}) {
        SCOPED_TRACE(share);
        slide(driver, timeHandle, share);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("PotFlame")) << "no flame under the pot";
        int tongues = 0;
        for (const Ref<Renderer>& part : driver.find("PotFlame")->getAllInChildren<Renderer>()) {
            const Bounds tongue = uprightIn(pot, *part);
            EXPECT_LT(tongue.min().y, body.min().y) << part->node().name() << " rises from below the pot";
            EXPECT_LT(tongue.max().y, body.center.y) << part->node().name() << " stays about the pot's foot";
            tongues += driver.isVisible(part->node());
        }
        EXPECT_GE(tongues, 3);
        Sight::lookAgain();
        const Rect flame = *Sight::screenArea(*driver.find("PotFlame"));
        EXPECT_GT(warmPixels(Display::screenshot(), flame), 100) << "the flame's orange on the screen";
    }
}

// The three spoons' buttons each show their spoon beside its name, grey metal, brown wood and blue plastic, as it
// stands in the pot: they read apart at a glance, where three pale buttons of words alone looked alike.
TEST(M220001038, EachSpoonsButtonShowsItsSpoon) {
    Driver driver;
    goOnToTheSpoons(driver);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    std::vector<Color> looks;
    for (int spoon = 0; spoon < 3; ++spoon) {
        const String icon = formatText("Btn_Spoon_{0}/Icon", spoon);
        ASSERT_TRUE(driver.isVisible(icon)) << icon;
        // The picture's pixels nearest the colour of the spoon in the pot.
        const Color made = driver.get<MeshRenderer>(formatText("Handle_{0}", spoon))->color();
        const Rect area = *Sight::screenArea(*driver.find(icon));
        int near = 0;
        for (int y = int(area.y); y < int(area.max().y); ++y) {
            for (int x = int(area.x); x < int(area.max().x); ++x) {
                const Color pixel = shot.pixel(x, y);
                near += std::abs(pixel.r - made.r) + std::abs(pixel.g - made.g) + std::abs(pixel.b - made.b) < 0.15f;
            }
        }
        EXPECT_GT(near, area.width * area.height / 8) << icon << " shows little of its spoon's colour";
        looks.push_back(made);
    }
    for (int one = 0; one < 3; ++one) {
        for (int other = one + 1; other < 3; ++other) {
            const Color a = looks[one], b = looks[other];
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.3f) << one << " and " << other;
        }
    }
}

// Until the beaker is found, or the pupil goes on without its marker, the screen asks for the marker alone, the
// beaker's picture in its frame as printed on the card, where the frame stood empty: the heating step's words and
// controls come with the beaker, not over the marker's frame.
TEST(M220001038, TheHeatingStepComesWithTheBeakerNotOverTheMarkersFrame) {
    onEachScreen({{1024, 600}, {1334, 750}, {2560, 1440}}, [](Driver& driver, int, int) {
        driver.launch("m220001038");
        driver.tap("시작하기");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("MarkerHint/Frame"));
        marker_kit::expectCardsDrawingIn(driver, "MarkerHint", "m220001038", "Beaker");
        EXPECT_TRUE(driver.isVisible("마커 없이 보기"));
        EXPECT_FALSE(driver.isVisible("ZoneBox"));
        EXPECT_FALSE(driver.isVisible("Slider_Heat"));
        driver.tap("마커 없이 보기");
        EXPECT_TRUE(driver.isVisible("ZoneBox"));
        EXPECT_TRUE(driver.isVisible("Slider_Heat"));
    });
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("ZoneBox"));
}

// The beaker, where the particles move as the water heats, stands whole between the step's panel at the top and the
// heating slider at the bottom, with its marker on the desk and without it, on a small tablet and on a wide phone, also
// once the hottest zone's words have grown the panel by a line: on the card the beaker's rim went under it.
TEST(M220001038, TheBeakerStandsBetweenTheStepsPanelAndTheSlider) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "with the card" : "without the card");
        onEachScreen({{1024, 600}, {1366, 768}, {2960, 1440}}, [&](Driver& driver, int, int) {
            driver.launch("m220001038");
            driver.tap("시작하기");
            if (withCard) {
                driver.marker("Beaker");
            } else {
                driver.tap("마커 없이 보기");
            }
            driver.wait(1);
            // At the start, and in the hottest zone, whose words take two lines.
            for (const float share : {0.f, 1.f}) {
                SCOPED_TRACE(share);
                if (share > 0) slide(driver, heatHandle, share);
                driver.wait(0.5f);
                Sight::lookAgain();
                const auto glass = Sight::screenArea(*driver.find("GlassWall"));
                const auto panel = Sight::screenArea(*driver.find("ZoneBox"));
                const auto slider = Sight::screenArea(*driver.find("Slider_Heat"));
                ASSERT_TRUE(glass && panel && slider);
                EXPECT_LE(glass->max().y, panel->y) << "the beaker's top under the step's panel";
                EXPECT_GE(glass->y, slider->max().y) << "the beaker's foot under the slider";
            }
        });
    }
}

// The thermometer beside the beaker reads cold before the water is heated, and rises as the slider heats it.
TEST(M220001038, TheThermometerReadsColdUntilTheWaterIsHeated) {
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    // The share of the tube's height that shows red down its middle.
    const auto filled = [&] {
        Sight::lookAgain();
        const auto tube = Sight::screenArea(*driver.find("Thermometer"));
        if (!tube) return 0.f;
        const Bitmap shot = Display::screenshot();
        const int x = int(tube->x + tube->width / 2);
        int red = 0;
        for (int y = int(tube->y); y < int(tube->max().y); ++y) {
            const Color pixel = shot.pixel(x, y);
            red += pixel.r > 0.7f && pixel.g < 0.4f;
        }
        return red / tube->height;
    };
    EXPECT_LT(filled(), 0.2f);
    slide(driver, heatHandle, 1);
    EXPECT_GT(filled(), 0.8f);
}

// The beaker over the lamp is open at the top: seen from above, the water and its particles show through the mouth,
// where a milky lid lay over them.
TEST(M220001038, TheBeakerIsOpenAtTheTop) {
    Driver driver;
    driver.launch("m220001038");
    driver.tap("시작하기");
    driver.marker("Beaker");
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "GlassWall");
}

}  // namespace vq::app::m220001038
