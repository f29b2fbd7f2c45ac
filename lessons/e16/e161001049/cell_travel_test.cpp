#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001049 {

namespace {

bool says(const String& narration) {
    return AudioSource::sounding().any(
        [&](const Shared<AudioClip>& each) { return each->name() == "na_23_" + narration; });
}

/// Launches the lesson and opens it without its card, at the choice of cells.
void openWithoutTheCard(Driver& driver) {
    driver.launch("e161001049");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Markerless(Clone)");
    driver.until("Hint1");
}

/// Chooses the cell and then the magnification to look at it under.
void toMagnification(Driver& driver, const String& cell, const String& scale) {
    driver.tap(cell);
    driver.until(scale);
    driver.tap(scale);
}

bool isShown(Driver& driver, const String& name) { return driver.find(name)->active(); }

/// From the onion's first image at forty times, through its quizzes and the search for its membrane and wall, to the
/// way on to another cell.
void throughTheOnion(Driver& driver) {
    driver.until("OnionImage_1");
    EXPECT_TRUE(says("01_03"));
    driver.until("ButtonNext", 20);
    driver.tap("ButtonNext");
    driver.until("Quiz_Onion_1");
    driver.until("ButtonSub_Onion", 20);
    driver.tap("ButtonSub_Onion/Btn_Answer_3");
    EXPECT_TRUE(driver.isVisible("Quiz_Answer_4")) << "a wrong answer";
    EXPECT_TRUE(driver.isVisible("Quiz_Onion_1"));
    driver.tap("ButtonSub_Onion/Btn_Answer_1");
    EXPECT_TRUE(driver.isVisible("OnionImage_3"));
    driver.until("Findmak", 20);
    driver.tap("Findmak");
    EXPECT_FALSE(isShown(driver, "check_OnionStep_1"));
    driver.until("Quiz_Onion_2");
    driver.until("ButtonSub_Onion", 20);
    driver.tap("ButtonSub_Onion/Btn_Answer_2");
    driver.until("Findwall", 20);
    driver.tap("Findwall");
    driver.until("Quiz_Onion_3");
    driver.until("ButtonSub_Onion", 20);
    driver.tap("ButtonSub_Onion/Btn_Answer_3");
    EXPECT_TRUE(driver.isVisible("OnionImage_5"));
    driver.until("ButtonBegin", 20);
}

}  // namespace

TEST(E161001049, TravelsThroughTheOnionAndTheMouthCellToTheClosing) {
    Driver driver;
    driver.launch("e161001049");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("CellMicroscope");
    driver.until("Hint1");
    driver.tap("Btn_Phase_1");
    driver.until("Scale40배");
    EXPECT_TRUE(driver.isVisible("Scale100배"));
    EXPECT_FALSE(driver.isVisible("Scale400배")) << "the onion offers two magnifications";

    driver.tap("Scale40배");
    throughTheOnion(driver);
    EXPECT_TRUE(driver.isVisible("Onion_step_2"));

    driver.tap("Btn_Phase_3");
    driver.until("Scale1000배");
    driver.tap("Scale40배");
    for (const char* image : {"MouthImage_2", "MouthImage_3", "MouthImage_4"}) {
        driver.until("ButtonNext", 20);
        driver.tap("ButtonNext");
        driver.until(image);
    }
    driver.until("ButtonSub_Mouth", 20);
    EXPECT_FALSE(driver.isVisible("ButtonEnd3"));
    driver.tap("ButtonSub_Mouth/Btn_Answer_2");
    EXPECT_TRUE(driver.isVisible("MouthImage_6"));
    EXPECT_FALSE(driver.isVisible("ButtonEnd3"));
    driver.tap("ButtonSub_Mouth/Btn_Answer_1");
    EXPECT_TRUE(driver.isVisible("MouthImage_5"));
    driver.until("ButtonEnd3", 2);

    driver.tap("ButtonEnd3");
    driver.until("Onion_Default");
    EXPECT_TRUE(driver.find("Mark_4")->active());
    EXPECT_FALSE(driver.isVisible("ButtonEnd")) << "the end button waits for the timeline's end";
    driver.until("OnionCheck", 6);
    driver.until("ButtonEnd", 15);
    driver.tap("ButtonEnd");
    driver.untilQuit();
}

