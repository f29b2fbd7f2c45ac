#pragma once

#include "frameworks/phase_scene/phase_scene.h"
#include "frameworks/phase_scene/window_display_effect.h"

namespace vq::app::e162001052 {

using namespace phase_scene;

class e162001052_SensoryTrasmission;

enum class eLearningPhase { Phase1, Phase2, Phase3, Max };
enum class ePhase1_SubScene { MarkerDetect, PhotoMenu, Eye, Tongue, Skin, Ear, Nose, Max, None };
enum class ePhase2_SubScene { MarkerDetect, Body, CentralNervous, PeripheralNervous, BrainNervous, Max };
enum class ePhase3_SubScene { MarkerDetect, Idle, Max };

/// A phase made of views, one shown at a time, each with info windows of its own, a menu that marks the views seen,
/// and a root that pops in the first time it shows. The lesson's scene drives it; the framework's phase change only
/// once, at the first sight of the marker.
class NPhase : public PelzoSceneAR<e162001052_SensoryTrasmission>::NPhaseBase {
public:
    Ref<Node> MarkerDetectDescription;
    float RootScale = 0;  ///< of `Root`, 0 to 1
    float RootTargetScale = 0;
    List<Ref<Node>> Subscenes;  ///< by view; entries may be empty
    List<Ref<Node>> HudRoots;   ///< the same
    bool HudAlwayDisplay = false;
    Ref<Node> MenuSubsceneRoot;              ///< optional
    List<Ref<Node>> MenuSubsceneSelections;  ///< entry i shows once i + 1 views are seen
    List<List<Ref<JWindowDisplayEffect>>> HudEffects;
    int _subscene = -1;
    List<bool> _subsceneChecks;  ///< by view: seen
    Ref<Node> ButtonNext, ButtonEnd;

    using Base = PhaseOf<ArPhase, e162001052_SensoryTrasmission>;
    using Base::Initialize;
    /// Finds the info windows of each view.
    virtual void Initialize(Ref<Node> tm);
    void Reset() override;
    void Update() override;
    void SetParent(Ref<Node> parent);
    void SetVisible(bool visible);
    void ActivateHuds(int subscene);
    /// Until no window of the view is fully shown.
    Task<> DeactivateHuds(int subscene, bool smooth);
    /// -1 hides every view.
    Task<> ChangeSubscene(int subscene, bool smooth);

    VQ_EXPOSE(NPhase, MarkerDetectDescription, RootScale, Subscenes, HudRoots, HudAlwayDisplay, MenuSubsceneRoot,
              MenuSubsceneSelections, ButtonNext, ButtonEnd)
};

/// The five sense organs, opened from a menu of photos.
class NPhase1 : public NPhase {
public:
    List<Ref<Node>> Menus;  ///< by view
    Ref<ClipPlayer> EyeAnim, EarAnim;
    Ref<Node> UpperMouth, ButtonBegin;
    List<Ref<Button>> Buttons;  ///< the photos, by view
    Ref<Renderer> TongueRenderer;
    Ref<Node> Nose_image, Eye_image, Nose_highlighter;

    int PhaseIndex() const override { return 2; }
    void Initialize(Ref<Node> tm) override;
    void Reset() override;
    void ShowMenu(ePhase1_SubScene menu);

    VQ_EXPOSE(NPhase1, Menus, EyeAnim, EarAnim, UpperMouth, ButtonBegin, Buttons, TongueRenderer, Nose_image, Eye_image,
              Nose_highlighter)
};

/// The nervous system: the body, then the central, peripheral and brain nerves.
class NPhase2 : public NPhase {
public:
    Ref<Node> Body;
    List<Ref<Node>> description;
    List<Ref<Node>> des, Sub;  ///< brain, central, peripheral
    Ref<Node> Buttons;

    int PhaseIndex() const override { return 3; }
    void Initialize(Ref<Node> tm) override;
    void Reset() override;

