#pragma once

#include "frameworks/phase_scene/head_up_display.h"
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e161001049 {

using namespace phase_scene;

class e161001049_CellTravel;

enum class eSubscene { Phase0, Phase1, Phase2, Phase3, Phase4, Max };
/// `Max` is no cell, and also the choice of the closing phase.
enum class eCellType { Onion, Leaf, Mouth, Max };
enum class eScaleType { Step, Scale40, Scale100, Scale400, Scale1000, Max };
enum class eCellSubMenu { Nucleus, Membrane, Wall, Max, None };

/// The pupil's choices, and where the image panel of each cell stands.
class NCommon : public PelzoSceneAR<e161001049_CellTravel>::NCommonBase {
public:
    eCellType CellType = eCellType::Max;
    eScaleType ScaleType = eScaleType::Step;
    eCellSubMenu CellSubMenu = eCellSubMenu::Nucleus;   ///< read by no code
    List<Ref<Node>> Onion_step, Leaf_step, Mouth_step;  ///< by magnification step
    List<Ref<Node>> Onion_Des, Leaf_Des, Mouth_Des;     ///< the descriptions of the images

    void Init() { CellType = eCellType::Max; }

    VQ_EXPOSE(NCommon, CellType, ScaleType, CellSubMenu, Onion_step, Leaf_step, Mouth_step, Onion_Des, Leaf_Des,
              Mouth_Des, Init)
};

class NPhase : public SubscenePhase<PelzoSceneAR<e161001049_CellTravel>::NPhaseBase, eSubscene> {
public:
    /// Lights the chosen cell's button, whatever the phase.
    int PhaseIndex() const override;
    Task<> Activate() override;
};

/// The introduction while the marker is sought.
class NPhase0 : public NPhase {
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0)
};

/// No cell chosen: the cell menu leads on.
class NPhase1 : public NPhase {
    Task<> Activate() override;

    VQ_EXPOSE(NPhase1)
};

/// The magnifications that the chosen cell offers.
class NPhase2 : public NPhase {
public:
    Ref<Node> MenuRoot, Scale40, Scale100, Scale400, Scale1000;
    Ref<Node> Step_Onion, Step_Leaf, Step_Mouth, Button_Select100x, Button_Select1000x;

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void blink(int buttons, bool on);

    VQ_EXPOSE(NPhase2, MenuRoot, Scale40, Scale100, Scale400, Scale1000, Step_Onion, Step_Leaf, Step_Mouth,
              Button_Select100x, Button_Select1000x)
};

/// The magnified images of a cell, walked through with quizzes and find tasks.
class NPhase3 : public NPhase {
public:
    Ref<Node> ButtonRoot, ButtonNext, ButtonBegin, ButtonEnd;
    List<Ref<Node>> OnionImage, LeafImage, MouthImage, Quiz_Onion, Quiz_Leaf, OnionSubImage;
    Ref<Node> ButtonSub_Onion, ButtonSub_Leaf, ButtonSub_Mouth;
    List<Ref<Node>> check_OnionStep, check_LeafStep, check_MouthStep, Quiz_Answer;
    Ref<Node> Findmak, Findwall, Findmak_leaf, Findwall_leaf;
    List<Ref<Node>> rectTransform;
    Ref<Node> Button_image, Button_image2, Button_image_onion;
    Ref<Node> Onion_40_2x, Leaf_40_2x, Leaf_100_2x, Mouth_100_2x, Mouth_400_2x;
    List<Ref<Node>> Buttons;

    void Reset() override;
    Task<> Activate() override;
    Task<> Deactivate() override;
    /// The narrated step for the image that shows now. It reads only what is shown.
    void SetActiveImage(eCellType cellType, eScaleType scaleType);
    void scaleImages(float scale);

private:
    Task<> runImageSteps();

    VQ_EXPOSE(NPhase3, ButtonRoot, ButtonNext, ButtonBegin, ButtonEnd, OnionImage, LeafImage, MouthImage, Quiz_Onion,
              Quiz_Leaf, OnionSubImage, ButtonSub_Onion, ButtonSub_Leaf, ButtonSub_Mouth, check_OnionStep,
              check_LeafStep, check_MouthStep, Quiz_Answer, Findmak, Findwall, Findmak_leaf, Findwall_leaf,
              rectTransform, Button_image, Button_image2, Button_image_onion, Onion_40_2x, Leaf_40_2x, Leaf_100_2x,
              Mouth_100_2x, Mouth_400_2x, Buttons)
};

/// The closing timeline of the onion and the mouth cell.
class NPhase4 : public NPhase {
public:
    Ref<Node> Selected;
    Ref<Director> PlayableDirector;
    Ref<Node> OnionCheck, MouthCHeck, Onion_effect, Mouth_effect, Onion_Default, Mouth_Default, ButtonEnd;

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase4, Selected, PlayableDirector, OnionCheck, MouthCHeck, Onion_effect, Mouth_effect, Onion_Default,
              Mouth_Default, ButtonEnd)
};

/// A journey into the cells of an onion, a leaf and the mouth, on a marker.
class e161001049_CellTravel : public PelzoSceneAR<e161001049_CellTravel> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<NPhase4> Phase4;

    void Init_CellType() { Common->CellType = eCellType::Max; }
    void OnClick_MainMenu(int cellType);
    void OnClick_Scale(int scale);
    void OnClick_Scale_Phase3(int scale);
    void OnClick_Next();
    void Onclick_Quiz(int menu);
    void Onclick_Findmak();
    void Onclick_Findwall();
    void Onclick_ImagePlus();
    void Onclick_ImageDefault() { Phase3->scaleImages(1); }
    void Onclick_ImagePlus_Onion();
    Task<> OnClick_GoPhase4() { co_await Phase3->Deactivate(); }

private:
    void wake() override;
    void onEnable() override;
    void showMagnification(eScaleType scale);
    void step() { Phase3->SetActiveImage(eCellType::Onion, Common->ScaleType); }
    eCellType cell() const { return Common->CellType; }

    VQ_EXPOSE(e161001049_CellTravel, Common, Phase0, Phase1, Phase2, Phase3, Phase4, Init_CellType, OnClick_MainMenu,
              OnClick_Scale, OnClick_Scale_Phase3, OnClick_Next, Onclick_Quiz, Onclick_Findmak, Onclick_Findwall,
              Onclick_ImagePlus, Onclick_ImageDefault, Onclick_ImagePlus_Onion)
};

}  // namespace vq::app::e161001049
