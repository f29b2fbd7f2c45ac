#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vq::pack {

/// Contents by path.
using FileMap = std::map<std::string, std::string>;

/// The same bytes for the same files, whenever and wherever it runs.
std::string zipOf(const FileMap& files);

/// In lower-case hexadecimal.
std::string sha256Of(std::string_view bytes);

/// The text that a server offers beside a package; it changes exactly when the package does.
std::string manifestOf(const std::string& name, std::string_view package);

}  // namespace vq::pack
