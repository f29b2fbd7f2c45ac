/*
 * Loads one scene text that uses many short descriptions and checks the components that they
 * build. The checks read a clone of the stage, so they also depend on cloning to keep those
 * values.
 */
#include <gtest/gtest.h>

#include "engine/render/render.h"
#include "tools/pack/repository_test.h"

namespace vq {
namespace {

TEST(EffectsInScenes, ShortDescriptionsBuildWhatTheySay) {
    const pack::TestRepository repository;
    repository.load(R"(
- assets:
    Model:
      tree:
        - [cylinder, [0.2, 1, 0.2], [0, 0.5, 0], "#8a6040"]
        - [sphere, 1, [0, 1.5, 0], "#4caf50"]
    Texture:
      cycle:
        draw:
          - {rect: [0, 350, 640, 130], color: "#0000ff"}
          - [☀️, [90, 80], 100]
      dokdo: {horizon: sea, landmarks: [[🏝️, -20, 서도], [🕊️, 25, 괭이갈매기, 8, 18]]}
- Stage:
    children:
      - Tree: {color: "#ff0000", model: tree, size: 4}
      - Rabbit: {model: 🐇 토끼}
      - Board: {sprite: cycle}
      - Sky: {shape: panorama, texture: dokdo}
      - Sun: {sprite: ☀️, size: 2, billboard: true}
      - Label: {text3d: 수증기, size: 0.2, plate: white}
      - Flame: {particles: fire, rate: 7, lifetime: [1, 3]}
      - Petals: {Particles: {preset: snow, size: 0.3, texture: 🌸}}
      - Land: {Terrain: {layers: [[cycle, 15]]}}
)");
    const Ref<Node> stage = World::rootsOf(World::activeScene()).first()->clone();
    const auto tree = stage->find("Tree")->get<MeshRenderer>();
    EXPECT_FLOAT_EQ(tree->bounds().size.y, 4);
    EXPECT_EQ(tree->color(), Color::red);
    EXPECT_EQ(stage->find("Rabbit")->get<SkinnedMeshRenderer>()->model()->caption, "토끼");
    // The blue rect covers y 350 to 480 in the drawing, yet the pixel at row 10 must be blue:
    // pixel rows count from the bottom, drawing coordinates from the top.
    EXPECT_EQ(stage->find("Board")->get<SpriteRenderer>()->sprite->pixel(10, 10), Color::blue);
    EXPECT_EQ(stage->find("Sky")->get<MeshRenderer>()->texture()->landmarks[1].pitch, 18);
    EXPECT_EQ(stage->find("Sun")->get<SpriteRenderer>()->sprite->emoji, "☀️");

    const auto flame = stage->find("Flame")->get<Particles>(), petals = stage->find("Petals")->get<Particles>();
    EXPECT_EQ(flame->rate, 7);
    EXPECT_EQ(flame->lifetime.max, 3);
    // The text gives no gravity, so this value comes from the preset; negative means that flames
    // rise.
    EXPECT_LT(flame->gravity, 0);
    // A single number fills both ends of the range, and it must survive the preset, which sets
    // `size` too and so stands first in the text.
    EXPECT_FLOAT_EQ(petals->size.min, 0.3f);
}

}  // namespace
}  // namespace vq
