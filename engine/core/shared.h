#pragma once

#include <memory>

#include "engine/core/object.h"

namespace vq {

class Asset;

/// A counted handle to an asset or a plain object. `->` and `*` throw a Fault when it is empty.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(const Shared<U>& other) : pointer_(other.counted()) {}

    T* pointer() const { return pointer_.get(); }
    const std::shared_ptr<T>& counted() const { return pointer_; }
    T* operator->() const {
        if (!pointer_) detail::failEmpty(typeid(T*));
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_.get() != nullptr; }

    /// The same object as another class; empty when it is none.
    template <class U>
    Shared<U> as() const {
        return std::dynamic_pointer_cast<U>(pointer_);
    }

    bool operator==(const Shared& other) const { return pointer() == other.pointer(); }

private:
    std::shared_ptr<T> pointer_;
};

namespace detail {
/// Takes ownership. An asset is freed with its last handle; any other object is retired then.
std::shared_ptr<Object> share(Object* object, bool isAsset);
}  // namespace detail

/// Makes a counted object. One that derives from Object may own routines and be captured by callbacks: like a
/// component it keeps its memory until the next full scene change. Assets and other classes go with their last handle.
template <class T, class... Args>
Shared<T> make(Args&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        T* object = new T(std::forward<Args>(args)...);
        return std::shared_ptr<T>(detail::share(object, std::is_base_of_v<Asset, T>), object);
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

}  // namespace vq
