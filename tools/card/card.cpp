/*
 * Builds a marker's printed card by fitting a lesson picture's own shapes into the white disc in
 * the middle of the marker's pattern. The command line gives a lesson, a marker and a picture; the
 * lesson is compiled to find the picture's declaration, the picture is made from it, and its
 * figures are scaled, moved and blended onto the card. Every refusal on the way is thrown and
 * becomes a message and an exit code in run. The file is written only after the whole card has
 * been painted.
 */
#include "tools/card/card.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/render/texture.h"
#include "tools/pack/compiler.h"
#include "tools/pack/lesson.h"
#include "tools/pack/problems.h"

namespace vq::card {
namespace {

constexpr const char* usage = R"(Usage: velquin-card [--root DIR] [--output FILE] CODE MARKER PICTURE

Paints the printed card of the marker MARKER of the lesson CODE: the pattern that the tracker knows by the marker's
name, its caption on the plate at the foot, and in the middle the drawing of PICTURE, a Texture of the lesson that
draws a thing of its own (with draw or over). It writes the lesson's media/MARKER.png, which the packer then prints
and the tracker learns in place of the stand-in.

  --root DIR      the repository; by default the one that this program was built in
  --output FILE   where to write the card in place of media/MARKER.png
)";

/// How far the corners of the drawing's frame reach towards the disc's edge.
constexpr float discFill = 0.95f;

// Starts inside out, with left above right and top above bottom, so that the first point added
// sets all four sides. It counts as empty until both directions have been set: a box that was
// given only a top and a bottom is still empty.
struct Bounds {
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;

    bool empty() const { return left > right || top > bottom; }
    void add(float x, float y, float margin) {
        left = std::min(left, x - margin), right = std::max(right, x + margin);
        top = std::min(top, y - margin), bottom = std::max(bottom, y + margin);
    }
};

bool isWords(const Figure& figure) { return !figure.text.empty(); }

/// A shape filled see-through and without an outline, which lets what lies under it show.
bool isFaint(const Figure& figure) { return !figure.stroke && figure.color && figure.color->a < 0.6f; }

/// A rectangle that words drawn after it stand on.
bool isPlate(const List<Figure>& figures, int index) {
    // Only words later in the list count, since figures are painted in order and earlier words
    // would lie under the rectangle. A rect of 10, 10, 100, 40 with later words at (20, 30) is a
    // plate, because 20 lies in 10 to 110 and 30 in 10 to 50.
    const List<float>& r = figures[index].rect;
    if (r.size() < 4 || isWords(figures[index])) return false;
    for (int later = index + 1; later < figures.size(); ++later) {
        const Vec2 at = figures[later].at;
        if (isWords(figures[later]) && at.x >= r[0] && at.x <= r[0] + r[2] && at.y >= r[1] && at.y <= r[1] + r[3])
            return true;
    }
    return false;
}

// The box around everything the figure paints, including the half of an outline that falls outside
// the shape. Words are not measured, so a figure with nothing but text gives an empty box.
Bounds boundsOf(const Figure& figure) {
    Bounds bounds;
    const float edge = figure.stroke ? figure.width / 2 : 0;
    if (const List<float>& r = figure.rect; r.size() >= 4) {
        bounds.add(r[0], r[1], edge);
        bounds.add(r[0] + r[2], r[1] + r[3], edge);
    }
    if (const List<float>& c = figure.circle; c.size() >= 3) {
        // The last number is the radius from top to bottom: with three numbers it is the same as
        // the radius across, with four it is one of its own.
        bounds.add(c[0] - c[2], c[1] - c[c.size() - 1], edge);
        bounds.add(c[0] + c[2], c[1] + c[c.size() - 1], edge);
    }
    // Takes the whole circle that the pie is cut from, whatever its angles, so a narrow slice
    // still claims the full box.
    if (const List<float>& p = figure.pie; p.size() >= 5) {
        bounds.add(p[0] - p[2], p[1] - p[2], edge);
        bounds.add(p[0] + p[2], p[1] + p[2], edge);
    }
    for (const List<float>* points : {&figure.polygon, &figure.line, &figure.arrow}) {
        // Lines and arrows are nothing but their stroke, so their width counts even when no stroke
        // is set; a polygon has an edge only with an outline.
        const float margin = points == &figure.polygon ? edge : figure.width / 2;
        for (int at = 0; at + 1 < points->size(); at += 2) bounds.add((*points)[at], (*points)[at + 1], margin);
    }
    return bounds;
}

/// The figure as it stands after moving its drawing by `scale` about the origin and then by `shift`.
Figure moved(Figure figure, float scale, Vec2 shift) {
    // Positions are scaled and shifted, with x at the even places and y at the odd ones.
    const auto points = [&](List<float>& numbers, int count) {
        for (int at = 0; at < count && at < numbers.size(); ++at)
            numbers[at] = numbers[at] * scale + (at % 2 == 0 ? shift.x : shift.y);
    };
    // Sizes and radii are scaled but not shifted, since they do not depend on where the drawing
    // stands.
    const auto lengths = [&](List<float>& numbers, int from, int to) {
        for (int at = from; at < to && at < numbers.size(); ++at) numbers[at] *= scale;
    };
    // With scale 2 and shift (5, 5), a rect of 10, 20, 30, 40 becomes 25, 45, 60, 80.
    points(figure.rect, 2), lengths(figure.rect, 2, 4);
    points(figure.circle, 2), lengths(figure.circle, 2, 4);
    // The numbers of a pie after its radius stay as they are, because scaling and moving do not
    // turn it.
    points(figure.pie, 2), lengths(figure.pie, 2, 3);
    for (List<float>* path : {&figure.polygon, &figure.line, &figure.arrow}) points(*path, path->size());
    // Outlines, rounded corners and dashes shrink or grow with the shapes, so the drawing keeps
    // its proportions.
    figure.width *= scale, figure.round *= scale, figure.dash *= scale;
    return figure;
}

// Gives null for an asset of another type and for no asset at all, which the caller checks.
const Texture* asTexture(const Shared<Asset>& asset) { return dynamic_cast<const Texture*>(asset.pointer()); }

}  // namespace

