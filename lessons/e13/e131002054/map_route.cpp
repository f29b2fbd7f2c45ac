/*
 * Runs a map activity as a sequence of steps: find the marker or go on without it, check the
 * coloured picture, choose and place a character, draw a route, watch the walk, attach a sticker,
 * draw again. Buttons, path events and polling ask for a step through `change`, which refuses
 * requests while another change is under way; `enterState` then sets up panels, tracking and input
 * for the step. The walk reports its end through a flag that `pollState` picks up. Subtitles
 * follow the spoken lines, and a separate component shrinks the held map away from the screen
 * controls.
 */
#include "lessons/e13/e131002054/map_route.h"

namespace vq::app::e131002054 {

// Reads the clip now on the source, so it must be called after the line is started. With no clip
// the 0 makes `PlayInteractiveConversation` go on without a real pause.
float RouteNarration::GetCurrentAudioLength() const {
    return audioSourceVoice && audioSourceVoice->clip() ? audioSourceVoice->clip()->length() : 0;
}

namespace {

// Relies on the order of the enum: the range covers the four lines from `eSO_01_01_03` to
// `eSO_01_02_02`. A line inserted between them is taken in too and needs its own text and height.
bool hasSubtitle(int id) { return id == eSO_01_01 || (id >= eSO_01_01_03 && id <= eSO_01_02_02); }
bool keepsSubtitle(int id) { return id == eSO_01_01_03 || id == eSO_01_02; }

}  // namespace

// A panel of no height shows nothing.
void RouteNarration::onLine(int eAudioVoice) {
    // Lines outside `hasSubtitle` leave the panel as it is instead of hiding it. `eSO_01_01`
    // counts as having a subtitle although its text is empty: its height of 0 is what closes the
    // panel when the conversation starts.
    if (!hasSubtitle(eAudioVoice) || !panelDialogueRect) return;
    if (textDialogue) textDialogue->setText(textVoice[eAudioVoice]);
    // The height serves just as a switch here: 200 and 250 both show the panel, and neither number
    // is applied as a size.
    panelDialogueRect->setActive(panelDialogueHeight[eAudioVoice] > 0);
}

void RouteNarration::update() {
    // Holding back the base update is what keeps these two prompts up; anything else the base does
    // each frame also waits until another line becomes current.
    if (keepsSubtitle(currentAudioVoice)) return;
    AudioTextController::update();
}

// The scale found on the first call is kept as the map's own size and restored on each later one,
// so a scale set on this node from elsewhere does not last.
void MapClearOfTheControls::lateUpdate() {
    if (!ownScale_) ownScale_ = node().localScale();
    // Restored before measuring, because `share` projects the picture at its present scale.
    // Measured on a map already shrunk to 0.8, the result would be relative to that smaller size
    // and the map would change size from frame to frame.
    node().setLocalScale(*ownScale_);
    if (!target || !picture || target->Tracked || !picture->activeInHierarchy()) return;
    node().setLocalScale(*ownScale_ * share());
}

float MapClearOfTheControls::share() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 1;
    // The map's rectangle on the screen at its own size, in pixels with y up.
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    // The corners of a quad one unit wide, centred on its node. Taking the least and greatest of
    // all four keeps the rectangle right even if the picture is turned.
    for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
        const Vec3 seen = camera->worldToScreen(picture->toWorldPoint(Vec3(corner.x, corner.y, 0)));
        // A corner level with or behind the camera has no usable screen position, so the map keeps
        // its own size.
        if (seen.z <= 0) return 1;
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    const Vec2 middle = (low + high) / 2, half = (high - low) / 2;
    // Both halves are divisors below; a picture seen edge-on would divide by zero.
    if (half.x <= 0 || half.y <= 0) return 1;
    float share = 1;
    for (const Ref<Node>& control : controls) {
        if (!control || !control->activeInHierarchy()) continue;
        const Ref<Canvas> canvas = Canvas::of(*control);
        // Turns canvas units into pixels: a gap of 16 at a scale factor of 1.5 keeps 24 pixels
        // free.
        const float apart = gap * (canvas ? canvas->root().scaleFactor() : 1);
        // Corner 0 is used as the lower left and corner 2 as the upper right. They are compared
        // directly with screen pixels, so the canvas's world units must be pixels.
        const auto corners = UiRect::of(*control).worldCorners();
        const Vec2 from(corners[0].x - apart, corners[0].y - apart), to(corners[2].x + apart, corners[2].y + apart);
        // The largest share that leaves the control beside the map, above it or below it.
        const float beside = std::max((middle.x - to.x) / half.x, (from.x - middle.x) / half.x);
        const float aboveOrBelow = std::max((middle.y - to.y) / half.y, (from.y - middle.y) / half.y);
        // Being clear in one direction is enough, so the larger share wins: 0.8 beside and 0.5
        // above give 0.8.
        const float clear = std::max(beside, aboveOrBelow);
        // Zero or less means the control reaches over the map's middle, where no shrinking helps,
        // so it is passed over. A value above 1 is already clear and changes nothing.
        if (clear > 0) share = std::min(share, clear);
    }
    return share;
}

