#include "engine/core/enum_names.h"

#include "engine/core/text.h"

namespace vq {
namespace {

char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether the two read the same once hyphens and underscores are dropped and capitals made small. Compared in place,
/// as scenes name their anchors and alignments in the short forms at every load.
bool isLooseMatch(StringView a, StringView b) {
    const auto isMark = [](char c) { return c == '-' || c == '_'; };
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && isMark(a[i])) ++i;
        while (j < b.size() && isMark(b[j])) ++j;
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        if (lowerLetter(a[i++]) != lowerLetter(b[j++])) return false;
    }
}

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
    for (const Entry& entry : entries_) {
        if (isLooseMatch(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace vq
