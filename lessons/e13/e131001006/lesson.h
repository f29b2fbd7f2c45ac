#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"
#include "lessons/e13/e131001006/creatures.h"
#include "lessons/e13/e131001006/flocking.h"

namespace vq::app::e131001006 {

using namespace viewer_scene;

/// The click, the narration, the warp and the astronaut.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> warpSnd, spaceManSnd;

private:
    VQ_EXPOSE(SoundManager, warpSnd, spaceManSnd)
};

/// Every click sounds; the back key leaves by the exit rule; a warp sounds its own.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    ButtonEventHandler() { backKey = BackKey::ExitRule; }

protected:
    Ref<AudioSource> warpSound() const override;
    void onBackInMain() override;
    /// Shows the stick, locks what was chosen and warps to the scene.
    void warpTo(const String& scene);
    /// The navigation of a hub and of its places, by the scene this handler started in.
    void navigate(const String& name, const String& hub, const String& middle, const String& deep = "",
                  const String& deepBack = "");
    void disableSpheres(int from, int count);
    void playNarration();

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The main menu: the Earth, the Moon, or the exit.
class MainHandler : public ButtonEventHandler {
public:
    Ref<Node> m_menuUI;

    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(MainHandler, m_menuUI)
};

/// The Earth's hub and its four places.
class EarthHandler : public ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    void start() override;

    VQ_EXPOSE(EarthHandler)
};

/// The Moon's hub and its three places, with the walk to the arrows.
class MoonHandler : public ButtonEventHandler {
public:
    Ref<Node> m_player;
    Ref<Node> m_menuUI;
    float m_speed = 10;  ///< units a second

    void HandleOver(Ref<Node> sender) override;
    Routine MoveToArrow(Ref<Node> sender);

private:
    void start() override;
    void arrows(bool shown, bool keepsTheOneHere);

    VQ_EXPOSE(MoonHandler, m_player, m_menuUI, m_speed)
};

/// Nothing but the common acts.
class MoveHandler : public ButtonEventHandler {
    VQ_EXPOSE(MoveHandler)
};

/// Sizes a sprite to the screen.
struct Utility {
    /// The rectangle, in world units, that the main camera shows at `z` before it; only its size matters.
    static Rect bound3D(float z);
    static Vec3 FullSizeSprite(Vec3 scale, Ref<SpriteRenderer> render, Rect bound);

private:
    static Vec3 screenTo3D(float x2, float y2, float z);
};

/// The white fade of the intro: it clears the screen, holds, whitens it again and loads the main menu.
class FadeInOut : public Component {
public:
    static constexpr float FADE_TIME = 0.5f, WAIT_TIME = 4;  ///< seconds

    Shared<Material> m_FadeMaterial;

    void FadeIn(bool isFadeOut, String sceneName);
    void FadeOut(String sceneName);
    void LoadScene();
    void InitializeScale();
    bool isFading() const { return m_IsFading; }

private:
    void wake() override;
    void setWhite(float alpha);
    Routine fadeIn(String follow);
    Routine fadeOut(String sceneName);

    Ref<SpriteRenderer> m_SpriteRender;
    String m_SceneName;
    bool m_IsFading = false;

    VQ_EXPOSE(FadeInOut, m_FadeMaterial, FadeIn, FadeOut, LoadScene, InitializeScale)
};

/// On a camera; keeps nothing on screen of its own.
class VellocScreeFade : public Component {
public:
    Ref<FadeInOut> m_FadeManager;

private:
    void wake() override;

    VQ_EXPOSE(VellocScreeFade)
};

class ExitRaycast;
class HelpHandler;

/// The second way of acting by gaze: dwell targets that leave, exit or show the help, and the walk along the gaze.
class RayMoveController : public Component {
public:
    float _moveSpeed = 1.5f;  ///< units a second
    Ref<Image> m_ParentImage, m_TimerSlider;
    Ref<HelpHandler> m_help;
    Ref<Node> m_moveEffect;
    Ref<ExitRaycast> m_ExitRay;
    bool _isWalk = false;

    Ray Gaze() const { return Ray(node().position(), node().forward()); }

private:
    void start() override;
    void update() override;
    void physicsStep() override;
    void complete();

    Ref<Node> _player;
    Ref<AudioSource> _audio;
    bool m_IsExit = false;
    Ref<Node> m_prevObj;
    Ref<Node> m_crossHair;

    VQ_EXPOSE(RayMoveController, _moveSpeed, m_ParentImage, m_TimerSlider, m_help, m_moveEffect)
};

/// A dwell target of the controller: after 2 seconds of gaze it acts by its name.
class ExitRaycast : public Component {
public:
    static inline float MAX_LOOK_TIME = 2;  ///< seconds

    Ref<RayMoveController> _controller;
    String _sceneName;  ///< "Main", a scene name beginning with "Scene", "Exit", "Help" or "HelpExit"

    float lookAtTimer() const { return _lookAtTimer; }
    bool isLookAt() const { return _isLookAt; }

private:
    void update() override;

    float _lookAtTimer = 0;
    GazeOnset onset;
    bool _isLookAt = false, _setIcon = false;

    VQ_EXPOSE(ExitRaycast, _controller, _sceneName)
};

/// The walk switch: each new look at it starts or stops the walk along the gaze.
class WalkObjChecker : public Component {
public:
    Ref<RayMoveController> _controller;
    Ref<Animator> _walkAnimator;
    Shared<Texture> _nonWalkTx, _walkTx;

private:
    void start() override { _audio = node().get<AudioSource>(); }
    void update() override;

    GazeOnset onset;
    bool _isLookedAt = false;
    Ref<AudioSource> _audio;

    VQ_EXPOSE(WalkObjChecker, _controller, _walkAnimator, _nonWalkTx, _walkTx)
};

/// The help board, brought before the viewer while the menu buttons are away.
class HelpHandler : public Component {
public:
    Ref<Node> _menuButton, _helpBoard;

    void ShowHelp();
    void HideHelp();

private:
    void wake() override;
    void start() override { _buttons = _menuButton ? _menuButton->children() : List<Ref<Node>>(); }

    List<Ref<Node>> _buttons;
    Ref<Node> _head;
    Quat _rotHelp;

    VQ_EXPOSE(HelpHandler, _menuButton, _helpBoard, ShowHelp, HideHelp)
};

/// Spins while something is awaited.
class WaitCursor : public Component {
public:
    Vec3 rotateSpeeds = Vec3(0, 0, -60);  ///< degrees a second about its own axes

private:
    void update() override { node().rotate(rotateSpeeds * Time::delta()); }

    VQ_EXPOSE(WaitCursor, rotateSpeeds)
};

}  // namespace vq::app::e131001006
