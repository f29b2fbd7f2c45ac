/*
 * Lets a pupil observe virtual creatures, answer four questions about one and file it in a
 * five-column table. The creature component keeps the answers, attempts and medal. The popups,
 * table icons and flying figure report back through events, and the manager holds the selection,
 * zoom state and medal counts that tie the steps together. A filing needs all four answers first;
 * they decide the column, the attempt is then recorded, and a right one earns a medal by its
 * attempt number. When all creatures are filed, the rating follows from the medals won at the
 * first attempt.
 */
#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m210001010 {

using namespace marker_kit;

// Classifying twelve virtual creatures into five kingdoms by four yes-or-no questions. Questions: 0 nuclear membrane,
// 1 many cells, 2 makes food from light, 3 moves by itself. Answers: -1 none, 0 yes, 1 no.

constexpr int QuestionCount = 4;

/// One creature of the overview: its true traits, the pupil's answers and the recorded attempts.
class VirtualCreature_m210001010 : public Component {
public:
    /// The first three filings: 1 right, 0 wrong, -1 not yet.
    struct QuizRecord {
        // Filled in the order x, y, z: wrong, wrong, right leaves 0, 0, 1, and a fourth filing
        // changes nothing.
        int x = -1, y = -1, z = -1;
    };

    int Index = -1;
    // Doubles as the position in the manager's medal counts: a creature right at its second
    // attempt has 1 and raises the middle count, as in {11, 1, 0}.
    int Medal = -1;  ///< -1 none; 0, 1, 2 right at the first, second or third attempt
    // In question order. Mind the reversed sense when comparing with answers: a true trait matches
    // answer 0, a false one answer 1.
    bool HaveNuclearMembrane = true, IsMulticellular = true, Photosynthesis = true, HaveMobility = true;
    Event<int> OnClickEvent;

    void Init() { InitQuizSelect(); }
    void InitQuizSelect();
    void SetSelect(int question, int answer);
    int GetSelect(int question) const;
    bool Selected() const;
    int SelectCount() const;
    // The questions weigh in order. No nuclear membrane gives column 4 whatever the rest, and with
    // a membrane but not many cells it is 3. With both, the last two answers decide: 0, 1 (makes
    // food, does not move) gives 1; 1, 0 gives 0; 1, 1 gives 2.
    int GetSelectTableIndex() const;
    bool IsCorrectTableIndex(int column) const;
    // Judges the column, not the single answers. Creature 11 has none of the four traits, yet the
    // answers 1, 0, 0, 0 are right for it because they also lead to column 4.
    bool IsCorrect() const;
    // Judges the answers as they stand and uses up one attempt per call, so set all four answers
    // first and call it once per filing. A right answer in the third slot sets Medal to 2; once
    // the three slots are full, neither the record nor the medal changes.
    void SetQuizRecord();
    // Clears the medal alone. The attempts in quiz_record stay, so HasRecord does not change.
    void ResetQuizRecord() { Medal = -1; }
    // A wrong filing stores 0, not -1, so it counts as a record too.
    bool HasRecord() const { return quiz_record.x != -1 || quiz_record.y != -1 || quiz_record.z != -1; }
    const QuizRecord& Record() const { return quiz_record; }
    void OnClick();
    void Save(bool saved_) { saved = saved_; }
    bool IsSaved() const { return saved; }

private:
    QuizRecord quiz_record;
    bool saved = false;
    // Indexed by question; the number of entries has to match QuestionCount.
    List<int> selects = {-1, -1, -1, -1};

    VQ_EXPOSE(VirtualCreature_m210001010, Index, Medal, HaveNuclearMembrane, IsMulticellular, Photosynthesis,
              HaveMobility, OnClickEvent, OnClick)
};

