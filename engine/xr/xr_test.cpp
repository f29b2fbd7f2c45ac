/*
 * Runs the tracking, viewer and gaze code frame by frame against a simulated device and checks
 * what a scene would notice. The `Xr` fixture supplies a tagged camera, a `DeviceHand` that lays
 * markers and turns the device, and a list in which targets made by `addTarget` record their
 * status changes. A typical test acts, lets frames run so that the change can arrive, then takes
 * the reports, which empties the list for the next step. Stereo, AR mode and tracker state are
 * reached through static calls, so a test's steps build on the state its earlier steps left. The
 * dataset test at the end needs no scene.
 */
#include "engine/xr/xr.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/xr/marker_dataset.h"
#include "tools/drive/device_hand.h"
#include "tools/drive/hand.h"

namespace vq {
namespace {

void runXrFrames(int count) {
    for (int frame = 0; frame < count; ++frame) World::runFrame();
}

// The destructor makes a test fail on a counted fault even when its own expectations hold.
// `camera` is declared first and so exists by the time the constructor body tags its node.
struct Xr : testing::Test {
    Xr() { camera->node().setTag("MainCamera"); }
    ~Xr() override { EXPECT_EQ(Faults::count(), 0); }

    // Targets share one `ArCamera`, added with the first of them. A report is the name followed by
    // the old and the new status as numbers: "A03" is target A going from status 0 to 3, which is
    // how a find reads in these tests, and "A30" is its loss.
    Ref<ImageTarget> addTarget(const String& name, float width = 1) {
        camera->node().getOrAdd<ArCamera>();
        const Ref<ImageTarget> target = Node::create(name)->add<ImageTarget>();
        target->width = width;
        // The name is captured by copy, because the parameter is a reference that may be gone when
        // a report comes.
        target->onStatusChanged.add([this, name](TrackingStatus from, TrackingStatus to) {
            reports.add(name + std::to_string(int(from)) + std::to_string(int(to)));
        });
        return target;
    }

    List<String> takeReports() { return std::exchange(reports, {}); }

    // Stricter than being on screen: the point must keep a margin from the edges of the view, so
    // one at viewport x 0.05 fails, and it must lie strictly between the clip planes.
    bool shows(Vec3 point) const {
        const Vec3 seen = camera->worldToViewport(point);
        return Rect(0.1f, 0.1f, 0.8f, 0.8f).contains(seen.xy()) && seen.z > camera->nearClip &&
               seen.z < camera->farClip;
    }

