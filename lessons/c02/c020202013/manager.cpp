/*
 * Leads a pupil from the guide's introduction to a row of paintings, directly or through one of
 * two explanations. currentSceneIndex is the shared state that decides what a button, a
 * narration's end or a delayed opening may do. wake ties page events to the narration, and the
 * narration's start and end to the guide's gestures, played on whichever model is active.
 * goToPictures changes stage and model at once but leaves the paintings' titles, arrows and pages
 * to a delayed call of ShowScene4_UI.
 */
#include "lessons/c02/c020202013/manager.h"

namespace vq::app::c020202013 {
namespace {

// Resizing first gives each page an event to attach to. The lambda copies both listener and page,
// because the event fires long after this call has returned; popups with three pages report 0, 1
// and 2.
void onEveryPage(PagePopup_O& popup, const Callback<int>& listener) {
    popup.PageOnEvents.resize(popup.Pages.size());
    for (int page = 0; page < popup.Pages.size(); ++page)
        popup.PageOnEvents[page] += [listener, page] { listener(page); };
}

}  // namespace

void Manager_c020202013::wake() {
    using Self = Manager_c020202013;
    IntroListener->OnEventEnd += {this, &Self::IntroStart};
    NarrationAudioEvent->OnEventStart = {this, &Self::OnStartNarration};
    NarrationAudioEvent->OnEventEnd = {this, &Self::OnEndNarration};
    onEveryPage(*PagePopup_Intro, {this, &Self::OnPagePopupIntro});
    // The last page's event keeps its narration listener and gains this one, so the intro must
    // have at least one page.
    PagePopup_Intro->PageOnEvents.last() += [this] { StartButton->show(); };
    for (int picture = 0; picture < PagePopup_Scenes_4.size(); ++picture) {
        onEveryPage(*PagePopup_Scenes_4[picture], [this, picture](int page) { OnPagePopupScene_4(picture, page); });
    }
    ScriptedManager::wake();
}

void Manager_c020202013::ContentStart() {
    // A repeated start returns here, so it can't put the intro's model back over a stage the pupil
    // has already reached.
    if (std::exchange(isStarted, true)) return;
    ModelObject->show();
    InitIntro();
}

// Reached through the listener's end event, not from InitIntro, so the pages wait for the
// entrance. It also brings back InfoButton, which OnClickBackButton hides.
void Manager_c020202013::IntroStart() {
    PagePopup_Intro->Open(0);
    InfoButton->show();
}

List<Manager_c020202013::Model> Manager_c020202013::models() const {
    // The intro's entry leaves its pictures animator null, which ShowScene4_UI takes as having no
    // paintings to steer.
    return {{ModelSceneIntro, AnimatorCharacterIntro},
            {ModelSceneIntroTo4_1, AnimatorCharacterIntroTo_4_1, AnimatorIntroTo_4_1},
            {ModelSceneTo4_1, AnimatorCharacter_4_1, Animator_4_1},
            {ModelSceneTo4_2, AnimatorCharacter_4_2, Animator_4_2}};
}

Manager_c020202013::Model Manager_c020202013::activeModel() const {
    for (const Model& model : models()) {
        if (model.node->active()) return model;
    }
    // With no model active, as during an explanation, the animators in the result are null and
    // callers must check them.
    return {};
}

void Manager_c020202013::showModel(Ref<Node> shown) {
    // An empty reference matches none of the models, so showModel({}) hides them all.
    for (const Model& model : models()) model.node->setActive(model.node == shown);
}

void Manager_c020202013::OnStartNarration() {
    if (const Ref<Animator> character = activeModel().character) character->setTrigger(TriggerCharacterTalk);
}

void Manager_c020202013::OnEndNarration() {
    const Ref<Animator> character = activeModel().character;
    if (!character) return;
    character->setTrigger(TriggerCharacterIdle);
    if (currentSceneIndex != Stage::Pictures) return;
    const Ref<PagePopup_O> pages = PagePopup_Scenes_4[currentPictureIndex];
    // The stage is already Pictures while the delayed opening waits, so the pages must also be
    // open. With two pages, the end of page 0's narration shows no guide; that of page 1 does.
    if (pages->node().active() && pages->IsLastPage()) InfoButtonGuide->show();
}

void Manager_c020202013::GoSceneIntro_to_4_1() {
    NarrationAudioEvent->StopEvent();
    PagePopup_Intro->Close();
    goToPictures(ModelSceneIntroTo4_1, "OpenPagePopupScene4_1", 3);
}

void Manager_c020202013::OnClickShowMasterpieceButton() {
    // GoScene4_1 sets the stage to Pictures, so the second test can't also succeed in the same
    // click.
    if (currentSceneIndex == Stage::First) GoScene4_1();
    if (currentSceneIndex == Stage::Second) GoScene4_2();
}

void Manager_c020202013::goToPictures(Ref<Node> model, const char* opening, float delay) {
    // Set before the delay, so that ShowScene4_UI accepts the opening when it comes; going back
    // meanwhile resets the stage and the opening does nothing.
    currentSceneIndex = Stage::Pictures;
    CloseUI_3();
    StartButton->hide();
    showModel(model);
    show(BackButton, InfoButton);
    // The opening is passed as text and must match a method listed in VQ_EXPOSE.
    callLater(opening, delay);
}

void Manager_c020202013::ShowScene4_UI(int picture, bool trigger) {
    const Ref<Animator> pictures = activeModel().pictures;
    // Turns away an opening that arrives after the pupil has left the paintings, or when the
    // active model has no pictures animator.
    if (currentSceneIndex != Stage::Pictures || !pictures) return;
    currentPictureIndex = picture;
    InfoButtonGuide->hide();
    // Only a step between paintings sends a trigger; the delayed openings pass false. A picture
    // without an entry in the list is shown without one.
    if (trigger && Triggers_Scene_4.hasIndex(picture)) pictures->setTrigger(Triggers_Scene_4[picture]);
    // With three titles, picture 0 has only the right arrow, picture 1 has both and picture 2 only
    // the left.
    LeftButton->setActive(picture > 0);
    RightButton->setActive(picture < PictureTitles.size() - 1);
    showOnly(PictureTitles, picture);
    for (int each = 0; each < PictureTitles.size(); ++each) {
        each == picture ? PagePopup_Scenes_4[each]->Open(0) : PagePopup_Scenes_4[each]->Close();
    }
}

void Manager_c020202013::stepTo(int picture) {
    // A step past either end changes nothing: from picture 0 the left button asks for -1, which
    // has no title.
    if (currentSceneIndex != Stage::Pictures || !PictureTitles.hasIndex(picture)) return;
    currentPictureIndex = picture;
    // The old narration stops before the new pages open, since their page event starts the next
    // one; stopping afterwards would cut that off.
    NarrationAudioEvent->StopEvent();
    ShowScene4_UI(picture, true);
}

void Manager_c020202013::closePictures() {
    hide(LeftButton, RightButton, PictureTitles, InfoButtonGuide);
    for (const Ref<PagePopup_O> pages : PagePopup_Scenes_4) pages->Close();
}

// Does nothing during an explanation, where explain has hidden the button. In the other stages the
// narration is paused, not stopped, so closing the popup can resume it.
void Manager_c020202013::OnClickInfoButton() {
    if (currentSceneIndex == Stage::Pictures) {
        InfoButtonGuide->hide();
        ShowPicturePopup();
    } else if (currentSceneIndex == Stage::Intro) {
        Popup_Main->show();
        NarrationAudioEvent->PauseEvent();
    }
}

void Manager_c020202013::ShowPicturePopup() {
    showOnly(PicturePopups, currentPictureIndex);
    NarrationAudioEvent->PauseEvent();
}

void Manager_c020202013::GoIntro() {
    currentSceneIndex = Stage::Intro;
    Popup_Main->hide();
    NarrationAudioEvent->UnPauseEvent();
}

// Every stage but First yields the second explanation, so pass only First or Second.
Manager_c020202013::Explanation Manager_c020202013::explanation(Stage stage) const {
    if (stage == Stage::First) {
        return {Title_3_1,
                Popup_3_1,
                Popup_3_1_Button,
                Popup_3_1_Tween_0,
                Popup_3_1_Tween_1,
                PagePopup_Scene_3_1_0,
                PagePopup_Scene_3_1_1};
    }
    return {Title_3_2,
            Popup_3_2,
            Popup_3_2_Button,
            Popup_3_2_Tween_0,
            Popup_3_2_Tween_1,
            PagePopup_Scene_3_2_0,
            PagePopup_Scene_3_2_1};
}

void Manager_c020202013::explain(Stage stage) {
    currentSceneIndex = stage;
    // Points at the painting that GoScene4_2 will open, so the index already fits while that
    // opening waits.
    if (stage == Stage::Second) currentPictureIndex = 2;
    hide(Popup_Main, InfoButton, StartButton);
    NarrationAudioEvent->StopEvent();
    PagePopup_Intro->Close();
    showModel({});
    closePictures();
    // Must come before the parts are shown, because it hides those of both explanations, including
    // the one about to open.
    CloseUI_3();

    const Explanation parts = explanation(stage);
    show(parts.title, parts.popup, parts.before, parts.button, BackButton, ShowMasterpieceButton);
    // Both fades return to their beginning, so an explanation opened again starts unrevealed;
    // after stays hidden until reveal.
    for (const Ref<AlphaTweener> fade : {parts.before, parts.after}) {
        fade->setEnabled(false);
        fade->resetToBeginning();
    }
    parts.firstPages->Open(0);
}

void Manager_c020202013::reveal(const Explanation& parts) {
    parts.button->hide();
    // The second picture is shown before its fade plays, since CloseUI_3 left it hidden.
    show(parts.after);
    parts.before->playForward();
    parts.after->playForward();
    parts.firstPages->Close();
}

void Manager_c020202013::CloseUI_3() {
    for (const Explanation& parts : {explanation(Stage::First), explanation(Stage::Second)}) {
        hide(parts.title, parts.popup, parts.before, parts.after, parts.button);
        parts.firstPages->Close();
        parts.laterPages->Close();
    }
    ShowMasterpieceButton->hide();
}

void Manager_c020202013::OnClickBackButton() {
    if (currentSceneIndex == Stage::Intro) return;
    // Changing the stage first makes a pending opening harmless. StartButton needs no hiding here,
    // as each way out of the intro has already hidden it.
    currentSceneIndex = Stage::Intro;
    NarrationAudioEvent->StopEvent();
    hide(InfoButton, BackButton, Popup_Main);
    closePictures();
    CloseUI_3();
    InitIntro();
}

void Manager_c020202013::SetMuteBgmEffects(bool mute) {
    ScriptedManager::SetMuteBgmEffects(mute);
    SoundPlayManager::Instance->SetMute(mute);
}

}  // namespace vq::app::c020202013
