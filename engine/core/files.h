#pragma once

#include <functional>
#include <optional>

#include "engine/core/list.h"

namespace vq {

/// What a write must outlast.
enum class Durability {
    /// A power cut: the bytes and the rename are synced before the write returns.
    Synced,
    /// A power cut leaves the new file whole, or what was there before it: the bytes are synced before the rename,
    /// which is not, for a file that whoever reads it fetches again while it is missing, as a lesson's videos are.
    Whole,
    /// The end of the process only, for a file that holds nothing yet that would be lost: after a power cut it may be
    /// missing or empty, and whoever reads it makes it again.
    Unsynced,
};

/// Writes beside its target, which it replaces on `commit` only: a reader finds the old file or the new, whenever the
/// process ends. It makes missing directories. Every step throws a Fault when it fails.
class AtomicFile {
public:
    explicit AtomicFile(String path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Removes what was not committed.
    ~AtomicFile();

    void write(const void* data, size_t size);
    /// Where the bytes are until `commit`, so that they can be checked first.
    const String& temporaryPath() const { return temporaryPath_; }
    /// Syncs and renames, as far as `durability` asks.
    void commit(Durability durability = Durability::Synced);

private:
    String path_;
    String temporaryPath_;
    int descriptor_ = -1;
    bool isCommitted_ = false;
};

/// Whatever changes or reads a file throws a Fault when it fails; the questions do not.
struct Files {
    static bool exists(const String& path);
    static bool directoryExists(const String& path);
    /// -1 when there is no such file.
    static int64_t size(const String& path);
    /// The sorted names of the files and directories inside; none when it is missing.
    static List<String> namesIn(const String& directory);

    static String readText(const String& path);
    static Bytes readBytes(const String& path);
    static std::optional<String> tryReadText(const String& path);

    /// Through an AtomicFile.
    static void writeText(const String& path, StringView text, Durability durability = Durability::Synced);
    static void writeBytes(const String& path, const Bytes& bytes);
    /// The same for bytes that take a while to make, such as an encoded picture: `produce` runs on a thread of its
    /// own while the frames go on. Until the file is written `exists` finds it, and every other call that touches it or
    /// a directory above it waits for it. A failure is logged.
    static void writeLater(const String& path, std::function<std::string()> produce);
    /// Waits until every `writeLater` has written its file.
    static void finishWrites();
    static void copy(const String& from, const String& to);
    /// Replaces `to`.
    static void move(const String& from, const String& to);
    static void makeDirectory(const String& path);
    /// A file, or a directory with all it holds. Harmless when it is missing.
    static void remove(const String& path);
};

struct Paths {
    /// With exactly one slash between.
    static String join(StringView directory, StringView name);
    static String directoryOf(StringView path);
    static String fileName(StringView path);
    /// The file name without its extension.
    static String stem(StringView path);
    /// With its dot; "" when there is none.
    static String extension(StringView path);
    /// Whether a name from outside may be joined to a directory: not empty, no separator, not "." or "..".
    static bool isPlainName(StringView name);
};

/// Where the application keeps things.
struct Storage {
    /// The pupil's files: $XDG_DATA_HOME/velquin unless the command line names another.
    static const String& directory();
    static void setDirectory(String path);
    static String path(StringView name) { return Paths::join(directory(), name); }

    /// The directory that an XDG variable names, or else its usual place below the home directory.
    static String userDirectory(const char* variable, StringView belowHome);
    /// The directory above the program's own, which holds data/ and site/.
    static const String& installDirectory();
    /// Shipped files that are read by path: data/streaming.
    static String streamingDirectory();
    static void setStreamingDirectory(String path);
};

}  // namespace vq
