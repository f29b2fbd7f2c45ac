#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e100001092 {

namespace {

using state_lesson::tapWhenEnabled;

/// The mark that the pointer is nearest to, in grams.
int reading(Driver& driver) {
    const float zero = driver.find("Mark_0")->position().y;
    const float step = zero - driver.find("Mark_1")->position().y;
    return 10 * roundToInt((zero - driver.find("Hook")->position().y) / step);
}

/// Weighing is reading the marks beside the pointer; they read from where the scale first stands, far from the stand.
void expectTheMarksToRead(Driver& driver) {
    for (int mark = 0; mark <= 10; ++mark) {
        const String name = formatText("Mark_{0}", mark);
        EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
    }
    EXPECT_GE(letterPixels(*driver.get<Text3D>("Unit"), *Camera::main()), ScreenCheck::smallestLetters);
}

void hangAndZero(Driver& driver) {
    driver.until("UI_Detail_Spring_2_1");
    driver.untilHidden("UI_Detail_Spring_2_1");
    driver.drag("Scale", "BoxCollider");
    driver.until("UI_Detail_Spring_3");
    driver.untilHidden("UI_Detail_Spring_3");
    driver.tap("Obj_Spring_Cap");
    EXPECT_EQ(reading(driver), 20);
    tapWhenEnabled(driver, "Btn_Spring_Left");
    tapWhenEnabled(driver, "Btn_Spring_Left");
    driver.until("UI_Detail_Spring_3_1");
    EXPECT_EQ(reading(driver), 0);
}

/// From the launch to the scale to hang: the marker, the six parts opened and the three names in their places.
void nameTheParts(Driver& driver) {
    driver.launch("e100001092");
    driver.marker("SpringScale");
    tapWhenEnabled(driver, "Btn_Start");
    for (int part = 1; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));
    tapWhenEnabled(driver, "Btn_Spring1");
    for (const String number : {"1", "2", "3"}) {
        driver.tap("Btn_Spring" + number);
        driver.tap("Btn_Part" + number);
    }
}

/// Where the reading painted on a reading button leaves its ink on the screen.
Rect readingOnTheScreen(Driver& driver, const String& button) {
    const Shared<Texture> picture = driver.get<Image>(button)->sprite();
    const List<std::pair<String, Rect>> inks = paintedTexts(*picture);
    EXPECT_EQ(inks.size(), 1u) << button;
    const Rect ink = inks.empty() ? Rect() : inks[0].second;
    const Rect area = *Sight::screenArea(*driver.find(button));
    const Vec2 scale(area.width / picture->paintedSize().x, area.height / picture->paintedSize().y);
    return Rect(area.x + ink.x * scale.x, area.y + ink.y * scale.y, ink.width * scale.x, ink.height * scale.y);
}

}  // namespace

TEST(E100001092, NamesZeroesAndWeighs) {
    Driver driver;
    driver.launch("e100001092");
    driver.marker("SpringScale");  // lying there before anybody asks for it
    tapWhenEnabled(driver, "Btn_Start");
    for (int part = 1; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));

    tapWhenEnabled(driver, "Btn_Spring1");
    driver.tap("Btn_Part2");
    EXPECT_EQ(driver.text("Btn_Part2"), "");
    for (const String number : {"1", "2", "3"}) {
        driver.tap("Btn_Spring" + number);
        driver.tap("Btn_Part" + number);
    }
    EXPECT_EQ(driver.text("Btn_Part2"), "표시 자");

    hangAndZero(driver);
    tapWhenEnabled(driver, "Btn_3_1_Chu30g");
    driver.until("UI_Warning_Spring");
    EXPECT_EQ(reading(driver), 30);

    // A weighing during the hint's wait must not lose its callback.
    driver.until("UI_Detail_Spring_6");
    driver.wait(3);
    driver.tap("Btn_Spring_Chu_70g");
    tapWhenEnabled(driver, "Btn_Spirng_Example_30g");
    driver.until("Btn_Spirng_Example_30g/Wrong");
    for (const int grams : {70, 30, 50}) {
        tapWhenEnabled(driver, formatText("Btn_Spring_Chu_{0}g", grams));
        driver.wait(2.1f);
        EXPECT_EQ(reading(driver), grams);
        driver.tap(formatText("Btn_Spirng_Example_{0}g", grams));
    }

    tapWhenEnabled(driver, "Btn_ReStart");
    hangAndZero(driver);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E100001092, TheNumbersAndTheNamesSayWhatToDoWhileTheyWaitForThePupil) {
    Driver driver;
    driver.launch("e100001092");
    driver.marker("SpringScale");
    tapWhenEnabled(driver, "Btn_Start");
    tapWhenEnabled(driver, "Btn_Spring_Part1");
    tapWhenEnabled(driver, "Btn_Spring_Part2");
    EXPECT_TRUE(driver.isVisible("번호를 모두 눌러 용수철저울 각 부분의 이름과 하는 일을 알아봅시다."));
    for (int part = 3; part <= 6; ++part) tapWhenEnabled(driver, formatText("Btn_Spring_Part{0}", part));
    tapWhenEnabled(driver, "Btn_Spring1");
    driver.tap("Btn_Part2");
    EXPECT_TRUE(driver.isVisible("이름을 하나 고른 다음, 알맞은 빈칸을 눌러 보세요."));
}

