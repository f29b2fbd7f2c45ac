/*
 * Runs an insect lesson in which found pages either show a picture for observation or advance a
 * quiz made of two fixed page orders. A found page enters through OnTrackingFound, which in
 * observation only shows its picture and otherwise asks checkQuizStep to match it against the page
 * table. The quiz position lives in prevQuizIndex, while pmIndex tells the touch control which
 * model to pose, with -1 hiding them all. Completing an order starts a delayed routine that shows
 * a background and sets the position back to 0.
 */
#include "lessons/e13/e131001004/insects.h"

#include "frameworks/marker_kit/lesson/quit.h"

namespace vq::app::e131001004 {

namespace {

/// A page by marker number: its picture in observation, and in the quiz the step that accepts it, the step it
/// leads to, its picture, whether it earns the "correct" popup, and which background it completes (0: none).
struct Page {
    const char* marker;
    int observed;
    int acceptedAt, leadsTo, quizPicture;
    bool praised;
    int completes;
};

// Numbered from 1 because checkQuizStep reads 0 as "no background" and starts nothing.
constexpr int lucanusBackground = 1, dragonflyBackground = 2;

// Two chains share the start at 0: marks 1 to 3 go 0, 1, 2, 3 and marks 4 to 7 go 0, 5, 6, 7, 8.
// The first page accepted picks the chain, and since later steps differ, a page of the other chain
// no longer fits. No row accepts 3 or 8, so a finished chain waits for the reset to 0.
constexpr Page pages[] = {
    {"SC31_003_mark1", 7, 0, 1, 10, false, 0},
    {"SC31_003_mark2", 8, 1, 2, 11, true, 0},
    {"SC31_003_mark3", 9, 2, 3, 16, true, dragonflyBackground},
    {"SC31_003_mark4", 4, 0, 5, 10, false, 0},
    {"SC31_003_mark5", 5, 5, 6, 11, true, 0},
    {"SC31_003_mark6", 6, 6, 7, 12, true, 0},
    {"SC31_003_mark7", 13, 7, 8, 15, true, lucanusBackground},
};

// The whole name must match. Null means the page is not in the table, and both callers test for
// it.
const Page* pageNamed(const String& name) {
    for (const Page& each : pages) {
        if (name == each.marker) return &each;
    }
    return nullptr;
}

// Picture numbers.
constexpr int observerTitle = 3, quizTitle = 14, titleShown = 30, titleHidden = 31;
constexpr int observerOn = 36, quizOn = 38, observerOff = 39, quizOff = 41;

}  // namespace

void ButtonManager_e131001004::findManagers() { playMgr = findComponent<PlayManager_e131001004>(); }

// The unchecked cast holds because findManagers stores exactly this type. It must have run, and
// found the component, before the first call.
PlayManager_e131001004& ButtonManager_e131001004::play() const {
    return static_cast<PlayManager_e131001004&>(*playMgr);
}

void ButtonManager_e131001004::OnClickBackButton() {
    const Ref<marker_kit::C_UIBtnApplicationQuit> quit = marker_kit::C_UIBtnApplicationQuit::Instance();
    quit->OnClick();
    quit->NextScene();
}

// Code 0 opens the title, 1 folds it but leaves the button to open it again, and 2 removes both.
// Other codes change nothing.
void ButtonManager_e131001004::ControlTitle(int code) {
    switch (code) {
        case 0:
            show(observer_titleButton, observer_title);
            setPicture(observer_titleButton, titleShown);
            break;
        case 1:
            observer_titleButton->show();
            observer_title->hide();
            setPicture(observer_titleButton, titleHidden);
            break;
        case 2: hide(observer_titleButton, observer_title); break;
        default: break;
    }
}

void ButtonManager_e131001004::ShowTitle() {
    // Read before the toggle, so the button's picture below follows the new state: a title that
    // was shown gets picture 31.
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    setPicture(observer_titleButton, shown ? titleHidden : titleShown);
}

void ButtonManager_e131001004::hideQuizViews() {
    hide(markerPicture, QuizCanvas, QuizCanvas_LucanusBG, QuizCamera_Lucanus, QuizCanvas_DragonFlyBG,
         QuizCamera_DragonFly);
}

void ButtonManager_e131001004::QuizMode() {
    // Only observation leads into the quiz, so a second tap cannot throw away the progress of a
    // running one.
    if (mObserverMode != Observer) return;
    setPicture(observerButton, observerOff);
    setPicture(quizButton, quizOn);
    mObserverMode = Quiz;
    // With -1 the touch control hides all models until a page is accepted.
    play().pmIndex = -1;
    progressView->show();
    play().prevQuizIndex = 0;
    play().quizCheck = false;
    hide(observer_helpPopUpButton, prevMarkerButton, nextMarkerButton, markerlessButton, markerPicture);
    setPicture(observer_title, quizTitle);
}

void ButtonManager_e131001004::ObserverMode() {
    if (mObserverMode == Observer) return;
    progressView->show();
    play().pmIndex = -1;
    // Needed after a quiz background, which took the title and its button away with code 2.
    ControlTitle(0);
    setPicture(observer_title, observerTitle);
    mObserverMode = Observer;
    hideQuizViews();
    // Markerless viewing survives the change of mode: its arrows then stand in place of the button
    // that starts it.
    if (kept().mIsMarkerlessOn) {
        markerlessButton->hide();
        show(prevMarkerButton, nextMarkerButton);
        MarkerlessMode(0);
    } else {
        markerlessButton->show();
        hide(prevMarkerButton, nextMarkerButton);
    }
    setPicture(observerButton, observerOn);
    setPicture(quizButton, quizOff);
}

// Leaves prevQuizIndex alone; after a finished chain ShowBG_Canvas has already set it to 0, so
// either chain can begin.
void ButtonManager_e131001004::ReplayMode() {
    progressView->show();
    ControlTitle(0);
    hideQuizViews();
    mObserverMode = Quiz;
    play().pmIndex = -1;
    setPicture(observer_title, quizTitle);
}

Routine ButtonManager_e131001004::ShowCorrect() {
    correct->show();
    co_await seconds(3);
    correct->hide();
}

Routine ButtonManager_e131001004::ShowTryAgain() {
    tryAgain->show();
    co_await seconds(3);
    tryAgain->hide();
}

// The wait comes first, so the caller carries on at once. With the 4 seconds passed by
// checkQuizStep, the background appears one second after the 3-second praise for the same page has
// gone.
Routine ButtonManager_e131001004::ShowBG_Canvas(int index, float time) {
    co_await seconds(time);
    QuizCanvas->show();
    // Both backgrounds go before one is shown, so that of an earlier round cannot remain beside
    // the new one.
    hide(QuizCanvas_LucanusBG, QuizCamera_Lucanus, QuizCanvas_DragonFlyBG, QuizCamera_DragonFly);
    ControlTitle(2);
    if (index == dragonflyBackground) show(QuizCanvas_DragonFlyBG, QuizCamera_DragonFly);
    if (index == lucanusBackground) show(QuizCanvas_LucanusBG, QuizCamera_Lucanus);
    mObserverMode = QuizBackground;
    play().prevQuizIndex = 0;
    play().PlayQuizSound(true);
}

// Entry 0 sounds for an accepted page and entry 1 for a completed chain. Without an audio source
// or that entry it stays silent, and whatever is playing goes on.
void PlayManager_e131001004::PlayQuizSound(bool second) {
    const Ref<AudioSource> source = node().get<AudioSource>();
    const int entry = second ? 1 : 0;
    if (!source || !quizSound.hasIndex(entry)) return;
    source->stop();
    source->setClip(quizSound[entry]);
    source->play();
}

// Returns true only if the page fits the current step, and then moves the quiz on. At step 1, mark
// 2 is accepted, leads to step 2 and earns praise.
bool BrannokTrackableEventHandler_e131001004::checkQuizStep(const String& name) {
    auto& play = static_cast<PlayManager_e131001004&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e131001004&>(*btnMgr);
    const Page* page = pageNamed(name);
    if (!page) return false;
    const bool startsACycle = page->acceptedAt == 0;
    if (play.prevQuizIndex != page->acceptedAt) {
        // A wrong page is passed over in silence only while no chain has begun: mark 2 at step 0
        // does nothing, but mark 3 or a repeated mark 1 at step 1 brings the popup.
        if (startsACycle || play.prevQuizIndex != 0) run(buttons.ShowTryAgain());
        return false;
    }
    btnMgr->setPicture(imageText, page->quizPicture);
    if (imageText) imageText->show();
    play.prevQuizIndex = page->leadsTo;
    play.quizCheck = true;
    if (page->praised) run(buttons.ShowCorrect());
    if (page->completes) run(buttons.ShowBG_Canvas(page->completes, 4));
    return true;
}

void BrannokTrackableEventHandler_e131001004::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e131001004&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e131001004&>(*btnMgr);
    btnMgr->StopMarkerlessAlarm();
    ButtonManager::kept().mIsMarkerOn = true;
    // Markerless viewing is kept only if it is on and the page is not really tracked.
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) btnMgr->MarkerlessModeOff();
    const String name = trackableName();
    if (buttons.mObserverMode == ButtonManager_e131001004::Observer) {
        recordFind();
        btnMgr->WaittingMode();
        if (const Page* page = pageNamed(name)) {
            btnMgr->setPicture(imageText, page->observed);
            if (imageText) imageText->show();
        }
        return;
    }
    // A rejected page ends here, so pmIndex and the model chosen before stay as they were.
    if (!checkQuizStep(name)) return;
    play.quizCheck = false;
    play.foundedObjName = name;
    play.pmIndex = index;
    // The insect belongs before the camera now: with the find flag of a page never lost it would jump back to the
    // page on every frame of its flight.
    target_lost = true;
    findFlag = false;
    play.PlayQuizSound(false);
    btnMgr->WaittingMode();
    logInfo("Trackable {0} found", name);
}

