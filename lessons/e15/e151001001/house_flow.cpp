/*
 * Runs a lesson in which the pupil walks into a normal or an insulated house, hears it explained
 * and opens points in it to look closer. A gaze button's fire() passes its type to
 * FlowManager::ButtonEvent, or opens the MovePoint on its own node. FlowManager owns the camera
 * rig, the popups and the routines that time narration and words, so whatever starts new words
 * first stops the old routines and then hides their popups by hand. FlowManager and the points
 * share the view mode, normal or insulation, and the current point, which is opened and closed by
 * the same ViewObject call. The small components at the end work on their own: a fade, a
 * thermometer, a thermal picture, a follower and a caption that shows from close by.
 */
#include "lessons/e15/e151001001/house_flow.h"

#include "common/ar/runtime.h"
#include "common/flow/sequence.h"
#include "common/return_rule.h"
#include "common/vr_kit/mode_selection.h"
#include "common/vr_kit/sound_manager.h"

namespace vq::app::e151001001 {

namespace {
constexpr float doorSeconds = 2.5f, walkSeconds = 3.5f, doorBack = 0.5f, quick = 0.5f;

VR_Common_by_quib::SoundManager& sound() { return *VR_Common_by_quib::SoundManager::Instance(); }

// Gives an empty value for an index outside the list, so a missing clip or text comes out as no
// clip or no words. Callers that dereference the result need the entry to be there.
template <class T>
T at(const List<T>& list, int index) {
    return list.hasIndex(index) ? list[index] : T();
}
}  // namespace

// ---- gaze button

bool ButtonEvent::fire() {
    // False means that nothing was done: there is no flow, or a ViewPoint button has no MovePoint
    // beside it.
    const Ref<FlowManager> flow = FlowManager::Instance();
    if (!flow) return false;
    logInfo(enumName(_eBtnType));
    if (_eBtnType != eBtnType::ViewPoint) {
        flow->ButtonEvent(_eBtnType);
        return true;
    }
    const Ref<MovePoint> point = node().get<MovePoint>();
    if (!point) return false;
    // Opening happens here and not in FlowManager::ButtonEvent because only this node knows its
    // point. The type is then kept in the flow, as CloseObj repeats ViewObject with it to close
    // the same thing.
    point->ViewObject(point->_eObjectType);
    flow->_eCurretnObjType = point->_eObjectType;
    show(flow->closeObjButton);
    return true;
}

// ---- the lesson

void FlowManager::wake() {
    _touchSpeed = gestureFactor();
    // With tracking switched off the camera goes to its parent's origin, so that the rig alone
    // decides where the view is.
    if (switchOffTrackingOnUnsupportedDevice(NotSupportedDevices))
        if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalPosition({});
    // As a child of the rig the buttons travel with the pupil through every walk and jump.
    if (buttonCanvas && _camTrans) buttonCanvas->setParent(_camTrans);
}

// The turn goes into rigTurn_ and not onto the rig itself: lateUpdate writes the rig's rotation
// anew each frame from rigTurn_ and the drag, and would overwrite a rotation set here.
void FlowManager::place(Ref<Node> reference) {
    _camTrans->setPosition(reference->localPosition());
    rigTurn_ = reference->localRotation();
}

void FlowManager::Init() {
    if (!_startContent || !_playContent) return;
    _startContent->show();
    _playContent->hide();
    hide(playControls);
    if (!_startInitCamPos) return;
    place(_startInitCamPos);
    _eGameState = eGameState::Init;
    for (const Ref<CanvasGroup>& popup : {_desPopup, _studyPopup, _studyPopup02, _studyPopup03}) {
        // All four popups have to be set: the first empty one ends the setup before the buttons
        // and the points below get their starting state.
        if (!popup) return;
        if (popup->node().active()) popup->node().hide();
    }
    hide(_btnReset, _moveNormalHouseBtn, _moveInsulationHouseBtn, _thermometer);
    show(_normalBtn, _insulationBtn);
    NormalPointController(false);
    InsulationPointController(false);
}

void FlowManager::GoStart() {
    _eGameState = eGameState::Play;
    sound().StopNarration();
    // The routines stop before the popups are hidden, so that none of them wakes later and shows
    // or hides a popup of the new start.
    stopAllRoutines();
    _desPopup->node().hide();
    HideNarraitionPopup();
    _startContent->hide();
    show(_playContent, playControls, _btnReset, _btnEnd, _normalBtn, _insulationBtn);
    NormalPointController(false);
    InsulationPointController(false);
    hide(_thermometer, _moveNormalHouseBtn, _moveInsulationHouseBtn, closeObjButton);
    if (!_playInitCamPos) return;
    _camTrans->setLocalPosition({});
    _camTrans->setLocalScale(Vec3::one);
    place(_playInitCamPos);
    const Shared<AudioClip> clip = at(_commonDescNarrationArray, 0);
    sound().PlayNarration(clip);
    // With eHouseType::None the routine has no popup of its own to fall back on, so the canvas and
    // the text are passed in. Without a clip the length is 0 and the words stay for half a second.
    ShowNarraitionPopup(at(_commonDescStringList, 0), clip ? clip->length() : 0, false, eHouseType::None, _desPopup,
                        _desText);
}

// Opens the door, then moves the rig to the way's point 0 and on to its point 1, each step started
// by the end of the one before. Both ways need these two points. The view takes the standing
// point's turn only on arrival, and only then do the introduction and the button to the other
// house come.
void FlowManager::walkIn(bool normal) {
    hide(_insulationBtn, _normalBtn);
    const Ref<Node> door = at(_doorObjArray, normal ? 0 : 1);
    const List<Ref<Node>>& way = normal ? _normalMovePointArray : _insulationMovePointArray;
    const Ref<Node> first = at(way, 0), standing = at(way, 1);
    // The two doors are shut at different angles: the normal one at 0 and the insulated one at 90,
    // as Back sets them. Opening therefore turns them to -90 and to 0, a quarter turn the same
    // way.
    tween::rotateLocal(door, {0, 0, normal ? -90.0f : 0.0f}, doorSeconds)
        .onComplete({this, [this, first, standing, normal] {
                         tween::move(_camTrans, first->position(), walkSeconds)
                             .onComplete(
                                 {this, [this, standing, normal] {
                                      tween::move(_camTrans, standing->position(), walkSeconds)
                                          .onComplete(
                                              {this, [this, standing, normal] {
                                                   rigTurn_ = standing->rotation();
                                                   (normal ? _moveInsulationHouseBtn : _moveNormalHouseBtn)->show();
                                                   PlaySound(normal);
                                               }});
                                  }});
                     }});
}

// Goes straight to the other house's standing point, with no door and no walk, and starts its
// introduction. The button just used gives way to the one that leads back.
void FlowManager::jump(bool normal) {
    _theramlBurnObj->hide();
    _normalObj->show();
    const Ref<Node> standing = at(normal ? _normalMovePointArray : _insulationMovePointArray, 1);
    _camTrans->setPosition(standing->position());
    rigTurn_ = standing->rotation();
    (normal ? _moveInsulationHouseBtn : _moveNormalHouseBtn)->show();
    (normal ? _moveNormalHouseBtn : _moveInsulationHouseBtn)->hide();
    // Closes what was left open at the last point, yet keeps the point itself on show, as the
    // argument is false.
    if (_currentPoint) _currentPoint->Init(false);
    hide(closeObjButton);
    PlaySound(normal);
}

void FlowManager::ButtonEvent(eBtnType type) {
    switch (type) {
        case eBtnType::Start: GoStart(); break;
        case eBtnType::Normal: walkIn(true); break;
        case eBtnType::Insulation: walkIn(false); break;
        case eBtnType::NormalMove: jump(true); break;
        case eBtnType::InsulationMove: jump(false); break;
        case eBtnType::ClosePopup:
            sound().AllStop();
            HideNarraitionPopup();
            // The house's introduction would otherwise stay up: the routine that hides it is stopped here.
            _desPopup->node().hide();
            stopAllRoutines();
            // The stopped routine may be the one from studies, which shows a house's points as its
            // last step, so the points are shown here instead.
            NormalPointController(true);
            InsulationPointController(true);
            break;
        case eBtnType::CloseObj:
            logInfo(enumName(_eCurretnObjType));
            sound().AllStop();
            HideNarraitionPopup();
            stopAllRoutines();
            // ViewObject works as a switch, so a second call with the kept type closes what the
            // first one opened.
            if (_currentPoint) _currentPoint->ViewObject(_eCurretnObjType);
            hide(closeObjButton);
            break;
        case eBtnType::Back:
            GoStart();
            _moveCount = 0;
            // GoStart has just begun the common introduction. Back wants its layout without the
            // words, so the sound, the routine and the popup are ended here, which has to come
            // after GoStart.
            sound().AllStop();
            stopAllRoutines();
            for (const Ref<MovePoint>& point : _movePointArray) point->InitMateraial();
            tween::rotateLocal(at(_doorObjArray, 0), {0, 0, 0}, doorBack);
            tween::rotateLocal(at(_doorObjArray, 1), {0, 0, 90}, doorBack);
            _desPopup->node().hide();
            // Passing true also hides the point and brings back the normal objects. The point is
            // then forgotten, so that the next one opened has no predecessor to reset.
            if (_currentPoint) _currentPoint->Init(true);
            _currentPoint = {};
            break;
        case eBtnType::End:
            // Only the first request leaves the lesson; later presses find the flag already set
            // and return.
            if (std::exchange(onetimeQuit, true)) return;
            if (const Ref<VR_Common_by_quib::SelectMode> mode = findComponent<VR_Common_by_quib::SelectMode>())
                mode->QuitApp();
            else
                leaveLesson();
            break;
        default: break;
    }
}

void FlowManager::PlaySound(bool isNormal) {
    stopAllRoutines();
    HideNarraitionPopup();  // the last house's words, whose routine would have put them away, go with it
    _desPopup->node().show();
    const List<Shared<AudioClip>>& clips = isNormal ? _normalNarrationArray : _insulationNarrationArray;
    // Clip 0 is the house's introduction. The routine started below plays the rest, from clip 1
    // on.
    sound().PlayNarration(at(clips, 0));
    _desText->setText(newLineReplace(isNormal ? _normalDescString : _insulationDescString));
    run(isNormal ? coNormalPlayNarration() : coInsulationPlayNarration());
}

Routine FlowManager::coNormalPlayNarration() {
    co_await studies(_normalNarrationArray, _normalStudyStringList, _studyPopup, _studyText, true);
}

Routine FlowManager::coInsulationPlayNarration() {
    co_await studies(_insulationNarrationArray, _insulationStudyStringList, _studyPopup02, _studyText02, false);
}

// Leaves the introduction up for five seconds, then plays the remaining clips with their words and
// at last shows the house's points. The lists are taken by value, so the routine keeps its own
// copies across the waits.
Routine FlowManager::studies(List<Shared<AudioClip>> clips, List<String> texts, Ref<CanvasGroup> popup, Ref<Text> text,
                             bool normal) {
    co_await seconds(5);
    _desPopup->node().hide();
    popup->node().show();
    for (int i = 1; i < clips.size(); ++i) {
        sound().PlayNarration(clips[i]);
        // The texts have no entry for the introduction, so they run one behind the clips: clip 1
        // goes with text 0, clip 3 with text 2.
        text->setText(newLineReplace(at(texts, i - 1)));
        // A clip of 7 seconds holds its words for 8. An empty clip still holds them for one
        // second.
        co_await seconds((clips[i] ? clips[i]->length() : 0) + 1);
    }
    popup->node().hide();
    if (normal)
        NormalPointController(true);
    else
        InsulationPointController(true);
}

void FlowManager::ShowNarraitionPopup(String text, float length, bool isWindows, eHouseType eHouse,
                                      Ref<CanvasGroup> canvas, Ref<Text> textObj) {
    run(coShownarrationPopup(text, length, isWindows, eHouse, canvas, textObj));
}

// Shows the words for the clip's length and half a second more. An empty canvas or text is filled
// in from the house, and isWindows picks the third popup in the insulated house only. The canvas
// is read again after the wait, when the caller's copy is gone, so it must be passed by value.
Routine FlowManager::coShownarrationPopup(String text, float length, bool isWindows, eHouseType eHouse,
                                          Ref<CanvasGroup> canvas, Ref<Text> textObj) {
    if (eHouse == eHouseType::NormalHouse) {
        if (!canvas) canvas = _studyPopup;
        if (!textObj) textObj = _studyText;
    } else if (eHouse == eHouseType::InsulationHouse) {
        if (!canvas) canvas = isWindows ? _studyPopup03 : _studyPopup02;
        if (!textObj) textObj = isWindows ? _studyText03 : _studyText02;
    }
    // Reached when the house is None and the caller gave no popup: nothing is shown.
    if (!canvas || !textObj) co_return;
    canvas->node().show();
    textObj->setText(newLineReplace(text));
    co_await seconds(length + 0.5f);
    canvas->node().hide();
}

// Leaves _desPopup alone, so callers that want the introduction gone hide it themselves. The three
// popups must be set.
void FlowManager::HideNarraitionPopup() {
    for (const Ref<CanvasGroup>& popup : {_studyPopup, _studyPopup02, _studyPopup03}) popup->node().hide();
}

// Makes MP the current point and resets the one before it. When MP is already current it is left
// untouched: Init would hide its open model, and the ViewObject call that was to close it would
// open it again.
void FlowManager::InitMovePoint(Ref<MovePoint> mp) {
    if (!_currentPoint) {
        _currentPoint = mp;
    } else if (_currentPoint != mp) {
        _currentPoint->ChangeMaterial();
        _currentPoint->Init(false);
        _currentPoint = mp;
    }
    // Closing through CloseObj passes here as well, so a point opened and closed counts as two.
    // Back sets the count to zero.
    ++_moveCount;
}

void FlowManager::NormalPointController(bool isShow) {
    for (const Ref<Node>& point : _normalPointArray) point->setActive(isShow);
}

void FlowManager::InsulationPointController(bool isShow) {
    for (const Ref<Node>& point : _InsulationPointArray) point->setActive(isShow);
}

void FlowManager::update() {
    if (Input::keyDown(Key::P)) ButtonEvent(eBtnType::Back);
    if (Input::keyDown(Key::M)) ButtonEvent(eBtnType::InsulationMove);
    if (Input::keyDown(Key::N)) ButtonEvent(eBtnType::NormalMove);
    if (closeWordsButton) {
        // The close button follows the popups from frame to frame, so no method that shows or
        // hides words has to think of it. A popup under a hidden parent does not count as up.
        bool wordsUp = false;
        for (const Ref<CanvasGroup>& popup : {_desPopup, _studyPopup, _studyPopup02, _studyPopup03})
            wordsUp = wordsUp || (popup && popup->node().activeInHierarchy());
        if (closeWordsButton->active() != wordsUp) closeWordsButton->setActive(wordsUp);
    }
}

// The drag adds up in x and y, a sideways move turning the view round and an upright one tilting
// it. They are kept when the rig is placed anew, so the pupil's own turn lies on top of each new
// rigTurn_.
void FlowManager::lateUpdate() {
    if (Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) {
        const Vec2 delta = Input::touch(0).delta;
        x += _touchSpeed * (Time::delta() * (delta.x * xSpeed * 0.25f));
        y -= _touchSpeed * (Time::delta() * (delta.y * ySpeed * 0.25f));
    }
    // The drag sets the view's angles, so the view stops turning when the finger does.
    if (_camTrans) _camTrans->setRotation(rigTurn_ * Quat::euler({y, x, 0}));
}

// ---- move points

void MovePoint::start() {
    Init(false);
    InitMateraial();
    _eModeType = eModeType::Normal;
    hide(_theramlBurnObjArray);
}

// Each point copies the flow's mode every frame, so a switch made at one thermal point reaches all
// the others.
void MovePoint::update() {
    if (const Ref<FlowManager> flow = FlowManager::Instance()) _eModeType = flow->_eModeType;
}

void MovePoint::paint(const Shared<Material>& material) {
    if (!_pointObj || !material) return;
    if (const Ref<Renderer> renderer = _pointObj->get<Renderer>()) renderer->setMaterial(material);
}

// An open point switches off its collider and its picture, while its node stays active.
void MovePoint::selectable(bool on) {
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(on);
    if (const Ref<Image> image = node().getInChildren<Image>(Inactive::Include)) image->setEnabled(on);
}

// Silences and clears whatever was up before it speaks, so a point without a clip still ends the
// old words. The empty canvas and text let the routine choose the popup by house.
void MovePoint::PlaySound() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    sound().AllStop();
    flow->HideNarraitionPopup();
    // A house's introduction goes with its narration: the routine that would have put its words away stops here.
    flow->_desPopup->node().hide();
    flow->stopAllRoutines();
    if (!_narrationClip) return;
    sound().PlayNarration(_narrationClip);
    flow->ShowNarraitionPopup(_narrationString, _narrationClip->length(), _isWindows, _eHouseType, {}, {});
}

