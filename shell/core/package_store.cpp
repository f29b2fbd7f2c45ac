#include "shell/core/package_store.h"

#include "engine/core/files.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

bool PackageStore::isContentCode(StringView text) {
    const auto isLetterOrDigit = [](char sign) {
        return (sign >= '0' && sign <= '9') || (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z');
    };
    return !text.empty() && std::ranges::all_of(text, isLetterOrDigit);
}

String PackageStore::packagePath(const String& code) { return Paths::join(ASSETSAVE_PATH(), code + ASSET_EXTENSION); }

String PackageStore::manifestPath(const String& code) { return Paths::join(ASSETSAVE_PATH(), code + ASSET_MANIFEST); }

String PackageStore::mediaPath(const String& code) { return Storage::path("MediaData/" + code); }

bool PackageStore::isInstalled(const String& code) { return isContentCode(code) && Files::exists(packagePath(code)); }

}  // namespace vq::app
