#pragma once

#include "engine/engine.h"

namespace vq::app::virtual_lab {

/// The ways in which one lesson's lab departs from the framework's. Twin lessons share a scene, so the scene names
/// these through the lesson's constants.
struct LabTraits {
    /// Replay and exit of the end panel both load "Main"; otherwise replay loads the first scene and exit quits.
    bool exitsToCatalogue = true;
    /// Without the catalogue: exit loads the first scene again, as replay does, and the application goes on.
    bool exitRestarts = false;
    /// Replay and exit start loading "Main" in the background; the lab stays in view until it is loaded.
    bool exitsInBackground = false;
    /// The gyroscope's pose is this many times its accumulated turn.
    float gyroTurn = 2;
    /// A condition being met shows "[RUNNING] " in its name and completes silently; otherwise "[CONRUNNING] ", and a
    /// completion without it is logged.
    bool shortMarkers = false;
    /// The layer that the start-up hides from the rig's cameras; empty for none.
    String culledLayer;
    bool cullsInactiveCameras = false;  ///< the start-up culls cameras that are switched off too
    List<String> wakeLines;             ///< written to the log as the start-up wakes
    List<String> inputWakeLines;        ///< written to the log as each pointer input wakes
    /// A follower takes the player as its target even where the scene gave none.
    bool followsPlayerAlways = false;
    /// The object controller logs its distance to the touched object every frame.
    bool logsDistance = false;
    /// A full gaze fill on an event trigger also presses the click condition on the trigger's object.
    bool gazeClicksConditions = false;
    /// Once started, the viewer start-up waits for the first key or button press; it raises nothing then.
    bool waitsForAnyKey = false;

    VQ_EXPOSE(LabTraits, exitsToCatalogue, exitRestarts, exitsInBackground, gyroTurn, shortMarkers, culledLayer,
              cullsInactiveCameras, wakeLines, inputWakeLines, followsPlayerAlways, logsDistance, gazeClicksConditions,
              waitsForAnyKey)
};

/// Says how a lesson's lab departs from the framework's. The lab scene places one before its other nodes.
class LabCopy : public Component {
public:
    LabTraits ways;

    /// The framework's own ways until a copy says otherwise.
    static const LabTraits& current() { return *running; }

private:
    void wake() override { *running = ways; }

    static inline PerLesson<LabTraits> running;

    VQ_EXPOSE(LabCopy, ways)
};

}  // namespace vq::app::virtual_lab
