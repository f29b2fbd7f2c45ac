/*
 * Runs the spots of the walk: a gaze on a painting, wall or pin calls `IMural::enter`, which makes
 * the old spot leave, records the new one in `MuralHome::CurrentMural` and flies the camera over.
 * What a spot shows or tells waits for the arrival callback. From there a painting chains its
 * numbered clips by timers and then offers its zoom buttons, while a wall opens its markers and a
 * pin reveals its linked objects. `Leave` undoes this, partly through one-second tweens that end
 * after it has returned. Nodes and clips are matched by numbers in their names, so renaming one
 * breaks its link.
 */
#include "frameworks/video_lobby/murals.h"

#include "frameworks/video_lobby/camera_rigs.h"
#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::video_lobby {

namespace {

using state_lesson::narrate;
using state_lesson::startTimer;

/// The first of the list whose name holds `part`.
Ref<Node> firstNamed(const List<Ref<Node>>& nodes, const String& part) {
    // The match is by substring and the first hit wins, so the list's order matters when several
    // names hold `part`. Without a hit the result is an empty reference, which callers test where
    // they need a node.
    const int index = nodes.indexWhere([&](Ref<Node> node) { return contains(node->name(), part); });
    return index >= 0 ? nodes[index] : Ref<Node>();
}

// Compares names without regard to case and skips empty entries of the clip list. The narration
// chain uses this to learn whether a further part exists.
bool hasNarration(const String& name) {
    for (const Shared<AudioClip>& clip : SoundManager::Instance()->audioNarrationClips) {
        if (clip && toLower(clip->name()) == toLower(name)) return true;
    }
    return false;
}

// Uses the same comparison as `hasNarration`, so a name found there has its length here. An
// unknown name gives 0 seconds.
float exactLength(const String& name) {
    for (const Shared<AudioClip>& clip : SoundManager::Instance()->audioNarrationClips) {
        if (clip && toLower(clip->name()) == toLower(name)) return clip->length();
    }
    return 0;
}

void click() { SoundManager::Instance()->PlayEffect("Sound_EF_Click"); }

// Stops the shared timer along with the sound; stopping the sound alone would leave timed steps of
// the old spot pending.
void stopAll() {
    SoundManager::Instance()->StopSound();
    Timer::Instance()->Stop();
}

template <class Handler>
void gazeEach(const List<Ref<Node>>& nodes, Handler handler) {
    for (const Ref<Node> node : nodes) VRControl_Extension::GazeObject(node, handler);
}

}  // namespace

// Casts across from the main object to its second base. The result is null both when no main
// object exists and when it does not derive `MuralHome`, so callers test it.
MuralHome* MuralHome::find() {
    const Ref<state_lesson::Main> main = state_lesson::Main::Instance();
    return main ? dynamic_cast<MuralHome*>(&*main) : nullptr;
}

// With no rig `onComplete` is not called either, so whatever waits for the arrival does not
// happen.
void moveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete) {
    if (!camTr) return logError("*** [ VRControl ] MoveCamera - camTr is null.");
    rig_moves::move(camTr, moveTo, duration, onComplete);
}

void rotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete) {
    if (!camTr) return logError("*** [ VRControl ] RotateCamera - camTr is null.");
    rig_moves::turn(camTr, rotateEndValue, duration, onComplete);
}

// The order matters. The old spot leaves first and is told who follows, because a wall decides by
// that what to hide. The click comes after, since `Leave` stops the sound. The hand-over hides the
// pins' objects before the flight, and `onArrival` may show this spot's own again.
void IMural::enter(Component& self, Ref<Node> camera, Ref<Node> viewpoint, bool handsOver, Callback<> onArrival) {
    if (!MuralHome::find()) return logError("*** [ IMural ] the lesson's main object keeps no murals");
    MuralHome& home = *MuralHome::find();
    if (home.CurrentMural) {
        if (auto* current = dynamic_cast<IMural*>(&*home.CurrentMural)) current->Leave(this);
        home.CurrentMural = {};
    }
    click();
    if (handsOver) home.DisableMuralGazeObjectAll();
    home.CurrentMural = Ref<Component>(&self);
    moveCamera(camera, viewpoint->position(), 1, onArrival);
}

void Speaker::find(Ref<Node> speakerGroup) {
    group = speakerGroup;
    on = speakerGroup->find("img_btn_speaker_on");
    off = speakerGroup->find("img_btn_speaker_off");
}

