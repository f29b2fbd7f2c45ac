#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/fault.h"

namespace vq {

class Object;

namespace detail {

struct Slot {
    Object* object;
    uint32_t generation;
    bool alive;
};

/// Slot 0 is never given out, so that a default handle needs no test of its own.
extern Slot* slots;

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool hasMemory() const { return slots[index].generation == generation; }
    Object* living() const { return hasMemory() && slots[index].alive ? slots[index].object : nullptr; }
    bool operator==(const Handle&) const = default;
};

[[noreturn]] void failEmpty(const std::type_info& pointerType);

struct Lifetime;

}  // namespace detail

/// The root of everything that handles can name: nodes, components, assets, and plain objects that own routines or
/// callbacks. Objects are made and used on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A destroyed object keeps its memory until the next full scene change, so its fields may still be read.
    bool isDestroyed() const { return handle_.living() == nullptr; }

    /// How log lines name this object.
    virtual String describe() const;

private:
    friend struct detail::Lifetime;

    /// The nearest class that has VQ_EXPOSE, which overrides this.
    virtual const std::type_info& vqExposedType() const { return typeid(Object); }

    detail::Handle handle_;
};

namespace detail {

struct Lifetime {
    static Handle handleOf(const Object* object) { return object ? object->handle_ : Handle{}; }
    static const std::type_info& exposedType(const Object& object) { return object.vqExposedType(); }

    /// Marks the object destroyed and takes over its memory until `releaseRetired`.
    static void retire(Object* object);
    /// Ends the current scene's ownership, drops the routines and tasks of retired objects, and frees those.
    static void releaseRetired();
};

}  // namespace detail

/// A weak, trivially copyable handle to a node, a component or another object, also by an interface it implements.
/// It tests empty once its target is destroyed; `->` and `*` then throw a Fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            handle_ = detail::Lifetime::handleOf(target);
        } else {
            handle_ = detail::Lifetime::handleOf(dynamic_cast<const Object*>(target));
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U> other) : handle_(other.handle_) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* pointer() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(handle_.living());
        } else {
            return dynamic_cast<T*>(handle_.living());
        }
    }
    T* operator->() const {
        T* target = pointer();
        if (!target) detail::failEmpty(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return handle_.living() != nullptr; }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(handle_.living());
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_.living() == other.handle_.living();
    }
    bool operator==(const Object* other) const { return handle_.living() == other; }

private:
    template <class>
    friend class Ref;

    detail::Handle handle_;
};

/// A number that no other living object has.
int instanceId(const Object& object);
/// The living object of that number; empty for any other.
Ref<Object> objectOfInstanceId(int id);

/// Whoever a deferred callback, routine or task belongs to. That work is dropped once the owner's memory is gone.
class Owner {
public:
    /// The current scene, which ends at the next full scene change.
    Owner();
    Owner(const Object* object) : handle_(detail::Lifetime::handleOf(object)) {}
    /// Never ends. For code that captures nothing of a scene.
    static Owner application();

    bool exists() const { return handle_.hasMemory(); }
    /// Null for a scene, the application, or once destroyed.
    const Object* object() const;
    bool operator==(const Owner&) const = default;

private:
    detail::Handle handle_;
};

/// With all its namespaces.
String qualifiedTypeName(const std::type_info& type);
/// "Image" for vq::Image, "e100001092::Main" for vq::app::e100001092::Main.
String fullTypeName(const std::type_info& type);
/// "Main" for vq::app::e100001092::Main.
String shortTypeName(const std::type_info& type);

}  // namespace vq
