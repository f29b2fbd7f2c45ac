/*
 * Runs a gaze-driven lesson on four climates: an intro dialogue, four rooms where objects are
 * searched for, a shelf quiz and a score. The lesson manager wires everything in wake, then moves
 * from state to state: leaveState tidies the old one, enterState prepares the new one, and the
 * callbacks of dialogues, finders and quiz ask for the next. Dialogue lines are table rows turned
 * into timed sequences before they play. Finders and quiz keep their own counts, while findRemains
 * holds the rooms still to be completed and decides between another room and the quiz.
 */
#include "lessons/m22/m220002051/climate.h"

#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::m220002051 {

using State = Scene_State_m220002051;

namespace {

/// Code units of UTF-16: one per character, two for those beyond the basic plane (four bytes in UTF-8).
int utf16Length(StringView text) {
    // Adds one for each lead byte of a four-byte sequence. A text of one Hangul syllable and one
    // emoji has two characters and one such lead byte, so the result is 3.
    int units = characterCount(text);
    for (unsigned char byte : text) {
        if (byte >= 0xF0 && byte < 0xF8) ++units;
    }
    return units;
}

// Plays nothing when the clip is unset or the sound manager does not exist, so callers need not
// test either.
void playOnce(const Shared<AudioClip>& clip) {
    if (clip && SoundPlayManager::Instance) SoundPlayManager::Instance->PlayAudioClip(clip);
}

// An unset component gives an empty node reference, which lets optional scene parts go straight
// into setActiveIfSet.
Ref<Node> nodeOf(const Ref<Component>& component) { return component ? Ref<Node>(&component->node()) : Ref<Node>(); }

Ref<Node> parentOf(const Ref<Node>& node) { return node ? node->parent() : Ref<Node>(); }

void setText(const Ref<Text>& label, const String& text) {
    if (label) label->setText(text);
}

// An index out of range gives an empty reference, just like an unset entry, so callers need one
// null test for both cases. In a list of four, index 4 comes back empty.
template <class T>
Ref<T> at(const List<Ref<T>>& list, int index) {
    return list.hasIndex(index) ? list[index] : Ref<T>();
}

}  // namespace

// Character buttons

void CharacterButton_m220002051::wake() {
    // Without a view trigger the button keeps its animator but never reacts to gaze or click. The
    // click handler goes through a lambda that reads OnClickEvent at the moment of the click, so
    // the manager may assign that callback after this wake.
    buttonAni = node().get<Animator>();
    viewTrigger = node().get<ViewTrigger2_O>();
    if (!viewTrigger) return;
    viewTrigger->OverStartEvent.add({this, [this] { trigger(ButtonAniTriggerOver); }});
    viewTrigger->OverEndEvent.add({this, &CharacterButton_m220002051::PlayDefault});
    viewTrigger->OnClickEvent.add({this, [this] { OnClickEvent(); }});
}

void CharacterButton_m220002051::SetFaceImage(Shared<Texture> sprite) {
    if (FaceImage) FaceImage->setSprite(sprite);
    if (FaceOverImage) FaceOverImage->setSprite(sprite);
}

void CharacterButton_m220002051::SetClickSoundClip(Shared<AudioClip> clip) {
    // The trigger is looked up again rather than taken from wake, so the sound can be set even if
    // this button has not woken yet.
    viewTrigger = node().get<ViewTrigger2_O>();
    if (viewTrigger) viewTrigger->ClickSoundClip = std::move(clip);
}

// Object buttons

void ItemButton_m220002051::wake() {
    viewTrigger = node().get<ViewTrigger2_O>();
    if (!viewTrigger) return;
    // StartOver, EndOver and OnClickItemButton are read when the gaze event arrives, not here, so
    // a finder or the quiz can assign them later.
    viewTrigger->OverStartEvent.add({this, [this] {
                                         PlayAni("PickUp");
                                         SetEnableOutline(true);
                                         StartOver();
                                     }});
    viewTrigger->OverEndEvent.add({this, [this] {
                                       if (viewTrigger->IsOver()) PlayAni("Idle");
                                       // The outline returns to its resting state: lit only for
                                       // objects marked EnableOutlineStart that are still visible.
                                       // OnClickItem hides a picked object, so an end of gaze that
                                       // arrives afterwards does not light it again.
                                       SetEnableOutline(EnableOutlineStart && node().activeInHierarchy());
                                       EndOver();
                                   }});
    viewTrigger->OnClickEvent.add({this, [this] { OnClickItemButton(Ref<ItemButton_m220002051>(this)); }});
}

// Switching off also removes the outline, but switching on does not bring it back. Callers that
// want it lit call SetEnableOutline themselves afterwards, as SetInteractableRemainButtons does.
void ItemButton_m220002051::SetInteractable(bool enable) {
    viewTrigger = node().get<ViewTrigger2_O>();
    if (viewTrigger) viewTrigger->SetInteractable(enable);
    if (!enable) SetEnableOutline(false);
}

// Finder

int FindItemManager_m220002051::itemIndexOf(int32_t id) const {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].ID == id) return i;
    }
    return -1;
}

void FindItemManager_m220002051::clearIdleAll() {
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (each) each->ResetIdleAni();
    }
}

// Prepares the room's objects and connects the end of each pick to CorrectEvent or WrongEvent. The
// items must have been added before this call, because membership is looked up once here. All
// objects start out closed to gaze until the friend has walked in.
void FindItemManager_m220002051::Init(Shared<AudioClip> clickSound, Callback<Ref<Node>> overStartEvent,
                                      Callback<> overEndEvent) {
    for (const Ref<ItemButton_m220002051>& button : ItemButtons) {
        if (!button) continue;
        button->SetClickSoundClip(clickSound);
        button->OnClickItemButton = {this, &FindItemManager_m220002051::OnClickItem};
        button->StartOver = {this, [this, overStartEvent] { overStartEvent(Ref<Node>(&node())); }};
        button->EndOver = overEndEvent;
        button->SetInteractable(false);
        // The position is captured by value in the handler below, so an object whose item was
        // added later would keep -1 and be reported as wrong.
        const int j = itemIndexOf(button->ItemID);
        // The runner sits on the node of the object's animator, which may be a different node from
        // the button's own.
        const Ref<C_Event_Runner_k> runner =
            button->ButtonAni ? button->ButtonAni->node().get<C_Event_Runner_k>() : Ref<C_Event_Runner_k>();
        if (!runner) continue;
        // Reports the pick when the runner fires, after OnClickItem has recorded it. The found
        // count is read at that moment and so includes this pick: the second of five objects
        // reports 2 and 5.
        runner->events.add({this, [this, j] {
                                if (j >= 0 && items.hasIndex(j)) {
                                    CorrectEvent(findItemIDs.size(), items.size(), items[j]);
                                } else {
                                    WrongEvent();
                                }
                                clearIdleAll();
                            }});
    }
}

// Records the pick and starts its animation, while the popup follows from the runner's report.
// Right or wrong, the object disappears and the others stop reacting, so no second pick can begin
// before the popup is closed and SetInteractableRemainButtons opens them again.
void FindItemManager_m220002051::OnClickItem(Ref<ItemButton_m220002051> button) {
    const int j = itemIndexOf(button->ItemID);
    if (j >= 0) {
        // The count of IDs decides when the room is complete, so an ID already recorded is not
        // added twice.
        if (!findItemIDs.contains(button->ItemID)) findItemIDs.add(button->ItemID);
        button->PlayAni("Right");
    } else {
        button->PlayAni("Wrong");
    }
    // A model without a runner would never report its pick, and the room could not be completed: report it now.
    const bool reports = button->ButtonAni && button->ButtonAni->node().get<C_Event_Runner_k>();
    // Hidden before the loop, so the loop passes over it. Being inactive is also the mark by which
    // SetInteractableRemainButtons later tells picked objects from remaining ones.
    button->node().hide();
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (each && each->node().active()) each->SetInteractable(false);
    }
    // With a runner the report comes from the handler added in Init. Going on here as well would
    // report the same pick twice.
    if (reports) return;
    logWarning("{0}: object {1} has no pick report; reporting it at once", describe(), button->ItemID);
    if (j >= 0) {
        CorrectEvent(findItemIDs.size(), items.size(), items[j]);
    } else {
        WrongEvent();
    }
    clearIdleAll();
}

