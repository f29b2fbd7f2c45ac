/*
 * Switches a set of mountains between a marker view, a contour view and a four-piece puzzle. A
 * found marker gives the manager a current index, and each mountain compares its own index with it
 * every frame, setting itself up when it becomes current and resetting itself when it no longer
 * is. The mode buttons change the manager's panels and call the current mountain directly. In the
 * puzzle the mountain handles the pointer itself, and reports back to the manager once the last
 * piece is placed.
 */
#include "lessons/e14/e141002004/contour.h"

namespace vq::app::e141002004 {

namespace {

// The sprites of the two mode buttons.
constexpr int contourOff = 0, contourOn = 1, quizOff = 2, quizOn = 3;

}  // namespace

void ButtonManager_e141002004::start() {
    ButtonManager::start();
    pmIndex = -1;
}

// Null while no mountain is current, so the mode buttons test the result before using it.
Ref<MountCtrl_e141002004> ButtonManager_e141002004::current() const { return entryOf(contents, pmIndex); }

// The click handler is a toggle, so calling it on an open guide would close it.
void ButtonManager_e141002004::openGuide() {
    if (!isGuideOpenFlag) OnClickGuideButton();
}

void ButtonManager_e141002004::SetPMIndex(int idx) {
    // Finding the current mountain's marker again changes nothing, so its mode and puzzle progress
    // survive a lost and refound marker.
    if (idx == pmIndex) return;
    pmIndex = idx;
    isContourMode = isPuzzleMode = false;
    MarkerTrackableMode();
    SetGuideTexture(0);
    SetEventButtonTexture(0);
    showTexture(hintImage, entryOf(sectionSprites, pmIndex));
}

void ButtonManager_e141002004::MarkerTrackableMode() {
    marker_kit::setActiveIfSet(progressView, false);
    eventMode->show();
    touchGuide->hide();
    ShowGuide(true);
    openGuide();
    ShowlInfo2(false);
    hide(puzzleBox, hintButton, hintObj);
    helpButton->show();
}

void ButtonManager_e141002004::SetGuideTexture(int idx) { showTexture(guideImage, entryOf(guideTextures, idx)); }

// Code 0 lights neither button, 1 the contour button, 2 the quiz button; code 2, for example,
// picks sprites 0 and 3. Other codes leave both as they are.
void ButtonManager_e141002004::SetEventButtonTexture(int code) {
    int contour = 0, quiz = 0;
    switch (code) {
        case 0: contour = contourOff, quiz = quizOff; break;
        case 1: contour = contourOn, quiz = quizOff; break;
        case 2: contour = contourOff, quiz = quizOn; break;
        default: return;
    }
    showTexture(entryOf(eventButtons, 0), entryOf(eventButtonSprites, contour));
    showTexture(entryOf(eventButtons, 1), entryOf(eventButtonSprites, quiz));
}

void ButtonManager_e141002004::OnClickGuideButton() {
    isGuideOpenFlag = !isGuideOpenFlag;
    showTexture(guideButton, entryOf(guideButtonSprites, isGuideOpenFlag ? 0 : 1));
    marker_kit::setActiveIfSet(guideImage, isGuideOpenFlag);
}

void ButtonManager_e141002004::SetInfo2Texture(int idx) {
    showTexture(info2Img, entryOf(info2Textures, idx));
    ShowlInfo2(true);
}

void ButtonManager_e141002004::OnClickContourButton() {
    // Comes before the early return below, so a press in contour mode still switches markerless
    // mode.
    if (kept().mIsMarkerlessOn) {
        markerlessButton->hide();
        MarkerlessModeOn();
    } else {
        MarkerlessModeOff();
        if (!kept().mIsMarkerOn) markerlessButton->show();
    }
    const Ref<MountCtrl_e141002004> mountain = current();
    if (isContourMode || !mountain) return;
    mountain->SetContourMode();
    hide(touchGuide, puzzleBox, hintButton, hintObj);
    SetGuideTexture(1);
    SetEventButtonTexture(1);
    ShowlInfo2(false);
    helpButton->show();
    ShowGuide(true);
    openGuide();
    isContourMode = true;
    isPuzzleMode = false;
}

void ButtonManager_e141002004::OnClickQuizButton() {
    MarkerlessModeOff();
    const Ref<MountCtrl_e141002004> mountain = current();
    // Once the puzzle has begun, another press must not scatter the pieces again or restart the
    // count. This also holds after it is solved, until contour mode or another mountain clears the
    // flag.
    if (isPuzzleMode || !mountain) return;
    mountain->SetQuizMode();
    touchGuide->hide();
    show(puzzleBox, hintButton);
    hintObj->hide();
    SetInfo2Texture(0);
    SetEventButtonTexture(2);
    helpButton->hide();
    ShowGuide(false);
    isContourMode = false;
    isPuzzleMode = true;
}

void MountCtrl_e141002004::start() {
    if (const Ref<Node> found = findNode("ButtonManager")) btnMgr = found->get<ButtonManager_e141002004>();
    mDefaultRotation = node().rotation();
    viewportDefault = Vec3::zero;
    awayAngles = viewportCenterRot;
    mPieceDefaultPos.clear();
    // An unset piece still gets an entry, so positions and pieces share the same numbering.
    for (const Ref<Renderer>& each : mountPiece) mPieceDefaultPos.add(each ? each->node().localPosition() : Vec3());
}

Ref<Node> MountCtrl_e141002004::piece(int k) const {
    return mountPiece.hasIndex(k) && mountPiece[k] ? Ref<Node>(&mountPiece[k]->node()) : Ref<Node>();
}

void MountCtrl_e141002004::update() {
    if (!btnMgr) return;
    if (index == btnMgr->pmIndex) {
        // Set up once on becoming current; isShowObj then also lets the reset below run just once.
        if (!isShowObj) {
            ShowCountLineMount(false);
            if (anchor) anchor->setLocalPosition(centerPos);
            isShowObj = true;
        }
        // While the puzzle is unsolved the pointer drags pieces; otherwise it moves and turns the
        // whole mountain.
        if (isQuizMode && !isQuizClearMode) {
            puzzleStep();
        } else {
            MoveCtrl();
            TouchCtrl();
        }
    } else if (isShowObj) {
        reset();
    }
}

void MountCtrl_e141002004::reset() {
    hide(realMountObj, countlineMountObj, heightObj);
    isShowObj = false;
    // Undoes the quiz's hanging of the pivot under the anchor. It is detached first, so the zeros
    // place it at the world's origin.
    if (const Ref<Node> pivot = node().parent()) {
        pivot->setParent({});
        pivot->setLocalPosition(Vec3::zero);
        pivot->setLocalEuler(Vec3::zero);
    }
    node().setLocalPosition(Vec3::zero);
    node().setRotation(mDefaultRotation);
    node().setLocalScale(Vec3::one);
    isSetCenterMode = isSetBackMarkerMode = false;
    if (isQuizMode) {
        SetMountPiecesDefaultPos();
        isQuizMode = isQuizClearMode = false;
    }
}

void MountCtrl_e141002004::ShowCountLineMount(bool show) {
    marker_kit::setActiveIfSet(realMountObj, !show);
    marker_kit::setActiveIfSet(countlineMountObj, show);
}

void MountCtrl_e141002004::SetMountMatControl(int idx) {
    // The state begins at 0, so the pieces are expected to start out with material 0.
    if (idx == mountMatState) return;
    mountMatState = idx;
    for (const Ref<Renderer>& each : mountPiece) {
        if (each) each->setMaterial(entryOf(materials, idx));
    }
}

void MountCtrl_e141002004::SetMountPiecesDefaultPos() {
    for (int k = 0; k < mountPiece.size(); ++k) {
        if (const Ref<Node> shown = piece(k); shown && mPieceDefaultPos.hasIndex(k)) {
            shown->setLocalPosition(mPieceDefaultPos[k]);
        }
    }
}

void MountCtrl_e141002004::SetContourMode() {
    isQuizMode = isQuizClearMode = false;
    ShowCountLineMount(true);
    SetMountMatControl(1);
    marker_kit::setActiveIfSet(heightObj, true);
    SetMountPiecesDefaultPos();
    node().setLocalPosition(Vec3::zero);
    node().setLocalScale(Vec3::one);
    node().setLocalEuler(viewportCenterRot);
}

void MountCtrl_e141002004::SetQuizMode() {
    for (int k = 0; k < mountPiece.size(); ++k) {
        if (const Ref<Node> shown = piece(k); shown && mPieceRandomPos.hasIndex(k)) {
            shown->setLocalPosition(mPieceRandomPos[k]);
        }
    }
    if (const Ref<Node> pivot = node().parent()) {
        pivot->setParent(anchor);
        pivot->setLocalPosition(Vec3::zero);
        pivot->setLocalEuler(Vec3::zero);
    }
    node().setLocalEuler(viewportPuzzleRot);
    node().setLocalScale(Vec3::one);
    node().setLocalPosition(viewportPuzzlePos);
    // Pieces are due from the highest number down: "mount4" (3) first, "mount1" (0) last.
    clearPuzzleNum = 3;
    SetMountMatControl(0);
    ShowCountLineMount(true);
    marker_kit::setActiveIfSet(heightObj, false);
    isQuizMode = true;
}

void MountCtrl_e141002004::puzzleStep() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec2 p = Input::mousePosition();
    // Reads scrSpace when called, so a pick must store the piece's depth before it works out the
    // offset.
    const auto underPointer = [&] { return camera->screenToWorld(Vec3(p.x, p.y, scrSpace.z)); };
    if (Input::mouseDown()) {
        if (const RayHit hit = Physics::raycast(camera->screenRay(p))) {
            for (int k = 0; k < 4; ++k) {
                if (hit.node->name() == "mount" + std::to_string(k + 1)) qTouchedNum = k;
            }
        }
        // Pieces already placed stay put: with "mount4" in, clearPuzzleNum is 2 and number 3 is
        // refused.
        if (qTouchedNum > clearPuzzleNum) qTouchedNum = -1;
        if (const Ref<Node> picked = piece(qTouchedNum)) {
            scrSpace = camera->worldToScreen(picked->position());
            // Keeps the grabbed spot under the pointer; without it the piece's origin would jump
            // there.
            offset = picked->position() - underPointer();
        }
    }
    const Ref<Node> dragged = piece(qTouchedNum);
    if (!dragged) return;
    if (Input::mouseHeld(0)) dragged->setPosition(underPointer() + offset);
    if (!Input::mouseUp()) return;
    // The dragged piece lies under the pointer itself, so the box is looked for among everything the ray meets.
    Ref<Node> box;
    for (const RayHit& hit : Physics::raycastAll(camera->screenRay(p))) {
        if (hit.node && hit.node->name() == "PuzzleBox") box = hit.node;
    }
    // A piece released away from the box stays where it was dropped.
    if (box) {
        if (qTouchedNum == clearPuzzleNum) {
            if (mPieceDefaultPos.hasIndex(qTouchedNum)) dragged->setLocalPosition(mPieceDefaultPos[qTouchedNum]);
            // The fourth right piece takes the count from 0 to -1, which ends the puzzle and hands
            // the pointer back to moving the mountain.
            if (--clearPuzzleNum < 0) {
                box->hide();
                btnMgr->SetInfo2Texture(1);
                marker_kit::setActiveIfSet(heightObj, true);
                node().setLocalPosition(Vec3(0, 8, 10));
                isQuizClearMode = true;
            }
        } else if (mPieceRandomPos.hasIndex(qTouchedNum)) {
            // The wrong piece for this turn goes back to its scattered place.
            dragged->setLocalPosition(mPieceRandomPos[qTouchedNum]);
        }
    }
    // A press that hits no piece leaves the number alone, so an old one would be picked up again.
    qTouchedNum = -1;
}

void BrannokTrackableEventHandlerContour_e141002004::found() {
    ButtonManager::kept().mIsMarkerOn = true;
    // The cast is unchecked: btnMgr must be set and be this lesson's own manager.
    static_cast<ButtonManager_e141002004&>(*btnMgr).SetPMIndex(index);
    markFound();
}

Ref<Camera> Global_e141002004::camera() { return Camera::main(); }

}  // namespace vq::app::e141002004
