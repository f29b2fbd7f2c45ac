/*
 * Holds the settings by which the lessons of the family differ, one constant row for each lesson
 * code, and finds the row that applies. A row names only what departs from the member defaults of
 * `ViewerLesson`, so changing a default there changes each row that is silent on it. The
 * initializers have to follow the order in which the struct declares its members, or the table
 * does not compile.
 */
#include "frameworks/viewer_scene/lesson_options.h"

namespace vq::app::viewer_scene {
namespace {

using enum BegunRule;
using enum QuitForm;
using enum ColliderKind;

// clang-format off
const ViewerLesson lessons[] = {
    {.code = "e131001002", .mainScene = "02_Stage_Select", .rule = ClearedInIntro, .registers = false, .quit = ExitRule,
     .wayPoint = Box},
    {.code = "e131001006", .mainScene = "02_MainMenu", .rule = ClearedInIntro, .registers = false, .quit = ExitRule},
    {.code = "e132001001", .mainScene = "02_Stage_Select", .fadeInBlackens = true, .vrSceneSwitchesDevice = false,
     .choiceSwitchesVR = true, .choiceClearsVRMode = false, .choiceClearsBegun = false},
    {.code = "e132001003", .mainScene = "Scene01_Main", .fadeInBlackens = true},
    {.code = "e132001006", .mainScene = "02_Stage_Select", .fadeInBlackens = true},
    {.code = "e132002004", .mainScene = "02_Main", .fadeInBlackens = true},
    {.code = "e141001007", .mainScene = "02_Intro02", .registers = false, .vrSceneSwitchesDevice = false,
     .quit = LogAndQuit, .choiceSwitchesVR = true, .choiceClearsVRMode = false, .choiceClearsBegun = false},
    {.code = "e141002003", .mainScene = "02_Stage_Select", .next = "02_Stage_Select", .quit = LogAndQuit},
    {.code = "e142001001", .mainScene = "02_MainMenu", .quit = LogAndQuit},
    {.code = "e142001002", .mainScene = "02_MainMenu", .next = "02_MainMenu", .quit = LogAndQuit},
    {.code = "e142001003", .mainScene = "02_Main", .quit = LogAndQuit, .choiceSwitches3D = false,
     .mode3D = "01_Mode3D", .modeVR = "01_ModeVR"},
    {.code = "e142001005", .mainScene = "MainMenu", .rule = ClearedInIntro, .quit = ExitRule,
     .choiceClearsVRMode = false, .choiceClearsBegun = false, .wayPoint = Sphere, .wayPointChildren = false},
    {.code = "e142002002", .mainScene = "02_Stage_Select", .next = "02_Stage_Select", .quit = LogAndQuit},
    {.code = "e142002004", .mainScene = "MainMenu", .rule = ClearedInIntro, .registers = false, .next = "MainMenu",
     .quit = ExitRule, .choiceClearsBegun = false},
    {.code = "e142002005", .mainScene = "Scene01", .rule = SetFromBuildNumber4, .numberSwitchesDevice = false,
     .quit = ExitRule, .wayPoint = Box},
};
// clang-format on

}  // namespace

// Goes through the rows in order and gives the first whose code matches, or null for an unknown
// code. The pointer leads into the constant table, so it stays valid and the caller must not
// delete it.
const ViewerLesson* ViewerLesson::find(StringView code) {
    for (const ViewerLesson& lesson : lessons) {
        if (code == lesson.code) return &lesson;
    }
    return nullptr;
}

// Looks the code up anew at each call and keeps nothing between calls.
const ViewerLesson& ViewerLesson::current() {
    const ViewerLesson* lesson = find(RunningLesson::code());
    // An unknown code gets the whole first row, not the struct's defaults: `wayPoint` is then
    // `Box`, not `Capsule`. A row put in front of it would change this fallback.
    return lesson ? *lesson : lessons[0];
}

}  // namespace vq::app::viewer_scene
