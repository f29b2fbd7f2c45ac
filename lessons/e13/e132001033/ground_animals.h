#pragma once

#include "lessons/e13/e132001033/animal_phases.h"

namespace vq::app::e132001033 {

/// Five animals in three places: above the ground, on both sides of it, and below it.
class e132001033_GroundAnimalVR : public ground_animals::GroundAnimalScene<Lesson> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1_GroundUp> Phase1_Animal;
    Ref<NPhase2_GroundDown> Phase2_Animal;           ///< phase 3
    Ref<NPhase3_GroundCommon> Phase3_Animal;         ///< phase 2
    Ref<PelzoSceneScience28_CameraMove> CameraMove;  ///< a panel that stays before the viewer
    List<Ref<Node>> viewPopUp;                       ///< spread out on very wide screens

    void Reset() override;

    void OnClickPhase1_Menu(int /*animal*/) { OnClick_ChangePhase(1); }
    void OnClickPhase2_Menu(int /*animal*/) { OnClick_ChangePhase(2); }
    void OnClick_NextAnimal();
    void OnClick_InDetail();
    void OnClick_sound() { JSoundManager::Instance->PlayEffect("Menu3C"); }
    void ZoomIn(float value) { Common->ZoomIn(value, true); }
    void ZoomOut() { Common->ZoomIn(0, false); }
    void SetZoom(float value) { Common->InitZoom(value); }
    void AntZoomIn();
    void GotoUnderGround(int type);
    void PlayAnimalPhase(int index) { Phase0->PlayAnimalPhase(index); }
    /// Notes a finished place, counted from 0. Logs and ignores any other number.
    void IsFinish(int index);
    /// Shows the object once every place is finished.
    void OnClick_Exit(Ref<Node> exit);

private:
    void wake() override;
    void updatePhase() override;
    void OnEvent_3DPicking(Ref<Node> picked) override;

    VQ_EXPOSE(e132001033_GroundAnimalVR, Common, Phase0, Phase1_Animal, Phase2_Animal, Phase3_Animal, CameraMove,
              viewPopUp, OnClickPhase1_Menu, OnClickPhase2_Menu, OnClick_NextAnimal, OnClick_InDetail, OnClick_sound,
              ZoomIn, ZoomOut, SetZoom, AntZoomIn, GotoUnderGround, PlayAnimalPhase, IsFinish, OnClick_Exit)
};

}  // namespace vq::app::e132001033
