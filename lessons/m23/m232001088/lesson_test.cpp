#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001088/lesson.h"

namespace vq::app::m232001088 {
namespace {

using video_lobby::selectByGaze;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

const char* const stars[] = {"Dubhe", "Merak", "Phecda", "Megrez", "Alioth", "Mizar", "Alkaid"};

String nameOf(Driver& driver, const String& star) {
    return driver.get<Text>("Big_Dipper/" + star + "/" + star + "_Text/Name")->text();
}

/// The start by touch: the title, the choice of view, then the two contents.
void start(Driver& driver, bool isHMD) {
    driver.launch("m232001088");
    driver.until("Btn_Start", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.wait(0.5f);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_FALSE(driver.isVisible("StartCanvas"));
    EXPECT_EQ(state(), ContentStates::INTRO_01);
    if (!isHMD)
        EXPECT_EQ(driver.find("Telescope/Player/CameraRig/Head")->getAll<grade3_kit::GyroController>().size(), 1);
    driver.until("Btn_Content01", 10);
    EXPECT_TRUE(driver.isVisible("Btn_Content02"));
}

/// The seven explained views of the telescope, one step button after another, and back to the two contents.
void telescopeViews(Driver& driver) {
    selectByGaze(driver, "Btn_Content01");
    EXPECT_FALSE(driver.isVisible("Btn_Content01"));
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "001");
    EXPECT_TRUE(driver.isVisible("SunRig/Sun"));
    for (int step = 2; step <= 7; ++step) {
        selectByGaze(driver, "UI_Canvas/Btn_Next");
        EXPECT_EQ(UI_Canvas::Instance()->state, step - 1);
        EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "00" + std::to_string(step));
        EXPECT_TRUE(driver.find("Telescope")->get<Animator>()->state().isName("s" + std::to_string(step)));
    }
    EXPECT_TRUE(driver.isVisible("SunRig/FarStar"));
    selectByGaze(driver, "UI_Canvas/Btn_Complete");
    EXPECT_EQ(UI_Canvas::Instance()->state, 0);
    EXPECT_FALSE(driver.isVisible("SunRig/Sun"));
    EXPECT_TRUE(driver.isVisible("Btn_Content01"));
    EXPECT_EQ(state(), ContentStates::INTRO_01);
}

/// Finds both constellations, in either order, and names the Big Dipper's stars.
void findConstellations(Driver& driver, bool bigDipperFirst) {
    selectByGaze(driver, "Btn_Content02");
    EXPECT_EQ(state(), ContentStates::DIPPER_02);
    EXPECT_TRUE(driver.isVisible("UI_Description/Img_BG/Page_1"));
    driver.waitFor([] { return state() == ContentStates::DIPPER_FIND_STARS; }, "the constellations", 20);
    const String first = bigDipperFirst ? "Constellation/Big_Dipper" : "Constellation/Casiopea";
    const String second = bigDipperFirst ? "Constellation/Casiopea" : "Constellation/Big_Dipper";
    selectByGaze(driver, first);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), bigDipperFirst ? "Sound_04" : "Sound_03");
    EXPECT_EQ(driver.get<SkinnedMeshRenderer>("Line_Dubhe_Merak")->enabled(), bigDipperFirst);
    // Only the other one can be picked, once its narration has told of it.
    driver.waitFor([&] { return driver.isVisible(bigDipperFirst ? "Page_4" : "Page_2"); }, "the hint", 30);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), bigDipperFirst ? "Sound_06" : "Sound_05");
    EXPECT_FALSE(driver.get<VizoObjectRayReceiver>(first)->interactable);
    EXPECT_TRUE(driver.get<VizoObjectRayReceiver>(second)->interactable);
    selectByGaze(driver, second);
    driver.waitFor([] { return state() == ContentStates::DIPPER_SELECT_STAR; }, "the stars", 30);
    EXPECT_TRUE(driver.get<SkinnedMeshRenderer>("Line_Dubhe_Merak")->enabled());

    selectByGaze(driver, "Btn_Names");
    EXPECT_FALSE(driver.isVisible("Btn_Names"));
    EXPECT_TRUE(driver.isVisible("UI_StarCheck"));
    EXPECT_FALSE(driver.isVisible("UI_StarCheck/Btn_Confirm"));
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->text(), UI_Canvas::instruction);
    for (const char* star : stars) EXPECT_EQ(nameOf(driver, star).find("년"), String::npos);
    driver.untilHidden("UI_StarCheck", 30);
    for (const char* star : stars)
        EXPECT_TRUE(driver.get<VizoObjectRayReceiver>(String("Big_Dipper/") + star)->interactable) << star;
}

/// Picks a star, watches its circle and confirms its distance.
void measure(Driver& driver, const String& star) {
    selectByGaze(driver, "Big_Dipper/" + star + "/Sphere");
    for (const char* each : stars)
        EXPECT_FALSE(driver.get<VizoObjectRayReceiver>(String("Big_Dipper/") + each)->interactable);
    driver.until("UI_Checking", 10);
    driver.until("UI_StarCheck", 20);
    const Ref<StarAnim> path = driver.find("Big_Dipper/" + star + "/Solar/Star_01/Sun/Star/Dubhe")->get<StarAnim>();
    EXPECT_EQ(path->TempLineRendererPosition.size(), StarAnim::maxPoints);
    EXPECT_TRUE(path->LineChild);
    const BigDipperStar::Row* row = BigDipperStar::rowOf(star);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->text(), row->result);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->fontSize(), row->fontSize);
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    EXPECT_FALSE(path->LineChild);
    EXPECT_NE(nameOf(driver, star).find("광년"), String::npos) << star;
}

class M232001088 : public testing::TestWithParam<bool> {};

TEST_P(M232001088, PlaysTheTelescopeViewsThenMeasuresTheSevenStarsAndLeaves) {
    Driver driver;
    start(driver, GetParam());
    telescopeViews(driver);
    findConstellations(driver, GetParam());
    measure(driver, "Dubhe");
    const auto skipShown = [&] { return driver.find("Btn_SkipDistance")->activeInHierarchy(); };
    EXPECT_FALSE(skipShown());
    measure(driver, "Mizar");
    EXPECT_TRUE(skipShown());
    for (const char* star : {"Merak", "Phecda", "Megrez", "Alioth", "Alkaid"}) measure(driver, star);
    driver.until("UI_StarCheck", 10);
    EXPECT_NE(driver.get<Text>("UI_StarCheck/Txt")->text().find("종료버튼"), String::npos);
    EXPECT_FALSE(skipShown());
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    selectByGaze(driver, "UI_Canvas/Btn_Exit");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, M232001088, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

}  // namespace
}  // namespace vq::app::m232001088
