#pragma once

#include "engine/engine.h"

namespace vq::app::panel_kit {

/// Fades an image in from clear white, over about a hundred frames.
Routine ShowImage(Ref<Image> image);

/// Its children are panels, shown by name: one at a time unless `overlapMode` is on.
class ChildController : public Component {
public:
    bool show = false;  // the next selection fades in the images of a panel that is shown already
    String SelectChild;
    bool overlapMode = false;

    const String& selectChild() const { return SelectChild; }
    /// "" hides the panel but keeps its name; "_ReShow" switches it off and on.
    void setSelectChild(const String& name);
    /// Empty in overlap mode.
    Ref<Node> SelectObject() const;

private:
    void wake() override;

    std::optional<Map<String, Ref<Node>>> ChildList;  // from waking on

    VQ_EXPOSE(ChildController, SelectChild, overlapMode, setSelectChild)
};

/// Beside a ChildController: a selection puts the popup before the viewer, and an empty one parks it.
class PopupController : public Component {
public:
    bool x = false, y = false, z = false;  // the camera's angles that it takes over
    bool show = false;

    const String& selectChild() const { return SelectChild; }
    void setSelectChild(const String& name);

private:
    void wake() override;

    Ref<ChildController> childController;
    String SelectChild;

    VQ_EXPOSE(PopupController, x, y, z, setSelectChild)
};

/// Fades its image in whenever it is enabled.
class DoorImage : public Component {
public:
    Ref<Image> image;

private:
    void onEnable() override { run(ShowImage(image)); }
    void onDisable() override { image->color = Color::white.withAlpha(0); }

    VQ_EXPOSE(DoorImage, image)
};

/// Shows one of two sprites, and takes touches only while it is on.
class ImageOnOff : public Component {
public:
    Shared<Texture> On, Off;

    void setStatus(bool status);

private:
    void wake() override { image = node().get<Image>(); }

    Ref<Image> image;

    VQ_EXPOSE(ImageOnOff, On, Off, setStatus)
};

}  // namespace vq::app::panel_kit
