#pragma once

#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

/// A power meter: its handle runs up and down until the pupil stops it, and the stopped value, 0 to 15, is the power
/// of a throw that its content performs.
class Frax_PowerBar : public Component {
public:
    Ref<Frax_Content> content;
    float time = 2;  ///< seconds from the start to the top
    Tween doSequence;
    Ref<Scrollbar> scrollbar;
    int dir = 1;
    float speed_Final = 0;
    bool isAnswer = false;

    void Func_StartSellect() { node().show(); }
    void Func_StopSellect() { run(coStop()); }

private:
    void wake() override { scrollbar = node().get<Scrollbar>(); }
    void onEnable() override;
    Routine coStop();

    VQ_EXPOSE(Frax_PowerBar, content, time, dir, speed_Final, isAnswer, Func_StartSellect, Func_StopSellect)
};

/// A marker that slides to and fro across a bar with a target zone placed at random; stopped in the zone, it
/// succeeds. Each new showing is faster than the last.
class Frax_SellectBar : public Component, public TriggerHandler {
public:
    Ref<Frax_Content> content;
    Ref<Node> powerBarObject;  ///< the whole bar, hidden after a success
    Ref<Node> missObjTr;
    Ref<Text> missObj;
    float upTime = 1;
    float riseTo = 200;     ///< the height on its canvas the miss text floats up to as it fades
    Ref<Scrollbar> Answer;  ///< places the zone along the bar
    Ref<Collider> collider_Answer;
    float speed = 3;
    float mulValue = 1.2f;
    int mulNum = 0;
    Vec3 firstPos;
    int dir = 1;
    float speed_Final = 0;
    bool isAnswer = false;

    void Func_StartSellect() { node().show(); }
    void Func_StopSellect() { run(coStop()); }

private:
    void wake() override { firstPos = node().position(); }
    void onEnable() override;
    void physicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    Routine coStop();

    float resumeSpeed_ = 0;

    VQ_EXPOSE(Frax_SellectBar, content, powerBarObject, missObjTr, missObj, upTime, riseTo, Answer, collider_Answer,
              speed, mulValue, mulNum, dir, speed_Final, isAnswer, Func_StartSellect, Func_StopSellect)
};

/// The basketball map's throw: the stopped power sends a ball along the court, the further the stronger, and the
/// landing shows how far it went.
class Frax_BallThrow : public Frax_Content {
public:
    Ref<Node> ball;
    Ref<Node> throwPos;  ///< where the ball leaves the hand, looking down the court
    float metresPerPower = 0.6f;
    Ref<Text> distanceText;
    float flightTime = 1.2f;

    void Func_JumpObject(float _power) override;
    void Func_JumpObject(bool) override { notUsed("Func_JumpObject"); }
    void Func_AnswerCheck() override { notUsed("Func_AnswerCheck"); }
    void Func_CheckEnd() override { notUsed("Func_CheckEnd"); }
    void Func_TimeOut() override { notUsed("Func_TimeOut"); }

private:
    static void notUsed(const char* name) { logWarning("Basketball: {0} does nothing in the throw", name); }

    VQ_EXPOSE(Frax_BallThrow, ball, throwPos, metresPerPower, distanceText, flightTime)
};

}  // namespace vq::app::m211001051
