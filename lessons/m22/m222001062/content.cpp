/*
 * Drives the lesson from opening its package to the end of step 2, through bus messages, button
 * clicks and fade callbacks. The first scene prepares the package and loads the intro; the title
 * stores the VR or tablet mode in the shared content record, step 1 stores the chosen activity
 * there, and step 2 reads it back once its scene has started. Views turn clicks into calls on
 * their controller, and controllers fade out before they change the scene. Step 2 steers its
 * activities by start and stop messages, not by direct calls.
 */
#include "lessons/m22/m222001062/content.h"

#include "shell/core/package_store.h"

namespace vq::app::m222001062 {

namespace Key = m222001062_AudioClipDataKey;
namespace Note = m222001062_Notification;
using namespace message_bus::ApplicationNotification;

float clipLength(const Ref<Frax_AudioPlayer>& player, const String& key) {
    const Shared<message_bus::Frax_AudioClipData> table = player ? player->AudioClipData() : nullptr;
    const Shared<AudioClip> clip = table ? table->Func_GetAudioClipFromKey(key) : nullptr;
    return clip ? clip->length() : 0;
}

// The phase goes out as a float because startsThis reads a float: CirculationOfHydrosphere becomes
// 2.0f and is cast back to 2. A value held as another type would pass that test in every activity.
message_bus::MessageValue boxed(SELECT_STEP2_PHASE phase) { return static_cast<float>(phase); }

void m222001062_ScriptableObjectLoad::wake() {
    if (!assetBundleData) return;
    opened = Package::fromBytes(assetBundleData->bytes());
    if (!opened) logError("m222001062: the embedded package could not be opened");
}

Routine m222001062_ContentInitController::Co_InitContentProgress() {
    co_await seconds(0.5f);
    co_await endOfFrame();
    if (isTrellbinUse) {
        // The shell closed the package once the first scene was loaded; the lesson's other scenes are in it.
        if (!Package::find(Note::Scene_Title)) Package::open(PackageStore::packagePath(Note::Scene_Title));
        // The waits keep the steps in order: the package is open before the loader node is
        // switched on, and both come before the video node and the intro.
        co_await endOfFrame();
        if (contentDataTrellbinLoader) contentDataTrellbinLoader->setActive(true);
        co_await endOfFrame();
    }
    if (contentVideoWriter) contentVideoWriter->setActive(true);
    co_await endOfFrame();
    co_await endOfFrame();
    Scenes::load(Note::Scene_Intro);
}

void m222001062_TitleController::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData&) {
    if (_message != SceneStart) return;
    Application()->Func_Notify(VRTrackingOff);
    Application()->Func_Notify(EyeGazeOff);
    // The flag lives in the shared record: the first start fades in and sets it, and a later one
    // just switches the fade object off. Step 2 clears it, so the title fades in again after a
    // replay.
    if (contentData->isOnceIndexFade) {
        if (fadeObject) fadeObject->setActive(false);
        return;
    }
    contentData->isOnceIndexFade = true;
    Application()->Func_Notify(0.5f, FadeIn);
}

void m222001062_TitleController::Func_StartContent() {
    // An earlier start may have switched the object off, so it has to be on again before the
    // fade-out.
    if (fadeObject) fadeObject->setActive(true);
    Application()->Func_Notify(FadeOut, this,
                               {Callback<>{this, [this] {
                                               titleView->loadingTextObject->setActive(true);
                                               // Read when the fade ends, so the mode must be in
                                               // the record by then; with None neither scene is
                                               // loaded.
                                               const VR_STATE mode = contentData->contentVRState;
                                               if (mode == VR_STATE::VR) {
                                                   Application()->Func_LoadScene(Note::Scene_Step1_VR, false);
                                               } else if (mode == VR_STATE::NoneVR) {
                                                   Application()->Func_LoadScene(Note::Scene_Step1_NoneVR, false);
                                               }
                                           }}});
}

