#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/value.h"

namespace vq {

class TypeInfo;

/// What kind of value a field or an argument takes, for the packer's checks and wiring.
struct ValueShape {
    enum class Kind {
        Any,     // a Value
        Custom,  // its codec knows; reading a bad value throws a Fault
        Bool,
        Int,
        Float,
        Text,
        Enum,
        Vector,  // Vec2, Vec3, Vec4, Rect
        Rotation,
        Color,
        Reference,
        Asset,
        List,
        Map,  // text keys
        Record,
        Event,  // a list of {target, operation, argument}; without "argument" the event passes its own value
    };

    Kind kind = Kind::Custom;
    int count = 0;                             // a Vector's numbers
    const ValueShape& (*element)() = nullptr;  // of a List or Map; an Event's own value, if it has one
    const std::type_info* type = nullptr;      // of a Reference, Asset or Record
    bool (*accepts)(const Object&) = nullptr;  // whether a Reference or Asset may name this object
    const EnumNames& (*names)() = nullptr;     // of an Enum
};

/// A method that scenes, messages and animation events may call.
struct Operation {
    const char* name = nullptr;
    const TypeInfo* owner = nullptr;
    std::span<const ValueShape& (*const)()> parameters;
    const ValueShape& (*result)() = nullptr;  // set for a getter only

    /// A method that returns a Routine is run on the object, under the operation's name.
    Value call(Object& object, std::span<const Value> arguments = {}) const;

    detail::MethodBits method;
    Value (*thunk)(const Operation&, void* self, const Value* arguments) = nullptr;
    /// A getter of a number, a vector or a colour gives its numbers without a Value, and a method that takes one
    /// such argument is called with them, as the thunk would with that value.
    Vec4 (*readNumbers)(const Operation&, void* self) = nullptr;
    void (*writeNumbers)(const Operation&, void* self, Vec4 numbers) = nullptr;
};

/// A data member, or a property: an exposed `foo() const` with its exposed `setFoo(value)`.
struct Field {
    const char* name = nullptr;
    const TypeInfo* owner = nullptr;
    const ValueShape& (*shape)() = nullptr;

    Value read(const Object& object) const;
    /// Throws a Fault on a value of the wrong kind.
    void write(Object& object, const Value& value) const;
    /// The same on an instance of `owner` itself, which need not be an Object.
    Value readFrom(const void* self) const;
    void writeTo(void* self, const Value& value) const;

    /// Copies the field of one instance of `owner` into another, as a read and a write would; false if this field
    /// is not a plain data member (a property, or a type that may hold references or assets).
    bool copy(const Object& from, Object& to) const;

    /// Whether a field of a number, a 2-, 3- or 4-vector or a colour is read and written as its numbers without a
    /// Value: a data member, or a getter and a setter of that very type.
    bool hasNumbers() const;
    /// The numbers a read gives, the rest zero; and a write of them, as a Value of the field's shape would be.
    Vec4 readNumbers(const Object& object) const;
    void writeNumbers(Object& object, Vec4 numbers) const;

    std::ptrdiff_t offset = 0;
    Value (*encode)(const void* member) = nullptr;
    void (*decode)(const Value&, void* member) = nullptr;
    void (*assign)(const void* from, void* to) = nullptr;  ///< for a number, flag, enum, text, vector, colour or asset
    const Operation* getter = nullptr;
    const Operation* setter = nullptr;
    Vec4 (*encodeNumbers)(const void* member) = nullptr;
    void (*decodeNumbers)(Vec4 numbers, void* member) = nullptr;
};

/// A class with VQ_EXPOSE. Its members are gathered when they are first asked for.
class TypeInfo {
public:
    /// What VQ_EXPOSE hands in.
    struct Source {
        const std::type_info* type = nullptr;
        const std::type_info* base = nullptr;
        void (*describe)(TypeInfo&) = nullptr;
        Object* (*create)() = nullptr;
        void* (*fromObject)(Object*) = nullptr;
        void* (*toBase)(void*) = nullptr;
    };
    static bool enrol(const Source& source);

    /// Null for a class that is not exposed.
    static const TypeInfo* find(const std::type_info& type);
    /// By `qualifiedName`.
    static const TypeInfo* find(StringView qualifiedName);
    static const std::vector<const TypeInfo*>& all();

    /// "Main", "e100001092::Main" and "vq::app::e100001092::Main".
    String shortName() const;
    String fullName() const;
    const String& qualifiedName() const;
    const std::type_info& id() const { return *source_.type; }
    /// The nearest exposed base class.
    const TypeInfo* base() const;
    /// Whether it is that exposed class or derives from it.
    bool isA(const std::type_info& type) const;

    /// False for a record, an abstract class and one without a default constructor.
    bool canCreate() const { return source_.create != nullptr; }
    /// The caller owns the result.
    Object* create() const;

    /// Those of the base classes first, each in the order of exposure.
    const std::vector<const Field*>& fields() const;
    const std::vector<const Operation*>& operations() const;
    /// Null when there is none; a derived class's wins.
    const Field* field(StringView name) const;
    const Operation* operation(StringView name) const;

    /// A Map of all fields of an instance of this very class.
    Value readRecord(const void* self) const;
    /// Sets the fields that a Map names, and ignores other members. Anything but a Map goes to the first field.
    void writeRecord(void* self, const Value& value) const;

    void addField(Field field);
    void addOperation(Operation operation);

private:
    friend struct Field;
    friend struct Operation;

    explicit TypeInfo(const Source& source) : source_(source) {}
    void gather() const;
    void* upcast(void* self, const TypeInfo* ancestor) const;

    Source source_;
    mutable String qualifiedName_;
    mutable bool gathered_ = false;
    mutable std::vector<Field> ownFields_;
    mutable std::vector<Operation> ownOperations_;
    mutable std::vector<const Field*> fields_;
    mutable std::vector<const Operation*> operations_;
    // By name, the last of each as `fields_` and `operations_` hold them: a scene asks for every field that it sets.
    mutable std::unordered_map<StringView, const Field*> fieldsByName_;
    mutable std::unordered_map<StringView, const Operation*> operationsByName_;
};

/// The object's class, or its nearest exposed base; null when it has none.
const TypeInfo* typeOf(const Object& object);

/// Calls an exposed operation, or sets an exposed field to the argument. An operation without parameters ignores the
/// argument. Returns false when the object has no such member; faults pass on to the caller.
bool callByName(Object& object, StringView name, const Value* argument = nullptr);

}  // namespace vq