    VQ_EXPOSE(NPhase2, Body, description, des, Sub, Buttons)
};

/// A stimulus travels from the sense organ through the nerves to the brain and back, on a timeline.
class NPhase3 : public NPhase {
public:
    Ref<Director> PlayableDirector;
    Ref<Node> MenuPhase3, Selected;
    Ref<Node> Caption;  ///< the timeline's caption, which lies on the canvas and outlives the phase's root

    int PhaseIndex() const override { return 1; }
    void Reset() override;

    VQ_EXPOSE(NPhase3, PlayableDirector, MenuPhase3, Selected, Caption)
};

/// The sense organs and how a stimulus travels through the nerves, on a marker. Its phases change views rather than
/// being activated and deactivated.
class e162001052_SensoryTrasmission : public PelzoSceneAR<e162001052_SensoryTrasmission> {
public:
    Ref<Node> ButtonSceneEnd;
    int _subscene = -1;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<Camera> UICamera;

    Ref<NPhase> CurrentPhase() const { return _phases[_learningPhase].as<NPhase>(); }

    using ArScene::ChangePhase;
    Task<> ChangePhase(int phase, int subscene, bool force);
    void StartSceneAsync() override;
    void OnClick_ChangePhase(int phase) override { ChangePhase(phase, 1, true); }
    void BeginPhase() override;
    void OnClick_PhotoMenuVisible() { ChangePhase(_learningPhase, 1, false); }
    void SetMarkerDetectDescriptionVisible(int phase, bool visible);
    void OnDetectedMarker(Ref<PelzoObjectTag> tag) override;
    void OnLostMarker(Ref<PelzoObjectTag> tag) override;
    void OnDetectMarker_Phase1() { SetMarkerDetectDescriptionVisible(-1, false); }
    void OnDetectMarker_Phase2() { SetMarkerDetectDescriptionVisible(-1, false); }
    void OnDetectMarker_Phase3();

    void StartPhase1();
    void StopPhase1();
    void StartPhase2();
    void StopPhase2();
    void StartPhase3();
    void StopPhase3();

    void OnClick_PhotoMenu(int subscene) { openPhoto(subscene); }
    void OnClickPhase1_Eye_Detail() { showDetail(); }
    void OnClickPhase1_Eye_One();
    void OnClickPhase1_Nose_Detail();
    void OnClickPhase1_Nose_One();
    void OnClickPhase1_Tongue_Detail();
    void OnClickPhase1_Tongue_One();
    void OnClickPhase1_Ear_Detail() { Phase1->EarAnim->play("expand"); }
    void OnClickPhase1_Ear_One() { Phase1->EarAnim->play("join"); }
    void OnClick_NoseMenu(int index) { showPopup(ePhase1_SubScene::Nose, index); }
    void OnClick_TongueMenu(int index) { showPopup(ePhase1_SubScene::Tongue, index); }

    void OnClick_BodyMenu(int subscene);
    Routine corouine_Phase3();

private:
    void wake() override;
    void onEnable() override;
    Task<> runStart();
    Task<> openPhoto(int subscene);
    void showDetail();
    void hideDetail();
    void showPopup(ePhase1_SubScene organ, int index);
    void startHook(int phase);
    void stopHook(int phase);

    VQ_EXPOSE(e162001052_SensoryTrasmission, ButtonSceneEnd, Phase1, Phase2, Phase3, UICamera, OnClick_PhotoMenuVisible,
              OnDetectMarker_Phase1, OnDetectMarker_Phase2, OnDetectMarker_Phase3, OnClick_PhotoMenu,
              OnClickPhase1_Eye_Detail, OnClickPhase1_Eye_One, OnClickPhase1_Nose_Detail, OnClickPhase1_Nose_One,
              OnClickPhase1_Tongue_Detail, OnClickPhase1_Tongue_One, OnClickPhase1_Ear_Detail, OnClickPhase1_Ear_One,
              OnClick_NoseMenu, OnClick_TongueMenu, OnClick_BodyMenu)
};

}  // namespace vq::app::e162001052
