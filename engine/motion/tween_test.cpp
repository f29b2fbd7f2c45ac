/*
 * Runs tweens in a driven scene and checks where they leave a node and in which order their
 * callbacks come. Most tests start tweens on the ball, let the driver pass some time and compare
 * the position with what the easing gives, with a tolerance in mid-flight and exactly at the end.
 * Waits run a little past a tween's end, as time advances in frames.
 */
#include <gtest/gtest.h>

#include "engine/motion/motion.h"
#include "engine/motion/tween_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/search.h"
#include "tools/drive/driver.h"

namespace vq {

// Waits first for a tween and then for a director in one routine, and counts the chapters, so a
// test can tell which wait it has got past.
class MotionStory : public Component {
public:
    int chapter = 0;

private:
    void start() override { run(coTell()); }

    Routine coTell() {
        co_await tween::value(this, 0, 100, 1, [this](float x) { node().setPosition({x, 0, 0}); });
        chapter = 1;
        const Ref<Director> director = node().get<Director>();
        director->play();
        co_await director;
        chapter = 2;
    }

    VQ_EXPOSE(MotionStory, chapter)
};

namespace {

class TweenTest : public testing::Test {
protected:
    void SetUp() override {
        driver.scene("- Ball: {shape: sphere}");
        ball = findNode("Ball");
    }

    // Appends a letter whenever it runs, so `notes` shows both the order and the number of the
    // calls.
    Callback<> note(char letter) {
        return Callback<>([this, letter] { notes += letter; });
    }
    float x() { return ball->position().x; }

    Driver driver;
    Ref<Node> ball;
    std::string notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    const Tween move = tween::moveX(ball, 0.7f, 1).delay(0.5f).onComplete(note('c')).onKill(note('k'));
    // Moved after the tween was made but before its delay is over, so the way runs from -0.3 to
    // 0.7. Half a second into it the share is 0.75, and -0.3 + 0.75 * 1 = 0.45.
    ball->setPosition({-0.3f, 0, 0});
    driver.wait(1);
    EXPECT_NEAR(x(), 0.45f, 0.02f) << "out-quadratic covers three quarters in half the time";
    driver.wait(0.6f);
    EXPECT_EQ(x(), 0.7f);
    EXPECT_EQ(notes, "ck");
    EXPECT_TRUE(move.isDone());
}

// A negative duration counts as zero, and a sequence without parts completes as well. Even instant
// tweens wait for the next update, hence the empty notes before it.
TEST_F(TweenTest, TwoOnOnePropertyBothCompleteAndTheNewerWritesLast) {
    tween::moveX(ball, 1, 0).onComplete(note('a'));
    tween::moveX(ball, 2, -1).onComplete(note('b'));
    tween::sequence().onComplete(note('s'));
    EXPECT_EQ(notes, "");
    driver.wait(0.05f);
    EXPECT_EQ(notes, "abs");
    EXPECT_EQ(x(), 2);
}

TEST_F(TweenTest, ASecondCompletionRunsAfterTheFirstAndACancelRunsBoth) {
    const auto fold = [this](float seconds) { return tween::moveX(ball, 0, seconds).onComplete(note('h')); };
    fold(0.2f).onComplete(note('p'));
    driver.wait(0.3f);
    EXPECT_EQ(notes, "hp");
    // There is no wait after this line: a cancel runs the completions before it returns.
    fold(1).onComplete(note('q')).cancel();
    EXPECT_EQ(notes, "hphq");
}

// Both timers are due in the same update, and the older goes first. It kills the other, which
// notes its 'k' but never its 'x'; the timer started inside the callback survives and adds the
// 'n'.
TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    tween::after(0.1f, [this] {
        tween::killAll();
        tween::after(0.1f, note('n'));
    });
    tween::after(0.1f, note('x')).onKill(note('k'));
    driver.wait(1);
    EXPECT_EQ(notes, "kn");

