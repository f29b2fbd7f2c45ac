/*
 * Runs a search game in two parts: a title and a menu lead to a house with moulds or a mountain
 * with mushrooms. A ButtonEvent passes its type, and for points an index, to the FlowManager,
 * which scans the room or spot lists for the matching entry. A part opens with a narration
 * coroutine that shows the mission card, takes it away and then reveals the things to use. Each
 * new find is counted, and the last leads to Completed(). Init() has to run between plays, as it
 * clears the counters together with the list of finds.
 */
#include "lessons/e15/e151001003/search_flow.h"

#include "common/ar/runtime.h"
#include "common/flow/sequence.h"
#include "common/return_rule.h"
#include "common/vr_kit/mode_selection.h"
#include "common/vr_kit/sound_manager.h"

namespace vq::app::e151001003 {

namespace {
constexpr float quick = 0.2f, popup = 0.5f, walkSeconds = 5.5f, cardSeconds = 1.5f;
// These are positions in _narrationClipList, so reordering that list means changing them too. The
// clips of single moulds and mushrooms are chosen by the index in their own data.
constexpr int roomIntroClip = 0, mouldsFoundClip = 6, mountIntroClip = 7, mushroomsFoundClip = 13;
// The house ends at this fixed number, while the mountain ends at the size of _sMountMoveDataList.
// A sixth mould needs a change here and in the texts that name five.
constexpr int mouldsToFind = 5;

void setAlpha(Ref<CanvasGroup> group, float alpha) {
    if (group) group->setAlpha(alpha);
}

void paint(Ref<Node> marker, const Shared<Material>& material) {
    if (!marker) return;
    if (const Ref<Renderer> renderer = marker->get<Renderer>()) renderer->setMaterial(material);
}

void fadeIn(Ref<CanvasGroup> group, float seconds) {
    group->node().show();
    tween::fade(group, 1, seconds);
}
}  // namespace

// The types listed here carry _index to ButtonEventAt(); the others go to ButtonEvent(), which has
// no index. A new type that needs an index has to be added to this list, or it falls to the
// default and loses it. Without a FlowManager the press is reported as not handled.
bool ButtonEvent::fire() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    if (!flow) return false;
    logInfo(enumName(_eBtnType));
    switch (_eBtnType) {
        case eBtnType::MovePoint:
        case eBtnType::ObservePoint:
        case eBtnType::Details:
        case eBtnType::LeftPoint:
        case eBtnType::RightPoint:
        case eBtnType::ObserveClose:
        case eBtnType::TeleportPoint: flow->ButtonEventAt(_eBtnType, _index); break;
        default: flow->ButtonEvent(_eBtnType);
    }
    return true;
}

void FlowManager::wake() {
    _touchSpeed = gestureFactor();
    if (switchOffTrackingOnUnsupportedDevice(NotSupportedDevices))
        if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalPosition({});
    if (buttonCanvas && _camTrans) buttonCanvas->setParent(_camTrans);
    // Records world positions once, before any flight has moved these nodes; lateUpdate() later
    // adds the rig's travel to them. The window is the parent of the mushroom's canvas group, so
    // the whole window moves and not just the part that fades. Nodes that are not set are left
    // out.
    for (const sMountMoveData& spot : _sMountMoveDataList) {
        const sMountObserveData& mushroom = spot._observePoint;
        const Ref<Node> window =
            mushroom._observeCanvasGroup ? mushroom._observeCanvasGroup->node().parent() : Ref<Node>();
        for (const Ref<Node>& each : {spot._movePoint, mushroom._observeObj, window})
            if (each) onTheWay_.add({each, each->position()});
    }
}

// An index outside the list is logged and gives an empty clip. Callers that need its length take 0
// for an empty clip, so the flow goes on after their extra half second.
Shared<AudioClip> FlowManager::clipAt(int index) const {
    if (_narrationClipList.hasIndex(index)) return _narrationClipList[index];
    logError("No narration {0}", index);
    return {};
}

void FlowManager::playNarration(Shared<AudioClip> clip) {
    VR_Common_by_quib::SoundManager::Instance()->PlayNarration(clip);
}

