/*
 * Runs a narrated AR lesson: an introduction, a menu of chapter buttons, and chapters played by
 * timed coroutines. Detecting the target starts coIntro, which leads to the menu through
 * ShowSelectBtn; a chosen button goes through OnClick_Select to coPlayContent, which sets the
 * scene and either plays the chapter itself or shows a control whose tap handler starts the next
 * routine. The chapter routines end in ShowSelectBtn(true), whose call to Init clears the scene
 * for the next choice. Steps are timed by fixed waits and clip lengths rather than by events, so a
 * changed clip or animation may need its waits changed too.
 */
#include "lessons/e15/e152002008/woodblock_story.h"

namespace vq::app::e152002008 {

namespace {
// Disabling the animator freezes it without touching its flags, so a chapter can open on a still
// scene and be set going later by setGoing.
void holdStill(const Ref<Animator>& controller) { controller->setEnabled(false); }
void setGoing(const Ref<Animator>& controller) { controller->setEnabled(true); }

void rebind(const List<Ref<Animator>>& controllers) {
    for (const Ref<Animator>& controller : controllers) controller->rebind();
}

// The flags are written together so that moving to a new phase also clears the one before it;
// callers pass exactly one true.
void setMoves(const Ref<Animator>& controller, bool pickUp, bool transfer, bool putDown) {
    controller->setBool("pick_up", pickUp);
    controller->setBool("transfer", transfer);
    controller->setBool("put_down", putDown);
}

/// The length of the controller's clip of that name; a controller without one waits no time at all.
float clipSeconds(const Ref<Animator>& controller, const String& clip) { return controller->clipLength(clip); }
}  // namespace

// ---- tracking, the introduction and the chapter buttons

void StoryManager::wake() { _targetBehaviour->onStatusChanged.add({this, &StoryManager::OnTrackableStateChanged}); }

// Removes the same object and method pair that wake added, so the event keeps no handler into a
// destroyed manager. The target may already be gone by then, hence the test.
void StoryManager::onDestroy() {
    if (_targetBehaviour) _targetBehaviour->onStatusChanged.remove({this, &StoryManager::OnTrackableStateChanged});
}

// Both arguments are ignored and the status is read from the target itself. _isTraking works as a
// latch: once the introduction has started, losing and finding the target again does not restart
// it, until Init(true) clears the latch.
void StoryManager::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    const TrackingStatus status = _targetBehaviour->status();
    const bool seen = status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
                      status == TrackingStatus::ExtendedTracked;
    if (!seen || _isTraking) return;
    run(coIntro());
    _isTraking = true;
}

// The index i picks the picture, the popup text and the clip together, so those three arrays must
// stay in the same order. Entry 3 of the texts and clips belongs to _daejangObj, after the
// pictures.
Routine StoryManager::coIntro() {
    _nextBtnArray[0]->show();
    for (int i = 0; i < _introImgArray.size(); ++i) {
        ShowPopup(i);
        _introImgArray[i]->show();
        co_await coAudioPlay(i);
        _introImgArray[i]->hide();
        HidePopup();
    }
    _daejangObj->show();
    ShowPopup(3);
    co_await coAudioPlay(3);
    HidePopup();
    co_await seconds(1);
    _nextBtnArray[0]->hide();
    ShowSelectBtn(false);
}

void StoryManager::OnClick_Next01() {
    _btnAudioSource->play();
    // The routines are stopped before anything is hidden; otherwise coIntro would wake from its
    // wait and bring up the next picture over the menu. Whatever picture was showing is hidden by
    // Init, reached through ShowSelectBtn.
    stopAllRoutines();
    HidePopup();
    AudioStop();
    _nextBtnArray[0]->hide();
    ShowSelectBtn(false);
}

// Skips the narrated menu. coSelectBtn is cut off wherever it stands, and ShowSelectBtn(true) then
// shows the buttons together, already enabled.
void StoryManager::OnClick_Next02() {
    _btnAudioSource->play();
    stopAllRoutines();
    AudioStop();
    _nextBtnArray[1]->hide();
    ShowSelectBtn(true);
}

