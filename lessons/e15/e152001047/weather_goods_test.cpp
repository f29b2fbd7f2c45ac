#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/stand_in/picture.h"
#include "lessons/e15/e152001047/weather_goods.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152001047 {
namespace {

Lesson& lesson(Driver& driver) { return *driver.get<Lesson>(); }

void untilPhase(Driver& driver, eSubscene phase) {
    driver.waitFor([&] { return lesson(driver)._learningPhase == int(phase); }, enumName(phase), 60);
    driver.wait(0.1f);  // its activation takes a frame
}

/// From the launch past the card's guide, without the card, to the first menu.
void toTheMenuWithoutTheCard(Driver& driver) {
    driver.launch("e152001047");
    driver.until("Btn_Markerless(Clone)", 30);
    driver.tap("Btn_Markerless(Clone)");
    untilPhase(driver, eSubscene::Phase1_Menu);
}

/// On to the dry day's introduction, from the first menu.
void toTheDryDayWithoutTheCard(Driver& driver) {
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Dry");
    untilPhase(driver, eSubscene::Phase1_2);
}

/// Back to the first menu and the dry day chosen again.
void chooseTheDryDayAgain(Driver& driver) {
    driver.tap("Btn_Phase_1");
    untilPhase(driver, eSubscene::Phase1_Menu);
    driver.tap("Btn_Dry");
    untilPhase(driver, eSubscene::Phase1_2);
}

/// Drags the two fitting goods onto their places and takes the set step's and the finish step's next buttons.
void placeAndGoOn(Driver& driver, const String& code, std::pair<const char*, const char*> first,
                  std::pair<const char*, const char*> second) {
    driver.until(first.first, 60);
    driver.drag(first.first, first.second);
    driver.drag(second.first, second.second);
    driver.until("Set" + code + "_UI/Next", 60);
    driver.tap("Set" + code + "_UI/Next");
    if (code == "2_2") return;
    driver.until("Fin" + code + "_UI/Next", 60);
    driver.tap("Fin" + code + "_UI/Next");
}

TEST(E152001047, PutsTheGoodsOfFourWeathersInPlaceAndEnds) {
    Driver driver;
    driver.launch("e152001047");
    driver.until("Btn_Markerless(Clone)", 30);
    driver.marker("WeatherGoods");
    untilPhase(driver, eSubscene::Phase1_Menu);
    EXPECT_TRUE(driver.isVisible("Detail_0"));
    EXPECT_FALSE(driver.isVisible("Detail_1"));

    // A humid day: the model keeps at least its size during the introduction; a wrong card counts for nothing.
    driver.tap("Btn_Humid");
    untilPhase(driver, eSubscene::Phase1_1);
    EXPECT_TRUE(driver.isVisible("Mark1_1"));
    EXPECT_TRUE(driver.isVisible("Temperature"));
    EXPECT_FLOAT_EQ(lesson(driver).Phase1_1->Rotator->ScaleMin, 1);
    driver.until("Popup1_1", 20);
    EXPECT_FALSE(driver.isVisible("Temperature"));
    driver.until("Dehumidifier", 30);
    EXPECT_FLOAT_EQ(lesson(driver).Phase1_1->Rotator->ScaleMin, 0.1f);
    driver.drag("Humidifier_1", "Floor_1_1");
    EXPECT_TRUE(driver.isVisible("Check1_1a"));
    placeAndGoOn(driver, "1_1", {"Dehumidifier", "Floor_1_1"}, {"Absorber", "Closet_1_1"});

    // A dry day: two timelines; pausing the first holds it until play.
    untilPhase(driver, eSubscene::Phase1_2);
    driver.wait(1);
    driver.tap("Btn_Pause");
    const double held = driver.get<Director>("Scene1_2_A")->time();
    driver.wait(2);
    EXPECT_DOUBLE_EQ(driver.get<Director>("Scene1_2_A")->time(), held);
    EXPECT_TRUE(driver.isVisible("Btn_Play"));
    driver.tap("Btn_Play");
    EXPECT_TRUE(driver.isVisible("Btn_Pause"));
    placeAndGoOn(driver, "1_2", {"Humidifier", "Desk_1_2"}, {"WetTowel", "Rack_1_2"});

    untilPhase(driver, eSubscene::Phase2_Menu);
    EXPECT_TRUE(driver.isVisible("Detail_1"));
    EXPECT_FALSE(driver.isVisible("Mark1_2"));
    driver.tap("Btn_Rain");
    untilPhase(driver, eSubscene::Phase2_1);
    placeAndGoOn(driver, "2_1", {"Umbrella", "Hand_2_1"}, {"Boots", "Feet_2_1"});

    // A scorching day: the task comes first, then the goods; the phone shows the forecast.
    untilPhase(driver, eSubscene::Phase2_2);
    driver.until("Btn_Ok", 40);
    driver.tap("Btn_Ok");
    EXPECT_FALSE(driver.isVisible("MessageBox"));
    placeAndGoOn(driver, "2_2", {"Hat", "Head_2_2"}, {"Fan", "Hand_2_2"});
    untilPhase(driver, eSubscene::Phase2_2_fin);
    const NPhase2_2_fin& fin = *lesson(driver).Phase2_2_Fin;
    const auto screen = [&] { return driver.get<MeshRenderer>("PhoneScreen")->material()->texture(); };
    EXPECT_EQ(screen(), fin.textures[3]);
    driver.wait(3.5f);
    EXPECT_EQ(screen(), fin.textures[0]);
    EXPECT_FALSE(driver.isVisible("Btn_End"));
    driver.until("Btn_End", 20);
    EXPECT_EQ(screen(), fin.textures[3]);
    EXPECT_TRUE(driver.isVisible("Btn_LookSummer"));
    driver.tap("Btn_End");
    driver.untilQuit();
}

/// From the launch, without a marker, to the goods for rain.
void toTheRainGoods(Driver& driver) {
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
    driver.tap("Btn_Rain");
    driver.until("Umbrella", 60);
}

/// Back to a drag step from the menu: the goods are back in their row and both places ask again.
TEST(E152001047, ADragStepEnteredAgainStartsAfresh) {
    Driver driver;
    toTheRainGoods(driver);
    const Vec3 start = driver.find("Umbrella")->position();
    driver.drag("Umbrella", "Hand_2_1");
    EXPECT_FALSE(driver.isVisible("Check2_1a"));
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
    driver.tap("Btn_Rain");
    untilPhase(driver, eSubscene::Phase2_1_drag);
    EXPECT_TRUE(driver.find("Umbrella")->position() == start);
    EXPECT_TRUE(driver.isVisible("Check2_1a"));
    // One place filled keeps the step; both lead on by themselves.
    driver.drag("Umbrella", "Hand_2_1");
    driver.wait(1);
    EXPECT_EQ(lesson(driver)._learningPhase, int(eSubscene::Phase2_1_drag));
    driver.drag("Boots", "Feet_2_1");
    untilPhase(driver, eSubscene::Phase2_1_set);

    // A step that has led on once does so again.
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
    driver.tap("Btn_Rain");
    untilPhase(driver, eSubscene::Phase2_1_drag);
    driver.drag("Umbrella", "Hand_2_1");
    driver.drag("Boots", "Feet_2_1");
    untilPhase(driver, eSubscene::Phase2_1_set);
}

/// A card dragged past an edge of the screen stays whole on it, where the pupil can take it again.
TEST(E152001047, AGoodsCardDraggedPastAnEdgeStaysOnTheScreen) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Never;  // the card is asked after the drag
    toTheRainGoods(driver);
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    for (const Vec2 move : {Vec2(0, 2000), Vec2(-2000, 0), Vec2(3000, -3000)}) {
        driver.stroke("Umbrella", {move});
        const auto area = Sight::screenArea(*driver.find("Umbrella"));
        ASSERT_TRUE(area);
        EXPECT_TRUE(screen.contains(area->min()) && screen.contains(area->max() - Vec2(1, 1)))
            << "dragged by " << move.x << ", " << move.y;
    }
    driver.drag("Umbrella", "Hand_2_1");
    EXPECT_FALSE(driver.isVisible("Check2_1a")) << "the card is taken again from the edge";
}

