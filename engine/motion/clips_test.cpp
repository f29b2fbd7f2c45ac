/*
 * Runs small scenes, written as text, through a `Driver` and checks what animators, clip players
 * and directors do to them over time. Most tests build a `Rig` whose child `Hook` is moved by
 * keys, let time pass with `driver.wait`, then compare the height of `Hook` and the digits that
 * events have left in a `ClipListener`. The order of those digits shows the order of the calls.
 * Where no length is written, the expected numbers rest on a clip of one second.
 */
#include <gtest/gtest.h>

#include "engine/media/audio_source.h"
#include "engine/motion/binding.h"
#include "engine/motion/motion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/search.h"
#include "engine/ui/ui.h"
#include "tools/drive/driver.h"

namespace vq {

class ClipListener : public Component {
public:
    // One digit for each call, in order, so a single comparison checks both the count and the
    // sequence.
    String heard;
    void Note(int number) { heard += std::to_string(number); }
    void Vanish() { node().destroyNow(); }

    // Exposing the methods lets the scene text call them, as in `Note(1)`.
    VQ_EXPOSE(ClipListener, Note, Vanish)
};

/// Fields of every kind that clips blend as numbers.
class NumberFields : public Component {
public:
    float level = 0;
    Vec2 offset;
    Color tint;
    Rect frame;
    Vec3 spin() const { return spin_; }
    void setSpin(Vec3 spin) { spin_ = spin; }
    Vec2 size() const { return size_; }
    // Takes a Vec3 where the getter returns a Vec2; the `size` case below expects such a field to
    // be written through a Value.
    void setSize(Vec3 size) { size_ = size.xy(); }

    VQ_EXPOSE(NumberFields, level, offset, tint, frame, spin, setSpin, size, setSize)

private:
    Vec3 spin_;
    Vec2 size_;
};

namespace {

class ClipTest : public testing::Test {
protected:
    /// A node "Rig" with these components, a listener and a child "Hook".
    void rig(const std::string& components) {
        // The height of 5 is the rest pose that later tests expect whenever no key holds `Hook`.
        driver.scene("- Rig: {ClipListener: {}, children: [{Hook: {shape: cube, position: [0, 5, 0]}}], " + components +
                     "}");
        root = findNode("Rig");
        hook = root->child(0);
        // Of use only to rigs that have an Animator; the others fetch their own player.
        animator = root->get<Animator>();
    }

    float y() { return hook->localPosition().y; }
    String heard() { return root->get<ClipListener>()->heard; }

