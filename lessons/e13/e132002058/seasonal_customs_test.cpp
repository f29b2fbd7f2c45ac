#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq {
namespace {

void openCustomsMenu(Driver& driver) {
    driver.launch("e132002058");
    driver.until("마커 없이 시작하기");
    driver.marker("SeasonalCustoms");
    driver.until("Btn_Jegi");
}

/// Starts the game and taps whenever its cue shows.
void playRound(Driver& driver, const char* cue, int hits) {
    driver.until("놀이 시작");
    driver.tap("놀이 시작");
    for (int hit = 0; hit < hits; ++hit) {
        driver.until(cue, 10);
        driver.tapAt(Vec2(640, 360));
    }
}

}  // namespace

TEST(E132002058, PlaysBothGamesAndThrowsTheCan) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_First");
    driver.until("Btn_Begin");
    driver.tap("Btn_Begin");
    driver.until("Btn_Jegi");
    driver.tap("Btn_Jegi");
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("JegiMovie_UI")->isPlaying());

    playRound(driver, "JegiNow", 3);
    EXPECT_EQ(driver.text("JegiScore"), "성공 횟수 : 3");
    driver.wait(0.9f);
    driver.tapAt(Vec2(640, 360));  // too early
    EXPECT_EQ(driver.text("JegiResult"), "게임종료!\n 당신이 성공한 횟수는 3개 입니다.");
    driver.tap("쥐불놀이 하기");

    playRound(driver, "JwibulNow", 4);
    driver.until("MissionFail", 3);
    driver.tap("다시 하기");
    playRound(driver, "JwibulNow", 5);
    driver.until("MissionSuccess", 3);
    EXPECT_FALSE(driver.isVisible("MissionFail"));
    driver.tap("날리러 가기");

    driver.until("Btn_Throw");
    driver.tap("Btn_Throw");
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("Btn_End"));
    driver.until("Btn_End", 1);
    driver.tap("Btn_End");
    driver.untilQuit();
}

// As the green sign asks for the tap, the shuttlecock has come down near the foot, so that the kick the tap brings
// meets it where it is: it hung at head height as the sign came, and a tap sent it down to the foot in one frame.
TEST(E132002058, TheShuttlecockIsNearTheFootWhenTheSignAsksForTheKick) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_Jegi");
    driver.until("놀이 시작", 60);
    driver.tap("놀이 시작");
    const Ref<Node> jegi = driver.find("GameJegi");
    for (int kick = 0; kick < 2; ++kick) {
        driver.until("JegiNow", 10);
        const float before = jegi->localPosition().y;
        driver.tapAt(Vec2(640, 360));
        driver.step();
        EXPECT_LT(std::abs(jegi->localPosition().y - before), 0.15f) << "kick " << kick << " from " << before;
    }
}

TEST(E132002058, ShowsNoEmptyScoreOverTheRules) {
    Driver driver;
    openCustomsMenu(driver);
    for (const char* game : {"Btn_Jegi", "Btn_Phase_2"}) {
        driver.tap(game);
        driver.until("놀이 시작", 60);
        EXPECT_FALSE(driver.isVisible("JegiScore") || driver.isVisible("JwibulScore")) << game;
    }
}

}  // namespace vq
