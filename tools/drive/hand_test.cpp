/*
 * Drives simulated touches and typing through a running world and checks what controls, colliders
 * and gestures make of them. The fixture supplies a canvas and a hand whose step runs one world
 * frame, so a tap or stroke returns only after its frames have run. Callbacks append to one shared
 * string, which lets a single comparison prove which controls fired, in what order and how often.
 * Calls within a test build on each other: later expectations include the clicks of earlier steps.
 */
#include "tools/drive/hand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_parts.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

class HandTest : public testing::Test {
protected:
    HandTest() { screen->add<Canvas>(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) World::runFrame();
    }

    // `at` is measured from the parent's middle, upwards positive, because the anchor is the
    // centre. The Image gives the box an area that touches can hit.
    static Ref<Node> box(Ref<Node> parent, const char* name, Vec2 size, Vec2 at = Vec2()) {
        const Ref<Image> image = addUiPart<Image>(*parent, name);
        image->uiRect().setAnchor(Anchor::at(Align::Center));
        image->uiRect().setSize(size);
        image->uiRect().setAnchoredPosition(at);
        return &image->node();
    }

    // `Kind` needs an `onClick` list. The callback keeps the `name` pointer, not a copy of the
    // text, so pass a literal or something that outlives the control.
    template <class Kind = Button>
    Ref<Node> button(Ref<Node> parent, const char* name, Vec2 at = Vec2()) {
        const Ref<Node> node = box(parent, name, Vec2(200, 80), at);
        const Ref<Kind> control = node->add<Kind>();
        control->onClick.add({&*control, [this, name] { clicks += name; }});
        return node;
    }

    // Empty means the tap went through, and then it has really clicked: a successful check also
    // adds to `clicks`.
    std::string refusal(Ref<Node> node) {
        try {
            hand.tap(node);
        } catch (const OutOfReach& error) {
            return error.what();
        }
        return {};
    }

    Hand hand{[] { frames(1); }};
    // The name is the root of the paths in refusal messages, as in "UI/A".
    Ref<Node> screen = Node::create("UI");
    std::string clicks;
};

TEST_F(HandTest, OnlyAUsableButtonReleasedUnderTheFingerClicks) {
    const Ref<Node> a = button(screen, "A");
    // The search below has neither the tags nor the line break, so it must match the text as a
    // reader sees it. The tap lands on the label and counts for the button above it.
    addUiPart<Text>(*a, "Label")->setText("<b>시작</b>\n하기");
    hand.tap(Sight::findByText("시작 하기").first());
    EXPECT_EQ(clicks, "A");

    // The button reaches 100 pixels to either side of its middle, so a release 300 to the right is
    // off it and must not click.
    hand.stroke(a, {Vec2(300, 0)});
    a->get<Button>()->interactable = false;
    hand.tap(a);
    EXPECT_EQ(clicks, "A");
}

TEST_F(HandTest, SaysWhatHidesOrCoversAnObject) {
    const Ref<Node> a = button(screen, "A");
    // Leaves the button's sides free. `reach` tries points in steps of a ninth of the width, 200 /
    // 9 = 22.2: two steps (44.4) are still under the cover's half width of 50, three (66.7) are
    // clear of it.
    const Ref<Node> cover = box(screen, "Cover", Vec2(100, 100));
    EXPECT_EQ(refusal(a), "");
    UiRect::of(*cover).setSize(Vec2(400, 400));
    EXPECT_EQ(refusal(a), "UI/A is hidden under UI/Cover");
    // Now the button counts as visible, so the refusal comes from trying the touch points instead
    // of from the visibility check, and its wording changes.
    cover->get<Image>()->color.a = 0.5f;  // seen through, but still in the way
    EXPECT_EQ(refusal(a), "UI/A is covered by UI/Cover");
    screen->add<CanvasGroup>()->setAlpha(0);
    EXPECT_EQ(refusal(a), "UI/A is faded out by a canvas group");
    screen->hide();
    EXPECT_EQ(refusal(a), "UI/A lies below the inactive UI");
    EXPECT_EQ(clicks, "A");
}

