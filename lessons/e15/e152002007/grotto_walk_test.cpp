#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "engine/render/drawn_record.h"
#include "lessons/e15/e152002007/grotto_walk.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"

namespace vq::app::e152002007 {
namespace {

class E152002007 : public VrMenuLessonTest {
protected:
    void SetUp() override { enter("e152002007"); }

    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
    StoryManager& story() { return *driver.get<StoryManager>(); }
    String text() { return driver.text("GrottoNarrationText"); }
    String line(int n) { return newLineReplace(story().narrationText[n]); }
    void untilText(int n, float timeout = 60) {
        driver.waitFor([&] { return text() == line(n) || text() == story().narrationText[n]; },
                       "narration " + toText(n), timeout);
    }
    bool lit(const String& relief) {
        return driver.get<Renderer>(relief)->sharedMaterial()->name().starts_with("Glow");
    }
    Vec3 playerAt() { return driver.find("Player")->position(); }
    void skipOpening() {
        driver.until("JumpOver", 10);
        dwellOn("JumpOver");
        untilEntry();
    }
    void untilEntry() {
        driver.waitFor([&] { return on("WalkForward"); }, "the walking controls", 60);
    }
    /// Past the opening and the light, by the way on to the round hall's entrance, the Buddha ahead.
    void toTheHallEntrance() {
        skipOpening();
        dwellOn("LightCollider");
        driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
        dwellOn("ForwardBtn_1");
        driver.waitFor([&] { return (playerAt() - driver.find("ForwardPos_1")->position()).length() < 0.05f; },
                       "the hall entrance", 10);
    }
};

TEST_F(E152002007, TheOpeningShowsItsCardsWithNoPanelThenTheEntryOpensTheSite) {
    driver.until("JumpOver", 5);
    EXPECT_TRUE(driver.isVisible("Site"));
    driver.waitFor([&] { return story()._currentAudioIndex == 3; }, "narration 3", 60);
    driver.waitFor([&] { return driver.isVisible("Card_0"); }, "the first card", 3);
    EXPECT_EQ(driver.get<CanvasGroup>("GrottoNarration")->alpha(), 0) << "the opening shows no text";
    driver.waitFor([&] { return driver.isVisible("Card_1"); }, "the second card", 5);
    EXPECT_FALSE(driver.isVisible("Card_0"));
    driver.waitFor([&] { return story()._currentAudioIndex == 5; }, "the entry", 60);
    EXPECT_FALSE(driver.isVisible("Card_3"));
    EXPECT_FALSE(driver.isVisible("JumpOver"));
    driver.waitFor([&] { return driver.get<CanvasGroup>("StartNarration")->alpha() == 1; }, "the entry panel", 2);
    EXPECT_EQ(driver.text("StartNarrationText"), story().narrationText[5]);
    EXPECT_FALSE(on("Trigger_0"));
    untilEntry();
    EXPECT_TRUE(on("Trigger_0"));
    EXPECT_TRUE(on("Trigger_1"));
    EXPECT_FALSE(on("Trigger_2"));
    EXPECT_NEAR(playerAt().z, 0.6f, 0.05f) << "inside the grotto";
    driver.waitFor([&] { return story()._currentAudioIndex == 7; }, "narration 7", 30);
    driver.wait(0.2f);
    EXPECT_FALSE(lit("FirstLeft_0"));
    EXPECT_TRUE(lit("FirstLeft_1") && lit("FirstRight_3"));
    driver.waitFor([&] { return story()._currentAudioIndex == 8; }, "narration 8", 30);
    driver.wait(0.2f);
    EXPECT_TRUE(lit("FirstLeft_0"));
    EXPECT_FALSE(lit("FirstLeft_1"));
}

TEST_F(E152002007, TheExplanationsOpenTheWayFromTheAntechamberToTheCeiling) {
    skipOpening();
    dwellOn("LightCollider");
    untilText(9, 5);
    EXPECT_TRUE(driver.isVisible("Lighting"));
    EXPECT_NE(text().find('\n'), String::npos) << "the light's narration breaks its line";
    driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
    EXPECT_FALSE(driver.isVisible("Lighting"));

    dwellOn("FloorCollider");
    driver.waitFor([&] { return on("FloorObject"); }, "the spring", 3);
    EXPECT_FALSE(driver.isVisible("Floor"));
    EXPECT_TRUE(on("OneFormerWifeBtn_0"));
    untilText(11, 5);
    driver.waitFor([&] { return on("ForwardBtn_0"); }, "the way on", 60);
    EXPECT_TRUE(driver.isVisible("Floor"));

    dwellOn("ForwardBtn_0");
    untilText(13, 10);
    driver.waitFor([&] { return story().LockHeadDirCount == 1; }, "the arrival", 3);
    EXPECT_TRUE(on("LockHeadBtn_0"));
    driver.wait(0.2f);
    EXPECT_TRUE(lit("SecondLeft_0") && lit("SecondRight_1"));
    dwellAtOnce("SecokguramCollider");  // while the highlight lasts
    untilText(17, 5);
    EXPECT_TRUE(lit("SecondLeft_0")) << "an explanation leaves the highlight";
    driver.waitFor([&] { return on("CeilingCollider"); }, "the ceiling target", 60);

    dwellOn("CeilingCollider");
    untilText(18, 5);
    EXPECT_FALSE(on("WalkForward"));
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Take 001"; }, "the ceiling", 60);
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Stop"; }, "the ceiling's end", 40);
    driver.waitFor([&] { return on("WalkForward"); }, "the walking controls again", 3);
    driver.wait(2);
    EXPECT_NEAR((playerAt() - driver.find("RoundHousePos_0")->position()).length(), 0, 0.05f);
}

// The map's control comes inside the grotto, with the walking controls: from the opening outside it opened a map
// whose title stood 7 pixels high far off, and its places carried the pupil in while the opening still spoke.
TEST_F(E152002007, TheMapsControlComesOnlyInsideTheGrotto) {
    driver.until("JumpOver", 10);
    driver.wait(3);
    EXPECT_FALSE(on("MiniMapBtn")) << "no map to open from outside";
    dwellOn("JumpOver");
    untilEntry();
    EXPECT_TRUE(driver.isVisible("MiniMapBtn"));
    dwellOn("MiniMapBtn");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_1")->alpha() == 1; }, "the first map", 5);
}

TEST_F(E152002007, TheBuddhaCanBeChosenFromTheHallEntranceWithoutTouchingTheMenu) {
    toTheHallEntrance();
    dwellOn("SecokguramCollider");
    untilText(17, 5);
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Buddha")) << "still in the grotto, not back in the catalogue";
}

TEST_F(E152002007, WalkingIntoAZoneStartsItsNarrationOnce) {
    skipOpening();
    const float startZ = playerAt().z;
    driver.gaze("WalkForward");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.get<PlayerMove>("Player")->_isMoveForward);
    driver.gaze("Buddha");  // looking ahead again: the gaze has left the control
    driver.wait(0.3f);
    EXPECT_FALSE(driver.get<PlayerMove>("Player")->_isMoveForward);
    EXPECT_GT(playerAt().z, startZ) << "the body walked the way the camera looked";

