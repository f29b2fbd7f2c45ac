#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/flow/bases.h"
#include "common/flow/sequence.h"

namespace vq::app::e152002010 {

/// The records of the construction book, one a page.
enum class RECORD { NONE = -1, PALDAL = 0, SEOBUG = 1, BONGDON = 2, GEOJUNGGI = 3, NOGLO = 4 };
enum class PROCESS { Init = 0, NONEMarker = 1, Intro = 2, OpenBook = 3 };
/// What a routed button does.
enum class BTN_FN { Normal = 0, Left = 1, Right = 2, Apply = 3, GeoJoongGiRun = 4, NogloRun = 5, ApplyTrue = 6 };

class Book;
class NarrationManager;
class ScenarioManager;
class StoryOne;

/// A page's model and the two pictures of the notebook under it.
struct ViewSet {
    String MEMO;
    Shared<Material> ImgA, ImgB;
    Ref<Node> obj;
    VQ_EXPOSE(ViewSet, MEMO, ImgA, ImgB, obj)
};

/// Narrations with their subtitles: the intro, then one set a page.
struct AudioClipSet {
    String MENO;
    List<Shared<AudioClip>> narrations;
    List<String> subtitle;
    VQ_EXPOSE(AudioClipSet, MENO, narrations, subtitle)
};

/// The scene's objects, for every class of the lesson.
class AR_DATA : public Component {
public:
    static inline Ref<AR_DATA> instance;

    Ref<ScenarioManager> scenarioManager;
    Ref<StoryOne> storyOne;
    bool isTracking = false;
    List<Ref<Node>> initBooks;  ///< entry 1 opens
    Ref<Book> book;
    List<ViewSet> viewSet;    ///< a page each
    bool isApplyRun = false;  ///< a model rises or sinks
    List<AudioClipSet> audioClipSets;
    Ref<NarrationManager> narrationManager;
    Ref<Node> geojunggi, noglo;
    List<Ref<Animator>> Ani_Geojunggi, Ani_Noglo;
    Ref<Node> BtnGeojunggi, BtnNoglo;
    Ref<Node> UI_Btn_TransparencyApply;
    Ref<Node> ARContentClose;
    Ref<Node> LeftArrow, RightArrow, LeftArrow_Add, RightArrow_Add;
    Ref<Node> Btn_OK, ContentRestartBtn;
    Ref<Node> UI_Subtitles;

    /// Switches the subtitle bar on with that text.
    void showSubtitle(const String& text);

private:
    void start() override;
    void update() override;
    void onDestroy() override {
        if (instance == this) instance = {};
    }

    VQ_EXPOSE(AR_DATA, scenarioManager, storyOne, isTracking, initBooks, book, viewSet, isApplyRun, audioClipSets,
              narrationManager, geojunggi, noglo, BtnGeojunggi, BtnNoglo, UI_Btn_TransparencyApply, ARContentClose,
              LeftArrow, RightArrow, LeftArrow_Add, RightArrow_Add, Btn_OK, ContentRestartBtn, UI_Subtitles)
};

/// Turns the book's pages, raises and lowers the page's model, and leads the page's own controls.
class ScenarioManager : public Component {
public:
    RECORD Sequence = RECORD::PALDAL;
    RECORD preSequence = RECORD::NONE;
    bool isBookPlay = false;
    int sign = 1, preSign = 1;
    float normalizedTime = 0;
    float EndTime = 0;
    bool isApplySwitch = false;
    bool isOneRun = false;  ///< run the narration control on the next frame
    Ref<Node> palbalBtnObject, seobugBtnObject, bongdonBtnObject;
    List<Ref<Node>> pabalPartObject;
    Ref<Node> seobugPartObject;
    Ref<Node> paldalBeforeAfterImage;
    Ref<Node> GeoJoongiAndNolgo;
    Ref<Node> geojoongiAnNolgoCloseBtn;

    PROCESS Process() const { return process_; }
    void setProcess(PROCESS process);

    void TouchMaster(BTN_FN fnType, Ref<Node> obj);
    void ApplyModel(bool isApply);
    void LeftSequence();
    void RightSequence();
    void Rewind();
    void ChangeRecord();
    void GeoJoongGiRun();
    void NogloRun();
    void OnClickGeoJoongiAndNolgo();
    void OnClickGeoJoongiAndBolgoAniStop();
    void OnClickSeobugPartHide();
    void OnClickPadalRestore();
    void OnClickCamHomePosition();
    void ContentRestart();

private:
    void start() override { setProcess(PROCESS::NONEMarker); }
    void update() override;
    void OnProcessChange();
    Routine BookAniControl(float endTime, int direction);
    Routine NarrationPlayControl();
    Routine CoPaldalRestore();
    Routine coGeoJoongiAndNolgo();
    void arrowsFor(bool turning);
    Ref<Animator> bookAnimator() const;

