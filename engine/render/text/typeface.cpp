#include "engine/render/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fcntl.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace vq {
namespace {

/// In the order of `fontFiles`; a bold face follows its regular one.
enum BuiltInFace { Round = 1, Gothic = 3, Serif = 5, Mono = 7, Signs = 9 };

constexpr const char* fontFolder = "/usr/share/fonts/truetype";
constexpr const char* fontFiles[] = {
    "noto/NotoColorEmoji.ttf",     "nanum/NanumSquareRoundR.ttf",    "nanum/NanumSquareRoundB.ttf",
    "nanum/NanumBarunGothic.ttf",  "nanum/NanumBarunGothicBold.ttf", "nanum/NanumMyeongjo.ttf",
    "nanum/NanumMyeongjoBold.ttf", "nanum/NanumGothicCoding.ttf",    "nanum/NanumGothicCodingBold.ttf",
    "dejavu/DejaVuSans.ttf",       "dejavu/DejaVuSans-Bold.ttf"};

constexpr float emojiAdvance = 1.16f;  // ems
constexpr float emojiHeight = 1.08f;
constexpr float emojiMiddle = 0.345f;  // above the baseline: the middle of a line
constexpr int largestGlyph = 512;      // pixels

struct KeptGlyph {
    GlyphImage image;
    bool isPictured = false;  ///< its pixels are made or read
    bool isMade = false;      ///< its picture was made ahead, in the pictures beside the faces
};

struct Face {
    std::filesystem::path path;
    std::string bytes;  // of a font that came as an asset
    bool opened = false;
    hb_font_t* shaper = nullptr;
    FT_Face raster = nullptr;
    float unitsPerEm = 1;
    std::unordered_map<char32_t, bool> coverage;
    /// Each glyph's size and place, and whether its pixels are made yet.
    std::unordered_map<uint32_t, KeptGlyph> images;
    /// Runs shaped before: a layout measures its text and places it, each of which shapes it, and a screen laid out
    /// again shapes the same labels.
    std::unordered_map<std::u32string, std::vector<ShapedGlyph>> shapes;
};

/// Runs of a face that are kept shaped; beyond it they are shaped afresh.
constexpr size_t keptShapes = 4096;

class FaceLibrary {
public:
    FaceLibrary() {
        FT_Init_FreeType(&library_);
        for (const char* file : fontFiles) faces.emplace_back().path = std::filesystem::path(fontFolder) / file;
    }

    ~FaceLibrary() {
        FT_Done_FreeType(library_);
        for (Face& face : faces) hb_font_destroy(face.shaper);
        hb_buffer_destroy(buffer);
    }

    Face& open(int number) {
        Face& face = faces.at(number);
        if (std::exchange(face.opened, true)) return face;
        hb_blob_t* blob = face.path.empty() ? hb_blob_create(face.bytes.data(), face.bytes.size(),
                                                             HB_MEMORY_MODE_READONLY, nullptr, nullptr)
                                            : hb_blob_create_from_file(face.path.c_str());
        hb_face_t* tables = hb_face_create(blob, 0);
        face.shaper = hb_font_create(tables);
        face.unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
        unsigned size = 0;
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &size));
        if (FT_New_Memory_Face(library_, data, size, 0, &face.raster) != 0) {
            face.raster = nullptr;
            if (!face.path.empty()) logError("The font {} cannot be read", face.path.string());
        } else if (FT_IS_SCALABLE(face.raster)) {
            FT_Set_Pixel_Sizes(face.raster, 0, GlyphImage::pixelsPerEm);
        } else {
            FT_Select_Size(face.raster, 0);
        }
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        return face;
    }

    std::deque<Face> faces;
    hb_buffer_t* buffer = hb_buffer_create();

private:
    FT_Library library_ = nullptr;
};

FaceLibrary& faceLibrary() {
    static FaceLibrary library;
    return library;
}

/// Pictures are painted on several threads at once; the faces, their caches and the shaping buffer are one at a time.
std::recursive_mutex& faceLock() {
    static std::recursive_mutex lock;
    return lock;
}

