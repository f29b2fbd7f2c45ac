#pragma once

#include "lessons/e16/e162001091/content_states.h"

namespace vq::app::e162001091 {

/// The house with its fires, the means of putting them out, the light and the fuse box, and the mission's flags.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class MISSION_IDX { Living_Room, Kitchen, My_Room, Main_Room, Complete };

    Ref<Node> Obj_House, Obj_Light;
    List<Ref<Node>> Obj_FireEffects;
    Ref<ClipPlayer> Obj_ExFire_LivingRoom;
    Ref<Node> Obj_Bucket, Obj_Bucket_Effect, Obj_Notebook_Before, Obj_Notebook_After;
    Ref<ClipPlayer> Obj_ExFire_Kitchen;
    Ref<Node> Obj_K_Fire;
    Ref<ClipPlayer> Obj_K_Fire_Anim;
    Ref<Node> Obj_K_Steam_Effect;
    Ref<ClipPlayer> Obj_ExFire_MyRoom;
    Ref<Node> Obj_Blanket;
    Ref<ClipPlayer> Obj_ExFire_MainRoom;
    Ref<Node> Obj_ABC_Fire;
    Ref<ClipPlayer> Obj_ABC_Fire_Anim;
    Ref<Node> Obj_ABC_Steam_Effect, Obj_FuseBox;
    bool IsFuseOff = false;
    MISSION_IDX CurrentMissionIdx = MISSION_IDX::Living_Room;

    void SetLight(bool isOn) { Obj_Light->setActive(isOn); }
    /// The bucket of water over the burning books.
    void Run_ExFire_LivingRoom();
    /// The wet blanket over the burning paint.
    void Run_ExFire_MyRoom();
    /// The circuit breaker: the power goes off, and the socket's fire can be fought.
    void Run_Light_Off();
    void ResetMission();
    /// Every fire burning again as it did at first, and the blanket taken away.
    void RekindleFires();
    using state_lesson::Models::OnTacking;
    void OnTacking(Ref<Node> obj);

private:
    void wake() override { Obj_House->hide(); }

    VQ_EXPOSE(Models, Obj_House, Obj_Light, Obj_FireEffects, Obj_ExFire_LivingRoom, Obj_Bucket, Obj_Bucket_Effect,
              Obj_Notebook_Before, Obj_Notebook_After, Obj_ExFire_Kitchen, Obj_K_Fire, Obj_K_Fire_Anim,
              Obj_K_Steam_Effect, Obj_ExFire_MyRoom, Obj_Blanket, Obj_ExFire_MainRoom, Obj_ABC_Fire, Obj_ABC_Fire_Anim,
              Obj_ABC_Steam_Effect, Obj_FuseBox, IsFuseOff, CurrentMissionIdx, ResetMission)
};

inline Models& models() { return *Models::Instance(); }

inline void playClip(Ref<ClipPlayer> animation, const String& clip) {
    AnimationControl::Instance()->StartAnimation(animation, clip);
}

/// Shows the house room by room through cameras of its own, once the camera of the device has been left.
class Cameras : public Singleton<Cameras> {
public:
    using CAMERA_IDX = Models::MISSION_IDX;

    Ref<Node> ARCamera;
    List<Ref<Node>> Obj_Cameras;  ///< in the order of the rooms, then the view of the whole house

    void SwitchCamera(CAMERA_IDX idx);

private:
    void wake() override {
        for (const Ref<Node> camera : Obj_Cameras) camera->hide();
    }

    VQ_EXPOSE(Cameras, ARCamera, Obj_Cameras)
};

}  // namespace vq::app::e162001091
