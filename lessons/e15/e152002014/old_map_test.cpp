#include <gtest/gtest.h>

#include "lessons/e15/e152002014/old_map.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002014 {
namespace {

class E152002014 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002014");
        driver.until("Btn_Quit");
        driver.marker("OldMap");
        driver.until("Btn_Compare", 5);
    }

    Ref<contentsmanager> hub() { return driver.get<contentsmanager>("Hub"); }
    Ref<lookatonebookctrl> oneBook() { return driver.get<lookatonebookctrl>("OneBook"); }
    Ref<makejidoctrl> making() { return driver.get<makejidoctrl>("Making"); }
    void untilExplained(const String& text, float timeout) {
        driver.waitFor([&] { return driver.text("CompareExplain").find(text) != String::npos; }, text, timeout);
    }
    /// Screen pixels as long as so many of the canvas's units of that node.
    float pixels(const String& name, float units) {
        return units * Canvas::of(*driver.find(name))->root().scaleFactor();
    }
    /// Slides a slider's handle past its far end, by a quarter more than its track as the canvas draws it.
    void slideToEnd(const String& slider) {
        const String area = slider + "/Handle Slide Area";
        const float track = pixels(area, driver.get<UiRect>(area)->rect().width);
        driver.stroke(area + "/Handle", {Vec2(1.25f * track, 0)});
    }
    /// For what may lie off the screen while the marker is in view.
    void untilShown(const String& name, float timeout) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    void goHome() {
        driver.tap("Btn_Home");
        driver.step();
        EXPECT_TRUE(driver.isVisible("Btn_Compare"));
        EXPECT_FALSE(driver.isVisible("Btn_Home"));
        EXPECT_EQ(hub()->state, contentstate::menu0);
    }

    Driver driver;
};