    PROCESS process_ = PROCESS::Init;
    SequenceSlot CoGeoJoongiAndNolgo;

    VQ_EXPOSE(ScenarioManager, isBookPlay, sign, preSign, normalizedTime, EndTime, isApplySwitch, isOneRun,
              palbalBtnObject, seobugBtnObject, bongdonBtnObject, pabalPartObject, seobugPartObject,
              paldalBeforeAfterImage, GeoJoongiAndNolgo, geojoongiAnNolgoCloseBtn, ApplyModel, LeftSequence,
              RightSequence, OnClickGeoJoongiAndNolgo, OnClickGeoJoongiAndBolgoAniStop, OnClickSeobugPartHide,
              OnClickPadalRestore, OnClickCamHomePosition, ContentRestart)
};

/// Routes its button's click to the scenario with what the button does.
class BtnMaster : public Component {
public:
    int FnType = 0;  ///< a `BTN_FN`

    void Touch(int fnType, Ref<Node> obj);

private:
    void start() override;

    VQ_EXPOSE(BtnMaster, FnType)
};

/// The marker's story: whether its content shows, and whether the book must find its page again.
class StoryOne : public StoryPlay {
public:
    bool preStop = false;
    bool isTracking = false;
    bool RePlayMark = false;

    void Play() override;
    void Stop() override;

private:
    VQ_EXPOSE(StoryOne, preStop, isTracking, RePlayMark)
};

/// Shows the common controls when the lesson starts.
class Start : public Component {
public:
    Ref<Node> CommonUI;

private:
    void start() override { CommonUI->show(); }

    VQ_EXPOSE(Start, CommonUI)
};

class Chapter_00;
class Chapter_01;
class Chapter_02;
class Chapter_03;
class Chapter_04;

/// The page book: its page animation, and the fade that hides it while a model stands on the notebook.
class Book : public Component {
public:
    enum class RenderingMode { Opaque = 0, Fade = 1 };

    Ref<Animator> animator;
    List<Shared<Material>> defaultMaterials;  ///< the cover, then the four pages
    List<Shared<Material>> fadeMaterials;     ///< the same, able to fade
    RenderingMode renderingMode = RenderingMode::Opaque;
    Ref<MeshRenderer> meshRenderer;
    List<Ref<MeshRenderer>> skinnedMesh;
    Ref<Chapter_00> chapter_00;
    Ref<Chapter_01> chapter_01;
    Ref<Chapter_02> chapter_02;
    Ref<Chapter_03> chapter_03;
    Ref<Chapter_04> chapter_04;
    Ref<Node> touchObject;

    void FadeOut();
    void FadeIn();
    void SwapRenderingMode(int mode);
    void AnimationEvent(int) {}

private:
    void start() override;
    void putOn(const List<Shared<Material>>& materials);

    VQ_EXPOSE(Book, defaultMaterials, fadeMaterials, meshRenderer, skinnedMesh, chapter_00, chapter_01, chapter_02,
              chapter_03, chapter_04, touchObject, FadeOut, FadeIn, SwapRenderingMode, AnimationEvent)
};

/// The notebook under a raised model: its two halves unfold flat and come together, and fold back apart.
class Notes : public Component {
public:
    List<Ref<Node>> notes;  ///< the two halves first
    List<Vec3> scales;
    float xGab = 0.34f;
    Color initColor;
    List<Vec3> saveNoteLocalPos;

    void UnFold();
    void Fold();
    void GatherNote();
    void UnGatherNote();
    void FadeOut();

private:
    void start() override;

    VQ_EXPOSE(Notes, notes, xGab, UnFold, Fold, GatherNote, UnGatherNote, FadeOut)
};

/// The first chapter: the page's model rises out of the notebook and sinks back.
class Chapter_00 : public Component {
public:
    Ref<Notes> notes;
    Ref<Node> objObject00;
    Ref<Node> tfCastle;
    float yGab = 4;
    Vec3 initCastlePos;

    void Reset() { tfCastle->setLocalPosition(initCastlePos); }
    void Up();
    void Down();
    void Run() { run(coRun()); }
    void UnRun() { run(coUnRun()); }
    void Fold() { notes->Fold(); }

private:
    void start() override { initCastlePos = tfCastle->localPosition(); }
    Routine coRun();
    Routine coUnRun();