// The turn is not set on the rig here: it goes to rigTurn_, which lateUpdate() combines with the
// drag angles x and y every frame. A rotation written straight to _camTrans would be overwritten
// in the same way. The drag angles themselves are kept.
void FlowManager::place(Ref<Node> reference, bool position, bool rotation) {
    if (position) _camTrans->setPosition(reference->localPosition());
    if (rotation) rigTurn_ = reference->localRotation();
}

void FlowManager::transparentIfShown(Ref<CanvasGroup> group) {
    if (group->alpha() == 1) group->setAlpha(0);
}

void FlowManager::fadeOutAndHide(Ref<CanvasGroup> group) {
    if (!group) return;
    // The callback runs half a second later, so it holds the node and checks it again before
    // hiding it.
    const Ref<Node> holder = &group->node();
    tween::fade(group, 0, popup).onComplete([holder] {
        if (holder && holder->active()) holder->hide();
    });
}

void FlowManager::setCard(bool mould, bool found) {
    const List<Ref<Image>>& slots = mould ? _moldMissionCardImgArray : _mushroomMissionCardImgArray;
    const List<Shared<Texture>>& pictures =
        mould ? (found ? _moldEnableCardSpriteArray : _moldDisableCardSpriteArray)
              : (found ? _mushroomEnableCardSpriteArray : _mushroomDisableCardSpriteArray);
    // Slots and pictures are paired by position. If the two lists differ in length the card is
    // left as it is, which keeps the loop from reading past the shorter one.
    if (slots.size() != pictures.size()) return;
    for (int i = 0; i < slots.size(); ++i) slots[i]->setSprite(pictures[i]);
}

// Sets up the title screen when isFStart is false, and the menu with the two play buttons when it
// is true, as after Back. The references are checked in stages: the first one that is not set ends
// the method, with the steps before it done and those after it not.
void FlowManager::Init(bool isFStart) {
    if (!_startContent || !_playContent) return;
    _startContent->show();
    _playContent->hide();
    if (!_titleObj || !_startBtn) return;
    _titleObj->show();
    if (!_playMountBtn || !_playRoomBtn) return;
    tween::fade(_fadeImg, 0, quick);
    _titleObj->setActive(!isFStart);
    _startBtn->setActive(!isFStart);
    _playRoomBtn->setActive(isFStart);
    _playMountBtn->setActive(isFStart);
    _isEndPlay = false;
    if (!_homeBtn) return;
    _homeBtn->hide();
    if (!_startInitCamPos) return;
    place(_startInitCamPos, true, true);
    if (!_playRoomContent) return;
    _playRoomContent->hide();
    if (!_playMountContent) return;
    _playMountContent->hide();
    for (const Ref<CanvasGroup>& group : {_desPopupCanvasGroup, _moldObserveCanvasGroup, _mushroomObserveCanvasGroup}) {
        if (!group) return;
        transparentIfShown(group);
    }
    if (!_moldMissionCardObj) return;
    _moldMissionCardObj->hide();
    setCard(true, false);
    hide(_moldDetailsObjArray);
    for (const sRoomMoveData& room : _sRoomMoveDataList) {
        for (const sRoomObserveData& mould : room._observePointList) {
            setAlpha(mould._observeCanvasGroup, 0);
            mould._observeCanvasGroup->node().hide();
        }
    }
    _moldSearchCount = 0;
    if (!_mushroomMissionCardObj) return;
    _mushroomMissionCardObj->hide();
    setCard(false, false);
    hide(_mushroomDetailsObjArray);
    for (const sMountMoveData& spot : _sMountMoveDataList) {
        setAlpha(spot._observePoint._observeCanvasGroup, 0);
        spot._observePoint._observeCanvasGroup->node().hide();
    }
    _mushroomSearchCount = 0;
    transparentIfShown(_searchPopupCanvasGroup);
    hide(_missionCardBtn, _moveLivingRoomBtn, _moveBathroomBtn);
    // count() refuses an index that is in this list, so it has to be emptied along with the two
    // counters; otherwise the finds of the last play could not be counted in the next.
    _tempList.clear();
}