/// A glyph's contours as straight pieces, in pixels.
struct Contours {
    struct Segment {
        Vec2 from, to;
    };
    std::vector<Segment> segments;
    Vec2 pen;

    static Vec2 point(const FT_Vector* p) { return {p->x / 64.0f, p->y / 64.0f}; }

    void lineTo(Vec2 to) { segments.push_back({std::exchange(pen, to), to}); }

    void curveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        const int steps = std::clamp(static_cast<int>((d - a).length()), 3, 12);
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps, s = 1 - t;
            lineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
        lineTo(d);
    }

    explicit Contours(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to =
                [](Point to, void* self) {
                    static_cast<Contours*>(self)->pen = point(to);
                    return 0;
                },
            .line_to =
                [](Point to, void* self) {
                    static_cast<Contours*>(self)->lineTo(point(to));
                    return 0;
                },
            .conic_to =
                [](Point control, Point to, void* self) {
                    auto& contours = *static_cast<Contours*>(self);
                    const Vec2 pull = point(control) * 2;
                    contours.curveTo((contours.pen + pull) / 3, (point(to) + pull) / 3, point(to));
                    return 0;
                },
            .cubic_to =
                [](Point first, Point second, Point to, void* self) {
                    static_cast<Contours*>(self)->curveTo(point(first), point(second), point(to));
                    return 0;
                },
            .shift = 0,
            .delta = 0};
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

/// The size and place of an outline's distance field, without its pixels.
GlyphImage fieldShape(FT_GlyphSlot slot) {
    constexpr int spread = GlyphImage::spread;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const long left = (box.xMin >> 6) - spread, bottom = (box.yMin >> 6) - spread;
    const long columns = (box.xMax >> 6) + 1 + spread - left, rows = (box.yMax >> 6) + 1 + spread - bottom;
    if (slot->outline.n_contours <= 0 || columns > largestGlyph || rows > largestGlyph) return {};
    const int width = static_cast<int>(columns), height = static_cast<int>(rows);
    GlyphImage image{.width = width, .height = height};
    image.low = Vec2(left, bottom) / GlyphImage::pixelsPerEm;
    image.high = Vec2(left + width, bottom + height) / GlyphImage::pixelsPerEm;
    return image;
}

/// Measures each pixel's distance to the contours exactly, which is both faster and cleaner than FreeType's own fields.
GlyphImage distanceField(FT_GlyphSlot slot) {
    constexpr int spread = GlyphImage::spread;
    GlyphImage image = fieldShape(slot);
    if (!image.inked()) return {};
    const int width = image.width, height = image.height;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const long left = (box.xMin >> 6) - spread, bottom = (box.yMin >> 6) - spread;
    FT_Outline_Translate(&slot->outline, -left * 64, -bottom * 64);

    std::vector<float> squared(width * height, spread * spread);
    std::vector<int> crossings(width * height);
    for (const auto& [from, to] : Contours(slot->outline).segments) {
        const Vec2 along = to - from;
        const float inverse = 1 / std::max(along.x * along.x + along.y * along.y, 1e-9f);
        const int x0 = std::max(0, static_cast<int>(std::min(from.x, to.x)) - spread);
        const int x1 = std::min(width - 1, static_cast<int>(std::max(from.x, to.x)) + spread);
        const int y0 = std::max(0, static_cast<int>(std::min(from.y, to.y)) - spread);
        const int y1 = std::min(height - 1, static_cast<int>(std::max(from.y, to.y)) + spread);
        for (int y = y0; y <= y1; ++y) {
            const float dy = y + 0.5f - from.y;
            for (int x = x0; x <= x1; ++x) {
                const float dx = x + 0.5f - from.x;
                const float t = std::clamp((dx * along.x + dy * along.y) * inverse, 0.0f, 1.0f);
                const float ex = dx - along.x * t, ey = dy - along.y * t;
                squared[y * width + x] = std::min(squared[y * width + x], ex * ex + ey * ey);
            }
            if ((from.y <= y + 0.5f) != (to.y <= y + 0.5f)) {
                const int firstBeyond = static_cast<int>(std::ceil(from.x + along.x * dy / along.y - 0.5f));
                crossings[y * width + std::clamp(firstBeyond, 0, width - 1)] += along.y > 0 ? 1 : -1;
            }
        }
    }

    // Where contours overlap, one of them runs through the ink. Coverage shows that it is no edge.
    std::vector<uint8_t> coverage(width * height);
    FT_Bitmap target{};
    target.rows = height;
    target.width = width;
    target.pitch = -width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(slot->library, &slot->outline, &target);

    image.pixels.resize(width * height);
    int winding = 0;
    for (int i = 0; i < width * height; ++i) {
        winding += crossings[i];
        float distance = std::sqrt(squared[i]) * (winding != 0 ? 1 : -1);
        if (coverage[i] == 255 && distance < 0.5f) distance = 1.5f;
        image.pixels[i] = static_cast<uint8_t>(std::clamp(128 + distance * 127.5f / spread, 0.0f, 255.0f));
    }
    return image;
}

