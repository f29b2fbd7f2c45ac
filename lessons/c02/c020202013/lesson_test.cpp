#include <gtest/gtest.h>

#include "engine/render/stand_in/picture.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c020202013 {

namespace {

/// From the card laid, through the welcome's two pages, to the way to the paintings taken.
void toThePaintings(Driver& driver) {
    driver.launch("c020202013");
    driver.marker("Marker");
    driver.until("환영해요");
    driver.tap("Btn_Next");
    driver.tap("Btn_Next");
    driver.tap("그림 보러 가기");
}

}  // namespace

TEST(C020202013, LeadsThroughThePaintingsDirectlyAndByAnExplanation) {
    Driver driver;
    toThePaintings(driver);
    driver.tap("BackButton");
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("PictureTitle_1")) << "the delayed opening comes too late";
    driver.tap("Btn_Next");
    driver.tap("Btn_Next");
    driver.tap("그림 보러 가기");
    driver.until("PictureTitle_1");
    EXPECT_FALSE(driver.isVisible("LeftButton"));
    driver.tap("다음 그림");
    driver.tap("Btn_Next");
    driver.until("InfoButtonGuide");
    driver.tap("InfoButton");
    EXPECT_TRUE(contains(driver.text("PicturePopup_2"), "갓을 쓴"));
    driver.tap("Btn_Close");

    driver.tap("BackButton");
    driver.until("InfoButton");
    driver.tap("InfoButton");
    driver.tap("Btn_Way2");
    driver.tap("더 살펴보기");
    driver.until("화가의 손길");
    driver.tap("명화 보기");
    driver.until("PictureTitle_3");
    driver.tap("다음 그림");
    EXPECT_FALSE(driver.isVisible("RightButton"));
    driver.wait(1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// The button beside an explanation's picture stands clear of it, from 4:3 to 21:9.
TEST(C020202013, TheButtonBesideAnExplanationsPictureStandsClearOfIt) {
    const auto sizes = {std::pair(1024, 768), std::pair(2960, 1848), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int width, int) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the button is asked below
        driver.launch("c020202013");
        driver.marker("Marker");
        driver.until("환영해요");
        driver.tap("Btn_Next");
        driver.tap("Btn_Next");
        driver.until("InfoButton");
        driver.tap("InfoButton");
        for (const char* way : {"Btn_Way1", "Btn_Way2"}) {
            const String popup = way == String("Btn_Way1") ? "Popup_3_1" : "Popup_3_2";
            if (way != String("Btn_Way1")) {
                driver.tap("BackButton");
                driver.until("InfoButton");
                driver.tap("InfoButton");
            }
            driver.tap(way);
            driver.until(popup + "_Button");
            const Rect button = *Sight::screenArea(*driver.find(popup + "_Button"));
            EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find(popup + "_Tween_0")))) << popup;
            EXPECT_LE(button.max().x, float(width)) << popup;
        }
    });
}

/// The paintings show what their words ask the pupil to look for: in 김홍도의 씨름 the two wrestlers amid the onlookers
/// sitting round them and the boy who sells 엿 apart from them, in 고흐의 해바라기 many sunflowers in a vase, where a
/// lone emoji of two wrestlers and a lone sunflower stood for them.
TEST(C020202013, ThePaintingsShowWhatTheirWordsSpeakOf) {
    Driver driver;
    toThePaintings(driver);
    driver.until("PictureTitle_1");
    const auto figures = [&](const char* popup) {
        driver.tap("InfoButton");
        driver.until(popup);
        const Shared<Texture> painting = driver.get<Image>(String(popup) + "/Window/Picture")->sprite();
        List<Figure> drawn = static_cast<const PictureStandIn&>(*painting).draw;
        driver.tap(String(popup) + "/Window/Btn_Close");
        return drawn;
    };
    const auto those = [](const List<Figure>& drawn, std::initializer_list<const char*> emoji) {
        List<Figure> found;
        for (const Figure& figure : drawn) {
            for (const char* each : emoji) {
                if (figure.text == each) found.add(figure);
            }
        }
        return found;
    };

    const List<Figure> ssireum = figures("PicturePopup_1");
    const List<Figure> wrestlers = those(ssireum, {"🤼"});
    ASSERT_EQ(wrestlers.size(), 1);
    const Vec2 ring = wrestlers[0].at;
    const List<Figure> onlookers = those(ssireum, {"👴", "🧔", "👨"});
    EXPECT_GE(onlookers.size(), 8);
    int left = 0, right = 0, above = 0, below = 0;
    for (const Figure& onlooker : onlookers) {
        left += onlooker.at.x<ring.x - 150, right += onlooker.at.x> ring.x + 150;
        above += onlooker.at.y<ring.y - 100, below += onlooker.at.y> ring.y + 100;
    }
    EXPECT_TRUE(left && right && above && below) << "the onlookers sit round the wrestlers";
    EXPECT_EQ(those(ssireum, {"🧒"}).size(), 1) << "the boy who sells 엿";

    driver.tap("다음 그림");
    driver.tap("다음 그림");
    driver.until("PictureTitle_3");
    EXPECT_GE(those(figures("PicturePopup_3"), {"🌻"}).size(), 5);
}

}  // namespace vq::app::c020202013
