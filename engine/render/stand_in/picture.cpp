#include "engine/render/stand_in/picture.h"

#include <algorithm>
#include <vector>

#include "engine/render/known_opacity.h"
#include "engine/render/stand_in/painter.h"
#include "engine/render/stand_in/panorama.h"
#include "engine/render/text/text_layout.h"

namespace vq {
namespace {

using namespace stand_in;

constexpr float largestSide = 4096;

enum class PictureKind { Panorama, Drawing, CutOut, Plain, Card };

PictureKind kindOf(const PictureStandIn& picture) {
    if (picture.horizon != Horizon::None) return PictureKind::Panorama;
    if (!picture.draw.empty()) return PictureKind::Drawing;
    if (!picture.caption.empty()) return PictureKind::Card;
    if (picture.emoji.empty()) return PictureKind::Plain;
    return picture.color ? PictureKind::Card : PictureKind::CutOut;
}

Color cardColor(const PictureStandIn& picture) {
    constexpr unsigned palette[] = {0x5aa9f0, 0x4cc3a5, 0x8bc862, 0xf6c453, 0xf79d5c, 0xf2839a, 0xa98ff0, 0x56c2dc};
    const uint32_t seed = seedOf(picture.caption) + seedOf(picture.emoji);
    return picture.color.value_or(rgb(palette[seed % std::size(palette)]));
}

void paintFigure(Painter& painter, const Figure& figure);
void paintInset(Painter& painter, const InsetDrawing& inset, const PictureStandIn::InsetPlace& place);
Rect shownPart(const InsetDrawing& inset);

/// The plate at the foot of a card of emoji, in its pixels from the top left, and the caption's words on it, on one
/// line as large as fits. On a card read small (a catalogue card, or a preview on the detail page of a small tablet), a
/// caption too long for one line wraps onto two at a word break, on a taller plate, before its letters shrink, and they
/// shrink by a tenth at most, so that it still reads.
struct CaptionPlate {
    float band;  ///< How high the foot of the card is that the plate takes.
    Rect plate, words;
    float letters, smallest;
};

CaptionPlate captionPlate(const PictureStandIn& picture, Vec2 size) {
    const float unit = std::min(size.x, size.y), width = size.x - unit * 0.18f;
    const float letters = picture.cardMarks ? unit * 0.125f : unit * 0.115f;
    const bool wraps = picture.cardMarks || picture.captionWraps;
    const bool oneLine =
        !wraps || TextLayout::measure(picture.caption, {.size = letters, .bold = true, .wrap = false}).x <= width;
    // Two lines keep their plate higher off the foot, which a wide cell cuts away. A catalogue card keeps either clear
    // of what its cell cuts away on a wide phone, where its picture is shown about twice as wide as high, a fourteenth
    // of its height at the top and at the foot.
    const float foot = picture.cardMarks ? unit * 0.09f : oneLine ? unit * 0.055f : unit * 0.08f;
    const float band = oneLine ? foot + unit * 0.215f : foot + letters * 1.15f * 2 + unit * 0.03f;
    const Rect plate{unit * 0.06f, size.y - band, size.x - unit * 0.12f, band - foot};
    const Rect words{plate.x + unit * 0.03f, plate.y + unit * 0.01f, width, plate.height - unit * 0.02f};
    return {band, plate, words, letters, wraps ? letters * 0.9f : letters / 5};
}

TextLayout captionLayout(const PictureStandIn& picture, Vec2 size, Color color) {
    const CaptionPlate place = captionPlate(picture, size);
    const TextStyle style{.size = place.letters,
                          .color = color,
                          .align = TextAlign::Center,
                          .bold = true,
                          .bestFit = true,
                          .minSize = place.smallest};
    const Rect& words = place.words;
    const Rect box(words.x, size.y - words.y - words.height, words.width, words.height);
    TextLayout layout(picture.caption, style, box);
    if (layout.lines().size() != 2) return layout;
    // Two lines break between the title's parts, after a comma or a middle dot, where the shorter line holds a third
    // of the longer or more; else in even rows, as a title is set, not where the first ran out of room: no word is left
    // alone below a full line. None leaves the mark to start a line, and none that shrinks the letters is taken.
    const std::string& caption = picture.caption;
    const auto startsWithMark = [&](size_t at) {
        return caption.compare(at, 1, ",") == 0 || caption.compare(at, 2, "·") == 0;
    };
    const auto endsWithMark = [&](size_t at) {
        return (at >= 1 && caption.compare(at - 1, 1, ",") == 0) || (at >= 2 && caption.compare(at - 2, 2, "·") == 0);
    };
    const auto gapOf = [](const TextLayout& lines) {
        return std::abs(lines.lines()[0].width - lines.lines()[1].width);
    };
    const auto fits = [&](const TextLayout& lines) {
        return lines.lines().size() == 2 && lines.fontSize() >= layout.fontSize();
    };
    std::optional<TextLayout> atAMark;
    for (size_t space = caption.find(' '); space != std::string::npos; space = caption.find(' ', space + 1)) {
        if (!endsWithMark(space) || startsWithMark(space + 1)) continue;
        TextLayout broken(caption.substr(0, space) + "\n" + caption.substr(space + 1), style, box);
        if (!fits(broken)) continue;
        const float first = broken.lines()[0].width, second = broken.lines()[1].width;
        if (std::min(first, second) * 3 < std::max(first, second)) continue;
        if (!atAMark || gapOf(broken) < gapOf(*atAMark)) atAMark = std::move(broken);
    }
    if (atAMark) return *atAMark;
    TextStyle evenStyle = style;
    evenStyle.evenRows = true;
    TextLayout even(caption, evenStyle, box);
    return fits(even) && gapOf(even) < gapOf(layout) ? even : layout;
}

void paintCard(const PictureStandIn& picture, Painter& painter, Vec2 size) {
    const Color color = cardColor(picture);
    const float unit = std::min(size.x, size.y);
    painter.rect({-1, -1, size.x + 2, size.y + 2}, 0, {lighter(color, 0.35f), color});
    painter.circle({size.x * 0.06f, size.y * 0.08f}, unit * 0.3f, faded(paper, 0.16f));
    painter.circle({size.x * 0.97f, size.y * 0.72f}, unit * 0.36f, faded(paper, 0.12f));
    painter.circle({size.x * 0.86f, size.y * 0.15f}, unit * 0.055f, faded(paper, 0.25f));

    const bool isBright = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f > 0.5f;
    const Color letters = isBright ? darker(color, 0.85f) : paper;
    const bool hasInset = picture.emoji.empty() && !picture.inset.draw.empty();
    const bool drawn = picture.emoji.empty() && !picture.over.empty();
    if (picture.emoji.empty() && !drawn && !hasInset) {
        const Rect box{size.x * 0.07f, size.y * 0.1f, size.x * 0.86f, size.y * 0.8f};
        painter.text(picture.caption, box, std::min(size.y * 0.5f, size.x * 0.15f), letters);
        return;
    }
    if (!picture.caption.empty() && size.x > size.y * 2.4f) {  // a banner: side by side
        painter.text(picture.emoji, {unit * 0.12f, unit * 0.1f, unit * 0.8f, unit * 0.8f}, unit, paper);
        if (hasInset) paintInset(painter, picture.inset, *picture.insetPlace());
        for (const Figure& figure : drawn ? picture.over : List<Figure>{}) paintFigure(painter, figure);
        painter.text(picture.caption, {unit, unit * 0.1f, size.x - unit * 1.2f, unit * 0.8f}, unit * 0.42f, letters);
        return;
    }

    const float band = picture.caption.empty() ? 0 : captionPlate(picture, size).band;
    const float height = std::min(size.y - band, size.x) * 0.7f;
    Rect row{size.x * 0.06f, (size.y - band * 0.9f - height) / 2, size.x * 0.88f, height};
    // A catalogue card lays its marks on its picture's top corners: its kind, and below it a favourite's star, at the
    // left, its checkbox at the right. A row of several emoji, wider than one that stands clear between them, keeps to
    // the middle below them.
    constexpr float marksFoot = 0.32f, besideMarks = 0.18f, clearRow = 0.4f;
    if (picture.cardMarks && TextLayout::measure(picture.emoji, {.size = height, .bold = true}).x > size.x * clearRow) {
        const float top = size.y * marksFoot, foot = size.y - band - unit * 0.03f;
        if (foot > top) row = {size.x * besideMarks, top, size.x * (1 - 2 * besideMarks), foot - top};
    }
    if (hasInset) {
        paintInset(painter, picture.inset, *picture.insetPlace());
    } else {
        Fill glow(faded(paper, isBright ? 0.55f : 0.25f));
        glow.blur = row.height * 0.5f;
        painter.circle({size.x / 2, row.y + row.height / 2}, row.height * 0.6f, glow);
        painter.text(picture.emoji, row, row.height, paper);
    }
    for (const Figure& figure : drawn ? picture.over : List<Figure>{}) paintFigure(painter, figure);
    if (band == 0) return;
    painter.rect(captionPlate(picture, size).plate, unit * 0.06f, faded(paper, 0.93f));
    painter.text(captionLayout(picture, size, darker(color, 0.82f)));
}

std::vector<Vec2> pathOf(const List<float>& numbers, bool smooth, bool closed) {
    std::vector<Vec2> points;
    for (int i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    const int count = static_cast<int>(points.size());
    if (!smooth || count < 3) return points;

    constexpr int steps = 12;
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec2> curve;
    for (int step = 0; step <= (closed ? count : count - 1) * steps; ++step) {
        const int i = step / steps;
        const float t = static_cast<float>(step % steps) / steps, s = 1 - t;
        const Vec2 leaving = point(i) + (point(i + 1) - point(i - 1)) / 6;
        const Vec2 arriving = point(i + 1) - (point(i + 2) - point(i)) / 6;
        curve.push_back(point(i) * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) +
                        point(i + 1) * (t * t * t));
    }
    return curve;
}

void paintDashes(Painter& painter, const std::vector<Vec2>& path, const Figure& figure, Color color) {
    const float dash = std::max(figure.dash, 1.0f), period = 2 * dash + figure.width;
    float travelled = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = std::min((path[i] - path[i - 1]).length(), 2 * largestSide);
        const Vec2 direction = (path[i] - path[i - 1]).normalized();
        for (float start = -std::fmod(travelled, period); start < length; start += period) {
            if (start + dash <= 0) continue;
            const Vec2 ends[] = {path[i - 1] + direction * std::max(start, 0.0f),
                                 path[i - 1] + direction * std::min(start + dash, length)};
            painter.line(ends, figure.width, color);
        }
        travelled += length;
    }
}

void paintLine(Painter& painter, const Figure& figure) {
    const Color color = figure.color.value_or(ink);
    std::vector<Vec2> path = pathOf(figure.arrow.empty() ? figure.line : figure.arrow, figure.smooth, false);
    if (path.size() < 2) return;
    if (!figure.arrow.empty()) {
        const Vec2 tip = path.back();
        const float length = figure.width * 2.2f + 12;
        while (path.size() > 2 && (tip - path[path.size() - 2]).length() < length) path.pop_back();
        const Vec2 back = (path[path.size() - 2] - tip).normalized() * length, side = Vec2(-back.y, back.x) * 0.55f;
        const Vec2 head[] = {tip, tip + back + side, tip + back - side};
        painter.polygon(head, color);
        path.back() = tip + back * 0.9f;
    }
    if (figure.dash > 0) {
        paintDashes(painter, path, figure, color);
    } else {
        painter.line(path, figure.width, color);
    }
}

std::vector<Vec2> pieOf(const List<float>& pie) {
    constexpr int steps = 64;
    std::vector<Vec2> corners{{pie[0], pie[1]}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = std::lerp(pie[3], pie[4], float(i) / steps) * pi / 180;
        corners.push_back(corners[0] + Vec2(std::sin(angle), -std::cos(angle)) * pie[2]);
    }
    return corners;
}

void paintFigure(Painter& painter, const Figure& figure) {
    const Color color = figure.color.value_or(figure.stroke ? Color(0, 0, 0, 0) : ink);
    Fill fill(color, figure.fade.value_or(color));
    if (figure.stroke) {
        fill.stroke = *figure.stroke;
        fill.strokeWidth = figure.width;
    }
    if (const auto& r = figure.rect; r.size() >= 4) painter.rect({r[0], r[1], r[2], r[3]}, figure.round, fill);
    if (const auto& c = figure.circle; c.size() >= 3) painter.ellipse({c[0], c[1]}, {c[2], c[c.size() - 1]}, fill);
    if (figure.pie.size() >= 5) painter.polygon(pieOf(figure.pie), fill);
    painter.polygon(pathOf(figure.polygon, figure.smooth, true), fill);
    paintLine(painter, figure);
    if (!figure.text.empty()) {
        const Rect box{figure.at.x - largestSide, figure.at.y - largestSide, 2 * largestSide, 2 * largestSide};
        painter.text(figure.text, box, figure.size, figure.color.value_or(ink), figure.stroke);
    }
}

/// The figure in the picture's pixels, where its own count in the part `view` of them, x, y, width and height, that
/// fits the picture's `area` whole and centred.
Figure placedIn(Figure figure, const List<float>& view, Vec2 area) {
    const float scale = std::min(area.x / view[2], area.y / view[3]);
    const Vec2 origin{(area.x - view[2] * scale) / 2 - view[0] * scale,
                      (area.y - view[3] * scale) / 2 - view[1] * scale};
    // The first `points` pairs are places, the lengths after them up to `lengths` scale, and a pie's angles stay.
    const auto place = [&](List<float>& numbers, int points, int lengths) {
        for (int i = 0; i < std::min(numbers.size(), lengths); ++i) {
            numbers[i] = i < points * 2 ? origin[i % 2] + numbers[i] * scale : numbers[i] * scale;
        }
    };
    place(figure.rect, 1, 4);
    place(figure.circle, 1, 4);
    place(figure.pie, 1, 3);
    for (List<float>* path : {&figure.polygon, &figure.line, &figure.arrow}) {
        place(*path, path->size() / 2, path->size());
    }
    figure.at = origin + figure.at * scale;
    figure.size *= scale, figure.width *= scale, figure.round *= scale, figure.dash *= scale;
    return figure;
}

/// The part of the drawing that its frame shows.
Rect shownPart(const InsetDrawing& inset) {
    const Vec2 laidOut = inset.size.x >= 1 && inset.size.y >= 1 ? inset.size : Vec2(640, 480);
    const List<float>& show = inset.show;
    if (show.size() >= 4 && show[2] > 0 && show[3] > 0) return {show[0], show[1], show[2], show[3]};
    return {0, 0, laidOut.x, laidOut.y};
}

/// Paints the drawing in its frame, with round corners that cut off what runs past its edges.
void paintInset(Painter& painter, const InsetDrawing& inset, const PictureStandIn::InsetPlace& place) {
    const Rect& frame = place.frame;
    const Rect shown = shownPart(inset);
    const int left = int(std::floor(frame.x)), top = int(std::floor(frame.y));
    const int width = int(std::ceil(frame.x + frame.width)) - left,
              height = int(std::ceil(frame.y + frame.height)) - top;
    if (width <= 0 || height <= 0) return;
    Bitmap drawing(width, height, inset.color.value_or(Color(0, 0, 0, 0)));
    Painter within(drawing);
    const List<float> view{shown.x, shown.y, shown.width, shown.height};
    for (const Figure& figure : inset.draw) paintFigure(within, placedIn(figure, view, {frame.width, frame.height}));
    // The frame's outline, as `Painter::rect` measures it, decides how much of each pixel shows.
    const float radius = std::min(frame.width, frame.height) * 0.08f;
    const Vec2 half = Vec2(frame.width, frame.height) / 2, centre = Vec2(frame.x, frame.y) + half;
    for (int y = 0; y < height; ++y) {
        const int row = top + y;
        if (row < 0 || row >= painter.height()) continue;
        for (int x = 0; x < width; ++x) {
            const int column = left + x;
            if (column < 0 || column >= painter.width()) continue;
            const float across = std::abs(column + 0.5f - centre.x) - half.x + radius;
            const float down = std::abs(row + 0.5f - centre.y) - half.y + radius;
            const float away = (across > 0 && down > 0 ? Vec2(across, down).length() : std::max(across, down)) - radius;
            const Color pixel = drawing.pixel(x, height - 1 - y);
            painter.blend(column, row, faded(pixel, saturated(0.5f - away)));
        }
    }
}

/// Gives clear pixels the colour of a painted neighbour, so that filtering draws no dark fringe round a cut-out.
void bleedColors(Bitmap& bitmap) {
    const auto spread = [](uint8_t* first, int count, ptrdiff_t stride) {
        for (uint8_t* pixel = first + stride; --count > 0; pixel += stride) {
            if (pixel[3] == 0 && (pixel[0] | pixel[1] | pixel[2]) == 0) std::copy_n(pixel - stride, 3, pixel);
        }
    };
    const int width = bitmap.width(), height = bitmap.height();
    for (int y = 0; y < height; ++y) {
        spread(bitmap.row(y), width, 4);
        spread(bitmap.row(y) + (width - 1) * 4, width, -4);
    }
    for (int x = 0; x < width; ++x) {
        spread(bitmap.row(0) + x * 4, height, width * 4);
        spread(bitmap.row(height - 1) + x * 4, height, -width * 4);
    }
}

}  // namespace

