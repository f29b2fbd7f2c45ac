#pragma once

#include "engine/core/basics.h"

namespace vq {

/// Small values that outlast the run. A key holds one kind; asking for another gives the fallback. Changes are saved at
/// the end of the frame. A corrupt file is set aside.
struct Preferences {
    static bool has(StringView key);
    static int getInt(StringView key, int fallback = 0);
    static float getFloat(StringView key, float fallback = 0);
    static String getText(StringView key, StringView fallback = {});

    static void setInt(StringView key, int value);
    static void setFloat(StringView key, float value);
    static void setText(StringView key, StringView value);
    static void remove(StringView key);
    static void removeAll();

    /// Saves now, if anything changed. A failure is logged.
    static void save();
    /// Forgets what is in memory, so that the file is read again.
    static void reload();
};

}  // namespace vq
