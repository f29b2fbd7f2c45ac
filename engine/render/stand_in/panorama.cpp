/*
 * Paints a 360 degree picture from a description: first the scenery, back to front, then
 * landmarks, and the place's name last. `Scenery` settles the colours and a seed, and draws
 * everything through a `SpherePainter` in degrees of yaw and pitch; its variety comes from hashes
 * of the seed, not from a random source. The finished scenery, before any landmark, is kept in one
 * shared slot under a lock, and a later picture with an equal `Place` copies it. The free
 * functions that place landmarks and captions serve both the painting and the area queries at the
 * end, so the two agree.
 */
#include "engine/render/stand_in/panorama.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/side_by_side.h"
#include "engine/render/stand_in/sphere_painter.h"

namespace vq {
namespace {

using namespace stand_in;
using Sight = SpherePainter::Sight;
using Span = SpherePainter::Span;
// Multiplying by it turns degrees into radians, dividing by it turns them back.
constexpr float perDegree = SpherePainter::radians;

struct PlaceColors {
    unsigned sky, ground, scenery;
};

/// In the order of `Horizon`.
constexpr PlaceColors placeColors[] = {
    {0x3f92e6, 0x7fbf5a, 0x5aa65c},  // None
    {0x3f92e6, 0x86c35c, 0x5aa65c},  // Field
    {0x3a88de, 0x7bb65c, 0x4f7f8c},  // Mountains
    {0x54a3e8, 0x5f9e4c, 0x2f7d4f},  // Forest
    {0x3597ec, 0xeeddb0, 0x1f86c4},  // Sea
    {0x4a96e4, 0xa4abb5, 0x7690b2},  // City
    {0x4a9be8, 0xa9c565, 0x62a35e},  // Village
    {0x4a9fe6, 0xe9c583, 0xd69a58},  // Desert
    {0x5c9fe0, 0xeef5fc, 0x8fb0d4},  // Snow
    {0xf6f4ef, 0xcfa676, 0xf0e6d2},  // Indoor
    {0x2b2430, 0x66544c, 0x7d675a},  // Cave
    {0x46c2e6, 0xc9c39a, 0x146a9c},  // Underwater
    {0x070a22, 0x070a22, 0x5a4bb0},  // Space
};

// Makes the picture's own emoji a landmark, so that it follows the same placing, shadow and area
// rules as the listed ones.
Landmark northMarkOf(const PictureStandIn& picture) { return {.emoji = picture.emoji, .size = 22}; }

/// The pitch of the middle of a landmark's picture.
float landmarkPitch(const PictureStandIn& picture, const Landmark& mark) {
    const float size = std::clamp(mark.size, 1.0f, 120.0f);
    // The picture's foot sinks with its size, down to 12 degrees below the horizon. Size 22 has
    // its foot at -8.36 and its middle at 2.64; size 40 would reach -15.2, is held at -12, and has
    // its middle at 8. A given pitch overrides all this.
    const float groundLine = picture.horizon == Horizon::Indoor ? -23 : -std::min(size * 0.38f, 12.0f);
    return mark.pitch.value_or(groundLine + size / 2);
}

/// The pitch of the middle of a landmark's name, over its picture, clear of the buttons below the view, which come up
/// to some 12 degrees below the horizon.
float landmarkCaptionPitch(const PictureStandIn& picture, const Landmark& mark) {
    const float size = std::clamp(mark.size, 1.0f, 120.0f);
    // Without a picture the name takes the landmark's own place. Otherwise it goes above: for size
    // 22 at the default pitch, 2.64 + 11 + 2.4 = 16.04. The limit of 86 keeps it short of the
    // zenith.
    return !mark.hasPicture() ? landmarkPitch(picture, mark)
                              : std::min(landmarkPitch(picture, mark) + size / 2 + 2.4f, 86.0f);
}

/// Half the width of a `label`'s plate, in degrees along the sky.
float labelHalfWidth(std::string_view text, float size) {
    constexpr float em = 100;
    // Measured at a fixed letter size of 100 and scaled afterwards, so the result doesn't depend
    // on the bitmap's resolution. The padding of 1.3 letter sizes must match the one in `label`.
    // Words 400 wide at size 3.4 give 5.3 * 3.4 / 2 = 9.01 degrees.
    const Vec2 words = TextLayout::measure(text, {.size = em, .bold = true}, em * 20);
    return (words.x + em * 1.3f) / em * size / 2;
}

/// The height of a `label`'s plate, in degrees, for letters of `size`.
float labelHeight(float size) {
    constexpr float em = 100;
    // One sample letter gives the height of a line; the 0.55 is the same padding that `label` adds
    // to its plate.
    return (TextLayout::measure("가", {.size = em, .bold = true}, em * 20).y + em * 0.55f) / em * size;
}

/// Where the place's name stands, as yaw and pitch: low enough to stay clear of a bar along the top of a level
/// view, which reaches down to some 24 degrees up in the view's middle and lower towards its sides, where a name
/// at a given pitch is seen higher, over the north or as near it as the landmarks and their names leave room; with
/// no room within a quarter turn, over the north above them. A given pitch places it over the north there.
Vec2 captionPlaceOf(const PictureStandIn& picture) {
    if (picture.captionPitch)
        return {std::remainder(picture.captionYaw.value_or(0), 360.0f),
                std::clamp(*picture.captionPitch, -80.0f, 80.0f)};
    constexpr float low = 12, gap = 2;
    const float half = labelHalfWidth(picture.caption, 3.4f);
    List<Landmark> marks = picture.landmarks;
    // The emoji at the north takes up room like any landmark, so it joins this local copy of the
    // list.
    if (!picture.emoji.empty()) marks.add(northMarkOf(picture));
    // The pitch from which the name clears every landmark whose picture or name lies within reach of the yaw.
    const auto clearPitch = [&](float yaw) {
        float pitch = low;
        for (const Landmark& mark : marks) {
            const float size = std::clamp(mark.size, 1.0f, 120.0f);
            // Wrapped, so that yaws of 170 and -170 count as 20 degrees apart, not 340.
            const float off = std::abs(std::remainder(mark.yaw - yaw, 360.0f));
            // A drawn picture is taken as 4/3 as wide as it is high, an emoji as square.
            // `landmarkAreas` uses the same rule.
            const float width = mark.draw.empty() ? size : size * 4 / 3;
            if (mark.hasPicture() && off < half + width / 2 + gap)
                pitch = std::max(pitch, landmarkPitch(picture, mark) + size / 2 + 4);
            if (!mark.caption.empty() && off < half + labelHalfWidth(mark.caption, 2.2f) + gap)
                pitch = std::max(pitch, landmarkCaptionPitch(picture, mark) + 5);
        }
        return std::min(pitch, 80.0f);
    };
    // Searches outward from the north in steps of 2 degrees, the positive side first. `clearPitch`
    // starts at `low`, so a result no higher means that nothing is in the way at this yaw.
    for (float off = 0; off <= 90; off += 2) {
        for (const float yaw : {off, -off}) {
            if (clearPitch(yaw) <= low) return {yaw, low};
        }
    }
    return {0, clearPitch(0)};
}

/// One 360 photo in the making. The same description always gives the same picture.
class Scenery {
public:
    // Keeps references to the picture and the bitmap, so both must outlive the object. The seed
    // comes from the caption and emoji alone, so pictures that differ only in their landmarks
    // share it.
    Scenery(const PictureStandIn& picture, Bitmap& target)
        : picture_(picture), target_(target), sphere_(target), seed_(seedOf(picture.caption) + seedOf(picture.emoji)) {
        // The table's rows must stay in step with the enumerators of `Horizon`; the modulo only
        // keeps the index inside the table.
        const PlaceColors& colors = placeColors[static_cast<size_t>(picture.horizon) % std::size(placeColors)];
        sky_ = picture.sky.value_or(rgb(colors.sky));
        ground_ = picture.ground.value_or(rgb(colors.ground));
        scenery_ = picture.color.value_or(rgb(colors.scenery));
        // Night is judged by the final sky colour, so a dark sky given by the picture counts as
        // well. The cave's default sky sums to 127 / 255, about 0.5, and is night.
        night_ = sky_.r + sky_.g + sky_.b < 0.7f;
        haze_ = lighter(sky_, night_ ? 0.16f : 0.78f);
        if (night_ && !picture.ground) ground_ = darker(ground_, 0.55f);
        // Relies on the order of `Horizon`: what comes before `Indoor` is outdoors. Colours the
        // picture gives itself are not darkened.
        if (night_ && !picture.color && picture.horizon < Horizon::Indoor) scenery_ = darker(scenery_, 0.6f);
        // Taken once the colours are settled and before painting, since `underwater` changes the
        // ground and haze. Filled in later, the key would not match the one the next picture
        // builds here.
        place_ = {.horizon = picture.horizon,
                  .seed = seed_,
                  .sky = sky_,
                  .ground = ground_,
                  .scenery = scenery_,
                  .groundGiven = picture.ground.has_value(),
                  .colorGiven = picture.color.has_value(),
                  .compass = picture.hasCompass(),
                  .rockyShore = picture.rockyShore,
                  .width = target.width(),
                  .height = target.height()};
    }

