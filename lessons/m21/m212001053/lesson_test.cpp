#include <gtest/gtest.h>

#include "frameworks/manager_kit/walk_test.h"
#include "lessons/m21/m212001053/air_pressure.h"
#include "lessons/m21/m212001053/linked_set.h"
#include "lessons/m21/m212001053/zoom.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m212001053 {
namespace {

/// Plays the lesson as a pupil would: the mode by touch, everything after it by gaze.
class M212001053 : public ManagerKitWalk {
protected:
    void chooseMode() { ManagerKitWalk::chooseMode("🥽 VR 기기로 보기", "📱 화면으로 보기", selectScene); }

    Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

    /// From the launch up into the sky, the climb paused at the height, to a look into the balloon.
    void lookIntoTheBalloon() {
        driver.launch("m212001053");
        chooseMode();
        dwell(upScene);
        driver.untilScene(upScene, 30);
        dwell("UpButton2");
        const Ref<VideoPlayer> sky = driver.find("Sky360")->get<VideoPlayer>();
        driver.waitFor([&] { return sky->isPlaying(); }, "the climb", 10);
        driver.waitFor([&] { return !sky->isPlaying(); }, "the sky video pauses at the height", 20);
        holdStill();
        dwell("Btn_Focus");
    }

    /// Up to the airplane that circles the balloon, once the climb, the molecules and the comparison are done.
    void toTheAirplane(bool withExperiment) {
        dwell(upScene);
        driver.untilScene(upScene, 30);
        dwell("UpButton2");
        const Ref<Node> balloon = driver.find("Balloon");
        const float ground = balloon->localScale().x;
        driver.waitFor([&] { return driver.find("HeightSlider")->get<Slider>()->value() > 0.3f; }, "the climb", 10);
        const Ref<VideoPlayer> sky = driver.find("Sky360")->get<VideoPlayer>();
        EXPECT_TRUE(sky->isPlaying()) << "the sky video climbs";
        driver.waitFor([&] { return !sky->isPlaying(); }, "the sky video pauses at the height", 20);
        EXPECT_GT(balloon->localScale().x, ground) << "the balloon grows going up";
        EXPECT_GE(sky->time() / sky->length() + 0.05, 0.5);
        holdStill();
        dwell("Btn_Focus");
        driver.waitFor([&] { return driver.isVisible("InsideMoles"); }, "the molecules in the balloon", 10);
        const Vec3 at = driver.find("InsideMoles")->child(0)->localPosition();
        driver.wait(0.5f);
        EXPECT_NE(driver.find("InsideMoles")->child(0)->localPosition(), at) << "the molecules fly";
        if (withExperiment) {
            driver.waitFor([&] { return driver.isVisible("ExpPopup"); }, "the experiment", 20);
            driver.waitFor([&] { return program()->focused; }, "the end of the experiment", 80);
        }
        bool sawExperiment = false;
        driver.waitFor(
            [&] {
                sawExperiment |= driver.isVisible("ExpPopup");
                return driver.isVisible("CompareScreen");
            },
            "the comparison videos", 40);
        EXPECT_FALSE(!withExperiment && sawExperiment) << "the experiment comes once a run";
        EXPECT_FALSE(driver.isVisible("ExpPopup"));
        dwell("UpButton");
        driver.waitFor([&] { return driver.isVisible("Airplane") && isClear(); }, "the airplane", 30);
    }

    void goUp(bool withExperiment) {
        toTheAirplane(withExperiment);
        holdStill();
        dwell("Airplane");
        driver.untilScene("m212001053_#05.Main_Airplain", 30);
        driver.waitFor([&] { return driver.isVisible("EarCut"); }, "the ear", 60);
        const float drum = driver.find("EarDrum")->localScale().y;
        driver.wait(0.5f);
        EXPECT_NE(driver.find("EarDrum")->localScale().y, drum) << "the eardrum bulges";
        driver.untilScene(selectScene, 60);
        EXPECT_TRUE(program()->clearSheets[0]);
    }

