#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "frameworks/state_lesson/gestures.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"

namespace vq::app::e100001095 {

namespace {

/// Where the ray of sunlight that grazes the stick's top meets the board.
Vec3 shadowTip(Driver& driver) {
    const Vec3 top = driver.find("Obj_SunLine")->position();
    const Vec3 light = driver.find("Obj_SunLight")->forward();
    return top + light * ((driver.find("Obj_SunAnglrator")->position().y - top.y) / light.y);
}

void slideToTheShadowsTip(Driver& driver, const String& tool) {
    driver.waitFor([&] { return driver.get<state_lesson::TovinDragMove>(tool)->zFlag; }, tool + " to come free");
    driver.strokeAt({900, 300}, {Vec2(-420, 0)});
    EXPECT_LT(distance(driver.find(tool)->position(), shadowTip(driver)), 0.02f) << tool;
}

/// Lays the marker and drags the meter from the back of the table onto the flat spot, for the shadow's arrow: as far
/// down the table on any screen, which shows the table as high as it is.
void setUpTheMeter(Driver& driver) {
    driver.launch("e100001095");
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("SunMeter");
    driver.wait(8);
    const float pixels = Screen::height() / 720.0f;
    driver.stroke("Obj_SunProtractor", {Vec2(0, -330 * pixels)});
    driver.until("UI_Warnning", 1);
    driver.until("UI_Des_Mission");
    driver.untilHidden("UI_Des_Mission");
    driver.stroke("Obj_SunProtractor", {Vec2(0, -80 * pixels)});
    driver.until("UI_SunArrow", 1);
}

}  // namespace

// With the letter sizes checked at every step, on a wide screen, a small tablet and a 2:1 phone, the scale's numbers
// give way while the meter waits at the back of the table and read on the flat spot: they stood 4 to 9 px high at the
// back, and on the phone, seen aslant there, 7 px.
TEST(E100001095, TheScalesNumbersReadWhereThePupilReadsThem) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        setUpTheMeter(driver);
        for (int mark = 0; mark < 5; ++mark) EXPECT_TRUE(driver.isVisible(formatText("Mark_{0}", mark))) << mark;
    }
}

// As the shadow's length is read, the sign's arrow points down at the shadow's tip on a wide screen, both tablets and a
// 2:1 phone, where it stood 11 px left of it on the wide screen, 16 px on the phone, and on a 4:3 tablet 23 px right of
// it, over the bare scale a centimetre past the tip.
TEST(E100001095, TheShadowsArrowPointsAtItsTip) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        setUpTheMeter(driver);
        driver.wait(1);
        Sight::lookAgain();
        const Rect arrow = *Sight::screenArea(*driver.find("UI_SunArrow/Arrow"));
        const Vec3 tip = Camera::main()->worldToScreen(shadowTip(driver));
        EXPECT_NEAR(arrow.center().x, tip.x, 3) << "the arrow stands beside the tip";
        EXPECT_GE(arrow.min().y, tip.y - 1) << "the arrow reaches below the tip";
        EXPECT_LE(arrow.min().y, tip.y + 8) << "the arrow stands high over the tip";
    }
}

// On a wide screen and a small tablet, the readings card stands clear of the protractor's arc as it waits at the right
// end of the scale: the card covered its upper right, about 120°.
TEST(E100001095, TheReadingsLeaveTheProtractorsArcClear) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        setUpTheMeter(driver);
        slideToTheShadowsTip(driver, "Obj_SunAnglrator");
        slideToTheShadowsTip(driver, "Obj_SunLineRig");
        driver.waitFor([&] { return driver.get<state_lesson::TovinDragMove>("Obj_SunAnglrator")->zFlag; },
                       "the protractor to come free");
        driver.until("Readings");
        driver.step();
        Sight::lookAgain();
        const Rect card = *Sight::screenArea(*driver.find("Readings"));
        const Ref<Node> face = driver.find("Obj_SunAnglrator/Face");
        for (int degrees = 0; degrees <= 180; degrees += 10) {
            // The arc's outer ticks, about the middle of the quad's lower edge.
            const Vec3 onArc(0.43f * std::cos(toRadians(float(degrees))),
                             -0.225f + 0.43f * std::sin(toRadians(float(degrees))), 0);
            const Vec3 seen = Camera::main()->worldToScreen(face->toWorldPoint(onArc));
            EXPECT_FALSE(card.contains(Vec2(seen.x, seen.y))) << "the card covers the arc at " << degrees << "°";
        }
    }
}

// The catalogue's first preview draws the meter in the sun, the stick and its shadow on the scaled board and the thread
// from the stick's top to the shadow's tip on the protractor, whole inside the card with its words on the tag, where a
// set square stood for it; the second the day's three lines as the result draws them, where a rising chart stood for
// them, and the third the stick's shadow along the scale, where a ruler without a shadow stood for it.
TEST(E100001095, DrawsTheMeterTheDayAndTheShadowInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e100001095", 3, {{0, "태양 고도 재기"}, {1, ""}, {2, ""}});
}

TEST(E100001095, MeasuresTheSunThroughTheDay) {
    Driver driver;
    setUpTheMeter(driver);
    slideToTheShadowsTip(driver, "Obj_SunAnglrator");
    slideToTheShadowsTip(driver, "Obj_SunLineRig");

    String altitudes;
    for (int time = 0; time < 7; ++time) {
        slideToTheShadowsTip(driver, "Obj_SunAnglrator");
        slideToTheShadowsTip(driver, "Obj_SunLineRig");
        altitudes += driver.text("Txt_Godo") + " ";
    }
    EXPECT_EQ(altitudes, "35 44 50 52 49 42 33 ");
    EXPECT_EQ(driver.text("Txt_Cm"), "15.4");
    EXPECT_EQ(trim(driver.text("Txt_Ondo")), "27.1");

    for (int graph = 1; graph <= 3; ++graph) state_lesson::tapWhenEnabled(driver, "Btn_Result_Next");
    driver.wait(20);
    EXPECT_TRUE(driver.isVisible("Graph_4"));
    EXPECT_FALSE(driver.isVisible("Btn_Result_Next"));
    // Alone on the page, without the next button or the caption, the last graph stands in the middle of the screen,
    // where it stood 30 px left of it.
    Sight::lookAgain();
    const Vec2 middle = Sight::screenArea(*driver.find("Graph_4"))->center();
    EXPECT_NEAR(middle.x, Screen::width() / 2.0f, 1);
    EXPECT_NEAR(middle.y, Screen::height() / 2.0f, 1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::e100001095
