// How a TextLayout becomes pixels: as quads from the glyph atlas, or painted on the CPU.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/typeface.h"

namespace vq {
namespace {

constexpr float italicSlant = 0.2f;

/// How much a distance field's value changes along one unit of the box.
float fieldPerUnit(float fontSize) { return GlyphImage::pixelsPerEm / (2.0f * GlyphImage::spread * fontSize); }

/// Dividing a product of two bytes by `alpha` is multiplying it by `inverseOf[alpha]` and dropping 32 bits, the same
/// to the last bit, as a colour picture's pixels are divided by their alpha, three to each.
constexpr auto inverseOf = [] {
    std::array<uint64_t, 256> inverses{};
    for (uint64_t alpha = 1; alpha < 256; ++alpha) inverses[alpha] = (uint64_t(1) << 32) / alpha + 1;
    return inverses;
}();

/// Pages of glyphs of one kind, packed on shelves. Only glyphs that have been drawn are in it.
class GlyphAtlas {
public:
    struct Entry {
        size_t page;
        Vec2 uvLow, uvHigh;
    };

    explicit GlyphAtlas(bool emoji) : emoji_(emoji), gap_(emoji ? 8 : 2) {}

    /// `image` is the glyph `index` of `face`, whose pixels wait until the page is drawn from.
    const Entry& entry(const GlyphImage& image, uint16_t face, uint32_t index) {
        const auto [found, isNew] = entries_.try_emplace(&image);
        if (isNew) found->second = add(image, face, index);
        return found->second;
    }

    std::vector<Shared<Texture>> pages;

    /// Puts on the last page the glyphs placed there since it was last drawn from. A survey of the screen places the
    /// glyphs of the texts it looks at without drawing them, and so leaves their pictures unmade.
    void pasteWaiting() {
        if (pages.empty() || (waiting_ == onLastPage_.size() && blankHeight_ == pageHeight_)) return;
        if (blankHeight_ != pageHeight_) {
            // Grown, the page is blank again and takes its glyphs once more, rather than being read back.
            pages.back()->setBlank(side, pageHeight_, emoji_ ? 4 : 1);
            blankHeight_ = pageHeight_;
            waiting_ = 0;
        }
        for (; waiting_ < onLastPage_.size(); ++waiting_) {
            const Pasted& pasted = onLastPage_[waiting_];
            pages.back()->paste(pictureOf(Typefaces::picture(pasted.face, pasted.index)), pasted.x, pasted.y);
        }
    }

private:
    /// A page's coordinates span `side` by `side` pixels, but it holds only the shelves that it needs so far: it starts
    /// a quarter as high, and doubles as they fill it. A page is blank until it is first drawn, and only the glyphs go
    /// up: then it stays on the GPU alone. The screen check lays text out without drawing it, and makes no page.
    static constexpr int side = 1024, firstHeight = side / 4;

    struct Pasted {
        uint16_t face;
        uint32_t index;
        int x, y;
    };

    /// The glyph's picture as the page holds it: an emoji's colours no longer multiplied by its alpha.
    Bitmap pictureOf(const GlyphImage& image) const {
        Bitmap part = emoji_ ? Bitmap(image.width, image.height) : Bitmap::gray(image.width, image.height);
        const size_t rowBytes = image.width * part.channels();
        for (int y = 0; y < image.height; ++y) {
            uint8_t* row = part.row(y);
            std::memcpy(row, &image.pixels[y * rowBytes], rowBytes);
            for (size_t i = 0; emoji_ && i < rowBytes; i += 4) {
                const uint64_t inverse = inverseOf[std::max<int>(row[i + 3], 1)];
                for (size_t c = i; c < i + 3; ++c) {
                    row[c] = static_cast<uint8_t>(std::min<uint64_t>(255, row[c] * 255 * inverse >> 32));
                }
            }
        }
        return part;
    }