// Without `keepsVolume` the volume is turned on and the flag set to match. With it a mute made
// earlier is kept, and the flag takes the sound manager's present state for `toggle` to invert.
void Speaker::show(bool keepsVolume) {
    vq::show(group);
    if (!keepsVolume) SoundManager::Instance()->VolumeOn();
    isOn = keepsVolume ? SoundManager::Instance()->IsVolumeOn() : true;
    vq::show(on);
    vq::hide(off);
}

// Turns the volume back on, so that a mute does not outlast the spot where it was made. `isOn` is
// left alone because the next `show` sets it again.
void Speaker::hide() {
    SoundManager::Instance()->VolumeOn();
    vq::show(on);
    vq::hide(off, group);
}

void Speaker::toggle() {
    isOn = !isOn;
    on->setActive(isOn);
    off->setActive(!isOn);
    isOn ? SoundManager::Instance()->VolumeOn() : SoundManager::Instance()->VolumeOff();
}

// The node's own name is the prefix of the clip names: a node called "Hunt" plays "Hunt_1",
// "Hunt_2" and so on.
void MuralCtrl::wake() {
    _ownerMuralName = node().name();
    speaker.find(_speakerImgGroup);
}

// Registers the gaze handlers once and puts the painting in its resting state, with the title
// visible and the description, details and speaker hidden. The collider is kept so that entering
// can switch it off and leaving can switch it on.
void MuralCtrl::start() {
    show(_title);
    hide(_description);
    VRControl_Extension::GazeObject(_muralGazeObject, Callback<Ref<Node>>{this, &MuralCtrl::OnEnterGazeClcked});
    _muralGazeCollider = _muralGazeObject->get<Collider>();
    gazeEach(_zoomInButtons, Callback<Ref<Node>>{this, &MuralCtrl::OnMuralZoomInButtonClicked});
    gazeEach(_zoomInPopupCloseButtons, Callback<Ref<Node>>{this, &MuralCtrl::OnMuralZoomInPopupCloseButtonClicked});
    hideDetails();
    VRControl_Extension::GazeObject(_speakerImgGroup, Callback<Ref<Node>>{this, &MuralCtrl::OnSpeakerGazeClicked});
    speaker.isOn = true;
    hide(_speakerImgGroup);
}

// The popups are not in this list, since they move between places instead of being hidden; the
// image and the close button are what appear and vanish.
void MuralCtrl::hideDetails() { hide(_narrationLines, _zoomInButtons, _zoomInImages, _zoomInPopupCloseButtons); }

// Passes no hand-over, so the objects shown by a pin stay in view around the painting. The telling
// starts one second after the camera lands.
void MuralCtrl::OnEnterGazeClcked(Ref<Node> /*object*/) {
    enter(*this, _mainCam, _muralCamPos, false, [this] { startTimer(1, [this] { StartEnterSequence(); }); });
    // Switched off after `enter`, so that the painting cannot be chosen again while it is current;
    // `Leave` switches it on.
    if (_muralGazeCollider) _muralGazeCollider->setEnabled(false);
}

// Clears what an earlier visit left, then tells the parts from number 1. The zoom buttons appear
// after the last part, with a click, and a painting without such buttons ends silently.
void MuralCtrl::StartEnterSequence() {
    show(_description);
    hideDetails();
    ShowSpeaker();
    RecursivePlaySoundAndDisplayBoxLine(1, [this] {
        hide(_narrationLines);
        if (_zoomInButtons.empty()) return;
        click();
        show(_zoomInButtons);
    });
}

void MuralCtrl::RecursivePlaySoundAndDisplayBoxLine(int idx, Callback<> onComplete) {
    const String name = clipName(idx);
    if (!hasNarration(name)) return onComplete();
    const Ref<Node> line = firstNamed(_narrationLines, "_" + toText(idx));
    // Asks for a restart of the blinking, so that the new line begins visible with a fresh
    // interval.
    MuralNarrationLineCtrl::Reset();
    show(line);
    narrate(name);
    const float length = exactLength(name);
    // Looks one part ahead, so a gap in the numbering ends the telling: with "_1" and "_3" but no
    // "_2", part 3 is not reached.
    if (hasNarration(clipName(idx + 1))) {
        startTimer(length, [this, line, idx, onComplete] {
            hide(line);
            RecursivePlaySoundAndDisplayBoxLine(idx + 1, onComplete);
        });
    } else if (onComplete) {
        startTimer(length, [line, onComplete] {
            hide(line);
            onComplete();
        });
    }
}