    driver.get<PlayerMove>("Player")->OnOverFoward(true);
    driver.waitFor([&] { return !on("Trigger_0"); }, "the first zone", 10);
    driver.get<PlayerMove>("Player")->OnOverFoward(false);
    untilText(13, 3);
    driver.get<PlayerMove>("Player")->OnOverBack(true);
    driver.wait(2.5f);
    driver.get<PlayerMove>("Player")->OnOverBack(false);
    driver.get<PlayerMove>("Player")->OnOverFoward(true);
    driver.wait(2.5f);
    driver.get<PlayerMove>("Player")->OnOverFoward(false);
    EXPECT_FALSE(on("Trigger_0")) << "a zone acts once";
}

TEST_F(E152002007, TheMinimapCarriesThePupilAndTheThirdPointReplaysItsNarration) {
    skipOpening();
    dwellOn("MiniMapBtn");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_1")->alpha() == 1; }, "the first map", 2);
    EXPECT_FALSE(driver.isVisible("MiniMapBtn"));
    dwellOn("MapPoint_1_2");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_3")->alpha() == 1; }, "the third map", 5);
    EXPECT_NEAR((playerAt() - driver.find("MovePoint_2")->position()).length(), 0, 0.05f);
    untilText(1, 3);
    EXPECT_TRUE(on("CeilingCollider"));
    EXPECT_FALSE(on("FloorCollider"));
    dwellOn("MapPoint_3_0");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_1")->alpha() == 1; }, "the first map again", 5);
    EXPECT_TRUE(on("FloorCollider"));
}

TEST_F(E152002007, TheAntechamberPointsLoopAndTheSecondVisitToTheFirstOpensTheLight) {
    skipOpening();
    story().OneFormerWifeStartDirShow();
    dwellOn("OneFormerWifeBtn_0");
    driver.waitFor([&] { return on("OneFormerWifeBtn_1"); }, "OneFormerWifeBtn_1", 3);
    EXPECT_EQ(story().OneFormerWifeDirCount, 1);
    for (int k = 1; k <= 3; ++k) {
        dwellOn("OneFormerWifeBtn_" + toText(k));
        driver.waitFor([&] { return on("OneFormerWifeBtn_" + toText(k + 1)); }, "the next point", 3);
    }
    dwellOn("OneFormerWifeBtn_4");
    driver.waitFor([&] { return on("OneFormerWifeBtn_0"); }, "OneFormerWifeBtn_0", 3);
    story().LightCollider->hide();
    dwellOn("OneFormerWifeBtn_0");
    driver.wait(2);
    EXPECT_EQ(story().OneFormerWifeDirCount, 0);
    EXPECT_TRUE(on("LightCollider"));
}

TEST_F(E152002007, ACeilingWithoutItsClipsStillEndsAndCarriesThePupilOn) {
    skipOpening();
    story().SeokguramAnimator = driver.get<Animator>("Spring");  // it has no "Take 001" nor "Take 002"
    story().CeilingCollider->show();
    dwellOn("CeilingCollider");
    untilText(18, 5);
    untilText(19, 60);
    driver.waitFor([&] { return !on("WalkForward"); }, "the ceiling's start", 5);
    driver.waitFor([&] { return on("WalkForward"); }, "the end of the ceiling", 25);
    driver.wait(2);
    EXPECT_NEAR((playerAt() - driver.find("RoundHousePos_0")->position()).length(), 0, 0.05f);
}

// The Buddha met in the round hall sits cross-legged on its pedestal, its arms down to its lap and knee and its head,
// crowned with a topknot, before a round halo, where it stood as a snowman of two balls on a drum.
TEST_F(E152002007, TheBuddhaSitsCrossLeggedBeforeItsHalo) {
    toTheHallEntrance();
    driver.gaze("Buddha");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Buddha"));
    const Shared<Model> buddha = driver.get<SkinnedMeshRenderer>("Buddha")->model();
    // It faces the pupil, toward -z.
    const auto top = [](const ModelPart& part) { return part.at.y + part.size.y / 2; };
    const auto front = [](const ModelPart& part) { return part.at.z - part.size.z / 2; };
    const auto flat = [](const ModelPart& part) { return part.size.z < 0.1f * std::min(part.size.x, part.size.y); };
    std::vector<ModelPart> solids, rods;
    for (const ModelPart& part : buddha->parts)
        if (part.to)
            rods.push_back(part);
        else if (!flat(part))
            solids.push_back(part);
    ASSERT_GE(solids.size(), 3u);
    std::ranges::sort(solids, [&](const ModelPart& a, const ModelPart& b) { return top(a) > top(b); });
    const ModelPart &topknot = solids[0], &head = solids[1];
    EXPECT_LT(topknot.size.x, head.size.x * 0.7f) << "no topknot crowns its head";
    EXPECT_GT(topknot.at.y, head.at.y + head.size.y / 3) << "no topknot crowns its head";
    const auto halo = std::ranges::find_if(buddha->parts, [&](const ModelPart& part) {
        return !part.to && flat(part) && part.size.x > head.size.x * 1.5f && part.at.z > head.at.z &&
               std::abs(part.at.y - head.at.y) < part.size.y / 4;
    });
    ASSERT_NE(halo, buddha->parts.end()) << "no round halo behind its head";
    EXPECT_NEAR(halo->size.x, halo->size.y, 0.05f) << "the halo is not round";
    const auto lap = std::ranges::find_if(buddha->parts, [&](const ModelPart& part) {
        return !part.to && part.size.x > 2.5f * part.size.y && front(part) < front(head) - 0.3f &&
               top(part) < halo->at.y - halo->size.y / 2 && part.at.y > 0.85f;
    });
    EXPECT_NE(lap, buddha->parts.end()) << "no crossed legs reach forward on the pedestal";
    const auto forward = [&](const ModelPart& rod) { return rod.to->z < front(head); };
    EXPECT_GE(std::ranges::count_if(rods, forward), 2) << "no arms reach down to its lap and knee";
}

// Each carving of the antechamber, the corridor and the round hall shows a figure, its head before a halo, carved on
// the slab's face toward the room and standing within it, where the walls held blank slabs.
TEST_F(E152002007, EachCarvingShowsItsFigureTowardTheRoom) {
    skipOpening();
    driver.gaze("FirstLeft_2");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("FirstLeft_2/Figure"));
    std::vector<String> carvings;
    for (const char* side : {"Left", "Right"}) {
        for (int i = 0; i < 4; ++i) carvings.push_back("First" + String(side) + "_" + toText(i));
        for (int i = 0; i < 2; ++i) carvings.push_back("Second" + String(side) + "_" + toText(i));
    }
    for (int i = 0; i < 10; ++i) carvings.push_back("Third_" + toText(i));
    for (const String& name : carvings) {
        SCOPED_TRACE(name);
        // How far it lies from the middle of its room: the antechamber's and the corridor's middle line, or the hall's.
        const auto fromMiddle = [&](Vec3 at) {
            return name.starts_with("Third") ? Vec2(at.x, at.z - 10.5f).length() : std::abs(at.x);
        };
        const Ref<Node> slab = driver.find(name), figure = driver.find(name + "/Figure");
        EXPECT_LT(fromMiddle(figure->position()), fromMiddle(slab->position()) - 0.05f) << "carved on its back";
        const Shared<Model> model = driver.get<SkinnedMeshRenderer>(name + "/Figure")->model();
        EXPECT_GE(model->parts.size(), 4u) << "no head, halo and arms";
        float top = 0;
        for (const ModelPart& part : model->parts) top = std::max(top, part.at.y + part.size.y / 2);
        const float half = driver.get<MeshRenderer>(name)->size().y / 2;
        EXPECT_GE(figure->position().y, slab->position().y - half - 0.01f);
        EXPECT_LE(figure->position().y + top, slab->position().y + half);
    }
}

