#pragma once

#include "engine/core/basics.h"
#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/device/permissions.h"
#include "engine/device/sensors.h"

namespace vq {

class Bitmap;

enum class Platform { Android, Ios, Windows, Mac, Linux };

/// The handheld that the application takes itself to run on. Tests change it before they launch a lesson.
struct DeviceProfile {
    Platform platform = Platform::Android;
    String name = "Velquin Tablet";
    String model = "Velquin Tablet";
    int apiLevel = 33;
    bool gyroscope = true;
    bool camera = true;            ///< a real one or the simulated desk
    bool locationEnabled = false;  ///< by the user
    double latitude = 37.5665;     ///< degrees; what the location service reports
    double longitude = 126.978;
    List<String> refusedPermissions;  ///< the user says no to these, and yes to all others
    List<String> installedApps;       ///< package names
};

/// Something the application asked the system to do.
struct DeviceRequest {
    enum class Kind {
        Toast,
        OpenUrl,
        OpenSettings,
        LaunchApp,
        Vibrate,
        MediaScan,
        Restart,
        KeepScreenOn,
        LetScreenSleep
    };

    Kind kind;
    String text;  ///< the message, address, package name, path, or milliseconds

    bool operator==(const DeviceRequest&) const = default;
};

/// The device and its services. Without a window nothing leaves the process: requests are only recorded.
struct Device {
    static DeviceProfile& profile();

    static Platform platform() { return profile().platform; }
    static bool isAndroid() { return platform() == Platform::Android; }
    static String name() { return profile().name; }
    static String model() { return profile().model; }
    static int apiLevel() { return profile().apiLevel; }
    /// The real system, whatever the profile says.
    static String operatingSystem();
    static int memoryMegabytes();

    static void toast(const String& message);
    /// Opens a web, mail or store address, a file URL or an absolute path in the program that the system has for it.
    static void openUrl(const String& url);
    /// The system's page for this application, where permissions are granted.
    static void openSettings();
    /// False if no application of this package name is installed.
    static bool launchApp(const String& package);
    static void openStore(const String& package);
    /// Quits, and starts the application again.
    static void restart();
    /// The screen neither dims nor sleeps until `letScreenSleep`. A desktop window never lets it anyway.
    static void keepScreenOn();
    /// The system's own timeout again.
    static void letScreenSleep();
    static bool isScreenKeptOn();

    /// `amplitude` runs from 1 to 255; -1 is the device's own.
    static void vibrate(int milliseconds = 400, int amplitude = -1);
    /// `pattern` holds milliseconds of rest and vibration in turn; `amplitudes`, if given, one strength for each entry.
    static void vibrate(const List<int>& pattern, const List<int>& amplitudes = {});
    static void cancelVibration();

    /// The latest requests, oldest first; for tests.
    static const List<DeviceRequest>& requests();
};

/// Links of the application's own URL scheme.
struct DeepLink {
    /// `listener` gets the full text of every link, on a later frame. A link waits until somebody listens.
    static void listen(Callback<String> listener);
    /// For the command line, the window and the driver.
    static void deliver(const String& link);
};

/// The device's shared pictures: the user's pictures folder, or without a window "gallery" in the storage folder.
struct Gallery {
    /// Stores an encoded picture and returns its path, or an empty text on failure. "{0}" in `fileName` becomes the
    /// first number from 1 that is still free. No file is ever replaced.
    static String save(std::string_view bytes, const String& album, const String& fileName);
    /// The same for a `Bitmap`, which is encoded and written off the frame loop (see `Files::writeLater`). The name's
    /// extension chooses between JPEG and PNG.
    static String save(Bitmap picture, const String& album, const String& fileName);
    /// The same for a handle to a `Texture`.
    template <class Picture>
        requires requires(const Picture& picture) { picture->pixels(); }
    static String save(const Picture& picture, const String& album, const String& fileName) {
        return save(picture->pixels(), album, fileName);
    }

    static String folder();
    /// Where a handheld's shared-storage path ("mnt/sdcard/DCIM/…", "/storage/emulated/0/…") lies on this machine.
    /// Other paths are returned as they are.
    static String localPath(const String& path);
    /// Tells the system of a picture that the application wrote itself.
    static void scan(const String& path);

private:
    static bool isJpegName(const String& fileName);
};

}  // namespace vq