    void goDown(bool withExperiment) {
        dwell(downScene);
        driver.untilScene(downScene, 30);
        // A breath sends the pickable bubble up from the diver's mask; it is picked where it floats, but not by a gaze
        // left where the chapter was.
        const Ref<Node> bubble = driver.find("BubbleLeft");
        EXPECT_FALSE(bubble->get<Collider>()->enabled()) << "no pick during the intro";
        driver.waitFor([&] { return bubble->get<Collider>()->enabled(); }, "the bubbles made pickable", 30);
        holdStill();
        driver.waitFor([&] { return bubble->get<Animator>()->state().isName("SetExt"); }, "a breath", 12);
        const float low = bubble->position().y;
        dwell("BubbleLeft");
        EXPECT_GT(bubble->position().y, low + 0.3f) << "the bubble has risen from the mask";
        driver.waitFor([&] { return driver.isVisible("MolesLeft"); }, "the bubble's molecules", 20);
        const Ref<Node> molecules = driver.find("MolesLeft");
        const Vec3 first = molecules->child(0)->localPosition();
        driver.wait(1);
        const float speed = driver.get<Frax_Reflact2D>("MoveBoxLeft")->speed;
        for (int i = 0; i < molecules->childCount(); ++i) {
            const Vec3 at = molecules->child(i)->localPosition();
            EXPECT_LE(std::max(std::abs(at.x), std::abs(at.y)), 0.2f) << "inside the flat box";
            EXPECT_EQ(at.z, 0) << "in the plane that faces the viewer";
            EXPECT_NEAR(molecules->child(i)->get<RigidBody2D>()->velocity.length(), speed, speed * 0.1f);
        }
        EXPECT_NE(molecules->child(0)->localPosition(), first) << "the molecules fly";
        auto shown = [&] {
            int count = 0;
            for (int i = 0; i < molecules->childCount(); ++i) count += molecules->child(i)->active();
            return count;
        };
        const int before = shown();
        driver.wait(6);
        EXPECT_LT(shown(), before) << "fewer molecules higher up";
        if (withExperiment) {
            driver.waitFor([&] { return driver.isVisible("ExpPopup"); }, "the experiment", 60);
            driver.waitFor([&] { return program()->focused; }, "the end of the experiment", 80);
        }
        bool sawExperiment = false;
        driver.waitFor(
            [&] {
                sawExperiment |= driver.isVisible("ExpPopup");
                return driver.isVisible("CompareMovie");
            },
            "the comparison videos", 60);
        EXPECT_FALSE(!withExperiment && sawExperiment) << "the experiment comes once a run";
        driver.untilScene(selectScene, 30);
        EXPECT_TRUE(program()->clearSheets[1]);
    }
};

/// The balloon form of the going-down chapter: no step during the intro, a look into the balloon, the depth steps,
/// the experiment with the cap ending in a second look, and the breath.
TEST_P(M212001053, TheBalloonGoesDownStepByStep) {
    driver.launch("m212001053");
    chooseMode();
    program()->Load_Scene("m212001053_#03.Main_Down_Balloon");
    driver.untilScene("m212001053_#03.Main_Down_Balloon", 30);
    program()->nowScene = downScene;  // this form stands in for the chapter's scene
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("DepthBar")) << "no step during the intro";
    const Ref<Node> balloon = driver.find("Balloon");
    dwell("Btn_Down");
    dwell("Focus");
    driver.waitFor([&] { return driver.isVisible("InsideMoles"); }, "the molecules in the balloon", 10);
    const Ref<Node> outside = driver.find("OutsideMoles");
    int shown = 0;
    for (int i = 0; i < outside->childCount(); ++i) shown += outside->child(i)->active();
    EXPECT_EQ(shown, 8) << "two outside molecules fewer at the first step";
    dwell("Return");
    dwell("Btn_Down");
    const float higher = balloon->localScale().x;
    dwell("Btn_Down");
    driver.waitFor([&] { return driver.isVisible("ExpPopup"); }, "the experiment", 40);
    EXPECT_LT(balloon->localScale().x, higher) << "the balloon shrinks going down";
    driver.waitFor([&] { return program()->focused; }, "the end of the experiment", 80);
    dwell("Breath");
    driver.untilScene(selectScene, 60);
    EXPECT_TRUE(program()->clearSheets[1]);
}

