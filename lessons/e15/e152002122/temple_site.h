#pragma once

#include "engine/engine.h"
#include "engine/ui/joystick.h"

namespace vq::app::e152002122 {

class AudioController;
class NpcDialogController;

/// The lesson's hub on its root object: finds the scene's parts by name, wires every button, keeps the shared state
/// and leads from the intro over the main page to a site's 360 view, its restoration and the walk.
class Controller : public Component {
public:
    static inline Ref<Controller> Instance;

    Ref<Node> mainCanvas, canvas3dObject, real3dObjects, popUp, player, playerDialog;
    Vec3 playerMiReukBasePos, playerHwangnyongBasePos;
    Quat playerBaseRota;
    Ref<SpriteRenderer> playerDialogSprite;
    Shared<Texture> basePlayerDialogSprite;
    int guideNpcIndex = 0;
    int npcNum = 0;
    bool isRestore = false, ingRestore = false, isFullMap = false, rotate = false, isMenu = false;
    int checkDoor = 0;
    Ref<Animator> floorCountAni, floorCount2Ani;
    List<Ref<Animator>> DoorAni;
    Ref<Animator> playerAni;
    String selectName;
    Ref<Camera> vrCamera, uiCamera;
    List<Shared<Texture>> atlas;
    List<Ref<Node>> doorLight;
    String activeNpcName = "Npc";
    Ref<Image> fullMapImage;

    /// The picture of that name in the atlas; none for an unknown name.
    Shared<Texture> sprite(StringView name) const;
    Ref<Node> site(StringView name) const { return real3dObjects->find(name); }
    Ref<NpcDialogController> npcGroup(StringView siteName) const;
    Ref<Node> actionButton(int index) const { return canvas3dObject->child(0)->find("Btns")->child(index); }

    void Intro_Start();
    void Select_Btn(Ref<Button> button);
    void M_H_Start();
    void Summary_Open(Ref<Button> button);
    void Summary_Close();
    void Menu_Open_Close(Ref<Button> button);
    void Menu_Main();
    void Menu_Exit();
    void Restore();
    void Restore_Ok();
    void PopUp1_Open();
    void Door_Open();
    void Hwangnyong_Popup_Open();
    void Hwangnyong3_Popup_Open();
    void PopUp2_Close();
    void Hwangnyong_Popup_Close();
    void Hwangnyong2_Popup_Close();
    void Hwangnyong3_Popup_Close();
    void Map_Btn();

private:
    void wake() override;
    void onEnable() override;
    void wire(Ref<Node> button, Function<void()> action);
    void click();
    Ref<Canvas> letterBox() const;
    Ref<Node> selectedItem() const { return site(selectName); }
    Routine FadeRestore(Ref<Node> site);

    bool awake_ = false;

    VQ_EXPOSE(Controller, DoorAni, atlas, guideNpcIndex, npcNum, isRestore, ingRestore, isFullMap, rotate, isMenu,
              checkDoor, selectName, activeNpcName, Intro_Start, M_H_Start, Summary_Close, Menu_Main, Menu_Exit,
              Restore, Restore_Ok, PopUp1_Open, Door_Open, Hwangnyong_Popup_Open, Hwangnyong3_Popup_Open, PopUp2_Close,
              Hwangnyong_Popup_Close, Hwangnyong2_Popup_Close, Hwangnyong3_Popup_Close, Map_Btn)
};

/// Every sound of the lesson on one source: music, clicks, narrations; a second source walks. When a narration ends
/// while a conversation is open, the conversation goes on by itself.
class AudioController : public Component {
public:
    static inline Ref<AudioController> Instance;

    Ref<Controller> controller;
    List<Shared<AudioClip>> soundClips;
    Shared<AudioClip> backgroundMusic;
    Ref<AudioSource> musicPlayer, walkAudioSource;
    bool status = false;
    bool isClickStop = false;
    Ref<NpcDialogController> npcDialogController;

    void PlayOneShot(int index);
    void Narration_Sound(int index);
    void PlaySound(Shared<AudioClip> clip, Ref<AudioSource> source);
    void SoundStop();
    void BackGround_Change();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    Routine WatchNarration();

    VQ_EXPOSE(AudioController, soundClips, backgroundMusic, status, isClickStop, PlayOneShot, Narration_Sound,
              SoundStop)
};

class NpcController;

/// The guide NPC of a 360 view, or the group of NPCs of a restored site, and their conversations.
class NpcDialogController : public Component {
public:
    // group
    int npcCount = 0;
    List<Ref<Node>> npcDialog, npcMark;
    List<Ref<SpriteRenderer>> npcDialogSprite;
    List<Shared<Texture>> baseNpcDialogSprite;
    List<Ref<NpcController>> npcControllers;
    List<Ref<Animator>> npcAni;
    List<bool> npcActive;
    Ref<Animator> playerAni;
    Ref<Node> guidPoint;
    List<Ref<Node>> guidPos;
    // 360 view
    Ref<Node> vrNpcMark, vrNpcDialog;
    Ref<SpriteRenderer> vrNpcDialogSprite;
    Shared<Texture> vrBaseNpcDialogSprite;
    Ref<Animator> vrNpcAni, vrPlayerAni;
    Ref<NpcController> vrNpcController;
    // both
    Ref<Camera> currentCamera;
    String npcName;