TEST_F(HandTest, SwipesToAnItemWithoutClickingOthers) {
    const Ref<Node> list = box(screen, "List", Vec2(200, 300));
    // The top edge is at -850 + 1000 = 150, level with the list's, so the list starts at its top.
    // "Last" then lies 850 + 950 = 1800 below the list's middle, and as a swipe covers at most 0.8
    // of the window, several are needed.
    const Ref<Node> content = box(list, "Content", Vec2(200, 2000), Vec2(0, -850));
    list->add<Mask>();
    list->add<ScrollView>()->content = &UiRect::of(*content);
    // These are live buttons: a swipe mistaken for a click would leave a "-" in `clicks`.
    for (int row = 0; row < 19; ++row) button(content, "-", Vec2(0, 950 - 100.0f * float(row)));
    const Ref<Node> last = button(content, "Last", Vec2(0, -950));
    EXPECT_FALSE(Sight::isVisible(*last));
    hand.tap(last);
    EXPECT_EQ(clicks, "Last");
    frames(60);
    EXPECT_NEAR(list->get<ScrollView>()->normalizedPosition().y, 0, 0.001);
}

TEST_F(HandTest, AGroupKeepsExactlyOneToggleOn) {
    screen->add<ToggleGroup>();
    const Ref<Toggle> a = box(screen, "A", Vec2(80, 80))->add<Toggle>();
    const Ref<Toggle> b = box(screen, "B", Vec2(80, 80), Vec2(100, 0))->add<Toggle>();
    a->onValueChanged.add({&*a, [this](bool on) { clicks += on ? "A" : "a"; }});
    b->onValueChanged.add({&*b, [this](bool on) { clicks += on ? "B" : "b"; }});
    a->setIsOn(true);
    hand.tap(&b->node());
    // Tapping the toggle that is already on changes nothing, so no "b" is added.
    hand.tap(&b->node());
    // Still switches the other toggle off, but calls neither callback.
    a->setIsOnSilently(true);
    EXPECT_EQ(clicks, "AaB");
    EXPECT_FALSE(b->isOn());
}

