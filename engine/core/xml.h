#pragma once

#include "engine/core/map.h"
#include "engine/core/value.h"

namespace vq {

struct XmlElement {
    String name;
    Map<String, String> attributes;
    List<XmlElement> children;
    /// All the text inside, that of the children included.
    String innerText;

    /// The root element. Throws a Fault on malformed or over-deep text.
    static XmlElement parse(StringView text);
    /// A record's fields become child elements; a list's items are named `itemName`.
    static XmlElement fromValue(StringView name, const Value& value, StringView itemName = "item");

    /// The first child of that name; null when there is none.
    const XmlElement* child(StringView childName) const;
    List<XmlElement> childrenNamed(StringView childName) const;
    /// The inner text of the first such child; "" when there is none.
    String childText(StringView childName) const;

    /// A whole document, with its declaration.
    String write() const;
};

}  // namespace vq
