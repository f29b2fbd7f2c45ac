#include "engine/render/stand_in/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/render/known_opacity.h"
#include "engine/render/stand_in/painter.h"
#include "engine/render/stand_in/sphere_painter.h"

namespace vq {
namespace {

TEST(PictureStandInTest, ACutOutHasAClearGroundAndACardHasNone) {
    const Bitmap cutOut = PictureStandIn{.emoji = "🍎"}.paint();
    EXPECT_EQ(cutOut.pixel(2, 2).a, 0);
    EXPECT_GT(cutOut.pixel(128, 100).r, cutOut.pixel(128, 100).g + 0.3f);
    EXPECT_EQ((PictureStandIn{.emoji = "🍎", .caption = "사과"}.paint().pixel(0, 0).a), 1);
}

// A card's inset drawing stands scaled in its frame, cut at the frame's edges; `show` frames a part of it alone.
TEST(PictureStandInTest, ACardFramesItsInsetDrawingScaledAndCut) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    PictureStandIn card{.caption = "사과", .color = Color(0, 1, 0, 1), .size = {384, 228}, .cardMarks = true};
    card.inset = {.color = Color(1, 1, 1, 1),
                  .size = {100, 50},
                  .draw = {{.rect = {0, 0, 50, 50}, .color = red}, {.rect = {50, 0, 100, 50}, .color = blue}}};
    const auto colorAt = [](const Bitmap& picture, float x, float y) {
        return picture.pixel(int(x), picture.height() - 1 - int(y));
    };
    const std::optional<PictureStandIn::InsetPlace> place = card.insetPlace();
    ASSERT_TRUE(place);
    const Rect frame = place->frame;
    EXPECT_NEAR(frame.width / frame.height, 2, 0.01f);
    EXPECT_NEAR(place->scale, frame.width / 100, 0.001f);
    const Bitmap whole = card.paint();
    const float middle = frame.y + frame.height / 2;
    EXPECT_EQ(colorAt(whole, frame.x + frame.width * 0.25f, middle), red);
    EXPECT_EQ(colorAt(whole, frame.x + frame.width * 0.75f, middle), blue);
    EXPECT_NE(colorAt(whole, frame.x + frame.width + 3, middle), blue) << "the blue runs past the frame";

    card.inset.show = {50, 0, 50, 50};
    const Rect right = card.insetPlace()->frame;
    EXPECT_NEAR(right.width, right.height, 0.01f);
    const Bitmap part = card.paint();
    EXPECT_EQ(colorAt(part, right.x + right.width * 0.2f, right.y + right.height / 2), blue);
}

// What the description tells of a stand-in's opacity is what its pixels show: a picture told opaque has no pixel that
// lets anything through, and one that is not has one.
TEST(PictureStandInTest, ItsDescriptionTellsWhetherItPaintsOpaque) {
    const Color clear(1, 1, 1, 0.5f), solid(0.2f, 0.4f, 0.6f, 1);
    const struct {
        const char* what;
        PictureStandIn picture;
        bool opaque;
    } cases[] = {
        {"plain paper", {.size = {32, 32}}, true},
        {"plain see-through", {.color = clear, .size = {32, 32}}, false},
        {"card", {.caption = "사과", .size = {96, 64}}, true},
        {"see-through card", {.emoji = "🍎", .color = clear, .size = {96, 64}}, false},
        {"cut-out", {.emoji = "🍎", .size = {64, 64}}, false},
        {"360 photo", {.size = {128, 64}, .horizon = Horizon::Forest}, true},
        {"drawing on a ground", {.color = solid, .size = {40, 60}, .draw = {{.circle = {20, 30, 8}}}}, true},
        {"drawing under a rectangle over all of it",
         {.size = {40, 60}, .draw = {{.rect = {-4, 0, 48, 60}, .color = solid, .fade = Color(1, 1, 1, 1)}}},
         true},
        {"rectangle short of an edge", {.size = {40, 60}, .draw = {{.rect = {0, 0, 40, 59}, .color = solid}}}, false},
        {"rounded rectangle",
         {.size = {40, 60}, .draw = {{.rect = {0, 0, 40, 60}, .color = solid, .round = 6}}},
         false},
        {"rectangle fading out",
         {.size = {40, 60}, .draw = {{.rect = {0, 0, 40, 60}, .color = solid, .fade = clear}}},
         false},
        {"hollow rectangle", {.size = {40, 60}, .draw = {{.rect = {0, 0, 40, 60}, .stroke = solid}}}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Bitmap painted = each.picture.paint();
        float least = 1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) least = std::min(least, painted.pixel(x, y).a);
        }
        EXPECT_EQ(least >= 1, each.opaque);
        EXPECT_EQ(paintsOpaque(each.picture), each.opaque);
    }
}

