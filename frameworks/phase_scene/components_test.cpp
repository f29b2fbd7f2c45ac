/*
 * Checks the scene components by their visible results. The queue, calendar and colour tests call
 * the code directly, while the others have a Driver build a small scene from text, then drag, tap
 * or let time pass before they look at positions, texts or pixels. Waits are chosen to fall
 * between two expected events, so a change to a component's timing can break a test whose end
 * result is still right.
 */
#include <gtest/gtest.h>

#include "frameworks/phase_scene/color_tracker.h"
#include "frameworks/phase_scene/dragging.h"
#include "frameworks/phase_scene/gui_display_effect.h"
#include "frameworks/phase_scene/head_up_display.h"
#include "frameworks/phase_scene/motions.h"
#include "frameworks/phase_scene/net_queue.h"
#include "frameworks/phase_scene/scheduler.h"
#include "frameworks/phase_scene/timer.h"
#include "frameworks/phase_scene/window_display_effect.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::phase_scene {

TEST(PhaseSceneQueue, KeepsItsOrderAcrossTheRingsEndAndGrowth) {
    JNetQueue<int> queue(4);
    // Four items fill the four places. Taking out 1 frees the first place, which 5 then uses, so
    // the content runs across the end of the ring.
    queue.Enqueue(List<int>{1, 2, 3, 4});
    int item = 0;
    EXPECT_TRUE(queue.TryDequeue(item) && item == 1);
    queue.Enqueue(5);
    EXPECT_EQ(queue.TryPeek(4), 0);
    // The queue is full again with 2, 3, 4 and 5, so putting 9 in front forces it to grow, and the
    // order has to survive the move to the larger ring.
    queue.EnqueueFirst(9);
    EXPECT_EQ(queue.Capacity(), 12);
    EXPECT_TRUE(queue.ToArray() == List<int>({9, 2, 3, 4, 5}));
}

TEST(PhaseSceneTimer, ComparesCalendarDaysWeeksAndMonths) {
    // 10 March 2024 is a Sunday. Six days earlier is Monday the 4th, still the same week, and the
    // next day starts a new one, so weeks run from Monday to Sunday.
    const int64_t sunday = JTimer::tickOf({2024, 3, 10, 23});
    EXPECT_TRUE(JTimer::IsSameWeek(sunday, JTimer::AddDay(sunday, -6)));
    EXPECT_FALSE(JTimer::IsSameWeek(sunday, JTimer::tickOf({2024, 3, 11})));
    EXPECT_TRUE(JTimer::IsSameMonth(sunday, JTimer::tickOf({2024, 3, 1})));
    // The same month, and below the same day and month, in another year must not count as equal.
    EXPECT_FALSE(JTimer::IsSameMonth(sunday, JTimer::tickOf({2020, 3, 10})));
    EXPECT_FALSE(JTimer::IsSameDay(sunday, JTimer::tickOf({2020, 3, 10})));
    // 90,123 seconds are 25 hours, 2 minutes and 3 seconds. The full day is left out of the text,
    // and the numbers are not padded with zeros.
    EXPECT_EQ(JTimer::ToString(JTimer::TimeToTick(90'123)), "1:2:3");
}

TEST(PhaseSceneScheduler, FiresOnceUnlessCancelled) {
    Driver driver;
    driver.scene("- Empty");
    String calls;
    JScheduler::Schedule(2, [&] { calls += "a"; });
    Shared<JScheduledEvent> cancelled = JScheduler::Schedule(2, [&] { calls += "b"; });
    JScheduler::AddMainThreadCommand([&] { calls += "c"; });
    // Stops short of the 2 seconds, so only the main thread command has run and the second event
    // can still be cancelled.
    driver.wait(1.5f);
    EXPECT_EQ(calls, "c");
    JScheduler::Cancel(cancelled);
    // Runs well past the due time, so a cancelled event that still fired, or a second call of the
    // first one, would show up in the string.
    driver.wait(4);
    EXPECT_EQ(calls, "ca");
}

TEST(PhaseSceneDragging, APieceSnapsOntoItsTargetOrGoesBack) {
    Driver driver;
    driver.scene(R"(
- use: theme/stage
- Plate: {Collider: {boxSize: [9, 0.01, 9]}}
- Slot: {shape: cube, size: [1, 0.1, 1], position: [1.5, 0, 0], collider: box}
- Elsewhere: {shape: cube, size: 0.1}
- Piece: {shape: cube, size: 0.4, position: [-1.5, 0.2, 0], collider: box,
          PelzoDraggableObject: {SnapTarget: Slot, others: ~, Plate: Plate}}
)",
                 {"phase_scene"});
    // Elsewhere has no collider and only marks a spot over the plate. The pointer ray misses the
    // Slot there, so the piece returns to the position stored when the mouse went down.
    driver.drag("Piece", "Elsewhere");
    EXPECT_TRUE(driver.find("Piece")->position() == Vec3(-1.5f, 0.2f, 0));
    driver.drag("Piece", "Slot");
    // Snapping copies the Slot's position, height included, so y goes from 0.2 to 0 and the values
    // can be compared exactly.
    EXPECT_TRUE(driver.find("Piece")->position() == Vec3(1.5f, 0, 0));
}

TEST(PhaseSceneDragging, AnItemDroppedOnItsPlaceSettlesThereAndHidesTheHint) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Rain: {size: [200, 200], position: [300, 0], Image: {color: line}, PelzoItemDropPlace: {Item: Umbrella, Check: Hint}}
      - Hint: {size: [40, 40], position: [300, 160], Image: {color: danger}}
      - Umbrella: {size: [120, 120], position: [-400, 0], Image: {color: primary}, PelzoItemDragHandler: {}}
      - Fan: {size: [120, 120], position: [-400, 200], Image: {color: accent}, PelzoItemDragHandler: {}}
)",
                 {"phase_scene"});
    // The place compares the dragged node with its Item, so the Fan neither settles nor hides the
    // hint.
    driver.drag("Fan", "Rain");  // not the fitting item
    EXPECT_TRUE(driver.isVisible("Hint"));
    driver.drag("Fan", "Hint");
    driver.drag("Umbrella", "Rain");
    EXPECT_FALSE(driver.isVisible("Hint"));
    // The drop puts the item exactly on the place. The clearing at the end of the drag must then
    // leave it there, which it does because a place that holds its own item no longer counts as an
    // obstacle.
    EXPECT_TRUE(driver.find("Umbrella")->position() == driver.find("Rain")->position());
}