void FlowManager::ButtonEvent(eBtnType type) {
    const bool room = type == eBtnType::Play_Room;
    switch (type) {
        case eBtnType::Start:
            logInfo("Start");
            show(_playRoomBtn, _playMountBtn);
            hide(_titleObj, _startBtn);
            // Only the turn is set again; the position stays as Init() placed it.
            place(_startInitCamPos, false, true);
            break;
        case eBtnType::Play_Room:
        case eBtnType::Play_Mount: {
            logInfo(room ? "Play_Room" : "Play_Mount");
            _eGameState = room ? eGameState::Play_Room : eGameState::Play_Mount;
            _startContent->hide();
            show(_playContent, _homeBtn, _missionCardBtn);
            (room ? _playMountContent : _playRoomContent)->hide();
            (room ? _playRoomContent : _playMountContent)->show();
            hide(_playRoomBtn, _playMountBtn);
            if (room) {
                // The move points and moulds stay hidden during the introduction. cardOut() shows
                // the move points when the card has gone, and the moulds of a room appear when the
                // rig arrives there.
                for (const sRoomMoveData& each : _sRoomMoveDataList) {
                    each._movePoint->hide();
                    for (const sRoomObserveData& mould : each._observePointList) {
                        paint(mould._pointObj, _pointGreenM);
                        mould._observeObj->hide();
                    }
                }
                place(_roomInitCamPos, true, true);
                // Ends a narration that is still waiting, so that its closing steps do not run
                // into the new introduction.
                stopAllRoutines();
                logInfo(toText(_narrationClipList.size()));
                playNarration(clipAt(roomIntroClip));
                run(coPlayNarration(_desPopupCanvasGroup, clipAt(roomIntroClip), true, textAt(0), true));
            } else {
                // A flight leaves the material of its spot on the sphere, so a new play has to put
                // the first view back.
                _mountSphere->setMaterial(_mountInitMaterial);
                for (const sMountMoveData& spot : _sMountMoveDataList) {
                    paint(spot._observePoint._pointObj, _pointGreenM);
                    spot._observePoint._observeObj->hide();
                }
                place(_mountInitCamPos, true, true);
                run(coPlayNarration(_desPopupCanvasGroup, clipAt(mountIntroClip), true, textAt(1), true));
            }
            break;
        }
        case eBtnType::MissionCard:
            if (_eGameState == eGameState::Play_Room) _moldMissionCardObj->setActive(!_moldMissionCardObj->active());
            if (_eGameState == eGameState::Play_Mount)
                _mushroomMissionCardObj->setActive(!_mushroomMissionCardObj->active());
            break;
        // Undoes the arrival of fly(): the rig and the sphere return to the first view, the
        // mushrooms are hidden, and the move points of all spots can be chosen again.
        case eBtnType::BackPoint:
            place(_mountInitCamPos, true, true);
            _mountSphere->setMaterial(_mountInitMaterial);
            for (const sMountMoveData& spot : _sMountMoveDataList) {
                spot._observePoint._observeObj->hide();
                spot._movePoint->show();
            }
            break;
        case eBtnType::Back:
            // This comes before Init(), so that a coroutine still waiting for its clip does not go
            // on to cardOut() and show points behind the menu.
            stopAllRoutines();
            Init(true);
            break;
        case eBtnType::End:
            // The exchange sets the flag and returns its old value, so the first press goes on and
            // later ones return here. Nothing in this class clears the flag again.
            if (std::exchange(onetimeQuit, true)) return;
            if (const Ref<VR_Common_by_quib::SelectMode> mode = findComponent<VR_Common_by_quib::SelectMode>())
                mode->QuitApp();
            else
                leaveLesson();
            break;
        default: break;
    }
}

