#pragma once

#include "frameworks/phase_scene/pelzo_scene.h"

namespace vq::app::phase_scene {

class PhasedScene;

/// One screen or step of a lesson. It is a component only so that scene text can fill its fields: it may sit on any
/// node, active or not, and it is the scene that calls it.
class Phase : public Component {
public:
    Ref<Node> Root;        ///< its objects; optional
    Ref<Node> CanvasRoot;  ///< its screen interface; optional

    /// The phase button to light.
    virtual int PhaseIndex() const { return 0; }
    virtual void Initialize(Ref<PhasedScene> scene) { host_ = scene; }
    virtual void Reset() {}
    /// Every frame while it is current.
    virtual void Update() {}
    virtual Task<> Activate();
    /// The phase's script.
    virtual Task<> UpdateAsync();
    virtual Task<> Deactivate();
    /// Whether it is its lesson's current phase: not once a change away from it has begun.
    bool isCurrent() const;
    /// The number of the change that made it current, taken at the start of its script.
    int currentRun() const;
    /// Whether it is current and still in the run numbered `run`. A script that comes back from a wait the scene does
    /// not own, such as a screen fade, checks this: a change back to this same phase starts it anew, and the old run
    /// must then end rather than show its next step over the new one.
    bool isCurrent(int run) const { return isCurrent() && run == currentRun(); }

protected:
    Ref<PhasedScene> host_;

private:
    void setShown(bool shown);

    VQ_EXPOSE(Phase, Root, CanvasRoot)
};

/// What several phases of a lesson use. The lesson calls it, the framework never does.
class SharedPart : public Component {
public:
    Ref<Node> ContentRoot;

    virtual void Reset() {}
    virtual void Update() {}

    VQ_EXPOSE(SharedPart, ContentRoot)
};

/// Gives a phase or a shared part its lesson's scene under the lesson's own class.
template <class Base, class Lesson>
class PhaseOf : public Base {
public:
    Ref<Lesson> Scene;

    void Initialize(Ref<PhasedScene> scene) override {
        Base::Initialize(scene);
        Scene = scene.as<Lesson>();
    }
};

template <class Lesson>
class SharedPartOf : public SharedPart {
public:
    Ref<Lesson> Scene;

    virtual void Initialize(Ref<PhasedScene> scene) { Scene = scene.as<Lesson>(); }
};

/// What the AR and the VR scene share: a list of phases of which at most one is current.
class PhasedScene : public PelzoScene {
public:
    Ref<Node> MainMenu;
    Ref<Image> StartScene;
    List<Ref<Node>> ButtonPhaseSelected;  ///< by `PhaseIndex`; the first is never touched
    int _learningPhase = 0;               ///< an index into `_phases`; negative for none
    List<Ref<Phase>> _phases;

    /// Stops the running script and resets every phase.
    void Reset() override;
    virtual void BeginPhase() = 0;
    virtual void NextPhase() = 0;
    virtual void OnClick_ChangePhase(int phase) = 0;
    /// Quits the application.
    virtual void OnClick_SceneEnd() = 0;
    void SetGuiPhaseIndex(int phase, bool visible);

protected:
    /// Fills `_phases` and initialises each, in order.
    void setPhases(List<Ref<Phase>> phases);
    /// An override of `update` calls this first.
    virtual void updatePhase();
    /// A frame later, and once the lesson's videos are in storage.
    Task<> whenReady(Callback<> start);
    /// Logs an index past the last phase.
    bool canChangeTo(int phase) const;
    /// Starts a change of phase: the current phase stops counting as current while it fades out and is deactivated.
    /// Returns the change's number.
    int beginLeaving();
    /// Whether a later change has begun since `change`, which then gives way to it.
    bool superseded(int change) const { return change != changes_; }
    /// Makes `phase` current; negative for none.
    void enter(int phase);

private:
    Ref<Phase> leaving_;
    int changes_ = 0;

    friend class Phase;

    void update() override { updatePhase(); }

    VQ_EXPOSE(PhasedScene, MainMenu, StartScene, ButtonPhaseSelected, _learningPhase, BeginPhase, NextPhase,
              OnClick_ChangePhase, OnClick_SceneEnd)
};

}  // namespace vq::app::phase_scene