// Brings back every object, including those hidden by a pick, so it suits the opening or closing
// of a room but not the return from a popup. The record of found IDs is left alone; Clear handles
// that. A false outlineEnable leaves the outline to SetInteractable, which removes it when
// interactable is false too.
void FindItemManager_m220002051::SetItemInteractableAll(bool interactable, bool outlineEnable) {
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (!each) continue;
        each->node().show();
        each->SetInteractable(interactable);
        if (outlineEnable) each->SetEnableOutline(true);
    }
}

// Reopens only objects that are still visible, so those already picked stay gone. It is the
// counterpart of the closing loop in OnClickItem.
void FindItemManager_m220002051::SetInteractableRemainButtons() {
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (!each || !each->node().active()) continue;
        each->SetInteractable(true);
        if (each->EnableOutlineStart) each->SetEnableOutline(true);
    }
}

// Dialogue popup and dialogues

void PopupDialogue_m220002051::ShowCharacerDialoguePopup(int32_t characterID, int32_t characterType) {
    const Ref<Node> characterText = nodeOf(PopupCharacterDialogue);
    const Ref<Node> userText = nodeOf(PopupUserDialog);
    if (isCharacter(characterID)) {
        setActiveIfSet(userText, false);
        const CharacterData_m220002051& speaker = characterDatas[characterID];
        setText(CharacterNameText, speaker.Name);
        // A picture number the speaker has no face for counts as no picture: the name takes its place.
        const Shared<Texture> face =
            speaker.FaceSprites.hasIndex(characterType) ? speaker.FaceSprites[characterType] : Shared<Texture>();
        if (CharacterFaceImage) CharacterFaceImage->setSprite(face);
        setActiveIfSet(nodeOf(CharacterFaceImage), bool(face));
        setActiveIfSet(nodeOf(CharacterFaceText), !face);
        setActiveIfSet(characterText, true);
    } else {
        setActiveIfSet(characterText, false);
        setActiveIfSet(userText, true);
    }
    node().show();
}

// Makes one empty sequence for each table row, both ends included: StartNo 5 and EndNo 8 give
// four. SetSceneSequence only fills places that exist, so this has to run before the texts are
// set.
void SceneEventData_m220002051::Init(const List<CharacterData_m220002051>& datas) {
    if (!Scene) Scene = node().getOrAdd<Scene_O>();
    const int count = EndNo - StartNo + 1;
    if (count >= 0) {
        Scene->SceneSequences.clear();
        for (int i = 0; i < count; ++i) Scene->SceneSequences.add({});
    }
    if (PopupDialog) PopupDialog->SetCharacterDatas(datas);
    // Added first, so the popup is already hidden when the actions added later with AddEndAction
    // run.
    endActions.add({this, [this] { setActiveIfSet(nodeOf(PopupDialog), false); }});
    Scene->OnSceneEnd = {this, [this] {
                             // The loop runs over a copy, because an action may add to endActions
                             // while it runs, and changing the list under the loop could break it.
                             const List<Callback<>> actions = endActions;
                             for (const Callback<>& each : actions) each();
                         }};
    // startAction is read when the scene starts, so SetStartAction may be called after Init.
    Scene->OnSceneStart = {this, [this] { startAction(); }};
}

void SceneEventData_m220002051::AddEndAction(Callback<> action) { endActions.add(std::move(action)); }

void SceneEventData_m220002051::SetStartAction(Callback<> action) { startAction = std::move(action); }

// Builds one timed line: the text event, at most one sound, and a start handler that shows the
// right box. It replaces whatever the place held before. An index without a place, or a speaker
// without a text target, leaves the dialogue unchanged.
void SceneEventData_m220002051::SetSceneSequence(int index, int32_t characterID, int32_t characterType,
                                                 const String& text, const String& SoundName, Callback<> startEvent) {
    if (!Scene || !Scene->SceneSequences.hasIndex(index) || !PopupDialog) return;
    const Ref<Scene_Event_Text_O> target = PopupDialog->GetEventTarget(characterID);
    if (!target) return;
    Scene_Sequence_O sequence;
    sequence.SceneEvents.add({.Target = nodeOf(target), .Parameter = text});
    // The line lasts as long as its typing or its sound, whichever is longer, plus the wait. At
    // 0.1 s per unit, 30 units take 3 s; a clip of 4.2 s is rounded up to 5 s, and a WaitTime of 1
    // s gives 6 s in all.
    float duration = target->TypingTime * utf16Length(text);
    // The narration player is asked first and the effect player only if it has no such clip. The
    // first match ends the search, so a name known to both plays once, as narration.
    for (const Ref<Scene_Event_Audio_O>& player : {NarrationEvent, SoundEffectEvent}) {
        if (!player || SoundName.empty()) continue;
        Shared<AudioClip> clip;
        const int clipIndex = player->GetIndexAudioClip(SoundName, clip);
        if (clipIndex < 0 || !clip) continue;
        // The audio event receives the clip's index as text, since the parameter field also
        // carries the spoken line for text events.
        sequence.SceneEvents.add({.Target = nodeOf(player), .Parameter = formatText("{0}", clipIndex)});
        duration = std::max(duration, std::ceil(clip->length()));
        break;
    }
    sequence.SequenceTime = duration + target->WaitTime;
    const Ref<PopupDialogue_m220002051> popup = PopupDialog;
    // The step's own action runs before the popup appears. The popup is held by its own reference,
    // and the speaker and picture number are copied, so the handler does not depend on the table
    // row later.
    sequence.OnStart = {this, [startEvent, popup, characterID, characterType] {
                            startEvent();
                            if (popup) popup->ShowCharacerDialoguePopup(characterID, characterType);
                        }};
    sequence.Init();
    Scene->SceneSequences[index] = std::move(sequence);
}

void SceneEventData_m220002051::StartScene() {
    if (Scene) Scene->SceneStart();
}

// Quiz

void QuizManager_m220002051::wake() {
    camera = Camera::main();
    correctCounts = List<int32_t>::filled(climateCount, 0);
    for (int i = 0; i < ItemButtons.size(); ++i) {
        if (!ItemButtons[i]) continue;
        ItemButtons[i]->OnClickItemButton = {this, &QuizManager_m220002051::OnClickItemButton};
        setOutline(i, false);
    }
    for (int i = 0; i < AnswerButtons.size(); ++i) {
        if (AnswerButtons[i]) AnswerButtons[i]->OnClickEvent.add({this, [this, i] { OnClickAnswerButton(i); }});
    }
}

void QuizManager_m220002051::setOutline(int index, bool on) {
    if (ItemButtonOutlines.hasIndex(index) && ItemButtonOutlines[index]) ItemButtonOutlines[index]->setEnabled(on);
}

void QuizManager_m220002051::setAnswersGazeable(bool gazeable) {
    for (const Ref<ViewTrigger2_O>& each : AnswerButtons) {
        if (each) each->SetInteractable(gazeable);
    }
}

// Adds the questions and works out how many each climate has. Questions are appended, so a second
// call would list them twice.
void QuizManager_m220002051::Init(const List<Quiz_m220002051>& quizs) {
    for (const Quiz_m220002051& each : quizs) quizList.add(each);
    totalCounts = List<int32_t>::filled(ScoreTotalTexts.size(), 0);
    for (int i = 0; i < ItemButtons.size(); ++i) {
        if (ItemButtons[i]) ItemButtons[i]->SetInteractable(false);
        // Shelf place i belongs to question i, so only questions that have a place on the shelf
        // enter the totals. These totals later divide the correct answers in GetSuccessResults.
        if (!quizList.hasIndex(i)) continue;
        const int climate = static_cast<int>(quizList[i].Climate);
        if (totalCounts.hasIndex(climate)) ++totalCounts[climate];
    }
    // totalCounts was given the size of ScoreTotalTexts above, so the index is valid for both
    // lists.
    for (int i = 0; i < ScoreTotalTexts.size(); ++i) setText(ScoreTotalTexts[i], formatText("/ {0}", totalCounts[i]));
}