// Returns the scene to its empty state. With true it also stops the routines and lets the
// introduction play again on the next detection. ShowSelectBtn passes false because it is often
// called from the last line of a chapter routine that is still running.
void StoryManager::Init(bool isInit) {
    if (isInit) {
        stopAllRoutines();
        _isTraking = false;
    }
    AudioStop();
    EffAudioStop();
    BGAudioStop();
    HidePopup();
    // Lets OnClick_Select accept a chapter again; it stays locked from the first tap until this
    // line runs.
    _chapterChosen = false;
    for (const auto* controllers : {&_charWoodcutterAniArray, &_charPosAniArray, &_moveToSeaAniArray, &_work_0AniArray,
                                    &_work_1AniArray, &_tookWoodWalkArray})
        rebind(*controllers);
    rebind({_sawingAni, _panelAni, _panelO2Ani, _movePanelAni, _dryAni, _dryMoveAni, _piceAni, _printAni, _assembleAni,
            _lacquerAni, _shelfAni});
    hide(_nextBtnArray, _introImgArray, _daejangObj);
    // Buttons are disabled as well as hidden, because coSelectBtn shows them one by one and they
    // must not answer before it enables them.
    for (const Ref<Button>& button : _selectImgBtnObjArray) {
        button->node().hide();
        button->setEnabled(false);
    }
    hide(_selectBtnObj, _subTitleImg, _toolbarNumObj, _toolbarObj, _chapterObjArray, _swingBtnObj);
    hide(_charObjArray, _charNoWoodObjArray, _charWoodObjArray, _seaWoodObjArray, _panel02CharObj, _dryCharArray,
         _printCharObjArray);
    hide(_sawingBtnObj, _panelBtnObj, _panelBtn02Obj, _piceBtnObj, _printBtnObj, _assembleBtnObj, _lacquerBtnObj);
}

// Both forms start from a cleared scene. False gives the narrated menu, which reveals the buttons
// gradually; true shows them at once, as after a finished chapter.
void StoryManager::ShowSelectBtn(bool isNomal) {
    Init(false);
    if (!isNomal) {
        run(coSelectBtn());
        return;
    }
    for (const Ref<Button>& button : _selectImgBtnObjArray) {
        button->node().show();
        button->setEnabled(true);
    }
    _selectBtnObj->show();
}

Routine StoryManager::coSelectBtn() {
    show(_nextBtnArray[1], _selectBtnObj);
    AudioPlay(4);
    // The buttons come in three groups, one narration each; none answers until the last narration.
    const int groups[][2] = {{0, 2}, {3, 6}, {7, 11}};
    // Bounds are inclusive, so the button array needs at least 12 entries. Clip 4 is already
    // playing for group 0, and groups 1 and 2 start clips 5 and 6. The first group takes 3 * 1.5 +
    // 2 = 6.5 seconds, and clip 7 starts after 12 * 1.5 + 3 * 2 = 24 seconds.
    for (int group = 0; group < 3; ++group) {
        if (group > 0) AudioPlay(4 + group);
        for (int i = groups[group][0]; i <= groups[group][1]; ++i) {
            _selectImgBtnObjArray[i]->node().show();
            co_await seconds(1.5f);
        }
        co_await seconds(2);
    }
    AudioPlay(7);
    for (const Ref<Button>& button : _selectImgBtnObjArray) button->setEnabled(true);
    _nextBtnArray[1]->hide();
}

void StoryManager::RotateInit() {
    ArCamZoomRotation::Instance()->CamMove(_arMarkerObject->_dis, _arMarkerObject->_x, _arMarkerObject->_y, Vec3());
}

// ---- sounds and the popup

void StoryManager::AudioPlay(int index) {
    _audioSource->setClip(_audioClipArray[index]);
    _audioSource->play();
}

// Waits for the clip's length, not for the source to fall silent, so stopping the sound does not
// end the wait. An empty clip slot waits zero seconds and the caller carries on.
Routine StoryManager::coAudioPlay(int index) {
    AudioPlay(index);
    co_await seconds(_audioClipArray[index] ? _audioClipArray[index]->length() : 0);
}

void StoryManager::EffSoundPlay(int index, float delay) {
    _effAudioSource->stop();
    run(coEffAudioPlay(index, delay));
}

Routine StoryManager::coEffAudioPlay(int index, float delay) {
    _effAudioSource->setClip(_effAudioClipArray[index]);
    _effAudioSource->play();
    if (delay == 0) {
        co_await seconds(_effAudioClipArray[index] ? _effAudioClipArray[index]->length() : 0);
        co_return;
    }
    // The source is stopped before each replay so that the sound starts again from its beginning
    // even if the clip is longer than the delay.
    for (int again = 0; again < 2; ++again) {
        co_await seconds(delay);
        _effAudioSource->stop();
        _effAudioSource->play();
    }
}

