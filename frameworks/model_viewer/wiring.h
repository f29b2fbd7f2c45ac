#pragma once

#include "common/camera/camera_facing.h"
#include "engine/engine.h"

/// A content is rebuilt from a prototype, which cannot refer to the scene. These find the scene's objects by name.
namespace vq::app::model_viewer {

/// The child, active or not, of the active object of that name; logged and empty when there is none.
Ref<Node> findBelow(const String& parent, const String& child);
/// Logs and skips an entry that the list does not have.
void fillEntry(List<Ref<Node>>& list, int index, Ref<Node> object);

/// On a marker's model. At its start it shows the named objects, and applies the marker's found lists.
class FindButton : public Component {
public:
    List<String> findParentName, findObjName;
    bool isExcept = false;  // instead makes the last named object the first that its own button shows

private:
    void start() override;
    void applyFoundLists();

    VQ_EXPOSE(FindButton, findParentName, findObjName, isExcept)
};

/// Beside a C_UIBtnEnable: fills its lists whenever it is enabled.
class FindObj : public Component {
public:
    List<String> enableParentStr, enableChildStr;
    List<String> disableParentStr, disableChildStr;

private:
    void onEnable() override;

    VQ_EXPOSE(FindObj, enableParentStr, enableChildStr, disableParentStr, disableChildStr)
};

/// On the name of a part that rings the model's upright axis, as a flower's petals ring its stem: as the model turns
/// about that axis, or the eye comes round the card, the name goes round the axis with the eye, keeping the side and
/// the height that the scene placed it at as seen from the front (the parent's -z), so that the names stay apart as
/// placed.
class KeepsItsSide : public Component {
private:
    Vec3 placed;

    void start() override;
    void update() override;

    VQ_EXPOSE(KeepsItsSide)
};

/// Keeps its forward axis on the camera that was the main one at its start.
class Billboard : public FacingCamera {
    VQ_EXPOSE(Billboard)
};

}  // namespace vq::app::model_viewer
