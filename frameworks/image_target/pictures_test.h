#pragma once

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/display.h"
#include "engine/render/stand_in/painter.h"
#include "engine/scene/package.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::image_target {

/// Whether the image of that name shows the picture of that name.
inline bool showsPicture(Driver& driver, const char* image, const char* picture) {
    return driver.get<Image>(image)->sprite() == Assets::find<Texture>(picture);
}

/// How many of 11 × 11 points spread over the visible object of that name lie on what the sorting board's picture
/// paints over its plain ground (its corner's colour): its row and panels. None where the object stands clear of them.
inline int onBoardPanels(Driver& driver, const char* name) {
    const Ref<Camera> camera = Camera::main();
    Ref<Renderer> board;
    for (const Ref<Renderer>& each : driver.find("Mode_Classification_Background")->getAllInChildren<Renderer>()) {
        if (each->material()->texture() == Assets::find<Texture>("board")) board = each;
    }
    if (!camera || !board) throw std::runtime_error("no sorting board before the camera");
    Texture& picture = *board->material()->texture();
    const Vec2 size(picture.width(), picture.height());
    // The picture's corners on the screen, in pixels, y up: its bottom left and its top right.
    const auto at = [&](Vec2 local) {
        const Vec3 point = camera->worldToScreen(board->node().toWorldPoint(Vec3(local, 0)));
        return Vec2(point.x, point.y);
    };
    const Vec2 low = at({-0.5f, -0.5f}), high = at({0.5f, 0.5f});
    const Color ground = picture.pixel(0, 0);
    const Rect area = *Sight::screenArea(*driver.find(name));
    int count = 0;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            const Vec2 texel = (area.min() + area.size() * Vec2(i / 10.0f, j / 10.0f) - low) / (high - low) * size;
            if (texel.x < 0 || texel.y < 0 || texel.x >= size.x || texel.y >= size.y) continue;
            const Color there = picture.pixel(int(texel.x), int(texel.y));
            count += std::abs(there.r - ground.r) + std::abs(there.g - ground.g) + std::abs(there.b - ground.b) > 0.03f;
        }
    }
    return count;
}

/// Pinches the model on a marker's page as small as the fingers let it: it keeps about half its size and stays in
/// sight.
inline void expectPinchedToAboutHalf(Driver& driver, const char* marker, const char* root) {
    driver.marker(marker);
    driver.wait(2);
    const Ref<Node> model = driver.find(root);
    const float start = model->localScale().x;
    for (float before = start + 1; model->localScale().x < before - 0.001f;) {
        before = model->localScale().x;
        driver.pinch(0.5f);
    }
    EXPECT_GE(model->localScale().x, start * 0.45f) << root << " shrinks to nothing";  // the last step may pass half
    EXPECT_TRUE(driver.isVisible(root)) << root;
}

/// On each screen from 4:3 to 21:9, from the launch through the tap on `open` until `shown` shows: the sorting's plain
/// ground behind the board and its pieces, a unit quad, spans the screen from edge to edge, where on a phone wider than
/// 16:9 the desk before the camera showed in a strip down each side.
inline void expectTheGroundFillsEachScreen(const char* code, const char* open, const char* shown, const char* ground) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080),
                                       std::pair(2340, 1080), std::pair(2560, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch(code);
        driver.tap(open);
        driver.until(shown);
        Node& quad = *driver.find(ground);
        ASSERT_TRUE(driver.isVisible(quad));
        // The quad's corners, on the screen in pixels, y up.
        const Vec3 low = Camera::main()->worldToScreen(quad.toWorldPoint(Vec3(-0.5f, -0.5f, 0))),
                   high = Camera::main()->worldToScreen(quad.toWorldPoint(Vec3(0.5f, 0.5f, 0)));
        EXPECT_TRUE(low.x <= 0 && low.y <= 0 && high.x >= width && high.y >= height)
            << "the ground spans " << low.x << ", " << low.y << " to " << high.x << ", " << high.y;
    }
}

/// Before the camera, the models of those names stand clear of the cards of those names and whole on the screen: with
/// the cards taken away, none of the pixels that change as the models go lies under a card or on the screen's top or
/// sides (the foot may cut a model's ground), and some do.
inline void expectClearOfTheCards(Driver& driver, const std::vector<String>& models,
                                  const std::vector<const char*>& cards) {
    Sight::lookAgain();
    std::vector<Rect> areas;
    for (const char* card : cards) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(card));
        ASSERT_TRUE(area) << card;
        areas.push_back(*area);
        driver.find(card)->setActive(false);
    }
    const Bitmap with = Display::screenshot();
    for (const String& model : models) driver.find(model)->setActive(false);
    const Bitmap without = Display::screenshot();
    for (const String& model : models) driver.find(model)->setActive(true);
    for (const char* card : cards) driver.find(card)->setActive(true);
    int seen = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const Color a = with.pixel(x, y), b = without.pixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 0.1f) continue;
            ++seen;
            for (size_t c = 0; c < areas.size(); ++c) {
                if (areas[c].contains(Vec2(x + 0.5f, y + 0.5f))) {
                    ADD_FAILURE() << models[0] << " runs under " << cards[c] << " at " << x << ", " << y;
                    return;
                }
            }
            if (y == with.height() - 1 || x == 0 || x == with.width() - 1) {
                ADD_FAILURE() << models[0] << " runs off the screen at " << x << ", " << y;
                return;
            }
        }
    EXPECT_GT(seen, 0) << models[0];
}