// The meaning of idx depends on the type. Move, teleport and observe points compare it with the
// _idx of a room, spot, mould or mushroom; details, left, right and close compare it with
// _missionIdx, the slot on the card. Types that do not fit the current state do nothing.
void FlowManager::ButtonEventAt(eBtnType type, int idx) {
    const bool inRoom = _eGameState == eGameState::Play_Room, onMount = _eGameState == eGameState::Play_Mount;
    switch (type) {
        case eBtnType::MovePoint:
            if (inRoom) walk(idx);
            if (onMount) fly(idx);
            break;
        case eBtnType::TeleportPoint:
            if (inRoom) teleport(idx);
            break;
        case eBtnType::ObservePoint:
            if (inRoom) observeRoom(idx);
            if (onMount) observeMount(idx);
            break;
        case eBtnType::Details: details(idx); break;
        case eBtnType::LeftPoint: stepSprite(idx, -1); break;
        case eBtnType::RightPoint: stepSprite(idx, 1); break;
        case eBtnType::ObserveClose: closeObserve(idx); break;
        default: break;
    }
}

// The two room buttons stand in one place. A move that ends while another was under way would otherwise leave both
// showing, one over the other, so the button that a room shows puts the other away.
void FlowManager::showRoomButtonAt(int idx) {
    // Rooms other than 4 and 1 change neither button, so what walk() or teleport() hid at the
    // start stays hidden there.
    if (idx == 4) {
        _moveLivingRoomBtn->show();
        _moveBathroomBtn->hide();
    }
    if (idx == 1) {
        _moveBathroomBtn->show();
        _moveLivingRoomBtn->hide();
    }
}

// Hides the moulds of all rooms at once and shows the move points of the other rooms, so another
// target can be chosen during the walk. The moulds and the button of the new room wait for the
// arrival, 5.5 seconds later.
void FlowManager::walk(int idx) {
    for (const sRoomMoveData& room : _sRoomMoveDataList)
        for (const sRoomObserveData& mould : room._observePointList) mould._observeObj->hide();
    for (const sRoomMoveData& room : _sRoomMoveDataList) {
        if (room._idx != idx) {
            room._movePoint->show();
            continue;
        }
        // For room 2 the bathroom button goes now and nothing replaces it on arrival; for room 4
        // it goes now and the living room button comes on arrival.
        if (idx == 4 || idx == 2) _moveBathroomBtn->hide();
        if (idx == 1 || idx == 3) _moveLivingRoomBtn->hide();
        // The callback runs long after this loop has ended, so it carries its own copy of the
        // room.
        const sRoomMoveData here = room;
        tween::moveLocal(_camTrans, here._moveTrans->localPosition(), walkSeconds)
            .onComplete({this, [this, here, idx] {
                             showRoomButtonAt(idx);
                             here._movePoint->hide();
                             for (const sRoomObserveData& mould : here._observePointList) mould._observeObj->show();
                         }});
    }
}

// Unlike walk(), this hides the move points of the other spots, so they cannot be chosen until
// BackPoint shows them again.
void FlowManager::fly(int idx) {
    for (const sMountMoveData& spot : _sMountMoveDataList) {
        if (spot._idx != idx) {
            spot._movePoint->hide();
            continue;
        }
        const sMountMoveData here = spot;
        tween::moveLocal(_camTrans, here._moveTrans->localPosition(), walkSeconds)
            .onComplete({this, [this, here] {
                             // The flight is only the way there: on arrival the rig jumps back to
                             // the mountain's start and the sphere takes the picture of the spot.
                             // The jump also brings the travel in lateUpdate() back to zero, which
                             // returns the mushroom and its window to their recorded places.
                             _camTrans->setPosition(_mountInitCamPos->localPosition());
                             _mountSphere->setMaterial(here._material);
                             paint(here._pointObj, _pointGrayM);
                             here._movePoint->hide();
                             here._observePoint._observeObj->show();
                         }});
    }
}

// Does the work of walk() without the journey: the image fades in for half a second, the rig is
// moved while the image covers the view, and the image fades out again. The steps inside the
// callback have to wait for the full fade, or the jump would be seen.
void FlowManager::teleport(int idx) {
    for (const sRoomMoveData& room : _sRoomMoveDataList)
        for (const sRoomObserveData& mould : room._observePointList) mould._observeObj->hide();
    for (const sRoomMoveData& room : _sRoomMoveDataList) {
        if (room._idx != idx) {
            room._movePoint->show();
            continue;
        }
        if (idx == 4) _moveBathroomBtn->hide();
        if (idx == 1) _moveLivingRoomBtn->hide();
        const sRoomMoveData here = room;
        _fadeImg->node().show();
        tween::fade(_fadeImg, 1, popup).onComplete({this, [this, here, idx] {
                                                        _camTrans->setLocalPosition(here._moveTrans->localPosition());
                                                        showRoomButtonAt(idx);
                                                        here._movePoint->hide();
                                                        for (const sRoomObserveData& mould : here._observePointList)
                                                            mould._observeObj->show();
                                                        tween::fade(_fadeImg, 0, popup);
                                                    }});
    }
}

