/*
 * Runs a lesson with three contents, the clay model (0), the old map (1) and the modern map (2),
 * of which PlayManager's pmIndex names the one shown, or -1 for none. A card that is found asks
 * SetPMIndex to switch, and that sets the buttons and title through the UI manager and turns the
 * content's node on. The clay activity moves through the eventClear flags, driven by touches and
 * timed routines. Each map offers the end button once its animation has ended, and that button
 * sets the index back to -1.
 */
#include "lessons/e14/e141002001/maps.h"

namespace vq::app::e141002001 {

namespace {

// The title picture of each content on its switch.
constexpr int contentGuides[] = {UIManager_e141002001::CLAY, UIManager_e141002001::DAEDONG,
                                 UIManager_e141002001::MODERN};
// Lies past the content indexes 0 to 2: this card only brings the clay model's sun page, so
// found() returns before it could reach SetPMIndex.
constexpr int clayMarker = 3;

}  // namespace

void PlayManager_e141002001::wake() {
    if (const Ref<Node> found = findNode("UIManager")) uiMgr = found->get<UIManager_e141002001>();
    pmIndex = -1;
}

// The order matters: SetUI resets the title for the new content, and SetGuidImage then puts that
// content's picture on it. pmIndex changes before either, because the old map's narration compares
// it to learn whether its map is still shown.
void PlayManager_e141002001::SetPMIndex(int idx) {
    const int old = pmIndex;
    pmIndex = idx;
    if (idx == -1) {
        // Only the two maps are closed here. The clay model is hidden by OffClayMap, which its end
        // button calls first.
        if (old == 1 || old == 2) marker_kit::setActiveIfSet(entryOf(contents, old), false);
        return;
    }
    if (uiMgr) uiMgr->SetUI(idx);
    marker_kit::setActiveIfSet(entryOf(contents, idx), true);
    // A call with 0 while the clay model is already shown would end by hiding it; found() compares
    // the indexes before it calls.
    if (old == 0) marker_kit::setActiveIfSet(entryOf(contents, 0), false);
    if (uiMgr) uiMgr->SetGuidImage(idx >= 0 && idx < 3 ? contentGuides[idx] : UIManager_e141002001::FIRST);
}

void UIManager_e141002001::SetUI(int index) {
    marker_kit::setActiveIfSet(progress, false);
    if (index == 0) {
        // The activity's end button leaves this flag set. Were it still true here,
        // OnClickEventButton would ignore the tap that starts the next activity.
        isClayEventMode = false;
        eventMode->show();
        return;
    }
    eventMode->hide();
    show(observer_title, observer_titleButton);
    titleSprite(0);
}

void UIManager_e141002001::SetGuidImage(int state) {
    if (state != DAEDONG) {
        showTexture(observer_title, entryOf(guideTextures, state));
        return;
    }
    titleSprite(0);
    observer_title->show();
    showTexture(observer_title, entryOf(guideTextures, 4));
    observer_info->show();
    run(ShowInfoAuto());
}

// The old map's narration ends with the map: run on after its end button, it put the old map's pictures over the
// clay activity's hints and closed the title of the content shown next. A narration started anew takes over.
Routine UIManager_e141002001::ShowInfoAuto() {
    // Each run keeps its own number. If a second narration starts during the first one's wait, the
    // first wakes with 1 against 2 and stops without touching the picture. The hint changes 15,
    // 22, 36 and 52 seconds after the start, the last time to sprite 10.
    const int run = ++narrations;
    constexpr std::pair<int, float> steps[] = {{6, 15}, {7, 7}, {8, 14}, {9, 16}};
    for (const auto& [sprite, hold] : steps) {
        showTexture(observer_info, entryOf(m_Sprites, sprite));
        co_await seconds(hold);
        if (run != narrations || play().GetPMIndex() != 1) co_return;
    }
    showTexture(observer_info, entryOf(m_Sprites, 10));
    titleSprite(3);
    observer_title->hide();
}

// Indexes 1 to 5 pick sprites 11 to 15, just past those of the old map's narration. Any other
// index, such as the 0 used for hiding, changes only the visibility.
void UIManager_e141002001::ShowInfo(bool flag, int index) {
    observer_info->setActive(flag);
    if (index < 1 || index > 5) return;
    showTexture(observer_info, entryOf(m_Sprites, 10 + index));
    if (index == 4) {
        show(observer_title, observer_titleButton);
        titleSprite(0);
        showTexture(observer_title, entryOf(m_Texture2Ds, 2));
    } else if (index == 5) {
        observer_title->show();
        titleSprite(3);
    }
}

void UIManager_e141002001::SetEventButtons(bool eventMode) {
    showTexture(clayObserveBtn, entryOf(m_Sprites, eventMode ? 1 : 4));
    showTexture(clayEventBtn, entryOf(m_Sprites, eventMode ? 2 : 5));
    observer_title->setActive(!eventMode);
    observer_titleButton->setActive(!eventMode);
    titleSprite(eventMode ? 3 : 0);
    if (eventMode) ShowInfo(true, 1);
}

void UIManager_e141002001::showEnding(bool shown) {
    for (const Ref<Node>& each : eventButtons) marker_kit::setActiveIfSet(each, shown);
}

void UIManager_e141002001::SetClayEventEndingMode() { showEnding(true); }

void UIManager_e141002001::OnClickEventButton() {
    MarkerlessModeOff();
    // A second tap must not reach SetEventMode(true), which would throw away the taps counted and
    // the map chosen so far.
    if (isClayEventMode) return;
    isClayEventMode = true;
    SetEventButtons(true);
    if (clayMgr) clayMgr->SetEventMode(true);
    ShowInfo(true, 1);
}

void UIManager_e141002001::OnClickObserveButton() {
    marker_kit::setActiveIfSet(clay_destroyObj, false);
    ShowInfo(false, 0);
    show(prevMarkerButton, nextMarkerButton);
    if (!isClayEventMode) return;
    isClayEventMode = false;
    if (clayMgr) {
        // Stopped before the mode changes, so that a step still waiting cannot bring up the map
        // choice or the sun page over the observed model.
        clayMgr->stopAllRoutines();
        clayMgr->SetEventMode(false);
    }
    SetEventButtons(false);
    showEnding(false);
    SetGuidImage(CLAY);
}

void UIManager_e141002001::OnClickEventReplayButton() {
    // Undoes the swap made by ClaySunShadowClick, so that the next ending starts with clay_Obj
    // again.
    marker_kit::setActiveIfSet(clay_destroyObj, false);
    marker_kit::setActiveIfSet(clay_Obj, true);
    isClayEventMode = true;
    showEnding(false);
    if (clayMgr) clayMgr->SetEventMode(true);
    ShowInfo(true, 1);
    hide(observer_title, observer_titleButton);
    titleSprite(3);
    showTexture(observer_title, entryOf(m_Texture2Ds, 0));
}

// With false it asks the clay model for its sun page. With true it swaps clay_Obj for
// clay_destroyObj, and the ending's buttons are shown 1.5 seconds later.
void UIManager_e141002001::ClaySunShadowClick(bool isSun) {
    if (!isSun) {
        if (clayMgr) clayMgr->ShowClayMapSun();
        return;
    }
    marker_kit::setActiveIfSet(clay_Obj, false);
    marker_kit::setActiveIfSet(clay_destroyObj, true);
    run("ShowRetryImage", ShowRetryImage());
}

Routine UIManager_e141002001::ShowRetryImage() {
    co_await seconds(1.5f);
    showEnding(true);
}

void UIManager_e141002001::OnClickEventEndButton() {
    // Needed beside SetPMIndex(-1) below, which does not hide the clay model.
    if (clayMgr) clayMgr->OffClayMap();
    marker_kit::setActiveIfSet(progress, true);
    eventMode->hide();
    showEnding(false);
    SetEventButtons(false);
    play().SetPMIndex(-1);
    SetGuidImage(FIRST);
    marker_kit::setActiveIfSet(clay_destroyObj, false);
    ShowInfo(false, 0);
    observer_title->show();
    titleSprite(0);
    // The activity put the markerless controls away: without the cards the pupil goes on from here as after a map.
    offerMarkerless();
}

void UIManager_e141002001::offerMarkerless() {
    kept().mIsMarkerlessOn = false;
    markerlessButton->show();
    // An earlier loop is stopped first, or two would change the title in turn. The button is
    // already shown by now, because the loop ends when it finds the button inactive.
    StopMarkerlessAlarm();
    run("MarkerlessAlarm", MarkerlessAlarm());
}

void UIManager_e141002001::OnClickEndButton() {
    offerMarkerless();
    ShowEndButton(false);
    marker_kit::setActiveIfSet(progress, true);
    play().SetPMIndex(-1);
    ShowInfo(false, 0);
    observer_title->show();
    showTexture(observer_title, entryOf(m_Texture2Ds, 1));
    titleSprite(0);
}

// Sprite 0 goes with a shown title and sprite 3 with a hidden one, as in SetEventButtons.
void UIManager_e141002001::ShowTitle() {
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    titleSprite(shown ? 3 : 0);
}

void UIManager_e141002001::MarkerlessModeOff() {
    hide(markerlessButton, prevMarkerButton, nextMarkerButton);
    StopMarkerlessAlarm();
}

// Swaps the two explanations every two seconds, entry 1 first. The button is checked once in a
// round of four seconds, so hiding it alone could still let the title change; MarkerlessModeOff
// therefore stops the routine as well.
Routine UIManager_e141002001::MarkerlessAlarm() {
    while (markerlessButton && markerlessButton->active()) {
        co_await seconds(2);
        showTexture(observer_title, entryOf(markerlessExplain, 1));
        co_await seconds(2);
        showTexture(observer_title, entryOf(markerlessExplain, 0));
    }
}

// The clay model.

void ClayMapManager_e141002001::wake() {
    ModelFollower::wake();
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager_e141002001>();
    if (const Ref<Node> found = findNode("UIManager")) uiMgr = found->get<UIManager_e141002001>();
    clayMapMat = m_Materials1;
    clayMapSunMat = m_Materials2;
    if (node().childCount() > 0) contentObj = node().child(0);
    clayTouchSound = node().get<AudioSource>();
    awayAngles = Vec3::zero;
    node().hide();
}

// Puts the model back to its default pose when it is switched off, so that turning or scaling it
// does not carry over to the next showing.
void ClayMapManager_e141002001::onDisable() {
    logInfo("OnDisable");
    node().setLocalPosition(viewportDefault);
    node().setLocalEuler(viewportDefaultRot);
    node().setLocalScale(Vec3::one);
}

// A null material leaves the surface as it is. Inactive nodes are searched too, since
// PlayClayEvent sets the chosen map's material while the content may still be hidden.
void ClayMapManager_e141002001::showMaterial(const Shared<Material>& material) {
    if (!contentObj || !material) return;
    // The map's surface is the content's first renderer.
    if (const Ref<Renderer> renderer = contentObj->getInChildren<Renderer>(Inactive::Include)) {
        renderer->setMaterial(material);
    }
}

// Turning the mode on always restarts the activity from untouched clay. Turning it off returns to
// the observed model but keeps the flags, so a map that has reached its sun page keeps that look.
void ClayMapManager_e141002001::SetEventMode(bool eventMode) {
    isEvent = eventMode;
    if (!eventMode) {
        if (!eventClear[2]) showMaterial(entryOf(clayMapSunMat, 0));
        marker_kit::setActiveIfSet(clayMapSelectObj, false);
        marker_kit::setActiveIfSet(contentObj, true);
        hide(clay_step_1, clay_step_2);
        return;
    }
    for (int each = 0; each < 4; ++each) eventClear[each] = false;
    clayTouchCnt = 0;
    clayMapSelectNum = -1;
    // The activity begins from a fixed pose on the anchor; update() calls MoveCtrl and TouchCtrl
    // only outside it.
    if (const Ref<Node> pivot = node().parent(); pivot && anchor) {
        pivot->setParent(anchor);
        pivot->setLocalPosition(Vec3::zero);
        pivot->setLocalRotation(Quat::identity);
    }
    node().setLocalPosition(Vec3::zero);
    node().setLocalRotation(Quat::identity);
    node().setLocalScale(Vec3::one);
    showMaterial(clayMapDefaultMat);
    isPlaying = true;
}

void ClayMapManager_e141002001::OffClayMap() {
    stopAllRoutines();
    SetEventMode(false);
    node().hide();
}

void ClayMapManager_e141002001::update() {
    if (isEvent) {
        // The flags mark the clay as shaped (0), a map as chosen (1) and the sun page as shown
        // (2). Once a map is chosen, touches no longer count.
        if (!eventClear[1]) EventTouch();
        return;
    }
    MoveCtrl();
    TouchCtrl();
}

void ClayMapManager_e141002001::PlayTouchEffect(float x, float y, float z) {
    if (!touchParticle) return;
    touchParticle->node().setPosition(Vec3(x, y, z));
    touchParticle->play();
}

// Handles both touch stages: the taps that shape the clay until eventClear[0] is set, then the
// choice among three maps. isPlaying shuts touches out while one stage gives way to the next.
void ClayMapManager_e141002001::EventTouch() {
    const Ref<Camera> camera = Camera::main();
    if (!isPlaying || !Input::mouseDown() || !camera) return;
    const Vec2 pointer = Input::mousePosition();
    const RayHit hit = Physics::raycast(camera->screenRay(pointer));
    if (!hit) return;
    const Vec3 at = camera->screenToWorld(Vec3(pointer.x, pointer.y, 10));
    const String& name = hit.node->name();
    if (!eventClear[0]) {
        if (name == "Clay") ++clayTouchCnt;
        // Taps one to five play the sound and the effect. The sixth shows the step picture
        // instead, and the choice opens only when ShowClayStep sets eventClear[0] two seconds
        // later.
        if (clayTouchCnt >= 6) {
            run("ShowClayStep", ShowClayStep(1));
        } else if (name == "Clay") {
            if (clayTouchSound) clayTouchSound->play();
            PlayTouchEffect(at.x, at.y, at.z);
        }
        return;
    }
    for (int map = 0; map < 3; ++map) {
        // The names count from 1 and the choice from 0: "ClayMap02_C" gives 1, the index of its
        // material.
        if (name == "ClayMap0" + std::to_string(map + 1) + "_C") clayMapSelectNum = map;
    }
    // A touch on something else leaves the choice at -1, and the activity goes on waiting.
    if (clayMapSelectNum == -1) return;
    PlayTouchEffect(at.x, at.y, at.z);
    eventClear[1] = true;
    isPlaying = false;
    run("PlayClayEvent", PlayClayEvent(3, 1));
}

Routine ClayMapManager_e141002001::ShowClayStep(int index) {
    marker_kit::setActiveIfSet(index == 2 ? clay_step_2 : clay_step_1, index == 1 || index == 2);
    co_await seconds(2);
    hide(clay_step_1, clay_step_2);
    // Only the first step leads on to the map choice; the other just shows its picture for two
    // seconds.
    if (index != 1) co_return;
    eventClear[0] = true;
    isPlaying = false;
    run("PlayClayEvent", PlayClayEvent(1, 0));
}

Routine ClayMapManager_e141002001::PlayClayEvent(int playidx, float time) {
    if (time > 0) {
        co_await seconds(time);
    } else {
        co_await nextFrame();
    }
    // The pupil may have left the activity during the wait, and its pictures must not appear over
    // what is shown now.
    if (!uiMgr || !uiMgr->isClayEventMode) co_return;
    switch (playidx) {
        case 1:
            uiMgr->ShowInfo(true, 2);
            marker_kit::setActiveIfSet(contentObj, false);
            marker_kit::setActiveIfSet(clayMapSelectObj, true);
            isPlaying = true;
            break;
        case 2:
            uiMgr->ShowInfo(true, 3);
            marker_kit::setActiveIfSet(clayMapSelectObj, false);
            showMaterial(entryOf(clayMapMat, clayMapSelectNum));
            marker_kit::setActiveIfSet(contentObj, true);
            break;
        case 3:
            // From here on the sun card has no further effect, since found() asks for a chosen map
            // whose sun page has not been shown.
            eventClear[2] = true;
            uiMgr->ShowInfo(true, 4);
            marker_kit::setActiveIfSet(clayMapSelectObj, false);
            marker_kit::setActiveIfSet(contentObj, true);
            showMaterial(entryOf(clayMapSunMat, clayMapSelectNum));
            uiMgr->SetClayEventEndingMode();
            break;
        default: break;
    }
}

// The old and modern maps.

void DaeDongManager_e141002001::wake() {
    if (const Ref<Node> found = findNode("UIManager")) uiMgr = found->get<UIManager_e141002001>();
    ani = node().getInChildren<ClipPlayer>(Inactive::Include);
}

void DaeDongManager_e141002001::onEnable() {
    if (uiMgr) uiMgr->MarkerlessModeOff();
}

void DaeDongManager_e141002001::update() {
    // Repeats for as long as the animation is at rest, so hiding the button lasts only when the
    // map is switched off too, as OnClickEndButton does.
    if (uiMgr && ani && !ani->isPlaying()) uiMgr->ShowEndButton(true);
}

void ModernMapManager_e141002001::start() {
    if (const Ref<Node> found = findNode("UIManager")) uiMgr = found->get<UIManager_e141002001>();
}

void ModernMapManager_e141002001::ShowMap(int index) { marker_kit::setActiveIfSet(entryOf(mapObjs, index), false); }

// Goes back to the first animation with every map hidden, so that opening the content again plays
// it from the start.
void ModernMapManager_e141002001::onEnable() {
    hide(entryOf(objs, 1), entryOf(objs, 2));
    for (const Ref<Node>& each : mapObjs) marker_kit::setActiveIfSet(each, false);
    marker_kit::setActiveIfSet(entryOf(objs, 0), true);
    isPlaying = true;
}

void ModernMapManager_e141002001::update() {
    if (!isPlaying) return;
    // A missing animation counts as ended, so the sequence does not wait for it.
    const auto ended = [&](int k) { return !entryOf(aniObjs, k) || !aniObjs[k]->isPlaying(); };
    if (objs[0] && objs[0]->active() && ended(0)) {
        // Keeps update() idle through the drive, which is timed by DriveCar and has no animation
        // to watch here. DriveCar sets it again for the last animation.
        isPlaying = false;
        objs[0]->hide();
        ShowMap(0);
        marker_kit::setActiveIfSet(objs[1], true);
        run(DriveCar());
    } else if (objs[2] && objs[2]->active() && ended(2)) {
        isPlaying = false;
        objs[2]->hide();
        marker_kit::setActiveIfSet(mapObjs[1], true);
        if (uiMgr) uiMgr->ShowEndButton(true);
    }
}

Routine ModernMapManager_e141002001::DriveCar() {
    co_await seconds(7);
    marker_kit::setActiveIfSet(objs[1], false);
    marker_kit::setActiveIfSet(objs[2], true);
    isPlaying = true;
}

// The pages.

void BrannokTrackableEventHandlerMap_e141002001::found() {
    auto& play = static_cast<PlayManager_e141002001&>(*playMgr);
    const int shown = play.pmIndex;
    if (shown == 0 && clayMgr) {
        if (index == clayMarker) {
            if (clayMgr->GetEventClearState(1) && !clayMgr->GetEventClearState(2)) clayMgr->ShowClayMapSun();
            return;
        }
        if (clayMgr->GetEventMode()) return;
    }
    if (index == clayMarker) return;
    if ((shown == 1 || shown == 2) && index != shown) return;
    // Reached only by cards that are let through, so an ignored one is not marked as found. The
    // check below keeps a card seen again from restarting its own content.
    markFound();
    if (shown != index) play.SetPMIndex(index);
}

void BrannokTrackableEventHandlerMap_e141002001::OnTrackingLost() {
    // Losing the card changes only these flags; the content stays on the screen.
    target_lost = true;
    markerfindFlag = findFlag = false;
}

}  // namespace vq::app::e141002001
