#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/stand_in/picture.h"
#include "lessons/e16/e161001088/lesson.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001088 {

namespace {

void openBoard(Driver& driver, const String& mode = "Btn_Normal") {
    driver.launch("e161001088");
    driver.until("Btn_Start");
    EXPECT_FALSE(driver.isVisible("UI_Date"));
    driver.tap("Btn_Start");
    driver.until(mode);
    driver.tap(mode);
    driver.until("UI_Date");
}

/// How much of the moon's face toward the viewer is lit, from 0 (new) to 1 (full), and on which side: + right, - left.
std::pair<float, float> litFace(Driver& driver) {
    const Vec3 moon = contents().Moon->position();
    const Node& eye = Camera::main()->node();
    const Vec3 toEye = (eye.position() - moon).normalized();
    const Vec3 toSun = -contents().Moon_Light->forward();
    return {(1 + dot(toSun, toEye)) / 2, dot(toSun, eye.right())};
    (void)driver;
}

/// How many pixels of the day button's drawn moon are lit, on the screen as it is drawn: of the moon's pale yellow,
/// where the button's face is white and the moon's dark side blue.
int litPixelsOfDay(Driver& driver, int day) {
    Sight::lookAgain();
    const Ref<Node> icon = driver.find(formatText("Btn_Date_{0}/Moon_Icon", day));
    const std::optional<Rect> drawn = icon ? Sight::screenArea(*icon) : std::nullopt;
    if (!drawn) {
        ADD_FAILURE() << "day " << day << " draws no moon";
        return 0;
    }
    const Bitmap screen = Display::screenshot();
    int count = 0;
    for (int y = int(drawn->y); y < int(drawn->y + drawn->height); ++y) {
        for (int x = int(drawn->x); x < int(drawn->x + drawn->width); ++x) {
            const Color pixel = screen.pixel(x, y);
            count += pixel.r - pixel.b > 0.12f && pixel.g > 0.6f;
        }
    }
    return count;
}

}  // namespace

TEST(E161001088, EachDayShowsItsMoonWhereAndAsItIsSeen) {
    Driver driver;
    openBoard(driver);
    driver.tap("Btn_Date_1");
    driver.wait(1.2f);
    EXPECT_EQ(driver.text("Moon_Name"), "상현달(음력 8일)");
    EXPECT_EQ(driver.text("Txt_Time1"), "관측일(양력) : 2021년 12월 11일");
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_Date_8");
    EXPECT_TRUE(driver.isVisible("Date_Time_Menu_1"));
    EXPECT_FALSE(driver.get<Collider>("Btn_Time_02")->enabled());
    const auto [quarter, side] = litFace(driver);
    EXPECT_NEAR(quarter, 0.5f, 0.1f);
    EXPECT_GT(side, 0);  // the right half

    // An hour of the same day moves the moon, with the day's narration going on.
    driver.tap("Btn_Time_05");
    EXPECT_EQ(driver.text("Txt_Time1"), "관측일(양력) : 2021년 12월 12일");
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_Date_8");
    EXPECT_EQ(contents().Moon->localPosition(), Vec3(12.6f, 4.4f, 19.4f));

    driver.tap("Btn_Date_3");
    driver.wait(1.2f);
    EXPECT_EQ(driver.text("Moon_Name"), "보름달(음력 15일)");
    EXPECT_GT(litFace(driver).first, 0.9f);
    EXPECT_FALSE(driver.isVisible("Date_Time_Menu_1"));
    driver.tap("Btn_Date_0");
    driver.wait(1.2f);
    EXPECT_LT(litFace(driver).first, 0.25f);  // a thin crescent

    driver.tap("Btn_MoonInfo");
    EXPECT_TRUE(driver.isVisible("UI_MoonInfo"));
    EXPECT_FALSE(driver.isVisible("Date_Time_Menu_0"));
    EXPECT_FALSE(driver.isVisible("UI_Time/Moon_Name") && driver.isVisible("Txt_Time1"));
    driver.tap("Btn_MoonInfo_Close");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Each day's button draws its own moon beside its number, waxing from the 3rd to the full 15th and waning to the 28th:
// the 25th's crescent is thicker than the 28th's, where both showed the same emoji.
TEST(E161001088, EachDaysButtonDrawsItsOwnMoon) {
    const ScreenSize screen(1280, 720);
    Driver driver;
    openBoard(driver);
    driver.wait(1);
    std::vector<int> lit;
    for (int day = 0; day < 8; ++day) {
        const String label = driver.text(formatText("Btn_Date_{0}", day));
        const auto codes = codePoints(label);
        EXPECT_FALSE(std::any_of(codes.begin(), codes.end(), isPictograph)) << label;
        lit.push_back(litPixelsOfDay(driver, day));
    }
    EXPECT_GT(lit[0], 0);  // a crescent, not a new moon
    EXPECT_GT(lit[7], 0);
    for (int day = 0; day < 3; ++day) EXPECT_LT(lit[day], lit[day + 1]) << "waxing, day " << day;
    for (int day = 3; day < 7; ++day) EXPECT_GT(lit[day], lit[day + 1]) << "waning, day " << day;
    EXPECT_GT(lit[6], lit[7] * 3 / 2);  // the 25th thicker than the 28th
}

// The catalogue's card draws three of the moon's shapes on the night sky, a crescent, the first quarter and the full
// moon, each lit more than the last, where their emoji stood.
TEST(E161001088, TheCardDrawsTheMoonsShapes) {
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> card = catalogue.thumbnailOf("e161001088");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->emoji, "");
    const Bitmap painted = PictureStandIn{.color = card->color, .size = card->size, .draw = card->draw}.paint();
    ASSERT_GT(painted.width(), 0);
    const float across = painted.width() / 384.0f;
    std::vector<int> lit;
    for (const int middle : {100, 192, 284}) {
        int count = 0;
        for (int y = int((228 - 104 - 36) * across); y < int((228 - 104 + 36) * across); ++y) {
            for (int x = int((middle - 36) * across); x < int((middle + 36) * across); ++x) {
                const Color pixel = painted.pixel(x, y);
                count += pixel.r - pixel.b > 0.12f && pixel.g > 0.6f;
            }
        }
        lit.push_back(count);
    }
    EXPECT_GT(lit[0], 0);
    EXPECT_LT(lit[0], lit[1]);
    EXPECT_LT(lit[1], lit[2]);
}