// The eyes resting on the forward control walk the pupil from the entry through the corridor into the hall, the
// controls riding along below the look, until the Buddha stops the body; resting on the back control walks the pupil
// back out of the grotto's door. The controls stayed in the antechamber, and the body walked into the forward
// control's own collider and stopped about 0.15 m on.
TEST_F(E152002007, TheWalkingControlsWalkThePupilToTheBuddhaAndBackOutOfTheDoor) {
    skipOpening();
    driver.holdStill(Driver::stillSeconds);
    const auto reach = [&](const char* control) {
        const Vec3 apart = driver.find(control)->position() - Camera::main()->node().position();
        return Vec2(apart.x, apart.z).length();
    };
    const float startZ = playerAt().z;
    driver.gaze("WalkForward");
    driver.wait(4);
    EXPECT_GT(playerAt().z, startZ + 3.5f) << "a few seconds' gaze crosses the antechamber and more";
    EXPECT_LT(reach("WalkForward"), 1.5f) << "the control walks on with the pupil";
    driver.wait(6);
    const float buddhaZ = driver.find("Buddha")->position().z, stoppedZ = playerAt().z;
    EXPECT_GT(stoppedZ, buddhaZ - 2.5f) << "the walk goes on into the hall";
    EXPECT_LT(stoppedZ, buddhaZ - 0.8f) << "the Buddha stops the body";
    driver.wait(1);
    EXPECT_NEAR(playerAt().z, stoppedZ, 0.01f) << "the eyes still on the control, the body stands before the Buddha";
    EXPECT_LT(reach("WalkBack"), 1.5f);
    driver.gaze("WalkBack");
    driver.waitFor([&] { return playerAt().z < -0.5f; }, "out of the door", 20);
    EXPECT_LT(reach("WalkBack"), 1.5f) << "the back control walks out with the pupil";
    driver.gaze("Buddha");
    driver.wait(0.3f);
    EXPECT_FALSE(driver.get<PlayerMove>("Player")->_isMoveBack) << "looking up again stops the walk";
}

