#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vq::pack {

struct PackedLesson;

/// Everything that is derived from the sources: `site/`, the tree that a content server serves, and `data/`, which
/// ships with the application. What is up to date is not packed again.
class Site {
public:
    using Path = std::filesystem::path;

    /// `root` is the repository; `site/`, `data/` and the packer's notes go below `output`.
    Site(Path root, Path output);

    /// The lesson folders whose code matches one of the patterns, in the order of their codes.
    std::vector<Path> findLessons(const std::vector<std::string>& patterns) const;

    /// Packs these lessons, `jobs` at a time, then the application's data, and removes what other lessons left.
    /// With more than one job it forks, so the caller must have no other threads. False if there were mistakes.
    bool build(const std::vector<Path>& lessons, int jobs, std::ostream& progress, std::ostream& mistakes);

    /// Where a lesson's packages and videos lie, below `site/`.
    static constexpr const char* packageDirectory = "360vr/KessaAssetBundle/android";

private:
    Path notesOf(const std::string& name) const;
    bool isUpToDate(const Path& lesson);
    std::string stampOf(const std::vector<std::string>& folders);
    std::string stampOf(const PackedLesson& lesson);
    std::string builtInStamp();
    bool packChanged(const std::vector<Path>& lessons, int jobs, std::ostream& progress, std::ostream& mistakes);
    /// These return the mistakes.
    std::string packOne(const Path& folder);
    std::string packBuiltIn(const std::vector<PackedLesson>& lessons);
    std::string writeShippedFiles(const std::vector<PackedLesson>& lessons);
    std::string writeServerFiles(const std::vector<PackedLesson>& lessons);
    /// `path` is below the output directory. An unchanged file keeps its date.
    void write(const std::string& path, const std::string& bytes);
    void removeLeftovers() const;

    Path root_;
    Path output_;
    std::map<std::string, std::string> folderDigests_;
    std::set<Path> written_;
};

}  // namespace vq::pack