    static void forgetScenery() {
        // The lock keeps the pixels from being released while another thread copies them.
        const std::lock_guard hold(keptLock());
        kept() = {};
    }

    void paint() {
        if (!takeScenery()) {
            switch (picture_.horizon) {
                case Horizon::Indoor: room(); break;
                case Horizon::Cave: cave(); break;
                case Horizon::Underwater: underwater(); break;
                case Horizon::Space: space(); break;
                default: outdoors();
            }
            if (picture_.hasCompass()) compass();
            // Kept before anything below is stamped, so that the stored pixels hold no landmark or
            // name of this picture. The compass is already in them, which is why `Place` records
            // whether there is one.
            keepScenery();
        }
        if (!picture_.draw.empty()) sphere_.stamp(PictureStandIn{.draw = picture_.draw}.paint(), 0, 1, 44);
        if (!picture_.emoji.empty()) landmark(northMark());
        for (const Landmark& each : picture_.landmarks) landmark(each);
        if (!picture_.caption.empty()) {
            // Painted last, so the name lies over landmarks where they meet.
            const Vec2 at = captionPlace();
            label(picture_.caption, at.x, at.y, 3.4f, faded(darker(sky_, 0.72f), 0.8f), paper);
        }
    }

private:
    /// What the scenery under the landmarks and captions depends on.
    struct Place {
        Horizon horizon;
        uint32_t seed;
        Color sky, ground, scenery;
        // Whether a ground was given matters beyond its colour: `space` paints land only then, and
        // `rocks` otherwise picks its own grey.
        bool groundGiven, colorGiven, compass, rockyShore;
        // Part of the key, so a match also means that the bitmaps are of equal size, as
        // `copyPixels` needs.
        int width, height;

        bool operator==(const Place&) const = default;
    };

    /// The scenery last painted, and what painting it left behind. The spots of a tour are often one place with other
    /// landmarks, painted one after another: the sky, land and compass, three quarters of the time, are painted once.
    struct Kept {
        // There is a single entry, so two places painted in turn replace each other each time.
        Place place;
        Bitmap pixels;
        Color ground, haze;
        int draws;
    };

    static std::mutex& keptLock() {
        static std::mutex lock;
        return lock;
    }
    static Kept& kept() {
        // Built on first use and shared by all `Scenery` objects; callers hold `keptLock` for as
        // long as they use the reference.
        static Kept last;
        return last;
    }

    bool takeScenery() {
        // Held through the whole copy, because another thread's `keepScenery` writes into these
        // same pixels.
        const std::lock_guard hold(keptLock());
        const Kept& last = kept();
        if (last.pixels.empty() || !(last.place == place_)) return false;
        copyPixels(last.pixels, target_);
        // Painting may change these three members, so they are restored to what they would be
        // after it. The sky and scenery colours are not changed by painting and need no restoring.
        ground_ = last.ground;
        haze_ = last.haze;
        draws_ = last.draws;
        return true;
    }

