#include <gtest/gtest.h>

#include "lessons/m22/m221002036/labour.h"
#include "tools/drive/driver.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m221002036 {

namespace {

void start(Driver& driver) {
    driver.launch("m221002036");
    driver.until("편의점 카드를 비춰 주세요", 10);
    driver.marker("StoreCard");
}

/// Reads the page and closes it with its button.
void readPage(Driver& driver, const String& page, float timeout = 60) {
    driver.until(page, timeout);
    driver.wait(0.3f);
    driver.tap(page + "/Buttons/Btn");
}

void playTheFirstTwoSteps(Driver& driver) {
    driver.until("01_01_Naration", 10);
    driver.until("01_01_Button", 60);
    EXPECT_FALSE(driver.isVisible("01_01_Naration")) << "the line stays after its narration";
    driver.tap("안내문 살펴보기");
    readPage(driver, "01_02_Document");
    driver.until("Boss", 10);
    EXPECT_FALSE(driver.isVisible("Convenience_Out"));
    driver.until("02_01_Naration_Alba", 60);
    for (const char* page : {"02_02_Document", "02_03_Document", "02_04_Document"}) readPage(driver, page);
}

Vec2 calendarCell(Driver& driver) {
    const Ref<DovelCalendarCtrl> calendar = driver.get<DovelCalendarCtrl>("Calender");
    return calendar->mat_Cal_Upper->textureOffset() - calendar->Origin_Offset_Cal_Upper;
}

/// The owner asks for the job of the day; the part-timer does it, is praised, and the day ends.
void doTheJob(Driver& driver, int job, int dayShown) {
    const String prompt = formatText("Image_Job{0}", job);
    driver.until(prompt, 20);
    EXPECT_TRUE(driver.isVisible("Boss"));
    EXPECT_EQ(driver.get<DovelCalendarCtrl>("Calender")->today, dayShown);
    const Vec2 cell = calendarCell(driver);
    EXPECT_NEAR(cell.x, 0.125f * (dayShown % 8), 1e-4f) << dayShown;
    EXPECT_NEAR(cell.y, -0.125f * (dayShown / 8), 1e-4f) << dayShown;
    if (job == 1) EXPECT_FALSE(driver.isVisible("OB_Freezer"));
    if (job == 2) EXPECT_TRUE(driver.isVisible("OB_WaterSpill"));
    driver.tap(prompt + "/Btn");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible(prompt));
    const Ref<Node> arbeit = driver.find("Arbeit");
    EXPECT_LT(distance(arbeit->position(), driver.find(formatText("Job_{0}", job))->position()), 1e-4f);
    EXPECT_EQ(driver.get<MeshRenderer>("Boss/Face")->materials()[1]->texture()->name(), "boss_happy");
    if (job == 1) EXPECT_TRUE(driver.isVisible("OB_Freezer"));
    if (job == 2) EXPECT_FALSE(driver.isVisible("OB_WaterSpill"));
    driver.untilHidden("Boss", 5);
    EXPECT_LT(distance(arbeit->position(), driver.find("ArbeitTr")->position()), 1e-4f);
    EXPECT_EQ(driver.get<MeshRenderer>("Arbeit/Face")->materials()[0]->texture()->name(), "alba_usual");
}

/// The work days of step 3 and the closing pages of step 4, up to the exit.
void workToTheEnd(Driver& driver) {
    readPage(driver, "03_01_Document");
    for (const auto& [job, shown] : {std::pair{1, 3}, {2, 5}, {3, 7}}) doTheJob(driver, job, shown);
    readPage(driver, "03_03_Document", 60);
    for (const auto& [job, shown] : {std::pair{1, 11}, {2, 13}, {3, 15}}) doTheJob(driver, job, shown);
    readPage(driver, "03_05_Document", 60);
    readPage(driver, "04_00_Document", 30);
    readPage(driver, "04_02_Document", 90);
    driver.until("ContentExit", 5);
}

}  // namespace