Bitmap paintCard(const MarkerDesign& marker, const PictureStandIn& drawing) {
    // Carries over only the name, the caption and the aspect; everything else in the design keeps
    // its default.
    Bitmap card = MarkerDesign{.name = marker.name, .caption = marker.caption, .aspect = marker.aspect}.paint();
    const Vec2 middle(card.width() / 2.0f, card.height() / 2.0f);
    const float radius = MarkerDesign::discRadius(card.width(), card.height());

    // Its own shapes, without the words and their plate, frame the drawing; what reaches across all of it frames it
    // only from top to foot. The ground that covers the whole picture, and the faint shapes that lie on it (the
    // bubbles of a card's corners, a soft halo), are painted but frame nothing.
    const List<Figure>& figures = drawing.over.empty() ? drawing.draw : drawing.over;
    const Vec2 painted = drawing.paintedSize();
    const float across = painted.x;
    List<Figure> shapes;
    Bounds frame;
    for (int index = 0; index < figures.size(); ++index) {
        // Words and plates are left out of the painting as well as out of the frame.
        if (isWords(figures[index]) || isPlate(figures, index)) continue;
        shapes.add(figures[index]);
        const Bounds bounds = boundsOf(figures[index]);
        if (bounds.empty() || isFaint(figures[index])) continue;
        if (bounds.left <= 0 && bounds.right >= across && bounds.top <= 0 && bounds.bottom >= painted.y) continue;
        // A band from side to side says nothing about the width of the subject. In a picture 320
        // wide, a strip from 0 to 320 and from 100 to 180 down adds only 100 and 180 to the frame.
        if (bounds.left <= 0 && bounds.right >= across) {
            frame.top = std::min(frame.top, bounds.top), frame.bottom = std::max(frame.bottom, bounds.bottom);
        } else {
            frame.add(bounds.left, bounds.top, 0), frame.add(bounds.right, bounds.bottom, 0);
        }
    }
    // This also refuses a drawing made of nothing but such bands, since its frame never gets a
    // left and a right.
    if (frame.empty()) throw Refusal("it draws no shape of its own");

    // Half the diagonal is the distance from the frame's middle to its corners, so fitting it
    // keeps the whole frame in the disc. A frame of 60 by 80 has 50; with a disc radius of 100 the
    // scale is 0.95 * 100 / 50 = 1.9, and the corners land 95 from the middle. The lower limit of
    // 1 avoids dividing by zero for a single point.
    const float halfDiagonal = std::hypot(frame.right - frame.left, frame.bottom - frame.top) / 2;
    const float scale = discFill * radius / std::max(halfDiagonal, 1.0f);
    // Moves the middle of the scaled frame onto the middle of the card.
    const Vec2 shift = middle - Vec2((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2) * scale;
    // Has the size of the card, so that the loop below can read the drawing and write the card at
    // the same x and y.
    PictureStandIn onCard{.size = Vec2(float(card.width()), float(card.height()))};
    for (const Figure& figure : shapes) onCard.draw.add(moved(figure, scale, shift));
    const Bitmap drawn = onCard.paint();

    // The disc, and on it the drawing cut off at its edge.
    const float paperEdge = radius + 0.5f;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const float distance = (Vec2(x + 0.5f, y + 0.5f) - middle).length();
            // How much of the pixel the disc covers, falling from 1 to 0 over one pixel: at half a
            // pixel within the radius it is 1, on the radius 0.5, and half a pixel beyond it 0.
            // This smooths the rim.
            const float inside = std::clamp(paperEdge - distance, 0.0f, 1.0f);
            if (inside == 0) continue;
            // White goes down first, so that see-through parts of the drawing show paper and not
            // the marker's pattern.
            card.blendPixel(x, y, Color(1, 1, 1, inside));
            Color ink = drawn.pixel(x, y);
            // The drawing fades by the same share as the paper, so ink that reaches past the disc
            // is cut with the same smooth rim.
            ink.a *= inside;
            card.blendPixel(x, y, ink);
        }
    }
    return card;
}

