/*
 * Orders the folders in which a lesson's names are looked up, reads their YAML and resolves
 * template names. The constructor fixes the order first, then gives each folder its rank while it
 * reads constants and templates from the farthest folder to the nearest. Each parsed document is
 * tied to the folder that it came from, so the place of a name tells at which rank its lookup
 * starts. Those ties are pointers into folders_ and files_, which are deques because appending to
 * a deque leaves its elements where they are.
 */
#include "tools/pack/scope.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/pack/expansion.h"

namespace vq::pack {

namespace fs = std::filesystem;

Scope::Scope(const Path& root, Folder own, const Yaml& frameworks, Problems& problems)
    : root_(root), problems_(problems) {
    std::error_code missing;
    // With the error code, a repository without this directory gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(root / "frameworks", missing)) {
        frameworkNames_.push_back(entry.path().filename().string());
    }
    folders_.push_back(std::move(own));
    std::vector<std::string> open;
    std::vector<Folder> basesFirst;
    addFrameworks(root, frameworks, open, basesFirst);
    // Bases were collected before what builds on them, from the last listed name to the first, so
    // reversing gives nearest first. For [a, b], where both build on c, the order collected is c,
    // b, a and the scope reads a, b, c.
    folders_.insert(folders_.end(), basesFirst.rbegin(), basesFirst.rend());
    for (const char* name : {"common", "theme", "engine"}) folders_.push_back({name, root / name, true});

    for (size_t rank = folders_.size(); rank-- > 0;) {
        Folder& folder = folders_[rank];
        folder.rank = rank;
        // An empty path would make the lookups below relative to the working directory.
        if (folder.path.empty()) continue;
        for (const Path& file : yamlFiles(folder.path, "constants")) {
            problems.attempt([&] { define(read(file, folder), constants_, problems); });
        }
        for (const Path& file : yamlFiles(folder.path, "templates")) {
            problems.attempt([&] { addTemplates(read(file, folder)); });
        }
    }
}

void Scope::addFrameworks(const Path& root, const Yaml& names, std::vector<std::string>& open,
                          std::vector<Folder>& order) {
    std::vector<const Yaml*> listed = names.flattened();
    std::ranges::reverse(listed);
    for (const Yaml* name : listed) {
        const Path path = root / "frameworks" / name->text;
        if (!isFramework(name->text)) {
            problems_.report(name->place,
                             "unknown framework " + inQuotes(name->text) + suggestion(name->text, frameworkNames_));
        } else if (std::ranges::count(open, name->text) > 0) {
            // `open` is the chain of frameworks being expanded. If a builds on b and b on a, the
            // chain is [a, b] when a comes up again; reporting it here also ends the recursion.
            problems_.report(name->place, "the framework " + inQuotes(name->text) + " builds on itself");
        } else if (std::ranges::count(order, name->text, &Folder::name) == 0) {
            open.push_back(name->text);
            if (fs::exists(path / "framework.yaml")) {
                // The document is tied to own(), since the framework's Folder is not yet in
                // folders_ and could not be pointed to.
                addFrameworks(root, read(path / "framework.yaml", own()).take("frameworks"), open, order);
            }
            open.pop_back();
            order.push_back({name->text, path});
        }
    }
}

const Folder* Scope::folder(const std::string& name) const {
    const auto found = std::ranges::find(folders_, name, &Folder::name);
    return found == folders_.end() ? nullptr : &*found;
}

bool Scope::isFramework(const std::string& name) const { return std::ranges::count(frameworkNames_, name) > 0; }

std::string Scope::shownName(const Path& file) const {
    const std::string relative = file.lexically_relative(root_).string();
    // A file outside the root, whose relative path is empty or starts with "..", is shown by its
    // full path.
    return relative.empty() || relative.starts_with("..") ? file.string() : relative;
}

Yaml Scope::read(const Path& file, const Folder& folder) { return parse(contentOf(file), shownName(file), folder); }

Yaml Scope::parse(const std::string& text, const std::string& fileName, const Folder& folder) {
    Yaml document;
    // The place is set before parsing, so a document that fails to parse is still null but can be
    // named in messages.
    document.place = {&files_.emplace_back(fileName, &folder), 1};
    problems_.attempt([&] { document = Yaml::parse(text, document.place.file); });
    return document;
}

Place Scope::placeOf(const Path& file, const Folder& folder) {
    return {&files_.emplace_back(shownName(file), &folder), 1};
}

void Scope::addTemplates(const Yaml& templates) {
    for (const Yaml::Entry& entry : templates.asMap()) {
        // Goes through the rank because the source file holds a pointer to a const Folder. The
        // rank must therefore be set before any template is added.
        const auto [known, added] = folders_[entry.place.file->folder->rank].templates.emplace(entry.key, entry.value);
        // The first definition stays. A repetition with an equal value passes silently, a
        // different one is reported.
        if (added || known->second == entry.value) continue;
        problems_.report(entry.place, "the template " + inQuotes(entry.key) + " is already defined at " +
                                          known->second.place.text());
    }
}

const Yaml& Scope::findTemplate(const Yaml& name) const {
    const size_t slash = name.asText().find('/');
    const bool qualified = slash != std::string::npos;
    const std::string bare = name.text.substr(qualified ? slash + 1 : 0);
    const Folder* first = qualified ? folder(name.text.substr(0, slash)) : name.place.file->folder;
    if (!first) {
        throw Mistake{name.place, "unknown template " + inQuotes(name.text) + ": " +
                                      inQuotes(name.text.substr(0, slash)) + " is none of this lesson's frameworks"};
    }
    std::vector<std::string> known;
    // A qualified name searches one folder, a bare one the writer's folder and those after it.
    // With the lesson at 0, kit at 1 and common at 2, a bare name written in kit is sought in 1
    // and 2, so a framework does not pick up a lesson's template.
    for (size_t rank = first->rank; rank < (qualified ? first->rank + 1 : folders_.size()); ++rank) {
        const auto& templates = folders_[rank].templates;
        if (const auto found = templates.find(bare); found != templates.end()) return found->second;
        for (const auto& entry : templates) known.push_back(entry.first);
    }
    throw Mistake{name.place, "unknown template " + inQuotes(name.text) + suggestion(bare, known)};
}

std::vector<Path> filesBelow(const Path& directory) {
    std::vector<Path> files;
    if (!fs::is_directory(directory)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps whatever depends on the sequence of
    // files repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<Path> yamlFiles(const Path& folder, const std::string& stem) {
    std::vector<Path> files = filesBelow(folder / stem);
    std::erase_if(files, [](const Path& file) { return file.extension() != ".yaml"; });
    if (const Path single = folder / (stem + ".yaml"); fs::exists(single)) files.insert(files.begin(), single);
    return files;
}

std::string contentOf(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    // For an empty file this sets the failbit of `bytes`, which does no harm, as str() still
    // returns an empty string.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace vq::pack
