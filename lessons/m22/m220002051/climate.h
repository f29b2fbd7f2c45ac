/*
 * Declares a climate lesson played by gaze: its dialogue, object and question tables, the
 * components that present them, and the state machine that runs the story. A line's speaker number
 * decides which popup shows it, and a dialogue component plays its lines as sequences of a scene.
 * Gaze buttons report through callbacks, which the finder and the quiz turn into results. The
 * lesson manager derives from a fading state frame that knows states as plain integers; the
 * manager keeps the current state and a pending target, and starts a fade to move on. Many
 * references may be unset, so the inline methods test them before use.
 */
#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/gaze/view_triggers.h"
#include "frameworks/marker_kit/script/scene_events.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"
#include "frameworks/marker_kit/view/fade_states.h"

namespace vq::app::m220002051 {

using namespace marker_kit;

// The state frame receives these values as plain integers, so their order matters. The four rooms
// form an unbroken run, Iran 4, India 5, Korea 6 and Russia 7; a new entry placed before or among
// them shifts the values that follow.
enum class Scene_State_m220002051 : int32_t {
    SelectMode,
    Title,
    SelectName,
    Intro,
    Iran,
    India,
    Korea,
    Russia,
    QuizIntro,
    Quiz,
    End,
    End2,
};
// The values agree with the speaker numbers in the dialogue table: User is 0 and the other four
// are 1 to 4. Reordering them would break conversions between this type and a line's
// `CharacterID`.
enum class Character_m220002051 : int32_t { User, Aliya, Likka, Youngnam, Sophia };
enum class Climate_m220002051 : int32_t { Arid, Tropical, Temperate, Continental };
enum class CharacterState_m220002051 : int32_t { Idle, Talk, Walk, Happy, Sad };
// After Intro at 0, each room owns four consecutive values, so a room's block is 1 + 4 * room +
// part. For Korea, room 2, part 2 gives 1 + 8 + 2 = 11, which is Korea_2. Quiz_0 follows at 17 and
// End_0 at 19.
enum class WordTextScene_m220002051 : int32_t {
    Intro,
    Iran_0,
    Iran_1,
    Iran_2,
    Iran_3,
    India_0,
    India_1,
    India_2,
    India_3,
    Korea_0,
    Korea_1,
    Korea_2,
    Korea_3,
    Russia_0,
    Russia_1,
    Russia_2,
    Russia_3,
    Quiz_0,
    Quiz_1,
    End_0,
    End_1,
    End_2,
};

// Written by hand and not derived from the climate enumeration, so the two must be changed
// together.
inline constexpr int climateCount = 4;

/// One dialogue line.
struct WordText_m220002051 {
    int32_t No = 0;
    WordTextScene_m220002051 Scene = WordTextScene_m220002051::Intro;
    int32_t CharacterID = 0;  ///< 0 the pupil, 1 to 4 the characters
    String CharacterName;
    int32_t Type = 0;  ///< the picture number among the speaker's faces
    String Text;
    String File;  ///< the clip's name; empty for none

    // The exposed members are listed by hand, here and in the other types, so adding or renaming a
    // field means editing this list as well.
    VQ_EXPOSE(WordText_m220002051, No, Scene, CharacterID, CharacterName, Type, Text, File)
};

/// A findable object of a room.
struct Item_m220002051 {
    int32_t ID = 0;  ///< 1-based; also the preview model `ID` - 1
    Climate_m220002051 Climate = Climate_m220002051::Arid;
    String Name;
    String Info;  ///< "\n" written as backslash and n stands for a line break

    VQ_EXPOSE(Item_m220002051, ID, Climate, Name, Info)
};

/// A quiz question with two answers.
struct Quiz_m220002051 {
    int32_t No = 0;
    Climate_m220002051 Climate = Climate_m220002051::Arid;
    String ClimateText;
    String Question;
    int32_t AnswerIndex = 0;
    String Answer0, Answer1;

    // Builds a new list on each call, with Answer0 at index 0 and Answer1 at index 1, so that the
    // answers can be handled by position. Changing the returned list leaves the question itself
    // unchanged.
    List<String> GetAnswerTexts() const { return {Answer0, Answer1}; }

