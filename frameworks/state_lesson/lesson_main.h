#pragma once

#include "frameworks/state_lesson/singleton.h"
#include "frameworks/state_machine/state_machine.h"

namespace vq::app::state_lesson {

/// Switches the canvas on, and builds the lesson's machine when the scene starts. A lesson derives from `MainOf`.
class Main : public Singleton<Main> {
public:
    bool AddCameraGyro = false;
    /// If set, the quality levels are logged and shadows reach this far while the lesson runs.
    float shadowDistance = 0;

    /// For shared code and scene text, which do not know the lesson's enumeration.
    virtual void ChangeStateNamed(String /*name*/) {}

protected:
    void wake() override;
    void start() override;
    void onDestroy() override;
    virtual void buildMachine() {}
    /// The screen stays on while the lesson runs, and sleeps again as the catalogue lets it when the lesson goes.
    void keepScreenOnWhileRunning();

private:
    std::optional<float> catalogueShadowDistance;
    bool keptScreenOn_ = false;

    VQ_EXPOSE(Main, AddCameraGyro, shadowDistance, ChangeStateNamed)
};

/// The main object over the enumeration `States`, which starts in `INTRO`.
template <class States, class LogStyle = state_machine::PrevAndNewLog>
class MainOf : public Singleton<MainOf<States, LogStyle>, Main> {
public:
    using Machine = state_machine::Quorra::StateMachine<States, LogStyle>;

    /// Empty until `INTRO` has been entered.
    virtual Shared<Machine> StateMachine() const { return stateMachine; }

    void ChangeStateNamed(String name) override {
        const std::optional<States> state = parseEnum<States>(name);
        if (!state) fail("the lesson has no state " + name);
        stateMachine->ChangeState(*state);
    }

protected:
    void buildMachine() override { stateMachine = Machine::create(States::INTRO); }

    Shared<Machine> stateMachine;
};

template <class States>
void changeState(States state) {
    Main::Instance()->ChangeStateNamed(enumName(state));
}

/// Wraps a continuation so that it runs only while the lesson stays in the visit of the state that is current now.
template <class States>
Callback<> whileInState(Callback<> then) {
    return MainOf<States>::Instance()->StateMachine()->WhileInCurrentState(then);
}

/// False before the machine is built.
template <class States>
bool isInState(States state) {
    const auto machine = MainOf<States>::Instance()->StateMachine();
    return machine && machine->CurrentState() == state;
}

/// Holds a lesson's 3D objects; the lesson derives its own from it.
class Models : public Singleton<Models> {
public:
    bool isStartMission = false;  ///< while set, the marker state ignores a found marker

    void StarTacking() { Ar::startTracker(); }
    void StopTacking() { Ar::stopTracker(); }
    /// What a lesson that opens at the first sight of its marker does then; `MarkerGateControl` calls it.
    virtual void OnTacking() {}
    /// What `MarkerGateControl` calls with the name of the marker it found; a lesson whose markers lead apart overrides
    /// it.
    virtual void OnMarkerFound(const String& /*name*/) { OnTacking(); }

private:
    VQ_EXPOSE(Models, isStartMission, StarTacking, StopTacking)
};

}  // namespace vq::app::state_lesson
