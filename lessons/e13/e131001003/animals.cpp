/*
 * Switches a marker lesson between watching an animal, sorting, and comparing female and male, and
 * plays the animals' idle clips. Finding a marker fills the titles, cards and pictures for the
 * current mode; losing it sets a flag that sends the models back to their first clip. The mode is
 * kept in kept().mObserverMode and the current animal in the play manager's pmIndex, where -1
 * stands for none. The mode methods must leave panels, button pictures and these flags in step,
 * since later clicks and markers read them.
 */
#include "lessons/e13/e131001003/animals.h"

namespace vq::app::e131001003 {

namespace {

/// An animal by marker number: its page, its title, info and detail pictures, and how many idle clips it picks from.
struct Animal {
    const char* marker;
    int title, info, detail, clips;
};

// The entries follow pmIndex from 1 to 4, and the lists in pair and genderPictures follow the same
// order. Moving one entry means moving it in all three.
constexpr Animal animals[] = {
    {"SC31_004_mark1", 3, 9, 10, 2},
    {"SC31_004_mark2", 2, 7, 8, 3},
    {"SC31_004_mark3", 4, 11, 12, 2},
    {"SC31_004_mark4", 5, 13, 14, 3},
};

// Gives null outside 1 to 4, so a pmIndex of -1 reads as no animal and callers test the pointer.
const Animal* animal(int k) { return k >= 1 && k <= 4 ? &animals[k - 1] : nullptr; }

// Picture numbers.
constexpr int noAnimalTitle = 1, genderTitle = 6, classificationTitle = 15;
constexpr int maleBoxSorting = 21, femaleBoxSorting = 22, femaleBoxGender = 23, maleBoxGender = 25;
constexpr int detailShown = 30, detailHidden = 35, titleShown = 32, titleHidden = 33;
constexpr int watchingOn = 39, sortingOn = 40, genderOn = 41, watchingOff = 42, sortingOff = 43, genderOff = 44;

}  // namespace

void ButtonManager_e131001003::findManagers() {
    aniMgr = findNode("AnimationManager")->get<AnimationManager_e131001003>();
    // Two empty places, for the female's and the male's player, so that Play_Ani_Random can assign
    // them by index.
    mAni = List<Ref<ClipPlayer>>::filled(2);
}

PlayManager_e131001003& ButtonManager_e131001003::play() const {
    // The cast isn't checked at run time: playMgr must be set and hold this lesson's own play
    // manager.
    return static_cast<PlayManager_e131001003&>(*playMgr);
}

// The result points to this manager's own list, so it must not outlive the manager; it is null for
// a number outside 1 to 4.
const List<Ref<Node>>* AnimationManager_e131001003::pair(int k) const {
    const List<Ref<Node>>* pairs[] = {&class_LadyBugObj, &class_LionObj, &class_FishObj, &class_MandarinObj};
    return k >= 1 && k <= 4 ? pairs[k - 1] : nullptr;
}

const List<Ref<Node>>* ButtonManager_e131001003::genderPictures(int k) const {
    const List<Ref<Node>>* pictures[] = {&class_LadyBugImgObj, &class_LionImgObj, &class_FishImgObj,
                                         &class_MandarinImgObj};
    return k >= 1 && k <= 4 ? pictures[k - 1] : nullptr;
}

// Takes picture numbers, not flags: a mode passes its own "on" number and the "off" numbers of the
// other two.
void ButtonManager_e131001003::showModeButtons(int watching, int classification, int gender) {
    setPicture(watchingButton, watching);
    setPicture(classificationButton, classification);
    setPicture(watchingGenderButton, gender);
}

void ButtonManager_e131001003::ObserverMode() {
    if (kept().mObserverMode == Observation) return;
    // Without an animal there is no card to show, so the progress view takes its place.
    if (play().pmIndex == -1) {
        progressView->show();
    } else {
        show(observer_info, observer_infoDetailButton);
    }
    observer_infoDetail->hide();
    kept().mObserverMode = Observation;
    Mode_Observer->show();
    hide(Mode_Observer_Gender, genderBoxes);
    // The detail was closed above, so its button must go back to the closed picture;
    // ShowInfoDetail goes by the panel's state, not the button's.
    setPicture(observer_infoDetailButton, detailHidden);
    observer_helpPopUpButton->show();
    hide(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    mode->show();
    play().mIsReShowAnimalObject = true;
    restoreMarkerlessControls();
    // OnTrackingFound ignores every marker while this is false.
    play().mIsWaitingMode = true;
    const Animal* current = animal(play().pmIndex);
    // With pmIndex 2 the title is picture 2, from the second entry; with -1 it is picture 1.
    setPicture(observer_title, current ? current->title : noAnimalTitle);
    showModeButtons(watchingOn, sortingOff, genderOff);
}

void ButtonManager_e131001003::ClassificationMode() {
    play().mIsClassificationDefaultPosition = true;
    hide(Mode_Observer, progressView, Mode_Observer_Gender, observer_info, observer_infoDetailButton,
         observer_infoDetail, observer_helpPopUpButton, mode, markerlessButton, prevMarkerButton, nextMarkerButton);
    kept().mObserverMode = Classification;
    // The gender boxes serve both this mode and the comparison; only their pictures differ, so
    // each mode sets them again.
    show(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background, genderBoxes);
    play().mIsReShowAnimalObject = false;
    setPicture(Female_Box, femaleBoxSorting);
    setPicture(Male_Box, maleBoxSorting);
    setPicture(observer_title, classificationTitle);
    showModeButtons(watchingOff, sortingOn, genderOff);
    for (int k = 1; k <= 4; ++k) hide(*genderPictures(k));
}

void ButtonManager_e131001003::ObserverGenderMode() {
    // A comparison needs an animal, so with none the click changes nothing and the mode stays as
    // it was.
    if (kept().mObserverMode == Gender || play().pmIndex == -1) return;
    observer_helpPopUpButton->hide();
    show(Mode_Observer, observer_info, observer_infoDetailButton);
    observer_infoDetail->hide();
    setPicture(observer_infoDetailButton, detailHidden);
    hide(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    mode->show();
    kept().mObserverMode = Gender;
    play().mIsReShowAnimalObject = false;
    progressView->hide();
    show(Mode_Observer_Gender, genderBoxes);
    setPicture(Female_Box, femaleBoxGender);
    setPicture(Male_Box, maleBoxGender);
    setPicture(observer_title, genderTitle);
    showModeButtons(watchingOff, sortingOff, genderOn);
    ShowAnimal_FemaleMale();
}

void ButtonManager_e131001003::ShowAnimal_FemaleMale() {
    // All four animals' pictures go first, so those of the previous animal can't stay beside the
    // new ones. With no current animal none come back.
    for (int k = 1; k <= 4; ++k) hide(*genderPictures(k));
    if (const List<Ref<Node>>* current = genderPictures(play().pmIndex)) show(*current);
}

void ButtonManager_e131001003::ShowTitle() {
    // This is the state before the click, so the button takes the picture of the opposite state.
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    setPicture(observer_titleButton, shown ? titleHidden : titleShown);
}

void ButtonManager_e131001003::ShowInfo(bool flag) {
    observer_info->setActive(flag);
    observer_infoDetailButton->setActive(flag);
    // The detail closes whichever flag comes in, so a newly found marker doesn't open on the
    // previous animal's detail.
    observer_infoDetail->hide();
    setPicture(observer_infoDetailButton, detailHidden);
    if (const Animal* current = animal(play().pmIndex)) setPicture(observer_info, current->info);
}

/// The detail stands at the right while the models are watched. In the comparison the pictures of the female and the
/// male take the right, and it lies over the information card, as its other side, above the button that closes it.
void ButtonManager_e131001003::placeDetail() {
    UiRect& rect = UiRect::of(*observer_infoDetail);
    const bool comparing = kept().mObserverMode == Gender;
    rect.setAnchor(Anchor::at(comparing ? Align::Left : Align::Right));
    rect.setMargin({24, 0, 24, 0});
    // While comparing, the column of 250 + 12 + 72 = 334 reaches 167 above the middle, so the card
    // ends at 167 - 250 = -83. The detail, 300 high and centred at 67, ends at 67 - 150 = -83 too.
    // A new height needs a new offset.
    rect.setSize(comparing ? Vec2(400, 300) : Vec2(420, 315));
    // Its lower edge on that of the information card, 83 below the middle: the column of card (250), gap (12) and
    // button (72) is centred.
    rect.setOffset(comparing ? Vec2(0, 67) : Vec2(0, 0));
}

void ButtonManager_e131001003::ShowInfoDetail() {
    show(observer_info, observer_infoDetailButton);
    // Placed again at each click, because the mode may have changed since the detail was last
    // open.
    placeDetail();
    const bool shown = observer_infoDetail->active();
    observer_infoDetail->setActive(!shown);
    setPicture(observer_infoDetailButton, shown ? detailHidden : detailShown);
    if (const Animal* current = animal(play().pmIndex)) setPicture(observer_infoDetail, current->detail);
}

void ButtonManager_e131001003::playIdle(int model, int clips, Ref<Node> particle) {
    const int pick = playRandomIdle(mAni[model], "", AnimationArr, clips);
    // A negative pick leaves the last index and the particle as they were.
    if (pick < 0) return;
    animation_index = pick;
    // The particle belongs to the clip at index 2 alone; another pick puts it out.
    if (particle) particle->setActive(pick == 2);
}

void ButtonManager_e131001003::Play_Ani_Random() {
    const int k = play().pmIndex;
    const Animal* current = animal(k);
    if (!current) return;
    // The number has passed animal(), so it lies within 1 to 4 and pair can't give null.
    const List<Ref<Node>>& models = *aniMgr->pair(k);
    for (int model = 0; model < 2; ++model) {
        // A missing model empties its place, so the previous animal's player isn't played in its
        // stead.
        mAni[model] = models.hasIndex(model) && models[model] ? models[model]->get<ClipPlayer>() : Ref<ClipPlayer>();
    }
    const bool isMandarin = k == PlayManager_e131001003::MANDARIN;
    // With the marker lost both models go to the first clip instead of a random one, and the
    // mandarins' particles are put out.
    if (play().isTargetLost) {
        animation_index = 0;
        for (Ref<ClipPlayer> each : mAni) {
            if (each) each->play(AnimationArr[0]);
        }
        if (isMandarin) hide(mandarinParticle_female, mandarinParticle_male);
        return;
    }
    playIdle(0, current->clips, isMandarin ? mandarinParticle_female : Ref<Node>());
    // Each model picks for itself, so the two may play different clips; animation_index keeps the
    // later valid pick.
    playIdle(1, current->clips, isMandarin ? mandarinParticle_male : Ref<Node>());
}

void BrannokTrackableEventHandler_e131001003::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e131001003&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e131001003&>(*btnMgr);
    if (!play.mIsWaitingMode) return;
    stopAlarmAndHideMarkerless();
    if (imgTargetCtrl) imgTargetCtrl->TrackingFound();
    btnMgr->WaittingMode();
    recordFind();
    const int mode = ButtonManager::kept().mObserverMode;
    // The sorting board keeps the mode buttons hidden, which would stand under its hint beside the way back.
    if (mode == ButtonManager_e131001003::Classification) btnMgr->mode->hide();
    // Sorting has no use for the information card, so it is hidden there and shown in the other
    // modes.
    buttons.ShowInfo(mode != ButtonManager_e131001003::Classification);
    play.isTargetLost = false;
    ButtonManager::kept().mIsMarkerOn = true;
    for (const Animal& each : animals) {
        if (trackableName() != each.marker) continue;
        // Only watching names the animal in the title; the comparison and the sorting keep the
        // titles set on entering them.
        if (mode == ButtonManager_e131001003::Observation) btnMgr->setPicture(imageText, each.title);
        if (mode == ButtonManager_e131001003::Gender) buttons.ShowAnimal_FemaleMale();
    }
}

void BrannokTrackableEventHandler_e131001003::OnTrackingLost() {
    recordLoss();
    // Play_Ani_Random reads this flag, and OnTrackingFound clears it when a marker is seen again.
    static_cast<PlayManager_e131001003&>(*playMgr).isTargetLost = true;
}

bool TouchCtrl_e131001003::hidesAll() const {
    return playMgr->pmIndex == -1 || ButtonManager::kept().mObserverMode != 0;
}

ModelPose TouchCtrl_e131001003::poseAtStart(int markerIndex) const {
    struct Pose {
        float grow;  // on the start scale
        Vec3 angles;
    };
    constexpr Pose poses[] = {{20, {-40, 0, 0}}, {0, {-30, 0, 0}}, {30, {-10, 0, 0}}, {0, {0, -10, 0}}};
    // An unknown marker keeps the viewport's present scale and angles.
    if (markerIndex < 1 || markerIndex > 4) return {viewportTr->localScale().x, viewportTr->localEuler(), {}};
    const Pose& pose = poses[markerIndex - 1];
    // The growth is added to the start scale, not multiplied: from a start of 50, marker 3 gives
    // 50 + 30 = 80, tilted by -10 about x.
    return {mDefaultScale.x + pose.grow, pose.angles, {}};
}

}  // namespace vq::app::e131001003