    VQ_EXPOSE(Quiz_m220002051, No, Climate, ClimateText, Question, AnswerIndex, Answer0, Answer1)
};

/// The lesson's lines, findable objects and questions.
class WordTexts_m220002051 : public Asset {
public:
    List<WordText_m220002051> Entities;
    List<Item_m220002051> Items;
    List<Quiz_m220002051> Quizs;

    VQ_EXPOSE(WordTexts_m220002051, Entities, Items, Quizs)
};

/// The pupil (entry 0) or a character.
struct CharacterData_m220002051 {
    // The default of -1 lies outside the speaker numbers 0 to 4, so an entry that was never filled
    // in cannot be mistaken for the pupil, whose number is 0.
    int32_t ID = -1;
    String Name;
    List<Shared<Texture>> FaceSprites;  ///< per picture number; entry 0 is used on buttons

    VQ_EXPOSE(CharacterData_m220002051, ID, Name, FaceSprites)
};

/// A gaze button standing for a character.
class CharacterButton_m220002051 : public Component {
public:
    Ref<Image> FaceImage, FaceOverImage;
    Character_m220002051 Character = Character_m220002051::User;
    // `trigger` passes these strings to the animator as they are, so they have to match the
    // trigger names of the button's animator.
    String ButtonAniTriggerDefault = "charDefault", ButtonAniTriggerOn = "charOn", ButtonAniTriggerOver = "charOver";
    Callback<> OnClickEvent;

    void PlayOn() { trigger(ButtonAniTriggerOn); }
    void PlayDefault() { trigger(ButtonAniTriggerDefault); }
    // Sets identity and picture together, so a button reused for another character does not keep
    // the old face. The texture reference is taken by value and moved on.
    void SetCharacterInfo(Character_m220002051 character, Shared<Texture> sprite) {
        Character = character;
        SetFaceImage(std::move(sprite));
    }
    void SetFaceImage(Shared<Texture> sprite);
    // Without a view trigger the request is dropped and not remembered, so a call made before
    // `viewTrigger` is set has no later effect.
    void SetInteractable(bool enable) {
        if (viewTrigger) viewTrigger->SetInteractable(enable);
    }
    void SetClickSoundClip(Shared<AudioClip> clip);

private:
    void wake() override;
    // Both play methods go through this one null check, so a button without an animator still
    // works and merely shows no animation.
    void trigger(const String& name) {
        if (buttonAni) buttonAni->setTrigger(name);
    }

    Ref<Animator> buttonAni;
    Ref<ViewTrigger2_O> viewTrigger;

    VQ_EXPOSE(CharacterButton_m220002051, FaceImage, FaceOverImage, Character, ButtonAniTriggerDefault,
              ButtonAniTriggerOn, ButtonAniTriggerOver, PlayOn, PlayDefault, SetInteractable)
};

/// A gazeable object of a room or of the quiz shelf.
class ItemButton_m220002051 : public Component {
public:
    Ref<Outline> Outline;  ///< optional
    Ref<Animator> ButtonAni;
    // Item numbers in the table start at 1, so the default of 0 matches no item there.
    int32_t ItemID = 0;
    bool EnableOutlineStart = false;
    // Passes the button itself, so one handler can serve a whole list of buttons and read `ItemID`
    // to tell them apart.
    Callback<Ref<ItemButton_m220002051>> OnClickItemButton;
    // These carry no argument, whereas the finder's `overStartEvent` expects a node. Whoever
    // connects the two has to supply the node, for example by capturing the button.
    Callback<> StartOver, EndOver;

    void SetEnableOutline(bool enable) {
        if (Outline) Outline->setEnabled(enable);
    }
    void PlayAni(const String& trigger) {
        if (ButtonAni) ButtonAni->setTrigger(trigger);
    }
    // Withdraws an Idle trigger that was set but not yet acted on, so that it cannot interrupt an
    // animation started later.
    void ResetIdleAni() {
        if (ButtonAni) ButtonAni->resetTrigger("Idle");
    }
    void SetInteractable(bool enable);
    // As with `SetInteractable`, nothing is stored when the view trigger is unset, so the clip is
    // lost if it is given too early.
    void SetClickSoundClip(Shared<AudioClip> clip) {
        if (viewTrigger) viewTrigger->ClickSoundClip = std::move(clip);
    }

private:
    void wake() override;