    void keepScenery() {
        const std::lock_guard hold(keptLock());
        Kept& last = kept();
        // Into the pixels kept before where they are as many, which a fresh copy would spend as long again to map.
        if (last.pixels.width() != target_.width() || last.pixels.height() != target_.height()) {
            last.pixels = Bitmap::unset(target_.width(), target_.height());
        }
        // Writes every byte, so what the bitmap held before doesn't matter.
        copyPixels(target_, last.pixels);
        last.place = place_;
        last.ground = ground_;
        last.haze = haze_;
        last.draws = draws_;
    }

    /// Into a bitmap as large, a megabyte at a time on this thread and helpers: where its pages are fresh, mapping them
    /// takes longer than the copy, and several threads map them side by side.
    static void copyPixels(const Bitmap& from, Bitmap& to) {
        constexpr size_t share = size_t(1) << 20;
        const size_t bytes = from.byteCount();
        // Rounded up: 10,000,000 bytes make 10 shares, the last one shorter. On 4 cores that gives
        // min(3, 7, 9) = 3 helpers.
        const size_t shares = (bytes + share - 1) / share;
        // `hardware_concurrency` may return 0; without the floor of 1, `cores - 1` would wrap
        // round to a huge count.
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
        std::atomic<size_t> next = 0;
        runSideBySide(std::min<size_t>({cores - 1, 7, shares > 0 ? shares - 1 : 0}), [&] {
            // `fetch_add` hands each thread a different offset, so no two write the same bytes. A
            // thread stops at the first offset past the end.
            for (size_t first; (first = next.fetch_add(share)) < bytes;) {
                std::memcpy(to.data() + first, from.data() + first, std::min(share, bytes - first));
            }
        });
    }

    float hashed(int x, int y) const {
        // Unsigned arithmetic wraps by definition, so negative coordinates are fine too. The
        // result depends on nothing but the coordinates and the seed, so threads may call this
        // side by side.
        uint32_t hash = (uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u) + seed_;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        return ((hash ^ hash >> 13) & 0xFFFF) / 65535.0f;
    }

    // Each call moves `draws_` on, so the number and order of calls decide the picture: one call
    // added early shifts everything drawn by chance after it. It changes a member without a lock,
    // so it doesn't belong in the colour callbacks of `band`, whose rows are shared out.
    float between(float low, float high) { return low + (high - low) * hashed(++draws_, 7919); }

    /// The corners of the square of the lattice that a noise met last, which the next pixel's is most often in too.
    struct Square {
        int x = 0, y = 0;
        // Part of the check because a square held per thread outlives one `Scenery` and may next
        // serve another seed.
        uint32_t seed = 0;
        bool known = false;
        float corners[4] = {};
    };

    /// Smooth, from 0 to 1, with features about one unit across.
    float noise(Vec2 at) const {
        Square fresh;
        return noise(at, fresh);
    }
    float noise(Vec2 at, Square& last) const {
        constexpr float origin = 4096;  // keeps truncation from mirroring the pattern at zero
        // At -0.3 the sum is 4095.7 and truncates to 4095, that is cell -1 with 0.7 of the way
        // across. Without the offset, -0.3 and 0.3 would both fall in cell 0. This holds for
        // coordinates above -4096.
        const int x = static_cast<int>(at.x + origin), y = static_cast<int>(at.y + origin);
        if (!last.known || last.x != x || last.y != y || last.seed != seed_) {
            last = {x, y, seed_, true, {hashed(x, y), hashed(x + 1, y), hashed(x, y + 1), hashed(x + 1, y + 1)}};
        }
        float s = at.x - (x - origin), t = at.y - (y - origin);
        // Eases the weight so that its slope is zero at both cell edges; plain linear blending
        // would show the lattice as creases.
        s = s * s * (3 - 2 * s);
        t = t * t * (3 - 2 * t);
        const float lower = last.corners[0] * (1 - s) + last.corners[1] * s;
        const float upper = last.corners[2] * (1 - s) + last.corners[3] * s;
        return lower * (1 - t) + upper * t;
    }

    /// Noise round the horizon, which meets itself behind the viewer.
    float ring(float yaw, float frequency, float variant) const {
        // Walks a circle through the flat noise, so yaws of -180 and 180 meet at one point.
        // `frequency` is the circle's radius: at 2.6 the way round is about 16 units, hence some
        // 16 features. `variant` moves the circle to another part of the pattern.
        return noise(Vec2(std::sin(yaw * perDegree), std::cos(yaw * perDegree)) * frequency + Vec2(variant * 37, 0));
    }

    float crag(float yaw, float variant) const {
        // Folds the noise at its middle: 0.5 becomes 1, while 0 and 1 both become 0. That turns
        // smooth slopes into sharp ridges. The weights below sum to 0.99, so the result stays
        // between 0 and 1.
        const auto fold = [&](float frequency) { return 1 - std::abs(2 * ring(yaw, frequency, variant) - 1); };
        return ring(yaw, 2.2f, variant) * 0.45f + fold(3.5f) * 0.38f + fold(11) * 0.12f + fold(30) * 0.04f;
    }

