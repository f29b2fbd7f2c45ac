#pragma once

#include "frameworks/task_runner/registry.h"
#include "frameworks/task_runner/sound_manager.h"

namespace vq::app::m211002032 {

/// The lesson's managers, each the first of its kind in the scene.
template <class T>
class Singleton : public task_runner::Singleton<T> {
public:
    static Ref<T> Inst() { return T::Instance(); }
};

class GameManager;

/// A step of the lesson: entered, run each frame, left.
class State {
public:
    virtual ~State() = default;
    virtual void Enter(Component& owner) = 0;
    virtual void Stay(Component& owner) = 0;
    virtual void Exit(Component& owner) = 0;

protected:
    GameManager* gm = nullptr;
};

/// The one object of a step, kept for the whole run.
template <class T, class Base = State>
class StepOf : public Base {
public:
    static T* inst() {
        static T step;
        return &step;
    }
};

class StateBase : public StepOf<StateBase> {
public:
    void Enter(Component& owner) override;
    void Stay(Component&) override {}
    void Exit(Component&) override {}
};

/// Rain on the land: while the finger rests on the cloud it rains and the step's water rises to its top.
class RainStep : public State {
public:
    void Enter(Component& owner) override;
    void Stay(Component& owner) override;

protected:
    struct Rain {
        float volume = 0.5f;
        const char* narration = "";
        const char* endNarration = "";
    };
    virtual Rain rain() const = 0;
    virtual void enterScene() = 0;
    virtual void startEffects() = 0;
    virtual void firstRain() = 0;
    virtual void stopEffects() = 0;
    /// Raises the water by one frame; true once the step's water has topped.
    virtual void riseWater(float dt) = 0;
    virtual void hideCaption() = 0;
    virtual void endEffects() = 0;

    void startRain();
    void stopRain();
    void stopRainAtEnd();

    bool isPlay = false;
    float startTime = 0;
    bool isEnd = false;
    bool isHold = false;
    bool isSound = false;
};

class StateA3 : public StepOf<StateA3, RainStep> {
public:
    void Exit(Component& owner) override;

private:
    Rain rain() const override { return {0.5f, "EF_Sin1_Narrtion_M02", "EF_Sin1_Narrtion_M03"}; }
    void enterScene() override;
    void startEffects() override;
    void firstRain() override;
    void stopEffects() override;
    void riseWater(float dt) override;
    void hideCaption() override;
    void endEffects() override;
};

class StateB3 : public StepOf<StateB3, RainStep> {
public:
    enum class NOW { Make, Move };
    enum class RIVER { A, B, C };
    void Exit(Component& owner) override;

    NOW now = NOW::Make;
    int cloudCnt = 0;

private:
    Rain rain() const override { return {0.1f, "EF_Sin2_Narrtion_M02", "EF_Sin2_Narrtion_M03"}; }
    void enterScene() override;
    void startEffects() override;
    void firstRain() override;
    void stopEffects() override;
    void riseWater(float dt) override;
    void hideCaption() override;
    void endEffects() override;

    RIVER river = RIVER::A;
    float TIME = 0;
    int LayerMaskCloud = int(LayerMask::named("TransparentFX").bits);
};

class StateC3 : public StepOf<StateC3, RainStep> {
public:
    void Exit(Component& owner) override;

private:
    Rain rain() const override { return {0.5f, "EF_Sin3_Narrtion_M05", "EF_Sin3_Narrtion_M06"}; }
    void enterScene() override;
    void startEffects() override;
    void firstRain() override {}
    void stopEffects() override;
    void riseWater(float dt) override;
    void hideCaption() override {}
    void endEffects() override;
};

class StateA2 : public StepOf<StateA2> {
public:
    enum class PD { Ground, Tree, Dust };
    void Enter(Component& owner) override;
    void Stay(Component& owner) override;
    void Exit(Component&) override {}

private:
    bool isPlay = false;
    PD now = PD::Ground;
};

class StateA5 : public StepOf<StateA5> {
public:
    void Enter(Component& owner) override;
    void Stay(Component& owner) override;
    void Exit(Component& owner) override;

private:
    void fell(Ref<Node> tree);

