#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::e131002055 {

TEST(E131002055, TravelsInThePastAndTodayByGaze) {
    Driver driver;
    const float shadowDistance = Quality::shadowDistance;
    driver.launch("e131002055");
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");

    struct Leg {
        String button;
        List<String> headings;
        bool hasMovie = false;
    };
    const List<Leg> legs = {
        {"Btn_Past", {"옛날의 교통수단"}},
        {"Btn_SetOut", {"말을 타고", "소달구지와 가마"}, true},
        {"Btn_Sail", {"돛단배를 타고", "옛날 교통수단의 특징"}, true},
        {"Btn_ToToday", {"오늘날의 교통수단"}},
        {"Btn_Leave", {"버스를 타고", "지하철을 타고", "고속 열차를 타고"}},
        {"Btn_Ferry", {"여객선을 타고", "승용차를 타고", "비행기를 타고", "달라진 생활 모습"}, true},
    };
    for (const Leg& leg : legs) {
        driver.until(leg.button);
        driver.holdStill(Driver::stillSeconds);  // where the last choice left the eyes
        driver.gaze(leg.button);
        // Where a phase sets the view again after its fade, the button came under resting eyes: they look again.
        for (int tenth = 0; tenth < 30 && driver.isVisible(leg.button); ++tenth) driver.wait(0.1f);
        if (driver.isVisible(leg.button)) driver.gaze(leg.button);
        driver.untilHidden(leg.button, 5);
        for (const String& heading : leg.headings) driver.until(heading, 20);
        driver.wait(2);
        if (leg.hasMovie) EXPECT_TRUE(findComponent<VideoPlayer>()->isPlaying()) << leg.button;
    }
    EXPECT_TRUE(driver.isVisible("Mark_2"));
    EXPECT_EQ(Quality::shadowDistance, 20);
    driver.until("Btn_Finish");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Finish");
    driver.untilQuit();
    EXPECT_EQ(Quality::shadowDistance, shadowDistance);
}

}  // namespace vq::app::e131002055
