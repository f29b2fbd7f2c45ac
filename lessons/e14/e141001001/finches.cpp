/*
 * Drives a lesson in which eight finches are watched, fed or sorted on a board. The mode lives in
 * kept().mObserverMode and the bird in the play manager's pmIndex, which is -1 before any bird;
 * both decide what a tap or a page may do. In the watching mode a bird page writes pmIndex, and
 * the watching and feeding buttons then stop the clip, set the holder's scale and swap the
 * pictures. The animation manager asks in every frame for an idle clip, which starts once the
 * current one has ended.
 */
#include "lessons/e14/e141001001/finches.h"

namespace vq::app::e141001001 {

namespace {

// The pictures of the button manager's table.
constexpr int titleShown = 0, titleHidden = 1, watchingOn = 2, feedingOff = 3, classificationOff = 4, watchingOff = 5,
              detailOnBoard = 6, titleBeforeAny = 15, feedingOn = 16;
constexpr int birds = 8;
// Taken off each axis of the scale at rest: a bird that stands at 100 is fed at 60.
constexpr float feedingShrink = 40;

bool isBird(int k) { return k >= 1 && k <= birds; }

// Birds count from 1 and the list from 0, so bird 3 is holders[2]. A number outside 1 to 8, a
// short list or an empty slot gives a null player, which callers must test.
Ref<ClipPlayer> playerOf(const List<Ref<Node>>& holders, int k) {
    if (!isBird(k) || !holders.hasIndex(k - 1) || !holders[k - 1]) return {};
    return holders[k - 1]->get<ClipPlayer>();
}

}  // namespace

// The mode outlives the lesson. Entered again after it was left while feeding or sorting, the lesson starts on its
// watching screen as ever, and so in the watching mode, in which a bird page brings up its bird.
void ButtonManager_e141001001::start() {
    ButtonManager::start();
    kept().mObserverMode = Observation;
}

void ButtonManager_e141001001::findManagers() {
    aniMgr = findNode("AnimationManager")->get<AnimationManager_e141001001>();
    aniClassMgr = findNode("AnimationManager_Classification")->get<AnimationManager_Classification>();
}

PlayManager_e141001001& ButtonManager_e141001001::play() const {
    return static_cast<PlayManager_e141001001&>(*playMgr);
}

Ref<ClipPlayer> ButtonManager_e141001001::shownBird() const { return playerOf(aniMgr->Ani_Finch, play().pmIndex); }

// Bird 3 with entry 3 gives "Finch3_Food". The entry must be an index of AnimationArr; it is not
// checked here.
String ButtonManager_e141001001::clipName(int bird, int entry) const {
    return "Finch" + std::to_string(bird) + "_" + AnimationArr[entry];
}

void ButtonManager_e141001001::ObserverMode() {
    PlayManager_e141001001& board = play();
    if (board.pmIndex == 0) return;
    if (board.pmIndex == -1) {
        progressView->show();
    } else {
        // The stored scale is set outright, so repeated calls end at the same size whether or not
        // the bird was being fed.
        if (board.currObject) board.currObject->setLocalScale(board.currDefaultScale);
        mAni = shownBird();
        // Once stopped, the player counts as idle for Play_Ani_Random, so a feeding clip does not
        // run on into watching.
        if (mAni) mAni->stop();
    }
    restoreMarkerlessControls();
    hide(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    kept().mObserverMode = Observation;
    show(observer_title, observer_titleButton, observer_helpPopUpButton, mode);
    setPicture(observer_titleButton, titleShown);
    setPicture(observer_title, isBird(board.pmIndex) ? 6 + board.pmIndex : titleBeforeAny);
    setPicture(watchingButton, watchingOn);
    setPicture(feedingButton, feedingOff);
    setPicture(classificationButton, classificationOff);
}

void ButtonManager_e141001001::FeedingMode() {
    PlayManager_e141001001& board = play();
    // Returns before the mode is written, so a tap without a bird leaves the lesson as it was.
    if (board.pmIndex == -1) return;
    kept().mObserverMode = Feeding;
    hide(prevMarkerButton, nextMarkerButton, Mode_Classification, Mode_Classification_Canvas,
         Mode_Classification_Background, observer_helpPopUpButton, observer_title, observer_titleButton);
    mAni = shownBird();
    if (mAni && isBird(board.pmIndex)) {
        // The idle clip is cut so that feeding starts at once. Play_Ani_Random lets the feeding
        // clip end and then goes back to idle clips, though the mode is still Feeding.
        mAni->stop();
        mAniName = clipName(board.pmIndex, animation_index_feed);
        mAni->play(mAniName);
    }
    // Worked out from the scale at rest, not the present one: a second tap gives 60 again, not 20.
    if (board.currObject) board.currObject->setLocalScale(board.currDefaultScale - Vec3::one * feedingShrink);
    setPicture(watchingButton, watchingOff);
    setPicture(feedingButton, feedingOn);
    setPicture(classificationButton, classificationOff);
}

// Needs no bird, unlike feeding, and leaves pmIndex alone, so ObserverMode comes back to the bird
// shown before.
void ButtonManager_e141001001::ClassificationMode() {
    play().mIsClassificationDefaultPosition = true;
    kept().mObserverMode = Classification;
    hide(progressView, markerlessButton, prevMarkerButton, nextMarkerButton);
    show(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    setPicture(observer_infoDetailButton, detailOnBoard);
    hide(observer_infoDetail, observer_title, observer_titleButton, observer_helpPopUpButton, mode);
}

void ButtonManager_e141001001::ShowTitle() {
    if (kept().mObserverMode == Classification) return;
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    setPicture(observer_titleButton, shown ? titleHidden : titleShown);
}

void ButtonManager_e141001001::Play_Ani_Random() {
    const int k = play().pmIndex;
    if (k == -1) return;
    mAni = shownBird();
    // A number is drawn in every frame; the clip starts only once the last one, a feeding one too, has ended.
    animation_index = Random::range(0, 3);
    if (!isBird(k)) return;
    // The name follows the draw even while another clip plays, so it need not be that of the
    // running clip.
    mAniName = clipName(k, animation_index);
    if (mAni && !mAni->isPlaying()) mAni->play(mAniName);
}

void ButtonManager_e141001001::Play_Ani_Random_Classification(int index) {
    if (!isBird(index)) return;
    mAni_k[index - 1] = playerOf(aniClassMgr->finchObj, index);
    const Ref<ClipPlayer> figure = mAni_k[index - 1];
    if (!figure || figure->isPlaying()) return;
    animation_index = Random::range(0, 3);
    mAniName = clipName(index, animation_index);
    figure->play(mAniName);
}

void AnimationManager_e141001001::update() {
    if (btnMgr) static_cast<ButtonManager_e141001001&>(*btnMgr).Play_Ani_Random();
}

void BrannokTrackableEventHandlerFinch_e141001001::OnTrackingFound() {
    btnMgr->StopMarkerlessAlarm();
    ButtonManager::kept().mIsMarkerOn = true;
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) btnMgr->MarkerlessModeOff();
    const String name = trackableName();
    switch (ButtonManager::kept().mObserverMode) {
        case ButtonManager_e141001001::Observation:
            playMgr->foundedObjName = name;
            // The name is already stored, but pmIndex is not, so the bird shown stays.
            if (name == "SC41_002_mark9" || name == "SC41_002_mark10" || name == "SC41_002_mark11") return;
            playMgr->pmIndex = index;
            btnMgr->WaittingMode();
            logInfo("Trackable {0} found", name);
            markFound();
            for (int k = 1; k <= birds; ++k) {
                // The whole name is compared, so "SC41_002_mark1" does not match a longer name
                // that begins with it.
                if (name != "SC41_002_mark" + std::to_string(k)) continue;
                if (!m_Sprites.hasIndex(k - 1) || !m_Sprites[k - 1] || !imageText) break;
                if (const Ref<Image> caption = imageText->get<Image>()) caption->setSprite(m_Sprites[k - 1]);
            }
            return;
        // pmIndex keeps the bird being fed, so its caption stays and ObserverMode returns to it.
        case ButtonManager_e141001001::Feeding:
            playMgr->foundedObjName = name;
            logInfo("Trackable {0} found", name);
            markFound();
            return;
        default: return;
    }
}

void TouchCtrl_e141001001::modelShown(bool shown) {
    auto& board = static_cast<PlayManager_e141001001&>(*playMgr);
    // A model that hides leaves currObject as it is, so the mode buttons still have a holder to
    // scale.
    if (shown) board.currObject = &node();
    board.currDefaultScale = mDefaultScale;
}

}  // namespace vq::app::e141001001
