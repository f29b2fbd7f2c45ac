#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/screen.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/painter.h"
#include "engine/render/render.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

/// A ball of 10 by 10 quads.
Shared<Mesh> ballOf200Triangles() {
    const Shared<Mesh> ball = make<Mesh>();
    for (int ring = 0; ring <= 10; ++ring) {
        for (int side = 0; side <= 10; ++side) {
            ball->vertices.add(Quat::euler(float(5 - ring) * 17, float(side) * -36, 0) * Vec3(0, 0, 0.3f));
            if (ring == 10 || side == 10) continue;
            for (int corner : {0, 11, 12, 0, 12, 1}) ball->triangles().add(ring * 11 + side + corner);
        }
    }
    return ball;
}

void addWorldCanvas() {
    const Ref<Node> panel = Node::create("Panel");
    panel->add<Canvas>()->setMode(CanvasMode::World);
    panel->getOrAdd<UiRect>()->setSizeDelta({600, 200});
    panel->setLocalPosition({0, -1, 4});
    panel->setLocalScale(Vec3::one * 0.005f);
    const Ref<Image> card = panel->add<Image>();
    card->radius = 30;
    card->shadow = 16;

    const Ref<Text> label = Node::create("Label", panel)->add<Text>();
    label->node().getOrAdd<UiRect>()->setSize({540, 160});
    label->setText("주위를 둘러보고 여러 가지 공을 찾아봅시다.");
    label->setFontSize(46);
}

/// Milliseconds of CPU that the calling thread has used, and that all threads have.
std::pair<double, double> cpuMilliseconds() {
    timespec thread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    rusage all{};
    getrusage(RUSAGE_SELF, &all);
    const auto milliseconds = [](const timeval& time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return {double(thread.tv_sec) * 1e3 + double(thread.tv_nsec) / 1e6,
            milliseconds(all.ru_utime) + milliseconds(all.ru_stime)};
}

/// Whether a word names a part of the scene or a way to draw it, rather than a file.
bool isPartOrMode(StringView word) {
    return word == "panorama" || word == "balls" || word == "canvas" || word == "mono";
}

/// The whole scene, or only the parts named: "panorama", "balls", "canvas"; "mono" draws one picture.
void buildStereoScene(const List<String>& parts) {
    const auto has = [&](StringView part) {
        return std::ranges::none_of(parts, [](const String& name) { return name != "mono" && isPartOrMode(name); }) ||
               std::ranges::count(parts, part) > 0;
    };
    Node::create("Camera")->add<Camera>();
    Node::create("Sun")->add<Light>()->node().setEuler({50, 30, 0});

    if (has("panorama")) {
        const Shared<Texture> photo = make<Texture>();
        photo->horizon = Horizon::Mountains;
        const Ref<MeshRenderer> sphere = Node::create("Photo")->add<MeshRenderer>();
        sphere->setShape(Shape::Panorama);
        sphere->setTexture(photo);
    }

    const Shared<Mesh> mesh = ballOf200Triangles();
    for (int index = 0; index < (has("balls") ? 100 : 0); ++index) {
        const Ref<MeshRenderer> ball = Node::create("Ball")->add<MeshRenderer>();
        ball->setMesh(mesh);
        ball->setColor(Color::hsv(float(index) / 100, 0.6f, 0.95f));
        ball->node().setPosition(Vec3(float(index % 10) - 4.5f, float(index / 10) - 4.5f, 10) * 0.8f);
    }
    if (has("canvas")) addWorldCanvas();
    StereoView::enabled = std::ranges::count(parts, "mono") == 0;
}

void timeStereo(const List<String>& parts) {
    Screen::resize(1280, 720);
    buildStereoScene(parts);
    constexpr int rounds = 200;
    const auto drawFrame = [] {
        World::runFrame();
        Display::drawFrame();
    };
    drawFrame();  // paints and uploads the pictures, which the CPU times below leave out
    const auto [threadBefore, allBefore] = cpuMilliseconds();
    const double frame = Benchmark::medianMilliseconds(rounds, drawFrame);
    const auto [threadAfter, allAfter] = cpuMilliseconds();
    // The driver's own threads shade the pixels; the calling thread walks the scene and hands the driver its
    // triangles, which a frame waits for whatever the number of cores.
    std::printf("CPU a frame: %.2f ms on the calling thread, %.2f ms on all\n",
                (threadAfter - threadBefore) / (rounds + 1), (allAfter - allBefore) / (rounds + 1));
    const uint64_t calls = gl::Painter::drawCalls;
    Display::drawFrame();
    std::printf("draw calls a frame: %llu\n", static_cast<unsigned long long>(gl::Painter::drawCalls - calls));

    const Bitmap shot = Display::screenshot();
    for (const String& word : parts) {
        if (!isPartOrMode(word)) std::ofstream(std::string(word), std::ios::binary) << shot.encodePng();
    }
    const Shared<Texture> picture = make<Texture>(Bitmap(shot));
    const Shared<RenderTexture> target = make<RenderTexture>(1280, 720);
    const auto blit = [&] {
        Draw::blit(picture, target);
        glFinish();
    };
    blit();
    const double allBeforePass = cpuMilliseconds().second;
    const double pass = Benchmark::medianMilliseconds(rounds, blit);
    std::printf("CPU a pass: %.2f ms on all threads\n", (cpuMilliseconds().second - allBeforePass) / (rounds + 1));
    Benchmark::report("stereo frame", frame, "textured full-screen pass", pass);
}

const Benchmark stereoBenchmark("stereo", timeStereo, "[panorama|balls|canvas|mono…] [FILE]");

}  // namespace
}  // namespace vq
