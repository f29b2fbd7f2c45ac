#pragma once

#include "engine/engine.h"

namespace vq::app::content_phase {

/// How a lesson's copy of the content-phase framework differs from the others. One row a lesson, found by the
/// running lesson's code; the bicycle lesson's row is the plain one.
struct ContentCopy {
    String code;
    /// Where the first quit and the back key lead; a quit there returns to the catalogue.
    String homeScene = "Permissions";
    /// The loading scene while stereo rendering is on.
    String stereoLoadingScene = "#0_SCENE_Loading HMD";
    /// The player is the object tagged "Player"; otherwise the one named so, with "FollowTarget" turned too.
    bool playerByTag = false;
    /// Phase objects are recorded relative to their parent; otherwise in the world.
    bool recordsLocally = false;
    /// Duplicate managers log "Scenemanager Destroy".
    bool logsDuplicates = false;
    /// The back key is the system manager's and the content scene's; otherwise the scene manager's.
    bool backKeyInScenes = false;
    /// A scene load first puts the physics layer pairs back as the lesson found them.
    bool restoresLayerPairsOnLoad = false;
    /// Clip reads are remembered, failures too, so a clip is looked for once.
    bool remembersClipReads = true;
    /// The inclination calculator follows the attitude under a parent of the scene, only with a gyroscope; otherwise
    /// in the world, switching the gyroscope on whatever the device.
    bool attitudeUnderParent = false;
    /// The stereo switch logs "sceneload".
    bool logsStereoSwitch = true;

    // The content system.
    /// The clocks start at wake (if `isPhaseContent`), in scaled time, and keep running after a time-out, which
    /// comes only while live; a tick sounds each second; idle time counts only with `isCheckPlayerLeave`. Otherwise
    /// the clocks start when the guide ends, in unscaled time held by `timerPause`, and end with the time-out.
    bool busClocks = false;
    /// Moving up a phase restores its objects.
    bool phaseUpRestores = false;
    /// A restart stops the music too.
    bool restartStopsMusic = false;
    /// The result follows `contentScore`; otherwise the safety balls that remain.
    bool resultByScore = false;

    static const ContentCopy& current();
    /// For tests that build a scene of their own: the bus lesson's row.
    static const ContentCopy& bus();
    /// While set, `current()` gives it.
    static inline const ContentCopy* forced = nullptr;
};

}  // namespace vq::app::content_phase