void MovePoint::ViewObject(eObjectType type) {
    // Comes first, so that the point opened before is reset before this one shows its own model.
    FlowManager::Instance()->InitMovePoint(this);
    logInfo("ViewObject : {0}", enumName(type));
    switch (type) {
        case eObjectType::None: wall(_eModeType == eModeType::Insulation); break;
        case eObjectType::Scale: scale(); break;
        case eObjectType::ThermalBurn: thermal(); break;
        case eObjectType::Show:
            if (!_showObject) break;
            if (_showObject->active()) {
                _showObject->hide();
            } else {
                // Init leaves the model at zero size, so it has to be given its full size before
                // it is shown.
                _showObject->setLocalScale(Vec3::one);
                _showObject->show();
            }
            break;
    }
}

// Opens or closes the wall's model, taking the active model as the sign that it is open. SECOND
// picks the set of the insulation view.
void MovePoint::wall(bool second) {
    const Ref<Node> parent = second ? _showObjParent02 : _showObjParent;
    const Ref<Node> model = second ? _showObject02 : _showObject;
    const List<Ref<Node>>& layers = second ? _showObject02Sub : _showObjectSub;
    if (!parent || !model) return;
    if (model->active()) {
        selectable(true);
        if (!second && _eHouseType == eHouseType::InsulationHouse) {
            // Stacks the layers again after spread has drawn them apart, so that the next opening
            // starts from a closed wall.
            for (const Ref<Node>& layer : layers) layer->setLocalPosition({0, 0.006f, 0});
        } else {
            // A normal house's spread moves two layers, so two are put back.
            for (int i = 0; i < 2 && i < layers.size(); ++i) layers[i]->setLocalPosition({});
        }
        if (!second) node().show();
        model->hide();
        parent->hide();
        return;
    }
    PlaySound();
    show(parent, model);
    // After Init the model has no size, so it grows out of nothing to 0.7 while it moves to the
    // viewing spot.
    tween::scale(model, Vec3::one * 0.7f, quick);
    const List<Ref<Node>> copy = layers;
    tween::moveLocal(model, _objectMovePoint->localPosition(), quick).onComplete({this, [this, parent, model, copy] {
                                                                                      selectable(false);
                                                                                      run(coRotateObj(parent, model,
                                                                                                      copy));
                                                                                  }});
}