std::optional<TextLayout> PictureStandIn::cardCaption() const {
    if (kindOf(*this) != PictureKind::Card || caption.empty()) return {};
    const Vec2 area = paintedSize();
    if (emoji.empty() && over.empty() && inset.draw.empty()) return {};
    if (area.x > area.y * 2.4f) return {};
    return captionLayout(*this, area, Color(0, 0, 0, 1));
}

std::optional<Rect> PictureStandIn::cardCaptionPlate() const {
    if (!cardCaption()) return {};
    const Vec2 area = paintedSize();
    const Rect plate = captionPlate(*this, area).plate;
    return Rect(plate.x, area.y - plate.y - plate.height, plate.width, plate.height);
}

std::optional<PictureStandIn::InsetPlace> PictureStandIn::insetPlace() const {
    if (kindOf(*this) != PictureKind::Card || !emoji.empty() || inset.draw.empty()) return {};
    const Vec2 area = paintedSize();
    const float unit = std::min(area.x, area.y);
    Rect room{unit * 0.12f, unit * 0.1f, unit * 0.8f, unit * 0.8f};  // a banner's, beside its caption
    if (caption.empty() || area.x <= area.y * 2.4f) {
        // As large as fits from below the top, which a wide cell cuts away, to above the caption's plate; on a
        // catalogue card, between its marks, which its top corners carry: its kind, and below it its star, at the left,
        // its checkbox at the right.
        const float band = caption.empty() ? 0 : captionPlate(*this, area).band;
        const float top = unit * 0.08f, foot = area.y - band - unit * 0.03f;
        const float left = cardMarks ? 0.275f : 0.06f, right = cardMarks ? 0.845f : 0.94f;
        room = {area.x * left, top, area.x * (right - left), std::max(foot - top, 1.0f)};
    }
    const Rect shown = shownPart(inset);
    const float scale = std::min(room.width / shown.width, room.height / shown.height);
    return InsetPlace{{room.x + (room.width - shown.width * scale) / 2,
                       room.y + (room.height - shown.height * scale) / 2, shown.width * scale, shown.height * scale},
                      scale};
}

