#include "engine/core/enum_names.h"

#include "engine/core/text.h"

namespace vq {
namespace {

String simplified(StringView name) { return toLower(replaceAll(replaceAll(name, "-", ""), "_", "")); }

}  // namespace

// The signature reads "… [values = <Kind::First, (Kind)1, …>]": a value without a name is spelled as a cast.
EnumNames::EnumNames(const char* signature, int lowest) {
    const String text = replaceAll(signature, "(anonymous namespace)::", "");
    int value = lowest;
    int depth = 0;
    for (size_t start = text.find("= <") + 3, end = start; end < text.size(); ++end) {
        const char letter = text[end];
        if (depth == 0 && (letter == ',' || letter == '>')) {
            const String spelled = trim(text.substr(start, end - start));
            if (!spelled.starts_with('(')) entries_.push_back({spelled.substr(spelled.rfind(':') + 1), value});
            if (letter == '>') break;
            ++value;
            start = end + 1;
        } else if (letter == '<' || letter == '(') {
            ++depth;
        } else if (letter == '>' || letter == ')') {
            --depth;
        }
    }
}

String EnumNames::nameOf(int value) const {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::to_string(value) : entry->name;
}

std::optional<int> EnumNames::valueOf(StringView name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    const String wanted = simplified(name);
    for (const Entry& entry : entries_) {
        if (simplified(entry.name) == wanted) return entry.value;
    }
    return std::nullopt;
}

}  // namespace vq