/// In the viewer, by the gaze alone: the skip, then the light, then the way on into the hall.
class E152002007InTheViewer : public E152002007 {
protected:
    void SetUp() override { enter("e152002007", "VR로 보기"); }
    // Skips the opening, goes through the antechamber's light and is carried to the hall's entrance, within `near`.
    void carryToTheHallEntrance(float near) {
        driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
        dwellOn("JumpOver");
        untilEntry();
        dwellOn("LightCollider");
        driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
        dwellOn("ForwardBtn_1");
        driver.waitFor([&] { return (playerAt() - driver.find("ForwardPos_1")->position()).length() < near; },
                       "the hall entrance", 10);
    }
};

// After the ceiling the pupil is carried over the hall's first point, its label just below the eyes; chosen from
// there, the point carries the pupil down through its label, which gives way as the eyes come too near to see it
// whole, as the theme's world labels do. Those further off stay whole.
TEST_F(E152002007InTheViewer, APointsLabelGivesWayAsThePupilIsCarriedDownThroughIt) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("LightCollider");
    driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
    dwellOn("ForwardBtn_1");
    driver.waitFor([&] { return on("RoundHouseBtn_0"); }, "the hall's first point", 10);
    dwellOn("CeilingCollider");
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Take 001"; }, "the ceiling", 60);
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Stop"; }, "the ceiling's end", 40);
    driver.waitFor([&] { return (playerAt() - driver.find("RoundHousePos_0")->position()).length() < 0.01f; },
                   "the carry over the point", 5);
    const Ref<Node> name = driver.find("RoundHouseBtn_0/Label/Name");
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("SecokguramCollider/Label/Name")), 1)
        << "the Buddha's label, further off, is read whole";
    // The point lies straight below: a look down onto it chooses it.
    driver.turn(0, -70);
    float faintest = 1;
    driver.waitFor(
        [&] {
            if (name->activeInHierarchy()) faintest = std::min(faintest, CanvasGroup::alphaAt(*name));
            return !name->activeInHierarchy();
        },
        "the arrival on the point", 10);
    EXPECT_EQ(faintest, 0) << "the label that the pupil passes through has given way";
    driver.holdStill(Driver::stillSeconds);
}

// From the entry the ceiling's name, hung under its mark, and the Buddha's, over its own further off, line up one
// above the other: they stand apart in each eye, where the ceiling's lay over the foot of the Buddha's.
TEST_F(E152002007InTheViewer, TheCeilingsAndTheBuddhasNamesStandApartFromTheEntry) {
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    driver.gaze("SecokguramCollider");
    driver.wait(0.3f);
    Sight::lookAgain();
    ASSERT_FALSE(drawnByEachEye("CeilingCollider/Label/Name").empty());
    ASSERT_FALSE(drawnByEachEye("SecokguramCollider/Label/Name").empty());
    expectApartInEachEye("CeilingCollider/Label/Name", "SecokguramCollider/Label/Name");
}

