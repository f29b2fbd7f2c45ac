/*
 * Checks the order in which machines leave, enter and update states, by means of a shared string.
 * The traced states append their class name with a sign: `+` for entering, `-` for leaving, `.`
 * for an update. A test runs some changes or frames and compares what `takeTrace` returns, which
 * also empties the string for the next step. Further tests use other log styles, to show that
 * these have their own states and runners.
 */
#include "frameworks/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::state_machine::test {

// `Classless` has no state class, so a machine can be in it without entering, leaving or updating
// anything.
enum class Phase { Idle, Passing, Busy, Spawning, Classless };
using PhaseMachine = Quorra::StateMachine<Phase>;

String trace;

class Traced : public Quorra::StateBase<Phase> {
public:
    // `typeid(*this)` gives the derived class, so one base serves all the traced states.
    void Enter() override { trace += "+" + shortTypeName(typeid(*this)); }
    void Exit() override { trace += "-" + shortTypeName(typeid(*this)); }
    void Update() override { trace += "." + shortTypeName(typeid(*this)); }
};

class Idle : public Traced {};
class Busy : public Traced {};
class Passing : public Traced {
    // Replaces the traced `Enter`, so `+Passing` never appears. The change happens inside the
    // outer change's `Enter`, or inside `create`, as states have joined their machine before the
    // first is entered.
    void Enter() override { Machine()->ChangeState(Phase::Busy); }
};
class Spawning : public Traced {
    // Adds a machine to the runner during its walk, then moves to a state without an `Update`, so
    // that this happens once.
    void Update() override {
        PhaseMachine::create(Phase::Idle);
        Machine()->ChangeState(Phase::Classless);
    }
};
VQ_STATES(Idle, Busy, Passing, Spawning)

String takeTrace() { return std::exchange(trace, ""); }

TEST(StateMachine, LeavesOneStateAndEntersTheNext) {
    Log::record();
    const auto machine = PhaseMachine::create(Phase::Idle);
    machine->ChangeState(Phase::Idle);
    EXPECT_EQ(takeTrace(), "+Idle");
    EXPECT_EQ(Log::count("*** [StateMachine] Prev [Idle], New [Idle]"), 1);

    machine->ChangeState(Phase::Passing);
    // The outer change leaves Idle and enters Passing without a trace; the nested one leaves
    // Passing and enters Busy.
    EXPECT_EQ(takeTrace(), "-Idle-Passing+Busy");
    EXPECT_EQ(machine->LastState(), Phase::Passing);

    machine->ChangeState(Phase::Classless);
    EXPECT_EQ(takeTrace(), "-Busy");
    EXPECT_EQ(machine->CurrentState(), Phase::Classless);

    EXPECT_EQ(PhaseMachine::create(Phase::Passing)->CurrentState(), Phase::Busy);
}

TEST(StateMachine, AContinuationRunsOnlyInTheVisitOfTheStateThatMadeIt) {
    const auto machine = PhaseMachine::create(Phase::Idle);
    int runs = 0;
    const Callback<> count = [&runs] { ++runs; };
    // Both callbacks are made in visit 0. `kept` runs twice, as changing to the current state
    // starts no visit; Busy is visit 1 and the second Idle visit 2, so `dropped` does nothing and
    // the count stays 2.
    const Callback<> kept = machine->WhileInCurrentState(count);
    const Callback<> dropped = machine->WhileInCurrentState(count);
    kept();
    machine->ChangeState(Phase::Idle);  // no change
    kept();
    machine->ChangeState(Phase::Busy);
    machine->ChangeState(Phase::Idle);  // back, but in another visit
    dropped();
    EXPECT_EQ(runs, 2);
    takeTrace();
}

TEST(StateMachine, UpdatesEvenDroppedMachinesUntilTheirSceneEnds) {
    Driver driver;
    driver.scene("- Empty");
    PhaseMachine::create(Phase::Busy);
    PhaseMachine::create(Phase::Spawning);
    takeTrace();
    driver.step();
    // The new machine enters Idle at once but is not updated yet, since the walk goes over the
    // actions there were when it began.
    EXPECT_EQ(takeTrace(), ".Busy+Idle-Spawning");
    driver.step();
    EXPECT_EQ(takeTrace(), ".Busy.Idle");

    // The old runner ends with its scene and lets go of its machines, so Busy is missing from the
    // next trace.
    driver.scene("- Empty");
    takeTrace();
    PhaseMachine::create(Phase::Idle);
    driver.step();
    EXPECT_EQ(takeTrace(), "+Idle.Idle");
}