    Ref<Camera> camera = Node::create("Camera")->add<Camera>();
    DeviceHand hand{[] { World::runFrame(); }};
    List<String> reports;
};

TEST_F(Xr, TargetsReportChangesOnlyAndNothingWhileTheTrackerIsStopped) {
    const Ref<ImageTarget> a = addTarget("A");
    addTarget("B");
    hand.marker("A");
    runXrFrames(10);
    EXPECT_EQ(takeReports(), List<String>{"A03"});
    // Swapping cards gives two reports, the loss before the find; the ten frames before it gave a
    // single one, as an unchanged status is not repeated.
    hand.key("2");
    EXPECT_EQ(takeReports(), (List<String>{"A30", "B03"}));

    // With the tracker stopped the desk is cleared and A is laid, yet B keeps its tracked status.
    // After the restart the targets go straight from the old state to the present one, B lost and
    // A found, with no trace of the empty desk between.
    Ar::stopTracker();
    hand.marker("-");
    hand.marker("A");
    EXPECT_TRUE(takeReports().empty());
    Ar::startTracker();
    runXrFrames(2);
    EXPECT_EQ(takeReports(), (List<String>{"B30", "A03"}));

    hand.turn(90, 0);
    EXPECT_EQ(takeReports(), List<String>{"A30"});
    // The turn took the card out of view. A status reported by hand then stays, as five more
    // frames of the running tracker do not overwrite it.
    a->report(TrackingStatus::Tracked);
    runXrFrames(5);
    EXPECT_TRUE(a->isTracked()) << "a made-up status holds";
    // Laying a marker that no target here is named after is a `Fault`, not a silent miss.
    EXPECT_THROW(hand.marker("C"), Fault);
}

TEST_F(Xr, ATargetSwitchedOffIsLostAndFoundAgainOnlyWithItsCardInView) {
    const Ref<ImageTarget> a = addTarget("A");
    hand.marker("A");
    runXrFrames(2);
    takeReports();
    // Hiding the node counts as a loss although the card still lies in view, and showing it again
    // counts as a new find.
    a->node().hide();
    runXrFrames(1);
    EXPECT_EQ(takeReports(), List<String>{"A30"});
    runXrFrames(2);
    a->node().show();
    runXrFrames(2);
    EXPECT_EQ(takeReports(), List<String>{"A03"});

    // The card leaves while the target is hidden, so showing the target brings no find: the loss
    // is the one report.
    a->node().hide();
    hand.marker("-");
    a->node().show();
    runXrFrames(3);
    EXPECT_EQ(takeReports(), List<String>{"A30"});

    hand.marker("A");
    runXrFrames(2);
    EXPECT_EQ(takeReports(), List<String>{"A03"});
    // Here the component is disabled rather than its node hidden, and with the tracker stopped.
    // The loss is held back until the tracker runs again, then comes within one frame.
    Ar::stopTracker();
    a->setEnabled(false);
    runXrFrames(2);
    EXPECT_TRUE(takeReports().empty()) << "nothing while the tracker is stopped";
    Ar::startTracker();
    runXrFrames(1);
    EXPECT_EQ(takeReports(), List<String>{"A30"});
    a->setEnabled(true);
    runXrFrames(2);
    EXPECT_EQ(takeReports(), List<String>{"A03"});
}

TEST_F(Xr, ASurfaceIsFoundOnceAndATapOnItPlacesTheContentOrACopy) {
    camera->node().getOrAdd<ArCamera>();
    // Pitched 40 degrees down, the middle of the view meets the floor in front of the camera. From
    // the origin, with the floor at -1, that is about 1 / tan 40 = 1.19 ahead, which is why z is
    // expected above 0 further down.
    camera->node().setLocalEuler({40, 0, 0});
    const Ref<SurfaceFinder> finder = Node::create("Finder")->add<SurfaceFinder>();
    finder->floorHeight = -1;
    finder->searchSeconds = 0.5f;
    int hits = 0, placements = 0;
    finder->onFirstHit.add([&] { ++hits; });
    const Ref<Node> content = Node::create("Content");
    content->hide();
    const Ref<ContentPlacer> placer = Node::create("Placer")->add<ContentPlacer>();
    placer->finder = finder;
    placer->anchorContent = content;
    placer->onContentPlaced.add([&] { ++placements; });
    Hand fingers{[] { World::runFrame(); }};

    fingers.tapAt(Screen::size() / 2);
    EXPECT_EQ(placements, 0) << "nothing is placed before the surface is found";
    // Long enough to outlast the half-second search; the hit event must have been raised once, not
    // in each frame that sees the floor.
    runXrFrames(60);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(finder->hasSurface());

    fingers.tapAt(Screen::size() / 2);
    EXPECT_EQ(placements, 1);
    EXPECT_TRUE(content->active());
    EXPECT_NEAR(content->position().y, -1, 1e-4f);
    EXPECT_GT(content->position().z, 0);

    // The second tap goes to another spot, so content that was moved instead of copied would show
    // in its position.
    const Vec3 first = content->position();
    placer->duplicateStage = true;
    fingers.tapAt(Screen::size() * Vec2(0.3f, 0.4f));
    EXPECT_EQ(placements, 2);
    EXPECT_EQ(content->position(), first) << "a copy is placed, and the first content stays";

    finder->node().hide();
    fingers.tapAt(Screen::size() / 2);
    EXPECT_EQ(placements, 2) << "an inactive finder places nothing";

    // Pitched up, the middle ray climbs away from a floor below the camera and never meets it. The
    // count of hits stays 1, since the event belongs to the first find alone.
    camera->node().setLocalEuler({-40, 0, 0});
    EXPECT_FALSE(finder->hitAt(Screen::size() / 2)) << "the sky has no surface";
    EXPECT_EQ(hits, 1);
}

// The widths span five orders of magnitude, so a fixed distance or clip plane could not pass. The
// two points are opposite corners of the stage: at width 5000 the upper one is (2500, 10000,
// 2500).
TEST_F(Xr, TheDeskFramesATargetAndItsStageAtAnySize) {
    for (float width : {0.05f, 1.0f, 5000.0f}) {
        const Ref<ImageTarget> target = addTarget("A", width);
        target->stage = Vec3(1, 2, 1) * width;
        hand.marker("A");
        for (Vec3 point : {Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 2, 0.5f)}) EXPECT_TRUE(shows(point * width)) << width;
        // Backing far away would also bring both corners into view, so the stage's height must
        // cover more than 0.4 of the view as well.
        EXPECT_GT(camera->worldToViewport(Vec3::up * 2 * width).y - camera->worldToViewport(Vec3()).y, 0.4f);
        hand.marker("-");
        // Destroyed at once, so that the next width's target, also named "A", is the only one of
        // that name.
        target->node().destroyNow();
    }
}

TEST_F(Xr, ACardLaidAgainIsFramedAsAtFirstWhereverItsContentStoodWhileItWasAway) {
    const Ref<ImageTarget> target = addTarget("A");
    const Ref<MeshRenderer> content = Node::create("Content", Ref<Node>(&target->node()))->add<MeshRenderer>();
    content->setShape(Shape::Cube);
    content->setSize(Vec3(1, 1.5f, 1));
    // Centred at 0.75 with a height of 1.5, the cube stands on the marker and spans 0 to 1.5, the
    // two heights measured below.
    content->node().setLocalPosition(Vec3(0, 0.75f, 0));
    const auto heightOnScreen = [&] {
        return camera->worldToViewport(Vec3(0, 1.5f, 0)).y - camera->worldToViewport(Vec3()).y;
    };
    hand.marker("A");
    const float first = heightOnScreen();
    // A height near zero would make the later comparisons with `first` pass without meaning
    // anything.
    ASSERT_GT(first, 0.2f);

    // The card goes away in two ways, by clearing the desk and by taking that one card, and both
    // must lead back to the same framing.
    for (const bool cleared : {true, false}) {
        if (cleared) {
            hand.marker("-");
        } else {
            Desk::take("A");
            runXrFrames(2);
        }
        // The lesson floats the content before the camera while its marker is away, and glides it back once found.
        content->node().setLocalPosition(Vec3(0, 2.5f, -1));
        content->node().setLocalScale(Vec3(2, 2, 2));
        // Laid while the content is still displaced and at twice its size. A framing measured from
        // the content at this moment would change the height compared below, once the content is
        // back in place.
        hand.marker("A");
        content->node().setLocalPosition(Vec3(0, 0.75f, 0));
        content->node().setLocalScale(Vec3(1, 1, 1));
        runXrFrames(5);
        EXPECT_NEAR(heightOnScreen(), first, 1e-3f) << (cleared ? "the desk cleared" : "the card taken");
    }
}

TEST_F(Xr, TheTrackerPlacesMarkersAsTheDeskDoes) {
    addTarget("A", 100);
    const Ref<ImageTarget> b = addTarget("B", 100);
    for (bool tracked : {false, true}) {
        MarkerCamera::alwaysTrack = tracked;
        hand.marker("A");
        // The offset counts in marker widths: at width 100, (1.3, 0.2) puts B at x 130 and z 20,
        // and 30 is its turn in degrees about the vertical axis. Both settings of `alwaysTrack`
        // must agree to within 3 units and 2 degrees.
        hand.marker("B", Vec2(1.3f, 0.2f), 30);
        ASSERT_TRUE(b->isTracked());
        EXPECT_LT(distance(b->node().position(), Vec3(130, 0, 20)), 3);
        EXPECT_LT(angleBetween(b->node().rotation(), Quat::euler(0, 30, 0)), 2);
        hand.marker("-");
        EXPECT_FALSE(b->isTracked());
    }
}

TEST_F(Xr, TheTransitionGoesToTheViewerAndTheScenesEndUndoesIt) {
    const Ref<ImageTarget> target = addTarget("A");
    const Ref<ArTransition> transition = camera->node().add<ArTransition>();
    hand.marker("A");
    int starts = 0;
    Ar::onStarted([&] { ++starts; });
    // Subscribing raises nothing by itself; the single start comes while the transition plays.
    EXPECT_EQ(starts, 0);

    ArTransition::fullScreen = false;
    transition->play(false);
    runXrFrames(100);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Ar::mode(), ViewMode::ViewerVr);
    EXPECT_TRUE(Stereo::isActive());
    // In the viewer the marker is lost, the camera picture is off and the camera is back at the
    // origin, no longer where tracking had put it.
    EXPECT_FALSE(target->isTracked() || camera->background);
    EXPECT_EQ(camera->node().position(), Vec3());

