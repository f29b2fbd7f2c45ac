#pragma once

#include "engine/engine.h"
#include "frameworks/event_graph/objects/event_object.h"
#include "frameworks/event_graph/services/player.h"
#include "frameworks/vr_interaction/lobby.h"

/// How the pupil moves between the scenes: the home scene, the main start and the plants.
namespace vq::app::c000300117 {

inline constexpr const char *HomeScene = "Wyke_Start", *MainStartScene = "Wyke_Main_Start";

/// The settings of a scene. Its back key goes home, and from home leaves the lesson.
class VantrySetting : public event_graph::VantrySetting {
public:
    String handTag() const override { return "Gaze_Button"; }

private:
    void update() override;

    VQ_EXPOSE(VantrySetting)
};

/// The look outside the viewer, which can switch the viewer on and off and leave for the main start.
class InAppPlayer : public event_graph::InAppPlayer {
public:
    /// Switches the viewer, and with it the choice of the eyewear controller.
    void SetEnableVRMode(bool isEnable);
    void QuitGame() { Scenes::loadInBackground(MainStartScene); }

private:
    void wake() override;

    VQ_EXPOSE(InAppPlayer, SetEnableVRMode, QuitGame)
};

class LoadMainScene : public Component {
public:
    void Start_LoadSceneMain();

    VQ_EXPOSE(LoadMainScene, Start_LoadSceneMain)
};

/// A menu entry that returns to the main start.
class UIMenuButtonExit : public event_graph::EventObject {
public:
    void OnExecute() override;

    VQ_EXPOSE(UIMenuButtonExit)
};

/// Keeps its object from scene to scene until the pupil is home again. A later one stays in its scene.
class Dontdestroy : public Component {
public:
    static inline bool isInit = false;

private:
    void start() override;
    void onDestroy() override;
    void OnChangeActiveScene(String previous, String active);

    bool kept_ = false;

    VQ_EXPOSE(Dontdestroy)
};

/// Plays its clip once, at its first enable.
class EnablePlayAudio : public Component {
public:
    Shared<AudioClip> audioClip;
    Ref<AudioSource> audioSource;

private:
    void onEnable() override;

    VQ_EXPOSE(EnablePlayAudio, audioClip)
};

class EnableSetParent : public vr_interaction::OnEnableSetParent {
    VQ_EXPOSE(EnableSetParent)
};

/// Turns as the viewer's camera does.
class CeramicWareCamera : public Component {
public:
    Ref<Node> mainCam;

private:
    void wake() override { follow(); }
    void onEnable() override { follow(); }
    void update() override { follow(); }
    void follow() {
        if (mainCam) node().setRotation(mainCam->rotation());
    }

    VQ_EXPOSE(CeramicWareCamera, mainCam)
};

}  // namespace vq::app::c000300117
