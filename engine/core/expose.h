/*
 * Turns the members a class lists in VQ_EXPOSE into type-erased entries of a TypeInfo, through
 * which they can be read, written, animated and called by name. In a class's home unit, the
 * initialiser of Enrolment<Class, true>::isDone passes the result of Exposure::source to
 * TypeInfo::enrol. That source carries vqDescribe, which calls exposeMember for each listed
 * member, where overload resolution tells fields from methods. The entries keep plain function
 * pointers instantiated for the member's real type, so whoever calls them must pass a pointer to
 * exactly that type. The Codec at the end makes an exposed record a value in its own right.
 */
#pragma once

#include "engine/core/codec.h"
#include "engine/core/routine.h"
#include "expose_each.h"

/// The folder whose exposed classes the current translation unit registers; the build sets it. Every other unit that
/// includes their headers compiles nothing for them.
#ifndef VQ_HOME
#define VQ_HOME ""
#endif

/// Exposes fields and operations to scenes, messages and animation events. It stands last in a component, an asset or
/// a plain record, in any access section, and names the class and up to 255 members:
///
///     VQ_EXPOSE(TitlePanel, Btn_Start, delay, OnClickStart)
///
/// The members of exposed base classes come along. A const getter `foo` and its `setFoo` make the field "foo".
/// An operation may not be overloaded.
#define VQ_EXPOSE(Class, ...)                                                                             \
    friend struct ::vq::detail::Exposure;                                                                 \
    template <class VqOther>                                                                              \
    friend std::enable_if_t<!std::is_same_v<VqOther, Class>, Class*> vqNearestExposed(Class*, VqOther*) { \
        return nullptr;                                                                                   \
    }                                                                                                     \
    [[maybe_unused]] const std::type_info& vqExposedType() const { return typeid(Class); }                \
    template <class VqSelf>                                                                               \
    static void vqDescribe([[maybe_unused]] ::vq::TypeInfo& vqType) {                                     \
        __VA_OPT__(VQ_EXPOSE_EACH_1(__VA_ARGS__))                                                         \
    }                                                                                                     \
    using VqEnrolment =                                                                                   \
        ::vq::detail::Mention<&::vq::detail::Enrolment<Class, ::vq::detail::isHome(__FILE__, VQ_HOME)>::isDone>;

// The pointer is taken through VqSelf, the class being described, so the name of an inherited
// member resolves as well.
#define VQ_EXPOSE_ONE(member) ::vq::detail::exposeMember<VqSelf>(vqType, #member, &VqSelf::member);

