#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/problems.h"

namespace vq::pack {

/// A piece of YAML that remembers where it was written. Maps keep their order.
struct Yaml {
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Kind kind = Kind::Null;
    Place place;
    std::string text;
    bool isQuoted = false;
    std::vector<Yaml> items;
    std::vector<Entry> entries;

    /// Throws a Mistake at a syntax error. `firstLine` is the line of `file` on which the text starts.
    static Yaml parse(std::string_view text, const SourceFile* file, int firstLine = 1);
    static Yaml scalar(std::string text, Place place);
    static Yaml list(Place place);
    static Yaml map(Place place);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    bool is(std::string_view word) const { return isScalar() && text == word; }

    const Yaml* find(std::string_view key) const;
    /// Replaces or appends an entry.
    void set(const std::string& key, Yaml value);
    /// Removes an entry and returns its value; null if there is none.
    Yaml take(std::string_view key);

    std::optional<double> number() const;
    /// The entries of a list and of the lists within it, without the empty ones; anything else is a list of one.
    std::vector<const Yaml*> flattened() const;

    // Each of these throws a Mistake if the value is of another kind.
    const std::string& asText() const;
    double asNumber() const;
    bool asBool() const;
    /// Null counts as an empty map.
    const std::vector<Entry>& asMap() const;
    [[noreturn]] void reject(const std::string& expected) const;

    /// Compares the content, not the places.
    bool operator==(const Yaml& other) const;
};

struct Yaml::Entry {
    std::string key;
    Place place;
    Yaml value;

    bool operator==(const Entry& other) const { return key == other.key && value == other.value; }
};

std::string trimmed(std::string_view text);
/// The trimmed pieces between separators.
std::vector<std::string> piecesOf(std::string_view text, char separator);
/// `*` in the pattern stands for any run of characters.
bool matchesPattern(const std::string& pattern, const std::string& name);

}  // namespace vq::pack
