#pragma once

#include <array>
#include <optional>

#include "engine/core/basics.h"

namespace vq::app {

/// A version of the application. Each source gives nothing while one of its three parts is no number.
struct AppVersion {
    std::array<int, 3> parts;

    static AppVersion ofThisBuild();
    /// As last recorded in the preferences.
    static std::optional<AppVersion> stored();
    /// 0.0.0 until the version file has arrived.
    static std::optional<AppVersion> onServer();

    void store() const;
    /// "6.0.132"
    String text() const;

    auto operator<=>(const AppVersion&) const = default;
};

}  // namespace vq::app