TEST_P(M212001053, BothChaptersInBothOrdersThenResetAndLeave) {
    driver.launch("m212001053");
    chooseMode();
    driver.waitFor([&] { return driver.isVisible("StartPopup"); }, "the intro", 10);
    holdStill();
    goUp(true);
    goDown(false);
    driver.waitFor([&] { return driver.isVisible("EndPopup"); }, "the end popup", 20);
    EXPECT_FALSE(driver.isVisible(upScene));
    holdStill();
    dwell("Btn_Reset");
    driver.untilScene("m212001053", 30);
    driver.until("ModePopup");
    EXPECT_FALSE(program()->clearSheets[0] || program()->clearSheets[1] || program()->focused);
    chooseMode();
    driver.waitFor([&] { return driver.isVisible("StartPopup"); }, "the intro again", 10);
    goDown(true);
    goUp(false);
    driver.waitFor([&] { return driver.isVisible("EndPopup"); }, "the end popup", 20);
    dwell("Btn_Exit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Frax_Manager_Program::Inn());
    EXPECT_FALSE(Package::find("m212001053"));
}

/// The highest that a corner of the node's rectangle stands above the camera's horizon, in degrees.
float highestPitch(Driver& driver, const char* name) {
    const Vec3 eye = driver.get<Camera>()->node().position();
    float highest = -90;
    for (const Vec3 corner : driver.find(name)->get<UiRect>()->worldCorners()) {
        const Vec3 to = corner - eye;
        highest = std::max(highest, std::atan2(to.y, std::hypot(to.x, to.z)) * 180 / pi);
    }
    return highest;
}

/// Each chapter's board bears the picture of where it leads on its face, where both stood as bare slabs of colour.
TEST_P(M212001053, EachChaptersBoardShowsWhereItLeads) {
    driver.launch("m212001053");
    chooseMode();
    for (const auto& [board, picture] : {std::pair{upScene, "🎈"}, std::pair{downScene, "🤿"}}) {
        SCOPED_TRACE(board);
        untilUsable(board);
        driver.gaze(board);
        EXPECT_TRUE(driver.isVisible(String(board) + "/Picture"));
        EXPECT_EQ(driver.text(String(board) + "/Picture"), picture);
    }
}

/// The intro and the end card at the hill stand below the sky's caption, which the picture of the hill bears on a tag
/// some 7° high, 22° above the north, so that the caption reads whole above them.
TEST_P(M212001053, TheHillsCardsLeaveTheSkysCaptionWhole) {
    driver.launch("m212001053");
    chooseMode();
    driver.waitFor([&] { return driver.isVisible("StartPopup"); }, "the intro", 10);
    EXPECT_LT(highestPitch(driver, "StartPopup"), 18);
    EXPECT_LT(highestPitch(driver, "EndPopup"), 18);
}

/// Looking into the balloon, the pupil reads the experiment's question clear of the molecules that fly round it,
/// where they passed over its words nearer the eye, and above the sky's caption, a tag some 12° up over the north.
TEST_P(M212001053, TheExperimentsQuestionStandsClearOfTheMoleculesAndTheSkysCaption) {
    lookIntoTheBalloon();
    driver.waitFor([&] { return driver.isVisible("ExpPopup"); }, "the experiment", 20);
    driver.gaze("ExpPopup/Text");
    const Ref<Text> question = driver.get<Text>("ExpPopup/Text");
    List<Ref<Renderer>> molecules;
    for (const char* group : {"InsideMoles", "OutsideMoles"})
        for (const Ref<Renderer>& each : driver.find(group)->getAllInChildren<Renderer>()) molecules.add(each);
    int frames = 0, over = 0;
    for (; frames < 120 && driver.isVisible("ExpPopup"); ++frames) {
        driver.step();
        Sight::lookAgain();
        for (const DrawnShape& letters : DrawnRecord::of(*question))
            for (const Ref<Renderer>& molecule : molecules)
                for (const DrawnShape& ball : DrawnRecord::of(*molecule))
                    over +=
                        ball.eye == letters.eye && ball.nearest < letters.nearest && ball.area.overlaps(letters.area);
    }
    EXPECT_GT(frames, 60) << "the question stays up while it is read";
    EXPECT_EQ(over, 0) << "molecules over the question's words";

    const Vec3 eye = driver.get<Camera>()->node().position();
    const auto corners = driver.find("ExpPopup")->get<UiRect>()->worldCorners();
    const Vec3 foot = (corners[0] + corners[3]) * 0.5f - eye;  // the middle of its lower edge
    EXPECT_GT(std::atan2(foot.y, std::hypot(foot.x, foot.z)) * 180 / pi, 15) << "over the sky's caption";
}

/// After the experiment the balloon stands four times its size, and the two videos that compare it on the ground and
/// high up play beside it, where the balloon hid the left one's side and the start of its caption.
TEST_P(M212001053, TheComparisonVideosStandClearOfTheGrownBalloon) {
    lookIntoTheBalloon();
    driver.waitFor([&] { return driver.isVisible("CompareScreen"); }, "the comparison videos", 120);
    EXPECT_EQ(driver.find("Balloon")->localScale().x, 4) << "grown by the experiment";
    // The balloon's outline, as the eye sees it: a circle about its middle. No point of either video lies within it.
    const Vec3 eye = driver.get<Camera>()->node().position();
    const Bounds skin = driver.get<Renderer>("Balloon/Skin")->bounds();
    const Vec3 middle = skin.center - eye;
    const float outline = std::asin(skin.size.x / 2 / middle.length()) * 180 / pi;
    for (const char* video : {"CompareScreen/Small", "CompareScreen/Big"}) {
        SCOPED_TRACE(video);
        const auto corners = driver.get<UiRect>(video)->worldCorners();
        float nearest = 180;  // degrees
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const Vec3 point = corners[0] + (corners[3] - corners[0]) * (i / 10.0f) +
                                   (corners[1] - corners[0]) * (j / 10.0f) - eye;
                nearest = std::min(nearest, angleBetween(point, middle));
            }
        EXPECT_GT(nearest, outline) << "the balloon over the video, " << nearest << "° from its middle";
    }
}

// On a small tablet and on a 4:3 one the captions over the two videos that compare the balloon on the ground and high
// up came to 10 pixels as the pupil turned to read them: they are read there now.
TEST_P(M212001053, OnSmallTabletsTheComparisonsCaptionsAreLargeEnoughToRead) {
    for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(formatText("{0}x{1}", width, height));
        const ScreenSize screen(width, height);
        lookIntoTheBalloon();
        driver.waitFor([&] { return driver.isVisible("CompareScreen"); }, "the comparison videos", 120);
        driver.checksLetterSizes = true;
        for (const char* caption : {"CompareScreen/SmallTitle", "CompareScreen/BigTitle"}) {
            SCOPED_TRACE(caption);
            driver.gaze(caption);
            driver.step();
            EXPECT_TRUE(driver.isVisible(caption));
        }
        driver.checksLetterSizes = false;
    }
}