TEST(E161001049, TheLeafChangesItsMagnificationInThePanelAndItsImagesGrow) {
    Driver driver;
    openWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    driver.until("Scale400배");
    EXPECT_FALSE(driver.isVisible("Scale1000배"));
    driver.tap("Scale100배");
    driver.until("LeafImage_2");
    driver.until("Btn_Bigger");
    driver.tap("Btn_Bigger");
    EXPECT_TRUE(driver.isVisible("Leaf_100_2x"));
    EXPECT_FLOAT_EQ(driver.find("LeafImage_2/Picture")->localScale().x, 1.5f);
    driver.tap("Btn_Normal");
    EXPECT_FLOAT_EQ(driver.find("LeafImage_2/Picture")->localScale().x, 1);
    EXPECT_TRUE(driver.isVisible("Leaf_100_2x")) << "the normal size keeps the enlarged image";

    driver.tap("Btn_Panel400배");
    driver.until("LeafImage_3");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("LeafImage_2")) << "a new magnification enters the panel anew";
    EXPECT_FALSE(driver.isVisible("Leaf_100_2x"));
    EXPECT_TRUE(isShown(driver, "check_LeafStep_1")) << "every task is open again";
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

/// The words over each cell's row of magnifications, if they name any, name the highest that the row offers: the
/// leaf's row goes on to 400 times.
TEST(E161001049, TheMagnificationMenuNamesTheHighestItOffers) {
    for (const auto& [cell, highest] :
         {std::pair("Btn_Phase_1", "100배"), std::pair("Btn_Phase_2", "400배"), std::pair("Btn_Phase_3", "1000배")}) {
        Driver driver;
        openWithoutTheCard(driver);
        driver.tap(cell);
        driver.until(String("Scale") + highest);
        String last;
        for (const char* scale : {"40배", "100배", "400배", "1000배"})
            if (driver.isVisible(String("Scale") + scale)) last = scale;
        ASSERT_EQ(last, highest) << cell;
        String words;
        for (const char* caption : {"Select100x", "Select1000x"})
            if (driver.isVisible(caption)) words += driver.text(caption);
        ASSERT_FALSE(words.empty()) << cell;
        const bool namesAny = contains(words, "0배");
        if (namesAny) EXPECT_TRUE(contains(words, highest)) << cell << " offers " << highest << ": " << words;
    }
}

/// An image enlarged and then left for the next goes with its enlarged form, where the enlarged picture of the last
/// magnification stayed over the next image and its quiz.
TEST(E161001049, TheNextImageIsNotLeftUnderTheEnlargedLastOne) {
    for (const auto& [cell, scale, image, enlarged, next] :
         {std::tuple("Btn_Phase_1", "Scale40배", "OnionImage_1", "Onion_40_2x", "OnionImage_2"),
          std::tuple("Btn_Phase_2", "Scale40배", "LeafImage_1", "Leaf_40_2x", "LeafImage_2"),
          std::tuple("Btn_Phase_3", "Scale100배", "MouthImage_2", "Mouth_100_2x", "MouthImage_3")}) {
        Driver driver;
        openWithoutTheCard(driver);
        toMagnification(driver, cell, scale);
        driver.until(image);
        driver.until("Btn_Bigger");
        driver.tap("Btn_Bigger");
        ASSERT_TRUE(driver.isVisible(enlarged)) << enlarged;
        driver.until("ButtonNext", 20);
        driver.tap("ButtonNext");
        driver.until(String(next) + "/Picture");
        EXPECT_FALSE(driver.isVisible(enlarged)) << enlarged << " stays over " << next;
    }
}

/// What the microscope shows of each cell is a drawing of many cells, not one emoji of an onion, a leaf or lips, and
/// the picture that answers a quiz marks the part and writes its name on it.
TEST(E161001049, TheMicroscopeShowsCellsAndNamesThePartOfAnAnswer) {
    Driver driver;
    openWithoutTheCard(driver);
    const auto picture = [&](const String& image) {
        Shared<Texture> shown = driver.get<Image>(image + "/Picture")->sprite();
        return shown->atlas ? shown->atlas : shown;
    };
    for (const auto& [cell, scale, image] : {std::tuple("Btn_Phase_1", "Scale100배", "OnionImage_2"),
                                             std::tuple("Btn_Phase_2", "Scale400배", "LeafImage_3"),
                                             std::tuple("Btn_Phase_3", "Scale1000배", "MouthImage_4")}) {
        driver.tap(cell);
        driver.until(scale);
        driver.tap(scale);
        driver.until(image);
        const Shared<Texture> drawn = picture(image);
        EXPECT_TRUE(drawn->emoji.empty()) << image << " shows " << drawn->emoji;
        EXPECT_GE(drawn->draw.size(), 8) << image << " draws fewer than four cells with their nuclei";
    }
    driver.until("ButtonSub_Mouth", 25);
    for (const auto& [answer, image, part] :
         {std::tuple("Btn_Answer_1", "MouthImage_5", "핵"), std::tuple("Btn_Answer_2", "MouthImage_6", "세포막")}) {
        driver.tap(String("ButtonSub_Mouth/") + answer);
        ASSERT_TRUE(driver.isVisible(image));
        List<String> names;
        for (const auto& [text, ink] : paintedTexts(*picture(image))) names.add(text);
        EXPECT_TRUE(names.any([&](const String& name) { return name == part; })) << image << " names no " << part;
    }
}