    void outdoors() {
        // The exponent below 1 brings the sky colour in quickly: at 30 degrees up it is already
        // 0.5 to the power 0.6, about 66 per cent. Below the horizon the plain haze stands.
        sphere_.backdrop([&](float pitch) { return mix(haze_, sky_, std::pow(saturated(pitch / 60), 0.6f)); });
        night_ ? stars(900, 4) : clouds();
        const Horizon kind = picture_.horizon;
        // The sea brings its own shore, so hills, land and trees are left out.
        if (kind == Horizon::Sea) return sea();

        const Color hill = kind == Horizon::City ? mix(scenery_, ground_, 0.3f) : scenery_;
        if (kind == Horizon::Mountains || kind == Horizon::Snow) {
            mountains(24, mix(scenery_, haze_, 0.5f), kind == Horizon::Snow ? 8 : 16, 1);
            // Peaks here stay below 14 degrees, so a snow line of 90 means no snow on the nearer
            // range.
            mountains(14, mix(scenery_, haze_, 0.15f), kind == Horizon::Snow ? 6 : 90, 2);
            hills(4, mix(scenery_, ground_, 0.6f), 3);
        } else {
            hills(kind == Horizon::Village ? 14 : 9, mix(hill, haze_, 0.55f), 1);
            hills(5.5f, mix(hill, haze_, 0.2f), 2);
        }
        if (kind == Horizon::City) {
            paving(ground_, 0.9f, true);
            // The farther row comes first and is mixed more than half into the haze, so that the
            // nearer one stands in front of it.
            buildings(20, 0.55f);
            buildings(13, 0.05f);
        } else {
            land();
        }
        const Color leaves = mix(scenery_, rgb(night_ ? 0x123322 : 0x3c8f4a), kind == Horizon::Forest ? 0 : 0.8f);
        // Three rows from far to near: fewer trees, taller, with their feet lower, each over the
        // one before.
        if (kind == Horizon::Forest) {
            trees(150, 9, -0.6f, mix(leaves, haze_, 0.35f));
            trees(80, 15, -2, leaves);
            trees(22, 27, -5, darker(leaves, 0.1f));
        } else if (kind != Horizon::Desert && kind != Horizon::Snow) {
            trees(46, 4.2f, -1.4f, leaves);
        }
        if (kind == Horizon::Village) houses();
    }

    void clouds() {
        sphere_.shapes([&] {
            const Fill white(lighter(haze_, 0.95f), lighter(haze_, 0.95f));
            // Stops at 165 so that the last cloud keeps clear of the first, which lies at -180,
            // the same place as 180.
            for (float yaw = -180; yaw < 165; yaw += between(18, 34)) {
                const float pitch = between(11, 44), size = between(2, 3.2f) + pitch / 22;
                // A degree of yaw spans less sky the higher it is, so sideways offsets are divided
                // by the cosine: at a pitch of 44 they grow by about 1.39.
                const float stretch = size / std::cos(pitch * perDegree);
                sphere_.blob({yaw, pitch - size * 0.12f}, Vec2(2.3f, 0.5f) * size,
                             lighter(mix(sky_, haze_, 0.8f), 0.5f));
                sphere_.blob({yaw, pitch}, Vec2(2.2f, 0.48f) * size, white);
                sphere_.blob({yaw - stretch, pitch + size * 0.35f}, Vec2(0.7f, 0.6f) * size, white);
                sphere_.blob({yaw, pitch + size * 0.6f}, Vec2(0.95f, 0.9f) * size, white);
                sphere_.blob({yaw + stretch * 1.05f, pitch + size * 0.3f}, Vec2(0.65f, 0.55f) * size, white);
            }
        });
    }

    void stars(int count, float lowest) {
        for (int i = 0; i < count; ++i) {
            // Drawn evenly in the sine of the pitch, which spreads stars evenly over the sphere;
            // an even choice of pitch would crowd them at the zenith.
            const float pitch = std::asin(between(std::sin(lowest * perDegree), 0.998f)) / perDegree;
            // The fifth power makes large stars rare: a draw of 0.5 adds only about 0.004 to the
            // least size.
            const float size = 0.05f + 0.13f * std::pow(between(0, 1), 5.0f);
            const Color color = mix(rgb(0xbcd4ff), rgb(0xfff1cf), between(0, 1));
            sphere_.blob({between(-180, 180), pitch}, {size, size}, faded(color, between(0.45f, 1)));
        }
    }

    void hills(float height, Color color, float variant) {
        const auto span = [&](float yaw) {
            // The weights sum to 1, so the ridge lies between 0 and `height`. The foot reaches 1
            // degree below the horizon, where the land or paving painted afterwards covers it and
            // leaves no gap.
            return Span{-1, height * (ring(yaw, 2.6f, variant) * 0.85f + ring(yaw, 7, variant) * 0.15f)};
        };
        sphere_.band(span, [&](Sight s) { return mix(color, haze_, 0.3f * saturated(1 - s.pitch / height)); });
    }

    void mountains(float height, Color color, float snowLine, float variant) {
        // Where `crag` is below 1/6 the ridge drops under the horizon, which leaves gaps between
        // the mountains.
        const auto peak = [&](float yaw) { return height * (crag(yaw, variant) * 1.2f - 0.2f); };
        sphere_.band([&](float yaw) { return Span{-1, peak(yaw)}; },
                     [&](Sight s) { return mix(color, haze_, 0.45f * saturated(1 - 1.5f * s.pitch / height)); });
        // Snow goes over the same ridge, from a wavering line up: for a snow line of 16 it starts
        // between 15 and 17.5. Summits below that line stay bare.
        sphere_.band([&](float yaw) { return Span{snowLine + 2.5f * ring(yaw, 28, variant) - 1, peak(yaw)}; },
                     [&](Sight) { return lighter(haze_, night_ ? 0.3f : 0.85f); });
    }

    void land() {
        const Color dark = picture_.horizon == Horizon::Snow ? mix(ground_, scenery_, 0.35f) : darker(ground_, 0.16f);
        const Color light = lighter(ground_, 0.12f);
        sphere_.band([](float) { return Span{-90, 0}; },
                     [&](Sight s) {
                         // Of this thread's last pixel, as the rows are shared out.
                         thread_local Square wide, narrow;
                         const Vec2 at = s.onPlane();
                         // Rises from 0 at the horizon to 1 at 14 degrees below. The fine noise is
                         // weighted by it, because far away neighbouring pixels land many cells
                         // apart and would show as speckle.
                         const float nearness = saturated(-s.pitch / 14);
                         const float patch =
                             (noise(at * 0.55f, wide) - 0.5f) * 0.9f + (noise(at * 5, narrow) - 0.5f) * 0.3f * nearness;
                         const Color color = mix(dark, light, 0.6f + patch * saturated(-s.pitch / 4));
                         return mix(color, haze_, 0.28f * (1 - nearness) * (1 - nearness));
                     });
    }

