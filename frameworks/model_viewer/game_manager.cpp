/*
 * Shows, resets and switches the models that stand under image markers. The single form keeps one
 * content and the node to rotate below it. The form for several markers keeps contents and
 * controls in step with imageTargets, so one index means the same marker in all three. Its changes
 * of marker switch things off first, and a delayed WaitMarkerFree shows the current one with its
 * model.
 */
#include "frameworks/model_viewer/game_manager.h"

#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::model_viewer {
namespace {

constexpr float markerFreeDelay = 0.1f;  // seconds

void setAll(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node> node : nodes) {
        if (node) node->setActive(active);
    }
}

void showEntry(const List<Ref<Node>>& nodes, int index) {
    // Lists such as names may be shorter than the markers, so an index outside them is ignored.
    if (nodes.hasIndex(index)) setAll({nodes[index]}, true);
}

void setTracking(Ref<Node> marker, bool on) {
    if (const Ref<ImageTarget> target = marker ? marker->get<ImageTarget>() : nullptr) target->setEnabled(on);
}

}  // namespace

void GameManager::start() {
    takeContent(firstBelow(imageTargets));
    TouchManager::start();
}

void GameManager::takeContent(Ref<Node> content) {
    // Both references change together, so rotationObj does not keep pointing into the content just
    // replaced.
    contents = content;
    rotationObj = firstBelow(contents, rotationDepth);
}

void GameManager::OnClickResetAllContent() {
    if (contents) contents->destroy();
    takeContent(buildContent(contentPrefabs, imageTargets));
    isScaleUp = false;
    logInfo("Reset Completed");
}

void GameManager::OnClickMarkerFreeNotMultiMarker() { setAll({contents}, true); }

void MultiMarkerGameManager::start() {
    for (const Ref<Node> marker : imageTargets) addContent(firstBelow(marker));
    TouchManager::start();
}

void MultiMarkerGameManager::addContent(Ref<Node> content) {
    // An entry is added even when the content is empty, or the indices of later markers would
    // shift.
    contents.add(content);
    controls.add(firstBelow(content));
    setAll({content, controls.last()}, false);
}

void MultiMarkerGameManager::OnClickResetAllContent() {
    isScaleUp = false;
    // The list is emptied before the rebuild, so that addContent fills it again from index 0.
    for (const Ref<Node> content : std::exchange(contents, {})) {
        if (content) content->destroy();
    }
    controls.clear();
    for (int index = 0; index < imageTargets.size(); ++index) {
        setTracking(imageTargets[index], false);
        // A marker without a prefab still gets its entry.
        addContent(buildContent(contentPrefabs.hasIndex(index) ? contentPrefabs[index] : nullptr, imageTargets[index]));
    }
    setAll(imageTargets, false);
    setAll(names, false);
    setAll({homeButton, restartButton}, false);
    // Wiring needs a loop of its own, because each handler refers to the controls of all the other
    // markers.
    for (int index = 0; index < imageTargets.size(); ++index) wireHandler(index);
    logInfo("Reset Completed");
}

// The first entry of the show list is the marker's own model. The hide list has two entries of the scene's, and then
// the other markers' models.
void MultiMarkerGameManager::wireHandler(int index) {
    constexpr int scenesEntries = 2;
    const auto handler =
        imageTargets[index] ? imageTargets[index]->get<marker_kit::C_TrackableEventHandler>() : nullptr;
    // For three markers the hide list needs at least 2 + 3 - 1 = 4 entries.
    if (!handler || handler->m_objFindEnable.empty() ||
        handler->m_objFindDisable.size() < scenesEntries + controls.size() - 1) {
        return logError("Marker {0} has no handler, or its lists are too short", index);
    }
    handler->m_objFindEnable[0] = controls[index];
    int entry = scenesEntries;
    for (int other = 0; other < controls.size(); ++other) {
        // For marker 1 of three, entries 2 and 3 become the controls of markers 0 and 2.
        if (other != index) handler->m_objFindDisable[entry++] = controls[other];
    }
}

void MultiMarkerGameManager::switchAllOff() {
    setAll(imageTargets, false);
    setAll(contents, false);
    setAll(controls, false);
}

void MultiMarkerGameManager::switchOnCurrent(bool withModel) {
    // This also guards imageTargets[markerIndex] below, since contents has one entry for each
    // marker.
    if (!contents.hasIndex(markerIndex)) return;
    showEntry(names, markerIndex);
    showEntry(imageTargets, markerIndex);
    setTracking(imageTargets[markerIndex], true);
    showEntry(contents, markerIndex);
    if (withModel) showEntry(controls, markerIndex);
}

void MultiMarkerGameManager::SelectedContent(int index) {
    // Checked before anything changes, so a wrong index leaves the current selection as it was.
    if (!contents.hasIndex(index)) return logError("There is no marker {0}", index);
    markerIndex = index;
    switchAllOff();
    for (const Ref<Node> marker : imageTargets) setTracking(marker, false);
    setAll(names, false);
    // The model stays off here; it is the first entry of its handler's show list.
    switchOnCurrent(false);
}

void MultiMarkerGameManager::goTo(int index) {
    markerIndex = index;
    // The reset leaves markerIndex alone, so the delayed call shows the marker chosen above.
    OnClickResetAllContent();
    showEntry(restartEventButtons, markerIndex);
    // The method is given by name in a string, so renaming WaitMarkerFree means changing it here
    // and in OnClickMarkerFree.
    callLater("WaitMarkerFree", markerFreeDelay);
}

void MultiMarkerGameManager::OnClickMarkerFree() {
    switchAllOff();
    if (imageTargets.hasIndex(markerIndex)) setTracking(imageTargets[markerIndex], false);
    setAll({markerFreeButton, markerFocusButton}, false);
    callLater("WaitMarkerFree", markerFreeDelay);
}

void MultiMarkerGameManager::WaitMarkerFree() {
    // Needed for the way through goTo, which does not hide these buttons itself.
    setAll({markerFreeButton, markerFocusButton}, false);
    setAll({homeButton}, true);
    switchOnCurrent(true);
    logInfo("Invoke MarkerFree");
}

}  // namespace vq::app::model_viewer
