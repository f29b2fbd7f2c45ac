#pragma once

#include "lessons/m21/m210002061/court_kit.h"

namespace vq::app::m210002061 {

/// The voice of the civil trial: one source, five clip lists, and the watchers that report a clip's end.
class Civil_SoundManager : public ClipEndWatcher {
public:
    static Ref<Civil_SoundManager> Instace() { return sceneInstance(instance); }

    List<Shared<AudioClip>> Common_Audio = List<Shared<AudioClip>>::filled(4),
                            Civil_JudgeSide = List<Shared<AudioClip>>::filled(57),
                            Civil_ProsecutorSide = List<Shared<AudioClip>>::filled(89),
                            Civil_LawyerSide = List<Shared<AudioClip>>::filled(86),
                            Civil_NewClip = List<Shared<AudioClip>>::filled(2);

    void CommonPlay(int n) { play(Common_Audio, n); }
    void NewClipPlay(int n) { play(Civil_NewClip, n); }
    void JudgeSide_Play(int n) { play(Civil_JudgeSide, n); }
    void ProsecutorSide_Play(int n) { play(Civil_ProsecutorSide, n); }
    void LawyerSide_Play(int n) { play(Civil_LawyerSide, n); }
    void StopAudio() { audioSource->stop(); }
    void InitAction();
    void SetCallback2(Callback<> callback) { store(std::move(callback)); }
    /// Keeps nothing: a step moves on at a clip's end only through `CheckAudioState`.
    void SetCallback(Callback<>) {}

private:
    void start() override { prepareSource(); }
    void play(const List<Shared<AudioClip>>& list, int n);

    static inline PerLesson<Ref<Civil_SoundManager>> instance;

    VQ_EXPOSE(Civil_SoundManager, Common_Audio, Civil_JudgeSide, Civil_ProsecutorSide, Civil_LawyerSide, Civil_NewClip,
              CommonPlay, NewClipPlay, JudgeSide_Play, ProsecutorSide_Play, LawyerSide_Play, StopAudio, InitAction)
};

/// The civil trial: the step objects of the three courses, the state the steps share, the menus and the reset.
/// Step objects are named like the steps, and found by those names.
class Civil_Scene : public Component {
public:
    static Ref<Civil_Scene> Instance() { return sceneInstance(instance); }

    bool bDialog = false;
    List<Shared<Texture>> dialogSprites = List<Shared<Texture>>::filled(2);
    Ref<Teleport_Manager> teleport;
    Ref<Node> judge_Menu, lawyer_Menu, prosecutor_Menu, common_Menu;
    Ref<Node> Common;
    int roleNumber = 0;
    int tutorial_num = 0;
    List<Shared<Texture>> insertImg = List<Shared<Texture>>::filled(6);
    List<Shared<Texture>> eviSprites = List<Shared<Texture>>::filled(2);
    // The judge's decisions.
    int position = 0;
    List<bool> selectOP1 = List<bool>::filled(4), selectOP2 = List<bool>::filled(4);
    List<bool> responsible = List<bool>::filled(2);
    List<int> respon_ratio = List<int>::filled(2);
    // The plaintiff's counsel's progress.
    int sceneIndex = 0;
    List<bool> opinion = List<bool>::filled(3);
    List<int> selectChoice = List<int>::filled(2);
    int pr_result = 0;
    // The defendant's counsel's progress.
    int lw_SceneIndex = 0;
    List<bool> lw_Opinion = List<bool>::filled(2);
    List<int> lw_selectChoice = List<int>::filled(2);
    int lw_Result = 0;
    /// The step objects of each course, in their order.
    List<Ref<Node>> judgeSteps, prosecutorSteps, lawyerSteps;

    /// The step object of that name, in any course.
    Ref<Node> step(StringView name) const;
    void showStep(StringView name) const { step(name)->show(); }

    void Start_Civil() { Common->show(); }
    void ClickMenu(bool flag);
    void ALLRESET();

private:
    void start() override { tutorial_num = 0; }

    static inline PerLesson<Ref<Civil_Scene>> instance;

