/*
 * Handles the models on a lesson's markers, by touch and by button. The lists of targets,
 * prototypes, contents, buttons and names share one index, the marker's. The game manager owns the
 * contents and replaces them on a reset, while the switcher keeps references to the current one
 * and its first child, which must be fetched again after a rebuild.
 */
#include "frameworks/marker_kit/markers/game_manager.h"

#include "frameworks/marker_kit/buttons/buttons.h"
#include "frameworks/marker_kit/markers/marker_free.h"

namespace vq::app::marker_kit {

namespace {

/// Empty if the path leads nowhere.
Ref<Node> followChildPath(Ref<Node> from, std::initializer_list<int> path) {
    // The path {0, 2} means the third child of the first child. Once a step fails, the empty
    // result carries through the remaining ones.
    for (int index : path) from = from && index < from->childCount() ? from->child(index) : nullptr;
    return from;
}

}  // namespace

void GameManager::wake() {
    // A target without children still adds an empty entry, which keeps the indices in step.
    for (Ref<Node> target : imageTargets) contents.add(followChildPath(target, {0}));
}

Ref<Node> GameManager::currentContent() const {
    const int index = multiMarkerManager ? multiMarkerManager->markerIndex : 0;
    return contents.hasIndex(index) ? contents[index] : nullptr;
}

void GameManager::update() {
    if (Input::touchCount() == 0) {
        isRotate = isScale = false;
        return;
    }
    const Ref<Node> model = followChildPath(currentContent(), {0});
    const Vec2 currPos1 = Input::touch(0).position;
    if (Input::touchCount() == 1) {
        // The start is stored only in the first frame of the gesture, so the offset counts from
        // there: a finger put down at 100 and held at 130 passes 30 in every frame.
        if (!std::exchange(isRotate, true)) prevPos1 = currPos1;
        if (model && !IsPointerOverUIObject(currPos1))
            turnByOffset(*model, axis, currPos1.x - prevPos1.x, rotationSpeed);
    } else if (Input::touchCount() == 2) {
        const Vec2 currPos2 = Input::touch(1).position;
        if (!std::exchange(isScale, true)) {
            prevPos1 = currPos1;
            prevPos2 = currPos2;
        }
        // With a switcher the content's first child is scaled, without one the content itself.
        scaleBySpread({multiMarkerManager ? model : currentContent()}, distance(prevPos1, prevPos2),
                      distance(currPos1, currPos2));
    }
}

void GameManager::rebuild(int index) {
    // Both lists are checked before anything is destroyed, so a marker without a prototype entry
    // keeps its old content.
    if (!checkIndex(contents, index, *this) || !checkIndex(contentPrefabs, index, *this)) return;
    if (contents[index]) contents[index]->destroy();
    const Ref<Node> content = contents[index] = contentPrefabs[index]->clone();
    content->setParent(imageTargets[index]);
    const Ref<MarkerFree_O> markerFree = content->get<MarkerFree_O>();
    markerFree->mTrackableBehaviour = imageTargets[index]->get<C_TrackableEventHandler>();
    markerFree->Target = Camera::main()->node().child(0);
    if (!multiMarkerManager) return;

    // The new model stays hidden until the switcher shows it, through `OnClickMarkerFree` or
    // `takeCurrent(true)`.
    content->child(0)->hide();
    if (!multiMarkerManager->buttons.hasIndex(index)) return;
    // The marker's button lies inside its content, so the old entry went with the old content and
    // is looked up in the clone. The clone's list must then be pointed at the switcher's restart
    // button.
    const Ref<Node> button = multiMarkerManager->buttons[index] = followChildPath(content, {0, 0, 2, 0, 0});
    const Ref<C_UIBtnEnable> lists = button ? button->get<C_UIBtnEnable>() : nullptr;
    if (lists && checkIndex(lists->m_objEnable, 0, *this)) lists->m_objEnable[0] = multiMarkerManager->restartButton;
}

void GameManager::OnClickResetAllContent() {
    for (int index = 0; index < imageTargets.size(); ++index) rebuild(index);
    if (multiMarkerManager) {
        setAllActive(multiMarkerManager->names, false);
        setActiveIfSet(multiMarkerManager->restartButton, false);
    }
    logInfo("Reset Completed");
}

void GameManager::OnClickResetContent() {
    if (!multiMarkerManager) return;
    if (multiMarkerManager->isTranspor) {
        setActiveIfSet(multiMarkerManager->content, false);
    } else {
        rebuild(multiMarkerManager->markerIndex);
    }
    // After a rebuild the switcher still refers to the destroyed content, so it fetches the new
    // one, unshown. When only switching, it shows the content at the current index.
    multiMarkerManager->takeCurrent(multiMarkerManager->isTranspor);
}

void MultiMarkerManager::takeCurrent(bool show) {
    if (!checkIndex(gameManager->contents, markerIndex, *this)) return;
    content = gameManager->contents[markerIndex];
    control = followChildPath(content, {0});
    if (show) setAllActive({content, control}, true);
}

void MultiMarkerManager::SetContents() {
    if (content && checkIndex(gameManager->contents, markerIndex, *this)) content = gameManager->contents[markerIndex];
}

// Leaves `control` as it was; `OnClickMarkerFree` derives it again from the content.
void MultiMarkerManager::SelectedContent(int _index) {
    if (!checkIndex(gameManager->contents, _index, *this)) return;
    markerIndex = _index;
    content = gameManager->contents[_index];
    showOnly(names, _index);
}

void MultiMarkerManager::OnClickMarkerFree() {
    if (!content) takeCurrent(false);  // a reset of all has replaced it
    control = followChildPath(content, {0});
    setActiveIfSet(control, true);
}

void MultiMarkerManager::step(int direction) {
    const int count = std::min(markerAmount, gameManager->contents.size());
    if (count < 1) return;
    setActiveIfSet(control, false);
    // Adding the count keeps the sum from going negative: of 3 markers, stepping back from 0 gives
    // (0 - 1 + 3) % 3 = 2. The clamp comes first because the index is public and may lie outside
    // the range.
    markerIndex = (clampInt(markerIndex, 0, count - 1) + direction + count) % count;
    if (isTranspor) return gameManager->OnClickResetContent();

    setActiveIfSet(content, false);
    showOnly(names, markerIndex);
    // The restart button shows only while the marker's own button is hidden.
    if (buttons.hasIndex(markerIndex) && buttons[markerIndex])
        setActiveIfSet(restartButton, !buttons[markerIndex]->active());
    takeCurrent(true);
}

}  // namespace vq::app::marker_kit
