/*
 * Measures a frame of a scrolling grid of 400 picture cards against one textured blit of the same
 * size. The scene is built from text once, then each timed round moves the grid and runs and draws
 * a frame. After the timing it counts the draw calls of one more frame, and fails if the scrolling
 * caused any layout.
 */
#include <cstdio>
#include <fstream>

#include "engine/core/screen.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "tools/bench/bench.h"
#include "tools/drive/launcher.h"

namespace vq {
namespace {

constexpr int rounds = 120;

// Each card shows a picture of its own, so the 400 cards draw from 400 textures. Where the grid is
// 1280 units wide, five columns fill it exactly: 20 + 5 * 232 + 4 * 20 + 20 = 1280. That makes 80
// rows of 236 + 20 units.
constexpr const char* catalogueScene = R"(
- assets:
    Texture:
      for i in 1..400:
        picture_$i: {emoji: 🌱, caption: $i번째 실험, size: [320, 180]}
- UI:
    use: theme/canvas
    box: paper
    children:
      - Viewport:
          margin: [0, 80, 0, 0]
          Mask: {}
          children:
            - Cards:
                anchor: top-fill
                GridLayout: {cellSize: [232, 236], spacing: 20, padding: 20}
                children:
                  - for i in 1..400:
                      - Card_$i:
                          use: theme/panel
                          shadow: 8
                          ColumnLayout: {spacing: 4, padding: 10}
                          children:
                            - Picture: {image: picture_$i, radius: 16}
                            - Title: {use: theme/heading, text: 여러 가지 식물의 한살이 관찰 $i, fontSize: 22}
                            - Grade: {use: theme/label, text: 초등 4학년 1학기 과학, fontSize: 18, color: muted}
)";

/// `velquin-bench ui [FILE]`: FILE keeps a PNG of the frame.
void benchUi(const List<String>& arguments) {
    Screen::resize(1280, 720);
    Launcher::sceneText(catalogueScene);
    UiRect& cards = UiRect::of(*findNode("Cards"));
    // Taken after the scene is built, so that only layouts made while scrolling show up in the
    // comparison below.
    const size_t layouts = UiRect::layoutCount();
    const double ours = Benchmark::medianMilliseconds(rounds, [&] {
        cards.setAnchoredPosition(cards.anchoredPosition() + Vec2(0, 12));
        World::runFrame();
        Display::drawFrame();
    });
    // The counter runs on over all frames, so one frame's share is the difference around a single
    // draw.
    const uint64_t calls = gl::Painter::drawCalls;
    Display::drawFrame();
    std::printf("draw calls a frame: %llu\n", static_cast<unsigned long long>(gl::Painter::drawCalls - calls));
    if (UiRect::layoutCount() != layouts) fail("scrolling laid the cards out again");

    Bitmap shot = Display::screenshot();
    if (!arguments.empty()) std::ofstream(std::string(arguments[0]), std::ios::binary) << shot.encodePng();
    // Takes the pixels out of the screenshot, so the PNG has to be written before this.
    const Shared<Texture> picture = make<Texture>(std::move(shot));
    const Shared<RenderTexture> target = make<RenderTexture>(1280, 720);
    const double reference = Benchmark::medianMilliseconds(rounds, [&] {
        Draw::blit(picture, target);
        // Waits until the blit is really done; without it the round would time only the handing
        // over of commands.
        glFinish();
    });
    Benchmark::report("scrolling grid of 400 cards", ours, "one textured full-screen pass", reference);
}

const Benchmark ui("ui", benchUi);

}  // namespace
}  // namespace vq