// The passenger's ear in the cabin is cut open as an ear, seen from the front: from the cabin's side the outer ear, the
// canal, the eardrum across its end, then the middle ear with its three small bones, the snail of the inner ear and
// the tube down to the throat, where a tube, a disc and a purple ball stood for it.
TEST_P(M212001053, TheCabinsEarIsCutOpenAsAnEar) {
    driver.launch("m212001053");
    chooseMode();
    toTheAirplane(true);
    holdStill();
    dwell("Airplane");
    driver.untilScene("m212001053_#05.Main_Airplain", 30);
    driver.waitFor([&] { return driver.isVisible("EarCut") && isClear(); }, "the ear", 60);
    driver.wait(1);
    Sight::lookAgain();
    float along = -1;
    for (const char* part : {"Pinna", "Canal", "EarDrum", "MiddleEar", "Cochlea"}) {
        SCOPED_TRACE(part);
        const std::optional<Rect> area = Sight::screenArea(*driver.find(String("EarCut/") + part));
        ASSERT_TRUE(area) << "drawn";
        EXPECT_GT(area->center().x, along) << "in its place along the way in from the cabin";
        along = area->center().x;
    }
    for (const char* part : {"Hammer", "Anvil", "Stirrup", "Tube", "Section"})
        EXPECT_TRUE(driver.isVisible(String("EarCut/") + part)) << part;
}

/// Launches the lesson on the handheld screen and goes to the chapter choice.
void toChapterChoice(Driver& driver) {
    driver.launch("m212001053");
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.untilScene(selectScene, 30);
}

/// Without its sky video the going-up scene still fades in, and the first climb still ends with the balloon's growth.
TEST(M212001053Parts, WithoutTheSkyVideoTheClimbGoesOn) {
    Log::record();
    Driver driver;
    toChapterChoice(driver);
    Files::remove(Storage::path("MediaData/m212001053/Up_Sky.mp4"));
    Frax_Manager_Program::Inn()->Load_Scene(upScene);
    driver.untilScene(upScene, 30);
    driver.waitFor([&] { return driver.find("UpButton2")->localScale().x > 0.99f; }, "the first up button", 40);
    EXPECT_GE(Log::count("the sky video cannot be played"), 1);
    driver.gaze("UpButton2");
    driver.waitFor([&] { return driver.find("Focus")->localScale().x > 0.99f; }, "the close look after the climb", 20);
}

/// A table of hidden molecules that asks for more than the box has, or has no entry, hides what there is.
TEST(M212001053Parts, AMoleculeBoxHidesNoMoreThanItsOutsideMolecules) {
    Driver driver;
    toChapterChoice(driver);
    Frax_Manager_Program::Inn()->Load_Scene(upScene);
    driver.untilScene(upScene, 30);
    const Ref<Frax_UpBalloon> balloon = driver.get<Frax_UpBalloon>("Balloon");
    const Ref<Frax_MoveBox> box = driver.get<Frax_MoveBox>("MoveBox");
    const Ref<Node> outside = driver.find("OutsideMoles");
    const auto shown = [&] {
        int count = 0;
        for (int i = 0; i < outside->childCount(); ++i) count += outside->child(i)->active();
        return count;
    };
    const std::pair<List<int>, int> cases[] = {{{4}, 6}, {{99}, 0}, {{-3}, 10}, {{}, 10}};
    for (const auto& [table, left] : cases) {
        box->reduceMole = table;
        balloon->Set_MoveBox(true);
        EXPECT_EQ(shown(), left) << table.size();
        balloon->Set_MoveBox(false);
        EXPECT_EQ(shown(), 10);
    }
}

/// In the balloon's close look the molecules fly inside their walls at the first one's speed and change course as
/// they meet the walls and each other; a stopped one sets off again, and a box shown again starts where it began.
TEST(M212001053Parts, TheBalloonsMoleculesBounceInsideTheirBoxAtOneSpeed) {
    Driver driver;
    toChapterChoice(driver);
    Frax_Manager_Program::Inn()->Load_Scene(upScene);
    driver.untilScene(upScene, 30);
    driver.waitFor([&] { return driver.find("UpButton2")->localScale().x > 0.99f; }, "the first up button", 40);
    driver.gaze("UpButton2");
    driver.waitFor([&] { return driver.find("Focus")->localScale().x > 0.99f; }, "the close look after the climb", 20);
    driver.gaze("Btn_Focus");
    driver.waitFor([&] { return driver.isVisible("InsideMoles"); }, "the molecules in the balloon", 10);
    const Ref<Frax_MoleculeMove> group = driver.get<Frax_MoleculeMove>("InsideMoles");
    ASSERT_EQ(group->childRigs.size(), 24);
    driver.wait(0.2f);
    ASSERT_GT(group->primMag, 0);
    const auto body = [&](int i) { return group->childRigs[i]->Get_Rig(); };
    List<Vec3> firstHeading;
    for (int i = 0; i < 24; ++i) firstHeading.add(body(i)->velocity.normalized());
    int turned = 0;
    for (int frame = 0; frame < 40; ++frame) {
        driver.wait(0.1f);
        for (int i = 0; i < 24; ++i) {
            const Vec3 at = group->childRigs[i]->node().localPosition();
            for (int axis = 0; axis < 3; ++axis) ASSERT_LE(std::abs(at[axis]), 0.16f + 0.02f) << "molecule " << i;
            EXPECT_NEAR(body(i)->velocity.length(), group->primMag, group->primMag * 0.05f) << "molecule " << i;
        }
    }
    for (int i = 0; i < 24; ++i) turned += dot(body(i)->velocity.normalized(), firstHeading[i]) < 0.9f;
    EXPECT_GE(turned, 12) << "most molecules have bounced in 4 s";

    body(3)->velocity = Vec3();
    driver.wait(0.1f);
    EXPECT_NEAR(body(3)->velocity.length(), group->primMag, group->primMag * 0.05f) << "a stopped molecule sets off";

    driver.get<Frax_UpBalloon>("Balloon")->Set_MoveBox(false);
    driver.get<Frax_UpBalloon>("Balloon")->Set_MoveBox(true);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(group->childRigs[i]->node().localPosition(), group->primPosis[i]);
}