/// A card let go on another moves just clear of it, so that neither hides the other, whichever came first in the row;
/// taken up, it is drawn over the others.
TEST(E152001047, AGoodsCardLetGoOnAnotherMovesClearOfIt) {
    Driver driver;
    toTheRainGoods(driver);
    for (const auto& [dragged, under] : {std::pair("Umbrella", "Boots"), std::pair("Sunglasses", "Umbrella")}) {
        SCOPED_TRACE(String(dragged) + " on " + under);
        const Rect before = *Sight::screenArea(*driver.find(under));
        driver.drag(dragged, under);
        const Rect card = *Sight::screenArea(*driver.find(dragged));
        EXPECT_FALSE(card.overlaps(*Sight::screenArea(*driver.find(under))));
        EXPECT_LT((card.center() - before.center()).length(), 400) << "it stays near where it was let go";
        EXPECT_EQ(Sight::whyHidden(*driver.find(String(dragged) + "/Caption")), "");
    }
}

/// A card let go on the step's line of instruction moves up just clear of it, which it hid in part, from 4:3 to 21:9
/// (random play, seed 184, 900 s).
TEST(E152001047, AGoodsCardLetGoOnTheInstructionLeavesItWhole) {
    const auto sizes = {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        toTheRainGoods(driver);
        for (const char* card : {"Boots", "Sunglasses"}) {
            SCOPED_TRACE(card);
            const Rect line = *Sight::screenArea(*driver.find("Drag2_1_UI/Caption"));
            driver.drag(card, "Drag2_1_UI/Caption");
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_FALSE(area.overlaps(line));
            EXPECT_LT((area.center() - line.center()).length(), 400) << "it stays near where it was let go";
            EXPECT_EQ(Sight::whyHidden(*driver.find("DragLine2_1")), "");
        }
        driver.drag("Boots", "Feet_2_1");
        EXPECT_FALSE(driver.isVisible("Check2_1b")) << "the card is taken again";
    });
}