    float startTime = 0;
    int cnt = 0;
    bool isHold = false;
    bool isEnd = false;
    LayerMask LayerMaskFelling = LayerMask::named("TransparentFX");
    LayerMask LayerMaskTree = LayerMask::named("Water");
};

class StateB2 : public StepOf<StateB2> {
public:
    static inline bool ttt = false;
    void Enter(Component& owner) override;
    void Stay(Component& owner) override;
    void Exit(Component&) override {}

private:
    bool isPlay = false;
    bool isBuild = false;
};

class StateB4 : public StepOf<StateB4> {
public:
    void Enter(Component& owner) override;
    void Stay(Component& owner) override;
    void Exit(Component& owner) override;

private:
    bool isPlay = false;
};

class StateC2 : public StepOf<StateC2> {
public:
    void Enter(Component& owner) override;
    void Stay(Component&) override {}
    void Exit(Component& owner) override;

private:
    bool isPlay = false;
};

class StateC4 : public StepOf<StateC4> {
public:
    void Enter(Component& owner) override;
    void Stay(Component&) override {}
    void Exit(Component&) override {}

private:
    bool isPlay = false;
    bool isEnd = false;
    bool isSound = false;
};

/// Holds the current step and switches steps.
class GameManager : public Singleton<GameManager> {
public:
    enum class Order { none = 0 };

    State* state = nullptr;
    Order order = Order::none;
    int TopStage = 0;
    bool isPlay = false;
    bool isTest = false;

    void ChangeState(State* next);
    void Loading();
    /// `TopStage` is raised, never lowered.
    void raiseTopStage(int stage) { TopStage = std::max(TopStage, stage); }

protected:
    void wake() override;
    void start() override;
    void update() override;

    VQ_EXPOSE(GameManager, TopStage, isPlay, isTest)
};

class DataManager : public Singleton<DataManager> {
public:
    float land_height = 1;
    float land_scare = 0.5f;
    VQ_EXPOSE(DataManager, land_height, land_scare)
};

/// The lesson's scene objects, as the scene binds them.
class ObjManager : public Component {
public:
    static Ref<ObjManager> Inst();

    Ref<Node> preTreePoint;
    Ref<Node> Maker;
    Ref<Node> Option;
    Ref<Node> ContentEnd;
    List<Ref<Image>> naviTop;
    Ref<Node> gAppQuit;
    Ref<Node> gCamera;
    Ref<Node> gARCamera;
    Ref<Node> gMap;
    Ref<Node> aOther;
    Ref<Node> aRiver;
    Ref<Node> aTree;
    Ref<Particles> aEffDust;
    Ref<Node> aFog;
    Ref<Node> bOther;
    Ref<Node> bRiver;
    Ref<Node> bFog;
    Ref<Node> bCity;
    Ref<Node> gWaterRollDown;
    Ref<Node> bFlowBack;
    Ref<Node> bRiverFlow;
    Ref<Node> bRiver2;
    Ref<Node> bRiver3;
    Ref<Node> cFloodPageCast;
    Ref<Node> cFloodPage;
    Ref<Node> gCloud;
    Ref<Node> gHandTouch;
    Ref<Particles> psRain;
    Ref<Node> gCloudRange;
    Ref<Node> gCloudPiece;
    Ref<Particles> psWaterDown10;
    Ref<Particles> psWaterDown11;
    Ref<Node> gFellingCollider;
    Ref<Node> sprElectricSaw;
    List<Ref<Particles>> psBuilds;
    List<Ref<Node>> psCrains;
    Ref<Particles> psDustB2;
    Ref<Node> fixUI;
    List<Ref<Node>> gInstalls;
    List<Ref<Node>> popupUIs;
    Ref<Node> AP1;
    Ref<Node> AP2;
    Ref<Node> AP3;
    List<Ref<Image>> imgInstalls;

    VQ_EXPOSE(ObjManager, preTreePoint, Maker, Option, ContentEnd, naviTop, gAppQuit, gCamera, gARCamera, gMap, aOther,
              aRiver, aTree, aEffDust, aFog, bOther, bRiver, bFog, bCity, gWaterRollDown, bFlowBack, bRiverFlow,
              bRiver2, bRiver3, cFloodPageCast, cFloodPage, gCloud, gHandTouch, psRain, gCloudRange, gCloudPiece,
              psWaterDown10, psWaterDown11, gFellingCollider, sprElectricSaw, psBuilds, psCrains, psDustB2, fixUI,
              gInstalls, popupUIs, AP1, AP2, AP3, imgInstalls)
};

/// Starts the lesson on the first sight of the marker.
class TrackingTarget : public Component {
public:
    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus status);

protected:
    void start() override;
    void onDisable() override;
    VQ_EXPOSE(TrackingTarget)
};