    /// Square slabs `side` eye heights across, below the horizon or above it.
    void paving(Color color, float side, bool below) {
        sphere_.band([&](float) { return below ? Span{-90, 0} : Span{0, 90}; },
                     [&](Sight s) {
                         const Vec2 at = s.onPlane() / side;
                         // The nearest whole numbers name the slab, so each slab gets a single
                         // shade from `hashed`. `toJoint` is 0.5 at its middle and 0 at its edge.
                         const float x = std::floor(at.x + 0.5f), y = std::floor(at.y + 0.5f);
                         const float toJoint = 0.5f - std::max(std::abs(at.x - x), std::abs(at.y - y));
                         // Towards the horizon a pixel covers more floor, so the joint is blurred
                         // wider and made fainter in the same measure. With slope 1 and side 1,
                         // blur is about 0.004 and the strength 0.012 / 0.016 = 0.75. The 1e-4
                         // keeps the division finite at slope 0.
                         const float blur = 0.002f * (1 + 1 / (s.slope * s.slope + 1e-4f)) / side;
                         const float joint = saturated((0.012f + blur - toJoint) / blur) * 0.012f / (0.012f + blur);
                         const float shade = hashed(int(x), int(y)) * (below ? 0.07f : 0.015f);
                         return darker(color, (shade + joint * 0.2f) * saturated(std::abs(s.pitch) / 6));
                     });
    }

    void sea() {
        // Only noise above 0.62 rises out of the water, so islands are few and at most about 6
        // degrees high.
        const auto island = [&](float yaw) { return Span{-1, 16 * (ring(yaw, 3.4f, 1) - 0.62f)}; };
        sphere_.band(island, [&](Sight) { return mix(rgb(0x3f8a68), haze_, 0.45f); });
        const Color shallows = mix(scenery_, rgb(0x6fe0d8), night_ ? 0.2f : 0.75f);
        sphere_.band([](float) { return Span{-40, 0}; },
                     [&](Sight s) {
                         const float ripple = saturated((noise(s.onPlane() * 2.2f) - 0.68f) * 7);
                         const Color water = mix(scenery_, shallows, saturated(-s.pitch / 26));
                         return lighter(water, ripple * 0.22f * saturated(-s.pitch / 7));
                     });
        if (picture_.rockyShore) return rocks();
        // The cosine brings the shore close behind the viewer and far down in front: between -24
        // and -21 in the north, between -8 and -5 in the south. The water reaches down to -40, so
        // it leaves no gap there.
        const auto shore = [&](float yaw) { return -16 - 8 * std::cos(yaw * perDegree) + 3 * ring(yaw, 4, 2); };
        // Foam first, then sand over its lower part, so only an uneven white rim is left.
        sphere_.band([&](float yaw) { return Span{shore(yaw) - 1, shore(yaw) + 0.5f + ring(yaw, 16, 3)}; },
                     [&](Sight) { return lighter(haze_, night_ ? 0.2f : 0.9f); });
        sphere_.band([&](float yaw) { return Span{-90, shore(yaw)}; },
                     [&](Sight s) { return darker(ground_, 0.07f * noise(s.onPlane() * 3)); });
    }

    /// The sea's shore as grey rock, ragged at the water's edge where the waves break white on it, with dark cracks
    /// and rounded boulders across it.
    void rocks() {
        const Color rock = picture_.ground ? ground_ : mix(rgb(0x77736a), haze_, night_ ? 0 : 0.05f);
        const auto shore = [&](float yaw) { return -17 - 6 * std::cos(yaw * perDegree) + 6 * crag(yaw, 5) - 3; };
        sphere_.band([&](float yaw) { return Span{shore(yaw) - 0.6f, shore(yaw) + 0.8f + 1.6f * ring(yaw, 21, 4)}; },
                     [&](Sight) { return lighter(haze_, night_ ? 0.2f : 0.9f); });
        sphere_.band([&](float yaw) { return Span{-90, shore(yaw)}; },
                     [&](Sight s) {
                         const Vec2 at = s.onPlane();
                         const float boulder = noise(at * 1.4f), grain = noise(at * 7);
                         // Dark only where the noise passes close to 0.5, which traces thin
                         // winding lines. The offset takes these from another part of the pattern
                         // than the boulders.
                         const float crack = saturated((0.035f - std::abs(noise(at * 2.6f + Vec2(11, 3)) - 0.5f)) * 30);
                         const Color stone = mix(darker(rock, 0.28f), lighter(rock, 0.14f), boulder);
                         return darker(stone, 0.1f * grain + 0.38f * crack * saturated(-s.pitch / 8));
                     });
    }

    void trees(int count, float height, float foot, Color leaves) {
        sphere_.shapes([&] {
            for (int i = 0; i < count; ++i) {
                // Each tree has its own slot round the horizon, moved by up to 1.6 slots: with 150
                // trees a slot is 2.4 degrees. This looks scattered yet leaves no large bare
                // stretch.
                const float yaw = -180 + 360 * (i + between(0, 1.6f)) / count, size = height * between(0.7f, 1.15f);
                const Color color = mix(leaves, lighter(mix(leaves, ground_, 0.6f), 0.1f), between(0, 0.8f));
                const Fill crown(lighter(color, 0.12f), darker(color, 0.18f));
                sphere_.blob({yaw, foot}, Vec2(0.2f, 0.025f) * size, faded(ink, 0.15f));
                sphere_.box(yaw - size * 0.03f, foot, size * 0.06f, size * 0.45f, mix(rgb(0x7a5236), leaves, 0.3f));
                if (between(0, 1) < 0.45f) {
                    // Drawn from the bottom up, so each tier overlaps the one below. They narrow
                    // from 0.26 to 0.16 of the size to either side, and the last ends at 0.58 +
                    // 0.42, exactly the tree's size.
                    for (const float tier : {0.18f, 0.38f, 0.58f}) {
                        const float half = size * (0.31f - tier * 0.26f), base = foot + size * tier;
                        sphere_.polygon({{yaw - half, base}, {yaw, base + size * 0.42f}, {yaw + half, base}}, crown);
                    }
                    continue;
                }
                for (const Vec2 tuft : {Vec2(-0.14f, 0.5f), Vec2(0.14f, 0.52f), Vec2(0, 0.7f)}) {
                    sphere_.blob(Vec2(yaw, foot) + tuft * size, Vec2(0.21f, 0.21f) * size, crown);
                }
            }
        });
    }