/// A card let go on the step's mark at the top moves down just clear of it, as the mark lay over the card's name, from
/// 4:3 to 21:9 (random play, seed 451, 180 s).
TEST(E152001047, AGoodsCardLetGoOnTheStepsMarkComesOutFromUnderIt) {
    const auto sizes = {std::pair(1024, 768), std::pair(1280, 720), std::pair(2960, 1440)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        toTheRainGoods(driver);
        driver.until("Mark2_1");
        for (const char* card : {"Boots", "Sunglasses"}) {
            SCOPED_TRACE(card);
            const Rect mark = *Sight::screenArea(*driver.find("Mark2_1"));
            driver.drag(card, "Mark2_1");
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_FALSE(area.overlaps(mark));
            EXPECT_LT((area.center() - mark.center()).length(), 400) << "it stays near where it was let go";
            EXPECT_EQ(Sight::whyHidden(*driver.find(String(card) + "/Caption")), "");
        }
        driver.drag("Boots", "Feet_2_1");
        EXPECT_FALSE(driver.isVisible("Check2_1b")) << "the card is taken again";
    });
}

/// A card let go on a button of the menu or of the tools moves just clear of them, so that the pupil can press each
/// button and take the card again.
TEST(E152001047, AGoodsCardDroppedOnAButtonLeavesItFree) {
    Driver driver;
    toTheRainGoods(driver);
    const char* buttons[] = {"Btn_Phase_1", "Btn_Phase_2", "Btn_Capture", "Btn_Sound", "Btn_Exit"};
    for (const char* dropOn : {"Btn_Phase_2", "Btn_Exit", "Btn_Phase_1"}) {
        SCOPED_TRACE(dropOn);
        const std::optional<Rect> on = Sight::screenArea(*driver.find(dropOn));
        driver.drag("Umbrella", dropOn);
        const std::optional<Rect> card = Sight::screenArea(*driver.find("Umbrella"));
        ASSERT_TRUE(on && card);
        for (const char* button : buttons) {
            EXPECT_FALSE(card->overlaps(*Sight::screenArea(*driver.find(button)))) << button;
        }
        // Near where it was let go, the places beside the buttons left free too: within 400 units of the canvas.
        const float scale = Canvas::of(*driver.find("Umbrella"))->scaleFactor();
        EXPECT_LT((card->center() - on->center()).length(), 400 * scale) << "it stays near where it was let go";
    }
    EXPECT_EQ(lesson(driver)._learningPhase, int(eSubscene::Phase2_1_drag)) << "no button took the drop";
    driver.drag("Umbrella", "Hand_2_1");
    EXPECT_FALSE(driver.isVisible("Check2_1a"));
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
}

