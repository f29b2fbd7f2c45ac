#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

struct zip;

namespace vq {

/// Why a package cannot be used.
struct BadPackage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A zip file from an untrusted source. Opening checks every name, size and checksum, in constant memory, and throws
/// BadPackage. Nothing is ever unpacked to disk.
class Archive {
public:
    /// The file may be replaced or deleted afterwards.
    static std::shared_ptr<Archive> fromFile(const std::string& path);
    static std::shared_ptr<Archive> fromBytes(std::string bytes);

    ~Archive();

    bool has(const std::string& name) const { return entries_.contains(name); }
    /// Throws BadPackage if the entry is missing or longer than `limit` bytes. Any thread may call it.
    std::string read(const std::string& name, uint64_t limit = UINT64_MAX) const;

    /// Whether the name is a relative path that stays inside its folder.
    static bool isSafeName(const std::string& name);

private:
    struct Entry {
        uint64_t index;
        uint64_t size;
    };

    Archive() = default;
    void check(uint64_t packedSize);
    void unpack(const std::string& name, const Entry& entry, std::string* into) const;

    std::string bytes_;
    zip* zip_ = nullptr;
    std::map<std::string, Entry> entries_;
    mutable std::mutex mutex_;
};

}  // namespace vq
