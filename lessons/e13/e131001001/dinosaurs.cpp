/*
 * Switches between observing one dinosaur and sorting all eight on a board, and supplies the
 * dinosaurs' pictures, idle clips and poses. The current dinosaur is pmIndex in the play manager,
 * a marker number from 1, with -1 for none; tables and model lists are indexed by that number less
 * one. The mode in kept() decides whether a found page has any effect. The two animation managers
 * call the idle methods on every update, so these return early when there is no dinosaur for the
 * number.
 */
#include "lessons/e13/e131001001/dinosaurs.h"

namespace vq::app::e131001001 {

namespace {

// By marker number less one.
constexpr Dinosaur dinosaurs[] = {
    {"SC31_001_mark1", "Stego_", 30, 21, 22}, {"SC31_001_mark2", "Trex_", 31, 23, 24},
    {"SC31_001_mark3", "Ptera_", 27, 13, 14}, {"SC31_001_mark4", "Trecaratops_", 28, 15, 16},
    {"SC31_001_mark5", "Lambeo_", 25, 9, 10}, {"SC31_001_mark6", "Kentro_", 32, 17, 18},
    {"SC31_001_mark7", "Campy_", 29, 19, 20}, {"SC31_001_mark8", "Brachio_", 26, 11, 12},
};

// Detail button with the detail shown and hidden; title button with the title shown and hidden.
constexpr int detailShown = 40, detailHidden = 43, titleShown = 41, titleHidden = 42;

// An empty result means that the number is out of range or that the list has no model there.
Ref<ClipPlayer> playerOf(const List<Ref<Node>>& models, int k) {
    if (!models.hasIndex(k - 1) || !models[k - 1]) return {};
    return models[k - 1]->get<ClipPlayer>();
}

}  // namespace

// Doubles as the range check for its callers: -1, 0 and 9 give null, 1 gives the first row.
const Dinosaur* ButtonManager_e131001001::dinosaur(int k) {
    return k >= 1 && k <= int(std::size(dinosaurs)) ? &dinosaurs[k - 1] : nullptr;
}

void ButtonManager_e131001001::findManagers() {
    aniMgr = findNode("AnimationManager")->get<AniManager_e131001001>();
    aniClassMgr = findNode("AnimationManager_Classification")->get<AniManagerClassification_e131001001>();
}

PlayManager& ButtonManager_e131001001::play() const { return *playMgr; }

void ButtonManager_e131001001::ClassificationMode() {
    auto& board = static_cast<PlayManager_e131001001&>(play());
    // Asks for the figures at their starting places, so that each visit to the board begins
    // unsorted.
    board.mIsClassificationDefaultPosition = true;
    show(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    progressView->hide();
    setPicture(observer_infoDetailButton, detailHidden);
    // The board fills the screen: the dinosaur's description would lie over the meat eaters' bin.
    hide(observer_info, observer_infoDetailButton, observer_infoDetail);
    kept().mObserverMode = Classification;
    board.mIsReShowDinoObject = true;
    hide(observer_title, prevMarkerButton, nextMarkerButton, markerlessButton, observer_titleButton,
         observer_helpPopUpButton, mode);
}

void ButtonManager_e131001001::ObserverMode() {
    // Without this, a repeated call would bring back a title that the pupil has hidden.
    if (kept().mObserverMode == Observation) return;
    if (play().pmIndex == -1) progressView->show();
    hide(Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background);
    kept().mObserverMode = Observation;
    show(observer_title, observer_titleButton, observer_helpPopUpButton);
    restoreMarkerlessControls();
    mode->show();
    setPicture(observer_titleButton, titleShown);
    observer_title->show();
    // With no dinosaur chosen, ShowInfo would show its panel without setting a picture for it.
    if (dinosaur(play().pmIndex)) ShowInfo();
}

void ButtonManager_e131001001::ShowTitle() {
    if (kept().mObserverMode != Observation) return;
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    setPicture(observer_titleButton, shown ? titleHidden : titleShown);
}

void ButtonManager_e131001001::ShowInfo() {
    show(observer_info, observer_infoDetailButton);
    observer_infoDetail->hide();
    setPicture(observer_infoDetailButton, detailHidden);
    if (const Dinosaur* shown = dinosaur(play().pmIndex)) setPicture(observer_info, shown->info);
}

void ButtonManager_e131001001::ShowInfoDetail() {
    show(observer_info, observer_infoDetailButton);
    // Read before the change, since button and panel both follow from the old state: an open panel
    // closes and the button gets picture 43.
    const bool shown = observer_infoDetail->active();
    setPicture(observer_infoDetailButton, shown ? detailHidden : detailShown);
    observer_infoDetail->setActive(!shown);
    if (const Dinosaur* current = dinosaur(play().pmIndex)) setPicture(observer_infoDetail, current->detail);
}

void ButtonManager_e131001001::Play_Ani_Random() {
    const int k = play().pmIndex;
    const Dinosaur* current = dinosaur(k);
    if (!current) return;
    // Fetched anew on each call, so that IsAnimationPlaying asks about the current dinosaur after
    // a change of page.
    mAni = playerOf(aniMgr->dinoObj, k);
    const int pick = playRandomIdle(mAni, current->prefix, AnimationArr, AnimationArr.size());
    if (pick >= 0) animation_index = pick;
}

void ButtonManager_e131001001::Play_Ani_Random_Classification(int index) {
    const Dinosaur* figure = dinosaur(index);
    if (!figure) return;
    // dinosaur() has limited index to 1 to 8, which fits the eight places of mAni_k. The figures
    // share animation_index, so it holds the latest pick among them.
    mAni_k[index - 1] = playerOf(aniClassMgr->dinoObj, index);
    const int pick = playRandomIdle(mAni_k[index - 1], figure->prefix, AnimationArr, AnimationArr.size());
    if (pick >= 0) animation_index = pick;
}

void BrannokTrackableEventHandler_DinoFootStep_e131001001::OnTrackingFound() {
    // 0 is Observation; on the board a page must not change the current dinosaur.
    if (ButtonManager::kept().mObserverMode != 0) return;
    beginFind();
    recordFind();
    static_cast<ButtonManager_e131001001&>(*btnMgr).ShowInfo();
    ButtonManager::kept().mIsMarkerOn = true;
    // The title is matched by the marker's name, while ShowInfo goes by pmIndex.
    for (const Dinosaur& each : dinosaurs) {
        if (trackableName() == each.marker) btnMgr->setPicture(imageText, each.title);
    }
}

namespace {

struct CentrePoses {
    float startScale;  // below 0: the start scale less this
    Vec3 angles;
    float endScale;
    Vec3 endPosition;
};

// By marker number less one; the angles hold for the whole flight.
constexpr CentrePoses centrePoses[] = {
    {-50, {-20, 0, 0}, 100, {0, -5, 0}},       {130, {-25, 20, -10}, 120, {-10, 10, 0}},
    {-30, {-30, 15, -15}, 120, {0, 10, 0}},    {-30, {-50, 0, 0}, 120, {-20, 10, 0}},
    {-30, {-25, 16, -6}, 120, {-30, -20, 60}}, {-30, {-36, 12, -20}, 120, {-5, 0, 0}},
    {-30, {-30, -5, 0}, 120, {40, 15, 0}},     {-40, {-17, -5, 0}, 80, {0, -5, 0}},
};

const CentrePoses* centrePose(int k) { return k >= 1 && k <= 8 ? &centrePoses[k - 1] : nullptr; }

}  // namespace

ModelPose TouchCtrl_e131001001::poseAtStart(int markerIndex) const {
    const CentrePoses* pose = centrePose(markerIndex);
    if (!pose) return defaultPose();
    // With a default scale of 100, marker 1 would start at 100 - 50 = 50, while marker 2 starts at
    // 130 whatever the default.
    return {pose->startScale < 0 ? mDefaultScale.x + pose->startScale : pose->startScale, pose->angles, {}};
}

ModelPose TouchCtrl_e131001001::poseOnArrival(int markerIndex) const {
    const CentrePoses* pose = centrePose(markerIndex);
    if (!pose) return defaultPose();
    // Here the scale is taken as it stands: marker 8 ends at 80, at (0, -5, 0), with the angles it
    // started with.
    return {pose->endScale, pose->angles, pose->endPosition};
}

}  // namespace vq::app::e131001001