// The cast is unchecked: the controller assigned to `audioTextController` must be a
// `RouteNarration`.
RouteNarration& MainController::narration() const { return static_cast<RouteNarration&>(*audioTextController); }

void MainController::wake() {
    StageControllerOf::wake();
    SetGameState(eGAME_NOT_INIT, false);
}

void MainController::wireButtons() {
    onClick(buttonHome, {this, [this] { change(eGAME_MARKER_RECOGNITION, true); }});
    onClick(buttonReTake, {this, [this] { retake(); }}, false);
    onClick(buttonUse, {this, [this] { awaitButton(buttonUse, eGAME_CHARACTER_SELECT, true); }}, false);
    onClick(buttonNext, {this, [this] { awaitButton(buttonNext, eGAME_LINE_DRAW, false); }}, false);
    onClick(buttonMarkerless, {this, [this] { markerless(); }}, false);
    const std::pair<Ref<Button>, Ref<Node>> stickers[] = {{buttoStickerDelight, stickerDelight},
                                                          {buttoStickerJoy, stickerJoy},
                                                          {buttoStickerSad, stickerSad},
                                                          {buttoStickerFear, stickerFear}};
    for (const auto& [button, sticker] : stickers) {
        onClick(button,
                {this,
                 [this, sticker] {
                     // `change` would refuse a second press by itself, but by then another sticker
                     // would already be on the map.
                     if (changing_) return;
                     // Placed before the change because entering `eGAME_STICKER_END` counts the
                     // stickers to choose its line.
                     AttachSticker(sticker);
                     change(eGAME_STICKER_END, false);
                 }},
                false);
    }
    for (const auto& [choice, model] : {std::pair{selectModelGirl, modelGirl}, std::pair{selectModelBoy, modelBoy}}) {
        choice->get<EventTrigger>()->clicked.add(
            {this, [this, choice, model](Shared<PointerEvent>) { chooseCharacter(choice, model); }});
    }
}

void MainController::start() {
    StageControllerOf::start();
    pathCreateController->OnNewCharacterPositioned.add({this, &MainController::SelectedStartPosition});
    pathCreateController->OnNewPathCreated.add({this, &MainController::MoveModelAlongLine});
    // This event is reached through the class, not through one mover, so it can outlive the
    // controller; `onDestroy` has to take the handler off again.
    PathMover::OnPathMoved().add({this, &MainController::DrawFollowFinished});
}

void MainController::onDestroy() {
    PathMover::OnPathMoved().remove({this, &MainController::DrawFollowFinished});
    StageControllerOf::onDestroy();
}

Task<> MainController::change(EGameState state, bool fade) {
    // A refused request ends silently. Callers with side effects of their own therefore test
    // `changing_` before they begin.
    if (changing_) co_return;
    changing_ = true;
    co_await SetGameState(state, fade);
    changing_ = false;
}

