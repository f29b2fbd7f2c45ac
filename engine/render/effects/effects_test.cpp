#include "engine/render/effects/effects.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/screen.h"
#include "engine/render/render.h"
#include "engine/scene/search.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "tools/drive/launcher.h"

namespace vq::effects_test {

void pass(float seconds) {
    for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) World::runFrame();
}

template <class T>
Ref<T> place(Vec3 position = {}, Ref<Node> parent = {}) {
    const Ref<Node> node = Node::create("Thing", parent);
    node->setLocalPosition(position);
    return node->add<T>();
}

/// Looks at the origin from -z, at 20 pixels a unit, on black.
class Effects : public testing::Test {
protected:
    void SetUp() override {
        Screen::resize(200, 200);
        const Ref<Camera> camera = place<Camera>({0, 0, -10});
        camera->node().setTag("MainCamera");
        camera->clear = CameraClear::Color;
        camera->orthographic = true;
    }

    static Color seenAt(float x, float y) { return Display::screenshot().pixel(int(100 + x * 20), int(100 + y * 20)); }

    static Ref<MeshRenderer> blueShape(Shape shape, Vec3 position = {}, Ref<Node> parent = {}) {
        const auto renderer = place<MeshRenderer>(position, parent);
        renderer->setShape(shape);
        renderer->setSize({4, 4, 4});
        renderer->setColor(Color::blue);
        renderer->material()->setShader("Unlit");
        return renderer;
    }
};

TEST_F(Effects, AnOutlineRingsTheWholeSilhouetteEvenly) {
    const auto ball = blueShape(Shape::Sphere);
    blueShape(Shape::Sphere, {2, 0, 3}, ball->node());
    const auto outline = ball->node().add<Outline>();
    outline->color = Color(1, 0, 0, 0.5f);
    outline->width = 36;  // half a unit
    EXPECT_NEAR(seenAt(-2.25f, 0).r, 0.5f, 0.02f);
    EXPECT_NEAR(seenAt(4.25f, 0).r, 0.5f, 0.02f);
    EXPECT_NEAR(seenAt(1, 1.95f).r, 0.5f, 0.02f);  // where the two lines meet
    EXPECT_EQ(seenAt(2.25f, 0), Color::blue);
    EXPECT_EQ(seenAt(-2.75f, 0), Color::black);
    outline->setEnabled(false);
    EXPECT_EQ(seenAt(-2.25f, 0), Color::black);
}

TEST_F(Effects, AnOutlineRingsALineOnlyWhenAskedTo) {
    const auto line = place<LineRenderer>();
    line->points = {{-4, 0, 0}, {4, 0, 0}};
    line->width = 1;
    line->color = Color::blue;
    const auto outline = line->node().add<Outline>();
    outline->color = Color::red;
    outline->width = 36;  // half a unit
    EXPECT_EQ(seenAt(0, 0), Color::blue);
    EXPECT_EQ(seenAt(0, 0.75f), Color::black);
    outline->ribbons = true;
    EXPECT_EQ(seenAt(0, 0.75f), Color::red);
    EXPECT_EQ(seenAt(0, -0.75f), Color::red);
    EXPECT_EQ(seenAt(0, 0), Color::blue);
    EXPECT_EQ(seenAt(0, 1.25f), Color::black);
}

TEST_F(Effects, TheOutlineShadersObeyTheirProperties) {
    const auto ball = blueShape(Shape::Sphere);
    const Shared<Material> plain = ball->material(), appended = make<Material>("Outline"),
                           own = make<Material>("Outlined");
    for (const Shared<Material>& material : {appended, own}) {
        material->setColor("_OutlineColor", Color::red);
        material->setFloat("_OutlineWidth", 36);
    }
    ball->setMaterials({plain, appended});
    EXPECT_EQ(seenAt(2.25f, 0), Color::red);
    EXPECT_EQ(seenAt(0, 0), Color::blue);
    appended->setFloat("_ZTestFill", 5);  // only where hidden
    EXPECT_EQ(seenAt(2.25f, 0), Color::black);

    ball->setMaterials({own});
    EXPECT_EQ(seenAt(2.25f, 0), Color::black);
    own->setFloat("_OutlineEnabled", 1);
    EXPECT_EQ(seenAt(2.25f, 0), Color::red);
}

