#pragma once

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/stand_in/picture.h"
#include "engine/xr/marker_dataset.h"

namespace vq::card {

using Path = std::filesystem::path;

/// What cannot be painted, said plainly enough to show as it stands.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The printed card of `marker` (its name, caption and aspect count): the pattern that the tracker knows by its name,
/// the caption's plate at its foot and, on the paper disc in its middle where a stand-in has its emoji, the drawing
/// `drawing`. The drawing's words, and the plate that they stand on, are left out, and the rest is fitted to the disc;
/// what reaches across all of it, as the ground or the sea does, is cut off at the disc's edge.
Bitmap paintCard(const MarkerDesign& marker, const PictureStandIn& drawing);

struct LessonCard {
    Path file;  ///< the lesson's media/NAME.png
    Bitmap picture;
};

/// Reads the lesson `code` of the repository at `root` and paints its marker `marker` with the picture that the
/// lesson declares as `drawing`, a Texture that draws a thing of its own. Throws a Refusal.
LessonCard paintLessonCard(const Path& root, const std::string& code, const std::string& marker,
                           const std::string& drawing);

/// Writes the bytes beside the file and then renames them over it, so that a failed write leaves it as it was.
void writeBesideThenRename(const Path& file, const std::string& bytes);

/// The program: its words after its name, and the repository unless they give one. Returns its exit status: 0 when it
/// has written the card, 1 when it is refused, 2 for words that it does not understand.
int run(const std::vector<std::string>& words, const Path& repository, std::ostream& out, std::ostream& err);

}  // namespace vq::card
