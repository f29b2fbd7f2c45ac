/*
 * Drives the running lesson through its marker, buttons and drags, and checks the state, the
 * positions and the drawn pixels that result. The fixture launches the lesson and waits for its
 * quit button before each test, so a marker shown then starts the guide at once. Two tests stand
 * apart: one launches a second driver to catch the title still showing, the other calls the
 * geometry functions without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "lessons/e16/e161001014/prism.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001014 {
namespace {

// Every test gets a new fixture object, and so its own driver and launch.
class E161001014 : public ::testing::Test {
protected:
    Driver driver;

    void SetUp() override {
        driver.launch("e161001014");
        driver.until("Btn_Quit");
    }
    PrismSpinner& spinner() { return *driver.get<PrismSpinner>("Prism"); }
    FlowManager& flow() { return *driver.get<FlowManager>("Flow"); }
    // Splits the drag into four equal moves, so that the turn builds up over several steps, then
    // waits for the light to be traced again. Negative pixels drag left and raise degree.
    void turnBy(float pixels) {
        driver.strokeAt({640, 300},
                        {Vec2(pixels / 4, 0), Vec2(pixels / 4, 0), Vec2(pixels / 4, 0), Vec2(pixels / 4, 0)});
        driver.wait(0.2f);
    }
};

TEST_F(E161001014, TheMarkerPlaysTheGuideThenADragTurnsThePrismAndMovesTheSpot) {
    EXPECT_EQ(Ar::mode(), ViewMode::HandheldAr);
    EXPECT_EQ(flow()._eGameState, eGameState::Init);
    driver.marker("Prism_Marker");
    // Long enough for the guide to have begun, short enough to find it still on screen.
    driver.wait(0.3f);
    EXPECT_EQ(flow()._eGameState, eGameState::Play);
    EXPECT_EQ(driver.get<CanvasGroup>("GuidePanel")->alpha(), 1);
    EXPECT_TRUE(driver.find("VoidMessage")->active()) << "the guide holds the screen";
    driver.waitFor([&] { return driver.get<CanvasGroup>("GuidePanel")->alpha() == 0; }, "the guide ends");
    EXPECT_EQ(driver.get<Image>("GuidePicture")->sprite()->name(), "PrismGuide_3") << "every picture was shown";
    EXPECT_FALSE(driver.find("VoidMessage")->active());

    EXPECT_TRUE(driver.isVisible("ShadowOnWall")) << "the lit bulb casts a spot";
    EXPECT_FALSE(driver.isVisible("LightInStrip")) << "the path waits for its button";
    driver.tap("Btn_LightWay");
    EXPECT_TRUE(driver.isVisible("LightInStrip"));
    EXPECT_TRUE(driver.isVisible("RayStrip_0"));
    EXPECT_TRUE(spinner().showWay);

    // Read before the drag, as update() overwrites check each frame.
    const float spot = spinner().check;
    turnBy(-160);
    // Starting from 0, a left drag raises degree, so no wrap disturbs the comparison.
    EXPECT_GT(spinner().degree, 10) << "a drag to the left turns the prism one way";
    EXPECT_NEAR(driver.find("SpinTarget")->localEuler().y, spinner().degree, 0.01f);
    EXPECT_GT(std::abs(spinner().check - spot), 0.05f) << "the spot moves along the wall";
    // Exact equality holds because traceLight assigns the same value to both.
    EXPECT_EQ(driver.find("ShadowOnWall")->localPosition().z, spinner().check);
}

// The incoming beam leaves the lit bulb itself, where it began a gap to the bulb's right, out of the air.
TEST_F(E161001014, TheBeamStartsAtTheBulb) {
    driver.marker("Prism_Marker");
    driver.waitFor([&] { return driver.get<CanvasGroup>("GuidePanel")->alpha() == 0; }, "the guide ends");
    driver.tap("Btn_LightWay");
    Sight::lookAgain();
    const Rect bulb = *Sight::screenArea(*driver.find("BulbLightOn")),
               beam = *Sight::screenArea(*driver.find("LightInStrip"));
    // Together the two checks put the beam's left edge between the bulb's left and right edges.
    EXPECT_LE(beam.x, bulb.max().x) << "the beam starts " << beam.x - bulb.max().x << " pixels right of the bulb";
    EXPECT_GE(beam.x, bulb.x) << "the beam starts behind the bulb";
}

TEST_F(E161001014, ATurnPastAFullCircleWrapsAndTheSpotLeavesTheWallBeyondItsEnds) {
    driver.marker("Prism_Marker");
    driver.wait(1.5f);
    bool hidden = false, shown = false;
    // Right drags lower degree from 0, so the first one already goes through the wrap from below
    // zero.
    for (int i = 0; i < 30; ++i) {
        turnBy(160);
        EXPECT_GE(spinner().degree, 0);
        // 360 itself is allowed, since turn() subtracts only above it.
        EXPECT_LE(spinner().degree, 360);
        const float z = spinner().check;
        // Repeats the open range from traceLight; the two must change together.
        const bool onWall = -1 < z && z < 1.4f;
        EXPECT_EQ(driver.find("ShadowOnWall")->active(), onWall)
            << "at " << spinner().degree << " the spot is at " << z;
        (onWall ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown && hidden) << "a whole turn casts the spot on the wall and past it";
}

TEST_F(E161001014, TheBulbDarkensTheWayAndTheSpotAndTheBackgroundCycles) {
    driver.marker("Prism_Marker");
    driver.wait(1.5f);
    driver.tap("Btn_LightWay");
    driver.tap("Btn_BulbOff");
    EXPECT_FALSE(driver.isVisible("LightInStrip"));
    EXPECT_FALSE(driver.find("ShadowOnWall")->active());
    EXPECT_TRUE(driver.isVisible("BulbLightOff"));
    EXPECT_TRUE(flow()._showLight) << "the choice to show the way outlasts the dark bulb";
    // This tap asks for the path while the bulb is dark, which clears the remembered choice. That
    // is why switching the bulb on next shows no path.
    driver.tap("Btn_LightWay");
    EXPECT_FALSE(flow()._showLight) << "with the bulb off the way cannot be shown";
    EXPECT_FALSE(spinner().showWay);
    driver.tap("Btn_BulbOn");
    EXPECT_FALSE(driver.isVisible("LightInStrip"));
    // Chosen again with the bulb lit, the path now survives switching off and on.
    driver.tap("Btn_LightWay");
    driver.tap("Btn_BulbOff");
    driver.tap("Btn_BulbOn");
    EXPECT_TRUE(driver.isVisible("LightInStrip")) << "the bulb brings the way back";
    EXPECT_TRUE(driver.isVisible("ShadowOnWall"));

    // The lesson starts at background 0, so the four taps lead to 1, 2, 0 and 1. In the third row
    // the ball is hidden and its colour is not compared.
    const struct {
        bool ball;
        Color color;
    } backgrounds[] = {{true, Color::black}, {true, Color::white}, {false, Color::white}, {true, Color::black}};
    for (const auto& expected : backgrounds) {
        driver.tap("Btn_Background");
        EXPECT_EQ(driver.find("SpaceBall")->active(), expected.ball) << flow().bgNumber();
        if (expected.ball) EXPECT_EQ(driver.get<Renderer>("SpaceBall")->material()->color(), expected.color);
    }
    // Set directly, because the button only counts upwards and cannot reach a number below 0.
    flow().setBgNumber(-1);
    EXPECT_EQ(flow().bgNumber(), 2);
    flow().setBgNumber(3);
    EXPECT_EQ(flow().bgNumber(), 0);
}

// On the white background the bulb's beam still shows against it on the way to the prism: its pixels stand out from
// what they cover without it, where a near-white beam vanished into the white.
TEST_F(E161001014, TheBeamShowsOnTheWhiteBackground) {
    driver.marker("Prism_Marker");
    driver.wait(1.5f);
    driver.tap("Btn_LightWay");
    // Two taps lead from 0 over black to white.
    driver.tap("Btn_Background");
    driver.tap("Btn_Background");
    ASSERT_EQ(flow().bgNumber(), 2);
    Sight::lookAgain();
    const Bitmap lit = Display::screenshot();
    // The areas are taken while the beam is drawn, before the next tap hides it.
    const std::vector<DrawnShape> beam = DrawnRecord::of(*driver.get<Renderer>("LightInStrip"));
    ASSERT_FALSE(beam.empty());
    // Hides the path and keeps the background, so the two screenshots can be compared pixel by
    // pixel.
    driver.tap("Btn_LightWay");
    ASSERT_FALSE(driver.isVisible("LightInStrip"));
    Sight::lookAgain();
    const Bitmap bare = Display::screenshot();
    std::vector<float> contrasts;
    for (const DrawnShape& shape : beam)
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y)
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x) {
                const float on = relativeLuminance(lit.pixel(x, y)), off = relativeLuminance(bare.pixel(x, y));
                // The areas are rectangles and may take in pixels the beam does not cover;
                // unchanged ones are left out. The ratio is the WCAG contrast formula: luminance 1
                // against 0.65 gives 1.05 / 0.70 = 1.5.
                if (lit.pixel(x, y) != bare.pixel(x, y))
                    contrasts.push_back((std::max(on, off) + 0.05f) / (std::min(on, off) + 0.05f));
            }
    // Must come before the median, which would index into an empty vector.
    ASSERT_FALSE(contrasts.empty());
    // Partial sorting is enough to put the median in its place. The median keeps a few strong or
    // faint edge pixels from deciding the result.
    std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
    EXPECT_GT(contrasts[contrasts.size() / 2], 1.5f) << "over " << contrasts.size() << " pixels";
}

TEST_F(E161001014, AMarkerSeenUnderTheTitleStartsNoGuide) {
    // The fixture's driver has already got past the title, so a second launch without that wait is
    // needed.
    Driver early;
    early.launch("e161001014");
    early.marker("Prism_Marker");
    early.wait(0.3f);
    EXPECT_GT(early.get<CanvasGroup>("TitleGroup")->alpha(), 0);
    EXPECT_EQ(early.get<FlowManager>("Flow")->_eGameState, eGameState::Init);
    EXPECT_EQ(early.get<CanvasGroup>("GuidePanel")->alpha(), 0);
}

// Uses TEST instead of the fixture, as these functions are static and need no lesson.
TEST(PrismGeometry, CrossingsAnglesAndTheCornersAtRest) {
    const Vec2 none = PrismSpinner::NULL_VECTOR2;
    const struct {
        Vec2 p1, p2, p3, p4, cross;
    } crossings[] = {
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}, {0.5f, 0.5f}},
        {{0, 0}, {1, 0}, {3, -1}, {3, -2}, {3, 0}},  // beyond both segments
        {{0, 0}, {1, 0}, {0, 1}, {2, 1}, none},      // parallel
    };
    // Compared exactly: the inputs and results are simple enough for float to hold without
    // rounding, and parallel lines return the constant itself.
    for (const auto& c : crossings) EXPECT_EQ(PrismSpinner::findCross(c.p1, c.p2, c.p3, c.p4), c.cross);
    // A quarter turn is π/2; mirroring p1 below the axis flips only the sign.
    EXPECT_NEAR(PrismSpinner::angleOfThreePoints({0, 1}, {0, 0}, {1, 0}), 1.5707963f, 1e-5f);
    EXPECT_NEAR(PrismSpinner::angleOfThreePoints({0, -1}, {0, 0}, {1, 0}), -1.5707963f, 1e-5f);
}

TEST_F(E161001014, AtRestTheLeftmostCornerIsTheOneAtAHundredAndFiftyDegrees) {
    driver.marker("Prism_Marker");
    driver.wait(0.5f);
    // The angles below hold only without a turn, so the test stops here otherwise.
    ASSERT_EQ(spinner().degree, 0);
    const float D = PrismSpinner::VERTEX_DISTANCE;
    // ANGLE_COR plus 0, 120 and 240 degrees, written out so that a changed constant is noticed.
    const float angles[] = {29.5f, 149.5f, 269.5f};
    const Vec2 corners[] = {spinner().vertex1, spinner().vertex2, spinner().vertex3};
    for (int i = 0; i < 3; ++i) {
        const float theta = angles[i] / 57.29578f;
        EXPECT_NEAR(corners[i].x, D * std::cos(theta), 1e-5f);
        EXPECT_NEAR(corners[i].y, -D * std::sin(theta), 1e-5f);
    }
    // At rest vertex2 lies at x of about -0.27 and vertex3 close to 0.
    EXPECT_LT(spinner().vertex2.x, spinner().vertex3.x);
    // The tolerance accepts an entry from -0.25 to 0.05.
    EXPECT_NEAR(driver.find("V4")->localPosition().x, -0.1f, 0.15f) << "the beam enters on the left face";
    EXPECT_LT(driver.find("V4")->localPosition().x, driver.find("V5")->localPosition().x);
}

// The bulb, the prism and the wall stand on the table, each reaching down to its top, where the prism hovered high
// over a mat that lay short of the bulb's stand and of the wall, both hanging in the air beside it.
TEST_F(E161001014, TheBulbThePrismAndTheWallStandOnTheTable) {
    driver.marker("Prism_Marker");
    driver.wait(1.5f);
    const auto box = [&](const char* name) { return driver.get<Renderer>(name)->bounds(); };
    const Bounds table = box("Table");
    const float top = table.max().y;
    for (const char* part : {"BulbStand", "PrismFoot", "Wall"}) {
        const Bounds standing = box(part);
        // The small margin forgives rounding; a part may reach below the tabletop but not float
        // above it.
        EXPECT_LE(standing.min().y, top + 0.01f) << part << " reaches down to the table";
        EXPECT_GT(standing.max().y, top) << part << " stands above it";
        // Its whole foot: the wall ran past the table's front and back edges into the air.
        EXPECT_TRUE(table.min().x < standing.min().x && standing.max().x < table.max().x)
            << part << " stands over the table";
        EXPECT_TRUE(table.min().z < standing.min().z && standing.max().z < table.max().z)
            << part << " stands over the table along its whole length";
    }
    // Checked in both directions, so neither a gap nor an overlap above 0.02 passes.
    EXPECT_NEAR(box("SpinTarget").min().y, box("PrismFoot").max().y, 0.02f) << "the prism rests on its foot";
    EXPECT_LT(box("PrismFoot").max().y, box("LightInStrip").min().y) << "the beam passes over the foot";
}

}  // namespace
}  // namespace vq::app::e161001014
