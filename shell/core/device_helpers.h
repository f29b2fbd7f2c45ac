#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Puts back what a lesson may have changed for the whole application, stereo aside.
void undoLessonSettings();
void leaveStereo();

/// Asks for the runtime permissions when it starts.
class PermissionManager : public Component {
public:
    List<String> WantedPermissions = {"android.permission.INTERNET", Permissions::location};

    /// Logs whether all of them are granted.
    void CallPermission();
    void OnGrantButtonPress();
    void PressDeniedCanvasButton() {}
    static bool CheckPermissions(const String& permission);

private:
    void start() override;

    VQ_EXPOSE(PermissionManager, WantedPermissions, CallPermission, OnGrantButtonPress, PressDeniedCanvasButton)
};

struct GetAndroidSdCardDir {
    /// The shared storage's mount point; "" where there is none.
    static String GetAndroidInternalFilesDir();
};

// Without behaviour; scenes may carry them.

class NetworkChecker : public Component {
    VQ_EXPOSE(NetworkChecker)
};

class FtpFtpFtp : public Component {
    VQ_EXPOSE(FtpFtpFtp)
};

}  // namespace vq::app
