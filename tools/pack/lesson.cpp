/*
 * Reads a lesson's `lesson.yaml` into the lists and the catalogue record that the packer works
 * from. The constructor runs the whole reading, and its order matters: the frameworks come first
 * because the scope is built with them, then markers before the record, the record before the
 * pictures, and further packages before the lesson's own scenes. Sections are taken out of one
 * shared description as they are read. The helpers throw a mistake and the nearest `attempt`
 * catches it, so the parts after it are still read.
 */
#include "tools/pack/lesson.h"

#include <algorithm>
#include <cmath>

#include "engine/media/video_clip.h"
#include "tools/pack/expansion.h"

namespace vq::pack {
namespace {

namespace fs = std::filesystem;

struct RecordMember {
    const char* name;
    const char* fallback;  ///< null if the lesson must give it
};

// Gives the order of the record after its "id" and also the names allowed in the file, so a member
// added here is accepted, defaulted and put in the record without further changes.
constexpr RecordMember recordMembers[] = {
    {"school", "초등"},   {"grade", nullptr}, {"semester", nullptr}, {"subject", nullptr},  {"topic", nullptr},
    {"devtype", nullptr}, {"plantype", ""},   {"description", ""},   {"company", "모리센"}, {"subtype", "교과"},
    {"unit", ""},         {"memory", ""},     {"guide", "X"},        {"armarker", "X"},     {"aservice", "O"},
    {"iservice", "O"},    {"bundle", ""},     {"year", ""},          {"developer", ""},
};

void allowOnly(const Yaml& map, const std::vector<std::string>& keys, Problems& problems) {
    for (const Yaml::Entry& entry : map.asMap()) {
        if (std::ranges::count(keys, entry.key) > 0) continue;
        problems.report(entry.place, "unknown key " + inQuotes(entry.key) + suggestion(entry.key, keys));
    }
}

// A key written without a value counts as absent: `unit:` gives the fallback.
std::string textOr(const Yaml& map, const char* key, const std::string& fallback) {
    const Yaml* value = map.find(key);
    return value && !value->isNull() ? value->asText() : fallback;
}

double positiveOr(const Yaml& map, const char* key, double fallback) {
    const Yaml* value = map.find(key);
    if (!value) return fallback;
    if (value->asNumber() <= 0) value->reject("a number above 0");
    return value->asNumber();
}

// Returns its argument, not a copy: when a temporary is passed, as for a marker's dataset, the
// result must be copied within the same expression.
const std::string& plainName(const std::string& name, Place place) {
    if (!isPlainName(name)) throw Mistake{place, inQuotes(name) + " cannot be the name of a file"};
    return name;
}

/// A plain text stands for `{caption: text}`.
Yaml captioned(const Yaml& value) {
    if (!value.isScalar()) return value;
    Yaml map = Yaml::map(value.place);
    map.set("caption", value);
    return map;
}

}  // namespace

// The ban on a leading dot also rules out "." and "..": "a.b" passes, while "..", ".x" and "a/b"
// do not.
bool isPlainName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string::npos;
}

