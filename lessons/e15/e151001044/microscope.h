#pragma once

#include <map>

#include "frameworks/phase_scene/lesson_steps.h"
#include "frameworks/phase_scene/window_display_effect.h"

namespace vq::app::e151001044 {

using namespace phase_scene;

class e151001044_Microscope;
using Lesson = e151001044_Microscope;

/// The place in the phase list: the guide, the parts, the usage steps, the closing movie.
enum class eSubscene { Phase0, Phase2, Phase3, Phase1, Max };

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    virtual void SetVisible(bool visible) {
        if (Root) Root->setActive(visible);
    }

    VQ_EXPOSE(NPhase)
};

/// The closing movie.
class NPhase1 : public NPhase {
public:
    Ref<VideoPlayer> Movie;  ///< in `PopupMovie`
    Ref<Node> PopupMovie, EndScene;

    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1, PopupMovie, Movie, EndScene)
};

/// Waits for one of the two markers.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// One part of the microscope: its label, what the popup says of it, and the glow on its piece.
struct Board {
    Ref<JWindowDisplayEffect> HudEffect;
    String Name;
    String Comment;  ///< "\n" written as two characters breaks the line
    Ref<Highlight> Highlighter;

    VQ_EXPOSE(Board, HudEffect, Name, Comment, Highlighter)
};

/// The pupil taps the pieces, reads of each, and ticks them off.
class NPhase2 : public NPhase {
public:
    Ref<Collider> LightButton;
    Ref<Node> ZoomInPopup;
    Ref<Text> ZoomInPopupDescription;
    Ref<Node> PopupRoot;
    Ref<Text> PopupTitle, PopupDescription;
    List<Board> PartsDescriptions;  ///< by part number; entry 0 is no part
    Ref<Highlight> Part3, Part5;    ///< lit with parts 3 and 5
    Ref<Node> ActivityCountRoot;    ///< its places "number1" to "number10" hold a tick each
    Ref<Node> Button;               ///< once every part has been seen

    void Initialize(Ref<PhasedScene> scene) override;
    void Update() override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    void PickingPart(Ref<Node> picked);
    void OpenPopup(int part, const String& title, const String& body);
    void ClosePopup();
    void SetZoomInPopup(bool visible, const String& title);
    void SetActivityCount(int part);
    void SetActivityUICount(int count);
    bool IsZoomInPopupActive() const { return ZoomInPopup->active(); }
    const List<Ref<Node>>& Parts() const;

    int _currentPartsIndex = -1;
    List<Ref<Node>> _activityCountSelections;
    List<bool> _activityChecks;

    VQ_EXPOSE(NPhase2, LightButton, ZoomInPopup, ZoomInPopupDescription, PopupRoot, PopupTitle, PopupDescription,
              PartsDescriptions, Part3, Part5, ActivityCountRoot, Button)

private:
    void lightPart(int part, bool lit);
    void colourContents(int part, Color color);
};

/// Using the microscope in eleven steps, each shown, narrated, and solved by a gesture on the model.
class NPhase3 : public NPhase {
public:
    Ref<Node> StartDescription, PopupZoomImage, RenderImage;
    Shared<Material> Blur;  ///< of the view, sharp at "_Size" 0
    List<Ref<Node>> EditParts;
    Ref<Node> Part5Target;
    Ref<Node> DragObject, sample;
    Ref<Collider> DragPlane;
    Ref<JWindowDisplayEffect> sampleHud;
    Ref<Node> Plane;
    Ref<vq::Light> Light;
    Ref<Node> thumb;
    List<Ref<JWindowDisplayEffect>> StepHuds;
    List<Ref<Node>> StepHuds2D, StepDescription;
    List<Ref<Highlight>> PartsHighlighters;
    List<Ref<Node>> StepCompliment;
    List<Ref<Highlight>> AddPartsHighlighters;
    List<Ref<Node>> SubUI;
    Ref<Node> StartButton;
    List<Ref<Node>> Sunscene6_10;
    List<Ref<Node>> Movies;
    List<Ref<Node>> MovieControllers;

    List<Ref<Image>> PopupMenuItems;
    List<Ref<Node>> PopupSubRoots;
    List<Ref<Image>> PopupMenuSubs;

