#include "frameworks/virtual_lab/labs/volcano_lab_test.h"

namespace vq::app::c030201002 {

using namespace virtual_lab;

class VolcanoLab03 : public VolcanoLabPupil {};

TEST_P(VolcanoLab03, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c030201002");
    expectBackInTheCatalogue();
}

TEST_P(VolcanoLab03, SkipsPastTheEruptionAndHidesTheSkip) {
    begin("c030201002");
    use("Btn_Start");
    use("Btn_Skip");
    driver.until("P_Ash", 5);
    EXPECT_EQ(manager()->nowUINum, 8) << "the lava panel moves on without waiting for its narration";
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
}

// In each eye of a small tablet's viewer the start panel's words and the side buttons' read as the pupil looks about,
// where the panel's stood 11 to 12 pixels high once the head turned up a little, and the skip's, shrunk to fit its
// button, 11.
TEST_P(VolcanoLab03, ThePanelAndTheSideButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    begin("c030201002");
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.until("StartPanel", 5);
    for (const auto [yaw, pitch] :
         {std::pair(0.f, 8.f), std::pair(0.f, -16.f), std::pair(12.f, 8.f), std::pair(-20.f, 0.f)}) {
        driver.turn(yaw, pitch);
        driver.wait(0.5f);
    }
    use("Btn_Start");
    for (const char* button : {"Btn_Skip", "Btn_Restart", "Btn_Quit"}) {
        face(button);
        driver.gaze(button);
        driver.wait(0.5f);
    }
}

// After the eruption each lava stream winds from the vent down to the mountain's foot, lying on its slope and in
// sight, where it stood as a straight orange bar that ended halfway down.
TEST_P(VolcanoLab03, TheLavaWindsDownToTheFoot) {
    begin("c030201002");
    use("Btn_Start");
    driver.until("P_Bubble", 40);
    use("Vent");
    driver.until("LavaA", 40);
    driver.wait(4.5f);
    face("Mountain");
    driver.gaze("Mountain");
    driver.step();
    Sight::lookAgain();
    const Node& mountain = *driver.find("Mountain");
    const Bounds cone = driver.get<Renderer>("Mountain")->bounds();
    const float radius = cone.size.x / 2, height = cone.size.y;
    for (const char* name : {"LavaA", "LavaB"}) {
        Node& stream = *driver.find(name);
        float top = -1, topFromTheAxis = 0, bottom = height;
        std::vector<Vec3> middles;
        for (const Ref<MeshRenderer>& shape : stream.getAllInChildren<MeshRenderer>()) {
            middles.push_back(shape->bounds().center);
            for (const Vec3 corner : shape->sharedMesh()->vertices) {
                // In the mountain's frame, from the middle of its foot; above the slope the distance counts up.
                const Vec3 at = mountain.toLocalPoint(shape->node().toWorldPoint(corner)) + Vec3(0, height / 2, 0);
                const float fromTheAxis = Vec2(at.x, at.z).length();
                const float aboveTheSlope = (fromTheAxis / radius + at.y / height - 1) /
                                            std::sqrt(1 / (radius * radius) + 1 / (height * height));
                EXPECT_TRUE(aboveTheSlope > -0.01f && aboveTheSlope < 0.06f)
                    << name << " leaves the slope by " << aboveTheSlope << " m, " << at.y << " m up";
                if (at.y > top) top = at.y, topFromTheAxis = fromTheAxis;
                bottom = std::min(bottom, at.y);
            }
        }
        ASSERT_FALSE(middles.empty()) << name;
        EXPECT_LT(topFromTheAxis, 0.1f) << name << " begins away from the vent";
        EXPECT_LT(bottom, 0.1f * height) << name << " ends " << bottom << " m above the foot";
        const Vec3 chord = (middles.back() - middles.front()).normalized();
        float bend = 0;
        for (const Vec3& middle : middles) {
            const Vec3 off = middle - middles.front();
            bend = std::max(bend, (off - chord * dot(off, chord)).length());
        }
        EXPECT_GT(bend, 0.04f) << name << " runs straight";
        EXPECT_TRUE(Sight::screenArea(stream)) << name << " out of sight";
    }
}

// The start panel's narration begins as the lab comes into sight, where it played behind the choice, and is heard to
// its end: the start button, which takes the panel away, comes to the pupil once it has.
TEST(VolcanoLab03Narration, TheStartPanelTellsOfTheLabInSight) {
    Driver driver;
    driver.launch("c030201002");
    driver.until("Btn_3D", 30);
    driver.wait(3);  // the pupil reads the choice
    driver.tap("Btn_3D");
    NarrationsHeard heard(driver, {"StartPanel", "P_Intro"});
    heard.until("StartPanel");
    heard.tapAtOnce("Btn_Start", [&] { return driver.isVisible("P_Intro"); });
    heard.until("P_Magma");
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab03, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c030201002