/// The cabin's first narration speaks through the cabin's speaker and its filter, whose cutoff falls until the filter
/// is taken away and the narration sounds full.
TEST(M212001053Parts, TheCabinsFirstNarrationEasesFromThinToFull) {
    Driver driver;
    toChapterChoice(driver);
    Frax_Manager_Program::Inn()->Load_Scene("m212001053_#05.Main_Airplain");
    driver.untilScene("m212001053_#05.Main_Airplain", 30);
    const Ref<AudioSource> speaker = driver.get<AudioSource>("Speaker");
    const Ref<AudioHighPassFilter> filter = driver.get<AudioHighPassFilter>("Speaker");
    driver.waitFor([&] { return speaker->isPlaying(); }, "the first narration through the cabin's speaker", 10);
    EXPECT_EQ(speaker->clip()->text, Assets::find<AudioClip>("CabinIntro")->text);
    const float cutoff = filter->cutoffFrequency;
    driver.wait(1);
    EXPECT_NEAR(filter->cutoffFrequency, cutoff - 600, 60) << "the cutoff falls";
    driver.waitFor([&] { return !filter; }, "the filter taken away", 10);
    EXPECT_FALSE(driver.find("Speaker")->get<AudioHighPassFilter>());
}

/// A single molecule and a turning flier stay inside their walls, the molecule at its first speed and the flier along
/// its own forward axis; shown again, each starts where it began.
TEST(M212001053Parts, SingleMoleculesBounceInsideTheirWalls) {
    Driver driver;
    driver.scene(R"(
- Box:
    children:
      - Right: {position: [0.55, 0, 0], Collider: {kind: Box, boxSize: [0.1, 1.2, 1.2]}}
      - Left: {position: [-0.55, 0, 0], Collider: {kind: Box, boxSize: [0.1, 1.2, 1.2]}}
      - Top: {position: [0, 0.55, 0], Collider: {kind: Box, boxSize: [1.2, 0.1, 1.2]}}
      - Bottom: {position: [0, -0.55, 0], Collider: {kind: Box, boxSize: [1.2, 0.1, 1.2]}}
      - Front: {position: [0, 0, 0.55], Collider: {kind: Box, boxSize: [1.2, 1.2, 0.1]}}
      - Back: {position: [0, 0, -0.55], Collider: {kind: Box, boxSize: [1.2, 1.2, 0.1]}}
      - Molecule: {position: [0.1, 0.2, 0], Collider: {kind: Sphere, radius: 0.03}, RigidBody: {useGravity: false, freezeRotation: true}}
      - Flier: {position: [-0.2, 0, 0.1], Collider: {kind: Sphere, radius: 0.03}, RigidBody: {useGravity: false, freezeRotation: true}}
)");
    const Ref<Frax_MoleculePerson> molecule = driver.find("Molecule")->add<Frax_MoleculePerson>();
    const Ref<Frax_ClampOBJ> flier = driver.find("Flier")->add<Frax_ClampOBJ>();
    driver.wait(0.1f);
    EXPECT_FLOAT_EQ(molecule->primMag, molecule->primSpeed);
    molecule->primSpeed = 1;  // faster, to meet more walls
    molecule->primMag = -1;
    molecule->CalculVec(nullptr);
    const float speed = 1;
    Vec3 heading = molecule->myRig->velocity.normalized();
    bool turnedAside = false;
    for (int frame = 0; frame < 60; ++frame) {
        driver.wait(0.1f);
        for (const Ref<Node>& one : {Ref<Node>(&molecule->node()), Ref<Node>(&flier->node())}) {
            for (int axis = 0; axis < 3; ++axis) ASSERT_LE(std::abs(one->localPosition()[axis]), 0.52f) << one->name();
        }
        EXPECT_NEAR(molecule->myRig->velocity.length(), speed, speed * 0.05f);
        // It flies along the walls' axes, now and then turning aside, which a plain rebound never does.
        const Vec3 now = molecule->myRig->velocity.normalized();
        EXPECT_GT(std::max({std::abs(now.x), std::abs(now.y), std::abs(now.z)}), 0.99f);
        turnedAside = turnedAside || std::abs(dot(now, heading)) < 0.1f;
        heading = now;
        if (flier->calculrated != Vec3())
            EXPECT_GT(dot(flier->myBody->velocity.normalized(), flier->node().forward()), 0.95f);
    }
    EXPECT_TRUE(turnedAside) << "a contact has sent the molecule off in a new direction";
    for (const char* name : {"Molecule", "Flier"}) {
        const Ref<Node> one = driver.find(name);
        const Vec3 start = one->name() == "Molecule" ? molecule->primPosi : flier->primPosi;
        one->setActive(false);
        one->setActive(true);
        EXPECT_EQ(one->localPosition(), start) << name;
    }
    EXPECT_EQ(molecule->primPosi, Vec3(0.1f, 0.2f, 0));
}

