#pragma once

#include "frameworks/scenario/vr_control.h"

/// The chapter pieces that several lessons place: information cards, answer buttons, quizzes, the ending screens,
/// the avatar choice, image changers and the scanner highlight.
namespace vq::app::scenario {

/// A column of closed cards: opening one shows its detail, plays its narration and moves the others apart; after the
/// second card the scenario goes on.
class Comm_info : public UiGamePanel {
public:
    String GotoGroupKey;
    List<Ref<Node>> InfoList;
    List<Ref<Button>> Buttons;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clips;
    /// Each opened card earns `pointsPerCard` when it opens; otherwise that once, after the last card's narration.
    bool pointsOnEachCard = true;
    int pointsPerCard = 30;
    int cardsToFinish = 2;     ///< the openings after which the script goes on
    float afterNarration = 3;  ///< seconds after a card's narration before the next choice
    bool popupOnOpen = false;  ///< the pop-up sound when the board opens for choosing
    /// Each opened card earns `pointsPerCard` after its narration and pause, before the next choice; this wins over
    /// `pointsOnEachCard`.
    bool pointsAfterEachNarration = false;

    void AllClose();
    void AllButtonsSet(bool on);
    void OpenUI(int n);
    void OnClickButton(int i);
    Routine Info(int i);
    void ReOrder1() override;

private:
    void start() override;

    List<Ref<Node>> OpenObjects;
    List<Ref<Node>> CloseObjects;
    List<Vec3> PositionObjects;
    float offsetY1 = 0.22f;
    float offsetY2 = 0.15f;
    int score = 0;

    VQ_EXPOSE(Comm_info, GotoGroupKey, InfoList, Buttons, AudioObject1, clips, pointsOnEachCard, pointsPerCard,
              cardsToFinish, afterNarration, popupOnOpen, pointsAfterEachNarration, OnClickButton)
};

/// Answer buttons: the right one scores and goes on, a wrong one costs 10 and stays open.
class Comm_Buttons : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> CommButtons;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;

    void AllButtonsSet(bool on);
    void OnClickRight();
    void OnClickWrong();
    void ReOrder1() override;

private:
    void start() override;

    List<Ref<Button>> Buttons;

    VQ_EXPOSE(Comm_Buttons, GotoGroupKey, CommButtons, arm, AudioObject1, OnClickRight, OnClickWrong)
};

/// The sum of the lesson: mission, quiz, total and a grade picture.
class TotalScoreUI : public UiWorldPanel {
public:
    Ref<Text> txtMission;
    Ref<Text> txtQuiz;
    Ref<Text> txtTotal;
    Ref<Image> imgGrade;
    List<Shared<Texture>> sprGrades;
    int grade1From = 400;  ///< the total from which the middle grade shows
    int grade2From = 520;  ///< the total from which the top grade shows

    static int gradeOf(int total, int grade1From, int grade2From);

private:
    void start() override;

    VQ_EXPOSE(TotalScoreUI, txtMission, txtQuiz, txtTotal, imgGrade, sprGrades, grade1From, grade2From)
};

/// The pupil's job licence: OK puts the chosen avatar on it, Cancel leaves it without a picture; then the
/// completion mark, and the scenario goes on.
class UILicense : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey1;
    Ref<Node> trButtons;
    Ref<Image> licenseImage;
    Ref<Image> imgPicture;
    Ref<Image> imgComplete;
    List<Shared<Texture>> sprAvatars;
    Ref<AudioSource> audioChannel;
    Shared<AudioClip> audioClick;
    Shared<AudioClip> audioClipCon;
    Vec3 declinePosition = Vec3(0, 0, 1.5f);  ///< where the card goes, in the world, after Cancel
    float declineScale = 1;  ///< the card's scale there, nearer the eyes than its board, to be seen whole in each eye

    void OnClickOk();
    void OnClickCancel();
    Routine ShowComplete1();
    Routine ShowComplete2();
    void InitOrder() override { notImplemented("UILicense.InitOrder"); }
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("UILicense.ReOrder2"); }
    void ReOrder3() override { notImplemented("UILicense.ReOrder3"); }

private:
    Routine complete();

    VQ_EXPOSE(UILicense, GotoGroupKey1, trButtons, licenseImage, imgPicture, imgComplete, sprAvatars, audioChannel,
              audioClick, audioClipCon, declinePosition, declineScale, OnClickOk, OnClickCancel)
};

/// Switches from one picture to the other after `ChangeTile` seconds.
class UIConnect : public UiWorldPanel {
public:
    List<Ref<Image>> image;
    float ChangeTile = 2;

