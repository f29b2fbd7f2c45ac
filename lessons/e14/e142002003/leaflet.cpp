/*
 * Runs a menu of items, each shown either as an intro object with animations or as a travel object
 * whose animation plays in segments. The UI manager keeps the mode flags and the guide pictures,
 * and hands the choice of objects to the play manager. A menu click sets both itemIndex and
 * pmIndex, which must agree: the first picks textures, the second objects and clips. In travel
 * mode the next and back clicks go on to the segment player on the shown travel object. Finding
 * the marker opens the menu unless isChecked is already set.
 */
#include "lessons/e14/e142002003/leaflet.h"

namespace vq::app::e142002003 {

namespace {

// Where the intro object stands for each food.
constexpr Vec3 introPositions[] = {{0, 0, 0}, {0, -0.8f, -0.2f}, {0, 0, -0.2f}, {0, -0.7f, -0.2f}};

}  // namespace

// Without the node audioSource stays as it was, so the click methods test it before stopping it.
void UIManager_e142002003::findManagers() {
    if (const Ref<Node> found = findNode("PlayManager")) audioSource = found->get<AudioSource>();
}

// The cast is unchecked: playMgr must be set, and be of this class, before any click is handled.
PlayManager_e142002003& UIManager_e142002003::play() const { return static_cast<PlayManager_e142002003&>(*playMgr); }

void UIManager_e142002003::showGuide(const List<Shared<Texture>>& textures) {
    showTexture(guideImg, entryOf(textures, itemIndex));
}

void UIManager_e142002003::openGuide() {
    // OnClickGuideButton() toggles, so without this test an open guide would be closed.
    if (!isGuideOpenFlag) OnClickGuideButton();
}

void UIManager_e142002003::ShowMenu() {
    // No item is chosen while the menu is up; the guide then shows the menu's own picture, which
    // needs no index.
    itemIndex = -1;
    ShowGuideObj(true);
    SetGuideTexture(0);
    hide(eventmode, returnButton);
    exitButton->show();
    SetEventButtonTexture(-1);
    isObserveMode = isTravelMode = false;
    marker_kit::setActiveIfSet(progress, false);
    menu->show();
}

void UIManager_e142002003::OnClickMenuItem(int index) {
    // Stored first, because showGuide() picks the texture by it.
    itemIndex = index;
    showGuide(guideTextures_st);
    menu->hide();
    show(eventmode, returnButton);
    exitButton->hide();
    openGuide();
    play().ShowItem(index);
}

// A second press leaves the mode and brings back the intro clip and the standard guide.
void UIManager_e142002003::OnClickObserveButton() {
    if (isObserveMode) {
        showGuide(guideTextures_st);
        SetEventButtonTexture(-1);
        isObserveMode = isTravelMode = false;
        // Observing kept the intro object in view, so only its clip has to change back.
        play().ItemInit(false);
    } else {
        // Travel segments sound through this same source, so one still playing is cut off when the
        // pupil switches over.
        if (audioSource) audioSource->stop();
        play().PlayItemObserve();
        showGuide(guideTextures_ob);
        SetEventButtonTexture(0);
        ShowlInfo2(false);
        isObserveMode = true;
        isTravelMode = false;
    }
    // This can turn the guide picture on without touching isGuideOpenFlag; openGuide() after it
    // brings the flag and the button's picture into line.
    ShowGuideObj(true);
    openGuide();
}

void UIManager_e142002003::OnClickTravelButton() {
    if (isTravelMode) {
        if (audioSource) audioSource->stop();
        ShowGuideObj(true);
        openGuide();
        showGuide(guideTextures_st);
        SetEventButtonTexture(-1);
        ShowlInfo2(false);
        isObserveMode = isTravelMode = false;
        play().ItemInit(true);
        return;
    }
    // Travel mode shows the info2 picture in place of the guide, so the guide and its button go
    // away together.
    ShowGuideObj(false);
    showGuide(guideTextures_st);
    SetInfo2Texture();
    ShowlInfo2(true);
    play().PlayItemTravel();
    SetEventButtonTexture(1);
    isTravelMode = true;
    isObserveMode = false;
}

void UIManager_e142002003::OnClickReturnButton() {
    if (audioSource) audioSource->stop();
    play().OffItem();
    ShowlInfo2(false);
    ShowMenu();
}

// Sprite and visibility are both taken from the old flag, which flips last: closing an open guide
// picks sprite 1 and hides the picture, opening picks sprite 0 and shows it.
void UIManager_e142002003::OnClickGuideButton() {
    showTexture(guideButton, entryOf(guideButtonSprites, isGuideOpenFlag ? 1 : 0));
    marker_kit::setActiveIfSet(guideImg, !isGuideOpenFlag);
    isGuideOpenFlag = !isGuideOpenFlag;
}

void UIManager_e142002003::SetGuideTexture(int code) {
    switch (code) {
        case 0: showTexture(guideImg, guideTexture_menu); break;
        case 1: showGuide(guideTextures_st); break;
        case 2: showGuide(guideTextures_ob); break;
        default: break;
    }
}

void UIManager_e142002003::SetInfo2Texture() { showTexture(info2Img, entryOf(guideTextures_tr, itemIndex)); }

void UIManager_e142002003::ShowlInfo2(bool on) { marker_kit::setActiveIfSet(info2Img, on); }

void UIManager_e142002003::ShowGuideObj(bool show) {
    // Nothing happens when the button is already in the wanted state, so a guide the pupil has
    // closed is not turned on again by a repeated call.
    if (!guideButton || guideButton->active() == show) return;
    guideButton->setActive(show);
    marker_kit::setActiveIfSet(guideImg, show);
}

// Code 0 marks observing, 1 travelling and -1 neither; other codes change nothing. Sprites 0 and 1
// are the observe button's two states, 2 and 3 the travel button's, so code 0 gives sprites 1 and
// 2.
void UIManager_e142002003::SetEventButtonTexture(int code) {
    int observe = 0, travel = 0;
    switch (code) {
        case 1: observe = 0, travel = 3; break;
        case 0: observe = 1, travel = 2; break;
        case -1: observe = 0, travel = 2; break;
        default: return;
    }
    showTexture(entryOf(eventButtons, 0), entryOf(eventButtonSprites, observe));
    showTexture(entryOf(eventButtons, 1), entryOf(eventButtonSprites, travel));
}

Ref<Node> PlayManager_e142002003::travel() const { return entryOf(itemsTravel, pmIndex); }

void PlayManager_e142002003::playIntro(const List<String>& clips) {
    if (itemsIntroAni && clips.hasIndex(pmIndex)) itemsIntroAni->play(clips[pmIndex]);
}

void PlayManager_e142002003::ShowItem(int index) {
    pmIndex = index;
    // An index past the four positions leaves the object where it last stood, but it is still
    // shown.
    if (itemIntroTr && index >= 0 && index < int(std::size(introPositions))) {
        itemIntroTr->setLocalPosition(introPositions[index]);
    }
    marker_kit::setActiveIfSet(itemIntroTr, true);
    playIntro(aniName01);
}

// The flag tells which mode is being left: after travel the objects must be swapped back, after
// observing only the clip restarts.
void PlayManager_e142002003::ItemInit(bool isTravelMode) {
    if (isTravelMode) {
        marker_kit::setActiveIfSet(travel(), false);
        marker_kit::setActiveIfSet(itemIntroTr, true);
    }
    playIntro(aniName01);
}

void PlayManager_e142002003::PlayItemObserve() {
    // Observing can be chosen straight from travel mode, when this object is still up.
    marker_kit::setActiveIfSet(travel(), false);
    marker_kit::setActiveIfSet(itemIntroTr, true);
    playIntro(aniName02);
}

void PlayManager_e142002003::PlayItemTravel() {
    marker_kit::setActiveIfSet(itemIntroTr, false);
    marker_kit::setActiveIfSet(travel(), true);
}

// Intro and travel objects take turns, so when the intro is not active the travel object is the
// one to hide.
void PlayManager_e142002003::OffItem() {
    if (itemIntroTr && itemIntroTr->active()) {
        itemIntroTr->hide();
    } else {
        marker_kit::setActiveIfSet(travel(), false);
    }
}

void PlayManager_e142002003::OnClickTravelNextButton() {
    if (const Ref<Node> shown = travel()) {
        // The segment player sits on the travel object itself; an item without one ignores the
        // click.
        if (const Ref<TravelAniManager_e142002003> segments = shown->get<TravelAniManager_e142002003>()) {
            segments->PlayNextAni();
        }
    }
}

void PlayManager_e142002003::OnClickTravelBackButton() {
    if (const Ref<Node> shown = travel()) {
        if (const Ref<TravelAniManager_e142002003> segments = shown->get<TravelAniManager_e142002003>()) {
            segments->PlayFirstAni();
        }
    }
}

void TravelAniManager_e142002003::wake() {
    if (const Ref<Node> found = findNode("PlayManager")) audioSource = found->get<AudioSource>();
}

void TravelAniManager_e142002003::showButton(int which, bool shown) {
    marker_kit::setActiveIfSet(entryOf(buttons, which), shown);
}

void TravelAniManager_e142002003::playSegment() {
    if (audioSource && audioClip.hasIndex(aniIndex) && audioClip[aniIndex]) audioSource->playClip(audioClip[aniIndex]);
    if (ani && aniName.hasIndex(aniIndex)) ani->play(aniName[aniIndex]);
    // Tells update() to watch for the end of this segment.
    isPlaying = true;
}

// The index is not advanced here: update() already moved it on when the last segment ended.
void TravelAniManager_e142002003::PlayNextAni() {
    showButton(0, false);
    playSegment();
}

void TravelAniManager_e142002003::PlayFirstAni() {
    showButton(1, false);
    // After the last segment the index is past the end, so starting over has to reset it.
    aniIndex = 0;
    playSegment();
}

// Takes down whichever button was up; aniIndex keeps its place.
void TravelAniManager_e142002003::onDisable() {
    showButton(0, false);
    showButton(1, false);
}

void TravelAniManager_e142002003::update() {
    if (!isPlaying || !ani || !aniName.hasIndex(aniIndex) || ani->isPlaying(aniName[aniIndex])) return;
    isPlaying = false;
    // The loop belongs to the segment just ended, so it starts before the index moves on.
    ani->play(aniName_Loop[aniIndex]);
    ++aniIndex;
    // With maxAniIndex 2, the end of segment 1 gives index 2 and button 0, for the next one; the
    // end of segment 2 gives 3 and button 1, for starting over.
    showButton(aniIndex > maxAniIndex ? 1 : 0, true);
}

void BrannokTrackableEventHandlerLeaflet_e142002003::OnTrackingFound() {
    // Later finds stop here, so they do not throw the pupil back to the menu in the middle of an
    // item.
    if (isChecked) return;
    btnMgr->StopMarkerlessAlarm();
    // Markerless mode survives only if it is on and the marker is not really tracked.
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) btnMgr->MarkerlessModeOff();
    static_cast<UIManager_e142002003&>(*btnMgr).ShowMenu();
    isChecked = true;
    logInfo("Trackable {0} found", trackableName());
}

}  // namespace vq::app::e142002003
