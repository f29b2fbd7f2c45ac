#pragma once

#include "lessons/e16/e161002013/spine.h"

namespace vq::app::e161002013 {

/// Marks the pupil's view object that rides in the voter's head.
class HeadCamera : public Component {
public:
    Ref<Node> tfHead;
    Vec3 initCamPos, initHeadPos, initCamRot, initHeadRot;
    bool synchronizePosition = false, positionX = true, positionY = true, positionZ = true;
    bool synchronizeRotation = false, rotationX = true, rotationY = true, rotationZ = true;

    void SetHead() {}

    VQ_EXPOSE(HeadCamera, tfHead, initCamPos, initHeadPos, initCamRot, initHeadRot, synchronizePosition, positionX,
              positionY, positionZ, synchronizeRotation, rotationX, rotationY, rotationZ, SetHead)
};

/// The voter, through whose eyes the pupil sees, with what it holds in its hands.
class Character : public Component {
public:
    enum class CharacterEnum { Default, PushVotePaper };

    Ref<Node> tfHeadPosition, tfHeadPosition2, tfHeadRealPosition;
    List<Ref<Node>> objCharacters;  ///< the walking figure, the figure at the ballot box
    Ref<HeadCamera> headCamera;
    Ref<Node> objPencil, objIdCard, objStamp;
    Ref<Node> objVotingPaper, objVotingPaperForTook, objVotingPaperOnHand;
    Ref<Node> objSignText, objSignStampText;
    Ref<Node> objStampInVotingRoom, objStampInVotingRoom2;
    Ref<Animator> animator, animator2;

    void AllObjectsDeactivate();
    void Reset();
    void SetHead();
    void SetupCamHead() { SetHead(); }
    void SwapCharacter(CharacterEnum kind);
    void Walk();
    void Idle();

    Routine CorGiveID_Card();
    Routine CorTakeID_Card();
    Routine CorDoSign();
    Routine CorTakeVotePaper();
    Routine CorVotePaperPutOnTable();
    Routine CorDoStamping();
    Routine CorPushVotePaper();

    void GiveID_Card() { run(CorGiveID_Card()); }
    void TakeID_Card() { run(CorTakeID_Card()); }
    void DoSign() { run(CorDoSign()); }
    void TakeVotePaper() { run(CorTakeVotePaper()); }
    void VotePaperPutOnTable() { run(CorVotePaperPutOnTable()); }
    void DoStamping() { run(CorDoStamping()); }
    void PushVotePaper() { run(CorPushVotePaper()); }

private:
    void wake() override { AllObjectsDeactivate(); }
    /// The stamp's motion follows the chosen candidate.
    String stampTrigger() const;

    VQ_EXPOSE(Character, tfHeadPosition, tfHeadPosition2, tfHeadRealPosition, objCharacters, headCamera, objPencil,
              objIdCard, objStamp, objVotingPaper, objVotingPaperForTook, objVotingPaperOnHand, objSignText,
              objSignStampText, objStampInVotingRoom, objStampInVotingRoom2, animator, animator2, AllObjectsDeactivate,
              Reset, SetHead, SetupCamHead, GiveID_Card, TakeID_Card, DoSign, TakeVotePaper, VotePaperPutOnTable,
              DoStamping, PushVotePaper)
};

/// Walks the voter to a way point and turns it to a target, in times that grow with the distance and the angle.
class CharacterMove2 : public Component {
public:
    Ref<Node> tfTarget;
    float moveDuration = 1;  ///< seconds for each unit, or without `moveNormalize` for each walk
    Ease moveEase = Ease::Linear;
    float lookAtDuration = 1;  ///< seconds for each `standardAngle`
    Ease lookAtEase = Ease::Linear;
    bool ableMove = true;
    bool moveNormalize = true;
    bool ableRotation = true;
    bool lookAtNormalize = true;
    float standardAngle = 30;  ///< degrees
    Ref<Node> objCallBack;     ///< hears "OnMoveComplete" and "OnLookAtComplete"
    Ref<Node> tfRotate;        ///< the part that turns
    Vec3 initPos;

    void Move(Ref<Node> target);
    void LookAt(Ref<Node> target);
    void Move();
    void LookAt();
    void Reset();

private:
    void wake() override { initPos = node().localPosition(); }

    VQ_EXPOSE(CharacterMove2, tfTarget, moveDuration, moveEase, lookAtDuration, lookAtEase, ableMove, moveNormalize,
              ableRotation, lookAtNormalize, standardAngle, objCallBack, tfRotate, Reset)
};

/// The official who checks the identity card and hands over the list of voters.
class VoteOfficial_0 : public Component {
public:
    Ref<Node> objTakeAndGive, objID_Card, objIdleAndGive;
    Ref<Animator> aniIdleAndGive;
    Ref<Node> objCharacterHeadedList, objList, tfListDest;

    Routine CorTakeAndGive();
    Routine CorGiveList();
    void TakeAndGive() { run(CorTakeAndGive()); }
    void GiveList() { run(CorGiveList()); }
    void Idle();

    VQ_EXPOSE(VoteOfficial_0, objTakeAndGive, objID_Card, objIdleAndGive, aniIdleAndGive, objCharacterHeadedList,
              objList, tfListDest, TakeAndGive, GiveList, Idle)
};

/// The official who hands out the ballot papers.
class VoteOfficial_1 : public Component {
public:
    Ref<Animator> animator;
    Ref<Node> objVotePaper;

    Routine CorGiveVotePaper();
    void GiveVotePaper() { run(CorGiveVotePaper()); }

private:
    void wake() override { objVotePaper->hide(); }

    VQ_EXPOSE(VoteOfficial_1, animator, objVotePaper, GiveVotePaper)
};

/// For trying way points: a press marks the spot under the pointer and makes it the mover's target.
class ClickPosition2 : public Component {
public:
    Ref<Node> objRayDummy;
    Ref<CharacterMove2> character2;

    void OnMoveComplete() { logInfo("움직임 끝"); }
    void OnLookAtComplete() { logInfo("회전 끝"); }

private:
    void update() override;

    Ref<Node> lastDummy;

    VQ_EXPOSE(ClickPosition2, objRayDummy, character2, OnMoveComplete, OnLookAtComplete)
};

/// A marked spot, gone after ten seconds.
class RayDummy : public Component {
    void start() override { node().destroyAfter(10); }

    VQ_EXPOSE(RayDummy)
};

}  // namespace vq::app::e161002013