    Routine ChangeUI();

private:
    void start() override { run(ChangeUI()); }

    VQ_EXPOSE(UIConnect, image, ChangeTile)
};

/// What the three quizzes share: the points, the sound, the robot's reaction and the jump after the right answer.
class QuizPanel : public UiGamePanel {
public:
    bool QuizScore = false;
    String GotoGroupKey;
    int result = 2;
    int wrongScore = -10;
    int correctScore = 50;
    Ref<Animator> animFuture;
    Ref<AudioSource> audioObject;
    List<Shared<AudioClip>> clipAnswers;

    void OnClickAnswer(int number) { run(answer(number)); }
    void OnShow() override {}

protected:
    Routine answer(int number);
    virtual void lockAnswers() = 0;
    virtual void showChosen(int /*number*/, bool /*chosen*/) {}
    virtual bool robotReacts() const { return true; }
    virtual String reaction(bool right) const;

private:
    VQ_EXPOSE(QuizPanel, QuizScore, GotoGroupKey, result, wrongScore, correctScore, animFuture, audioObject,
              clipAnswers, OnClickAnswer)
};

/// An O/X quiz whose answers are two objects with colliders.
class OXQuizPanel : public QuizPanel {
public:
    Ref<Image> Hint;
    List<Ref<Node>> OXObject;
    float HitObjectTimeLimit = 2.5f;
    /// The hint's popup sound plays also without a hint picture.
    bool hintSoundAlways = false;

    void setAnswerColliders(bool on);

protected:
    Routine hint();
    void lockAnswers() override { setAnswerColliders(false); }
    String reaction(bool right) const override { return right ? "Future_OX_Right" : "Future_OX_Wrong"; }

private:
    VQ_EXPOSE(OXQuizPanel, Hint, OXObject, HitObjectTimeLimit, hintSoundAlways)
};

/// The O/X quiz answered by resting the view's centre on an answer for longer than `HitObjectTimeLimit`.
class UIQuizOX : public OXQuizPanel {
private:
    void start() override;
    void update() override;
    void releaseBar();
    void select(Ref<Node> object);

    Ref<Node> CurrentHitObject;
    float hitTime = 0;

    VQ_EXPOSE(UIQuizOX)
};

/// The O/X quiz answered by the click controls of its answers, open 1 s after it first runs.
class UIQuizOX_button : public OXQuizPanel {
private:
    void start() override;
    Routine open();

    VQ_EXPOSE(UIQuizOX_button)
};

/// A multiple-choice quiz: buttons sending their numbers from 1.
class UIQuizSimple : public QuizPanel {
public:
    bool robotAction = false;
    List<Ref<Button>> btnAnswers;
    List<Ref<Image>> imgAnswers;
    List<Shared<Texture>> sprNormals;
    List<Shared<Texture>> sprHighlights;
    Ref<Node> robotPlace;  ///< where the robot stands beside it, turned with it

    /// In the viewer it opens whole in each eye, turned as little as will do to where the head was left, and the
    /// robot's place beside it with it.
    void OnShow() override;

protected:
    void lockAnswers() override;
    void showChosen(int number, bool chosen) override;
    bool robotReacts() const override { return robotAction; }
    String reaction(bool right) const override { return right ? "Future_Quiz_Right" : "Future_Quiz_Wrong"; }

private:
    float turned_ = 0;  // to the side, from where it was made
    Routine keepTheRobotBeside(Vec3 was);

    VQ_EXPOSE(UIQuizSimple, robotAction, btnAnswers, imgAnswers, sprNormals, sprHighlights, robotPlace)
};

/// Two pictures in turn, `ChangeTile` seconds each, from its first run until its node is switched off.
class UIChangeImageLoop : public UiWorldPanel, public IUnitOrder {
public:
    Ref<Image> img;
    Shared<Texture> imgPicture1;
    Shared<Texture> imgPicture2;
    float ChangeTile = 1;
    Ref<AudioSource> audioChannel;
    Shared<AudioClip> ChangeAudio;

    void InitOrder() override { LoopOnFlag = true; }
    void ReOrder1() override { notImplemented("UIChangeImageLoop.ReOrder1"); }
    void ReOrder2() override { notImplemented("UIChangeImageLoop.ReOrder2"); }
    void ReOrder3() override { notImplemented("UIChangeImageLoop.ReOrder3"); }

private:
    void start() override;
    void onDisable() override { LoopOnFlag = false; }
    Routine loop();

    bool LoopOnFlag = false;

    VQ_EXPOSE(UIChangeImageLoop, img, imgPicture1, imgPicture2, ChangeTile, audioChannel, ChangeAudio)
};