    bool isVrMode() const { return vrMode_; }
    void Dialog_View_Open();
    void Dialog_Controller(String name);
    void Player_Ani_Talk();
    void Npc_Ani_Talk(int k);
    void Ani_Idle(int k);
    void Guid_CurrentPos(int i);
    void EndDialog(int k);

private:
    void wake() override;
    void onEnable() override;
    void update() override;
    void pick(Vec2 point);
    bool miReuk() const;
    void showBubble(int k, StringView picture = {});
    void baseBubble(int k);
    void hideBubble(int k) { npcDialog[k]->hide(); }
    void playerSays(StringView picture);
    void playerQuiet();
    /// A line of NPC k: its narration and talking, the avatar quiet, its bubble (with that picture, if one is named).
    void npcSays(int k, int narration, StringView picture);
    /// A line of the avatar to NPC k: its narration and talking, the NPC's bubble hidden, the avatar's shown.
    void pupilSays(int k, int narration, StringView picture);
    void advanceGuide(int line);
    void advanceMiReuk(int k, int line, int guide);
    void advanceHwangnyong(int k, int line, int guide);
    void restorePanel();
    void viewHint(bool shown);

    bool vrMode_ = false;

    VQ_EXPOSE(NpcDialogController, guidPos, npcName, npcActive, Dialog_View_Open, Dialog_Controller)
};

/// One NPC: meets and parts from the avatar and keeps its line counter.
class NpcController : public Component, public TriggerHandler {
public:
    int currentDialog = 0;
    bool dialogEnd = false;
    Ref<NpcDialogController> npcDialogController;
    Shared<Texture> baseSprite;

private:
    void wake() override;
    void onEnable() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    Ref<SpriteRenderer> mark() const;

    VQ_EXPOSE(NpcController, currentDialog, dialogEnd)
};

/// A popup of pages with back and next buttons, and its exit last.
class PopUpController : public Component {
public:
    int index = 0;

    void Next_Back_Btn(Ref<Button> button);
    void PopUp_Exit() { node().hide(); }

private:
    void wake() override;
    void onEnable() override;
    int pages() const { return node().childCount() - 1; }

    VQ_EXPOSE(PopUpController, index, PopUp_Exit)
};

/// Walks the avatar by the on-screen stick, along the camera arm's heading.
class JoystickController : public Component {
public:
    Ref<Joystick> charaterJoystick;
    Ref<Node> cameraArm, player;
    Quat playerRotation;
    bool talk = false;
    float speed = 5;
    bool isWall = false;

    void Move();
    void Player_Rotation(Vec2 stick);

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void update() override { Move(); }
    Ref<Animator> animator() const;

    VQ_EXPOSE(JoystickController, charaterJoystick, talk, speed, isWall)
};

/// Stops the avatar against a closed door.
class PlayerController : public Component, public CollisionHandler {
public:
    Ref<JoystickController> joystickController;

private:
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision&) override { joystickController->isWall = false; }

    VQ_EXPOSE(PlayerController, joystickController)
};

/// Turns the walk view by a drag on the right of the screen, or by the mouse.
class CameraRotation : public Component {
public:
    enum RotationEnum { Vertical = 1, Horizontal = 2, every = 3 };
    struct UserInfo {
        float MoveSpeed = 5;
        VQ_EXPOSE(UserInfo, MoveSpeed)
    };

    Ref<Node> RotationCamera;
    Ref<Camera> TragetCamera;
    Quat quaternion;
    float DefaultSize = 0;
    int RotationMode = every;
    bool RayObjectMode = true;
    String RayMaskName = "UI";
    int rightFingerId = -1;
    int halfScreenWidth = 0;
    float cameraMin = -35, cameraMax = 50;
    float cameraX = 0, cameraY = 0;
    UserInfo TouchInfo, MouseInfo;
    Vec2 oldMousePoint;
    bool mouseStatus = false;

    static float ClampAngle(float angle, float min, float max);

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void lateUpdate() override;
    bool pressHitsUi(Vec2 point);
    void turn();

    VQ_EXPOSE(CameraRotation, RotationCamera, TragetCamera, DefaultSize, RotationMode, RayObjectMode, TouchInfo,
              MouseInfo, cameraX, cameraY)
};

/// Turns the 360 view by a drag.
class VrCameraRotation : public Component {
public:
    Ref<Node> target, obj;
    float Speed = 0.05f;
    float num = 0;

private:
    void wake() override {
        if (!target) target = &node();
    }
    void update() override;
    void clamp();

    VQ_EXPOSE(VrCameraRotation, target, obj, Speed)
};

/// A map camera, picture or point that follows the avatar; its role comes from its object's name.
class MiniMapController : public Component {
public:
    Ref<Node> player;

private:
    void onEnable() override;
    void physicsStep() override;

    VQ_EXPOSE(MiniMapController, player)
};

/// Fits a map camera's share of the screen to the inside of its frame on an overlay canvas, whatever the screen's
/// shape, so that the map fills the frame and its middle, where the avatar stands, lies under the frame's own.
class MapViewport : public Component {
public:
    Ref<Node> frame;
    float inset = 0;  ///< the frame's border, in the canvas's units

private:
    void lateUpdate() override;

    VQ_EXPOSE(MapViewport, frame, inset)
};

/// One of the two temple doors: offers the door button while the avatar stands before it, until it is opened.
class DoorController : public Component, public TriggerHandler {
public:
    bool isOpen = false;

private:
    void onEnable() override { isOpen = false; }
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(DoorController, isOpen)
};

/// The clip of every button's click.
constexpr int clickClip = 33;

inline Controller& hub() { return *Controller::Instance; }
inline AudioController& audio() { return *AudioController::Instance; }

}  // namespace vq::app::e152002122