// The hours' board, empty but for the moon's panel's button until a day is chosen, tells the pupil to choose one,
// whenever no day's hours show: at the start, and after the moon's panel has cleared the day.
TEST(E161001088, TheEmptyHoursBoardAsksForADay) {
    Driver driver;
    openBoard(driver);
    const String hint = "👆 위에서 날짜를 골라 보세요";
    EXPECT_NE(driver.text("UI_Canvas/UI_Time").find(hint), String::npos);
    driver.tap("Btn_Date_3");
    EXPECT_EQ(driver.text("UI_Canvas/UI_Time").find(hint), String::npos) << "the day's hours in its place";
    driver.tap("Btn_MoonInfo");
    driver.tap("Btn_MoonInfo_Close");
    EXPECT_NE(driver.text("UI_Canvas/UI_Time").find(hint), String::npos);
}

// The buttons that act on a white panel, the moon's panel and its close, stand out from it as buttons: they stood
// white on white, read as a plain line of text.
TEST(E161001088, TheButtonsOnTheWhitePanelsShowTheirPlates) {
    Driver driver;
    openBoard(driver);
    driver.tap("Btn_Date_3");
    driver.wait(1.2f);
    const auto plateAgainstPanel = [&](const char* button) {
        Sight::lookAgain();
        const std::optional<Rect> drawn = Sight::screenArea(*driver.find(button));
        if (!drawn) return 0.0f;
        const Bitmap screen = Display::screenshot();
        // Along the face's edge, clear of the letters and of the rounded corners, and beside it on the panel.
        const int row = int(drawn->y + drawn->height * 0.15f);
        const Color face = screen.pixel(int(drawn->center().x), row);
        const Color panel = screen.pixel(int(drawn->x) - 6, row);
        return std::abs(face.r - panel.r) + std::abs(face.g - panel.g) + std::abs(face.b - panel.b);
    };
    EXPECT_GT(plateAgainstPanel("Btn_MoonInfo"), 0.05f);
    driver.tap("Btn_MoonInfo");
    driver.wait(0.5f);
    EXPECT_GT(plateAgainstPanel("Btn_MoonInfo_Close"), 0.05f);
}