// Finds the marker and the picture by name in a lesson and gives back the painted card with the
// path it belongs at. It writes nothing itself, and it throws a Refusal when the lesson, marker or
// picture is missing or does not build.
LessonCard paintLessonCard(const Path& root, const std::string& code, const std::string& marker,
                           const std::string& drawing) {
    // Lessons are grouped by the first three characters of their code: a lesson abcd1 lies in
    // lessons/abc/abcd1. Nothing is looked up on disk until the code has passed the check below.
    const Path folder = root / "lessons" / code.substr(0, 3) / code;
    std::error_code missing;
    // With the error code given, a folder that cannot be read counts as missing instead of
    // throwing an exception of another kind.
    if (!pack::isPlainName(code) || code.size() < 4 || !std::filesystem::is_directory(folder, missing))
        throw Refusal("there is no lesson " + code + " in " + (root / "lessons").string());

    pack::Problems problems;
    pack::Lesson lesson(root, folder, problems);
    const auto design = std::ranges::find(lesson.markers, marker, &pack::MarkerSource::name);
    if (design == lesson.markers.end()) {
        std::vector<std::string> names;
        for (const pack::MarkerSource& known : lesson.markers) names.push_back(known.name);
        throw Refusal("the lesson " + code + " has no marker " + marker + pack::suggestion(marker, names));
    }

    // The whole lesson is compiled even for one picture, because the assets are known only
    // afterwards, and any problem in it stops the card.
    pack::Compiler compiler(*lesson.scope);
    compiler.compile(lesson.packages, pack::Compiler::Purpose::Lesson);
    if (!problems.empty()) throw Refusal("the lesson " + code + " does not pack:\n" + problems.text());
    const TypeInfo* texture = TypeInfo::find(typeid(Texture));
    const pack::DeclaredAsset* declared = nullptr;
    std::vector<std::string> pictures;
    for (const pack::DeclaredAsset& asset : compiler.assets().all()) {
        // Built-in pictures are neither found nor suggested.
        if (asset.type != texture || asset.folder->builtIn) continue;
        pictures.push_back(pack::nameOfAsset(asset.path));
        // When several folders declare the same name, the one with the lowest rank wins, and among
        // equal ranks the first one met. A name found at ranks 2, 0 and 1 gives the declaration of
        // rank 0.
        if (pictures.back() == drawing && (!declared || asset.folder->rank < declared->folder->rank)) declared = &asset;
    }
    if (!declared)
        throw Refusal("the lesson " + code + " declares no picture " + drawing + pack::suggestion(drawing, pictures));
    const Shared<Asset> made = compiler.make(*texture, declared->text);
    const Texture* picture = asTexture(made);
    // Making the asset can add problems of its own, so the list is checked again although it was
    // empty after compiling.
    if (!problems.empty() || !picture) throw Refusal("the picture " + drawing + " does not build:\n" + problems.text());
    if (picture->draw.empty() && picture->over.empty())
        throw Refusal("the picture " + drawing + " draws nothing of its own: it has no draw or over");

    // The painting knows nothing of the picture's name, so its refusal is caught here and thrown
    // again with the name in front.
    try {
        return {folder / "media" / (marker + ".png"),
                paintCard({.name = design->name, .caption = design->caption, .aspect = design->aspect}, *picture)};
    } catch (const Refusal& refusal) {
        throw Refusal("the picture " + drawing + " cannot be painted: " + refusal.what());
    }
}

