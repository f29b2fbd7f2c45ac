#include <algorithm>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "frameworks/virtual_lab/labs/phase_lab_test.h"

namespace vq::app::c220001009 {

using namespace virtual_lab;

class PhaseLab22 : public PhaseLabPupil {
protected:
    /// Launched, with the narration over and the gear to put on.
    void toTheGear() {
        driver.launch("c220001009");
        driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    }

    /// The mesh that a node of the bench is drawn with.
    Shared<Mesh> meshOf(const String& name) { return driver.find(name)->get<MeshRenderer>()->sharedMesh(); }
};

// Without a choice, the lab opens in the viewer.
TEST_P(PhaseLab22, PlaysInTheViewerToTheEndOfTheApplication) {
    driver.launch("c220001009");
    driver.wait(1);
    EXPECT_TRUE(Stereo::isActive());
    EXPECT_FALSE(findNode("TriDPlayer")) << "the screen's rig goes at the start";
    playPhases(true);
    use("Btn_Exit");
    driver.untilQuit(5);
}

// The goggles and the gloves lay on the bench as a blue and an orange box. The goggles show a see-through lens on
// each side of the nose, before their frame; the gloves spread their fingers apart along their tops.
TEST_P(PhaseLab22, TheSafetyGearLooksLikeGogglesAndGloves) {
    toTheGear();
    const Shared<Mesh> goggles = meshOf("Goggles");
    ASSERT_EQ(goggles->colors.size(), goggles->vertices.size()) << "parts of their own colours";
    float lensFront = 1e9f, frameFront = 1e9f;
    bool leftLens = false, rightLens = false, lensOnTheNose = false;
    for (int i = 0; i < goggles->vertices.size(); ++i) {
        const Vec3 at = goggles->vertices[i];
        if (goggles->colors[i].a < 1) {
            leftLens |= at.x < -0.02f, rightLens |= at.x > 0.02f, lensOnTheNose |= std::abs(at.x) < 0.005f;
            lensFront = std::min(lensFront, at.z);
        } else {
            frameFront = std::min(frameFront, at.z);
        }
    }
    EXPECT_TRUE(leftLens && rightLens && !lensOnTheNose) << "a lens before each eye, none over the nose";
    EXPECT_LT(lensFront, frameFront) << "the lenses stand before the frame, towards the pupil";

    // Along the top of the pair the fingers stand apart: the pieces of it, seen from the front, with gaps between.
    const Shared<Mesh> gloves = meshOf("Gloves");
    const Bounds bounds = gloves->bounds();
    std::vector<float> top;
    for (const Vec3& at : gloves->vertices)
        if (at.y > bounds.max().y - 0.3f * bounds.size.y) top.push_back(at.x);
    std::sort(top.begin(), top.end());
    int pieces = top.empty() ? 0 : 1;
    for (size_t i = 1; i < top.size(); ++i) pieces += top[i] - top[i - 1] > 0.002f;
    EXPECT_GE(pieces, 8) << "the fingers of two gloves";
}

// The washing of the hands was the one narrated step whose words stood on the board in silence: its narration never
// played while the hand went to the tap. The pupil hears it as the washing begins.
TEST_P(PhaseLab22, TheHandWashingIsNarrated) {
    toTheGear();
    toTheLampsStep();
    capTheLamp();
    driver.waitFor([&] { return phases()->curIndex == 7; }, "the washing", 10);
    const Ref<AudioSource> voice = driver.get<AudioSource>("Sound");
    ASSERT_TRUE(voice->clip());
    EXPECT_EQ(voice->clip()->name(), "Ph_Wash");
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(driver.text("Caption"), "실험이 끝나면 손을 깨끗이 씻어요.");
}

INSTANTIATE_TEST_SUITE_P(Viewer, PhaseLab22, testing::Values(LabMode::Viewer), labModeName);

}  // namespace vq::app::c220001009