TEST_F(Effects, AProjectorLaysItsPictureOnWhatLiesInItsCone) {
    const auto wall = blueShape(Shape::Cube, {0, 0, 2});
    wall->setSize({16, 16, 1});
    const auto projector = place<Projector>({0, 0, -5});          // looks along +z at the wall, 6.5 away
    projector->fieldOfView = 2 * std::atan(2 / 6.5f) * 180 / pi;  // 4 units across there
    projector->material = make<Material>("Projector");
    projector->material->setTexture(make<Texture>(4, 4, Color::red));
    EXPECT_EQ(seenAt(0, 0), Color::red);
    EXPECT_EQ(seenAt(1.8f, 1.8f), Color::red);
    EXPECT_EQ(seenAt(2.4f, 0), Color::blue);
    projector->node().setEuler({0, 180, 0});  // away from the wall
    EXPECT_EQ(seenAt(0, 0), Color::blue);
    projector->node().setEuler({});
    projector->ignoreLayers = LayerMask::only(wall->node().layer());
    EXPECT_EQ(seenAt(0, 0), Color::blue);
}

TEST_F(Effects, SpritesFollowOrderPivotAndFlip) {
    const auto halves = make<Texture>(200, 100, Color::red);
    halves->edit().paste(Bitmap(100, 100, Color::green), 100, 0);
    const auto back = place<SpriteRenderer>({0, 0, 1}), front = place<SpriteRenderer>();
    front->sprite = make<Texture>(800, 800, Color::blue);
    back->sprite = halves;
    EXPECT_EQ(seenAt(-0.5f, 0), Color::blue);
    back->sortingOrder = 1;
    EXPECT_EQ(seenAt(-0.5f, 0), Color::red);
    SortingLayers::set({"PopUp"});  // a band above every order of "Default"
    front->sortingLayer = "PopUp";
    EXPECT_EQ(seenAt(-0.5f, 0), Color::blue);
    SortingLayers::set({});
    EXPECT_EQ(seenAt(-0.5f, 0), Color::red);
    halves->pivot = {0, 0.5f};
    back->flipX = true;
    EXPECT_EQ(back->bounds().min(), Vec3(-2, -0.5f, 1));
    EXPECT_EQ(seenAt(-1.5f, 0), Color::green);
}

TEST_F(Effects, ASpriteMaskShowsItsSpritesWhereItsAlphaIsAboveTheCutoff) {
    // Two units wide, its alpha rising from 0 on the left to 1 on the right.
    const auto ramp = make<Texture>(200, 100, Color(1, 1, 1, 0));
    Bitmap& alpha = ramp->edit();
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y) alpha.setPixel(x, y, Color(1, 1, 1, x / 199.0f));
    const auto mask = place<SpriteMask>();
    mask->sprite = ramp;
    mask->alphaCutoff = 0.5f;
    const auto inside = place<SpriteRenderer>({0, 0, 1}), outside = place<SpriteRenderer>({0, 0, 2});
    inside->sprite = make<Texture>(400, 400, Color::green);
    inside->maskInteraction = SpriteRenderer::MaskInteraction::VisibleInsideMask;
    outside->sprite = make<Texture>(800, 800, Color::red);
    outside->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;

    struct Sample {
        float cutoff, x, y;
        Color seen;
    };
    for (const Sample& sample : std::initializer_list<Sample>{
             {0.5f, 0.5f, 0, Color::green},   // alpha 0.75
             {0.5f, -0.5f, 0, Color::red},    // alpha 0.25: not masked, so the outside sprite shows
             {0.5f, 0.5f, 1.5f, Color::red},  // beyond the mask's picture
             {0, -0.9f, 0, Color::green},     // every pixel with any alpha
             {1, 0.9f, 0, Color::red},        // nothing is above 1
         }) {
        mask->alphaCutoff = sample.cutoff;
        EXPECT_EQ(seenAt(sample.x, sample.y), sample.seen) << sample.cutoff << " at " << sample.x << ", " << sample.y;
    }
    // A sprite that does not ask is not cut, and a mask draws nothing of its own.
    outside->maskInteraction = SpriteRenderer::MaskInteraction::None;
    inside->node().hide();
    mask->alphaCutoff = 0;
    EXPECT_EQ(seenAt(0.5f, 0), Color::red);
}