// Starts a fresh round: scores and the number of answers go back to zero and every shelf object
// can be chosen again. The totals from Init stay, as the questions do not change.
void QuizManager_m220002051::StartQuiz() {
    for (const Ref<Outline>& each : ItemButtonOutlines) {
        if (each) each->setEnabled(true);
    }
    for (const Ref<Text>& each : ScoreTexts) setText(each, "0");
    correctCounts = List<int32_t>::filled(climateCount, 0);
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (each) each->SetInteractable(true);
    }
    answerCount = 0;
    setActiveIfSet(ScorePanel, true);
}

// Switches the shared parent of the outlines, found through the first one. Outlines already put
// out by setOutline stay out when the group is shown again, so answered objects remain unmarked.
void QuizManager_m220002051::SetActiveOutlineGroup(bool active) {
    if (!ItemButtonOutlines.empty() && ItemButtonOutlines[0])
        setActiveIfSet(ItemButtonOutlines[0]->node().parent(), active);
}

// Opens the question that belongs to a shelf object. IDs count from 1 and questions from 0, so
// object 5 opens question 4. The object is closed for good in this round, which keeps a question
// from being answered twice.
void QuizManager_m220002051::OnClickItemButton(Ref<ItemButton_m220002051> button) {
    const int index = button->ItemID - 1;
    if (!quizList.hasIndex(index)) {
        logWarning("{0}: shelf object {1} has no question", describe(), button->ItemID);
        return;
    }
    button->SetInteractable(false);
    currentIndex = index;
    setOutline(index, false);
    const Quiz_m220002051& quiz = quizList[index];
    setText(QuestionText, quiz.Question);
    const List<String> answers = quiz.GetAnswerTexts();
    // Stops at the shorter of the two lists, so surplus labels keep their old text and surplus
    // answers are not shown.
    for (int i = 0; i < AnswerTexts.size() && i < answers.size(); ++i) {
        setText(AnswerTexts[i], answers[i]);
        setText(at(AnswerOverTexts, i), answers[i]);
    }
    SetActiveOutlineGroup(false);
    setActiveIfSet(GameResultCorrect, false);
    setActiveIfSet(GameResultWrong, false);
    setActiveIfSet(QuizPanel, true);
    // The answers stay closed until FirstBlock has seen the gaze leave the block. Otherwise a gaze
    // still resting where the shelf object was could pick an answer at once.
    setAnswersGazeable(false);
    // An earlier FirstBlock may still be waiting. Left running, it could hide the block and open
    // the answers for the new question too early.
    blocking.stop();
    blocking = run(FirstBlock());
}

// Puts a block in front of the answers and waits until the camera's forward ray no longer meets it
// first, then takes it away and opens the answers. Without a camera or a block, the answers open
// after the single wait at the start.
Routine QuizManager_m220002051::FirstBlock() {
    setActiveIfSet(ButtonBlock, true);
    co_await endOfFrame();
    while (camera && ButtonBlock) {
        const RayHit hit = Physics::raycast(Ray(camera->node().position(), camera->node().forward()));
        if (!hit.node || hit.node != ButtonBlock) break;
        co_await nextFrame();
    }
    setActiveIfSet(ButtonBlock, false);
    setAnswersGazeable(true);
}

void QuizManager_m220002051::OnClickAnswerButton(int index) {
    // Closed before anything else, so one question takes one answer while the result is on
    // display.
    setAnswersGazeable(false);
    if (!quizList.hasIndex(currentIndex)) return;
    const Quiz_m220002051& quiz = quizList[currentIndex];
    const Ref<ItemButton_m220002051> shelf = at(ItemButtons, currentIndex);
    // Both outcomes count as an answer given, but only a correct one raises the score of the
    // question's climate and its label.
    if (index == quiz.AnswerIndex) {
        playOnce(QuizCorrectSoundClip);
        setActiveIfSet(GameResultCorrect, true);
        const int climate = static_cast<int>(quiz.Climate);
        if (correctCounts.hasIndex(climate)) {
            ++correctCounts[climate];
            setText(at(ScoreTexts, climate), formatText("{0}", correctCounts[climate]));
        }
        if (shelf) shelf->PlayAni("Right_Answer");
    } else {
        playOnce(QuizWrongSoundClip);
        setActiveIfSet(GameResultWrong, true);
        if (shelf) shelf->PlayAni("Wrong_Answer");
    }
    ++answerCount;
    // Marks that no question is open; an answer that still arrives fails the index test above and
    // changes nothing.
    currentIndex = -1;
    callLater("CloseQuizPanel", ResultPopupShowTime, {this, &QuizManager_m220002051::CloseQuizPanel});
}

// Runs after the result has been shown. The quiz ends once as many answers as questions have been
// given, with wrong answers counting too. Every question therefore needs a shelf object that opens
// it, or the end is never reached.
void QuizManager_m220002051::CloseQuizPanel() {
    setActiveIfSet(QuizPanel, false);
    if (answerCount >= quizList.size()) {
        setActiveIfSet(ScorePanel, false);
        OnEndQuiz();
    }
    SetActiveOutlineGroup(true);
}

// A climate is passed by the number of correct answers, not by the share: with a SuccessCount of
// 2, two correct answers pass whether the climate has two questions or five.
List<bool> QuizManager_m220002051::GetSuccessResults() const {
    List<bool> passed;
    for (int32_t each : correctCounts) passed.add(each >= SuccessCount);
    return passed;
}

// Fills fractions with the share of correct answers, in the same order and length as the returned
// list, so callers may use one index for both. Three correct out of four gives 0.75.
List<bool> QuizManager_m220002051::GetSuccessResults(List<float>& fractions) const {
    fractions.clear();
    for (int i = 0; i < correctCounts.size(); ++i) {
        // A climate without questions scores nothing rather than 0 / 0.
        const int total = totalCounts.hasIndex(i) ? totalCounts[i] : 0;
        fractions.add(total > 0 ? static_cast<float>(correctCounts[i]) / static_cast<float>(total) : 0.0f);
    }
    return GetSuccessResults();
}

void QuizManager_m220002051::CloseQuizAll() {
    // A waiting FirstBlock would otherwise open the answers again after the quiz has been closed.
    blocking.stop();
    // A result still standing must not close the panel, and end the quiz, after the pupil has left it.
    cancelCalls("CloseQuizPanel");
    setActiveIfSet(ButtonBlock, false);
    setActiveIfSet(QuizPanel, false);
    setActiveIfSet(ScorePanel, false);
    for (const Ref<ItemButton_m220002051>& each : ItemButtons) {
        if (each) each->PlayAni("Idle");
    }
}

// Lesson manager: waking and the state frame