    Entry add(const GlyphImage& image, uint16_t face, uint32_t index) {
        if (x_ + image.width + gap_ > side) {
            x_ = gap_;
            y_ += std::exchange(shelfHeight_, 0) + gap_;
        }
        if (pages.empty() || y_ + image.height + gap_ > side) {
            pasteWaiting();  // on the page that is full
            pages.push_back(make<Texture>());
            pages.back()->setBlank(side, firstHeight, emoji_ ? 4 : 1);
            pages.back()->coordinateSpan = Vec2(side, side);
            pageHeight_ = blankHeight_ = firstHeight;
            x_ = y_ = gap_;
            shelfHeight_ = 0;
            onLastPage_.clear();
            waiting_ = 0;
        }
        while (y_ + image.height + gap_ > pageHeight_ && pageHeight_ < side)
            pageHeight_ = std::min(pageHeight_ * 2, side);
        if (image.inked()) onLastPage_.push_back({face, index, x_, y_});
        const Entry result{pages.size() - 1, Vec2(x_, y_) / side, Vec2(x_ + image.width, y_ + image.height) / side};
        x_ += image.width + gap_;
        shelfHeight_ = std::max(shelfHeight_, image.height);
        return result;
    }

    bool emoji_;
    int gap_;  // keeps neighbours apart in the smaller mip levels too
    int x_ = 0, y_ = 0, shelfHeight_ = 0, pageHeight_ = 0;
    int blankHeight_ = 0;  ///< of the last page's picture, which `pageHeight_` outgrows until glyphs are pasted
    size_t waiting_ = 0;   ///< glyphs of the last page from here on are not on its picture yet
    std::unordered_map<const GlyphImage*, Entry> entries_;
    std::vector<Pasted> onLastPage_;
};

GlyphAtlas& glyphAtlas(bool emoji) {
    // Never destroyed: their textures would outlive the graphics context.
    static GlyphAtlas* const atlases[] = {new GlyphAtlas(false), new GlyphAtlas(true)};
    return *atlases[emoji];
}

}  // namespace

/// Looks each glyph up in its face and in the atlas once, as a layout is drawn again at every frame.
const std::vector<TextLayout::Placed>& placedGlyphs(const TextLayout& layout) {
    std::vector<TextLayout::Placed>& placed = layout.placed_;
    if (!placed.empty() || layout.glyphs_.empty()) return placed;
    placed.reserve(layout.glyphs_.size());
    for (const TextLayout::Glyph& glyph : layout.glyphs_) {
        if (glyph.blank) {
            placed.push_back({});
            continue;
        }
        const GlyphImage& image = Typefaces::image(glyph.face, glyph.index);
        const auto& [page, uvLow, uvHigh] =
            image.inked() ? glyphAtlas(image.emoji).entry(image, glyph.face, glyph.index) : GlyphAtlas::Entry{};
        placed.push_back({&image, page, uvLow, uvHigh});
    }
    return placed;
}

struct TextLayout::Drawn {
    struct Run {
        bool emoji;
        size_t page;
        std::vector<DrawVertex> corners;
        std::vector<Vec2> shown;  ///< of each quad, what is seen of it: its letter without the soft edge round it
    };
    /// Made for one tint, and for a halo at one offset; the glyphs and their places in the atlas never change.
    struct Quads {
        bool isMade = false;
        Color tint;
        Vec2 offset;
        std::vector<Run> runs;
    };
    Quads letters, halo;
};

TextLayout::Drawn& drawnQuads(const TextLayout& layout) {
    if (!layout.drawn_) layout.drawn_ = std::make_shared<TextLayout::Drawn>();
    return *layout.drawn_;
}

namespace {

/// How a halo, or the letters themselves, paint a distance field.
Paint fieldPaint(const TextLayout& layout, const TextHalo* halo) {
    Paint paint{.mode = Paint::Mode::Distance};
    if (halo) {
        const float perUnit = fieldPerUnit(layout.fontSize());
        paint.softness = std::min(halo->blur * perUnit, 0.3f);
        paint.edge = std::max(0.5f - halo->width * perUnit, 0.15f + paint.softness);
    }
    return paint;
}

/// How much of the spread round a letter shows nothing, 0 to 1: all of it for the letter, less for a halo, which
/// shows down to its edge less half its softness.
float unseenSpread(const TextLayout& layout, const TextHalo* halo) {
    const Paint paint = fieldPaint(layout, halo);
    return std::clamp(2 * paint.edge - paint.softness, 0.0f, 1.0f);
}

/// Fills the runs of quads, one for each page of the atlas that the glyphs lie on.
void makeQuads(const TextLayout& layout, TextLayout::Drawn::Quads& quads, Color tint, const TextHalo* halo) {
    std::vector<TextLayout::Drawn::Run>& runs = quads.runs;
    runs.clear();
    const std::vector<TextLayout::Placed>& placed = placedGlyphs(layout);
    // A letter's field reaches past its outline by the spread, where nothing shows but what a halo takes in of it.
    const float unseen = unseenSpread(layout, halo) * GlyphImage::spread / GlyphImage::pixelsPerEm;
    for (size_t at = 0; at < placed.size(); ++at) {
        const TextLayout::Glyph& glyph = layout.glyphs()[at];
        if (glyph.blank) continue;
        const auto& [imagePointer, page, uvLow, uvHigh] = placed[at];
        const GlyphImage& image = *imagePointer;
        if (!image.inked() || (halo && image.emoji)) continue;
        auto run = std::ranges::find_if(runs, [&](const auto& r) { return r.emoji == image.emoji && r.page == page; });
        if (run == runs.end()) run = runs.insert(runs.end(), {image.emoji, page, {}, {}});

        const Color color = halo || image.emoji ? Color(1, 1, 1, glyph.color.a) : glyph.color;
        const Color tinted = color * (image.emoji ? Color(1, 1, 1, tint.a) : tint);
        const float slant = glyph.italic && !image.emoji ? italicSlant : 0;
        const Vec2 pen = halo ? glyph.pen + halo->offset : glyph.pen;
        const float margin = image.emoji ? 0 : unseen;
        for (const auto& [right, top] : {std::pair{false, false}, {false, true}, {true, true}, {true, false}}) {
            const Vec2 corner{right ? image.high.x : image.low.x, top ? image.high.y : image.low.y};
            const Vec2 uv{right ? uvHigh.x : uvLow.x, top ? uvHigh.y : uvLow.y};
            run->corners.push_back({pen + Vec2(corner.x + corner.y * slant, corner.y) * glyph.size, uv, tinted});
            const Vec2 seen = corner + Vec2(right ? -margin : margin, top ? -margin : margin);
            run->shown.push_back(pen + Vec2(seen.x + seen.y * slant, seen.y) * glyph.size);
        }
    }
    quads.isMade = true;
    quads.tint = tint;
    quads.offset = halo ? halo->offset : Vec2();
}

void addGlyphs(const TextLayout& layout, DrawList& list, Color tint, const TextHalo* halo) {
    // Every text is drawn again at every frame, mostly with the same tint, so its quads are made again only for
    // another.
    TextLayout::Drawn::Quads& quads = halo ? drawnQuads(layout).halo : drawnQuads(layout).letters;
    const Vec2 offset = halo ? halo->offset : Vec2();
    // Bit for bit: zeros of either sign are equal as numbers, not as what is drawn.
    const bool isSame = quads.isMade && std::memcmp(&quads.tint, &tint, sizeof tint) == 0 &&
                        std::memcmp(&quads.offset, &offset, sizeof offset) == 0;
    if (!isSame) makeQuads(layout, quads, tint, halo);
    if (!list.keepsMarksOnly()) {
        for (const auto& run : quads.runs) glyphAtlas(run.emoji).pasteWaiting();
    }
    for (const auto& run : quads.runs) {
        Paint paint = run.emoji ? Paint{} : fieldPaint(layout, halo);
        paint.texture = glyphAtlas(run.emoji).pages[run.page];
        list.addQuads(run.corners, paint, run.shown);
    }
}

/// Interpolated between pixel centres, 0 to 1; zero outside.
float sampleChannel(const GlyphImage& image, Vec2 at, int channel) {
    const int channels = image.emoji ? 4 : 1;
    const auto value = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
        return image.pixels[(y * image.width + x) * channels + channel];
    };
    const float left = std::floor(at.x - 0.5f), bottom = std::floor(at.y - 0.5f);
    const float s = at.x - 0.5f - left, t = at.y - 0.5f - bottom;
    const int x = static_cast<int>(left), y = static_cast<int>(bottom);
    const float lower = value(x, y) * (1 - s) + value(x + 1, y) * s;
    const float upper = value(x, y + 1) * (1 - s) + value(x + 1, y + 1) * s;
    return (lower * (1 - t) + upper * t) / 255;
}

/// As `sampleChannel` for each of an emoji's four channels, which share the four pixels and their weights; adds to
/// `sum`.
void addEmojiSample(const GlyphImage& image, Vec2 at, float sum[4]) {
    static constexpr uint8_t outside[4] = {};
    const auto pixel = [&](int x, int y) {
        const bool isInside = x >= 0 && y >= 0 && x < image.width && y < image.height;
        return isInside ? &image.pixels[(size_t(y) * image.width + x) * 4] : outside;
    };
    const float left = std::floor(at.x - 0.5f), bottom = std::floor(at.y - 0.5f);
    const float s = at.x - 0.5f - left, t = at.y - 0.5f - bottom;
    const int x = static_cast<int>(left), y = static_cast<int>(bottom);
    const uint8_t *lowLeft = pixel(x, y), *lowRight = pixel(x + 1, y);
    const uint8_t *highLeft = pixel(x, y + 1), *highRight = pixel(x + 1, y + 1);
    for (int channel = 0; channel < 4; ++channel) {
        const float lower = float(lowLeft[channel]) * (1 - s) + float(lowRight[channel]) * s;
        const float upper = float(highLeft[channel]) * (1 - s) + float(highRight[channel]) * s;
        sum[channel] += (lower * (1 - t) + upper * t) / 255;
    }
}

/// `step` is the emoji's pixels per painted pixel. Shrinking averages; enlarging tightens the soft rim.
Color sampleEmoji(const GlyphImage& image, Vec2 at, float step) {
    const int taps = std::clamp(static_cast<int>(std::ceil(step)), 1, 6);
    float sum[4] = {};
    for (int i = 0; i < taps * taps; ++i) {
        const Vec2 shift = Vec2(i % taps - (taps - 1) / 2.0f, i / taps - (taps - 1) / 2.0f) * (step / taps);
        addEmojiSample(image, at + shift, sum);
    }
    if (sum[3] <= 0) return {0, 0, 0, 0};
    const float contrast = std::clamp(0.7f / step, 1.0f, 2.0f);
    const float alpha = std::clamp((sum[3] / (taps * taps) - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
    return {sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], alpha};
}

void paintGlyph(const TextLayout::Glyph& glyph, Bitmap& target, const TextHalo* halo) {
    if (glyph.blank || !(glyph.size > 0)) return;
    const GlyphImage& image = Typefaces::picture(glyph.face, glyph.index);
    if (!image.inked() || (halo && image.emoji)) return;
    const float slant = glyph.italic && !image.emoji ? italicSlant : 0;
    const Vec2 pen = halo ? glyph.pen + halo->offset : glyph.pen;
    const Vec2 low = pen + image.low * glyph.size, high = pen + image.high * glyph.size;
    const float step = image.height / (high.y - low.y), lean = slant * glyph.size;
    const float perPixel = fieldPerUnit(glyph.size);
    const float ramp = perPixel * (1 + (halo ? 2 * halo->blur : 0));
    const float edge = std::max(0.5f - (halo ? halo->width * perPixel : 0), std::min(0.5f, ramp / 2));
    const auto within = [](float value, int limit) { return static_cast<int>(std::clamp<float>(value, 0, limit)); };

    for (int y = within(low.y, target.height()); y < within(high.y + 1, target.height()); ++y) {
        for (int x = within(low.x - lean, target.width()); x < within(high.x + lean + 1, target.width()); ++x) {
            const Vec2 at = (Vec2(x + 0.5f - (y + 0.5f - pen.y) * slant, y + 0.5f) - low) * step;
            Color color = image.emoji ? sampleEmoji(image, at, step) : halo ? halo->color : glyph.color;
            if (image.emoji || halo) color.a *= glyph.color.a;
            if (!image.emoji) {
                const float field = sampleChannel(image, at, 0);
                color.a *= field > 0 ? std::clamp((field - edge) / ramp + 0.5f, 0.0f, 1.0f) : 0;
            }
            if (color.a > 0) target.blendPixel(x, y, color);
        }
    }
}

}  // namespace

void TextLayout::draw(DrawList& list, Color tint) const { addGlyphs(*this, list, tint, nullptr); }

void TextLayout::drawHalo(DrawList& list, const TextHalo& halo) const { addGlyphs(*this, list, halo.color, &halo); }

void TextLayout::paint(Bitmap& target) const {
    for (const Glyph& glyph : glyphs_) paintGlyph(glyph, target, nullptr);
}

void TextLayout::paintHalo(Bitmap& target, const TextHalo& halo) const {
    for (const Glyph& glyph : glyphs_) paintGlyph(glyph, target, &halo);
}

}  // namespace vq
