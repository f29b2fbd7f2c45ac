/*
 * Throws faults, and turns the exception being handled into a logged and counted message that can
 * be collected later.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace vq {
namespace {

constexpr size_t maxKeptMessages = 200;  // a frame step may fail sixty times a second

int faultCount = 0;
std::vector<String> messages;

String currentMessage() {
    try {
        // Rethrowing recovers the exception's type, so this may run only inside a catch block.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

void fail(StringView message) { throw Fault(String(message)); }

void detail::failIndex(int index, int size) { fail(formatText("index {0} is outside a list of {1}", index, size)); }

void Faults::reportCurrent(const Object* culprit) {
    const String message = (culprit ? "Fault in " + culprit->describe() : "Fault") + ": " + currentMessage();
    ++faultCount;
    // The count goes on past the cap: 250 faults give a count of 250 and 200 messages.
    if (messages.size() < maxKeptMessages) messages.push_back(message);
    logError(message);
}

int Faults::count() { return faultCount; }

std::vector<String> Faults::take() {
    faultCount = 0;
    return std::exchange(messages, {});
}

}  // namespace vq