    VQ_EXPOSE(Chapter_00, notes, objObject00, tfCastle, yGab, Reset, Up, Down, Run, UnRun, Fold)
};

#define VQ_QUIET_CHAPTER(N)                                     \
    class Chapter_0##N : public Component {                     \
    public:                                                     \
        Ref<Notes> notes;                                       \
        Ref<Node> objObject0##N;                                \
        Ref<Node> tfCastle;                                     \
                                                                \
    private:                                                    \
        VQ_EXPOSE(Chapter_0##N, notes, objObject0##N, tfCastle) \
    };
/// The other chapters hold their objects and do nothing.
VQ_QUIET_CHAPTER(1)
VQ_QUIET_CHAPTER(2)
VQ_QUIET_CHAPTER(3)
VQ_QUIET_CHAPTER(4)
#undef VQ_QUIET_CHAPTER

/// An intro book: the pile that starts the intro, the single book that rises and opens, the open one.
class InitBookAni : public Component {
public:
    enum class BookType { BOOKS = 0, SINGLE = 1, OPEN = 2 };

    List<Ref<TweenAnimation>> swayleAnimations;
    int bookType = int(BookType::SINGLE);
    bool isOneRun = true;
    Ref<Node> childObject;

    void Play();
    void Change();
    void Stop();
    void BookAniStart();
    void FadeInOrgBook();
    void FadeOutOpenBook() { FadeInOrgBook(); }

private:
    void update() override;
    void StartBooksAni();

    VQ_EXPOSE(InitBookAni, swayleAnimations, bookType, isOneRun, childObject, Play, Change, Stop, BookAniStart,
              FadeInOrgBook, FadeOutOpenBook)
};

/// The pulley scene's animations wait at "Stop" until asked to play.
class NogloAnimationEvent : public Component {
public:
    List<Ref<Animator>> animators;

    void OnClickAnimationPlay();

private:
    void onEnable() override;

    VQ_EXPOSE(NogloAnimationEvent, animators, OnClickAnimationPlay)
};

/// Tilts its object with the camera while the camera looks down at less than a right angle.
class PointRotateController : public Component {
public:
    Ref<Node> CamDummy;

    float AnglesX() const { return _anglesX; }
    void setAnglesX(float x);

private:
    void update() override;

    float _anglesX = 0;

    VQ_EXPOSE(PointRotateController, CamDummy)
};

/// The intro, the pages' narrations and the models' subtitled narrations, and three added ones.
class NarrationManager : public Component {
public:
    Ref<AudioSource> audioSource;
    List<bool> isOnePlay;
    int narrationMax = 10;
    Ref<Node> BookObject, StartPanelImage;
    Ref<InitBookAni> initBook;
    Shared<AudioClip> paldalClip_01, paldalClip_02, seebugClip, lastClip;

    void Play(RECORD record, bool touch);
    void Stop();
    void AddNarrationStart(int num);
    void AddNarrationStop();

private:
    void start() override;
    Routine Player(RECORD record, bool touch);
    Routine CoAddNarration(int num);
    Routine subtitled(Shared<AudioClip> clip, String text, float margin);

    bool played_ = false;
    SequenceSlot playerSequence, CurrentNarration;

    VQ_EXPOSE(NarrationManager, narrationMax, BookObject, StartPanelImage, initBook, paldalClip_01, paldalClip_02,
              seebugClip, lastClip, AddNarrationStart, AddNarrationStop)
};

/// A viewer of pictures, one subtitle each.
class ImageStageContent : public Component {
public:
    List<Shared<Texture>> contentImageArray;
    Ref<Image> contentImage;
    Ref<CanvasGroup> panelCanvasGroup;
    List<Ref<Node>> arrowObject;  ///< back, next
    int index = 0;
    List<String> narrationText;
    Ref<Node> closeBtn;

    void OnClickShowImage();
    void OnClickHideImage();
    void OnClickImageNext();
    void OnClickImageBack();
    void SetContentImage();

private:
    VQ_EXPOSE(ImageStageContent, contentImageArray, contentImage, panelCanvasGroup, arrowObject, index, narrationText,
              closeBtn, OnClickShowImage, OnClickHideImage, OnClickImageNext, OnClickImageBack, SetContentImage)
};

/// Six sources for short sounds.
class AudioManager : public Component {
public:
    enum SoundOneShot { Touch = 0, PopUp = 1, Right = 2, Wrong = 3 };  ///< then the voices, 4 on
    static inline Ref<AudioManager> instance;

    List<Shared<AudioClip>> oneShotClipArr;

    float OneShot(int index);
    void OneShot(int index, float volume);
    void Mute(bool isMute);
    void StopOnShot();

private:
    void start() override;
    void onDestroy() override {
        if (instance == this) instance = {};
    }
    Ref<AudioSource> freeSource();

    List<Ref<AudioSource>> audioOneShotSourceArr;

    VQ_EXPOSE(AudioManager, oneShotClipArr, Mute, StopOnShot)
};

}  // namespace vq::app::e152002010
