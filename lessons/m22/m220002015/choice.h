/*
 * Declares the components of a choice lesson: picking and balances, narration, a score table, and
 * the grid cells that feed the table. Cells reach the table through m_targetManager, while the
 * picking and narration classes hold no reference to each other or to it. Much of the state sits
 * in public lists read by fixed index without a size check, so their length and order are part of
 * the contract.
 */
#pragma once

#include "engine/physics/physics_2d.h"
#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220002015 {

using marker_kit::Nodes;
using Pictures = List<Shared<Texture>>;

// OnChangeTexture_1_1 moves from the first state to the second and then stays there, so further
// calls repeat the second picture change.
enum class SceneState { Scene_1_1_0, Scene_1_1_1 };
// Amuse selects the lists ending in 0 and the tag "Respawn" in pick; Movie selects those ending in
// 1 and the tag "Finish".
enum class ChoiceState { Amuse, Movie };

/// The interactive parts of the choice between the amusement park and the cinema: objects picked into check slots by
/// the centre of the view or by touch, two balances whose pans get their masses, and the resets.
class ButtonManager_m220002015 : public Component {
public:
    SceneState sceneState = SceneState::Scene_1_1_0;
    ChoiceState choiceState = ChoiceState::Amuse;
    // Entries 0 and 1 need at least four children each, in a fixed order; entries 2 to 5 are
    // switched by OnCheck_Rs.
    Nodes choiceButton;
    // Four pictures: 0 and 1 are set by OnChangeTexture_1_1, 2 and 3 by OnScene_Rs.
    Pictures images1_1;
    // Each checkPos list needs five slots, three for the first question and two for the second. A
    // choicePos entry is the home of the object with the same index.
    Nodes choicePos0, choicePos1, checkPos0, checkPos1, checkList0, checkList1;
    Nodes choiceObject0, choiceObject1;
    // Timer entry 0 appears when the first question is full and entry 2 when the second is; the
    // reset hides entries 0 to 3.
    Nodes timer0, timer1, warnningPop0, warnningPop1;
    // One list per balance: entry 0 is the first pan and entry 1 the second, each with a
    // RigidBody2D.
    Nodes scaleList0, scaleList1;
    Ref<Node> inEquality0, inEquality1;
    // In inequalityImg0, picture 0 goes with heavier first pans and 1 with heavier second pans.
    // Picture 2 of each list marks the choice in OnScale_Scs.
    Pictures inequalityImg0, inequalityImg1;
    Nodes choiceScale0, choiceScale1;
    Ref<Node> successList0, successList1;
    Nodes narration, text;
    Ref<Node> girl, character;
    Nodes nameTag, choiceBoxcoll, successCheck;
    // Requests waiting for update, which clears each flag as it casts the ray. The click pair uses
    // the centre of the view, the touch pair the pointer.
    bool isClick = false, isClick2 = false, isTouch = false, isTouch2 = false;
    bool isReset = false;
    // Objects placed so far: num0 and num1 for the first question in Amuse and Movie, num2 and
    // num3 for the second. Each returns to 0 when its question is full.
    int num0 = 0, num1 = 0, num2 = 0, num3 = 0;

    // Raises both flags, so the centre ray goes out at the next update while the touch ray waits
    // for the release.
    void OnClickCheck_0() { isTouch = isClick = true; }
    void OnClickCheck_1() { isTouch2 = isClick2 = true; }
    void OnChoiceAmuse() { choiceState = ChoiceState::Amuse; }
    void OnChoiceMovie() { choiceState = ChoiceState::Movie; }
    void OnChangeTexture_1_1();
    void OnSuccess_2_1() { checkList0[0]->hide(); }
    void OnSuccess_3_1() { checkList1[0]->hide(); }
    void OnScale_Ck() { run(coScale()); }
    void OnScale_Scs();
    void OnScale_Rs();
    void OnScene_Rs();
    void OnCheck_Rs();
    void OnStopTimer();

private:
    void start() override { sceneState = SceneState::Scene_1_1_0; }
    void update() override;
    /// Places what the ray hits, for the first question or the second.
    void pick(const Ray& ray, bool first);
    // Gives both balances the same pair of masses, so they show the same comparison.
    void setMasses(float first, float second);
    void showSigns(Shared<Texture> picture);
    static void setPicture(Ref<Node> node, Shared<Texture> picture);
    static void setPickable(Ref<Node> object, bool on);
    Routine coScale();

