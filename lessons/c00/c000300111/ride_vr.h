/*
 * Splits the viewer ride's steering between two components: one turns its node over time, the
 * other holds the scripts that ask for those turns. A script method begins a turn, books a later
 * step, sets an exact heading or shows a popup. The turning node and the node that is moved along
 * are held apart, so a heading can be corrected without touching the position.
 */
#pragma once

#include "lessons/c00/c000300111/bicycle.h"

/// The viewer ride: the bicycle rides itself through the phases, turning on scripts, while the pupil looks around
/// and answers the option popups by gaze.
namespace vq::app::c000300111 {

/// Turns its object about its vertical axis; a frozen ride stops the turn where it is.
class Frax_BicycleVRObject : public Component {
public:
    /// A time of 0 turns at once.
    void Func_RotateBicycle(float angle, float time, bool isClockwise, bool returnEnded);

private:
    void update() override;
    Routine Co_Rotate(float angle, float time, bool isClockwise, bool returnEnded);

    // The turn under way, kept so that update can stop it when the ride freezes.
    RoutineHandle coBicycleBehavior;

    VQ_EXPOSE(Frax_BicycleVRObject)
};

/// One script a manoeuvre of each phase of the viewer ride.
class Frax_BicycleVRContent : public Component {
public:
    // Read by the two default turns below. The phase scripts write their own 35 and 1.5, so a
    // change here leaves them as they are.
    static constexpr float DefaultBicycleRotateAngle = 35;   ///< degrees
    static constexpr float DefaultBicycleRotateTime = 1.5f;  ///< seconds

    // Asked before each correction whether the ride is still playing.
    Ref<Frax_ContentSystem> contentSystem;
    Ref<Frax_BicycleObject> bicycleObject;
    Ref<Frax_BicycleVRObject> bicycleVRObject;
    // Written as phase 1 begins; its x is the line the bicycle is put back on by
    // Func_Phase1RotateEnd.
    Vec3 startPosition;
    Ref<Frax_AudioObject> bellAudioObject;
    // The option steps show one of these together with a single popup of the same phase.
    Ref<Node> phase6OptionUIObject, phase7OptionUIObject;
    Ref<Node> phase6WaitCrosswalkIncludeGetOffPopup, phase6WaitCrosswalkIncludeGetOnPopup, phase6StopCrosswalkPopup,
        phase6OnlyGetOnPopup, phase6ExplainPopup;
    Ref<Node> phase7HandSignalPopup, phase7StopPopup;

    void Func_DefaultLeftRotateNoneReturn() { turn(-DefaultBicycleRotateAngle, DefaultBicycleRotateTime); }
    void Func_DefaultRightRotateNoneReturn() { turn(DefaultBicycleRotateAngle, DefaultBicycleRotateTime); }
    void Func_TimeScale(float _scale) { Time::setScale(_scale); }

