/*
 * Checks a count file's outer shape on reading, and turns a Fault on writing or removing into
 * false, so callers test a result instead of catching.
 */
#include "shell/core/usage_records.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app {

Value CountFile::documentOf(const String& text) {
    Value document = Json::parse(text);
    // The lookup goes through a const view, so it cannot change the document that is returned.
    if (!std::as_const(document)[StringStaticExtentions::EDUCONTENTS].isList()) fail("this is no count file");
    return document;
}

bool CountFile::writeText(const char* name, StringView text, Durability durability) {
    try {
        Files::writeText(Storage::path(name), text, durability);
        return true;
    } catch (const Fault& fault) {
        logError(fault.what());
        return false;
    }
}

bool CountFile::remove(const char* name) {
    try {
        Files::remove(Storage::path(name));
        return true;
    } catch (const Fault&) {
        return false;
    }
}

}  // namespace vq::app
