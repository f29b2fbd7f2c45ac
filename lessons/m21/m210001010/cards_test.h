#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001010 {

/// How high the name on a card's picture stands on the screen: a drawing's last text, or else its caption, whatever
/// the card's colour. A picture that keeps its aspect is drawn as large as fits its rectangle, not stretched over it.
inline float nameLetters(Driver& driver, const String& card) {
    const Ref<Image> image = driver.get<Image>(card);
    const Shared<Texture> picture = image->sprite();
    const List<std::pair<String, Rect>> inks = paintedTexts(*picture);
    PictureStandIn steady = *picture;
    steady.color = Color(1, 1, 1, 1);
    const float ink = inks.empty() ? captionInkHeight(steady) : inks.last().second.height;
    const Rect area = *Sight::screenArea(*driver.find(card));
    const Vec2 painted = picture->paintedSize();
    const float scale =
        image->preserveAspect ? std::min(area.width / painted.x, area.height / painted.y) : area.height / painted.y;
    return ink * scale;
}

/// The figures of a picture of one kind (`&Figure::circle`, `&Figure::line`, ...) drawn in a colour.
inline List<Figure> figuresIn(const PictureStandIn& picture, List<float> Figure::* kind, Color colour) {
    List<Figure> found;
    for (const Figure& figure : picture.draw) {
        if (!(figure.*kind).empty() && figure.color == colour) found.add(figure);
    }
    return found;
}

/// The colour that a part of a creature's 3D body is made in.
inline Color partColour(Driver& driver, const String& part) { return driver.get<Renderer>(part)->material()->color(); }

/// A creature's picture is a drawing of its own, not an emoji: its only words are its name.
inline void expectDrawnWithOnly(const PictureStandIn& picture, const String& name) {
    EXPECT_TRUE(picture.emoji.empty()) << picture.emoji;
    EXPECT_FALSE(picture.draw.empty());
    for (const Figure& figure : picture.draw) {
        if (!figure.text.empty()) EXPECT_EQ(figure.text, name);
    }
}

/// Whether a bar is wider than high: a band across the body, else along it.
inline bool across(const Figure& bar) { return bar.rect[2] > bar.rect[3]; }

/// Every bar of a band lies across the body, or every one along it.
inline void expectBarsAcross(const List<Figure>& bars, bool inRows) {
    for (const Figure& bar : bars) EXPECT_EQ(across(bar), inRows);
}

}  // namespace vq::app::m210001010
