#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// How a lesson's copy of the kit differs from the others. One row a lesson, found by the running lesson's code.
struct KitCopy {
    String code;
    /// The program manager keeps the screen awake from its start until it goes.
    bool keepsScreenOn = false;
    /// Duplicate singletons are destroyed with a log line naming the kept one.
    bool logsDuplicates = true;
    /// That line: {0} is the kept one's object, {1} the duplicate's own.
    String duplicateLog = "<color=#FF0040>Destroy</color> : {0}";
    /// The program and sound managers live and die with their scene; a scene without them makes fresh ones.
    bool managersPerScene = false;
    /// Setting a volume of the record sets the channel at once.
    bool volumesPush = true;

    // Sound manager.
    /// The three channels are added when the manager starts, and its clips come from these resource folders.
    List<String> clipFolders;
    bool setsVolumesAtStart = true;
    /// A one-shot effect replaces what the effect channel plays.
    bool oneShotReplaces = false;
    /// Narration always lowers music and effects to this volume; below 0, only `noInterference` lowers them.
    float fixedDucking = -1;
    /// The after-voice routine is kept, so that a stop may cancel its action.
    bool keepsVoiceAction = true;

    // Narration.
    /// The lesson's narrations by number, for the counter and for a direct shot; the counter plays only the first
    /// `countedNarrations`. Empty: the kit's own sequences.
    List<String> narrations;
    int countedNarrations = 0;
    /// The counted narrations call back whoever waits for their end.
    bool narrationsCallBack = false;
    /// The space key cuts the narration short.
    bool spaceStopsVoice = false;
    /// The direct narrations by number, where they are not `narrations`; "" for a number that plays nothing.
    List<String> shotNarrations;

    // Rig.
    /// The gaze ring runs on any button or gaze target under the gaze, and a full ring clicks a button first.
    bool gazeClicksButtons = false;

    /// The rig's fade picture is shown as a fade-out starts and hidden once a fade-in has ended.
    bool fadeHidesImage = false;

    // Button groups: the scale that a group's buttons grow to, and the seconds between two buttons.
    float buttonShowScale = 1;
    float buttonGap = 0.05f;

    // Scenes.
    String loadingScene;
    /// The loading scene of the scene manager's changes, where it is not `loadingScene`.
    String changeLoadingScene;
    /// The scene of the kind `Play`, where it is not the code followed by "_02.Play".
    String playScene;
    /// The intro's platform choice leads to the content menu, not to the play scene.
    bool choiceLeadsToMenu = false;
    /// The intro's platform choice takes the first press of a visit only.
    bool choiceTakesOnePress = false;
    /// Scene changes load at once; otherwise in the background.
    bool loadsAtOnce = false;
    /// The package reload logs whether the package folder was there or had to be made.
    bool logsPackageFolder = false;

    /// The row of the running lesson; a plain one outside the known lessons.
    static const KitCopy& current();
};

}  // namespace vq::app::program_kit
