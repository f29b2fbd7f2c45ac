/*
 * Builds a small mesh with an unused corner and checks what Mesh::combine makes of it, first
 * merging pieces into one sub-mesh and then keeping them apart. Each test makes its own mesh.
 */
#include <gtest/gtest.h>

#include "engine/render/render.h"

namespace vq {
namespace {

// Two quads sharing no corners, one sub-mesh each, with a corner that neither uses.
Shared<Mesh> twoMaterials() {
    Shared<Mesh> mesh = make<Mesh>();
    mesh->vertices = {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0), Vec3(5, 0, 0),
                      Vec3(5, 1, 0), Vec3(6, 1, 0), Vec3(6, 0, 0), Vec3(9, 9, 9)};
    mesh->uvs = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0),      Vec2(0, 0),
                 Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0.5f, 0.5f)};
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}, {4, 5, 6, 4, 6, 7}};
    return mesh;
}

TEST(MeshCombine, MergesEverySubMeshIntoOneMovedByItsTransform) {
    const Shared<Mesh> mesh = twoMaterials();
    const Mat4 lifted = Mat4::compose(Vec3(0, 0, 2));
    const Shared<Mesh> merged = Mesh::combine({{mesh, 0, lifted}, {mesh, 1, lifted}});
    ASSERT_EQ(merged->subMeshes.size(), 1);
    // Two quads of two triangles each give 2 * 6 = 12 indices.
    EXPECT_EQ(merged->subMeshes[0].size(), 12);
    EXPECT_EQ(merged->vertices.size(), 8) << "the unused corner is left out";
    for (const Vec3 corner : merged->vertices) EXPECT_FLOAT_EQ(corner.z, 2);
    // The unused corner at x = 9 must not stretch the bounds past the second quad's edge at 6.
    EXPECT_EQ(merged->bounds().max().x, 6);
    for (int index : merged->subMeshes[0]) EXPECT_LT(index, 8);
    EXPECT_EQ(merged->uvs.size(), 8);
}

TEST(MeshCombine, KeepsOneSubMeshAPieceWhenAskedAndSkipsAMissingOne) {
    const Shared<Mesh> mesh = twoMaterials();
    // The mesh has sub-meshes 0 and 1, so piece 7 must vanish without leaving an empty sub-mesh,
    // and the others keep the order given.
    const Shared<Mesh> kept = Mesh::combine({{mesh, 1, Mat4()}, {mesh, 7, Mat4()}, {mesh, 0, Mat4()}}, false);
    ASSERT_EQ(kept->subMeshes.size(), 2);
    // The first piece was the second quad, the one beyond x = 5.
    for (int index : kept->subMeshes[0]) EXPECT_GE(kept->vertices[index].x, 5);
    for (int index : kept->subMeshes[1]) EXPECT_LE(kept->vertices[index].x, 1);
}

}  // namespace
}  // namespace vq
