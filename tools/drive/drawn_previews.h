#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/stand_in/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq {

/// The lesson's catalogue card picture at `path` ("Thumbnail/SUBJECT/CODE"), with a failure unless the lesson draws it
/// itself rather than showing an emoji.
inline Shared<Texture> drawnThumbnail(const String& path) {
    const Shared<Texture> thumbnail = Assets::find<Texture>(path);
    if (!thumbnail) {
        ADD_FAILURE() << "no card picture at " << path;
        return make<Texture>();
    }
    EXPECT_EQ(thumbnail->emoji, "") << path;
    EXPECT_FALSE(thumbnail->draw.empty()) << path;
    return thumbnail;
}

/// The lesson's catalogue card picture at `path` is drawn by the lesson and its only words are `words`.
inline void expectDrawnThumbnailNamed(const String& path, const String& words) {
    const auto texts = paintedTexts(*drawnThumbnail(path));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.last().first, words);
}

/// Whether the character is drawn as an emoji: a pictograph, or the selector that asks for one.
inline bool isPictograph(char32_t code) {
    return code >= 0x1F000 || (code >= 0x2600 && code < 0x27C0) || code == 0xFE0F;
}

/// The lesson's catalogue previews that show an emoji over a caption keep their pictures above the plate: their
/// captions hold words alone, where an emoji within them is drawn as a letter among the words. The catalogue or the
/// lesson is running.
inline void expectPreviewCaptionsHoldWordsAlone(const String& lesson) {
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/" + lesson);
    ASSERT_FALSE(previews.empty()) << lesson;
    for (const Shared<Texture>& preview : previews) {
        const auto codes = codePoints(preview->caption);
        EXPECT_FALSE(std::any_of(codes.begin(), codes.end(), isPictograph))
            << preview->name() << "'s caption \"" << preview->caption << "\" holds an emoji";
    }
}

/// The lesson's catalogue previews at `drawn` (index, words) are drawings of its own, not emoji: every shape lies
/// within the card and its only words, `words` (or any, if that is empty), on the tag at its foot. The lesson has
/// `count` previews.
inline void expectDrawnPreviews(Driver& driver, const String& lesson, int count,
                                const std::vector<std::pair<int, String>>& drawn) {
    driver.launch(lesson);
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/" + lesson);
    ASSERT_EQ(previews.size(), count);
    for (const auto& [index, words] : drawn) {
        const Texture& preview = *previews[index];
        SCOPED_TRACE(formatText("preview {0} {1}", index, words));
        EXPECT_EQ(preview.emoji, "");
        ASSERT_FALSE(preview.draw.empty());
        const PictureStandIn drawing{.color = preview.color, .size = preview.size, .draw = preview.draw};
        const Vec2 size = drawing.paintedSize();
        for (const Figure& figure : drawing.draw) {
            const List<float>& rect = figure.rect;
            if (!rect.empty()) {
                EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= size.x && rect[1] + rect[3] <= size.y);
            }
            for (const List<float>* points : {&figure.polygon, &figure.line}) {
                for (int at = 0; at + 1 < points->size(); at += 2) {
                    EXPECT_TRUE((*points)[at] >= 0 && (*points)[at] <= size.x && (*points)[at + 1] >= 0 &&
                                (*points)[at + 1] <= size.y);
                }
            }
            if (!figure.circle.empty()) {
                const List<float>& circle = figure.circle;
                EXPECT_TRUE(circle[0] >= circle[2] && circle[0] + circle[2] <= size.x &&
                            circle[1] >= circle[circle.size() - 1] && circle[1] + circle[circle.size() - 1] <= size.y);
            }
        }
        const auto texts = paintedTexts(drawing);
        ASSERT_EQ(texts.size(), 1);
        if (!words.empty()) EXPECT_EQ(texts[0].first, words);
        const Rect ink = texts[0].second;
        EXPECT_TRUE(ink.x > 30 && ink.x + ink.width < 610 && ink.y > size.y - 452 && ink.y + ink.height < size.y - 352)
            << "on the tag";
    }
}

/// The printed card `marker` of the launched lesson `lesson` is a picture of its own, not the stand-in of an emoji,
/// and each of `inks` fills some of the card's middle, where the stand-in has its emoji.
inline void expectDrawnMarkerCard(const String& lesson, const String& marker, std::initializer_list<Color> inks) {
    SCOPED_TRACE(marker);
    const MarkerDesign card = MarkerLibrary::find(lesson, marker);
    EXPECT_TRUE(card.emoji.empty());
    ASSERT_FALSE(card.file.empty()) << "the card is the stand-in of an emoji";
    const Bitmap painted = card.paint();
    ASSERT_GT(painted.width(), 0);
    for (const Color& ink : inks) {
        int inked = 0, all = 0;
        for (int y = painted.height() * 3 / 8; y < painted.height() * 5 / 8; ++y) {
            for (int x = painted.width() * 3 / 8; x < painted.width() * 5 / 8; ++x, ++all) {
                const Color pixel = painted.pixel(x, y);
                inked += std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) < 0.12f;
            }
        }
        EXPECT_GT(inked, all / 100) << "too little of a colour of the model";
    }
}

}  // namespace vq