    Ref<ViewTrigger2_O> viewTrigger;

    VQ_EXPOSE(ItemButton_m220002051, Outline, ButtonAni, ItemID, EnableOutlineStart, SetEnableOutline, PlayAni,
              SetInteractable)
};

/// The finder of one room: its objects, right and wrong, and the right ones found so far.
class FindItemManager_m220002051 : public Component {
public:
    List<Ref<ItemButton_m220002051>> ItemButtons;
    // The argument types are those of the manager's `OnCorrectFindItem`: the number found, the
    // total, then the item itself.
    Callback<int, int, Item_m220002051> CorrectEvent;
    Callback<> WrongEvent;

    void Init(Shared<AudioClip> clickSound, Callback<Ref<Node>> overStartEvent, Callback<> overEndEvent);
    // Appends without looking for duplicates. The same item added twice raises the total by two,
    // and completion then needs two found entries.
    void AddItem(const Item_m220002051& item) { items.add(item); }
    // Forgets only what was found; the items stay. A room can therefore be played again without
    // adding its items a second time, which would double the total.
    void Clear() { findItemIDs.clear(); }
    void SetItemInteractableAll(bool interactable, bool outlineEnable);
    void SetInteractableRemainButtons();
    // Compares counts, not ids, so `findItemIDs` must hold each found id once. With three items,
    // two finds give 2 >= 3, false, and the third makes it true. A finder with no items counts as
    // completed from the start, since 0 >= 0.
    bool IsCompleted() const { return findItemIDs.size() >= items.size(); }
    int32_t ItemTotalCount() const { return items.size(); }
    int32_t FoundCount() const { return findItemIDs.size(); }

private:
    void OnClickItem(Ref<ItemButton_m220002051> button);
    // An item's id is not its position: `items` is in the order of the `AddItem` calls, so an id
    // has to be looked up before the list can be indexed.
    int itemIndexOf(int32_t id) const;
    void clearIdleAll();

    List<Item_m220002051> items;
    List<int32_t> findItemIDs;

    VQ_EXPOSE(FindItemManager_m220002051, ItemButtons, SetItemInteractableAll, SetInteractableRemainButtons)
};

/// The dialogue popup: a character's line with face and name, or the pupil's own line.
class PopupDialogue_m220002051 : public Component {
public:
    Ref<Scene_Event_Text_O> PopupCharacterDialogue;
    Ref<Image> CharacterFaceImage;
    Ref<Text> CharacterFaceText, CharacterNameText;
    Ref<Scene_Event_Text_O> PopupUserDialog;

    // Must come before the first `GetEventTarget` call, because the length of this list decides
    // which ids count as characters.
    void SetCharacterDatas(const List<CharacterData_m220002051>& datas) { characterDatas = datas; }
    void SetUserName(const String& name) {
        if (CharacterFaceText) CharacterFaceText->setText(name);
    }
    void ShowCharacerDialoguePopup(int32_t characterID, int32_t characterType);
    // Chooses the popup whose text event a line should drive. Number 0 and numbers outside the
    // list both fall back to the pupil's popup, so the result is null only if the chosen popup is
    // itself unset.
    Ref<Scene_Event_Text_O> GetEventTarget(int32_t characterID) const {
        return isCharacter(characterID) ? PopupCharacterDialogue : PopupUserDialog;
    }

private:
    // Entry 0 is the pupil and is excluded on purpose. With five entries, ids 1 to 4 pass while 0
    // and 5 fail; while the list is empty every id fails, so even id 2 is treated as the pupil's.
    bool isCharacter(int32_t id) const { return id > 0 && id < characterDatas.size(); }

    List<CharacterData_m220002051> characterDatas;

    VQ_EXPOSE(PopupDialogue_m220002051, PopupCharacterDialogue, CharacterFaceImage, CharacterFaceText,
              CharacterNameText, PopupUserDialog)
};

/// One dialogue: a block of lines played one sequence a line.
class SceneEventData_m220002051 : public Component {
public:
    Ref<Scene_O> Scene;
    Ref<Scene_Event_Audio_O> NarrationEvent, SoundEffectEvent;
    Ref<PopupDialogue_m220002051> PopupDialog;
    int32_t StartNo = 0, EndNo = -1;