/// In a flat box the molecules set off at the box's speed, stay inside its walls at that speed and turn like light off
/// a mirror; one that stops sets off slowly and is back at its speed a step later.
TEST(M212001053Parts, FlatMoleculesMirrorAtContactsAndKeepTheirSpeed) {
    Driver driver;
    driver.scene(R"(
- Box:
    children:
      - Right: {position: [2.05, 0, 0], Collider2D: {boxSize: [0.1, 4.2]}}
      - Left: {position: [-2.05, 0, 0], Collider2D: {boxSize: [0.1, 4.2]}}
      - Top: {position: [0, 2.05, 0], Collider2D: {boxSize: [4.2, 0.1]}}
      - Bottom: {position: [0, -2.05, 0], Collider2D: {boxSize: [4.2, 0.1]}}
      - A: {position: [-1, -1, 0], Collider2D: {kind: Circle, radius: 0.1}, RigidBody2D: {gravityScale: 0, freezeRotation: true}}
      - B: {position: [1, -1, 0], Collider2D: {kind: Circle, radius: 0.1}, RigidBody2D: {gravityScale: 0, freezeRotation: true}}
      - C: {position: [-1, 1, 0], Collider2D: {kind: Circle, radius: 0.1}, RigidBody2D: {gravityScale: 0, freezeRotation: true}}
      - D: {position: [1, 1, 0], Collider2D: {kind: Circle, radius: 0.1}, RigidBody2D: {gravityScale: 0, freezeRotation: true}}
)");
    for (const char* name : {"A", "B", "C", "D"}) driver.find(name)->add<Frax_MoveStarter>();
    const Ref<Frax_Reflact2D> box = driver.find("Box")->add<Frax_Reflact2D>();
    ASSERT_EQ(box->movers.size(), 4);
    driver.wait(0.1f);
    int mirrored = 0, slow = 0, samples = 0;
    List<Vec2> before;
    for (const Ref<Frax_MoveStarter>& mover : box->movers) before.add(mover->myRigid2D->velocity);
    for (int frame = 0; frame < 100; ++frame) {
        driver.step();
        for (int i = 0; i < 4; ++i) {
            const Ref<Frax_MoveStarter> mover = box->movers[i];
            const Vec2 at = mover->node().position().xy(), now = mover->myRigid2D->velocity;
            ASSERT_LE(std::max(std::abs(at.x), std::abs(at.y)), 1.9f + 0.02f) << mover->node().name();
            ++samples;
            slow += std::abs(now.length() - 5) > 0.25f;
            // Off a side wall the heading's other half is kept.
            const bool offSide = std::abs(at.x) > 1.5f && now.x * before[i].x < 0;
            mirrored += offSide && std::abs(now.x + before[i].x) < 0.05f && std::abs(now.y - before[i].y) < 0.05f;
            before[i] = now;
        }
    }
    EXPECT_LE(slow, samples / 20) << "the molecules keep the box's speed";
    EXPECT_GE(mirrored, 2) << "the molecules mirror at the side walls";

    const Ref<Frax_MoveStarter> alone = box->movers[0];
    for (int i = 1; i < 4; ++i) box->movers[i]->node().hide();
    alone->node().setPosition(Vec3());
    alone->myRigid2D->velocity = Vec2();
    while (alone->myRigid2D->velocity == Vec2()) driver.step();
    EXPECT_LE(alone->myRigid2D->velocity.length(), 0.5f * std::sqrt(2.f) + 1e-4f)
        << "a stopped molecule sets off slowly";
    const Vec2 restart = alone->myRigid2D->velocity;
    while (alone->myRigid2D->velocity == restart) driver.step();
    EXPECT_NEAR(alone->myRigid2D->velocity.length(), 5, 1e-3f);
}

