#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/xr/desk.h"
#include "engine/xr/tracking/picture.h"
#include "lessons/m21/m210001010/cards_test.h"
#include "lessons/m21/m210001010/virtual.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001010 {

namespace {

String creature(int index) { return "VC_" + toText(index); }

/// The right answers of each creature: nuclear membrane, many cells, food from light, moves by itself.
const bool Traits[12][4] = {
    {true, true, false, true},  {true, true, false, true},  {true, true, false, true},   {true, true, false, false},
    {true, true, false, false}, {true, true, true, false},  {true, true, true, false},   {true, true, true, false},
    {true, false, false, true}, {true, false, false, true}, {false, false, false, true}, {false, false, false, false},
};

void openVirtual(Driver& driver) {
    driver.launch("m210001010");
    driver.tap("Btn_Virtual");
    driver.untilScene("Virtual");
    driver.until("Btn_GuideOK");
    driver.tap("Btn_GuideOK");
}

void answer(Driver& driver, const bool (&answers)[4]) {
    for (int question = 0; question < 4; ++question) {
        driver.tap("Btn_Q" + toText(question) + (answers[question] ? "_Y" : "_N"));
    }
}

/// Files a creature with these answers and closes the table once the medal has been counted.
void file(Driver& driver, int index, const bool (&answers)[4]) {
    driver.tap(creature(index));
    driver.until("QuizPopup");
    answer(driver, answers);
    driver.tap("ShowTableCompleteButton");
    driver.until("Btn_TableClose");
    driver.wait(0.1f);
    driver.untilHidden("MedalPopup");
}

}  // namespace

TEST(M210001010, ObservesAVirtualCreatureWithMicroscopeAndSun) {
    Driver driver;
    openVirtual(driver);
    const Ref<Manager3_m210001010> manager = driver.get<Manager3_m210001010>();
    EXPECT_TRUE(driver.isVisible("MedalPanel"));
    // Without the card the creatures float before the camera; on the card they stand on it.
    EXPECT_TRUE(driver.isVisible(creature(0)));
    driver.marker("VirtualCard", 0, 0, 0);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible(creature(11)));

    // An animal: the sun shows but nothing makes food, so no sound; the microscope can zoom further.
    driver.tap(creature(0));
    driver.until("QuizPopup");
    EXPECT_FALSE(driver.isVisible("AllGroup"));
    EXPECT_TRUE(driver.isVisible("Large_0"));
    EXPECT_FALSE(driver.isVisible("ShowTableCompleteButton"));
    driver.tap("Btn_Sun");
    EXPECT_TRUE(driver.isVisible("SunBall"));
    EXPECT_FALSE(driver.isVisible("Btn_Microscope"));
    EXPECT_FALSE(driver.get<AudioSource>("Loop")->isPlaying());
    driver.tap("Btn_Sun");
    driver.tap("Btn_Microscope");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Micro1_0"));
    EXPECT_FALSE(driver.isVisible("Large_0"));
    EXPECT_TRUE(driver.isVisible("Btn_ZoomIn"));
    driver.tap("Btn_ZoomIn");
    EXPECT_TRUE(driver.isVisible("Micro2_0"));
    EXPECT_EQ(manager->ZoomState(), 2);
    driver.tap("Btn_ZoomOut");
    EXPECT_TRUE(driver.isVisible("Micro1_0"));

    // The table button before all answers: the table opens, nothing is filed, the creature stays.
    driver.tap("ShowTableButton");
    driver.until("Btn_TableClose");
    EXPECT_TRUE(driver.get<TablePopup_m210001010>()->Icons().empty());
    driver.tap("Btn_TableClose");
    EXPECT_EQ(manager->SelectedCreature(), 0);
    EXPECT_TRUE(driver.isVisible("QuizPopup"));

    // With all four answers but not filed, it stays in the overview and can still be filed.
    answer(driver, Traits[0]);
    EXPECT_TRUE(driver.isVisible("ShowTableCompleteButton"));
    EXPECT_EQ(driver.get<Image>("QuizProgress")->sprite()->name(), "progress_4");
    driver.tap("ShowTableButton");
    driver.until("Btn_TableClose");
    driver.tap("Btn_TableClose");
    driver.tap("PrevButton");
    EXPECT_TRUE(driver.isVisible(creature(0)));
    // Reopened, the quiz shows the stored answers.
    driver.tap(creature(0));
    EXPECT_TRUE(driver.isVisible("PressY_0"));
    EXPECT_TRUE(driver.isVisible("PressN_2"));
    EXPECT_FALSE(driver.find("PressY_2")->active());
    driver.tap("PrevButton");

    // A plant: with the sun on it photosynthesises and the sun sounds; only multicellular creatures zoom further.
    driver.tap(creature(5));
    driver.until("QuizPopup");
    driver.tap("Btn_Sun");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.get<AudioSource>("Loop")->isPlaying());
    EXPECT_EQ(driver.get<Animator>("Leafy_5")->state(0).name, "Photosynthesis");
    driver.tap("PrevButton");
    EXPECT_FALSE(driver.get<AudioSource>("Loop")->isPlaying());
    driver.tap(creature(8));
    driver.until("QuizPopup");
    driver.tap("Btn_Microscope");
    EXPECT_TRUE(driver.isVisible("Micro1_3"));
    EXPECT_FALSE(driver.find("Btn_ZoomIn")->active());
}

