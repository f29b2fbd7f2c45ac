/*
 * Declares the lesson's manager and the small listener that tells it when the guide's entrance is
 * over. Public fields hold the scene's nodes, animators and popups, and public handlers turn
 * clicks into a few private moves: goToPictures, stepTo, explain and reveal. Those moves share
 * currentSceneIndex and currentPictureIndex, which the delayed openings and narration callbacks
 * consult when they run. InitIntro only shows the intro's model; the pages follow once the
 * listener reports.
 */
#pragma once

#include "frameworks/scripted_lesson/scripted_manager.h"

namespace vq::app::c020202013 {

using namespace marker_kit;

/// Beside the intro model's animator and an AnimationStateExitListener: reports that the entrance has ended.
class IntroListener_c020202013 : public Component {
public:
    Event<> OnEventEnd;

    // Passes the animator's exit on to OnEventEnd, to which the manager's wake attaches
    // IntroStart.
    void OnStateExitEvent() { OnEventEnd(); }

    VQ_EXPOSE(IntroListener_c020202013, OnStateExitEvent)
};

/// A guide introduces a row of paintings, directly or by way of one of two explanations.
class Manager_c020202013 : public scripted_lesson::ScriptedManager {
public:
    Ref<Scene_Event_Audio_O> NarrationAudioEvent;
    Ref<IntroListener_c020202013> IntroListener;
    // showModel keeps at most one of the four ModelScene nodes active, and activeModel relies on
    // that to find the guide who is speaking.
    Ref<Node> ModelObject, ModelSceneIntro, ModelSceneIntroTo4_1, ModelSceneTo4_1, ModelSceneTo4_2;
    Ref<Animator> AnimatorIntroTo_4_1, Animator_4_1, Animator_4_2;
    Ref<Animator> AnimatorCharacterIntro, AnimatorCharacterIntroTo_4_1, AnimatorCharacter_4_1, AnimatorCharacter_4_2;
    // Sent to the active model's guide as a narration starts and ends, so each guide's animator
    // needs both triggers.
    String TriggerCharacterIdle, TriggerCharacterTalk;
    Ref<Node> StartButton, BackButton, InfoButton, InfoButtonGuide, ShowMasterpieceButton, LeftButton, RightButton;

    Ref<PagePopup_O> PagePopup_Intro;
    // Needs an entry for every intro page, because OnPagePopupIntro looks it up without a check.
    List<String> NarrationIndexs_Intro;  // by page
    Ref<Node> Popup_Main;

    // The two explanations.
    Ref<Node> Title_3_1, Popup_3_1, Popup_3_1_Button, Title_3_2, Popup_3_2, Popup_3_2_Button;
    Ref<AlphaTweener> Popup_3_1_Tween_0, Popup_3_1_Tween_1, Popup_3_2_Tween_0, Popup_3_2_Tween_1;
    Ref<PagePopup_O> PagePopup_Scene_3_1_0, PagePopup_Scene_3_1_1, PagePopup_Scene_3_2_0, PagePopup_Scene_3_2_1;

    // By picture.
    List<Ref<Node>> PictureTitles, PicturePopups;
    // The lists here share one index, and PictureTitles sets the number of paintings: each title
    // needs its own pages, popup and narration start. Triggers_Scene_4 alone may be shorter.
    List<Ref<PagePopup_O>> PagePopup_Scenes_4;
    List<int> NarrationStartIndexs_Scene_4;
    List<String> Triggers_Scene_4;

    void OnClickStartButton() { GoSceneIntro_to_4_1(); }
    void OnClickBackButton();
    // At either end the neighbour's index is out of range, and stepTo ignores it.
    void OnClickLeftButton() { stepTo(currentPictureIndex - 1); }
    void OnClickRightButton() { stepTo(currentPictureIndex + 1); }
    void OnClickInfoButton();
    // Only resumes the narration that ShowPicturePopup paused; it hides no popup itself.
    void ClosePicturePopup() { NarrationAudioEvent->UnPauseEvent(); }
    void GoIntro();
    void OnClickMainPopupButton1() { explain(Stage::First); }
    void OnClickMainPopupButton2() { explain(Stage::Second); }
    // Builds the parts anew from the stage, so it works without reading currentSceneIndex.
    void OnClickSceneButton_3_1() { reveal(explanation(Stage::First)); }
    void OnClickSceneButton_3_2() { reveal(explanation(Stage::Second)); }
    void OnClickShowMasterpieceButton();
    void SetMuteBgmEffects(bool mute) override;
    void SetMuteNarrations(bool mute) override { NarrationAudioEvent->SetMute(mute); }

private:
    // First and Second are the two explanations. Pictures begins as soon as the way to the
    // paintings is taken, before any of them is open.
    enum class Stage { Intro = 0, First = 2, Second = 3, Pictures = 4 };

