#pragma once

#include "lessons/e16/e161001051/magnifier.h"

namespace vq::app::e161001051 {

/// The room of the treasure box, explored by touch: a lens-like object flies to the box's tag and shows its writing
/// enlarged, any other object asks the pupil to think again, and the coin box's four wheels, swiped to the code, open
/// the box. Buttons move the view to the sides of the room and up to the second floor.
class TouchControllScript : public Component {
public:
    enum class MagnifyState { Default, SecondFloor, Right, Left };

    Ref<Node> player;
    Ref<Button> returnButton, secondFloor, buttonBack, buttonSecondFloorBack, buttonLeftObject, buttonRightObject;
    Ref<Node> panelObjName;
    Ref<Text> textObjName;
    Ref<Node> coinBox, lockRollGroup;
    Ref<Node> lockRollA, lockRollB, lockRollC, lockRollD;
    Ref<Node> fishBowl, glass, cup, magicBead, glassStick, lupe, telescope, glassCup;
    Ref<Node> paperCup, ball, basket, pot, pencilHolder, mirror, dice;
    Ref<Node> binoculars, pig, cap, book, bagpack, bear, broom;
    Ref<Node> environment, box;
    Ref<Node> asteriskTag, loveTag;
    List<Ref<Node>> tags;
    Ref<Node> thinkPanel;
    Ref<Image> wrongAnswerController;
    Ref<Node> Dialogue;
    Ref<Text> DialogueText;
    Ref<Node> mainController;
    Ref<ImageTargetControllerCustom> imageTargetControllerCustom;
    Ref<AudioTextController> audioTextController;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioAnswer, audioNoAnswer;

    List<Ref<Node>> tagsRandom;
    bool wrongIsPlaying = false, answerIsPlaying = false, flashIsPlaying = false, coinBoxDialModeBool = false;
    bool isSecondFloor = false, isMagnify = false, clickLeft = false, clickRight = false, backButtonClick = false;
    bool isLeft = false, isRight = false;
    MagnifyState magnifyState = MagnifyState::Default;
    Vec3 newPosition;
    Ref<Node> objTarget, objOldTarget;
    Vec3 objOldLocalPosition, objOldLocalScale, objOldPosition;
    Quat objOldRotation;
    Vec3 environmentOldPos, environmentOldScale = Vec3::one;
    Quat environmentOldRotation;
    Vec3 playerOldPos;
    Quat playerOldRot;
    Vec2 firstTouth, lastTouth;
    Ref<Node> touthObj, firstTouchObject;
    bool lockRollRotateBool = false;
    int lockRollAngleIndexA = 0, lockRollAngleIndexB = 0, lockRollAngleIndexC = 0, lockRollAngleIndexD = 0;
    int lockRollAnswerIdxA = 4, lockRollAnswerIdxB = 3, lockRollAnswerIdxC = 2, lockRollAnswerIdxD = 6;

    /// The nine wheel positions, 40 degrees apart about the wheel's x axis, as rounded to two places.
    static constexpr Quat lockRollAngleArr[9] = {{0, 0, 0, 1},         {0.34f, 0, 0, 0.94f},  {0.64f, 0, 0, 0.77f},
                                                 {0.87f, 0, 0, 0.5f},  {0.98f, 0, 0, 0.17f},  {0.98f, 0, 0, -0.17f},
                                                 {0.87f, 0, 0, -0.5f}, {0.64f, 0, 0, -0.77f}, {0.34f, 0, 0, -0.94f}};

    /// One lens-like object: the name of its collider, its label, and where it is shown.
    struct Lens {
        const char* hitName;
        const char* label;
        Vec3 roomGoal, offset, scale;
    };
    static const Lens lenses[8];
    /// One object that does not enlarge: the name of its collider and its label.
    struct Wrong {
        const char* hitName;
        const char* label;
    };
    static const Wrong wrongs[7];

    void ObjectInitialize();
    void ResetObject();
    void SetOutline(bool state);
    Task<> SetCoinBoxDialModeBool(bool setBool);
    Task<> CheckTheAnswer();
    static bool CompareQuaternion(Quat q1, Quat q2);
    static int LockRollAngleIndexCheck(int idxNum);
    void TagsRandomRoulette();
    /// The wheel's position index, from 0.
    int wheelIndex(int wheel) const;

    Routine OutlineFlash();
    Routine WrongAnswer();
    Routine NarationSound();
    Routine LockRollRotate(Ref<Node> obj, Quat endRotation, float duration);
    Routine LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed);
    Routine LerpPlayerRotation(Ref<Node> target, Quat newRotation, float lerpSpeed);
    Routine LerpMap(Ref<Node> target, Vec3 newPosition, float lerpSpeed, bool BtnSound);
    Routine LerpMapReverse(Ref<Node> target, float lerpSpeed);
    Routine LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed, Vec3 newScale, Ref<Node> answerTag);
    Routine ScaleUp(Ref<Node> target, Vec3 newScale, float lerpSpeed, Ref<Node> answerTag);
    Routine ScaleDown(Ref<Node> target, Vec3 newScale, float lerpSpeed);
    Routine LerpSecondFloor();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Task<> touchStep();
    void swipeStep();
    void resolveTap(Ref<Node> hit);
    Task<> showcase(int lens);
    Task<> walkDown();
    Task<> backMove();
    Task<> sideView(bool left);
    Ref<Node> rayHit(Vec2 screenPoint) const;
    List<Ref<Node>> lensNodes() const;
    List<Ref<Node>> wrongNodes() const;
    List<Ref<Outline>> outlines() const;
    Ref<WithoutGyroController> look() const { return player->get<WithoutGyroController>(); }
    void lookOn(bool on) { look()->setEnabled(on); }
    void trackingPossible(bool possible) { imageTargetControllerCustom->setIsTrackingPossible(possible); }
    void sides(bool interactable);
    void oneShot(const Shared<AudioClip>& clip, float scale) { audioSource->playOneShot(clip, scale); }
    void tumbleTowardHome(float seconds);
    /// The room has been hidden (the stage bar, the way back): a move that waited goes no further.
    bool roomHidden() const { return !node().activeInHierarchy(); }

    List<Ref<Outline>> outlines_;
    bool gathered_ = false;

    VQ_EXPOSE(TouchControllScript, player, returnButton, secondFloor, buttonBack, buttonSecondFloorBack,
              buttonLeftObject, buttonRightObject, panelObjName, textObjName, coinBox, lockRollGroup, lockRollA,
              lockRollB, lockRollC, lockRollD, fishBowl, glass, cup, magicBead, glassStick, lupe, telescope, glassCup,
              paperCup, ball, basket, pot, pencilHolder, mirror, dice, binoculars, pig, cap, book, bagpack, bear, broom,
              environment, box, asteriskTag, loveTag, tags, thinkPanel, wrongAnswerController, Dialogue, DialogueText,
              mainController, imageTargetControllerCustom, audioTextController, audioSource, audioClipButton,
              audioAnswer, audioNoAnswer, wrongIsPlaying, answerIsPlaying, coinBoxDialModeBool, isSecondFloor,
              isMagnify, isLeft, isRight, magnifyState, lockRollAngleIndexA, lockRollAngleIndexB, lockRollAngleIndexC,
              lockRollAngleIndexD, ObjectInitialize, ResetObject, SetOutline)
};

}  // namespace vq::app::e161001051