TEST(PhaseSceneDragging, AnItemLetGoOnAControlMovesJustClearOfItOrBackWhereItStarted) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Btn_Wide: {use: theme/button, text: 넓은 단추, anchor: fill, active: false}
      - Umbrella: {size: [120, 120], position: [-400, 0], Image: {color: primary}, PelzoItemDragHandler: {}}
      - Btn_Small: {use: theme/button, text: 작은 단추, position: [300, 200], size: [200, 72]}
)",
                 {"phase_scene"});
    const Vec3 start = driver.find("Umbrella")->position();
    // Let go at the button's centre, the 120 square card needs (72 + 120) / 2 = 96 plus a small
    // gap to clear it up or down, but (200 + 120) / 2 = 160 plus the gap sideways. The shorter way
    // wins, so x stays as it was.
    driver.drag("Umbrella", "Btn_Small");
    const auto card = Sight::screenArea(*driver.find("Umbrella"));
    const auto button = Sight::screenArea(*driver.find("Btn_Small"));
    ASSERT_TRUE(card && button);
    EXPECT_FALSE(card->overlaps(*button));
    EXPECT_NEAR(card->center().x, button->center().x, 1) << "moved the least way, up or down";
    driver.tap("Btn_Small");

    // No place on the screen is clear of the controls.
    driver.find("Btn_Wide")->show();
    driver.drag("Umbrella", "넓은 단추");
    EXPECT_TRUE(driver.find("Umbrella")->position() == start);
}

TEST(PhaseSceneShaders, BlurTheViewByItsSizeAndSwapA360PictureWithItsBrightness) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 0, -5], Camera: {}}
- Sharp: {shape: quad, size: [2, 2, 1], position: [-1.2, 0, 0], material: {shader: Blur}}
- Soft: {shape: quad, size: [2, 2, 1], position: [1.2, 0, 0], material: {shader: Blur, properties: {_Size: 40}}}
- Sky: {shape: panorama, material: {shader: Panorama/Picture, properties: {_Exposure: 0.5}}}
)",
                 {"phase_scene"});
    const auto stripes = make<Texture>(64, 64, Color::black);
    // Stripes 4 texels wide, black and white in equal parts, so a strong blur tends to a
    // brightness of 0.5 and a sharp picture stays near 0 or 1.
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
            if (x / 4 % 2) stripes->setPixel(x, y, Color::white);
        }
    }
    for (const char* quad : {"Sharp", "Soft"}) driver.get<MeshRenderer>(quad)->material()->setTexture(stripes);
    driver.get<MeshRenderer>("Sky")->material()->setTexture("_Tex", make<Texture>(8, 8, Color::red));
    // The textures have to be set before this step, as the screenshot shows the frame that it
    // draws.
    driver.step();
    const Bitmap shot = Display::screenshot();
    const auto brightness = [&](float u, float v) {
        const Color c = shot.pixel(int(u * shot.width()), int(v * shot.height()));
        return (c.r + c.g + c.b) / 3;
    };
    float sharpest = 0;
    // One sample could fall on the edge between two stripes and look grey, so several are taken
    // across the quad and the one furthest from grey counts.
    for (float u = 0.3f; u < 0.36f; u += 0.005f) sharpest = std::max(sharpest, std::abs(brightness(u, 0.5f) - 0.5f));
    EXPECT_GT(sharpest, 0.4f);
    EXPECT_NEAR(brightness(0.68f, 0.5f), 0.5f, 0.12f);
    // A corner pixel lies outside both quads and shows the sky: pure red at an exposure of 0.5
    // gives about 0.5 red and no green.
    const Color sky = shot.pixel(2, 2);
    EXPECT_NEAR(sky.r, 0.5f, 0.1f);
    EXPECT_LT(sky.g, 0.1f);
}

