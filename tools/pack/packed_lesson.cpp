#include "tools/pack/packed_lesson.h"

#include "engine/core/json.h"
#include "engine/media/video_clip.h"
#include "engine/scene/package_content.h"
#include "engine/scene/scene_builder.h"
#include "engine/xr/marker_picture.h"
#include "engine/xr/marker_stand_in.h"
#include "tools/pack/compiler.h"

namespace vq::pack {
namespace {

constexpr int64_t bytesPerMegabyte = 1 << 20;
constexpr int printedMarkerWidth = 1200;  ///< pixels, 20 cm at 150 dpi

/// The catalogue has one list of thumbnails for each of these.
std::string thumbnailFolderOf(const Lesson& lesson) {
    // Comes before the subject, so a code that begins with 'c' goes to "CO" even for "과학".
    if (lesson.code.starts_with('c')) return "CO";
    const std::string& subject = lesson.member("subject");
    return subject == "과학" ? "SC" : subject == "사회" ? "SO" : "CO";
}

List<CataloguePicture> picturesOf(const Lesson& lesson, Compiler& compiler) {
    List<CataloguePicture> pictures;
    const TypeInfo* texture = TypeInfo::find(typeid(Texture));
    const auto add = [&](const std::string& path, const Yaml& text, const Path& file) {
        pictures.add({texture->qualifiedName(), path, compiler.fieldsOf(*texture, text), file.string()});
    };
    const std::string& code = lesson.code;
    add("Thumbnail/" + thumbnailFolderOf(lesson) + "/" + code, lesson.thumbnail, lesson.mediaFile("thumbnail"));
    // Previews are numbered from 1 in the path and in `media/` alike: the first ends in "_1" and
    // looks for a file named "preview_1".
    for (size_t index = 0; index < lesson.previews.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        const std::string path = "Sarvo/ContImage/" + code + "/" + code + "_" + number;
        Value fields = compiler.fieldsOf(*texture, lesson.previews[index]);
        // The detail page shows the second and third previews small: a caption wraps before its letters shrink.
        if (fields.isMap() && !fields.has("draw")) fields.set("captionWraps", true);
        pictures.add({texture->qualifiedName(), path, fields, lesson.mediaFile("preview_" + number).string()});
    }
    for (size_t index = 0; index < lesson.markers.size(); ++index) {
        const MarkerSource& marker = lesson.markers[index];
        const std::string path = "Sarvo/ARMarker/" + code + "/" + code + "_" + std::to_string(index + 1);
        // A real picture goes in as a texture without fields; otherwise the marker's design is
        // passed on, to be painted from its name, emoji, caption and aspect.
        if (!marker.file.empty()) {
            add(path, {}, marker.file);
        } else {
            const TypeInfo* type = TypeInfo::find(typeid(MarkerPicture));
            Value fields = Value().set("marker", marker.name).set("aspect", marker.aspect);
            pictures.add(
                {type->qualifiedName(), path, fields.set("emoji", marker.emoji).set("caption", marker.caption)});
        }
    }
    return pictures;
}

/// The stand-ins of the markers of the lesson's own dataset, into its first package. Another dataset's marker may be
/// described elsewhere, so it is left to be painted.
void addStandInMarkers(const Lesson& lesson, FileMap& package) {
    // The index is itself a file of the package, so an asset added to this parsed copy counts only
    // once the copy is written back at the end.
    Value index = Json::parse(package[PackageContent::indexName]);
    const String type = TypeInfo::find(typeid(DataFile))->qualifiedName();
    for (const MarkerSource& marker : lesson.markers) {
        if (!marker.file.empty() || marker.dataset != lesson.code) continue;
        const String path = MarkerStandIn::assetPath(marker.name), file = "files/" + path + ".bytes";
        package[file] = MarkerStandIn::encode({marker.name, marker.emoji, marker.caption, marker.aspect});
        index.obtain("assets").add(Value().set("type", type).set("path", path).set("file", file));
    }
    package[PackageContent::indexName] = Json::write(index);
}

/// Gives each video of the package without a file, named or written in place, its stand-in, encoded once here
/// rather than at each launch. Videos of the same description share one.
struct StandInVideos {
    FileMap& package;
    PackageContent content;
    String clipType = TypeInfo::find(typeid(VideoClip))->qualifiedName();

