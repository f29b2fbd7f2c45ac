/*
 * Keeps a list of the settings that the program declares and changes their values by key. Each
 * `Setting` enters itself in the list when constructed; `load` and `set` then find it there and
 * check the new value's kind against the current one.
 */
#include "engine/core/settings.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace vq {
namespace {

std::vector<const Setting*>& declaredSettings() {
    // Built on first use, so settings in other source files can register whatever the order of
    // static initialisation.
    static std::vector<const Setting*> settings;
    return settings;
}

/// The setting of that key, which must be able to take the value.
const Setting& settingFor(StringView key, const Value& value) {
    for (const Setting* setting : declaredSettings()) {
        if (setting->key() != key) continue;
        const Value& current = setting->value();
        const bool isFloat = current.kind() == Value::Kind::Float;
        if (isFloat ? value.isNumber() : value.kind() == current.kind()) return *setting;
        const char* wanted = current.kind() == Value::Kind::Int ? "a whole number" : current.kindName();
        fail("the setting \"" + String(key) + "\" takes " + wanted + ", not " + Json::write(value));
    }
    fail("there is no setting \"" + String(key) + "\"");
}

}  // namespace

Setting::Setting(const char* key, Value fallback, const char* description)
    : key_(key), description_(description), value_(std::move(fallback)) {
    // The list keeps this address, so a setting must neither move nor end while settings are in
    // use.
    declaredSettings().push_back(this);
}

String Settings::defaultPath() {
    return Paths::join(Storage::userDirectory("XDG_CONFIG_HOME", ".config"), "velquin/settings.json");
}

void Settings::load(const String& path) {
    const String text = Files::readText(path);
    try {
        const Value members = Json::parse(text);
        if (!members.isMap()) fail("the settings must be one JSON object");
        // All members are checked before the first is set, so a bad one leaves every value as it
        // was.
        for (const String& key : members.keys()) settingFor(key, members[key]);
        for (const String& key : members.keys()) set(key, members[key]);
    } catch (const Fault& fault) {
        fail(path + ": " + fault.what());
    }
}

void Settings::set(StringView key, Value value) {
    Value& current = settingFor(key, value).value_;
    // A whole 2 given to a Float setting is stored as 2.0. Stored as an Int it would change the
    // setting's kind, and 0.5 would be refused next time.
    current = current.kind() == Value::Kind::Float ? Value(value.asDouble()) : std::move(value);
}

std::vector<const Setting*> Settings::all() {
    std::vector<const Setting*> settings = declaredSettings();
    std::ranges::sort(settings, {}, [](const Setting* setting) { return StringView(setting->key()); });
    return settings;
}

}  // namespace vq
