#pragma once

#include "common/flow/sequence.h"
#include "common/vr/player_controller.h"

namespace vq::app::e151002004 {

/// A scene item that plays its animation and sound once when the player comes near.
class ItemEffectAnimation : public Component {
public:
    Ref<Node> playerTransform;
    Ref<Animator> ItemAniCtr;  ///< "Idle" and "Ani"
    bool isOne = true;         ///< played, or stopped
    Ref<AudioSource> source;
    float dis = 0;  ///< to the player, when last measured

    void AniPlay();
    void AniStop();

private:
    void update() override;

    VQ_EXPOSE(ItemEffectAnimation, playerTransform, ItemAniCtr, isOne, source, dis, AniPlay, AniStop)
};

/// Scrolls two textures of a water surface, each at its own speed.
class WaterScroll : public Component {
public:
    float scrollSpeed1 = -0.07f, scrollSpeed2 = -0.07f;  ///< texture widths a second
    Ref<Renderer> WaterRenderer;                         ///< empty: its own node's
    String name1 = "_MainTex", name2 = "_SpecTex";

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(WaterScroll, scrollSpeed1, scrollSpeed2, WaterRenderer, name1, name2)
};

/// The frame time and rate along the top of the screen.
class FPS : public Component, public GuiHandler {
public:
    float deltaTime = 0;  ///< seconds, smoothed
    int Fontsize = 2;     ///< thirtieths of the screen's height
    Color TextColor = Color::white;

private:
    void update() override { deltaTime += (Time::unscaledDelta() - deltaTime) * 0.1f; }
    void onGui() override;

    VQ_EXPOSE(FPS, deltaTime, Fontsize, TextColor)
};

/// A mouse that looks round: the left button turns its node, the right pans it and the middle one moves it along.
class MoveCamera : public Component {
public:
    float turnSpeed = 4, panSpeed = 4, zoomSpeed = 4;

private:
    void update() override;

    Vec3 mouseOrigin;
    bool isPanning = false, isRotating = false, isZooming = false;

    VQ_EXPOSE(MoveCamera, turnSpeed, panSpeed, zoomSpeed)
};

/// The walk through the stages: a typhoon's street and an open window in the first tour; an earthquake, a gas leak,
/// the stairs and the way out in the second. The pupil chooses arrows and answers by gaze; a wrong choice has its
/// own sound and narration.
class StoryManager : public Component {
public:
    List<Shared<AudioClip>> clip;
    List<String> narrationText;  ///< narration n is `clip[n]` with `narrationText[n]`
    Ref<AudioSource> source;     ///< the one on the manager's own node
    Ref<Text> narTextUI;
    Ref<CanvasGroup> narCanvasGroup;
    Ref<AudioSource> Wronganswer, answer;
    List<Ref<AudioSource>> effectSoundSource;

    Ref<Node> mainStagePos, stage01_StartPos, stage02_StartPos, stage03_StartPos, stage04_StartPos, stage05_StartPos;
    List<Ref<Node>> stage01_pos_array, stage02_pos_array, stage03_pos_array, stage04_pos_array, stage05_pos_array;
    List<Ref<Node>> pathObject;

    List<Ref<Node>> stage01ArrowPointArray;
    int currentPoint = 0, targetPoint = 0;

    Ref<CanvasGroup> stage02_QuizGroup_01, stage02_QuizGroup_02, stage03_QuizGroup_01;
    List<Ref<Collider>> stage02Quiz01Collider, stage02Quiz02Collider, stage03Quiz01Collider;
    List<Ref<CanvasGroup>> quiz01_X, quiz02_X, quiz03_X;  ///< `[num - 1]` marks answer `num`
    Ref<Node> windParticle;
    Ref<Node> curtain;  ///< sways while the wind blows in
    Ref<Node> window, door, valve1, valve2, valve3;
    Ref<VideoPlayer> videoPlayer;

    List<Ref<Node>> stage04ArrowPointArray, stage05ArrowPointArray;
    Ref<Node> earthQuakeObject, earthQuakeObject1;
    List<Ref<Node>> gasParticleObject;
    Ref<Animator> gasAnimator;  ///< "stan" and "stop"
    List<Ref<ItemEffectAnimation>> itemAnimation;
    Ref<Node> handObject;

    Ref<CanvasGroup> MainStageText, AImCanvasGroup;

