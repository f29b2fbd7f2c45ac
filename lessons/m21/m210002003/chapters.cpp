/*
 * Ties the marker in view to one chapter and runs that chapter's situations, sounds, light and
 * explanation popup. The manager looks the chapter up by the current marker's index on each call,
 * so nothing here remembers a chapter across a change of marker. A click goes from the chapter's
 * ClickButton() to Play(), which sends sound back through the manager's shared ChatSound. Finish()
 * then offers the popup button, and ShowPopup() asks the chapter for the picture of the situation
 * last played.
 */
#include "lessons/m21/m210002003/chapters.h"

namespace vq::app::m210002003 {

namespace {

void enableFirstLight(Chapter_m210002003& chapter, bool enabled) {
    const auto lights = chapter.node().getAllInChildren<Light>(Inactive::Include);
    if (!lights.empty()) lights[0]->setEnabled(enabled);
}

}  // namespace

// Gives -1 without a target manager, so callers that check the index find no chapter and no clip.
int Manager_m210002003::currentIndex() {
    const auto markers = MultiTargetManager_O::Instance();
    return markers ? markers->CurrentIndex() : -1;
}

Ref<Chapter_m210002003> Manager_m210002003::currentChapter() const {
    const int index = currentIndex();
    return Chapters.hasIndex(index) ? Chapters[index] : Ref<Chapter_m210002003>();
}

void Manager_m210002003::Init() {
    stopAllRoutines();
    ChatSound->stop();
    BGSound->stop();
    ClosePopup();
    // Must follow ClosePopup(), which switches the current chapter's buttons back on.
    for (Ref<Chapter_m210002003> chapter : Chapters) {
        chapter->SetEnableButtons(false);
        enableFirstLight(*chapter, false);
    }
    hide(LegalPopupGroup, LegalPopupCloseBtn);
    is_stopped = false;
}

void Manager_m210002003::InitTarget() {
    logInfo("InitTarget");
    const Ref<Chapter_m210002003> chapter = currentChapter();
    // Checked before anything changes: a marker lacking a chapter or a background clip leaves
    // sound, light and buttons as they were.
    if (!chapter || !BGAudioClips.hasIndex(currentIndex())) return;
    enableFirstLight(*chapter, true);
    LegalPopupBtn->hide();
    BGSound->setClip(BGAudioClips[currentIndex()]);
    BGSound->play();
    chapter->Clear();
    SetEnableAnimators(true);
    SetButtonEnable(true);
    show(GuidePopup, GuidePopup->parent());
}

void Manager_m210002003::MarkerFoundEvent() {
    logInfo("Marker ON");
    SetEnableAnimators(true);
    if (is_stopped) {
        ChatSound->unpause();
        BGSound->unpause();
        is_stopped = false;
    }
    const Ref<Chapter_m210002003> chapter = currentChapter();
    // During a situation the buttons wait for Finish(), and under an open popup for ClosePopup().
    if (chapter && !chapter->IsPlaying() && !LegalPopupGroup->active()) SetButtonEnable(true);
    show(LegalPopupBtn->parent(), GuidePopup->parent());
}

void Manager_m210002003::MarkerLessEvent() {
    logInfo("Marker Less");
    // Also cancels a popup still waiting in waitPopup(), which would otherwise open with no marker
    // in view.
    stopAllRoutines();
    ChatSound->pause();
    BGSound->pause();
    SetEnableAnimators(false);
    SetButtonEnable(false);
    // Hiding the parents leaves each child's own shown or hidden state intact for
    // MarkerFoundEvent() to bring back.
    hide(GuidePopup->parent(), LegalPopupBtn->parent());
    is_stopped = true;
}

void Manager_m210002003::ShowPopup() {
    const Ref<Chapter_m210002003> chapter = currentChapter();
    if (!chapter) return;
    // A situation without a picture keeps the texture already set.
    if (const auto image = chapter->GetPopupTexture()) LegalPopupTexture->texture = image;
    show(LegalPopupGroup, LegalPopupCloseBtn);
    LegalPopupBtn->hide();
    SetButtonEnable(false);
}

void Manager_m210002003::ClosePopup() {
    hide(LegalPopupGroup, LegalPopupCloseBtn);
    LegalPopupBtn->show();
    SetButtonEnable(true);
}

Routine Manager_m210002003::waitPopup() {
    co_await seconds(1);
    ShowPopup();
}

Routine Manager_m210002003::showPopupAndPlayCharChat() {
    co_await seconds(1);
    // Read after the wait, so the clip belongs to the marker current by then; with no clip the
    // routine ends without closing the popup.
    if (!ChatAudioClips.hasIndex(currentIndex())) co_return;
    PlayChatSound(ChatAudioClips[currentIndex()]);
    co_await seconds(5);
    ClosePopup();
}

void Manager_m210002003::SetEnableAnimators(bool enable) {
    const auto markers = MultiTargetManager_O::Instance();
    const auto target = markers ? markers->GetCurrentTarget() : Ref<TrackableEventRunner_O>();
    if (target) enableBelow<Animator>(target->node(), enable);
}

void Manager_m210002003::SetButtonEnable(bool enable) {
    if (const Ref<Chapter_m210002003> chapter = currentChapter()) chapter->SetEnableButtons(enable);
}

void Manager_m210002003::PlayChatSound(Shared<AudioClip> clip) {
    ChatSound->stop();
    ChatSound->playClip(clip);
}

// One index serves both lists, so Buttons needs an entry for every one in ButtonLines.
void Chapter_m210002003::SetEnableButtons(bool enable) {
    for (int i = 0; i < static_cast<int>(ButtonLines.size()); ++i) {
        ButtonLines[i]->setEnabled(enable);
        Buttons[i]->setActive(enable);
    }
    // The outlines marked erase are gathered on the first call and kept; ones added below this
    // node later are not picked up.
    if (!erasers_collected) {
        for (Ref<Outline> each : node().getAllInChildren<Outline>(Inactive::Include))
            if (each->erase) erase_lines.add(each);
        erasers_collected = true;
    }
    for (Ref<Outline> each : erase_lines) each->setEnabled(enable);
}

void Chapter_m210002003::Clear() {
    TalkAni->setEnabled(true);
    TalkAni->setTrigger("Idle");
    is_playing = false;
    // Until a situation is played, the popup shows picture 0.
    popup_index = 0;
}

void Chapter_m210002003::ClickButton(int index) {
    if (!Buttons.hasIndex(index) || !ButtonLines.hasIndex(index)) return;
    showButtons(false);
    Play(index);
    Manager_m210002003::Instance->HidePopupButton();
    Manager_m210002003::Instance->ClickButton();
}

void Chapter_m210002003::Play(int index) {
    if (!ChatAudioClips.hasIndex(index)) return;
    is_playing = true;
    showButtons(false);
    // The delayed situation starts silent and gets its clip from PlayDelayedSound(). With
    // delayed_index 1, Play(0) sounds clip 0 at once, while Play(1) only sets the trigger
    // "Play_1". The default -1 delays none.
    if (index != delayed_index) Manager_m210002003::Instance->PlayChatSound(ChatAudioClips[index]);
    TalkAni->setTrigger(formatText("Play_{0}", index));
    popup_index = index;
}

void Chapter_m210002003::CharTalk(int index) {
    if (!CharAnis.hasIndex(index)) return;
    // With two characters, index 1 sends "idle" to the first and "talk" to the second, so one
    // talks at a time.
    for (int k = 0; k < static_cast<int>(CharAnis.size()); ++k) CharAnis[k]->setTrigger(k == index ? "talk" : "idle");
}

void Chapter_m210002003::SetAddTrigger(int index) {
    if (CharAnis.hasIndex(index)) CharAnis[index]->setTrigger(AddTrigger);
}

void Chapter_m210002003::PlayDelayedSound(int index) {
    if (ChatAudioClips.hasIndex(index)) Manager_m210002003::Instance->PlayChatSound(ChatAudioClips[index]);
}

void Chapter_m210002003::Finish() {
    showButtons(true);
    Manager_m210002003::Instance->ShowPopupButton();
    // While is_playing stays true, MarkerFoundEvent() leaves the buttons off.
    is_playing = false;
}

}  // namespace vq::app::m210002003
