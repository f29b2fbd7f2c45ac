#pragma once

#include "engine/engine.h"

/// Small components that scenes place and wire; no code calls them.
namespace vq::app::message_bus {

class StartScene : public Component {
public:
    void StartFirstScene(const String& sceneName) { Scenes::loadInBackground(sceneName); }

    VQ_EXPOSE(StartScene, StartFirstScene)
};

/// Outlines a sprite while it is enabled. The sprite's material uses the shader "SpriteOutline".
class Frax_2dOutline : public Component {
public:
    Color color;
    int outlineSize = 1;  // pixels of the picture

private:
    void onEnable() override {
        spriteRenderer = node().get<SpriteRenderer>();
        setOutline(true);
    }
    void update() override { setOutline(true); }
    void onDisable() override { setOutline(false); }

    void setOutline(bool on) {
        const Shared<Material> own = spriteRenderer->material();
        own->setFloat("_Outline", on ? 1 : 0);
        own->setColor("_OutlineColor", color);
        own->setInt("_OutlineSize", outlineSize);
    }

    Ref<SpriteRenderer> spriteRenderer;

    VQ_EXPOSE(Frax_2dOutline, color, outlineSize)
};

class Frax_AudioReference : public Component {
public:
    List<Shared<AudioClip>> clips;

    VQ_EXPOSE(Frax_AudioReference, clips)
};

/// Shows the frame rate on its own label.
class Frax_Check_FPS : public Component {
public:
    float update_Sec = 0;

private:
    void wake() override { test_FPS = node().get<Text>(); }
    void start() override { refresh(); }
    void update() override {
        deltaTime += Time::unscaledDelta();
        if (deltaTime >= update_Sec) refresh();
    }

    void refresh() {
        fps = std::nearbyint(1 / Time::unscaledDelta());
        deltaTime = 0;
        test_FPS->setText(formatText("FPS: {0}", fps));
    }

    Ref<Text> test_FPS;
    float fps = 0;
    float deltaTime = 0;

    VQ_EXPOSE(Frax_Check_FPS, update_Sec)
};

class Frax_TestButton : public Component {
public:
    Ref<Node> cube;

    void Button_AddForce() { cube->get<RigidBody>()->addForce(cube->forward() * 20); }

    VQ_EXPOSE(Frax_TestButton, cube, Button_AddForce)
};

/// Marks a scene's main object.
class Frax_MainManager : public Component {
    VQ_EXPOSE(Frax_MainManager)
};

class InteractionObj : public Component {
public:
    int Index = 0;
    String Name;

    VQ_EXPOSE(InteractionObj, Index, Name)
};

/// Starts an animation after a delay.
class FishAnimationPlay : public Component {
public:
    Ref<Animator> pAnimator;
    float delayTime = 0;  // seconds

    /// Restarts everything on its node.
    void OnEndCallBack() {
        node().hide();
        node().show();
    }

private:
    void start() override {
        pAnimator->setEnabled(false);
        isDelay = true;
    }

    void update() override {
        if (!isDelay) return;
        elapsedTime += Time::delta();
        if (elapsedTime < delayTime) return;
        OnEndCallBack();
        pAnimator->setEnabled(true);
        elapsedTime = 0;
        isDelay = false;
    }

    float elapsedTime = 0;
    bool isDelay = false;

    VQ_EXPOSE(FishAnimationPlay, pAnimator, delayTime, OnEndCallBack)
};

/// Beside an animator: replays its FishAnimationPlay whenever one of the states ends.
class FishAnimationScript : public Component, public AnimatorHandler {
public:
    List<String> states;

private:
    void onStateExit(Animator& animator, const AnimatorState& state, int) override {
        const Ref<FishAnimationPlay> fish = animator.node().get<FishAnimationPlay>();
        if (fish && states.any([&](const String& name) { return state.isName(name); })) fish->OnEndCallBack();
    }

    VQ_EXPOSE(FishAnimationScript, states)
};

}  // namespace vq::app::message_bus