void MuralCtrl::OnMuralZoomInButtonClicked(Ref<Node> object) {
    click();
    // Tries the marks from 0 up to and including the number of buttons, so names may count from 0
    // or from 1. With three buttons the marks are "0" to "3", and "btn_2" is taken at "2". A mark
    // that lacks one of its four nodes is passed over and the search goes on.
    for (int index = 0; index <= _zoomInButtons.size(); ++index) {
        const String mark = toText(index);
        if (!contains(object->name(), mark)) continue;
        const Ref<Node> popup = firstNamed(_zoomInPopups, mark), place = firstNamed(_zoomInPositions, mark);
        const Ref<Node> image = firstNamed(_zoomInImages, mark), close = firstNamed(_zoomInPopupCloseButtons, mark);
        if (!popup || !place || !image || !close) continue;
        _currPopupIdxString = mark;
        _currZoomInPopup = popup;
        // Read before the tween starts, because closing flies the popup back to this place.
        _currZoomInPopupOriginPos = popup->localPosition();
        _currZoomInImage = image;
        _currZoomInCloseBtn = close;
        show(image);
        hide(_zoomInButtons);
        // The close button appears on landing, so the popup cannot be sent back by it during the
        // flight out.
        tween::moveLocal(popup, place->localPosition(), 1).onComplete([close] { show(close); });
        return;
    }
    logWarning("*** [ MuralCtrl ] OnMuralZoomInButtonClicked : Not exist popup of " + object->name());
}

// The close button goes at once, but the image and `_currZoomInPopup` last until the popup is
// back. While that reference is set, `Leave` knows that a popup has to be brought home.
void MuralCtrl::ClosePopup(bool /*isLeave*/) {
    if (!_currZoomInPopup) return;
    hide(_currZoomInCloseBtn);
    tween::moveLocal(_currZoomInPopup, _currZoomInPopupOriginPos, 1).onComplete([this] {
        hide(_currZoomInImage);
        show(_zoomInButtons);
        _currPopupIdxString = "";
        _currZoomInPopupOriginPos = Vec3();
        _currZoomInPopup = {};
    });
}

// Hides the open image and close button before dropping the references to them, then clears the
// popup state so that the next visit starts with none open.
void MuralCtrl::ResetObjects() {
    hideDetails();
    for (const Ref<Node> open : {_currZoomInImage, _currZoomInCloseBtn}) {
        if (open) open->hide();
    }
    _currZoomInImage = _currZoomInCloseBtn = {};
    _currPopupIdxString = "";
    _currZoomInPopupOriginPos = Vec3();
    _currZoomInPopup = {};
}

void MuralCtrl::Leave(IMural* /*moveTo*/) {
    stopAll();
    HideSpeaker();
    // An open popup flies home first, and the reset waits for its landing because it forgets the
    // origin. `Leave` returns before that, so the next spot is entered while the popup is still
    // moving.
    if (_currZoomInPopup) {
        hide(_currZoomInCloseBtn);
        tween::moveLocal(_currZoomInPopup, _currZoomInPopupOriginPos, 1).onComplete([this] { ResetObjects(); });
    } else {
        ResetObjects();
    }
    if (_muralGazeCollider) _muralGazeCollider->setEnabled(true);
}

// The markers are visible from afar but their colliders stay off until the camera has arrived. The
// colliders are keyed by marker name, so the names must differ, or a later one replaces an earlier
// one in the map.
void MuralDesWallCtrl::start() {
    show(_wallImage, _wallGazeObject);
    VRControl_Extension::GazeObject(_wallGazeObject, Callback<Ref<Node>>{this, &MuralDesWallCtrl::OnEnterGazeClcked});
    show(_titles);
    for (const Ref<Node> marker : _samjokoButtons) {
        show(marker);
        VRControl_Extension::GazeObject(marker, Callback<Ref<Node>>{this, &MuralDesWallCtrl::OnOpenDesGazeClicked});
        const Ref<Collider> box = marker->get<Collider>();
        _samjokoBtnColliders.set(marker->name(), box);
        box->setEnabled(false);
    }
    hide(_descriptions);
    VRControl_Extension::GazeObject(_speakerImgGroup,
                                    Callback<Ref<Node>>{this, &MuralDesWallCtrl::OnSpeakerGazeClicked});
    speaker.isOn = true;
    hide(_speakerImgGroup);
    if (_zoomWallBtn) {
        VRControl_Extension::GazeObject(_zoomWallBtn,
                                        Callback<Ref<Node>>{this, &MuralDesWallCtrl::OnZoomWallImageGazeClicked});
        hide(_zoomWallBtn);
    }
}

