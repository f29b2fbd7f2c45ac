#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drawn_field.h"
#include "engine/render/model/gltf.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

/// One triangle that faces +z. Its top corner hangs on the joint "Tip", which the clip "Lift" raises by 2 in a second,
/// and its blend shape moves its right corner by 1 along x.
constexpr std::string_view triangleJson = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0,1]}],
"nodes":[{"mesh":0,"skin":0},{"children":[2]},{"name":"Tip"}],"skins":[{"joints":[1,2]}],
"meshes":[{"extras":{"targetNames":["Wide"]},"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2},
  "indices":3,"material":0,"targets":[{"POSITION":6}]}]}],
"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
"textures":[{"source":0}],"images":[{"bufferView":2,"mimeType":"image/png"}],
"animations":[{"name":"Lift","samplers":[{"input":4,"output":5}],
  "channels":[{"sampler":0,"target":{"node":2,"path":"translation"}}]}],
"buffers":[{"byteLength":132}],
"bufferViews":[{"buffer":0,"byteLength":116},{"buffer":0,"byteOffset":116,"byteLength":16},{"buffer":0,"byteLength":9}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
  {"bufferView":1,"componentType":5121,"count":3,"type":"VEC4"},
  {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC4"},
  {"bufferView":1,"byteOffset":12,"componentType":5121,"count":3,"type":"SCALAR"},
  {"bufferView":0,"byteOffset":84,"componentType":5126,"count":2,"type":"SCALAR"},
  {"bufferView":0,"byteOffset":92,"componentType":5126,"count":2,"type":"VEC3"},
  {"componentType":5126,"count":3,"type":"VEC3","sparse":{"count":1,
    "indices":{"bufferView":1,"byteOffset":13,"componentType":5121},"values":{"bufferView":0,"byteOffset":12}}}]})";

// Builds a binary glTF file from the JSON above and the numbers below, after replacing the first
// occurrence of one text in the JSON by another. The empty defaults match at place 0 and change
// nothing. A text that does not occur makes replace() throw std::out_of_range, so an edit that no
// longer fits the JSON cannot pass unnoticed.
std::string triangleFile(std::string_view from = "", std::string_view to = "") {
    std::string json(triangleJson);
    json.replace(json.find(from), from.size(), to);
    // Chunks must end on a multiple of 4 bytes, and JSON may be padded with spaces: 1021
    // characters become 1024.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // 29 floats, 116 bytes, at the offsets that the accessors name: three positions from 0, three
    // sets of four weights from 36, the key times 0 and 1 from 84, and the tip's places (0, 0, 0)
    // and (0, 2, 0) from 92. The blend shape has no numbers of its own: its sparse value at byte
    // 12 is the second position, (1, 0, 0).
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0};
    // Four joints for each vertex, then the triangle's corners 0, 1, 2 from byte 12. The sparse
    // index at byte 13 is the 1 among them, so the blend shape moves vertex 1. The closing 200 is
    // no valid vertex; two of the faults below shift an offset so that it is read.
    const uint8_t indices[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 200};
    const auto raw = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // The length is given with "BIN\0" because a string made from the bare literal would end
    // before its zero byte.
    const std::string chunks = raw(uint32_t(json.size())) + "JSON" + json + raw(uint32_t(132)) +
                               std::string("BIN\0", 4) + raw(numbers) + raw(indices);
    // The total counts the 12 bytes of this header as well as both chunks.
    return "glTF" + raw(uint32_t(2)) + raw(uint32_t(chunks.size() + 12)) + chunks;
}

// Each call makes a new node and renderer, so two calls with one model share its data but not a
// pose.
Ref<SkinnedMeshRenderer> rendererOf(const Shared<Model>& model) {
    const auto renderer = Node::create("Model")->add<SkinnedMeshRenderer>();
    renderer->setModel(model);
    return renderer;
}