TEST_F(HandTest, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = box(screen, "Slider", Vec2(400, 40))->add<Slider>();
    slider->setMaxValue(100);
    hand.stroke(&slider->node(), {Vec2(100, 0)});
    // The stroke starts at the middle, 50, and 100 of 400 pixels add a quarter of the range: 75.
    EXPECT_NEAR(slider->value(), 75, 0.01);
    hand.stroke(&slider->node(), {Vec2(400, 0)});
    EXPECT_EQ(slider->value(), 100);
    slider->setMaxValue(10);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(HandTest, ADropdownOpensChoosesAndCloses) {
    const Ref<Dropdown> dropdown = box(screen, "Subject", Vec2(200, 60))->add<Dropdown>();
    dropdown->options = {"과학", "사회"};
    dropdown->captionText = addUiPart<Text>(dropdown->node(), "Caption");
    hand.tap(&dropdown->node());
    hand.tap(Sight::findByText("사회").first());
    EXPECT_EQ(dropdown->value(), 1);
    // Only the caption's text is left, so the list of options has closed.
    EXPECT_EQ(Sight::text(*screen), "사회");
}

TEST_F(HandTest, AFieldCountsKoreanInCharactersAndKeepsTheOpenSyllable) {
    const Ref<InputField> field = box(screen, "Name", Vec2(300, 60))->add<InputField>();
    field->textView = addUiPart<Text>(field->node(), "Text");
    field->characterLimit = 3;
    hand.tap(&field->node());
    hand.type("과학");
    // Shown in the field while still being composed; the tap outside must then commit it and not
    // drop it.
    InputFeed::compose("실");
    frames(1);
    EXPECT_EQ(Sight::text(*screen), "과학실");
    hand.tapAt(Vec2(5, 5));
    EXPECT_EQ(field->typedText(), "과학실");
    // The tap outside took the focus away, and `type` refuses without one.
    EXPECT_THROW(hand.type("험"), OutOfReach);
    field->setTypedText("가나다라");
    EXPECT_EQ(field->typedText(), "가나다");
}

TEST_F(HandTest, AModelTakesClicksAndPinches) {
    const Ref<Node> camera = Node::create("Camera");
    camera->setTag("MainCamera");
    camera->add<Camera>();
    // Under where the pinch's right finger goes down, and small enough, even twice as large, that it lifts beside it.
    const Ref<Node> apple = Node::create("Apple");
    apple->setPosition(camera->get<Camera>()->viewportToWorld(Vec3(0.65f, 0.5f, 5)));
    apple->add<Collider>()->boxSize = Vec3(0.3f, 0.3f, 0.3f);
    apple->add<PinchScale>();
    const Ref<Button> control = apple->add<Button>();
    control->onClick.add({&*control, [this] { clicks += "Apple"; }});
    hand.tap(apple);
    // The fingers go from 0.15 to 0.3 of the screen's width from the middle, so their distance
    // doubles and the scale goes from 1 to 2.
    hand.pinch(2);
    EXPECT_EQ(clicks, "Apple");
    EXPECT_NEAR(apple->localScale().x, 2, 0.01);
}

/// The two fingers' positions in each frame that had both down.
std::vector<std::pair<Vec2, Vec2>> twoFingerTrace(const std::function<void(Hand&)>& gesture) {
    std::vector<std::pair<Vec2, Vec2>> trace;
    Hand recorder([&] {
        World::runFrame();
        if (Input::touchCount() == 2) trace.emplace_back(Input::touch(0).position, Input::touch(1).position);
    });
    gesture(recorder);
    World::runFrame();
    EXPECT_EQ(Input::touchCount(), 0) << "both fingers are lifted";
    return trace;
}

TEST_F(HandTest, ATwistTurnsTheFingersAboutTheirMidpointAndAPanMovesThemAlike) {
    const auto angleOf = [](std::pair<Vec2, Vec2> fingers) {
        const Vec2 way = fingers.second - fingers.first;
        return std::atan2(way.y, way.x) * 180 / pi;
    };
    for (const float degrees : {90.0f, -30.0f}) {
        const auto trace = twoFingerTrace([&](Hand& fingers) { fingers.twist(degrees); });
        ASSERT_GT(trace.size(), 10u);
        const auto [first, last] = std::pair(trace.front(), trace.back());
        // The fingers start level, at angle 0, so the last angle is the twist itself: 90
        // counterclockwise, -30 clockwise.
        EXPECT_NEAR(deltaAngle(angleOf(first), angleOf(last)), degrees, 0.5f);
        EXPECT_LT(((last.first + last.second) / 2.0f - Screen::size() / 2.0f).length(), 0.5f);
        EXPECT_NEAR((last.second - last.first).length(), (first.second - first.first).length(), 0.5f);
    }

    const auto trace = twoFingerTrace([](Hand& fingers) { fingers.pan(Vec2(150, -60)); });
    ASSERT_GT(trace.size(), 10u);
    for (std::size_t frame = 1; frame < trace.size(); ++frame) {
        const Vec2 firstStep = trace[frame].first - trace[frame - 1].first;
        EXPECT_LT((firstStep - (trace[frame].second - trace[frame - 1].second)).length(), 0.01f) << frame;
    }
    EXPECT_LT((trace.back().first - trace.front().first - Vec2(150, -60)).length(), 0.5f);
    // Refused before a finger goes down, so no touch is left behind.
    EXPECT_THROW(hand.twist(NAN), OutOfReach);
}

TEST_F(HandTest, ALegacyButtonAnswersThroughItsColliderAlone) {
    screen->add<LegacyInput>();
    const Ref<Node> a = button<LegacyButton>(screen, "A");
    const Ref<Collider> collider = a->add<Collider>();
    hand.tap(a);
    collider->setEnabled(false);
    // `tapAt` skips the checks of `reach`, so the touch is sent to the button's place even with
    // the collider off.
    hand.tapAt(Screen::size() / 2.0f);
    EXPECT_EQ(clicks, "A");
}

TEST_F(HandTest, ATweenerLandsExactlyAndFinishesOnce) {
    const Ref<AlphaTweener> fade = LegacyTweener::begin<AlphaTweener>(*screen, 0.5f);
    fade->to = 0;
    fade->onFinished.add({&*fade, [this] { clicks += "done"; }});
    // Twice the tween's half second at 60 frames a second, so a second finish would show up as
    // "donedone".
    frames(60);
    EXPECT_EQ(fade->value(), 0);
    EXPECT_EQ(clicks, "done");
}

struct GuiCounter : Component, GuiHandler {
    int count = 0;

    // Adds 1 in a frame where the button reports a click. The rectangle is measured from the top
    // left, while the hand's points count from the bottom, hence the height minus 50 in the tap
    // below.
    void onGui() override { count += Gui::button(Rect(0, 0, 200, 100), "더하기"); }

    VQ_EXPOSE(GuiCounter, count)
};

TEST_F(HandTest, AnImmediateButtonClicksOnceAndGoesWithItsOwner) {
    const Ref<GuiCounter> counter = screen->add<GuiCounter>();
    frames(2);
    hand.tapAt(Vec2(100, Screen::size().y - 50));
    EXPECT_EQ(counter->count, 1);
    counter->setEnabled(false);
    frames(1);
    EXPECT_TRUE(Sight::findByText("더하기").empty());
}

}  // namespace
}  // namespace vq