void StoryManager::BGAudioPlay(int index) {
    _bgAudioSource->stop();
    _bgAudioSource->setClip(_bgAudioClipArray[index]);
    // Looped because a chapter's length is not tied to the clip; the sound goes on until
    // BGAudioStop, which Init calls.
    _bgAudioSource->loop = true;
    _bgAudioSource->play();
}

// The index counts popup texts, not clips. They agree in the introduction but part later: text 4
// goes with clip 15 and text 5 with clip 16.
void StoryManager::ShowPopup(int index) {
    _popupText->setText(newLineReplace(_narrationArray[index]));
    tween::fade(_popupCanvasGroup, 1, 0.5f);
    _popupCanvasGroup->interactable = true;
    _popupCanvasGroup->blocksRaycasts = true;
}

void StoryManager::HidePopup() {
    tween::fade(_popupCanvasGroup, 0, 0.5f);
    // Input is switched off at once, not after the half-second fade, so the fading popup does not
    // catch taps meant for the buttons beneath it.
    _popupCanvasGroup->interactable = false;
    _popupCanvasGroup->blocksRaycasts = false;
}

// ---- the chapters

void StoryManager::OnClick_Select(int index) {
    // The buttons stay up for the half second before the chapter comes: a second one tapped meanwhile opened its
    // chapter too, over the first, with both chapters' controls on each other.
    if (std::exchange(_chapterChosen, true)) return;
    run(coPlayContent(index));
}

// Shows what chapters have in common, then branches. The index is checked against each array, so a
// chapter without its own subtitle or toolbar number still plays.
Routine StoryManager::coPlayContent(int index) {
    co_await seconds(0.5f);
    _selectBtnObj->hide();
    if (index >= 0 && index < _chapterObjArray.size()) _chapterObjArray[index]->show();
    _subTitleImg->node().show();
    if (index >= 0 && index < _subTitleSpriteArray.size()) _subTitleImg->setSprite(_subTitleSpriteArray[index]);
    _toolbarObj->show();
    if (index >= 0 && index < _toolbarNumObj.size()) _toolbarNumObj[index]->show();

    // Chapters 1, 2, 6 and 11 run through to the menu from here. The others leave a button on
    // screen and go on only when its handler is called.
    switch (index) {
        case 0:
            _swingBtnObj->show();
            holdStill(_charAni);
            holdStill(_woodAni);
            co_await coAudioPlay(8);
            co_await coAudioPlay(9);
            break;
        case 1:
            // The paths are held so that each figure sets off in its own turn when coWoodDown
            // enables it.
            for (const Ref<Animator>& path : _charPosAniArray) holdStill(path);
            AudioPlay(10);
            BGAudioPlay(1);
            co_await coWoodDown();
            break;
        case 2:
            for (const Ref<Animator>& path : _moveToSeaAniArray) holdStill(path);
            show(_seaWoodObjArray);
            BGAudioPlay(1);
            co_await coGetWoodSea();
            break;
        case 3:
            _sawingBtnObj->show();
            holdStill(_sawingAni);
            AudioPlay(12);
            break;
        case 4:
            _panelBtnObj->show();
            holdStill(_panelAni);
            AudioPlay(13);
            BGAudioPlay(2);
            break;
        case 5:
            _panelBtn02Obj->show();
            holdStill(_panelO2Ani);
            holdStill(_movePanelAni);
            break;
        case 6:
            _dryCharArray[0]->show();
            co_await coDryPanel();
            break;
        case 7:
            holdStill(_piceAni);
            ShowPopup(5);
            co_await coAudioPlay(16);
            HidePopup();
            // Shown only once narration 16 has ended, so the action cannot be started while the
            // popup is up.
            _piceBtnObj->show();
            break;
        case 8:
            _printCharObjArray[0]->show();
            _printBtnObj->show();
            holdStill(_printAni);
            AudioPlay(17);
            break;
        case 9:
            _assembleBtnObj->show();
            holdStill(_assembleAni);
            AudioPlay(18);
            break;
        case 10:
            _lacquerBtnObj->show();
            holdStill(_lacquerAni);
            AudioPlay(19);
            break;
        case 11:
            holdStill(_shelfAni);
            AudioPlay(20);
            co_await coShelf();
            break;
        default: break;
    }
}

// Shared start of the tap handlers. Hiding the control keeps a second tap from running the same
// action twice; a null log writes nothing.
void StoryManager::actionTapped(const char* log, Ref<Node> control) {
    if (log) logInfo("{0}", log);
    _btnAudioSource->play();
    control->hide();
}