TEST(ModelTest, AFileIsPosedByItsClipAndBlendShapeForEachUserAlone) {
    const auto model = make<Model>();
    ASSERT_TRUE(model->load(triangleFile()));
    const auto posed = rendererOf(model), resting = rendererOf(model);
    EXPECT_EQ(posed->color().g, 0);
    EXPECT_EQ(posed->clipLength("Lift"), 1);
    // A clip name that the file lacks is reported by false.
    EXPECT_FALSE(posed->sampleClip("Walk", 0));
    // A quarter of the way to 2 lifts the top corner from 1 to 1.5, and half of the blend shape's
    // move by 1 takes the right corner from 1 to 1.5.
    ASSERT_TRUE(posed->sampleClip("Lift", 0.25f));
    posed->setBlendShapeWeight(posed->blendShapeIndex("Wide"), 50);
    EXPECT_FLOAT_EQ(posed->localBounds().max().y, 1.5f);
    EXPECT_FLOAT_EQ(posed->localBounds().max().x, 1.5f);
    // Past the last key the clip holds its end: 1 + 2 = 3.
    posed->sampleClip("Lift", 9);
    EXPECT_FLOAT_EQ(posed->localBounds().max().y, 3);
    // The other user of the same model has not moved.
    EXPECT_FLOAT_EQ(resting->localBounds().max().y, 1);

    // Its front comes to face -z, with the corners clockwise from there.
    Mesh& mesh = *resting->sharedMesh();
    const auto corner = [&](int i) { return mesh.vertices[mesh.triangles()[i]]; };
    // The cross product of two edges points to -z, so the order of the corners agrees with the
    // normal checked next.
    EXPECT_LT(cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);
    EXPECT_FLOAT_EQ(mesh.normals[0].z, -1);
}

TEST(ModelTest, ASkinShowsItsBonesAndTheWeightsOfEachVertexAsPosed) {
    const auto model = make<Model>();
    ASSERT_TRUE(model->load(triangleFile()));
    const auto renderer = rendererOf(model);
    ASSERT_EQ(renderer->boneCount(), 2);
    EXPECT_EQ(renderer->boneName(1), "Tip");
    // Bones are counted by their place in the skin's joints, 0 and 1 here; a place past the end
    // gives an empty name.
    EXPECT_EQ(renderer->boneName(2), "");
    EXPECT_EQ(renderer->rootBone(), 0);
    EXPECT_EQ(renderer->boneParent(1), 0);
    EXPECT_EQ(renderer->boneParent(0), -1);
    EXPECT_EQ(renderer->boneChildren(0), List<int>{1});
    EXPECT_TRUE(renderer->boneChildren(1).empty());

    const auto weights = renderer->boneWeights();
    ASSERT_EQ(weights.size(), renderer->sharedMesh()->vertices.size());
    EXPECT_EQ(weights[0][0].bone, 0);
    EXPECT_EQ(weights[2][0].bone, 1) << "the top corner hangs on the tip";
    EXPECT_EQ(weights[2][0].weight, 1);
    // A slot without weight names no bone, although the file's joint there is 0.
    EXPECT_EQ(weights[2][1].bone, -1);

    // Bone positions are in the world: the node's place counts, and the clip's lift of 2 is added
    // to it below.
    renderer->node().setPosition({5, 0, 0});
    EXPECT_EQ(renderer->bonePosition(1), Vec3(5, 0, 0));
    renderer->sampleClip("Lift", 1);
    EXPECT_EQ(renderer->bonePosition(1), Vec3(5, 2, 0)) << "where the clip has raised it";

    const auto standIn = make<Model>();
    standIn->parts = {{.size = {1, 1, 1}}};
    const auto plain = rendererOf(standIn);
    EXPECT_EQ(plain->boneCount(), 0);
    EXPECT_EQ(plain->rootBone(), -1);
    // Without bones there is still an entry for each vertex, with -1 in its slots.
    EXPECT_EQ(plain->boneWeights()[0][0].bone, -1);
}

TEST(ModelTest, AFileTakesItsStandInsPlace) {
    const auto model = make<Model>();
    model->parts = {{.size = {10, 40, 10}, .at = {0, 25, 0}}};
    model->setFile(".glb", [file = triangleFile()] { return Bytes(file.begin(), file.end()); });
    const Bounds bounds = rendererOf(model)->localBounds();
    EXPECT_FLOAT_EQ(bounds.size.x, 40);
    EXPECT_FLOAT_EQ(bounds.min().y, 5);
    EXPECT_FLOAT_EQ(bounds.max().y, 45);
}

