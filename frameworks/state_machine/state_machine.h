#pragma once

#include "engine/scene/scene.h"
#include "frameworks/state_machine/state_registry.h"

/// A machine over an `enum class`, with one state class for each value, named exactly like it.
namespace vq::app::state_machine {

/// A log style says how a machine announces a change. Machines of different styles share neither states nor a runner.
struct PrevAndNewLog {
    static void write(const String& previous, const String& next);
};

/// Announces nothing; its machines run on a runner of their own.
struct SilentLog {
    static void write(const String& /*previous*/, const String& /*next*/) {}
};

template <class T, class LogStyle = PrevAndNewLog>
class StateMachine;

/// A state is an `Object`, so it may own callbacks and have routines as methods.
template <class T, class LogStyle = PrevAndNewLog>
class IState : public Object {
public:
    using Interface = IState;

    virtual void Enter() = 0;
    virtual void Exit() = 0;

private:
    friend class StateMachine<T, LogStyle>;
    virtual void joinMachine(StateMachine<T, LogStyle>&) {}
};

template <class T, class LogStyle = PrevAndNewLog>
class StateBase : public IState<T, LogStyle> {
public:
    /// Empty while the state is constructed.
    Ref<StateMachine<T, LogStyle>> Machine() const { return machine_; }

    void Enter() override {}
    void Exit() override {}

private:
    void joinMachine(StateMachine<T, LogStyle>& machine) final { machine_ = machine; }

    Ref<StateMachine<T, LogStyle>> machine_;
};

template <class T, class LogStyle>
class StateMachine : public Object {
public:
    using State = IState<T, LogStyle>;

    /// Creates one object of every registered state class, and enters `initState`.
    explicit StateMachine(T initState) : StateMachine(initState, NotEntered{}) { enterCurrent(); }

    T CurrentState() const { return current_; }
    /// The value before the last change; at first the initial one.
    T LastState() const { return last_; }

    /// Only logs if `newState` is the current one. It may be called from `Enter`, and then the last call wins.
    /// A value without a class is a state that does nothing. A log style may also hear of real changes alone:
    /// `static void changing(const String& next)` before the old state's `Exit`, `static void changed(const String&
    /// next)` once `CurrentState` is the new value, before its `Enter`.
    void ChangeState(T newState) {
        LogStyle::write(enumName(current_), enumName(newState));
        if (newState == current_) return;
        if constexpr (requires { LogStyle::changing(String()); }) LogStyle::changing(enumName(newState));
        if (State* leaving = GetCurrentState()) leaving->Exit();
        last_ = current_;
        current_ = newState;
        currentIndex_ = indexOf(newState);
        ++visits_;
        if constexpr (requires { LogStyle::changed(String()); }) LogStyle::changed(enumName(newState));
        enterCurrent();
    }

    /// Wraps what a state leaves for later, such as a delay's end, so that it runs only while the machine is still in
    /// that visit of the current state: any change of state, even back to the same one, drops it.
    Callback<> WhileInCurrentState(Callback<> then) {
        const Ref<StateMachine> self = *this;
        return [self, visit = visits_, then] {
            if (self && self->visits_ == visit) then();
        };
    }

protected:
    struct NotEntered {};

    StateMachine(T initState, NotEntered)
        : _stateList(AssemblyUtil::GetImplementedObjectsByInterface<State>()), current_(initState), last_(initState) {
        for (const Shared<State>& state : _stateList) {
            names_.add(shortTypeName(typeid(*state.pointer())));
            state->joinMachine(*this);
        }
        currentIndex_ = indexOf(initState);
    }

    /// Null for a value without a class.
    State* GetCurrentState() const { return currentIndex_ < 0 ? nullptr : _stateList[currentIndex_].pointer(); }

    void enterCurrent() {
        if (State* state = GetCurrentState()) state->Enter();
    }

    List<Shared<State>> _stateList;

private:
    int indexOf(T value) const { return names_.indexOf(enumName(value)); }

