#pragma once

#include "engine/engine.h"

namespace vq::app::viewer_scene {

/// When the fade manager sets the begun flag as its scene wakes.
enum class BegunRule {
    ClearedInIntro,       ///< false in the intro and the mode scenes
    SetInContent,         ///< true in every scene but the intro, the mode scenes and the main scene
    SetFromBuildNumber4,  ///< true from the fifth scene of the package on
};

/// How `DelayQuit` ends a lesson.
enum class QuitForm { None, LogAndQuit, ExitRule };

/// What one lesson of the family does differently. Everything else is the same in all of them.
struct ViewerLesson {
    const char* code;
    const char* mainScene;
    BegunRule rule = BegunRule::SetInContent;
    /// The manager registers itself as `Instance` when it wakes; without, callers find it by search.
    bool registers = true;
    /// `FadeIn` makes the overlay opaque first.
    bool fadeInBlackens = false;
    /// The 3D-mode scene fades in and, 5 seconds after it woke, fades out to this scene; empty: fade in, hold, out to
    /// the main scene.
    const char* next = "";
    /// The VR-mode scene switches the stereo device as it wakes.
    bool vrSceneSwitchesDevice = true;
    /// A fade-out by scene number switches the device after its load.
    bool numberSwitchesDevice = true;
    QuitForm quit = QuitForm::None;
    /// The mode choice switches the device at once for a 3D choice, and for a VR one.
    bool choiceSwitches3D = true, choiceSwitchesVR = false;
    /// The mode choice clears the flags as it wakes.
    bool choiceClearsVRMode = true, choiceClearsBegun = true;
    ColliderKind wayPoint = ColliderKind::Capsule;  ///< what `HideWayPoint` switches
    /// `HideWayPoint` also switches the renderers of the button's children.
    bool wayPointChildren = true;
    const char* mode3D = "01_3D_Mode";
    const char* modeVR = "01_VR_Mode";

    /// The row of the running lesson; the first row's defaults outside the family.
    static const ViewerLesson& current();
    static const ViewerLesson* find(StringView code);
    static constexpr const char* introScene = "00_Intro";

    bool isModeScene(StringView scene) const { return scene == mode3D || scene == modeVR; }
};

}  // namespace vq::app::viewer_scene
