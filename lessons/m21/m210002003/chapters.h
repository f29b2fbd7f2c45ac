#pragma once

#include "frameworks/marker_kit/markers/multi_target.h"

namespace vq::app::m210002003 {

using namespace marker_kit;

class Chapter_m210002003;

/// Everyday situations acted out by characters, one chapter per marker card: the chapter of the current marker
/// plays its situations, its background sound and its light, and opens the explanation of the situation last played.
class Manager_m210002003 : public Component {
public:
    static inline Ref<Manager_m210002003> Instance;

    Ref<Node> GuidePopup, LegalPopupGroup, LegalPopupCloseBtn, LegalPopupBtn;
    Ref<RawImage> LegalPopupTexture;
    Ref<AudioSource> ChatSound, BGSound;
    List<Shared<AudioClip>> ChatAudioClips, BGAudioClips;
    List<Ref<Chapter_m210002003>> Chapters;

    void Init();
    void InitTarget();
    void MarkerFoundEvent();
    void MarkerLessEvent();
    void ShowPopup();
    void ClosePopup();
    void PlayChatSound(Shared<AudioClip> clip);
    void ShowPopupButton() { LegalPopupBtn->show(); }
    void HidePopupButton() { LegalPopupBtn->hide(); }
    void ClickButton() { GuidePopup->hide(); }
    /// Opens the explanation a second later.
    void WaitPopup() { run(waitPopup()); }
    /// Opens the explanation a second later with the marker's own conversation, and closes it five seconds after.
    void ShowPopupAndPlayCharChat() { run(showPopupAndPlayCharChat()); }

private:
    bool is_stopped = false;

    void start() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        if (Instance == Ref<Manager_m210002003>(this)) Instance = {};
    }

    static int currentIndex();
    Ref<Chapter_m210002003> currentChapter() const;
    void SetEnableAnimators(bool enable);
    void SetButtonEnable(bool enable);
    Routine waitPopup();
    Routine showPopupAndPlayCharChat();

    VQ_EXPOSE(Manager_m210002003, GuidePopup, LegalPopupGroup, LegalPopupCloseBtn, LegalPopupBtn, LegalPopupTexture,
              ChatSound, BGSound, ChatAudioClips, BGAudioClips, Chapters, Init, InitTarget, MarkerFoundEvent,
              MarkerLessEvent, ShowPopup, ClosePopup, PlayChatSound, ShowPopupButton, HidePopupButton, ClickButton,
              WaitPopup, ShowPopupAndPlayCharChat)
};

/// One marker's chapter: its situation buttons with their outlines, the scene animator that acts each situation out,
/// and the characters who take turns talking.
class Chapter_m210002003 : public Component {
public:
    List<Shared<Texture>> PopupTextures;
    List<Ref<Outline>> ButtonLines;
    Nodes Buttons;
    Ref<Animator> TalkAni;
    List<Ref<Animator>> CharAnis;
    String AddTrigger;
    List<Shared<AudioClip>> ChatAudioClips;
    int delayed_index = -1;

    bool IsPlaying() const { return is_playing; }
    Shared<Texture> GetPopupTexture() const {
        return PopupTextures.hasIndex(popup_index) ? PopupTextures[popup_index] : Shared<Texture>();
    }
    void SetEnableButtons(bool enable);
    void Clear();
    void Play(int index);
    void ClickButton(int index);
    void CharTalk(int index);
    void Finish();
    void SetAddTrigger(int index);
    void PlayDelayedSound(int index);

    int popupIndex() const { return popup_index; }

private:
    int popup_index = 0;
    bool is_playing = false;
    bool erasers_collected = false;
    List<Ref<Outline>> erase_lines;

    void showButtons(bool show) { setAllActive(Buttons, show); }

    VQ_EXPOSE(Chapter_m210002003, PopupTextures, ButtonLines, Buttons, TalkAni, CharAnis, AddTrigger, ChatAudioClips,
              delayed_index, SetEnableButtons, Clear, Play, ClickButton, CharTalk, Finish, SetAddTrigger,
              PlayDelayedSound)
};

}  // namespace vq::app::m210002003