    // Clearing the world must be enough to leave stereo and reset the AR state, without a call to
    // either.
    World::clear();
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_EQ(Ar::state(), ArState::Uninitialized);
}

// Back from VR the first frame already sees through the camera's lens, not the wider one of the scene's camera, which
// showed the marker's content smaller for a frame.
TEST_F(Xr, TheFirstFrameBackFromVrSeesAsTheCameraDoes) {
    addTarget("A");
    hand.marker("A");
    runXrFrames(2);
    const float lens = camera->fieldOfView;
    // If the tracked lens equalled the default one, the last check could not tell them apart.
    ASSERT_NE(lens, Camera().fieldOfView);
    Ar::setMode(ViewMode::HandheldVr);
    runXrFrames(3);
    EXPECT_FALSE(camera->background);
    Ar::setMode(ViewMode::HandheldAr);
    // A single frame on purpose: after more of them a lens set one frame late would pass too.
    runXrFrames(1);
    EXPECT_TRUE(camera->background);
    EXPECT_EQ(camera->fieldOfView, lens);
}

TEST_F(Xr, APictureTargetMovesBeforeTheStillCamera) {
    camera->node().add<TrackingSession>();
    const Ref<PictureTargetController> card = Node::create("Card")->add<PictureTargetController>();
    card->size = 3;
    const Ref<Node> content = Node::create("Content", card->node());
    runXrFrames(2);
    // The content is a child of the card and stays inactive until the card is tracked.
    EXPECT_FALSE(content->active());
    hand.marker("Card");
    EXPECT_TRUE(card->tracked && content->active());
    EXPECT_TRUE(shows(card->node().toWorldPoint(Vec3(0.5f, -0.5f, 0))));
    // The forward vector's z is the cosine of its angle to the world's z axis, so above 0.5 means
    // within 60 degrees of it.
    EXPECT_GT(card->node().forward().z, 0.5f) << "z points into the paper";
    EXPECT_FALSE(PictureTarget::fromImage("no picture", "Card"));
}

