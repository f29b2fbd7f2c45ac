#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/xr/image_target.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/marker_library.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq::app::marker_kit {

/// The part of `model` named `name`, or none.
inline const ModelPart* partNamed(const Model& model, const char* name) {
    for (const ModelPart& each : model.parts)
        if (each.name == name) return &each;
    return nullptr;
}

/// Where the printed card `marker` lies on the screen, as the camera shows it on the desk: the box round its four
/// corners, in pixels from the bottom left.
inline Rect cardOnTheScreen(Driver& driver, const String& marker) {
    const Ref<Node> node = driver.find(marker);
    const Vec2 half = node->get<ImageTarget>()->size() / 2;
    std::vector<Vec3> corners;
    for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        corners.push_back(node->toWorldPoint(Vec3(x * half.x, 0, z * half.y)));
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec3 point : Camera::main()->screenPolygon(corners)) {
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    return Rect::between(low, high);
}

/// Launches the lesson past its start, then lays its card, or goes on without it as the start offers.
inline void startWithOrWithoutTheCard(Driver& driver, const String& code, const String& card, bool withCard) {
    driver.launch(code);
    driver.tap("시작하기");
    if (withCard) {
        driver.marker(card);
    } else {
        driver.tap("마커 없이 보기");
    }
    driver.wait(0.5f);
}

/// The controls that act on a marker's content come with it: none shows while the viewfinder asks for `card`, where
/// they would do nothing that the pupil sees, and all do once the card is laid, or once the pupil goes on without it.
inline void expectControlsComeWithTheContent(const String& code, const String& card,
                                             std::initializer_list<const char*> controls) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "with the card" : "without the card");
        Driver driver;
        driver.launch(code);
        driver.tap("시작하기");
        driver.until("MarkerHint");
        for (const char* control : controls)
            EXPECT_FALSE(driver.isVisible(control)) << control << " while the viewfinder asks for the card";
        if (withCard) {
            driver.marker(card);
        } else {
            driver.tap("마커 없이 보기");
        }
        driver.wait(0.5f);
        for (const char* control : controls) EXPECT_TRUE(driver.isVisible(control)) << control;
    }
}

/// The viewfinder `guide`, the theme's marker guide, shows in its frame `picture`, the one printed on the card it asks
/// for, rather than an empty frame.
inline void expectCardsPictureIn(Driver& driver, const String& guide, const String& picture) {
    ASSERT_TRUE(driver.isVisible(guide + "/Frame/Picture")) << guide << " shows an empty frame";
    EXPECT_EQ(driver.get<Image>(guide + "/Frame/Picture")->sprite()->emoji, picture) << guide;
}

/// The viewfinder `guide` shows in its frame a drawing of the lesson's own, and the card `marker` that it asks for is
/// printed from a drawing too, where an emoji stood for something that it did not look like.
inline void expectCardsDrawingIn(Driver& driver, const String& guide, const String& code, const String& marker) {
    const String picture = guide + "/Frame/Picture";
    ASSERT_TRUE(driver.isVisible(picture)) << guide << " shows an empty frame";
    const Shared<Texture> shown = driver.get<Image>(picture)->sprite();
    EXPECT_EQ(shown->emoji, "") << guide;
    EXPECT_FALSE(shown->draw.empty()) << guide;
    const MarkerDesign card = MarkerLibrary::find(code, marker);
    EXPECT_EQ(card.emoji, "") << marker;
    EXPECT_FALSE(card.file.empty()) << "the card " << marker << " is not printed from the drawing";
}

/// Each text shows, its letters at least as high as a pupil reads.
inline void expectReadable(Driver& driver, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

/// Without a marker, each button of the free view in turn names the model it turns to in words, `buttons` (name,
/// words) in the order they come up: each is tapped once read, which brings up the next.
inline void expectFreeButtonsInWords(Driver& driver, const String& code,
                                     std::initializer_list<std::pair<const char*, const char*>> buttons) {
    driver.launch(code);
    driver.tap("마커 없이 보기");
    for (const auto& [button, words] : buttons) {
        driver.until(button);
        EXPECT_EQ(driver.text(button), words);
        driver.tap(button);
    }
}

/// A marker laid and lifted again leaves the view without a marker to be chosen: its button brings `first`'s model,
/// with that of `second` hidden, and the button that turns to `second` brings that one, the other hidden, whichever
/// of the two markers was laid.
inline void expectFreeViewAfterAMarkerWasLost(Driver& driver, const String& code, const String& first,
                                              const String& second) {
    for (const String& laid : {first, second}) {
        SCOPED_TRACE(laid);
        driver.launch(code);
        driver.marker(laid);
        driver.until("Model_" + laid);
        EXPECT_FALSE(driver.isVisible("마커 없이 보기")) << "while a marker is laid";
        driver.marker("-");
        driver.until("마커 없이 보기");
        driver.tap("마커 없이 보기");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Model_" + first));
        EXPECT_FALSE(driver.isVisible("Model_" + second));
        driver.tap("Btn_Free_" + second);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Model_" + second));
        EXPECT_FALSE(driver.isVisible("Model_" + first));
    }
}

/// The picture on page `page` (from 1) of the facts popup `Facts`, opened by "설명" if it is closed and stepped to by
/// its arrow: a drawing of the lesson's own, where an emoji's card stood, with at least `shapes` figures besides its
/// only words, `words`, whose letters stand 12 pixels high or more on the screen. Gives it.
inline Shared<Texture> expectDrawnFactsPicture(Driver& driver, int page, const String& words, int shapes = 10) {
    if (!driver.isVisible("Facts")) driver.tap("설명");
    const String name = formatText("Facts/Window/Pages/Page_{0}/Picture", page);
    for (int step = 1; step < page && !driver.isVisible(name); ++step) driver.tap("Btn_Next");
    driver.until(name);
    const Shared<Texture> picture = driver.get<Image>(name)->sprite();
    EXPECT_TRUE(picture);
    if (!picture) return picture;
    EXPECT_EQ(picture->emoji, "") << "an emoji stands for it";
    int figures = 0;
    for (const Figure& figure : picture->draw) figures += figure.text.empty();
    EXPECT_GE(figures, shapes) << "it draws next to nothing";
    const auto texts = paintedTexts(*picture);
    EXPECT_EQ(texts.size(), 1);
    const float scale = Sight::screenArea(*driver.find(name))->height / float(picture->height());
    for (const auto& [text, ink] : texts) {
        EXPECT_EQ(text, words);
        EXPECT_GE(ink.height * scale, 12) << text;
    }
    return picture;
}

/// The text of the tab in `row` that looks chosen: the one shown with the face of the button `full`, where the others
/// are soft. Two that look chosen fail.
inline String chosenTab(Driver& driver, const String& row, const String& full) {
    const Color face = driver.get<Image>(full)->color;
    String chosen;
    for (const Ref<Node>& tab : driver.find(row)->children()) {
        if (!driver.isVisible(tab->name()) || tab->get<Image>()->color != face) continue;
        EXPECT_TRUE(chosen.empty()) << "both " << chosen << " and " << driver.text(tab->name()) << " look chosen";
        chosen = driver.text(tab->name());
    }
    return chosen;
}

}  // namespace vq::app::marker_kit