    // One explanation's parts gathered so that explain, reveal and CloseUI_3 serve both: before is
    // the picture shown at first, after the one that reveal brings in.
    struct Explanation {
        Ref<Node> title, popup, button;
        Ref<AlphaTweener> before, after;
        Ref<PagePopup_O> firstPages, laterPages;
    };

    // Members left out when a Model is built stay null: the intro has no pictures, and an empty
    // Model stands for no active one.
    struct Model {
        Ref<Node> node;
        Ref<Animator> character, pictures;
    };

    void wake() override;
    void ContentStart() override;
    // Leaves the stage alone: it is Intro from the beginning, and OnClickBackButton sets it before
    // calling here.
    void InitIntro() { showModel(ModelSceneIntro); }
    void IntroStart();
    void OnPagePopupIntro(int page) { NarrationAudioEvent->StartEvent(NarrationIndexs_Intro[page]); }
    void OnPagePopupScene_4(int popup, int page) {
        // Narrations of one painting are numbered in a row: with a start of 7, pages 0, 1 and 2
        // play "7", "8" and "9".
        NarrationAudioEvent->StartEvent(toText(NarrationStartIndexs_Scene_4[popup] + page));
    }
    void OnStartNarration();
    void OnEndNarration();

    void GoSceneIntro_to_4_1();
    void GoScene4_1() { goToPictures(ModelSceneTo4_1, "OpenPagePopupScene4_1", 2); }
    // The second explanation leads to index 2, the third painting, while the first leads to index
    // 0.
    void GoScene4_2() { goToPictures(ModelSceneTo4_2, "OpenPagePopupScene4_2", 2); }
    void goToPictures(Ref<Node> model, const char* opening, float delay);
    // Takes no arguments because goToPictures has it called by name; false leaves out the step
    // trigger, as the model has only just been shown.
    void OpenPagePopupScene4_1() { ShowScene4_UI(0, false); }
    void OpenPagePopupScene4_2() { ShowScene4_UI(2, false); }
    void ShowScene4_UI(int picture, bool trigger);
    void ShowPicturePopup();
    void stepTo(int picture);
    void closePictures();

    Explanation explanation(Stage stage) const;
    void explain(Stage stage);
    void reveal(const Explanation& parts);
    void CloseUI_3();

    List<Model> models() const;
    Model activeModel() const;
    void showModel(Ref<Node> shown);

    Stage currentSceneIndex = Stage::Intro;
    // Counts from 0 and outlives a return to the intro; ShowScene4_UI sets it again as a painting
    // opens.
    int currentPictureIndex = 0;

    // The two openings must stay in this list under the names goToPictures receives as text; the
    // compiler won't notice a mismatch with those strings.
    VQ_EXPOSE(Manager_c020202013, NarrationAudioEvent, IntroListener, ModelObject, ModelSceneIntro,
              ModelSceneIntroTo4_1, ModelSceneTo4_1, ModelSceneTo4_2, AnimatorIntroTo_4_1, Animator_4_1, Animator_4_2,
              AnimatorCharacterIntro, AnimatorCharacterIntroTo_4_1, AnimatorCharacter_4_1, AnimatorCharacter_4_2,
              TriggerCharacterIdle, TriggerCharacterTalk, StartButton, BackButton, InfoButton, InfoButtonGuide,
              ShowMasterpieceButton, LeftButton, RightButton, PagePopup_Intro, NarrationIndexs_Intro, Popup_Main,
              Title_3_1, Popup_3_1, Popup_3_1_Button, Title_3_2, Popup_3_2, Popup_3_2_Button, Popup_3_1_Tween_0,
              Popup_3_1_Tween_1, Popup_3_2_Tween_0, Popup_3_2_Tween_1, PagePopup_Scene_3_1_0, PagePopup_Scene_3_1_1,
              PagePopup_Scene_3_2_0, PagePopup_Scene_3_2_1, PictureTitles, PicturePopups, PagePopup_Scenes_4,
              NarrationStartIndexs_Scene_4, Triggers_Scene_4, OnClickStartButton, OnClickBackButton, OnClickLeftButton,
              OnClickRightButton, OnClickInfoButton, ClosePicturePopup, GoIntro, OnClickMainPopupButton1,
              OnClickMainPopupButton2, OnClickSceneButton_3_1, OnClickSceneButton_3_2, OnClickShowMasterpieceButton,
              OpenPagePopupScene4_1, OpenPagePopupScene4_2)
};

}  // namespace vq::app::c020202013