/// Without `withPixels`, only its size and place, which a bitmap loaded for its metrics alone gives.
GlyphImage colorPicture(const FT_Bitmap& source, bool withPixels) {
    GlyphImage image{.width = static_cast<int>(source.width), .height = static_cast<int>(source.rows), .emoji = true};
    if (image.width == 0 || image.height == 0 || std::max(image.width, image.height) > largestGlyph) return {};
    if (withPixels) image.pixels.resize(size_t(image.width) * image.height * 4);
    uint8_t* rgba = image.pixels.data();
    for (int y = withPixels ? image.height - 1 : -1; y >= 0; --y) {
        const uint8_t* bgra = source.buffer + y * source.pitch;
        for (int x = 0; x < image.width; ++x, bgra += 4, rgba += 4) {
            rgba[0] = bgra[2];
            rgba[1] = bgra[1];
            rgba[2] = bgra[0];
            rgba[3] = bgra[3];
        }
    }
    const Vec2 middle{emojiAdvance / 2, emojiMiddle};
    const Vec2 half{emojiHeight / 2 * image.width / image.height, emojiHeight / 2};
    image.low = middle - half;
    image.high = middle + half;
    return image;
}

/// The file of glyph pictures made ahead: a header, the faces that they hold for, the glyphs in order of face and
/// index, and each picture.
namespace made {

constexpr char magic[8] = {'V', 'Q', 'G', 'L', 'Y', 'P', 'H', '1'};
constexpr int faces[] = {Round, Round + 1};

struct Header {
    char magic[8];
    uint32_t pixelsPerEm, spread, faces, glyphs;
};
/// A face as its file was when the pictures were made.
struct FaceMark {
    uint32_t number, unused;
    uint64_t size;
    int64_t modified;
};
struct Entry {
    uint32_t face, glyph;
    uint64_t offset;  ///< from the file's start, of a Picture and its pixels
};
struct Picture {
    int32_t width, height;
    float low[2], high[2];
};

std::optional<FaceMark> markOf(int number) {
    std::error_code failed;
    const std::filesystem::path& path = faceLibrary().faces.at(number).path;
    const uint64_t size = std::filesystem::file_size(path, failed);
    if (failed) return {};
    const auto modified = std::filesystem::last_write_time(path, failed);
    if (failed) return {};
    return FaceMark{uint32_t(number), 0, size, int64_t(modified.time_since_epoch().count())};
}

/// Reads exactly `size` bytes at `offset`.
bool readAt(int descriptor, void* into, size_t size, uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t read = pread(descriptor, bytes, size, off_t(offset));
        if (read <= 0) return false;
        bytes += read;
        size -= size_t(read);
        offset += uint64_t(read);
    }
    return true;
}

/// The file while it holds for the faces: its index in memory, and each picture read from it when first wanted, so
/// that a launch holds only the pictures that it shows.
struct Opened {
    int descriptor = -1;
    uint64_t size = 0;
    std::vector<Entry> entries;

