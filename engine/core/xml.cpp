/*
 * Turns XML text into trees of XmlElement and back, with pugixml doing the parsing and printing.
 * On the way in, readElement copies each pugi node into an element that owns its strings, so the
 * tree outlives the pugi document. XmlElement::fromValue builds the same kind of tree from a
 * Value, and appendElement walks a tree to fill the document that XmlElement::write prints.
 */
#include "engine/core/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace vq {
namespace {

// Bounds the recursion of readElement, which uses call stack for each level. The root counts as 1,
// so 200 nested levels pass and the 201st fails.
constexpr int maxElementDepth = 200;

XmlElement readElement(pugi::xml_node node, int depth) {
    if (depth > maxElementDepth) fail("bad XML: it is nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.add(readElement(child, depth + 1));
            // Adding the pieces in document order keeps the text in reading order:
            // <a>x<b>y</b>z</a> gives "xyz" for a and "y" for b.
            element.innerText += element.children.last().innerText;
        } else {
            element.innerText += child.value();
        }
    }
    return element;
}

void appendElement(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.children) appendElement(node, child);
    // Only a leaf writes its text. A parent's innerText already repeats that of its children, so
    // writing it too would double it.
    if (element.children.empty() && !element.innerText.empty()) node.text() = element.innerText.c_str();
}

}  // namespace

XmlElement XmlElement::parse(StringView text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) fail("bad XML at byte " + std::to_string(result.offset) + ": " + result.description());
    return readElement(document.document_element(), 1);
}

XmlElement XmlElement::fromValue(StringView name, const Value& value, StringView itemName) {
    XmlElement element{String(name)};
    if (value.isMap() || value.isList()) {
        for (int index = 0; index < value.size(); ++index) {
            // The same itemName goes down to every level, so a map {a: [1, 2]} under the name r
            // becomes r with one child a, which holds two "item" elements, 1 and 2.
            const StringView childName = value.isMap() ? value.keys()[index] : itemName;
            element.children.add(fromValue(childName, value[index], itemName));
            element.innerText += element.children.last().innerText;
        }
    } else if (value.isBool()) {
        element.innerText = value.asBool() ? "true" : "false";
    } else {
        element.innerText = value.toText();
    }
    return element;
}

// The result points into children, so it holds only until that list changes.
const XmlElement* XmlElement::child(StringView childName) const {
    for (const XmlElement& candidate : children) {
        if (candidate.name == childName) return &candidate;
    }
    return nullptr;
}

List<XmlElement> XmlElement::childrenNamed(StringView childName) const {
    return children.where([&](const XmlElement& candidate) { return candidate.name == childName; });
}

String XmlElement::childText(StringView childName) const {
    const XmlElement* found = child(childName);
    return found ? found->innerText : "";
}

String XmlElement::write() const {
    pugi::xml_document document;
    appendElement(document, *this);
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // The declaration is already in the stream, so pugixml must not add its own.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace vq
