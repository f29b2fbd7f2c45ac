#pragma once

#include <string>
#include <string_view>

namespace vq {

/// A file that grows beside its target and takes its place only when whole. Failures throw `std::system_error`.
class PartialFile {
public:
    /// Makes the target's folder if it is missing.
    explicit PartialFile(std::string target);
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    /// Removes the file unless it was committed.
    ~PartialFile();

    const std::string& path() const { return path_; }
    void append(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail() const;

    std::string target_, path_;
    int descriptor_ = -1;
    bool committed_ = false;
};

}  // namespace vq