/// The four questions of the creature on display.
class QuizPopup_m210001010 : public Component {
public:
    Nodes PressButtonsY, PressButtonsN;  ///< by question
    // All three are plain ints in the order QuizSelect of the manager takes them, so swapped
    // arguments would still compile.
    Event<int, int, int> SelectAction;   ///< creature, question, answer

    // Shows the answers the creature already holds, so a quiz left halfway or unfiled reopens as
    // it was. The creature is const here: new answers travel out through SelectAction.
    void Show(int creature, const VirtualCreature_m210001010& shown);
    void Close();
    void ClickButton(int button);
    void SetSelect(int question, int answer);

private:
    int index = -1;

    VQ_EXPOSE(QuizPopup_m210001010, PressButtonsY, PressButtonsN, SelectAction, ClickButton)
};

/// A filed creature in its column of the table.
class TableIcon_m210001010 : public Component {
public:
    Ref<Node> WrongImg;
    Ref<vq::Collider2D> Collider2D;
    Ref<Image> Icon;
    Ref<AlphaTweener> CorrectTween;
    Event<int> OnClickEvent;

    // The column is the one the pupil's answers led to, which may be wrong: creature 10 answered
    // as having a nuclear membrane but not many cells lands in column 3.
    void Init(int column, Ref<VirtualCreature_m210001010> creature, Shared<Texture> picture);
    void ShowResult();
    // A rightly filed icon does not react; a wrongly filed one leads to the question whether to
    // try it again.
    void OnClick();
    int TableIndex() const { return table_index; }

private:
    Ref<VirtualCreature_m210001010> vcreature;
    int table_index = -1;

    VQ_EXPOSE(TableIcon_m210001010, WrongImg, Collider2D, Icon, CorrectTween, OnClickEvent, OnClick)
};

/// The classification table with its five columns.
class TablePopup_m210001010 : public Component {
public:
    List<Ref<GridLayout>> Grids;  ///< by column
    Ref<Node> IconPrefab;
    List<Shared<Texture>> IconTextures;  ///< by creature `Index`
    Event<> PrevClickClose, CloseEvent;
    Event<int> ClickIconEvent;

    // Creatures not yet filed get no icon, so opening the table before the first filing leaves
    // Icons empty.
    void Show(const List<Ref<VirtualCreature_m210001010>>& creatures);
    // The scale applies to the grid's node, so width and height are sizes before scaling: cells of
    // 290 by 240 at 0.5 come out as 145 by 120.
    static void SetGrid(GridLayout& grid, float width, float height, int perLine, float scale);
    /// Lays a column out by its number of icons.
    static void LayOut(GridLayout& grid, int column, int count);
    void ShowResult();
    void ClickCloseButton();
    void Close();
    void ClickIcon(int creature) { ClickIconEvent(creature); }
    const List<Ref<TableIcon_m210001010>>& Icons() const { return icons; }

private:
    List<Ref<TableIcon_m210001010>> icons;

    VQ_EXPOSE(TablePopup_m210001010, Grids, IconPrefab, IconTextures, PrevClickClose, CloseEvent, ClickIconEvent,
              ShowResult, ClickCloseButton, Close)
};

/// The short flight of a filed creature towards the table.
class Catch_m210001010 : public Component {
public:
    Ref<Node> CatchPos;
    Nodes VCreatures;  ///< one flying figure per creature
    Event<> FinishCatchEvent;
    float MoveTime = 2;

    void GoStart(int creature);
    void Stop();
    bool IsFlying() const { return !wait; }

private:
    void update() override;

    float passed_time = 0;
    // True at rest, so IsFlying is false before the first GoStart.
    bool wait = true;

    VQ_EXPOSE(Catch_m210001010, CatchPos, VCreatures, FinishCatchEvent, MoveTime, Stop)
};

