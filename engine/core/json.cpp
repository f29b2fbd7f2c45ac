/*
 * Writes a Value as JSON text and reads one back. TextWriter goes down through lists and maps by
 * recursion and appends to a single string, with the depth passed along for the indentation;
 * reading is left to JsonReader, whose Fault parse lets through and tryParse turns into an empty
 * result.
 */
#include "engine/core/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/text.h"

namespace vq {
namespace {

class TextWriter {
public:
    explicit TextWriter(int indent) : indent_(indent) {}

    String text;

    void write(const Value& value, int depth) {
        switch (value.kind()) {
            case Value::Kind::Null: text += "null"; return;
            case Value::Kind::Bool: text += value.asBool() ? "true" : "false"; return;
            case Value::Kind::Int: text += std::to_string(value.asInt64()); return;
            case Value::Kind::Float:
                // The precision picks the shortest digits: a float 0.1 is written as 0.1, where
                // its double would need 0.10000000149011612.
                return value.isSinglePrecision() ? writeReal(value.asFloat()) : writeReal(value.asDouble());
            case Value::Kind::Text: return writeQuoted(value.asText());
            case Value::Kind::Vector: return writeVector(value);
            case Value::Kind::List:
            case Value::Kind::Map: return writeContainer(value, depth);
            case Value::Kind::Reference:
            case Value::Kind::Asset: fail(String(value.kindName()) + " cannot be written as JSON");
        }
    }

private:
    /// Always with a point or an exponent, so that it is read back as the same kind.
    template <class Real>
    void writeReal(Real number) {
        // JSON has no form for NaN or infinity, so these do not come back as numbers.
        if (!std::isfinite(number)) {
            text += "null";
            return;
        }
        char buffer[32];
        const StringView digits(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
        text += digits;
        // A whole 3 becomes 3.0, while 1e+20 already shows what it is.
        if (digits.find_first_of(".e") == StringView::npos) text += ".0";
    }

    void writeQuoted(const String& raw) {
        // Bytes beyond ASCII fail this test whether char is signed or not, and so take the slower
        // way through the library.
        const auto needsNoEscape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(raw, needsNoEscape)) {
            text.append("\"").append(raw).append("\"");
        } else {
            // Broken UTF-8 is replaced, where the library's default would throw.
            text += nlohmann::json(raw).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void writeVector(const Value& vector) {
        text += '[';
        for (int axis = 0; axis < vector.size(); ++axis) {
            if (axis > 0) text += ',';
            writeReal(vector.asVector()[axis]);
        }
        text += ']';
    }

    void writeContainer(const Value& container, int depth) {
        text += container.isMap() ? '{' : '[';
        for (int index = 0; index < container.size(); ++index) {
            if (index > 0) text += ',';
            breakLine(depth + 1);
            if (container.isMap()) {
                writeQuoted(container.keys()[index]);
                text += indent_ < 0 ? ":" : ": ";
            }
            write(container[index], depth + 1);
        }
        // An empty container stays on one line, as [] or {}.
        if (container.size() > 0) breakLine(depth);
        text += container.isMap() ? '}' : ']';
    }

    void breakLine(int depth) {
        // A negative indent writes everything on one line; 0 still breaks lines but adds no
        // spaces.
        if (indent_ >= 0) text.append("\n").append(depth * indent_, ' ');
    }

    int indent_;
};

}  // namespace

Value Json::parse(StringView text) {
    JsonReader reader(text);
    Value value = reader.read();
    reader.end();
    return value;
}

std::optional<Value> Json::tryParse(StringView text) {
    try {
        return parse(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

String Json::write(const Value& value, int indent) {
    TextWriter writer(indent);
    writer.write(value, 0);
    // The move is spelled out because a member of a local object would otherwise be copied on
    // return.
    return std::move(writer.text);
}

}  // namespace vq
