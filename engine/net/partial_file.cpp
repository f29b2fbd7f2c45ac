/*
 * Writes a download into a locked file next to its target and renames it over the target on
 * commit. The constructor finds a free name and takes the lock, append adds bytes, and commit must
 * come last. Without a commit the destructor deletes the partial file and the target stays as it
 * was.
 */
#include "engine/net/partial_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace vq {
namespace {

// Between opening and locking, the former owner may have renamed or removed the file. The lock
// would then be on a file that this path no longer names.
bool isStillAt(int descriptor, const std::string& path) {
    struct stat opened, named;
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino;
}

}  // namespace

PartialFile::PartialFile(std::string target) : target_(std::move(target)) {
    // Made absolute first, as a bare "list.txt" has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(target_).parent_path());
    // Reuses what a killed run left behind, but keeps out of the way of a running download of the same target.
    for (int number = 0;; ++number) {
        path_ = target_ + ".part" + (number ? std::to_string(number) : "");
        // Opened without O_TRUNC, because the file may belong to a running download until the lock
        // says otherwise. It is emptied once the lock is held.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ < 0) fail();
        const bool busy = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!busy && isStillAt(descriptor_, path_) && ::ftruncate(descriptor_, 0) == 0) return;
        ::close(descriptor_);
        // Ten names are tried, from ".part" and ".part1" up to ".part9".
        if (number == 9) fail();
    }
}

PartialFile::~PartialFile() {
    // Removed while the lock is still held. After the close another download could own this name
    // and would lose its file.
    if (!committed_) ::unlink(path_.c_str());
    ::close(descriptor_);
}

void PartialFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // A write may take just some of the bytes or be interrupted; both go round the loop again
        // with what is left.
        if (written < 0 && errno != EINTR) fail();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void PartialFile::commit() {
    // Synced before the rename, so that after a crash the target's name does not stand for data
    // that never reached the disk.
    if (::fsync(descriptor_) != 0 || ::rename(path_.c_str(), target_.c_str()) != 0) fail();
    committed_ = true;
}

void PartialFile::fail() const { throw std::system_error(errno, std::generic_category(), "Cannot write " + target_); }

}  // namespace vq