/// Runs the virtual creature activity: overview, observation, questions, filing, medals.
class Manager3_m210001010 : public Component {
public:
    Ref<MarkerFree_O> MarkerFree;
    List<Ref<VirtualCreature_m210001010>> VirtualCreatures;
    List<Ref<Node>> SelectVirtualCreatures;
    // Not numbered like the creatures: under the microscope creature 8 shows Micro1_3, so a
    // creature number must not be used as the position here.
    Nodes Step1s, Step2s, Step1Microscopes, Step2Microscopes;
    Ref<QuizPopup_m210001010> QuizPopup;
    Ref<TablePopup_m210001010> TablePopup;
    Ref<Layout> ZoomGroup;
    Nodes GoTableHides, RRTCreatures;
    Ref<Node> Block, TopGuideUI, AllGroup, SelectRotateGroup, ZoomInButton, ZoomOutButton, GuidePopup, ShowTableButton,
        ShowTableCompleteButton, TableResultButton, ButtonGroup, PrevButton, SunLight, MicroscopeOver, SunOver,
        MicroscopeGroup, VirtualCreaturePopup, SelectHandGuide, RRTGroup, CompletePopup, FinishPopup;
    Ref<Image> PopupMedalIcon, QuizEmojiText, QuizEmojiIcon, FinishPopupText, FinishPopupIcon;
    Ref<ScaleTweener> QuizEmojiTween;
    List<Shared<Texture>> QuizEmojiTextTextures, QuizEmojiIconTextures, MedalTextures, FinishTextTextures,
        FinishIconTextures;
    Ref<Catch_m210001010> CatchVCreature;
    Ref<C_HandMotionGuide> RRTGuide;
    Ref<C_RotateModel> RRTRotate, Rotate;
    Ref<SwipeManager_O> SwipeManager;
    Ref<TweenActive_O> ShowTableBlink;
    List<Ref<Text>> TopMedalCounts, FinishPopupMedalCounts;
    Shared<AudioClip> Narration_1, TouchSound, QuizSelectSound, QuizSelectEffectSound, SunSound, CatchSound,
        ResultSound, MedalSound;
    List<Shared<AudioClip>> FinishNarrations;
    Ref<AudioSource> NarrationAudio, LoopAudio, Audio, Audio2;
    Vec3 LostPositionNor, LostRotationNor, LostPositionMicro, LostRotationMicro;
    float MedalPopupTime = 3;

    void StartContent();
    void VirtualCreatureClick(int creature);
    void SelectVirtualCreature(int creature);
    void QuizSelect(int creature, int question, int answer);
    void ClickPrevButton();
    void ClickMicroscopeButton();
    // While the sun is on, the microscope button is hidden, so the sun has to be switched off
    // before the microscope can be used.
    void ClickSunButton();
    // Offered for many-celled creatures only; from the first microscope view it leads to zoom
    // state 2.
    void ClickZoomInButton();
    void ClickZoomOutButton();
    void SetZoomState();
    // The sun's loop sound goes with photosynthesis: it plays for plant 5 but stays silent for
    // animal 0, though the sun shows for both.
    void SetPhotosynthesisAni(bool on);
    void ClickShowTableButton() { OpenTable(false); }
    // With false the table is just looked at: nothing is filed, even with all four answers given,
    // and the creature stays selected after closing.
    void OpenTable(bool save);
    void ClickCompleteShowTableButton();
    void FinishCatchAni();
    Routine ShowMedalEffect(int medal);
    void FinishMedalEffect();
    // Comes once all creatures are filed, even if some are wrong, and again at each later opening
    // of the table. With 11 first medals the level is 1; the levels start at 12, 9, 5 and 0
    // medals.
    void ShowFinishPopup();
    void PrevCloseTablePopup();
    // After a right filing the view returns to the overview by itself; after a mere look the
    // questions stay open.
    void CloseTablePopup();
    void ClickShowTableResultButton();
    void ShowVirtualCreaturePopup(int creature);
    // The creature is asked afresh with its answers cleared, but the earlier attempt still counts,
    // so a right answer now earns the second medal at best.
    void ClickVirtualCreaturPopupYes();
    void CloseVirtualCreaturPopup();
    void UpdateMedalCount();
    void ShowBlock() { setActiveIfSet(Block, true); }
    void HideBlock() { setActiveIfSet(Block, false); }
    int GetStepIndex() const;
    /// The rating level of a number of first-attempt medals: 0 best to 3.
    static int RatingLevel(int firstMedals);
    void PlayNarration(Shared<AudioClip> clip) { play(NarrationAudio, std::move(clip)); }
    void PlaySound(Shared<AudioClip> clip) { play(Audio, std::move(clip)); }
    void PlaySound2(Shared<AudioClip> clip) { play(Audio2, std::move(clip)); }
    void PlayLoopSound(Shared<AudioClip> clip) { play(LoopAudio, std::move(clip)); }
    void StopLoopSound(Shared<AudioClip> clip);
    void StopSound(Shared<AudioClip> clip);

