#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/drawn_record.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e100001093 {

namespace {

using state_lesson::tapWhenEnabled;

/// What the top of the red column shows on the scale.
int degrees(Driver& driver) {
    const float zero = driver.find("Mark_0")->position().y;
    const float hundred = driver.find("Mark_10")->position().y;
    const Bounds column = driver.get<Renderer>("Column")->bounds();
    return roundToInt(100 * inverseLerp(zero, hundred, column.max().y));
}

void setUpTheInstruments(Driver& driver) {
    driver.launch("e100001093");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Thermometer");
    for (const char* name : {"Btn_Part_Name3", "Btn_Part_Name1", "Btn_Part_Name2"}) tapWhenEnabled(driver, name);
    driver.until("Obj_Alcohol_Thermometer");
    driver.drag("Obj_Alcohol_Thermometer", "Alcohol_Collider");
    driver.until("Obj_Beaker");
    driver.drag("Obj_Beaker", "Beaker_Collider");
    driver.until("UI_Alchohl_ZoomImg");
}

/// The numbers of the scale that the magnifier's camera draws cut at the edge of its picture, one a line, with the
/// reading of the column then: once the lens has come to rest over it, half a second after the column.
std::string numbersCutInTheLens(Driver& driver) {
    driver.wait(0.5f);
    Sight::lookAgain();
    std::string cut;
    for (int mark = 0; mark <= 10; ++mark) {
        const Ref<Text3D> number = driver.get<Text3D>(formatText("Mark_{0}", mark));
        for (const DrawnShape& shape : DrawnRecord::of(*number)) {
            const Rect whole = shape.whole;
            if (shape.inTexture && shape.area.width * shape.area.height < 0.99f * whole.width * whole.height)
                cut += formatText("{0} at {1} ℃, {2} of {3}\n", mark * 10, degrees(driver), shape.area, whole);
        }
    }
    return cut;
}

}  // namespace

TEST(E100001093, ReadsTheThermometerAndMeasuresBothBeakers) {
    Driver driver;
    setUpTheInstruments(driver);
    EXPECT_EQ(degrees(driver), 16);
    driver.until("물의 온도는 약 21 ℃");
    EXPECT_EQ(degrees(driver), 21);

    tapWhenEnabled(driver, "Btn_Eye1");
    EXPECT_FALSE(driver.isVisible("UI_Excellent_Img"));
    tapWhenEnabled(driver, "Btn_Eye2");
    EXPECT_TRUE(driver.isVisible("UI_Excellent_Img"));

    for (const bool isRight : {false, true}) {
        for (const int beaker : {1, 2}) {
            tapWhenEnabled(driver, formatText("Btn_Beaker_{0}", beaker));
            const String answer = formatText("Btn_Beaker_Answer{0}", isRight ? beaker : 3 - beaker);
            tapWhenEnabled(driver, answer);
            EXPECT_TRUE(driver.isVisible(answer + (isRight ? "/Right" : "/Wrong")));
            EXPECT_EQ(driver.text(answer).starts_with(toText(degrees(driver)) + " ℃"), isRight);
        }
    }

    tapWhenEnabled(driver, "Btn_First");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E100001093, GoingBackLeavesNothingOfTheStepOverTheMarkerScreen) {
    Driver driver;
    setUpTheInstruments(driver);
    driver.untilHidden("UI_Detail_Alcohol_5");
    driver.wait(1);
    driver.marker("-");
    driver.tap("Btn_Prev");
    driver.tap("Btn_Prev");
    driver.wait(30);
    EXPECT_EQ(driver.text("Panels"), "");
    EXPECT_TRUE(driver.isVisible("UI_Marker"));

    driver.marker("Thermometer");
    driver.until("Alcochol_Img", 1);
    driver.tap("Btn_Prev");  // with the marker still in view
    driver.until("Alcochol_Img", 1);
}

// On a 4:3 tablet the numbers of the thermometer's scale, which the pupil reads the water's temperature by, stood 11
// pixels high as it hung in the beaker, and on a small tablet 10: they read on both, within the thermometer's glass.
// On the small tablet the ℃ over the scale stood 10 pixels high, and the numbers 11, as the thermometer was brought
// out to be hung: every word reads on the way there too.
TEST(E100001093, TheScalesNumbersReadOnATablet) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        setUpTheInstruments(driver);
        driver.wait(1);
        const Rect glass = *Sight::screenArea(*driver.find("Obj_Alcohol_Glass"));
        for (int mark = 0; mark <= 10; ++mark) {
            const String name = formatText("Mark_{0}", mark);
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), 12) << name;
            const Rect number = *Sight::screenArea(*driver.find(name));
            EXPECT_EQ(glass.intersection(number), number) << name << " runs off the glass";
        }
    }
}

// The magnifier showed the scale's numbers cut at its edges wherever the column rested: at 16 ℃ the 30 at its top,
// in the quiz the 40. Wherever the column rests, what it shows of the numbers stands whole in the lens.
TEST(E100001093, TheMagnifierShowsItsNumbersWhole) {
    Driver driver;
    setUpTheInstruments(driver);
    driver.wait(1);
    std::string cut = numbersCutInTheLens(driver);
    driver.until("물의 온도는 약 21 ℃");
    cut += numbersCutInTheLens(driver);
    tapWhenEnabled(driver, "Btn_Eye2");
    for (const int beaker : {1, 2}) {
        const String button = formatText("Btn_Beaker_{0}", beaker), answer = formatText("Btn_Beaker_Answer{0}", beaker);
        driver.until(button);
        driver.waitFor([&] { return driver.get<Button>(button)->interactable; }, button + " to take clicks");
        cut += numbersCutInTheLens(driver);
        driver.tap(button);
        driver.waitFor([&] { return driver.get<Button>(answer)->interactable; }, answer + " to take clicks");
        cut += numbersCutInTheLens(driver);
        driver.tap(answer);
    }
    EXPECT_EQ(cut, "");
}

// The catalogue's third preview draws the thermometer dipped in the steaming water of one beaker beside the other,
// where a question mark stood for the beakers' quiz: whole inside the card, with its words on the tag. The first two,
// where a thermometer and a pair of eyes stood, draw the thermometer hung in the beaker and the eye level with the
// column's top.
TEST(E100001093, DrawsTheBeakersQuizInItsPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e100001093", 3, {{0, ""}, {1, ""}, {2, "비커 물의 온도 맞히기"}});
}

}  // namespace vq::app::e100001093