void MuralDesWallCtrl::OnEnterGazeClcked(Ref<Node> object) {
    logInfo("*** [ MuralDesWallCtrl ] OnEnterGazeClcked : " + object->name());
    enter(*this, _mainCam, _wallCamPos, true, [this] { arrive(); });
}

// The linked objects are shown here because `enter` has hidden those of the pins. The zoom button
// and markers become usable when the narration begins, not when it ends, and at once if there is
// no clip.
void MuralDesWallCtrl::arrive() {
    show(_linkedGazeObjects);
    hide(_wallGazeObject);
    ShowSpeaker();
    const auto ready = [this] {
        ShowWallImageZoomButton();
        SetActiveSamjokoButtonColliders(true);
    };
    if (!_entryNarration) return ready();
    // With the delay enabled, the first visit waits 1 second and later ones
    // `_entryNarrationDelayTimeSec` + 1, which is 4 with the default of 3. Without it each visit
    // waits 1.
    const bool isLater = _isEnableEntryNarrationDelay && _entryNarrationPlayCnt > 0;
    ++_entryNarrationPlayCnt;
    const String clip = _entryNarration->name();
    startTimer(isLater ? _entryNarrationDelayTimeSec + 1 : 1, [clip, ready] {
        narrate(clip);
        ready();
    });
}

// Marks count from "_1" here and link a marker to its description. An opened marker is hidden and
// its collider leaves the map, so `SetActiveSamjokoButtonColliders` does not revive it on a later
// visit.
void MuralDesWallCtrl::OnOpenDesGazeClicked(Ref<Node> object) {
    logInfo("*** [ MuralDesWallCtrl ] OnOpenDesGazeClicked : " + object->name());
    click();
    for (int index = 1; index <= _samjokoButtons.size(); ++index) {
        const String mark = "_" + toText(index);
        if (!contains(object->name(), mark)) continue;
        show(firstNamed(_descriptions, mark));
        if (const Ref<Node> marker = firstNamed(_samjokoButtons, mark)) {
            hide(marker);
            _samjokoBtnColliders.remove(marker->name());
        }
        // The markers share one clip and one count. With `_playOnceSamjokoBtnNarration` the first
        // marker opened plays it and the others stay silent.
        if (_samjokoBtnNarrations && !(_playOnceSamjokoBtnNarration && _playCountSamjokoBtnNarration > 0)) {
            ++_playCountSamjokoBtnNarration;
            narrate(_samjokoBtnNarrations->name());
        }
        return;
    }
}

void MuralDesWallCtrl::SetActiveSamjokoButtonColliders(bool isActive) {
    for (const auto& [name, box] : _samjokoBtnColliders) box->setEnabled(isActive);
}

void MuralDesWallCtrl::ShowWallImageZoomButton() {
    if (!_zoomWallBtn) return;
    show(_zoomWallBtn, _zoomWallBtn_Plus);
    hide(_zoomWallBtn_Minus);
}

// A click alternates between the two places, while `isForceReset` goes to the origin whatever the
// state. From rest, a click sets `_isWallImgZoomed`, flies to `_zoomWallImg_Pos` and shows the
// minus on landing. Both signs are hidden during the flight.
void MuralDesWallCtrl::MoveZoomWallImage(bool isForceReset) {
    if (!_zoomWallBtn) return;
    hide(_zoomWallBtn_Plus, _zoomWallBtn_Minus);
    const bool toOrigin = isForceReset || _isWallImgZoomed;
    _isWallImgZoomed = !toOrigin;
    const Ref<Node> look = toOrigin ? _zoomWallBtn_Plus : _zoomWallBtn_Minus;
    tween::moveLocal(_wallImage, (toOrigin ? _zoomWallImg_OriginPos : _zoomWallImg_Pos)->localPosition(), 1)
        .onComplete([look] { show(look); });
}

