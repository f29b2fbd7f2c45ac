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

TEST_F(C000300101, PrintsBothOrgans) {
    enter("Doctor", "미래의 의사");
    choose("Btn_Theracic");
    choose("Material_4");
    hear("쓰지 않는 재료");
    choose("Material_0");
    hear("알맞은 재료");
    choose("Material_2");
    hear("모두 모았어요");
    choose("Btn_Eye");
    choose("Material_1");
    hear("알맞은 재료");
    choose("Material_3");
    for (const char* doctor : {"Eye", "Theracic"}) {
        choose(String("Model_") + doctor);
        choose("Btn_Print");
        hear("완성되었어요");
        EXPECT_TRUE(driver.isVisible(String("Organ_") + doctor));
    }
    finish("거부 반응");
}

TEST_F(C000300101, EquipsTheFireRobot) {
    enter("Fire", "불이 났어요");
    choose("Btn_Fan");
    choose("Slot_Upper");
    hear("맞지 않는 장비");
    choose("Btn_Arm");
    choose("Slot_Upper");
    hear("발화점");
    choose("Btn_Track");
    choose("Slot_Lower");
    finish("불을 모두 껐어요");
}

TEST_F(C000300101, PairsCreaturesWithInventions) {
    enter("Bio", "생물의 특징");
    for (const auto& [creature, words] :
         {std::pair{"Shark", "작은 돌기"}, {"Gecko", "가는 털"}, {"Bird", "열차의 소음"}}) {
        choose(String("Btn_") + creature);
        choose(String("Use_") + creature);
        hear(words);
    }
    finish("모두 찾았어요");
}

TEST_F(C000300101, TriesOnEveryOutfit) {
    enter("Fashion", "스마트 의류는");
    for (const char* outfit : {"2", "0", "1"}) {
        choose(String("Wear_") + outfit);
        driver.until(String("Outfit_") + outfit, 5);
    }
    finish("가상으로 입어 보면");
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

TEST_F(C000300101, RestoresThePainting) {
    enter("Picture", "문화유산");
    choose("Piece_Sun");
    choose("Place_Pine");
    hear("그 자리가 아니에요");
    choose("Place_Sun");
    for (const char* piece : {"Crane", "Pine"}) {
        driver.wait(1);
        choose(String("Piece_") + piece);
        choose(String("Place_") + piece);
    }
    finish("되살아났어요");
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

TEST_F(C000300101, HealsTheEyeWithTwoShots) {
    enter("Eye", "망막에 상처");
    choose("Aim_2");
    hear("정확하게 막았어요");
    choose("Aim_1");
    EXPECT_TRUE(driver.isVisible("Eye_3"));
    finish("수술 성공");
}

}  // namespace vq::app::c000300101
