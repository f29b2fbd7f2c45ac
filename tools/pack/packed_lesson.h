#pragma once

#include <set>

#include "engine/core/expose.h"
#include "tools/pack/lesson.h"
#include "tools/pack/zip_writer.h"

namespace vq::pack {

/// A picture that the catalogue shows of a lesson: an asset of the application's own package.
struct CataloguePicture {
    String type;
    String path;
    Value fields;
    String file;  ///< a real one, or empty

    VQ_EXPOSE(CataloguePicture, type, path, fields, file)
};

struct PackedMarker {
    String name;
    String dataset;
    String emoji;
    String caption;
    float aspect = 1;
    String file;  ///< a real picture, or empty

    VQ_EXPOSE(PackedMarker, name, dataset, emoji, caption, aspect, file)
};

/// What the application's own data needs to know of a lesson. It is noted down, so that a lesson is read only when it
/// has changed.
struct PackedLesson {
    Value record;  ///< for the catalogue
    bool open = true;
    bool openInTests = true;
    int64_t size = 0;  ///< of its own package, in bytes
    List<CataloguePicture> pictures;
    List<PackedMarker> markers;

    List<String> folders;  ///< of its scope, the lesson's first
    String stamp;          ///< of those folders
    /// Its files on the server, below the package directory; for a video with the digest of its source.
    Map<String, String> outputs;

    const String& code() const { return record["id"].asText(); }

    VQ_EXPOSE(PackedLesson, record, open, openInTests, size, pictures, markers, folders, stamp, outputs)
};

/// Below a lesson's folder on the server, its markers as pictures to print: NAME.png, or a real picture's own name.
constexpr const char* markerFolder = "markers";

/// Compiles a lesson and adds its packages, manifests, videos and markers to `files`, by their paths below the package
/// directory. Videos that `present` lists with the same digest are not made again; a stand-in video's digest takes in
/// `painter`, the version of the code that paints it. If there are mistakes, it adds none.
PackedLesson packLesson(Lesson& lesson, bool selfContained, const Map<String, String>& present, FileMap& files,
                        const std::string& painter = "");

/// The files of the lessons' marker datasets, by their paths below the streaming-assets directory.
FileMap datasetsOf(const std::vector<PackedLesson>& lessons);

/// Adds the files of the folders' `streaming/`; returns the mistakes.
std::string addStreamingFiles(const std::set<Path>& folders, FileMap& files);

}  // namespace vq::pack
