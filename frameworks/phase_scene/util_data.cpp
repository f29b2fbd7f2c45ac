#include "frameworks/phase_scene/util_data.h"

#include <sstream>

namespace vq::app::phase_scene::JUtil {

namespace {

XmlElement elementOf(StringView name, const Value& value) {
    XmlElement element{String(name)};
    if (!value.isMap()) element.innerText = Json::write(value);
    for (const String& key : value.keys()) element.children.add(elementOf(key, value[key]));
    return element;
}

Value valueOf(const XmlElement& element) {
    if (element.children.empty() && !element.innerText.empty()) return Json::parse(element.innerText);
    Value record = Value::map();
    for (const XmlElement& child : element.children) record.set(child.name, valueOf(child));
    return record;
}

}  // namespace

String toXml(StringView name, const Value& value) { return elementOf(name, value).write(); }

Value fromXml(StringView text) { return valueOf(XmlElement::parse(text)); }

Bytes MakeSerializableStream(Callback<std::ostream&> fun) {
    std::ostringstream stream;
    fun(stream);
    Bytes buffer = toBytes(stream.view());
    buffer.resize(std::max<size_t>(buffer.size(), 1 << 20));
    return buffer;
}

void MakeDeserializableStream(const Bytes& buffer, Callback<std::istream&> fun) {
    std::istringstream stream(fromBytes(buffer));
    fun(stream);
}

const TypeInfo* FindType(StringView typeName) {
    for (const TypeInfo* type : TypeInfo::all()) {
        if (type->fullName() == typeName) return type;
    }
    return TypeInfo::find(typeName);
}

const TypeInfo* FindTypeByName(StringView typeName) {
    for (const TypeInfo* type : TypeInfo::all()) {
        if (type->shortName() == typeName) return type;
    }
    return nullptr;
}

const TypeInfo* NameToType(StringView typeName) {
    const TypeInfo* type = FindType(typeName);
    return type ? type : FindTypeByName(typeName);
}

void DataCopy(Object& copiedObject, const Object& obj) {
    const TypeInfo* from = typeOf(obj);
    const TypeInfo* to = typeOf(copiedObject);
    if (!from || !to || !to->isA(from->id())) return;
    for (const Field* field : from->fields()) field->write(copiedObject, field->read(obj));
}

String pathForDocumentsFile(StringView filename) {
    return Paths::join(Paths::directoryOf(Storage::directory()), filename);
}

void DeleteFolder(const String& folder, bool recursive) {
    if (!ExistsFolder(folder)) return;
    if (!recursive && !Files::namesIn(folder).empty()) fail("the folder is not empty: " + folder);
    Files::remove(folder);
}

void DirectoryCopy(const String& sourceDirName, const String& destDirName, bool copySubDirs) {
    if (!ExistsFolder(sourceDirName)) fail("Source directory does not exist or could not be found: " + sourceDirName);
    const List<String> names = Files::namesIn(sourceDirName);
    CreateFolder(destDirName);
    for (const String& name : names) {
        const String from = Paths::join(sourceDirName, name);
        const String to = Paths::join(destDirName, name);
        if (!ExistsFolder(from)) {
            Files::copy(from, to);
        } else if (copySubDirs) {
            DirectoryCopy(from, to, true);
        }
    }
}

String CombinePath(const List<String>& paths) {
    String combined;
    for (const String& part : paths) combined = combined.empty() ? part : Paths::join(combined, part);
    return combined;
}

void Log(const String& text, Vec3 savePosition) {
    WriteLog("{0}({1:0.0}, {2:0.0}, {3:0.0})", text, savePosition.x, savePosition.y, savePosition.z);
}

}  // namespace vq::app::phase_scene::JUtil