TEST(ModelTest, ABrokenFileShowsTheStandIn) {
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level
    // without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each pair breaks one rule of the file. Some numbers are chosen to overflow: 2^62 elements of
    // 12 bytes come to 0 in 64 bits, and the offset 2^64 - 4 plus the length 16 comes to 12, so a
    // plain sum would seem to fit the buffer. Others name things that do not exist, make node 2
    // the parent of its own parent, or give a cubic track 2 values where its 2 keys need 6.
    const std::pair<std::string, std::string> faults[] = {
        {R"("POSITION":0)", R"("POSITION":70)"},
        {R"("POSITION":0)", R"("POSITION":4)"},
        {R"("count":3)", R"("count":10)"},
        {R"("count":3)", R"("count":4611686018427387904)"},
        {R"("componentType":5126)", R"("componentType":5124)"},
        {R"("byteOffset":116)", R"("byteOffset":18446744073709551612)"},
        {R"("buffer":0)", R"("buffer":-1)"},
        {R"("byteOffset":12,"componentType")", R"("byteOffset":13,"componentType")"},
        {R"("byteOffset":13)", R"("byteOffset":15)"},
        {R"("byteOffset":13)", R"("byteOffset":-1)"},
        {R"("joints":[1,2])", R"("joints":[1])"},
        {R"("joints":[1,2])", R"("joints":[1,9])"},
        {R"("name":"Tip")", R"("children":[1])"},
        {R"("name":"Tip")", R"("matrix":[1])"},
        {R"("material":0)", R"("material":1)"},
        {R"("mesh":0)", R"("mesh":-2)"},
        {R"("scene":0)", R"("scene":1)"},
        {R"("sampler":0)", R"("sampler":1)"},
        {R"("output":5)", R"("output":0)"},
        {R"("output":5)", R"("output":5,"interpolation":"CUBICSPLINE")"},
        {R"({"byteLength":132})", R"({"byteLength":132,"uri":"/etc/passwd"})"},
        {R"("scene":0)", R"("extensionsRequired":["KHR_draco_mesh_compression"])"},
        {R"("scene":0)", R"("extras":)" + deep},
    };
    for (const auto& [from, to] : faults) {
        const auto model = make<Model>();
        model->parts = {{.size = {7, 7, 7}}};
        // Cut short, since the deep fault would fill the log with 200000 brackets.
        EXPECT_FALSE(model->load(triangleFile(from, to))) << to.substr(0, 60);
        EXPECT_EQ(rendererOf(model)->localBounds().size.z, 7);
    }
}

TEST(ModelTest, NoCutOrChangedByteCrashesTheReader) {
    // With the colour taken from a texture, the material refers to the image too, whose 9 bytes
    // are the start of the positions and not a PNG.
    const std::string whole = triangleFile(R"("baseColorFactor":[1,0,0,1])", R"("baseColorTexture":{"index":0})");
    for (size_t length = 0; length < whole.size(); ++length) {
        // Every shorter prefix has to be refused, the empty one included.
        EXPECT_THROW(readGltf(whole.substr(0, length)), std::exception) << length;
    }
    int survivors = 0;
    for (size_t at = 0; at < whole.size(); ++at) {
        // Two digits, which often leave the JSON valid but change a number in it, and a byte that
        // is not valid in UTF-8.
        for (const char byte : {'9', '0', '\xff'}) {
            std::string changed = whole;
            changed[at] = byte;
            try {
                // A changed file may be read or refused. If it is read, its indices have to hold
                // through sampling and deforming; if it is refused, it has to be by a
                // std::runtime_error, as another exception would leave the loop and fail the test.
                const ModelData data = readGltf(changed);
                ModelData::Pose pose = data.restPose();
                for (const auto& clip : data.clips) ModelData::sample(clip, 0.5f, pose);
                data.deform(pose, *data.mesh);
                ++survivors;
            } catch (const std::runtime_error&) {
            }
        }
    }
    // Guards the test itself: were nearly all files refused, the posing above would hardly be
    // tried.
    EXPECT_GT(survivors, 100);
}

