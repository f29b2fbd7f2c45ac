#include <cstdio>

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

void buildStereoScene() {
    Node::create("Camera")->add<Camera>();
    Node::create("Sun")->add<Light>()->node().setEuler({50, 30, 0});

    const Shared<Texture> photo = make<Texture>();
    photo->horizon = Horizon::Mountains;
    const Ref<MeshRenderer> sphere = Node::create("Photo")->add<MeshRenderer>();
    sphere->setShape(Shape::Panorama);
    sphere->setTexture(photo);

    const Shared<Mesh> mesh = ballOf200Triangles();
    for (int index = 0; index < 100; ++index) {
        const Ref<MeshRenderer> ball = Node::create("Ball")->add<MeshRenderer>();
        ball->setMesh(mesh);
        ball->setColor(Color::hsv(float(index) / 100, 0.6f, 0.95f));
        ball->node().setPosition(Vec3(float(index % 10) - 4.5f, float(index / 10) - 4.5f, 10) * 0.8f);
    }
    addWorldCanvas();
    StereoView::enabled = true;
}

void timeStereo(const List<String>&) {
    Screen::resize(1280, 720);
    buildStereoScene();
    const double frame = Benchmark::medianMilliseconds(200, [] {
        World::runFrame();
        Display::drawFrame();
    });
    const uint64_t calls = gl::Painter::drawCalls;
    Display::drawFrame();
    std::printf("draw calls a frame: %llu\n", static_cast<unsigned long long>(gl::Painter::drawCalls - calls));

    const Shared<Texture> picture = make<Texture>(Display::screenshot());
    const Shared<RenderTexture> target = make<RenderTexture>(1280, 720);
    const double pass = Benchmark::medianMilliseconds(200, [&] {
        Draw::blit(picture, target);
        glFinish();
    });
    Benchmark::report("stereo frame", frame, "textured full-screen pass", pass);
}

const Benchmark stereoBenchmark("stereo", timeStereo);

}  // namespace
}  // namespace vq