Lesson::Lesson(const Path& root, const Path& folder, Problems& problems) : code(folder.filename().string()) {
    const Path file = folder / "lesson.yaml";
    const SourceFile firstReading{file.lexically_proximate(root).string()};
    Yaml frameworks;
    // After a mistake here the frameworks stay empty and the scope is built without them.
    problems.attempt([&] { frameworks = Yaml::parse(contentOf(file), &firstReading).take("frameworks"); });
    if (!frameworks.items.empty() && frameworks.items.back().place.line != frameworks.place.line) {
        problems.report(frameworks.place, "write the frameworks on one line: frameworks: [a, b]");
    }
    scope = std::make_unique<Scope>(root, Folder{code, folder}, frameworks, problems);

    Yaml description = expand(scope->read(file, scope->own()), scope->constants(), problems);
    // Goes before the check of the keys: it takes out `use`, which is not among the allowed ones,
    // and lets keys that come from a template be checked as well.
    problems.attempt([&] { addTemplateKeys(description); });
    std::vector<std::string> keys = {"frameworks", "open",   "thumbnail", "previews",     "markers",
                                     "videos",     "scenes", "packages",  "sortingLayers"};
    for (const RecordMember& member : recordMembers) keys.push_back(member.name);
    problems.attempt([&] { allowOnly(description, keys, problems); });

    // Must be element 0 before `readPackage` appends the others; layers and scenes are filled in
    // below through `packages[0]`.
    packages.push_back({code, code, {}});
    const auto readEach = [&](const char* key, void (Lesson::*read)(const Yaml::Entry&)) {
        const Yaml section = description.take(key);
        // With two layers of `attempt`, the inner one gives up a single faulty entry and the outer
        // one a section that is no map.
        problems.attempt([&] {
            for (const Yaml::Entry& entry : section.asMap()) problems.attempt([&] { (this->*read)(entry); });
        });
    };
    readEach("markers", &Lesson::readMarker);
    readEach("videos", &Lesson::readVideo);
    readEach("packages", &Lesson::readPackage);
    readRecord(description);
    readPictures(description);
    problems.attempt([&] {
        const Yaml layers = description.take("sortingLayers");
        if (layers.isNull()) return;
        if (!layers.isList()) throw Mistake{layers.place, "list the sorting layers, lowest first: [Main, PopUp]"};
        for (const Yaml& layer : layers.items)
            packages[0].sortingLayers.push_back(plainName(layer.asText(), layer.place));
    });
    problems.attempt([&] {
        // Without `scenes`, the files in the scene folder are used, less those that a further
        // package has claimed; with it, just the ones it names. An empty result is a mistake only
        // in the first case.
        const Yaml scenes = description.take("scenes");
        packages[0].scenes = scenes.isNull() ? unlistedScenes() : readScenes(scenes);
        if (packages[0].scenes.empty() && scenes.isNull()) throw Mistake{description.place, "the lesson has no scene"};
    });
}

// The name must be "id" or one of `recordMembers`, and `readRecord` must have run, since the
// search result is followed directly.
const std::string& Lesson::member(const std::string& name) const {
    return std::ranges::find(record, name, [](const auto& member) { return member.first; })->second;
}

Path Lesson::mediaFile(const std::string& name) const {
    // Earlier folders win, and the search ends at the first built-in one. "thumbnail" finds
    // thumbnail.png by its stem, "thumbnail.png" by its full name.
    for (const Folder& folder : scope->folders()) {
        if (folder.builtIn) break;
        for (const Path& file : filesBelow(folder.path / "media")) {
            if (file.filename() == name || file.stem() == name) return file;
        }
    }
    return {};
}

void Lesson::addTemplateKeys(Yaml& description) {
    const Yaml uses = description.take("use");
    for (const Yaml* name : uses.flattened()) {
        const Yaml text = expand(scope->findTemplate(*name), scope->constants(), scope->problems());
        for (const Yaml::Entry& entry : text.asMap()) {
            // Keys already there win, so the lesson goes before its templates and an earlier
            // template before a later one. A value is taken whole; two maps under one key are not
            // merged.
            if (!description.find(entry.key)) description.set(entry.key, entry.value);
        }
    }
}