// With the head at rest, straight ahead, the gaze's dot stands clear of the row of days and the hours, on the screen
// and in each eye, as the board comes and once a day is chosen: it stood in the row between "15일" and "19일", where it
// read as a degree sign.
TEST(E161001088, TheGazesDotRestsClearOfTheRowOfDaysAndTheHours) {
    for (const char* mode : {"Btn_Normal", "Btn_HMD"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        openBoard(driver, mode);
        const auto dotMeets = [&](const char* part) {
            Sight::lookAgain();
            const std::map<Eye, Rect> dots = areaInEachEye(*driver.find("GazePointer/Img_Gaze"));
            EXPECT_EQ(dots.size(), String(mode) == "Btn_HMD" ? 2u : 1u);
            for (const auto& [eye, area] : areaInEachEye(*driver.find(part))) {
                if (dots.contains(eye) && dots.at(eye).overlaps(area)) return true;
            }
            return false;
        };
        driver.holdStill(1);
        EXPECT_FALSE(dotMeets("Day_Row"));
        driver.tap("Btn_Date_3");
        driver.wait(1.2f);
        driver.holdStill(1);
        for (const char* part : {"Day_Row", "UI_Time/Moon_Name", "Date_Time_Menu_3"})
            EXPECT_FALSE(dotMeets(part)) << part;
    }
}

// Before a day is chosen, the panel of hours shows no name of a phase: its pill stood there empty, as a bare blue dot.
TEST(E161001088, ThePhasesNameShowsFromTheFirstDayChosen) {
    for (const char* mode : {"Btn_Normal", "Btn_HMD"}) {
        Driver driver;
        openBoard(driver, mode);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("UI_Time/Btn_MoonInfo")) << mode;
        EXPECT_FALSE(driver.isVisible("UI_Time/Moon_Name")) << mode;
        driver.tap("Btn_Date_3");
        driver.wait(1.2f);
        EXPECT_TRUE(driver.isVisible("UI_Time/Moon_Name")) << mode;
        EXPECT_EQ(driver.text("Moon_Name"), "보름달(음력 15일)") << mode;
    }
}

TEST(E161001088, TheMoonLookedAtShowsTheDaysPictureInTheViewer) {
    Driver driver;
    openBoard(driver, "Btn_HMD");
    driver.holdStill(Driver::stillSeconds);  // the eyes rest on the board as it comes
    driver.gaze("Btn_Date_3");
    driver.wait(2.2f);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(driver.text("Moon_Name"), "보름달(음력 15일)");
    driver.gaze("Moon");
    driver.until("UI_Zoom", 5);
    EXPECT_TRUE(driver.isVisible("Img_Moon_3"));
    // The picture looked at stays: the gaze chose the hour that lies under the panel, and the picture went.
    driver.gaze("Img_Moon_3");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Img_Moon_3"));
    EXPECT_EQ(contents().CurrentDdDateIdx, Contents::DATE_IDX::Date_15_PM_06);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Zoom_Close");
    driver.untilHidden("UI_Zoom", 5);
    driver.holdStill(Driver::stillSeconds);

    // After an hour that opens no day there is no picture.
    driver.gaze("Btn_Time_12");
    driver.waitFor([] { return contents().CurrentDdDateIdx == Contents::DATE_IDX::Date_15_PM_07; }, "the hour", 5);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Moon");
    driver.until("UI_Zoom", 5);
    for (int picture = 0; picture < 8; ++picture) EXPECT_FALSE(driver.isVisible(formatText("Img_Moon_{0}", picture)));
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.isVisible("UI_Zoom"));
}

// On the screen a tap on the moon opens its picture as a look at it does, where the moon took no touch; and no tap on
// a day or an hour opens it, wherever the moon stands behind the board.
TEST(E161001088, TheMoonTappedOnTheScreenShowsTheDaysPicture) {
    Driver driver;
    openBoard(driver);
    driver.tap("Btn_Date_0");
    driver.wait(1.2f);
    driver.tap("Moon");
    driver.until("UI_Zoom", 2);
    EXPECT_TRUE(driver.isVisible("Img_Moon_0"));
    // The phase stands on the night sky, where its card was a meadow's green.
    Sight::lookAgain();
    const Rect card = *Sight::screenArea(*driver.find("Img_Moon_0"));
    const Bitmap screen = Display::screenshot();
    for (const float up : {0.35f, 0.5f, 0.65f}) {
        const Color ground = screen.pixel(int(card.x + card.width * 0.08f), int(card.y + card.height * up));
        EXPECT_GT(ground.b, ground.g + 0.05f) << "at " << up;
        EXPECT_LT((ground.r + ground.g + ground.b) / 3, 0.55f) << "at " << up;
    }
    driver.tap("Btn_Zoom_Close");
    driver.untilHidden("UI_Zoom", 2);

    for (int day = 0; day < 8; ++day) {
        driver.tap(formatText("Btn_Date_{0}", day));
        driver.wait(1.2f);
        EXPECT_FALSE(driver.isVisible("UI_Zoom")) << "day " << day;
        for (const Ref<Node>& hour : driver.find(formatText("Date_Time_Menu_{0}", day))->children()) {
            driver.tap(hour);
            driver.wait(0.2f);
            EXPECT_FALSE(driver.isVisible("UI_Zoom")) << hour->name();
        }
    }
}