    int ZoomState() const { return zoom_state; }
    int SelectedCreature() const { return select_vc; }
    const List<int>& MedalCounts() const { return medal_counts; }

private:
    void start() override;
    static void play(const Ref<AudioSource>& source, Shared<AudioClip> clip);
    // Both conditions matter: the index must lie in 0 to vc_cnt - 1 and a zoom state must be set.
    // The initial -1 values fail both.
    bool chosen() const { return select_vc >= 0 && select_vc < vc_cnt && zoom_state >= 0; }
    Ref<VirtualCreature_m210001010> creature(int index) const;
    void pointSwipeAt(const Ref<C_RotateModel>& model);
    void setLostPose(Vec3 position, Vec3 rotation);
    bool allSaved() const;

    // popup_select_vc is kept apart from select_vc, the creature on display.
    int select_vc = -1, popup_select_vc = -1, vc_cnt = 12, zoom_state = -1;
    List<int> medal_counts = {0, 0, 0};
    bool microscope_on = false, sun_on = false, wait_counting_medal = false;

    VQ_EXPOSE(Manager3_m210001010, MarkerFree, VirtualCreatures, SelectVirtualCreatures, Step1s, Step2s,
              Step1Microscopes, Step2Microscopes, QuizPopup, TablePopup, ZoomGroup, GoTableHides, RRTCreatures, Block,
              TopGuideUI, AllGroup, SelectRotateGroup, ZoomInButton, ZoomOutButton, GuidePopup, ShowTableButton,
              ShowTableCompleteButton, TableResultButton, ButtonGroup, PrevButton, SunLight, MicroscopeOver, SunOver,
              MicroscopeGroup, VirtualCreaturePopup, SelectHandGuide, RRTGroup, CompletePopup, FinishPopup,
              PopupMedalIcon, QuizEmojiText, QuizEmojiIcon, FinishPopupText, FinishPopupIcon, QuizEmojiTween,
              QuizEmojiTextTextures, QuizEmojiIconTextures, MedalTextures, FinishTextTextures, FinishIconTextures,
              CatchVCreature, RRTGuide, RRTRotate, Rotate, SwipeManager, ShowTableBlink, TopMedalCounts,
              FinishPopupMedalCounts, Narration_1, TouchSound, QuizSelectSound, QuizSelectEffectSound, SunSound,
              CatchSound, ResultSound, MedalSound, FinishNarrations, NarrationAudio, LoopAudio, Audio, Audio2,
              LostPositionNor, LostRotationNor, LostPositionMicro, LostRotationMicro, MedalPopupTime, StartContent,
              ClickPrevButton, ClickMicroscopeButton, ClickSunButton, ClickZoomInButton, ClickZoomOutButton,
              ClickShowTableButton, ClickCompleteShowTableButton, ClickShowTableResultButton,
              ClickVirtualCreaturPopupYes, CloseVirtualCreaturPopup)
};

}  // namespace vq::app::m210001010
