#pragma once

#include "engine/core/value.h"

namespace vq {

/// One member of the settings file, declared at namespace scope by the code that reads it. Its default gives its kind
/// and must work offline.
class Setting {
public:
    Setting(const char* key, Value fallback, const char* description);

    const char* key() const { return key_; }
    const char* description() const { return description_; }
    const Value& value() const { return value_; }
    const String& text() const { return value_.asText(); }
    bool flag() const { return value_.asBool(); }
    int integer() const { return value_.asInt(); }
    float number() const { return value_.asFloat(); }

private:
    friend struct Settings;

    const char* key_;
    const char* description_;
    mutable Value value_;
};

/// The settings file is one JSON object. `load` and `set` throw a Fault on an unknown key or a value of the wrong kind.
struct Settings {
    /// $XDG_CONFIG_HOME/velquin/settings.json
    static String defaultPath();
    static void load(const String& path);
    static void set(StringView key, Value value);
    /// By key.
    static std::vector<const Setting*> all();
};

}  // namespace vq