// Asked by the narration to look up at the hall's ceiling, the pupil sees its mark and name where the gaze rests: the
// mark hung inside the dome, whose underside was drawn over it, and its name lay under the narration.
TEST_F(E152002007InTheViewer, TheCeilingsMarkAndNameShowWhileTheNarrationAsksForThem) {
    carryToTheHallEntrance(0.01f);
    dwellOn("SecokguramCollider");
    untilText(17, 5);
    driver.waitFor([&] { return on("CeilingCollider"); }, "the ceiling target", 60);
    driver.gaze("CeilingCollider");
    driver.wait(0.3f);
    ASSERT_EQ(driver.get<CanvasGroup>("GrottoNarration")->alpha(), 1) << "the narration that asks for the ceiling";
    const Bitmap shot = Display::screenshot();
    const float scale = shot.height() / Screen::size().y;
    // The share of its middle half that shows the target's yellow, in each eye.
    const auto yellowIn = [&](const Component& part) {
        List<float> shares;
        for (const DrawnShape& eye : DrawnRecord::of(part)) {
            int yellow = 0, all = 0;
            for (float v = 0.25f; v < 0.75f; v += 0.05f)
                for (float u = 0.25f; u < 0.75f; u += 0.05f, ++all) {
                    const Color seen = shot.pixel(int((eye.area.x + u * eye.area.width) * scale),
                                                  int((eye.area.y + v * eye.area.height) * scale));
                    yellow += seen.r - seen.b > 0.3f;
                }
            shares.add(float(yellow) / all);
        }
        return shares;
    };
    const std::pair<Ref<Component>, const char*> parts[] = {{driver.get<Renderer>("CeilingCollider/Mark"), "mark"},
                                                            {driver.get<Image>("CeilingCollider/Label/Name"), "name"}};
    for (const auto& [part, what] : parts) {
        const List<float> shares = yellowIn(*part);
        ASSERT_EQ(shares.size(), 2u) << "the " << what << " is drawn in each eye";
        for (const float share : shares) EXPECT_GT(share, 0.5f) << "the " << what << " shows its yellow";
    }
}

// Carried from the map's first point round the antechamber, the pupil stands beside the open map, too near to read
// its title at one look: the map has given way there, and is whole again from the next point on.
TEST_F(E152002007InTheViewer, TheOpenMapGivesWayBesideThePupilAndReturnsFurtherOff) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("MiniMapBtn");
    dwellOn("MapPoint_1_0");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_1")->alpha() == 1; }, "the first map", 5);
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_1")), 1) << "seen from where it opens, the map is whole";
    dwellOn("FloorCollider");
    driver.waitFor([&] { return on("OneFormerWifeBtn_0"); }, "the antechamber's first point", 5);
    dwellOn("OneFormerWifeBtn_0");
    driver.waitFor([&] { return on("OneFormerWifeBtn_1"); }, "the second point", 5);
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_1")), 1) << "seen from the first point, the map is whole";
    dwellOn("OneFormerWifeBtn_1");
    driver.waitFor([&] { return on("OneFormerWifeBtn_2"); }, "the third point", 5);
    driver.gaze("MapTitle_1");
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(driver.get<CanvasGroup>("MiniMap_1")->alpha(), 1) << "the map is still open";
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_1")), 0) << "beside the pupil it has given way";
    dwellOn("OneFormerWifeBtn_2");
    driver.waitFor([&] { return on("OneFormerWifeBtn_3"); }, "the fourth point", 5);
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_1")), 1) << "further off it is whole again";
    // The corridor's map opens nearest to the point it carries the pupil to.
    dwellOn("MapPoint_1_1");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_2")->alpha() == 1; }, "the second map", 5);
    EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_2")), 1) << "seen from where it opens, the map is whole";
}

/// The first of the site's models that stands between the eye and the point, by name; empty if none does.
String modelBetween(Driver& driver, Vec3 eye, Vec3 point) {
    for (const Ref<MeshRenderer>& model : driver.find("Site")->getAllInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = model->sharedMesh();
        if (!mesh) continue;
        const Mat4& toWorld = model->node().worldMatrix();
        for (const List<int>& triangles : mesh->subMeshes) {
            for (int i = 0; i + 2 < triangles.size(); i += 3) {
                const Vec3 a = toWorld.transformPoint(mesh->vertices[triangles[i]]);
                const Vec3 ab = toWorld.transformPoint(mesh->vertices[triangles[i + 1]]) - a;
                const Vec3 ac = toWorld.transformPoint(mesh->vertices[triangles[i + 2]]) - a;
                const Vec3 way = point - eye, across = cross(way, ac), off = eye - a, up = cross(off, ab);
                const float det = dot(ab, across);
                if (std::abs(det) < 1e-12f) continue;
                const float u = dot(off, across) / det, v = dot(way, up) / det, at = dot(ac, up) / det;
                if (u >= 0 && v >= 0 && u + v <= 1 && at > 0 && at < 0.999f) return model->node().name();
            }
        }
    }
    return "";
}