Task<> MainController::awaitButton(Ref<Button> button, EGameState state, bool fade) {
    if (changing_) co_return;
    button->interactable = false;
    PlayButtonSound();
    co_await change(state, fade);
    button->interactable = true;
    if (button == buttonNext) buttonNext->node().hide();
}

Task<> MainController::retake() {
    if (changing_) co_return;
    buttonReTake->interactable = false;
    // Undoes `mapHold`, which had switched tracking off; without it the marker could not be found
    // again.
    imgTargetControllerMap->setIsTrackingPossible(true);
    PlayButtonSound();
    clearPicture();
    imgTargetControllerMap->HideChilden();
    hide(buttonReTake->node(), buttonUse->node());
    co_await change(eGAME_MARKER_RECOGNITION, false);
    // `pollState` takes `Tracked` as the signal to capture, so a value left over is cleared once
    // more after the step is entered.
    imgTargetControllerMap->Tracked = false;
    buttonReTake->interactable = true;
}

// Without the printed sheet the map stays uncoloured.
Task<> MainController::markerless() {
    if (changing_) co_return;
    buttonMarkerless->interactable = false;
    PlayButtonSound();
    isGameStateLoaded = false;
    // Goes straight to the picture check, past the capture in `pollState`, so the map's children
    // have to be shown by hand.
    showMap();
    co_await change(eGAME_PICTURE_CHECK, false);
    isGameStateLoaded = true;
    buttonMarkerless->interactable = true;
    buttonMarkerless->node().hide();
}

Task<> MainController::chooseCharacter(Ref<Node> choice, Ref<Node> model) {
    if (changing_) co_return;
    const Ref<EventTrigger> trigger = choice->get<EventTrigger>();
    trigger->setEnabled(false);
    PlayButtonSound();
    // Set before the change, because `SelectedStartPosition` and `MoveModelAlongLine` do nothing
    // without a model. The model itself stays hidden until a starting point is picked.
    goTargetModel = model;
    co_await change(eGAME_CHARACTER_POSITION, true);
    trigger->setEnabled(true);
}

void MainController::playVoice(int voice) { audioTextController->PlayVoiceAndText(voice); }

void MainController::commonReset() {
    hide(selectObject, panelQuitConfirm, modelGirl, modelBoy);
    pathCreateController->setEnabled(false);
    clearPicture();
}

// What a found marker would show.
void MainController::showMap() {
    Node& map = imgTargetControllerMap->node();
    for (int i = 0; i < map.childCount(); ++i) map.child(i)->show();
}

void MainController::clearPicture() {
    mapCaptureController->ClearTexture();
    mapCaptureController->node().hide();
}

// The captured map stands still before the camera.
void MainController::mapHold() {
    arGestureController->setEnabled(false);
    // Tracking is turned off before the pose is set, so that the marker does not move the map away
    // from it. An untracked map may also be shrunk by `MapClearOfTheControls`.
    imgTargetControllerMap->Tracked = false;
    imgTargetControllerMap->setIsTrackingPossible(false);
    imgTargetControllerMap->node().setPosition(Vec3(0, 0, 1.7f));
    imgTargetControllerMap->node().setRotation(Quat());
}

void MainController::drawing(PathCreateController::InputState state) {
    mapHold();
    buttonNext->node().hide();
    // The mode is set before enabling, so a controller that was off begins with the right kind of
    // input.
    pathCreateController->inputState = state;
    pathCreateController->setEnabled(true);
}

