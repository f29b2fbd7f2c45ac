#pragma once

#include "frameworks/ground_animals/ground_animal_scene.h"

namespace vq::app::e132001033 {

using namespace phase_scene;

class e132001033_GroundAnimalVR;
using Lesson = e132001033_GroundAnimalVR;

enum class eSubscene { Phase0_MainMenu, Phase1_Animal, Phase2_Animal, Phase3_Animal, Max };
enum class eAnimalType { Animal_Squirrel, Animal_Cow, Animal_Mole, Animal_Ant, Animal_Snake, Max };

class NCommon : public ground_animals::AnimalCommon<Lesson> {
public:
    static constexpr float BaseFov = 30;  ///< degrees

    List<Ref<Camera>> Cameras;  ///< the first is the viewer's; all share its field of view
    List<Ref<Node>> Exitbuttons;
    List<Ref<Node>> Descriptions;              ///< by animal
    List<bool> Exits = {false, false, false};  ///< which places the pupil has finished

    void Initialize(Ref<PhasedScene> scene) override;
    void Reset() override { hide(Exitbuttons); }

    void InitZoom(float value);
    /// To `value`, or back to `BaseFov`. A phase change stops it.
    Task<> ZoomIn(float value, bool zoomIn);
    /// The rig's local position, the camera's pitch and the rig's yaw.
    void CameraSetting(Vec3 Pos, float fRotX, float fRotY);

    void SetActivePopUp(eAnimalType animal) { show(PopUp[static_cast<int>(animal)]); }
    void SetActiveNextAndEnd(eAnimalType animal) { show(NextAndEnd[static_cast<int>(animal)]); }
    void SetPopUpDetailOff(eAnimalType animal) { hide(PopUp[static_cast<int>(animal)]->child(0)); }
    /// Hides the pop-ups and descriptions of that phase's animals, and ends the zoom.
    void ResetPopups(eSubscene phase);
    bool AllTrue() const { return !Exits.contains(false); }

private:
    Ref<Node> CameraParent;

    VQ_EXPOSE(NCommon, Cameras, Exitbuttons, Descriptions)
};

using NPhase = SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene>;

class NPhase0_MainMenu : public NPhase {
public:
    Ref<Node> EyeRaycaster;
    Ref<Node> Phase2;  ///< hidden when the menu has to bring the ray caster back
    Ref<GyroCamera> gyro;
    List<Ref<Node>> Phases;  ///< a panel for each place

    /// Leaves only the panel of this place, counted from 1. Logs and ignores any other number.
    void PlayAnimalPhase(int index);

private:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0_MainMenu, EyeRaycaster, Phase2, gyro, Phases)
};

}  // namespace vq::app::e132001033