    Driver driver;
    Ref<Node> root, hook;
    Ref<Animator> animator;
};

// Halfway through 2 seconds the keys 0 and -30 give -15. `Idle` has no keys, so going back to it
// restores the written height of 5. The unknown trigger and state must leave the running state
// alone.
TEST_F(ClipTest, ATriggerPlaysItsStateWithEventsAndReturnsToRest) {
    rig("Animator: {Idle: {}, Stretch: {length: 2, keys: {Hook.y: [0, -30]}, events: {0: Note(1), end: Note(2)}, then: "
        "Idle}}");
    animator->setTrigger("Stretch");
    animator->setTrigger("Unknown");
    animator->play("Unknown");
    driver.wait(1);
    EXPECT_NEAR(y(), -15, 0.3f);
    EXPECT_TRUE(animator->state().isName("Base Layer.Stretch"));
    driver.wait(1.2f);
    EXPECT_EQ(heard(), "12");
    EXPECT_EQ(y(), 5);
    EXPECT_EQ(animator->clipLength("Stretch"), 2);
}

// The parameter is a share of the clip: 0.25 of the way from 0 to 40 is 10. A value of 2 holds the
// end, where wrapping round would have given 0.
TEST_F(ClipTest, AStateWhoseTimeFollowsAParameterStandsWhereTheParameterSays) {
    rig("Animator: {Scrub: {length: 4, keys: {Hook.y: [0, 40]}, time: TimeLine}}");
    animator->setFloat("TimeLine", 0.25f);
    driver.wait(2);
    EXPECT_NEAR(y(), 10, 0.3f) << "the clock does not move it";
    animator->setFloat("TimeLine", 2);
    driver.wait(0.1f);
    EXPECT_NEAR(y(), 40, 0.3f) << "the time stays within the cycle";
}

// Disabling the animator keeps its time, so 0.5 and 2 seconds add up to about 2.5 cycles, while
// the pose of a clip without a loop stays at 10. Hiding the node drops the time, even when the
// animator was disabled first. `rebind` shows the first pose without waiting for a frame.
TEST_F(ClipTest, DisablingFreezesAndSwitchingTheNodeRestarts) {
    rig("Animator: {Rise: {keys: {Hook.y: [0, 10]}}}");
    driver.wait(0.5f);
    animator->setEnabled(false);
    const float frozen = y();
    driver.wait(1);
    EXPECT_EQ(y(), frozen);
    animator->setEnabled(true);
    driver.wait(2);
    EXPECT_GT(animator->state().normalizedTime, 2.4f);
    EXPECT_EQ(y(), 10);
    root->hide();
    root->show();
    driver.wait(0.1f);
    EXPECT_NEAR(y(), 1, 0.2f);
    animator->rebind();
    EXPECT_EQ(y(), 0);

    driver.wait(2);
    animator->setEnabled(false);
    root->hide();
    driver.wait(0.1f);
    root->show();
    EXPECT_EQ(animator->state().normalizedTime, 0) << "a frozen one restarts too";
}

// `Go` is set while `Idle` has no use for it and must wait for `Open`. An advance of zero seconds
// still changes the state, but by one step only: `Open` is seen before the waiting trigger leads
// on to `Shut` and is used up.
TEST_F(ClipTest, ConditionsAndPendingTriggersChooseTheState) {
    rig("Animator: {Idle: {}, Open: {when: isOpen and level > 1, to: {Shut: Go}}, Shut: 1}");
    animator->setTrigger("Go");
    animator->setBool("isOpen", true);
    driver.wait(0.1f);
    EXPECT_EQ(animator->state().name, "Idle");
    animator->setInt("level", 2);
    animator->advance(0);
    EXPECT_EQ(animator->state().name, "Open");
    animator->setBool("isOpen", false);
    driver.wait(0.1f);
    EXPECT_EQ(animator->state().name, "Shut");
    EXPECT_FALSE(animator->getBool("Go"));
}

TEST_F(ClipTest, LoopsRepeatTheirEventsAndPlayBackwards) {
    rig("Animator: {Spin: {loop: true, keys: {Hook.rotation.x: [0, 360], Hook.color: ['#000000', '#ff0000']}, events: "
        "{0.5: Note(1), 1: Note(2)}}}");
    driver.wait(2.4f);
    // Events at 0.5, 1, 1.5 and 2 seconds have passed by 2.4.
    EXPECT_EQ(heard(), "1212");
    animator->speed = 0;
    animator->playAt("Spin", 0.4f);
    driver.wait(0.1f);
    // At 0.4 of the cycle the angle is 0.4 * 360 = 144 degrees, and red stands at 0.4 too.
    EXPECT_NEAR(angleBetween(hook->localRotation(), Quat::euler(Vec3(144, 0, 0))), 0, 0.1f);
    EXPECT_NEAR(hook->get<MeshRenderer>()->color().r, 0.4f, 1e-4f);
    animator->speed = -1;
    driver.wait(1);
    // One second back from 0.4 leads to -0.6. It crosses the end of the previous cycle first and
    // its middle second, which adds 2 and then 1.
    EXPECT_EQ(heard(), "121221");
}

// A text cannot be blended, so the label keeps its written text until the key at 0.5. A single
// value, like the 0.2 for alpha, holds for the whole clip.
TEST_F(ClipTest, KeysReachTheFieldsOfComponents) {
    driver.scene(R"(
- Screen:
    Canvas: {}
    Animator:
      Show: {length: 1, keys: {Panel.alpha: [0, 1], Bar.fillAmount: [0, 0.5], Label.text: {0.5: 끝}, Label.alpha: 0.2}}
    children:
      - Panel: {CanvasGroup: {}, children: [{Bar: {Image: {}}}, {Label: {text: 시작}}]}
)");
    const Ref<Text> label = findComponent<Text>();
    driver.wait(0.25f);
    EXPECT_EQ(label->text(), "시작");
    EXPECT_NEAR(findComponent<CanvasGroup>()->alpha(), 0.25f, 0.03f);
    driver.wait(1);
    EXPECT_EQ(label->text(), "끝");
    EXPECT_EQ(label->color.a, 0.2f);
    EXPECT_EQ(findComponent<Image>()->fillAmount(), 0.5f);
}

// The cases share one component and write the same four numbers; a field takes as many as it has
// parts, and the rest read back as 0. Both ways, with and without a Value, must give the same
// result.
TEST_F(ClipTest, NumbersReachAFieldAsItsValueWould) {
    driver.scene("- Rig: {NumberFields: {}}");
    const Ref<NumberFields> fields = findComponent<NumberFields>();
    const struct {
        const char* path;
        bool direct;  // without a Value
        Vec4 numbers;
    } cases[] = {
        {"level", true, {1, 0, 0, 0}}, {"offset", true, {1, 2, 0, 0}}, {"tint", true, {1, 2, 3, 4}},
        {"spin", true, {1, 2, 3, 0}},  {"frame", false, {1, 2, 3, 4}}, {"size", false, {1, 2, 0, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        const Binding binding = Binding::ofComponent(*fields, each.path);
        ASSERT_TRUE(binding.isValid());
        EXPECT_EQ(typeOf(*fields)->field(each.path)->hasNumbers(), each.direct);
        binding.setNumbers({1, 2, 3, 4});
        EXPECT_EQ(binding.numbers(), each.numbers);
        const Value written = binding.value();
        // A plain number has no vector form to compare, so it is put in the first place by hand.
        EXPECT_EQ(written.isNumber() ? Vec4(written.asFloat(), 0, 0, 0) : written.asVector(), each.numbers);
    }
    const Binding part = Binding::ofComponent(*fields, "spin.y");
    part.setNumbers({7, 0, 0, 0});
    EXPECT_EQ(part.numbers(), Vec4(7, 0, 0, 0));
    // A part takes the first number and leaves its neighbours alone; 1 and 3 are left from the
    // `spin` case above.
    EXPECT_EQ(fields->spin(), Vec3(1, 7, 3));
    fields->node().destroyNow();
    EXPECT_EQ(part.numbers(), Vec4());
    // Writing through a binding whose component is gone must do nothing, just as reading gives
    // zeros.
    part.setNumbers({8, 0, 0, 0});
}

// The misspellings are deliberate. Loading must refuse the scene with one message that names all
// seven mistakes, not just the first.
TEST_F(ClipTest, ThePackerReportsWhatAClipCannotReach) {
    try {
        rig("Animator: {Go: {lenght: 1, keys: {Hoook.y: 1, Hook.colour: 1, Hook.x: [a, b]}, events: {0: Nope, 1: "
            "Note(x)}, then: Gone}}");
        FAIL() << "the scene was accepted";
    } catch (const std::exception& refusal) {
        for (const char* name : {"lenght", "Hoook.y", "colour", "Hook.x", "Nope", "Note(x)", "Gone"}) {
            EXPECT_TRUE(StringView(refusal.what()).find(name) != StringView::npos) << name << " in " << refusal.what();
        }
    }
}

TEST_F(ClipTest, AnEventMayDestroyTheAnimatedNode) {
    // The animator starts disabled, so `rig` can take its references before `Vanish` runs. The
    // second call of the same event and the return to `Go` then meet a destroyed node.
    rig("Animator: {Go: {length: 0, events: {0: [Vanish, Note(1)]}, then: Go}, enabled: false}");
    animator->setEnabled(true);
    driver.wait(0.2f);
    EXPECT_FALSE(root);
}

// The empty first key stands for the rest height of 5, which is what `reset` shows again. Ending
// by itself leaves the pose at 9.
TEST_F(ClipTest, AClipPlayerStopsAtTheEndAndResets) {
    rig("ClipPlayer: {playOnEnable: false, Up: {keys: {Hook.y: [~, 9]}, events: {end: Note(7)}}}");
    const Ref<ClipPlayer> player = root->get<ClipPlayer>();
    player->play();
    EXPECT_TRUE(player->isPlaying("Up"));
    driver.wait(1.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(heard(), "7");
    EXPECT_EQ(y(), 9);
    player->reset();
    EXPECT_EQ(y(), 5);
}

// Four frames a second make a step of 0.25, so the height falls from 5 by 1 each time. Six steps
// would reach 1.5 seconds, but the clip holds at 1.
TEST_F(ClipTest, AClipPlayerStepsOneFrameAtATimeAndRewindsToTheFirst) {
    rig("ClipPlayer: {playOnEnable: false, frameRate: 4, Shrink: {length: 1, keys: {Hook.y: [5, 1]}}}");
    const Ref<ClipPlayer> player = root->get<ClipPlayer>();
    player->stepFrame();
    EXPECT_FLOAT_EQ(y(), 4) << "a quarter of the clip";
    driver.wait(0.5f);
    EXPECT_FLOAT_EQ(y(), 4) << "stepping does not play";
    for (int i = 0; i < 5; ++i) player->stepFrame();
    EXPECT_FLOAT_EQ(y(), 1) << "held on the last frame";
    player->reset();
    EXPECT_FLOAT_EQ(y(), 5);
    player->stepFrame();
    EXPECT_FLOAT_EQ(y(), 4) << "from the first frame again";
}

// The last key sets the duration to 4. At 1.5 seconds the height is 1.5 * 2 = 3 and `Hook` is
// within its active span; the pause must add nothing. The event at 2 comes before `stopped`, hence
// 19.
TEST_F(ClipTest, ADirectorPausesResumesAndRaisesStoppedOnce) {
    rig("Director: {keys: {Hook.y: {0: 0, 4: 8}}, active: {Hook: [1, 3]}, events: {2: Note(1)}, stopped: "
        "ClipListener.Note(9)}");
    const Ref<Director> director = root->get<Director>();
    EXPECT_EQ(director->duration(), 4);
    director->evaluate();
    EXPECT_FALSE(hook->activeInHierarchy());
    director->play();
    driver.wait(1.5f);
    director->pause();
    driver.wait(5);
    EXPECT_TRUE(hook->activeInHierarchy());
    EXPECT_NEAR(y(), 3, 0.1f);
    director->play();
    driver.wait(3);
    EXPECT_EQ(heard(), "19");
    EXPECT_EQ(y(), 8);
    EXPECT_FALSE(director->isPlaying());
}

// Stopping by hand and switching the node off each raise `stopped` alone, which gives 99. Playing
// to the end adds 9 and then 1, so `ended` comes second. A looping director passes its end twice
// in 5 seconds and raises neither.
TEST_F(ClipTest, ADirectorRaisesEndedOnlyAtItsOwnEnd) {
    rig("Director: {length: 2, stopped: ClipListener.Note(9), ended: ClipListener.Note(1)}");
    const Ref<Director> director = root->get<Director>();
    director->play();
    driver.wait(1);
    director->stop();
    director->play();
    driver.wait(1);
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(heard(), "99");
    EXPECT_EQ(director->endings(), 0);

    director->play();
    driver.wait(2.5f);
    EXPECT_EQ(heard(), "9991");
    EXPECT_EQ(director->endings(), 1);

    director->loop = true;
    director->play();
    driver.wait(5);
    EXPECT_EQ(heard(), "9991");
}

// The audio source is added only when the sound is due at 1 second, so its absence at 0.5 shows
// that nothing began early.
TEST_F(ClipTest, ADirectorsSoundStartsOnTimeAndStopsWithIt) {
    rig("assets: {AudioClip: {Intro: 안녕하세요 여러분 반갑습니다}}, Director: {length: 9, sounds: {1: Intro}, "
        "playOnEnable: true}");
    driver.wait(0.5f);
    EXPECT_FALSE(root->get<AudioSource>());
    driver.wait(0.7f);
    EXPECT_TRUE(root->get<AudioSource>()->isPlaying());
    root->get<Director>()->stop();
    EXPECT_FALSE(root->get<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace vq