    /// Without `withPixels` only the picture's size and place, which a survey of the screen and laying out need.
    const GlyphImage* find(int face, uint32_t glyph, GlyphImage& image, bool withPixels) const {
        const auto before = [](const Entry& entry, std::pair<uint32_t, uint32_t> key) {
            return std::pair(entry.face, entry.glyph) < key;
        };
        const auto at = std::lower_bound(entries.begin(), entries.end(), std::pair(uint32_t(face), glyph), before);
        if (at == entries.end() || at->face != uint32_t(face) || at->glyph != glyph) return nullptr;
        Picture picture;
        if (at->offset > size || size - at->offset < sizeof picture) return nullptr;
        // A picture ends where the next begins, so that one read takes it whole.
        const auto next = std::next(at);
        const uint64_t end = next != entries.end() && next->offset > at->offset ? std::min(next->offset, size) : size;
        const uint64_t most = withPixels ? sizeof picture + uint64_t(largestGlyph) * largestGlyph : sizeof picture;
        std::vector<uint8_t> bytes(std::max<uint64_t>(std::min(end - at->offset, most), sizeof picture));
        if (!readAt(descriptor, bytes.data(), bytes.size(), at->offset)) return nullptr;
        std::memcpy(&picture, bytes.data(), sizeof picture);
        const uint64_t count = uint64_t(std::max(picture.width, 0)) * uint64_t(std::max(picture.height, 0));
        if (picture.width < 0 || picture.height < 0 || picture.width > largestGlyph || picture.height > largestGlyph ||
            size - at->offset - sizeof picture < count)
            return nullptr;
        GlyphImage read{.width = picture.width, .height = picture.height};
        if (withPixels && bytes.size() - sizeof picture >= count) {
            read.pixels.assign(bytes.begin() + sizeof picture, bytes.begin() + ptrdiff_t(sizeof picture + count));
        } else if (withPixels) {
            read.pixels.resize(count);
            if (!readAt(descriptor, read.pixels.data(), count, at->offset + sizeof picture)) return nullptr;
        }
        read.low = Vec2(picture.low[0], picture.low[1]);
        read.high = Vec2(picture.high[0], picture.high[1]);
        image = std::move(read);
        return &image;
    }
};

Opened& opened() {
    static Opened file;
    return file;
}

}  // namespace made

}  // namespace