void Manager_m220002051::wake() {
    FadeStateFrame::wake();
    for (int i = 0; i < SelectNameUserButtons.size(); ++i) {
        // A button without a matching entry in UserNames gets an empty label rather than the text
        // left in the scene.
        const String name = UserNames.hasIndex(i) ? UserNames[i] : String();
        setText(at(SelectNameUserNameTexts, i), name);
        setText(at(SelectNameUserNameOverTexts, i), name);
        if (!SelectNameUserButtons[i]) continue;
        SelectNameUserButtons[i]->ClickSoundClip = ButtonSoundClip;
        SelectNameUserButtons[i]->OnClickEvent.add({this, [this, i] { OnClickUserNameButton(i); }});
    }
    for (int i = 0; i < CharacterButtons.size(); ++i) {
        const Ref<CharacterButton_m220002051> button = CharacterButtons[i];
        if (!button) continue;
        // Button i stands for character i + 1, so the first button takes its face from entry 1 of
        // CharacterDatas.
        if (CharacterDatas.hasIndex(i + 1) && !CharacterDatas[i + 1].FaceSprites.empty()) {
            button->SetFaceImage(CharacterDatas[i + 1].FaceSprites[0]);
        }
        button->OnClickEvent = {this, [this, i] { OnClickCharacterButton(i); }};
        button->SetClickSoundClip(ButtonSoundClip);
        // Every friend with a button starts out as a room still to be completed. The list holds
        // button indices, which are also room indices.
        findRemains.add(i);
    }
    for (const auto* popup : {&Popup1NextCharacterButtons, &Popup2NextCharacterButtons, &Popup3NextCharacterButtons}) {
        for (const Ref<CharacterButton_m220002051>& button : *popup) {
            if (!button) continue;
            button->SetClickSoundClip(ButtonSoundClip);
            // The character is read at the click, not here, because EndCharacterSecondScene
            // assigns these buttons to different friends from one room to the next.
            button->OnClickEvent = {this, [this, button] {
                                        if (button) OnClickNextCharacterButton(button->Character);
                                    }};
        }
    }
    // Comes before the AddEndAction calls below, so that hiding the popup is the first end action
    // of each dialogue.
    for (const Ref<SceneEventData_m220002051>& each : allDialogues()) {
        if (each) each->Init(CharacterDatas);
    }
    if (IntroSceneEvent) IntroSceneEvent->AddEndAction({this, &Manager_m220002051::OnEndSceneIntro});
    for (const Ref<SceneEventData_m220002051>& each : ChracterSceneFirstEvents) {
        if (each) each->SetStartAction({this, &Manager_m220002051::PlayMoveCharacter});
    }
    if (QuizIntroSceneEvent) QuizIntroSceneEvent->AddEndAction({this, &Manager_m220002051::OnEndSceneQuizIntro});
    if (QuizSceneEvent) {
        QuizSceneEvent->SetStartAction({this, [this] { setActiveIfSet(MonitorBlackScreen, true); }});
        QuizSceneEvent->AddEndAction({this, &Manager_m220002051::OnEndQuizSceneEvent});
    }
    if (End0SceneEvent) End0SceneEvent->AddEndAction({this, &Manager_m220002051::OnEnd0SceneEvent});
    if (WordTexts) {
        // Sorts the objects to the finders by climate, the climate's number being the finder's
        // index. This must precede the finders' Init below, which looks up once whether an object
        // belongs to its room.
        for (const Item_m220002051& item : WordTexts->Items) {
            const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, static_cast<int>(item.Climate));
            if (finder) finder->AddItem(item);
        }
    }
    for (const Ref<FindItemManager_m220002051>& finder : FindItemManagers) {
        if (!finder) continue;
        finder->CorrectEvent = {this, &Manager_m220002051::OnCorrectFindItem};
        finder->WrongEvent = {this, &Manager_m220002051::OnWrongFindItem};
        finder->Init(ButtonSoundClip, {this, &Manager_m220002051::ShowHandUI}, {this, &Manager_m220002051::HideHandUI});
    }
    if (QuizManager) {
        QuizManager->Init(WordTexts ? WordTexts->Quizs : List<Quiz_m220002051>());
        QuizManager->OnEndQuiz = {this, &Manager_m220002051::OnEndQuiz};
    }
    if (SkipDialogueButton) {
        SkipDialogueButton->OnClickEvent.add({this, &Manager_m220002051::OnClickSkipDialogueButton});
    }
    if (FadeAniEvent) {
        List<Event<>>& events = FadeAniEvent->Events;
        while (events.size() < 3) events.add({});
        // Keeps isFadeOut in step with the fade animation: only the second event raises it, the
        // first and third clear it. skipQuizDialogue waits for this flag.
        events[0].add({this, [this] { isFadeOut = false; }});
        events[1].add({this, [this] { isFadeOut = true; }});
        events[2].add({this, [this] { isFadeOut = false; }});
    }
    // The object popups are placed on the head-fixed canvas's plane but stay in the world: under that canvas they
    // would turn with the head, and their close buttons could never come under the reticle.
    for (const Ref<Node>& model : FindItemRenderTextureObjects) {
        // Both lists get an entry for every model, an empty one if the model is unset, so that one
        // index serves all three lists. The rotation kept here is the one OnCorrectFindItem
        // restores.
        findItemRenderTextureRotateModels.add(model ? model->get<C_RotateModel>() : Ref<C_RotateModel>());
        findItemRenderTextureObjectRotations.add(model ? model->localRotation() : Quat());
    }
}

// Collects the dialogues for steps that concern all of them, such as Init, the user's name and
// stopping on the way home. Unset entries are included, so callers test each one.
List<Ref<SceneEventData_m220002051>> Manager_m220002051::allDialogues() const {
    List<Ref<SceneEventData_m220002051>> all = {IntroSceneEvent};
    for (const Ref<SceneEventData_m220002051>& each : ChracterSceneFirstEvents) all.add(each);
    for (const Ref<SceneEventData_m220002051>& each : ChracterSceneSecondEvents) all.add(each);
    for (const Ref<SceneEventData_m220002051>& each :
         {QuizIntroSceneEvent, QuizSceneEvent, End0SceneEvent, End1SceneEvent}) {
        all.add(each);
    }
    return all;
}

// The two quiz states and End2 play in the Intro's scene; every other state is its own scene.
int Manager_m220002051::sceneOf(int state) const {
    switch (static_cast<State>(state)) {
        case State::QuizIntro:
        case State::Quiz:
        case State::End2: return static_cast<int>(State::Intro);
        default: return state;
    }
}

// Gives 0 to 3 for the states from Iran to Russia and -1 elsewhere. The room methods return on -1,
// so a late animation event or timer does nothing once the room has been left. The four states
// must stay consecutive and in the order of the room lists.
int Manager_m220002051::roomIndex() const {
    const int state = static_cast<int>(SceneState);
    return state >= static_cast<int>(State::Iran) && state <= static_cast<int>(State::Russia)
               ? state - static_cast<int>(State::Iran)
               : -1;
}

void Manager_m220002051::play(const Shared<AudioClip>& clip) { playOnce(clip); }

void Manager_m220002051::playMusic(int state) {
    static constexpr int tracks[] = {0, 1, 2, 3, 4, 0, 0, 0, 0};  // Intro to End2
    const int first = static_cast<int>(State::Intro);
    // States before Intro or beyond the table leave the current music alone.
    if (state < first || state - first >= static_cast<int>(std::size(tracks))) return;
    // The table is indexed by the distance from Intro: two states further on gives track 2, while
    // every state after the rooms returns to track 0.
    const int track = tracks[state - first];
    if (!BGMAudioClips.hasIndex(track) || !SoundPlayManager::Instance) return;
    SoundPlayManager::Instance->StopAllLoopAudios();
    SoundPlayManager::Instance->PlayLoopAudioClipWith(BGMAudioClips[track], 0.2f, 1);
}

void Manager_m220002051::setDialogueShown(const Ref<SceneEventData_m220002051>& dialogue, bool shown) {
    setActiveIfSet(nodeOf(dialogue), shown);
}

void Manager_m220002051::startDialogue(const Ref<SceneEventData_m220002051>& dialogue) {
    setDialogueShown(dialogue, true);
    if (dialogue) dialogue->StartScene();
}

// The end characters are reached through the parent of the first one, so an unset first entry
// means the group is not switched at all.
Ref<Node> Manager_m220002051::endCharacterGroup() const {
    return !EndCharacterAnis.empty() && EndCharacterAnis[0] ? EndCharacterAnis[0]->node().parent() : Ref<Node>();
}