int TouchCtrl_e131001004::mode() const { return static_cast<ButtonManager_e131001004&>(*buttonMgr).mObserverMode; }

bool TouchCtrl_e131001004::hidesAll() const {
    // The index is -1 from a change of mode or a replay until a page is taken.
    return playMgr->pmIndex == -1 || mode() == ButtonManager_e131001004::QuizBackground;
}

ModelPose TouchCtrl_e131001004::poseAtStart(int markerIndex) const {
    struct Pose {
        float scale;
        Vec3 angles;
    };
    constexpr Pose poses[] = {{100, {-30, 0, 0}}, {120, {15, 100, -40}}, {120, {-30, 20, 0}}, {120, {-45, -50, 60}},
                              {120, {-30, 0, 0}}, {120, {-45, 40, -30}}, {120, {-30, 0, 0}}};
    // Page numbers start at 1 and rows at 0: page 2 takes scale 120 and angles 15, 100, -40. Other
    // numbers get the default pose.
    ModelPose pose = markerIndex >= 1 && markerIndex <= 7
                         ? ModelPose{poses[markerIndex - 1].scale, poses[markerIndex - 1].angles, {}}
                         : defaultPose();
    // A table pose has no position of its own, so observation leaves it unset; in the quiz the
    // model goes to the origin of its parent.
    if (mode() != ButtonManager_e131001004::Observer) pose.position = Vec3::zero;
    return pose;
}

