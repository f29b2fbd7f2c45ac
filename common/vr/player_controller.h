#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// The pupil's viewpoint in a walk-through. A finger turns it; the lesson walks or teleports it.
class PlayerController : public SingletonBase<PlayerController> {
public:
    Ref<Node> playerCamera;
    Ref<Node> tfRotate;        ///< the pivot above the camera
    float moveDuration = 1;    ///< seconds for each unit, or without `moveNormalize` for each point
    float lookAtDuration = 1;  ///< seconds for each `standardAngle`, or without `lookAtNormalize` for each turn
    Ease moveEase = Ease::Linear, lookAtEase = Ease::Linear;
    bool moveNormalize = true, lookAtNormalize = true;
    float standardAngle = 30;
    bool ableFade = true;       ///< false while fading; a scene clears it to teleport without a fade
    Ref<Image> image;           ///< covers the view
    float fadeDuration = 0.5f;  ///< seconds each way
    bool isMove = false;
    Ref<Animator> CharacterAniCtr;  ///< optional
    String walking = "walking", idle = "idle";
    float x = 0, y = 0;  ///< heading and pitch in degrees
    float xSpeed = 20, ySpeed = 15;
    List<String> NotSupportedDevices = {"Galaxy Tab A(2016)", "SM-P600"};
    List<Ref<Node>> stageScene;  ///< a teleport into scene n leaves only `stageScene[n]` on
    int turnedScene = -1;        ///< arriving in that stage scene, the view turns to `turnedYaw`
    float turnedYaw = 0;         ///< degrees
    bool dragsScene = false;     ///< a finger turns the view the other way, as if it dragged the scene
    /// The skies of stage scenes 0 (the start, under the open sky), 1 (up in the air) and 2 (under water, in a
    /// plain colour and fog). Empty: a teleport leaves sky, fog and camera alone.
    List<Shared<Material>> skyBosMat;
    Ref<Node> stage01Ballon;  ///< on in stage scene 1 only; may be empty
    Ref<Node> stage02Under;   ///< on in stage scene 2 only; may be empty
    Ref<Node> fadeSpaceObj;   ///< on from the start of a teleport's fade to its end; may be empty

    /// Both are ignored during a move. A walk calls back while `isMove` is still set, a teleport afterwards.
    void CharacterMove(Callback<> callback, const List<Ref<Node>>& pos);
    void CharacterTeleport(Callback<> callback, Ref<Node> pos);
    /// While the screen is black, also switches to that stage scene.
    void CharacterTeleport(Callback<> callback, Ref<Node> pos, int sceneNum);
    void StageSceneActive(int num) { showOnly(stageScene, num); }

private:
    void wake() override;
    void update() override;
    void animate(const String& state);
    void turnToNextPoint();
    void walkToNextPoint();
    void arrive();
    void fade(float from, float to, Callback<> then);
    void reportArrival();
    void dressStage(int sceneNum);

    List<Ref<Node>> targetPositionArray;
    int moveStep = 0;
    Callback<> OnCompleteCallBack;
    float touchSpeed = 1;

    VQ_EXPOSE(PlayerController, playerCamera, tfRotate, moveDuration, moveEase, lookAtDuration, lookAtEase,
              moveNormalize, lookAtNormalize, standardAngle, ableFade, image, fadeDuration, CharacterAniCtr, walking,
              idle, x, y, xSpeed, ySpeed, NotSupportedDevices, stageScene, turnedScene, turnedYaw, dragsScene,
              skyBosMat, stage01Ballon, stage02Under, fadeSpaceObj, StageSceneActive)
};

/// Makes a road marking pulse and scroll.
class RoadPathAnimation : public Component {
public:
    Color pathColor = Color::green;
    float offsetSpeed = 2;  ///< lengths of its picture in a second

private:
    void wake() override;
    void update() override;

    Shared<Material> pathMat;
    float offsetTime = 0;

    VQ_EXPOSE(RoadPathAnimation, pathColor, offsetSpeed)
};

}  // namespace vq::app
