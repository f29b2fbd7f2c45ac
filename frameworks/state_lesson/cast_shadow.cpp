#include "frameworks/state_lesson/cast_shadow.h"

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
    Silhouette->setLocalScale(baseScale * reach);
}

}  // namespace vq::app::state_lesson
