#pragma once

#include "frameworks/content_phase/managers.h"

/// Scene pieces driven by events: objects that turn being shown into events, flags that scene events set playing and
/// complete, and the content scene that waits for a group of them.
namespace vq::app::content_phase {

/// The base of the kit's scene components: shows or hides itself when it wakes, and raises an event when shown or
/// hidden.
class Frax_ContentObject : public Component {
public:
    bool awakeActiveState = true;
    Event<> onEnableEvent;
    Event<> onDisableEvnet;

protected:
    void wake() override { node().setActive(awakeActiveState); }
    void onEnable() override { onEnableEvent(); }
    void onDisable() override { onDisableEvnet(); }

    VQ_EXPOSE(Frax_ContentObject, awakeActiveState, onEnableEvent, onDisableEvnet)
};

/// Playing from `Func_Play` (or its wake, with `awakePlay`) until `Func_Complete`.
class Frax_ContentEventObject : public Frax_ContentObject {
public:
    bool awakePlay = false;

    bool IsPlaying() const { return isPlaying; }
    void Func_Play() { isPlaying = true; }
    void Func_Complete() { isPlaying = false; }

private:
    void wake() override {
        Frax_ContentObject::wake();
        if (awakePlay) isPlaying = true;
    }

    bool isPlaying = false;

    VQ_EXPOSE(Frax_ContentEventObject, awakePlay, IsPlaying, Func_Play, Func_Complete)
};

/// Waits for a group of event objects and raises `endEvent` once, when none of them plays any more.
class Frax_ContentEventPhase : public Component {
public:
    Event<> endEvent;
    List<Ref<Frax_ContentEventObject>> contentEventObjectList;
    bool isAwake = false;

    void Func_CheckContentEventPhase();

private:
    void wake() override {
        if (isAwake) Func_CheckContentEventPhase();
    }
    Routine Co_CheckContentEventPhase();

    RoutineHandle coCheckContentEventPhase;

    VQ_EXPOSE(Frax_ContentEventPhase, endEvent, contentEventObjectList, isAwake, Func_CheckContentEventPhase)
};

/// A lesson scene driven by events: raises `contentStartEvnet` when it starts and `contentEndEvent` once all listed
/// event objects are complete; offers the scene's ways out.
class Frax_ContentScene : public Frax_SceneSystem {
public:
    Event<> contentStartEvnet;
    Event<> contentEndEvent;
    List<Ref<Frax_ContentEventObject>> contentEventObjectList;

    void Func_InitScene() override;
    void Func_InitContent();
    void Button_SceneLoad(String _sceneName) { Func_SceneLoad(std::move(_sceneName)); }
    void Func_SceneLoad(String _sceneName);
    void Button_ApplicationQuit() { leaveScene(); }
    void Func_ApplicationQuit() { leaveScene(); }
    void Func_FadeIn();
    void Func_FadeOut();

private:
    void start() override { Func_InitScene(); }
    void update() override;
    Routine Co_CheckContent();

    VQ_EXPOSE(Frax_ContentScene, contentStartEvnet, contentEndEvent, contentEventObjectList, Func_InitContent,
              Button_SceneLoad, Func_SceneLoad, Button_ApplicationQuit, Func_ApplicationQuit, Func_FadeIn, Func_FadeOut)
};

/// True when none of the listed objects plays; empty entries are not counted.
bool allComplete(const List<Ref<Frax_ContentEventObject>>& list);

}  // namespace vq::app::content_phase