/// Each accepted press zooms one more object to the next level, within its bounds; a press during a zoom or past the
/// last level changes nothing.
TEST(M212001053Parts, TheZoomTakesOneMoreObjectALevel) {
    Driver driver;
    driver.launch("m212001053");
    const Ref<Node> root = Node::create("Zoom");
    const Ref<Frax_MegaZoom> zoom = root->add<Frax_MegaZoom>();
    for (const char* name : {"A", "B"}) zoom->zoomTargets.add(Node::create(name, root));
    zoom->zoomBoundary = {{1, 2}, {1, 1.2f}};
    zoom->autoZoomFlags = {0, 0.5f, 1};
    const Ref<Frax_ZoomButton> button = root->add<Frax_ZoomButton>();
    button->manager_Zoom = zoom;

    button->Func_Zoom();
    button->Func_Zoom();
    EXPECT_EQ(button->flagIDX, 2) << "a press during a zoom";
    driver.wait(1);
    EXPECT_FALSE(zoom->Get_IsZoom());
    EXPECT_FLOAT_EQ(zoom->zoomedValue, 0.5f);
    EXPECT_NEAR(zoom->zoomTargets[0]->localScale().x, 1.5f, 0.03f);
    EXPECT_EQ(zoom->zoomTargets[1]->localScale().x, 1);

    button->Func_Zoom();
    driver.wait(1);
    EXPECT_EQ(zoom->zoomIDX, 2);
    EXPECT_NEAR(zoom->zoomTargets[0]->localScale().x, 2, 0.03f);
    EXPECT_EQ(zoom->zoomTargets[1]->localScale().x, 1.2f) << "held at its bound";

    button->Func_Zoom();
    zoom->Set_Zoom(true, 7);
    EXPECT_EQ(button->flagIDX, 3);
    EXPECT_FALSE(zoom->Get_IsZoom());
}

TEST(M212001053Parts, TheLinkedSetKeepsTheOrderOfArrival) {
    using Set = LinkedSet<int>;
    Set set;
    EXPECT_EQ(set.AddOrMoveToEnd(1), Set::AddType::ADDED) << "also into an empty set";
    EXPECT_TRUE(set.Add(2));
    EXPECT_TRUE(set.Add(3));
    EXPECT_FALSE(set.Add(2));
    EXPECT_EQ(set.AddOrMoveToEnd(3), Set::AddType::NO_CHANGE);
    EXPECT_EQ(set.AddOrMoveToEnd(1), Set::AddType::MOVED);
    set.ExceptWith(List<int>{2, 9});
    List<int> order;
    for (const int each : set) order.add(each);
    EXPECT_EQ(order, (List<int>{3, 1}));
    EXPECT_FALSE(set.Remove(2));
    set.Clear();
    EXPECT_FALSE(set.Contains(3));

    // Its own equality: letters in either case are one element.
    const auto hash = [](char c) { return std::hash<int>()(std::tolower(c)); };
    const auto same = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    LinkedSet<char, decltype(hash), decltype(same)> letters(same);
    letters.Add('a');
    EXPECT_FALSE(letters.Add('A'));
    EXPECT_EQ(letters.AddOrMoveToEnd('A'), decltype(letters)::AddType::NO_CHANGE);
}

// On a small tablet the signs over the two chapters and the two steps up came to 10 pixels from where the pupil stands
// to choose them: they are read there now.
TEST_P(M212001053, OnASmallTabletTheSignsToChooseByAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m212001053");
    chooseMode();
    // Each is read as the pupil turns to it, before the gaze has dwelt long enough to choose it.
    const auto readable = [&](const String& sign) {
        const Ref<Text> text = driver.find(sign)->find("Sign/Plate/Text")->get<Text>();
        driver.waitFor([&] { return driver.find(sign)->localScale().x > 0.99f; }, sign, 30);
        driver.gaze(sign);
        ASSERT_TRUE(driver.isVisible(text->node())) << sign;
        EXPECT_GE(letterPixels(*text), 12) << sign;
    };
    readable(upScene);
    readable(downScene);
    dwell(upScene);
    driver.untilScene(upScene, 30);
    readable("UpButton2");
}

// On a small tablet the tags over the two air bubbles that the pupil picks under water came to 9 pixels once the
// bubbles floated, and to a quarter of their size while each breath sent its bubble up again: they are read there
// now, as the bubble floats and as it rises.
TEST_P(M212001053, OnASmallTabletTheBubblesTagsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m212001053");
    chooseMode();
    dwell(downScene);
    driver.untilScene(downScene, 30);
    for (const char* state : {"Float", "SetExt"}) {
        for (const char* side : {"Left", "Right"}) {
            SCOPED_TRACE(formatText("{0}, {1}", state, side));
            const Ref<Node> bubble = driver.find(formatText("Bubble{0}", side));
            driver.waitFor([&] { return bubble->get<Animator>()->state().isName(state); }, state, 40);
            driver.wait(0.2f);
            driver.gaze(bubble);  // as the pupil turns to it, before the dwell picks it
            const Ref<Text> tag = driver.get<Text>(formatText("Tag{0}/Plate/Text", side));
            ASSERT_TRUE(driver.isVisible(tag->node()));
            EXPECT_GE(letterPixels(*tag), 12);
        }
    }
}

// On a small tablet the name over the airplane that circles the balloon, far off, came to 5 pixels where the pupil
// turns to choose it: it is read there now.
TEST_P(M212001053, OnASmallTabletTheAirplanesNameIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m212001053");
    chooseMode();
    toTheAirplane(true);
    driver.gaze("Airplane");  // as the pupil turns to it, before the dwell chooses it
    const Ref<Text> name = driver.get<Text>("Airplane/Label/Plate/Text");
    ASSERT_TRUE(driver.isVisible(name->node()));
    EXPECT_GE(letterPixels(*name), 12);
}