TEST(E100001092, TheScaleReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    nameTheParts(driver);
    driver.until("UI_Detail_Spring_2_1");
    {
        SCOPED_TRACE("before the scale hangs on the stand");
        expectTheMarksToRead(driver);
    }
    hangAndZero(driver);
    tapWhenEnabled(driver, "Btn_3_1_Chu30g");
    driver.until("UI_Detail_Spring_6");
    expectTheMarksToRead(driver);
}

// The right and wrong marks stand on the end of the reading that the pupil chose, where the right mark's ring lay on
// the middle of "70 g" and left "0 g" to read.
TEST(E100001092, TheMarksLeaveTheChosenReadingWhole) {
    Driver driver;
    nameTheParts(driver);
    hangAndZero(driver);
    tapWhenEnabled(driver, "Btn_3_1_Chu30g");
    driver.until("UI_Detail_Spring_6");
    for (const auto& [grams, reading, mark] :
         {std::tuple{70, "Btn_Spirng_Example_30g", "Wrong"}, std::tuple{70, "Btn_Spirng_Example_70g", "Right"}}) {
        SCOPED_TRACE(reading);
        tapWhenEnabled(driver, formatText("Btn_Spring_Chu_{0}g", grams));
        tapWhenEnabled(driver, reading);
        const String shown = String(reading) + "/" + mark;
        driver.until(shown, 4);
        Sight::lookAgain();
        const Rect words = readingOnTheScreen(driver, reading);
        const Rect ink = *Sight::screenArea(*driver.find(shown));
        EXPECT_FALSE(ink.overlaps(words)) << "the mark on the reading";
        driver.untilHidden(shown, 3);
    }
}

}  // namespace vq::app::e100001092

namespace vq::app::e100001092 {

// The catalogue's card, its three previews and the title's emblem show a spring scale, hung from the stand, turned
// to zero and weighing a weight, where a pan balance stood for the lesson, a bolt for the zeroing and the detail's
// third tile was the catalogue's placeholder.
TEST(E100001092, TheCatalogueAndTheTitleShowASpringScale) {
    Driver driver;
    expectDrawnPreviews(driver, "e100001092", 3, {{0, "스탠드에 걸기"}, {1, ""}, {2, "추의 무게 재기"}});
    const auto spring = [](const Figure& figure) { return figure.line.size() >= 20; };
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SC/e100001092");
    EXPECT_TRUE(thumbnail->draw.any(spring)) << "the spring";
    tapWhenEnabled(driver, "Btn_Start");  // the title has shown by now
    const Ref<Node> emblem = driver.find("UI_Title/Content/Emblem");
    EXPECT_EQ(emblem->childCount(), 1) << "no emoji";
    const Shared<Texture> picture = driver.get<Image>("UI_Title/Content/Emblem/Scale")->sprite();
    EXPECT_TRUE(picture->draw.any(spring)) << "the spring";
}

// The guide that asks for the marker, and the printed marker card, show the spring scale, where a pan balance stood
// on both.
TEST(E100001092, TheMarkersGuideAndCardShowASpringScale) {
    Driver driver;
    driver.launch("e100001092");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("UI_Marker/Frame/Picture");
    const Shared<Texture> guide = driver.get<Image>("UI_Marker/Frame/Picture")->sprite();
    EXPECT_EQ(guide->emoji, "");
    EXPECT_TRUE(guide->draw.any([](const Figure& figure) { return figure.line.size() >= 20; })) << "the spring";
    image_target::expectNoPictureShows("e100001092", "⚖", "SpringScale");
}

}  // namespace vq::app::e100001092