TEST(ModelTest, AStandInKeepsWeightsAndFollowsThoseItDescribes) {
    const auto model = make<Model>();
    model->parts = {{.at = {2, 0, 0}, .mirror = true, .name = "lung"}, {.size = {1, 6, 1}}};
    model->blendShapes = {{.part = "lung", .scale = {3, 3, 3}}};
    const auto renderer = rendererOf(model);
    renderer->setBlendShapeWeight(0, 50);
    // The model describes only shape 0, yet a weight set for another index is kept and can be read
    // back.
    renderer->setBlendShapeWeight(5, 30);
    EXPECT_EQ(renderer->blendShapeWeight(5), 30);
    // At weight 50 the scale of 3 counts as 2. The mirrored lung, 1 wide around x = -2, becomes 2
    // wide around its own middle and reaches -3; scaled about the origin it would reach -5. The
    // height stays 6, as the middle part has another name.
    EXPECT_FLOAT_EQ(renderer->localBounds().min().x, -3);
    EXPECT_FLOAT_EQ(renderer->localBounds().size.y, 6);
}

// A part may be another stand-in's parts, scaled and placed as the part says, in their own colours: a roof shared by
// the walls of two houses. A stand-in that holds itself ends.
TEST(ModelTest, APartMayBeAnotherStandInsParts) {
    // A colour that only the roof has, by which its vertices are found again in the joined mesh.
    const Color straw(0.8f, 0.7f, 0.4f, 1);
    const auto roof = make<Model>();
    roof->parts = {{.shape = Shape::Cube, .size = {1, 0.2f, 0.5f}, .at = {0, 0.1f, 0}, .color = straw}};
    const auto house = make<Model>();
    house->parts = {{.shape = Shape::Cube, .size = {1.6f, 1, 0.8f}, .at = {0, 0.5f, 0}},
                    {.size = {2, 2, 2}, .at = {0, 1, 0}, .rotation = {0, 90, 0}, .model = roof}};
    const Shared<Mesh> mesh = house->data()->mesh;
    Bounds thatch;
    bool first = true;
    for (int i = 0; i < mesh->vertices.size(); ++i) {
        if (!(mesh->colors[i] == straw)) continue;
        // Starts at the first roof vertex, because bounds that started at the origin would always
        // include y = 0.
        if (first) thatch = Bounds{mesh->vertices[i], Vec3()};
        thatch.include(mesh->vertices[i]);
        first = false;
    }
    ASSERT_FALSE(first) << "no roof";
    // The roof spans y 0 to 0.2 in its own model; doubled and set at 1, it spans 1 to 1.4. Its 1
    // by 0.5 plan becomes 2 by 1, and the quarter turn swaps the sides to 1 along x and 2 along z.
    EXPECT_NEAR(thatch.min().y, 1, 1e-4);
    EXPECT_NEAR(thatch.max().y, 1.4f, 1e-4);
    EXPECT_NEAR(thatch.size.x, 1, 1e-4) << "turned a quarter about the upright";
    EXPECT_NEAR(thatch.size.z, 2, 1e-4);

    const auto endless = make<Model>();
    endless->parts = {{.shape = Shape::Sphere}, {.model = endless}};
    // Building has to stop even though the model is one of its own parts, and the sphere must
    // still be there.
    EXPECT_GT(endless->data()->mesh->vertices.size(), 0);
    endless->parts.clear();  // lets it go
}

// A cone cut flat stands as wide at its top as its share of the foot, and is closed at both ends.
TEST(ModelTest, ACutConeNarrowsToItsTopAndIsClosed) {
    const auto model = make<Model>();
    model->parts = {{.shape = Shape::Cone, .size = {2, 1, 2}, .at = {0, 0.5f, 0}, .top = 0.5f}};
    const Shared<Mesh> mesh = model->data()->mesh;
    // Index 0 is the foot at y = 0, index 1 the top at y = 1. Vertices on the axis are counted as
    // the middles of the discs that close the ends.
    float widest[2] = {0, 0};
    int middles[2] = {0, 0};
    for (const Vec3& corner : mesh->vertices) {
        const float out = Vec2(corner.x, corner.z).length();
        for (const int end : {0, 1}) {
            if (std::abs(corner.y - float(end)) > 1e-5f) continue;
            widest[end] = std::max(widest[end], out);
            if (out < 1e-5f) ++middles[end];
        }
    }
    // The foot is 2 wide, so its radius is 1, and a share of 0.5 leaves 0.5 at the top.
    EXPECT_NEAR(widest[0], 1, 1e-5);
    EXPECT_NEAR(widest[1], 0.5, 1e-5);
    EXPECT_GT(middles[0], 0);
    EXPECT_GT(middles[1], 0);
    EXPECT_NEAR(mesh->bounds().size.y, 1, 1e-5);
}