TEST_F(Effects, LinesKeepTheirWidthAndTrailsRunOut) {
    const auto line = place<LineRenderer>({0, 2, 0});
    line->points = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2, 0}};
    line->width = 1;
    EXPECT_EQ(seenAt(-1, 2.4f), Color::white);
    EXPECT_EQ(seenAt(0.4f, 1.6f), Color::white);
    EXPECT_EQ(seenAt(-1, 2.7f), Color::black);

    const auto trail = place<TrailRenderer>({-3, -2, 0});
    trail->width = 1;
    pass(0.1f);
    trail->node().setPosition({3, -2, 0});
    pass(0.1f);
    EXPECT_EQ(seenAt(0, -2), Color::white);
    pass(1.1f);
    EXPECT_EQ(seenAt(0, -2), Color::black);
}

// A route drawn on the screen: as thick near as far, with caps of their own picture.
TEST_F(Effects, ALineInPixelsKeepsItsScreenWidthAtAnyDepthAndPaintsItsCaps) {
    Camera::main()->orthographic = false;
    const auto near = place<LineRenderer>({0, 1, 0}), far = place<LineRenderer>({0, -2, 10});
    for (const Ref<LineRenderer>& line : {near, far}) {
        line->points = {{-2, 0, 0}, {2, 0, 0}};
        line->widthInPixels = true;
        line->width = 10;
    }
    far->capTexture = make<Texture>(4, 4, Color::red);

    const Bitmap shot = Display::screenshot();
    List<int> runs;
    for (int y = 0, run = 0; y < 200; ++y) {
        run = shot.pixel(100, y) == Color::white ? run + 1 : (run > 0 ? (runs.add(run), 0) : 0);
    }
    ASSERT_EQ(runs.size(), 2);
    for (const int run : runs) EXPECT_NEAR(run, 10, 1);

    // The far line ends about 2 / (20 tan 30°) of the half screen right of the middle, its cap beyond.
    const int end = 100 + roundToInt(2 / (20 * std::tan(pi / 6)) * 100);
    List<int> rows;  // of the far line alone, which the near one outruns
    for (int y = 0; y < 200; ++y) {
        if (shot.pixel(end - 4, y) == Color::white && shot.pixel(end + 10, y) == Color::black) rows.add(y);
    }
    ASSERT_FALSE(rows.empty());
    const int middle = rows[rows.size() / 2];
    EXPECT_EQ(shot.pixel(end + 2, middle), Color::red);
    EXPECT_EQ(shot.pixel(end + 8, middle), Color::black);
    EXPECT_EQ(shot.pixel(end - 4, middle), Color::white) << "the line itself keeps its own look";
}

// A route that grows under the finger redraws only its end, and looks as if it were drawn whole.
TEST_F(Effects, AGrowingLineRebuildsOnlyItsLastPointsAndLooksTheSame) {
    const auto line = place<LineRenderer>();
    line->redrawnPoints = 2;
    line->width = 0.5f;
    line->capTexture = make<Texture>(4, 4, Color::red);
    for (int i = 0; i < 10; ++i) {
        line->points.add(Vec3(-4 + i * 0.8f, i % 2 ? 1.f : -1.f, 0));
        Display::screenshot();
    }
    EXPECT_EQ(line->rebuiltFrom(), 8) << "the last point drawn before and the new one";
    const Bitmap grown = Display::screenshot();
    EXPECT_EQ(line->rebuiltFrom(), 8) << "an unchanged line keeps the same";

    line->redrawnPoints = 0;
    const Bitmap whole = Display::screenshot();
    EXPECT_EQ(line->rebuiltFrom(), 0);
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) differing += grown.pixel(x, y) != whole.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);

    line->redrawnPoints = 2;
    Display::screenshot();
    Camera::main()->node().setPosition({0, 0, -11});
    line->points.add(Vec3(4.5f, 0, 0));
    // A frame, as a capture that draws first signs what it would draw, which builds the line once before.
    Display::drawFrame();
    EXPECT_EQ(line->rebuiltFrom(), 0) << "a moved camera sees every rung anew";
    line->points[3] = Vec3(-1.6f, 2, 0);
    Display::drawFrame();
    EXPECT_EQ(line->rebuiltFrom(), 0) << "so does a changed point";
}

