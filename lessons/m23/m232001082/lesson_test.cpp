/*
 * Drives the built lesson through its buttons and the back key, and checks which scene or panel
 * comes up. Every case starts a fresh driver and launches the lesson again, so no case depends on
 * where an earlier one ended.
 */
#include <gtest/gtest.h>

#include "lessons/m23/m232001082/lesson.h"
#include "tools/drive/driver.h"

namespace vq::app::m232001082 {

TEST(M232001082, TheEntryOpensEachPartByItsButton) {
    for (const auto& [button, scene] : {std::pair{"Btn_Heredity", "m232001082_01"}, {"Btn_Embryo", "m232001082_02"}}) {
        Driver driver;
        driver.launch("m232001082");
        EXPECT_EQ(driver.text("UI_Title/Content/Title"), "유전과 발생");
        driver.tap(button);
        driver.untilScene(scene);
        EXPECT_FALSE(driver.isVisible("Btn_Heredity"));
    }
}

TEST(M232001082, TheEntryLeavesByItsCloseQuestionOrTheBackKey) {
    {
        Driver driver;
        driver.launch("m232001082");
        driver.tap("Btn_Close");
        driver.until("UI_ExitPanel");
        driver.tap("Btn_Exit_No");
        driver.untilHidden("UI_ExitPanel");
        EXPECT_TRUE(driver.isVisible("Btn_Heredity"));
        driver.tap("Btn_Close");
        driver.tap("Btn_Exit_Yes");
        driver.untilScene("Main");
    }
    {
        Driver driver;
        driver.launch("m232001082");
        driver.key("Escape");
        driver.untilScene("Main");
    }
}

TEST(M232001082, TheBackKeyLeadsOutOfEachPart) {
    {
        Driver driver;
        driver.launch("m232001082");
        driver.tap("Btn_Heredity");
        driver.until("Btn_Start");
        EXPECT_TRUE(driver.isVisible("Btn_Close")) << "a way out from the title";
        // Escape only raises the question here: No returns to the title, and Yes, tried after the
        // start, leads out to Main.
        driver.key("Escape");
        driver.until("UI_ExitPanel");
        driver.tap("Btn_No");
        driver.untilHidden("UI_ExitPanel");
        driver.tap("Btn_Start");
        driver.key("Escape");
        driver.tap("Btn_Yes");
        driver.untilScene("Main");
    }
    // The second part runs twice, flat and then in the viewer, because the back key has to lead
    // out of both.
    for (const bool viewer : {false, true}) {
        Driver driver;
        driver.launch("m232001082");
        driver.tap("Btn_Embryo");
        driver.untilScene("m232001082_02");
        if (viewer) {
            driver.tap("Btn_Start");
            driver.tap("Btn_Cardboard");
            driver.wait(2);
            // An assertion that stops the test: without stereo the Escape below would only repeat
            // the flat case.
            ASSERT_TRUE(Stereo::isActive());
        }
        driver.key("Escape");
        driver.untilScene("Main");
    }
}

}  // namespace vq::app::m232001082
