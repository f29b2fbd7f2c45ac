/*
 * Leaves for another scene: executing the entry, or calling BtnStart directly, first lets the
 * subclass clear the scene and then loads the destination in the background. The subclasses differ
 * in whether their list names what goes or what stays.
 */
#include "frameworks/event_graph/objects/menu_entry.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::event_graph {

void MenuEntry::OnExecute() {
    EventObject::OnExecute();
    BtnStart();
}

void MenuEntry::BtnStart() {
    clearScene();
    Scenes::loadInBackground(teleportDestination);
}

static void destroyAllBut(const List<String>& spared) {
    for (const Ref<Node>& object : findAllNodes()) {
        if (!spared.contains(object->name())) object->destroy();
    }
}

void MenuCananvasSubMenu::clearScene() {
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    // An empty list spares nothing, and destroyName is not consulted.
    if (teleportDestination == "Main") return destroyAllBut({});
    for (const String& name : destroyName) {
        if (const Ref<Node> object = findNode(name)) object->destroy();
    }
}

void MenuCananvasSubMenuFor13::clearScene() {
    if (const auto controller = CalderVRController::Instance()) controller->SetVR(false);
    destroyAllBut(destroyExemptionName);
}

}  // namespace vq::app::event_graph
