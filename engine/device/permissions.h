#pragma once

#include "engine/core/basics.h"
#include "engine/core/list.h"

namespace vq {

enum class PermissionState { Denied, Granted, ShouldAsk };

/// Runtime permissions, by their platform names. The simulated user answers at once, as `DeviceProfile` says.
struct Permissions {
    static constexpr const char* camera = "android.permission.CAMERA";
    static constexpr const char* microphone = "android.permission.RECORD_AUDIO";
    static constexpr const char* location = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* readStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* writeStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool has(const String& permission) { return check(permission) == PermissionState::Granted; }
    /// A permission that the user refuses is `ShouldAsk` until it has been requested.
    static PermissionState check(const String& permission);
    static PermissionState request(const String& permission);

    static List<PermissionState> checkAll(const List<String>& permissions);
    static List<PermissionState> requestAll(const List<String>& permissions);
};

}  // namespace vq