// Resets the zoom before hiding its button, because the image flies back for a second after this
// returns. Opened descriptions are left as they are.
void MuralDesWallCtrl::Leave(IMural* moveTo) {
    stopAll();
    show(_wallGazeObject);
    HideSpeaker();
    SetActiveSamjokoButtonColliders(false);
    MoveZoomWallImage(true);
    if (_zoomWallBtn) hide(_zoomWallBtn);
    // Towards a mural the objects in view stay; towards another wall or a pin that place shows its own.
    MuralHome* home = MuralHome::find();
    if (home && moveTo && moveTo->GetMuralType() != MuralType::Mural) home->DisableMuralGazeObjectAll();
}

void MuralDesWallCtrl::OnZoomWallImageGazeClicked(Ref<Node> object) {
    logInfo("*** [ MuralDesWallCtrl ] OnZoomWallImageGazeClicked : " + object->name());
    click();
    MoveZoomWallImage(false);
}

void MuralDesWallCtrl::OnSpeakerGazeClicked(Ref<Node> object) {
    // Kept for the log, as `toggle` changes the flag.
    const bool wasOn = speaker.isOn;
    click();
    speaker.toggle();
    logInfo("*** [ MuralDesWallCtrl ] OnSpeakerGazeClicked : {0}, {1} => {2}", object->name(), wasOn, speaker.isOn);
}

void MuralCtrl::OnMuralZoomInPopupCloseButtonClicked(Ref<Node> /*object*/) {
    click();
    ClosePopup(false);
}

void MuralCtrl::OnSpeakerGazeClicked(Ref<Node> /*object*/) {
    click();
    speaker.toggle();
}

// Registering at wake lets a hand-over hide the objects of pins that have not been visited yet.
void MuralPosPinCtrl::wake() {
    if (MuralHome* home = MuralHome::find()) {
        for (const Ref<Node> object : _linkedGazeObjects) home->AddMuralGazeObject(object);
    }
}

void MuralPosPinCtrl::start() {
    // The pin is its own viewpoint: the camera flies to the node that was gazed at.
    _self = _myTr = node();
    show(_self);
    VRControl_Extension::GazeObject(_self, Callback<Ref<Node>>{this, &MuralPosPinCtrl::OnEnterGazeClcked});
}

void MuralPosPinCtrl::OnEnterGazeClcked(Ref<Node> object) {
    logInfo("*** [ MuralPosPinCtrl ] OnEnterGazeClcked : " + object->name());
    enter(*this, _mainCam, _myTr, true, [this] {
        show(_linkedGazeObjects);
        hide(_self);
    });
}

// The linked objects are not hidden here. A wall or another pin hides them by its hand-over, while
// a painting leaves them in view.
void MuralPosPinCtrl::Leave(IMural* /*moveTo*/) {
    SoundManager::Instance()->VolumeOn();
    stopAll();
    show(_self);
}

void MuralNarrationLineCtrl::start() {
    _timeStart = Time::now();
    _isDisappeared = false;
    _mySpriteRenderer = node().get<Image>();
    _myRenderer = node().get<Renderer>();
}

// Switches the renderers and not the node, so that this component keeps running and can show the
// line again.
void MuralNarrationLineCtrl::setShown(bool shown) {
    if (_mySpriteRenderer) _mySpriteRenderer->setEnabled(shown);
    if (_myRenderer) _myRenderer->setEnabled(shown);
}

void MuralNarrationLineCtrl::update() {
    // The flag is shared by the lines and cleared by the first one that updates after `Reset`, so
    // a single line restarts for each request.
    if (std::exchange(_isReset, false)) {
        _timeStart = Time::now();
        _isDisappeared = false;
        setShown(true);
    }
    if (Time::now() - _timeStart < _interval) return;
    _timeStart = Time::now();
    // The flag is true while the line is visible. After a reset it is false with the line shown,
    // so at 0.4 seconds the line stays, at 0.8 it vanishes, and from then on it changes every 0.4.
    _isDisappeared = !_isDisappeared;
    setShown(_isDisappeared);
    for (const Ref<Image> child : _childSpriteRenderers) child->setEnabled(_isDisappeared);
}

// Alpha moves by 1 a second. At either end it is set to the exact limit and the direction turns,
// so the overshoot of a long frame does not carry over.
void BlinkSprite::update() {
    Color color = _renderer->color;
    color.a += Time::delta() * _direction;
    if (color.a <= 0.01f) {
        color.a = 0;
        _direction = 1;
    } else if (color.a >= 1) {
        color.a = 1;
        _direction = -1;
    }
    _renderer->color = color;
}

}  // namespace vq::app::video_lobby
