#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"

namespace vq::app::m220001033 {

namespace {
const ModelPart* partNamed(const Model& model, const char* name) {
    for (const ModelPart& each : model.parts)
        if (each.name == name) return &each;
    return nullptr;
}

/// The model that the marker, or the view without one, brings for the body.
Shared<Model> modelOf(Driver& driver, const char* body, bool laid) {
    driver.launch("m220001033");
    if (laid) {
        driver.marker(body);
    } else {
        driver.tap("마커 없이 보기");
        if (String(body) != "Wood") driver.tap(String("Btn_Free_") + body);
    }
    driver.until(String("Model_") + body);
    return driver.get<SkinnedMeshRenderer>(String("Model_") + body)->model();
}
}  // namespace

// On its marker and without one, the wooden block is a block with its grain and the bolt has a six-sided head and
// threads round its shank, where flat cut-outs of a log with a branch and of a nut on a bolt stood for them.
TEST(Density, TheBlockAndTheBoltAreModelledAsTheyAre) {
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid" : "without a marker");
        Driver driver;
        const Shared<Model> block = modelOf(driver, "Wood", laid);
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->emoji.empty()) << block->emoji;
        const ModelPart *body = partNamed(*block, "block"), *grain = partNamed(*block, "grain");
        ASSERT_TRUE(body && grain);
        EXPECT_EQ(body->shape, Shape::Cube);
        EXPECT_LT(grain->at.z, -body->size.z / 2) << "the grain shows on the front, which faces -z";

        const Shared<Model> bolt = modelOf(driver, "Iron", laid);
        ASSERT_TRUE(bolt);
        EXPECT_TRUE(bolt->emoji.empty()) << bolt->emoji;
        const ModelPart *shank = partNamed(*bolt, "shank"), *head = partNamed(*bolt, "head");
        ASSERT_TRUE(shank && head && partNamed(*bolt, "thread"));
        int bars = 0, threads = 0;
        for (const ModelPart& each : bolt->parts) {
            if (each.shape == Shape::Cube && each.at == head->at) ++bars;
            if (each.shape == Shape::Torus) ++threads;
        }
        EXPECT_EQ(bars, 3) << "three bars a third of a turn apart make the six sides of the head";
        EXPECT_GE(threads, 6);
        EXPECT_GT(head->size.y, shank->size.x) << "the head is wider than the shank";
    }
}

// Without a marker, the button that turns to the other body names it in words, where it showed a log or a nut.
TEST(Density, TheButtonsWithoutAMarkerNameTheBodies) {
    Driver driver;
    driver.launch("m220001033");
    driver.tap("마커 없이 보기");
    EXPECT_EQ(driver.text("Btn_Free_Iron"), "철 볼트 보기");
    driver.tap("Btn_Free_Iron");
    EXPECT_EQ(driver.text("Btn_Free_Wood"), "나무토막 보기");
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other body could not be seen without its card.
TEST(Density, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001033", "Wood", "Iron");
}

// The catalogue's previews of the block and the bolt draw them as their models are, the block floating in a tank of
// water and the bolt lying on its bottom, where a log with a branch and a nut on a bolt stood for them.
TEST(Density, ThePreviewsDrawTheBlockFloatingAndTheBoltSunk) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001033", 3, {{1, "물에 뜨는 나무토막"}, {2, "물에 가라앉는 철 볼트"}});
}

// The printed cards draw the block and the bolt as their models show them, where a log with a branch and a nut on a
// bolt stood for them.
TEST(Density, TheCardsDrawTheBlockAndTheBolt) {
    Driver driver;
    driver.launch("m220001033");
    expectDrawnMarkerCard("m220001033", "Wood", {Color::hex(0xd2a56a)});
    expectDrawnMarkerCard("m220001033", "Iron", {Color::hex(0x8a939d)});
}

// Until the film plays, its poster draws the block of wood floating and the iron bolt on the bottom of a tank, where a
// wave stood for the film.
TEST(Density, TheFilmsPosterDrawsTheBlockFloatingAndTheBoltSunk) {
    Driver driver;
    driver.launch("m220001033");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film",
                                  {Color::hex(0xd2a56a), Color::hex(0x6f7882), Color::hex(0x8ccbee)});
}

}  // namespace vq::app::m220001033
