/*
 * Packs the lessons that changed, then derives the server's lists and the application's data from
 * the notes of all requested lessons. Notes on disk are the link between the two halves: a lesson
 * may be packed in a forked process, whose memory is lost when it ends. A lesson or the built-in
 * package is skipped while the stamp in its notes equals a new one, made from the digests of the
 * folders that it depends on. folderDigests_ keeps those digests for one run, and written_
 * collects the paths that belong to the result, so that after a run without mistakes the rest can
 * be deleted.
 */
#include "tools/pack/site.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ostream>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/scene/scene_rules.h"
#include "engine/scene/shorthand.h"
#include "tools/pack/compiler.h"
#include "tools/pack/packed_lesson.h"

namespace vq::pack {
namespace {

namespace fs = std::filesystem;

/// The test tree of the content-delivery network and the developer's storage hold the same files.
const char* const serverTrees[] = {"360vr/KessaAssetBundle/test/test/morwicks", "morwicks"};

// Notes that are missing or do not parse give nullopt, which makes the lesson count as changed.
std::optional<PackedLesson> readNotes(const Path& file) {
    const std::optional<String> text = Files::tryReadText(file.string());
    try {
        return text ? std::optional(fromValue<PackedLesson>(Json::parse(*text))) : std::nullopt;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// Turns a shape into text, with its kind as a letter: kind 2 with count 3 starts with "C3".
// Element shapes follow recursively, and enum entries come with their values, so renumbering an
// enum changes the text too.
void describe(const ValueShape& shape, std::string& text) {
    text += char('A' + int(shape.kind)) + std::to_string(shape.count) + (shape.type ? shape.type->name() : "");
    if (shape.element) describe(shape.element(), text);
    if (!shape.names) return;
    for (const EnumNames::Entry& entry : shape.names().entries()) text += entry.name + std::to_string(entry.value);
}

/// All that scene text can tell of a class.
std::string signatureOf(const TypeInfo& type) {
    // The base class enters by name only.
    std::string text = type.qualifiedName() + ":" + (type.base() ? type.base()->qualifiedName() : "");
    for (const Field* field : type.fields()) describe(field->shape(), text.append(" ").append(field->name));
    for (const Operation* operation : type.operations()) {
        text.append(" ").append(operation->name);
        for (const auto parameter : operation->parameters) describe(parameter(), text);
    }
    return text;
}

/// The classes that belong to a folder. The engine's entry stands for all that are no lesson's or framework's.
std::string signaturesIn(const Path& folder, const Path& root) {
    // Built on the first call and kept for the process. A class whose home is "kit" is filed under
    // "kit" if frameworks/kit exists, and under "engine" if its home has no such folder and is not
    // content code.
    static const std::multimap<std::string, const TypeInfo*> byHome = [&] {
        std::multimap<std::string, const TypeInfo*> types;
        for (const TypeInfo* type : TypeInfo::all()) {
            const std::string home = homeOf(*type);
            const bool hasFolder = isContentCode(home) || (!home.empty() && fs::exists(root / "frameworks" / home));
            types.emplace(hasFolder ? home : "engine", type);
        }
        return types;
    }();
    // A set sorts the lines and drops repeated ones, so the digest does not depend on the order in
    // which classes are registered.
    std::set<std::string> lines;
    // Only the last part of the path is the key: lessons/e13/e131002001 looks up "e131002001".
    const auto [first, last] = byHome.equal_range(folder.filename().string());
    for (auto each = first; each != last; ++each) lines.insert(signatureOf(*each->second));
    if (folder.filename() == "engine") {
        for (const Shorthand& each : Shorthand::all())
            lines.insert(String(each.key) + each.component->name() + each.field);
        for (const Requirement& each : Requirement::all())
            lines.insert(String(each.component->name()) + each.required->name());
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The member pointer chooses the flag to filter by, so both lists share this code. If no lesson is
// open, the list is present but empty.
Value openList(const std::vector<PackedLesson>& lessons, bool PackedLesson::* isOpen) {
    Value entries = Value::list();
    for (const PackedLesson& lesson : lessons) {
        if (lesson.*isOpen) entries.add(Value().set("id", lesson.code()));
    }
    return Value().set("educontents", entries);
}

FileMap openLists(const std::vector<PackedLesson>& lessons) {
    return {{"educontents_open.json", Json::write(openList(lessons, &PackedLesson::open))},
            {"educontents_open_test.json", Json::write(openList(lessons, &PackedLesson::openInTests))}};
}

}  // namespace

Site::Site(Path root, Path output) : root_(std::move(root)), output_(std::move(output)) {}

std::vector<Path> Site::findLessons(const std::vector<std::string>& patterns) const {
    std::vector<Path> lessons;
    for (const String& series : Files::namesIn((root_ / "lessons").string())) {
        for (const String& code : Files::namesIn((root_ / "lessons" / series).string())) {
            const Path folder = root_ / "lessons" / series / code;
            const auto matches = [&](const std::string& pattern) { return matchesPattern(pattern, code); };
            // With any_of, a lesson that matches several patterns is still listed once. A folder
            // without lesson.yaml is not a lesson.
            if (std::ranges::any_of(patterns, matches) && fs::exists(folder / "lesson.yaml")) lessons.push_back(folder);
        }
    }
    return lessons;
}

bool Site::build(const std::vector<Path>& folders, int jobs, std::ostream& progress, std::ostream& mistakes) {
    // Digests of an earlier build() on the same object would hide edits made since.
    folderDigests_.clear();
    // Digests are taken before the sources are read, so that an edit during the run is seen by the next.
    builtInStamp();
    // The returned stamp is dropped; the call is made for the digests that it leaves in
    // folderDigests_, which forked processes inherit.
    stampOf(std::vector<std::string>(folders.begin(), folders.end()));
    std::vector<Path> changed = folders;
    std::erase_if(changed, [&](const Path& folder) { return isUpToDate(folder); });
    const bool lessonsAreSound = packChanged(changed, jobs, progress, mistakes);

    // Packing in this process has already put the packages' paths here. Left in, they would make
    // writeServerFiles() report each lesson as clashing with itself; it enters them again from the
    // notes.
    written_.clear();
    std::vector<PackedLesson> lessons;
    for (const Path& folder : folders) {
        // A lesson that just failed can still have its earlier notes, and then stays in the lists
        // as it was.
        if (auto notes = readNotes(notesOf(folder.filename()))) lessons.push_back(std::move(*notes));
    }
    const std::string clashes = writeServerFiles(lessons);
    const std::string ownMistakes = clashes + writeShippedFiles(lessons) + packBuiltIn(lessons);
    mistakes << ownMistakes;
    // Returns before the clean-up: a lesson without readable notes has no paths in written_, so
    // its files would be deleted as leftovers.
    if (!lessonsAreSound || !ownMistakes.empty()) return false;
    removeLeftovers();
    progress << "Packed " << changed.size() << " of " << folders.size() << " lessons" << std::endl;
    return true;
}

Path Site::notesOf(const std::string& name) const { return output_ / "pack_notes" / (name + ".json"); }

std::string Site::stampOf(const std::vector<std::string>& folders) {
    std::string stamp;
    for (const std::string& folder : folders) {
        // A folder shared by many lessons is read once in a run; later calls find its digest in
        // the map.
        const auto [digest, isNew] = folderDigests_.try_emplace(folder);
        if (isNew) {
            std::string text = signaturesIn(folder, root_);
            // The packer's own code, the painter of the pictures that stand in for missing files, which the packer
            // encodes into the stand-ins of videos, and the media code that paints their clock and encodes them,
            // change what is packed.
            const bool codeCounts = folder.ends_with("tools/pack") || folder.ends_with("engine/render/stand_in") ||
                                    folder.ends_with("engine/media");
            for (const Path& file : filesBelow(folder)) {
                const bool isCode = file.extension() == ".h" || file.extension() == ".cpp";
                // Elsewhere code counts only through the signatures above: a new field that scene
                // text can set changes the digest, an edited method body does not.
                if (isCode && !codeCounts) continue;
                // The path is part of the text, so renaming a file changes the digest even if its
                // content stays.
                text += file.string() + sha256Of(contentOf(file));
            }
            digest->second = sha256Of(text);
        }
        stamp += digest->second;
    }
    return sha256Of(stamp);
}

std::string Site::stampOf(const PackedLesson& lesson) {
    // These are the folders noted at the last packing. A changed list of frameworks still shows,
    // because lesson.yaml lies in the lesson's folder, which is one of them.
    std::vector<std::string> folders = lesson.folders.storage();
    folders.push_back(root_ / "tools/pack");
    folders.push_back(root_ / "engine/render/stand_in");
    folders.push_back(root_ / "engine/media");
    return stampOf(folders);
}

std::string Site::builtInStamp() {
    return stampOf({root_ / "shell", root_ / "common", root_ / "theme", root_ / "engine", root_ / "tools/pack"});
}

bool Site::isUpToDate(const Path& lesson) {
    const std::optional<PackedLesson> notes = readNotes(notesOf(lesson.filename()));
    if (!notes || notes->stamp != stampOf(*notes)) return false;
    // Only the presence of the outputs is checked, not their content. Deleting one is enough to
    // have the lesson packed again.
    return std::ranges::all_of(notes->outputs, [&](const auto& output) {
        return fs::exists(output_ / "site" / packageDirectory / output.key);
    });
}

bool Site::packChanged(const std::vector<Path>& lessons, int jobs, std::ostream& progress, std::ostream& mistakes) {
    bool isSound = true;
    size_t done = 0;
    const auto finish = [&](const Path& lesson, bool succeeded) {
        isSound &= succeeded;
        progress << "[" << ++done << "/" << lessons.size() << "] " << lesson.filename().string()
                 << (succeeded ? "" : " failed") << std::endl;
    };
    const auto pack = [&](const Path& lesson) {
        const std::string text = packOne(lesson);
        // The flush matters in a forked process, which ends by _exit and would lose what is still
        // buffered.
        mistakes << text << std::flush;
        return text.empty();
    };
    // Processes, not threads: checking a scene makes the engine's objects, which belong to one thread.
    std::map<pid_t, Path> running;
    const auto awaitOne = [&] {
        int status = 0;
        // If wait() returns -1 or a process that was not started here, the node is empty and the
        // calling loop tries again.
        const auto worker = running.extract(wait(&status));
        if (!worker) return;
        if (WIFSIGNALED(status))
            mistakes << worker.mapped().string() << ": packing ended by signal " << WTERMSIG(status) << "\n";
        // The status is zero only after a normal exit with code 0; both exit code 1 and a signal
        // make it nonzero.
        finish(worker.mapped(), status == 0);
    };
    for (const Path& lesson : lessons) {
        while (std::cmp_greater_equal(running.size(), std::max(jobs, 1))) awaitOne();
        // One job takes the same path as a failed fork(): -1 leads to packing in this process.
        const pid_t worker = jobs > 1 ? fork() : -1;
        // _exit skips static destructors and exit handlers, and does not flush the stdio buffers
        // copied from the parent, which would print their text twice.
        if (worker == 0) _exit(pack(lesson) ? 0 : 1);
        if (worker > 0) {
            running.emplace(worker, lesson);
        } else {
            finish(lesson, pack(lesson));
        }
    }
    while (!running.empty()) awaitOne();
    return isSound;
}

std::string Site::packOne(const Path& folder) {
    const std::string directory = String("site/") + packageDirectory + "/";
    const Path notes = notesOf(folder.filename());
    Problems problems;
    try {
        Map<String, String> present;
        const PackedLesson before = readNotes(notes).value_or(PackedLesson());
        // An output that has vanished is left out, so that packLesson() does not count on a file
        // that is no longer there.
        for (const auto& [path, digest] : before.outputs) {
            if (fs::exists(output_ / (directory + path))) present.set(path, digest);
        }
        Lesson lesson(root_, folder, problems);
        FileMap files;
        // A stand-in video already there is painted again once its painter or its encoder has changed.
        PackedLesson packed = packLesson(lesson, false, present, files,
                                         stampOf({root_ / "engine/render/stand_in", root_ / "engine/media"}));
        // Nothing has been written yet, so a lesson with mistakes keeps its old package and its
        // old notes.
        if (!problems.empty()) return problems.text();
        fs::remove(notes);  // they would vouch for files that are half replaced
        for (const auto& [path, bytes] : files) write(directory + path, bytes);
        // Uses the folders that packLesson() has just noted, with digests that for the folders
        // known at the start date from before the sources were read.
        packed.stamp = stampOf(packed);
        // Comes last: if a write above fails, no notes remain and the next run packs the lesson
        // again.
        Files::writeText(notes.string(), Json::write(toValue(packed)));
        return "";
    } catch (const std::exception& error) {
        // Mistakes collected before the exception are kept and come first.
        return problems.text() + folder.string() + ": " + error.what() + "\n";
    }
}

std::string Site::packBuiltIn(const std::vector<PackedLesson>& lessons) {
    std::string stamp = builtInStamp();
    // The package holds marker datasets' names and pictures taken from the lessons, so a change in
    // any lesson's stamp makes it out of date.
    for (const PackedLesson& lesson : lessons) stamp += lesson.stamp;
    stamp = sha256Of(stamp);
    const Path notes = notesOf("builtin");
    // These notes are the bare stamp, not JSON. A missing file gives an empty optional, which
    // equals no string.
    if (Files::tryReadText(notes.string()) == stamp && fs::exists(output_ / "data/builtin")) return "";

    Problems problems;
    Scope scope(root_, Folder{"shell", root_ / "shell", true}, {}, problems);
    const Place place = scope.placeOf(root_ / "shell", scope.own());
    Compiler compiler(scope);
    // Lessons may share a dataset; the set names it once and in a fixed order.
    std::set<std::string> datasets;
    for (const PackedLesson& lesson : lessons) {
        for (const PackedMarker& marker : lesson.markers) datasets.insert(marker.dataset);
        for (const CataloguePicture& picture : lesson.pictures) {
            const TypeInfo* type = TypeInfo::find(picture.type);
            // A picture whose type is not known to this program is left out.
            if (type)
                compiler.assets().add({type, picture.path, &scope.own(), place, {}, picture.file, picture.fields});
        }
    }
    Yaml names = Yaml::list(place);
    for (const std::string& name : datasets) names.items.push_back(Yaml::scalar(name, place));
    // Must be set before compiling, as the shell's scenes can loop over it, for example with "for
    // name in datasets".
    scope.constants().set("datasets", names);

    // Start and Main hold places 0 and 1 whether or not the shell has text for them.
    PackageSource package{"builtin", "", {{"Start", {}}, {"Main", {}}}};
    for (const Path& file : yamlFiles(root_ / "shell", "scenes")) {
        const std::string stem = file.stem().string();
        // "start" gives 0 and "main" 1. Any other stem gives the current size, so a first
        // "credits" gets 2 and the next line appends its scene.
        const size_t index = stem == "start" ? 0 : stem == "main" ? 1 : package.scenes.size();
        if (index == package.scenes.size()) package.scenes.push_back({stem, {}});
        package.scenes[index].text = scope.read(file, scope.own());
    }
    const std::vector<FileMap> files = compiler.compile({package}, Compiler::Purpose::BuiltIn);
    if (!problems.empty()) return problems.text();
    write("data/builtin", zipOf(files.front()));
    // Written after the package, so an interrupted run does not leave a matching stamp without it.
    Files::writeText(notes.string(), stamp);
    return "";
}

std::string Site::writeShippedFiles(const std::vector<PackedLesson>& lessons) {
    Value records = Value::list();
    for (const PackedLesson& lesson : lessons) records.add(lesson.record);
    FileMap files = datasetsOf(lessons);
    // merge() leaves entries whose path is already in `files` untouched.
    files.merge(openLists(lessons));
    files["educontents_info.json"] = Json::write(Value().set("educontents", records), 1);
    files["setting.json"] = Json::write(Value().set("tutorial", "true").set("device", "device").set("network", "wifi"));

    // A set, so a framework used by several lessons contributes its streaming files once.
    std::set<Path> folders = {root_ / "shell", root_ / "common", root_ / "theme"};
    for (const PackedLesson& lesson : lessons) folders.insert(lesson.folders.begin(), lesson.folders.end());
    // Mistakes do not stop the writing below; they are returned and make the whole build fail.
    const std::string mistakes = addStreamingFiles(folders, files);
    for (const auto& [path, bytes] : files) write("data/streaming/" + path, bytes);
    return mistakes;
}

std::string Site::writeServerFiles(const std::vector<PackedLesson>& lessons) {
    const Path site = output_ / "site";
    std::string mistakes;
    Value sizes = Value::map();
    for (const PackedLesson& lesson : lessons) {
        sizes.set(lesson.code(), lesson.size);
        for (const auto& output : lesson.outputs) {
            // The insertion fails if an earlier lesson has claimed the path. If two lessons both
            // make common/extra, the message names the later one.
            if (written_.insert(site / packageDirectory / output.key).second) continue;
            // The first noted folder is the lesson's own.
            mistakes += lesson.folders[0] + "/lesson.yaml:1: another lesson also makes " + output.key + "\n";
        }
    }
    const Value history = Value::list({Value().set("version", Application::version)});
    write("site/360vr/app/version/version_manage.json", Json::write(Value().set("version_history", history)));

    fs::create_directories(site / packageDirectory);
    const auto linkToPackages = [&](const Path& link) {
        written_.insert(link);
        // An existing link is kept, since creating it again would throw. The target is relative:
        // site/uploads points to 360vr/KessaAssetBundle/android, and site/morwicks/android to the
        // same path with "../" in front.
        if (!fs::is_symlink(link))
            fs::create_symlink((site / packageDirectory).lexically_relative(link.parent_path()), link);
    };
    for (const std::string tree : serverTrees) {
        write("site/" + tree + "/content_volume/total_content_volume.json", Json::write(sizes));
        for (const auto& [name, text] : openLists(lessons)) write("site/" + tree + "/open_json_data/" + name, text);
        linkToPackages(site / tree / "android");
    }
    linkToPackages(site / "uploads");
    return mistakes;
}

void Site::write(const std::string& path, const std::string& bytes) {
    const Path file = output_ / path;
    // Recorded even if the bytes are unchanged, or removeLeftovers() would delete the file.
    written_.insert(file);
    if (Files::tryReadText(file.string()) != bytes) Files::writeText(file.string(), bytes);
}

void Site::removeLeftovers() const {
    for (const char* directory : {"site", "data/streaming"}) {
        // filesBelow() returns a finished list, so deleting does not disturb a directory
        // iteration.
        for (const Path& file : filesBelow(output_ / directory)) {
            if (written_.contains(file)) continue;
            std::error_code notEmpty;
            // After the file, its parents go too, as long as they are empty: removing a directory
            // that still has entries fails and ends the loop. For a last file in
            // android/m211001001/markers, this removes markers and m211001001, then stops at
            // android, to which the links point.
            for (Path each = file; fs::remove(each, notEmpty);) {
                each = each.parent_path();
                if (each == output_ / "site" / packageDirectory) break;
            }
        }
    }
}

}  // namespace vq::pack
