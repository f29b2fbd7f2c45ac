#include <gtest/gtest.h>

#include "lessons/m21/m210001010/cards_test.h"
#include "lessons/m21/m210001010/phase1_variant.h"
#include "lessons/m21/m210001010/phases.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001010 {

namespace {

String bug(int index) { return "Bug_" + toText(index); }

/// From the activity menu into collecting and classifying.
void openCollect(Driver& driver) {
    driver.launch("m210001010");
    driver.tap("Btn_Collect");
    driver.untilScene("Collect");
    driver.until("Btn_Box");
}

void collect(Driver& driver, int index) {
    driver.tap(bug(index));
    driver.wait(0.3f);
    driver.tap("Btn_Box");
    driver.wait(0.3f);
}

void collectAll(Driver& driver) {
    for (int index = 0; index < 8; ++index) collect(driver, index);
    driver.until("List_1/Main");
}

void choose(Driver& driver, int level, int item) {
    const String list = "List_" + toText(level);
    // A level's list opens by itself when it is reached.
    if (!driver.isVisible(list + "/PopupWindow/Item_" + toText(item))) driver.tap(list + "/Main");
    driver.tap(list + "/PopupWindow/Item_" + toText(item));
    driver.wait(0.5f);
}

void touch(Driver& driver, std::initializer_list<int> bugs) {
    for (int index : bugs) {
        driver.tap(bug(index));
        driver.wait(0.2f);
    }
}

/// The first waiting cards: the creatures with thin antennae, grouped by the first criterion.
void groupThinAntennae(Driver& driver) {
    choose(driver, 1, 0);  // antennae
    touch(driver, {0, 1, 2, 3});
}

/// From the first group to the finished tree of the antennae, legs and pattern.
void finishTheTree(Driver& driver) {
    choose(driver, 2, 1);  // legs
    touch(driver, {0, 1});
    choose(driver, 3, 1);  // pattern
    touch(driver, {0, 2, 3, 2, 4, 5, 6, 7, 4, 5, 4, 6, 7, 6});
    driver.until("Btn_Next");
    driver.tap("Btn_Next");
    driver.until("Result");
}

/// The card's picture is a drawing of the creature it names, as the creature's 3D body is made: the body in its
/// colour, threads or beads of antennae, its kind of eyes, its pairs of legs, and the bars of its band across or along.
void expectTheCreaturesOwnPicture(Driver& driver, const String& card) {
    const Shared<Texture> picture = driver.get<Image>(card)->sprite();
    const int index = std::stoi(picture->name().substr(String("stock_").size()));
    SCOPED_TRACE(card + " shows " + picture->name());
    const Ref<ImagineBug_m210001010> creature = driver.get<ImagineBug_m210001010>(bug(index));
    const String body = bug(index) + "/Model/Body_" + toText(3 + creature->LegType) + "/";
    expectDrawnWithOnly(*picture, toText(index + 1));

    EXPECT_FALSE(figuresIn(*picture, &Figure::circle, partColour(driver, body + "Shell")).empty());
    EXPECT_EQ(figuresIn(*picture, &Figure::line, partColour(driver, body + "Legs/Leg_L0")).size(),
              2 * (3 + creature->LegType));
    const Color antenna = partColour(driver, body + "Antena_Normal/A_L");
    EXPECT_EQ(figuresIn(*picture, &Figure::line, antenna).size(), creature->AntenaType == Antena_Normal ? 2 : 0);
    EXPECT_EQ(figuresIn(*picture, &Figure::circle, antenna).size(), creature->AntenaType == Antena_Seam ? 8 : 0);
    const String eyes[] = {"Eye_Normal/E_L", "Eye_Compound/E_L", "Eye_OneEyed/E_C"};
    for (int kind = 0; kind < 3; ++kind) {
        const size_t count = kind != creature->EyeType ? 0 : kind == Eye_OneEyed ? 1 : 2;
        EXPECT_EQ(figuresIn(*picture, &Figure::circle, partColour(driver, body + eyes[kind])).size(), count) << kind;
    }
    const Shared<Texture> band =
        driver.get<Renderer>(body + "Band_" + toText(3 + creature->LegType))->material()->texture();
    ASSERT_TRUE(band && band->color && !band->draw.empty());
    const List<Figure> bars = figuresIn(*picture, &Figure::rect, *band->draw[0].color);
    EXPECT_GE(bars.size(), 2u);
    expectBarsAcross(bars, across(band->draw[0]));
    EXPECT_FALSE(figuresIn(*picture, &Figure::rect, *band->color).empty());
}

}  // namespace