bool samePixels(const Bitmap& one, const Bitmap& other) {
    if (one.width() != other.width() || one.height() != other.height()) return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) return false;
        }
    }
    return true;
}

// A line that stands as it was, under a camera that stands, is drawn from the meshes it built before.
TEST_F(Effects, ALineKeepsItsMeshesUntilAnythingTheyAreBuiltFromChanges) {
    const auto line = place<LineRenderer>({0, 1, 0});
    line->points = {{-3, 0, 0}, {0, -1, 0}, {3, 0, 0}};
    line->width = 0.5f;
    const Bitmap first = Display::screenshot();
    const int built = line->builds();
    const Bitmap again = Display::screenshot();
    EXPECT_EQ(line->builds(), built) << "nothing changed";
    EXPECT_TRUE(samePixels(again, first));

    Camera& camera = *Camera::main();
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a point", [&] { line->points[1] = {0, -1.5f, 0}; }},
        {"a point more", [&] { line->points.add({3, 2, 0}); }},
        {"the width", [&] { line->width = 0.6f; }},
        {"the end's width", [&] { line->endWidth = 0.2f; }},
        {"the colour", [&] { line->color = Color::red; }},
        {"the end's colour", [&] { line->endColor = Color::green; }},
        {"the caps", [&] { line->roundCaps = false; }},
        {"their picture", [&] { line->roundCaps = true, line->capTexture = make<Texture>(4, 4, Color::red); }},
        {"pixels for width", [&] { line->widthInPixels = true, line->width = 8; }},
        {"the points redrawn", [&] { line->redrawnPoints = 2; }},
        {"the line's place", [&] { line->node().setPosition({0, 0.5f, 0}); }},
        {"its turn", [&] { line->node().setRotation(Quat::euler({0, 0, 10})); }},
        {"the camera's place", [&] { camera.node().setPosition({0, 0, -11}); }},
        {"its turn", [&] { camera.node().setRotation(Quat::euler({0, 5, 0})); }},
        {"its tilt", [&] { camera.node().setRotation(Quat::euler({0, 5, 10})); }},
        {"the view's height", [&] { camera.orthographicSize = 6; }},
        {"the screen's height", [&] { Screen::resize(200, 180); }},
        {"perspective", [&] { camera.orthographic = false; }},
        {"the field of view", [&] { camera.fieldOfView = 50; }},
        {"the near plane", [&] { camera.nearClip = 0.5f; }},
    };
    for (const auto& [what, change] : changes) {
        const int before = line->builds();
        change();
        const Bitmap seen = Display::screenshot();
        EXPECT_GT(line->builds(), before) << what;
        // As a line made anew would look.
        const Ref<Node> fresh = line->node().clone();
        line->node().hide();
        EXPECT_TRUE(samePixels(Display::screenshot(), seen)) << what;
        fresh->destroyNow();
        line->node().show();
        const int after = line->builds();
        EXPECT_TRUE(samePixels(Display::screenshot(), seen)) << what;
        EXPECT_EQ(line->builds(), after) << what << ", then nothing";
    }

    // A second camera, as one that shows the scene from afar, keeps meshes of its own.
    const auto far = place<Camera>({0, 0, -30});
    far->order = 1;
    far->clear = CameraClear::Depth;
    Display::screenshot();
    const int both = line->builds();
    Display::screenshot();
    EXPECT_EQ(line->builds(), both) << "two cameras, each a mesh";
}

TEST_F(Effects, LettersStaySharpWhenEnlarged) {
    const auto label = place<Text3D>();
    label->text = "I";
    label->size = 40;  // 800 pixels
    const Bitmap picture = Display::screenshot();
    int inked = 0, gray = 0;
    for (int x = 0; x < 200; ++x) {
        inked += picture.pixel(x, 100).r > 0.95f;
        gray += picture.pixel(x, 100).r > 0.05f && picture.pixel(x, 100).r <= 0.95f;
    }
    EXPECT_GT(inked, 20);
    EXPECT_LE(gray, 4);
}