TEST_F(Xr, TheViewerAndStereoAreIndependent) {
    // Without a loaded device the request to enable has no effect.
    Stereo::setEnabled(true);
    EXPECT_FALSE(Stereo::isActive());
    Stereo::setEnabled(false);
    // This turn comes before the device is loaded and is not counted: the head rotation afterwards
    // holds just the later 30 and 10 degrees. Turning up by 10 is a pitch of -10.
    hand.turn(70, 0);
    Stereo::loadDevice("cardboard");
    hand.turn(30, 10);
    EXPECT_LT(angleBetween(Stereo::headRotation(), Quat::euler(-10, 30, 0)), 0.1);
    // Loading a device tracks the head but leaves the camera alone; the camera follows once stereo
    // is enabled.
    EXPECT_EQ(camera->node().rotation(), Quat());
    Stereo::setEnabled(true);
    runXrFrames(1);
    EXPECT_LT(angleBetween(camera->node().rotation(), Quat::euler(-10, 30, 0)), 0.1);
}

// A board in the world that opens far to the side of the view turns about the eyes, as little as will do, to lie
// whole in each eye of the viewer, at the distance it was made at; on the screen it keeps its place.
TEST_F(Xr, ABoardOpensWholeInEachEyeOfTheViewerOnly) {
    const Ref<Node> board = Node::create("Board");
    board->add<Canvas>()->setMode(CanvasMode::World);
    board->getOrAdd<UiRect>()->setSize(Vec2(400, 200));
    // 400 by 200 at a scale of 0.004 makes a board of 1.6 by 0.8 world units. At (2.5, 0, 2) it
    // stands about 51 degrees to the side and 3.2 units away.
    board->setLocalScale(Vec3(0.004f, 0.004f, 0.004f));
    board->add<Image>();
    const Vec3 made(2.5f, 0, 2);
    board->setPosition(made);
    // Hidden before the component is added, so that `show` below is the first opening it meets.
    board->hide();
    board->add<OpensInEachEye>();
    const auto whole = [&] {
        for (const Vec3& corner : board->get<UiRect>()->worldCorners())
            if (!Rect(0, 0, 1, 1).contains(camera->worldToViewport(corner).xy())) return false;
        return true;
    };
    board->show();
    EXPECT_EQ(board->position(), made) << "on the screen";
    EXPECT_FALSE(whole());
    board->hide();
    Stereo::loadDevice("cardboard");
    Stereo::setEnabled(true);
    runXrFrames(1);
    board->show();
    EXPECT_TRUE(whole()) << "in the viewer";
    EXPECT_NEAR(distance(board->position(), camera->node().position()), made.length(), 1e-3f);
    // The angle between the board's facing and the line from the eyes stays at its original 51
    // degrees, so the board was carried round as a whole and not merely shifted.
    EXPECT_NEAR(angleBetween(board->forward(), board->position() - camera->node().position()),
                angleBetween(Vec3::forward, made), 0.5f)
        << "turned with its place";
    Stereo::loadDevice("None");
}

