/*
 * Drives one constellation through a small scene and checks, frame by frame, that its mark stays
 * at the mean of the stars plus the pivot and faces the camera. The steps build on one another:
 * each changes one input and keeps the earlier changes, so their order matters to the expected
 * positions.
 */
#include <gtest/gtest.h>

#include "frameworks/page_book/star_field.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_LT(distance(actual, expected), 1e-4f) << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(StarField, AConstellationsMarkFollowsItsStarsAndFacesTheCameraAsAnyOfThemMoves) {
    Driver driver;
    driver.scene(R"(
- SkyCamera: {tag: MainCamera, Camera: {}}
- Stars: {StarManager: {goStarField: Sky, mainCamera: SkyCamera, goAim: ~, starItem: ~}}
- Sky: {}
- Mark: {})",
                 {"page_book"});
    // One line from a star at (0, 0, 10) to one at (2, 0, 10), four vertices about each.
    const Shared<Mesh> mesh = make<Mesh>();
    // The corner offsets cancel out, so the mean of each four vertices is the star itself.
    for (const Vec3 star : {Vec3(0, 0, 10), Vec3(2, 0, 10)}) {
        for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)})
            mesh->vertices.add(star + corner * 0.1f);
    }
    const Ref<Node> lyra = Node::create("Lyra", &*driver.find("Sky"));
    lyra->add<MeshRenderer>()->setMesh(mesh);
    const Ref<StarItem3D> item = lyra->add<StarItem3D>();
    const Ref<Node> mark = driver.find("Mark"), camera = driver.find("SkyCamera");
    item->tCenter = mark;
    item->centerPivot = Vec3(0, 1, 0);
    const auto facesCamera = [&] {
        const Vec3 sight = (mark->position() - camera->position()).normalized();
        expectNear(mark->forward(), sight, "facing");
    };

    driver.step();
    // The stars' mean (1, 0, 10) plus the pivot (0, 1, 0).
    expectNear(mark->position(), Vec3(1, 1, 10), "at first");
    facesCamera();

    // This frame takes the early return in update(), which must leave the mark in place.
    driver.step();
    expectNear(mark->position(), Vec3(1, 1, 10), "with nothing moved");
    driver.find("Sky")->setPosition(Vec3(0, 0, 5));
    driver.step();
    expectNear(mark->position(), Vec3(1, 1, 15), "with the sky moved");
    facesCamera();

    camera->setPosition(Vec3(-3, 2, 0));
    driver.step();
    expectNear(mark->position(), Vec3(1, 1, 15), "with the camera moved");
    facesCamera();

    item->centerPivot = Vec3(0, -1, 0);
    driver.step();
    expectNear(mark->position(), Vec3(1, -1, 15), "with the pivot changed");

    // Child 1 is the end star, created after the start star. The stars now stand at x = 0 and x =
    // 4, so the mean moves to x = 2.
    lyra->child(1)->setLocalPosition(Vec3(4, 0, 10));
    driver.step();
    expectNear(mark->position(), Vec3(2, -1, 15), "with the end star moved");
    facesCamera();

    // Only the mark's own record differs here, and that alone must bring it back.
    mark->setPosition(Vec3(50, 50, 50));
    driver.step();
    expectNear(mark->position(), Vec3(2, -1, 15), "with the mark moved away");
    facesCamera();
}

}  // namespace
}  // namespace vq::app
