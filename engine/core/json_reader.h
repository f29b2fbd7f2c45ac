#pragma once

#include "engine/core/json.h"

namespace vq {

/// Reads JSON text value by value, in one pass and without a tree, for a reader that takes a few members of a large
/// document into records of its own. It takes what `Json::parse` takes, and throws a Fault where that would, even in a
/// value that is only skipped; so a document is known good only once `end` has passed.
class JsonReader {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    /// Accepts a byte-order mark.
    explicit JsonReader(StringView text);

    /// Of the value that comes next.
    Kind peek();
    /// Enters a Map: then each `nextMember` gives a member's name, whose value is read or skipped before the next
    /// call, until it gives none at the Map's end. The name lasts until the next one is read.
    void enterMap();
    std::optional<StringView> nextMember();
    /// Enters a List: each `nextItem` is true before an item, which is read or skipped, and false at the List's end.
    void enterList();
    bool nextItem();
    /// A text, or a number spelled as `Value::toText` spells it; any other value is skipped and gives none.
    std::optional<String> readText();
    void skip();
    /// Fails unless only blanks follow the value read.
    void end();

private:
    [[noreturn]] void fail(StringView problem) const;
    char nextChar();
    void expect(StringView word);
    void open();
    /// Into `into`, or only checked where it is null.
    void readString(String* into);
    void readEscape(String* into);
    std::optional<String> readNumber(bool spell);

    StringView text_;
    size_t at_ = 0;
    int depth_ = 0;
    bool isFresh_ = false;  ///< a container entered, whose first member or item is yet to come
    String name_;
};

}  // namespace vq