TEST_F(Xr, GazeReachesItsTargetHoweverTheCameraIsSteered) {
    Gyroscope::enabled = true;
    Node& eye = camera->node();
    // Rates up to 0.1 are dropped: 0.08 moves nothing while 0.3 passes unchanged, so the hand
    // cannot creep onto a target arbitrarily slowly.
    const auto pastDeadZone = [](float rate) { return std::abs(rate) > 0.1f ? rate : 0; };
    const std::pair<const char*, std::function<void()>> steerings[] = {
        {"head", [&] { eye.setRotation(Stereo::headRotation()); }},
        {"smoothed attitude",
         [&] {
             const Quat wanted = Quat::euler(90, 40, 0) * Gyroscope::attitude() * Quat::euler(0, 0, 180);
             // The camera covers a tenth of the remaining way per frame, so about a third is still
             // left after ten frames and the hand has to cope with the lag.
             eye.setRotation(lerp(eye.rotation(), wanted, 0.1f));
         }},
        {"rate with a dead zone",
         [&] {
             eye.rotate(Vec3::right, -pastDeadZone(Gyroscope::rotationRate().x) * 50 / 60);
             eye.rotate(Vec3::up, -pastDeadZone(Gyroscope::rotationRate().y) * 50 / 60, Space::World);
         }},
        {"thrice the rate, own axes", [&] { eye.rotate(Gyroscope::rotationRate() * Vec3(-3, -3, 3)); }},
    };
    for (const auto& [name, steer] : steerings) {
        eye.setRotation({});
        // Steering runs after the frame, so it reads the sensor values that frame left.
        DeviceHand steered([&steer] {
            World::runFrame();
            steer();
        });
        // The points include one below and behind. The last two are about 0.8 degrees apart, just
        // over the 0.7 allowed, so a small correction must get through as well, even past the dead
        // zone.
        for (Vec3 point : {Vec3(3, 1, 2), Vec3(0, -4, -3), Vec3(-1, 3, 1), Vec3(-1, 3, 1.05f)}) {
            EXPECT_NO_THROW(steered.gaze("point", [=] { return point; })) << name;
            EXPECT_LT(angleBetween(eye.forward(), point), 0.7) << name;
        }
    }
    // The fixture's own hand just runs frames, so the view never moves and the gaze must give up
    // with a `Fault` instead of trying for ever.
    EXPECT_THROW(hand.gaze("point", [] { return Vec3::down; }), Fault) << "nothing steers the camera";
}