void Lesson::readRecord(Yaml& description) {
    Problems& problems = scope->problems();
    // The value goes into the description, where the loop below finds it before it turns to the
    // table's fallback. Without `school`, the code "m12" gives "중등" and "a12" gives "초등".
    const auto presume = [&](const char* key, const char* value) {
        if (!description.find(key)) description.set(key, Yaml::scalar(value, description.place));
    };
    if (code.starts_with('m')) presume("school", "중등");
    // Needs the markers to be read already: a single one changes the default from "X" to "O".
    if (!markers.empty()) presume("armarker", "O");

    record.emplace_back("id", code);
    for (const auto& [name, fallback] : recordMembers) {
        std::string text;
        problems.attempt([&] { text = textOr(description, name, fallback ? fallback : ""); });
        if (!fallback && text.empty()) problems.report(description.place, inQuotes(name) + " is missing");
        // Added even after a mistake, so the record keeps its full length and `member` still finds
        // the name.
        record.emplace_back(name, text);
    }
    problems.attempt([&] {
        const Yaml* type = description.find("devtype");
        if (type && !type->is("AR") && !type->is("VR") && !type->is("360")) type->reject("AR, VR or 360");
    });
    problems.attempt([&] {
        // Absent or `true` sets both flags, `test` sets `openInTests` alone, and `false` sets
        // neither.
        const Yaml* state = description.find("open");
        openInTests = !state || state->is("test") || state->asBool();
        open = !state || state->is("true");
    });
}

void Lesson::readPictures(Yaml& description) {
    thumbnail = description.take("thumbnail");
    if (thumbnail.isNull()) thumbnail = Yaml::map(description.place);
    if (thumbnail.isMap() && !thumbnail.find("caption")) {
        thumbnail.set("caption", Yaml::scalar(member("topic"), thumbnail.place));
    }
    const Yaml listed = description.take("previews");
    for (const Yaml* preview : listed.flattened()) previews.push_back(*preview);
    // The copy is made before the size and the card marks are added below, so a thumbnail that
    // serves as the preview does not carry them there.
    if (previews.empty()) previews.push_back(thumbnail);
    scope->problems().attempt([&] { framePreviewOnThumbnail(); });
    // Both defaults go to a thumbnail that draws nothing itself; one with an inset still counts as
    // such.
    if (thumbnail.isMap() && !thumbnail.find("size") && !thumbnail.find("draw")) {
        Yaml cardSize = Yaml::list(thumbnail.place);  // the proportions of the picture on a catalogue card
        for (const char* length : {"384", "228"}) cardSize.items.push_back(Yaml::scalar(length, thumbnail.place));
        thumbnail.set("size", cardSize);
    }
    if (thumbnail.isMap() && !thumbnail.find("draw")) thumbnail.set("cardMarks", Yaml::scalar("true", thumbnail.place));
}

void Lesson::framePreviewOnThumbnail() {
    if (!thumbnail.isMap() || !thumbnail.find("preview")) return;
    const Yaml named = thumbnail.take("preview");
    const std::optional<double> number = named.number();
    const std::string range = "the number of one of its drawn previews, 1 to " + std::to_string(previews.size());
    // A missing number is caught before it is read. 1.5, 0 and, with two previews, 3 are rejected;
    // `reject` must not return, as the index below relies on the range.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > double(previews.size()))
        named.reject(range);
    const Yaml& preview = previews[size_t(*number) - 1];
    if (!preview.isMap() || !preview.find("draw")) named.reject(range);
    Yaml inset = Yaml::map(named.place);
    for (const char* key : {"color", "size", "draw"}) {
        if (const Yaml* value = preview.find(key)) inset.set(key, *value);
    }
    if (const Yaml* show = thumbnail.find("show")) {
        // Copied before it is taken out, because `show` points into the thumbnail.
        inset.set("show", *show);
        thumbnail.take("show");
    }
    thumbnail.set("inset", inset);
}

void Lesson::readMarker(const Yaml::Entry& entry) {
    const Yaml marker = captioned(entry.value);
    allowOnly(marker, {"dataset", "caption", "emoji", "aspect"}, scope->problems());
    markers.push_back({.name = plainName(entry.key, entry.place),
                       .dataset = plainName(textOr(marker, "dataset", code), marker.place),
                       .file = mediaFile(entry.key),
                       .caption = textOr(marker, "caption", ""),
                       .emoji = textOr(marker, "emoji", ""),
                       .aspect = float(positiveOr(marker, "aspect", 1))});
}