TEST(M210001010, CollectsEveryCreatureIntoTheBoxThenClassifies) {
    Driver driver;
    openCollect(driver);
    driver.tap(bug(0));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("HandGuide"));
    EXPECT_TRUE(driver.isVisible("Btn_ZoomIn"));
    // Pressed twice while the box takes it, the creature is still collected once.
    driver.tap("Btn_Box");
    driver.tap("Btn_Box");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Caught_0"));
    EXPECT_FALSE(driver.isVisible("Bug_0"));
    EXPECT_FALSE(driver.isVisible("Btn_ZoomIn"));

    // Put back by a second touch: it stays on its route, uncollected.
    driver.wait(2);
    driver.tap(bug(1));
    driver.wait(0.3f);
    driver.tap(bug(1));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible(bug(1)));
    EXPECT_FALSE(driver.isVisible("Caught_1"));
    EXPECT_FALSE(driver.find("ClickPos")->active());

    for (int index = 1; index < 7; ++index) collect(driver, index);
    EXPECT_TRUE(driver.isVisible("CollectBox"));
    EXPECT_FALSE(driver.isVisible("List_1/Main"));
    collect(driver, 7);
    driver.until("List_1/Main");
    EXPECT_FALSE(driver.isVisible("CollectBox"));
    EXPECT_FALSE(driver.isVisible("CollectGuide"));
    for (int index = 0; index < 8; ++index) EXPECT_TRUE(driver.isVisible(bug(index))) << index;
}

TEST(M210001010, BuildsTheTreeGroupByGroupUntilEveryCreatureIsPlaced) {
    Driver driver;
    openCollect(driver);
    collectAll(driver);
    const Ref<Manager_m210001010> manager = driver.get<Manager_m210001010>();

    choose(driver, 1, 0);  // antennae
    driver.until("CritGuide_0/Card");
    EXPECT_TRUE(driver.isVisible("Bug_0/Pop_0"));
    touch(driver, {0, 4});  // the second has the other antennae: wrong, nothing changes
    EXPECT_FALSE(driver.isVisible("Bug_4/Pop_0/Circle_0"));
    EXPECT_TRUE(driver.isVisible("Bug_0/Pop_0/Circle_0"));
    touch(driver, {1, 2, 3});
    // The first group is on display alone; the others wait in the stock panel.
    EXPECT_FALSE(driver.isVisible(bug(4)));
    EXPECT_TRUE(driver.isVisible("StockGroup"));
    EXPECT_TRUE(driver.isVisible("Slot_3"));
    EXPECT_FALSE(driver.isVisible("Slot_4"));

    choose(driver, 2, 1);  // of eyes, legs and pattern: legs
    touch(driver, {0, 1});
    choose(driver, 3, 1);  // of eyes and pattern: pattern
    touch(driver, {0});
    // The other third-level group forms by itself; the second second-level group follows at once.
    EXPECT_TRUE(driver.isVisible(bug(2)));
    EXPECT_TRUE(driver.isVisible(bug(3)));
    EXPECT_FALSE(driver.isVisible(bug(0)));
    touch(driver, {2, 3, 2});
    // The second first-level group reuses every criterion.
    EXPECT_TRUE(driver.isVisible(bug(7)));
    touch(driver, {4, 5, 6, 7, 4, 5, 4, 6, 7, 6});
    driver.until("Btn_Next");
    EXPECT_FALSE(driver.isVisible("StockGroup"));
    EXPECT_TRUE(driver.isVisible("Btn_Restart"));
    for (int index = 0; index < 8; ++index) EXPECT_FALSE(driver.isVisible(bug(index))) << index;
    EXPECT_EQ(manager->Step_1_types, (List<int>{0, 1, -1}));
    EXPECT_EQ(driver.get<Phase1Manager2_m210001010>()->GetStepClassifies(), (List<int>{0, 2, 3}));

    // The result: two first-level groups of four, each split by legs into two pairs, each pair split by pattern.
    driver.tap("Btn_Next");
    driver.until("Result");
    EXPECT_EQ(driver.get<LegacySprite>("Name_1")->spriteName(), "crit_0");
    EXPECT_EQ(driver.get<LegacySprite>("Name_2")->spriteName(), "crit_2");
    for (int slot = 0; slot < 8; ++slot) EXPECT_TRUE(driver.isVisible("B1_" + toText(slot))) << slot;
    EXPECT_FALSE(driver.find("Row1_2")->active());
    EXPECT_EQ(driver.get<LegacySprite>("B2_6")->spriteName(), "stock_6");
    EXPECT_TRUE(driver.isVisible("Line2_0"));
    driver.tap("Btn_Page1");
    EXPECT_TRUE(driver.isVisible("Name_3"));
    EXPECT_EQ(driver.get<LegacySprite>("Name_3")->spriteName(), "crit_3");
    EXPECT_EQ(driver.get<LegacySprite>("B3_1")->spriteName(), "stock_1");
    EXPECT_TRUE(driver.isVisible("Line3_0"));
    // Each pair that the third level splits stands apart on the tree, its line between the two, where the pair stood
    // side by side as one with the line at its left, as a group that the level keeps whole.
    Sight::lookAgain();
    for (int group = 0; group < 4; ++group) {
        const String line = "Line3_" + toText(group);
        ASSERT_TRUE(driver.isVisible(line)) << line;
        const Rect split = *Sight::screenArea(*driver.find(line)),
                   first = *Sight::screenArea(*driver.find("B3_" + toText(2 * group))),
                   second = *Sight::screenArea(*driver.find("B3_" + toText(2 * group + 1)));
        EXPECT_LT(first.max().x, split.x) << line;
        EXPECT_LT(split.max().x, second.x) << line;
    }

    // Again from the first level; the collected creatures stay collected.
    driver.tap("Btn_ReClassify");
    driver.until("List_1/PopupWindow/Item_0");
    EXPECT_FALSE(driver.isVisible("Result"));
    for (int index = 0; index < 8; ++index) EXPECT_TRUE(driver.isVisible(bug(index))) << index;
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The criteria that a lower level offers open beside its list while the guide of the level above is still up: they
// stand clear of it, where its yellow strip lay over the second level's first criterion.
TEST(M210001010, ALowerLevelsCriteriaStandClearOfTheGuideAbove) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        openCollect(driver);
        collectAll(driver);
        const auto expectClear = [&](int level, int guide) {
            const String list = "List_" + toText(level) + "/PopupWindow/Item_";
            driver.until(list + "0");
            Sight::lookAgain();
            const std::optional<Rect> card = Sight::screenArea(*driver.find("CritGuide_" + toText(guide) + "/Card"));
            ASSERT_TRUE(card) << "the guide above stays up";
            for (int item = 0; driver.isVisible(list + toText(item)); ++item)
                EXPECT_FALSE(Sight::screenArea(*driver.find(list + toText(item)))->overlaps(*card)) << list << item;
        };
        choose(driver, 1, 0);  // antennae
        touch(driver, {0, 1, 2, 3});
        expectClear(2, 0);
        choose(driver, 2, 1);  // of eyes, legs and pattern: legs
        touch(driver, {0, 1});
        expectClear(3, 2);
    });
}

