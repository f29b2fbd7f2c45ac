#pragma once

#include "frameworks/phase_scene/color_tracker.h"
#include "frameworks/phase_scene/lesson_steps.h"
#include "frameworks/phase_scene/window_display_effect.h"

namespace vq::app::e141001036 {

using namespace phase_scene;

class e141001036_Stratum;
using Lesson = e141001036_Stratum;

enum class eSubscene { Phase0, Phase1, Phase1_1, Phase2_Menu, Phase2, Phase3, Phase4, Phase5, Max };

/// Points the physics' gravity along its node's down, so that things fall to the content's floor however the marker
/// tilts. Gravity is the application's again when it goes.
class PelzoGravityController : public Component {
public:
    static inline Ref<PelzoGravityController> Instance;

    Vec3 FixGravity{0, -9.81f, 0};
    float GravityForce = 1;
    bool AutoCalculate = true;
    Vec3 Forward;  ///< the node's backward, in the world

private:
    void wake() override { Instance = this; }
    void onEnable() override { applicationGravity_ = Physics::gravity; }
    void onDisable() override { Physics::gravity = applicationGravity_; }
    void update() override;

    Vec3 applicationGravity_;

    VQ_EXPOSE(PelzoGravityController, FixGravity, GravityForce, AutoCalculate)
};

/// The block of layers, its water and the reveal in which the layers settle one by one.
class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<Node> EndButton, StratumRoot, Full_Stratum, Hand, MinimapRoot, TimeUI;
    List<Ref<MeshRenderer>> Stratums;
    Ref<MeshRenderer> WaterMesh;
    List<Color> ScanColors = List<Color>::filled(3, Color(0, 0, 0, 0));
    List<Ref<Particles>> ParticleSystems;
    List<Ref<Collider>> Colliders;
    List<Ref<Node>> MinimapIcons;

    void Initialize(Ref<PhasedScene> scene) override;
    void Reset() override;
    /// About 28 s with three layers.
    Task<> ActivateStratumsAtIntro();
    void DeactivateStratums();
    /// -1 shows no icon.
    void SetMinimapVisible(bool visible, int icon);
    void SetCollidersEnabled(bool enabled);

private:
    List<Shared<Material>> _waterMaterials;
    List<float> _initWaterAlphas;
    List<Vec3> _stratumInitPosition;

    VQ_EXPOSE(NCommon, EndButton, StratumRoot, Stratums, Full_Stratum, WaterMesh, ScanColors, Hand, ParticleSystems,
              Colliders, MinimapRoot, MinimapIcons, TimeUI)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    /// The introduction has the first button, the menu and every experiment the second.
    int PhaseIndex() const override { return std::min(std::max(static_cast<int>(SubsceneType) - 1, 0), 2); }

protected:
    /// Turns the camera to the content's middle.
    void AimCamera() const;
};

/// Waits for the marker, with the main menu locked.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

private:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// Holds the marker in view for three seconds while its colours are sampled.
class NPhase1 : public NPhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    Ref<Node> Full_Stratum;
    Ref<Image> Loading_Img;

    VQ_EXPOSE(NPhase1, Full_Stratum, Loading_Img)
};

/// The layers settle in the scanned colours, beside a gallery of three sites.
class NPhase1_1 : public NPhase {
public:
    Ref<Node> Hud, button;
    Ref<Image> PopUpImage;
    List<Shared<Texture>> SourceImages;
    int TextureIndex = 0;

    void ChangeImage(bool forward);

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;
    void showPicture();

    Ref<Image> RTPopupImage;
    Ref<Text> MainText;

    VQ_EXPOSE(NPhase1_1, Hud, button, PopUpImage, SourceImages)
};

/// The three experiments; the one to do next blinks.
class NPhase2_Menu : public NPhase {
public:
    List<Ref<JWindowDisplayEffect>> HudEffects;
    List<Ref<Image>> BtnImgs;
    int TargetIndex = 0;

private:
    Task<> Activate() override;
    Task<> Deactivate() override;

    Tween CurrentTween;

    VQ_EXPOSE(NPhase2_Menu, HudEffects, BtnImgs)
};

