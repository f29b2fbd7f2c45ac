/*
 * Passes values to the preferences by type and saves after each write, so callers need no separate
 * flush. Loading returns a variant, and the caller names the type to read.
 */
#include "frameworks/state_lesson/local_storage.h"

namespace vq::app::state_lesson {

void LocalStorage::SaveData(const String& key, float v) {
    logInfo("*** [LocalStorage] Float : {0}, v : {1}", key, v);
    Preferences::setFloat(key, v);
    Preferences::save();
}

void LocalStorage::SaveData(const String& key, int v) {
    logInfo("*** [LocalStorage] Int : {0}, v : {1}", key, v);
    Preferences::setInt(key, v);
    Preferences::save();
}

void LocalStorage::SaveData(const String& key, const String& v) {
    logInfo("*** [LocalStorage] String : {0}, v : {1}", key, v);
    Preferences::setText(key, v);
    Preferences::save();
}

LocalStorage::Stored LocalStorage::LoadData(const String& key, Data_Type t) const {
    logInfo("*** [LocalStorage] LoadData : {0}", Preferences::has(key));
    // Checked first, so that a missing key gives `std::monostate` and cannot be mistaken for a
    // stored 0 or empty text.
    if (!Preferences::has(key)) {
        logWarning("*** [LocalStorage] LoadData 저장된 데이터가 없습니다.");
        return {};
    }
    // The key's stored type is not checked; `t` must name the type it was saved with.
    switch (t) {
        case Data_Type::Float: return Preferences::getFloat(key);
        case Data_Type::Int: return Preferences::getInt(key);
        case Data_Type::String: return Preferences::getText(key);
    }
    return {};
}

}  // namespace vq::app::state_lesson