    VQ_EXPOSE(Civil_Scene, bDialog, dialogSprites, teleport, judge_Menu, lawyer_Menu, prosecutor_Menu, common_Menu,
              Common, roleNumber, tutorial_num, insertImg, eviSprites, position, selectOP1, selectOP2, responsible,
              respon_ratio, sceneIndex, opinion, selectChoice, pr_result, lw_SceneIndex, lw_Opinion, lw_selectChoice,
              lw_Result, judgeSteps, prosecutorSteps, lawyerSteps, Start_Civil, ClickMenu, ALLRESET)
};

/// The opening pages: intro, choice of role, the chosen role, its description and the tutorial.
class New_CivilCommon : public Component {
public:
    Ref<Node> obj_00, obj_01, obj_02, obj_03, tutorial;
    Ref<Image> roleImg, roleDesImg;
    List<Shared<Texture>> roleSprite = List<Shared<Texture>>::filled(3),
                          roleDescrip_Sprite = List<Shared<Texture>>::filled(3);

    void Next_S01();
    void Next_S02(int role);
    void Next_S03();
    void SetTutorial();
    void GoPlay();

private:
    void onEnable() override;

    VQ_EXPOSE(New_CivilCommon, obj_00, obj_01, obj_02, obj_03, tutorial, roleImg, roleDesImg, roleSprite,
              roleDescrip_Sprite, Next_S01, Next_S02, Next_S03, SetTutorial, GoPlay)
};

/// The tutorial's two pages.
class Civil_Tutorial : public Component {
public:
    Ref<Node> First_Tutorial, Second_Tutorial;

