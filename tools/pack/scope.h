#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "tools/pack/expression.h"

namespace vq::pack {

using Path = std::filesystem::path;

/// A lesson, a framework, common, the theme, the shell or the engine, as a holder of scene text.
struct Folder {
    std::string name;
    Path path;
    bool builtIn = false;  ///< its assets ship with the application, not in the lesson's package
    size_t rank = 0;       ///< its position in the scope
    std::map<std::string, Yaml> templates = {};
};

/// The folders in which one lesson's names are looked up, nearest first, with their templates and constants.
class Scope {
public:
    /// `own` comes first; the `frameworks` (a list of names) bring those that they build on.
    Scope(const Path& root, Folder own, const Yaml& frameworks, Problems& problems);
    Scope(const Scope&) = delete;

    const std::deque<Folder>& folders() const { return folders_; }
    const Folder& own() const { return folders_.front(); }
    const Folder* folder(const std::string& name) const;
    /// Whether the repository has such a framework, in this scope or not.
    bool isFramework(const std::string& name) const;
    Variables& constants() { return constants_; }
    Problems& problems() const { return problems_; }

    /// Null, and reported, if the file is not sound YAML.
    Yaml read(const Path& file, const Folder& folder);
    Yaml parse(const std::string& text, const std::string& fileName, const Folder& folder);
    /// The start of a file, for a message about the whole of it.
    Place placeOf(const Path& file, const Folder& folder);

    /// Adds the templates of a map to the folder in which they were written.
    void addTemplates(const Yaml& templates);
    /// "folder/name", or a bare name as seen from where it was written. Throws a Mistake.
    const Yaml& findTemplate(const Yaml& name) const;

private:
    void addFrameworks(const Path& root, const Yaml& names, std::vector<std::string>& open, std::vector<Folder>& order);
    std::string shownName(const Path& file) const;

    Path root_;
    Problems& problems_;
    std::vector<std::string> frameworkNames_;
    std::deque<Folder> folders_;
    std::deque<SourceFile> files_;
    Variables constants_;
};

/// The files below a directory, sorted, without hidden ones; none if it does not exist.
std::vector<Path> filesBelow(const Path& directory);
/// `folder/STEM.yaml` and `folder/STEM/*.yaml`, as far as they exist.
std::vector<Path> yamlFiles(const Path& folder, const std::string& stem);
/// Throws std::runtime_error.
std::string contentOf(const Path& file);

}  // namespace vq::pack
