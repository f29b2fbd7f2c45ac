#pragma once

#include "frameworks/virtual_lab/gaze.h"

namespace vq::app::virtual_lab {

class LookLevel;
class ObjectsController;

/// Starts the lab's demonstration animations one after another, one for each animation panel.
class AnimationManager : public Component {
public:
    List<Ref<Animator>> StartAnim;   ///< disabled in the scene until their panel comes
    Ref<Component> labSceneManager;  ///< may be empty
    int nowAnim = 0;
    bool isStart = false;

    int NowAnim() const { return nowAnim; }
    void setNowAnim(int value) { nowAnim = value; }
    void StartAnimation();

private:
    VQ_EXPOSE(AnimationManager, StartAnim, labSceneManager, NowAnim, setNowAnim, StartAnimation)
};

/// Leads the pupil through the lab's panels, one at a time: a narration panel gives way once its narration has ended,
/// an animation or interaction panel also waits for `CanGoNext` or `MustGoNext`, the first waits for the start button.
class LabSceneManager : public Component {
public:
    List<Ref<Node>> UIs;
    List<Ref<Node>> AnimUIs;
    List<Ref<Node>> InteractionNeededUIs;
    List<Ref<Node>> InteractionItems;
    Ref<Node> Experiment1, Experiment2;
    Ref<Node> startUIElement;
    Ref<Node> skipUIElement;
    Ref<Node> skipButton;
    Ref<AnimationManager> animationManager;
    Shared<Material> iodineMaterial, iodineAreaMaterial;  ///< reset as the pupil leaves; may be empty
    Ref<LookLevel> specialChecker;                        ///< may be empty: then nothing holds the panels back
    String replayScene;                                   ///< loaded by replay; empty: the first scene
    /// The skip button goes past this panel; -1: once the skip panel is reached.
    int skipHiddenPast = -1;
    bool showsItemHints = true;  ///< an interaction panel shows its item's "Inter_Arrow" and "IodineExplain"
    bool countsSkipped = true;   ///< a jump counts the interactions and animations of the panels before it
    /// The step from this panel raises `cbot`'s animation event and passes over the next panel; -1: none.
    int hopsFrom = -1;
    Ref<ObjectsController> cbot;  ///< may be empty
    int unwaitedPanel = -1;       ///< a panel that moves on without waiting for its narration
    bool canGoNext = false;
    int nowUINum = 0;
    int nowInteractionNum = 0;

    void SetUIState();
    void NextPanel();
    void SetPanel(int index);
    void OnClickStart();
    void OnClickSkip();
    void OnClickReplay();
    void OnClickExit();
    void CanGoNext();
    void MustGoNext() { canGoNext = true; }

private:
    void start() override;
    void update() override;
    void resetMaterials();
    void hideSkipPastItsPanel();
    void step();

    VQ_EXPOSE(LabSceneManager, UIs, AnimUIs, InteractionNeededUIs, InteractionItems, Experiment1, Experiment2,
              startUIElement, skipUIElement, skipButton, animationManager, iodineMaterial, iodineAreaMaterial,
              specialChecker, replayScene, skipHiddenPast, showsItemHints, countsSkipped, hopsFrom, cbot, unwaitedPanel,
              canGoNext, nowUINum, nowInteractionNum, SetUIState, NextPanel, SetPanel, OnClickStart, OnClickSkip,
              OnClickReplay, OnClickExit, CanGoNext, MustGoNext)
};

/// Hands on once the object's animation has played to its end: the next object animates, or waits for the gaze.
class AnimationToggle : public Component {
public:
    Ref<Node> nextAnimatorObj;  ///< may be empty
    String lastAnim;            ///< the state whose end hands on
    bool isNextAnimNeedFill = false;
    Ref<Component> labSceneManager;  ///< may be empty
    bool isLastAction = false;
    bool isDone = false;
    Ref<Animator> animator;
    bool haveNext = true;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(AnimationToggle, nextAnimatorObj, lastAnim, isNextAnimNeedFill, labSceneManager, isLastAction)
};

/// Counts the stages of an object's animation; where it ends at the third, that one raises `onEndofIodin`.
class LookLevel : public Component {
public:
    Ref<Animator> animator;
    int level = 0;
    Events onEndofIodin;
    bool endsAtThird = true;  ///< otherwise every call plays the next stage

    int Level() const { return level; }
    void AnimationPlay();

private:
    VQ_EXPOSE(LookLevel, animator, onEndofIodin, endsAtThird, Level, AnimationPlay)
};

/// Raises events when the object comes near a target (every frame it stays near) and when an animation reaches a
/// point (once).
class ObjectsController : public Component {
public:
    Ref<Node> touchObj;  ///< may be empty
    float distanceLimit = 0.5f;
    Ref<Animator> animator;  ///< may be empty
    String animationClip;
    float animationTime = 1;  ///< normalised
    Events OnDistanceClose, OnAnimationTiming;
    bool once = true;

private:
    void update() override;

    friend class LabSceneManager;

    VQ_EXPOSE(ObjectsController, touchObj, distanceLimit, animator, animationClip, animationTime, OnDistanceClose,
              OnAnimationTiming)
};

/// A gaze button whose ring ("_Cutoff") fills while it is looked at; full, it goes.
class RadialCutoutMenu : public Component {
public:
    float timerDuration = 2;  ///< seconds
    float lookTimer = 0;
    Ref<Renderer> myRenderer;
    Ref<Collider> myCollider;
    bool isLookedAt = false;

    void SetGazedAt(bool gazedAt) { isLookedAt = gazedAt; }

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(RadialCutoutMenu, timerDuration, SetGazedAt)
};

/// Logs every event of an interactive item, to check a scene's wiring.
class InteractiveTest : public Component {
public:
    void OnRecticleEnterTest() { logInfo("OnRecticleEnter"); }
    void OnRecticleStayTest() { logInfo("OnRecticleStay"); }
    void OnRecticleExitTest() { logInfo("OnRecticleExit"); }
    void OnRecticleFullFilledTest() { logInfo("OnRecticleFullFilled"); }
    void OnMouseClickTest() { logInfo("OnMouseClick"); }
    void OnMouseDoubleClickTest() { logInfo("OnMouseDoubleClick"); }
    void OnMouseUpTest() { logInfo("OnMouseUp"); }
    void OnMouseDownTest() { logInfo("OnMouseDown"); }

private:
    VQ_EXPOSE(InteractiveTest, OnRecticleEnterTest, OnRecticleStayTest, OnRecticleExitTest, OnRecticleFullFilledTest,
              OnMouseClickTest, OnMouseDoubleClickTest, OnMouseUpTest, OnMouseDownTest)
};

}  // namespace vq::app::virtual_lab