TEST(M210001010, TheFilingButtonStandsClearOfTheTableButton) {
    Driver driver;
    openVirtual(driver);
    driver.checksScreen = Driver::ScreenChecks::Always;  // no two buttons on each other at any step
    file(driver, 0, Traits[0]);
}

// The creatures' names read on a small tablet as they float before the camera and as they stand on the card, however
// the card lies on the desk: before the card they stood 11 to 12 px high, and on a card laid aside or turned those of
// the far rows came to 8 to 11.
TEST(M210001010, TheCreaturesNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openVirtual(driver);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible(creature(11)));
    for (const auto [x, y, angle] :
         {std::tuple(0.f, 0.f, 0.f), {-0.5f, 0.f, 15.f}, {0.8f, -0.3f, -30.f}, {0.f, 0.f, 90.f}, {0.5f, 0.5f, 45.f}}) {
        SCOPED_TRACE(toText(x) + " " + toText(y) + " " + toText(angle));
        driver.marker("VirtualCard", x, y, angle);
        driver.wait(1);
    }
}

// Each creature's name reads whole over the pictures of the creatures behind it, before the card and on it however
// the card lies: on the card the names of a lower row lay under the pictures of the row above.
TEST(M210001010, EachCreaturesNameLiesOverThePicturesBehindIt) {
    const auto namesClear = [](Driver& driver) {
        Sight::lookAgain();
        // of each creature its picture and, over its top, its name's tag, each with its distance before the eye
        std::vector<std::pair<DrawnShape, DrawnShape>> drawn;
        for (int index = 0; index < 12; ++index) {
            std::vector<DrawnShape> own = DrawnRecord::of(*driver.get<SkinnedMeshRenderer>(creature(index)));
            ASSERT_EQ(own.size(), 2u) << creature(index);
            if (own[0].area.y > own[1].area.y) std::swap(own[0], own[1]);
            drawn.emplace_back(own[0], own[1]);
        }
        for (int named = 0; named < 12; ++named) {
            for (int other = 0; other < 12; ++other) {
                const Rect meet = drawn[other].first.area.intersection(drawn[named].second.area);
                if (other == named || meet.width < 2 || meet.height < 2) continue;
                // a picture nearer the eye over any of the tag hides that part of it
                EXPECT_LT(drawn[named].second.farthest, drawn[other].first.nearest)
                    << creature(named) << "'s name under " << creature(other) << "'s picture";
            }
        }
    };
    Driver driver;
    openVirtual(driver);
    driver.wait(1);
    namesClear(driver);
    for (const auto [x, y, angle] : {std::tuple(0.f, 0.f, 0.f), {-0.5f, 0.f, 15.f}, {0.5f, 0.5f, 45.f}}) {
        SCOPED_TRACE(toText(x) + " " + toText(y) + " " + toText(angle));
        driver.marker("VirtualCard", x, y, angle);
        driver.wait(1);
        namesClear(driver);
    }
}

