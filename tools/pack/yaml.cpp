/*
 * Turns YAML text into a tree of values that know where they were written, so that errors can
 * point at the source. Yaml::parse feeds yaml-cpp's events to a TreeBuilder, which keeps
 * unfinished lists and maps on a stack and attaches each to its parent when it closes. Scalars
 * stay text until number, asNumber or asBool reads them, and the checked accessors report a wrong
 * kind through reject. The string helpers at the end also serve the node search.
 */
#include "tools/pack/yaml.h"

#include <fnmatch.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace vq::pack {
namespace {

// yaml-cpp ends an unquoted text inside {…} at a question mark, which YAML allows there and lessons are full of.
// So question marks pass through the parser as this private-use character.
constexpr std::string_view hiddenQuestionMark = "\uF8FF";

// Searching resumes after the inserted text, so a replacement that contains `from` is not replaced
// again. `from` must not be empty, or the loop never ends.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class TreeBuilder : public YAML::EventHandler {
public:
    TreeBuilder(const SourceFile* file, int firstLine) : file_(file), firstLine_(firstLine) {}

    Yaml root;

    Place placeOf(const YAML::Mark& mark) const { return {file_, firstLine_ + std::max(mark.line, 0), mark.column}; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Yaml nothing;
        nothing.place = placeOf(mark);
        add(std::move(nothing), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored once its value is complete, so an alias that finds nothing stored
        // lies inside that value.
        if (!anchors_.contains(anchor)) throw Mistake{placeOf(mark), "an alias inside its own anchor"};
        add(anchors_[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Yaml value = Yaml::scalar(replaced(text, hiddenQuestionMark, "?"), placeOf(mark));
        // yaml-cpp gives the tag ! to untagged scalars that are not plain, so block texts count as
        // quoted too.
        value.isQuoted = tag == "!";
        add(std::move(value), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Yaml::list(placeOf(mark)), anchor, false, false});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        open_.push_back({Yaml::map(placeOf(mark)), anchor, false, style == YAML::EmitterStyle::Flow});
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Yaml value;
        YAML::anchor_t anchor;
        bool hasKey;
        bool inBraces;
    };

    void close() {
        Open closed = std::move(open_.back());
        // The container must leave the stack before add runs, or add would take it for its own
        // parent.
        open_.pop_back();
        add(std::move(closed.value), closed.anchor);
    }

    void add(Yaml value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
        if (open_.empty()) {
            root = std::move(value);
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isList()) {
            parent.value.items.push_back(std::move(value));
        } else if (parent.hasKey) {
            Yaml::Entry& entry = parent.value.entries.back();
            if (value.isNull()) value.place = entry.place;  // the parser marks a missing value at the next token
            // Inside {…} a text ends at a comma, and what follows it becomes a name without a value: a sentence cut
            // short, which no name of a field or a parameter is.
            if (value.isNull() && parent.inBraces && entry.key.find(' ') != std::string::npos) {
                // {say: Well, come in} gives say the text "Well", then the name "come in" without
                // a value, which ends here. A single leftover word has no space and stays as a
                // null entry.
                throw Mistake{entry.place,
                              inQuotes(entry.key) + " has no value; inside {…}, quote a text that has a comma"};
            }
            entry.value = std::move(value);
            parent.hasKey = false;
        } else {
            if (!value.isScalar()) value.reject("a name before the colon");
            parent.value.entries.push_back({value.text, value.place, {}});
            parent.hasKey = true;
        }
    }

    const SourceFile* file_;
    int firstLine_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Yaml> anchors_;
};

Yaml ofKind(Yaml::Kind kind, Place place) {
    Yaml value;
    value.kind = kind;
    value.place = place;
    return value;
}

}  // namespace

Yaml Yaml::parse(std::string_view text, const SourceFile* file, int firstLine) {
    TreeBuilder builder(file, firstLine);
    builder.root.place = {file, firstLine};
    std::istringstream stream(replaced(std::string(text), "?", hiddenQuestionMark));
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // Content left after the first value arrives as a second document; only an empty one is
        // accepted.
        TreeBuilder rest(file, firstLine);
        if (parser.HandleNextDocument(rest) && !rest.root.isNull()) {
            throw Mistake{rest.root.place, "this does not continue the text above; check the indentation"};
        }
    } catch (const YAML::Exception& error) {
        // Both builders share the file and first line, so this one can place an error from either
        // document.
        throw Mistake{builder.placeOf(error.mark), "bad YAML: " + error.msg};
    }
    return std::move(builder.root);
}

Yaml Yaml::scalar(std::string text, Place place) {
    Yaml value = ofKind(Kind::Scalar, place);
    value.text = std::move(text);
    return value;
}

Yaml Yaml::list(Place place) { return ofKind(Kind::List, place); }

Yaml Yaml::map(Place place) { return ofKind(Kind::Map, place); }

const Yaml* Yaml::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

// A replaced entry keeps its position among the others but takes over the new value's place.
void Yaml::set(const std::string& key, Yaml value) {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry != entries.end()) {
        *entry = {key, value.place, std::move(value)};
    } else {
        entries.push_back({key, value.place, std::move(value)});
    }
}

Yaml Yaml::take(std::string_view key) {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    // The null result carries the map's own place, so a later reject still has a line to name.
    if (entry == entries.end()) return ofKind(Kind::Null, place);
    Yaml value = std::move(entry->value);
    entries.erase(entry);
    return value;
}

std::optional<double> Yaml::number() const {
    if (!isScalar()) return std::nullopt;
    const char* end = text.data() + text.size();
    double value = 0;
    // from_chars accepts no leading plus, so the bool adds 1 to step over it.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, value);
    // The whole text must be a finite number: "5 s" stops before the end, "1e999" is out of range,
    // and "inf" parses but is not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// [1, [2, null], []] gives 1 and 2. The pointers lead into this value and last only while it stays
// unchanged.
std::vector<const Yaml*> Yaml::flattened() const {
    if (isNull()) return {};
    if (!isList()) return {this};
    std::vector<const Yaml*> all;
    for (const Yaml& item : items) std::ranges::copy(item.flattened(), std::back_inserter(all));
    return all;
}

const std::string& Yaml::asText() const {
    if (!isScalar()) reject("a text");
    return text;
}

double Yaml::asNumber() const {
    const std::optional<double> value = number();
    if (!value) reject("a number");
    return *value;
}

bool Yaml::asBool() const {
    if (!is("true") && !is("false")) reject("true or false");
    return is("true");
}

const std::vector<Yaml::Entry>& Yaml::asMap() const {
    if (!isMap() && !isNull()) reject("a map");
    return entries;
}

void Yaml::reject(const std::string& expected) const {
    const std::string found = isScalar() ? inQuotes(text) : isList() ? "a list" : isMap() ? "a map" : "nothing";
    throw Mistake{place, "expected " + expected + ", found " + found};
}

// Quoting is ignored as well, but order counts: maps with the same entries in another order
// differ.
bool Yaml::operator==(const Yaml& other) const {
    return kind == other.kind && text == other.text && items == other.items && entries == other.entries;
}

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

std::vector<std::string> piecesOf(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The <= lets a last empty piece through: "a," gives "a" and "", and an empty text gives one
    // empty piece. NodeTree::find relies on there being a first piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    // Without a * the names must be equal, so ? and [ stand for themselves.
    if (pattern.find('*') == std::string::npos) return pattern == name;
    return fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
}

}  // namespace vq::pack