// Each map, seen from the point that it opens at, stands before the grotto's walls, carvings and Buddha: the
// corridor's had its title behind the hall's wall, the hall's its "주실" behind the Buddha, the antechamber's the end
// of its "앞방" in the carving beside it.
TEST_F(E152002007InTheViewer, EachMapStandsWholeBeforeTheGrottoFromWhereItOpens) {
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("MiniMapBtn");
    for (const auto& [from, map] : {std::pair{"MapPoint_1_0", 1}, {"MapPoint_1_1", 2}, {"MapPoint_2_2", 3}}) {
        dwellOn(from);
        const String title = formatText("MapTitle_{0}", map);
        driver.waitFor([&] { return CanvasGroup::alphaAt(*driver.find(title)) == 1; }, title, 10);
        const Vec3 eye = Camera::main()->node().position();
        for (const String& part : {title, formatText("MapPoint_{0}_0/Face", map),
                                   formatText("MapPoint_{0}_1/Face", map), formatText("MapPoint_{0}_2/Face", map)}) {
            const std::array<Vec3, 4> corners = driver.get<UiRect>(part)->worldCorners();
            const Vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
            for (const Vec3 corner : corners) {
                EXPECT_EQ(modelBetween(driver, eye, corner + (middle - corner) * 0.02f), "")
                    << part << " of map " << map;
            }
        }
    }
}

// Walking at each wall, carving and the Buddha, the body stops before it or slides along it, and nothing of the
// grotto stands between where it started and where it ends: it walked through them all.
TEST_F(E152002007, TheWallsTheCarvingsAndTheBuddhaStopTheBody) {
    skipOpening();
    struct Case {
        Vec3 from;
        const char* obstacle;
    };
    const Case cases[] = {
        {{0, 1.6f, 2}, "AnteWall_0"},  {{0, 1.6f, 2}, "AnteWall_1"},        {{2.1f, 1.6f, 2}, "AnteBackWall_1"},
        {{0, 1.6f, 2}, "FirstLeft_2"}, {{0, 1.6f, 5.5f}, "CorridorWall_0"}, {{0, 1.6f, 9}, "HallWall_2"},
        {{0, 1.6f, 9}, "HallWall_8"},  {{0, 1.6f, 9}, "Third_5"},           {{0, 1.6f, 8.6f}, "Buddha"}};
    PlayerMove& walker = *driver.get<PlayerMove>("Player");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.obstacle);
        driver.find("Player")->setPosition(each.from);
        driver.step();
        driver.gaze(each.obstacle);
        walker.OnOverFoward(true);
        driver.wait(4);  // far enough to walk through it and on
        walker.OnOverFoward(false);
        const Vec3 body = playerAt();
        EXPECT_EQ(modelBetween(driver, Vec3(each.from.x, 0.8f, each.from.z), Vec3(body.x, 0.8f, body.z)), "")
            << "walked through";
    }
}

// The gaze that rests on a wall, a carving, the Buddha, the floor or the pupil's own feet fills no ring and chooses
// nothing, as before they stopped the body: only what can be chosen fills it.
TEST_F(E152002007, TheGazeFillsNoRingOnTheWallsTheCarvingsTheBuddhaOrTheFloor) {
    skipOpening();
    const int64_t before = GazeOnset::choices();
    for (const char* part : {"AnteWall_0", "AnteWall_1", "FirstRight_1", "Buddha", "Ground"}) {
        SCOPED_TRACE(part);
        driver.gaze(part);
        driver.wait(1);
        EXPECT_EQ(driver.get<Image>("Reticle")->fillAmount(), 0);
    }
    EXPECT_EQ(GazeOnset::choices(), before);
    driver.gaze("MiniMapBtn");
    driver.wait(1);
    EXPECT_GT(driver.get<Image>("Reticle")->fillAmount(), 0) << "what can be chosen still fills it";
}

// The corridor's map, open while the pupil walks on into the hall, is not read mirrored from behind there: it gives
// way and takes no gaze or touch, where a gaze on its unseen place carried the pupil; it is whole again seen from
// before it.
TEST_F(E152002007InTheViewer, AnOpenMapGivesWaySeenFromBehind) {
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("MiniMapBtn");
    dwellOn("MapPoint_1_1");
    driver.waitFor([&] { return CanvasGroup::alphaAt(*driver.find("MapTitle_2")) == 1; }, "the second map", 10);
    for (const auto& [at, seen] : {std::pair{Vec3(-1.6f, 1.6f, 10.2f), false}, {Vec3(0, 1.6f, 5.5f), true}}) {
        driver.find("Player")->setPosition(at);
        driver.gaze("MapTitle_2");
        driver.wait(1);  // on the map's place, which chooses nothing
        SCOPED_TRACE(seen ? "before it" : "behind it");
        EXPECT_EQ(CanvasGroup::alphaAt(*driver.find("MapTitle_2")), seen ? 1 : 0);
        EXPECT_EQ(CanvasGroup::blocksRaycastsAt(*driver.find("MapPoint_2_0/Face")), seen);
        if (!seen) {
            dwellAtOnce("MapPoint_2_2");
            EXPECT_EQ(story().posNum, 1) << "the hidden map's place carried the pupil";
        }
    }
}

// From where the entry sets the pupil down, the antechamber is closed beside the corridor: the grass and the sky
// showed through a gap between its side walls and the corridor's, on each side.
TEST_F(E152002007, TheAntechamberIsClosedBesideTheCorridor) {
    skipOpening();
    const Vec3 eye = Camera::main()->node().position();
    const Mat4& site = driver.find("Site")->worldMatrix();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 outside = site.transformPoint(Vec3(2.3f * side, 1.5f, 4.3f));
        EXPECT_NE(modelBetween(driver, eye, outside), "") << "the sky shows beside the corridor, on the side " << side;
    }
}

