#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001010 {

/// How high the name on a card's picture stands on the screen: a drawing's last text, or else its caption, whatever
/// the card's colour.
inline float nameLetters(Driver& driver, const String& card) {
    const Shared<Texture> picture = driver.get<Image>(card)->sprite();
    const List<std::pair<String, Rect>> inks = paintedTexts(*picture);
    PictureStandIn steady = *picture;
    steady.color = Color(1, 1, 1, 1);
    const float ink = inks.empty() ? captionInkHeight(steady) : inks.last().second.height;
    return ink * Sight::screenArea(*driver.find(card))->height / picture->paintedSize().y;
}

}  // namespace vq::app::m210001010