// Shows all objects again and closes them to gaze. The found counts are not touched;
// StartCharacterTalkScene clears them on arrival in a room.
void Manager_m220002051::resetFinders() {
    for (const Ref<FindItemManager_m220002051>& finder : FindItemManagers) {
        if (finder) finder->SetItemInteractableAll(false, false);
    }
}

void Manager_m220002051::setCharacterButtonsGazeable(bool gazeable) {
    for (const Ref<CharacterButton_m220002051>& each : CharacterButtons) {
        if (each) each->SetInteractable(gazeable);
    }
}

// Tidies up after the given state and returns the one to go to. It reads nextSceneState, so that
// must be set before the call, as OnEnd0SceneEvent does.
int Manager_m220002051::leaveState(int state) {
    if (nextSceneState == State::SelectName && SoundPlayManager::Instance)
        SoundPlayManager::Instance->StopAllLoopAudios();
    const State leaving = static_cast<State>(state);
    switch (leaving) {
        case State::SelectMode:
            MatchUICameraToMain();
            TintReticle(ReticleTitleColor);
            break;
        case State::Title:
            TintReticle(ReticleInGameColor);
            if (QuizManager) QuizManager->SetActiveOutlineGroup(false);
            break;
        case State::Intro:
            setDialogueShown(IntroSceneEvent, false);
            resetFinders();
            break;
        case State::Iran:
        case State::India:
        case State::Korea:
        case State::Russia: {
            const int room = state - static_cast<int>(State::Iran);
            setDialogueShown(at(ChracterSceneFirstEvents, room), false);
            setDialogueShown(at(ChracterSceneSecondEvents, room), false);
            // Objects hidden by picks come back here, so a room entered again later is complete.
            resetFinders();
            break;
        }
        case State::QuizIntro: setDialogueShown(QuizIntroSceneEvent, false); break;
        case State::Quiz: setActiveIfSet(endCharacterGroup(), true); break;
        case State::End2:
            setDialogueShown(End0SceneEvent, false);
            setDialogueShown(End1SceneEvent, false);
            break;
        default: break;
    }
    return static_cast<int>(nextSceneState);
}

void Manager_m220002051::closeBackdrop() {
    setActiveIfSet(PopupBackground, false);
    if (!PopupBackground) return;
    // The search includes inactive children because the background has just been hidden.
    // showBackdrop does not switch the collider on again; OnClickGoHome does that itself when gaze
    // has to be stopped.
    if (const Ref<Collider> collider = PopupBackground->getInChildren<Collider>(Inactive::Include)) {
        collider->setEnabled(false);
    }
}

void Manager_m220002051::showBackdrop() { setActiveIfSet(PopupBackground, true); }

// Starts from a common base, with backdrop and skip button off, and then sets up what the state
// needs. The backdrop and collider that OnClickGoHome switched on are removed here as well.
void Manager_m220002051::enterState(int state) {
    closeBackdrop();
    setActiveIfSet(nodeOf(SkipDialogueButton), false);
    switch (static_cast<State>(state)) {
        case State::Title:
            MatchUICameraToMain();
            if (MainCamera) {
                if (const Ref<Node> plane = MainCamera->node().find("BackgroundPlane")) {
                    if (const Ref<MeshRenderer> renderer = plane->get<MeshRenderer>()) renderer->setEnabled(false);
                    plane->hide();
                }
            }
            break;
        case State::Intro:
            if (QuizManager) QuizManager->SetActiveOutlineGroup(false);
            setActiveIfSet(SystemUI, true);
            setActiveIfSet(MonitorBlackScreen, false);
            startDialogue(IntroSceneEvent);
            setActiveIfSet(nodeOf(SkipDialogueButton), true);
            break;
        case State::Iran:
        case State::India:
        case State::Korea:
        case State::Russia:
            setDialogueShown(at(ChracterSceneFirstEvents, state - static_cast<int>(State::Iran)), true);
            StartCharacterTalkScene();
            break;
        case State::QuizIntro:
            if (QuizManager) QuizManager->SetActiveOutlineGroup(false);
            setActiveIfSet(MonitorBlackScreen, false);
            // The friends' buttons light up as speakers during this dialogue but must not lead
            // into a room.
            setCharacterButtonsGazeable(false);
            startDialogue(QuizIntroSceneEvent);
            break;
        case State::Quiz:
            if (QuizShelfAni) QuizShelfAni->setTrigger("Open");
            if (QuizManager) {
                QuizManager->SetActiveOutlineGroup(true);
                QuizManager->StartQuiz();
            }
            break;
        case State::End:
            setActiveIfSet(MonitorBlackScreen, true);
            if (QuizManager) QuizManager->CloseQuizAll();
            startDialogue(End0SceneEvent);
            setActiveIfSet(endCharacterGroup(), true);
            break;
        case State::End2: showEndScore(); break;
        default: break;
    }
    if (UIFadePanelEvent) UIFadePanelEvent->node().hide();
}

// Names and dialogue texts

void Manager_m220002051::SetUserName() {
    for (const Ref<SceneEventData_m220002051>& each : allDialogues()) {
        if (each) each->SetUserName(UserName);
    }
}

void Manager_m220002051::SetUserName(int index) {
    // An index without a name keeps the current name, which is then still handed to all dialogues.
    if (UserNames.hasIndex(index)) UserName = UserNames[index];
    SetUserName();
}

void Manager_m220002051::introMapStep(int k, int32_t characterID) {
    const auto highlight = [this](int index, const char* trigger) {
        if (const Ref<Animator> each = at(PopupIntroMapAnis, index)) each->setTrigger(trigger);
    };
    switch (k) {
        case 1: setActiveIfSet(PopupIntroMap, true); break;
        case 2: highlight(0, "MapOn"); break;
        case 3:
        case 4:
        case 5:
            highlight(k - 3, "MapStop");
            highlight(k - 2, "MapOn");
            break;
        default:
            setActiveIfSet(PopupIntroMap, false);
            PlayCharacterButtonAni(characterID - 1);
            break;
    }
}

// Turns the table rows into dialogue sequences and attaches what happens alongside each line. It
// relies on the places made by the dialogues' Init in wake, and it has to run before a dialogue
// starts.
void Manager_m220002051::SetTextData() {
    if (!WordTexts) return;
    const List<WordText_m220002051>& lines = WordTexts->Entities;
    // Each row of a dialogue's block becomes its sequence k; `step` gives the sequence's start action.
    const auto build = [&](const Ref<SceneEventData_m220002051>& dialogue, auto step) {
        if (!dialogue) return;
        // k counts from 0 inside the block while row counts through the whole table: with StartNo
        // 12, row 14 becomes sequence 2. A missing row is skipped without moving the later ones
        // up.
        for (int row = dialogue->StartNo, k = 0; row <= dialogue->EndNo; ++row, ++k) {
            if (!lines.hasIndex(row)) continue;
            const WordText_m220002051& line = lines[row];
            dialogue->SetSceneSequence(k, line.CharacterID, line.Type, line.Text, line.File, step(k, line));
        }
    };
    build(IntroSceneEvent, [this](int k, const WordText_m220002051& line) -> Callback<> {
        const int32_t speaker = line.CharacterID;
        return {this, [this, k, speaker] { introMapStep(k, speaker); }};
    });
    for (int room = 0; room < ChracterSceneFirstEvents.size(); ++room) {
        build(ChracterSceneFirstEvents[room], [this, room](int k, const WordText_m220002051&) -> Callback<> {
            return {this, [this, room, k] { ShowGraphScequenceEvent(room, k); }};
        });
        if (ChracterSceneFirstEvents[room]) {
            ChracterSceneFirstEvents[room]->AddEndAction({this, &Manager_m220002051::EndCharacterFirstScene});
        }
    }
    for (const Ref<SceneEventData_m220002051>& second : ChracterSceneSecondEvents) {
        if (!second) continue;
        // Only the first closing line is fixed here. The second depends on whether rooms remain,
        // so StartCharacterSecondScene fills it just before playing; the block must therefore
        // leave room for two sequences.
        if (lines.hasIndex(second->StartNo)) {
            const WordText_m220002051& line = lines[second->StartNo];
            second->SetSceneSequence(0, line.CharacterID, line.Type, line.Text, line.File);
        }
        second->AddEndAction({this, &Manager_m220002051::EndCharacterSecondScene});
    }
    build(QuizIntroSceneEvent, [this](int, const WordText_m220002051& line) -> Callback<> {
        const int32_t speaker = line.CharacterID;
        return {this, [this, speaker] { PlayCharacterButtonAni(speaker - 1); }};
    });
    build(QuizSceneEvent, [this](int k, const WordText_m220002051&) -> Callback<> {
        // The screen fades out with the second line, without blocking gaze; the other lines have
        // no action of their own.
        if (k != 1) return {};
        return {this, [this] { ShowFadeOut(false); }};
    });
}