// Each criterion's name reads on its card on a small tablet, in the list that opens and on the levels still to choose,
// where it stood along the card's foot 7 pixels high.
TEST(M210001010, TheCriteriasNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openCollect(driver);
    collectAll(driver);
    List<String> cards{"List_2/Main", "List_3/Main"};
    for (int item = 0; item < 4; ++item) cards.add("List_1/PopupWindow/Item_" + toText(item));
    for (const String& card : cards) {
        ASSERT_TRUE(driver.isVisible(card)) << card;
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    }
}

// On a small tablet the number of each creature that waits reads on its card, in the panel of those waiting and on
// the tree of the result, where its caption stood along the card's foot 5 to 8 pixels high.
TEST(M210001010, TheWaitingCreaturesNumbersReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openCollect(driver);
    collectAll(driver);
    groupThinAntennae(driver);
    for (int slot = 0; slot < 4; ++slot) {
        const String card = "Slot_" + toText(slot);
        ASSERT_TRUE(driver.isVisible(card)) << card;
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    }
    finishTheTree(driver);
    for (int card = 0; card < 8; ++card) {
        const String name = "B1_" + toText(card);
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(nameLetters(driver, name), ScreenCheck::smallestLetters) << name;
    }
}

// Each creature's picture on the waiting cards, in the box and on the tree draws that creature as its 3D body is
// made, where a ladybug emoji stood for every creature.
TEST(M210001010, EachCreaturesPictureDrawsItsOwnTraits) {
    Driver driver;
    openCollect(driver);
    for (int index = 0; index < 7; ++index) collect(driver, index);
    for (int index = 0; index < 7; ++index) expectTheCreaturesOwnPicture(driver, "Caught_" + toText(index));
    collect(driver, 7);
    driver.until("List_1/Main");
    groupThinAntennae(driver);
    for (int slot = 0; slot < 4; ++slot) expectTheCreaturesOwnPicture(driver, "Slot_" + toText(slot));
    finishTheTree(driver);
    for (int card = 0; card < 8; ++card) expectTheCreaturesOwnPicture(driver, "B1_" + toText(card));
}

