/*
 * Answers for the device's services with POSIX calls, files under /proc and the desktop's own
 * folders. Starting a program and running this one again share argumentVector, which shapes words
 * for the exec family; the lookups of menu entries and pictures share homeFolder.
 */
#include "engine/device/desktop.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace vq::desktop {
namespace {

// The pointers borrow the strings of `command`, which must stay alive and unchanged while they are
// used. The closing null marks the end of the list for exec and spawn.
std::vector<char*> argumentVector(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    return arguments;
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : ".";
}

}  // namespace

bool spawn(const std::vector<std::string>& command) {
    const std::vector<char*> arguments = argumentVector(command);
    pid_t child = 0;
    if (::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The child has to be waited for, or it stays a zombie after it ends. A detached thread does
    // that, so the caller goes on at once.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool hasApplication(const std::string& identifier) {
    // The identifier becomes part of a file name and later an argument of a launcher: a slash
    // would lead out of the folder, and a leading dash would read as an option.
    if (identifier.starts_with('-') || identifier.find('/') != std::string::npos) return false;
    const std::filesystem::path dataFolders[] = {homeFolder() / ".local/share", "/usr/local/share", "/usr/share"};
    std::error_code error;
    for (const std::filesystem::path& folder : dataFolders) {
        if (std::filesystem::exists(folder / "applications" / (identifier + ".desktop"), error)) return true;
    }
    return false;
}

void startAgain() {
    std::vector<std::string> command;
    std::ifstream line("/proc/self/cmdline");
    // The kernel ends each argument with a zero byte, so empty arguments survive as empty words.
    for (std::string word; std::getline(line, word, '\0');) command.push_back(word);
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A successful execv never returns and flushes no stdio buffers, so output still held there
    // would be lost.
    std::fflush(nullptr);
    ::execv(program.c_str(), argumentVector(command).data());
}

std::string systemName() {
    utsname names{};
    ::uname(&names);
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

// Pages times bytes per page, then shifted down to units of 1,048,576 bytes: 2,097,152 pages of
// 4,096 bytes give 8192.
int memoryMegabytes() { return int(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20); }

std::filesystem::path picturesFolder() {
    const std::filesystem::path home = homeFolder();
    // The desktop keeps the folder's localised name in a line like XDG_PICTURES_DIR="$HOME/사진".
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"$HOME/";
    std::ifstream folders(home / ".config/user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        // Takes what lies between the key and the last quote, so the line above yields 사진 below
        // the home folder.
        if (line.starts_with(key)) return home / line.substr(key.size(), line.rfind('"') - key.size());
    }
    return home / "Pictures";
}

}  // namespace vq::desktop