/// What both moving experiments share: a window beside the content and a close button that blinks at the end.
class NExperiment : public NPhase {
public:
    Ref<Node> HudCamera;
    Ref<JWindowDisplayEffect> HudEffect;
    Ref<Image> ButtonClose;

protected:
    /// Shows the minimap's icon and the window, and narrates.
    Task<> Open(int icon, String narration);
    void Close(int nextEntry);
    void BlinkClose();

private:
    Tween tween;

    VQ_EXPOSE(NExperiment, HudCamera, HudEffect, ButtonClose)
};

/// Weathering: rocks stand in wind and rain, then fall one after another.
class NPhase2 : public NExperiment {
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;
    void PutRocksBack();
    void SetWeather(bool on);

    List<Ref<RigidBody>> Rocks;
    List<Ref<Particles>> WeatherEffect;
    List<Vec3> Origin_pos;
    List<Quat> Origin_rot;

    VQ_EXPOSE(NPhase2, Rocks, WeatherEffect)
};

/// A stream carries stones off.
class NPhase3 : public NExperiment {
    Task<> Activate() override;
    Task<> Deactivate() override;

    Ref<Animator> StoneAni;
    Ref<Collider> ColWater;

    VQ_EXPOSE(NPhase3, StoneAni, ColWater)
};

/// The layers settle again, and the lesson goes on to the folding.
class NPhase4 : public NPhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase4)
};

/// The layers press down; then the pupil pushes a board against the block, and its layers bend.
class NPhase5 : public NPhase {
public:
    virtual void SetArrowVisible(bool visible, int arrow);
    void ResetTotalMovement() { _totalMovement = {}; }
    Vec3 CheckUserDrag(Ref<Collider> col);
    bool CheckRightTouch(Ref<Collider> col);

private:
    Task<> Activate() override;
    Task<> Deactivate() override;
    void PaintModel();

    Ref<Animator> StratumAnimator;
    List<Ref<Node>> Arrows;
    Ref<Node> StratumModel, StratumBone, FrontBoard, nextBtn;
    /// The bendable block's layers, top first on each side: the third of each three takes the first scanned colour.
    List<Ref<MeshRenderer>> ModelLayers;
    Ref<Collider> Col;
    bool _touchDown = false;
    Vec3 _touchPosition, _touchMovement, _totalMovement;

    VQ_EXPOSE(NPhase5, StratumAnimator, Arrows, StratumModel, StratumBone, FrontBoard, ModelLayers, Col, nextBtn)
};

/// Strata: the layers take the colours of the printed sheet, settle, weather, are carried off and fold.
class e141001036_Stratum : public PelzoSceneAR<Lesson>, private MouseHandler {
public:
    Ref<NCommon> Common;
    bool IsMarkerless = false;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase2_Menu> Phase2_Menu;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<NPhase4> Phase4;
    Ref<NPhase5> Phase5;
    bool detective = false;
    bool picked_color = false;

    void Reset() override;
    void StartPickColor();
    /// Lets the main menu's phase buttons be pressed, or not.
    void SetPhaseButtonsInteractable(bool interactable);
    void OnClick_ChangeImage(bool forward) { Phase1_1->ChangeImage(forward); }
    void OnClick_Phase1_Play() { Time::setScale(1); }
    void OnClick_Phase1_Pause() { Time::setScale(0); }

private:
    void wake() override;
    void onEnable() override;
    void OnDetectedMarker(Ref<PelzoObjectTag> tag) override;
    void OnLostMarker(Ref<PelzoObjectTag> tag) override;
    void OnClick_MarkerlessStart() override;
    void BeginPhase() override;
    Routine pickColor();
    /// On the lesson's own collider, if the scene gives it one.
    void onMouseDown() override;
    void onMouseUp() override;
    void onMouseDrag() override;

    bool _drag_start = false;

    VQ_EXPOSE(e141001036_Stratum, Common, Phase0, Phase1, Phase1_1, Phase2_Menu, Phase2, Phase3, Phase4, Phase5,
              StartPickColor, OnClick_ChangeImage, OnClick_Phase1_Play, OnClick_Phase1_Pause)
};

}  // namespace vq::app::e141001036