// Wherever a day and its hour put the moon, the pupil who looks at it sees it whole over the board: low over the
// horizon at 6 in the evening of the 3rd day and at 6 in the morning of the 28th, the row of days hid its lower half,
// where its crescent is lit.
TEST(E161001088, EveryHourShowsItsMoonClearOfTheBoard) {
    Driver driver;
    openBoard(driver);
    for (int day = 0; day < 8; ++day) {
        driver.rest();
        driver.tap(formatText("Btn_Date_{0}", day));
        for (const Ref<Node>& hour : driver.find(formatText("Date_Time_Menu_{0}", day))->children()) {
            driver.rest();
            driver.tap(hour);
            driver.wait(1.2f);
            driver.gaze("Moon_Ball");
            Sight::lookAgain();
            const std::optional<Rect> moon = Sight::screenArea(*driver.find("Moon_Ball"));
            ASSERT_TRUE(moon) << hour->name();
            for (const char* part : {"Day_Row", "Direction_Left", "Direction_Right", "Time_Frame", "Btn_Exit"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
                EXPECT_FALSE(area && area->overlaps(*moon)) << hour->name() << " behind " << part;
            }
        }
    }
}

// The compass letter ahead reads whole above the row of days, on the screen and in the viewer, where, as a day turned
// the sky to the east, the "동" stood half hidden behind the row, its top peeking out over the buttons.
TEST(E161001088, TheCompassLetterAheadStandsClearAboveTheRowOfDays) {
    for (const char* mode : {"Btn_Normal", "Btn_HMD"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        openBoard(driver, mode);
        driver.holdStill(Driver::stillSeconds);
        for (const char* day : {"Btn_Date_3", "Btn_Date_5"}) {
            driver.gaze(day);
            driver.tap(day);
            driver.wait(1.2f);
            driver.holdStill(Driver::stillSeconds);
            Sight::lookAgain();
            const std::optional<Rect> east = Sight::screenArea(*driver.find("Compass_동"));
            const std::optional<Rect> row = Sight::screenArea(*driver.find("Day_Row"));
            ASSERT_TRUE(east && row) << day;
            EXPECT_FALSE(east->overlaps(*row)) << day;
        }
    }
}

// In the viewer on a small tablet, the days and hours of the board are named in letters large enough to read where
// the pupil looks at them.
TEST(E161001088OnASmallTablet, NamesTheDaysAndHoursLargeEnoughInTheViewer) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openBoard(driver, "Btn_HMD");
    const auto readsAt = [&](const String& part) {
        driver.gaze(part);
        driver.wait(0.3f);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "letters")) ADD_FAILURE() << fault << ", looking at " << part;
        }
    };
    driver.holdStill(Driver::stillSeconds);
    for (const char* day : {"Btn_Date_0", "Btn_Date_4", "Btn_Date_7"}) readsAt(day);
    driver.gaze("Btn_Date_3");
    driver.wait(2.2f);
    driver.holdStill(Driver::stillSeconds);
    readsAt("Date_Time_Menu_3");
}

// In the viewer of a phone, of a small and of a tall 4:3 tablet, the observation board stands whole in each eye with
// the head at rest: its row of days with the directions at its ends, and the exit, where they ran past the eyes' sides.
TEST(E161001088Screens, TheBoardLiesWholeInEachEyeAtRest) {
    onEachScreen({{1600, 720}, {2732, 2048}, {1024, 600}}, [](Driver& driver, int, int) {
        openBoard(driver, "Btn_HMD");
        driver.holdStill(Driver::stillSeconds);
        Sight::lookAgain();
        for (const char* part : {"Day_Row", "Direction_Left", "Direction_Right", "Btn_Exit", "Time_Frame"}) {
            for (const String& fault : outsideEachEye(*driver.find(part))) ADD_FAILURE() << fault;
        }
    });
}

// On a small tablet the words of the panel about the moon's shapes read, on the screen and in each eye of the viewer,
// where they stood 11 pixels high.
TEST(E161001088OnASmallTablet, TheMoonsPanelReads) {
    for (const char* mode : {"Btn_Normal", "Btn_HMD"}) {
        SCOPED_TRACE(mode);
        const ScreenSize screen(1024, 600);
        Driver driver;
        openBoard(driver, mode);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Btn_MoonInfo");
        driver.waitFor([&] { return driver.find("UI_MoonInfo")->activeInHierarchy(); }, "the moon's panel", 10);
        driver.wait(1);
        driver.gaze("Info_Text");
        driver.wait(0.3f);
        for (const char* text : {"Info_Title", "Info_Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

}  // namespace vq::app::e161001088