/// The box of the red that the 200 by 200 picture shows, if it shows any.
std::optional<Rect> redArea(const Bitmap& picture) {
    Vec2 low(200, 200), high(0, 0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (picture.pixel(x, y).r < 0.5f) continue;
            low = Vec2(std::min(low.x, float(x)), std::min(low.y, float(y)));
            high = Vec2(std::max(high.x, x + 1.0f), std::max(high.y, y + 1.0f));
        }
    }
    return high.x > low.x ? std::optional(Rect::between(low, high)) : std::nullopt;
}

TEST_F(Effects, ALabelTellsWhereItLiesOnTheScreen) {
    const auto label = place<Text3D>({2, 1, 0});
    label->text = "WW";
    label->size = 2;
    label->plate = Color::red;
    label->billboard = true;
    label->node().setLocalEuler({0, 60, 0});  // a billboard shows itself whole whichever way its node turns
    const std::optional<Rect> drawn = redArea(Display::screenshot());
    ASSERT_TRUE(drawn);
    const Rect area = label->screenArea(*Camera::main());
    EXPECT_NEAR(area.width, drawn->width, 2);
    EXPECT_NEAR(area.height, drawn->height, 2);
    EXPECT_NEAR(area.center().x, drawn->center().x, 1.5f);
    EXPECT_NEAR(area.center().y, drawn->center().y, 1.5f);
    label->billboard = false;
    EXPECT_LT(label->screenArea(*Camera::main()).width, area.width * 0.6f) << "turned away, it narrows";
}

TEST_F(Effects, ALabelToldOnTheScreenIsWhatOfItLiesBeyondTheNearPlane) {
    Camera::main()->orthographic = false;
    const auto label = place<Text3D>({});
    label->text = "WWWWWW";
    label->size = 2;
    label->plate = Color::red;
    label->node().setLocalEuler({0, 90, 0});  // runs away from the eye, beside it
    const Rect screen(0, 0, 200, 200);
    for (const auto& [z, why] : {std::pair(-10.0f, "from behind the eye to ahead of it"), std::pair(0.0f, "ahead"),
                                 std::pair(-20.0f, "behind the eye")}) {
        label->node().setLocalPosition({1, 0, z});
        const std::optional<Rect> drawn = redArea(Display::screenshot());
        const Rect area = label->screenArea(*Camera::main());
        if (!drawn) {
            EXPECT_EQ(area.width * area.height, 0) << why;
            continue;
        }
        const Rect seen = area.intersection(screen);
        EXPECT_NEAR(seen.x, drawn->x, 2) << why;
        EXPECT_NEAR(seen.width, drawn->width, 2) << why;
        // Upright, the plate's edges nearest and farthest stand straight; above and below, the corners that reach
        // highest are rounded off.
        EXPECT_LE(seen.y, drawn->y + 1) << why;
        EXPECT_GE(seen.max().y, drawn->max().y - 1) << why;
        EXPECT_LT(seen.height, drawn->height * 1.35f) << why;
    }
}

TEST_F(Effects, ALabelThatKeepsItsApparentSizeStandsAsHighNearAndFar) {
    const Ref<Camera> camera = Camera::main();
    camera->orthographic = false;
    const auto label = place<Text3D>({0, 0, 10});
    label->text = "WW";
    label->size = 2;
    label->node().add<ApparentSize>()->distance = 20;
    World::runFrame();
    EXPECT_NEAR(label->node().localScale().x, 1, 0.001f) << "at its distance, as written";
    const float high = label->screenArea(*camera).height;
    for (const float z : {-5.0f, 30.0f}) {
        label->node().setLocalPosition({0, 0, z});
        World::runFrame();
        EXPECT_NEAR(label->screenArea(*camera).height, high, high * 0.01f) << z;
    }
    label->node().hide();
    label->node().setLocalPosition({0, 0, 50});
    label->node().show();
    EXPECT_NEAR(label->node().localScale().x, 3, 0.001f) << "at once as it shows";

    // Seen from a place, it keeps its size as the eye leaves that place.
    label->node().get<ApparentSize>()->from = Node::create("Seat");
    camera->node().setLocalPosition({0, 0, -40});
    World::runFrame();
    EXPECT_NEAR(label->node().localScale().x, 2.5f, 0.001f);
}