/// From 4:3 to 21:9, without the marker: a cell's images at one magnification.
class E161001049Screens : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void enter(const char* cell, const char* scale) {
        openWithoutTheCard(driver);
        toMagnification(driver, cell, scale);
    }
    Rect area(const char* name) { return *Sight::screenArea(*driver.find(name)); }

    const ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

/// The button that enlarges the onion's detail reads its words on one line, where they broke before their last word.
TEST_P(E161001049Screens, TheButtonThatEnlargesTheOnionsDetailReadsOnOneLine) {
    enter("Btn_Phase_1", "Scale100배");
    driver.until("Button_image_onion", 60);
    const Ref<Text> words = driver.get<Text>("Button_image_onion/Text");
    EXPECT_EQ(words->layout().lines().size(), 1) << words->text();
}

/// The onion's detail, beside its image at a hundred times, shows one cell with only its caption painted at its foot,
/// where a magnifying glass stood for the cell, and the caption stands 12 pixels high or more: its letters themselves.
TEST_P(E161001049Screens, TheOnionsDetailsCaptionReadsAtTwelvePixels) {
    enter("Btn_Phase_1", "Scale100배");
    driver.until("Button_image_onion", 60);
    ASSERT_TRUE(driver.isVisible("OnionSubImage_1"));
    Shared<Texture> picture = driver.get<Image>("OnionSubImage_1/Picture")->sprite();
    if (picture->atlas) picture = picture->atlas;
    const auto inks = paintedTexts(*picture);
    ASSERT_EQ(inks.size(), 1) << "a sign stands for the cell";
    const auto& [caption, ink] = inks.last();
    EXPECT_EQ(caption, "양파 세포 하나");
    const float shown = area("OnionSubImage_1/Picture").height / picture->paintedSize().y;
    EXPECT_GE(ink.height * shown, 12) << caption;
}

/// An image enlarged by half stands clear of the column of magnifications at the left and of the image buttons at the
/// right.
TEST_P(E161001049Screens, AnEnlargedImageStandsClearOfTheSideButtons) {
    enter("Btn_Phase_3", "Scale1000배");
    driver.until("Btn_Bigger", 60);
    driver.tap("Btn_Bigger");
    ASSERT_FLOAT_EQ(driver.find("MouthImage_5/Picture")->localScale().x, 1.5f);
    const Rect picture = area("MouthImage_5/Picture");
    for (const char* button :
         {"Btn_Panel40배", "Btn_Panel100배", "Btn_Panel400배", "Btn_Panel1000배", "Btn_Bigger", "Btn_Normal"}) {
        ASSERT_TRUE(driver.isVisible(button)) << button;
        EXPECT_FALSE(picture.overlaps(area(button))) << button;
    }
}

/// The onion's detail, beside its image at a hundred times, stands below the button that enlarges it, and so does the
/// enlarged detail; the enlarged image stands clear of that button too.
TEST_P(E161001049Screens, TheOnionsDetailStandsClearOfItsButton) {
    enter("Btn_Phase_1", "Scale100배");
    driver.until("Button_image_onion", 60);
    const Rect button = area("Button_image_onion");
    EXPECT_FALSE(button.overlaps(area("OnionSubImage_1/Picture")));
    driver.tap("Button_image_onion");
    ASSERT_TRUE(driver.isVisible("OnionSubImage_2") && driver.isVisible("OnionImage_2"));
    EXPECT_FALSE(button.overlaps(area("OnionSubImage_2/Picture")));
    EXPECT_FALSE(button.overlaps(area("OnionImage_2/Picture")));
    // The quiz's answers lie whole on the enlarged image.
    const Rect picture = area("OnionImage_2/Picture");
    for (const char* answer : {"ButtonSub_Onion/Btn_Answer_1", "ButtonSub_Onion/Btn_Answer_3"}) {
        ASSERT_TRUE(driver.isVisible(answer)) << answer;
        EXPECT_EQ(picture.intersection(area(answer)), area(answer)) << answer;
    }
}