    void Init(const List<CharacterData_m220002051>& datas);
    // Forwards the name to the popup; a dialogue that has none ignores it.
    void SetUserName(const String& name) {
        if (PopupDialog) PopupDialog->SetUserName(name);
    }
    // Prepares the step for one line. `startEvent` defaults to an empty callback, so only a line
    // that needs an extra action has to pass one.
    void SetSceneSequence(int index, int32_t characterID, int32_t characterType, const String& text,
                          const String& SoundName, Callback<> startEvent = {});
    void StartScene();
    void QuitScene() {
        if (Scene) Scene->QuitSequence();
    }
    void PauseScene() {
        if (Scene) Scene->ScenePause();
    }
    /// Adds a step to the end of the scene.
    void AddEndAction(Callback<> action);
    void SetStartAction(Callback<> action);

private:
    // A list, because several steps may be added to the end of a scene, while `startAction` has
    // room for a single callback.
    List<Callback<>> endActions;
    Callback<> startAction;

    VQ_EXPOSE(SceneEventData_m220002051, Scene, NarrationEvent, SoundEffectEvent, PopupDialog, StartNo, EndNo)
};

/// The shelf of questions, its panel, the scores per climate.
class QuizManager_m220002051 : public Component {
public:
    List<Ref<ItemButton_m220002051>> ItemButtons;
    List<Ref<Outline>> ItemButtonOutlines;
    Ref<Node> ScorePanel, QuizPanel, GameResultCorrect, GameResultWrong, ButtonBlock;
    Ref<Text> QuestionText;
    List<Ref<Text>> AnswerTexts, AnswerOverTexts, ScoreTexts, ScoreTotalTexts;
    List<Ref<ViewTrigger2_O>> AnswerButtons;
    Shared<AudioClip> QuizCorrectSoundClip, QuizWrongSoundClip;
    Callback<> OnEndQuiz;
    float ResultPopupShowTime = 2;
    int32_t SuccessCount = 2;

    void Init(const List<Quiz_m220002051>& quizs);
    void StartQuiz();
    void SetActiveOutlineGroup(bool active);
    void CloseQuizAll();
    List<bool> GetSuccessResults() const;
    // Besides returning the flags, this overload takes `fractions` by non-const reference so that
    // it can hand back a second list; the caller must own that list.
    List<bool> GetSuccessResults(List<float>& fractions) const;

private:
    void wake() override;
    void OnClickItemButton(Ref<ItemButton_m220002051> button);
    void OnClickAnswerButton(int index);
    void CloseQuizPanel();
    Routine FirstBlock();
    void setAnswersGazeable(bool gazeable);
    void setOutline(int index, bool on);

    Ref<Camera> camera;
    List<Quiz_m220002051> quizList;
    List<int32_t> correctCounts, totalCounts;
    int32_t answerCount = 0;
    // -1 is no valid list position and stands for having no question chosen, so check it before
    // using it as an index.
    int32_t currentIndex = -1;
    RoutineHandle blocking;

    VQ_EXPOSE(QuizManager_m220002051, ItemButtons, ItemButtonOutlines, ScorePanel, QuizPanel, GameResultCorrect,
              GameResultWrong, ButtonBlock, QuestionText, AnswerTexts, AnswerOverTexts, ScoreTexts, ScoreTotalTexts,
              AnswerButtons, QuizCorrectSoundClip, QuizWrongSoundClip, ResultPopupShowTime, SuccessCount,
              SetActiveOutlineGroup, CloseQuizAll)
};

/// The story from the title to the end score: intro, four rooms in the pupil's order, the quiz and the score.
class Manager_m220002051 : public FadeStateFrame {
public:
    using State = Scene_State_m220002051;