/// None of the lesson's pictures, its own in the catalogue (its thumbnail and previews) among them, nor the marker's
/// card shows the emoji paired with it. The lesson must be launched.
inline void expectNoPictureOrCardShows(const char* code, const std::vector<std::pair<String, String>>& emojiAndMarker) {
    Shared<Package> catalogue = Package::find("builtin");
    if (!catalogue) catalogue = Package::open(Storage::installDirectory() + "/data/builtin");
    ASSERT_TRUE(catalogue);
    // The catalogue's package holds the lesson's thumbnail, previews and cards in folders named for its code, or under
    // its code; all else there, the catalogue's own pictures and the other lessons', is none of the lesson's.
    std::set<String> notTheLessons;
    for (const String& path : catalogue->assetPaths()) {
        bool lessons = false;
        size_t start = 0;
        for (size_t end = 0; end != String::npos; start = end + 1) {
            end = path.find('/', start);
            lessons = lessons || path.substr(start, end == String::npos ? String::npos : end - start) == code;
        }
        if (!lessons) notTheLessons.insert(path.substr(path.rfind('/') + 1));
    }
    for (const auto& [emoji, marker] : emojiAndMarker) {
        const auto has = [&](const String& text) { return text.find(emoji) != String::npos; };
        const auto shows = [&](const PictureStandIn& picture) {
            bool shown = has(picture.emoji);
            for (const Figure& figure : picture.draw) shown = shown || has(figure.text);
            return shown;
        };
        int inTheCatalogue = 0;
        for (const Shared<Texture>& picture : Assets::folder<Texture>("")) {
            if (notTheLessons.contains(picture->name())) continue;
            inTheCatalogue += picture->name().starts_with(code);
            EXPECT_FALSE(shows(*picture)) << picture->name() << " shows " << emoji;
        }
        EXPECT_GT(inTheCatalogue, 1) << "the thumbnail and the previews";
        EXPECT_FALSE(has(MarkerLibrary::find(code, marker).emoji)) << marker;
    }
}

inline void expectNoPictureOrCardShows(const char* code, const String& emoji, const char* marker) {
    expectNoPictureOrCardShows(code, {{emoji, marker}});
}

/// Where no emoji shows a lesson's subject and another one stood for it: none of the lesson's pictures or cards shows
/// that emoji, and the marker's card is a picture of its own. The lesson must be launched.
inline void expectNoPictureShows(const char* code, const String& emoji, const char* marker) {
    expectNoPictureOrCardShows(code, emoji, marker);
    EXPECT_FALSE(MarkerLibrary::find(code, marker).file.empty())
        << "the card of " << marker << " is no picture of its own";
}

/// The shapes of a drawing, what it paints in full colour short of its ground and its words: each lies whole within
/// the picture and clear of its words. Gives how many there are.
inline int expectDrawnWithinAndClearOfItsWords(const Texture& picture) {
    const Vec2 size = picture.paintedSize();
    int shapes = 0;
    for (const Figure& figure : picture.draw) {
        if (!figure.text.empty() || figure.color.value_or(stand_in::ink).a < 1) continue;
        PictureStandIn alone;
        alone.size = size;
        alone.draw = {figure};
        const Bitmap painted = alone.paint();
        int left = painted.width(), right = -1, top = painted.height(), bottom = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixel(x, y).a <= 0.1f) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        if (left == 0 && top == 0 && right == painted.width() - 1 && bottom == painted.height() - 1)
            continue;  // the ground
        ++shapes;
        EXPECT_TRUE(left > 0 && top > 0 && right < painted.width() - 1 && bottom < painted.height() - 1)
            << picture.name() << ": a shape runs off the picture";
        const Rect shape(left, top, right - left + 1, bottom - top + 1);
        for (const auto& [words, area] : paintedTexts(picture)) {
            EXPECT_FALSE(shape.overlaps(area)) << picture.name() << ": a shape runs into " << words;
        }
    }
    return shapes;
}

/// The words that a drawing paints, as the image of that name shows it: each lies whole within the picture, and its
/// letters stand at least 12 pixels high on the screen.
inline void expectItsWordsWholeAndReadable(Driver& driver, const char* image, const Texture& picture) {
    const float scale = Sight::screenArea(*driver.find(image))->height / float(picture.height());
    for (const auto& [words, ink] : paintedTexts(picture)) {
        EXPECT_TRUE(ink.x > 0 && ink.y > 0 && ink.max().x < picture.width() - 1 && ink.max().y < picture.height() - 1)
            << picture.name() << ": " << words << " runs off the picture";
        const int lines = 1 + int(std::count(words.begin(), words.end(), '\n'));
        const float letters = ink.height / (lines + (lines - 1) * 0.3f) * scale;  // less the gaps between lines
        EXPECT_GE(letters, 12) << picture.name() << ": " << words;
    }
}

/// The image of that name lies whole on the screen.
inline void expectWholeOnTheScreen(Driver& driver, const char* image, int width, int height) {
    const Rect shown = *Sight::screenArea(*driver.find(image));
    EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= width && shown.y + shown.height <= height)
        << image << " is cut by the screen's edge";
}

}  // namespace vq::app::image_target