bool PictureStandIn::isDescribed() const { return color || kindOf(*this) != PictureKind::Plain; }

Vec2 PictureStandIn::paintedSize() const {
    const auto side = [](float pixels) { return std::round(std::min(pixels, largestSide)); };
    if (size.x >= 1 && size.y >= 1) return {side(size.x), side(size.y)};
    switch (kindOf(*this)) {
        case PictureKind::Panorama: return {4096, 2048};
        case PictureKind::CutOut: return {256, 256};
        case PictureKind::Plain: return {64, 64};
        default: return {640, 480};
    }
}

Bitmap PictureStandIn::paint() const {
    const Vec2 area = paintedSize();
    const PictureKind kind = kindOf(*this);
    const Color background = color.value_or(kind == PictureKind::Plain ? paper : Color(0, 0, 0, 0));
    Bitmap bitmap(static_cast<int>(area.x), static_cast<int>(area.y), background);
    Painter painter(bitmap);
    switch (kind) {
        case PictureKind::Plain: break;
        case PictureKind::Panorama: paintPanorama(*this, bitmap); break;
        case PictureKind::Card: paintCard(*this, painter, area); break;
        case PictureKind::CutOut:
        case PictureKind::Drawing:
            painter.text(emoji, {0, 0, area.x, area.y}, area.y, ink);
            for (const Figure& figure : draw) {
                const bool viewed = view.size() == 4 && view[2] > 0 && view[3] > 0;
                paintFigure(painter, viewed ? placedIn(figure, view, area) : figure);
            }
            painter.text(caption, {area.x * 0.05f, area.y * 0.87f, area.x * 0.9f, area.y * 0.11f}, area.y * 0.08f, ink,
                         paper);
            if (!color) bleedColors(bitmap);
            break;
    }
    return bitmap;
}

bool paintsOpaque(const PictureStandIn& picture) {
    const auto isOpaque = [](Color color) { return color.a >= 1; };
    switch (kindOf(picture)) {
        case PictureKind::Panorama: return true;
        case PictureKind::Plain: return !picture.color || isOpaque(*picture.color);
        case PictureKind::Card: return isOpaque(cardColor(picture));
        case PictureKind::CutOut:
        case PictureKind::Drawing: break;
    }
    if (picture.color && isOpaque(*picture.color)) return true;
    const Vec2 area = picture.paintedSize();
    return std::ranges::any_of(picture.draw, [&](const Figure& figure) {
        const List<float>& r = figure.rect;
        const Color fill = figure.color.value_or(figure.stroke ? Color(0, 0, 0, 0) : ink);
        return r.size() >= 4 && figure.round <= 0 && r[0] <= 0 && r[1] <= 0 && r[0] + r[2] >= area.x &&
               r[1] + r[3] >= area.y && isOpaque(fill) && isOpaque(figure.fade.value_or(fill));
    });
}

}  // namespace vq