void Lesson::readVideo(const Yaml::Entry& entry) {
    Yaml video = captioned(entry.value);
    if (const Yaml* seconds = video.find("seconds")) {
        // A stand-in is made for every length, but one of hours is a slip, and slow to make.
        const double length = seconds->asNumber();
        // Written as a negation so that NaN, which fails both comparisons, is rejected too.
        if (!(length >= VideoClip::minimumSeconds && length <= VideoClip::maximumSeconds))
            seconds->reject("from 0.1 to 3600 seconds");
    }
    std::vector<std::string> folders;
    const Yaml listed = video.take("folder");
    for (const Yaml* folder : listed.flattened()) {
        for (const std::string& piece : piecesOf(folder->asText(), '/')) {
            // "." on its own is let through and means the lesson's directory; "a/b" is checked as
            // "a" and "b", and ".." fails as a piece.
            if (folder->text != ".") plainName(piece, folder->place);
        }
        folders.push_back(folder->text);
    }
    if (folders.empty()) folders = {"Video"};
    videos.push_back({plainName(entry.key, entry.place), folders, mediaFile(entry.key), video});
}

void Lesson::readPackage(const Yaml::Entry& entry) {
    Yaml text = entry.value;
    allowOnly(text, {"folder", "scenes", "assets"}, scope->problems());
    // The lesson's own package has that name, and the default folder is the same too, so both
    // would be written to one path.
    if (entry.key == code) throw Mistake{entry.place, "a further package cannot be named by the content code"};
    PackageSource package{plainName(entry.key, entry.place), textOr(text, "folder", code),
                          readScenes(text.take("scenes"))};
    for (const std::string& piece : piecesOf(package.folder, '/')) plainName(piece, text.place);
    const Yaml patterns = text.take("assets");
    for (const Yaml* pattern : patterns.flattened()) package.assets.push_back(pattern->asText());
    packages.push_back(std::move(package));
}

std::vector<SceneSource> Lesson::readScenes(const Yaml& scenes) {
    std::vector<SceneSource> sources;
    for (const Yaml::Entry& entry : scenes.asMap()) {
        scope->problems().attempt([&] {
            const std::string& written = entry.value.asText();
            const size_t slash = written.find('/');
            const Folder* folder = slash == std::string::npos ? &scope->own() : scope->folder(written.substr(0, slash));
            // Without a slash, `npos + 1` wraps to 0 and the whole text is the file's name.
            // "shared/intro" gives scenes/intro.yaml in the folder "shared"; an unknown folder
            // gives an empty path, which does not exist and so ends in the message below.
            const Path file = folder ? folder->path / "scenes" / (written.substr(slash + 1) + ".yaml") : Path();
            if (!fs::exists(file)) throw Mistake{entry.value.place, "no scene file " + inQuotes(written)};
            if (entry.key == "Main") throw Mistake{entry.place, "\"Main\" is the catalogue's scene"};
            sources.push_back({plainName(entry.key, entry.place), scope->read(file, *folder)});
            // Lets `unlistedScenes` pass over the file, so it does not land in the lesson's own
            // package as well.
            listedScenes_.push_back(file);
        });
    }
    return sources;
}

std::vector<SceneSource> Lesson::unlistedScenes() {
    std::vector<SceneSource> sources;
    for (const Path& file : yamlFiles(scope->own().path, "scenes")) {
        if (std::ranges::count(listedScenes_, file) > 0) continue;
        // main.yaml takes the lesson's code as its name and goes to the front: intro, main, quiz
        // become the code, intro, quiz.
        const bool first = file.stem() == "main";
        sources.insert(first ? sources.begin() : sources.end(),
                       {first ? code : file.stem().string(), scope->read(file, scope->own())});
    }
    return sources;
}

}  // namespace vq::pack