TEST_F(Xr, AGazeRestsOnlyOnWhatItMovedOnto) {
    const Ref<Node> first = Node::create("First"), second = Node::create("Second");
    GazeOnset onset;
    // One frame's verdict on the target, the device turning by `turn` degrees meanwhile.
    const auto restsOn = [&](Ref<Node> target, float turn = 0) {
        if (turn != 0) MotionFeed::turn(turn, 0);
        runXrFrames(1);
        return onset.rest(target) == target;
    };
    for (int frame = 0; frame < 360; ++frame)
        ASSERT_FALSE(restsOn(first)) << "there from the start, at frame " << frame;
    // Half the threshold in one frame is not enough, the full threshold is. Once accepted, the
    // target stays accepted in the next frame without further movement.
    EXPECT_FALSE(restsOn(first, GazeOnset::turnDegrees / 2)) << "a tremor is no move";
    EXPECT_TRUE(restsOn(first, GazeOnset::turnDegrees)) << "the head turned on it";
    EXPECT_TRUE(restsOn(first));

    runXrFrames(120);
    EXPECT_FALSE(restsOn(second)) << "shown where the still gaze rests";
    // Its earlier acceptance does not last: the gaze passed to another target in between, and it
    // has to be met by a movement again.
    EXPECT_FALSE(restsOn(first)) << "back under the still gaze";

    EXPECT_TRUE(restsOn(second, 10)) << "met in a turn";
    // A turn still counts 30 frames later, but no longer after the 120 frames run below.
    runXrFrames(30);
    EXPECT_TRUE(restsOn(first)) << "met while a smoothed camera catches up with the turn";
    runXrFrames(120);
    EXPECT_FALSE(restsOn(second));
    Hand finger{[] { World::runFrame(); }};
    finger.strokeAt(Screen::size() / 2, {Vec2(40, 0)});
    EXPECT_TRUE(restsOn(second)) << "a finger dragged the view";
}

TEST(MarkerDataset, KeepsPicturesAndRefusesTruncatedFiles) {
    // The name holds a character that XML must escape and the caption lies outside ASCII, so both
    // encodings are tested on the way out and back.
    const MarkerDataset written{{{.name = "A<", .caption = "저울", .aspect = 1.5f}, {.name = "B", .file = "bytes"}}};
    const std::string dat = written.dat();
    const auto read = MarkerDataset::read(written.xml(), dat);
    ASSERT_TRUE(read && read->markers.size() == 2);
    EXPECT_EQ(read->markers[0].name + read->markers[0].caption + read->markers[1].file, "A<저울bytes");
    EXPECT_EQ(read->markers[0].aspect, 1.5f);
    // One missing byte must refuse the whole dataset rather than yield a shortened last picture.
    EXPECT_FALSE(MarkerDataset::read(written.xml(), dat.substr(0, dat.size() - 1)));
    EXPECT_FALSE(MarkerDataset::read("<Markers", dat));
}

}  // namespace
}  // namespace vq