TEST_F(Effects, ALabelThatFadesFromAfarShowsOnlyWhileItsLettersAreLargeEnough) {
    Camera::main()->orthographic = false;  // 60 degrees high on 200 pixels: a unit 10 units off stands 17 pixels high
    const auto label = place<Text3D>({0, 0, 0});
    label->text = "WW";
    label->size = 1;
    label->color = Color(1, 1, 1, 0.8f);
    label->plate = Color::red;
    const auto fade = label->node().add<TextFarFade>();
    EXPECT_FLOAT_EQ(label->color.a, 0.8f) << "near, as written";
    EXPECT_FLOAT_EQ(label->plate.a, 1);
    label->node().setLocalPosition({0, 0, 3.8f});  // 12.5 pixels
    World::runFrame();
    EXPECT_GT(label->color.a, 0.05f);
    EXPECT_LT(label->color.a, 0.75f);
    label->node().setLocalPosition({0, 0, 6});  // 10.8 pixels
    World::runFrame();
    EXPECT_EQ(label->color.a, 0);
    EXPECT_EQ(label->plate.a, 0);
    label->node().setLocalScale(Vec3::one * 2);  // grown, it reads from there
    World::runFrame();
    EXPECT_FLOAT_EQ(label->color.a, 0.8f);
    EXPECT_FLOAT_EQ(fade->strength(), 1);

    // Laid nearly flat where it would stand 17 pixels high facing the eye, its letters stand a few pixels high.
    label->node().setLocalScale(Vec3::one);
    label->node().setLocalPosition({0, 0, 0});
    World::runFrame();
    EXPECT_FLOAT_EQ(fade->strength(), 1);
    label->node().setLocalEuler({75, 0, 0});
    World::runFrame();
    EXPECT_EQ(label->color.a, 0);
    // Laid back less and turned in its plane, its up edge is drawn 15 pixels long, but it leans along its line, across
    // which the letters stand 9 pixels high.
    label->node().setLocalEuler({72.5f, 0, 60});
    World::runFrame();
    EXPECT_EQ(label->color.a, 0);
}

TEST_F(Effects, ALabelFollowsEveryChangeOfItsWordsBetweenTwoLooks) {
    const auto label = place<Text3D>();
    label->text = "I";
    label->size = 2;
    const auto extent = [&] { return label->bounds().size; };
    const auto pixelsOf = [](bool red) {
        const Bitmap picture = Display::screenshot();
        int count = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Color seen = picture.pixel(x, y);
                count += (red ? seen.r : seen.g) > 0.9f && (red ? seen.g : seen.r) < 0.1f;
            }
        }
        return count;
    };
    const Vec3 one = extent();
    EXPECT_EQ(extent(), one) << "asked again unchanged";
    label->text = "I I I";
    const Vec3 three = extent();
    EXPECT_GT(three.x, one.x * 2) << "its text";
    label->width = one.x * 1.5f;
    EXPECT_GT(extent().y, three.y * 2) << "its width, at which it wraps";
    label->width = 0;
    label->bold = false;
    const Vec3 plain = extent();
    EXPECT_NE(plain.x, three.x) << "bold or not";
    label->font = make<Font>();
    label->font->family = "mono";
    const Vec3 mono = extent();
    EXPECT_NE(mono.x, plain.x) << "its font";
    label->font->family = "serif";
    EXPECT_NE(extent().x, mono.x) << "its font's family";
    label->font = {};
    label->bold = true;
    EXPECT_EQ(extent(), three);
    label->color = Color::red;
    EXPECT_GT(pixelsOf(true), 0) << "its colour";
    label->color = Color::green;
    EXPECT_GT(pixelsOf(false), 0);
    EXPECT_EQ(pixelsOf(true), 0);
}