void FlowManager::count(int idx, int& counter, const String& text, int all, const Shared<AudioClip>& clip) {
    // Looking at the same thing twice leaves the number alone: a first look at index 3 takes the
    // counter from 0 to 1, a second returns here. The list serves both house and mountain, so an
    // index has to be unique only within one play.
    if (_tempList.contains(idx)) return;
    _tempList.add(idx);
    ++counter;
    _searchPopupText->setText(formatText(text, counter));
    tween::fade(_searchPopupCanvasGroup, 1, popup);
    // With a last clip of 4 seconds the call comes after 4.5. The method is named by a string here
    // and in closeObserve(), so renaming Completed() means changing both.
    if (counter == all) callLater("Completed", (clip ? clip->length() : 0) + 0.5f);
}

void FlowManager::open(Ref<CanvasGroup> group, const Shared<AudioClip>& clip, const List<Ref<Image>>& slots,
                       const List<Shared<Texture>>& found, int mission) {
    fadeOutAndHide(_observePopupCanvasGroup);
    // Stops the wait of the narration before it, whose end could otherwise close a popup that
    // belongs to a later one. It has to come before run(), or it would stop the new coroutine as
    // well.
    stopAllRoutines();
    run(coPlayNarration(group, clip, true, "", false));
    // The same index picks the slot and its picture; if either list is too short, the card stays
    // unchanged while the popup still opens.
    if (slots.hasIndex(mission) && found.hasIndex(mission)) slots[mission]->setSprite(found[mission]);
}

void FlowManager::observeRoom(int idx) {
    for (const sRoomMoveData& room : _sRoomMoveDataList) {
        for (const sRoomObserveData& mould : room._observePointList) {
            if (mould._idx != idx) {
                // Windows of the other moulds are closed in the same pass, so the one that is
                // looked at stands alone.
                fadeOutAndHide(mould._observeCanvasGroup);
                continue;
            }
            count(idx, _moldSearchCount, MOLDSEARCHTEXT, mouldsToFind, clipAt(mould._audioIdx));
            mould._observePopupImage->setSprite(mould._sprite);
            open(mould._observeCanvasGroup, clipAt(mould._audioIdx), _moldMissionCardImgArray,
                 _moldEnableCardSpriteArray, mould._missionIdx);
        }
    }
}

void FlowManager::observeMount(int idx) {
    for (const sMountMoveData& spot : _sMountMoveDataList) {
        const sMountObserveData& mushroom = spot._observePoint;
        if (mushroom._idx != idx) {
            fadeOutAndHide(mushroom._observeCanvasGroup);
            continue;
        }
        // Each spot holds one mushroom, so the number of spots is also the number to find.
        count(idx, _mushroomSearchCount, MUSHROOMSEARCHTEXT, _sMountMoveDataList.size(), clipAt(mushroom._audionIdx));
        if (!mushroom._spriteList.empty()) mushroom._observePopupImage->setSprite(mushroom._spriteList[0]);
        open(mushroom._observeCanvasGroup, clipAt(mushroom._audionIdx), _mushroomMissionCardImgArray,
             _mushroomEnableCardSpriteArray, mushroom._missionIdx);
    }
}

