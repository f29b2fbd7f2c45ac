#pragma once

#include <memory>

#include "tools/pack/scope.h"

namespace vq::pack {

struct SceneSource {
    std::string name;
    Yaml text;  ///< as written
};

/// One package of a lesson.
struct PackageSource {
    std::string name;
    std::string folder;  ///< on the server, below "android/"
    std::vector<SceneSource> scenes;
    /// Patterns of the assets that move from the lesson's own package into this one.
    std::vector<std::string> assets = {};
    /// The named drawing bands of the lesson's own package, lowest first.
    std::vector<std::string> sortingLayers = {};
};

struct VideoSource {
    std::string name;
    std::vector<std::string> folders;  ///< on the server, below the lesson's directory
    Path file;                         ///< empty for a stand-in
    Yaml standIn;                      ///< a VideoClip
};

struct MarkerSource {
    std::string name;
    std::string dataset;
    Path file;  ///< empty for a stand-in
    std::string caption;
    std::string emoji;
    float aspect = 1;
};

/// What a lesson's folder says of itself. Mistakes are reported, and leave the rest usable.
class Lesson {
public:
    Lesson(const Path& root, const Path& folder, Problems& problems);

    const std::string code;
    std::unique_ptr<Scope> scope;
    /// The catalogue's twenty members, in its order. "memory" is empty unless the lesson gives it.
    std::vector<std::pair<std::string, std::string>> record;
    bool open = true;
    bool openInTests = true;
    Yaml thumbnail;
    std::vector<Yaml> previews;
    std::vector<MarkerSource> markers;
    std::vector<VideoSource> videos;
    /// The lesson's own package comes first.
    std::vector<PackageSource> packages;

    const std::string& member(const std::string& name) const;
    /// The real file in `media/` with this name, whatever its extension; empty if there is none.
    Path mediaFile(const std::string& name) const;

private:
    /// The keys of the templates named by `use` that the lesson does not give itself.
    void addTemplateKeys(Yaml& description);
    void readRecord(Yaml& description);
    /// Gives a thumbnail that names one of the lesson's drawn previews (`preview: 1`) that drawing, framed on its card.
    void framePreviewOnThumbnail();
    void readPictures(Yaml& description);
    void readMarker(const Yaml::Entry& entry);
    void readVideo(const Yaml::Entry& entry);
    void readPackage(const Yaml::Entry& entry);
    std::vector<SceneSource> readScenes(const Yaml& scenes);
    std::vector<SceneSource> unlistedScenes();

    std::vector<Path> listedScenes_;
};

/// Whether it can be a file's name on a server and in storage.
bool isPlainName(const std::string& name);

}  // namespace vq::pack
