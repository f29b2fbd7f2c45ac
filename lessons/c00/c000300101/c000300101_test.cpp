#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

TEST_F(C000300101, LeavesByTheMenuAndByTheBackKey) {
    enter("Bio", "생물의 특징");
    lookDownAt("Btn_Lobby");
    driver.untilScene("LobbyScene_02", 10);

    enter("Car", "정해진 하늘길");
    driver.key("back");
    driver.untilScene("LobbyScene_02", 10);
    driver.key("back");
    driver.untilScene("Main", 10);
}

TEST_F(C000300101, FliesTheCarWithAHaltAtTheCrossing) {
    enter("Car", "정해진 하늘길");
    for (const char* chore : {"Btn_Battery", "Btn_Power", "Btn_Lever"}) choose(chore);
    choose("Btn_TakeOff");
    hear("하늘 교차로");
    choose("Btn_Resume");
    finish("안전하게 도착");
}

TEST_F(C000300101, ExaminesThePatientAndAnswersTheQuiz) {
    enter("Remote", "섬마을");
    for (const auto& [check, words] : {std::pair{"Scan", "가슴 사진"}, {"Pulse", "80번"}, {"Blood", "산소가 충분"}}) {
        choose(String("Check_") + check);
        hear(words);
    }
    choose("Answer_1_0");
    hear("다른 일을 해요");
    choose("Answer_1_1");
    hear("펌프처럼");
    choose("Answer_2_0");
    finish("진찰을 잘 마쳤어요");
}

TEST_F(C000300101, TurnsWasteIntoProducts) {
    enter("Recycle", "새활용 전문가는");
    for (const char* waste : {"Can", "Bottle", "Carton"}) {
        choose(String("Item_") + waste);
        driver.wait(2.5f);
        choose(String("Target_") + waste);
        hear("같은 물질로");
    }
    finish("쓰레기도 자원");
}

}  // namespace vq::app::c000300101
