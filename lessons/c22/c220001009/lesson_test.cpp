#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/virtual_lab/labs/phase_lab_test.h"
#include "tools/drive/within_eyes.h"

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

    /// How many pieces the mesh's corners that `keep` takes make side by side, seen from the front: the runs of them
    /// along x with more than 2 mm between.
    static int piecesSideBySide(const Mesh& mesh, const std::function<bool(Vec3)>& keep) {
        std::vector<float> across;
        for (const Vec3& at : mesh.vertices)
            if (keep(at)) across.push_back(at.x);
        std::sort(across.begin(), across.end());
        int pieces = across.empty() ? 0 : 1;
        for (size_t i = 1; i < across.size(); ++i) pieces += across[i] - across[i - 1] > 0.002f;
        return pieces;
    }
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

    // Along the top of the pair the fingers stand apart.
    const Shared<Mesh> gloves = meshOf("Gloves");
    const Bounds bounds = gloves->bounds();
    const int pieces = piecesSideBySide(*gloves, [&](Vec3 at) { return at.y > bounds.max().y - 0.3f * bounds.size.y; });
    EXPECT_GE(pieces, 8) << "the fingers of two gloves";
}

// The hot plate's off button came up where the eyes still rested after gazing the on button, its right end under the
// gaze's dot: it stands above, clear of the middle of each eye.
TEST_P(PhaseLab22, TheOffButtonComesUpClearOfWhereTheOnButtonWasGazed) {
    toTheGear();
    wearTheGear();
    use("[CONRUNNING] Btn_PlateOn");
    driver.until("[CONRUNNING] Btn_PlateOff", 15);
    driver.wait(0.5f);
    Sight::lookAgain();
    // The lab's buttons are gaze items of their own, which the theme's button check does not know.
    List<String> onTheMiddle;
    for (const Ref<Graphic>& face : driver.find("[CONRUNNING] Btn_PlateOff")->getAllInChildren<Graphic>())
        for (const DrawnShape& shape : DrawnRecord::of(*face))
            if (shape.eye != Eye::None && shape.alpha > 0.05f && shape.area.contains(shape.picture.center()))
                onTheMiddle.add(face->node().path() +
                                (shape.eye == Eye::Left ? " in the left eye" : " in the right eye"));
    EXPECT_EQ(onTheMiddle, List<String>{});
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(phases()->curIndex, 5) << "a still gaze chose nothing";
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

// At the sink a flat skin-coloured plank went under a bare upright pipe, and no water showed, at the bench's far end
// out of sight of the eyes that had just capped the lamp. The hand reaches out its fingers and thumb, and while it is
// washed beside the lamp, where the eyes still rest, water runs from the tap's spout over it down into the bowl.
TEST_P(PhaseLab22, TheHandIsWashedUnderRunningWater) {
    toTheGear();
    EXPECT_GE(piecesSideBySide(*meshOf("WashHand/Palm"), [](Vec3 at) { return at.z > 0.05f; }), 4)
        << "the fingers ahead of the palm";
    toTheLampsStep();
    capTheLamp();
    driver.waitFor([&] { return phases()->curIndex == 7; }, "the washing", 10);
    driver.wait(1.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> stream = areaInEachEye<Renderer>(*driver.find("Stream"));
    const std::map<Eye, Rect> hand = areaInEachEye<Renderer>(*driver.find("WashHand/Palm"));
    const std::map<Eye, Rect> bowl = areaInEachEye<Renderer>(*driver.find("Bowl"));
    ASSERT_EQ(stream.size(), 2u) << "the water in each eye: " << Sight::whyHidden(*driver.find("Stream"));
    for (const auto& [eye, water] : stream) {
        ASSERT_TRUE(hand.contains(eye) && bowl.contains(eye));
        EXPECT_GT(water.max().y, hand.at(eye).max().y) << "the water runs from above the hand";
        EXPECT_TRUE(water.overlaps(hand.at(eye)) && water.overlaps(bowl.at(eye))) << "over the hand into the bowl";
    }
    driver.waitFor([&] { return phases()->curIndex >= 8; }, "the washing done", 20);
    EXPECT_FALSE(driver.isVisible("Stream")) << "the tap is shut";
}

// As the narration tells of bubbles in the beaker's water, they showed nowhere: they rose inside the opaque water,
// and the steam stood as a puff in the air almost a metre above the beaker. Bubbles now show through the water in each
// eye, and the steam leaves the beaker's mouth.
TEST_P(PhaseLab22, TheWaterBoilsWithBubblesAndSteamOverTheBeaker) {
    toTheGear();
    wearTheGear();
    use("[CONRUNNING] Btn_PlateOn");
    driver.waitFor([&] { return phases()->curIndex == 3; }, "the plate warming", 10);
    Sight::lookAgain();
    const std::map<Eye, Rect> water = areaInEachEye<Renderer>(*driver.find("Water"));
    ASSERT_EQ(water.size(), 2u) << Sight::whyHidden(*driver.find("Water"));
    const Bitmap still = Display::screenshot();
    driver.waitFor([&] { return phases()->curIndex == 4; }, "the boiling", 10);
    driver.wait(2);
    Sight::lookAgain();
    const Bitmap boiling = Display::screenshot();
    const std::map<Eye, Rect> steam = areaInEachEye<Renderer>(*driver.find("Steam"));
    const std::map<Eye, Rect> beaker = areaInEachEye<Renderer>(*driver.find("Beaker"));
    ASSERT_EQ(steam.size(), 2u) << Sight::whyHidden(*driver.find("Steam"));
    for (const auto& [eye, area] : water) {
        // Inside the water, clear of its surface and its foot, which its swelling moves.
        int bubbled = 0;
        for (int y = int(area.y + 0.25f * area.height); y < int(area.y + 0.6f * area.height); ++y)
            for (int x = int(area.x + 0.25f * area.width); x < int(area.x + 0.75f * area.width); ++x) {
                const Color a = still.pixel(x, y), b = boiling.pixel(x, y);
                bubbled += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
            }
        EXPECT_GT(bubbled, 20) << "bubbles in the water";
        ASSERT_TRUE(beaker.contains(eye));
        const Rect mouth = beaker.at(eye), puff = steam.at(eye);
        EXPECT_TRUE(puff.x < mouth.max().x && mouth.x < puff.max().x) << "the steam over the beaker";
        EXPECT_LT(puff.y, mouth.max().y + 0.5f * mouth.height) << "the steam from the beaker's mouth";
        EXPECT_GT(puff.max().y, mouth.max().y) << "the steam rises out of it";
    }
}

// While the hand was washed and the lab's summary told, the narration's board stood on the wall to the left of the
// lamp that the head had just capped, its words cut at the left edge of each eye. It comes over the lamp and the sink,
// where the head rests, whole in each eye as the washing begins and as the summary is told.
TEST_P(PhaseLab22, TheWashingsWordsStandWholeWhereTheHeadRests) {
    toTheGear();
    toTheLampsStep();
    capTheLamp();
    driver.waitFor([&] { return phases()->curIndex == 7; }, "the washing", 10);
    for (const String& words :
         {"실험이 끝나면 손을 깨끗이 씻어요.", "안전 장비를 갖추고, 램프는 뚜껑으로 끄고, 손을 씻어요."}) {
        driver.waitFor([&] { return driver.text("Caption") == words; }, words, 20);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("Board")), List<String>{}) << words;
    }
}

// At the lab's end the head still rested on the lamp that it had capped, and the end panel came up to the left of it,
// its replay button past the left edge of each eye; after the washing the hand went back to where it had come from,
// some 35 cm over the lamp, and hung there. The end panel comes up whole in each eye where the head rests, nothing
// under the resting gaze, and the hand goes back low on the pupil's side of the bench.
TEST_P(PhaseLab22, TheEndPanelComesUpWhereTheHeadRestsAndTheHandGoesBackLow) {
    toTheGear();
    expectTheEndWhereTheHeadRests();
}

INSTANTIATE_TEST_SUITE_P(Viewer, PhaseLab22, testing::Values(LabMode::Viewer), labModeName);

}  // namespace vq::app::c220001009
