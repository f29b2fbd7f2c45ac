#pragma once

#include <cstdio>
#include <iosfwd>

#include "engine/engine.h"

namespace vq::app::phase_scene::JUtil {

// Types and records are those that VQ_EXPOSE describes.

/// By its name with the lesson's or framework's namespace, or by its simple name. Null if there is none.
const TypeInfo* FindType(StringView typeName);
const TypeInfo* FindTypeByName(StringView typeName);
const TypeInfo* NameToType(StringView typeName);
inline String TypeToString(const TypeInfo& type) { return type.fullName(); }
template <class T>
bool IsSubclassOf(const Object& obj) {
    return dynamic_cast<const T*>(&obj) != nullptr;
}

/// Sets every exposed field of `obj` on an object of the same or a derived class.
void DataCopy(Object& copiedObject, const Object& obj);
template <class T>
Ref<T> CopyComponent(Ref<T> original, Ref<Node> destination) {
    const Ref<T> copy = destination->add<T>();
    DataCopy(*copy, *original);
    return copy;
}
template <class T>
T CloneProcedure(const T& obj) {
    return fromValue<T>(toValue(obj));
}

template <class T>
T FromJson(StringView json) {
    return fromValue<T>(Json::parse(json));
}
template <class T>
String ToJson(const T& obj) {
    return Json::write(toValue(obj));
}

/// A value as an XML document and back. Each number, flag or text is written as in JSON, which keeps its kind.
String toXml(StringView name, const Value& value);
Value fromXml(StringView text);
template <class T>
void Serialize(const String& filename, const T& o) {
    Files::writeText(filename, toXml("record", toValue(o)));
}
template <class T>
T Deserialize(const String& filename) {
    return fromValue<T>(fromXml(Files::readText(filename)));
}

/// What `fun` writes, filled up with zeros to at least a megabyte.
Bytes MakeSerializableStream(Callback<std::ostream&> fun);
void MakeDeserializableStream(const Bytes& buffer, Callback<std::istream&> fun);

/// Beside the storage directory.
String pathForDocumentsFile(StringView filename);
inline void CreateFolder(const String& folder) { Files::makeDirectory(folder); }
inline bool ExistsFolder(const String& folder) { return Files::directoryExists(folder); }
/// A folder that is not empty needs `recursive`.
void DeleteFolder(const String& folder, bool recursive);
void DirectoryCopy(const String& sourceDirName, const String& destDirName, bool copySubDirs);
String CombinePath(const List<String>& paths);

/// These two write a line to the standard output.
template <class... Args>
void WriteLog(StringView log, const Args&... args) {
    std::puts(formatText(log, args...).c_str());
}
void Log(const String& text, Vec3 savePosition);

}  // namespace vq::app::phase_scene::JUtil
