#pragma once

#include <span>

#include "common/return_rule.h"
#include "frameworks/viewer_scene/fade_manager.h"
#include "frameworks/viewer_scene/gaze.h"

namespace vq::app::viewer_scene {

/// The scene's sound sources; a lesson adds its own in a class derived from this one.
class SoundManager : public UniqueComponent<SoundManager, SingletonRules{.home = ""}> {
public:
    Ref<AudioSource> btnSnd;   ///< every click
    Ref<AudioSource> mentSnd;  ///< the scene's narration

    /// `Instance()`: the registered one, else the first in the scene, which then registers.
    static void play(Ref<AudioSource> source) {
        if (source) source->play();
    }
    static void stop(Ref<AudioSource> source) {
        if (source) source->stop();
    }

protected:
    void wake() override { adopt(this); }

private:
    VQ_EXPOSE(SoundManager, btnSnd, mentSnd)
};

/// One row of a lesson's dispatch table: a click on `button`, in the scene `from` or in any scene when it is empty,
/// fades to the scene `to`, having set the begun flag first when `setsBegun`.
struct SceneLink {
    const char* button;
    const char* to;
    const char* from = "";
    bool setsBegun = false;
};

/// What the back key does in a scene.
enum class BackKey { Ignored, ExitRule, Quit };

/// The base of every scene's click handler. It hears the clicks of its gaze buttons, with the button's node, and
/// carries the family's common acts; a lesson's handler tells its buttons apart by their names.
class ButtonEventHandler : public Component {
public:
    List<Ref<ButtonHandler>> m_buttons;
    Ref<Node> m_popUp2D;       ///< the opening popup of the main scene
    Ref<Node> m_mainTitle;     ///< the main scene's title, with the stage buttons under it
    Ref<Node> m_teleport;      ///< shown when a warp starts
    Ref<Animator> m_animator;  ///< "IsWarp" when a warp starts
    Ref<Node> m_stick, m_effect;
    BackKey backKey = BackKey::Ignored;
    List<String> exitButtons;  ///< names that leave the lesson by the exit rule

    int m_sceneNumber = 0;
    String m_sceneName;
    Ref<ScreenFadeManager> m_ScreenFadeManager;  ///< the scene's, found as the handler wakes

    /// Sound, then the exit buttons. A lesson's handler overrides it and calls it first.
    virtual void HandleOver(Ref<Node> sender);
    /// The sphere colliders of the title's children, all but the last.
    void GetChildCollider(bool bShow);
    /// The box colliders of the title's children, all but the last.
    void GetChildBoxCollider(bool bShow);
    /// The capsule colliders of all the title's children.
    void GetChildCapsuleCollider(bool bShow);
    void DelayFadeOut(String sceneName, float waitTime) { run(DelayFadeOutUpdate(std::move(sceneName), waitTime)); }
    /// A warp: its sound, the popup away, the teleport and "IsWarp", then after `waitTime` seconds the fade.
    Routine DelayFadeOutUpdate(String sceneName, float waitTime);
    /// 0 chooses the screen, anything else the stereo viewer.
    void CheckingVRMode(int num);
    /// Shows or hides `obj` after `waitTime` seconds.
    void DelayPopup(Ref<Node> obj, float waitTime, bool isActive) { run(DelayPopupCoroutine(obj, waitTime, isActive)); }
    Routine DelayPopupCoroutine(Ref<Node> obj, float waitTime, bool isActive);

protected:
    void wake() override { m_ScreenFadeManager = ScreenFadeManager::Instance(); }
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    /// The main scene opened again after a content scene: by default the popup goes and the title shows.
    virtual void onBackInMain();
    /// The opening popup's check: the popup goes, the title with its stage buttons shows, then `narration` plays.
    void closeOpeningPopup(Ref<AudioSource> narration = {});
    /// Played as a warp starts.
    virtual Ref<AudioSource> warpSound() const { return {}; }

    /// Fades to the scene through the scene's manager.
    void fadeTo(const String& scene);
    /// Follows the first row that fits the sender's name in this scene; false when none does.
    bool follow(std::span<const SceneLink> links, const String& name);
    static void sound(Ref<AudioSource> source) { SoundManager::play(source); }
    static Ref<SoundManager> sounds() { return SoundManager::Instance(); }
    /// The scene's narration, `mentSnd` of its sound holder; empty without one.
    static Ref<AudioSource> narration() {
        const Ref<SoundManager> manager = sounds();
        return manager ? manager->mentSnd : nullptr;
    }
    /// The button at that place of `m_buttons`; empty, with a log line, when there is none.
    Ref<ButtonHandler> button(int index) const;

private:
    void handle(Ref<Node> sender) { HandleOver(sender); }

    VQ_EXPOSE(ButtonEventHandler, m_buttons, m_popUp2D, m_mainTitle, m_teleport, m_animator, m_stick, m_effect, backKey,
              exitButtons, GetChildCollider, GetChildBoxCollider, GetChildCapsuleCollider, DelayFadeOut, CheckingVRMode,
              DelayPopup)
};

/// A handler of nothing but the common acts.
class MoveHandler : public ButtonEventHandler {
    VQ_EXPOSE(MoveHandler)
};

}  // namespace vq::app::viewer_scene