// Writes to a neighbouring file and renames it into place, so that a write that fails halfway
// leaves an existing card as it was. The neighbour is in the same folder, because a rename does
// not work across file systems.
void writeBesideThenRename(const Path& file, const std::string& bytes) {
    const Path beside = file.string() + ".writing";
    std::error_code failed, ignored;
    std::filesystem::create_directories(file.parent_path(), failed);
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing writes out what is still buffered, so the check below also sees a disk that filled
    // up at the very end.
    out.close();
    // An earlier error is kept, as it tells more about the cause than a general failure to write.
    if (!out && !failed) failed = std::make_error_code(std::errc::io_error);
    if (!failed) std::filesystem::rename(beside, file, failed);
    if (failed) {
        // Uses an error code of its own, so that the clean-up cannot replace the reason reported
        // next.
        std::filesystem::remove(beside, ignored);
        throw Refusal("cannot write " + file.string() + ": " + failed.message());
    }
}

// Returns 0 when the card is written or help was asked for, 1 when the work failed, and 2 when the
// command line is wrong.
int run(const std::vector<std::string>& words, const Path& repository, std::ostream& out, std::ostream& err) try {
    Path root = repository, output;
    std::vector<std::string> names;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string& word = words[index];
        // An option that stands last without its value falls through to the branch for unknown
        // options and brings up the usage.
        const bool hasValue = index + 1 < words.size();
        if (word == "--root" && hasValue) {
            root = words[++index];
        } else if (word == "--output" && hasValue) {
            output = words[++index];
        } else if (word.starts_with('-')) {
            (word == "--help" ? out : err) << usage;
            return word == "--help" ? 0 : 2;
        } else {
            names.push_back(word);
        }
    }
    if (names.size() != 3) {
        err << usage;
        return 2;
    }
    std::error_code missing;
    const Path canonical = std::filesystem::canonical(root, missing);
    if (missing) throw Refusal("there is no repository at " + root.string());
    LessonCard card = paintLessonCard(canonical, names[0], names[1], names[2]);
    // Changes only where the card is written; the painting is the same.
    if (!output.empty()) card.file = output;
    writeBesideThenRename(card.file, card.picture.encodePng());
    out << card.file.string() << "\n";
    return 0;
} catch (const std::exception& error) {
    // Receives whatever standard exception the body throws, from refusals to failures of the
    // library, so none of them leaves this function.
    err << "velquin-card: " << error.what() << "\n";
    return 1;
}

}  // namespace vq::card
