#pragma once

#include "engine/core/list.h"

namespace vq::app {

/// One of the pupil's four favourite lists. Its codes are the catalogue loader's own.
struct FavouriteList {
    static constexpr int count = 4;

    List<String>& codes;
    String& name;
    const char* nameKey;  ///< in the preferences

    /// `index` counts from 0.
    static FavouriteList at(int index);
    static bool anyHolds(const String& code);
    /// Writes all four to the favourites file.
    static void ChangeJsonData();
};

}  // namespace vq::app