// Keeps turning the wall until its parent is hidden, which is how wall and Init end the loop. The
// target of 475 degrees is one whole turn and 115 degrees more, hence Turn::Beyond360. The layers
// are drawn apart when a turn is done.
Routine MovePoint::coRotateObj(Ref<Node> parent, Ref<Node> obj, List<Ref<Node>> layers) {
    while (parent && parent->active()) {
        co_await seconds(1);
        tween::rotateLocal(obj, {0, 0, 475}, 5, Turn::Beyond360).onComplete({this, [this, layers] { spread(layers); }});
    }
}

// Layer i goes to height i of its house's list, and layers beyond the list stay put. In a normal
// house layer 0 goes to 0.22 and layer 1 to 0.484, and a third would not move. Without a house the
// list is empty and nothing happens.
void MovePoint::spread(const List<Ref<Node>>& layers) {
    static const float normal[] = {0.22f, 0.484f};
    static const float insulated[] = {0.083f, 0.226f, 0.333f, 0.42f, 0.518f, 0.61f, 0.712f};
    const std::span<const float> heights = _eHouseType == eHouseType::NormalHouse ? std::span<const float>(normal)
                                           : _eHouseType == eHouseType::InsulationHouse
                                               ? std::span<const float>(insulated)
                                               : std::span<const float>();
    for (size_t i = 0; i < heights.size() && int(i) < layers.size(); ++i)
        if (layers[int(i)]) layers[int(i)]->setLocalPosition({0, heights[i], 0});
}

