#include "engine/core/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace vq {
namespace {

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;
    String error;

    bool null() override { return place({}); }
    bool boolean(bool flag) override { return place(flag); }
    bool number_integer(int64_t number) override { return place(number); }
    bool number_unsigned(uint64_t number) override {
        return place(number <= INT64_MAX ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const String&) override { return place(number); }
    bool string(String& text) override { return place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Value::map()); }
    bool start_array(size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(String& name) override {
        levels_.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const String&, const nlohmann::json::exception& problem) override {
        const StringView message = problem.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    struct Level {
        Value container;
        String key;
    };

    bool open(Value container) {
        if (levels_.size() >= Json::maxDepth) {
            error = "it is nested too deeply";
            return false;
        }
        levels_.push_back({std::move(container)});
        return true;
    }

    bool close() {
        Value container = std::move(levels_.back().container);
        levels_.pop_back();
        return place(std::move(container));
    }

    bool place(Value value) {
        if (levels_.empty()) {
            root = std::move(value);
        } else if (Level& level = levels_.back(); level.container.isMap()) {
            level.container.set(level.key, std::move(value));
        } else {
            level.container.add(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels_;
};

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
        if (!std::isfinite(number)) {
            text += "null";
            return;
        }
        char buffer[32];
        const StringView digits(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
        text += digits;
        if (digits.find_first_of(".e") == StringView::npos) text += ".0";
    }

    void writeQuoted(const String& raw) {
        const auto needsNoEscape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(raw, needsNoEscape)) {
            text.append("\"").append(raw).append("\"");
        } else {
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
        if (container.size() > 0) breakLine(depth);
        text += container.isMap() ? '}' : ']';
    }

    void breakLine(int depth) {
        if (indent_ >= 0) text.append("\n").append(depth * indent_, ' ');
    }

    int indent_;
};

}  // namespace

Value Json::parse(StringView text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) fail("bad JSON: " + builder.error);
    return std::move(builder.root);
}

std::optional<Value> Json::tryParse(StringView text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

String Json::write(const Value& value, int indent) {
    TextWriter writer(indent);
    writer.write(value, 0);
    return std::move(writer.text);
}

}  // namespace vq
