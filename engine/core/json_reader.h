#pragma once

#include "engine/core/json.h"

namespace vq {

/// Reads JSON text value by value, in one pass: whole into a tree (`read`, which is all `Json::parse` does), or a few
/// members of a large document into records of its own without one. It throws a Fault, "bad JSON: … at line L, column
/// C", at the first fault, even in a value that is only skipped; so a document is known good only once `end` has
/// passed.
///
/// What it takes: one value, with blanks (space, tab, line feed, return) around it, after an optional byte-order mark;
/// a NUL ends the text, as it ends a C string. Texts are UTF-8 without control characters, and escapes give the rest
/// (a surrogate only in a pair). Numbers are spelled as JSON spells them: whole ones are read as 64-bit integers while
/// they fit and as doubles beyond, the others as doubles, which must be finite. Of a member given twice, the last
/// holds, in the place of the first. Lists and Maps nest up to `Json::maxDepth` deep.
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
    /// The next value whole, as a tree.
    Value read();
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
    Value readNumber();

    StringView text_;
    size_t at_ = 0;
    int depth_ = 0;
    bool isFresh_ = false;  ///< a container entered, whose first member or item is yet to come
    String name_;
};

}  // namespace vq
