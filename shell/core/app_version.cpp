/*
 * Reads a three-part version from the build's constants, the preferences or the server's values,
 * and writes one back to the preferences. All three sources go through versionFrom(), so they
 * share one rule for what counts as a version.
 */
#include "shell/core/app_version.h"

#include "engine/core/core.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

std::optional<AppVersion> versionFrom(StringView first, StringView second, StringView third) {
    const std::optional<int> major = tryParseInt(first), minor = tryParseInt(second), patch = tryParseInt(third);
    if (!major || !minor || !patch) return std::nullopt;
    // The defaulted comparison goes through the parts in this order, as numbers: 6.0.132 is above
    // 6.0.99, and 6.1.0 is above both.
    return AppVersion{{*major, *minor, *patch}};
}

}  // namespace

AppVersion AppVersion::ofThisBuild() {
    // Dereferenced unchecked, so the three build constants must be integers.
    return *versionFrom(CURRENT_VERSION_INFO_1, CURRENT_VERSION_INFO_2, CURRENT_VERSION_INFO_3);
}

std::optional<AppVersion> AppVersion::stored() {
    return versionFrom(Preferences::getText(VERSION_INFO_1), Preferences::getText(VERSION_INFO_2),
                       Preferences::getText(VERSION_INFO_3));
}

std::optional<AppVersion> AppVersion::onServer() {
    return versionFrom(NXT_VERSION_INFO_1, NXT_VERSION_INFO_2, NXT_VERSION_INFO_3);
}

void AppVersion::store() const {
    Preferences::setText(VERSION_INFO_1, toText(parts[0]));
    Preferences::setText(VERSION_INFO_2, toText(parts[1]));
    Preferences::setText(VERSION_INFO_3, toText(parts[2]));
    Preferences::save();
}

String AppVersion::text() const { return formatText("{0}.{1}.{2}", parts[0], parts[1], parts[2]); }

}  // namespace vq::app