// The flow

void Manager_m220002051::OnClickTitleStart() {
    SetUserName();
    SetTextData();
    GoNextScene(State::Intro);
}

void Manager_m220002051::OnClickUserNameButton(int index) {
    // All name buttons close at the first choice, so a second one cannot change the name or
    // request the state again.
    for (const Ref<ViewTrigger2_O>& each : SelectNameUserButtons) {
        if (each) each->SetInteractable(false);
    }
    SetUserName(index);
    GoNextScene(State::Intro);
    SetTextData();
}

void Manager_m220002051::OnEndSceneIntro() {
    setActiveIfSet(PopupIntroMap, false);
    for (const Ref<CharacterButton_m220002051>& each : CharacterButtons) {
        if (each) each->PlayDefault();
    }
    setCharacterButtonsGazeable(true);
}

void Manager_m220002051::OnClickCharacterButton(int index) {
    setCharacterButtonsGazeable(false);
    // Rooms follow the order of the buttons, so index 0 leads to Iran and index 2 to Korea.
    if (index >= 0 && index < climateCount) nextSceneState = static_cast<State>(static_cast<int>(State::Iran) + index);
    play(MoveRoomSoundClip);
    GoNextScene();
}

void Manager_m220002051::OnEndSceneQuizIntro() {
    for (const Ref<CharacterButton_m220002051>& each : CharacterButtons) {
        if (each) each->PlayDefault();
    }
    GoNextScene(State::Quiz);
}

void Manager_m220002051::OnEndQuiz() {
    // Both the quiz panel and the quiz dialogue lead here. The test lets an end that arrives after
    // the state has changed pass without effect.
    if (SceneState != State::Quiz) return;
    if (QuizShelfAni) QuizShelfAni->setTrigger("Close");
    play(SearchSoundClip);
    GoNextScene(State::End2);
}

void Manager_m220002051::OnEndQuizSceneEvent() { OnEndQuiz(); }

void Manager_m220002051::OnEnd0SceneEvent() {
    // The end of End0 leads to the score. Leave End first, as a fade-out would, so that the entering of End2 follows
    // rather than End being entered again.
    nextSceneState = State::End2;
    ShowFadeIn();
    // leaveState returns the nextSceneState set above, so the stored state is already End2 when
    // ShowState and stateShown receive it.
    setStateValue(leaveState(stateValue()));
    ShowState(stateValue());
    stateShown(stateValue());
    OnEndFadeIn();
}

void Manager_m220002051::ShowFadeIn() {
    if (!FadeAni) return;
    FadeAni->node().show();
    FadeAni->setTrigger("FadeIn");
    if (FadeAniCollier) FadeAniCollier->setEnabled(true);
}

// block decides whether the fade's collider also stops gaze: the quiz dialogue fades without it,
// while skipping uses it so that nothing can be chosen in the dark.
void Manager_m220002051::ShowFadeOut(bool block) {
    if (!FadeAni) return;
    FadeAni->node().show();
    FadeAni->setTrigger("FadeOut");
    if (FadeAniCollier) FadeAniCollier->setEnabled(block);
}

// A dialogue that is hidden or has no scene is left alone, so this may be called for every
// dialogue.
void Manager_m220002051::SceneEventStop(const Ref<SceneEventData_m220002051>& dialogue) {
    if (dialogue && dialogue->node().activeInHierarchy() && dialogue->Scene) dialogue->Scene->SceneStop();
}

void Manager_m220002051::OnClickSkipDialogueButton() {
    setActiveIfSet(nodeOf(SkipDialogueButton), false);
    switch (SceneState) {
        case State::Intro:
            if (IntroSceneEvent) IntroSceneEvent->QuitScene();
            setActiveIfSet(nodeOf(SkipFindButton), false);
            break;
        case State::End:
            if (End0SceneEvent) End0SceneEvent->QuitScene();
            break;
        case State::Quiz:
            // If the fade-out is already running, waiting for another would add nothing: the
            // dialogue stops and the score follows directly. Otherwise the dialogue pauses and
            // skipQuizDialogue darkens the screen first.
            if (FadeAni && FadeAni->node().activeInHierarchy() && FadeAni->state(0).isName("FadeAni_FadeOut")) {
                SceneEventStop(QuizSceneEvent);
                setActiveIfSet(endCharacterGroup(), true);
                OnEnd0SceneEvent();
            } else {
                if (QuizSceneEvent) QuizSceneEvent->PauseScene();
                run("skipQuiz", skipQuizDialogue());
            }
            break;
        default: break;
    }
}

// Leaves the dialogue only once the screen is dark. The wait ends when the animation's second
// event, connected in wake, sets isFadeOut.
Routine Manager_m220002051::skipQuizDialogue() {
    ShowFadeOut(true);
    while (!isFadeOut) co_await nextFrame();
    if (QuizSceneEvent) QuizSceneEvent->QuitScene();
}

// Makes all rooms open tasks again and closes the friends' buttons until OnEndSceneIntro allows a
// choice.
void Manager_m220002051::refillRemains() {
    findRemains.clear();
    for (int i = 0; i < CharacterButtons.size(); ++i) {
        findRemains.add(i);
        if (CharacterButtons[i]) CharacterButtons[i]->SetInteractable(false);
    }
}

// Returns to the intro from any state. Dialogues, the skip routine and the delayed closing line
// stop first, so none of them can act on what is reset afterwards. Rooms, popups, quiz and fade
// then go back to their start before the state change is requested.
void Manager_m220002051::OnClickGoHome() {
    for (const Ref<SceneEventData_m220002051>& each : allDialogues()) SceneEventStop(each);
    stopRoutine("skipQuiz");
    // A closing line still waiting for its second must not start in the state the home button leads to.
    cancelCalls("StartCharacterSecondScene");
    showBackdrop();
    if (PopupBackground) {
        if (const Ref<Collider> collider = PopupBackground->getInChildren<Collider>(Inactive::Include)) {
            // Stops gaze at the backdrop while the change is under way; enterState closes it again
            // through closeBackdrop.
            collider->setEnabled(true);
        }
    }
    setActiveIfSet(MonitorBlackScreen, true);
    refillRemains();
    for (const auto* popup : {&Popup1NextCharacterButtons, &Popup2NextCharacterButtons, &Popup3NextCharacterButtons}) {
        if (!popup->empty() && (*popup)[0]) setActiveIfSet((*popup)[0]->node().parent(), false);
    }
    for (int room = 0; room < climateCount; ++room) {
        if (const Ref<Animator> graph = at(PopupGraphs, room)) graph->node().hide();
        if (PopupGraphInformations.hasIndex(room)) setActiveIfSet(PopupGraphInformations[room], false);
        if (PopupCredits.hasIndex(room)) setActiveIfSet(PopupCredits[room], false);
    }
    setActiveIfSet(PopupFindCollect, false);
    setActiveIfSet(PopupFindCorrect, false);
    setActiveIfSet(PopupFindWrong, false);
    resetFinders();
    setActiveIfSet(FindItemRenderTextureGroup, false);
    if (QuizShelfAni) QuizShelfAni->setTrigger("Idle");
    if (QuizManager) QuizManager->CloseQuizAll();
    setActiveIfSet(EndScorePanel, false);
    setActiveIfSet(nodeOf(SkipDialogueButton), false);
    setActiveIfSet(nodeOf(SkipFindButton), false);
    if (FadeAni) FadeAni->setTrigger("Idle");
    setActiveIfSet(PopupDialog, false);
    setActiveIfSet(endCharacterGroup(), false);
    GoNextScene(State::Intro);
    // The object popups hide the reticle and the system UI. Leaving by the home button skips their
    // close handlers, so both are brought back here.
    setActiveIfSet(nodeOf(Reticle), true);
    setActiveIfSet(SystemUI, true);
}

