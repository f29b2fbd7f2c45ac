/*
 * Builds the JSON text by hand, for a fixed layout of tabs and line breaks, and writes it in one
 * call.
 */
#include "shell/catalogue/code_list_file.h"

#include "engine/engine.h"

namespace vq::app {

void writeCodeListFile(const char* fileName, std::initializer_list<NamedCodeList> lists) {
    List<String> members;
    for (const NamedCodeList& list : lists) {
        List<String> entries;
        // Json::write quotes and escapes the code, whereas the list's name goes in unescaped.
        for (const String& code : list.codes) entries.add("\t\t{\n\t\t\t\"id\":" + Json::write(code) + "\n\t\t}");
        const String lines = entries.empty() ? "" : join(entries, ",\n") + "\n";
        members.add(formatText("\t\"{0}\": [\n{1}\t]", list.name, lines));
    }
    const String path = Storage::path(fileName);
    logInfo(path);
    try {
        Files::writeText(path, "{\n" + join(members, ",\n") + "\n}\n");
    } catch (const Fault& fault) {
        logError(fault.what());
    }
}

}  // namespace vq::app