TEST_F(Effects, PaintLandsUnderThePointerAndComesOffAgain) {
    const auto surface = blueShape(Shape::Quad)->node().add<PaintSurface>();
    const Brush brush{.color = Color::red, .scale = 1};
    EXPECT_FALSE(surface->paintAtScreen({10, 10}, brush));
    EXPECT_TRUE(surface->paintAtScreen({120, 120}, brush));
    EXPECT_TRUE(surface->paintAt({-1, 1, 0.1f}, Vec3::forward, brush));
    EXPECT_EQ(seenAt(1.3f, 1), Color::red);
    EXPECT_EQ(seenAt(1.6f, 1), Color::blue);
    surface->paintAtScreen({120, 120}, {.scale = 2, .erase = true});
    EXPECT_EQ(seenAt(1, 1), Color::blue);
    EXPECT_EQ(seenAt(-1, 1), Color::red);
    surface->clearAll();
    EXPECT_EQ(seenAt(-1, 1), Color::blue);
}

TEST_F(Effects, ParticlesPlayPauseAndFinishWithTheirChildren) {
    const auto parent = place<Particles>(), child = place<Particles>({}, parent->node());
    pass(1.05f);
    EXPECT_EQ(child->count(), 10);
    parent->pause();
    pass(5);
    EXPECT_EQ(child->count(), 10);
    parent->play();
    parent->stop();
    pass(1);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    pass(1.1f);
    EXPECT_TRUE(child->isDone());

    parent->node().hide();
    child->setPreset(ParticlePreset::Burst);
    child->maxCount = 25;
    parent->node().show();
    pass(0.1f);
    EXPECT_EQ(child->count(), 25);
    pass(1.1f);
    EXPECT_TRUE(child->isDone());
}

TEST_F(Effects, AParticleWithSizesPerAxisIsDrawnAsTallAsItIsMadeTo) {
    const auto flame = place<Particles>();
    flame->rate = 0;
    flame->burst = 1;
    flame->speed = 0;
    flame->lifetime = 10;
    flame->fade = false;
    flame->look = ParticleLook::Square;
    flame->color = Color::red;
    pass(0.1f);
    ASSERT_EQ(flame->count(), 1);
    // How many pixels it covers up the middle and across it.
    const auto extent = [](bool upright) {
        int covered = 0;
        for (float step = -5; step <= 5; step += 0.05f)
            covered += (upright ? seenAt(0, step) : seenAt(step, 0)).r > 0.5f;
        return covered;
    };
    flame->sizeAxes = Vec2(2, 2);
    const int tall = extent(true), wide = extent(false);
    ASSERT_GT(tall, 10);
    flame->sizeAxes = Vec2(2, 6);
    EXPECT_NEAR(extent(true), 3 * tall, 3);
    EXPECT_EQ(extent(false), wide);
}

TEST_F(Effects, AFadingVelocityFallsToNothingOverAParticlesLife) {
    const auto drop = [](Vec3 steady, Vec3 fading) {
        const auto spray = place<Particles>();
        spray->rate = 0;
        spray->burst = 1;
        spray->speed = 0;
        spray->lifetime = 2;
        spray->velocity = steady;
        spray->fadingVelocity = fading;
        return spray;
    };
    const auto steady = drop(Vec3(3, 0, 0), {}), fading = drop({}, Vec3(3, 0, 0));
    // How far along x, as a share of the way that a steady speed goes.
    const auto share = [&] { return fading->localBounds().center.x / steady->localBounds().center.x; };
    pass(1);
    ASSERT_EQ(fading->count(), 1);
    EXPECT_NEAR(share(), 0.75f, 0.02f);  // halfway through its life, at 1 - 1/4
    pass(0.9f);
    EXPECT_NEAR(share(), (1.9f - 1.9f * 1.9f / 4) / 1.9f, 0.02f);
    EXPECT_NEAR(fading->localBounds().center.y, 0, 1e-4f);
}

struct Wetted : Component, ParticleCollisionHandler, ParticleTriggerHandler {
    List<Ref<Node>> others;
    int exits = 0;
    void onParticleCollision(Ref<Node> other) override { others.add(other); }
    void onParticleTrigger(int, int exited) override { exits += exited; }
};