// On a small tablet the notice that asks for a bubble under water came to 9 pixels in the viewer and 10 on the screen
// as the pupil turned to read it, and in the viewer the question of the experiment to under 12 over the picked bubble:
// they are read there now.
TEST_P(M212001053, OnASmallTabletTheWordsUnderWaterAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m212001053");
    chooseMode();
    dwell(downScene);
    driver.untilScene(downScene, 30);
    driver.until("Notice/Text", 30);
    driver.checksLetterSizes = true;
    driver.gaze("Notice/Text");
    driver.step();
    driver.checksLetterSizes = false;
    const Ref<Text> notice = driver.get<Text>("Notice/Text");
    ASSERT_TRUE(driver.isVisible(notice->node()));
    EXPECT_GE(letterPixels(*notice), 12);
    const Ref<Node> bubble = driver.find("BubbleLeft");
    driver.waitFor([&] { return bubble->get<Collider>()->enabled(); }, "the bubbles made pickable", 30);
    holdStill();
    dwell("BubbleLeft");
    driver.waitFor([&] { return driver.isVisible("ExpPopup"); }, "the experiment", 60);
    driver.gaze("ExpPopup/Text");
    const Ref<Text> question = driver.get<Text>("ExpPopup/Text");
    ASSERT_TRUE(driver.isVisible(question->node()));
    EXPECT_GE(letterPixels(*question), 12);
}

// Each diver under water is built as a diver, a head with its mask over a body in a wetsuit, arms, legs that end in
// fins and a tank on the back, where a dark capsule with a ball and a cylinder on it read as a pill.
TEST_P(M212001053, TheDiversAreBuiltAsDivers) {
    driver.launch("m212001053");
    chooseMode();
    dwell(downScene);
    driver.untilScene(downScene, 30);
    for (const String side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const Ref<Node> diver = driver.find("Diver" + side);
        const auto part = [&](const String& name) {
            const Ref<Node> found = driver.find(formatText("Diver{0}/{1}", side, name));
            EXPECT_TRUE(found) << name;
            return found;
        };
        const auto size = [](const Ref<Node>& node) { return node->get<MeshRenderer>()->size(); };
        // A capsule's or a cylinder's joints and radius, in the diver's own frame.
        struct Limb {
            Vec3 top, foot;
            float radius;
        };
        const auto limb = [&](const String& name) {
            const Ref<Node> node = part(name);
            if (!node) return Limb{};
            const auto local = [&](Vec3 point) { return diver->toLocalPoint(node->toWorldPoint(point)); };
            const Vec3 extent = size(node);
            // A capsule's joint is the middle of its round end.
            const float end = extent.y / 2 - (node->get<MeshRenderer>()->shape() == Shape::Capsule ? extent.x / 2 : 0);
            return Limb{local(Vec3(0, end, 0)), local(Vec3(0, -end, 0)), extent.x / 2};
        };
        const Ref<Node> head = part("Head"), mask = part("Mask");
        ASSERT_TRUE(head && mask && part("Breath" + side));
        EXPECT_EQ(mask->localPosition(), Vec3(0, 0.4f, -0.55f)) << "the bubbles rise from the mask";
        EXPECT_LT(distance(mask->localPosition(), head->localPosition()), size(head).x / 2 + 0.02f)
            << "the mask on the face";
        const Limb body = limb("Body");
        const Vec3 neck = body.top.z < body.foot.z ? body.top : body.foot,
                   hips = body.top.z < body.foot.z ? body.foot : body.top;
        EXPECT_GT(head->localPosition().y, std::max(neck.y, hips.y)) << "the head above the body";
        EXPECT_LT(distance(head->localPosition(), neck), size(head).x / 2 + body.radius) << "the head on the neck";
        const Limb tank = limb("Tank");
        const Vec3 tankMiddle = (tank.top + tank.foot) / 2, bodyMiddle = (neck + hips) / 2;
        EXPECT_GT(tankMiddle.y, bodyMiddle.y + body.radius / 2) << "the tank on the back, not under the belly";
        EXPECT_LT(distance(tankMiddle, bodyMiddle), body.radius + tank.radius + 0.03f) << "the tank against the back";
        for (const String leg : {"Left", "Right"}) {
            SCOPED_TRACE(leg);
            const Limb thigh = limb("Leg" + leg), arm = limb("Arm" + leg);
            const Vec3 hip = thigh.top.z < thigh.foot.z ? thigh.top : thigh.foot,
                       ankle = thigh.top.z < thigh.foot.z ? thigh.foot : thigh.top;
            EXPECT_LT(distance(hip, hips), body.radius + thigh.radius) << "the leg from the hips";
            const Ref<Node> fin = part("Fin" + leg);
            ASSERT_TRUE(fin);
            EXPECT_LT(distance(fin->localPosition(), ankle), size(fin).z / 2 + thigh.radius) << "the fin at the foot";
            EXPECT_GT(fin->localPosition().z, ankle.z) << "the fin beyond the foot";
            const Vec3 shoulder = arm.top.z > arm.foot.z ? arm.top : arm.foot;
            EXPECT_LT(distance(shoulder, neck), body.radius + arm.radius + 0.05f) << "the arm from the shoulder";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, M212001053, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Gyro"; });

}  // namespace
}  // namespace vq::app::m212001053