std::string Typefaces::madeGlyphs(std::span<const char32_t> characters) {
    const std::scoped_lock guard(faceLock());
    std::vector<made::FaceMark> marks;
    std::vector<std::pair<made::Entry, GlyphImage>> glyphs;
    for (const int number : made::faces) {
        const std::optional<made::FaceMark> mark = made::markOf(number);
        Face& face = faceLibrary().open(number);
        if (!mark || !face.raster || !FT_IS_SCALABLE(face.raster)) continue;
        marks.push_back(*mark);
        std::set<uint32_t> indexes;
        for (const char32_t code : characters) {
            if (const FT_UInt index = FT_Get_Char_Index(face.raster, code)) indexes.insert(index);
        }
        for (const uint32_t index : indexes) {
            if (FT_Load_Glyph(face.raster, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
            if (face.raster->glyph->format != FT_GLYPH_FORMAT_OUTLINE) continue;
            glyphs.push_back({{uint32_t(number), index, 0}, distanceField(face.raster->glyph)});
        }
    }
    const made::Header header{
        {}, GlyphImage::pixelsPerEm, GlyphImage::spread, uint32_t(marks.size()), uint32_t(glyphs.size())};
    const auto add = [](std::string& bytes, const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string bytes;
    add(bytes, header);
    std::memcpy(bytes.data(), made::magic, sizeof made::magic);
    for (const made::FaceMark& mark : marks) add(bytes, mark);
    uint64_t offset = bytes.size() + glyphs.size() * sizeof(made::Entry);
    for (auto& [entry, image] : glyphs) {
        entry.offset = offset;
        offset += sizeof(made::Picture) + image.pixels.size();
        add(bytes, entry);
    }
    for (const auto& [entry, image] : glyphs) {
        add(bytes, made::Picture{image.width, image.height, {image.low.x, image.low.y}, {image.high.x, image.high.y}});
        bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    }
    return bytes;
}

bool Typefaces::useMadeGlyphs(const std::string& file) {
    const std::scoped_lock guard(faceLock());
    made::Opened& current = made::opened();
    if (current.descriptor >= 0) ::close(current.descriptor);
    current = {};
    made::Opened candidate{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status{};
    made::Header header{};
    bool holds = candidate.descriptor >= 0 && fstat(candidate.descriptor, &status) == 0 &&
                 made::readAt(candidate.descriptor, &header, sizeof header, 0);
    candidate.size = holds ? uint64_t(status.st_size) : 0;
    const uint64_t marksEnd = sizeof header + uint64_t(header.faces) * sizeof(made::FaceMark);
    const uint64_t entriesEnd = marksEnd + uint64_t(header.glyphs) * sizeof(made::Entry);
    holds = holds && std::memcmp(header.magic, made::magic, sizeof made::magic) == 0 &&
            header.pixelsPerEm == GlyphImage::pixelsPerEm && header.spread == GlyphImage::spread &&
            header.faces <= std::size(made::faces) && entriesEnd <= candidate.size;
    for (uint32_t at = 0; holds && at < header.faces; ++at) {
        made::FaceMark mark;
        holds = made::readAt(candidate.descriptor, &mark, sizeof mark, sizeof header + at * sizeof mark);
        const std::optional<made::FaceMark> now =
            holds && mark.number < faceLibrary().faces.size() ? made::markOf(int(mark.number)) : std::nullopt;
        holds = now && now->size == mark.size && now->modified == mark.modified;
    }
    if (holds) {
        candidate.entries.resize(header.glyphs);
        holds =
            made::readAt(candidate.descriptor, candidate.entries.data(), header.glyphs * sizeof(made::Entry), marksEnd);
    }
    // The pictures are made as now only if the first, the middle and the last come out the same when made again.
    const size_t count = holds ? candidate.entries.size() : 0;
    for (const size_t at : {size_t(0), count / 2, count - 1}) {
        if (!holds || at >= count) break;
        const made::Entry& entry = candidate.entries[at];
        Face& face = faceLibrary().open(int(entry.face));
        GlyphImage stored;
        holds = face.raster && candidate.find(int(entry.face), entry.glyph, stored, true) &&
                FT_Load_Glyph(face.raster, entry.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
                face.raster->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
        if (!holds) break;
        const GlyphImage fresh = distanceField(face.raster->glyph);
        holds = fresh.width == stored.width && fresh.height == stored.height && fresh.pixels == stored.pixels &&
                fresh.low == stored.low && fresh.high == stored.high;
    }
    if (!holds) {
        if (candidate.descriptor >= 0) ::close(candidate.descriptor);
        return false;
    }
    current = std::move(candidate);
    return true;
}

int Typefaces::family(std::string_view name, bool bold) {
    const int regular = name == "gothic" ? Gothic : name == "serif" ? Serif : name == "mono" ? Mono : Round;
    return regular + bold;
}

std::optional<int> Typefaces::add(std::string_view bytes) {
    const std::scoped_lock guard(faceLock());
    if (bytes.empty()) return {};
    auto& faces = faceLibrary().faces;
    const auto known = std::ranges::find(faces, bytes, &Face::bytes);
    const int number = static_cast<int>(known - faces.begin());
    if (known == faces.end()) faces.emplace_back().bytes = bytes;
    const Face& face = faceLibrary().open(number);
    if (!face.raster || !FT_IS_SCALABLE(face.raster)) return {};
    return number;
}

bool Typefaces::has(int number, char32_t code) {
    const std::scoped_lock guard(faceLock());
    Face& face = faceLibrary().open(number);
    const auto [entry, isNew] = face.coverage.try_emplace(code, false);
    hb_codepoint_t glyph = 0;
    if (isNew && face.raster && hb_font_get_nominal_glyph(face.shaper, code, &glyph)) {
        // Some Nanum faces map the rarer syllables to empty glyphs.
        hb_glyph_extents_t ink{};
        entry->second =
            number == emoji || code == ' ' || (hb_font_get_glyph_extents(face.shaper, glyph, &ink) && ink.width != 0);
    }
    return entry->second;
}

int Typefaces::covering(char32_t code, int preferred, bool bold) {
    const std::scoped_lock guard(faceLock());
    for (const int face : {preferred, Gothic + bold, Signs + bold, Mono + bold, int{Signs}, emoji}) {
        if (has(face, code)) return face;
    }
    return Signs;  // whose glyph for a missing character is a visible box
}

std::vector<ShapedGlyph> Typefaces::shape(int number, std::span<const char32_t> run) {
    const std::scoped_lock guard(faceLock());
    Face& face = faceLibrary().open(number);
    std::u32string key(run.begin(), run.end());
    if (const auto kept = face.shapes.find(key); kept != face.shapes.end()) return kept->second;
    hb_buffer_t* buffer = faceLibrary().buffer;
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(run.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> result;
    result.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        float advance = places[i].x_advance / face.unitsPerEm;
        if (number == emoji && advance > 0) advance = emojiAdvance;
        const Vec2 shift = Vec2(places[i].x_offset, places[i].y_offset) / face.unitsPerEm;
        result.push_back({glyphs[i].codepoint, glyphs[i].cluster, advance, shift});
    }
    if (face.shapes.size() >= keptShapes) face.shapes.clear();
    face.shapes.emplace(std::move(key), result);
    return result;
}

namespace {

/// A glyph as the face draws it; without `withPixels` only its size and place, which cost far less to find: an emoji's
/// picture is a compressed image.
GlyphImage loadGlyph(Face& face, int number, uint32_t glyph, bool withPixels) {
    FT_Int32 flags = number == Typefaces::emoji ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (!withPixels) flags |= FT_LOAD_BITMAP_METRICS_ONLY;
    if (!face.raster || FT_Load_Glyph(face.raster, glyph, flags) != 0) return {};
    const FT_GlyphSlot slot = face.raster->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) return withPixels ? distanceField(slot) : fieldShape(slot);
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) return colorPicture(slot->bitmap, withPixels);
    return {};
}

/// The glyph's entry, its size and place found at the first call; a picture made ahead is read with its pixels only
/// when it is drawn, as a face's glyph is made, so that a survey of the screen reads none.
KeptGlyph& keptGlyph(int number, uint32_t glyph) {
    Face& face = faceLibrary().open(number);
    const auto [entry, isNew] = face.images.try_emplace(glyph);
    if (!isNew) return entry->second;
    static const bool madeAreRead = (Typefaces::useMadeGlyphs(Storage::installDirectory() + "/data/glyphs"), true);
    KeptGlyph& kept = entry->second;
    kept.isMade = number != Typefaces::emoji && madeAreRead && made::opened().find(number, glyph, kept.image, false);
    if (!kept.isMade) kept.image = loadGlyph(face, number, glyph, false);
    return kept;
}

}  // namespace

const GlyphImage& Typefaces::image(int number, uint32_t glyph) {
    const std::scoped_lock guard(faceLock());
    return keptGlyph(number, glyph).image;
}

const GlyphImage& Typefaces::picture(int number, uint32_t glyph) {
    const std::scoped_lock guard(faceLock());
    auto& [image, isPictured, isMade] = keptGlyph(number, glyph);
    if (std::exchange(isPictured, true) || !image.inked()) return image;
    GlyphImage made;
    if (!isMade || !made::opened().find(number, glyph, made, true))
        made = loadGlyph(faceLibrary().open(number), number, glyph, true);
    // The size stands as it was found, as the atlas may have given the glyph its room already: a picture that came
    // out otherwise, which no face gives, leaves it blank.
    const size_t bytes = size_t(image.width) * image.height * (image.emoji ? 4 : 1);
    const bool fits = made.width == image.width && made.height == image.height && made.emoji == image.emoji;
    if (fits && made.pixels.size() == bytes) {
        image.pixels = std::move(made.pixels);
    } else {
        image.pixels.assign(bytes, 0);
    }
    return image;
}

}  // namespace vq
