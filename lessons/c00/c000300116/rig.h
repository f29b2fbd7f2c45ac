#pragma once

#include "frameworks/event_graph/objects/menu_entry.h"

namespace vq::app::c000300116 {

using event_graph::GameEvent;

/// The player rig: the body is its own node, `CameraRoot` carries the head `CameraTrans`.
class GamePlayer : public Component {
public:
    Ref<Node> CameraRoot;
    Ref<Node> CameraTrans;

    /// The rig of the scene; empty when there is none.
    static Ref<GamePlayer> Instance();
    /// Switches the viewer on or off.
    void SetEnableVRMode(bool isEnable);
    Routine LoadDevice(String newDevice, bool isEnable);

    /// The viewer that the lesson loads.
    static constexpr const char* viewerDevice = "Velloc";

private:
    static inline Ref<GamePlayer> cached;

    VQ_EXPOSE(GamePlayer, CameraRoot, CameraTrans, SetEnableVRMode)
};

/// Holds the time scale, and takes the back key: to the mode choice, and from there out of the lesson.
class Initialize : public Component {
public:
    float timeScale = 1;

    /// Back to the start scene at once.
    void QuitGame();

private:
    void update() override;

    VQ_EXPOSE(Initialize, timeScale, QuitGame)
};

/// Holds the time scale, every frame.
class TimeScaleSetting : public Component {
public:
    float timeScale = 1;

private:
    void update() override { Time::setScale(timeScale); }

    VQ_EXPOSE(TimeScaleSetting, timeScale)
};

/// Starts events when the lesson's scaled time passes given moments, so that a stretch can be sped through.
class LevelSkiper : public Component {
public:
    struct SkipInfo {
        float targetTime = 0;  ///< seconds of `elapsedTime` at which the jump starts
        float jumpTime = 0;    ///< and at which it ends
        Ref<GameEvent> callBackJumpStartEvent;
        Ref<GameEvent> callBackJumpEndEvent;
        bool isJumping = false;
        bool isComplete = false;

        VQ_EXPOSE(SkipInfo, targetTime, jumpTime, callBackJumpStartEvent, callBackJumpEndEvent)
    };

    Ref<Initialize> initialize;
    List<SkipInfo> skipInfo;
    float elapsedTime = 0;  ///< scaled seconds
    float originalTimeScale = 1;
    float jumpTimeScale = 1;

    void StartTimeSkip() { initialize->timeScale = jumpTimeScale; }
    void EndTimeSkip() { initialize->timeScale = originalTimeScale; }

private:
    void update() override;

    VQ_EXPOSE(LevelSkiper, initialize, skipInfo, originalTimeScale, jumpTimeScale, StartTimeSkip, EndTimeSkip)
};

class LoadMainScene : public Component {
public:
    void Start_LoadSceneMain() { Scenes::loadInBackground("Main_Start"); }

    VQ_EXPOSE(LoadMainScene, Start_LoadSceneMain)
};

/// A menu entry. On the way back to "Main_Start" it destroys everything but the named objects.
class MenuCananvasSubMenu : public event_graph::MenuEntry {
public:
    List<String> destroyExemptionName;

    static bool NameListCheck(const String& name, const List<String>& names) { return names.contains(name); }

private:
    void clearScene() override;

    VQ_EXPOSE(MenuCananvasSubMenu, destroyExemptionName)
};

}  // namespace vq::app::c000300116
