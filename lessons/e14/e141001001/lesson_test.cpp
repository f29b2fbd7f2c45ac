#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e14/e141001001/finches.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"

namespace vq::app::e141001001 {

TEST(E141001001, WatchesAFinchFeedsItAndKeepsItWhileFeeding) {
    Driver driver;
    driver.launch("e141001001");
    driver.until("progressView");
    driver.tap("feedingButton");  // no bird yet: nothing changes
    EXPECT_EQ(ButtonManager::kept().mObserverMode, 0);

    driver.marker("SC41_002_mark3");
    driver.until("Finch_3");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_9"));
    const Ref<Node> root = driver.find("Root_3");
    const Quat before = root->localRotation();
    driver.stroke("Finch_3", {Vec2(150, 0)});
    EXPECT_GT(angleBetween(before, root->localRotation()), 3);

    // A food page is only remembered.
    driver.marker("SC41_002_mark10");
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->foundedObjName, "SC41_002_mark10");
    EXPECT_TRUE(driver.isVisible("Finch_3"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_9"));

    driver.marker("SC41_002_mark3");
    driver.tap("feedingButton");
    driver.wait(0.1f);
    const Ref<ClipPlayer> clips = driver.get<ClipPlayer>("Finch_3");
    EXPECT_TRUE(clips->isPlaying("Finch3_Food"));
    EXPECT_NEAR(root->localScale().x, 60, 0.01f);
    EXPECT_TRUE(showsPicture(driver, "feedingButton", "Pic_16"));
    EXPECT_FALSE(driver.isVisible("observer_title"));
    // While feeding, another bird page keeps this bird and its caption.
    driver.marker("SC41_002_mark5");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Finch_3"));
    EXPECT_FALSE(driver.isVisible("Finch_5"));
    driver.wait(3);
    EXPECT_TRUE(clips->isPlaying());
    EXPECT_FALSE(clips->isPlaying("Finch3_Food"));

    driver.tap("watchingButton");
    EXPECT_NEAR(root->localScale().x, 100, 0.01f);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_9"));
    EXPECT_TRUE(showsPicture(driver, "watchingButton", "Pic_2"));
    driver.marker("SC41_002_mark6");
    driver.until("Finch_6");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_12"));

    // A lost page sends the bird before the camera, where it keeps idling.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(driver.find("Root_6")->parent(), driver.find("CenterPos"));
    EXPECT_TRUE(driver.isVisible("Finch_6"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Finch_6")->isPlaying());

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141001001, StepsThroughTheFinchesWithoutPagesAndSortsThem) {
    Driver driver;
    driver.launch("e141001001");
    driver.tap("watchingButton");  // before any bird: the guide and the first title
    EXPECT_TRUE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_15"));

    driver.tap("마커 없이 보기");
    driver.until("Finch_1");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_7"));
    for (int step = 0; step < 7; ++step) driver.tap("nextMarkerButton");
    driver.tapUnusable("nextMarkerButton");  // it stays at the last
    driver.until("Finch_8");
    EXPECT_FALSE(driver.isVisible("Finch_7"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_14"));

    driver.tap("classificationButton");
    driver.until("Figure_4");
    EXPECT_FALSE(driver.isVisible("Finch_8"));
    EXPECT_FALSE(driver.isVisible("mode"));
    driver.marker("SC41_002_mark2");  // the board ignores pages
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->pmIndex, 8);

    // A figure stays where it is let go, until the board is entered again.
    const Ref<Node> cactusFinch = driver.find("Figure_4");
    const Vec3 start = cactusFinch->localPosition();
    driver.drag("Figure_4", "Figure_1");
    driver.wait(1);
    const Vec3 dropped = cactusFinch->localPosition();
    EXPECT_GT(distance(dropped, start), 60);
    EXPECT_FALSE(driver.get<ClipPlayer>("Figure_4/Model")->isPlaying());
    driver.tap("Btn_BackToObserve");
    EXPECT_TRUE(driver.isVisible("Finch_8"));
    EXPECT_LT(distance(cactusFinch->localPosition(), dropped), 0.01f);
    driver.tap("classificationButton");
    driver.wait(0.1f);
    EXPECT_LT(distance(cactusFinch->localPosition(), start), 0.01f);
}

// From 4:3 to 21:9 the beak button above the sorting board's row, the exit button in the top right corner, the way
// back and the hint along the bottom lie on the board's plain ground, clear of its row and panels: on a screen of 16:9
// or wider the beak button and the exit button lay on the row's top edge and the way back on the seed eaters' panel.
TEST(E141001001, TheButtonsAndTheHintLieClearOfTheBoardsRowAndPanels) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                       std::pair(2400, 1080), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e141001001");
        driver.tap("classificationButton");
        driver.until("Figure_8");
        for (const char* name : {"observer_infoDetailButton", "Btn_Exit", "Btn_BackToObserve", "Hint"}) {
            EXPECT_EQ(onBoardPanels(driver, name), 0) << name << " at " << width << " x " << height;
        }
    }
}

// The mode outlives the lesson: left while feeding or sorting, the lesson entered again still brings up the bird of a
// page, where it kept to the left mode under the watching screen and a page showed nothing.
TEST(E141001001, EnteredAgainAfterFeedingOrSortingAPageShowsItsBird) {
    for (const char* left : {"feedingButton", "classificationButton"}) {
        {
            Driver driver;
            driver.launch("e141001001");
            driver.marker("SC41_002_mark1");
            driver.until("Finch_1");
            driver.tap(left);
            driver.wait(1);
            driver.tap("Btn_Exit");
            driver.untilScene("Main");
        }
        Driver driver;
        driver.launch("e141001001");
        driver.until("progressView");
        driver.marker("SC41_002_mark3");
        driver.until("Finch_3", 3);
        EXPECT_FALSE(driver.isVisible("progressView")) << "left from " << left;
        EXPECT_EQ(ButtonManager::kept().mObserverMode, 0);
    }
}

TEST(E141001001, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e141001001");
    image_target::expectPinchedToAboutHalf(driver, "SC41_002_mark1", "Root_1");
}

// The titles and the cards of the birds showed a cactus, a log, a tree, a sprig or notes beside a finch's name, and the
// cactus finch's card the cactus of the food card of cactus. Each draws its finch as its model stands, with its beak,
// whole within the title as it shows it, clear of the name.
TEST(E141001001, EachFinchsTitleAndCardDrawTheFinch) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.launch("e141001001");
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(k);
            const String marker = formatText("SC41_002_mark{0}", k), title = formatText("Pic_{0}", 6 + k);
            const MarkerDesign card = MarkerLibrary::find("e141001001", marker);
            EXPECT_EQ(card.emoji, "");
            EXPECT_FALSE(card.file.empty()) << "the card of " << marker << " is no picture of its finch";
            driver.marker(marker);
            driver.wait(1);
            ASSERT_TRUE(showsPicture(driver, "observer_title", title.c_str()));
            const Texture& picture = *Assets::find<Texture>(title);
            EXPECT_EQ(picture.emoji, "");
            for (const Figure& figure : picture.draw) {
                if (!figure.text.empty()) EXPECT_EQ(figure.text, card.caption) << "the title shows more than the name";
            }
            EXPECT_GE(expectDrawnWithinAndClearOfItsWords(picture), 8) << title << " draws no finch";
            expectWholeOnTheScreen(driver, "observer_title", width, height);
        }
    });
}

// The guide, the title before any bird was found, the catalogue's card and the preview of watching showed a blue bird
// of no kind. Each draws a finch as the titles draw theirs.
TEST(E141001001, ItsGuideAndCardsDrawAFinch) {
    {
        Driver driver;
        driver.launch("e141001001");
        driver.until("progressView");
        ASSERT_TRUE(showsPicture(driver, "observer_title", "Pic_15"));
        EXPECT_GE(expectDrawnWithinAndClearOfItsWords(*Assets::find<Texture>("Pic_15")), 8) << "Pic_15 draws no finch";
        const Shared<Texture> guide = driver.get<Image>("progressView/Frame/Picture")->sprite();
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->emoji, "");
        EXPECT_GE(expectDrawnWithinAndClearOfItsWords(*guide), 8) << "the guide draws no finch";
    }
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> thumbnail = catalogue.thumbnailOf("e141001001");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->emoji, "");
    EXPECT_GE(thumbnail->draw.size(), 24u) << "the card draws no three finches";
    expectDrawnPreviewWordsReadable("e141001001", 0);
}

}  // namespace vq::app::e141001001