/// Changes its picture once, `ChangeTile` seconds after its first run, with a sound if it has one.
class UIChangeImage : public UiWorldPanel {
public:
    Ref<Image> imgPicture;
    List<Shared<Texture>> spr;
    float ChangeTile = 2;
    Ref<AudioSource> audioChannel;
    Shared<AudioClip> ChangeAudio;

private:
    void start() override;
    Routine change();

    int sprNum = 0;

    VQ_EXPOSE(UIChangeImage, imgPicture, spr, ChangeTile, audioChannel, ChangeAudio)
};

/// Blinks between two images once a second, from cue 1 (or its first run, with `SwitchOnFlag`).
class SwitchImage : public UiGamePanel {
public:
    Ref<Image> imageOff;
    Ref<Image> imageOn;
    bool SwitchOnFlag = false;

    void ReOrder1() override;

private:
    void start() override;
    void onDisable() override { SwitchOnFlag = false; }
    Routine GlassesOn();

    VQ_EXPOSE(SwitchImage, imageOff, imageOn, SwitchOnFlag)
};

/// Makes a 3D object blink between an effect set and a normal set of materials.
class ObjectActiveSimpleEffect : public Component {
public:
    float Interval = 0.5f;
    String EffectShade = "Sprites/Default";

    void ActiveEffect(bool b);

private:
    void start() override;
    Routine blink();

    List<Shared<Material>> currentMaterials;
    List<Shared<Material>> effectMaterials;
    bool EffectOnFlag = false;

    VQ_EXPOSE(ObjectActiveSimpleEffect, Interval, EffectShade, ActiveEffect)
};

class ScannerObject;

/// A second material blink. By default it only carries its settings and `ActiveEffect` only clears its flag; with
/// `blinks` it lays emission (or `EffectShade`) copies of its materials over the object every `Interval` seconds while
/// its flag is set, always ending on the normal copies. With `scans` it switches the sweep of its node's scanner, and
/// off when disabled.
class ObjectActiveSimpleEffect2 : public Component {
public:
    float Interval = 0.5f;
    String OrgShade = "Org";
    String EffectShade = "Standard_Emission";
    Color EmissionColor;
    List<Shared<Material>> currentMaterials;
    List<Shared<Material>> effectMaterials;
    bool EffectOnFlag = false;
    bool blinks = false;
    bool scans = false;

    void ActiveEffect(bool b);
    void SetActiveMaterials();

private:
    void start() override;
    void onDisable() override;
    Routine EffectOn();
    Ref<scenario::ScannerObject> scanner();

    VQ_EXPOSE(ObjectActiveSimpleEffect2, Interval, OrgShade, EffectShade, EmissionColor, EffectOnFlag, blinks, scans,
              ActiveEffect)
};

/// Sets the volume of a film's sound when it wakes.
class VideoVulume : public Component {
public:
    float Volume = 1;
    Ref<VideoPlayer> videoPlayer;

private:
    void wake() override {
        if (videoPlayer) videoPlayer->volume = Volume;
    }

    VQ_EXPOSE(VideoVulume, Volume, videoPlayer)
};

class UiAvatarInfo;

/// The list of avatars.
class UiSelectAvatar : public UiWorldPanel {
public:
    Ref<UiAvatarInfo> uiAvatarInfo;

    void OnClickAvatar(int number);

private:
    VQ_EXPOSE(UiSelectAvatar, uiAvatarInfo, OnClickAvatar)
};

/// One avatar with its picture and voice; OK stores it and goes on, otherwise back to the list after 8.5 s.
class UiAvatarInfo : public UiWorldPanel {
public:
    String GotoGroupKey;
    List<Ref<Node>> goAvartars;
    List<Shared<Texture>> sprInfos;
    List<Shared<AudioClip>> clips;
    Ref<Image> imgInfo;
    Ref<UiWorldPanel> uiSelectAvatar;
    Ref<AudioSource> audioSource;
    Ref<Button> btnOk;

    using UiPanel::Show;
    void Show(int number);
    void OnClickOk();

private:
    Routine timeOut();

    int _number = 0;

    VQ_EXPOSE(UiAvatarInfo, GotoGroupKey, goAvartars, sprInfos, clips, imgInfo, uiSelectAvatar, audioSource, btnOk,
              OnClickOk)
};

/// Blinks between two images, switching in the first frame past 0.5 s.
class UiFuelInfo : public UiWorldPanel {
public:
    Ref<Image> image1;
    Ref<Image> image2;

    void OnShow() override {}

private:
    void start() override;
    void update() override;

    float _actionTime = 0;