    VQ_EXPOSE(ButtonManager_m220002015, sceneState, choiceState, choiceButton, images1_1, choicePos0, choicePos1,
              checkPos0, checkPos1, checkList0, checkList1, choiceObject0, choiceObject1, timer0, timer1, warnningPop0,
              warnningPop1, scaleList0, scaleList1, inEquality0, inEquality1, inequalityImg0, inequalityImg1,
              choiceScale0, choiceScale1, successList0, successList1, narration, text, girl, character, nameTag,
              choiceBoxcoll, successCheck, isReset, OnClickCheck_0, OnClickCheck_1, OnChoiceAmuse, OnChoiceMovie,
              OnChangeTexture_1_1, OnSuccess_2_1, OnSuccess_3_1, OnScale_Ck, OnScale_Scs, OnScale_Rs, OnScene_Rs,
              OnCheck_Rs, OnStopTimer)
};

/// The narration: each request replaces the line that plays, one frame later.
class SoundManager_m220002015 : public Component {
public:
    // The order is significant, because clipFor works on the numeric values. Narration_2_2_3 and
    // Narration_3_2_3 stand after the runs as 23 and 24; inserting a value earlier shifts the
    // ranges that clipFor tests.
    enum class SoundState {
        Narration_1_1_0,
        Narration_1_1_1,
        Narration_1_1_2,
        Narration_1_1_3,
        Narration_1_1_4,
        Narration_2_1_0,
        Narration_2_1_1,
        Narration_2_1_2,
        Narration_2_1_3,
        Narration_2_1_4,
        Narration_2_1_5,
        Narration_2_2_0,
        Narration_2_2_1,
        Narration_2_2_2,
        Narration_3_1_0,
        Narration_3_1_1,
        Narration_3_1_2,
        Narration_3_1_3,
        Narration_3_1_4,
        Narration_3_1_5,
        Narration_3_2_0,
        Narration_3_2_1,
        Narration_3_2_2,
        Narration_2_2_3,
        Narration_3_2_3,
        Idle
    };

    SoundState soundState = SoundState::Idle;
    Shared<AudioClip> warnning;
    // Taken from the component's own node in start, so the node needs an AudioSource before a
    // narration or warning is played.
    Ref<AudioSource> audioSrc;
    // clipFor indexes these unchecked and needs 5, 6, 4, 6 and 4 clips, in this order of lists.
    List<Shared<AudioClip>> audioClip_1_1, audioClip_2_1, audioClip_2_2, audioClip_3_1, audioClip_3_2;

// Builds one argument-free handler per narration. A new one needs an enum value, a line here, a
// place in clipFor and an entry in VQ_EXPOSE.
#define VQ_NARRATION(a, b, c) \
    void Narration_##a##_##b##_##c() { request(SoundState::Narration_##a##_##b##_##c); }
    // clang-format off
    VQ_NARRATION(1, 1, 0)
    VQ_NARRATION(1, 1, 1)
    VQ_NARRATION(1, 1, 2)
    VQ_NARRATION(1, 1, 3)
    VQ_NARRATION(1, 1, 4)
    VQ_NARRATION(2, 1, 0)
    VQ_NARRATION(2, 1, 1)
    VQ_NARRATION(2, 1, 2)
    VQ_NARRATION(2, 1, 3)
    VQ_NARRATION(2, 1, 4)
    VQ_NARRATION(2, 1, 5)
    VQ_NARRATION(2, 2, 0)
    VQ_NARRATION(2, 2, 1)
    VQ_NARRATION(2, 2, 2)
    VQ_NARRATION(2, 2, 3)
    VQ_NARRATION(3, 1, 0)
    VQ_NARRATION(3, 1, 1)
    VQ_NARRATION(3, 1, 2)
    VQ_NARRATION(3, 1, 3)
    VQ_NARRATION(3, 1, 4)
    VQ_NARRATION(3, 1, 5)
    VQ_NARRATION(3, 2, 0)
    VQ_NARRATION(3, 2, 1)
    VQ_NARRATION(3, 2, 2)
    VQ_NARRATION(3, 2, 3)
    // clang-format on
#undef VQ_NARRATION
    void SoundClear() { request(SoundState::Idle); }
    // Bypasses request, so soundState and a narration still waiting in coPlay are unaffected.
    void Warnning() { audioSrc->playOneShot(warnning); }