    void Click_First() { First_Tutorial->show(), Second_Tutorial->hide(); }
    void Click_Second() { First_Tutorial->hide(), Second_Tutorial->show(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    VQ_EXPOSE(Civil_Tutorial, First_Tutorial, Second_Tutorial, Click_First, Click_Second)
};

/// One line of a course: its clip, the figures' states at its start and at its clip's end, the inset, the label and
/// the text. A figure state is written "Figure/State".
struct CourseLine {
    int clip = 0;
    String list;  ///< "" for the course's own clip list, or "new", "common", "judge", "prosecutor", "lawyer"
    List<String> play, end;
    String inset;  ///< "" unchanged, "hide", "insert N" or "evi N"
    String label;  ///< "" keeps the last one
    String text;
    float insetLater = 0;  ///< seconds until `insetThen` replaces the inset, even after the pupil went on
    String insetThen;
    /// The text from the side's dialogue file instead of `text`, when 0 or more.
    int line = -1;
    /// Seconds before the clip plays (and its end is watched); a press or leaving the step drops it.
    float delay = 0;
    /// The stored clip-end callback is cleared, the clip that plays stopped, before the line.
    bool clear = false, stop = false;
    /// Further pictures after seconds: "insert N", "hide", "show" (the picture it holds) or "sprite N" (set, unshown).
    List<String> later;
    /// The scene title shown with the line, when 0 or more.
    int title = -1;
    /// The step moves on by itself when this line's clip ends.
    bool endNext = false;
    /// Objects of the step shown and hidden with the line, by their paths below it.
    List<String> shows, hides;

    VQ_EXPOSE(CourseLine, clip, list, play, end, inset, label, text, insetLater, insetThen, line, delay, clear, stop,
              later, title, endNext, shows, hides)
};

/// How a step leaves after its last line, and what it asks of the scene on the way.
struct CourseLeave {
    bool stop = false;
    List<String> play;
    String next;
    bool hideInset = false;

    VQ_EXPOSE(CourseLeave, stop, play, next, hideInset)
};

/// One dialogue step of a course: its lines and how it leaves. `first` marks a course's first step, `resets` names
/// the shared state it starts afresh, `hidden` the states that it leaves pending when its object is hidden, and
/// `clipEndNext` a step that also moves on when a line's clip ends.
struct CourseStep {
    bool first = false;
    String resets;
    List<CourseLine> lines;
    CourseLeave leave;
    List<String> hidden;
    bool clipEndNext = false;
    /// Names a value of the shared state: the step then plays the entry "NAME#VALUE" of the table instead.
    String by;
    /// The stored clip-end callback is kept when the step opens; the clip that plays is stopped then.
    bool keepsCallback = false, stopsOnEnable = false;
    /// Each press first clears the stored clip-end callback, or stops the clip.
    bool pressClears = false, pressStops = false;
    /// The figures' states as the step is hidden.
    List<String> offPlay;
    /// Objects of the step hidden and shown as it opens, by their paths below it.
    List<String> startHidden, startShown;
    /// The line and clip that the judge's button says, when 0 or more, under `judgeLabel`; it never moves the step on.
    int judge = -1;
    String judgeLabel = "재판장";
    /// A press leaves the lines' later pictures pending (in the criminal court it drops them otherwise).
    bool keepsLater = false;

    VQ_EXPOSE(CourseStep, first, resets, lines, leave, hidden, clipEndNext, by, keepsCallback, stopsOnEnable,
              pressClears, pressStops, offPlay, startHidden, startShown, judge, judgeLabel, keepsLater)
};

/// What a counsel's two questioning choices proved: the picture it shows, the outcome it gives, the summary.
struct ProofRow {
    int first = 0, second = 0;  ///< the variants chosen for the first and the second witness
    int result = 0;
    int clip = 0;
    String text;

    VQ_EXPOSE(ProofRow, first, second, result, clip, text)
};

/// The judgment of one outcome: its clip, the heading of the result panel and the judge's words.
struct JudgmentRow {
    int result = 0;
    int clip = 0;
    String heading, text;

    VQ_EXPOSE(JudgmentRow, result, clip, heading, text)
};

/// The table of one course: the clip list its lines play from, its steps by name, and for a counsel's course the
/// proof summaries and the judgments.
struct Course {
    String clips;  ///< "judge", "prosecutor" or "lawyer"
    String side;   ///< the dialogue file of a criminal seat's lines: "judge", "prosecutor" or "lawyer"
    Map<String, CourseStep> steps;
    String summary;  ///< the moderator's opening of the proof summary
    List<ProofRow> proof;
    List<JudgmentRow> judgments;

    VQ_EXPOSE(Course, clips, side, steps, summary, proof, judgments)

    /// The course of that file in the shipped streaming folder, read once. A missing or broken file is logged and
    /// gives an empty course.
    static const Course& named(const String& file);
};

/// Says the lines of one step of a course table, a line a press, and then hands on to the next step.
class DialogStep : public Component {
public:
    String course;           ///< file of the course table
    String court = "civil";  ///< "civil" or "criminal": whose voice, figures, pictures and steps
    String stepName;         ///< its entry in the table; "" for the object's name
    Ref<Button> dialogBtn;
    Ref<Node> dialogBox;
    Ref<Text> role, dialog;
    Ref<Image> subImg;
    Ref<Node> tipImg;
    Ref<Image> sceneName_Img;
    List<Shared<Texture>> sceneName_Sprites;
    List<Shared<Texture>> pictures;  ///< the step's own pictures, for the inset "own N"
    int dialogIndex = 0;

    void Click_Next();
    void TurnDialogBox();
    void Click_Tip(bool type);
    void Click_Judge_Btn();

    /// The table's entry, with the variant that the shared state picks.
    const CourseStep& table() const;

private:
    void onEnable() override;
    void onDisable() override;
    void say(const CourseLine& line, const String& clips);
    void voice(const CourseLine& line, const String& clips);
    void setInset(const String& inset);
    void leave();
    Routine laterInset(float delay, String inset);
    Routine laterVoice(CourseLine line, String clips);
    bool criminal() const { return court == "criminal"; }
    ClipEndWatcher& sound() const;
    void states(const List<String>& list) const;
    bool& dialogShown() const;
    void clearCallback() const;
    void setShown(const List<String>& paths, bool shown) const;

    VQ_EXPOSE(DialogStep, course, court, stepName, dialogBtn, dialogBox, role, dialog, subImg, tipImg, sceneName_Img,
              sceneName_Sprites, pictures, dialogIndex, Click_Next, TurnDialogBox, Click_Tip, Click_Judge_Btn)
};

/// Plays a clip of a named list on the civil sound manager; the course's own list when `list` is empty.
void playCivilClip(const String& list, const String& courseClips, int clip);
/// Plays each "Figure/State" on the civil court, or on the one named.
void playStates(const List<String>& states, CourtType court = CourtType::Civil);
/// The presiding judge says a line: talking until its clip ends, with the label "재판장" (the clip already plays).
void judgeSays(Component& owner, const Ref<Text>& role, const Ref<Text>& dialog, const String& text);
/// Shows the step of that name and hides the step `from`.
void handOnStep(Component& from, StringView next);
/// The dialogue box and its toggle button as `bDialog` says, the civil one or the one given.
void applyDialogToggle(const Ref<Button>& button, const Ref<Node>& box);
void applyDialogToggle(const Ref<Button>& button, const Ref<Node>& box, bool shown);

}  // namespace vq::app::m210002061