void m222001062_TitleView::wake() {
    if (vrModeButton) vrModeButton->onClick.add({this, &m222001062_TitleView::Func_SelectVRMode});
    if (noneVRModeButton) noneVRModeButton->onClick.add({this, &m222001062_TitleView::Func_SelectTabletMode});
}

void m222001062_TitleView::selectMode(VR_STATE state) {
    titleController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    // Stored before Func_StartContent, whose callback picks the scene from it. The buttons are
    // then closed so that a second tap during the fade can't change the mode or ask for another
    // load.
    titleController->contentData->contentVRState = state;
    vrModeButton->interactable = false;
    noneVRModeButton->interactable = false;
    titleController->Func_StartContent();
}

void m222001062_TitleView::Button_SelectMode() {
    titleController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    tween::after(1, {this, [this] {
                         titleController->Application()->Func_Notify(ContentTrellbinLoad);
                         titleController->Application()->Func_LoadScene(Note::Scene_Index, false);
                     }});
}

void m222001062_Step1::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData&) {
    if (_message == SceneStart) Func_StepStart();
    if (_message == SceneUnload) Func_StepUnload();
}

void m222001062_Step1::Func_StepStart() {
    Application()->Func_Notify(FadeIn);
    // Func_StepUnload removes this event by the same owner, so both calls have to go on naming
    // this.
    Application()->Func_Notify(AddUpdateEvent, this, {Callback<>{this, &m222001062_Step1::turnEarth}});
    run(Co_Step1Start());
}

void m222001062_Step1::turnEarth() {
    // Scaling by the frame time keeps the rate at -1.5 per second at any frame rate: a frame of
    // 0.02 s turns by -0.03.
    if (earthTransform) earthTransform->rotate(Vec3(0, -1.5f * Time::delta(), 0), Space::Own);
}

void m222001062_Step1::Func_StepUnload() { Application()->Func_Notify(RemoveUpdateEvent, this); }

Routine m222001062_Step1::Co_Step1Start() {
    co_await seconds(1);
    // For a 10 s clip the choice appears 8 s after the narration starts and the second clip
    // follows at 10.5 s. With a length of 0 the choice comes at once and the second clip half a
    // second later.
    const float length = clipLength(narationAudioPlayer, Key::NA_Step1_0);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step1_0);
    co_await seconds(0.8f * length);
    stepView->Func_ShowSelectStep2Phase();
    co_await seconds(0.2f * length);
    co_await seconds(0.5f);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step1_1);
}

void m222001062_Step1::Func_Step2PhaseSelect(SELECT_STEP2_PHASE _phase) {
    // Written before the scene changes, because step 2 looks this value up in its order list to
    // find where to begin.
    contentData->selectStep2Phase = _phase;
    Application()->Func_Notify(1, FadeOut, {},
                               {Callback<>{this, [this] {
                                               stepView->loadingTextObject->setActive(true);
                                               const VR_STATE mode = contentData->contentVRState;
                                               if (mode == VR_STATE::VR) {
                                                   Application()->Func_LoadScene(Note::Scene_Step2_VR, false);
                                               } else if (mode == VR_STATE::NoneVR) {
                                                   Application()->Func_LoadScene(Note::Scene_Step2_NoneVR, false);
                                               }
                                           }}});
}

void m222001062_Step1::Func_ContentEnd() {
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    Application()->Func_Notify(FadeOut, {}, {Callback<>{this, [] { Scenes::load("Main"); }}});
}

void m222001062_Step1View::wake() {
    // The phase is captured by value, since the click comes long after bind has returned. A button
    // that isn't set is skipped and the others are still bound.
    const auto bind = [this](const Ref<Button>& button, SELECT_STEP2_PHASE phase) {
        if (!button) return;
        button->onClick.add({this, [this, phase] {
                                 stepController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
                                 Func_Step2PhaseSelect(phase);
                             }});
    };
    bind(distributionOfHydrosphereButton, SELECT_STEP2_PHASE::DistributionOfHydrosphere);
    bind(circulationOfHydrosphereButton, SELECT_STEP2_PHASE::CirculationOfHydrosphere);
    bind(useFreshwaterButton, SELECT_STEP2_PHASE::UseFreshwater);
    // Alpha alone would leave invisible buttons that still take taps, so input is closed too until
    // the group has faded in.
    step2PhaseSelectGroup->setAlpha(0);
    step2PhaseSelectGroup->interactable = false;
    step2PhaseSelectGroup->blocksRaycasts = false;
}