TEST(M221002036, PlaysFromItsMarkerThroughTheWorkDaysToItsExit) {
    Driver driver;
    start(driver);
    EXPECT_FALSE(driver.isVisible("편의점 카드를 비춰 주세요"));
    playTheFirstTwoSteps(driver);

    readPage(driver, "03_01_Document");
    EXPECT_TRUE(driver.isVisible("Calender"));
    EXPECT_TRUE(driver.isVisible("ContractView"));
    EXPECT_TRUE(driver.isVisible("03_00_MoneyBar"));
    // Day 4 turns the calendar to days 1, 2 and 3, a second apart, before the first job.
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<DovelCalendarCtrl>("Calender")->today, 1);
    driver.wait(1);
    EXPECT_EQ(driver.get<DovelCalendarCtrl>("Calender")->today, 2);
    EXPECT_FALSE(driver.isVisible("Image_Job1"));
    for (const auto& [job, shown] : {std::pair{1, 3}, {2, 5}, {3, 7}}) doTheJob(driver, job, shown);
    // Day 10 is a plain work day: the owner and the part-timer talk about the extra hour.
    driver.until("03_02_Naration_Master", 30);
    readPage(driver, "03_03_Document");
    EXPECT_FALSE(driver.isVisible("Chr_player01"));
    for (const auto& [job, shown] : {std::pair{1, 11}, {2, 13}, {3, 15}}) doTheJob(driver, job, shown);
    driver.until("03_04_Naration_Alba", 30);
    readPage(driver, "03_05_Document");
    // Day 20 ends the work at once. Its page claims no whole month while the calendar beside it stands at the 19th.
    driver.until("04_00_Document", 30);
    EXPECT_FALSE(contains(driver.text("04_00_Document"), "한 달")) << driver.text("04_00_Document");
    readPage(driver, "04_00_Document");
    EXPECT_EQ(driver.get<DovelCalendarCtrl>("Calender")->today, 19);
    EXPECT_EQ(driver.get<JobCtrl>()->currentDay, 20);
    EXPECT_FALSE(DovelSoundManager::Get()->AudioSource_Ambient->isPlaying());
    // The last day of the month has the first cell, the others their own.
    const Ref<DovelCalendarCtrl> calendar = driver.get<DovelCalendarCtrl>("Calender");
    calendar->SetNextDay(29);
    EXPECT_NEAR(distance(calendarCell(driver), Vec2(0.625f, -0.375f)), 0, 1e-4f);
    calendar->SetNextDay(30);
    EXPECT_NEAR(distance(calendarCell(driver), Vec2(0, 0)), 0, 1e-4f);
    driver.until("04_01_Naration_Master", 60);
    readPage(driver, "04_02_Document");
    driver.until("ContentExit", 5);
    driver.tap("학습 끝내기");
    driver.untilScene("Main");
}

// The viewfinder that asks for the card shows the store printed on it, where its frame stood empty.
TEST(M221002036, TheGuideShowsTheStoreOnItsCard) {
    Driver driver;
    driver.launch("m221002036");
    driver.until("편의점 카드를 비춰 주세요", 10);
    expectTheGuideShowsItsCard(driver, "m221002036", "StoreCard", "Group_MarkerGuide");
}

// On a work day the owner's, the part-timer's and the customer's names stand clear of the contract, the money note and
// the day's job, from a 4:3 tablet to a wide phone.
TEST(M221002036, OnAWorkDayThePeoplesNamesStandClearOfTheNotes) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        start(driver);
        playTheFirstTwoSteps(driver);
        readPage(driver, "03_01_Document");
        driver.until("Image_Job1", 20);
        for (const char* person : {"Boss", "Arbeit", "Chr_player01"}) {
            const std::optional<Rect> tag = Sight::screenArea(*driver.find(String(person) + "/Tag/Plate"));
            ASSERT_TRUE(tag) << person;
            for (const char* note : {"ContractView", "03_00_MoneyBar", "Image_Job1"}) {
                const Rect area = *Sight::screenArea(*driver.find(note));
                EXPECT_FALSE(tag->overlaps(area))
                    << width << " x " << height << ": " << person << "'s name lies under " << note;
            }
        }
    });
}

