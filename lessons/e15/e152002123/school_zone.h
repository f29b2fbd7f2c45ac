#pragma once

#include "engine/engine.h"

namespace vq::app::e152002123 {

enum class PName { School, ClassRoom };
enum class CName { Main, School, ClassRoom };

class S01_Controller;

/// The lesson's frame: title, mode choice, the street and the classroom with their camera rigs, the effect sounds
/// and the street music. The scene's buttons and animation events call its operations.
class MainController : public Component {
public:
    Ref<Animator> ani_School, ani_Class;
    List<Ref<Node>> places;   // by PName
    List<Ref<Node>> cameras;  // by CName; the street and classroom rigs hold "3D_Camera", "HDM_Camera", "Popups"
    Ref<Node> obj_Title, obj_Mode;
    bool is3DMode = false;
    PName currentPlace = PName::School;
    CName currentCamera = CName::Main;
    Ref<S01_Controller> s01;
    List<Ref<AudioSource>> main_ASs;     // effects, music
    List<Shared<AudioClip>> audioClips;  // right, wrong, street music

    void Button_Start();
    void Button_SelectMode(bool _is3DMode);
    void Move_ToSchool();
    void Move_ToClassRoom();
    void Ending();
    void Reload_Scene();
    void Exit_Game();
    void Button_NextAni();
    void Play_Sound(int _num);
    void Play_BGM(int _num);
    void Set_Place(PName _pName, CName _cName);
    void On_Place();
    void Off_AllPlace();
    void On_Camera();
    void Set_Title();

private:
    void start() override { Set_Title(); }
    Routine SwitchToVR();

    VQ_EXPOSE(MainController, ani_School, ani_Class, places, cameras, obj_Title, obj_Mode, is3DMode, s01, main_ASs,
              audioClips, Button_Start, Button_SelectMode, Move_ToSchool, Move_ToClassRoom, Ending, Reload_Scene,
              Exit_Game, Button_NextAni, Play_Sound, Play_BGM)
};

/// Plays its video from the start while it is shown.
class VideoController : public Component {
public:
    Ref<VideoPlayer> videoPlayer;

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(VideoController, videoPlayer)
};

/// Makes the gaze pointer on its node the input module's whenever the node is shown, so that each rig's viewer
/// camera aims with its own head.
class PointerHandOver : public Component {
private:
    void onEnable() override;

    VQ_EXPOSE(PointerHandOver)
};

}  // namespace vq::app::e152002123
