/*
 * Runs an AR lesson story in which a found marker opens a film, a touch starts the river steps,
 * and page buttons lead through the deep sea stages. ObjectTouchEvent turns mouse or finger input
 * into begin and end calls, and StroyManager answers them by casting a ray and acting on the name
 * of the node it hits. OnStepChanged lights a step and runs PopupCoroutine for its text and
 * narration, OnBackgroundChanged swaps contents, lights and figures, and coAnimatorController
 * times the clips; these call one another to move the story on. Shared state such as _pageNum,
 * _currentAniIndex and _currentClip joins the click handlers, the routines and the per-frame
 * update. Handlers that change page stop the running routines before they start new ones, because
 * a routine left waiting would still act on the stage that follows.
 */
#include "lessons/e16/e162002025/environment_story.h"

#include <algorithm>

#include "common/ar/window_groups.h"
#include "common/flow/sequence.h"
#include "common/media/media_download_manager.h"
#include "common/ui/panel_fade.h"

namespace vq::app::e162002025 {

namespace {

// Input is switched at once while the alpha takes the given seconds, so a group that is fading out
// already ignores clicks. The group must not be null; the popup callers check that first.
void fadeGroup(const Ref<CanvasGroup>& group, bool shown, float seconds) {
    tween::fade(group, shown ? 1 : 0, seconds);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

// The immediate counterpart of fadeGroup, for layers and bars that must be in their final state
// within the same frame.
void setGroup(const Ref<CanvasGroup>& group, bool shown) {
    group->setAlpha(shown ? 1 : 0);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace

// ---- the touch source

void ObjectTouchEvent::Listeners::remove(const Object* owner) {
    // Searches from the back, so the newest entry of this owner goes and just one entry per call.
    // A reverse iterator's base() points one element further on, hence the std::next: with three
    // entries and a match at index 1, next(last).base() is begin() + 1, the match itself. An owner
    // that is not in the list changes nothing.
    const auto last =
        std::find_if(list_.rbegin(), list_.rend(), [owner](const auto& entry) { return entry.first == owner; });
    if (last != list_.rend()) list_.erase(std::next(last).base());
}

void ObjectTouchEvent::Listeners::raise(const String& phase, float x, float y, float endX, float endY) const {
    // Walking the copy keeps the loop's iterators valid when a listener adds or removes entries.
    // Such a change counts from the next raise on.
    const auto listeners = list_;  // one may leave while they hear it
    for (const auto& [owner, listener] : listeners) listener(phase, x, y, endX, endY);
}

void ObjectTouchEvent::update() {
    // The mouse path also serves platforms where touches are reported as mouse input; returning
    // from it keeps one press from being raised twice. A begin event has no end point yet and
    // passes zeros for it, while an end event passes its position as both points.
    if (Input::touchCount() == 0 || Input::emulatesMouse()) {
        const Vec2 at = Input::mousePosition();
        if (Input::mouseDown() && !touchBegin.empty()) touchBegin.raise("begin", at.x, at.y, 0, 0);
        if (Input::mouseUp() && !touchEnd.empty()) touchEnd.raise("end", at.x, at.y, at.x, at.y);
        return;
    }
    for (const Touch& touch : Input::touches()) {
        const Vec2 at = touch.position;
        if (touch.phase == TouchPhase::Began && !touchBegin.empty()) touchBegin.raise("begin", at.x, at.y, 0, 0);
        if (touch.phase == TouchPhase::Ended && !touchEnd.empty()) touchEnd.raise("end", at.x, at.y, at.x, at.y);
    }
}

// ---- waking, the marker and the reset

void StroyManager::wake() { _targetBehaviour->onStatusChanged.add({this, &StroyManager::OnTrackableStateChanged}); }

// The touch lists are static and outlive this object, and their listeners capture this, so they
// have to be taken out here. The status handler is removed with the same object and method pair
// that wake() added.
void StroyManager::onDestroy() {
    if (_targetBehaviour) _targetBehaviour->onStatusChanged.remove({this, &StroyManager::OnTrackableStateChanged});
    ObjectTouchEvent::touchBegin.remove(this);
    ObjectTouchEvent::touchEnd.remove(this);
}

// Puts the story back to its state before the first film and can be called repeatedly: taking the
// old listeners out before adding new ones leaves one registration in each list, so a touch is not
// handled once per reset. Clearing _isVideoPlay lets the marker start the opening film again.
void StroyManager::Init() {
    ObjectTouchEvent::touchBegin.remove(this);
    ObjectTouchEvent::touchEnd.remove(this);
    const auto touched = [this](const String& phase, float x, float y, float endX, float endY) {
        OnTouch(phase, x, y, endX, endY);
    };
    ObjectTouchEvent::touchBegin.add(this, touched);
    ObjectTouchEvent::touchEnd.add(this, touched);
    HidePopup();
    _videoPlayerObj->hide();
    _isVideoPlay = false;
    _stepGroup->setAlpha(0);
    stopAllRoutines();
    stopNarration(_currentClip);
    ArLearningWindowGroupUI::Instance()->HidePanel();
    hideContents();
    for (const auto* groups : {&_stepNumGroupArray, &_stepTitleGroupArray})
        for (const Ref<CanvasGroup>& group : *groups) group->setAlpha(0);
    setGroup(_buttonGroup, false);
    hide(_buttonArray, _rightBtnObj, _leftBtnObj, _touchObjArray, _inducePointObj, _sequenceImg);
}

// The two status arguments are ignored and the current status is read from the behaviour instead.
// Detected, Tracked and ExtendedTracked all count as found. Losing the marker is only logged, so
// the story carries on without it.
void StroyManager::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    const TrackingStatus status = _targetBehaviour->status();
    if (status != TrackingStatus::Detected && status != TrackingStatus::Tracked &&
        status != TrackingStatus::ExtendedTracked) {
        logInfo("mark out");
        return;
    }
    logInfo("mark in");
    // The flag stays true after VideoStop as well, so finding the marker again in mid-story does
    // not restart the film. Init clears it.
    if (_isVideoPlay) return;
    PlayVideo(0);
    ButtonContorller(0, true);
}

// ---- the films

void StroyManager::PlayVideo(int index) {
    _moviePlayer->OnRelease();
    _moviePlayer->SetBtnViewController(false, true, false);
    const String name = index >= 0 && index < _vidioeNameArray.size() ? _vidioeNameArray[index] : String();
    _moviePlayer->SetVideoPlayerSetting(VideoSource::Url, VideoRenderMode::RenderTexture,
                                        MediaDownloadManager::Instance()->GetMediaPath(name), nullptr, false, false);
    _isVideoPlay = false;
    _videoPlayerIndex = index;
    StartVideo();
}

void StroyManager::StartVideo() {
    _isVideoPlay = true;
    _moviePlayer->OnClick_Play();
    // The player node is shown only if it is hidden, so a replay in an open player leaves the node
    // as it is.
    if (!_videoPlayerObj->active()) _videoPlayerObj->show();
}

// Where the story goes on depends on the film. Film 1 brings back button layout 1. Film 0 opens
// stage 0 with the student and the first touch object, and hides figure 0, which OnTouch asks for
// once that object is touched. Any other index just hides the player and stops the sound.
void StroyManager::VideoStop(int index) {
    _videoPlayerObj->hide();
    _audioSource->stop();
    _isVideoPlay = true;
    if (index == 1) ButtonContorller(1, true);
    if (index != 0) return;
    logInfo("VideoStop : {0}", index);
    OnBackgroundChanged(0);
    show(_scene1StudentObj, _touchObjArray[0]);
    _animatorArray[0]->node().hide();
    ButtonContorller(0, false);
}

void StroyManager::OnClickVideoClose() {
    stopAllRoutines();
    // Films other than number 2 share the ending in VideoStop. Number 2 returns to the deep sea
    // stage, and its own clean-up follows below.
    if (_videoPlayerIndex != 2) return VideoStop(_videoPlayerIndex);
    // The sea film's panel and the rubbish cycle's picture that opened it are no content stages here, so they go with
    // them: the picture left beside the two choices opened the film again over the deep sea's learning window.
    _moviePlayer->OnRelease();
    _videoPlayerObj->hide();
    hideContents();
    hide(_rightBtnObj, _leftBtnObj, _sequenceImg);
    stopNarration(_currentClip);
    OnBackgroundChanged(2);
    ButtonContorller(1, true);
}

// Routines are stopped first so that nothing timed against the earlier showing acts during the new
// one.
void StroyManager::OnClickVideoReplay() {
    stopAllRoutines();
    PlayVideo(_videoPlayerIndex);
}

// Layout 4 leaves just button 5 on while film 1 runs; VideoStop(1) later returns to layout 1.
void StroyManager::OnClickGarbagePathch() {
    PlayVideo(1);
    ButtonContorller(4, true);
}

// Hiding works on the whole group and leaves the single buttons as they were, so the index matters
// only when shown is true. Showing first makes the group visible and then applies one row of the
// table. Row 0, for example, turns button 0 on, leaves button 1 alone and turns buttons 2 to 5
// off.
void StroyManager::ButtonContorller(int index, bool shown) {
    if (!shown) {
        setGroup(_buttonGroup, false);
        return;
    }
    setGroup(_buttonGroup, true);
    // Per layout, which buttons are on (1), off (0) or left as they are (-1).
    static const int layouts[5][6] = {
        {1, -1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1}};
    // The group is already visible here, so an index outside the table shows the bar with its
    // buttons unchanged.
    if (index < 0 || index >= 5) return;
    // The second bound lets the button array be shorter than the six columns of the table.
    for (int i = 0; i < 6 && i < _buttonArray.size(); ++i) {
        if (layouts[index][i] >= 0) _buttonArray[i]->setActive(layouts[index][i] == 1);
    }
}

// ---- steps, narration and popups

Routine StroyManager::AudioPlayerCoroutine(Shared<AudioClip> clip, bool stop) {
    _audioSource->setClip(clip);
    _currentClip = clip;
    if (stop) {
        _audioSource->stop();
        co_return;
    }
    _audioSource->play();
    co_await seconds(clip ? clip->length() : 0);
}

// Numbers below the step keep their alpha, so steps already reached stay lit, while titles are
// exclusive. For step 2 the numbers from 2 up are cleared and 2 is lit again, 0 and 1 remain, and
// only title 2 shows. The step's popup runs as a separate routine, so this returns without waiting
// for the narration.
void StroyManager::OnStepChanged(int step) {
    logInfo("step : {0}", step);
    // Starting at zero for a negative step keeps the array index in range; such a step clears all
    // numbers and lights none.
    for (int i = std::max(step, 0); i < _stepNumGroupArray.size(); ++i) _stepNumGroupArray[i]->setAlpha(0);
    for (const Ref<CanvasGroup>& title : _stepTitleGroupArray) title->setAlpha(0);
    if (_stepGroup->alpha() == 0) _stepGroup->setAlpha(1);
    logInfo("OnStepChanged : {0}", step);
    run(PopupCoroutine(step, 5));
    if (step >= 0 && step < _stepNumGroupArray.size()) _stepNumGroupArray[step]->setAlpha(1);
    if (step >= 0 && step < _stepTitleGroupArray.size()) _stepTitleGroupArray[step]->setAlpha(1);
}

// Shows the text of a step, waits for its narration, then hides the text and in some steps moves
// the story on. Steps 0 to 8 pass step + 3 to narrate, so step 0 uses 3 and step 8 uses 11; step 9
// only waits. An index outside 0 to 9 narrates nothing and falls through to the final HidePopup.
Routine StroyManager::PopupCoroutine(int step, float waitTime) {
    logInfo("PopupCoroutine : {0}", step);
    if (_customEndPopup && _customEndPopup->alpha() == 1) fadeGroup(_customEndPopup, false, 0.2f);
    if (step >= 0 && step < _textArray.size()) ShowPopup(_textArray[step]);
    switch (step) {
        case 0:
            co_await narrate(3);
            HidePopup();
            co_await seconds(9);
            OnStepChanged(1);
            // The HidePopup after the switch does not take this popup away again: it acts only on
            // an alpha of exactly 1, and this fade has just begun.
            ShowPopup(_textArray[1]);
            break;
        case 1:
            _effAudioSource->setClip(_effAudioClip);
            // The effect has its own audio source and so sounds under the narration, half a second
            // after the step begins.
            _effAudioSource->playDelayed(0.5f);
            co_await narrate(4);
            HidePopup();
            co_await seconds(waitTime);
            // Awaited, not run separately, so step 2 begins only after the animation wait and the
            // stage change inside that routine are over.
            co_await coAnimatorController(0);
            OnStepChanged(2);
            break;
        case 2:
            co_await narrate(5);
            HidePopup();
            co_await seconds(waitTime);
            co_await coAnimatorController(1);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            co_await narrate(step + 3);
            HidePopup();
            break;
        case 7:
            co_await narrate(10);
            HidePopup();
            // The picture and button layout 3 appear only after the narration is finished. A page
            // change before that stops the routine, and they stay away.
            _sequenceImg->show();
            ButtonContorller(3, true);
            break;
        case 8:
            co_await narrate(11);
            HidePopup();
            break;
        case 9: co_await seconds(waitTime); break;
        default: break;
    }
    HidePopup();
}

void StroyManager::ShowPopup(const String& text) {
    // Text and panel are checked separately, so a missing one does not keep the other from being
    // updated.
    if (_customPopupText) _customPopupText->setText(newLineReplace(text));
    if (_customPopup) fadeGroup(_customPopup, true, 0.2f);
}

void StroyManager::ShowPopup() {
    // Starts only from an alpha of 0, so repeated calls do not restart a fade that is under way.
    // ShowPopupAdd works the same way.
    if (_customEndPopup && _customEndPopup->alpha() == 0) fadeGroup(_customEndPopup, true, 0.2f);
}

void StroyManager::ShowPopupAdd() {
    if (_customAddPopup && _customAddPopup->alpha() == 0) fadeGroup(_customAddPopup, true, 0.2f);
}

// Touches only popups that are fully visible. One at an alpha of 0.5, still fading in, is passed
// over, which is why OnClickBack puts the popups away by another call.
void StroyManager::HidePopup() {
    if (_customPopup && _customPopup->alpha() == 1) fadeGroup(_customPopup, false, 0.2f);
    if (_customEndPopup && _customEndPopup->alpha() == 1) fadeGroup(_customEndPopup, false, 0.2f);
    if (_customAddPopup && _customAddPopup->alpha() == 1) {
        fadeGroup(_customAddPopup, false, 0.2f);
        logInfo("customAddpopup");
    }
}

Routine StroyManager::coAudioAdd() {
    ShowPopupAdd();
    co_await narrate(13);
    HidePopup();
}

Routine StroyManager::coAudioSub() {
    ShowPopup();
    co_await narrate(12);
    HidePopup();
}

// ---- the deep sea

void StroyManager::OnClickMicroplastics() {
    _pageNum = 0;
    OnBackgroundChanged(2);
    ButtonContorller(1, false);
    _daltaTime = 0;
    _currentAniIndex = 1;
    run(coMicroplastics());
}

Routine StroyManager::coMicroplastics() {
    co_await seconds(_delayTime);
    // Index 0 tells update() to close the window and clear its timer before the figure moves.
    _currentAniIndex = 0;
    co_await coAnimatorController(2);
    co_await PopupCoroutine(4, 5);
    // On the first visit the way forward opens only here, after step 4 has been narrated to its
    // end.
    _rightBtnObj->show();
}

// Each press stops the routines of the page being left, then sets the stage before running the new
// page's routines, since wake() skips a figure whose node is not active. Page 1 uses stage 3, page
// 2 stage 4, page 3 stage 5 and page 4 stage 6.
void StroyManager::OnClickRightBtn() {
    hide(_touchObjArray, _sequenceImg);
    stopAllRoutines();
    _currentAniIndex = 0;
    ++_pageNum;
    logInfo("page Num : {0}", _pageNum);
    switch (_pageNum) {
        case 1:
            _leftBtnObj->show();
            HidePopup();
            stopNarration(_audioClipArray[4]);
            _currentAniIndex = 3;
            // The index goes through 0 to 3 within this one call, so update() gets no frame in
            // which to clear the timer; it is cleared here to give the window its full time.
            _daltaTime = 0;
            OnBackgroundChanged(3);
            run(coAnimatorController(3));
            break;
        case 2:
            _inducePointObj->hide();
            OnBackgroundChanged(4);
            run(coAnimatorController(4));
            run(PopupCoroutine(6, 5));
            break;
        case 3:
            _rightBtnObj->hide();
            OnBackgroundChanged(5);
            run(coAnimatorController(8));
            run(PopupCoroutine(7, 5));
            break;
        case 4:
            _rightBtnObj->hide();
            // Stage 6 turns the button bar on with layout 3, so the call that hides the bar has to
            // come after this one.
            OnBackgroundChanged(6);
            // At the table the way there goes: a second press would cancel the closing popups.
            ButtonContorller(1, false);
            run(coAnimatorController(7));
            run(PopupCoroutine(8, 5));
            break;
        default: break;
    }
}

// The mirror of OnClickRightBtn, with _pageNum already lowered when the switch reads it: a press
// on page 2 runs case 1. Page 0 starts the whole deep sea introduction again, with its learning
// window.
void StroyManager::OnClickLeftBtn() {
    hide(_touchObjArray, _sequenceImg);
    stopAllRoutines();
    ButtonContorller(1, false);
    _currentAniIndex = 0;
    --_pageNum;
    logInfo("page Num : {0}", _pageNum);
    switch (_pageNum) {
        case 0:
            _inducePointObj->hide();
            HidePopup();
            stopNarration(_currentClip);
            _leftBtnObj->hide();
            OnBackgroundChanged(2);
            // Unlike on the first visit, the way forward is open at once and does not wait for the
            // narration.
            _rightBtnObj->show();
            _currentAniIndex = 1;
            run(coMicroplastics());
            break;
        case 1:
            HidePopup();
            stopNarration(_currentClip);
            _currentAniIndex = 3;
            OnBackgroundChanged(3);
            run(coAnimatorController(3));
            break;
        case 2:
            HidePopup();
            _rightBtnObj->show();
            OnBackgroundChanged(4);
            run(coAnimatorController(4));
            run(PopupCoroutine(6, 5));
            break;
        case 3:
            _rightBtnObj->hide();
            HidePopup();
            OnBackgroundChanged(5);
            run(coAnimatorController(8));
            run(PopupCoroutine(7, 5));
            break;
        default: break;
    }
}

// One resting view shared by stage 5 and the way back. The second call takes the same three values
// in another order, with 17 first, as OnClickReturn passes _dis before _x and _y.
void StroyManager::restCamera() {
    ArCamZoomRotation::Instance()->CameraInforChage(-42, 30, 17, 5, 20);
    ArCamZoomRotation::Instance()->CamMove(17, -42, 30, Vec3());
}

void StroyManager::OnClickBack() {
    // A film left open goes with the way back, as its close button would take it: the bar is left to itself.
    if (_videoPlayerObj->active()) {
        _moviePlayer->OnRelease();
        _videoPlayerObj->hide();
    }
    // These three are not handled by OnBackgroundChanged, so they would stay on screen after the
    // stage changes.
    hide(_rightBtnObj, _leftBtnObj, _sequenceImg);
    // The deep sea's learning window goes too, also while it still fades in: the routine that hides it stops here.
    _currentAniIndex = 0;
    const Ref<ArLearningWindowGroupUI> window = ArLearningWindowGroupUI::Instance();
    window->HidePanel();
    if (const Ref<CanvasGroup> group = window->canvasGroup; group && group->alpha() > 0 && group->interactable) {
        fadePanel(*group, false);
    }
    restCamera();
    // Also a popup still fading in: the routine that would have hidden it after its narration stops here.
    for (const Ref<CanvasGroup>& popup : {_customPopup, _customEndPopup, _customAddPopup}) putPanelAway(popup);
    // Without this a waiting routine could still act after the way back; coAnimatorController(3),
    // for one, would show its touch object once its clip is over.
    stopAllRoutines();
    OnBackgroundChanged(1);
    hide(_contentObjArray[4], _contentObjArray[5]);
    stopNarration(_currentClip);
    ButtonContorller(1, true);
    // Taken before the story's first step, as during the opening film: the river's steps, as the way there lights them.
    if (_stepGroup->alpha() == 0) {
        // Set by hand because OnStepChanged would also run PopupCoroutine and start a narration.
        // Numbers 0 to 2 and title 2 are the picture that reaching step 2 leaves behind.
        for (int i = 0; i <= 2 && i < _stepNumGroupArray.size(); ++i) _stepNumGroupArray[i]->setAlpha(1);
        for (int i = 0; i < _stepTitleGroupArray.size(); ++i) _stepTitleGroupArray[i]->setAlpha(i == 2 ? 1 : 0);
        _stepGroup->setAlpha(1);
    }
}

void StroyManager::OnClickReturn() {
    ArCamZoomRotation::Instance()->CamMove(_arMarkerObject->_dis, _arMarkerObject->_x, _arMarkerObject->_y, Vec3());
}

// ---- the learning window and the touches

void StroyManager::update() {
    logInfo("currentAniIndex : {0}", _currentAniIndex);
    const Ref<ArMarkerBasicMsgWindowGroupUI> hint = ArMarkerBasicMsgWindowGroupUI::find();
    const bool hintShows = hint && hint->canvasGroup && hint->canvasGroup->alpha() > 0;
    if (_popupLayer) _popupLayer->setAlpha(hintShows ? 0 : 1);
    // Not while the hint fades out as the card is found: the opening film's close button comes at once.
    if (_stageLayer) setGroup(_stageLayer, !(hintShows && hint->canvasGroup->interactable));
    const Ref<ArLearningWindowGroupUI> window = ArLearningWindowGroupUI::Instance();
    // Only 1 and 3 ask for the window. Any other value also resets the timer, so the next request
    // starts counting from zero.
    if (_currentAniIndex != 1 && _currentAniIndex != 3) {
        _daltaTime = 0;
        window->HidePanel();
        return;
    }
    _daltaTime += Time::delta();
    // Once the time is up the window stays closed even if the index is still 1 or 3. With a
    // _delayTime of 5, frames up to just under 5 seconds show it.
    if (_daltaTime >= _delayTime) return window->HidePanel();
    // Index 1 picks text 9 and index 3 picks text 10.
    const String& text = _textArray[_currentAniIndex == 1 ? 9 : 10];
    window->ShowPanel(ArLearningWindowGroupUI::MsgType::Type02, newLineReplace(text));
}

// Registered for both begin and end, and the phase is only logged, so press and release each cast
// a ray from their own position.
void StroyManager::OnTouch(const String& phase, float x, float y, float, float) {
    logInfo("OnTouch : {0}", phase);
    const bool deepSea = _contentObjArray.size() > 2 && _contentObjArray[2]->activeInHierarchy();
    // While the deep sea content is active its own camera, if set, draws the ray; otherwise the
    // main camera does. The ray must come from the camera that shows the object, or it would miss
    // what was touched.
    const Ref<Camera> camera = deepSea && _calderCamera ? _calderCamera : Camera::main();
    if (!camera) return;
    const RayHit hit = Physics::raycast(camera->screenRay(Vec2(x, y)));
    if (!hit) return;
    const Ref<Node> touched = hit.node;
    logInfo("touch obj : {0}", touched->name());
    // The node is hidden before its name is compared, so one that matches none of the names
    // disappears as well.
    touched->hide();
    const String& name = touched->name();
    // The names are matched as substrings and the first match wins, so a node name with a prefix
    // or suffix still works, and the order of the branches matters if one name contains another.
    if (name.find(TOUCH_OBJ_NAME_01) != String::npos) {
        _scene1StudentObj->hide();
        showFigure(0);
        OnStepChanged(0);
    } else if (name.find(TOUCH_OBJ_NAME_02) != String::npos) {
        run(coAnimatorController(2));
        run(PopupCoroutine(4, 5));
        _rightBtnObj->show();
    } else if (name.find(TOUCH_OBJ_NAME_03) != String::npos) {
        stopAllRoutines();
        // Undoes the placing done by coAnimatorController(3): position 1 and a scale of 0.2 become
        // position 0 and full size, while the whole content slides to the second deep sea position
        // in half a second.
        _planktonAni03Trans->setLocalPosition(_planktonEat03ObjPosArray[0]);
        _planktonAni03Trans->setLocalScale(Vec3(1, 1, 1));
        _planktonAni04Trans->setLocalPosition(_planktonEat04ObjPosArray[0]);
        _planktonAni04Trans->setLocalScale(Vec3(1, 1, 1));
        tween::moveLocal(_contentObjArray[2], _deepSeaPosArray[1], 0.5f);
        _animatorArray[3]->play("Eat_D");
        _animatorArray[4]->play("Eat_D");
        run(PopupCoroutine(5, 5));
    } else if (name.find(TOUCH_OBJ_NAME_04) != String::npos) {
        _animatorArray[6]->play("Eat_F");
    } else if (name.find(TOUCH_OBJ_NAME_05) != String::npos) {
        run(coAnimatorController(8));
    }
}

// ---- stages and figures

void StroyManager::hideFigures() {
    for (const Ref<Animator>& figure : _animatorArray) figure->node().hide();
}

// The animator is enabled just long enough for a step of zero length and then switched off, so the
// figure stands still until something enables it again.
void StroyManager::holdFirstPose(int index) {
    const Ref<Animator>& figure = _animatorArray[index];
    figure->setEnabled(true);
    figure->advance(0);
    figure->setEnabled(false);
}

void StroyManager::wake(int index) {
    const Ref<Animator>& figure = _animatorArray[index];
    // A figure that its stage has not shown is left alone, so the stage has to be set before this
    // is called.
    if (!figure->node().active()) return;
    figure->setEnabled(true);
    figure->advance(0);
}

// Hides all contents and lights first, so each case only names what it shows. Stages 0 and 1 use
// the content of the same number, stages 2 to 4 share content 2 at different positions, stage 5
// uses content 3 and stage 6 content 4.
void StroyManager::OnBackgroundChanged(int stage) {
    logInfo("OnBackgroundChanged : {0}", stage);
    hideContents();
    hide(_lightObjArray);
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    // Shared ending of the free-looking deep sea stages: it lifts the rotation clamp that stages 0
    // and 1 set. An unknown stage gets it too, without a change of position or figures.
    const auto deepSeaEnd = [&] {
        camera->IsClampedRotAngle = false;
        _lightObjArray[1]->show();
        _contentObjArray[2]->show();
    };
    switch (stage) {
        case 0:
        case 1:
            camera->IsClampedRotAngle = true;
            camera->clampedValueX = Vec2(-180, 180);
            camera->clampedValueY = Vec2(20, 50);
            _lightObjArray[1]->hide();
            _lightObjArray[0]->show();
            logInfo("OnBackgroundChanged 01 : {0}", stage);
            _contentObjArray[stage]->show();
            if (stage == 1) showFigure(1);
            break;
        case 2:
            _lightObjArray[1]->show();
            _lightObjArray[0]->hide();
            _contentObjArray[2]->setLocalPosition(_deepSeaPosArray[0]);
            _contentObjArray[2]->show();
            hideFigures();
            showFigure(2);
            // The figure waits motionless behind the learning window until coAnimatorController(2)
            // wakes it.
            holdFirstPose(2);
            break;
        case 3:
            _contentObjArray[2]->setLocalPosition(_deepSeaPosArray[0]);
            hideFigures();
            showFigure(3);
            showFigure(4);
            deepSeaEnd();
            break;
        case 4:
            _contentObjArray[2]->setLocalPosition(_deepSeaPosArray[2]);
            hideFigures();
            showFigure(5);
            showFigure(6);
            deepSeaEnd();
            break;
        case 5:
            _lightObjArray[0]->show();
            hideFigures();
            showFigure(7);
            showFigure(9);
            // Evaluates the starting pose before the animator is switched off;
            // coAnimatorController(8) enables it again.
            _animatorArray[9]->advance(0);
            _animatorArray[9]->setEnabled(false);
            restCamera();
            _contentObjArray[3]->show();
            break;
        case 6:
            _lightObjArray[0]->show();
            camera->CameraInforChage(18, 33, 0, 0, 3);
            _contentObjArray[4]->show();
            _contentObjArray[4]->setLocalPosition({0.35f, -1.07f, 1.63f});
            hideFigures();
            showFigure(8);
            ButtonContorller(3, true);
            break;
        default: deepSeaEnd(); break;
    }
}

// Plays or times the animation for one index and finishes when that part is over, so a caller can
// await it to chain steps or run it beside a popup. The index selects a case here and is not
// always the number of the figure: case 4 works on figures 5 and 6.
Routine StroyManager::coAnimatorController(int index) {
    logInfo("coAnimatorController : {0}", index);
    if (index >= 2) logInfo("coAnimatorController 01 : {0}", index);
    const String timing = _animatorNameArray.size() > 1 ? _animatorNameArray[1] : String();
    switch (index) {
        case 0: {
            // The wait ends 27 seconds before the clip does: a clip of 40 seconds gives 13.
            const float wait = _animatorArray[0]->clipLength(timing) - 27;
            logInfo("ani len : {0}", wait);
            co_await seconds(wait);
            // The wait below is as long as the fade, so the step and stage change while the cover
            // is up. FadeIn starts FadeOut by itself when it completes.
            FadeIn();
            co_await seconds(_fadeDuration);
            OnStepChanged(3);
            OnBackgroundChanged(1);
            break;
        }
        case 1: {
            logInfo("coAnimatorController index : {0}", 1);
            _animatorArray[1]->speed = 2;
            const float wait = _animatorArray[1]->clipLength(timing) - 10;
            logInfo("ani len : {0}", wait);
            co_await seconds(wait);
            // Awaited so that the buttons appear only after step 3 has been narrated.
            co_await PopupCoroutine(3, 5);
            ButtonContorller(1, true);
            break;
        }
        case 2:
            if (_animatorArray[2]->node().active()) wake(2);
            break;
        case 3:
            _planktonAni03Trans->setLocalPosition(_planktonEat03ObjPosArray[1]);
            _planktonAni03Trans->setLocalScale(Vec3(0.2f, 0.2f, 0.2f));
            _planktonAni04Trans->setLocalPosition(_planktonEat04ObjPosArray[1]);
            _planktonAni04Trans->setLocalScale(Vec3(0.2f, 0.2f, 0.2f));
            wake(3);
            wake(4);
            // The touch object and its pointer come only after the approach clip, so the figures
            // cannot be touched before they arrive. Setting the index to 0 afterwards closes the
            // learning window if it is still open.
            co_await seconds(_animatorArray[3]->clipLength("Eat_before"));
            show(_inducePointObj, _touchObjArray[2]);
            _daltaTime = 0;
            _currentAniIndex = 0;
            break;
        case 4: {
            const Ref<Animator>& figure = _animatorArray[6];
            if (_animatorArray[5]->node().active()) _animatorArray[5]->setEnabled(true);
            logInfo("{0} /// {1}", figure->node().name(), figure->node().active());
            if (figure->node().active()) figure->setEnabled(true);
            figure->rebind();
            figure->play("Eat_before_1");
            co_await seconds(figure->clipLength("Eat_before_1"));
            _touchObjArray[3]->show();
            break;
        }
        case 5:
            _animatorArray[3]->play("Eat_D");
            _animatorArray[4]->play("Eat_D");
            co_await seconds(_animatorArray[4]->clipLength("Eat_D"));
            _rightBtnObj->show();
            break;
        case 6:
            wake(6);
            _animatorArray[6]->play("Eat_F");
            co_await seconds(_animatorArray[6]->clipLength("Eat_F"));
            _rightBtnObj->show();
            break;
        case 7:
            _animatorArray[7]->play("Eat");
            // Five seconds are added to the clip, so a clip of 7 seconds waits 12. The two closing
            // popups then follow one after the other because each is awaited.
            co_await seconds(_animatorArray[7]->clipLength("Eat") + 5);
            co_await coAudioAdd();
            co_await coAudioSub();
            break;
        case 8:
            _animatorArray[7]->play("Eat");
            // Stage 5 left this animator switched off, so it has to be enabled for the clip to
            // run. The wait below follows the clip of figure 7 alone.
            _animatorArray[9]->setEnabled(true);
            _animatorArray[9]->play("family_eat_ani");
            co_await seconds(_animatorArray[7]->clipLength("Eat"));
            break;
        default: break;
    }
}

// Covers the screen and uncovers it again in one call, since the end of the first tween starts the
// second. Raycasts are blocked from full cover until FadeOut has completed, so touches on what
// lies behind are held off during the uncovering.
void StroyManager::FadeIn() {
    tween::fade(_fadeGroup, 1, _fadeDuration).onComplete([this] {
        _fadeGroup->interactable = true;
        _fadeGroup->blocksRaycasts = true;
        FadeOut();
    });
}

void StroyManager::FadeOut() {
    tween::fade(_fadeGroup, 0, _fadeDuration).onComplete([this] {
        _fadeGroup->interactable = false;
        _fadeGroup->blocksRaycasts = false;
    });
}

}  // namespace vq::app::e162002025