    Shared<WordTexts_m220002051> WordTexts;
    // The single store of the current state: the frame reads and writes it through `stateValue`
    // and `setStateValue`. Assigning it directly changes the state without a fade.
    State SceneState = State::SelectMode;
    Ref<Node> SystemUI, PopupBackground, MonitorBlackScreen, PopupDialog;
    Ref<Canvas> HeadUICanvas;
    Ref<Node> HeadUITransform;
    Ref<Multiple_Event_O> FadeAniEvent;
    Shared<AudioClip> ButtonSoundClip, MoveRoomSoundClip, SearchSoundClip;
    List<Shared<AudioClip>> BGMAudioClips;
    List<String> UserNames;
    String UserName;
    List<Ref<Text>> SelectNameUserNameTexts, SelectNameUserNameOverTexts;
    List<Ref<ViewTrigger2_O>> SelectNameUserButtons;
    List<Ref<CharacterButton_m220002051>> CharacterButtons;
    List<Ref<CharacterButton_m220002051>> Popup1NextCharacterButtons, Popup2NextCharacterButtons,
        Popup3NextCharacterButtons;
    Ref<SceneEventData_m220002051> IntroSceneEvent, QuizIntroSceneEvent, QuizSceneEvent, End0SceneEvent, End1SceneEvent;
    List<Ref<SceneEventData_m220002051>> ChracterSceneFirstEvents, ChracterSceneSecondEvents;
    Ref<Node> PopupIntroMap;
    List<Ref<Animator>> PopupIntroMapAnis;
    List<Ref<Animator>> PopupGraphs;
    Nodes PopupGraphInformations, PopupCredits;
    // Indexed by speaker number, so the pupil must stay at entry 0, and five entries are needed to
    // cover ids 1 to 4.
    List<CharacterData_m220002051> CharacterDatas;
    List<Ref<FindItemManager_m220002051>> FindItemManagers;
    List<Ref<Animator>> FindItemCharacterMoveAnis, FindItemCharacterAnis;
    Ref<Node> PopupFindCollect, PopupFindCorrect, PopupFindWrong;
    Ref<Text> PopupFindCollectNumText, PopupFindCollectTotalText, PopupFindCorrectNameText, PopupFindCorrectInfoText;
    // An item's model sits at its `ID` - 1, so item 7 uses entry 6. The models must therefore be
    // kept in id order.
    Nodes FindItemRenderTextureObjects;
    Ref<Node> FindItemRenderTextureGroup;
    Ref<QuizManager_m220002051> QuizManager;
    Ref<Animator> QuizShelfAni;
    List<Ref<Animator>> EndCharacterAnis;
    Ref<Node> EndScorePanel;
    List<Ref<Image>> EndScoreFillImages;
    List<Ref<Text>> EndScoreTexts;
    Ref<ViewTrigger2_O> SkipDialogueButton, SkipFindButton;
    Ref<Animator> FadeAni;
    Ref<Collider> FadeAniCollier;
    Ref<Node> HandUIPlacard;  ///< optional

    void OnClickTitleStart();
    void OnClickGoHome();
    void OnClickUserNameButton(int index);
    void OnClickCharacterButton(int index);
    void OnClickNextCharacterButton(Character_m220002051 character);
    void OnClickSkipDialogueButton();
    void StartCharacterTalkScene();
    void EndMoveCharacter();
    void EndPopupFindCorrectAni();
    void OnClickClosePopupFindCorrect();
    void OnClickClosePopupFindWrong();
    void SetHeadUIPosition(Ref<Node> target);
    // The node is ignored. The parameter is there so that the method fits callbacks that pass the
    // gazed node, such as the finder's `overStartEvent`.
    void ShowHandUI(Ref<Node>) { setActiveIfSet(HandUIPlacard, true); }
    void HideHandUI() { setActiveIfSet(HandUIPlacard, false); }
    // The button is tested first because `node()` must not be called on an unset reference; an
    // empty node is passed instead, and the button's absence is tolerated.
    void ShowSkipDialogueButton() {
        setActiveIfSet(SkipDialogueButton ? SkipDialogueButton->node() : Ref<Node>(), true);
    }

private:
    int stateValue() const override { return static_cast<int>(SceneState); }
    // The cast does not check its input, so the frame must pass only values of the state
    // enumeration, 0 to 11.
    void setStateValue(int state) override { SceneState = static_cast<State>(state); }
    int leaveState(int state) override;
    // Music is tied to the moment the frame reports a state as shown, not to the request that
    // began the change.
    void stateShown(int state) override { playMusic(state); }
    void enterState(int state) override;
    int sceneOf(int state) const override;

