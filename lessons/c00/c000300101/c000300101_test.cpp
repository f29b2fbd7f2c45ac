/*
 * Checks that a job returns to the lobby both by button and by back key.
 */
#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

TEST_F(C000300101, LeavesByTheMenuAndByTheBackKey) {
    enter("Bio", "생물의 특징");
    lookDownAt("Btn_Lobby");
    driver.untilScene("LobbyScene_02", 10);

    enter("Car", "정해진 하늘길");
    driver.key("back");
    driver.untilScene("LobbyScene_02", 10);
    // Pressed in the lobby, the same key leads on to Main.
    driver.key("back");
    driver.untilScene("Main", 10);
}

}  // namespace vq::app::c000300101
