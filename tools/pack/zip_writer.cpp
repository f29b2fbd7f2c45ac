/*
 * Packs files into a zip archive held in memory, and describes a finished package as text. Entries
 * go in by the map's sorted order and share one fixed modification time, so neither insertion
 * order nor the clock affects the result.
 */
#include "tools/pack/zip_writer.h"

#include <fmt/core.h>
#include <openssl/sha.h>
#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace vq::pack {
namespace {

/// Zip stores local time, so the moment is given in local time too.
std::time_t fixedTime() {
    // Years count from 1900 and the month stays 0, so this is noon on 1 January 2000; -1 lets
    // mktime work out daylight saving.
    std::tm noon = {};
    noon.tm_year = 100;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

void add(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The last 0 leaves the bytes with the caller. They are read only in zip_close, so they must
    // stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source once it is added, so only a failed add frees it here.
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error("cannot pack " + name + ": " + zip_strerror(archive));
    }
    zip_file_set_mtime(archive, zip_uint64_t(index), fixedTime(), 0);
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
}

}  // namespace

std::string zipOf(const FileMap& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error("cannot start a zip file");
    // The open archive took over the first reference; this second one keeps the buffer readable
    // after zip_close.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : files) add(archive.get(), name, bytes);
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // closing has freed it

    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) != 0 || zip_source_open(memory.get()) != 0) {
        throw std::runtime_error("cannot read a zip file back");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

std::string sha256Of(std::string_view bytes) {
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
    std::string text;
    // Padding keeps two digits per byte, so 10 gives "0a" and the text has 64 characters.
    for (const uint8_t byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

std::string manifestOf(const std::string& name, std::string_view package) {
    return fmt::format("package: {}\nsize: {}\nsha256: {}\n", name, package.size(), sha256Of(package));
}

}  // namespace vq::pack