    void Update() override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    void ActivateStep(int step);
    void NextStep();
    void FindPopupMenu();
    void SetMenuItem(int step);
    Vec2 CheckUserDrag(Ref<Collider> collider);
    bool CheckRightTouch(Ref<Collider> collider);
    void ResetTotalMovement() { _totalMovement = Vec2::zero; }
    Task<> PlayAnswerEffect(bool correct, Ref<Node> effect);

    List<Ref<Collider>> PartColliders;
    float blursize = 0;
    bool Next = false;
    bool Step4 = false;
    int _currentStep = 0;
    float _stepTimer = -10;
    double _uiTimer = 0;
    bool _step1_next = false, _step1_next2 = false;
    List<Tween> _current_button_tween;
    bool _touchDown = false;
    Vec2 _touchPosition, _touchMovement, _totalMovement;

    VQ_EXPOSE(NPhase3, StartDescription, PopupZoomImage, RenderImage, Blur, EditParts, Part5Target, DragObject, sample,
              DragPlane, sampleHud, Plane, Light, thumb, StepHuds, StepHuds2D, StepDescription, PartsHighlighters,
              StepCompliment, AddPartsHighlighters, SubUI, StartButton, Sunscene6_10, Movies, MovieControllers)

private:
    void leaveStep(int step);
    void enterStep(int step);
    void narrateThenBlink(List<String> names);
    void blinkClose();
    void keepCloseButtons();
    bool windowBusy(int step) const;
    void solve(int compliment);
    /// Shows the praise at the foot, or above the step's caption while the pupil has not closed it yet.
    void showPraise(int compliment);
    /// Turns a piece by this frame's drag, along `vertical` or across, while the total stays above 0.
    bool turnByDrag(Ref<Collider> collider, bool vertical, const std::function<void(float)>& turn);
    void setBlur(float size);
    void sharpen(int step, float perPixel, int compliment, float solvedSize);

    struct Pose {
        Vec3 Position;
        Quat Rotation;
    } pivotPose_;                      ///< of the content, while steps 3 and 5 turn it
    std::map<int, Edges> praiseFoot_;  ///< each praise's margins as the scene sets them
    Ref<JWindowDisplayEffect> blinkHud_;
    Ref<Node> blinkHud2D_;
};

/// The parts of a microscope on one marker and how to use one on the other.
class e151001044_Microscope : public PelzoSceneAR<e151001044_Microscope> {
public:
    enum class ePhase1_SubScene { Detected, Comment, Max };
    enum class eParts {
        None,
        Parts1,
        Parts2,
        Parts3,
        Parts4,
        Parts5,
        Parts6,
        Parts7,
        Parts8,
        Parts9,
        Parts10,
        Parts11,
        Max
    };

    List<Ref<Node>> Parts;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;

    void Reset() override;
    void OnClick_ChangePhase(int phase) override;
    void OnClick_Phase3_FirstStep();
    void OnClick_Phase1_SelectStep(int step) { Phase3->ActivateStep(step); }
    void OnClick_Phase1_NextStep() { Phase3->NextStep(); }
    void OnClick_Phase3_NextStep() { Phase3->NextStep(); }
    void OnClick_Hud(int part);
    void OnClick_HudOK() { Phase2->ClosePopup(); }
    void OnClick_StartPhase1() {}
    void OnClick_Phase3_Spirogyra() {}
    void OnEvent_3DPicking(Ref<Node> picked);
    void OnDetectedMarker(Ref<PelzoObjectTag> tag) override;
    /// Narrates each in turn, then acts; a phase change drops the rest.
    Task<> PlayNarrationAndAction(Callback<> after, List<String> names);

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(e151001044_Microscope, Parts, Phase0, Phase1, Phase2, Phase3, OnClick_Phase3_FirstStep,
              OnClick_Phase1_SelectStep, OnClick_Phase1_NextStep, OnClick_Phase3_NextStep, OnClick_Hud, OnClick_HudOK,
              OnClick_StartPhase1, OnClick_Phase3_Spirogyra)
};

}  // namespace vq::app::e151001044