    void wake() override;
    // Starts the fade without choosing a target, so `nextSceneState` must already hold the wanted
    // state.
    void GoNextScene() { StartFade(); }
    // Stores the target before starting the fade, so that anything the fade calls at once already
    // sees the new value and not the previous one.
    void GoNextScene(State next) {
        nextSceneState = next;
        StartFade();
    }
    int roomIndex() const;
    void playMusic(int state);
    void play(const Shared<AudioClip>& clip);
    List<Ref<SceneEventData_m220002051>> allDialogues() const;
    void SetTextData();
    void SetUserName();
    void SetUserName(int index);
    void introMapStep(int k, int32_t characterID);
    void ShowGraphScequenceEvent(int graphIndex, int index);
    void PlayMoveCharacter();
    void EndCharacterFirstScene();
    // Has the shape of the finder's `CorrectEvent`, so a change to either parameter list must be
    // made in both.
    void OnCorrectFindItem(int num, int total, Item_m220002051 item);
    void OnWrongFindItem();
    void StartCharacterSecondScene();
    void EndCharacterSecondScene();
    void ShowPopupFindCollect(int num, int total);
    void PlayCharacterAni(int animatorIndex, CharacterState_m220002051 state);
    void PlayCharacterButtonAni(int onIndex);
    void OnEndSceneIntro();
    void OnEndSceneQuizIntro();
    void OnEndQuizSceneEvent();
    void OnEnd0SceneEvent();
    void OnEndQuiz();
    void ShowFadeIn();
    void ShowFadeOut(bool block);
    void SceneEventStop(const Ref<SceneEventData_m220002051>& dialogue);
    Routine skipQuizDialogue();
    void showBackdrop();
    void closeBackdrop();
    void resetFinders();
    void setCharacterButtonsGazeable(bool gazeable);
    void showEndScore();
    void refillRemains();
    Ref<Node> endCharacterGroup() const;
    void setDialogueShown(const Ref<SceneEventData_m220002051>& dialogue, bool shown);
    void startDialogue(const Ref<SceneEventData_m220002051>& dialogue);

    // Begins as Title while `SceneState` begins as SelectMode, so a fade started without naming a
    // target has Title pending until another state is stored.
    State nextSceneState = State::Title;
    List<Ref<C_RotateModel>> findItemRenderTextureRotateModels;
    List<Quat> findItemRenderTextureObjectRotations;
    List<int> findRemains;
    bool isFadeOut = false;

    VQ_EXPOSE(Manager_m220002051, WordTexts, SceneState, SystemUI, PopupBackground, MonitorBlackScreen, PopupDialog,
              HeadUICanvas, HeadUITransform, FadeAniEvent, ButtonSoundClip, MoveRoomSoundClip, SearchSoundClip,
              BGMAudioClips, UserNames, UserName, SelectNameUserNameTexts, SelectNameUserNameOverTexts,
              SelectNameUserButtons, CharacterButtons, Popup1NextCharacterButtons, Popup2NextCharacterButtons,
              Popup3NextCharacterButtons, IntroSceneEvent, QuizIntroSceneEvent, QuizSceneEvent, End0SceneEvent,
              End1SceneEvent, ChracterSceneFirstEvents, ChracterSceneSecondEvents, PopupIntroMap, PopupIntroMapAnis,
              PopupGraphs, PopupGraphInformations, PopupCredits, CharacterDatas, FindItemManagers,
              FindItemCharacterMoveAnis, FindItemCharacterAnis, PopupFindCollect, PopupFindCorrect, PopupFindWrong,
              PopupFindCollectNumText, PopupFindCollectTotalText, PopupFindCorrectNameText, PopupFindCorrectInfoText,
              FindItemRenderTextureObjects, FindItemRenderTextureGroup, QuizManager, QuizShelfAni, EndCharacterAnis,
              EndScorePanel, EndScoreFillImages, EndScoreTexts, SkipDialogueButton, SkipFindButton, FadeAni,
              FadeAniCollier, HandUIPlacard, OnClickTitleStart, OnClickGoHome, OnClickUserNameButton,
              OnClickCharacterButton, OnClickNextCharacterButton, OnClickSkipDialogueButton, StartCharacterTalkScene,
              EndMoveCharacter, EndPopupFindCorrectAni, OnClickClosePopupFindCorrect, OnClickClosePopupFindWrong,
              SetHeadUIPosition, ShowHandUI, HideHandUI)
};

}  // namespace vq::app::m220002051