TEST_F(E152002014, TheComparisonBlinksTheMarksRaisesTheReliefAndHomeStopsItAtOnce) {
    driver.tap("Btn_Compare");
    EXPECT_TRUE(driver.isVisible("AllOpenMap"));
    driver.waitFor([&] { return driver.isVisible("CompareExplain"); }, "the first explanation", 6);
    driver.tap("Btn_Home");
    driver.wait(12);
    EXPECT_FALSE(driver.isVisible("CompareExplain")) << "home stops the sequence";
    EXPECT_FALSE(driver.isVisible("MapPoint_0"));
    EXPECT_EQ(driver.find("SeoulMap")->localScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(driver.find("SeoulMap")->active());

    driver.tap("Btn_Compare");
    untilExplained("가장 정확하고", 6);
    driver.waitFor([&] { return !driver.find("AllOpenMap")->active(); }, "the whole map to go", 3);
    EXPECT_NEAR(driver.find("SeoulMap")->localScale().x, 10, 1e-3);
    EXPECT_TRUE(driver.get<comparemapctrl>("Compare")->isseoul);
    EXPECT_EQ(hub()->armarkerobject->startTargetPoint, driver.find("StartPoint_9"));

    // Drawn over the marker in view, not only seen from straight above in the free view.
    EXPECT_TRUE(ArCamZoomRotation::Instance()->isTracking);
    const auto region = driver.get<Renderer>("Region");
    const Vec3 at = driver.get<Camera>("OrbitCamera")->worldToScreen(region->node().position());
    const auto pixelAt = [&] {
        const Bitmap shot = Display::screenshot();
        const Vec2 share = at.xy() / Screen::size();
        return shot.pixel(int(share.x * shot.width()), int(share.y * shot.height()));
    };
    const Color drawn = pixelAt();
    region->setEnabled(false);
    driver.step();
    const Color without = pixelAt();
    region->setEnabled(true);
    EXPECT_GT(std::abs(drawn.r - without.r) + std::abs(drawn.g - without.g) + std::abs(drawn.b - without.b), 0.1f)
        << "the Seoul region is drawn over the marker";

    untilExplained("톱니 모양", 11);
    driver.waitFor([&] { return driver.isVisible("MapPoint_0"); }, "the mountain mark", 1);
    untilExplained("두 가닥의 선", 9);
    driver.waitFor([&] { return driver.isVisible("MapPoint_1"); }, "the river mark", 1);
    untilExplained("눈금을 넣어", 11);
    untilExplained("기호를 써서", 9);
    driver.waitFor([&] { return driver.isVisible("MapPoint_3"); }, "the town mark", 1);
    untilExplained("3D 지도를 비교", 6);
    untilExplained("위치는 약간 다르지만", 7);
    driver.until("Slider_Relief", 1);
    EXPECT_FALSE(driver.isVisible("NameCanvas_Seoul"));

    slideToEnd("Slider_Relief");
    driver.step();
    EXPECT_NEAR(driver.find("SeoulMountain")->localPosition().y, 0.243f, 1e-3);
    EXPECT_TRUE(driver.isVisible("NameCanvas_Seoul"));
    EXPECT_TRUE(ArCamZoomRotation::Instance()->enabled()) << "letting go of the slider frees the view again";

    goHome();
    EXPECT_FALSE(driver.isVisible("Slider_Relief"));
    EXPECT_EQ(driver.get<Slider>("Slider_Relief")->value(), 0);
    EXPECT_EQ(driver.find("SeoulMountain")->localPosition().y, 0);
    EXPECT_EQ(ArCamZoomRotation::Instance()->minDistance, 0.5f);
    EXPECT_EQ(hub()->armarkerobject->startTargetPoint, driver.find("StartPoint"));
}

// The content closed in the middle of the comparison ends it: opened again, the intro menu stands there, where the
// comparison's last words and its lit mark stayed for good.
TEST_F(E152002014, TheContentClosedDuringTheComparisonOpensOnTheMenu) {
    driver.tap("Btn_Compare");
    untilExplained("산줄기를 굵게", 30);
    driver.tap("Btn_CloseContent");
    driver.wait(1);
    driver.marker("-");
    driver.marker("OldMap");
    driver.until("Btn_Compare", 5);
    EXPECT_FALSE(driver.isVisible("CompareExplain"));
    EXPECT_FALSE(driver.isVisible("MapPoint_0"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    EXPECT_EQ(hub()->state, contentstate::menu0);
    driver.tap("Btn_Compare");
    untilExplained("가장 정확하고", 6);
}

TEST_F(E152002014, TheListSnapsToABookThatOpensFoldsAndRaisesItsMountains) {
    driver.tap("Btn_OneBook");
    EXPECT_EQ(driver.text("BookLabels"), "1\n첩");
    driver.until("Btn_Open", 11);

    // To the last book, past the end of the list, and back by two books.
    driver.stroke("ListBook_3", {Vec2(0, 900), Vec2(0, 900), Vec2(0, 900)});
    driver.wait(1);
    EXPECT_EQ(oneBook()->SeasonIndex, 0);
    EXPECT_EQ(oneBook()->currentnum, 21);
    driver.stroke("ListBook_21", {Vec2(0, -pixels("ListBook_21", 2 * lookatonebookctrl::step + 20))});
    driver.wait(1);
    EXPECT_EQ(oneBook()->SeasonIndex, -2) << "a release between two books snaps to the nearer";
    EXPECT_FLOAT_EQ(oneBook()->SeasonScrollValue, -2 * lookatonebookctrl::step);
    EXPECT_EQ(oneBook()->currentnum, 19);
    EXPECT_TRUE(driver.isVisible("Book_19"));
    EXPECT_FALSE(driver.isVisible("Book_0"));
    EXPECT_EQ(driver.text("BookLabels"), "20첩 · 산을 솟아오르게 할 수 있어요");

    driver.tap("Btn_Open");
    EXPECT_FALSE(driver.isVisible("BookList"));
    EXPECT_EQ(hub()->audiosource->pitch, 0.8f);
    driver.until("Slider_Book", 2.5f);
    EXPECT_TRUE(driver.isVisible("BookMask"));
    EXPECT_TRUE(driver.isVisible("BookMask20")) << "book 20 shows both masks";
    EXPECT_FALSE(driver.isVisible("BookNames"));
    slideToEnd("Slider_Book");
    driver.step();
    EXPECT_NEAR(driver.find("Relief_19")->localScale().y, 6.6f, 1e-3);
    EXPECT_TRUE(driver.isVisible("BookName_19"));
    EXPECT_FALSE(driver.isVisible("BookName_18"));

    driver.tap("Btn_Fold");
    driver.step();
    EXPECT_FALSE(driver.isVisible("Slider_Book"));
    EXPECT_FALSE(driver.isVisible("Relief_19"));
    driver.until("BookList", 1.5f);
    EXPECT_EQ(hub()->audiosource->pitch, 0.8f);

    // A book of the first eleven shows its name and never the slider.
    driver.stroke("ListBook_19", {Vec2(0, -900), Vec2(0, -900), Vec2(0, -900)});
    driver.wait(1);
    EXPECT_EQ(oneBook()->currentnum, 0) << "book 1 is reached at the top end of the list";
    EXPECT_EQ(driver.text("BookLabels"), "1\n첩");
    driver.tap("Btn_Open");
    untilShown("BookName_0", 2.5f);
    EXPECT_FALSE(driver.isVisible("Slider_Book"));

    goHome();
    EXPECT_EQ(hub()->audiosource->pitch, 1) << "the pitch holds until this activity's home";
    EXPECT_FALSE(driver.isVisible("MapParent"));
    EXPECT_EQ(oneBook()->SeasonIndex, -21);
}

// As a book of mountains opens, the hint to raise them stands under the slider, clear of the slider's caption, its
// track and the book's badge, where along the top it lay over the slider's caption.
TEST_F(E152002014, TheHintToRaiseABooksMountainsStandsClearOfTheSlider) {
    driver.tap("Btn_OneBook");
    driver.until("Btn_Open", 11);
    driver.stroke("ListBook_3", {Vec2(0, 900), Vec2(0, 900), Vec2(0, 900)});
    driver.wait(1);
    driver.tap("Btn_Open");
    driver.until("Slider_Book", 2.5f);
    ASSERT_TRUE(driver.isVisible("BookSliderHint"));
    Sight::lookAgain();
    const Rect hint = *Sight::screenArea(*driver.find("BookSliderHint"));
    for (const char* other : {"Slider_Book/Caption", "Slider_Book/Handle Slide Area", "State_Open"}) {
        ASSERT_TRUE(driver.isVisible(other)) << other;
        EXPECT_FALSE(hint.overlaps(*Sight::screenArea(*driver.find(other)))) << other;
    }
}

// An opened book's name stands whole within the screen, clear of the home button, on a wide screen and on a 4:3
// tablet: over the book's middle it stood at the screen's left, under the home button or past the edge.
TEST(E152002014Books, AnOpenedBooksNameReadsWholeBesideTheHomeButton) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("e152002014");
        driver.until("Btn_Quit");
        driver.marker("OldMap");
        driver.until("Btn_OneBook", 5);
        driver.tap("Btn_OneBook");
        driver.until("Btn_Open", 11);
        driver.tap("Btn_Open");
        driver.until("BookName_0", 2.5f);
        Sight::lookAgain();
        const Rect plate = *Sight::screenArea(*driver.find("BookName_0/Plate"));
        EXPECT_TRUE(plate.x >= 0 && plate.max().x <= width && plate.y >= 0 && plate.max().y <= height)
            << "the name runs past the screen's edge";
        const Rect home = *Sight::screenArea(*driver.find("Btn_Home"));
        EXPECT_FALSE(plate.overlaps(home)) << "the name lies under the home button";
    });
}