    VQ_EXPOSE(UiFuelInfo, image1, image2)
};

/// Lays a sweeping-light scan over the materials of its object, 30 updates a second while it runs.
class ScannerObject : public Component {
public:
    enum class ScanMode { SCAN_Off = 0, SCAN_ON = 1 };
    enum class FxType {
        FT_None = 0,
        FT_Additional = 1,
        FT_TransparencyAdd = 2,
        FT_TransparencyBlend = 3,
        FT_TransparencyTextured = 4,
        FT_TransparencyStripe = 5
    };

    FxType m_FxType = FxType::FT_None;
    ScanMode m_ScanMode = ScanMode::SCAN_Off;
    Vec4 m_Dir = Vec4(1, 0, 0, 0);
    float m_Amplitude = 1;
    float m_Exp = 3;
    float m_Interval = 20;
    float m_Speed = 10;
    String m_Standard;
    String m_Transparency;
    String m_TransparencyTextured;
    String m_TransparencyStripe;
    Color m_Color = Color(1, 0, 0, 1);
    Shared<Texture> m_StripeTex;
    float m_StripeWidth = 0.1f;
    float m_StripeDensity = 5;
    FxType m_CurrFxType = FxType::FT_None;
    Ref<Renderer> m_Rd;
    List<String> m_BackupShaders;
    bool scaneActive = false;

    void ScaneActive(bool b);
    void Initialize();
    void ApplyFx(FxType ft);
    void UpdateSelfParameters();
    void SetMaterialsFloat(const String& name, float f);
    void SetMaterialsVector(const String& name, Vec4 v);
    void ApplyDirectionalScan(Vec4 dir);
    void ApplySphericalScan();

private:
    void start() override;
    Routine scan();
    void scanUpdate();

    VQ_EXPOSE(ScannerObject, m_FxType, m_ScanMode, m_Dir, m_Amplitude, m_Exp, m_Interval, m_Speed, m_Standard,
              m_Transparency, m_TransparencyTextured, m_TransparencyStripe, m_Color, m_StripeTex, m_StripeWidth,
              m_StripeDensity, scaneActive, ScaneActive)
};

/// The last chapter: the total score, the skills, the class, the licence card and the connection screen, then the
/// lesson's end. Lessons differ in the robot's triggers, the pause before the licence's line and a hologram that goes
/// behind the curtain.
class EndingFrame : public ChapterFrame {
public:
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<UIChangeImage> Skill01;
    Ref<UiWorldPanel> Class;
    Ref<scenario::TotalScoreUI> TotalScoreUI;
    Ref<scenario::UILicense> UILicense;
    Ref<scenario::UIConnect> UIConnect;
    Ref<Node> HoloObject;       ///< none: nothing more goes behind the curtain
    List<String> triggers;      ///< the robot's five lines: score, skills, class, licence, goodbye
    float licenceLineWait = 0;  ///< seconds between the licence's trigger and its line
    /// Opens on the curtain with the rig's main music and, after half a second, a rise not waited for.
    bool curtainOpening = false;
    String selectModeScene = "SelectMode";
    String blackMaterial = "Sphere_Black";  ///< the key of the spheres' look behind the connection screen

    void ScenarioData() override;

private:
    VQ_EXPOSE(EndingFrame, Org01, Quiz01, Skill01, Class, TotalScoreUI, UILicense, UIConnect, HoloObject, triggers,
              licenceLineWait, curtainOpening, selectModeScene, blackMaterial)
};

/// The first chapter after the opening film: a narration over a blinking board, the robot's welcome, the choice of an
/// avatar and the robot's question before the next scene. Lessons differ in their four lines (`lines`: the opening,
/// the welcome, the call to choose, the question), the robot's two triggers and the scene that follows.
class WelcomeChapterFrame : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> AvatarTrans;
    Ref<UiPanel> InfoUI_small;
    Ref<Node> InfoUI;
    Ref<UiSelectAvatar> AvatarList;
    List<String> lines;       ///< the keys of the four narrations
    List<String> triggers;    ///< the robot's welcome and question
    String nextScene;         ///< the path of the scene that follows
    float afterInfoWait = 1;  ///< seconds after the board's last flash before the robot comes

    void ScenarioData() override;
    /// Appends the board's commands: the small board flashes, the large one shows for 4 s, the small one flashes.
    void ScheduleInfoBoard();

private:
    VQ_EXPOSE(WelcomeChapterFrame, OrgTrans, AvatarTrans, InfoUI_small, InfoUI, AvatarList, lines, triggers, nextScene,
              afterInfoWait)
};

}  // namespace vq::app::scenario
