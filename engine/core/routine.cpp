/*
 * Resumes coroutine sequences from one wait to the next and keeps the started ones in a registry.
 * Starting a routine adds an entry under a fresh id and advances it at once. After that the three
 * passes walk the registry, ask whether each entry's wait is over, and advance those that are due.
 * Stopping only sets a flag; the entry and its coroutine frame go in a later sweep. The registry
 * and both counters are globals without a lock, so these calls belong on one thread.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <map>

#include "engine/core/time.h"

namespace vq {

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame ends up in `taken` and is destroyed on return. Self-assignment works too: the
    // frame moves out and is swapped back.
    Routine taken(std::move(other));
    std::swap(frame_, taken.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

Routine::operator bool() const { return frame_ && !frame_.done(); }

bool Routine::step(const bool* halt) {
    if (!*this) return false;
    promise_type& promise = frame_.promise();
    // The innermost routine goes first. When a child ends, its parent resumes in the same call,
    // and a child that the parent then awaits is entered by the next turn, so nesting costs no
    // extra wait.
    do {
        if (promise.child) {
            try {
                if (promise.child.step(halt)) return true;
            } catch (...) {
                promise.failure = std::current_exception();  // thrown again where the child was awaited
            }
            promise.child = {};
            // A stop raised while the child ran keeps the parent from resuming. A failure still
            // goes on, so that it is thrown inside the parent.
            if (halt && *halt && !promise.failure) return true;
        }
        frame_.resume();
        if (frame_.done()) {
            if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
            return false;
        }
    } while (promise.child && !(halt && *halt));
    return true;
}

const Wait& Routine::currentWait() const {
    if (!frame_) fail("the routine is empty");
    const promise_type& promise = frame_.promise();
    return promise.child ? promise.child.currentWait() : promise.wait;
}

bool Routine::ownersExist() const {
    return !frame_ || (frame_.promise().owner.exists() && frame_.promise().child.ownersExist());
}

Routine::promise_type::promise_type(Tag, Owner owner) : owner(owner) {}
Routine::promise_type::~promise_type() = default;

void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

void Routine::promise_type::Nested::await_resume() const {
    // Throws inside the parent's coroutine, where its own `try` can catch it. The exchange empties
    // `failure`; otherwise `step` would throw a handled fault again at the parent's end.
    if (parent->failure) std::rethrow_exception(std::exchange(parent->failure, {}));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineHandle other) {
    wait = {.kind = Wait::Kind::Routine, .routine = other};
    return {!other.isRunning()};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& nested) {
    child = std::move(nested);
    // An empty or ended routine is ready at once, so the parent does not suspend for it.
    return {{!child}, this};
}

namespace {

enum class Pass { Update, Physics, EndOfFrame };

struct Running {
    Routine routine;
    Owner owner;
    Owner runner;
    String name;
    bool isStopped = false;
    bool isOnStack = false;
    int64_t pausedInFrame = 0;
    uint64_t pausedInPass = 0;
    double due = 0;
};

/// By id, and so in the order of starting. Entries go only in `sweep`, so a pass may walk it while routines start.
std::map<uint64_t, Running>& running() {
    // Never freed, so the frames left at exit are not destroyed among other statics. References to
    // map entries stay valid while `advance` runs code that starts more routines.
    static auto* routines = new std::map<uint64_t, Running>;
    return *routines;
}

uint64_t lastId = 0;
uint64_t passNumber = 0;

bool isOrphan(const Running& entry) { return !entry.owner.exists() || !entry.routine.ownersExist(); }

const Object* culprit(const Running& entry) {
    return entry.runner.object() ? entry.runner.object() : entry.owner.object();
}

void advance(uint64_t id, Running& entry) {
    bool goesOn = false;
    entry.isOnStack = true;
    try {
        goesOn = entry.routine.step(&entry.isStopped);
    } catch (...) {
        Faults::reportCurrent(culprit(entry));
    }
    entry.isOnStack = false;

    if (goesOn) {
        const Wait& wait = entry.routine.currentWait();
        entry.pausedInFrame = Time::frame();
        entry.pausedInPass = passNumber;
        // A wait of 2 seconds begun at 10.5 is due at 12.5. `isDue` must read the same clock as is
        // chosen here.
        entry.due = (wait.kind == Wait::Kind::RealSeconds ? Time::unscaledNow() : Time::preciseNow()) + wait.seconds;
        return;
    }
    entry.isStopped = true;
    // Reached on an end or a fault, not on a pause. Those waiting for this id go on now, in id
    // order, and may wake their own waiters in turn.
    for (auto& [otherId, other] : running()) {
        if (other.isStopped || other.isOnStack || isOrphan(other)) continue;
        if (other.routine.currentWait().routine == RoutineHandle(id)) advance(otherId, other);
    }
}

bool isDue(const Running& entry, Pass pass) {
    constexpr double tolerance = 1e-5;  // seconds; sums of frame lengths are not exact
    const Wait& wait = entry.routine.currentWait();
    // A routine started during the walk has a higher id, so the same walk reaches it; this keeps
    // it from resuming twice in one pass.
    if (entry.pausedInPass == passNumber) return false;
    if (pass == Pass::Physics) return wait.kind == Wait::Kind::PhysicsStep;
    if (pass == Pass::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    if (entry.pausedInFrame == Time::frame()) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds: return Time::preciseNow() >= entry.due - tolerance;
        case Wait::Kind::RealSeconds: return Time::unscaledNow() >= entry.due - tolerance;
        case Wait::Kind::Until: return wait.condition();
        // Catches routines that were stopped: `advance` wakes waiters only at an end or a fault.
        case Wait::Kind::Routine: return !wait.routine.isRunning();
        default: return false;
    }
}

void sweep() {
    std::vector<Routine> ended;  // their locals are destroyed last, since those may start or stop routines
    std::erase_if(running(), [&](auto& item) {
        Running& entry = const_cast<Running&>(item.second);
        // A frame that is still executing must not be destroyed, so its entry is left for a later
        // sweep.
        if (entry.isOnStack || (!entry.isStopped && !isOrphan(entry))) return false;
        ended.push_back(std::move(entry.routine));
        return true;
    });
}

void runPass(Pass pass) {
    ++passNumber;
    for (auto& [id, entry] : running()) {
        if (entry.isStopped || entry.isOnStack || isOrphan(entry)) continue;
        bool goOn = false;
        if (!guarded(culprit(entry), [&] { goOn = isDue(entry, pass); })) entry.isStopped = true;
        // The condition asked by `isDue` may itself have stopped this routine, hence the second
        // look at the flag.
        if (goOn && !entry.isStopped) advance(id, entry);
    }
    sweep();
}

}  // namespace

bool RoutineHandle::isRunning() const {
    const auto found = running().find(id_);
    return found != running().end() && !found->second.isStopped;
}

void RoutineHandle::stop() const {
    const auto found = running().find(id_);
    if (found != running().end()) found->second.isStopped = true;
}

RoutineHandle Routines::start(Routine routine, Owner owner, const Object* runner, StringView name) {
    if (!routine || !routine.ownersExist()) return {};
    const uint64_t id = ++lastId;
    advance(id, running().emplace(id, Running{std::move(routine), owner, runner, String(name)}).first->second);
    return RoutineHandle(id);
}

void Routines::stopAll(const Object& runner) {
    for (auto& [id, entry] : running()) entry.isStopped |= entry.runner == Owner(&runner);
}

void Routines::stopNamed(const Object& runner, StringView name) {
    for (auto& [id, entry] : running()) entry.isStopped |= entry.runner == Owner(&runner) && entry.name == name;
}

int Routines::runningCount() {
    return static_cast<int>(std::ranges::count_if(running(), [](const auto& item) { return !item.second.isStopped; }));
}

void Routines::resumeAfterUpdate() { runPass(Pass::Update); }
void Routines::resumeAfterPhysics() { runPass(Pass::Physics); }
void Routines::resumeAtEndOfFrame() { runPass(Pass::EndOfFrame); }
void Routines::dropOrphans() { sweep(); }

}  // namespace vq
