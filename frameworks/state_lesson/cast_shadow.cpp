/*
 * Projects the object from the lamp onto the screen's plane every frame and places, turns and
 * scales the silhouette there. `magnification_` is cleared first and set only once a shadow is
 * certain, so each early return reports none.
 */
#include "frameworks/state_lesson/cast_shadow.h"

#include <algorithm>
#include <limits>

namespace vq::app::state_lesson {

void CastShadow::onDisable() {
    magnification_ = 0;
    if (Silhouette) Silhouette->hide();
}

void CastShadow::lateUpdate() {
    magnification_ = 0;
    if (!Light->activeInHierarchy() || !Screen->activeInHierarchy()) return Silhouette->hide();
    const Vec3 lamp = Light->position();
    const Vec3 normal = Screen->toWorldDirection(Vec3::forward);
    const Vec3 ray = node().position() - lamp;
    // `reach` counts lamp-to-object distances along the normal: an object 2 from the lamp and a
    // screen 6 away give 3, which is also the shadow's growth. A ray parallel to the screen gives
    // 0 and avoids the division.
    const float across = dot(ray, normal);
    // The object must stand between the lamp and the screen.
    const float reach = across == 0 ? 0 : dot(Screen->position() - lamp, normal) / across;
    const Vec3 hit = lamp + ray * reach;
    const Vec3 onScreen = Screen->toLocalPoint(hit);
    if (reach <= 1 || std::abs(onScreen.x) > screenSize.x / 2 || std::abs(onScreen.y) > screenSize.y / 2) {
        return Silhouette->hide();
    }
    magnification_ = reach;
    Silhouette->show();
    Silhouette->setPosition(Screen->toWorldPoint({onScreen.x, onScreen.y, 0}) - normal * (across > 0 ? 0.01f : -0.01f));
    Silhouette->setRotation(Screen->rotation());
    // A block turned end on casts a narrower shadow, and one turned aslant a wider one.
    if (faceWidth == 0) faceWidth = widthAlong(node().toWorldDirection(Vec3::right));
    // A block 2 wide and 1 thick gives 0.5 end on and about 1.06 at 45 degrees. Without a
    // measurable face the width stays unchanged.
    const float turned = faceWidth > 0 ? widthAlong(Screen->toWorldDirection(Vec3::right)) / faceWidth : 1;
    Silhouette->setLocalScale(Vec3(baseScale.x * turned, baseScale.y, baseScale.z) * reach);
}

float CastShadow::widthAlong(Vec3 across) {
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (const Ref<MeshRenderer>& drawn : node().getAllInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = drawn->sharedMesh();
        if (!mesh) continue;
        for (const Vec3& point : mesh->vertices) {
            const float along = dot(drawn->node().toWorldPoint(point), across);
            least = std::min(least, along);
            most = std::max(most, along);
        }
    }
    return most > least ? most - least : 0;
}

}  // namespace vq::app::state_lesson
