/*
 * Stores pictures under names that are still free and maps a handheld's storage paths to this
 * machine. Both forms of Gallery::save get their target from pathFor, which asks for the
 * permission, cleans the names and picks a number; an empty path means refusal. Encoded bytes are
 * written at once, while a Bitmap is handed over to be encoded and written later. Either way the
 * path is then reported through Gallery::scan.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/desktop.h"
#include "engine/device/device.h"
#include "engine/render/bitmap.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

// Written without a leading slash, because localPath strips one before it compares.
constexpr std::string_view sharedRoots[] = {"mnt/sdcard/", "sdcard/", "storage/emulated/0/", "storage/sdcard0/"};
constexpr std::string_view counterMark = "{0}";

/// One step of a path, whatever the name holds.
std::string plainName(std::string name) {
    // With the slashes gone a name cannot add steps to the path, and ".." alone is the one way up
    // that remains: "../b" turns into ".._b".
    std::ranges::replace(name, '/', '_');
    return name == ".." ? "_" : name;
}

/// A name that no file has, nor one being written.
bool isTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error) || Files::exists(path.string());
}

fs::path freePath(const fs::path& folder, std::string name) {
    if (name.find(counterMark) == std::string::npos) {
        if (!isTaken(folder / name)) return folder / name;
        // Puts a counter before the extension and falls through to the loop: a taken "a_1.png"
        // becomes "a_1_{0}.png" and then "a_1_1.png".
        name = fs::path(name).stem().string() + "_{0}" + fs::path(name).extension().string();
    }
    for (int number = 1;; ++number) {
        std::string numbered = name;
        numbered.replace(name.find(counterMark), counterMark.size(), std::to_string(number));
        if (!isTaken(folder / numbered)) return folder / numbered;
    }
}

/// Empty without the permission.
fs::path pathFor(const String& album, const String& fileName, bool isJpeg) {
    if (Permissions::request(Permissions::writeStorage) != PermissionState::Granted) return {};
    const fs::path albumFolder = fs::path(Gallery::folder()) / plainName(album);
    std::string name = plainName(fileName);
    // Any other ending gets .png added rather than replaced, so "x.gif" becomes "x.gif.png". This
    // matches the Bitmap form, which encodes as PNG whatever is not named as a JPEG.
    if (!isJpeg && !toLower(fileName).ends_with(".png")) name += ".png";
    return freePath(albumFolder, name);
}

}  // namespace

String Gallery::save(std::string_view bytes, const String& album, const String& fileName) {
    const fs::path path = pathFor(album, fileName, isJpegName(fileName));
    if (path.empty()) return {};
    const fs::path albumFolder = path.parent_path();
    std::error_code error;
    fs::create_directories(albumFolder, error);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only here; the state is tested
    // afterwards. A file that never opened fails the same test.
    file.close();
    if (!file) {
        // Removes a half-written file, which would otherwise pass for a picture and keep its name
        // taken.
        fs::remove(path, error);
        logError("Cannot save the picture {}", path.string());
        return {};
    }
    scan(path.string());
    return path.string();
}

String Gallery::save(Bitmap picture, const String& album, const String& fileName) {
    const bool isJpeg = isJpegName(fileName);
    const fs::path path = pathFor(album, fileName, isJpeg);
    if (path.empty()) return {};
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Checked now because the write comes after this call has returned, too late to report failure
    // through the returned path.
    if (!fs::is_directory(path.parent_path(), error)) {
        logError("Cannot save the picture {}", path.string());
        return {};
    }
    // The function owns the picture and the flag, as it can run after this call has ended. Until
    // the write is done the path may not be on disk, yet isTaken already counts it, so the next
    // save gets another number.
    Files::writeLater(
        path.string(),
        // Moved rather than copied: a screen is some megabytes, and this is on the frame loop.
        [picture = std::move(picture), isJpeg] { return isJpeg ? picture.encodeJpeg(95) : picture.encodePng(); });
    scan(path.string());
    return path.string();
}

String Gallery::folder() {
    if (!Application::isHeadless()) return (desktop::picturesFolder() / "Velquin").string();
    return Storage::path("gallery");
}

String Gallery::localPath(const String& path) {
    std::string_view rest = path;
    if (rest.starts_with("file://")) rest.remove_prefix(std::string_view("file://").size());
    if (rest.starts_with('/')) rest.remove_prefix(1);
    for (std::string_view root : sharedRoots) {
        if (!rest.starts_with(root)) continue;
        rest.remove_prefix(root.size());
        if (rest.starts_with("DCIM/")) rest.remove_prefix(std::string_view("DCIM/").size());
        return folder() + "/" + std::string(rest);
    }
    return path;
}

bool Gallery::isJpegName(const String& fileName) {
    const String lower = toLower(fileName);
    return lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

}  // namespace vq