void StoryManager::OnClick_Swing() {
    actionTapped("swing click", _swingBtnObj);
    setGoing(_charAni);
    _woodPatiObj->show();
    EffSoundPlay(0, 1.1f);
    BGAudioPlay(0);
    run(coSwing());
}

void StoryManager::OnClick_Sawing() {
    actionTapped("OnClick_Sawing click", _sawingBtnObj);
    setGoing(_sawingAni);
    run(coSawing());
}

void StoryManager::OnClick_Panel() {
    actionTapped("OnClick_Panel click", _panelBtnObj);
    setGoing(_panelAni);
    run(coPanel());
}

void StoryManager::OnClick_Panel02() {
    actionTapped("OnClick_Panel02 click", _panelBtn02Obj);
    setGoing(_panelO2Ani);
    setGoing(_movePanelAni);
    run(coPanel02());
}

void StoryManager::OnClick_Pice() {
    actionTapped("OnClick_Pice click", _piceBtnObj);
    setGoing(_piceAni);
    run(coPice());
}

void StoryManager::OnClick_Print() {
    actionTapped("OnClick_Print click", _printBtnObj);
    setGoing(_printAni);
    run(coPrint());
}

void StoryManager::OnClick_Assemble() {
    actionTapped(nullptr, _assembleBtnObj);
    setGoing(_assembleAni);
    run(coAssemble());
}

void StoryManager::OnClick_Lacquer() {
    actionTapped("OnClick_Lacquer click", _lacquerBtnObj);
    setGoing(_lacquerAni);
    run(coLacquer());
}

// Plays a chapter made of one flag and one clip. A negative effect means no sound. The menu
// returns six seconds after the clip ends, so a 4 second clip gives 10 seconds.
Routine StoryManager::coSingle(Ref<Animator> controller, String flag, String clip, int effect) {
    controller->setBool(flag, true);
    if (effect >= 0) EffSoundPlay(effect, 0);
    co_await seconds(clipSeconds(controller, clip) + 6);
    ShowSelectBtn(true);
}

Routine StoryManager::coShelf() {
    setGoing(_shelfAni);
    co_await seconds(clipSeconds(_shelfAni, "Take 001") + 6);
    ShowSelectBtn(true);
}

Routine StoryManager::coSwing() {
    // Covers the three swing sounds, the last of which starts at 2.2 seconds, before effect 1
    // takes over the same source.
    co_await seconds(4.4f);
    holdStill(_charAni);
    _woodPatiObj->hide();
    // coPlayContent disabled this animator, so it must be enabled again for the fall to advance.
    setGoing(_woodAni);
    _woodAni->play("TreeDown");
    EffSoundPlay(1, 0);
    co_await seconds(clipSeconds(_woodAni, "TreeDown") + 6);
    ShowSelectBtn(true);
}

// The figures set off 1.5 seconds apart and also stop 1.5 seconds apart, so each walks equally
// long: 1.5 times their number, plus 1. With three figures that is 5.5 seconds. The animator
// arrays need an entry for each figure.
Routine StoryManager::coWoodDown() {
    for (int i = 0; i < _charObjArray.size(); ++i) {
        _charObjArray[i]->show();
        _charWoodcutterAniArray[i]->setBool("walk", true);
        setGoing(_charPosAniArray[i]);
        co_await seconds(1.5f);
    }
    for (int i = 0; i < _charObjArray.size(); ++i) {
        co_await seconds(1);
        _charWoodcutterAniArray[i]->setBool("walk", false);
        co_await seconds(0.5f);
        EffSoundPlay(2, 0);
        _charWoodcutterAniArray[i]->setBool("wood_down", true);
    }
    co_await seconds(6);
    ShowSelectBtn(true);
}

// Only opens the panel; the caller has to hide it after its own wait.
void StoryManager::yearsPassed(const String& text) {
    ArLearningWindowGroupUI::Instance()->ShowPanel(ArLearningWindowGroupUI::MsgType::Type02, text);
}