/// While the onion's nucleus is looked at, the button that enlarges its one cell stands below the buttons that enlarge
/// the image and set it back, so that the pupil reaches each: it lay on the first of them, and a tap there grew the
/// cell instead of the image.
TEST_P(E161001049Screens, TheImageButtonsStandApartWhileTheNucleusIsShown) {
    enter("Btn_Phase_1", "Scale100배");
    driver.until("ButtonSub_Onion/Btn_Answer_1", 60);
    driver.tap("ButtonSub_Onion/Btn_Answer_1");
    ASSERT_TRUE(driver.isVisible("OnionImage_3"));
    const Rect cell = area("Button_image_onion");
    for (const char* button : {"Btn_Bigger", "Btn_Normal"}) {
        ASSERT_TRUE(driver.isVisible(button)) << button;
        EXPECT_FALSE(cell.overlaps(area(button))) << button;
        EXPECT_LT(area(button).max().y, cell.min().y) << button << " stands above the cell's button";
    }
    driver.tap("Btn_Bigger");
    EXPECT_FLOAT_EQ(driver.find("OnionImage_3/Picture")->localScale().x, 1.5f);
    EXPECT_FALSE(driver.isVisible("OnionSubImage_2")) << "the cell grew instead of the image";
}

/// The onion's one cell, enlarged, keeps its caption in sight when a quiz's answer card comes beside it, wrong or
/// right, and leaves the membrane to find in sight after it: the card lay on the caption's foot.
TEST_P(E161001049Screens, TheAnswerCardsStandClearOfTheEnlargedCell) {
    enter("Btn_Phase_1", "Scale100배");
    driver.until("ButtonSub_Onion/Btn_Answer_1", 60);
    driver.tap("Button_image_onion");
    const Rect cell = area("OnionSubImage_2/Picture");
    for (const auto& [answer, card] : {std::pair("ButtonSub_Onion/Btn_Answer_3", "Quiz_Answer_4"),
                                       std::pair("ButtonSub_Onion/Btn_Answer_1", "Quiz_Answer_1")}) {
        driver.tap(answer);
        ASSERT_TRUE(driver.isVisible(card)) << card;
        EXPECT_FALSE(area(card).overlaps(cell)) << card;
    }
    driver.until("Findmak", 20);
    EXPECT_FALSE(area("Findmak").overlaps(cell));
}

/// The leaf's image at a hundred times, enlarged, carries the quiz's answers whole, as the image enlarged by half does,
/// with no caption under them.
TEST_P(E161001049Screens, TheLeafsEnlargedImageCarriesTheAnswersWhole) {
    enter("Btn_Phase_2", "Scale100배");
    driver.until("Btn_Bigger", 60);
    driver.tap("Btn_Bigger");
    ASSERT_TRUE(driver.isVisible("Leaf_100_2x"));
    driver.until("ButtonSub_Leaf/Btn_Answer_1", 60);
    const Rect picture = area("Leaf_100_2x/Picture");
    for (const char* answer :
         {"ButtonSub_Leaf/Btn_Answer_1", "ButtonSub_Leaf/Btn_Answer_2", "ButtonSub_Leaf/Btn_Answer_3"}) {
        ASSERT_TRUE(driver.isVisible(answer)) << answer;
        EXPECT_EQ(picture.intersection(area(answer)), area(answer)) << answer;
    }
    // The caption along a picture's foot would peek out between the answers that stand on it.
    EXPECT_EQ(driver.get<Image>("Leaf_100_2x/Picture")->sprite()->caption, "");
}

/// The button at the lower right that leads on stands beside the caption, not on its end: the mouth cell's next and
/// summing-up buttons, and the way on to another cell after the onion.
TEST_P(E161001049Screens, TheButtonThatLeadsOnStandsBesideTheCaption) {
    const auto besideTheCaption = [&](const char* button) {
        ASSERT_TRUE(driver.isVisible(button)) << button;
        bool any = false;
        for (const char* caption : {"Onion_Des_2", "Mouth_Des_1", "Mouth_Des_2", "Mouth_Des_3", "Mouth_Des_4"}) {
            if (!driver.isVisible(caption)) continue;
            any = true;
            EXPECT_FALSE(area(button).overlaps(area(caption))) << button << " on " << caption;
        }
        EXPECT_TRUE(any) << "a caption under " << button;
    };
    enter("Btn_Phase_3", "Scale40배");
    for (const char* image : {"MouthImage_2", "MouthImage_3", "MouthImage_4"}) {
        driver.until("ButtonNext", 20);
        besideTheCaption("ButtonNext");
        driver.tap("ButtonNext");
        driver.until(image);
    }
    driver.until("ButtonSub_Mouth", 20);
    driver.tap("ButtonSub_Mouth/Btn_Answer_2");
    driver.tap("ButtonSub_Mouth/Btn_Answer_1");
    driver.until("ButtonEnd3", 2);
    besideTheCaption("ButtonEnd3");

    driver.tap("Btn_Phase_1");
    driver.until("Scale40배");
    driver.tap("Scale40배");
    throughTheOnion(driver);
    besideTheCaption("ButtonBegin");
}