TEST_F(Effects, ParticlesTellBothSidesOfACollisionAndCountTriggerExits) {
    static Ref<Wetted> ceiling;
    ceiling = place<Wetted>();
    ParticlePhysics::cast = [](Vec3, Vec3 to, LayerMask) -> std::optional<ParticlePhysics::Hit> {
        if (to.y < 6) return {};
        return ParticlePhysics::Hit{ceiling->node(), to, Vec3::down};
    };
    ParticlePhysics::contains = [](Node&, Vec3 point) { return point.y < 5.5f; };
    const auto spray = place<Particles>({0, 5, 0});
    const auto nozzle = spray->node().add<Wetted>();
    spray->emission = false;
    spray->spread = 0;
    spray->collide = true;
    spray->triggers = {ceiling->node()};
    spray->emit(3);
    pass(1.2f);
    EXPECT_EQ(nozzle->exits, 3);
    EXPECT_TRUE(ceiling->others == List<Ref<Node>>{spray->node()});
    EXPECT_TRUE(nozzle->others == List<Ref<Node>>{ceiling->node()});
    EXPECT_EQ(spray->count(), 0);
}

// A red line rings a blue cube 2 units wide. Green boxes of three canvases stand before three of its edges: on the left
// one in the world, at the top one before the camera, on the right one over the screen. Each hides the line where it
// covers it, as it hides the cube; a canvas behind the cube does not. A line that shows through walls shows through
// the white wall before the lower edge, and still lies under the canvases. So does a highlight's glow.
TEST(Outlines, AnOutlineLiesUnderEveryCanvasBeforeItsObject) {
    Screen::resize(400, 400);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, position: [0, 0, -10], Camera: {clear: Color, fieldOfView: 30}}
- Cube: {shape: cube, size: 2, material: {shader: Unlit, color: "#0000ff"}, Outline: {color: "#ff0000", width: 16}}
- Wall: {shape: cube, size: [1, 1, 0.2], position: [0, -1, -2], material: {shader: Unlit, color: "#ffffff"}}
- Board: {position: [-1, 0, -3], scale: 0.01, Canvas: {mode: World}, size: [60, 60], box: "#00ff00"}
- Behind: {position: [-1, 1, 3], scale: 0.01, Canvas: {mode: World}, size: [200, 200], box: "#00ff00"}
- Front: {Canvas: {mode: Camera, planeDistance: 5}, children: [{Top: {anchor: [0.5, 0.7], size: [60, 60], box: "#00ff00"}}]}
- Over: {Canvas: {}, children: [{Right: {anchor: [0.7, 0.5], size: [60, 60], box: "#00ff00"}}]}
)");
    const Ref<Outline> outline = findNode("Cube")->get<Outline>();
    // The hue of the pixel `out` pixels out from the cube's front face at `side`, a point of its edge.
    const auto hueOut = [&](Vec2 side, float out = 4) {
        const Vec3 edge = Camera::main()->worldToScreen(Vec3(side.x, side.y, -1));
        const Color color = Display::screenshot().pixel(int(edge.x + side.x * out), int(edge.y + side.y * out));
        return std::string(color.r > 0.7f ? "r" : "") + (color.g > 0.7f ? "g" : "") + (color.b > 0.7f ? "b" : "");
    };
    for (const bool throughWalls : {false, true}) {
        SCOPED_TRACE(throughWalls);
        outline->throughWalls = throughWalls;
        EXPECT_EQ(hueOut({-1, 0}), "g") << "the world canvas";
        EXPECT_EQ(hueOut({0, 1}), "g") << "the camera's canvas";
        EXPECT_EQ(hueOut({1, 0}), "g") << "the overlay";
        EXPECT_EQ(hueOut({0, -1}), throughWalls ? "r" : "rgb") << "the wall";
        EXPECT_EQ(hueOut({-0.7f, 1}), "r") << "the canvas behind";
    }
    // A highlight's glow over the cube lies under the world canvas as well.
    outline->setEnabled(false);
    const Ref<Highlight> highlight = findNode("Cube")->add<Highlight>();
    highlight->color = Color::red;
    highlight->glow = 1;
    highlight->period = 0;
    EXPECT_EQ(hueOut({0, 0}), "r") << "the glow";
    EXPECT_EQ(hueOut({-1, 0}, -4), "g") << "the glow under the world canvas";
}

}  // namespace vq::effects_test
