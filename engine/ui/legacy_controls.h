#pragma once

#include "engine/ui/image.h"
#include "engine/ui/legacy_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace vq {

// The main toolkit's controls, worked by the legacy toolkit's messages. Each needs a collider on its node.

class LegacyButton : public Selectable {
public:
    Event<> onClick;

    void OnClick();
    void OnPress(bool pressed);

private:
    bool accepts(const PointerEvent& event) override;

    VQ_EXPOSE(LegacyButton, onClick, OnClick, OnPress)
};

class LegacyToggle : public Toggle {
public:
    /// Tells the listeners if it starts switched on. Happens once, at the latest on its first frame.
    void startUp();
    void OnClick();

private:
    void start() override { startUp(); }
    bool accepts(const PointerEvent& event) override;

    bool started_ = false;

    VQ_EXPOSE(LegacyToggle, OnClick)
};

/// Also the progress bar (without a collider) and the scroll bar. `onRelease` is its drag-finished list.
class LegacySlider : public Slider {
public:
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);

private:
    bool accepts(const PointerEvent& event) override;

    VQ_EXPOSE(LegacySlider, OnPress, OnDrag)
};

/// An image that picks its sprite from `atlas` by name.
class LegacySprite : public Image {
public:
    List<Shared<Texture>> atlas;

    String spriteName() const;
    /// An unknown name leaves it without a picture.
    void setSpriteName(const String& name);

private:
    VQ_EXPOSE(LegacySprite, atlas, setSpriteName)
};

/// Marks a node, with what lies below it, as a place where dragged items may be dropped.
class DropContainer : public Component {
public:
    /// The parent that dropped items get: unless set, its own node.
    Ref<Node> dropParent() const { return parent_ ? parent_ : Ref<Node>(&node()); }
    void setDropParent(Ref<Node> parent) { parent_ = parent; }

private:
    Ref<Node> parent_;

    VQ_EXPOSE(DropContainer, dropParent, setDropParent)
};

/// Marks the node under which items travel while they are dragged, so that they lie on top.
class DragRoot : public Component {
    VQ_EXPOSE(DragRoot)
};

}  // namespace vq