/// A card let go on a place that it does not fit moves just clear of the place, whose question mark lay on the card's
/// emoji; the fitting card settles on it. From 4:3 to 21:9.
TEST(E152001047, AWrongCardLetGoOnAPlaceMovesClearOfIt) {
    const auto sizes = {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        toTheRainGoods(driver);
        for (const char* wrong : {"Sunglasses", "Boots"}) {
            driver.drag(wrong, "Hand_2_1");
            const Rect card = *Sight::screenArea(*driver.find(wrong));
            EXPECT_FALSE(card.overlaps(*Sight::screenArea(*driver.find("Hand_2_1")))) << wrong;
            EXPECT_TRUE(driver.isVisible("Check2_1a"));
        }
        driver.drag("Umbrella", "Hand_2_1");
        EXPECT_FALSE(driver.isVisible("Check2_1a"));
        EXPECT_LT((Sight::screenArea(*driver.find("Umbrella"))->center() -
                   Sight::screenArea(*driver.find("Hand_2_1"))->center())
                      .length(),
                  1);
    });
}

/// The play button, left shown by an introduction paused and then left, lies clear of the goods of the drag step
/// that follows, from 4:3 to 21:9.
TEST(E152001047, ThePlayButtonLeftShownLiesClearOfTheGoods) {
    const auto sizes = {std::pair(1024, 768), std::pair(2960, 1848), std::pair(1920, 1080), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the cards are asked below
        toTheMenuWithoutTheCard(driver);
        driver.tap("Btn_Humid");
        untilPhase(driver, eSubscene::Phase1_1);
        driver.wait(1);
        driver.tap("Btn_Pause");
        driver.tap("Btn_Phase_2");
        untilPhase(driver, eSubscene::Phase2_Menu);
        driver.tap("Btn_Rain");
        driver.until("Umbrella", 60);
        ASSERT_TRUE(driver.isVisible("Btn_Play"));
        const Rect play = *Sight::screenArea(*driver.find("Btn_Play"));
        for (const char* card : {"Umbrella", "Boots", "Sunglasses"}) {
            EXPECT_FALSE(play.overlaps(*Sight::screenArea(*driver.find(card)))) << card;
        }
    });
}

/// The dry day come back to from the menu once its second film has begun plays its first film again from its start.
TEST(E152001047, TheDryDayComeBackToPlaysItsFirstFilmAgain) {
    Driver driver;
    toTheDryDayWithoutTheCard(driver);
    const Ref<Director> first = driver.get<Director>("Scene1_2_A"), second = driver.get<Director>("Scene1_2_B");
    driver.waitFor([&] { return second->isPlaying(); }, "the second film", 60);
    chooseTheDryDayAgain(driver);
    driver.wait(1);
    EXPECT_TRUE(first->node().activeInHierarchy());
    EXPECT_GT(first->time(), 0.5);
    EXPECT_FALSE(second->isPlaying());
}

/// The dry day chosen again from the menu as its introduction fades in to its second film starts over alone: the first
/// film plays without the second beside it, and the goods wait until it has run.
TEST(E152001047, AnIntroductionChosenAgainAsItFadesToItsSecondFilmStartsOverAlone) {
    Driver driver;
    toTheDryDayWithoutTheCard(driver);
    const Ref<Director> first = driver.get<Director>("Scene1_2_A"), second = driver.get<Director>("Scene1_2_B");
    driver.waitFor([&] { return !first->node().active(); }, "the fade to the second film", 60);
    chooseTheDryDayAgain(driver);
    ASSERT_TRUE(first->isPlaying());
    for (float played = 0; first->isPlaying(); played += 0.5f) {
        ASSERT_LT(played, 60);
        ASSERT_FALSE(second->isPlaying()) << "after " << played << " s";
        ASSERT_EQ(lesson(driver)._learningPhase, int(eSubscene::Phase1_2)) << "after " << played << " s";
        ASSERT_FALSE(driver.isVisible("Popup1_2")) << "after " << played << " s";
        driver.wait(0.5f);
    }
}

/// An introduction left while its timeline plays says nothing more and leads nowhere.
TEST(E152001047, AnIntroductionLeftEarlyStaysBehind) {
    Driver driver;
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
    driver.tap("Btn_Hot");
    untilPhase(driver, eSubscene::Phase2_2);
    driver.wait(2);
    driver.tap("Btn_Phase_1");
    untilPhase(driver, eSubscene::Phase1_Menu);
    driver.wait(15);
    EXPECT_EQ(lesson(driver)._learningPhase, int(eSubscene::Phase1_Menu));
    EXPECT_FALSE(driver.isVisible("Popup2_2"));
}

