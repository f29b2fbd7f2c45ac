/*
 * Keeps a lesson's dialog text and makes an XML tree and a byte stream from it on first demand,
 * each then shared by its readers.
 */
#include "frameworks/event_graph/services/dialog_text.h"

namespace vq::app::event_graph {

void DontDestroyString::setResourcesTextString(const String& text) { *held_ = Held{text}; }

Shared<XmlElement> DontDestroyString::resourcesXml() {
    Shared<XmlElement>& xml = held_->xml;
    if (xml) return xml;
    // Stored before parsing, so unreadable text leaves an empty element and is not parsed again at
    // the next call.
    xml = make<XmlElement>();
    try {
        *xml = XmlElement::parse(held_->text);
    } catch (const Fault& fault) {
        logError("The dialog text cannot be read: {0}", String(fault.what()));
    }
    return xml;
}

Shared<DontDestroyString::Stream> DontDestroyString::resourcesStream() {
    Shared<Stream>& stream = held_->stream;
    if (!stream) stream = make<Stream>(Stream{toBytes(held_->text)});
    return stream;
}

}  // namespace vq::app::event_graph