/// The opening screen, shown for two seconds.
class MenuCtrl : public Component {
protected:
    void start() override;
    VQ_EXPOSE(MenuCtrl)
};

/// Each felled tree is marked so that it is never counted twice.
class CreateCheck : public Component {
public:
    bool isCreate = false;
    VQ_EXPOSE(CreateCheck, isCreate)
};

class TreePoints : public Component {
public:
    List<Ref<Node>> gTrees;
    VQ_EXPOSE(TreePoints, gTrees)
};

/// The lesson's clips by name, each on an audio source of its own.
class SoundManager : public Singleton<SoundManager> {
public:
    List<Shared<AudioClip>> audioClips;
    Map<String, Ref<AudioSource>> SoundDic;

    void Play(const String& name, bool loop, float volume);
    void PlayOneShot(const String& name);
    void Stop(const String& name);
    bool isPlay(const String& name) const;

protected:
    void wake() override;
    void start() override;

    VQ_EXPOSE(SoundManager, audioClips)
};

/// The arrows between the steps and the navigation bar.
class NaviCommon : public Singleton<NaviCommon> {
public:
    List<Ref<Node>> arrow;
    Shared<Texture> navi1;
    Shared<Texture> spBefore;
    Shared<Texture> spAffter;
    bool isB = false;
    RoutineHandle cTemp;

    void NaviOn();
    void MoveStage(int idx);
    void NaviNext(int cnt);
    void SetA();
    void SetB();
    void SetC();

private:
    Routine arrowSound();
    void facilities(bool installed);

    VQ_EXPOSE(NaviCommon, arrow, navi1, spBefore, spAffter, NaviOn, MoveStage)
};

/// The facilities, the navigation bar, the quit popup and the exit.
class UIManager : public Singleton<UIManager> {
public:
    static inline int nCurrentLocation = 0;
    static inline int cnt = 0;

    void Install(int idx);
    void NaviMove(int idx);
    void NaviTopMove(int idx);
    /// An arrow's press: `NaviCommon::MoveStage` of its step, and the place over the bar (two steps to a place)
    /// follows only when the step does, not for a locked arrow or while a step runs.
    void MoveArrow(int step);
    void OK() { SetAppFinish(); }
    void NO(Ref<Node> t) { t->hide(); }
    void SetAppFinish();

protected:
    void wake() override;

private:
    Routine installation(int idx);

    VQ_EXPOSE(UIManager, Install, NaviMove, NaviTopMove, MoveArrow, OK, NO, SetAppFinish)
};

/// The newspaper report, one page per press.
class FloodOver : public Component {
public:
    List<Shared<Texture>> paper;
    int idx = 1;
    void PageOver();
    VQ_EXPOSE(FloodOver, paper, idx, PageOver)
};

/// Pages with back and forward buttons, leading to the end screen.
class PresentationUI : public Component {
public:
    List<Ref<Node>> presentationUI;
    Ref<Image> beforeBtn;
    Ref<Image> afterBtn;
    int pageNumber = 0;
    void PageTransition(bool Left);

protected:
    void onEnable() override;

    VQ_EXPOSE(PresentationUI, presentationUI, beforeBtn, afterBtn, pageNumber, PageTransition)
};

class ScreenShot : public Component {
public:
    int resWidth = 0;
    int resHeight = 0;
    String path;

    void ClickScreenShot() { run(TakeScreenshot()); }
    Routine TakeScreenshot();
    void shot();
    void Save(Shared<Texture>) {}

protected:
    void start() override;

    VQ_EXPOSE(ScreenShot, ClickScreenShot, shot)
};

/// Turns to the camera about the vertical axis.
class LOOK : public Component {
protected:
    void update() override;
    VQ_EXPOSE(LOOK)
};

class TextureScroll : public Component {
public:
    float speed = 1;
    float x = 0;
    float y = 0;

protected:
    void start() override { renderer = node().get<Renderer>(); }
    void update() override;
    Ref<Renderer> renderer;
    VQ_EXPOSE(TextureScroll, speed, x, y)
};

class TextureScroll2 : public TextureScroll {
protected:
    void update() override;
    VQ_EXPOSE(TextureScroll2, speed)
};

}  // namespace vq::app::m211002032