// In each eye of a small tablet the words at the grotto's entry were drawn under 12 px high.
class E152002007OnASmallTablet : public E152002007InTheViewer {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_F(E152002007OnASmallTablet, TheEntrysWordsCanBeReadInEachEye) {
    driver.waitFor([&] { return driver.get<CanvasGroup>("StartNarration")->alpha() == 1; }, "the entry panel", 60);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("StartNarrationText")), 12);
    untilEntry();
    driver.waitFor([&] { return driver.get<CanvasGroup>("GrottoNarration")->alpha() == 1; }, "the narration", 60);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("GrottoNarrationText")), 12);
}

// Looking ahead at the menu as the opening begins, the pupil sees the skip and its name whole in each eye: it hung
// high to the right, out of an eye of the viewer, and on the screen its name stood past the top edge.
TEST_F(E152002007OnASmallTablet, TheSkipsNameStandsWholeInEachEyeLookingAhead) {
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    expectWholeInEachEye({"JumpOver/Label/Name"});
}

// The skip, read from the grotto's door at the far end of the hall while the opening plays, stood 10 pixels high in
// each eye.
TEST_F(E152002007OnASmallTablet, TheSkipReadsFromTheDoor) {
    driver.checksLetterSizes = true;
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
}

// The Buddha, chosen from across the hall, is named large enough to read as the eyes rest on it: it stood 7 pixels
// high.
TEST_F(E152002007OnASmallTablet, TheBuddhaReadsFromAcrossTheHall) {
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("LightCollider");
    driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
    dwellOn("FloorCollider");
    driver.waitFor([&] { return on("ForwardBtn_0"); }, "the way on", 60);
    dwellOn("ForwardBtn_0");
    driver.waitFor([&] { return story().LockHeadDirCount == 1; }, "the arrival", 3);
    driver.wait(0.2f);
    driver.gaze("SecokguramCollider");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("SecokguramCollider/Label/Name/Text")), 12);
}

// Carried to the hall's entrance and looking back to the antechamber, the pupil reads the floor's name there in each
// eye of a small tablet, or sees none until nearer: it stood 8 pixels high.
TEST_F(E152002007OnASmallTablet, TheFloorsNameReadsOrGivesWayFromTheHallsEntrance) {
    carryToTheHallEntrance(0.05f);
    driver.checksLetterSizes = true;
    driver.gaze("FloorCollider");
    driver.wait(0.5f);
    Sight::lookAgain();
    const Ref<Text> name = driver.get<Text>("FloorCollider/Label/Name/Text");
    if (driver.isVisible("FloorCollider/Label/Name/Text")) EXPECT_GE(letterPixels(*name), 12);
}

// In each eye of a small tablet the names of what the pupil chooses ahead read from afar along the walk to the hall
// and under its ceiling: the way on from the antechamber, the Buddha, the ceiling and the hall's points stood 5 to 11
// pixels high.
TEST_F(E152002007OnASmallTablet, TheNamesAheadReadOnTheWayToTheHallAndUnderItsCeiling) {
    driver.checksLetterSizes = true;
    driver.waitFor([&] { return on("JumpOver"); }, "the skip", 10);
    dwellOn("JumpOver");
    untilEntry();
    dwellOn("LightCollider");
    driver.waitFor([&] { return on("ForwardBtn_1"); }, "the way on", 60);
    for (const char* target : {"ForwardBtn_1", "SecokguramCollider"}) driver.gaze(target);
    dwellOn("ForwardBtn_1");
    driver.waitFor([&] { return on("RoundHouseBtn_0"); }, "the hall's first point", 10);
    for (const char* target : {"RoundHouseBtn_0", "SecokguramCollider"}) driver.gaze(target);
    dwellOn("CeilingCollider");
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Take 001"; }, "the ceiling", 60);
    driver.waitFor([&] { return driver.get<Animator>("Ceiling")->state().name == "Stop"; }, "the ceiling's end", 40);
}

// Facing the menu inside the grotto as its first words come in, on the screen and in each eye of the viewer, their
// panel keeps clear of the menu's home and exit buttons above it: on a 16:9 screen it lay over both buttons' names.
class E152002007Words : public VrMenuLessonTest,
                        public testing::WithParamInterface<std::tuple<int, int, const char*>> {};

TEST_P(E152002007Words, KeepClearOfTheMenusButtons) {
    const auto [width, height, mode] = GetParam();
    const ScreenSize screen(width, height);
    enter("e152002007", mode);
    driver.waitFor([&] { return driver.find("JumpOver")->activeInHierarchy(); }, "the skip", 10);
    dwellOn("JumpOver");
    driver.waitFor([&] { return driver.find("WalkForward")->activeInHierarchy(); }, "the walking controls", 60);
    const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("GrottoNarration");
    driver.waitFor([&] { return panel->alpha() == 1; }, "the narration", 60);
    driver.gaze(driver.find("TitleMenu"));
    lookLevel();
    Sight::lookAgain();
    for (const char* button : {"HomeBtn", "ExitBtn"}) expectApartInEachEye("GrottoNarration", button);
}