Task<> MainController::enterState(EGameState state) {
    switch (state) {
        case eGAME_NOT_INIT:
            audioTextController->HideDialogue();
            stageMenuController->ChangeStageMenu(1);
            canvasStickerSelect->hide();
            hide(buttonMute->node(), buttonUnmute->node(), buttonCapture->node(), buttonReTake->node(),
                 buttonUse->node(), buttonNext->node());
            commonReset();
            imgTargetControllerMap->HideChilden();
            arGestureController->setEnabled(false);
            break;
        case eGAME_MARKER_RECOGNITION:
            pathCreateController->ClearLine();
            // The chosen model is stopped but not forgotten: `goTargetModel` stays set after a
            // restart, until another choice replaces it.
            if (goTargetModel) {
                if (const Ref<PathMover> mover = goTargetModel->get<PathMover>()) {
                    goTargetModel->get<Animator>()->setTrigger("Stop");
                    mover->ClearPath();
                }
            }
            // Counts down so that removing a child cannot shift one that is still to be visited.
            for (int i = stickerParent->childCount() - 1; i >= 0; --i) stickerParent->child(i)->destroy();
            arGestureController->setEnabled(false);
            canvasStickerSelect->hide();
            buttonMute->node().show();
            buttonUnmute->node().hide();
            buttonCapture->node().show();
            PlayBgm(true);
            hide(buttonReTake->node(), buttonUse->node(), buttonNext->node());
            commonReset();
            imgTargetControllerMap->HideChilden();
            imgTargetControllerMap->Tracked = false;
            imgTargetControllerMap->setIsTrackingPossible(true);
            panelMarker->show();
            stageMenuController->ChangeStageMenu(1);
            // `beforeStateChange` stops all routines, so leaving this step also cuts off the rest
            // of the conversation.
            run(PlayInteractiveConversation());
            break;
        case eGAME_PICTURE_CHECK:
            mapHold();
            panelMarker->hide();
            show(buttonReTake->node(), buttonUse->node());
            break;
        case eGAME_CHARACTER_SELECT:
            hide(buttonReTake->node(), buttonUse->node());
            mapHold();
            panelMarker->hide();
            selectObject->show();
            playVoice(eSO_01_01_03);
            // Started after the panel is shown, because the blinking ends as soon as it finds the
            // first outline's node inactive.
            run(BlinkOutline(listOutline, 1.5f));
            break;
        case eGAME_CHARACTER_POSITION:
            mapHold();
            selectObject->hide();
            drawing(PathCreateController::InputState::SELECT_POSITION);
            playVoice(eSO_01_02);
            break;
        case eGAME_LINE_DRAW_FIRST:
            drawing(PathCreateController::InputState::DRAW_PATH);
            playVoice(eSO_01_02_01);
            break;
        // Later routes use the same input as the first but without the spoken instruction.
        case eGAME_LINE_DRAW: drawing(PathCreateController::InputState::DRAW_PATH); break;
        case eGAME_LINE_FOLLOW:
            // A true left from the previous walk would make `pollState` end this one at once.
            isFollowEnd = false;
            arGestureController->setEnabled(true);
            imgTargetControllerMap->setIsTrackingPossible(true);
            pathCreateController->setEnabled(false);
            break;
        case eGAME_LINE_FOLLOW_END:
            pathCreateController->ClearLine();
            arGestureController->setEnabled(true);
            canvasStickerSelect->show();
            playVoice(eSO_01_02_02);
            break;
        case eGAME_STICKER_END:
            canvasStickerSelect->hide();
            arGestureController->setEnabled(true);
            buttonNext->node().show();
            // The newest sticker is already counted: the first and second play `eSO_01_03`, the
            // third and later ones `eSO_01_04`. A return to marker recognition empties the parent
            // and starts the count again.
            playVoice(stickerParent->childCount() < 3 ? eSO_01_03 : eSO_01_04);
            break;
    }
    co_return;
}

Task<> MainController::pollState() {
    if (changing_) co_return;
    if (gameState == eGAME_MARKER_RECOGNITION && imgTargetControllerMap->Tracked) {
        // `SetStaticPic` runs first and the texture is read after it. If either fails, the capture
        // stays hidden but the picture check still follows, where the pupil can retake.
        mapCaptureController->node().setActive(mapCaptureController->SetStaticPic() &&
                                               mapCaptureController->staticTexture);
        co_await change(eGAME_PICTURE_CHECK, false);
    } else if (gameState == eGAME_LINE_FOLLOW && isFollowEnd) {
        co_await change(eGAME_LINE_FOLLOW_END, false);
    }
}