namespace vq {
namespace detail {

consteval bool isHome(StringView file, StringView home) {
    // The test for an empty home is needed because finding an empty text succeeds at position 0,
    // which would put every header at home. With the home "menu/", the file "menu/title.h" is at
    // home and "shop/cart.h" is not; a .cpp file is at home in either case.
    return file.ends_with(".cpp") || (!home.empty() && file.find(home) != StringView::npos);
}

/// An instance of a class template has no home: whoever derives from it or holds it registers it.
template <class T>
consteval bool isTemplateInstance() {
    // The compiler writes the name of T into this text, so a '<' appears for a T such as Slot<int>
    // and not for a plain class.
    return StringView(__PRETTY_FUNCTION__).find('<') != StringView::npos;
}

// Needs no definition. Naming the address of isDone as its argument is a use of that member, which
// makes the compiler instantiate it together with its initialiser.
template <const bool*>
struct Mention;

// Away from home isDone is a compile-time constant, so mentioning it runs no code and registers
// nothing.
template <class T, bool atHome>
struct Enrolment {
    static constexpr bool isDone = false;
};

template <class T>
struct Enrolment<T, true> {
    // Defined only after Exposure, whose source() its initialiser calls.
    static const bool isDone;
};

// The friend function returns the class that declared it. A subclass without its own VQ_EXPOSE
// converts to its base and gets the base's pointer back, so it does not count as exposed itself.
template <class T>
concept Exposed = requires(T* self, void* other) {
    { vqNearestExposed(self, other) } -> std::same_as<T*>;
};

struct Exposure {
    template <class T>
    static TypeInfo::Source source() {
        TypeInfo::Source source{.type = &typeid(T), .describe = &T::template vqDescribe<T>};
        // Passing T for both parameters disables T's own overload, which leaves those of its
        // bases. If C derives from B and B from A, all exposed, the call with C picks B, because
        // the conversion to the nearer base ranks higher. Without an exposed base the call is
        // ill-formed and the source gets no base.
        if constexpr (requires(T* self) { vqNearestExposed(self, self); }) {
            using Base = std::remove_pointer_t<decltype(vqNearestExposed(std::declval<T*>(), std::declval<T*>()))>;
            (void)&Enrolment<Base, isTemplateInstance<Base>()>::isDone;
            source.base = &typeid(Base);
            // The cast goes through T because a base may start at another address than the whole
            // object. A void* here is only good for the type it was made from.
            source.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            source.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
            // Abstract classes fail this test too, so they are registered without a way to create
            // them.
            if constexpr (std::is_default_constructible_v<T>) source.create = []() -> Object* { return new T; };
        }
        return source;
    }
};

// Initialisers of such template members run in no set order, so a base may not be enrolled yet.
// The source therefore names it by type_info.
template <class T>
const bool Enrolment<T, true>::isDone = TypeInfo::enrol(Exposure::source<T>());

const TypeInfo& recordType(const std::type_info& type);
/// Runs a routine that an operation returned, on the object if it is a component.
void runOperation(Object& object, const char* name, Routine routine);

// This and decodeMember give each T a function of one common signature, so that a field entry can
// store them. `member` must point at a T, not at the object around it.
template <class T>
Value encodeMember(const void* member) {
    return Codec<T>::encode(*static_cast<const T*>(member));
}

template <class T>
void decodeMember(const Value& from, void* member) {
    Codec<T>::decode(from, *static_cast<T*>(member));
}

/// A type whose value a read and a write carry over as it is, and which holds no reference that a copy redirects:
/// an asset is shared by the copy, as the read and write left it.
template <class T>
inline constexpr bool isPlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, String> ||
                                     std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                                     std::is_same_v<T, Rect> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>;
template <class T>
    requires std::is_base_of_v<Object, T>
inline constexpr bool isPlainValue<Shared<T>> = true;
// Follows the element type down: a List<List<float>> is plain, a List of some other record is not.
template <class T>
inline constexpr bool isPlainValue<List<T>> = isPlainValue<T>;

/// A type that animation blends as up to four numbers: what its Value's numbers are, the rest zero, and what a Value
/// of those numbers decodes to.
template <class T>
struct NumberForm;
// A float of 0.5 becomes {0.5, 0, 0, 0}, and the way back ignores the last three numbers.
template <>
struct NumberForm<float> {
    static Vec4 of(float from) { return {from, 0, 0, 0}; }
    static float from(Vec4 numbers) { return numbers.x; }
};
template <>
struct NumberForm<Vec2> {
    static Vec4 of(Vec2 from) { return {from.x, from.y, 0, 0}; }
    static Vec2 from(Vec4 numbers) { return {numbers.x, numbers.y}; }
};
template <>
struct NumberForm<Vec3> {
    static Vec4 of(Vec3 from) { return {from, 0}; }
    static Vec3 from(Vec4 numbers) { return numbers.xyz(); }
};
template <>
struct NumberForm<Vec4> {
    static Vec4 of(Vec4 from) { return from; }
    static Vec4 from(Vec4 numbers) { return numbers; }
};
template <>
struct NumberForm<Color> {
    static Vec4 of(Color from) { return from.vector(); }
    static Color from(Vec4 numbers) { return Color(numbers); }
};

// The general NumberForm has no definition, so a type without a specialisation, such as int or
// bool, fails here and is not blended.
template <class T>
concept HasNumberForm = requires(T value) { NumberForm<T>::of(value); };

template <class T>
Vec4 encodeMemberNumbers(const void* member) {
    return NumberForm<T>::of(*static_cast<const T*>(member));
}

template <class T>
void decodeMemberNumbers(Vec4 numbers, void* member) {
    *static_cast<T*>(member) = NumberForm<T>::from(numbers);
}

/// Null for a type without a number form.
template <class T>
constexpr std::pair<Vec4 (*)(const void*), void (*)(Vec4, void*)> memberNumbers() {
    if constexpr (HasNumberForm<T>) return {&encodeMemberNumbers<T>, &decodeMemberNumbers<T>};
    return {nullptr, nullptr};
}

template <class T>
void assignMember(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// A pointer to a method also matches `T Holder::*`, with a function type as T. The constraint
// keeps methods out of this overload and leaves them to the two below.
template <class Self, class T, class Holder>
    requires(!std::is_function_v<T>)
void exposeMember(TypeInfo& type, const char* name, T Holder::* member) {
    static_assert(Encodable<T>, "scenes cannot hold a field of this type");
    // Converting to a member of Self makes the offset count from Self instead of Holder. If Holder
    // is a base lying 16 bytes into Self and the field lies 8 bytes into Holder, the entry stores
    // 24.
    const T Self::* own = member;
    type.addField({.name = name,
                   .shape = &Codec<T>::shape,
                   .offset = __builtin_bit_cast(std::ptrdiff_t, own),
                   .encode = &encodeMember<T>,
                   .decode = &decodeMember<T>,
                   .assign = isPlainValue<T> ? &assignMember<T> : nullptr,
                   .encodeNumbers = memberNumbers<T>().first,
                   .decodeNumbers = memberNumbers<T>().second});
}

// A StringView becomes an owning String, for arguments and results alike, so that decoded text has
// an owner while the method runs. Other types lose only their reference and const.
template <class T>
using Argument = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, StringView>, String, std::remove_cvref_t<T>>;

template <class... Args>
inline constexpr std::array<const ValueShape& (*)(), sizeof...(Args)> parameterShapes{&Codec<Args>::shape...};

// Exists only as the specialisation below, which needs the index pack to pair each argument type
// with its position.
template <class Self, class Method, class Result, class Indices, class... Args>
struct Caller;

template <class Self, class Method, class Result, size_t... index, class... Args>
struct Caller<Self, Method, Result, std::index_sequence<index...>, Args...> {
    // `target` must point at a Self, and `arguments` must hold at least as many values as the
    // method has parameters, since nothing is checked here. A Routine is handed to runOperation,
    // an encodable result is returned as a Value, and any other result is dropped.
    static Value call(const Operation& operation, void* target, [[maybe_unused]] const Value* arguments) {
        Self* self = static_cast<Self*>(target);
        // Restores the pointer from the bits stored by exposeMethod. This works only with the
        // operation that was built for the same Method.
        const auto method = __builtin_bit_cast(Method, operation.method);
        if constexpr (std::is_same_v<Result, Routine>) {
            runOperation(*self, operation.name, (self->*method)(fromValue<Args>(arguments[index])...));
        } else if constexpr (Encodable<Result>) {
            return Codec<Result>::encode(Result((self->*method)(fromValue<Args>(arguments[index])...)));
        } else {
            (void)(self->*method)(fromValue<Args>(arguments[index])...);
        }
        return {};
    }

    // Reads a getter without building a Value; returns zeros if the method takes arguments or its
    // result has no number form.
    static Vec4 readNumbers(const Operation& operation, void* target) {
        if constexpr (sizeof...(Args) == 0 && HasNumberForm<Result>) {
            const auto method = __builtin_bit_cast(Method, operation.method);
            return NumberForm<Result>::of(Result((static_cast<Self*>(target)->*method)()));
        }
        return {};
    }

    static void writeNumbers(const Operation& operation, void* target, [[maybe_unused]] Vec4 numbers) {
        if constexpr (sizeof...(Args) == 1 && (HasNumberForm<Args> && ...) && !std::is_same_v<Result, Routine>) {
            const auto method = __builtin_bit_cast(Method, operation.method);
            (void)(static_cast<Self*>(target)->*method)(NumberForm<Args>::from(numbers)...);
        }
    }
};

template <class Self, bool isConst, class Result, class... Args, class Method>
void exposeMethod(TypeInfo& type, const char* name, Method method) {
    static_assert((Encodable<Args> && ...), "scenes cannot pass an argument of this type");
    Operation operation{.name = name,
                        .parameters = parameterShapes<Args...>,
                        .method = MethodBits::of(method),
                        .thunk = &Caller<Self, Method, Result, std::index_sequence_for<Args...>, Args...>::call};
    // Only a const method without parameters announces a result shape. Other methods still return
    // their encoded result from call().
    if constexpr (isConst && sizeof...(Args) == 0 && Encodable<Result>) operation.result = &Codec<Result>::shape;
    using Call = Caller<Self, Method, Result, std::index_sequence_for<Args...>, Args...>;
    if constexpr (isConst && sizeof...(Args) == 0 && HasNumberForm<Result>) operation.readNumbers = &Call::readNumbers;
    // A method with one blendable parameter can be driven by animation, whatever it returns,
    // except a Routine, which would have to be run.
    if constexpr (sizeof...(Args) == 1 && (HasNumberForm<Args> && ...) && !std::is_same_v<Result, Routine>) {
        operation.writeNumbers = &Call::writeNumbers;
    }
    type.addOperation(operation);
}

template <class Self, class Result, class Holder, class... Args>
void exposeMember(TypeInfo& type, const char* name, Result (Holder::*method)(Args...)) {
    exposeMethod<Self, false, Argument<Result>, Argument<Args>...>(type, name, method);
}

template <class Self, class Result, class Holder, class... Args>
void exposeMember(TypeInfo& type, const char* name, Result (Holder::*method)(Args...) const) {
    exposeMethod<Self, true, Argument<Result>, Argument<Args>...>(type, name, method);
}

}  // namespace detail

/// A plain record with VQ_EXPOSE is a Map of its fields.
template <class T>
    requires(detail::Exposed<T> && !std::is_base_of_v<Object, T>)
struct Codec<T> {
    // A template instance is registered by this mention when its Codec is used. For any other
    // record isTemplateInstance is false, and the mention does nothing, as its home unit enrols
    // it.
    static const ValueShape& shape() {
        (void)&detail::Enrolment<T, detail::isTemplateInstance<T>()>::isDone;
        static constexpr ValueShape shape{.kind = ValueShape::Kind::Record, .type = &typeid(T)};
        return shape;
    }
    // The fields come from the TypeInfo that recordType finds for T, so the record must be
    // described there before a value is encoded or decoded.
    static Value encode(const T& from) { return detail::recordType(*shape().type).readRecord(&from); }
    static void decode(const Value& from, T& to) { detail::recordType(*shape().type).writeRecord(&to, from); }
};

}  // namespace vq