// On the desktop the strip that names the number keys' card shows whole along the screen's foot, its letters clear of
// the edge and of the strip's ends, where they ran down to the foot and lost their lowest pixels.
TEST(M210001010, TheDesktopsNumberKeyStripShowsWhole) {
    const auto sizes = {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)};
    onEachScreen(sizes, [](Driver& driver, int width, int height) {
        openVirtual(driver);
        ASSERT_EQ(Desk::hint(), "숫자 키로 마커 놓기 :   [1] 가상 생물");
        const tracking::Picture picture = Desk::paint();
        const float band = Desk::hintHeight(float(picture.height));
        // the letters' ink, in the picture's rows from the top and its columns
        int top = picture.height, bottom = -1, left = picture.width, right = -1;
        for (int y = int(float(picture.height) - band) - 1; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = &picture.rgba[4 * (y * picture.width + x)];
                if (std::min({pixel[0], pixel[1], pixel[2]}) < 200) continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        ASSERT_GE(bottom, top) << width << " x " << height;
        const float toScreen = float(height) / float(picture.height);
        EXPECT_GE(float(picture.height - 1 - bottom) * toScreen, 2)
            << "below the letters, " << width << " x " << height;
        EXPECT_GE(float(top) - (float(picture.height) - band), 1) << "over the letters, " << width << " x " << height;
        EXPECT_GT(left, 0) << width << " x " << height;
        EXPECT_LT(right, picture.width - 1) << width << " x " << height;
        EXPECT_GE(float(bottom - top + 1) * toScreen, ScreenCheck::smallestLetters) << width << " x " << height;
    });
}

// The medal shows over the open table: it dims the table, whose title lay half under its card on a tall screen.
TEST(M210001010, TheMedalDimsTheTableItShowsOver) {
    const auto sizes = {std::pair(1024, 768), std::pair(1920, 1200), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        openVirtual(driver);
        driver.tap(creature(0));
        driver.until("QuizPopup");
        answer(driver, Traits[0]);
        driver.tap("ShowTableCompleteButton");
        driver.until("MedalPopup");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.find("TablePopup")->active());
        EXPECT_NO_THROW(driver.checkScreen());
    });
}

// On a small tablet the name of each creature filed in the table reads on its picture, every column full as the right
// answers fill it, where it stood along the picture's foot 7 pixels high.
TEST(M210001010, TheFiledCreaturesNamesReadInTheTableOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openVirtual(driver);
    for (int index = 0; index < 11; ++index) {
        file(driver, index, Traits[index]);
        driver.tap("Btn_TableClose");
    }
    file(driver, 11, Traits[11]);
    driver.until("FinishPopup");
    driver.tap("Btn_FinishClose");
    for (int index = 0; index < 12; ++index) {
        const String picture = formatText("icon_{0}/IconPicture", index);
        ASSERT_TRUE(driver.isVisible(picture)) << picture;
        EXPECT_GE(nameLetters(driver, picture), ScreenCheck::smallestLetters) << picture;
    }
}

TEST(M210001010, FilesEveryVirtualCreatureAndRatesTheFirstAttempts) {
    Driver driver;
    openVirtual(driver);
    const Ref<Manager3_m210001010> manager = driver.get<Manager3_m210001010>();

    // The rod bacterium taken for a one-celled creature with a nucleus: filed, but no medal.
    const bool wrong[4] = {true, false, false, true};
    file(driver, 10, wrong);
    EXPECT_EQ(manager->MedalCounts(), (List<int>{0, 0, 0}));
    EXPECT_TRUE(driver.find("Grid_3")->childCount() == 1);
    driver.tap("Btn_TableResult");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("icon_10/WrongMark"));
    driver.tap("Btn_TableClose");
    driver.tap("PrevButton");
    EXPECT_FALSE(driver.find(creature(10))->active());

    for (int index = 0; index < 11; ++index) {
        if (index == 10) continue;
        file(driver, index, Traits[index]);
        EXPECT_FALSE(driver.isVisible("FinishPopup")) << index;
        driver.tap("Btn_TableClose");
        // Rightly filed, the view goes back to the overview by itself.
        EXPECT_TRUE(driver.isVisible("AllGroup")) << index;
    }
    EXPECT_FALSE(driver.isVisible("CompletePopup"));
    // The last one: every creature is filed and recorded, so the rating comes.
    file(driver, 11, Traits[11]);
    driver.until("FinishPopup");
    EXPECT_EQ(manager->MedalCounts(), (List<int>{11, 0, 0}));
    EXPECT_EQ(driver.get<Text>("MedalCount_0")->text(), "11");
    EXPECT_EQ(driver.get<Image>("FinishText")->sprite()->name(), "rating_1");
    driver.tap("Btn_FinishClose");
    driver.tap("Btn_TableClose");
    EXPECT_TRUE(driver.isVisible("CompletePopup"));

    // Taken out of the table and answered again: the second attempt earns the second medal, and the rating follows.
    driver.tap("ShowTableButton");
    driver.until("Btn_TableClose");
    // Once everything is filed, each opening of the table gives the rating again.
    driver.until("FinishPopup");
    driver.tap("Btn_FinishClose");
    // A rightly filed icon does nothing.
    driver.tap("icon_0");
    EXPECT_FALSE(driver.isVisible("AgainPopup"));
    driver.tap("icon_10");
    driver.until("Btn_AgainYes");
    EXPECT_TRUE(driver.isVisible("Again_10"));
    driver.tap("Btn_AgainYes");
    driver.until("QuizPopup");
    EXPECT_FALSE(driver.isVisible("TablePopup"));
    EXPECT_FALSE(driver.find("PressY_0")->active());
    answer(driver, Traits[10]);
    driver.tap("ShowTableCompleteButton");
    driver.until("MedalPopup");
    EXPECT_EQ(driver.get<Image>("MedalIcon")->sprite()->name(), "medal_1");
    driver.until("FinishPopup");
    EXPECT_EQ(manager->MedalCounts(), (List<int>{11, 1, 0}));
    EXPECT_EQ(driver.get<Image>("FinishText")->sprite()->name(), "rating_1");
    EXPECT_EQ(driver.get<Text>("FinishCount_1")->text(), "1");
    driver.tap("Btn_FinishMenu");
    driver.untilScene("m210001010");
}