namespace {
// Where a scale point's model goes: height and angle while it is enlarged, rest and restAngle when
// it is put back.
struct Pose {
    float height, angle;
    Vec3 rest;
    float restAngle;
};
Pose poseOf(eHouseType house, eModeType mode) {
    if (house == eHouseType::NormalHouse)
        return {4.012f, -131,
                mode == eModeType::Normal ? Vec3(2.295165f, 5.182515f, 2.026016f) : Vec3(2.295165f, 5.209f, 2.026016f),
                -90};
    return {-3.49f, 125, Vec3(2.340134f, -4.262735f, 2.026016f), 90};
}
}  // namespace

void MovePoint::shrink(Ref<Node> model, Ref<Node> closeButton) {
    const Pose pose = poseOf(_eHouseType, _eModeType);
    tween::moveLocal(model, pose.rest, quick);
    tween::scale(model, Vec3::one, 1.5f);
    tween::rotateLocal(model, {0, 0, pose.restAngle}, quick).onComplete({this, [closeButton] {
                                                                             if (closeButton) closeButton->hide();
                                                                         }});
}

void MovePoint::scale() {
    if (!_scaleCloseBtn01 || !_scaleCloseBtn02 || _eHouseType == eHouseType::None) return;
    const bool normalView = _eModeType == eModeType::Normal;
    const Ref<Node> model = normalView ? _showObject : _showObject02;
    const Ref<Node> closeButton = normalView ? _scaleCloseBtn01 : _scaleCloseBtn02;
    if (!model) return;
    // The model's size is the only record of its being open. The 2 is repeated in the tween below
    // and in Init, and all three must change together.
    if (distance(model->localScale(), Vec3::one * 2) < 0.00001f) {
        selectable(true);
        shrink(model, closeButton);
        return;
    }
    selectable(false);
    PlaySound();
    const Pose pose = poseOf(_eHouseType, _eModeType);
    // The spot comes from _showObject whichever model is enlarged, so it has to be set in the
    // insulation view too. Only the height changes: in the normal house it goes to 4.012, with a
    // turn to -131 degrees.
    const Vec3 here = _showObject->localPosition();
    tween::moveLocal(model, {here.x, pose.height, here.z}, quick);
    tween::scale(model, Vec3::one * 2, 1.5f);
    tween::rotateLocal(model, {0, 0, pose.angle}, quick).onComplete({this, [closeButton] { closeButton->show(); }});
}

