/*
 * Keeps the slot table through which handles find objects, and runs the two-step end of an
 * object's life. Construction takes a slot, retire only clears its alive flag, and releaseRetired
 * later raises the generation and frees the memory, after which the destructor gives the slot
 * back. A handle is good for as long as its generation matches that of its slot. Type names for
 * messages are made here too.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/shared.h"
#include "engine/core/task.h"
#include "engine/core/text.h"

namespace vq {
namespace detail {
namespace {

// The application and scene slots hold no object; owners compare only their generations. Slot 0
// starts at generation 1 while a default handle carries 0, so the two never match.
constexpr uint32_t applicationSlot = 1, sceneSlot = 2, firstFreeSlot = 3;

// The table is usable before any constructor has run and after every destructor, since statics hold handles too.
constinit Slot firstSlots[1024] = {{nullptr, 1, false}, {nullptr, 1, false}, {nullptr, 1, false}};
constinit uint32_t capacity = std::size(firstSlots);
constinit uint32_t used = firstFreeSlot;

// Allocated once and never deleted, so that objects destroyed among the statics can still push
// their index.
std::vector<uint32_t>& freeSlots() {
    static auto* indices = new std::vector<uint32_t>;
    return *indices;
}

std::vector<Object*>& retired() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

uint32_t takeSlot() {
    // A reused slot keeps the generation its last object left behind; resetting it would bring old
    // handles back to life.
    if (!freeSlots().empty()) {
        const uint32_t index = freeSlots().back();
        freeSlots().pop_back();
        return index;
    }
    if (used == capacity) {
        Slot* larger = new Slot[capacity * 2];
        std::memcpy(larger, slots, capacity * sizeof(Slot));
        // The first table is a static array and must not be deleted.
        if (slots != firstSlots) delete[] slots;
        slots = larger;
        capacity *= 2;
    }
    slots[used].generation = 1;
    return used++;
}

String demangle(const std::type_info& type) {
    char* spelled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const String name = replaceAll(spelled ? spelled : type.name(), "(anonymous namespace)::", "");
    std::free(spelled);
    return name;
}

}  // namespace

constinit Slot* slots = firstSlots;

void failEmpty(const std::type_info& pointerType) {
    // The type passed in is that of T*, so the star is taken off.
    fail("the handle to " + replaceAll(fullTypeName(pointerType), "*", "") + " is empty");
}

void Lifetime::retire(Object* object) {
    // The generation stays, so hasMemory() holds and owners still exist, while living() already
    // gives null.
    slots[object->handle_.index].alive = false;
    retired().push_back(object);
}

void Lifetime::releaseRetired() {
    // Ends each Owner made for the current scene; the application's slot is left alone.
    ++slots[sceneSlot].generation;
    // Coroutine frames go before the memory that their locals may touch. Either may let go of further objects.
    do {
        // The list is emptied first because the steps below may retire more objects, which the
        // next round picks up. All generations rise before any work is dropped, so that owners in
        // this batch already count as gone.
        const std::vector<Object*> batch = std::exchange(retired(), {});
        for (const Object* object : batch) ++slots[object->handle_.index].generation;
        Routines::dropOrphans();
        TaskFrame::dropOrphans();
        for (const Object* object : batch) delete object;
    } while (!retired().empty());
}

std::shared_ptr<Object> share(Object* object, bool isAsset) {
    if (isAsset) return std::shared_ptr<Object>(object);
    return {object, &Lifetime::retire};
}

}  // namespace detail

using detail::slots;

Object::Object() {
    const uint32_t index = detail::takeSlot();
    slots[index].object = this;
    slots[index].alive = true;
    handle_ = {index, slots[index].generation};
}

Object::~Object() {
    // After releaseRetired this writes the same number again: from 5 the slot went to 6, and
    // handle_ still holds 5. For an object deleted directly, this is the step that outdates its
    // handles.
    slots[handle_.index] = {nullptr, handle_.generation + 1, false};
    detail::freeSlots().push_back(handle_.index);
}

String Object::describe() const { return fullTypeName(typeid(*this)); }

int instanceId(const Object& object) { return static_cast<int>(detail::Lifetime::handleOf(&object).index); }

Ref<Object> objectOfInstanceId(int id) {
    if (id < static_cast<int>(detail::firstFreeSlot) || id >= static_cast<int>(detail::used)) return {};
    const detail::Slot& slot = slots[id];
    return slot.alive ? slot.object : nullptr;
}

Owner::Owner() : handle_{detail::sceneSlot, slots[detail::sceneSlot].generation} {}

Owner Owner::application() {
    Owner owner;
    owner.handle_ = {detail::applicationSlot, slots[detail::applicationSlot].generation};
    return owner;
}

const Object* Owner::object() const { return handle_.living(); }

String qualifiedTypeName(const std::type_info& type) { return detail::demangle(type); }

String fullTypeName(const std::type_info& type) {
    // The longer prefix goes first; otherwise "app::" would be left over.
    return replaceAll(replaceAll(qualifiedTypeName(type), "vq::app::", ""), "vq::", "");
}

String shortTypeName(const std::type_info& type) {
    const String name = fullTypeName(type);
    // Searching back from the first '<' keeps a scope inside template arguments from being taken
    // for the type's own.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == String::npos ? name : name.substr(scope + 2);
}

}  // namespace vq
