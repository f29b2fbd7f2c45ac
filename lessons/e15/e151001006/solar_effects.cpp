/*
 * Lays out a row of numbered copies of one mark along a line, and turns a node each frame towards
 * the world's origin.
 */
#include "lessons/e15/e151001006/solar_effects.h"

namespace vq::app::e151001006 {

void LineCreate::start() {
    for (int n = 2; n <= 44; ++n) {
        const Ref<Node> mark = lineObject->clone(&node());
        mark->setLocalPosition({100.0f * n, -9, -20.96f});
        mark->setLocalRotation(Quat());
        mark->show();
        if (const Ref<Node> text = mark->find("LineCanvas/Text"))
            if (const Ref<Text> words = text->get<Text>()) words->setText(formatText("{0}억 km", n));
    }
}

void ObjSetting::update() {
    const Vec3 toMiddle = (-node().position()).normalized();
    // A zero direction gives nothing to face, so the rotation then stays as it was.
    if (toMiddle != Vec3()) node().setRotation(Quat::lookRotation(toMiddle));
    if (node().name().find("First") != String::npos && cam) node().setEuler({0, cam->euler().y, 0});
}

}  // namespace vq::app::e151001006
