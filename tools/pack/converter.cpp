/*
 * Turns values written in YAML into packed values, guided by the shape of the field they are meant
 * for. `fields` takes the assignments one at a time and hands each to `convert`, which picks a
 * reader by kind; lists, maps, records and new assets lead back into the same methods. A reader
 * that can't use its text throws, and the nearest `attempt` reports that and goes on with the next
 * field or list item. Assets are looked up in the shared workshop, so `collectAssets` must have
 * run before names are converted.
 */
#include "tools/pack/converter.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/scene/asset.h"
#include "tools/pack/planner.h"

namespace vq::pack {
namespace {

using Kind = ValueShape::Kind;

// Below 9e15 a double still holds whole numbers exactly, the limit being 2^53 or about 9.007e15,
// so the cast to int64_t loses nothing. Infinity fails the second test and NaN the first.
bool isWhole(double number) { return number == std::floor(number) && std::abs(number) < 9e15; }

/// For values whose kind only their reader knows.
Value untyped(const Yaml& text) {
    if (text.isNull()) return {};
    if (text.isScalar()) {
        // Quotes settle the kind, so this comes before the tests for booleans and numbers: "5"
        // stays a text, while 5 becomes an integer and 2.5 a fraction.
        if (text.isQuoted) return text.text;
        if (text.is("true") || text.is("false")) return text.asBool();
        const std::optional<double> number = text.number();
        if (!number) return text.text;
        return isWhole(*number) ? Value(static_cast<int64_t>(*number)) : Value(*number);
    }
    Value result = text.isList() ? Value::list() : Value::map();
    for (const Yaml& item : text.items) result.add(untyped(item));
    for (const Yaml::Entry& entry : text.entries) result.set(entry.key, untyped(entry.value));
    return result;
}

// Both bounds are included. For 2 and 3 the message says "a list of 2 to 3 numbers", for equal
// bounds just the one number.
Value numbers(const Yaml& text, size_t least, size_t most) {
    if (text.items.size() < least || text.items.size() > most) {
        const std::string range = least == most ? "" : " to " + std::to_string(most);
        text.reject("a list of " + std::to_string(least) + range + " numbers");
    }
    Value result = Value::list();
    for (const Yaml& item : text.items) result.add(item.asNumber());
    return result;
}

Value wholeNumber(const Yaml& text) {
    if (!text.number() || !isWhole(*text.number())) text.reject("a whole number");
    return static_cast<int64_t>(*text.number());
}

// Names are tried first. A whole number passes as well, without being compared with the entries;
// other texts are rejected with the list of choices, such as "one of Left, TopRight".
Value enumerator(const Yaml& text, const EnumNames& names) {
    if (const auto value = names.valueOf(text.asText())) return *value;
    if (text.number()) return wholeNumber(text);
    std::string choices;
    for (const EnumNames::Entry& entry : names.entries()) choices += (choices.empty() ? "" : ", ") + entry.name;
    text.reject("one of " + choices);
}

bool startsWithEmoji(const std::string& text) {
    // A keycap such as 1️⃣ starts with a plain digit, so the variation selector behind it has to
    // be tested. The size check comes first because `compare` throws when it starts beyond the end
    // of an empty text.
    const bool isKeycap = text.size() > 1 && text.compare(1, 3, "\uFE0F") == 0;
    // Looks at the first UTF-8 byte alone. Hangul syllables start with bytes from EA to ED and so
    // remain ordinary text.
    return isKeycap || text.starts_with('\xF0') || text.starts_with('\xE2');  // U+10000 and up; U+2000 to U+2FFF
}

bool isPictured(const TypeInfo& type) { return type.field("emoji") && type.field("caption"); }

/// "🍎 사과" as the fields of a stand-in.
Yaml pictured(const Yaml& text) {
    Yaml fields = Yaml::map(text.place);
    // The length of the emoji part. "🍎 사과" splits at the blank; "🍎" alone has none, so `min` turns
    // npos into the whole length and no caption is set; "사과" gives 0 and becomes the caption
    // entirely.
    const size_t blank = startsWithEmoji(text.text) ? std::min(text.text.find(' '), text.text.size()) : 0;
    if (blank > 0) fields.set("emoji", Yaml::scalar(text.text.substr(0, blank), text.place));
    if (blank < text.text.size()) fields.set("caption", Yaml::scalar(trimmed(text.text.substr(blank)), text.place));
    return fields;
}

}  // namespace

void Workshop::collectAssets() {
    // Emptying the list lets this be called repeatedly, each time for the newly outlined assets.
    // One faulty text doesn't stop the others.
    for (const Yaml& text : std::exchange(outliner.assets, {})) {
        scope.problems().attempt([&] { assets.addDeclarations(text); });
    }
}

// A reference by path to a declared asset, in contrast to `newAsset`, which packs the asset's
// fields on the spot.
Value packedAsset(const DeclaredAsset& asset) {
    return Value().set("$asset", asset.path).set("type", asset.type->qualifiedName());
}

// Each assignment must name a field that the type has, because the result of `field` is used
// without a test.
Value Converter::fields(const TypeInfo& type, const std::vector<Assignment>& assignments) {
    Value result = Value::map();
    for (const Assignment& assignment : assignments) {
        const ValueShape& shape = type.field(assignment.field)->shape();
        // A null leaves the field out, so it keeps what its class gives it. For an asset the null
        // is packed, which states that there is none.
        if (assignment.value.isNull() && shape.kind != Kind::Asset) continue;
        // With one attempt per field, a bad value costs that field alone. The suffix makes the
        // message end in, say, " for ProbeLabel.count".
        problems().attempt([&] { result.set(assignment.field, convert(assignment.value, shape)); },
                           " for " + type.shortName() + "." + assignment.field + context_);
    }
    return result;
}

Value Converter::assetFields(const TypeInfo& type, const Yaml& text) {
    // A plain text normally goes to the first field. If that is `emoji`, a mere word would land
    // there, so `pictured` sorts it into the caption; if it isn't, the short form needs a leading
    // emoji.
    const bool isShort = text.isScalar() && isPictured(type) &&
                         (startsWithEmoji(text.text) || firstFieldOf(type) == type.field("emoji"));
    return fields(type, assignmentsOf(type, isShort ? pictured(text) : text, problems(), context_));
}

Value Converter::convert(const Yaml& text, const ValueShape& shape) {
    switch (shape.kind) {
        case Kind::Any:
        case Kind::Custom: return untyped(text);
        case Kind::Bool: return text.asBool();
        case Kind::Int: return wholeNumber(text);
        case Kind::Float: return text.asNumber();
        // `fields` drops nulls before they get here, so this serves nulls inside lists and maps.
        case Kind::Text: return text.isNull() ? "" : text.asText();
        case Kind::Enum: return enumerator(text, shape.names());
        // A single number stays one, as in scale: 2, and is spread over the axes when the field is
        // set. A list may be shorter than the vector but needs two numbers.
        case Kind::Vector: return text.number() ? Value(*text.number()) : numbers(text, 2, size_t(shape.count));
        case Kind::Rotation: return numbers(text, 3, 4);
        case Kind::Color: return color(text);
        case Kind::Reference: return reference(text, shape);
        case Kind::Asset: return asset(text, shape);
        case Kind::List: return list(text, shape.element());
        case Kind::Record: return record(text, detail::recordType(*shape.type));
        case Kind::Event: return event(text, shape);
        case Kind::Map: break;
    }
    Value members = Value::map();
    for (const Yaml::Entry& entry : text.asMap()) members.set(entry.key, convert(entry.value, shape.element()));
    return members;
}

Value Converter::color(const Yaml& text) {
    if (text.isList()) return numbers(text, 3, 4);
    const std::vector<std::string> parts = piecesOf(text.asText(), '/');
    const Yaml* constant = workshop_.scope.constants().find(parts[0]);
    const Yaml& written = constant ? *constant : Yaml::scalar(parts[0], text.place);
    std::optional<Color> parsed = Color::parse(written.text);
    if (written.isList()) parsed = fromValue<Color>(numbers(written, 3, 4));
    // Comes before the alpha is stored, since `parsed` may be empty; a second slash is rejected
    // too.
    if (!parsed || parts.size() > 2) text.reject("a colour");
    if (parts.size() == 2) parsed->a = float(Yaml::scalar(parts[1], text.place).asNumber());
    return Value::list({parsed->r, parsed->g, parsed->b, parsed->a});
}

Value Converter::list(const Yaml& text, const ValueShape& element) {
    Value result = Value::list();
    // Names of nodes and assets get two extras: nested lists are flattened and a * may yield
    // several items. For other elements an inner list is a value of its own, such as the step [2,
    // B].
    const bool namesThings = element.kind == Kind::Reference || element.kind == Kind::Asset;
    const auto addItem = [&](const Yaml& item) {
        if (namesThings && item.isList()) {
            for (const Value& inner : list(item, element)) result.add(inner);
        } else if (namesThings && item.text.find('*') != std::string::npos) {
            const bool isAsset = element.kind == Kind::Asset;
            for (Value& match : isAsset ? assetsMatching(item, element) : references(item, element)) result.add(match);
        } else {
            result.add(convert(item, element));
        }
    };
    // A single value counts as a list of one, so sounds: Step_* needs no brackets. Its failure
    // goes to the caller, whereas below a bad item is reported and left out.
    if (text.isScalar() || text.isMap()) addItem(text);
    for (const Yaml& item : text.items) problems().attempt([&] { addItem(item); }, context_);
    return result;
}

Value Converter::record(const Yaml& text, const TypeInfo& type) {
    const Field* first = firstFieldOf(type);
    // With a single field that is itself a list, the written list is that field's value and not a
    // row of fields.
    const bool onlyHoldsList = type.fields().size() == 1 && first->shape().element;
    if (!text.isList() || onlyHoldsList) return fields(type, assignmentsOf(type, text, problems(), context_));
    if (text.items.size() > type.fields().size()) {
        throw Mistake{text.place, type.shortName() + " has only " + std::to_string(type.fields().size()) + " fields"};
    }
    std::vector<Assignment> inOrder;
    // The size before the push is the index of the next field, so [2, B] gives field 0 the 2 and
    // field 1 the B. A shorter list leaves the later fields unset.
    for (const Yaml& item : text.items) inOrder.push_back({type.fields()[inOrder.size()]->name, item.place, item});
    return fields(type, inOrder);
}

Value Converter::asset(const Yaml& text, const ValueShape& shape) {
    if (text.isNull() || text.is("")) return {};
    const auto derivedClass = [&](const std::string& name) {
        const TypeInfo* type = workshop_.classes.find(name, typeid(Asset), text.place);
        return type && fits(*type, shape) ? type : nullptr;
    };
    const TypeInfo* ownClass = TypeInfo::find(*shape.type);
    if (text.isScalar()) {
        // The order decides what a name means: a declared asset goes before a class of that name,
        // which would give a new asset without fields, and the emoji form comes last.
        if (const DeclaredAsset* found = workshop_.assets.find(text.text, shape, text.place))
            return packedAsset(*found);
        if (const TypeInfo* type = derivedClass(text.text)) return newAsset(*type, Yaml::map(text.place));
        if (ownClass && isPictured(*ownClass) && startsWithEmoji(text.text)) return newAsset(*ownClass, text);
        std::vector<std::string> known;
        for (const DeclaredAsset* each : workshop_.assets.fitting(shape)) known.push_back(nameOfAsset(each->path));
        throw Mistake{text.place, "unknown asset " + inQuotes(text.text) + " of type " + shortTypeName(*shape.type) +
                                      suggestion(text.text, known)};
    }
    // {ProbeSong: {stage: Stage}} names a class, but {words: own} is a field of the expected
    // class, so that class's own fields take precedence. A key that is neither falls through and
    // is treated as a field below.
    if (text.entries.size() == 1 && !(ownClass && ownClass->field(text.entries[0].key))) {
        if (const TypeInfo* type = derivedClass(text.entries[0].key)) return newAsset(*type, text.entries[0].value);
    }
    if (!ownClass) text.reject("an asset's name, or {Class: {fields}}");
    return newAsset(*ownClass, text);
}

Value Converter::newAsset(const TypeInfo& type, const Yaml& text) {
    if (!type.isA(typeid(Asset)) || !type.canCreate()) text.reject("a class derived from " + type.shortName());
    return Value().set("$new", type.qualifiedName()).set("fields", assetFields(type, text));
}

std::vector<Value> Converter::assetsMatching(const Yaml& pattern, const ValueShape& shape) {
    std::vector<Value> matches;
    for (const DeclaredAsset* each : workshop_.assets.matching(pattern.text, shape))
        matches.push_back(packedAsset(*each));
    const bool isFolder = pattern.text.ends_with("/*");  // which may well be empty
    // A pattern like Step_* without a match is a mistake, as it is probably misspelt.
    if (matches.empty() && !isFolder) throw Mistake{pattern.place, "no asset matches " + inQuotes(pattern.text)};
    return matches;
}

}  // namespace vq::pack