// Rooms

void Manager_m220002051::PlayCharacterAni(int animatorIndex, CharacterState_m220002051 state) {
    // The enumerator's name is the animator's trigger, so renaming a value of
    // CharacterState_m220002051 also means renaming the trigger.
    if (const Ref<Animator> body = at(FindItemCharacterAnis, animatorIndex)) body->setTrigger(enumName(state));
}

// Lights one button and resets the others. An index outside the list resets them all: speaker 0
// arrives as -1, so no button is lit for that line.
void Manager_m220002051::PlayCharacterButtonAni(int onIndex) {
    for (int i = 0; i < CharacterButtons.size(); ++i) {
        if (!CharacterButtons[i]) continue;
        if (i == onIndex) {
            CharacterButtons[i]->PlayOn();
        } else {
            CharacterButtons[i]->PlayDefault();
        }
    }
}

void Manager_m220002051::StartCharacterTalkScene() {
    const int room = roomIndex();
    if (room < 0) return;
    PlayCharacterAni(room, CharacterState_m220002051::Talk);
    // The room opens at the end of the walk-in, while the friend still talks: count from the arrival, so that what is
    // found meanwhile counts too.
    if (const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room)) finder->Clear();
    const Ref<SceneEventData_m220002051> first = at(ChracterSceneFirstEvents, room);
    if (!first || !first->Scene) return;
    first->Scene->setEnabled(true);
    first->StartScene();
}

// Called as the start action of the room's first dialogue. The trigger is built from the state's
// name, Iran_Move for example, so state names and animator triggers must match.
void Manager_m220002051::PlayMoveCharacter() {
    const int room = roomIndex();
    if (room < 0) return;
    if (const Ref<Animator> path = at(FindItemCharacterMoveAnis, room)) {
        path->setTrigger(formatText("{0}_Move", enumName(SceneState)));
    }
    PlayCharacterAni(room, CharacterState_m220002051::Walk);
}

// Opens the search at the end of the walk, even though the first dialogue may still be playing.
// EndCharacterFirstScene and StartCharacterSecondScene allow for that overlap.
void Manager_m220002051::EndMoveCharacter() {
    const int room = roomIndex();
    if (room < 0) return;
    PlayCharacterAni(room, CharacterState_m220002051::Idle);
    if (const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room)) {
        finder->SetItemInteractableAll(true, true);
    }
}

void Manager_m220002051::ShowGraphScequenceEvent(int graphIndex, int index) {
    static constexpr int steps[climateCount][3] = {{1, 4, 5}, {1, 5, 6}, {1, 4, 5}, {1, 3, 4}};
    if (graphIndex < 0 || graphIndex >= climateCount) return;
    const Ref<Animator> graph = at(PopupGraphs, graphIndex);
    if (index == steps[graphIndex][0]) {
        if (PopupCredits.hasIndex(graphIndex)) setActiveIfSet(PopupCredits[graphIndex], true);
        if (PopupGraphInformations.hasIndex(graphIndex)) setActiveIfSet(PopupGraphInformations[graphIndex], true);
        if (graph) {
            graph->node().show();
            graph->setTrigger("Graph01_On");
        }
    } else if (index == steps[graphIndex][1]) {
        if (graph) graph->setTrigger("Graph02_On");
    } else if (index == steps[graphIndex][2]) {
        if (graph) graph->setTrigger("Graph03_On");
    }
}

void Manager_m220002051::EndCharacterFirstScene() {
    const int room = roomIndex();
    if (room < 0) return;
    if (const Ref<Animator> graph = at(PopupGraphs, room)) graph->node().hide();
    if (PopupGraphInformations.hasIndex(room)) setActiveIfSet(PopupGraphInformations[room], false);
    if (PopupCredits.hasIndex(room)) setActiveIfSet(PopupCredits[room], false);
    const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room);
    if (!finder) return;
    // Shows the count reached so far, which may be above zero because the objects open during the
    // talk.
    ShowPopupFindCollect(finder->FoundCount(), finder->ItemTotalCount());
    // Everything was found while the friend talked: the closing line follows now, unless a popup is still open.
    if (!PopupFindCorrect || !PopupFindCorrect->activeInHierarchy()) StartCharacterSecondScene();
}

void Manager_m220002051::ShowPopupFindCollect(int num, int total) {
    setText(PopupFindCollectNumText, formatText("{0}", num));
    setText(PopupFindCollectTotalText, formatText("/ {0}", total));
    setActiveIfSet(PopupFindCollect, true);
}

void Manager_m220002051::OnCorrectFindItem(int num, int total, Item_m220002051 item) {
    setActiveIfSet(PopupFindWrong, false);
    showBackdrop();
    ShowPopupFindCollect(num, total);
    // Preview models are ordered by object ID, counting from 1, so object 7 shows model 6 and the
    // loop hides all the others.
    const int preview = item.ID - 1;
    for (int i = 0; i < FindItemRenderTextureObjects.size(); ++i) {
        setActiveIfSet(FindItemRenderTextureObjects[i], i == preview);
    }
    if (FindItemRenderTextureObjects.hasIndex(preview) && FindItemRenderTextureObjects[preview]) {
        // The model may have been left turned from an earlier showing. It starts from its stored
        // rotation and stands still until EndPopupFindCorrectAni lets it turn.
        FindItemRenderTextureObjects[preview]->setLocalRotation(findItemRenderTextureObjectRotations[preview]);
        if (const Ref<C_RotateModel> turn = findItemRenderTextureRotateModels[preview]) turn->setEnabled(false);
    } else {
        logWarning("{0}: no preview model for object {1}", describe(), item.ID);
    }
    setActiveIfSet(FindItemRenderTextureGroup, true);
    setText(PopupFindCorrectNameText, item.Name);
    // The table writes a line break as a backslash and the letter n; the label needs a real one.
    setText(PopupFindCorrectInfoText, replaceAll(item.Info, "\\n", "\n"));
    const Ref<Node> holder = parentOf(PopupFindCorrect);
    // Placed before it is shown, so the popup does not appear at its previous spot first.
    SetHeadUIPosition(holder);
    setActiveIfSet(PopupFindCorrect, true);
    setActiveIfSet(holder, true);
    setActiveIfSet(nodeOf(Reticle), false);
    setActiveIfSet(SystemUI, false);
}

// Lets the shown model turn once the popup has opened. OnCorrectFindItem leaves at most one model
// active, so the search can stop at the first.
void Manager_m220002051::EndPopupFindCorrectAni() {
    for (int i = 0; i < FindItemRenderTextureObjects.size(); ++i) {
        if (!FindItemRenderTextureObjects[i] || !FindItemRenderTextureObjects[i]->activeInHierarchy()) continue;
        if (const Ref<C_RotateModel> turn = findItemRenderTextureRotateModels[i]) turn->setEnabled(true);
        return;
    }
}