TEST(PictureStandInTest, DrawingsCountFromTheTopLeftAndSurviveBadNumbers) {
    const Bitmap drawing = PictureStandIn{.size = {100, 100},
                                          .draw = {{.rect = {0, 0, 50, 20}, .color = Color(1, 0, 0, 1)},
                                                   {.rect = {1, 2}},
                                                   {.circle = {1e9f, -1e9f, 5}},
                                                   {.polygon = {90, 90, 90}},
                                                   {.arrow = {80, 50, 80, 50}, .dash = 1e-9f}}}
                               .paint();
    EXPECT_EQ(drawing.pixel(10, 90).r, 1);
    EXPECT_EQ(drawing.pixel(10, 10).a, 0);
}

// A drawing's view of the pixels that its figures count in fills the picture, scaled to fit whole and centred: a view
// 50 wide and high shows twice as large in the middle of a picture 200 x 100, its lines twice as thick.
TEST(PictureStandInTest, ADrawingsViewFillsThePictureCentred) {
    const Bitmap drawing = PictureStandIn{.size = {200, 100},
                                          .draw = {{.rect = {40, 40, 20, 20}, .color = Color(1, 0, 0, 1)},
                                                   {.line = {25, 70, 75, 70}, .color = Color(0, 0, 1, 1), .width = 2}},
                                          .view = {25, 25, 50, 50}}
                               .paint();
    // From the bottom left: the square spans 80 to 120 across and 30 to 70 up, the line lies 10 up, 4 thick.
    EXPECT_EQ(drawing.pixel(82, 32).r, 1);
    EXPECT_EQ(drawing.pixel(118, 68).r, 1);
    EXPECT_EQ(drawing.pixel(77, 50).a, 0);
    EXPECT_EQ(drawing.pixel(123, 50).a, 0);
    EXPECT_EQ(drawing.pixel(100, 10).b, 1);
    EXPECT_EQ(drawing.pixel(100, 8).b, 1);
    EXPECT_EQ(drawing.pixel(100, 4).a, 0);
    EXPECT_EQ(drawing.pixel(40, 10).a, 0);
}

// A card without an emoji paints its drawing where the emoji would stand: over the caption of a card, beside it at
// the left of a wide banner, which painted only its caption.
TEST(PictureStandInTest, ACardsDrawingStandsWhereItsEmojiWould) {
    for (const auto& [size, middle] : {std::pair(Vec2(400, 250), Vec2(200, 95)), {Vec2(300, 110), Vec2(57, 55)}}) {
        const Bitmap card =
            PictureStandIn{.caption = "기와집",
                           .color = Color(1, 1, 1, 1),
                           .size = size,
                           .over = {{.rect = {middle.x - 10, middle.y - 10, 20, 20}, .color = Color(1, 0, 0, 1)}}}
                .paint();
        const Color painted = card.pixel(int(middle.x), card.height() - 1 - int(middle.y));
        EXPECT_GT(painted.r, painted.g + 0.5f) << size.x << " x " << size.y;
    }
}

TEST(PictureStandInTest, ALandmarkLiesAtItsBearingUnmirroredAndRoundAndWrapsRoundBehind) {
    // Red to the left of green, high in the east.
    const Bitmap photo = PictureStandIn{.size = {720, 360},
                                        .horizon = Horizon::Space,
                                        .landmarks = {{.emoji = "🔴🟢", .yaw = 90, .size = 10, .pitch = 60},
                                                      {.emoji = "🔴🟢", .yaw = 180, .size = 10, .pitch = 30}}}
                             .paint();
    const auto at = [&](float yaw, float pitch) { return photo.pixel(int(yaw * 2 + 360), int(pitch * 2 + 180)); };
    EXPECT_GT(at(80, 60).r, at(80, 60).g + 0.3f);
    EXPECT_GT(at(100, 60).g, at(100, 60).r + 0.1f);
    EXPECT_GT(at(74, 59).r, 0.6f);  // at this pitch a degree of yaw is half as wide
    EXPECT_LT(at(80, -60).r, 0.3f);
    // Behind the viewer, on either side of the picture's edges.
    EXPECT_GT(at(173, 30).r, at(173, 30).g + 0.3f);
    EXPECT_GT(at(-173, 30).g, at(-173, 30).r + 0.1f);
}

TEST(PictureStandInTest, ASkyWithoutItsCompassKeepsItsSceneryWhereTheMarksStood) {
    PictureStandIn sky{.size = {720, 360}, .horizon = Horizon::Space};
    const Bitmap marked = sky.paint();
    sky.compass = false;
    const Bitmap plain = sky.paint();
    const auto at = [](const Bitmap& photo, float yaw, float pitch) {
        return photo.pixel(int(yaw * 2 + 360), int(pitch * 2 + 180));
    };
    const auto apart = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    EXPECT_GT(apart(at(marked, 90, 40), at(plain, 90, 40)), 0.3f) << "the east's mark is gone";
    EXPECT_EQ(at(marked, 45, -20), at(plain, 45, -20)) << "the rest is the same sky";
}

