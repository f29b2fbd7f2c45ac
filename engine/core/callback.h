#pragma once

#include <cstring>
#include <utility>

#include "engine/core/object.h"

namespace vq {

class Routine;

namespace detail {

/// The bytes of a pointer to a member function.
struct MethodBits {
    uintptr_t words[2] = {};

    template <class Method>
    static MethodBits of(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodBits));
        return __builtin_bit_cast(MethodBits, method);
    }
    bool operator==(const MethodBits&) const = default;
};

struct FunctionBody {
    virtual ~FunctionBody() = default;

    Owner owner;
    MethodBits method;
    int users = 1;
};

/// What all Functions share, so that it is compiled once.
class FunctionBase {
public:
    FunctionBase() = default;
    FunctionBase(const FunctionBase& other);
    FunctionBase& operator=(const FunctionBase& other);
    ~FunctionBase();

    /// False when empty or once the owner is gone.
    explicit operator bool() const;
    Owner owner() const;
    /// True for copies of one function, and for the same method of the same object.
    bool isSame(const FunctionBase& other) const;

protected:
    FunctionBody* body_ = nullptr;
};

}  // namespace detail

template <class Signature>
class Function;

/// Code to run later, with an owner. Once the owner's memory is gone, or while empty, a call does nothing and gives a
/// default result. The code may leave out all of the arguments.
///
///     Callback<> a = [this] { … };              // owned by the current scene
///     Callback<> b = {this, [this] { … }};      // owned by this object: for those that outlive the scene
///     Callback<int> c = {this, &Quiz::OnPick};  // can be named again, to remove it from an Event
template <class Result, class... Args>
class Function<Result(Args...)> : public detail::FunctionBase {
    template <class Code>
    static constexpr bool isCode = !std::is_base_of_v<FunctionBase, Code> && !std::is_member_pointer_v<Code> &&
                                   (std::is_invocable_v<Code&, Args...> || std::is_invocable_v<Code&>);

public:
    Function() = default;
    Function(std::nullptr_t) {}
    template <class Code>
        requires isCode<Code>
    Function(Code code) {
        body_ = new Holder<Code>(std::move(code));
    }
    template <class Code>
        requires isCode<Code>
    Function(Owner owner, Code code) : Function(std::move(code)) {
        body_->owner = owner;
    }
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    Function(Self* self, Method method)
        : Function(Owner(self), [self, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Self*, Args...>) {
                  return (self->*method)(args...);
              } else {
                  return (self->*method)();
              }
          }) {
        body_->method = detail::MethodBits::of(method);
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Function running = *this;  // the code may assign to this very function
        return static_cast<Body*>(running.body_)->call(std::forward<Args>(args)...);
    }

private:
    struct Body : detail::FunctionBody {
        virtual Result call(Args... args) = 0;
    };

    template <class Code>
    struct Holder final : Body {
        explicit Holder(Code code) : code(std::move(code)) {}

        Result call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Code&, Args...>) {
                return run(std::forward<Args>(args)...);
            } else {
                return run();
            }
        }
        template <class... Passed>
        Result run(Passed&&... passed) {
            static_assert(!std::is_same_v<decltype(code(std::forward<Passed>(passed)...)), Routine>,
                          "a routine does nothing until it is given to run()");
            return static_cast<Result>(code(std::forward<Passed>(passed)...));
        }

        Code code;
    };
};

template <class... Args>
using Callback = Function<void(Args...)>;

}  // namespace vq
