/*
 * Shows child panels by name and can fade their images in. A popup's selection first places the
 * popup's node by the main camera's angles, then hands its show flag and the name on to the
 * ChildController beside it. The children are listed once, on waking, so a selection before that
 * does nothing and a child added later is not found.
 */
#include "frameworks/panel_kit/panels.h"

namespace vq::app::panel_kit {

Routine ShowImage(Ref<Image> image) {
    // One step a frame, so the time depends on the frame rate: roughly 1.7 seconds at 60 frames a
    // second.
    for (float alpha = 0; alpha < 1; alpha += 0.01f) {
        co_await endOfFrame();
        image->color = Color::white.withAlpha(alpha);
    }
    image->color = Color::white;
}

void ChildController::wake() {
    ChildList.emplace();
    for (const Ref<Node> panel : node().children()) {
        ChildList->add(panel->name(), panel);
        panel->hide();
    }
    show = false;
}

void ChildController::setSelectChild(const String& name) {
    if (!ChildList) return;
    const bool isReShow = name == "_ReShow";
    const Ref<Node> current = ChildList->valueOr(SelectChild);
    const Ref<Node> panel = isReShow ? current : ChildList->valueOr(name);
    // Leaves before anything is hidden: with B shown, an unknown name is logged and B stays.
    // "_ReShow" with nothing selected yet ends here too.
    if (!panel && !name.empty()) return logError("{0} has no panel for \"{1}\"", describe(), name);

    if (current && !overlapMode && name != SelectChild) current->hide();
    if (name.empty()) return;
    if (isReShow) {
        logInfo(SelectChild);
        // Hiding first makes this a real switch, so enable hooks such as DoorImage's run again.
        panel->hide();
        panel->show();
        return;
    }

    const auto fading = show && panel->active() ? panel->getAllInChildren<Image>() : List<Ref<Image>>();
    // Cleared now because ShowImage sets its first color only at the end of the frame.
    for (const Ref<Image> image : fading) image->color = Color::white.withAlpha(0);
    panel->show();
    for (const Ref<Image> image : fading) run(ShowImage(image));
    SelectChild = name;
}

Ref<Node> ChildController::SelectObject() const {
    return ChildList && !overlapMode ? ChildList->valueOr(SelectChild) : nullptr;
}

void PopupController::wake() {
    childController = node().get<ChildController>();
    show = false;
}

void PopupController::setSelectChild(const String& name) {
    constexpr float distanceFromViewer = 2;
    SelectChild = name;
    if (name.empty()) {
        node().setPosition(Vec3::one);
    } else {
        // The flags act as factors of 0 or 1: camera angles (30, 90, 0) with only y on give (0,
        // 90, 0), which puts the popup at (2, 0, 0). The distance is measured from the origin, not
        // from the camera's position.
        node().setEuler(Camera::main()->node().euler() * Vec3(x, y, z));
        node().setPosition(node().forward() * distanceFromViewer);
    }
    if (!childController) return;
    childController->show = show;
    childController->setSelectChild(name);
}

void ImageOnOff::setStatus(bool status) {
    if (!image) return;
    image->setSprite(status ? On : Off);
    image->raycastTarget = status;
}

}  // namespace vq::app::panel_kit