TEST(PictureStandInTest, ALandmarksDrawingStandsOnTheGroundAtItsBearingInPlaceOfAnEmoji) {
    // A red block over the drawing's lower half, in the east; the name over it.
    const Landmark block{.yaw = 90,
                         .caption = "탑",
                         .size = 20,
                         .draw = {{.rect = {160, 240, 320, 240}, .color = stand_in::rgb(0xff0000)}}};
    const Bitmap photo = PictureStandIn{.size = {720, 360}, .horizon = Horizon::Field, .landmarks = {block}}.paint();
    const auto at = [&](float yaw, float pitch) { return photo.pixel(int(yaw * 2 + 360), int(pitch * 2 + 180)); };
    // On the ground its foot lies below the horizon and its middle at half its height above that.
    const float foot = -std::min(20 * 0.38f, 12.0f);
    const Color inside = at(90, foot + 3);
    EXPECT_GT(inside.r, 0.8f);
    EXPECT_LT(inside.g, 0.2f);
    EXPECT_LT(at(90, foot + 17).r - at(90, foot + 17).g, 0.3f) << "the drawing's clear top shows the sky";
    EXPECT_LT(at(70, foot + 3).r - at(70, foot + 3).g, 0.3f) << "beside the block";
    EXPECT_LT(at(-90, foot + 3).r - at(-90, foot + 3).g, 0.3f) << "not mirrored into the west";
}

TEST(PictureStandInTest, EveryHorizonIsOpaqueAndMeetsItselfBehindTheViewer) {
    for (int kind = int(Horizon::Field); kind <= int(Horizon::Space); ++kind) {
        const Bitmap photo = PictureStandIn{.size = {1024, 512}, .horizon = Horizon(kind)}.paint();
        float step = 0;
        for (int y = 0; y < 512; ++y) {
            step += std::abs(photo.pixel(0, y).g - photo.pixel(1023, y).g) / 512;
            ASSERT_EQ(photo.pixel(y * 2, y).a, 1) << kind;
        }
        EXPECT_LT(step, 0.02f) << kind;
    }
}

TEST(PictureStandInTest, APanoramaLooksTheSameWhicheverWasPaintedBeforeIt) {
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::memcmp(a.data(), b.data(), a.byteCount()) == 0;
    };
    const PictureStandIn place{
        .size = {256, 128}, .horizon = Horizon::Field, .landmarks = {{.emoji = "🌳", .yaw = 30, .caption = "숲"}}};
    std::vector<PictureStandIn> others(8, place);
    others[0].landmarks = {{.emoji = "🏠", .yaw = -40}};
    others[1].sky = stand_in::rgb(0x102040);  // a night, whose land and hills are darker too
    others[2].ground = stand_in::rgb(0xc2b48e);
    others[3].ground = stand_in::rgb(0x86c35c);  // the field's own, given
    others[4].color = stand_in::rgb(0x4f7f8c);
    others[5].caption = "들판";
    others[6].horizon = Horizon::Underwater;
    others[7].size = {128, 64};
    others.push_back(place);
    others[8].size = {1000, 500};  // kept in shares of a megabyte
    const auto paintedAlone = [](const PictureStandIn& picture) {
        PictureStandIn{.size = {64, 32}, .horizon = Horizon::Cave}.paint();
        return picture.paint();
    };
    const Bitmap placeAlone = paintedAlone(place);
    for (size_t i = 0; i < others.size(); ++i) {
        const Bitmap alone = paintedAlone(others[i]);
        EXPECT_TRUE(same(paintedAlone(place), placeAlone)) << i;
        EXPECT_TRUE(same(others[i].paint(), alone)) << i << ", after the place";
        EXPECT_TRUE(same(others[i].paint(), alone)) << i << ", twice";
        EXPECT_TRUE(same(place.paint(), placeAlone)) << i << ", the place after it";
    }
}

TEST(PictureStandInTest, ShapesPaintedRowsAtATimeBlendAsOneAfterAnother) {
    // Overlapping, see-through and wrapping round behind the viewer, so that the order of each pixel's blends shows.
    const auto draw = [](SpherePainter& sphere) {
        for (int i = 0; i < 60; ++i) {
            const Fill fill(Color(i % 3 / 2.0f, 0.5f, 1 - i % 5 / 4.0f, 0.4f + i % 4 * 0.2f),
                            Color(0.2f, 0.1f, 0.9f, 0.6f));
            sphere.blob({i * 13.0f - 180, i * 2.5f - 60}, {6, 3.0f + i % 7}, fill);
            sphere.box(i * 17.0f - 180, i * 1.5f - 40, 9, 5, fill);
            sphere.polygon({{i * 11.0f - 170, -10}, {i * 11.0f - 160, 25}, {i * 11.0f - 150, -5}}, fill);
        }
    };
    Bitmap alone(512, 256), together(512, 256);
    SpherePainter one(alone), all(together);
    draw(one);
    all.shapes([&] { draw(all); });
    EXPECT_EQ(std::memcmp(together.data(), alone.data(), alone.byteCount()), 0);
}

}  // namespace
}  // namespace vq
