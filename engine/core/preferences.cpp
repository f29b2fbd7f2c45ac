/*
 * Holds all preferences as one JSON map in memory and writes it out whole. Access goes through
 * members(), which loads the file on first use and again when the storage directory changes.
 * Setters and removals only mark the map as changed; the two frame hooks, or a direct call, then
 * save it.
 */
#include "engine/core/preferences.h"

#include <utility>

#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace vq {
namespace {

struct PreferenceFile {
    String directory;  // the storage directory it was read from; empty before that
    Value members;
    bool isChanged = false;

    String path() const { return Paths::join(directory, "preferences.json"); }
};

PreferenceFile& preferenceFile() {
    static PreferenceFile file;
    return file;
}

Value readMembers(const String& path) {
    if (!Files::exists(path)) return Value::map();
    std::optional<Value> members = Json::tryParse(Files::tryReadText(path).value_or(""));
    // Valid JSON that is not a map, such as a list, counts as corrupt as well.
    if (members && members->isMap()) return std::move(*members);

    // Moved away so that the next save does not overwrite it. If the move fails, that is logged
    // and the map still starts empty.
    const String aside = path + ".corrupt";
    logWarning("{} is corrupt; it is set aside as {}", path, aside);
    try {
        Files::move(path, aside);
    } catch (const Fault& fault) {
        logError(fault.what());
    }
    return Value::map();
}

Value& members() {
    PreferenceFile& file = preferenceFile();
    if (file.directory != Storage::directory()) {
        // Changes go to the old directory before it is replaced. On first use nothing is marked as
        // changed, so this does nothing.
        Preferences::save();
        file = {Storage::directory()};
        file.members = readMembers(file.path());
    }
    return file.members;
}

const Value& stored(StringView key) { return std::as_const(members())[key]; }

void store(StringView key, Value value) {
    // An equal value causes no write. Kinds are compared too, since the getters ask for an exact
    // kind: a Float 1 must replace an Int 1.
    if (stored(key).kind() == value.kind() && stored(key) == value) return;
    members().set(key, std::move(value));
    preferenceFile().isChanged = true;
}

const FrameHook saveAtFrameEnd(Stage::FrameEnd, Preferences::save);
const FrameHook saveAtShutdown(Stage::Shutdown, Preferences::save);

}  // namespace

bool Preferences::has(StringView key) { return members().has(key); }

int Preferences::getInt(StringView key, int fallback) {
    const Value& value = stored(key);
    // A stored integer may be wider than int: 3000000000 gives the fallback, not a truncated
    // number.
    return value.kind() == Value::Kind::Int && std::in_range<int>(value.asInt64()) ? value.asInt() : fallback;
}

float Preferences::getFloat(StringView key, float fallback) {
    const Value& value = stored(key);
    return value.kind() == Value::Kind::Float ? value.asFloat() : fallback;
}

String Preferences::getText(StringView key, StringView fallback) {
    const Value& value = stored(key);
    return value.isText() ? value.asText() : String(fallback);
}

void Preferences::setInt(StringView key, int value) { store(key, value); }
void Preferences::setFloat(StringView key, float value) { store(key, value); }
void Preferences::setText(StringView key, StringView value) { store(key, value); }

void Preferences::remove(StringView key) {
    if (members().remove(key)) preferenceFile().isChanged = true;
}

void Preferences::removeAll() {
    // The call to members() first settles the current directory, so the empty map is later written
    // to the right file.
    members() = Value::map();
    preferenceFile().isChanged = true;
}

void Preferences::save() {
    PreferenceFile& file = preferenceFile();
    // The flag is cleared before writing, so a failure is logged once, not at each frame end. The
    // values stay in memory and go out with the next change.
    if (!std::exchange(file.isChanged, false)) return;
    try {
        Files::writeText(file.path(), Json::write(file.members, 2) + "\n");
    } catch (const Fault& fault) {
        logError("The preferences were not saved: {}", String(fault.what()));
    }
}

// Unsaved changes are lost. The empty directory makes the next access load again.
void Preferences::reload() { preferenceFile() = {}; }

}  // namespace vq