    List<String> names_;  // of the classes in `_stateList`
    T current_;
    T last_;
    int visits_ = 0;
    int currentIndex_ = -1;  ///< in `_stateList`, as the runner asks for the current state at every frame
};

/// The variant that lessons use: the current state also gets `Update` once a frame.
namespace Quorra {

class IUpdatable {
public:
    virtual void Update() = 0;

protected:
    ~IUpdatable() = default;
};

/// Calls the machines of one scene, in the order in which they were built.
class RunnerBase : public Component {
public:
    /// An action added during the walk is first called in the next frame.
    void AddUpdateAction(Callback<> updateAction) { updateActions.add(std::move(updateAction)); }

private:
    void update() override;

    List<Callback<>> updateActions;
};

template <class LogStyle = PrevAndNewLog>
class StateMachineRunner : public RunnerBase {
public:
    static Ref<StateMachineRunner> Instance() {
        return instance ? instance : Node::create(runnerName())->add<StateMachineRunner>();
    }

    /// A log style may name its runner's node with `static constexpr const char* runnerName`.
    static constexpr const char* runnerName() {
        if constexpr (requires { LogStyle::runnerName; }) {
            return LogStyle::runnerName;
        } else {
            return "Kelt.StateMachine.Runner";
        }
    }

private:
    void wake() override {
        if (instance) return destroyComponentNow();
        instance = this;
    }

    static inline Ref<StateMachineRunner> instance;
};

template <class T, class LogStyle = PrevAndNewLog>
class StateMachine : public state_machine::StateMachine<T, LogStyle> {
    using Plain = state_machine::StateMachine<T, LogStyle>;

public:
    /// Builds a machine and enters `initState`. The runner keeps it, and updates it, until the scene ends.
    static Shared<StateMachine> create(T initState) {
        const Shared<StateMachine> machine = make<StateMachine>(initState, typename Plain::NotEntered{});
        machine->enterCurrent();
        StateMachineRunner<LogStyle>::Instance()->AddUpdateAction([machine] { machine->updateCurrent(); });
        return machine;
    }

    /// For `create` alone.
    StateMachine(T initState, typename Plain::NotEntered key) : Plain(initState, key) {}

private:
    void updateCurrent() {
        State* const state = this->GetCurrentState();
        if (state != castFrom_) {
            castFrom_ = state;
            updatable_ = dynamic_cast<IUpdatable*>(state);
        }
        if (updatable_) updatable_->Update();
    }

    using State = typename Plain::State;
    State* castFrom_ = nullptr;  ///< the state that `updatable_` was cast from, kept as every frame asks
    IUpdatable* updatable_ = nullptr;
};

template <class T, class LogStyle = PrevAndNewLog>
class StateBase : public state_machine::StateBase<T, LogStyle>, public IUpdatable {
public:
    Ref<StateMachine<T, LogStyle>> Machine() const {
        return state_machine::StateBase<T, LogStyle>::Machine().template as<StateMachine<T, LogStyle>>();
    }

    void Update() override {}
};

}  // namespace Quorra

/// The same library with a shorter log line and a runner of its own.
namespace Kelt {

struct NewOnlyLog {
    static void write(const String& previous, const String& next);
};

template <class T>
using IState = state_machine::IState<T, NewOnlyLog>;
template <class T>
using StateBase = state_machine::StateBase<T, NewOnlyLog>;
template <class T>
using StateMachine = state_machine::StateMachine<T, NewOnlyLog>;

namespace Quorra {
template <class T>
using StateBase = state_machine::Quorra::StateBase<T, NewOnlyLog>;
template <class T>
using StateMachine = state_machine::Quorra::StateMachine<T, NewOnlyLog>;
using StateMachineRunner = state_machine::Quorra::StateMachineRunner<NewOnlyLog>;
}  // namespace Quorra

}  // namespace Kelt
}  // namespace vq::app::state_machine