TEST(M210001010, VirtualCreatureRulesColumnsRecordsAndRatings) {
    Driver driver;
    openVirtual(driver);
    VirtualCreature_m210001010& bacterium = *driver.get<VirtualCreature_m210001010>(creature(11));
    // Answered no to the first question it goes to the last column, whatever the rest.
    const struct {
        int answers[4];
        int column;
    } columns[] = {
        {{1, 0, 0, 0}, 4}, {{0, 1, 0, 0}, 3}, {{0, 0, 0, 1}, 0}, {{0, 0, 1, 0}, 1}, {{0, 0, 1, 1}, 2},
    };
    for (const auto& each : columns) {
        for (int question = 0; question < 4; ++question) bacterium.SetSelect(question, each.answers[question]);
        EXPECT_EQ(bacterium.GetSelectTableIndex(), each.column);
        EXPECT_EQ(bacterium.IsCorrect(), each.column == 4) << each.column;
    }

    // Wrong, wrong, right: the third medal; a fourth attempt is not recorded.
    for (int question = 0; question < 4; ++question) bacterium.SetSelect(question, 0);
    bacterium.SetQuizRecord();
    bacterium.SetQuizRecord();
    EXPECT_EQ(bacterium.Medal, -1);
    bacterium.SetSelect(0, 1);
    bacterium.SetQuizRecord();
    EXPECT_EQ(bacterium.Medal, 2);
    bacterium.SetSelect(0, 0);
    bacterium.SetQuizRecord();
    EXPECT_EQ(bacterium.Record().z, 1);
    EXPECT_EQ(bacterium.Medal, 2);

    const int levels[][2] = {{12, 0}, {11, 1}, {9, 1}, {8, 2}, {5, 2}, {4, 3}, {0, 3}};
    for (const auto& level : levels) EXPECT_EQ(Manager3_m210001010::RatingLevel(level[0]), level[1]) << level[0];

    // Nine icons in a column take its denser layout, eight the one below.
    GridLayout& grid = *driver.get<GridLayout>("Grid_0");
    TablePopup_m210001010::LayOut(grid, 0, 9);
    EXPECT_EQ(grid.columns(), 3);
    EXPECT_FLOAT_EQ(grid.node().localScale().x, 0.42f);
    TablePopup_m210001010::LayOut(grid, 0, 8);
    EXPECT_EQ(grid.cellSize(), Vec2(290, 240));
    EXPECT_FLOAT_EQ(grid.node().localScale().x, 0.5f);
    TablePopup_m210001010::LayOut(grid, 4, 9);
    EXPECT_EQ(grid.columns(), 0);
    EXPECT_EQ(grid.cellSize(), Vec2(310, 300));
}

/// Without the card, from a 4:3 tablet to a wide phone, the sun that the sun button lights over a plant shows whole,
/// not behind its button, the hint above it or the questions.
TEST(M210001010, TheSunShowsWholeBesideItsButton) {
    onEachScreen({{1024, 768}, {1280, 960}, {1280, 720}, {1920, 1080}}, [](Driver& driver, int, int) {
        openVirtual(driver);
        driver.tap(creature(5));
        driver.until("QuizPopup");
        driver.tap("Btn_Sun");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("SunBall"));
        for (const char* other : {"Btn_Sun", "TopGuide", "QuizPopup"}) {
            const Rect both =
                Sight::screenArea(*driver.find("SunBall"))->intersection(*Sight::screenArea(*driver.find(other)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the sun meets " << other;
        }
    });
}

}  // namespace vq::app::m210001010