// An open cylinder or cut cone, as a cup, has no lid: nothing lies across its top, where its wall turns over a thin
// rim and comes down inside; its foot stays closed, and every face still looks out of the cup's body.
TEST(ModelTest, AnOpenCupHasNoLid) {
    for (const float top : {0.0f, 0.5f}) {
        SCOPED_TRACE(top);
        const auto model = make<Model>();
        model->parts = {{.shape = top > 0 ? Shape::Cone : Shape::Cylinder,
                         .size = {2, 1, 2},
                         .at = {0, 0.5f, 0},
                         .top = top,
                         .open = true}};
        const ModelData& data = *model->data();
        // The radius at the top: the foot's radius is 1, so a cut cone's share is its radius
        // there.
        const float rim = top > 0 ? top : 1;
        int middles[2] = {0, 0}, inside = 0;
        for (const ModelData::Vertex& corner : data.vertices) {
            const float out = Vec2(corner.position.x, corner.position.z).length();
            const int end = corner.position.y > 0.5f ? 1 : 0;
            if (out < 1e-5f) ++middles[end];
            // Counts upper vertices just within the rim. Those whose normal points up are left
            // out, since they belong to the rim's flat ring and not to the inner wall.
            inside += end == 1 && out > 0.9f * rim && out < rim - 1e-4f && corner.normal.y < 0.5f;
        }
        EXPECT_GT(middles[0], 0) << "the foot closed";
        EXPECT_EQ(middles[1], 0) << "a lid";
        EXPECT_GT(inside, 0) << "the wall inside the rim";
        const List<int>& corners = data.mesh->subMeshes[0];
        for (int i = 0; i + 2 < corners.size(); i += 3) {
            const auto& a = data.vertices[corners[i]];
            const Vec3 b = data.vertices[corners[i + 1]].position, c = data.vertices[corners[i + 2]].position;
            // The direction given by the order of the corners must agree with the stored normal,
            // on the inner wall as on the outer one.
            ASSERT_GT(dot(cross(b - a.position, c - a.position), a.normal), 0);
        }
    }
}

// The tag stands above the model's top, unless it is moved off by an offset in the node's own units, as a tag kept
// beside a part that something passes along; it is as large either way.
TEST(ModelTest, ACaptionsTagStandsAboveTheTopOrWhereItIsMoved) {
    const auto model = make<Model>();
    model->parts = {{.size = {1, 2, 1}}};
    model->caption = "척수";
    const auto camera = Node::create("Eye")->add<Camera>();
    camera->node().setPosition({0, 0, -5});
    const auto tagOf = [&](Vec3 offset) {
        const auto renderer = rendererOf(model);
        renderer->node().setPosition({1, 0, 0});
        renderer->node().setLocalScale(Vec3::one * 2);
        renderer->captionOffset = offset;
        DrawQueue queue(*camera);
        renderer->draw(queue);
        // The tag is told from the model's body by its item having a list.
        for (const DrawItem& item : queue.items())
            if (item.list) return item.toWorld;
        ADD_FAILURE() << "no tag";
        return Mat4();
    };
    const Mat4 above = tagOf({}), moved = tagOf({-0.5f, -1, 0.25f});
    // The body's top is at y = 1 and the node doubles it to 2.
    EXPECT_NEAR(above.position().y, 2, 1e-4f);
    EXPECT_NEAR(above.position().x, 1, 1e-4f);
    // The offset is doubled by the node's scale as well: (-0.5, -1, 0.25) moves the tag by (-1,
    // -2, 0.5).
    const Vec3 by = moved.position() - above.position();
    EXPECT_NEAR(by.x, -1, 1e-4f);
    EXPECT_NEAR(by.y, -2, 1e-4f);
    EXPECT_NEAR(by.z, 0.5f, 1e-4f);
    // The length of a transformed unit vector is the tag's scale, which the offset must not
    // change.
    EXPECT_NEAR(moved.transformVector(Vec3::right).length(), above.transformVector(Vec3::right).length(), 1e-6f);
}