// Each person in the store has a round head under its hair, its face drawn on the front of it, where a square card
// with an emoji floated over each body and a body seen from behind stood headless.
TEST(M221002036, ThePeopleHaveHeadsWithTheirFacesOnThem) {
    Driver driver;
    start(driver);
    playTheFirstTwoSteps(driver);
    readPage(driver, "03_01_Document");
    driver.until("Image_Job1", 20);
    for (const char* person : {"Boss", "Arbeit", "Chr_player01", "Shopper/Figure"}) {
        SCOPED_TRACE(person);
        const String name = person;
        ASSERT_TRUE(driver.isVisible(name + "/Head"));
        EXPECT_TRUE(driver.isVisible(name + "/Hair"));
        const Rect head = *Sight::screenArea(*driver.find(name + "/Head"));
        if (const std::optional<Rect> face = Sight::screenArea(*driver.find(name + "/Face"))) {
            EXPECT_TRUE(head.contains(face->min()) && head.contains(face->max())) << "the face stands off the head";
        }
        for (const Shared<Material>& material : driver.get<MeshRenderer>(name + "/Face")->materials()) {
            if (const Shared<Texture> drawn = material->texture()) EXPECT_EQ(drawn->emoji, "") << drawn->name();
        }
    }
}

TEST(M221002036, AStepChangeAbandonsTheWorkDayAndItsJob) {
    Driver driver;
    start(driver);
    playTheFirstTwoSteps(driver);
    readPage(driver, "03_01_Document");
    // Back to the interview while the calendar turns towards day 4.
    driver.wait(1.5f);
    driver.tap("Arrow_1");
    driver.until("02_01_Naration_Master", 5);
    EXPECT_FALSE(driver.isVisible("Calender"));
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("Image_Job1")) << "the abandoned day shows its job";
    EXPECT_LT(driver.get<JobCtrl>()->currentDay, 4);

    // Back again while the owner praises the first job: its return must not pass the interview's first page.
    for (const char* page : {"02_02_Document", "02_03_Document", "02_04_Document"}) readPage(driver, page);
    readPage(driver, "03_01_Document");
    driver.until("Image_Job1", 20);
    driver.tap("Image_Job1/Btn");
    driver.wait(0.5f);
    driver.tap("Arrow_1");
    driver.until("02_01_Naration_Master", 5);
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Boss")) << "the abandoned job sent the owner away during the interview";
    EXPECT_FALSE(driver.isVisible("Image_Job1"));
    // The day count is kept: the replayed work day starts its job without turning the calendar.
    for (const char* page : {"02_02_Document", "02_03_Document", "02_04_Document"}) readPage(driver, page);
    readPage(driver, "03_01_Document");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Image_Job1"));
    EXPECT_EQ(driver.get<DovelCalendarCtrl>("Calender")->today, 0);
}

TEST(M221002036, ArrowsReplayOnlyFinishedSteps) {
    Driver driver;
    start(driver);
    driver.until("01_01_Button", 60);
    // Not finished yet, and ahead: neither arrow does anything.
    driver.tap("Arrow_0");
    driver.tap("Arrow_3");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("01_01_Button"));
    driver.tap("안내문 살펴보기");
    readPage(driver, "01_02_Document");
    driver.until("02_01_Naration_Master", 10);
    // A finished step, chosen during a narration: its clip stops and the step plays from its start.
    driver.tap("Arrow_0");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("02_01_Naration_Master"));
    EXPECT_FALSE(driver.isVisible("Boss") && driver.isVisible("Convenience_In"));
    driver.until("01_01_Naration", 5);
    EXPECT_TRUE(driver.isVisible("Convenience_Out"));
    EXPECT_EQ(driver.get<DovelNaviArrowCtrl>("Arrow_1")->status(), DovelNaviArrowCtrl::ARROW_STATUS::NORMAL);
    // Its arrow again, once more: the current step, finished, replays too.
    driver.tap("Arrow_0");
    driver.until("01_01_Naration", 5);
    driver.until("01_01_Button", 60);
}