    /// The clip that a narration value names.
    Shared<AudioClip> clipFor(SoundState state) const;

private:
    void start() override {
        audioSrc = node().get<AudioSource>();
        soundState = SoundState::Idle;
    }
    void request(SoundState state) {
        // Drops a coPlay still in its one-frame wait, so of several requests in one frame only the
        // last is heard.
        stopAllRoutines();
        soundState = state;
        run(coPlay());
    }
    Routine coPlay();

    VQ_EXPOSE(SoundManager_m220002015, warnning, audioClip_1_1, audioClip_2_1, audioClip_2_2, audioClip_3_1,
              audioClip_3_2, Narration_1_1_0, Narration_1_1_1, Narration_1_1_2, Narration_1_1_3, Narration_1_1_4,
              Narration_2_1_0, Narration_2_1_1, Narration_2_1_2, Narration_2_1_3, Narration_2_1_4, Narration_2_1_5,
              Narration_2_2_0, Narration_2_2_1, Narration_2_2_2, Narration_2_2_3, Narration_3_1_0, Narration_3_1_1,
              Narration_3_1_2, Narration_3_1_3, Narration_3_1_4, Narration_3_1_5, Narration_3_2_0, Narration_3_2_1,
              Narration_3_2_2, Narration_3_2_3, SoundClear, Warnning)
};

/// The score table: six items each get a level of 10 to 100, no two the same; then a first and a second choice are
/// compared with the highest and second-highest score.
class m220002015Manager_G : public Component {
public:
    int m_stageSelect = 1;
    Ref<Node> m_stageObj1, m_stageObj2;
    // Several flags may be set at once; SelectItemEnableDisable applies the lists of each flagged
    // item.
    bool m_item1 = false, m_item2 = false, m_item3 = false, m_item4 = false, m_item5 = false, m_item6 = false;
    Nodes m_objEnable1, m_objEnable2, m_objEnable3, m_objEnable4, m_objEnable5, m_objEnable6;
    Nodes m_objDisable1, m_objDisable2, m_objDisable3, m_objDisable4, m_objDisable5, m_objDisable6;
    Ref<Node> m_popup1, m_popup2, m_popup3, m_popupobj1, m_popupobj2, m_popupobj3;
    int m_itemIndex1 = 0, m_itemIndex2 = 0;
    // Zero means that the item has no score yet; m_nextBtn appears once all six differ from zero.
    int m_scoreValue0 = 0, m_scoreValue1 = 0, m_scoreValue2 = 0, m_scoreValue3 = 0, m_scoreValue4 = 0,
        m_scoreValue5 = 0;
    // True marks a taken level. Ten entries are needed, with score s at s / 10 - 1, so 10 is entry
    // 0 and 100 is entry 9.
    List<bool> m_scoreTab;
    Ref<Image> m_scoreGraph0, m_scoreGraph1, m_scoreGraph2, m_scoreGraph3, m_scoreGraph4, m_scoreGraph5;
    List<Ref<Text>> m_scoreLabel;
    Ref<Text> m_scoreLabelComplete1, m_scoreLabelComplete2;
    // The first reports a level already taken; SecondMax shows at most one of the other four as
    // the verdict on the two choices.
    Ref<Node> m_eventIndexBase1, m_eventIndexBase2, m_eventIndexBase3, m_eventIndexBase4, m_eventIndexBase5;
    // Copies made when a choice is completed, so a later change in the table doesn't reach them
    // until that choice is completed again.
    int m_completeSesstion1 = 0, m_completeSesstion2 = 0;
    bool m_subBool = false;
    Ref<Node> m_nextBtn;
    int max = 0, secondMax = 0;