    void ContentStart();
    void CotnetStop();
    void GoStage01Stage();
    void GoStage01PathMove(int num);
    void Stage02Quiz01BtnEvent(int num) { CoroutinStopAndPlay(Stage02_Quiz01(num)); }
    void Stage02Quiz02BtnEvent(int num) { CoroutinStopAndPlay(Stage02_Quiz02(num)); }
    void GoStage03();
    void Stage03Quiz01BtnEvent(int num) { CoroutinStopAndPlay(Stage03_Quiz01(num)); }
    void GoStage04PathMove(int num);
    void GoStage05PathMove(int num);
    void EarthQuakePlay();
    void EarthQuakStop();

    void CoroutinStopAndPlay(Routine routine);
    Routine AudioPlay(Shared<AudioClip> playClip, String playText, bool showText = true);
    void EffectSoundPlay(List<int> num);
    void PathObjectShow(int num) { showOnly(pathObject, num); }
    void ArrowPointShow(List<int> num);
    /// The stage 1 arrows of `currentPoint`, or none.
    void Stage01PointActive(bool value);
    /// The walking points from `currentPoint` to `target`, which becomes the current point.
    List<Ref<Node>> GetStage01PathArray(int target);

private:
    void wake() override { source = node().get<AudioSource>(); }

    Routine narrate(int n) { return AudioPlay(textClip(n), textAt(n)); }
    Routine quietly(int n) { return AudioPlay(textClip(n), textAt(n), false); }
    Shared<AudioClip> textClip(int n) const { return clip.hasIndex(n) ? clip[n] : nullptr; }
    String textAt(int n) const { return narrationText.hasIndex(n) ? narrationText[n] : String(); }
    void stopNarration();
    void walk(const List<Ref<Node>>& points, const List<int>& path, Callback<> then);
    void teleport(Ref<Node> target, int scene, Callback<> then);
    void setAnswers(const List<Ref<Collider>>& colliders, bool on);
    void resetRoom(float windowYaw);

    void GoMainStageCallBack();
    Routine mainStage();
    Routine stage01();
    void GoStage01PathCallBack();
    Routine Stage01PointNarrationPlay(int num);
    Routine stage01End();
    void GoStage02Stage();
    Routine stage02();
    void Stage02PathMove01();
    void Stage02PathMove02();
    Routine Stage02_Quiz01(int num);
    Routine Stage02_Quiz02(int num);
    Routine stage02End();
    Routine stage03();
    Routine Stage03_Quiz01(int num);
    /// The question for 0, else the answer `num` of quiz 0, 1 or 2.
    Routine answerQuiz(int quiz, int num);
    static bool isRight(int quiz, int num);
    void GoStage03_03();
    void GoStage03_01();
    void GoStage03_02();
    void GoStage03_04();
    Routine atHand();
    Routine atDoor();
    Routine atValves();
    Routine leaveStage03();
    void GoStage04();
    Routine stage04();
    /// An arrow of stage 4 or 5.
    Routine arrowChoice(int stage, int num);
    Routine toStage05();
    void GoStage05();
    Routine stage05();
    Routine stage05Return();
    Routine returnHome();

    SequenceSlot CurrentCoroutine;

    VQ_EXPOSE(StoryManager, clip, narrationText, narTextUI, narCanvasGroup, Wronganswer, answer, effectSoundSource,
              mainStagePos, stage01_StartPos, stage02_StartPos, stage03_StartPos, stage04_StartPos, stage05_StartPos,
              stage01_pos_array, stage02_pos_array, stage03_pos_array, stage04_pos_array, stage05_pos_array, pathObject,
              stage01ArrowPointArray, stage02_QuizGroup_01, stage02_QuizGroup_02, stage03_QuizGroup_01,
              stage02Quiz01Collider, stage02Quiz02Collider, stage03Quiz01Collider, quiz01_X, quiz02_X, quiz03_X,
              windParticle, curtain, window, door, valve1, valve2, valve3, videoPlayer, stage04ArrowPointArray,
              stage05ArrowPointArray, earthQuakeObject, earthQuakeObject1, gasParticleObject, gasAnimator,
              itemAnimation, handObject, MainStageText, AImCanvasGroup, ContentStart, CotnetStop, GoStage01Stage,
              GoStage01PathMove, Stage02Quiz01BtnEvent, Stage02Quiz02BtnEvent, GoStage03, Stage03Quiz01BtnEvent,
              GoStage04PathMove, GoStage05PathMove)
};

}  // namespace vq::app::e151002004