// When the comparison ends, the hint to raise today's mountains stands whole under the home button, on a wide screen
// and on tablets, where its left end ran under the home button.
TEST(E152002014Books, TheHintToRaiseTodaysMountainsStandsClearOfTheHomeButton) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("e152002014");
        driver.until("Btn_Quit");
        driver.marker("OldMap");
        driver.until("Btn_Compare", 5);
        driver.tap("Btn_Compare");
        driver.until("SliderHint", 90);
        Sight::lookAgain();
        const Rect hint = *Sight::screenArea(*driver.find("SliderHint/Badge"));
        EXPECT_TRUE(hint.x >= 0 && hint.max().x <= width && hint.y >= 0 && hint.max().y <= height)
            << "the hint runs past the screen's edge";
        for (const char* other : {"Btn_Home", "Slider_Relief/Caption"}) {
            ASSERT_TRUE(driver.isVisible(other)) << other;
            EXPECT_FALSE(hint.overlaps(*Sight::screenArea(*driver.find(other)))) << other;
        }
    });
}

// The count of the first ten books and its suffix stand apart whatever the number.
TEST_F(E152002014, EachBookCountStandsClearOfItsSuffix) {
    driver.tap("Btn_OneBook");
    driver.until("Btn_Open", 11);
    const Ref<Text> count = driver.get<Text>("BookLabels/SharedLabel/Number");
    for (int book = 1; book <= 10; ++book) {
        count->setText(toText(book));
        driver.step();
        EXPECT_NO_THROW(driver.checkScreen()) << "book " << book;
    }
}