    void ScoreTabCheck(int m_tempScore, int m_tempIndex, float m_fillV, int m_secondIndex);
    void ScoreTabReset(int m_tempindex);
    void ScoreTabAllReset();
    // Takes an item index from 0 to 5, not a score. Outside that range the previous choice and its
    // label stay.
    void CompleteOneSession(int m_tempIndex) { complete(m_tempIndex, m_completeSesstion1, m_scoreLabelComplete1); }
    void CompleteTwoSession(int m_tempIndex) { complete(m_tempIndex, m_completeSesstion2, m_scoreLabelComplete2); }
    void SecondMax();
    void ItemIndex1ChangeValue(int value) { m_itemIndex1 = value; }
    void ItemIndex2ChangeValue(int value) { m_itemIndex2 = value; }
    void SetStageIndex(int m_indexStage) { m_stageSelect = m_indexStage; }
    void SelectStageOpen();
    void SetTrueItemIndex(int m_index);
    void ResetItemIndex(int m_index);
    void SelectItemEnableDisable();
    void ItemWidgetsReset(int m_popupIndex);

    /// The score of item 0 to 5, to read or write.
    int& score(int item);

private:
    void complete(int item, int& session, Ref<Text> label);
    // Counts items from 1, unlike score, since SetTrueItemIndex uses 0 to clear all flags. Outside
    // 1 to 6 it returns null.
    bool* itemFlag(int item);

    VQ_EXPOSE(m220002015Manager_G, m_stageSelect, m_stageObj1, m_stageObj2, m_item1, m_item2, m_item3, m_item4, m_item5,
              m_item6, m_objEnable1, m_objEnable2, m_objEnable3, m_objEnable4, m_objEnable5, m_objEnable6,
              m_objDisable1, m_objDisable2, m_objDisable3, m_objDisable4, m_objDisable5, m_objDisable6, m_popup1,
              m_popup2, m_popup3, m_popupobj1, m_popupobj2, m_popupobj3, m_itemIndex1, m_itemIndex2, m_scoreValue0,
              m_scoreValue1, m_scoreValue2, m_scoreValue3, m_scoreValue4, m_scoreValue5, m_scoreTab, m_scoreGraph0,
              m_scoreGraph1, m_scoreGraph2, m_scoreGraph3, m_scoreGraph4, m_scoreGraph5, m_scoreLabel,
              m_scoreLabelComplete1, m_scoreLabelComplete2, m_eventIndexBase1, m_eventIndexBase2, m_eventIndexBase3,
              m_eventIndexBase4, m_eventIndexBase5, m_completeSesstion1, m_completeSesstion2, m_subBool, m_nextBtn,
              ScoreTabCheck, ScoreTabReset, ScoreTabAllReset, CompleteOneSession, CompleteTwoSession, SecondMax,
              ItemIndex1ChangeValue, ItemIndex2ChangeValue, SetStageIndex, SelectStageOpen, SetTrueItemIndex,
              ResetItemIndex, SelectItemEnableDisable, ItemWidgetsReset)
};

/// A cell of the score grid: its click gives its score to its item.
class m220002015_GraphEvent_G : public Component {
public:
    // Has to match m_indexRow, 70 with row 6 for example: ScoreTabCheck marks a level by its row
    // but frees levels by comparing scores.
    int m_curScore = 0;
    int m_indexRow = 0;     ///< the level: 0 for 10 up to 9 for 100
    int m_secondIndex = 0;  ///< the item, 0 to 5
    float m_fillAmountV = 0;
    // Has to be set before the first click, as OnClick uses it unchecked.
    Ref<m220002015Manager_G> m_targetManager;
    bool m_ispushed = false;

    void OnClick();

    VQ_EXPOSE(m220002015_GraphEvent_G, m_curScore, m_indexRow, m_secondIndex, m_fillAmountV, m_targetManager,
              m_ispushed, OnClick)
};

}  // namespace vq::app::m220002015