/// Its screen and mode in its name.
String wordsCase(const testing::TestParamInfo<std::tuple<int, int, const char*>>& info) {
    const bool inTheViewer = String(std::get<2>(info.param)) == "VR로 보기";
    return formatText("W{0}x{1}{2}", std::get<0>(info.param), std::get<1>(info.param),
                      inTheViewer ? "InTheViewer" : "OnTheScreen");
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002007Words,
                         testing::Values(std::tuple(1366, 768, "3D로 보기"), std::tuple(1366, 768, "VR로 보기"),
                                         std::tuple(1024, 600, "3D로 보기"), std::tuple(1024, 600, "VR로 보기"),
                                         std::tuple(2048, 1536, "3D로 보기"), std::tuple(2048, 1536, "VR로 보기")),
                         wordsCase);

// The menu's corner buttons hung so far out that each eye of a small tablet cut them at its edges, beside the title
// and inside the grotto.
class E152002007MenuOnASmallTablet : public VrMenuLessonTest {
protected:
    void SetUp() override {
        driver.launch("e152002007");
        driver.untilHidden("BackPanel");
        driver.tap("VR로 보기");
        driver.untilHidden("Loading");
    }

    const ScreenSize screen{1024, 600};
};

TEST_F(E152002007MenuOnASmallTablet, TheTitleAndTheMenusButtonsLieWholeInEachEye) {
    driver.until("TitleCard");
    expectWholeInEachEye({"TitleCard", "StartBtn", "PreviousMenu", "HomeBtn", "ExitBtn"});
    expectApartInEachEye("HomeBtn", "TitleCard");
    expectApartInEachEye("ExitBtn", "TitleCard");

    dwellOn("StartBtn");
    driver.waitFor([&] { return driver.find("JumpOver")->activeInHierarchy(); }, "the skip", 10);
    expectWholeInEachEye({"PreviousMenu", "HomeBtn", "ExitBtn"});
    dwellOn("JumpOver");
    driver.waitFor([&] { return driver.find("WalkForward")->activeInHierarchy(); }, "the walking controls", 60);
    expectWholeInEachEye({"PreviousMenu", "HomeBtn", "ExitBtn"});
}

// In the viewer of a 4:3 tablet, whose eyes are narrowest, each card of the opening stands whole in each eye as it
// comes, the pupil looking ahead: spread in a row, the first and the last had shown only a sliver at an eye's edge.
class E152002007OnA4To3TabletInTheViewer : public E152002007 {
protected:
    void SetUp() override { enter("e152002007", "VR로 보기"); }

    const ScreenSize screen{1024, 768};
};

TEST_F(E152002007OnA4To3TabletInTheViewer, EachCardOfTheOpeningStandsWholeInEachEye) {
    for (int k = 0; k < 4; ++k) {
        const String card = "Card_" + toText(k);
        driver.waitFor([&] { return driver.isVisible(card); }, card, 40);
        expectWholeInEachEye({card});
    }
}

// On a 16:9 screen the view is wider than an eye of the viewer, and beside the open map, where the pupil is carried
// round the antechamber, the map had given way only in part: the menu behind it showed through, its "처음으로" over
// the map's title, and the faint map still took touches. Giving way, it takes none and is not read.
// A 4:3 screen's narrower view sees the map fill more of it there, where it has given way whole.
class E152002007OnAWideScreen : public E152002007 {
protected:
    const ScreenSize screen{1280, 720};
};

TEST_F(E152002007OnAWideScreen, BesideTheOpenMapTheMenuIsNotReadOverItsFaintTitle) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    skipOpening();
    dwellOn("MiniMapBtn");
    dwellOn("MapPoint_1_0");
    driver.waitFor([&] { return driver.get<CanvasGroup>("MiniMap_1")->alpha() == 1; }, "the first map", 5);
    dwellOn("FloorCollider");
    driver.waitFor([&] { return on("OneFormerWifeBtn_0"); }, "the antechamber's first point", 5);
    dwellOn("OneFormerWifeBtn_0");
    driver.waitFor([&] { return on("OneFormerWifeBtn_1"); }, "the second point", 5);
    dwellOn("OneFormerWifeBtn_1");
    driver.waitFor([&] { return on("OneFormerWifeBtn_2"); }, "the third point", 5);
    driver.gaze("MapTitle_1");
    driver.wait(1);
    Node& title = *driver.find("MapTitle_1");
    ASSERT_GT(CanvasGroup::alphaAt(title), 0) << "beside the pupil the map gives way, but is not yet gone";
    ASSERT_LT(CanvasGroup::alphaAt(title), 1);
    EXPECT_FALSE(CanvasGroup::blocksRaycastsAt(title));
    EXPECT_FALSE(CanvasGroup::interactableAt(title));
    for (int step = 0; step < 8; ++step) driver.turn(0, -5);  // down past the menu
}

}  // namespace
}  // namespace vq::app::e152002007
