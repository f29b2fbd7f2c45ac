/*
 * Opens a zip from a path or from bytes in memory, vets it whole, then hands out entries by name.
 * Both ways of opening end in `check`, which fills the table that `read` searches, so no caller
 * receives an archive that failed it. All decompression goes through `unpack`, which either tests
 * an entry or collects its bytes.
 */
#include "engine/scene/archive.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace vq {
namespace {

constexpr zip_int64_t mostEntries = 50'000;
constexpr int deepestFolder = 16;
// An archive may unpack to this much, and to so many times its own size on top.
constexpr uint64_t freeUnpackedBytes = 64 << 20;
constexpr uint64_t greatestGrowth = 20;

[[noreturn]] void fail(zip_error_t& error) {
    // Copied first, since the message belongs to the error that is released next.
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw BadPackage(text);
}

}  // namespace

std::shared_ptr<Archive> Archive::fromFile(const std::string& path) {
    std::error_code failure;
    const uint64_t size = std::filesystem::file_size(path, failure);
    if (failure) throw BadPackage(failure.message());

    std::shared_ptr<Archive> archive(new Archive);
    int code = 0;
    archive->zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive->zip_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        fail(error);
    }
    archive->check(size);
    return archive;
}

std::shared_ptr<Archive> Archive::fromBytes(std::string bytes) {
    std::shared_ptr<Archive> archive(new Archive);
    // libzip reads this buffer in place and does not own it (the 0 below), so the bytes move to
    // their final home first and must stay unchanged while `zip_` is open.
    archive->bytes_ = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &error);
    if (source) archive->zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive->zip_) {
        // Opening takes over the source only when it succeeds; after a failure it is still ours to
        // free.
        zip_source_free(source);
        fail(error);
    }
    archive->check(archive->bytes_.size());
    return archive;
}

Archive::~Archive() {
    if (zip_) zip_discard(zip_);
}

bool Archive::isSafeName(const std::string& name) {
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    if (std::ranges::count(name, '/') > deepestFolder) return false;
    // The added slashes make the searches cover both ends: an empty name gives "//", "a/" gives
    // "/a//" and ".." gives "/../", all refused, while "..a" passes.
    const std::string path = "/" + name + "/";
    return std::ranges::none_of(std::initializer_list{"//", "/./", "/../"},
                                [&](const char* part) { return path.find(part) != std::string::npos; });
}

void Archive::check(uint64_t packedSize) {
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    if (count > mostEntries) throw BadPackage("it holds too many files");
    // A 1 MiB archive may state 64 + 20 * 1 = 84 MiB for all entries together. Comparing before
    // subtracting keeps the rest from wrapping below zero.
    uint64_t allowance = freeUnpackedBytes + greatestGrowth * packedSize;
    for (uint64_t index = 0; index < uint64_t(count); ++index) {
        zip_stat_t status;
        if (zip_stat_index(zip_, index, ZIP_FL_ENC_RAW, &status) != 0) throw BadPackage(zip_strerror(zip_));
        if (!isSafeName(status.name)) throw BadPackage("it holds a file with an unsafe name");
        if (status.size > allowance) throw BadPackage("it is too large when unpacked");
        allowance -= status.size;
        if (!entries_.emplace(status.name, Entry{index, status.size}).second) throw BadPackage("it holds a file twice");
    }
    // Starts only once all the stated sizes have fitted the allowance.
    for (const auto& [name, entry] : entries_) unpack(name, entry, nullptr);
}

std::string Archive::read(const std::string& name, uint64_t limit) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) throw BadPackage("it lacks " + (isSafeName(name) ? name : "a file"));
    if (entry->second.size > limit) throw BadPackage(name + " is too large");
    std::string bytes;
    bytes.reserve(entry->second.size);
    unpack(name, entry->second, &bytes);
    return bytes;
}

void Archive::unpack(const std::string& name, const Entry& entry, std::string* into) const {
    // Threads share one zip handle, so they take turns. Declared before `file`, the lock still
    // holds while that closes.
    const std::lock_guard lock(mutex_);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_, entry.index, 0), zip_fclose);
    if (!file) throw BadPackage(name + ": " + zip_strerror(zip_));
    char buffer[32 << 10];
    uint64_t total = 0;
    // At exactly the stated size one more read must follow, as libzip compares the checksum on
    // reaching the end: 100 bytes take a read of 100, then one of 0. Longer data stops the loop at
    // the first read past the size and fails below.
    while (total <= entry.size) {
        const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
        if (count < 0) throw BadPackage(name + ": " + zip_file_strerror(file.get()));
        if (count == 0) break;
        total += uint64_t(count);
        if (into) into->append(buffer, size_t(count));
    }
    if (total != entry.size) throw BadPackage(name + " is not of its stated size");
}

}  // namespace vq