TEST(M221002036, TwoCapturesInOneSecondAndTheBackKeyBeforeLeaving) {
    Driver driver;
    start(driver);
    driver.until("01_01_Button", 60);
    driver.tap("Btn_Capture");
    driver.tap("Btn_Capture");
    driver.wait(0.2f);
    const List<String> pictures = Files::namesIn(Gallery::folder() + "/ScreenShot").where([](const String& name) {
        return name.starts_with("norvale_");
    });
    EXPECT_EQ(pictures.size(), 2);
    driver.key("Escape");
    driver.until("Group_PopupClose", 2);
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("Group_PopupClose"));
    EXPECT_TRUE(driver.isVisible("01_01_Button"));
    driver.key("Escape");
    driver.until("Group_PopupClose", 2);
    driver.tap("예");
    driver.untilScene("Main");
}

TEST(M221002036, TheCustomerWalksItsRoundAndStopsAtTheFirstPoints) {
    Driver driver;
    start(driver);
    driver.until("01_01_Button", 60);
    driver.tap("안내문 살펴보기");
    readPage(driver, "01_02_Document");
    driver.until("Shopper", 10);
    const Ref<MoveCtrl> walker = driver.get<MoveCtrl>("Shopper");
    const auto pausedAt = [&](int point) {
        driver.waitFor([&] { return walker->nextIdx == point + 1; }, formatText("way point {0}", point), 10);
        driver.wait(0.2f);
        EXPECT_EQ(walker->moveType, MoveCtrl::MoveType::Null) << point;
        EXPECT_LT(distance(walker->node().position(), driver.find(formatText("WP_{0}", point))->position()), 0.07f);
        driver.wait(5);
        EXPECT_EQ(walker->moveType, MoveCtrl::MoveType::WAY_POINT) << point;
    };
    pausedAt(0);
    // The store switched off and on during a pause: the customer walks on all the same.
    driver.waitFor([&] { return walker->nextIdx == 2; }, "way point 1", 10);
    driver.wait(1);
    driver.find("Convenience_In")->hide();
    driver.wait(0.5f);
    driver.find("Convenience_In")->show();
    driver.wait(5.5f);
    EXPECT_EQ(walker->moveType, MoveCtrl::MoveType::WAY_POINT) << "the customer stands for good";
    // The last point sends it round again without a stop.
    driver.waitFor([&] { return walker->nextIdx == 0; }, "the round's end", 10);
    driver.wait(0.2f);
    EXPECT_EQ(walker->moveType, MoveCtrl::MoveType::WAY_POINT);
}

TEST(M221002036, TheMarkerLostAndFoundAgainLeavesTheScriptWhereItWas) {
    Driver driver;
    start(driver);
    driver.until("01_01_Button", 60);
    driver.tap("안내문 살펴보기");
    readPage(driver, "01_02_Document");
    driver.until("02_01_Naration_Master", 10);
    driver.marker("-");
    driver.wait(1.5f);
    driver.marker("StoreCard");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("편의점 카드를 비춰 주세요"));
    EXPECT_FALSE(driver.isVisible("01_01_Naration")) << "the script started over";
    EXPECT_TRUE(driver.isVisible("Boss"));
    readPage(driver, "02_02_Document");
}

TEST(M221002036, AfterTheEndEachArrowPlaysFromItsStep) {
    Driver driver;
    start(driver);
    playTheFirstTwoSteps(driver);
    workToTheEnd(driver);
    driver.tap("Arrow_3");
    driver.untilHidden("ContentExit", 5);
    readPage(driver, "04_00_Document", 10);
    EXPECT_FALSE(driver.isVisible("Calender"));
    driver.tap("Arrow_2");
    driver.until("03_01_Document", 10);
    EXPECT_FALSE(driver.isVisible("04_00_Document"));
    EXPECT_TRUE(driver.isVisible("Calender"));
    driver.tap("Arrow_1");
    driver.until("02_01_Naration_Master", 10);
    EXPECT_FALSE(driver.isVisible("Calender"));
    EXPECT_FALSE(driver.isVisible("03_01_Document"));
    driver.tap("Arrow_0");
    driver.until("01_01_Naration", 10);
    EXPECT_TRUE(driver.isVisible("Convenience_Out"));
    driver.until("01_01_Button", 60);
}

}  // namespace vq::app::m221002036