// Switches each object of both lists over, and the list that appears sets the mode. Starting with
// the normal objects up, the first call shows the thermal ones and sets Insulation, and the second
// brings the normal ones back and sets Normal. The two lists must therefore start out opposite.
void MovePoint::thermal() {
    if (_fxClip) sound().PlayFX(_fxClip, false, 1);
    const Ref<FlowManager> flow = FlowManager::Instance();
    for (const Ref<Node>& each : _theramlBurnObjArray) {
        if (each->active()) {
            each->hide();
        } else {
            each->show();
            // Written to the flow as well as here, since update copies the flow's mode back and
            // would undo a change made in this point alone.
            _eModeType = flow->_eModeType = eModeType::Insulation;
        }
    }
    for (const Ref<Node>& each : _normalObjArray) {
        if (each->active()) {
            each->hide();
        } else {
            each->show();
            _eModeType = flow->_eModeType = eModeType::Normal;
        }
    }
}

// Makes the point selectable again and closes what it had open. A scale point's model stays in
// sight and only shrinks back if enlarged; other models lose their size and are hidden. With
// ISBACK the point is hidden too and the normal objects replace the thermal ones, as at the start.
void MovePoint::Init(bool isback) {
    node().show();
    selectable(true);
    if (_eObjectType == eObjectType::Scale && _eHouseType != eHouseType::None) {
        const bool normalView = _eModeType == eModeType::Normal;
        const Ref<Node> model = normalView ? _showObject : _showObject02;
        if (model && distance(model->localScale(), Vec3::one * 2) < 0.00001f)
            shrink(model, normalView ? _scaleCloseBtn01 : _scaleCloseBtn02);
    } else {
        const std::pair<Ref<Node>, Ref<Node>> sets[] = {{_showObjParent, _showObject},
                                                        {_showObjParent02, _showObject02}};
        for (int i = 0; i < 2; ++i) {
            const auto& [parent, model] = sets[i];
            if (!parent || !model) continue;
            logInfo("init : 0{0} {1}", i + 1, model->name());
            parent->hide();
            model->setLocalScale({});
            model->hide();
        }
    }
    for (const Ref<Node>& button : {_scaleCloseBtn01, _scaleCloseBtn02})
        if (button) button->hide();
    if (!isback) return;
    node().hide();
    hide(_theramlBurnObjArray);
    show(_normalObjArray);
}

