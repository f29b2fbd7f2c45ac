#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the device's services come down to on a Linux desktop.
namespace vq::desktop {

/// Starts a program found on the PATH, without a shell, and does not wait for it.
bool spawn(const std::vector<std::string>& command);
/// Whether the desktop has a menu entry of this identifier.
bool hasApplication(const std::string& identifier);
/// Replaces this process by a fresh run of the same program with the same arguments. Returns only on failure.
void startAgain();

/// Such as "Linux 6.1.0 x86_64".
std::string systemName();
int memoryMegabytes();
std::filesystem::path picturesFolder();

}  // namespace vq::desktop