// On a small tablet the number of each creature collected reads on its card in the box, where it stood 9 pixels high.
TEST(M210001010, TheCollectedCreaturesNumbersReadInTheBoxOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openCollect(driver);
    for (int index = 0; index < 7; ++index) collect(driver, index);
    for (int index = 0; index < 7; ++index) {
        const String card = "Caught_" + toText(index);
        ASSERT_TRUE(driver.isVisible(card)) << card;
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    }
}

// On a small tablet the close-ups over the creatures, which show the trait of the criterion being grouped, carry no
// words that the pupil cannot read: each close-up's name stood along its foot 4 pixels high. They draw the trait as
// the creatures show it.
TEST(M210001010, TheCloseUpsOverTheCreaturesCarryNoWordsTooSmallToRead) {
    const ScreenSize screen(1024, 600);
    for (int criterion = 0; criterion < 4; ++criterion) {
        SCOPED_TRACE(criterion);
        Driver driver;
        openCollect(driver);
        collectAll(driver);
        choose(driver, 1, criterion);
        driver.wait(1);
        Sight::lookAgain();
        for (int index = 0; index < 8; ++index) {
            const String closeUp = bug(index) + formatText("/Pop_{0}/Pic_{0}", criterion);
            ASSERT_TRUE(driver.isVisible(closeUp)) << closeUp;
            const Shared<Texture> picture = driver.get<MeshRenderer>(closeUp)->texture();
            const float toScreen = Sight::screenArea(*driver.find(closeUp))->height / picture->paintedSize().y;
            List<float> words;
            if (!picture->caption.empty()) words.add(captionInkHeight(*picture));
            for (const auto& [text, ink] : paintedTexts(*picture)) words.add(ink.height);
            for (const float ink : words) EXPECT_GE(ink * toScreen, ScreenCheck::smallestLetters) << closeUp;
        }
    }
}

TEST(M210001010, GroupsTheThirdValueOfASecondLevelCriterion) {
    Driver driver;
    openCollect(driver);
    collectAll(driver);
    choose(driver, 1, 0);  // antennae
    touch(driver, {0, 1, 2, 3});
    choose(driver, 2, 0);  // eyes, which have three kinds
    touch(driver, {0, 3});
    choose(driver, 3, 0);  // legs
    touch(driver, {0});
    touch(driver, {1});
    // The one-eyed creature is grouped in its turn, not dropped.
    EXPECT_TRUE(driver.isVisible(bug(2)));
    EXPECT_FALSE(driver.isVisible(bug(4)));
    touch(driver, {2});
    EXPECT_TRUE(driver.isVisible(bug(4)));
    EXPECT_FALSE(driver.isVisible(bug(2)));
}

// The earlier classifier is bound by no scene touch, so its touches are given to it here.
TEST(M210001010, EarlierClassifierClosesTheGroupsThatNeedNoTouch) {
    Driver driver;
    openCollect(driver);
    collectAll(driver);
    const Ref<Phase1Manager_m210001010> old = driver.get<Phase1Manager_m210001010>();
    old->Init();
    driver.wait(0.2f);
    const auto give = [&](std::initializer_list<int> bugs) {
        for (int index : bugs) old->BugClick(driver.get<ImagineBug_m210001010>(bug(index)));
        driver.wait(0.2f);
    };
    choose(driver, 1, 0);  // antennae
    give({0, 0, 1, 2});    // the same creature twice counts once
    EXPECT_EQ(old->CurrentStep(), 0);
    give({3});
    EXPECT_EQ(old->CurrentStep(), 1);
    EXPECT_FALSE(driver.isVisible(bug(4)));
    EXPECT_TRUE(driver.isVisible("Slot_0"));
    // Antennae cannot split this group and are not offered again.
    choose(driver, 2, 1);  // of eyes, legs and pattern: legs
    give({0, 1});
    choose(driver, 3, 1);  // of eyes and pattern: pattern
    give({0});
    // The other first-level creatures share their antennae: they are one group without a touch, split by legs.
    EXPECT_EQ(old->CurrentStep(), 1);
    EXPECT_TRUE(driver.isVisible(bug(4)));
    give({4, 5, 4});
    driver.until("Btn_Next");
    EXPECT_FALSE(driver.isVisible("StockGroup"));
    EXPECT_EQ(old->GetStepClassifies(), (List<int>{0, 2, 3}));
}

}  // namespace vq::app::m210001010