    void buildings(float tallest, float distance) {
        sphere_.shapes([&] {
            constexpr float foot = -1, storey = 1.3f;
            const Color glass = night_ ? rgb(0xffd97a) : lighter(haze_, 0.4f);
            for (float yaw = -180; yaw < 178;) {
                // Truncation gives 3 to 6 bays; three make a front 4.45 degrees wide.
                const int bays = static_cast<int>(between(3, 6.9f));
                const float width = bays * 1.25f + 0.7f, height = tallest * between(0.35f, 1);
                const Color tone = mix(scenery_, rgb(night_ ? 0x3a3550 : 0xe8d5c0), between(0, 0.75f));
                const Color wall = mix(tone, haze_, distance);
                sphere_.box(yaw, foot, width, height, {wall, darker(wall, 0.12f)});
                // A narrow darker strip reads as the building's side. The gap to the next building
                // is at least 0.9, wider than this strip.
                sphere_.box(yaw + width, foot, 0.8f, height - 0.2f, darker(wall, 0.22f));
                for (float level = 1.2f; level < height - storey; level += storey) {
                    for (int bay = 0; bay < bays; ++bay) {
                        // Farther rows get fainter windows: at a distance of 0.55 the glow is cut
                        // to 45 per cent.
                        const float glow = between(0.25f, 0.9f) * (1 - distance);
                        sphere_.box(yaw + 0.6f + bay * 1.25f, foot + level, 0.75f, 0.7f, faded(glass, glow));
                    }
                }
                yaw += width + between(0.9f, 3.5f);
            }
        });
    }

    void houses() {
        sphere_.shapes([&] {
            constexpr unsigned roofs[] = {0x55606e, 0xc4604a, 0x4d7fb0, 0xc9a55c};
            const float shade = night_ ? 0.55f : 0;
            for (float yaw = -178; yaw < 170; yaw += between(15, 30)) {
                // A lower foot means a nearer house, so its unit is larger: 3.2 at -4 but 2.1 at
                // -2. All other measures follow from the unit.
                const float foot = between(-4, -2), unit = -foot * 0.55f + 1, width = unit * 2.8f,
                            eaves = foot + unit * 1.2f;
                sphere_.box(yaw, foot, width, unit * 1.2f,
                            {darker(rgb(0xe4d6bb), shade), darker(rgb(0xfbf2df), shade)});
                sphere_.box(yaw + unit * 0.45f, foot, unit * 0.5f, unit * 0.9f, darker(rgb(0x8a6040), shade));
                sphere_.box(yaw + unit * 1.5f, foot + unit * 0.4f, unit * 0.8f, unit / 2,
                            rgb(night_ ? 0xffd97a : 0x9fcbe8));
                // The upper limit stays below 4, so the index is 0 to 3 even when the draw is at
                // its highest.
                const Color roof = darker(rgb(roofs[static_cast<int>(between(0, 3.99f))]), shade);
                sphere_.polygon({{yaw - unit * 0.4f, eaves},
                                 {yaw + unit * 0.45f, eaves + unit * 0.85f},
                                 {yaw + width - unit * 0.45f, eaves + unit * 0.85f},
                                 {yaw + width + unit * 0.4f, eaves}},
                                {lighter(roof, 0.12f), roof});
            }
        });
    }

    /// A square room whose floor and ceiling are one unit from the eye.
    void room() {
        constexpr float toWall = 3;
        sphere_.backdrop([&](float) { return sky_; });
        paving(sky_, 1, false);
        paving(ground_, 0.6f, true);
        // A rectangle on each wall that `walls` has a bit for: north, east, south, west.
        const auto panel = [&](unsigned walls, float left, float right, float foot, float top, auto colorAt) {
            const auto span = [&](float yaw) {
                // Rounding gives -2 to 2, and the mask with 3 below folds these onto the four
                // bits: -1 becomes 3, while -2 and 2 both become 2.
                const int wall = static_cast<int>(std::round(yaw / 90));
                const float angle = (yaw - wall * 90) * perDegree, across = std::tan(angle) * toWall;
                if (!(walls >> (wall & 3) & 1) || across < left || across > right) return Span{0, 0};
                // The wall is farther away towards its corners, so straight edges need a smaller
                // angle there: the floor line lies at -18.4 degrees in a wall's middle and at
                // -13.3 in the corner.
                const auto pitch = [&](float y) { return std::atan(y * std::cos(angle) / toWall) / perDegree; };
                return Span{pitch(foot), pitch(top)};
            };
            sphere_.band(span, colorAt);
        };
        const auto lit = [](Color color) {
            return [color](Sight s) {
                const float east = std::abs(s.heading.x), north = std::abs(s.heading.y);
                // One pair of walls is a little darker than the other, which makes the corners
                // visible. Shade also grows towards a corner, where the larger component falls to
                // 0.71 and adds about 0.1.
                return darker(color, (east > north ? 0.05f : 0) + (1 - std::max(east, north)) * 0.35f);
            };
        };
        // Panels are painted in order, later ones over earlier: wall, lower part, rails, then
        // windows and door. A corner lies 3 units from a wall's middle, so -4 to 4 covers the full
        // width.
        panel(0b1111, -4, 4, -1, 1.3f, lit(scenery_));
        panel(0b1111, -4, 4, -1, -0.4f, lit(mix(scenery_, ground_, 0.4f)));
        panel(0b1111, -4, 4, -0.42f, -0.38f, lit(paper));
        panel(0b1111, -4, 4, -1, -0.92f, lit(darker(ground_, 0.3f)));
        panel(0b1111, -4, 4, 1.24f, 1.3f, lit(paper));
        for (const float left : {-2.1f, -0.55f, 1.0f}) {
            panel(0b1010, left, left + 1.1f, -0.2f, 0.9f, lit(paper));
            for (const float pane : {left + 0.05f, left + 0.57f}) {
                panel(0b1010, pane, pane + 0.48f, -0.15f, 0.85f,
                      [](Sight s) { return mix(rgb(0xdff1fb), rgb(0x7dbcf0), saturated(s.slope * 4)); });
            }
        }
        panel(0b0100, -0.45f, 0.45f, -1, 0.55f, lit(paper));
        panel(0b0100, -0.39f, 0.39f, -1, 0.49f, lit(darker(ground_, 0.2f)));
        panel(0b0100, 0.24f, 0.33f, -0.3f, -0.26f, lit(paper));
    }

