#pragma once

#include "frameworks/event_graph/objects/head_input.h"

namespace vq::app::c000300116 {

using event_graph::EventObject;
using event_graph::GameEvent;
using event_graph::SceneReference;

/// Starts an event once all its gaze objects have executed. Its children show, at its next enabling, whether they have.
class CheckEventObject : public Component {
public:
    List<Ref<EventObject>> checkEvents;
    bool isCheck = false;
    Ref<GameEvent> checkOkEvent;

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(CheckEventObject, checkEvents, isCheck, checkOkEvent)
};

/// Switches objects on, and makes its calls, whenever the camera enters.
class ColliderActivateObject : public Component, public TriggerHandler {
public:
    Event<> colliderEnterEvent;
    List<Ref<Node>> Activates;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(ColliderActivateObject, colliderEnterEvent, Activates)
};

/// Taken into the hand by gaze; put down by `UnGrab`, after which the gaze leaves it alone.
class GrabEventObject : public EventObject {
public:
    Ref<event_graph::HeadInput> headInput;
    Ref<Node> grabTarget;
    Ref<Node> unGrabRoot;

    void OnExecute() override;
    void Grab();
    void UnGrab();

    VQ_EXPOSE(GrabEventObject, headInput, grabTarget, unGrabRoot, Grab, UnGrab)
};

/// A ride that starts as soon as the gaze comes onto the boat, and ends when it leaves.
class InteractiveBoat : public EventObject {
public:
    Ref<GameEvent> exitEvent;

    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapStayEventObject(Ref<Image>) override {}
    void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) override;

    VQ_EXPOSE(InteractiveBoat, exitEvent)
};

/// A picture that opens its description at a look, and closes it once the pupil has looked away from both.
class PictureObject : public EventObject {
public:
    Ref<Node> ActivateUI;
    Ref<Node> indicatorUI;
    Ref<PictureObject> linkText;  ///< the description's own gaze object; without it the picture never opens
    bool isExit = false;

    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapStayEventObject(Ref<Image>) override {}
    void OnOverlapExitEventObject(Ref<Image>) override { isExit = true; }

private:
    void update() override;

    VQ_EXPOSE(PictureObject, ActivateUI, indicatorUI, linkText, isExit)
};

/// Sets the volume of a sound.
class SetVolumeAudio : public Component {
public:
    SceneReference target;
    float volume = 1;  ///< 0 to 1

    void Execute() { target.resolve()->get<AudioSource>()->volume = volume; }

    VQ_EXPOSE(SetVolumeAudio, target, volume, Execute)
};

}  // namespace vq::app::c000300116