// After a caption saying two years have passed, the figures walk out 1.3 seconds apart and are
// then handled one at a time, 4.3 seconds each. One index ties together the figure without wood,
// the one carrying it, the floating wood and the path, so these arrays must match in order and
// length.
Routine StoryManager::coGetWoodSea() {
    yearsPassed("2년이 지났습니다.");
    co_await seconds(3);
    ArLearningWindowGroupUI::Instance()->HidePanel();
    AudioPlay(11);
    for (int i = 0; i < _charNoWoodObjArray.size(); ++i) {
        _charNoWoodObjArray[i]->show();
        _work_0AniArray[i]->setBool("walk", true);
        _work_1AniArray[i]->setBool("walk", true);
        setGoing(_moveToSeaAniArray[i]);
        _moveToSeaAniArray[i]->setBool("move_sea", true);
        co_await seconds(1.3f);
    }
    for (int i = 0; i < _charNoWoodObjArray.size(); ++i) {
        co_await seconds(1);
        _charNoWoodObjArray[i]->hide();
        _charWoodObjArray[i]->show();
        co_await seconds(0.5f);
        _tookWoodWalkArray[i]->setBool("lift", true);
        co_await seconds(0.5f);
        // The floating wood goes half a second after the lift begins, so it seems to be taken up
        // rather than to vanish.
        _seaWoodObjArray[i]->hide();
        co_await seconds(1.5f);
        _tookWoodWalkArray[i]->setBool("lift", false);
        _tookWoodWalkArray[i]->setBool("walk", true);
        co_await seconds(0.3f);
        _moveToSeaAniArray[i]->setBool("move_sea", false);
        // The turn gets half a second of its own before the path heads back to land; the flags are
        // swapped so that the outward move and the turn do not stay set.
        _moveToSeaAniArray[i]->setBool("turn", true);
        co_await seconds(0.5f);
        _moveToSeaAniArray[i]->setBool("turn", false);
        _moveToSeaAniArray[i]->setBool("move_land", true);
    }
    co_await seconds(6);
    ShowSelectBtn(true);
}

// Keeps two animators in step. _panelO2Ani picks up first and _movePanelAni follows 1.7 seconds
// later; they put down at 6.7 seconds for _movePanelAni and 6.8 for _panelO2Ani. Changing one wait
// shifts every later step of both. The menu returns at 12.8 seconds.
Routine StoryManager::coPanel02() {
    AudioPlay(14);
    _panel02CharObj->show();
    setMoves(_panelO2Ani, true, false, false);
    co_await seconds(1.7f);
    setMoves(_panelO2Ani, false, true, false);
    setMoves(_movePanelAni, true, false, false);
    co_await seconds(2);
    setMoves(_movePanelAni, false, true, false);
    co_await seconds(3);
    setMoves(_movePanelAni, false, false, true);
    co_await seconds(0.1f);
    setMoves(_panelO2Ani, false, false, true);
    co_await seconds(6);
    ShowSelectBtn(true);
}

Routine StoryManager::coDryPanel() {
    yearsPassed("1년이 지났습니다.");
    co_await seconds(3);
    ArLearningWindowGroupUI::Instance()->HidePanel();
    ShowPopup(4);
    co_await coAudioPlay(15);
    HidePopup();
    _dryMoveAni->setBool("go_to_dry_house", true);
    co_await seconds(1);
    _dryMoveAni->setBool("turn_left", true);
    co_await seconds(1);
    // The walking figure is swapped for the one that handles the panel. The new one is shown in
    // the same step, leaving no gap between them.
    _dryCharArray[0]->hide();
    _dryCharArray[1]->show();
    _dryAni->setBool("pick_up", true);
    _dryAni->setBool("transfer", false);
    co_await seconds(1.7f);
    _dryAni->setBool("pick_up", false);
    _dryAni->setBool("transfer", true);
    _dryMoveAni->setBool("pick_up", true);
    co_await seconds(2);
    _dryMoveAni->setBool("transfer", true);
    _dryCharArray[2]->show();
    tween::moveLocalX(_dryCharArray[2], -5.5f, 5);
    co_await seconds(4);
    tween::moveLocalX(_dryCharArray[2], 1.64f, 0);
    ShowSelectBtn(true);
}

// Steps through three figures, the first already shown by coPlayContent. The first swap waits for
// the brush clip, the second comes 2.2 seconds later with effect 4, and the menu 3.4 after that: a
// 3 second clip gives 8.6 seconds in all.
Routine StoryManager::coPrint() {
    _printAni->setBool("brush", true);
    co_await seconds(clipSeconds(_printAni, "paint_brush"));
    _printCharObjArray[0]->hide();
    _printCharObjArray[1]->show();
    co_await seconds(2.2f);
    EffSoundPlay(4, 0);
    _printCharObjArray[1]->hide();
    _printCharObjArray[2]->show();
    co_await seconds(3.4f);
    ShowSelectBtn(true);
}

}  // namespace vq::app::e152002008