// On the scorching day's end the phone's words stand out from each of its screens, at rest too, where the resting
// screen's name and its line lay dark on its dark ground.
// On a small tablet the phone's words stand 12 pixels high or more and light on its dark screens, where the app's name
// stood 7 pixels high and its line 4.
TEST(E152001047, ThePhonesWordsReadOnEachOfItsScreens) {
    const ScreenSize small(1024, 600);
    Driver driver;
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    untilPhase(driver, eSubscene::Phase2_Menu);
    driver.tap("Btn_Hot");
    driver.until("Btn_Ok", 40);
    driver.tap("Btn_Ok");
    placeAndGoOn(driver, "2_2", {"Hat", "Head_2_2"}, {"Fan", "Hand_2_2"});
    untilPhase(driver, eSubscene::Phase2_2_fin);
    const float shown = Sight::screenArea(*driver.find("PhoneScreen"))->height;
    for (const Shared<Texture>& screen : lesson(driver).Phase2_2_Fin->textures) {
        const PictureStandIn& picture = *screen;
        const Bitmap painted = picture.paint();
        for (const auto& [words, ink] : paintedTexts(picture)) {
            if (words == picture.draw[0].text) continue;  // the picture over the words
            EXPECT_GE(ink.height * shown / picture.paintedSize().y, 12) << screen->name() << ": " << words;
            // The ground is what most pixels of the words' rectangle show; the letters, the pixel farthest from it.
            std::vector<float> shades;
            for (int y = int(ink.y); y < int(ink.max().y); ++y) {
                for (int x = int(ink.x); x < int(ink.max().x); ++x)
                    shades.push_back(relativeLuminance(painted.pixel(x, y)));
            }
            std::nth_element(shades.begin(), shades.begin() + shades.size() / 2, shades.end());
            const float ground = shades[shades.size() / 2];
            const auto [darkest, lightest] = std::minmax_element(shades.begin(), shades.end());
            const float letters = ground - *darkest > *lightest - ground ? *darkest : *lightest;
            EXPECT_GE((std::max(ground, letters) + 0.05f) / (std::min(ground, letters) + 0.05f), 4.5f)
                << screen->name() << ": " << words;
        }
    }
}

/// The frame in which the step's screen first shows: what a pupil sees before anything of the step's own has run.
void untilItsScreenComes(Driver& driver, eSubscene phase, const char* screen) {
    driver.waitFor(
        [&] { return lesson(driver)._learningPhase == int(phase) && driver.find(screen)->activeInHierarchy(); }, screen,
        60);
    Sight::lookAgain();
}

// The second menu and the rainy day's start come with only their own from their first frame: the menu without the
// first menu's choices, the street without the second film's pupil, cloud and rain on it and without the note, where
// for a frame the first menu's card and buttons, and the rain over the street, showed.
TEST(E152001047, EachStepShowsOnlyItsStartFromItsFirstFrame) {
    Driver driver;
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    untilItsScreenComes(driver, eSubscene::Phase2_Menu, "Menu_UI");
    EXPECT_TRUE(driver.isVisible("Detail_1"));
    EXPECT_FALSE(driver.isVisible("Detail_0"));
    driver.until("Btn_Rain");
    driver.tap("Btn_Rain");
    untilItsScreenComes(driver, eSubscene::Phase2_1, "Intro2_1_UI");
    EXPECT_TRUE(driver.isVisible("Scene2_1_A"));
    for (const char* hidden : {"Scene2_1_B", "Popup2_1"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
}

}  // namespace
// The dehumidifier's, the moisture absorber's and the humidifier's cards show drawings of them, a cabinet with its
// grille and its tank, a clear tub of white beads over the water they drew and a humidifier with its mist, where a
// whirl, a salt shaker and a puff of wind stood for them.
TEST(E152001047, TheCardsOfTheDampDaysGoodsShowThem) {
    Driver driver;
    toTheMenuWithoutTheCard(driver);
    driver.tap("Btn_Humid");
    driver.until("Dehumidifier", 60);
    for (const char* card : {"Dehumidifier", "Absorber", "Humidifier_1"}) {
        const String picture = String(card) + "/Emoji";
        ASSERT_TRUE(driver.isVisible(picture)) << picture;
        const Shared<Texture> shown = driver.get<Image>(picture)->sprite();
        ASSERT_TRUE(shown) << picture;
        const PictureStandIn& drawn = *shown;
        EXPECT_TRUE(drawn.emoji.empty()) << picture << " shows " << drawn.emoji;
        EXPECT_GE(drawn.draw.size(), 5) << picture;
    }
}

}  // namespace vq::app::e152001047
