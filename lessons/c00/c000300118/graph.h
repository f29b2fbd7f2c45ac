#pragma once

#include "frameworks/event_graph/actions/dialog.h"
#include "frameworks/event_graph/actions/flow.h"
#include "frameworks/event_graph/services/player.h"

namespace vq::app::c000300118 {

using event_graph::GameEvent;

/// On the object named "PrepareObject": the voices of the dialog and the window that shows it.
class PrepareObject : public Component {
public:
    List<Shared<AudioClip>> AudioClips;  ///< a record's "Sound" ending in 1 takes the first
    List<Ref<Node>> Prefabs;             ///< the first is the dialog window

    static Ref<PrepareObject> find();

    VQ_EXPOSE(PrepareObject, AudioClips, Prefabs)
};

/// Takes its dialog from the text that the run keeps, and from its own resource while the run keeps none.
class GameEventPlayer : public event_graph::GameEventPlayer {
protected:
    void LoadDialogXML() override;

    VQ_EXPOSE(GameEventPlayer)
};

/// Speaks with the voices and the window of the "PrepareObject".
class Action_Dialog : public event_graph::Action_Dialog {
protected:
    Shared<AudioClip> voiceFor(const String& sound) const override;
    Ref<Node> windowTemplate() const override;

    VQ_EXPOSE(Action_Dialog)
};

/// Switches several objects on or off, once at least one of them is loaded.
class Action_Activate : public event_graph::Action_Base {
public:
    List<event_graph::SceneReference> activateReference;
    bool isActive = false;

    event_graph::ActionType GetActionType() const override { return event_graph::ActionType::Activate; }
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_Activate, activateReference, isActive)
};

/// The scene's settings, with the back key: from a room to the mode choice, and from there out of the lesson.
class VantrySetting : public event_graph::VantrySetting {
public:
    static constexpr const char* startScene = "SelectModeStart";

    /// Takes the AR camera, if the scene has one, out of the stereo viewer.
    static void leaveViewer();
    /// What the back key does.
    void GoBack();
    /// The gallery's hands carry the tag of its gaze buttons.
    String handTag() const override { return "Gaze_Button"; }

private:
    void update() override;

    VQ_EXPOSE(VantrySetting, GoBack)
};

}  // namespace vq::app::c000300118
