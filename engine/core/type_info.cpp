/*
 * Keeps a registry of exposed classes and reaches their members by name at run time. Enrolling a
 * class stores just its Source; its fields and operations are collected when first asked for,
 * after those of its base, and then kept. A read, write or call first turns the object pointer
 * into a pointer to the class that owns the member, then goes through an operation's thunk or
 * straight to the data at an offset. The collected lists point into the vectors of the class that
 * declared the members, so those must not grow afterwards.
 */
#include "engine/core/type_info.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/expose.h"
#include "engine/core/text.h"

namespace vq {
namespace {

struct Registry {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    // The keys view the string cached in each TypeInfo, which stays valid because a TypeInfo is
    // never deleted here and its name is never changed once spelled.
    std::unordered_map<StringView, const TypeInfo*> byName;  // filled when first needed: spelling names takes time
    size_t namedCount = 0;
};

Registry& registry() {
    // Made on first use, so static initialisers may enrol classes in whatever order they run, and
    // never destroyed, so the pointers handed out last until the program ends.
    static auto* types = new Registry;
    return *types;
}

template <class Member>
const Member* findLast(const std::vector<const Member*>& members, StringView name) {
    // Walks backwards so that of two members with the same name the one exposed later wins.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (name == (*member)->name) return *member;
    }
    return nullptr;
}

// "volume" gives "setVolume".
String setterName(StringView getter) { return "set" + toUpper(getter.substr(0, 1)) + String(getter.substr(1)); }

}  // namespace

Value Operation::call(Object& object, std::span<const Value> arguments) const {
    // The thunk gets a bare pointer and cannot tell how many arguments there are, so too few must
    // be caught here. Extra ones are let through.
    if (arguments.size() < parameters.size()) fail("the operation " + String(name) + " needs an argument");
    // The thunk takes a void pointer, which can no longer be adjusted, so the step from Object to
    // the owner's class has to come first.
    return thunk(*this, owner->source_.fromObject(&object), arguments.data());
}

Value Field::read(const Object& object) const {
    return readFrom(owner->source_.fromObject(const_cast<Object*>(&object)));
}

void Field::write(Object& object, const Value& value) const { writeTo(owner->source_.fromObject(&object), value); }

Value Field::readFrom(const void* self) const {
    if (getter) return getter->thunk(*getter, const_cast<void*>(self), nullptr);
    return encode(static_cast<const char*>(self) + offset);
}

void Field::writeTo(void* self, const Value& value) const {
    if (setter) {
        // The single value serves as an array of one argument; gather accepts a setter only if it
        // has exactly one parameter.
        setter->thunk(*setter, self, &value);
    } else {
        decode(value, static_cast<char*>(self) + offset);
    }
}

bool Field::copy(const Object& from, Object& to) const {
    if (!assign || setter) return false;
    assign(static_cast<const char*>(owner->source_.fromObject(const_cast<Object*>(&from))) + offset,
           static_cast<char*>(owner->source_.fromObject(&to)) + offset);
    return true;
}

bool Field::hasNumbers() const {
    if (getter || setter) {
        // Comparing the shape functions makes sure that the getter's type is the setter's type; a
        // pair that differs has to go through a Value. The parameter at 0 exists because gather
        // checked the count.
        return getter && setter && getter->readNumbers && setter->writeNumbers && setter->parameters[0] == shape;
    }
    return encodeNumbers && decodeNumbers;
}

Vec4 Field::readNumbers(const Object& object) const {
    void* self = owner->source_.fromObject(const_cast<Object*>(&object));
    // Called without a check, so hasNumbers must have been true for this field.
    if (getter) return getter->readNumbers(*getter, self);
    return encodeNumbers(static_cast<const char*>(self) + offset);
}

void Field::writeNumbers(Object& object, Vec4 numbers) const {
    void* self = owner->source_.fromObject(&object);
    if (setter) {
        setter->writeNumbers(*setter, self, numbers);
    } else {
        decodeNumbers(numbers, static_cast<char*>(self) + offset);
    }
}

bool TypeInfo::enrol(const Source& source) {
    // The lookup adds a null entry for a new type. Enrolling a type again finds the entry filled
    // and keeps the first Source.
    const TypeInfo*& type = registry().byId[*source.type];
    if (!type) registry().all.push_back(type = new TypeInfo(source));
    return true;
}

const TypeInfo* TypeInfo::find(const std::type_info& type) {
    // Scenes ask for every field that they set, and a type's hash reads its whole name: the last answers found are
    // remembered by the type's address.
    struct Answer {
        const std::type_info* type;
        const TypeInfo* info;
    };
    constexpr int indexBits = 8;
    static thread_local Answer answers[1 << indexBits];
    // The multiplication mixes the address into the high bits, and the shift by 56 keeps the top 8
    // of 64, a slot from 0 to 255. Slots start with a null type, which matches no address.
    Answer& answer = answers[reinterpret_cast<uintptr_t>(&type) * 0x9e3779b97f4a7c15 >> (64 - indexBits)];
    if (answer.type == &type) return answer.info;
    const auto found = registry().byId.find(type);
    // A miss is not remembered, so a class enrolled later will still be found.
    if (found == registry().byId.end()) return nullptr;
    answer = {&type, found->second};
    return found->second;
}