/// With the marker before the camera, what the magnifications offer reads over the name printed on the marker: the
/// letters stand out by 3 to 1 or more from nearly all that the screen shows under them.
TEST_P(E161001049Screens, WhatTheMagnificationsOfferReadsOverTheMarker) {
    driver.launch("e161001049");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("CellMicroscope");
    driver.until("Hint1");
    driver.tap("Btn_Phase_3");
    driver.until("Scale1000배");
    ASSERT_TRUE(driver.isVisible("Select1000x"));
    Sight::lookAgain();
    const Ref<Text> text = driver.get<Text>("Select1000x");
    const Rect letters = DrawnRecord::of(*text).at(0).area;
    const float ink = relativeLuminance(text->color);
    const Color was = text->color;
    text->color.a = 0;  // what lies under the letters
    const Bitmap ground = Display::screenshot();
    text->color = was;
    int faint = 0, all = 0;
    for (int y = int(letters.y); y < int(letters.max().y); ++y) {
        for (int x = int(letters.x); x < int(letters.max().x); ++x) {
            const float under = relativeLuminance(ground.pixel(x, y));
            faint += (std::max(under, ink) + 0.05f) / (std::min(under, ink) + 0.05f) < 3;
            ++all;
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_LT(float(faint) / float(all), 0.05f) << faint << " of " << all << " pixels";
}

/// An image grown by half to look at it closer carries the quiz's answers on a tray that hides the whole caption plate
/// at its foot, where bits of the caption showed between and beside the answers: the onion's at a hundred times, grown
/// to look at one cell, with three answers, and the mouth cell's at a thousand times with two.
TEST_P(E161001049Screens, TheAnswersOnAGrownImageHideItsCaption) {
    for (const auto& [cell, scale, grow, image, tray] :
         {std::tuple("Btn_Phase_1", "Scale100배", "Button_image_onion", "OnionImage_2", "ButtonSub_Onion"),
          std::tuple("Btn_Phase_3", "Scale1000배", "Btn_Bigger", "MouthImage_4", "ButtonSub_Mouth")}) {
        Driver driver;
        openWithoutTheCard(driver);
        toMagnification(driver, cell, scale);
        driver.until(tray, 60);
        driver.tap(grow);
        const Rect picture = *Sight::screenArea(*driver.find(String(image) + "/Picture"));
        const Rect answers = *Sight::screenArea(*driver.find(tray));
        // The plate of the drawing's caption: 480 x 58 of its 780 x 510 pixels, 150 from its left and 8 above its foot.
        const Rect plate{picture.x + picture.width * 150 / 780, picture.y + picture.height * 8 / 510,
                         picture.width * 480 / 780, picture.height * 58 / 510};
        const Rect under = plate.intersection(answers);
        ASSERT_GT(under.width, 0) << tray << " stands off the caption";
        EXPECT_NEAR(under.width, plate.width, 0.5f) << image << "'s caption shows beside the answers";
        EXPECT_NEAR(under.height, plate.height, 0.5f) << image << "'s caption shows above or below the answers";
    }
}

/// At the closing, the onion's and the mouth cell's pictures keep the proportions of their drawings, and each check
/// stands below its picture, where it lay over the caption at the picture's foot.
TEST_P(E161001049Screens, TheClosingsChecksStandBelowTheCaptionsOfTheirPictures) {
    openWithoutTheCard(driver);
    driver.tap("Btn_Phase_4");
    driver.until("ButtonEnd", 20);
    for (const auto& [cell, check] :
         {std::pair("Onion_Default", "OnionCheck"), std::pair("Mouth_Default", "MouthCHeck")}) {
        ASSERT_TRUE(driver.isVisible(check));
        const Rect picture = area((String(cell) + "/Picture").c_str()), badge = area(check);
        const Vec2 drawn = driver.get<Image>(String(cell) + "/Picture")->sprite()->paintedSize();
        EXPECT_NEAR(picture.width / picture.height, drawn.x / drawn.y, 0.04f) << cell << " is stretched";
        // The plate under the caption ends some eight of the drawing's 510 rows above its foot.
        EXPECT_LE(badge.max().y, picture.y + picture.height * 8 / 510)
            << check << " lies over " << cell << "'s caption";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E161001049Screens,
                         testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1280, 800), std::pair(2520, 1080)));

}  // namespace vq::app::e161001049