void Manager_m220002051::OnClickClosePopupFindCorrect() {
    const int room = roomIndex();
    if (room < 0) return;
    setActiveIfSet(PopupFindCorrect, false);
    closeBackdrop();
    setActiveIfSet(FindItemRenderTextureGroup, false);
    if (const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room))
        finder->SetInteractableRemainButtons();
    setActiveIfSet(nodeOf(Reticle), true);
    setActiveIfSet(SystemUI, true);
    // Requested after every correct find, complete or not, as StartCharacterSecondScene decides
    // for itself. The delay runs under a name so that OnClickGoHome can cancel it.
    callLater("StartCharacterSecondScene", 1, {this, &Manager_m220002051::StartCharacterSecondScene});
}

void Manager_m220002051::OnWrongFindItem() {
    setActiveIfSet(PopupFindCorrect, false);
    const Ref<Node> holder = parentOf(PopupFindWrong);
    SetHeadUIPosition(holder);
    setActiveIfSet(PopupFindWrong, true);
    setActiveIfSet(holder, true);
    setActiveIfSet(nodeOf(Reticle), false);
    setActiveIfSet(SystemUI, false);
}

void Manager_m220002051::OnClickClosePopupFindWrong() {
    const int room = roomIndex();
    if (room < 0) return;
    if (const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room))
        finder->SetInteractableRemainButtons();
    setActiveIfSet(nodeOf(Reticle), true);
    setActiveIfSet(SystemUI, true);
}

// Starts the closing line only when all objects are found and the first dialogue is over.
// Whichever comes last, the end of that dialogue or the closing of the popup, gets past both
// tests.
void Manager_m220002051::StartCharacterSecondScene() {
    const int room = roomIndex();
    if (room < 0) return;
    const Ref<FindItemManager_m220002051> finder = at(FindItemManagers, room);
    if (!finder || !finder->IsCompleted()) return;
    // The first lines still play: their end starts the closing line.
    const Ref<SceneEventData_m220002051> first = at(ChracterSceneFirstEvents, room);
    if (first && first->Scene && first->Scene->IsPlaying()) return;
    finder->SetItemInteractableAll(false, false);
    // Must come before the row is chosen, since the choice asks whether any other room is left.
    findRemains.remove(room);
    const Ref<SceneEventData_m220002051> second = at(ChracterSceneSecondEvents, room);
    if (!second) return;
    // With StartNo 20, row 20 is the first line; the second is row 21 while rooms remain and row
    // 22 after the last one.
    const int row = second->StartNo + (findRemains.empty() ? 2 : 1);
    if (WordTexts && WordTexts->Entities.hasIndex(row)) {
        const WordText_m220002051& line = WordTexts->Entities[row];
        second->SetSceneSequence(1, line.CharacterID, line.Type, formatText(line.Text, UserName), line.File);
    }
    startDialogue(second);
    PlayCharacterAni(room, CharacterState_m220002051::Talk);
}

void Manager_m220002051::EndCharacterSecondScene() {
    const int room = roomIndex();
    if (room < 0) return;
    PlayCharacterAni(room, CharacterState_m220002051::Idle);
    setActiveIfSet(PopupFindCollect, false);
    // After the last room the lesson moves on to the quiz by itself. Otherwise a popup offers the
    // rooms that are left, with one layout each for one, two and three.
    if (findRemains.empty()) {
        play(MoveRoomSoundClip);
        GoNextScene(State::QuizIntro);
        return;
    }
    const List<Ref<CharacterButton_m220002051>>* popup = findRemains.size() == 1   ? &Popup1NextCharacterButtons
                                                         : findRemains.size() == 2 ? &Popup2NextCharacterButtons
                                                         : findRemains.size() == 3 ? &Popup3NextCharacterButtons
                                                                                   : nullptr;
    if (!popup) return;
    for (int k = 0; k < popup->size() && k < findRemains.size(); ++k) {
        // Room indices count from 0 and characters from 1: with rooms 1 and 3 left, the two
        // buttons lead to characters 2 and 4.
        const int character = findRemains[k] + 1;
        const Ref<CharacterButton_m220002051> button = (*popup)[k];
        if (!button) continue;
        Shared<Texture> face;
        if (CharacterDatas.hasIndex(character) && !CharacterDatas[character].FaceSprites.empty()) {
            face = CharacterDatas[character].FaceSprites[0];
        }
        // The character stored here is what the click handler from wake passes to
        // OnClickNextCharacterButton.
        button->SetCharacterInfo(static_cast<Character_m220002051>(character), face);
        // The caption names the friend the button leads to, as the face alone left the pupil to guess.
        if (CharacterDatas.hasIndex(character)) {
            if (const Ref<Node> caption = button->node().find("Caption/Text")) {
                setText(caption->get<Text>(), CharacterDatas[character].Name + " 만나러 가기");
            }
        }
    }
    // The group is shown last, when its buttons already carry the new faces and names.
    if (!popup->empty() && (*popup)[0]) setActiveIfSet((*popup)[0]->node().parent(), true);
}

void Manager_m220002051::OnClickNextCharacterButton(Character_m220002051 character) {
    for (const auto* popup : {&Popup1NextCharacterButtons, &Popup2NextCharacterButtons, &Popup3NextCharacterButtons}) {
        if (!popup->empty() && (*popup)[0]) setActiveIfSet((*popup)[0]->node().parent(), false);
    }
    const int number = static_cast<int>(character);
    if (number < 1 || number > climateCount) return;
    // Relies on the numeric values of the states, whereas OnClickCharacterButton counts from
    // State::Iran. Inserting or moving a state before the rooms would make this lead to the wrong
    // one.
    nextSceneState = static_cast<State>(number + 3);
    play(MoveRoomSoundClip);
    GoNextScene();
}

// Moves a popup to where HeadUITransform appears to the viewer, but on the canvas's plane. The
// world point becomes a screen point through the main camera and is cast back through the canvas's
// own camera. If a part is missing or the plane is not met, the target stays where it was.
void Manager_m220002051::SetHeadUIPosition(Ref<Node> target) {
    if (!target || !HeadUITransform || !HeadUICanvas || !MainCamera) return;
    const Vec3 screen = MainCamera->worldToScreen(HeadUITransform->position());
    const Ref<UiRect> rect = HeadUICanvas->node().get<UiRect>();
    if (!rect) return;
    // The point of the canvas's plane that its own camera sees there.
    const std::optional<Vec3> onCanvas = rect->screenToWorld(Vec2(screen.x, screen.y), HeadUICanvas->eventCamera());
    if (!onCanvas) return;
    target->setPosition(*onCanvas);
    target->setRotation(HeadUITransform->rotation());
}

// End score

void Manager_m220002051::showEndScore() {
    if (!End1SceneEvent || !QuizManager) return;
    List<float> fractions;
    const List<bool> passed = QuizManager->GetSuccessResults(fractions);
    const int s = End1SceneEvent->StartNo;
    for (int i = 0; i < climateCount && i < passed.size(); ++i) {
        // The block holds four lines for passed climates, then four for failed ones. With s = 60,
        // climate 2 uses row 62 when passed and row 66 when not.
        const int row = passed[i] ? s + i : s + 4 + i;
        const char* trigger = passed[i] ? "Happy" : "Sad";
        if (const Ref<Image> fill = at(EndScoreFillImages, i)) fill->setFillAmount(fractions[i]);
        // The cast cuts off the decimals, so two correct out of three shows 66%.
        setText(at(EndScoreTexts, i), formatText("{0}%", static_cast<int>(fractions[i] * 100)));
        // Comes after the score has been written, so a missing line costs only the spoken comment
        // and not the result.
        if (!WordTexts || !WordTexts->Entities.hasIndex(row)) continue;
        const WordText_m220002051& line = WordTexts->Entities[row];
        const Ref<Animator> character = at(EndCharacterAnis, i);
        End1SceneEvent->SetSceneSequence(i, line.CharacterID, line.Type, formatText(line.Text, UserName), line.File,
                                         {this, [character, trigger] {
                                              if (character) character->setTrigger(trigger);
                                          }});
    }
    startDialogue(End1SceneEvent);
    setActiveIfSet(EndScorePanel, true);
}

}  // namespace vq::app::m220002051