const TypeInfo* TypeInfo::find(StringView qualifiedName) {
    Registry& types = registry();
    // Continues where the last call stopped: with 40 names indexed and 2 classes enrolled since,
    // only those 2 are spelled. If two names are equal, the first enrolled keeps the entry.
    for (; types.namedCount < types.all.size(); ++types.namedCount) {
        const TypeInfo* type = types.all[types.namedCount];
        types.byName.emplace(type->qualifiedName(), type);
    }
    const auto found = types.byName.find(qualifiedName);
    return found == types.byName.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& TypeInfo::all() { return registry().all; }

String TypeInfo::shortName() const { return shortTypeName(id()); }
String TypeInfo::fullName() const { return fullTypeName(id()); }

const String& TypeInfo::qualifiedName() const {
    if (qualifiedName_.empty()) qualifiedName_ = qualifiedTypeName(id());
    return qualifiedName_;
}

const TypeInfo* TypeInfo::base() const { return source_.base ? find(*source_.base) : nullptr; }

bool TypeInfo::isA(const std::type_info& type) const { return id() == type || (base() && base()->isA(type)); }

Object* TypeInfo::create() const {
    if (!canCreate()) fail(fullName() + " cannot be made from scene data");
    return source_.create();
}

const std::vector<const Field*>& TypeInfo::fields() const {
    gather();
    return fields_;
}

const std::vector<const Operation*>& TypeInfo::operations() const {
    gather();
    return operations_;
}

const Field* TypeInfo::field(StringView name) const {
    gather();
    const auto found = fieldsByName_.find(name);
    return found == fieldsByName_.end() ? nullptr : found->second;
}

const Operation* TypeInfo::operation(StringView name) const {
    gather();
    const auto found = operationsByName_.find(name);
    return found == operationsByName_.end() ? nullptr : found->second;
}

Value TypeInfo::readRecord(const void* self) const {
    Value members = Value::map();
    for (const Field* each : fields())
        members.set(each->name, each->readFrom(upcast(const_cast<void*>(self), each->owner)));
    return members;
}

void TypeInfo::writeRecord(void* self, const Value& value) const {
    if (value.isNull() || fields().empty()) return;
    // A bare 3 written to a record sets its first field, which is a base class's if the base has
    // fields.
    if (!value.isMap()) return fields()[0]->writeTo(upcast(self, fields()[0]->owner), value);
    for (int index = 0; index < value.size(); ++index) {
        // Members are written in the Map's order, so a fault at one leaves the earlier ones
        // already set.
        if (const Field* named = field(value.keys()[index])) named->writeTo(upcast(self, named->owner), value[index]);
    }
}

void TypeInfo::addField(Field field) {
    // Meant for the time while describe runs: after gather, growing the vector could move the
    // fields that fields_ points to.
    field.owner = this;
    ownFields_.push_back(field);
}

void TypeInfo::addOperation(Operation operation) {
    operation.owner = this;
    ownOperations_.push_back(operation);
    // A getter holds a place among the fields, in case its setter is exposed too.
    if (operation.result) addField({.name = operation.name, .shape = operation.result});
}

void TypeInfo::gather() const {
    if (gathered_) return;
    // Set before the work, so that a call coming back here from describe returns instead of
    // recursing.
    gathered_ = true;
    source_.describe(const_cast<TypeInfo&>(*this));

    std::vector<const Operation*> own;
    // Pointers are taken only now that describe has added everything and the vector no longer
    // moves.
    for (const Operation& each : ownOperations_) own.push_back(&each);
    if (base()) {
        fields_ = base()->fields();
        operations_ = base()->operations();
    }
    operations_.insert(operations_.end(), own.begin(), own.end());

    for (Field& each : ownFields_) {
        // Without encode this is a getter's placeholder. Both halves are sought among this class's
        // own operations, so a setter exposed only by a base does not count. A getter left without
        // a setter stays an operation and is no field.
        if (!each.encode) {
            each.getter = findLast(own, each.name);
            each.setter = findLast(own, setterName(each.name));
            if (!each.setter || each.setter->parameters.size() != 1) continue;
        }
        // A field that hides a base's moves to the end: base fields a, b and an own a give b, a.
        // When nothing is hidden, findLast gives null, which matches no entry.
        std::erase(fields_, findLast(fields_, each.name));
        fields_.push_back(&each);
    }
    for (const Field* each : fields_) fieldsByName_[each->name] = each;
    for (const Operation* each : operations_) operationsByName_[each->name] = each;
}

// Climbs one exposed base at a time, letting toBase adjust the pointer at each step. The ancestor
// must be this type or one of its exposed bases, or the climb runs out of bases.
void* TypeInfo::upcast(void* self, const TypeInfo* ancestor) const {
    return this == ancestor ? self : base()->upcast(source_.toBase(self), ancestor);
}

const TypeInfo* typeOf(const Object& object) { return TypeInfo::find(detail::Lifetime::exposedType(object)); }

bool callByName(Object& object, StringView name, const Value* argument) {
    const TypeInfo* type = typeOf(object);
    if (!type) return false;
    // With an argument a field comes first, so "volume" with a value goes to the setter although
    // the getter is an operation of that name. Without one, the getter itself is called.
    if (const Field* field = argument ? type->field(name) : nullptr) {
        field->write(object, *argument);
        return true;
    }
    const Operation* operation = type->operation(name);
    if (operation) operation->call(object, {argument, argument ? 1u : 0u});
    return operation != nullptr;
}

const TypeInfo& detail::recordType(const std::type_info& type) {
    const TypeInfo* record = TypeInfo::find(type);
    if (!record) fail(fullTypeName(type) + " is not registered");
    return *record;
}

}  // namespace vq