    void cave() {
        const Color depth = darker(scenery_, 0.75f);
        sphere_.backdrop([&](float) { return depth; });
        // From the back to the front: each layer is lighter, with fewer and wider spikes, and
        // hangs or stands farther into view.
        for (const float layer : {1, 2, 3}) {
            const Color rock = mix(depth, scenery_, layer * 0.3f);
            const auto spike = [&](float yaw, float variant) {
                // The fourth power thins the ridges into spikes: a fold of 0.8 shrinks to 0.41.
                // The second, slower noise varies their length.
                return std::pow(1 - std::abs(2 * ring(yaw, 17 - layer * 3, variant) - 1), 4.0f) * ring(yaw, 5, variant);
            };
            // Only the last layer reaches up to 90, which closes the roof overhead.
            sphere_.band([&](float yaw) { return Span{layer * (10 - 6 * spike(yaw, layer)), layer < 3 ? 35.f : 90.f}; },
                         [&](Sight s) { return mix(rock, sky_, saturated((s.pitch - layer * 5) / 45)); });
            sphere_.band([&](float yaw) { return Span{-30, layer * (5 * spike(yaw, layer + 5) - 4)}; },
                         [&](Sight s) { return mix(rock, ground_, saturated(-s.pitch / 25)); });
        }
        sphere_.band(
            [](float) { return Span{-90, -25}; },
            [&](Sight s) { return darker(ground_, 0.25f * noise(s.onPlane() * 3) * saturated((-s.pitch - 25) / 10)); });
    }

    void underwater() {
        // Set before `hills` and `land`, which fade into the haze, so that distance dissolves into
        // water and not into sky.
        haze_ = scenery_;
        sphere_.backdrop([&](float pitch) { return mix(scenery_, lighter(sky_, pitch / 200), saturated(pitch / 55)); });
        sphere_.band([](float) { return Span{5, 75}; },
                     [&](Sight s) {
                         // The noise depends on the heading alone, so it stays the same up and
                         // down and forms upright rays. They are strongest at 40 degrees and fade
                         // out towards 5 and 75.
                         const float ray = saturated((noise(s.heading * 9) - 0.55f) * 3);
                         return faded(paper, ray * 0.16f * saturated(1 - std::abs(s.pitch - 40) / 35));
                     });
        hills(12, darker(scenery_, 0.14f), 1);
        hills(6, darker(scenery_, 0.3f), 2);
        ground_ = mix(ground_, scenery_, 0.4f);
        land();
        constexpr unsigned corals[] = {0x2fa583, 0x3cb878, 0xe98a8a, 0x2c9a7a, 0xf0b268};
        for (int i = 0; i < 70; ++i) {
            // Later corals stand lower, from -1 down to -7.9, and are taller and less tinted by
            // the water, so they read as nearer and rightly cover the earlier ones.
            const Vec2 root{between(-180, 180), -1 - i * 0.1f};
            const Color color = mix(rgb(corals[i % 5]), scenery_, 0.6f - i * 0.006f);
            for (const float side : {-1, 1, 0}) {
                const float height = between(1.2f, 2.6f) * (1 + i / 60.0f);
                sphere_.blob(root + Vec2(side * 0.8f, height), {0.45f, height}, {lighter(color, 0.15f), color});
            }
        }
        for (int i = 0; i < 120; ++i) {
            const float size = between(0.15f, 0.6f);
            sphere_.blob({between(-180, 180), between(2, 60)}, {size, size}, {faded(paper, 0.4f), faded(paper, 0.1f)});
        }
    }

    void space() {
        sphere_.backdrop([&](float) { return sky_; });
        sphere_.band([](float) { return Span{-50, 50}; },
                     [&](Sight s) {
                         // The belt's middle swings between 24 degrees up and 24 down round the
                         // view, and its half width is 25. It stays within 49 degrees, inside the
                         // band of 50 set above.
                         const float belt = saturated(1 - std::abs(s.pitch - 24 * s.heading.x) / 25);
                         // Fully transparent, which leaves the sky as it is and spares the noise
                         // below.
                         if (belt == 0) return Color(0, 0, 0, 0);
                         const Vec2 at = s.heading * (4 + s.pitch / 25) + Vec2(s.pitch / 16, 0);
                         const float dust = noise(at) * 0.65f + noise(at * 3) * 0.35f;
                         return faded(lighter(scenery_, belt * dust * 0.4f),
                                      belt * belt * (3 - 2 * belt) * dust * 0.55f);
                     });
        stars(2600, -86);
        if (!picture_.ground) return;
        hills(6, darker(ground_, 0.3f), 1);
        land();
    }

