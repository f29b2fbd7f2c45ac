/*
 * Runs a marker-based search in which a lens on the screen finds bacteria by a ray cast through
 * its centre. The first sighting of the marker plays an introduction, and only then does update()
 * begin casting. A hit flashes the lens, then showFound() reveals the bacterium and plays a
 * narration whose end brings up a button. Opening a description suspends the search, and the close
 * and search-again handlers resume it. _isFindStart gates the casting, while _isShowBacteria keeps
 * one find from being handled on every frame.
 */
#include "lessons/e15/e151001004/bacteria_lens.h"

#include "common/ar/window_groups.h"
#include "common/flow/sequence.h"

namespace vq::app::e151001004 {

namespace {
constexpr float quick = 0.2f;  // seconds
constexpr float lensSmall = 239, lensLarge = 477;
// Index in _audioClipList; clip 0 is the introduction.
constexpr int foundClip = 1;
}  // namespace

void BacteriaData::wake() {
    logInfo("zzzzzzz");
    _bacteriaObj->hide();
    _bacteriaImg->setSprite(_blackSprite);
    _button->setEnabled(false);
}

// Reached from showFound(), this undoes the black sprite and disabled button that wake() sets.
void BacteriaData::ChangedSprite() {
    _bacteriaImg->setSprite(_colorSprite);
    _button->setEnabled(true);
}

void StoryManager::wake() { _targetBehaviour->onStatusChanged.add({this, &StoryManager::OnTrackableStateChanged}); }

void StoryManager::onDestroy() {
    if (_targetBehaviour) _targetBehaviour->onStatusChanged.remove({this, &StoryManager::OnTrackableStateChanged});
}

// The node must be active before it fades in, but is hidden only once the fade out completes, or
// the lens would vanish at once.
void StoryManager::fadeLens(bool shown) {
    const Ref<Node> lens = &_leansImg->node();
    if (shown) {
        lens->show();
        tween::fade(_leansImg, 1, quick);
    } else {
        tween::fade(_leansImg, 0, quick).onComplete([lens] {
            if (lens) lens->hide();
        });
    }
}

// Starts from the current size, so a call during an earlier resize carries on from there. The
// tween works on Vec3, so z is a filler 0.
void StoryManager::sizeLens(float side) {
    const Ref<UiRect> rect = _leansImg->node().get<UiRect>();
    const Vec2 from = rect->sizeDelta();
    tween::value(rect, Vec3(from.x, from.y, 0), Vec3(side, side, 0), quick, [rect](Vec3 size) {
        if (rect) rect->setSizeDelta({size.x, size.y});
    });
}

// Clearing _isContentStart makes the next sighting of the marker play the introduction again.
void StoryManager::Init() {
    _isShowBacteria = _isContentStart = _isFindStart = false;
    _bacteriaFindBGImg->node().hide();
    fadeLens(false);
    for (const Ref<Image>& image : {_leansBGImg, _leansWBGImg, _descBGImg, _textBGImg}) tween::fade(image, 0, quick);
    hide(*_bacteriaBtn, *_closeBtn, *_reFindBtn);
    ArLearningWindowGroupUI::Instance()->HidePanel();
    AudioStop();
    if (_bacteria) _bacteria->BacteriaObj()->hide();
    _currentBacteriaIndex = -1;
}

// Stopping the sound alone would leave coAudioPlay() waiting, and it would still show _bacteriaBtn
// when the clip's length had passed.
void StoryManager::AudioStop() {
    if (_audioSource->clip() && _audioSource->isPlaying()) {
        _audioSource->stop();
        stopAllRoutines();
    }
}

// A bad index returns at once, so an awaiting caller goes on without a pause; a null clip waits 0
// seconds.
Routine StoryManager::coAudioPlay(int index) {
    if (!_audioClipList.hasIndex(index)) {
        logError("No narration {0}", index);
        co_return;
    }
    const Shared<AudioClip> clip = _audioClipList[index];
    _audioSource->setClip(clip);
    _audioSource->play();
    co_await seconds(clip ? clip->length() : 0);
    if (index == foundClip) _bacteriaBtn->node().show();
}

void StoryManager::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    const TrackingStatus status = _targetBehaviour->status();
    const bool found = status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
                       status == TrackingStatus::ExtendedTracked;
    if (!found) {
        _arMarkerObject->ContentHide();
        return;
    }
    logInfo("mark in : {0}", _isContentStart ? "True" : "False");
    // Losing the marker leaves the flags alone, so a later sighting shows the content again
    // instead of restarting the introduction.
    if (_isContentStart)
        _arMarkerObject->ContentShow();
    else
        run(coStartPlay());
}

Routine StoryManager::coStartPlay() {
    // Set before the narration is awaited: a change from Detected to Tracked meanwhile must not
    // start a second introduction.
    _isContentStart = true;
    ArLearningWindowGroupUI::Instance()->ShowPanel(ArLearningWindowGroupUI::MsgType::Type01,
                                                   newLineReplace(_narratorText));
    co_await coAudioPlay(0);
    ArLearningWindowGroupUI::Instance()->HidePanel();
    _bacteriaFindBGImg->node().show();
    _leansImg->node().show();
    // The search opens only when the lens has fully faded in.
    tween::fade(_leansImg, 1, 0.5f).onComplete({this, [this] { _isFindStart = true; }});
}

