#pragma once

#include "frameworks/model_viewer/touch_manager.h"

namespace vq::app::model_viewer {

/// A viewer with one marker. Its content is the marker's first child.
class GameManager : public TouchManager {
public:
    Ref<Node> imageTargets;
    Ref<Node> contentPrefabs;
    int rotationDepth = 1;  // how many first children below the content the object that turns is

    void OnClickResetAllContent();
    void OnClickMarkerFreeNotMultiMarker();

private:
    void start() override;
    Ref<Node> turningObject() const override { return rotationObj; }
    List<Ref<Node>> scaledContents() const override { return {contents}; }
    void takeContent(Ref<Node> content);

    Ref<Node> contents, rotationObj;

    VQ_EXPOSE(GameManager, imageTargets, contentPrefabs, rotationDepth, OnClickResetAllContent,
              OnClickMarkerFreeNotMultiMarker)
};

/// A viewer with a model on each of several markers. A marker is off, waits to be found (after `SelectedContent`), or
/// shows its model without being seen (after `OnClickMarkerFree`, `NextMarker` and `PrevMarker`).
class MultiMarkerGameManager : public TouchManager {
public:
    // By marker.
    List<Ref<Node>> imageTargets;
    List<Ref<Node>> contentPrefabs;
    List<Ref<Node>> restartEventButtons;  // optional: shown again by next and previous
    List<Ref<Node>> names;                // optional

    Ref<Node> markerFreeButton, markerFocusButton, homeButton, restartButton;
    int markerAmount = 4;
    int markerIndex = 0;

    /// Leaves every marker off.
    void OnClickResetAllContent();
    void SelectedContent(int index);
    void NextMarker() { goTo(markerIndex + 1 < markerCount() ? markerIndex + 1 : 0); }
    void PrevMarker() { goTo(markerIndex < 1 ? markerCount() - 1 : markerIndex - 1); }
    void OnClickMarkerFree();

private:
    void start() override;
    Ref<Node> turningObject() const override {
        return controls.hasIndex(markerIndex) ? controls[markerIndex] : nullptr;
    }
    List<Ref<Node>> scaledContents() const override { return contents; }

    int markerCount() const { return std::min(markerAmount, imageTargets.size()); }
    void addContent(Ref<Node> content);
    void wireHandler(int index);
    void switchAllOff();
    void switchOnCurrent(bool withModel);
    void goTo(int index);
    void WaitMarkerFree();

    List<Ref<Node>> contents;
    List<Ref<Node>> controls;  // each content's first child: its model

    VQ_EXPOSE(MultiMarkerGameManager, imageTargets, contentPrefabs, restartEventButtons, names, markerFreeButton,
              markerFocusButton, homeButton, restartButton, markerAmount, markerIndex, OnClickResetAllContent,
              SelectedContent, NextMarker, PrevMarker, OnClickMarkerFree, WaitMarkerFree)
};

}  // namespace vq::app::model_viewer
