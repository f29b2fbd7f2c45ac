#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace vq {

/// What a printed marker looks like: a real picture, or the description of its stand-in.
struct MarkerDesign {
    std::string name;
    std::string emoji;    ///< shown in the stand-in's middle; optional
    std::string caption;  ///< printed along the stand-in's lower edge; the name if empty
    float aspect = 1;     ///< the stand-in's width over its height
    std::string file;     ///< the bytes of a PNG or JPEG file, which take the stand-in's place

    /// The picture to print; a stand-in is `width` pixels wide. Empty if `file` is broken.
    Bitmap paint(int width = 640) const;
    /// Width over height of what `paint` gives. Paints nothing.
    float paintedAspect() const;
    /// The radius of the paper disc that a stand-in of this many pixels carries in its middle, under its emoji.
    static float discRadius(int width, int height) { return float(std::min(width, height)) * 0.15f; }
    /// The paper band along the lower edge of a card of this size that bears its caption, from the card's top left,
    /// y down. The cards drawn for the lessons bear theirs there too.
    static Rect captionBand(Vec2 size) {
        const float side = std::min(size.x, size.y);
        return Rect(size.x * 0.22f, size.y - side * 0.11f, size.x * 0.56f, side * 0.11f);
    }
};

/// Markers that are searched together. On disk they are two files in the folder `MarkerDataset::folder` of the
/// streaming assets or the application's storage: NAME.xml lists them, NAME.dat holds their real pictures.
struct MarkerDataset {
    static constexpr const char* folder = "Calder";

    std::vector<MarkerDesign> markers;

    std::string xml() const;
    std::string dat() const;
    /// Nothing if either file is broken.
    static std::optional<MarkerDataset> read(std::string_view xml, std::string_view dat);
};

}  // namespace vq