// Replays a thing from its card slot in the shared popup, not in the window of the point itself.
// It neither counts as a find nor colours the card. The popup closes by itself when the narration
// is over.
void FlowManager::details(int idx) {
    if (_eGameState == eGameState::Play_Room) {
        for (const sRoomMoveData& room : _sRoomMoveDataList)
            for (const sRoomObserveData& mould : room._observePointList) {
                if (mould._missionIdx != idx) continue;
                _observePopupImage->setSprite(mould._sprite);
                stopAllRoutines();
                run(coPlayNarration(_observePopupCanvasGroup, clipAt(mould._audioIdx), true, "", false));
            }
    } else if (_eGameState == eGameState::Play_Mount) {
        for (const sMountMoveData& spot : _sMountMoveDataList) {
            const sMountObserveData& mushroom = spot._observePoint;
            if (mushroom._missionIdx != idx) continue;
            if (!mushroom._spriteList.empty()) _observePopupImage->setSprite(mushroom._spriteList[0]);
            stopAllRoutines();
            run(coPlayNarration(_observePopupCanvasGroup, clipAt(mushroom._audionIdx), true, "", false));
        }
    }
}

void FlowManager::stepSprite(int idx, int step) {
    for (const sMountMoveData& spot : _sMountMoveDataList) {
        const sMountObserveData& mushroom = spot._observePoint;
        if (mushroom._missionIdx != idx || mushroom._spriteList.empty()) continue;
        const int count = mushroom._spriteList.size();
        int& shown = _mountObservePopupSpriteCount;
        // Steps wrap at both ends: with 3 pictures, left from 0 gives 2 and right from 2 gives 0.
        // If a longer list left the count at 4, a left step gives 3, which is then cut to 2.
        if (step < 0)
            shown = shown - 1 < 0 ? count - 1 : shown - 1;
        else
            shown = shown < count - 1 ? shown + 1 : 0;
        // The count is shared by all points; it stays inside the list of the point shown.
        shown = std::clamp(shown, 0, count - 1);
        logInfo(toText(shown));
        mushroom._observePopupImage->setSprite(mushroom._spriteList[shown]);
    }
}

bool FlowManager::allFound() const {
    if (_eGameState == eGameState::Play_Room) return _moldSearchCount == mouldsToFind;
    return _eGameState == eGameState::Play_Mount && _mushroomSearchCount == _sMountMoveDataList.size();
}

// Takes the card slot, where the observe methods take the _idx of the thing.
void FlowManager::closeObserve(int idx) {
    const auto close = [this](Ref<CanvasGroup> group) {
        fadeOutAndHide(group);
        stopAllRoutines();
        VR_Common_by_quib::SoundManager::Instance()->AllStop();
        // Closing the window cuts the last narration short, so the ending is asked for again, half
        // a second from now. count() may have scheduled it too; the flag in Completed() makes the
        // later call return at once.
        if (allFound()) callLater("Completed", 0.5f);
    };
    if (_eGameState == eGameState::Play_Room) {
        for (const sRoomMoveData& room : _sRoomMoveDataList)
            for (const sRoomObserveData& mould : room._observePointList)
                if (mould._missionIdx == idx) close(mould._observeCanvasGroup);
    } else {
        for (const sMountMoveData& spot : _sMountMoveDataList)
            if (spot._observePoint._missionIdx == idx) close(spot._observePoint._observeCanvasGroup);
    }
}

void FlowManager::Completed() {
    // Both count() and closeObserve() can schedule this method, and closing a window after the end
    // does so again. The flag lets the ending play once until Init() clears it.
    if (_isEndPlay) return;
    const bool room = _eGameState == eGameState::Play_Room;
    _searchPopupText->setText(room ? MOLDCOMPLETTEXT : MUSHROOMCOMPLETTEXT);
    playNarration(clipAt(room ? mouldsFoundClip : mushroomsFoundClip));
    VR_Common_by_quib::SoundManager::Instance()->PlayFX(_successFXClip, false, 0.5f);
    _isEndPlay = true;
}

void FlowManager::cardIn(bool mould) {
    const Ref<Node> card = mould ? _moldMissionCardObj : _mushroomMissionCardObj;
    logInfo(mould ? "Play_Room narration" : "Play_Mount narration");
    // The introduction shows the card with everything found, as a preview; cardOut() puts the
    // not-found pictures back when the card is gone.
    setCard(mould, true);
    card->show();
    card->setLocalRotation(Quat());
    tween::moveLocal(card, {0, 0, 0.73f}, cardSeconds);
}