void TouchCtrl_e131001004::applyPose(const ModelPose& pose) {
    // Outside 1 to 7 the pose's scale and angles are ignored in favour of the defaults, with 30
    // taken off the scale on each axis.
    if (playMgr->pmIndex < 1 || playMgr->pmIndex > 7) {
        viewportTr->setLocalScale(mDefaultScale - Vec3::one * 30);
        viewportTr->setLocalRotation(mDefaultRotation);
        if (pose.position) viewportTr->setLocalPosition(*pose.position);
        return;
    }
    TouchCtrl::applyPose(pose);
    // Comes after the base class has applied the pose, so that this offset has the last word.
    if (playMgr->pmIndex == 3) dinoObj->setLocalPosition({0, -0.4f, 0});
}

void QuizManager_e131001004::showPicture(StringView path) {
    const Ref<Image> image = textImage ? textImage->get<Image>() : Ref<Image>();
    if (image) image->setSprite(Assets::find<Texture>(path));
}

// Runs on each update with countChk and name as the progress. Counts 1 and 2 look alike for both
// chains; at 3 the name decides, mark 3 ending its chain and mark 6 getting one more picture
// before mark 7 ends the other at 4.
void QuizManager_e131001004::update() {
    if (countChk == 1) showPicture("SB31_003/SC31_003_bg_quiz1");
    if (countChk == 2) showPicture("SB31_003/SC31_003_bg_quiz2");
    const bool totalAfterThree = countChk == 3 && name == "SC31_003_mark3";
    if (countChk == 3 && name == "SC31_003_mark6") showPicture("SB31_003/SC31_003_bg_quiz3");
    if (totalAfterThree || (countChk == 4 && name == "SC31_003_mark7")) {
        showPicture("SB31_003/SC31_003_bg_total_mark_location");
        // Clearing both keeps the final picture from being set again on the next update and lets a
        // new count start.
        countChk = 0;
        name = "";
    }
}

}  // namespace vq::app::e131001004
