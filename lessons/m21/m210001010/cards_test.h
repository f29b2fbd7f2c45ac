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

}  // namespace vq::app::m210001010