// ---- fade, thermometer, thermal effect, follower

Curve FadeCamera::builtCurve() {
    // Falls slowly from 1 to 0.7 over the first 0.6 seconds, then quickly to 0 at one second.
    Curve curve;
    curve.keys = {{0, 1, 0, 0}, {0.6f, 0.7f, -1.8f, -1.2f}, {1, 0, 0, 0}};
    return curve;
}

void FadeCamera::RedoFade() {
    _alpha = 1;
    _time = 0;
    _done = false;
}

void FadeCamera::update() {
    if (_done || !screen) return;
    // Drawn before the time moves on, so the first frame after RedoFade is at full strength.
    screen->setAlpha(_alpha);
    _time += Time::delta();
    _alpha = FadeCurve.evaluate(_time);
    // The fade ends only when the curve comes down to 0, so any other FadeCurve must reach it as
    // well.
    if (_alpha <= 0) {
        _done = true;
        screen->setAlpha(0);
    }
}

// Measures along the node's up direction. When the ray hits nothing, the last reading stays.
void InfraredRayCast::update() {
    const RayHit hit = Physics::raycast(Ray{node().position(), node().up()});
    if (!hit) return;
    List<Ref<GetTemperature>> found;
    // Looks on the node that was hit and on all its parents, as the collider may lie below the
    // node with the temperature. If several are found, the outermost is written last and stays on
    // the display.
    for (Ref<Node> at = hit.node; at; at = at->parent())
        for (const Ref<GetTemperature>& each : at->getAll<GetTemperature>()) found.add(each);
    for (const Ref<GetTemperature>& each : found) {
        const String text = formatText("{0}", each->Temperature());
        // The display has two texts, before and after the point: "36.5" becomes "36." and "5", and
        // "36" becomes "36." and "0".
        const size_t dot = text.find('.');
        _integerMesh->text = text.substr(0, dot) + ".";
        _decimalPointMesh->text = dot == String::npos ? String("0") : text.substr(dot + 1);
    }
}