void StoryManager::update() {
    // The lens goes with the marker's content, whether the marker was lost or the pupil closed the content, and comes
    // back with it: it stood on the hint to show the card, with the last find in it.
    _lensHolder->setActive(_arMarkerObject->content->active());
    if (!_isFindStart) return;
    const RayHit hit = Physics::raycast(_mainCamera->screenRay(_leansImg->node().position().xy()));
    if (!hit) return;
    // The collider hit may sit on a child of the bacterium's node, hence the search through its
    // parents.
    const Ref<BacteriaData> found = hit.node->getInParent<BacteriaData>();
    if (!found) return;
    sizeLens(lensLarge);
    // A flash on its way counts as the find, or each frame of it would start another.
    const Ref<BacteriaData> last = flashing_ ? flashing_ : _bacteria;
    // With A flashing or found, another hit on A leaves the flag set and stops below; a hit on B
    // clears it and starts a new flash.
    if (last && last != found) _isShowBacteria = false;
    if (_isShowBacteria) return;
    _isShowBacteria = true;
    flashing_ = found;
    logInfo(hit.node->name());
    tween::fade(_leansWBGImg, 1, 0.5f).ease(Ease::OutQuad).onComplete({this, [this, found] { showFound(found); }});
}

void StoryManager::showFound(Ref<BacteriaData> found) {
    // If the lens has moved from A to B, A's late callback must leave B's flash recorded.
    if (flashing_ == found) flashing_ = {};
    tween::fade(_leansWBGImg, 0, 0.5f);
    tween::fade(_leansBGImg, 1, 0.5f);
    // Ends an earlier narration's wait, and has to precede run(), or it would stop the new one
    // too.
    stopAllRoutines();
    run(coAudioPlay(foundClip));
    _bacteria = found;
    _leansBGImg->setSprite(found->_bacteriaLeansSprite);
    found->ChangedSprite();
    _reFindBtn->node().show();
}

void StoryManager::OnClick_BacteriaAt(int index) {
    if (!_bacteriaDataList.hasIndex(index)) {
        logError("No bacterium {0}", index);
        return;
    }
    _currentBacteriaIndex = index;
    showDescription(_bacteriaDataList[index]);
}

void StoryManager::showDescription(Ref<BacteriaData> data) {
    if (!data) return;
    const Ref<Node> model = data->BacteriaObj();
    logInfo("button click : {0}", model->name());
    model->show();
    _bacteriaFindBGImg->node().hide();
    tween::fade(_descBGImg, 0.7f, quick);
    _textBGImg->setSprite(data->_bacteriaDescSprite);
    tween::fade(_textBGImg, 1, quick);
    _bacteriaBtn->node().hide();
    tween::fade(_leansBGImg, 0, quick);
    fadeLens(false);
    model->setLocalPosition(data->_descPostion);
    model->setLocalScale(data->_descScale);
    _closeBtn->node().show();
    _reFindBtn->node().hide();
    // Keeps update() from finding another bacterium behind the open description.
    _isFindStart = false;
    run(coAudioPlay(data->_descAudioClipIndex));
}

void StoryManager::OnClick_Cloase() {
    tween::fade(_descBGImg, 0, quick);
    sizeLens(lensSmall);
    fadeLens(true);
    tween::fade(_textBGImg, 0, quick);
    _bacteriaFindBGImg->node().show();
    if (_bacteriaDataList.hasIndex(_currentBacteriaIndex))
        _bacteriaDataList[_currentBacteriaIndex]->BacteriaObj()->hide();
    // The model picked by index and the one found with the lens can differ, so both are hidden.
    if (_bacteria) _bacteria->BacteriaObj()->hide();
    hide(*_closeBtn, *_reFindBtn);
    _isFindStart = true;
    // Without this the same bacterium could not be found twice running, since update() clears the
    // flag only for a different one.
    _isShowBacteria = false;
    AudioStop();
}

void StoryManager::OnClick_ReFind() {
    if (_bacteria) {
        // Puts back the placement that showDescription() replaces with the description's position
        // and scale.
        _bacteria->BacteriaObj()->setLocalPosition(_bacteria->_initPostion);
        _bacteria->BacteriaObj()->setLocalScale(_bacteria->_initScale);
    }
    sizeLens(lensSmall);
    fadeLens(true);
    _bacteriaBtn->node().hide();
    tween::fade(_leansBGImg, 0, quick);
    if (_bacteria) _bacteria->BacteriaObj()->hide();
    _reFindBtn->node().hide();
    _isFindStart = true;
    _isShowBacteria = false;
    // Also cancels a pending wait of the found narration, which would bring back the _bacteriaBtn
    // hidden above.
    AudioStop();
}

void StoryManager::OnClick_InitFree() {
    ArCamZoomRotation::Instance()->CamMove(_arMarkerObject->_dis, _arMarkerObject->_x, _arMarkerObject->_y, Vec3());
}

// Only logs the name of the node under the touch; the search does not depend on it.
void StoryManager::OnTouch(String, float x, float y, float, float) {
    if (const RayHit hit = Physics::raycast(Camera::main()->screenRay({x, y}))) logInfo(hit.node->name());
}

}  // namespace vq::app::e151001004
