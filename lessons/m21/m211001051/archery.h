#pragma once

#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

enum class CONTENT { Basketball, Archery, Elastic };

/// The choice between the basketball map and the archery map, inside step 1.
class Frax_SellectContents : public Component {
public:
    struct SellectButton {
        Ref<Node> parent_Tr;
        Ref<UiRect> mask_Rect;
        Ref<Node> image_Tr, title_Tr;

        VQ_EXPOSE(SellectButton, parent_Tr, mask_Rect, image_Tr, title_Tr)
    };

    Ref<Node> player;
    Ref<Node> sellectParent;
    List<SellectButton> sellct;  ///< basketball, archery
    float moveTime = 1;
    Ref<Node> basketball_Pos, archery_Pos;
    Ref<Node> map_Basketball, map_Archery;

    static Ref<Frax_SellectContents> Inn() { return cachedInstance(*inn); }

    void Func_SellectBasketball();
    void Func_SellectArchery();
    void Func_SetPlayerTransform(CONTENT _value);
    void Func_Reset();

private:
    static inline PerLesson<Ref<Frax_SellectContents>> inn;
    void start() override;
    Routine coSellect(CONTENT chosen);

    VQ_EXPOSE(Frax_SellectContents, player, sellectParent, sellct, moveTime, basketball_Pos, archery_Pos,
              map_Basketball, map_Archery, Func_SellectBasketball, Func_SellectArchery, Func_SetPlayerTransform,
              Func_Reset)
};

/// The archery content: after each shot the pupil turns the arrow to where gravity pulls and confirms it.
class Frax_Archery : public Frax_Content {
public:
    Ref<Node> player;
    int goalNum = 0;
    Ref<Node> targetOBJ, balloon;
    bool isPowerCollect = false;
    bool isFirst = true;

    void Func_JumpObject(bool _isCorrect) override;
    void Func_JumpObject(float) override { logWarning("Archery: a pull of the power bar does nothing here"); }
    void Func_AnswerCheck() override;
    void Func_CheckEnd() override;
    void Func_TimeOut() override;

    void Func_AfterShootArrow();
    void Func_SetArrowRotateNum(float _value) { arrowRotateNum = _value; }
    void Func_GetGoalNum();
    void Func_SetArrowTrack() { logInfo("화살 방향 : {0}", gravityArrow->localEuler().z); }
    void Func_BowExplain() { popup_Explain->show(); }
    void Func_StartSimulation() { popup_Explain->hide(); }
    /// The balloon phase behind a fade: its count starts from nothing, and its countdown ends it.
    void Func_EndSimulation() { run(coBalloonPhase()); }
    /// Back to the target phase behind a fade.
    void Func_NextPhase() { run(coTargetPhase()); }
    void Func_EndPhase() {}
    /// Over to the basketball map behind a fade.
    void Button_NextContents();

private:
    void wake() override;
    void start() override;
    /// A balloon placed by the seats, the first still standing, bursts.
    void burstBalloon();
    Routine coRight();
    /// Behind a fade, the balloons or the targets of the range, with the pupil at the archery start.
    Routine switchPhase(bool balloons);
    Routine coBalloonPhase();
    Routine coTargetPhase();
    Routine coWrong();
    Routine coNextContents();

    Vec3 _firstPos;
    Vec3 _playerFirstPos;
    Quat _playerFirstRot;

    VQ_EXPOSE(Frax_Archery, player, goalNum, targetOBJ, balloon, isFirst, Func_AnswerCheck, Func_CheckEnd, Func_TimeOut,
              Func_AfterShootArrow, Func_SetArrowRotateNum, Func_SetArrowTrack, Func_GetGoalNum, Func_BowExplain,
              Func_StartSimulation, Func_EndSimulation, Func_NextPhase, Func_EndPhase, Button_NextContents)
};

}  // namespace vq::app::m211001051
