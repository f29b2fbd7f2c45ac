/*
 * Reads, replaces and removes files, and finds the folders the application uses. A write goes into
 * a partial file beside its target, which commit() renames over it. Files::writeLater instead
 * queues a job in LaterWrites, whose detached threads produce the bytes and write them the same
 * way. Since such a job may still be open, the other calls on a path first wait for its pending
 * writes, except for questions of existence. The main steps announce themselves to the probe
 * before they act, so a fault thrown there takes the path of a real failure.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/file_probe.h"
#include "engine/core/log.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

constexpr int mostWritersOfOneFile = 64;

std::error_code lastError() { return {errno, std::generic_category()}; }

// The default error is taken at the call, before building the message can change errno. Call it
// directly after the step that failed.
[[noreturn]] void failTo(const char* action, const String& path, std::error_code error = lastError()) {
    fail(String("cannot ") + action + " " + path + ": " + error.message());
}

void announce(const char* operation, const String& path) {
    // Loaded once, so the pointer that is tested is the one that is called, even if another thread
    // changes the probe.
    if (const auto probe = fileProbe.load()) probe(operation, path);
}

/// Hands the file's bytes to `take`, a piece at a time.
template <class Take>
void readPieces(const String& path, Take take) {
    announce("read", path);
    // The pointer closes the file even when `take` throws.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) failTo("read", path);
    // Pieces are at most 65536 bytes: a file of 150000 comes as 65536, 65536 and 18928. A read of
    // 0 bytes means the end or an error, which ferror then tells apart.
    uint8_t piece[1 << 16];
    while (const size_t size = std::fread(piece, 1, sizeof piece, file.get())) take(piece, size);
    if (std::ferror(file.get())) failTo("read", path);
}

/// Locks and empties an opened file. False when another writer holds it, or has renamed it meanwhile.
bool claimEmptied(int descriptor, const String& path) {
    // Only a lock held by someone else turns the file down. If locking fails for another reason,
    // the work goes on without a lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat opened, named;
    if (::fstat(descriptor, &opened) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    // Between opening and locking, another writer may have renamed this very file to its target.
    // The descriptor would then belong to the finished file, and truncating it would empty that,
    // so the inode is compared first.
    return opened.st_ino == named.st_ino && ::ftruncate(descriptor, 0) == 0;
}

void writeWhole(const String& path, const void* data, size_t size, Durability durability = Durability::Synced) {
    AtomicFile file(path);
    file.write(data, size);
    file.commit(durability);
}

/// Makes a rename outlast a power cut, on the file systems that can. One that fails leaves the rename as it is.
void syncDirectoryOf(const String& path) {
    const String directory = Paths::directoryOf(path);
    try {
        announce("sync folder", directory.empty() ? "." : directory);
    } catch (const Fault&) {
        // The rename has already happened, so a fault from the probe must not make the write look
        // failed.
        return;
    }
    const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

String& storageDirectory() {
    static String directory = Paths::join(Storage::userDirectory("XDG_DATA_HOME", ".local/share"), "velquin");
    return directory;
}

String& chosenStreamingDirectory() {
    static String directory = Paths::join(Storage::installDirectory(), "data/streaming");
    return directory;
}

/// The files of `Files::writeLater`, written by a few threads that live as long as the process. Writes of one path
/// keep their order.
struct LaterWrites {
    struct Job {
        String path;
        std::function<std::string()> produce;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    // A path stays here from add() until its job has ended, once for each job, so a file queued
    // twice is pending until the second write is over.
    std::vector<String> pending;  ///< queued or being written
    std::vector<String> writing;
    // Never falls in the parent process, because a writer waits for more work instead of ending.
    unsigned writers = 0;

    // Holding the mutex across a fork keeps the child from inheriting half-changed lists. Threads
    // do not survive into the child, so without the clearing its own exit would wait forever for
    // jobs nobody runs.
    LaterWrites() {
        // A child process has no writer, and the parent's files are not its own.
        pthread_atfork([] { state().mutex.lock(); }, [] { state().mutex.unlock(); },
                       [] {
                           state().queue.clear();
                           state().pending.clear();
                           state().writing.clear();
                           state().writers = 0;
                           state().mutex.unlock();
                       });
        // Detached threads end with the process, so a normal exit waits for the open jobs first.
        std::atexit([] { state().awaitAll(); });
    }

    /// Never destroyed, so that the writer may outlive static destructors.
    static LaterWrites& state() {
        static auto* writes = new LaterWrites;
        return *writes;
    }

    // The character after the prefix must be a slash: waiting for "a/b" covers "a/b/c.png" but not
    // "a/bc.png".
    static bool touches(const String& pendingPath, const String& path) {
        return pendingPath == path || (pendingPath.starts_with(path) && pendingPath.size() > path.size() &&
                                       (path.ends_with('/') || pendingPath[path.size()] == '/'));
    }

    bool isPending(const String& path) {
        const std::lock_guard lock(mutex);
        return std::ranges::find(pending, path) != pending.end();
    }

    /// Until no pending file is `path` or lies below it.
    void await(const String& path) {
        std::unique_lock lock(mutex);
        changed.wait(
            lock, [&] { return std::ranges::none_of(pending, [&](const String& at) { return touches(at, path); }); });
    }

    void awaitAll() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return pending.empty(); });
    }

    void add(const String& path, std::function<std::string()> produce) {
        const std::lock_guard lock(mutex);
        pending.push_back(path);
        queue.push_back({path, std::move(produce)});
        // Gives one writer on 4 hardware threads and two on 8 or more. An unknown count is
        // reported as 0 and gives one.
        const unsigned mostWriters = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 2u);
        // Starts a thread only when the open jobs outnumber the writers. With a limit of two and
        // one idle writer, a single job starts none; if that writer is busy, queue and writing
        // make 2, and a second one starts.
        if (writers < std::min<size_t>(mostWriters, queue.size() + writing.size())) {
            ++writers;
            std::thread([this] { write(); }).detach();
        }
        changed.notify_all();
    }

    void write() {
        std::unique_lock lock(mutex);
        for (;;) {
            // The first job whose path no other thread is writing; an earlier one of the same path would come first.
            auto next = queue.end();
            // With jobs for A, A and B queued, the first writer takes A, and a second one passes
            // over the other A and takes B.
            changed.wait(lock, [&] {
                next = std::ranges::find_if(
                    queue, [&](const Job& job) { return std::ranges::find(writing, job.path) == writing.end(); });
                return next != queue.end();
            });
            Job job = std::move(*next);
            queue.erase(next);
            // Must be noted before the lock is released, or another writer could take a later job
            // for the same path and finish first.
            writing.push_back(job.path);
            lock.unlock();
            try {
                // Runs without the lock, so others can add jobs meanwhile. `produce` must not read
                // or write its own path through Files: that call would wait for this job to end.
                const std::string bytes = job.produce();
                // Uses writeWhole because Files::writeBytes would wait for the pending entry of
                // this same job.
                writeWhole(job.path, bytes.data(), bytes.size());
            } catch (const std::exception& failure) {
                logError("{0}", failure.what());
            }
            lock.lock();
            // Reached after a failure as well, so those waiting for the path are released. Only
            // one entry goes, which leaves later jobs for the path pending.
            pending.erase(std::ranges::find(pending, job.path));
            writing.erase(std::ranges::find(writing, job.path));
            changed.notify_all();
        }
    }
};

/// The calls that read or change a file wait for its pending write.
void awaitWrites(const String& path) { LaterWrites::state().await(path); }

}  // namespace

// For "a.json" it tries "a.json.partial", then "a.json.partial1" and so on up to 63. O_NOFOLLOW
// refuses a symbolic link under that name.
AtomicFile::AtomicFile(String path) : path_(std::move(path)) {
    announce("create", path_);
    Files::makeDirectory(Paths::directoryOf(path_));
    // Reuses what a killed run left behind, but keeps out of the way of other writers of the same target.
    for (int number = 0; number < mostWritersOfOneFile; ++number) {
        temporaryPath_ = path_ + ".partial" + (number > 0 ? std::to_string(number) : "");
        descriptor_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor_ < 0) break;
        // The lock lasts until the descriptor is closed, which keeps other writers off this
        // partial file.
        if (claimEmptied(descriptor_, temporaryPath_)) return;
        ::close(descriptor_);
    }
    failTo("write", path_);
}

AtomicFile::~AtomicFile() {
    // Unlinks while the lock is still held, so the name cannot yet belong to another writer. After
    // a commit the name is no longer ours and must be left alone.
    if (!isCommitted_) ::unlink(temporaryPath_.c_str());
    ::close(descriptor_);
}

void AtomicFile::write(const void* data, size_t size) {
    announce("write", path_);
    // The system may take fewer bytes than offered: if 4096 of 10000 go through, the next round
    // offers the remaining 5904. An interrupted call is simply repeated.
    for (size_t done = 0; done < size;) {
        const ssize_t written = ::write(descriptor_, static_cast<const char*>(data) + done, size - done);
        if (written < 0 && errno != EINTR) failTo("write", path_);
        if (written > 0) done += written;
    }
}

void AtomicFile::commit(Durability durability) {
    // The sync has to come before the rename; otherwise a power cut could leave the target's name
    // on a file without its bytes.
    if (durability != Durability::Unsynced) {
        announce("sync", path_);
        if (::fsync(descriptor_) != 0) failTo("write", path_);
    }
    announce("replace", path_);
    if (::rename(temporaryPath_.c_str(), path_.c_str()) != 0) failTo("replace", path_);
    // Set only after the rename worked, so that a failure in any earlier step lets the destructor
    // remove the partial file.
    isCommitted_ = true;
    if (durability == Durability::Synced) syncDirectoryOf(path_);
}

bool Files::exists(const String& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) || LaterWrites::state().isPending(path);
}

bool Files::directoryExists(const String& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

int64_t Files::size(const String& path) {
    awaitWrites(path);
    std::error_code error;
    const uintmax_t bytes = fs::file_size(path, error);
    return error ? -1 : static_cast<int64_t>(bytes);
}

List<String> Files::namesIn(const String& directory) {
    awaitWrites(directory);
    List<String> names;
    std::error_code error;
    // An error ends the walk quietly and keeps the names found so far.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        names.add(entry->path().filename());
    }
    // Directories list their entries in no fixed order.
    std::ranges::sort(names.storage());
    return names;
}

String Files::readText(const String& path) {
    awaitWrites(path);
    String text;
    readPieces(path,
               [&](const uint8_t* piece, size_t size) { text.append(reinterpret_cast<const char*>(piece), size); });
    return text;
}

Bytes Files::readBytes(const String& path) {
    awaitWrites(path);
    Bytes bytes;
    // The size is only a hint for the reservation. A missing file gives -1, taken as 0, and
    // readPieces then throws the fault.
    bytes.reserve(std::max<int64_t>(size(path), 0));
    readPieces(path, [&](const uint8_t* piece, size_t size) { bytes.insert(bytes.end(), piece, piece + size); });
    return bytes;
}

std::optional<String> Files::tryReadText(const String& path) {
    try {
        return readText(path);
    } catch (const Fault&) {
        return {};
    }
}

void Files::writeText(const String& path, StringView text, Durability durability) {
    // Without this wait an older queued write could land afterwards and replace the newer text.
    awaitWrites(path);
    writeWhole(path, text.data(), text.size(), durability);
}

void Files::writeBytes(const String& path, const Bytes& bytes) {
    awaitWrites(path);
    writeWhole(path, bytes.data(), bytes.size());
}

void Files::writeLater(const String& path, std::function<std::string()> produce) {
    LaterWrites::state().add(path, std::move(produce));
}

void Files::finishWrites() { LaterWrites::state().awaitAll(); }

void Files::copy(const String& from, const String& to) {
    awaitWrites(from);
    awaitWrites(to);
    // If reading `from` fails, the uncommitted file is removed and `to` keeps its old content.
    AtomicFile file(to);
    readPieces(from, [&](const uint8_t* piece, size_t size) { file.write(piece, size); });
    file.commit();
}

void Files::move(const String& from, const String& to) {
    awaitWrites(from);
    awaitWrites(to);
    makeDirectory(Paths::directoryOf(to));
    announce("move", from);
    if (::rename(from.c_str(), to.c_str()) == 0) return syncDirectoryOf(to);
    // A rename cannot cross file systems. In that case the file is copied, and `from` goes only
    // once the copy is committed.
    if (errno != EXDEV) failTo("move", from);
    copy(from, to);
    remove(from);
}

void Files::makeDirectory(const String& path) {
    // A bare file name such as "a.txt" has an empty directory part, meaning the current one, which
    // needs no making.
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) failTo("make the directory", path, error);
}

void Files::remove(const String& path) {
    awaitWrites(path);
    announce("remove", path);
    std::error_code error;
    fs::remove_all(path, error);
    if (error) failTo("remove", path, error);
}

// Joining "data/" and "/x" gives "data/x". An empty directory returns the name unchanged, so a
// relative name does not become absolute.
String Paths::join(StringView directory, StringView name) {
    if (directory.empty()) return String(name);
    if (directory.ends_with('/')) directory.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    return String(directory).append("/").append(name);
}

String Paths::directoryOf(StringView path) { return fs::path(path).parent_path(); }
String Paths::fileName(StringView path) { return fs::path(path).filename(); }
String Paths::stem(StringView path) { return fs::path(path).stem(); }
String Paths::extension(StringView path) { return fs::path(path).extension(); }

bool Paths::isPlainName(StringView name) {
    // The length is given because the third forbidden character is a zero byte, at which the
    // literal would otherwise end.
    constexpr StringView forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == StringView::npos;
}

const String& Storage::directory() { return storageDirectory(); }
// Made absolute at once, so a later change of the working directory does not move the storage.
void Storage::setDirectory(String path) { storageDirectory() = fs::absolute(path.empty() ? "." : path); }

String Storage::userDirectory(const char* variable, StringView belowHome) {
    const char* chosen = std::getenv(variable);
    // A relative or empty value is ignored in favour of the place below the home directory.
    if (chosen && chosen[0] == '/') return chosen;
    const char* home = std::getenv("HOME");
    return Paths::join(home ? home : ".", belowHome);
}

const String& Storage::installDirectory() {
    // Drops the program's name and its folder: "/opt/app/bin/run" gives "/opt/app". The link is
    // read once, on first use.
    static const String directory = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return directory;
}

String Storage::streamingDirectory() { return chosenStreamingDirectory(); }
void Storage::setStreamingDirectory(String path) { chosenStreamingDirectory() = std::move(path); }

}  // namespace vq