TEST(PhaseSceneColors, AveragesPointsInsideAndOutsideTheTexture) {
    const auto texture = make<Texture>(4, 4, Color(1, 0, 0, 0.2f));
    texture->setPixel(3, 3, Color::blue);
    // (-5, 1) is clamped to the red pixel (0, 1) and (90, 90) to the blue one at (3, 3), so the
    // mean is half red and half blue. The texture's alpha of 0.2 plays no part, as the result is
    // made opaque.
    EXPECT_TRUE(PelzoColorTracker::CalculateColorAvg(texture, {{-5, 1, 0}, {90, 90, 0}}) == Color(0.5f, 0, 0.5f));
    EXPECT_TRUE(PelzoColorTracker::CalculateColorAvg(texture, List<Vec3>()) == Color::black);
}

TEST(PhaseSceneWindows, ADrawnWindowOpensInTheSamePlaceEveryTime) {
    Driver driver;
    driver.scene(R"(
- Sound: {JSoundManager: {others: ~}}
- UI: {use: theme/canvas, children: [{Card: {use: phase_scene/drawn_window, title: 제목, text: 내용}}]}
)",
                 {"phase_scene"});
    const Ref<JWindowDisplayEffect> window = driver.get<JWindowDisplayEffect>("Card");
    List<float> heights;
    // The second round would start from a shifted place if opening or closing left an offset
    // behind, and the two title heights would differ.
    for (int round = 0; round < 2; ++round) {
        window->Activate();
        // Opening ends between 3 and 4 seconds after Activate, so the window is still on its way
        // here and done one second later.
        driver.wait(3);
        EXPECT_TRUE(window->IsActivating());
        driver.wait(1);
        EXPECT_TRUE(window->IsActivated() && driver.isVisible("내용"));
        heights.add(driver.find("TitleText")->position().y);
        window->Deactivate();
        driver.untilHidden("Card", 4);
        driver.wait(1);
        EXPECT_TRUE(window->IsDeactivated());
    }
    EXPECT_FLOAT_EQ(heights[0], heights[1]);
}

TEST(PhaseSceneWindows, ADisplayEffectOpensItsTargetAndThenTypes) {
    Driver driver;
    driver.scene(R"(
- UI: {use: theme/canvas, children: [{Box: {size: [400, 100], alpha: 1, text: 가나다}}]}
- Effect:
    JGuiDisplayEffect: {_auto_start: true, _target: Box, _target_text: Box, _window_effect: Scale, _direction: XY,
                        _text_effect: TextTyping, _text_type_wait: 1, others: ~}
)",
                 {"phase_scene"});
    driver.wait(0.4f);
    // With the direction XY the box opens along x first: its width is complete while its height is
    // still growing.
    EXPECT_NEAR(driver.find("Box")->localScale().x, 1, 0.01f);
    EXPECT_LT(driver.find("Box")->localScale().y, 0.6f);
    driver.wait(1.6f);
    // Two seconds after the start the box has opened and two of the three syllables are typed, so
    // typing is caught halfway.
    EXPECT_EQ(driver.text("Box"), "가나");
}

TEST(PhaseSceneHud, ALabelFollowsItsObjectAndNeedsATemplate) {
    Driver driver;
    driver.scene(R"(
- use: theme/stage
- UI: {use: theme/canvas, JHeadUpDisplayManager: {_default_canvas: .}}
- Ball: {position: [1, 1, 0], JHeadUpDisplayTarget: {_text: 공, InitVisible: true}}
)",
                 {"phase_scene"});
    driver.until("공", 1);
    // Gives the label time to reach its object after it has appeared.
    driver.wait(0.1f);
    const Vec3 label = driver.get<JHeadUpDisplay>()->node().position();
    // On an overlay canvas a node's position is in screen pixels, so it can be compared with the
    // projected point of the ball, to within one pixel.
    EXPECT_LT(distance(label.xy(), Camera::main()->worldToScreen({1, 1, 0}).xy()), 1);
    // A template that does not exist must give an empty handle.
    EXPECT_FALSE(JHeadUpDisplayManager::Instance->MakeHud(eHudType::Overlay2D, "Gui/Missing", {}));
}

TEST(PhaseSceneMotions, AnimationTimeIsInSeconds) {
    Driver driver;
    driver.scene("- Arm: {Animator: {Swing: 4}}");
    const Ref<Animator> animator = driver.get<Animator>();
    // The setter takes a share of the clip and the getter answers in seconds: 0.5 of the 4 second
    // Swing is 2.
    PelzoUtil::SetAnimationTime(animator, 0.5f);
    // An advance by 0 lets the animator take on the new time without moving past it.
    animator->advance(0);
    EXPECT_NEAR(PelzoUtil::GetAnimationTime(animator), 2, 0.01f);
}

}  // namespace vq::app::phase_scene