    // `content` reads its files out of the same map, so the map must outlive this object.
    explicit StandInVideos(FileMap& package)
        : package(package), content(Json::parse(package[PackageContent::indexName]), [&package](const String& name) {
              return String(package[name]);
          }) {}

    void add(Value& value) {
        if (!value.isMap() && !value.isList()) return;
        // Either an entry with a path but no file, or, in the test below, a clip written in place
        // under `$new`.
        const bool isNamed = value.has("path") && value["type"] == Value(clipType) && !value.has("file");
        if (isNamed || value["$new"] == Value(clipType)) {
            const Value& fields = value["fields"];
            // Named by the digest of the fields alone, so two videos that differ just in their
            // path meet in one file.
            const String file = "files/StandInVideos/" + sha256Of(Json::write(fields)) + ".mp4";
            if (!package.contains(file)) {
                const Shared<VideoClip> clip = make<VideoClip>();
                for (const String& field : fields.keys()) SceneBuilder(content).setField(*clip, field, fields[field]);
                package[file] = clip->encodeStandIn();
            }
            value.set("standIn", file);
            return;
        }
        for (int index = 0; index < value.size(); ++index) add(value[index]);
    }
};

void addStandInVideos(FileMap& package) {
    Value index = Json::parse(package[PackageContent::indexName]);
    StandInVideos(package).add(index);
    package[PackageContent::indexName] = Json::write(index);
}

}  // namespace

PackedLesson packLesson(Lesson& lesson, bool selfContained, const Map<String, String>& present, FileMap& files,
                        const std::string& painter) {
    PackedLesson packed{.open = lesson.open, .openInTests = lesson.openInTests};
    Compiler compiler(*lesson.scope);
    for (const MarkerSource& marker : lesson.markers) {
        packed.markers.add({marker.name, marker.dataset, marker.emoji, marker.caption, marker.aspect, marker.file});
    }
    for (const VideoSource& video : lesson.videos) compiler.otherFiles.push_back(video.file);
    std::vector<FileMap> contents =
        compiler.compile(lesson.packages, selfContained ? Compiler::Purpose::SelfContained : Compiler::Purpose::Lesson);
    packed.pictures = picturesOf(lesson, compiler);
    const TypeInfo& clipType = *TypeInfo::find(typeid(VideoClip));
    std::vector<Shared<Asset>> clips;
    for (const VideoSource& video : lesson.videos) clips.push_back(compiler.make(clipType, video.standIn));
    // Stops only here, after packages, pictures and clips have been compiled, so that one run
    // reports the mistakes of all three. `files` has not been touched yet.
    if (!lesson.scope->problems().empty()) return packed;
    // Both steps rewrite the index inside a package, so they must come before it is zipped.
    if (!contents.empty()) addStandInMarkers(lesson, contents.front());
    for (FileMap& content : contents) addStandInVideos(content);

    for (size_t index = 0; index < contents.size(); ++index) {
        const PackageSource& package = lesson.packages[index];
        const std::string path = package.folder + "/" + package.name;
        // `contents` runs parallel to `lesson.packages`. The reference is still used after the
        // manifest is inserted, so `FileMap` must not move its values.
        const std::string& bytes = files[path] = zipOf(contents[index]);
        files[path + ".manifest"] = manifestOf(package.name, bytes);
        // An empty digest: packages are zipped anew in each run, and only videos are compared with
        // what is present.
        packed.outputs.set(path, "");
        packed.outputs.set(path + ".manifest", "");
        // Only the lesson's own package counts for the size.
        if (index == 0) packed.size = int64_t(bytes.size());
    }
    for (size_t index = 0; index < clips.size(); ++index) {
        const VideoSource& video = lesson.videos[index];
        std::string bytes = video.file.empty() ? "" : contentOf(video.file);
        const std::string digest =
            sha256Of(bytes + Json::write(compiler.fieldsOf(clipType, video.standIn)) + (bytes.empty() ? painter : ""));
        for (const std::string& folder : video.folders) {
            // Normalised so that the folder "." gives the lesson's directory itself, without a
            // "./" in the path.
            const std::string path = (Path(lesson.code) / folder / video.name).lexically_normal().string();
            packed.outputs.set(path, digest);
            // The path is already listed as an output, so an unchanged video is skipped without
            // dropping off the list.
            if (present.valueOr(path) == digest) continue;
            // Encoded at the first folder that needs it and kept for the others; not at all if
            // they are up to date.
            if (bytes.empty()) bytes = clips[index].as<VideoClip>()->encodeStandIn();
            files[path] = bytes;
        }
    }

    // To be printed: a real picture as it is, or the stand-in as the tracker knows it, large enough for a page.
    for (const MarkerSource& marker : lesson.markers) {
        const std::string stem = lesson.code + "/" + markerFolder + "/" + marker.name;
        const std::string path = marker.file.empty() ? stem + ".jpg" : stem + marker.file.extension().string();
        files[path] = marker.file.empty() ? MarkerDesign{marker.name, marker.emoji, marker.caption, marker.aspect}
                                                .paint(printedMarkerWidth)
                                                .encodeJpeg(90)
                                          : contentOf(marker.file);
        packed.outputs.set(path, "");
    }

    for (const auto& [name, text] : lesson.record) packed.record.set(name, text);
    // Rounds up to whole megabytes: 1048576 bytes give 1, one byte more gives 2. A value that the
    // lesson gives itself stands.
    if (lesson.member("memory").empty()) {
        packed.record.set("memory", std::to_string((packed.size + bytesPerMegabyte - 1) / bytesPerMegabyte));
    }
    for (const Folder& folder : lesson.scope->folders()) packed.folders.add(folder.path.string());
    return packed;
}

FileMap datasetsOf(const std::vector<PackedLesson>& lessons) {
    // Grouped across lessons, since markers of several lessons may name the same dataset.
    std::map<std::string, MarkerDataset> datasets;
    for (const PackedLesson& lesson : lessons) {
        for (const PackedMarker& marker : lesson.markers) {
            std::vector<MarkerDesign>& designs = datasets[marker.dataset].markers;
            // The first lesson to give a marker of this name decides its design; later ones are
            // passed over, even if they differ.
            if (std::ranges::count(designs, marker.name, &MarkerDesign::name) > 0) continue;
            designs.push_back({marker.name, marker.emoji, marker.caption, marker.aspect,
                               marker.file.empty() ? "" : contentOf(marker.file)});
        }
    }
    FileMap files;
    for (const auto& [name, dataset] : datasets) {
        const std::string stem = MarkerDataset::folder + ("/" + name);
        files[stem + ".xml"] = dataset.xml();
        files[stem + ".dat"] = dataset.dat();
    }
    return files;
}

// Returns the clashes as lines of text, empty if there are none, so that one run can name several.
std::string addStreamingFiles(const std::set<Path>& folders, FileMap& files) {
    std::string mistakes;
    for (const Path& folder : folders) {
        for (const Path& file : filesBelow(folder / "streaming")) {
            const std::string bytes = contentOf(file);
            // `try_emplace` does not overwrite: the first file under a relative path stays, a
            // second with the same bytes passes silently, and one with other bytes is reported.
            const auto [known, isNew] =
                files.try_emplace(file.lexically_relative(folder / "streaming").string(), bytes);
            if (known->second != bytes) mistakes += file.string() + ":1: another streaming file has this name\n";
        }
    }
    return mistakes;
}

}  // namespace vq::pack
