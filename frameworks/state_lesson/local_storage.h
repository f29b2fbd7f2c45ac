#pragma once

#include <variant>
#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

enum class Data_Type { Float, Int, String };

/// A typed front to the preferences. Its keys are shared with the whole application.
class LocalStorage : public Singleton<LocalStorage> {
public:
    using Stored = std::variant<std::monostate, float, int, String>;

    void SaveData(const String& key, float v);
    void SaveData(const String& key, int v);
    void SaveData(const String& key, const String& v);
    void SaveData(const String& key, const char* v) { SaveData(key, String(v)); }
    /// A value of any other type is dropped.
    template <class Other>
    void SaveData(const String&, const Other&) {
        Preferences::save();
    }

    /// Empty for a missing key.
    Stored LoadData(const String& key, Data_Type t) const;
    void DeleteData(const String& key) { Preferences::remove(key); }
    /// Every preference of the application.
    void DeleteDataAll() { Preferences::removeAll(); }

    VQ_EXPOSE(LocalStorage)
};

}  // namespace vq::app::state_lesson
