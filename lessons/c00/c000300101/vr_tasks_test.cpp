#include "frameworks/event_graph/objects/event_object.h"
#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

/// The pupil's hand is called "Hand": no gaze object may take it for the pointer that it moves before it fires.
static void expectNoGazeObjectTakesTheHand() {
    for (const Ref<event_graph::EventObject>& object : findComponents<event_graph::EventObject>(Inactive::Include))
        EXPECT_FALSE(object->hand) << object->node().path();
}

TEST_F(C000300101, BoardsTheCarReadiesItByHandAndFliesToTheHospital) {
    enter("Car", "정해진 하늘길");
    expectNoGazeObjectTakesTheHand();
    driver.hold("Pad", 1.5);
    hear("조종석에 앉았어요");
    EXPECT_EQ(driver.find("Player")->parent(), driver.find("Car"));

    driver.drag("Cell", "Socket");
    EXPECT_EQ(driver.find("Cell")->parent(), driver.find("Socket"));
    hear("배터리를 넣었어요");
    driver.hold("Knob", 0.3);
    EXPECT_TRUE(driver.isVisible("Lit"));
    hear("시동이 걸렸어요");
    driver.drag("Handle", "WingArrow");
    EXPECT_TRUE(driver.isVisible("Rotor_0"));
    hear("프로펠러가 펴졌어요");
    driver.drag("Slider", "ThrottleArrow");
    driver.until("이륙!");
    driver.wait(1);
    const int kmh = std::stoi(driver.text("Speed"));  // six units a second, and the curve's own pace
    EXPECT_TRUE(kmh > 20 && kmh < 50) << kmh;
    EXPECT_TRUE(driver.isVisible("Block_1/Tower_0_0/Fine") && !driver.isVisible("Block_1/Tower_0_0/Coarse"));
    EXPECT_TRUE(driver.isVisible("Block_2/Tower_2_1/Coarse") && !driver.isVisible("Block_2/Tower_2_1/Fine"));
    driver.turn(0, -70);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Btn_Lobby")) << "the look-down menu rides along";
    driver.turn(0, 70);

    hear("하늘 교차로");
    EXPECT_EQ(driver.text("Speed"), "0 (Km/h)");
    EXPECT_EQ(driver.find("Block_0")->position().z, 90) << "the city goes on ahead of the car";
    EXPECT_EQ(driver.find("Block_1")->position().z, 120);
    choose("Btn_Resume");
    finish("안전하게 도착");
}

TEST_F(C000300101, ExaminesThePatientListensToTheHeartAndAnswersTheQuizInStereo) {
    choose("Btn_Stereo");
    enter("Remote", "섬마을");
    ASSERT_TRUE(Stereo::isActive());
    expectNoGazeObjectTakesTheHand();
    // The names of the stethoscope and the joystick stand whole on their desks, none of their letters sunk into the
    // top, where the last consonants of 원격 청진기 lay under it and it read 워격 청지기.
    for (const auto& [sign, desk] : {std::pair{"ScopeSign", "Top_0"}, {"StickSign", "Top_1"}})
        EXPECT_GE(driver.get<Renderer>(sign)->bounds().min().y, driver.get<Renderer>(desk)->bounds().max().y) << sign;
    for (const auto& [check, words] : {std::pair{"Scan", "가슴 사진"}, {"Pulse", "80번"}, {"Blood", "산소가 충분"}}) {
        choose(String("Check_") + check);
        hear(words);
    }
    hear("원격 청진기를 손으로");
    // In the viewer the hand is where the pupil looks, and a touch anywhere is its button.
    driver.gaze("Chest");
    driver.hold("Chest", 0.4f);
    EXPECT_TRUE(driver.get<AudioSource>("Scope")->isPlaying());
    hear("심장 소리가 규칙적으로");
    EXPECT_FALSE(driver.isVisible("Hand"));

    choose("Answer_1_0");
    hear("다른 일을 해요");
    choose("Answer_1_1");
    hear("펌프처럼");
    choose("Answer_2_0");
    finish("진찰을 잘 마쳤어요");
}

TEST_F(C000300101, TurnsWasteIntoProductsThrowsTheCanAndPressesIt) {
    enter("Recycle", "새활용 전문가는");
    expectNoGazeObjectTakesTheHand();
    for (const char* waste : {"Can", "Bottle", "Carton"}) {
        choose(String("Item_") + waste);
        driver.wait(2.5f);
        choose(String("Target_") + waste);
        // After the last waste the yard comes as soon as the guide's line of some two and a half seconds ends, and the
        // view then keeps still whatever the head does: the eyes rest as long as the line allows, and turn back to
        // the guide before it ends.
        if (waste == std::string_view("Carton")) {
            rest(1.8f);
            driver.gaze("DialogPoint");
        }
        hear("같은 물질로");
    }
    EXPECT_FALSE(driver.isVisible("Sorting"));
    hear("다 마신 캔");

    driver.stroke("Can", {Vec2(-200, 150)});
    EXPECT_FALSE(driver.find("Can")->parent());
    const float thrown = driver.find("Can")->position().y;
    driver.wait(0.5f);
    EXPECT_LT(driver.find("Can")->position().y, thrown - 0.3f) << "it falls";

    hear("압착기로 납작하게");
    driver.hold("PressSlider", 0.3f);
    EXPECT_FALSE(driver.isVisible("Flat")) << "a press without a push does nothing";
    driver.drag("PressSlider", "PressArrow");
    EXPECT_TRUE(driver.isVisible("Flat"));
    hear("부피가 작아");
    finish("쓰레기도 자원");
}

}  // namespace vq::app::c000300101