TEST(StateMachine, ARunnerOfManyMachinesUpdatesEachOnceAFrameAndThoseBuiltMeanwhileFromTheNext) {
    Driver driver;
    driver.scene("- Empty");
    // Five machines and the spawning one make six, above the four that the runner copies into its
    // fixed array, so this walk takes the path through a list.
    for (int i = 0; i < 5; ++i) PhaseMachine::create(Phase::Busy);
    PhaseMachine::create(Phase::Spawning);
    takeTrace();
    driver.step();
    EXPECT_EQ(takeTrace(), ".Busy.Busy.Busy.Busy.Busy+Idle-Spawning");
    driver.step();
    EXPECT_EQ(takeTrace(), ".Busy.Busy.Busy.Busy.Busy.Idle");
}

TEST(StateMachine, TheSecondLibraryHasItsOwnLogStatesAndRunner) {
    Log::record();
    Kelt::Quorra::StateMachine<Phase>::create(Phase::Idle)->ChangeState(Phase::Busy);
    EXPECT_EQ(Log::count("*** [ ChangeState ] Busy"), 1);
    // The states above belong to the default log style, so this machine finds none and traces
    // nothing.
    EXPECT_EQ(takeTrace(), "");
    EXPECT_FALSE(Kelt::Quorra::StateMachineRunner::Instance() == Quorra::StateMachineRunner<>::Instance());
}

TEST(StateMachine, ASilentMachineWritesNoLineAndRunsOnItsOwnRunner) {
    Log::record();
    Quorra::StateMachine<Phase, SilentLog>::create(Phase::Idle)->ChangeState(Phase::Busy);
    // The two texts are parts of the lines that the other two styles write.
    EXPECT_EQ(Log::count("ChangeState"), 0);
    EXPECT_EQ(Log::count("[StateMachine]"), 0);
    EXPECT_EQ(takeTrace(), "") << "it has states of its own";
    EXPECT_FALSE(Quorra::StateMachineRunner<SilentLog>::Instance() == Quorra::StateMachineRunner<>::Instance());
    EXPECT_FALSE(Quorra::StateMachineRunner<SilentLog>::Instance() == Kelt::Quorra::StateMachineRunner::Instance());
}

/// Hears only real changes: the first before the old state leaves, the second before the new one enters.
struct ChangeOnlyLog {
    // Called even when the value stays the same, so it must add nothing here; the two hooks below
    // are reached only after that check.
    static void write(const String&, const String&) {}
    static void changing(const String& next) { trace += "<" + next; }
    static void changed(const String& next) { trace += ">" + next; }
    static constexpr const char* runnerName = "Own.StateMachine.Runner";
};

namespace quiet {
// A namespace of its own lets these states bear the enum's names again, as the short type name
// leaves the namespace out.
class Traced : public Quorra::StateBase<Phase, ChangeOnlyLog> {
public:
    // The part after `@` shows that `CurrentState` is already the new value when `Enter` runs.
    void Enter() override { trace += "+" + shortTypeName(typeid(*this)) + "@" + enumName(Machine()->CurrentState()); }
    void Exit() override { trace += "-" + shortTypeName(typeid(*this)); }
};
class Idle : public Traced {};
class Busy : public Traced {};
VQ_STATES(Idle, Busy)
}  // namespace quiet

TEST(StateMachine, AStyleHearsOnlyRealChangesBetweenTheExitAndTheEnterOnARunnerOfItsName) {
    const auto machine = Quorra::StateMachine<Phase, ChangeOnlyLog>::create(Phase::Idle);
    EXPECT_EQ(takeTrace(), "+Idle@Idle");
    machine->ChangeState(Phase::Idle);
    EXPECT_EQ(takeTrace(), "") << "the current value is no change";
    machine->ChangeState(Phase::Busy);
    machine->ChangeState(Phase::Busy);
    // One change gives four parts in order: `<Busy` before the exit, `-Idle`, `>Busy` once the
    // value is set, then `+Busy@Busy`. The repeated call adds nothing.
    EXPECT_EQ(takeTrace(), "<Busy-Idle>Busy+Busy@Busy");
    EXPECT_EQ(Quorra::StateMachineRunner<ChangeOnlyLog>::Instance()->node().name(), "Own.StateMachine.Runner");
}

}  // namespace vq::app::state_machine::test