void m222001062_Step1View::Func_ShowSelectStep2Phase() {
    tween::fade(step2PhaseSelectGroup, 1, 0.5f).onComplete({this, [this] {
                                                                step2PhaseSelectGroup->interactable = true;
                                                                step2PhaseSelectGroup->blocksRaycasts = true;
                                                            }});
}

void m222001062_Step1View::Func_Step2PhaseSelect(SELECT_STEP2_PHASE _phase) {
    // Closed before the fade-out starts, so one pick is final and a second can't overwrite the
    // stored phase.
    step2PhaseSelectGroup->interactable = false;
    step2PhaseSelectGroup->blocksRaycasts = false;
    tween::fade(step2PhaseSelectGroup, 0, 0.5f);
    stepController->Func_Step2PhaseSelect(_phase);
}

void m222001062_Step2::Func_InitController() {
    Func_InitStep();
    contentData->isOnceIndexFade = false;
}

void m222001062_Step2::Func_InitStep() {
    contentData->Func_InitContentData();
    stepView->Func_HideNextPhaseButton();
    stepView->Hide_StepEndPopup();
    stepView->Func_HideStepPhaseSelectUI();
}

void m222001062_Step2::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData&) {
    if (_message == SceneStart) Func_StepStart();
    if (_message == Note::Step2NowPhaseEnd) Func_PhaseEnd();
    // Func_PhaseStart and Func_NextPhase send this message themselves; hearing it here is what
    // hides the next button when an activity is left.
    if (_message == Note::Step2PhaseStop) Func_PhaseStop();
    if (_message == Note::Step2End) Func_StepEnd();
}

void m222001062_Step2::Func_StepStart() {
    Application()->Func_Notify(FadeIn);
    tween::after(1, {this, &m222001062_Step2::Func_Step2Start});
    backgroundAudioPlayer->Func_PlayFromAudioClipData(Key::BGM_Step2);
}

void m222001062_Step2::Func_Step2Start() {
    const int found = step2PhaseOrderList.indexOf(contentData->selectStep2Phase);
    if (found < 0) logError("Not Found Select Phase From PhaseOrderList");
    // With the order Distribution, Circulation, UseFreshwater, a stored CirculationOfHydrosphere
    // gives index 1. A phase missing from the list is logged and replaced by index 0, so the step
    // begins with the first entry.
    phaseIndex = std::max(found, 0);
    stepView->Func_ShowStepPhaseSelectUI();
    Func_PhaseStart();
}

void m222001062_Step2::Func_PhaseStart() {
    // The stop goes first so that the running activity resets before another begins; in the
    // reverse order it would also stop the one just started. It is sent even when the index is
    // past the list.
    Application()->Func_Notify(Note::Step2PhaseStop);
    if (phaseIndex >= step2PhaseOrderList.size()) {
        logError("phaseIndex Out of Lange From PhaseOrderList");
        return;
    }
    Application()->Func_Notify(Note::Step2PhaseStart, {}, {boxed(step2PhaseOrderList[phaseIndex])});
}

void m222001062_Step2::Func_SelectPhaseFromIndex(int _index) {
    if (_index < 0 || _index >= step2PhaseOrderList.size()) return;
    phaseIndex = _index;
    contentData->selectStep2Phase = step2PhaseOrderList[_index];
    Func_PhaseStart();
}