    void Func_Phase1LeftRotate() { phase1(-1); }
    void Func_Phase1RightRotate() { phase1(1); }
    void Func_Phase1RotateEnd();
    void Func_Phase2RingTheBell();
    void Func_Phase2RightRotate();
    void Func_Phase3LeftRotate();
    // Sets the heading outright instead of adding to it, so the 90 degrees to the left must have
    // begun at 0 or the view jumps here.
    void Func_Phase3RotateEnd() { correct(Vec3(0, -90, 0)); }
    void Func_Phase4LeftRotate();
    void Func_Phase4RightRotate();
    void Func_Phase4WaitRightRotate();
    // A right turn of 90 begun at -90 ends at 0, which this makes exact.
    void Func_Phase4RightRotateEnd() { correct(Vec3()); }
    void Func_Phase5RightMove();
    void Func_Phase5LeftRotate();
    void Func_Phase5RotateEnd() { correct(Vec3()); }
    void Func_Phase6CrosswalkMove();
    void Func_Phase6CrosswalkMove1();
    void Func_Phase6CrosswalkMoveEnd() { correct(Vec3(0, -90, 0)); }
    // The explanation comes without the option object; showBoth skips the empty reference.
    void Func_Phase6ExplainActive() { showBoth(phase6ExplainPopup, {}); }
    void Func_Phase6CheckWaitCrosswalkPopup();
    void Func_Phase6PopupIncludeGetOffOption() {
        showBoth(phase6OptionUIObject, phase6WaitCrosswalkIncludeGetOffPopup);
    }
    void Func_Phase6PopupIncludeGetOnOption() { showBoth(phase6OptionUIObject, phase6WaitCrosswalkIncludeGetOnPopup); }
    void Func_Phase6StopCrosswalkOption() { showBoth(phase6OptionUIObject, phase6StopCrosswalkPopup); }
    void Func_Phase6OnlyGetOnOption() { showBoth(phase6OptionUIObject, phase6OnlyGetOnPopup); }
    void Func_Phase7HandSignalOption() { showBoth(phase7OptionUIObject, phase7HandSignalPopup); }
    void Func_Phase7StopOption() { showBoth(phase7OptionUIObject, phase7StopPopup); }

private:
    /// Right for a positive angle, left for a negative one; never back.
    void turn(float angle, float time) { bicycleVRObject->Func_RotateBicycle(std::abs(angle), time, angle > 0, false); }
    // Takes -1 for left first and 1 for right first; the same steps then run mirrored.
    void phase1(float side);
    // Does nothing once the ride has stopped, so a correction booked before the stop cannot turn
    // the bicycle after it.
    void correct(Vec3 angles);
    static void showBoth(const Ref<Node>& a, const Ref<Node>& b);
    // The delayed turns of the phase scripts.
    void phase1Second() { turn(-side_ * 35, 1.5f); }
    // Brings the heading from -35 times the side back to 0.
    void phase1Fourth() { turn(side_ * 35, 1.5f); }
    // Undoes the 35 degrees of Func_Phase2RightRotate.
    void phase2Back() { turn(-35, 1.5f); }

    // Remembers the side for the delayed steps, which are called by name without arguments.
    float side_ = 1;

    // The steps booked with callLater are named as text, and the private ones stand in this list
    // too. A renamed step has to be changed here and in the callLater call alike.
    VQ_EXPOSE(Frax_BicycleVRContent, contentSystem, bicycleObject, bicycleVRObject, startPosition, bellAudioObject,
              phase6OptionUIObject, phase7OptionUIObject, phase6WaitCrosswalkIncludeGetOffPopup,
              phase6WaitCrosswalkIncludeGetOnPopup, phase6StopCrosswalkPopup, phase6OnlyGetOnPopup, phase6ExplainPopup,
              phase7HandSignalPopup, phase7StopPopup, Func_DefaultLeftRotateNoneReturn,
              Func_DefaultRightRotateNoneReturn, Func_TimeScale, Func_Phase1LeftRotate, Func_Phase1RightRotate,
              Func_Phase1RotateEnd, Func_Phase2RingTheBell, Func_Phase2RightRotate, Func_Phase3LeftRotate,
              Func_Phase3RotateEnd, Func_Phase4LeftRotate, Func_Phase4RightRotate, Func_Phase4WaitRightRotate,
              Func_Phase4RightRotateEnd, Func_Phase5RightMove, Func_Phase5LeftRotate, Func_Phase5RotateEnd,
              Func_Phase6CrosswalkMove, Func_Phase6CrosswalkMove1, Func_Phase6CrosswalkMoveEnd,
              Func_Phase6ExplainActive, Func_Phase6CheckWaitCrosswalkPopup, Func_Phase6PopupIncludeGetOffOption,
              Func_Phase6PopupIncludeGetOnOption, Func_Phase6StopCrosswalkOption, Func_Phase6OnlyGetOnOption,
              Func_Phase7HandSignalOption, Func_Phase7StopOption, phase1Second, phase1Fourth, phase2Back)
};

}  // namespace vq::app::c000300111
