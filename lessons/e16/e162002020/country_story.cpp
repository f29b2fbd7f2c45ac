/*
 * Drives a marker lesson from its narrated card menu through a country's screen to its quiz and
 * back. Finding the marker starts the introduction; a tapped card runs PlayContentCoroutine, which
 * ends in ShowContent unless the next button gets there first. Opening the three panels brings up
 * the quiz and back buttons, and OnClickBackBtn resets the country and shows the menu again.
 * _currentPlayIndex and _clickCount carry the chosen country and its model stage between button
 * calls. Narration runs as routines that stopNarration ends, so it has to come before a new
 * sequence is started.
 */
#include "lessons/e16/e162002020/country_story.h"

#include <cmath>

#include "common/flow/sequence.h"
#include "common/media/media_download_manager.h"

namespace vq::app::e162002020 {

namespace {

void setGroup(const Ref<CanvasGroup>& group, bool shown) {
    group->setAlpha(shown ? 1 : 0);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

/// A fade takes over from one still running on the group, which would otherwise end later at its own alpha.
void fadeGroup(const Ref<CanvasGroup>& group, bool shown, float seconds) {
    tween::kill(group);
    tween::fade(group, shown ? 1 : 0, seconds);
    // Input switches at once while the alpha is still moving, so a group on its way out takes no
    // more taps.
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

// Moves both offsets by the same amount, so the card keeps its size. PlayContentCoroutine shifts
// by -200 and Init by 200, which cancel out.
void shiftCard(const Ref<MenuItemIndex>& card, float by) {
    UiRect& rect = UiRect::of(card->node());
    rect.setOffsetMin(rect.offsetMin() + Vec2(by, 0));
    rect.setOffsetMax(rect.offsetMax() + Vec2(by, 0));
}

Ref<Button> buttonOf(const Ref<MenuItemIndex>& card) { return card->node().get<Button>(); }

}  // namespace

// ---- the marks and the turning model

Routine OXImagePopUp::blink() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    if (!group) co_return;
    group->setAlpha(0);
    co_await tween::fade(group, 1, 0.5f);
    co_await seconds(0.5f);
    tween::fade(group, 0, 0.5f);
    // Blinking starts from onEnable, so the mark has to be hidden again before another show can
    // set it off.
    node().hide();
}

void RotateObject::onMouseDown() {
    _isRotate = true;
    _mouseReference = Input::mousePosition();
}

void RotateObject::physicsStep() {
    if (!_isRotate) return;
    _mouseOffset = Input::mousePosition() - _mouseReference;
    // Sideways and upward movement add up to one turn: at sensitivity 1, a move of (10, 5) gives
    // -15.
    _rotation.y = -(_mouseOffset.x + _mouseOffset.y) * _sensitivite;
    node().rotate(_rotation);
    // Moving the reference on each step makes the offset the movement since the last step.
    // Measured from the press instead, a pointer held still would keep turning the model.
    _mouseReference = Input::mousePosition();
}

// ---- waking, the marker and the reset

void StoryManager::wake() {
    // Both subscriptions are undone in onDestroy with the same owner; one left behind would call
    // into a destroyed manager.
    _targetBehaviour->onStatusChanged.add({this, &StoryManager::OnTrackableStateChanged});
    SliderUPEvent::OnPointerUpEvent.add(this, [this] { OnPointerUp(); });
}

void StoryManager::onDestroy() {
    if (_targetBehaviour) _targetBehaviour->onStatusChanged.remove({this, &StoryManager::OnTrackableStateChanged});
    SliderUPEvent::OnPointerUpEvent.remove(this);
}

void StoryManager::start() {
    _isStart = false;
    Init();
}

void StoryManager::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    // Reads the status from the target itself and ignores the arguments.
    const TrackingStatus status = _targetBehaviour->status();
    const bool found = status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
                       status == TrackingStatus::ExtendedTracked;
    if (!found) {
        logInfo("maker out");
        // A lost marker moves the content aside instead of hiding it, and the narration runs on.
        _content->setLocalPosition({-3.5f, 0, 0});
        return;
    }
    logInfo("maker in");
    _content->setLocalPosition({0, 0, 0});
    // _isStart keeps a marker that is lost and found again from starting the introduction twice.
    if (!_isStart) run(StartContentCoroutine());
}

// Looks up by _index, which is not the position in the list. The first match wins, and callers
// must handle the null for an unknown index.
sContentData* StoryManager::entry(int index) {
    for (sContentData& data : _contentDataList) {
        if (data._index == index) return &data;
    }
    return nullptr;
}

// Puts everything back to the state before a country was chosen, with the cards hidden too;
// whoever wants the menu calls showMenu afterwards.
void StoryManager::Init() {
    _scrollRect->setEnabled(true);
    logInfo("Init : {0}", currentPage());
    stopNarration();
    for (const Ref<CanvasGroup>& group : _menuItemCanvasGroupArray) setGroup(group, false);
    for (sContentData& data : _contentDataList) {
        data._contentObj->hide();
        setGroup(data._contentUIGroup, false);
        hide(data._quizBtnObj, data._backBtnObj, data._guideImgObj);
        show(data._buttonArray);
        if (data._animator) data._animator->setEnabled(false);
    }
    // Undoes the shift made by PlayContentCoroutine. The current page is still the chosen card,
    // because only the middle card can be tapped and scrolling is off while a country is open. The
    // flag keeps the first Init from moving a card that was never shifted.
    if (_isContentStart && currentPage() < _menuItemArray.size()) {
        shiftCard(_menuItemArray[currentPage()], 200);
        _isContentStart = false;
    }
    for (const Ref<MenuItemIndex>& card : _menuItemArray) {
        card->node().setLocalScale(Vec3(1, 1, 1));
        buttonOf(card)->setEnabled(true);
    }
    setGroup(_nextBtnGroup, false);
    setGroup(_customPopupGroup, false);
}

// ---- narration and the popup

void StoryManager::stopNarration() {
    // The stop branch contains no wait, and this relies on run entering it at once, before the
    // next line ends the routines.
    run(OnAudioPlayCoroutine(_currentAudioIndex, true));
    // Ends the sequence waiting on a clip's length, which would otherwise go on to its next clip
    // or to ShowContent. New routines must be started after this call, or they end with the rest.
    stopAllRoutines();
}

Routine StoryManager::OnAudioPlayCoroutine(int index, bool stop) {
    // An index outside the list gives an empty clip and a wait of zero, so a sequence moves on
    // instead of failing.
    const Shared<AudioClip> clip = index >= 0 && index < _audioClipArray.size() ? _audioClipArray[index] : nullptr;
    _audioSource->setClip(clip);
    _currentAudioIndex = index;
    if (stop) {
        _audioSource->stop();
        co_return;
    }
    _audioSource->play();
    if (index >= 0 && index < _textArray.size()) ShowPopup(_textArray[index]);
    co_await seconds(clip ? clip->length() : 0);
}

void StoryManager::ShowPopup(const String& text) {
    _msgText->setText(newLineReplace(text));
    // While the popup is visible or still fading, only its text changes and no new fade starts.
    if (_customPopupGroup->alpha() != 0) return;
    fadeGroup(_customPopupGroup, true, 0.2f);
}

void StoryManager::HidePopup() {
    if (_customPopupGroup->alpha() != 1) return;
    fadeGroup(_customPopupGroup, false, 0.2f);
}

// ---- the introduction and the menu

void StoryManager::showMenu() {
    for (const Ref<CanvasGroup>& group : _menuItemCanvasGroupArray) setGroup(group, true);
}

Routine StoryManager::StartContentCoroutine() {
    // Set before the first wait, so that a marker change during the narration finds the
    // introduction already started.
    _isStart = true;
    showMenu();
    logInfo("StartContentCoroutine");
    OnCurrentPageScale();
    co_await OnAudioPlayCoroutine(0, false);
    co_await OnAudioPlayCoroutine(1, false);
    ShowPopup(_textArray[9]);
    co_await seconds(3);
    HidePopup();
}

void StoryManager::OnCurrentPageScale() {
    const int current = currentPage();
    logInfo("currentPage : {0}", current);
    const List<Ref<Node>> pages = _horizontalScrollSnap->pages();
    for (int i = 0; i < pages.size(); ++i) {
        tween::scale(pages[i], 1, 0.1f);
        if (const Ref<Button> button = pages[i]->get<Button>()) button->interactable = i == current;
    }
    // Covers an empty menu: with no pages, current is 0 and there is nothing to enlarge.
    if (current >= pages.size()) return;
    tween::scale(pages[current], 1.2f, 0.1f);
    pages[current]->setSiblingIndex(pages[current]->siblingIndex() + 5);
}

void StoryManager::PageChange(int page) {
    logInfo("Scroll Snap page changed to {0}", page);
    logInfo("PageChange");
    OnCurrentPageScale();
}

// ---- a country

void StoryManager::OnClickMenuItem(int index) {
    _scrollRect->setEnabled(false);
    logInfo("{0}", index);
    _currentPlayIndex = index;
    // The quiz has to be earned anew on each visit, so the panels opened last time no longer
    // count.
    for (bool& opened : _isBtnClickArray) opened = false;
    _isContentStart = true;
    stopNarration();
    run(PlayContentCoroutine(index));
}

Routine StoryManager::PlayContentCoroutine(int index) {
    for (const Ref<MenuItemIndex>& card : _menuItemArray) {
        // Every card's button goes off, the chosen one's included, so a second tap cannot shift
        // the card by another 200.
        buttonOf(card)->setEnabled(false);
        if (card->_index != index) {
            setGroup(card->node().get<CanvasGroup>(), false);
            continue;
        }
        shiftCard(card, -200);
        tween::scale(card->node(), 1.5f, 0.5f);
    }
    setGroup(_nextBtnGroup, true);
    // The country index also selects the clip and popup text: country 2 plays clip 2, then the
    // shared clip 3. A country's index must therefore keep clear of the entries used by the
    // introduction.
    co_await OnAudioPlayCoroutine(index, false);
    co_await OnAudioPlayCoroutine(3, false);
    ShowContent(index);
}

void StoryManager::OnClickNextBtn() {
    logInfo("OnClickNextBtn :: _currentPlayIndex : {0}", _currentPlayIndex);
    // Also ends PlayContentCoroutine, which would otherwise call ShowContent a second time when
    // its clips run out.
    stopNarration();
    ShowContent(_currentPlayIndex);
}

void StoryManager::OnClickReturn() {
    ArCamZoomRotation::Instance()->CamMove(_arMarkerObject->_dis, _arMarkerObject->_x, _arMarkerObject->_y, Vec3());
}

void StoryManager::ShowContent(int index) {
    HidePopup();
    setGroup(_nextBtnGroup, false);
    for (int i = 0; i < _contentDataList.size(); ++i) {
        sContentData& data = _contentDataList[i];
        // Runs for each entry before the index test, so players of other countries are released
        // too.
        data._moviePlayer->OnRelease();
        if (data._index != index) continue;
        OnClickReturn();
        const int models = data._modelDataArray.size();
        if (data._slider) {
            show(data._modelDataArray);
            // Stages open finished: five models put both the slider and the button count at 4.
            data._slider->setValue(float(models - 1));
            _clickCount = models - 1;
        }
        if (index == 8 && models > 0) data._modelDataArray[0]->hide();
        // Leaves the same models as showStage does for the last stage: of five, 0, 3 and 4.
        if (index == 6 && models > 2) hide(data._modelDataArray[1], data._modelDataArray[2]);
        data._contentObj->show();
        setGroup(data._contentUIGroup, true);
        for (const Ref<UiRect>& panel : {data._popup01Trans, data._popup02Trans, data._popup03Trans})
            panel->node().setLocalPosition({1731, 0, 0});
        data._moviePlayer->SetBtnViewController(true, false, true);
        data._moviePlayer->SetVideoPlayerSetting(VideoSource::Url, VideoRenderMode::RenderTexture,
                                                 MediaDownloadManager::Instance()->GetMediaPath(data._videoName),
                                                 nullptr, false, false);
        data._guideImgObj->show();
        // Uses the list position, not _index, so the card groups must be in the same order as
        // _contentDataList.
        if (i < _menuItemCanvasGroupArray.size()) setGroup(_menuItemCanvasGroupArray[i], false);
    }
}

// Slides the chosen panel in to 638 and the other two out to 1731, and closes the quiz, which
// never shares the screen with an open panel. Opening the same panel twice sets the same flag and
// brings the quiz no nearer.
void StoryManager::openPanel(int index, int panel, const char* log) {
    logInfo("{0}{1}", log, index);
    sContentData* data = entry(index);
    if (!data) return;
    _isBtnClickArray[panel] = true;
    const Ref<UiRect> panels[] = {data->_popup01Trans, data->_popup02Trans, data->_popup03Trans};
    for (int i = 0; i < 3; ++i) tween::moveLocalX(panels[i], i == panel ? 638 : 1731, 0.5f);
    fadeGroup(data->_quizGroup, false, 0.8f);
    ShowQuizBtn(index);
}

void StoryManager::ShowQuizBtn(int index) {
    if (!(_isBtnClickArray[0] && _isBtnClickArray[1] && _isBtnClickArray[2])) return;
    sContentData* data = entry(index);
    if (!data) return;
    show(data->_quizBtnObj, data->_backBtnObj);
    data->_guideImgObj->hide();
}

void StoryManager::OnClickQuizBtn(int index) {
    sContentData* data = entry(index);
    if (!data) return;
    for (const Ref<UiRect>& panel : {data->_popup01Trans, data->_popup02Trans, data->_popup03Trans})
        tween::moveLocalX(panel, 1731, 0.5f);
    fadeGroup(data->_quizGroup, true, 0.8f);
}

void StoryManager::OnClickAnswer(int position) {
    sContentData* data = entry(_currentPlayIndex);
    if (!data) return;
    if (position != data->_quizCorrectIndex) {
        _audioSource->playOneShot(_effAudioClipArray[1]);
        OX[1]->show();
        return;
    }
    _audioSource->playOneShot(_effAudioClipArray[0]);
    OX[0]->show();
    // Blocks a second answer while the alpha stays as it is, so the right answer remains in view.
    data->_quizGroup->interactable = false;
    data->_quizGroup->blocksRaycasts = false;
    for (int i = 0; i < data->_answerBtnArray.size(); ++i) {
        if (i != position) data->_answerBtnArray[i]->hide();
    }
    // A correct index beyond the answer list ends here, without the slide or the closing
    // animation.
    if (position < 0 || position >= data->_answerBtnArray.size()) return;
    tween::moveLocalY(data->_answerBtnArray[position], 0, 0.5f).onComplete([this] { ContentEndPlay(); });
}

void StoryManager::ContentEndPlay() {
    sContentData* data = entry(_currentPlayIndex);
    if (!data) return;
    logInfo("_currentPlayIndex : {0}", _currentPlayIndex);
    if ((_currentPlayIndex == 2 || _currentPlayIndex == 4) && data->_animator) {
        // Init leaves the animator disabled, so it must be enabled before it can play.
        data->_animator->setEnabled(true);
        data->_animator->play("Take 001");
    }
}

// The order matters: Init hides the cards and resets their scale, so showMenu and
// OnCurrentPageScale have to follow it. _isStart stays set, and the introduction is not repeated.
void StoryManager::OnClickBackBtn(int index) {
    OnInitQuize(index);
    Init();
    logInfo("OnClickBackBtn : {0}", index);
    showMenu();
    OnCurrentPageScale();
}

void StoryManager::OnInitQuize(int index) {
    logInfo("OnInitQuize : {0}", index);
    sContentData* data = entry(index);
    if (!data) return;
    show(data->_answerBtnArray);
    for (int i = 0; i < data->_answerBtnArray.size(); ++i)
        tween::moveLocalY(data->_answerBtnArray[i], -150.0f * i, 0.2f);
    // Replaces a quiz fade-in still under way, so leaving early does not let the quiz finish
    // opening.
    fadeGroup(data->_quizGroup, false, 0.5f);
}

// ---- model stages

void StoryManager::showStage(sContentData& data, int count) {
    List<Ref<Node>>& models = data._modelDataArray;
    const int last = models.size() - 1;
    if (data._index == 6) {
        // Stages build on each other; a finished model replaces the parts that made it.
        for (int i = 0; i <= count && i <= last; ++i) {
            // With five models, count 2 shows 0, 1 and 2; count 3 adds 3 and hides 1 and 2,
            // leaving 0 and 3; count 4 leaves 0, 3 and 4.
            models[i]->show();
            if (i == 1 && last >= 3) hide(models[2], models[3]);
            if (i == 3) hide(models[1], models[2]);
        }
        return;
    }
    if (data._index == 8 && last >= 1) {
        models[0]->setActive(count == 0);
        models[1]->setActive(count == 1);
        return;
    }
    if (count >= 0 && count <= last) models[count]->show();
}

void StoryManager::OnClickObjectUp(int index) {
    sContentData* data = entry(index);
    // Stops at the last stage: with five models the count goes no higher than 4.
    if (!data || _clickCount >= data->_modelDataArray.size() - 1) return;
    ++_clickCount;
    hide(data->_modelDataArray);
    showStage(*data, _clickCount);
}

void StoryManager::OnClickObjectDown(int index) {
    sContentData* data = entry(index);
    if (!data || _clickCount < 1) return;
    --_clickCount;
    hide(data->_modelDataArray);
    showStage(*data, _clickCount);
}

void StoryManager::OnPointerUp() {
    sContentData* data = entry(_currentPlayIndex);
    // Before a country is chosen the index is -1, which normally matches no entry, and a country
    // without a slider has no stages to pick.
    if (!data || !data->_slider) return;
    const float value = data->_slider->value();
    hide(data->_modelDataArray);
    const int stage = int(std::nearbyint(value));  // halves go to the even neighbour
    logInfo("slider value : {0} // {1}", value, stage);
    // Writes the rounded stage back so the handle rests on it: 3.2 becomes 3. _clickCount is left
    // alone, so the up and down buttons continue from their own last stage.
    data->_slider->setValue(float(stage));
    showStage(*data, stage);
}

}  // namespace vq::app::e162002020