TEST_F(E152002014, TheBooksArePlacedAndOpenOneByOneOrAllAtOnce) {
    driver.tap("Btn_Making");
    EXPECT_TRUE(driver.isVisible("MapGroup"));
    driver.until("Btn_Place", 6);
    driver.tap("Btn_Place");
    driver.until("Btn_AllOpen", 4);
    EXPECT_FALSE(driver.isVisible("MapGroup"));

    driver.tap("MakeBook_4/Tap");
    EXPECT_EQ(making()->checkcount, 1);
    EXPECT_FALSE(making()->anilist[4]);
    untilShown("MakeName_4", 2);
    driver.tap("MakeBook_4/Tap");
    EXPECT_EQ(making()->checkcount, 0);
    EXPECT_FALSE(driver.isVisible("MakeName_4"));

    // Folding all within the names' delay leaves the names hidden and the books deaf to taps.
    driver.tap("Btn_AllOpen");
    driver.wait(0.3f);
    driver.tap("Btn_AllFold");
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("MakeName_0"));
    EXPECT_FALSE(driver.get<Collider>("MakeBook_0/Tap")->enabled());
    EXPECT_EQ(making()->count, 1);

    driver.tap("Btn_AllOpen");
    untilShown("MakeName_21", 2);
    EXPECT_TRUE(driver.get<Collider>("MakeBook_0/Tap")->enabled());
    driver.waitFor([&] { return driver.get<CanvasGroup>("NumberCanvas")->alpha() > 0.9f; }, "the number canvas", 4);
    EXPECT_GT(driver.get<CanvasGroup>("HeightCanvas")->alpha(), 0.9f);
    EXPECT_EQ(making()->count, 0);

    goHome();
    EXPECT_FALSE(driver.isVisible("MakeMapParent"));
    EXPECT_EQ(driver.get<CanvasGroup>("NumberCanvas")->alpha(), 0);
    EXPECT_FALSE(driver.isVisible("MakeName_21"));

    driver.tap("Btn_Quit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

/// The lesson on a small tablet's screen.
using E152002014OnASmallTablet = OnASmallTablet<E152002014>;

// On a small tablet, with the map where the pupil lays it, the names of Seoul's places over the raised relief read,
// each clear of the others: they stood 6 pixels high.
TEST_F(E152002014OnASmallTablet, TheNamesOverTheReliefRead) {
    driver.tap("Btn_Compare");
    untilExplained("위치는 약간 다르지만", 90);
    driver.until("Slider_Relief", 1);
    slideToEnd("Slider_Relief");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (int i = 0; i < 4; ++i) {
        const String name = "PlaceName_" + toText(i) + "/Plate/Text";
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    }
    EXPECT_NO_THROW(driver.checkScreen());
}

// On a small tablet the names of the two small books of the south, opened one at a time with their mountains raised,
// read over their books: they stood 6 pixels high.
TEST_F(E152002014OnASmallTablet, TheNamesOfTheSmallSouthernBooksRead) {
    driver.tap("Btn_OneBook");
    driver.until("Btn_Open", 11);
    driver.stroke("ListBook_3", {Vec2(0, 900), Vec2(0, 900), Vec2(0, 900)});
    driver.wait(1);
    for (const int book : {21, 20}) {
        if (oneBook()->currentnum != book) {
            const String last = "ListBook_" + toText(book + 1);
            driver.stroke(last, {Vec2(0, -pixels(last, lookatonebookctrl::step + 10))});
            driver.wait(1);
        }
        ASSERT_EQ(oneBook()->currentnum, book);
        driver.tap("Btn_Open");
        driver.until("Slider_Book", 2.5f);
        slideToEnd("Slider_Book");
        driver.wait(2);  // the book glides to its place
        Sight::lookAgain();
        const String name = "BookName_" + toText(book) + "/Plate/Text";
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
        EXPECT_NO_THROW(driver.checkScreen());
        driver.tap("Btn_Fold");
        driver.until("BookList", 3);
    }
}

// With the whole map laid out and every book open, on a small tablet and on a 4:3 one, each book's name reads, clear of
// the others and of the buttons beside the map: the names of the far books stood 7 to 11 pixels high.
TEST(E152002014Making, TheBooksNamesReadOverTheWholeMap) {
    onEachScreen({{1024, 600}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("e152002014");
        driver.until("Btn_Quit");
        driver.marker("OldMap");
        driver.until("Btn_Compare", 5);
        driver.tap("Btn_Making");
        driver.until("Btn_Place", 6);
        driver.tap("Btn_Place");
        driver.until("Btn_AllOpen", 4);
        driver.tap("Btn_AllOpen");
        driver.until("MakeName_0", 3);
        driver.wait(1);
        Sight::lookAgain();
        std::vector<Rect> plates;
        for (int i = 0; i < 22; ++i) {
            const String name = "MakeName_" + toText(i);
            // The nearest books run on below the screen, where the pupil turns the view to them.
            if (i > 18 && !driver.isVisible(name)) continue;
            ASSERT_TRUE(driver.isVisible(name)) << name << " at " << width << "x" << height;
            EXPECT_GE(letterPixels(*driver.get<Text>(name + "/Plate/Text")), ScreenCheck::smallestLetters)
                << name << " at " << width << "x" << height;
            plates.push_back(*Sight::screenArea(*driver.find(name + "/Plate")));
        }
        for (const char* button : {"Btn_AllOpen", "Btn_AllFold"})
            plates.push_back(*Sight::screenArea(*driver.find(button)));
        for (int i = 0; i < int(plates.size()); ++i) {
            for (int j = i + 1; j < int(plates.size()); ++j) {
                // Neighbours' soft edges may touch.
                const Rect both = plates[i].intersection(plates[j]);
                EXPECT_TRUE(both.width < 4 || both.height < 4) << i << " on " << j << " at " << width << "x" << height;
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::e152002014