    /// `size` is the letters' height in degrees.
    void label(std::string_view text, float yaw, float pitch, float size, Color plate, Color letters) {
        // Letters are drawn 1.5 times as large as they will appear, so that the stamp is scaled
        // down and not up. At least 4 pixels remain on a tiny picture.
        const float em = std::max(size * sphere_.pixelsPerDegree() * 1.5f, 4.0f);
        const Vec2 words = TextLayout::measure(text, {.size = em, .bold = true}, em * 20);
        // Never narrower than high, so a single letter still gets a round plate.
        const float height = words.y + em * 0.55f, width = std::max(words.x + em * 1.3f, height);
        // The 2 extra pixels leave a margin round the plate for its soft edge.
        Bitmap tag(static_cast<int>(width) + 2, static_cast<int>(height) + 2);
        Painter painter(tag);
        painter.rect({1, 1, width, height}, em * 0.85f, plate);
        painter.text(text, {1, 1, width, height}, em, letters);
        // `em` pixels stand for `size` degrees, so the plate's height in pixels converts by that
        // ratio: a plate 175 high with letters of 100 spans 1.75 times `size`.
        sphere_.stamp(tag, yaw, pitch, size * height / em);
    }

    /// High in the sky: below the horizon lie the buttons that lessons keep below the view, and
    /// turn with it, which read over a letter there.
    void compass() {
        constexpr float pitch = 40;
        constexpr const char* names[] = {"북", "동", "남", "서"};
        for (int yaw = 0; yaw < 360; yaw += 10) {
            // The names go clockwise from the north in quarter turns, so 270 picks the fourth. The
            // steps between get a dot.
            if (yaw % 90 == 0) {
                label(names[yaw / 90], yaw, pitch, 2.4f, faded(yaw == 0 ? rgb(0xd9483f) : ink, 0.75f), paper);
            } else {
                sphere_.blob(Vec2(yaw, pitch), {0.22f, 0.22f}, faded(paper, 0.65f));
            }
        }
    }

    Landmark northMark() const { return northMarkOf(picture_); }
    float pitchOf(const Landmark& mark) const { return landmarkPitch(picture_, mark); }
    float captionPitchOf(const Landmark& mark) const { return landmarkCaptionPitch(picture_, mark); }
    static float halfWidthOf(std::string_view text, float size) { return labelHalfWidth(text, size); }

    Vec2 captionPlace() const { return captionPlaceOf(picture_); }

    void landmark(const Landmark& mark) {
        const float size = std::clamp(mark.size, 1.0f, 120.0f);
        const float pitch = pitchOf(mark);
        const float yaw = std::remainder(mark.yaw, 360.0f), foot = pitch - size / 2;
        // No shadow for a landmark with its own pitch, which may hang in the air, nor in space
        // without ground to cast it on.
        if (!mark.pitch && mark.hasPicture() && (picture_.horizon != Horizon::Space || picture_.ground)) {
            Fill shadow(faded(ink, 0.25f));
            shadow.blur = size * 0.06f;
            sphere_.blob({yaw, foot + size * 0.07f}, Vec2(0.48f, 0.06f) * size, shadow);
        }
        // A drawing takes precedence over an emoji when a landmark has both.
        if (!mark.draw.empty()) {
            sphere_.stamp(PictureStandIn{.draw = mark.draw}.paint(), yaw, pitch, size);
        } else {
            const float pixels = std::clamp(size * sphere_.pixelsPerDegree(), 8.0f, 512.0f);
            const Vec2 shape = TextLayout::measure(mark.emoji, {.size = pixels / 1.15f});
            // Text that measures less than a pixel wide has nothing to stamp; a landmark with only
            // a name ends here too and goes on to its label.
            if (shape.x >= 1)
                sphere_.stamp(PictureStandIn{.emoji = mark.emoji, .size = shape}.paint(), yaw, pitch, size);
        }
        if (!mark.caption.empty()) label(mark.caption, yaw, captionPitchOf(mark), 2.2f, faded(paper, 0.92f), ink);
    }

    const PictureStandIn& picture_;
    Bitmap& target_;
    SpherePainter sphere_;
    uint32_t seed_;
    int draws_ = 0;
    Color sky_, ground_, scenery_, haze_;
    Place place_;
    bool night_ = false;
};

}  // namespace

void paintPanorama(const PictureStandIn& picture, Bitmap& target) { Scenery(picture, target).paint(); }

List<Rect> landmarkAreas(const PictureStandIn& picture) {
    // Areas come in this order, the north emoji last, and a landmark adds none, one or two of
    // them, so an area's index is not its landmark's index.
    List<Landmark> marks = picture.landmarks;
    if (!picture.emoji.empty()) marks.add(northMarkOf(picture));
    List<Rect> areas;
    for (const Landmark& mark : marks) {
        const float size = std::clamp(mark.size, 1.0f, 120.0f), yaw = std::remainder(mark.yaw, 360.0f);
        if (mark.hasPicture()) {
            const float width = mark.draw.empty() ? size : size * 4 / 3;
            // In degrees, from the lower left corner. The middle is wrapped but the edges are not,
            // so a landmark near 180 may reach beyond it.
            areas.add({yaw - width / 2, landmarkPitch(picture, mark) - size / 2, width, size});
        }
        if (!mark.caption.empty()) {
            const float half = labelHalfWidth(mark.caption, 2.2f), height = labelHeight(2.2f);
            areas.add({yaw - half, landmarkCaptionPitch(picture, mark) - height / 2, half * 2, height});
        }
    }
    return areas;
}

std::optional<Rect> captionArea(const PictureStandIn& picture) {
    if (picture.caption.empty()) return std::nullopt;
    const Vec2 at = captionPlaceOf(picture);
    const float half = labelHalfWidth(picture.caption, 3.4f), height = labelHeight(3.4f);
    // Uses the letter size of 3.4 that `paint` gives the place's name; the two must change
    // together, as must the one in `captionPlaceOf`.
    return Rect(at.x - half, at.y - height / 2, half * 2, height);
}

// Releases the kept pixels; the next panorama paints its scenery anew.
void forgetPanoramaScenery() { Scenery::forgetScenery(); }

}  // namespace vq
