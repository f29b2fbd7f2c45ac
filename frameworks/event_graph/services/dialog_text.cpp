#include "frameworks/event_graph/services/dialog_text.h"

namespace vq::app::event_graph {

void DontDestroyString::setResourcesTextString(const String& text) {
    text_ = text;
    _resourcesXml = {};
    _resourcesStream = {};
}

Shared<XmlElement> DontDestroyString::resourcesXml() {
    if (_resourcesXml) return _resourcesXml;
    _resourcesXml = make<XmlElement>();
    try {
        *_resourcesXml = XmlElement::parse(text_);
    } catch (const Fault& fault) {
        logError("The dialog text cannot be read: {0}", String(fault.what()));
    }
    return _resourcesXml;
}

Shared<DontDestroyString::Stream> DontDestroyString::resourcesStream() {
    if (!_resourcesStream) _resourcesStream = make<Stream>(Stream{toBytes(text_)});
    return _resourcesStream;
}

}  // namespace vq::app::event_graph