// While the character walks or a sticker is chosen, the map turns and scales by touch whenever the marker is away.
void MainController::update() {
    StageControllerOf::update();
    const bool walking =
        gameState == eGAME_LINE_FOLLOW || gameState == eGAME_LINE_FOLLOW_END || gameState == eGAME_STICKER_END;
    // Decided anew on each update, so it overrides what `enterState` set for gestures.
    arGestureController->setEnabled(walking && !imgTargetControllerMap->Tracked);
}

void MainController::OnStageChanged(int StageNum) {
    // Ignored until a character has been chosen. `enterState` itself calls `ChangeStageMenu(1)`,
    // and the `changing_` test keeps such a call from asking for another restart during a change.
    if (StageNum != 1 || !goTargetModel || changing_) return;
    PlayButtonSound();
    change(eGAME_MARKER_RECOGNITION, true);
}

Routine MainController::PlayInteractiveConversation() {
    playVoice(eSO_01_01);
    co_await seconds(narration().GetCurrentAudioLength());
    playVoice(eSO_01_01_01);
    co_await seconds(narration().GetCurrentAudioLength());
    playVoice(eSO_01_01_02);
}

Routine MainController::BlinkOutline(List<Ref<Outline>> outlines, float lerpSpeed) {
    if (outlines.empty()) co_return;
    while (outlines[0]->node().activeInHierarchy()) {
        // One round widens the outlines from 0.5 to 3 and narrows them again, resting a second at
        // each end. At a `lerpSpeed` of 1.5 that takes about 5 seconds, and the active test above
        // is made once per round.
        for (const auto [from, to] : {std::pair{0.5f, 3.f}, std::pair{3.f, 0.5f}}) {
            for (float t = 0; t < 1;) {
                // `lerpSpeed` is the length of a sweep in seconds and must be above 0: a larger
                // value is slower. Capping at 1 makes the last width exactly `to`.
                t = std::min(1.f, t + Time::delta() * Time::scale() / lerpSpeed);
                for (const Ref<Outline>& outline : outlines) outline->width = std::lerp(from, to, t);
                co_await nextFrame();
            }
            co_await seconds(1);
        }
    }
}

void MainController::SelectedStartPosition(Vec3 point) {
    if (!goTargetModel || changing_) return;
    // Turns the drawing's axes into the map's ground plane: a point (0.2, 0.3, 0) puts the model
    // at (-0.3, 0, 0.2). The point's z is dropped.
    goTargetModel->setLocalPosition(Vec3(-point.y, 0, point.x));
    goTargetModel->setLocalEuler(Vec3(0, 90, 0));
    goTargetModel->show();
    change(eGAME_LINE_DRAW_FIRST, true);
}

void MainController::MoveModelAlongLine(List<Vec3> points) {
    if (!goTargetModel || changing_) return;
    const Ref<PathMover> mover = goTargetModel->get<PathMover>();
    // Tested before the change, since a walk without a mover would never report its end and the
    // step would not finish.
    if (!mover) return;
    // Comes before the mover is enabled, because entering the step clears `isFollowEnd`; a walk
    // that ended first would have its signal wiped.
    change(eGAME_LINE_FOLLOW, false);
    goTargetModel->get<Animator>()->setTrigger("Walk");
    mover->SetPoints(std::deque<Vec3>(points.begin(), points.end()));
    mover->isEnabled = true;
}

void MainController::DrawFollowFinished() {
    if (goTargetModel) {
        if (const Ref<PathMover> mover = goTargetModel->get<PathMover>()) {
            mover->isEnabled = false;
            goTargetModel->get<Animator>()->setTrigger("Stop");
        }
    }
    // Just raises the flag; `pollState` makes the change at its next poll, once no other change is
    // running.
    isFollowEnd = true;
}

void MainController::AttachSticker(Ref<Node> sticker) {
    if (!goTargetModel || !sticker) return;
    const Ref<Node> placed = sticker->clone(stickerParent);
    // Copies the model's local position, so the sticker parent and the model's parent must share
    // the same local frame. The lift of 0.01 keeps the sticker just above the model's ground
    // point.
    placed->setLocalPosition(goTargetModel->localPosition() + Vec3(0, 0.01f, 0));
    placed->show();
}

}  // namespace vq::app::e131002054