void m222001062_Step2::Func_NextPhase() {
    Application()->Func_Notify(Note::Step2PhaseStop);
    // With three activities, index 1 gives 2 < 3 and index 2 starts. From index 2, 3 < 3 fails:
    // the index stays at 2, the error is logged and only the stop has gone out.
    if (phaseIndex + 1 < step2PhaseOrderList.size()) {
        ++phaseIndex;
        Func_PhaseStart();
        return;
    }
    logError("Not Found Next Phase - Max phase index  is {0}  Find phase index is {1}", step2PhaseOrderList.size(),
             phaseIndex + 1);
}

void m222001062_Step2::Func_PhaseEnd() { stepView->Func_ShowNextPhaseButton(); }

void m222001062_Step2::Func_PhaseStop() { stepView->Func_HideNextPhaseButton(); }

void m222001062_Step2::Func_StepEnd() {
    stepView->Func_HideNextPhaseButton();
    stepView->Func_HideStepPhaseSelectUI();
    stepView->Show_StepEndPopup();
}

void m222001062_Step2::Func_ReplayContent() {
    Application()->Func_Notify(FadeOut, {}, {Callback<>{this, [this] {
                                                            stepView->loadingTextObject->setActive(true);
                                                            Application()->Func_LoadScene(Note::Scene_Index, false);
                                                        }}});
}

void m222001062_Step2::Func_ContentEnd() {
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    Application()->Func_Notify(FadeOut, {}, {Callback<>{this, [] { Scenes::load("Main"); }}});
}

void m222001062_Step2View::wake() {
    nextPhaseButton->onClick.add({this, [this] {
                                      stepController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
                                      // Hidden before the call, so a double tap can't skip an
                                      // activity; the next Step2NowPhaseEnd shows it again.
                                      Func_HideNextPhaseButton();
                                      stepController->Func_NextPhase();
                                  }});
}

void m222001062_Step2View::Show_StepEndPopup() {
    stepEndPopupCanvasGroup->node().setActive(true);
    tween::fade(stepEndPopupCanvasGroup, 1, 0.5f).onComplete({this, [this] {
                                                                  stepEndPopupCanvasGroup->interactable = true;
                                                              }});
}

void m222001062_Step2View::Hide_StepEndPopup() {
    stepEndPopupCanvasGroup->node().setActive(false);
    stepEndPopupCanvasGroup->interactable = false;
    stepEndPopupCanvasGroup->setAlpha(0);
}

void m222001062_Step2View::Button_SelectPhaseIndex(int _index) {
    stepController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    stepController->Func_SelectPhaseFromIndex(_index);
}

void m222001062_Step2View::Button_ContentReplay() {
    stepController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    stepController->Func_ReplayContent();
}

void m222001062_Step2Phase::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData& _data) {
    if (_message == m222001062_Notification::Step2PhaseStart) Func_PhaseStart(_data);
    if (_message == m222001062_Notification::Step2PhaseStop) Func_PhaseStop();
}

bool m222001062_Step2Phase::startsThis(const MessageData& data) const {
    if (data.size() != 1) return false;
    const float* value = std::get_if<float>(&data[0]);
    // A message of {2.0f} passes for phase 2 and fails for phase 3. A single item that isn't a
    // float passes whatever the phase is.
    return !value || static_cast<int>(*value) == static_cast<int>(phase);
}

void m222001062_Step2Phase::moveToViewPoint(Ref<Node> player, Ref<Node> point, Tween& sequence, Callback<> then) {
    // Here the callback runs inside this call, before it returns, and the sequence stays as the
    // caller passed it. The rotation isn't adjusted in this case.
    if (distance(player->position(), point->position()) <= 0.00001f) {
        then();
        return;
    }
    // Both tweens are inserted at 0, so they run side by side for 3 s and not 6. Only the point's
    // y angle is taken; x and z end at 0. Assigning the sequence gives the caller a handle on the
    // move.
    sequence = tween::sequence()
                   .insert(0, tween::move(player, point->position(), 3))
                   .insert(0, tween::rotateLocal(player, Vec3(0, point->localEuler().y, 0), 3))
                   .onComplete(then);
}

}  // namespace vq::app::m222001062