void FlowManager::cardOut(bool mould) {
    const Ref<Node> card = mould ? _moldMissionCardObj : _mushroomMissionCardObj;
    logInfo(mould ? "Play_Room narration" : "Play_Mount narration");
    tween::moveLocal(card, {0, -0.927f, 0.73f}, cardSeconds)
        .onComplete({this, [this, card, mould] {
                         // These steps wait until the card has slid down, so neither the tilt nor
                         // the change of pictures is seen. Only then does play open: the house
                         // gets its move points and the bathroom button, the mountain its
                         // mushrooms.
                         card->setLocalEuler({58, 0, 0});
                         card->hide();
                         setCard(mould, false);
                         if (mould) {
                             for (const sRoomMoveData& room : _sRoomMoveDataList) room._movePoint->show();
                             _moveBathroomBtn->show();
                         } else {
                             for (const sMountMoveData& spot : _sMountMoveDataList)
                                 spot._observePoint._observeObj->show();
                         }
                     }});
}

// The parameters are taken by value because the body goes on after the wait, when the arguments of
// the caller may be gone. With isStart the mission card is shown for the length of the narration.
Routine FlowManager::coPlayNarration(Ref<CanvasGroup> canvasGroup, Shared<AudioClip> clip, bool isPopup, String text,
                                     bool isStart) {
    if (isPopup) fadeIn(canvasGroup, popup);
    if (isPopup && !text.empty()) _desText->setText(newLineReplace(text));
    playNarration(clip);
    // The state is read before the wait, so the card that cardIn() brought is the one that
    // cardOut() takes away, even if the state changes meanwhile.
    const bool room = _eGameState == eGameState::Play_Room, mount = _eGameState == eGameState::Play_Mount;
    if (isStart && (room || mount)) cardIn(room);
    co_await seconds((clip ? clip->length() : 0) + 0.5f);
    if (isStart && (room || mount)) cardOut(room);
    // Only the two shared popups close by themselves; the window of a mould or mushroom stays
    // until it is closed or another is looked at.
    if (canvasGroup == _desPopupCanvasGroup || canvasGroup == _observePopupCanvasGroup) fadeOutAndHide(canvasGroup);
}

void FlowManager::update() {
    if (Input::keyDown(Key::P)) ButtonEvent(eBtnType::Back);
    if (Input::keyDown(Key::M)) ButtonEvent(eBtnType::MissionCard);
    if (Input::keyDown(Key::O)) ButtonEventAt(eBtnType::Details, 0);
    if (Input::keyDown(Key::I)) ButtonEventAt(eBtnType::Details, 1);
}

void FlowManager::lateUpdate() {
    if (Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) {
        const Vec2 delta = Input::touch(0).delta;
        // With _touchSpeed at 1, a drag of 10 in a frame of 0.02 seconds adds 10 * 20 * 0.25 *
        // 0.02 = 1 to x; the same drag upwards takes 0.75 from y. Two fingers leave the angles
        // alone.
        x += _touchSpeed * (Time::delta() * (delta.x * xSpeed * 0.25f));
        y -= _touchSpeed * (Time::delta() * (delta.y * ySpeed * 0.25f));
    }
    // The drag sets the view's angles, so it stops turning when the finger does.
    if (_camTrans) _camTrans->setRotation(rigTurn_ * Quat::euler({y, x, 0}));
    // The spots' points and the mushrooms all stand before the mountain's start, on the way to the spots: while the rig
    // flies, they go with it, the spot's name and an open window at their reading distance, where the flight went
    // through them.
    if (_camTrans && _mountInitCamPos && _playMountContent && _playMountContent->activeInHierarchy()) {
        // Each place is worked out from its recorded start and not from the last frame, so no
        // error builds up and a travel of zero restores it exactly. A node recorded at z 3 stands
        // at 5 when the rig has gone 2 along z. The check on the mountain content keeps walks in
        // the house from moving these nodes.
        const Vec3 flown = _camTrans->position() - _mountInitCamPos->localPosition();
        for (const auto& [each, start] : onTheWay_)
            if (each) each->setPosition(start + flown);
    }
}

}  // namespace vq::app::e151001003