    tween::moveX(ball, 9, 1).onComplete(note('c')).cancel();
    EXPECT_EQ(notes, "knc");
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, ADestroyedTargetIsDroppedSilently) {
    const Ref<Node> copy = ball->clone();
    const Tween spin = tween::rotate(copy, {0, 720, 0}, 1, Turn::Beyond360).onComplete(note('c')).onKill(note('k'));
    // The sequence has no target of its own and would loop for ever. It ends because its only
    // moving part has lost its node.
    const Tween endless = tween::sequence().append(tween::moveX(copy, 1, 1)).loops(Tween::forever);
    driver.wait(0.3f);
    copy->destroy();
    driver.wait(1);
    EXPECT_TRUE(spin.isDone());
    EXPECT_TRUE(endless.isDone());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, LoopsEndWhereTheirKindLeads) {
    // Four loops of 0.25 seconds end after 1. The last is loop 3: a restart ends it at 1, a yoyo
    // runs it backwards to 0, and an incremental tween has 3 + 1 = 4.
    for (const auto [kind, end] : {std::pair{Loop::Restart, 1.0f}, {Loop::Yoyo, 0.0f}, {Loop::Incremental, 4.0f}}) {
        ball->setPosition({0, 0, 0});
        tween::moveX(ball, 1, 0.25f).loops(4, kind);
        driver.wait(1.1f);
        EXPECT_EQ(x(), end);
    }
    // An endless tween without duration must neither complete nor divide by zero.
    const Tween endless = tween::moveX(ball, 1, 0).loops(Tween::forever);
    driver.wait(0.1f);
    EXPECT_TRUE(endless.isPlaying());
}

// What a screen check asks of a pulse: the scales it runs between, from the one it began at, once begun, and of a
// change of anything else none.
TEST_F(TweenTest, AChangeOfScaleTellsTheScalesItRunsBetween) {
    ball->setLocalScale(Vec3(1, 2, 3));
    const auto spanOf = [](const Tween& tween) {
        // The handle does not give access to the action, so the state is looked up by its id.
        for (const auto& state : activeTweens())
            if (state->id == tween.id()) return state->action->scaleSpan();
        return std::optional<std::array<Vec3, 2>>();
    };
    const Tween whole = tween::scale(ball, 0.5f, 10).loops(Tween::forever, Loop::Yoyo);
    const Tween across = tween::scaleX(ball, 4, 10).delay(0.01f);
    const Tween move = tween::moveX(ball, 1, 10);
    EXPECT_FALSE(spanOf(whole)) << "not yet begun";
    driver.wait(0.05f);
    ASSERT_TRUE(spanOf(whole) && spanOf(across));
    EXPECT_EQ((*spanOf(whole))[0], Vec3(1, 2, 3));
    EXPECT_EQ((*spanOf(whole))[1], Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ((*spanOf(across))[1].x, 4);
    EXPECT_EQ((*spanOf(across))[1].y, (*spanOf(across))[0].y) << "the other axes as they stood when it began";
    EXPECT_FALSE(spanOf(move));
}

TEST_F(TweenTest, ASequenceChainsItsPartsLoopsAndRewinds) {
    const Tween sequence = tween::sequence()
                               .append(tween::moveX(ball, 1, 1).ease(Ease::Linear))
                               .appendCall(note('m'))
                               .append(tween::moveX(ball, 2, 1).relative().ease(Ease::Linear))
                               .appendCall(note('e'))
                               .loops(2)
                               .keep();
    driver.wait(1.5f);
    EXPECT_NEAR(x(), 2, 0.05f);
    driver.wait(3);
    EXPECT_EQ(notes, "meme");
    EXPECT_EQ(x(), 3);
    sequence.rewind();
    driver.wait(1);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, TurnsTheShortWayAndReachesColours) {
    // From 0 to 350 the short way is 10 degrees backwards, so half of it is 355.
    tween::rotate(ball, {0, 350, 0}, 1).ease(Ease::Linear);
    tween::color(ball, Color(1, 0, 0, 1), 0.2f);
    // Waits until the colour is done at 0.2 seconds, so the fade finds full red and changes only
    // its alpha.
    tween::fade(ball, 0.25f, 0.2f).delay(0.25f);
    driver.wait(0.5f);
    EXPECT_NEAR(ball->rotation().eulerAngles().y, 355, 0.3f);
    EXPECT_EQ(ball->get<MeshRenderer>()->color(), Color(1, 0, 0, 0.25f));
}

TEST_F(TweenTest, PathsGoAtAnEvenSpeedAndWobblesReturn) {
    // The way is 1 + 3 = 4 long, which takes 2 seconds at speed 2. After one second 2 units are
    // covered: 1 along x and 1 up.
    tween::path(ball, {Vec3(1, 0, 0), Vec3(1, 3, 0)}, 2).speedBased().ease(Ease::Linear);
    driver.wait(1);
    EXPECT_NEAR(ball->position().y, 1, 0.05f);
    driver.wait(1.1f);
    tween::shake(ball, {1, 1, 1}, 0.5f);
    tween::punchScale(ball, {1, 1, 1}, 0.5f);
    driver.wait(0.1f);
    EXPECT_GT(ball->localScale().x, 1.5f);
    driver.wait(1);
    EXPECT_EQ(ball->position(), Vec3(1, 3, 0));
    EXPECT_EQ(ball->localScale(), Vec3(1, 1, 1));
    tween::punchPosition(ball, {0.5f, 0, 0}, 1, 10, 1);
    driver.wait(0.08f);
    EXPECT_GT(ball->position().x, 1.2f) << "knocked out along the amount";
    driver.wait(1);
    EXPECT_EQ(ball->position(), Vec3(1, 3, 0)) << "and back where it stood";
}

TEST_F(TweenTest, ARideFacesAlongItsWayAndReportsEachWaypointOnce) {
    std::vector<int> reached;
    // Three legs of 2 units in 3 seconds make 2 units a second. At 0.5 seconds the ball is on the
    // first leg; at 1.8 it has covered 3.6 and passed only the first waypoint.
    tween::path(ball, {Vec3(0, 0, 2), Vec3(2, 0, 2), Vec3(2, 0, 4)}, 3, PathShape::Straight,
                PathRide{.faceAlong = true, .reached = [&](int x) { reached.push_back(x); }})
        .ease(Ease::Linear);
    driver.wait(0.5f);
    EXPECT_EQ(reached, std::vector<int>{});
    EXPECT_NEAR((ball->rotation() * Vec3::forward - Vec3(0, 0, 1)).length(), 0, 0.01f) << "heading along z";
    driver.wait(1.3f);
    EXPECT_EQ(reached, std::vector<int>({0}));
    EXPECT_NEAR((ball->rotation() * Vec3::forward - Vec3(1, 0, 0)).length(), 0, 0.01f) << "turned along x";
    driver.wait(1.5f);
    EXPECT_EQ(reached, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(ball->position(), Vec3(2, 0, 4));
}

TEST_F(TweenTest, ALocalRideKeepsToItsParentWhenTheParentMoves) {
    driver.scene("- Board: {children: [{Token: {shape: sphere}}]}");
    const Ref<Node> board = findNode("Board"), token = findNode("Token");
    std::vector<int> reached;
    // 4 units in 2 seconds: at 0.6 seconds the token is about 1.2 along its first leg, whatever
    // the board does.
    tween::pathLocal(token, {Vec3(2, 0, 0), Vec3(2, 2, 0)}, 2, PathShape::Straight,
                     PathRide{.reached = [&](int x) { reached.push_back(x); }})
        .ease(Ease::Linear);
    driver.wait(0.5f);
    board->setPosition(Vec3(10, 0, 0));
    driver.wait(0.1f);
    EXPECT_NEAR(token->position().x, 10 + token->localPosition().x, 1e-4f) << "carried with the board";
    EXPECT_LT(token->localPosition().x, 2) << "still on its first leg";
    driver.wait(1.6f);
    EXPECT_EQ(reached, std::vector<int>({0, 1}));
    EXPECT_EQ(token->localPosition(), Vec3(2, 2, 0));
}

// The value reaches 100 after 1 second and the director needs 1 more. The checks at 0.5, 1.5 and
// 2.5 seconds therefore fall in the middle of each stage and not on a boundary.
TEST_F(TweenTest, RoutinesAwaitTweensAndDirectors) {
    driver.scene("- Story: {MotionStory: {}, Director: {length: 1}}");
    const Ref<MotionStory> story = findComponent<MotionStory>();
    driver.wait(0.5f);
    EXPECT_NEAR(story->node().position().x, 50, 4);
    driver.wait(1);
    EXPECT_EQ(story->chapter, 1);
    driver.wait(1);
    EXPECT_EQ(story->chapter, 2);
}

TEST_F(TweenTest, ASceneTweenTakesANewDurationWhenItRestarts) {
    driver.scene("- Dot: {TweenAnimation: {kind: scale, to: 3, duration: 1, ease: linear, onComplete: hide}}");
    const Ref<TweenAnimation> animation = findComponent<TweenAnimation>();
    driver.wait(0.5f);
    animation->duration = 4;
    // The restart goes back to scale 1 before it reads the new duration. Halfway through 4 seconds
    // from 1 to 3 gives 2; starting from the 2 it had reached would give 2.5.
    animation->restart();
    driver.wait(2);
    EXPECT_NEAR(animation->node().localScale().x, 2, 0.05f);
    driver.wait(2.1f);
    EXPECT_FALSE(animation->node().active());
}

TEST_F(TweenTest, ABezierSegmentBendsTowardsItsHandles) {
    driver.scene(
        "- Arch: {position: [1, 0, 0], BezierPath: {anchors: [[[0, 0, 0], [0, 4, 0]], [[4, 0, 0], [0, -4, 0]]]}}");
    const Ref<BezierPath> path = findComponent<BezierPath>();
    // The second anchor's handle is mirrored for the arriving side, so the control points are (0,
    // 0), (0, 4), (4, 4) and (4, 0). The middle is (0 + 3 * 0 + 3 * 4 + 4) / 8 = 2 across and 24 /
    // 8 = 3 up, and the node's position adds 1 to x.
    EXPECT_EQ(path->point(0, 0.5f), Vec3(3, 3, 0));
    EXPECT_NEAR(path->segmentLength(0), 8, 0.02f);
}

TEST_F(TweenTest, ThePoolHandsOutReturnedClones) {
    const Ref<Node> first = Pool::spawn(ball), second = Pool::spawn(ball);
    EXPECT_NE(first, second);
    Pool::despawn(first);
    // The second clone is still in use, so the returned one is handed out again, active and at the
    // new position.
    EXPECT_EQ(Pool::spawn(ball, {5, 0, 0}), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->position().x, 5);
}

}  // namespace
}  // namespace vq