// A tag that fades from afar shows whole while its letters read, and not at all where they would come to a speck; one
// that does not shows there too.
TEST(ModelTest, ACaptionsTagThatFadesFromAfarShowsOnlyWhileItReads) {
    const auto model = make<Model>();
    model->parts = {{.size = {1, 2, 1}}};
    model->caption = "친구";
    const auto camera = Node::create("Eye")->add<Camera>();
    const auto tagAlpha = [&](float distance, bool fades) {
        const auto renderer = rendererOf(model);
        renderer->captionFarFade = fades;
        renderer->node().setPosition({0, 0, distance});
        DrawQueue queue(*camera);
        renderer->draw(queue);
        for (const DrawItem& item : queue.items())
            if (item.list) return item.tint.a;
        // A tag that is not drawn at all counts as fully faded.
        return 0.0f;
    };
    EXPECT_FLOAT_EQ(tagAlpha(5, true), 1);
    EXPECT_FLOAT_EQ(tagAlpha(40, true), 0);
    EXPECT_FLOAT_EQ(tagAlpha(40, false), 1);
}

// A tag that keeps readable grows from afar to letters 13 pixels high, and stands as its model makes it nearby.
TEST(ModelTest, ACaptionsTagThatKeepsReadableGrowsOnlyFromAfar) {
    const auto model = make<Model>();
    model->parts = {{.size = {1, 2, 1}}};
    model->caption = "친구";
    const auto camera = Node::create("Eye")->add<Camera>();
    const auto pixels = [&](float distance, bool keeps) {
        const auto renderer = rendererOf(model);
        renderer->captionKeepsReadable = keeps;
        renderer->node().setPosition({0, 0, distance});
        const auto place = renderer->captionPlace(*camera);
        // The height of the view at the tag's distance, which turns the letters' height into a
        // share of the picture and then into pixels. With a field of view of 90 degrees and a
        // distance of 5 it would be 10.
        const float high =
            2 * (place->foot - camera->node().position()).length() * std::tan(toRadians(drawnFieldOfView(*camera)) / 2);
        return place->letters / high * camera->pixelRect().height;
    };
    EXPECT_FLOAT_EQ(pixels(5, true), pixels(5, false));
    // Nearby the letters are above 13 pixels anyway, so the setting changes nothing; at 80 they
    // would fall below 12 and are raised to 13.
    EXPECT_GT(pixels(5, true), 13);
    EXPECT_LT(pixels(80, false), 12);
    EXPECT_NEAR(pixels(80, true), 13, 0.01f);
}

// A tag kept whole in view shows only while all of it lies within the picture, in the viewer within each eye's, which
// is half as wide: one that would stand cut at the edge does not show, unless the tag is let be cut.
TEST(ModelTest, ACaptionsTagKeptWholeInViewShowsOnlyWhereItIsWhole) {
    const auto model = make<Model>();
    model->parts = {{.size = {1, 2, 1}}};
    model->caption = "친구";
    const auto camera = Node::create("Eye")->add<Camera>();
    const auto tagAlpha = [&](float aside, bool whole, bool stereo) {
        // This switch is shared by the whole program, so it is on only while the place is worked
        // out and is turned off before returning, lest it reach later calls and tests.
        StereoView::enabled = stereo;
        const auto renderer = rendererOf(model);
        renderer->captionWholeInView = whole;
        renderer->node().setPosition({aside, 0, 5});
        const float alpha = renderer->captionPlace(*camera)->alpha;
        StereoView::enabled = false;
        return alpha;
    };
    for (const bool stereo : {false, true}) {
        EXPECT_FLOAT_EQ(tagAlpha(0, true, stereo), 1) << stereo;
        EXPECT_FLOAT_EQ(tagAlpha(-2, true, stereo), 1) << stereo;
        EXPECT_FLOAT_EQ(tagAlpha(5, true, stereo), 0) << "cut at the side" << stereo;
        EXPECT_FLOAT_EQ(tagAlpha(5, false, stereo), 1) << stereo;
    }
    // At 3.5 aside the tag lies between the two limits: whole in the full picture, cut in the half
    // as wide picture of one eye.
    EXPECT_FLOAT_EQ(tagAlpha(3.5f, true, false), 1);
    EXPECT_FLOAT_EQ(tagAlpha(3.5f, true, true), 0) << "past the side of the narrower eye";
}

}  // namespace
}  // namespace vq
