#pragma once

#include "frameworks/marker_kit/touch/gestures.h"

namespace vq::app::marker_kit {

class MultiMarkerManager;

/// For lessons with one model on each marker: turns and scales it by touch, and rebuilds it from its prototype.
class GameManager : public Component {
public:
    RotationAxis axis = RotationAxis::Y;
    float rotationSpeed = 150;                   ///< degrees a second
    Ref<MultiMarkerManager> multiMarkerManager;  ///< optional; without it the first content is the one handled
    Nodes imageTargets;
    Nodes contentPrefabs;  ///< one for each target, with a `MarkerFree_O`
    Nodes contents;        ///< at first the targets' first children

    static bool IsPointerOverUIObject(Vec2 touchPos) { return isPointerOverUi(touchPos); }
    void OnClickResetAllContent();
    /// Of the switcher's current marker.
    void OnClickResetContent();
    void OnClickMarkerFreeNotMultiMarker() { contents[0]->show(); }

private:
    void wake() override;
    void update() override;
    Ref<Node> currentContent() const;
    void rebuild(int index);

    Vec2 prevPos1, prevPos2;  // where the fingers were when the gesture began
    bool isRotate = false, isScale = false;

    VQ_EXPOSE(GameManager, imageTargets, contentPrefabs, multiMarkerManager, axis, rotationSpeed,
              OnClickResetAllContent, OnClickResetContent, OnClickMarkerFreeNotMultiMarker)
};

/// Steps through the game manager's contents.
class MultiMarkerManager : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<Node> content;  ///< the one shown now
    Ref<Node> control;  ///< its first child
    Nodes buttons;      ///< optional; for each marker, a button inside its content
    Nodes names;        ///< optional; for each marker, a label
    Ref<Node> restartButton;
    int markerAmount = 8;
    int markerIndex = 0;
    bool isTranspor = false;  ///< a reset only switches contents, and rebuilds none

    void SetContents();
    void SelectedContent(int _index);
    void OnClickMarkerFree();
    void NextMarker() { step(1); }
    void PrevMarker() { step(-1); }
    /// Makes the content at `markerIndex` and its first child the current ones, and shows them if asked.
    void takeCurrent(bool show);

private:
    void start() override { takeCurrent(false); }
    void step(int direction);

    VQ_EXPOSE(MultiMarkerManager, gameManager, buttons, names, restartButton, markerAmount, markerIndex, isTranspor,
              SetContents, SelectedContent, OnClickMarkerFree, NextMarker, PrevMarker)
};

}  // namespace vq::app::marker_kit