// Takes the screen's size once, at the start.
void CameraEffect::start() { m_RT = make<RenderTexture>(Screen::width(), Screen::height()); }

void CameraEffect::update() {
    if (!m_Mat) return;
    m_Mat->setVector("_Rnd", Vec4(Random::value(), Random::value(), 0, 0));
    m_Mat->setVector("_Dimensions", Vec4(m_DimensionsX, m_DimensionsY, 0, 0));
    m_Mat->setFloat("_HotLight", m_ThermalHigh);
    m_Mat->setFloat("_BlurAmount", m_BlurAmount);
}

void CameraEffect::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!m_Enable || !m_Mat) {
        // With the effect off the picture still has to be copied, or the destination would not get
        // this frame.
        Draw::blit(source, destination);
        return;
    }
    logInfo("src {0}", source ? source->name() : "");
    logInfo("dst {0}", destination ? destination->name() : "");
    logInfo("m_Mat {0}", m_Mat->name());
    // The second pass works on the first one's result, so that result needs a texture of its own
    // in between.
    Draw::blit(source, m_RT, m_Mat, 0);
    Draw::blit(m_RT, destination, m_Mat, 1);
}

// The distance kept from here on is the one at the start, so both nodes must already stand in
// their places.
void SmoothFollowScript::start() { offset = target->position() - node().position(); }

void SmoothFollowScript::lateUpdate() {
    // Only the heading is eased, by a share of the remaining angle each frame; the place follows
    // the target at once. The lookAt below sets the turn from which the next frame goes on.
    const float heading = lerpAngle(node().euler().y, target->euler().y, Time::delta() * damping);
    node().setPosition(target->position() - Quat::euler({0, heading, 0}) * offset);
    node().lookAt(target->position());
}

void NearCaption::lateUpdate() {
    const Ref<Camera> eyes = Camera::main();
    if (!eyes || !caption) return;
    // Measured to the caption, not to this node; at exactly readsWithin it still shows.
    caption->setActive(distance(eyes->node().position(), caption->position()) <= readsWithin);
}

}  // namespace vq::app::e151001001
