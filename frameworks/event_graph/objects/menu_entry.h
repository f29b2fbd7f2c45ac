#pragma once

#include "frameworks/event_graph/objects/event_object.h"

namespace vq::app::event_graph {

/// The base of the menu entries that leave for another scene.
class MenuEntry : public EventObject {
public:
    String teleportDestination;

    void OnExecute() override;
    void BtnStart();

private:
    /// Switches the viewer off and destroys what must not follow.
    virtual void clearScene() = 0;

    VQ_EXPOSE(MenuEntry, teleportDestination, BtnStart)
};

/// Destroys the named objects; on the way to "Main", all of them.
class MenuCananvasSubMenu : public MenuEntry {
public:
    List<String> destroyName;

private:
    void clearScene() override;

    VQ_EXPOSE(MenuCananvasSubMenu, destroyName)
};

/// Destroys all but the named objects.
class MenuCananvasSubMenuFor13 : public MenuEntry {
public:
    List<String> destroyExemptionName;

private:
    void clearScene() override;

    VQ_EXPOSE(MenuCananvasSubMenuFor13, destroyExemptionName)
};

}  // namespace vq::app::event_graph
