/*
 * Draws small scenes through the engine and checks the pixels that come out, and often the number
 * of draw calls and clears spent on them. A test builds nodes through the fixture's helpers, takes
 * a screenshot and compares chosen points with expected colours, or two whole pictures byte by
 * byte where a shortcut must not show. Counters such as those of the painter only ever run on, so
 * a test reads one before and after a frame and uses the difference. Screen size, stereo view,
 * environment and the keeping of captures are shared state, which tables of cases put back between
 * rounds. The last tests check bitmaps and their PNG coding without a scene.
 */
#include "engine/render/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <random>

#include "engine/core/screen.h"
#include "engine/render/command_list.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/texture_object.h"
#include "engine/ui/ui.h"
#include "tools/drive/driver.h"

namespace vq::render_test {

// In full colours of 0 and 1, any two of these differ by a whole unit in at least one channel, so
// the small tolerances below cannot take one for another.
const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), yellow(1, 1, 0, 1), white(1, 1, 1, 1),
    black(0, 0, 0, 1);

// Compares by the channel that is farthest off, so one wrong channel is enough to fail; alpha is
// left out. The default of 0.03 is about 7 of 255 levels. It returns an assertion result rather
// than a bool so that a failing EXPECT_TRUE prints the colour that was seen.
testing::AssertionResult looks(Color seen, Color wanted, float tolerance = 0.03f) {
    const float error =
        std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
    if (error <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// The pixel at a viewport point.
Color at(const Bitmap& picture, float x, float y) {
    // Rows count from the bottom, as the pasting in quarters() shows, so a y of 0.7 lies in the
    // upper half. The product is cut down to a whole pixel: 0.5 of 320 by 180 is pixel 160, 90. A
    // coordinate of 1 would give the column or row just past the last one, so callers stay below
    // it.
    return picture.pixel(int(x * float(picture.width())), int(y * float(picture.height())));
}

// Takes a new screenshot at each call, so it shows whatever was changed since the call before; a
// test that needs several points of one picture keeps the screenshot and uses at() instead.
Color middle() { return at(Display::screenshot(), 0.5f, 0.5f); }

/// Red and green along the top, blue and yellow along the bottom.
Bitmap quarters(int width = 64, int height = 32) {
    // The whole picture starts blue and three quarters are pasted over it, which leaves blue at
    // the bottom left. At 64 by 32 each piece is 32 by 16.
    Bitmap picture(width, height, blue);
    picture.paste(Bitmap(width / 2, height / 2, yellow), width / 2, 0);
    picture.paste(Bitmap(width / 2, height / 2, red), 0, height / 2);
    picture.paste(Bitmap(width / 2, height / 2, green), width / 2, height / 2);
    return picture;
}

// Each point lies a fifth of the picture from both middle lines, clear of the blur that filtering
// or JPEG puts where colours meet. Mirroring would swap red with green, and turning upside down
// would swap red with blue, so either fails here.
void expectQuarters(const Bitmap& picture, float tolerance = 0.03f) {
    EXPECT_TRUE(looks(at(picture, 0.3f, 0.7f), red, tolerance));
    EXPECT_TRUE(looks(at(picture, 0.7f, 0.7f), green, tolerance));
    EXPECT_TRUE(looks(at(picture, 0.3f, 0.3f), blue, tolerance));
    EXPECT_TRUE(looks(at(picture, 0.7f, 0.3f), yellow, tolerance));
}

// Puts a draw list on the screen for a test: the test fills the list, and the queue asks for it
// when overlays are gathered. Most tests hold one as a local variable, so that it belongs to that
// test or that round of a loop alone.
struct Overlay : Drawable {
    DrawList list;
    Overlay() { startDrawing(); }
    // The identity matrix leaves the list's coordinates as screen pixels, so a rectangle of 320 by
    // 180 at the origin covers the fixture's whole screen.
    void collectOverlay(OverlayQueue& queue) override { queue.add(list, Mat4()); }
};

/// A camera at the origin that clears to black.
class Render : public testing::Test {
protected:
    // Pixel positions written out in the tests, such as 160, 90 for the middle, hold for this size
    // alone; a test that wants another size sets it itself.
    void SetUp() override {
        Screen::resize(320, 180);
        camera = addCamera();
    }

    // Clearing to a colour rather than to the sky gives a plain ground to compare with. Tests call
    // this again for second and third cameras, which then differ from the first only in what the
    // test sets.
    static Ref<Camera> addCamera() {
        Ref<Camera> added = Node::create("Camera")->add<Camera>();
        added->clear = CameraClear::Color;
        return added;
    }

    // Makes a node with one renderer on it. The default shader takes no light, so the colour given
    // is the colour expected on the screen; tests of light pass "Standard" instead.
    static Ref<MeshRenderer> addShape(Shape shape, Vec3 position, Vec3 size, Color color,
                                      const char* shader = "Unlit") {
        Ref<MeshRenderer> renderer = Node::create("Shape")->add<MeshRenderer>();
        renderer->node().setPosition(position);
        renderer->setShape(shape);
        renderer->setSize(size);
        renderer->setColor(color);
        // Through material() the renderer has a material of its own, so choosing a shader here
        // leaves other shapes as they are.
        renderer->material()->setShader(shader);
        return renderer;
    }

    // The quad's sides are three times its distance, 6 at a distance of 2 and 15 at 5, so it takes
    // up the same share of the view wherever it stands. A test can therefore put one wall behind
    // another and still find both at the middle.
    static Ref<MeshRenderer> addWall(float distance, Color color, const char* shader = "Unlit") {
        return addShape(Shape::Quad, Vec3(0, 0, distance), Vec3(1, 1, 1) * distance * 3, color, shader);
    }

    Ref<Camera> camera;
};

TEST_F(Render, APanoramaAndASkyAreNeitherMirroredNorUpsideDown) {
    const Shared<Texture> photo = make<Texture>();
    // Sides of 2 to 1 suit a picture that wraps the whole way round. The quality of 95 keeps the
    // flat quarters within the default tolerance after JPEG's loss.
    ASSERT_TRUE(photo->load(quarters(256, 128).encodeJpeg(95)));
    Ref<MeshRenderer> sphere = Node::create("Photo")->add<MeshRenderer>();
    sphere->setTexture(photo);
    sphere->setShape(Shape::Panorama);
    expectQuarters(Display::screenshot());

    // The photo is then shown a second way, as the sky, and must pass the same four points, so a
    // panorama and a sky agree on which way is up and which is right.
    sphere->setEnabled(false);
    camera->clear = CameraClear::Sky;
    Environment::current()->sky = make<Material>("Skybox");
    Environment::current()->sky->setTexture(photo);
    expectQuarters(Display::screenshot());
}

// The sky covers the view wherever the eyes turn: the dome's points lay on the far plane, and by the rounding of their
// depth some came out just past it, so that a patch of sky about one of them was cut away and showed the colour
// cleared under it.
TEST_F(Render, TheSkyLeavesNoHoleWhereverTheViewTurns) {
    camera->clear = CameraClear::Sky;
    // The colour under the sky is red so that a hole can be told from the sky around it.
    camera->backgroundColor = red;
    int holes = 0;
    // 21 pitches from -40 to 80 by 72 yaws make 1512 views, since a hole the size of a few pixels
    // shows only from some directions.
    for (float pitch = -40; pitch <= 80; pitch += 6) {
        for (float yaw = 0; yaw < 360; yaw += 5) {
            camera->node().setEuler({pitch, yaw, 0});
            const Bitmap picture = Display::screenshot();
            // Every second pixel in both directions is looked at, a quarter of the picture, which
            // keeps so many views affordable.
            for (int y = 0; y < picture.height(); y += 2) {
                for (int x = 0; x < picture.width(); x += 2) {
                    const Color seen = picture.pixel(x, y);
                    if (seen.r > 0.9f && seen.g < 0.1f && seen.b < 0.1f) {
                        ++holes;
                        ADD_FAILURE() << "red shows at " << x << ", " << y << " turned " << pitch << ", " << yaw;
                        // Ends the loop over rows as the break ends the one over columns, so a
                        // view reports its first red pixel only and the count is of views with a
                        // hole, not of pixels.
                        y = picture.height();
                        break;
                    }
                }
            }
        }
    }
    EXPECT_EQ(holes, 0);
}

TEST_F(Render, TheSkyIsLeftOutOnlyWhereASolidPanoramaHidesAllOfIt) {
    camera->clear = CameraClear::Sky;
    // The counter is never set back, so the calls of one frame are the difference around it.
    const auto callsOfAFrame = [] {
        const uint64_t before = gl::Painter::drawCalls;
        Display::drawFrame();
        return gl::Painter::drawCalls - before;
    };
    // Measured before any sphere exists: the frame's cost with nothing but the sky.
    const uint64_t skyAlone = callsOfAFrame();
    struct Case {
        const char* what;
        std::function<void(MeshRenderer&)> change;
        bool hidesSky;
    };
    // The first case leaves everything in order, and each other breaks one condition for leaving
    // the sky out. The panorama's surface must lie between 400 and 600 from its middle for these
    // numbers to work: a far plane at 400 cuts it, and an eye 600 back stands outside it.
    const Case cases[] = {
        {"solid, round the eye", [](MeshRenderer&) {}, true},
        {"beyond the far plane", [&](MeshRenderer&) { camera->farClip = 400; }, false},
        {"the eye outside it", [&](MeshRenderer&) { camera->node().setPosition({0, 0, -600}); }, false},
        {"see-through", [](MeshRenderer& sphere) { sphere.material()->setColor(Color(0, 1, 0, 0.5f)); }, false},
        {"a shader that may drop pixels", [](MeshRenderer& sphere) { sphere.material()->setShader("Cutout"); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The changes reach the camera, which all cases share, so it is put back before each one.
        // The sphere is made anew and needs no such care.
        camera->farClip = 5000;
        camera->node().setPosition({});
        Ref<MeshRenderer> sphere = addShape(Shape::Panorama, Vec3(), Vec3(), green, "Panorama");
        each.change(*sphere);
        // Where the sky is hidden, the sphere's call takes the place of the sky's and the sum
        // stays as it was; where the sky must be drawn too, the sphere comes on top as one call
        // more.
        EXPECT_EQ(callsOfAFrame(), skyAlone + (each.hidesSky ? 0 : 1));
        if (each.hidesSky) EXPECT_TRUE(looks(middle(), green));
        // Only the case that pulls the far plane in to 400 comes below 500, so this check is for
        // that case alone.
        if (camera->farClip < 500) EXPECT_FALSE(looks(middle(), green)) << "the sky shows where the far plane cuts";
        // Switched off rather than destroyed, which is enough to keep it out of the next case's
        // count.
        sphere->setEnabled(false);
    }
}

TEST_F(Render, NothingIsClearedUnderASolidPanoramaThatFillsEveryView) {
    // Counts clears as the sky's test counts draw calls, by the difference over one live frame.
    const auto clearsOfAFrame = [] {
        const uint64_t before = gl::Painter::clears;
        Display::drawFrame();
        return gl::Painter::clears - before;
    };
    struct Case {
        const char* what;
        std::function<void(MeshRenderer&)> change;
        bool covers;
    };
    // Stands outside the table because the last case creates it and the end of the loop has to
    // switch it off; it is null until then.
    Ref<MeshRenderer> wall;
    const Case cases[] = {
        {"solid, round the eye", [](MeshRenderer&) {}, true},
        {"in the viewer", [](MeshRenderer&) { StereoView::enabled = true; }, true},
        {"turned", [&](MeshRenderer&) { camera->node().setRotation(Quat::euler(70, 130, 0)); }, true},
        {"in part of the screen", [&](MeshRenderer&) { camera->viewport = Rect(0, 0, 0.5f, 1); }, false},
        {"beyond the far plane", [&](MeshRenderer&) { camera->farClip = 400; }, false},
        {"the eye outside it", [&](MeshRenderer&) { camera->node().setPosition({0, 0, -600}); }, false},
        {"see-through", [](MeshRenderer& sphere) { sphere.material()->setColor(Color(0, 1, 0, 0.5f)); }, false},
        {"a solid in front of it", [&](MeshRenderer&) { wall = addWall(5, red); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Ref<MeshRenderer> sphere = addShape(Shape::Panorama, Vec3(), Vec3(), green, "Panorama");
        each.change(*sphere);
        // Asks only whether there was a clear or not; how many there are when one is needed is
        // left open.
        EXPECT_EQ(clearsOfAFrame() == 0, each.covers);
        const Bitmap picture = Display::screenshot();
        if (each.covers) {
            // Nine points out to 2 percent from the edges: with no clear before it, a spot that
            // the panorama missed would keep what an older frame left there.
            for (float x : {0.02f, 0.5f, 0.98f})
                for (float y : {0.02f, 0.5f, 0.98f}) EXPECT_TRUE(looks(at(picture, x, y), green)) << x << ", " << y;
        }
        // Everything that a case may have changed is put back, including the stereo view, which is
        // global and would reach past this test.
        sphere->setEnabled(false);
        if (wall) wall->setEnabled(false);
        StereoView::enabled = false;
        camera->viewport = Rect(0, 0, 1, 1);
        camera->farClip = 5000;
        camera->node().setPosition({});
        camera->node().setRotation({});
    }
}

TEST_F(Render, TheScreenIsClearedOnceUnderACameraThatClearsAllOfIt) {
    // Here the exact number of clears matters, as one clear too many costs time without showing in
    // the picture.
    const auto clearsOfAFrame = [] {
        const uint64_t before = gl::Painter::clears;
        Display::drawFrame();
        return gl::Painter::clears - before;
    };
    camera->backgroundColor = blue;
    addShape(Shape::Quad, Vec3(0, 0, 5), Vec3(3, 3, 3), red, "Unlit");
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t clears;
        std::optional<Color> edge;  ///< at the left edge, where the sky has its own
        Color middle;
    };
    // A camera that clears its whole view serves as the screen's clear too, hence one. One that
    // covers the right half needs the screen cleared to black first, hence two. In the viewer and
    // in the right half, column 160 is the first column of a view, well to the left of the quad,
    // so the background is expected there instead of red.
    const Case cases[] = {
        {"its colour", [] {}, 1, blue, red},
        {"its sky", [&] { camera->clear = CameraClear::Sky; }, 1, std::nullopt, red},
        {"in the viewer", [] { StereoView::enabled = true; }, 1, blue, blue},
        {"in part of the screen", [&] { camera->viewport = Rect(0.5f, 0, 0.5f, 1); }, 2, black, blue},
        {"its depth alone", [&] { camera->clear = CameraClear::Depth; }, 1, black, red},
        {"its depth alone, in the viewer", [&] { camera->clear = CameraClear::Depth, StereoView::enabled = true; }, 1,
         black, black},
        {"its depth alone, in part of the screen",
         [&] { camera->clear = CameraClear::Depth, camera->viewport = Rect(0.5f, 0, 0.5f, 1); }, 2, black, black},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.change();
        EXPECT_EQ(clearsOfAFrame(), each.clears);
        const Bitmap picture = Display::screenshot();
        // The sky has no single colour to compare with, so its case leaves the edge empty and this
        // check is passed over.
        if (each.edge) EXPECT_TRUE(looks(at(picture, 0.02f, 0.5f), *each.edge));
        EXPECT_TRUE(looks(at(picture, 0.5f, 0.5f), each.middle));
        // The next case starts again from a camera that clears its whole view to its colour, in
        // one view.
        camera->clear = CameraClear::Color;
        camera->viewport = Rect(0, 0, 1, 1);
        StereoView::enabled = false;
    }
}

// A camera that clears its depth under one that drew nothing finds it cleared; under one that drew, it clears it.
TEST_F(Render, ADepthThatNoDrawTouchedSinceItsClearIsNotClearedAgain) {
    camera->backgroundColor = blue;
    // The first camera sees all layers but 5 and the second sees layer 5 alone, so with only the
    // quad in the scene the first has nothing to draw and leaves the depth as it was cleared.
    camera->cullingMask = ~LayerMask::only(5);
    Ref<Camera> second = addCamera();
    second->clear = CameraClear::Depth;
    second->order = 1;
    second->cullingMask = LayerMask::only(5);
    Ref<MeshRenderer> front = addShape(Shape::Quad, Vec3(0, 0, 5), Vec3(3, 3, 3), red);
    front->node().setLayer(5);
    const auto clearsOfAFrame = [] {
        const uint64_t before = gl::Painter::clears;
        Display::drawFrame();
        return gl::Painter::clears - before;
    };
    // One clear does for both cameras: the second's own would clear a depth that is already clear.
    EXPECT_EQ(clearsOfAFrame(), 1u);
    EXPECT_TRUE(looks(middle(), red));

    // The wall stands at 2, nearer than the quad at 5, and only the first camera sees it. If the
    // second camera's depth clear were still left out, the wall's depth would hide the red quad.
    Ref<MeshRenderer> wall = addWall(2, green);
    EXPECT_EQ(clearsOfAFrame(), 2u);
    EXPECT_TRUE(looks(middle(), red)) << "the second camera's depth was cleared of the first one's nearer wall";
    wall->setEnabled(false);
    // With the wall gone the saving comes back, so it is decided anew for each frame and not
    // remembered.
    EXPECT_EQ(clearsOfAFrame(), 1u);
}

// The uncleared target holds an older frame's depth: the panorama's own must take its place, as after a clear.
TEST_F(Render, APanoramaDrawnOverAnUnclearedViewLeavesItsDepthForTheNextCamera) {
    addShape(Shape::Panorama, Vec3(), Vec3(), green, "Panorama");
    // A frame is drawn before the second camera exists, so that the target already holds a depth
    // when the checked picture is made.
    Display::drawFrame();
    Ref<Camera> second = addCamera();
    // This camera clears nothing and so tests its shape against the depth that the first one left.
    second->clear = CameraClear::Nothing;
    second->order = 1;
    // At 800 the quad lies beyond the panorama, and at 3000 by 3000 it would fill the middle if
    // the depth let it through. Layer 5 keeps it away from the first camera, so that it is drawn
    // only after the panorama.
    Ref<MeshRenderer> beyond = addShape(Shape::Quad, Vec3(0, 0, 800), Vec3(3000, 3000, 1), red);
    beyond->node().setLayer(5);
    second->cullingMask = LayerMask::only(5);
    camera->cullingMask = ~LayerMask::only(5);
    EXPECT_TRUE(looks(middle(), green)) << "the second camera draws behind the first one's panorama";

    // The same quad at 5 must show, which rules out that it was missing before for another reason
    // than the panorama's depth.
    beyond->node().setPosition({0, 0, 5});
    EXPECT_TRUE(looks(middle(), red)) << "and in front of it where it stands nearer";
}

// Its depth is written only where something drawn after it may lie beyond it; the depth cleared in its place keeps
// what lies nearer in front.
TEST_F(Render, APanoramaWritesTheDepthThatWhatIsDrawnAfterItNeeds) {
    camera->clear = CameraClear::Sky;
    // Half of red over green gives 0.5, 0.5, 0, the colour expected wherever the see-through quad
    // lies in front of the sphere.
    const Color seeThrough(1, 0, 0, 0.5f), mixed(0.5f, 0.5f, 0, 1);
    struct Case {
        const char* what;
        float distance;
        Color color;
        bool solidBefore, stereo;
        Color seen;
    };
    // Distances of 5 and 800 put the quad within and beyond the panorama. Beyond it, green must
    // stay green, both for a solid quad and for a see-through one.
    const Case cases[] = {
        {"a see-through quad in front", 5, seeThrough, false, false, mixed},
        {"in the viewer", 5, seeThrough, false, true, mixed},
        {"behind a solid", 5, seeThrough, true, false, mixed},
        {"a see-through quad beyond it", 800, seeThrough, false, false, green},
        {"a solid beyond it", 800, red, false, false, green},
        {"beyond it, behind a solid", 800, seeThrough, true, false, green},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StereoView::enabled = each.stereo;
        Ref<MeshRenderer> sphere = addShape(Shape::Panorama, Vec3(), Vec3(), green, "Panorama");
        // Sides of 4000 make the quad cover the view at 800 as well as at 5, so only its depth
        // decides whether it shows.
        Ref<MeshRenderer> after = addShape(Shape::Quad, Vec3(0, 0, each.distance), Vec3(1, 1, 1) * 4000, each.color);
        Ref<MeshRenderer> solid = addShape(Shape::Cube, Vec3(0, 0, 4), Vec3(1, 1, 1), blue);
        // The cube is made in every case and switched on only where a solid should be drawn first.
        solid->setEnabled(each.solidBefore);
        // The second round starts from the target that the first one left, so a depth that was
        // wrongly kept would show there.
        for (int frame = 0; frame < 2; ++frame) {
            Display::drawFrame();
            const Bitmap picture = Display::screenshot();
            // A quarter of the way across lies clear of the cube in the middle, so this point sees
            // the sphere and the quad alone.
            EXPECT_TRUE(looks(at(picture, 0.25f, 0.5f), each.seen, 0.05f)) << "frame " << frame;
            if (each.solidBefore) EXPECT_TRUE(looks(at(picture, 0.5f, 0.5f), blue)) << "frame " << frame;
        }
        for (Ref<MeshRenderer> shape : {sphere, after, solid}) shape->setEnabled(false);
    }
    StereoView::enabled = false;
}

/// The quarters as a video frame whose rows are 5 bytes longer than the picture.
YuvFrame quarterFrame(int width, int height, std::vector<uint8_t> (&planes)[3]) {
    // Studio-range BT.601 values of red, green, blue and yellow.
    const uint8_t quarterValues[3][4] = {{81, 145, 41, 210}, {90, 54, 240, 16}, {240, 34, 110, 146}};
    // The frame holds sizes, strides and bare pointers into the caller's vectors. These must come
    // in empty, as bytes are appended to them, and must outlive the use of the frame.
    YuvFrame frame{.width = width, .height = height};
    for (int plane = 0; plane < 3; ++plane) {
        // The first plane has a value for each pixel, the two colour planes one for each 2 by 2
        // pixels, so 32 by 16 gives colour planes of 16 by 8.
        const int across = plane ? width / 2 : width, up = plane ? height / 2 : height;
        frame.strides[plane] = across + 5;
        // Walks over every byte, the padding included. The row is the index divided by the stride,
        // the column what remains, and the two halves choose the value. In a first plane 32 wide
        // the stride is 37: byte 20 is row 0, column 20, so entry 1, green; byte 299 is row 8,
        // column 3, so entry 2, blue. Rows run from the top here, unlike a bitmap's.
        for (int i = 0; i < up * (across + 5); ++i) {
            planes[plane].push_back(
                quarterValues[plane][(i / (across + 5) >= up / 2) * 2 + (i % (across + 5) >= across / 2)]);
        }
        // Taken only once the plane is full, since appending may move the vector's memory.
        frame.planes[plane] = planes[plane].data();
    }
    return frame;
}

/// A video drawn white and without a glow has a program of its own; one that is tinted or glows must not get it.
TEST_F(Render, AVideoIsTintedAndGlowsAsAPictureDoes) {
    std::vector<uint8_t> planes[3];
    // The picture holds the same quarters as the video and is the measure: whatever colour a
    // change gives it, the video must take on too.
    const Shared<Texture> video = make<Texture>(), picture = make<Texture>(quarters());
    video->setFrame(quarterFrame(32, 16, planes));
    const Ref<MeshRenderer> wall = addWall(2, white);
    const Color orange(1, 0.5f, 0.25f, 1);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Tint can come from the renderer or from the material, and glow from the material alone. Each
    // way is tried by itself, as each has to keep the video from its plain program.
    const Case cases[] = {
        {"white", [] {}},
        {"tinted by its renderer", [&] { wall->setColor(orange); }},
        {"tinted by its material", [&] { wall->material()->setColor(orange); }},
        {"glowing", [&] { wall->material()->setColor("_EmissionColor", Color(0.25f, 0, 0.5f, 1)); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        // Both tints and the glow are put back before the case's change, so no case sees the one
        // before it.
        wall->setColor(white);
        wall->material()->setColor(white);
        wall->material()->setColor("_EmissionColor", Color(0, 0, 0, 1));
        change();
        // Both go on the same wall in turn, so size, place and material are equal and only the
        // kind of texture differs.
        wall->setTexture(picture);
        const Bitmap expected = Display::screenshot();
        wall->setTexture(video);
        const Bitmap seen = Display::screenshot();
        for (Vec2 point : {Vec2(0.3f, 0.7f), Vec2(0.7f, 0.7f), Vec2(0.3f, 0.3f), Vec2(0.7f, 0.3f)})
            EXPECT_TRUE(looks(at(seen, point.x, point.y), at(expected, point.x, point.y)));
    }
}

TEST_F(Render, PicturesVideoAndTargetsAllComeOutUpright) {
    std::vector<uint8_t> planes[3];
    const YuvFrame frame = quarterFrame(32, 16, planes);
    const Shared<Texture> video = make<Texture>(), keptVideo = make<Texture>(), file = make<Texture>();
    video->setFrame(frame);
    // A frame with a keeper is uploaded from its own planes, which stay alive until the next frame.
    const auto keeper = std::make_shared<int>();
    YuvFrame kept = frame;
    // The frame shares ownership of its planes through this pointer, which here holds nothing but
    // a number, so that its use count tells who still holds on.
    kept.keeper = keeper;
    keptVideo->setFrame(kept);
    kept.keeper = {};
    // With the test's own frame let go, two owners are left: the variable here and the texture.
    EXPECT_EQ(keeper.use_count(), 2);
    file->load(quarters().encodePng());
    const Shared<RenderTexture> target = make<RenderTexture>(64, 32);
    // Copies the video into a target, so that the loop below can show the result of a blit just
    // like a picture from a file.
    Draw::blit(video, target);

    Ref<MeshRenderer> wall = addWall(2, white);
    // Four kinds of texture go through four ways out: read back, on a wall, as a camera's
    // background and on the overlay. Each way could turn the rows over by itself, so every pair is
    // checked.
    for (Shared<Texture> texture : {video, keptVideo, file, Shared<Texture>(target)}) {
        expectQuarters(texture->pixels());
        wall->setEnabled(true);
        wall->setTexture(texture);
        expectQuarters(Display::screenshot());

        // The wall fills the view and would hide the background, so it goes off before the
        // background is looked at.
        wall->setEnabled(false);
        camera->background = texture;
        expectQuarters(Display::screenshot());
        camera->background = {};

        // Comes last in the round and lives to its end, as its quad covers the whole screen and
        // would hide the wall and the background of the other checks.
        Overlay overlay;
        overlay.list.addQuad(Rect(0, 0, 320, 180), Rect(0, 0, 1, 1), white, {texture});
        expectQuarters(Display::screenshot());
    }
    target->release();
    // Reading a released target gives a clear pixel instead of its old picture.
    EXPECT_EQ(target->pixel(3, 3).a, 0);

    // A frame without one is copied, and the kept planes are let go.
    keptVideo->setFrame(frame);
    // Only the variable in this test still owns the keeper.
    EXPECT_EQ(keeper.use_count(), 1);
    // The source bytes are wiped before the texture is read back, so the quarters can only come
    // from a copy of its own.
    for (std::vector<uint8_t>& plane : planes) std::ranges::fill(plane, 0);
    expectQuarters(keptVideo->pixels());

    // Colour planes of many rows, which go up in bands.
    std::vector<uint8_t> tallPlanes[3];
    const Shared<Texture> tall = make<Texture>();
    // 300 rows give colour planes of 150 rows each.
    tall->setFrame(quarterFrame(32, 300, tallPlanes));
    wall->setEnabled(true);
    wall->setTexture(tall);
    expectQuarters(Display::screenshot());
}

TEST_F(Render, EyesSeeNearThingsShiftedAndNoOverlay) {
    // So small and near a cube falls to the sides of the two views' middles, which lie at columns
    // 80 and 240.
    addShape(Shape::Cube, Vec3(0, 0, 0.5f), Vec3(0.05f, 0.05f, 0.05f), red);
    Overlay overlay;
    // The green covers the whole screen, so if an overlay were drawn in the viewer, the points
    // expected black below would be green.
    overlay.list.addRect(Rect(0, 0, 320, 180), green);
    StereoView::enabled = true;
    // Each eye gets half of the 320 columns.
    EXPECT_EQ(camera->pixelWidth(), 160);
    Bitmap shot = Display::screenshot();
    // The left eye sees the cube to the right of its middle, at 90 and not at 70; the right eye
    // sees it to the left, at 230 and not at 250. Eyes that were swapped would fail all four
    // checks.
    EXPECT_TRUE(looks(shot.pixel(90, 90), red));
    EXPECT_TRUE(looks(shot.pixel(70, 90), black));
    EXPECT_TRUE(looks(shot.pixel(230, 90), red));
    EXPECT_TRUE(looks(shot.pixel(250, 90), black));

    // A camera for the right eye alone leaves the left half black and its own half as before.
    camera->eye = Eye::Right;
    shot = Display::screenshot();
    EXPECT_TRUE(looks(shot.pixel(90, 90), black));
    EXPECT_TRUE(looks(shot.pixel(230, 90), red));
}

TEST_F(Render, EachEyeClearsOnlyWhatTheCamerasViewportGivesIt) {
    addWall(2, red);
    Ref<Camera> inset = addCamera();
    inset->order = 1;
    // The inset camera looks at layer 5, which holds nothing, so what it puts on the screen is its
    // clear and no more.
    inset->backgroundColor = green;
    inset->viewport = Rect(0.5f, 0, 0.5f, 1);
    inset->cullingMask = LayerMask(1 << 5);
    StereoView::enabled = true;
    Bitmap shot = Display::screenshot();
    // Columns 40 and 200 lie in the left half of each eye's 160, columns 120 and 280 in the right
    // half. A clear that took the viewport for the whole screen's would spill over or miss one of
    // them.
    for (int x : {40, 200}) EXPECT_TRUE(looks(shot.pixel(x, 90), red)) << x;
    for (int x : {120, 280}) EXPECT_TRUE(looks(shot.pixel(x, 90), green)) << x;

    // Over the full view, a clear of depth alone must leave the colours that the first camera
    // drew.
    inset->viewport = Rect(0, 0, 1, 1);
    inset->clear = CameraClear::Depth;
    shot = Display::screenshot();
    for (int x : {40, 120, 200, 280}) EXPECT_TRUE(looks(shot.pixel(x, 90), red)) << x;
}

TEST_F(Render, ThingsThatDifferOnlyInPlaceAndTintShareADrawCall) {
    // All six renderers hold this very mesh; sharing a draw call depends on it.
    const Shared<Mesh> ball = Mesh::primitive(Shape::Sphere, Vec3(1, 1, 1));
    std::vector<Ref<MeshRenderer>> balls;
    for (int index = 0; index < 6; ++index) {
        balls.push_back(Node::create("Ball")->add<MeshRenderer>());
        balls.back()->setMesh(ball);
        balls.back()->setColor(Color::hsv(float(index) / 6, 0.7f, 0.9f));
        // Places, turns and scales all differ, so that each copy's own matrix has to reach the
        // shader for the picture to come out right.
        balls.back()->node().setPosition(Vec3(float(index) - 2.5f, float(index % 2) * 0.5f, 5));
        balls.back()->node().setEuler(Vec3(20, float(index) * 30, 10));
        balls.back()->node().setLocalScale(Vec3(0.8f, 0.5f + 0.1f * float(index), 0.7f));
    }
    balls[3]->node().setLocalScale(Vec3(-0.8f, 0.8f, 0.8f));  // mirrored, so its faces turn the other way
    uint64_t first = gl::Painter::drawCalls;
    const Bitmap together = Display::screenshot();
    EXPECT_EQ(gl::Painter::drawCalls - first, 3u) << "the nearest, the mirrored one, then the four others";

    // Asking for mesh() gives a renderer a copy of its own, so no two share one any longer and
    // each takes a call: the picture drawn this way is the yardstick for the shared one.
    for (const Ref<MeshRenderer>& each : balls) each->mesh();
    first = gl::Painter::drawCalls;
    const Bitmap apart = Display::screenshot();
    EXPECT_EQ(gl::Painter::drawCalls - first, 6u);
    // Four bytes for each pixel, so 320 by 180 makes 230400 bytes to compare.
    const auto bytes = [](const Bitmap& picture) {
        return std::vector<uint8_t>(picture.data(), picture.data() + size_t(picture.width()) * picture.height() * 4);
    };
    EXPECT_TRUE(bytes(together) == bytes(apart)) << "drawn alike";

    // The type named in this shader does not exist, so it cannot be compiled and the shapes are
    // drawn in the colour that marks this.
    Shader::define("Unfinished", "#pragma unlit\nuniform nonsense _Broken;");
    for (const Ref<MeshRenderer>& each : balls) {
        // The shared mesh goes back in, so the copies can be grouped again while their shader is a
        // broken one.
        each->setMesh(ball);
        each->material()->setShader("Unfinished");
    }
    const Bitmap broken = Display::screenshot();
    for (const Ref<MeshRenderer>& each : balls) {
        // Takes each ball's middle from the world to the screen, so every copy has to stand in its
        // own place in magenta.
        const Vec3 at = camera->worldToScreen(each->node().position());
        EXPECT_TRUE(looks(broken.pixel(int(at.x), int(at.y)), Color(1, 0, 1, 1))) << "magenta where each stands";
    }
}

// Three ways of counting meet here: grouped calls for each eye, calls one by one, and lit pixels
// for each eye, which would notice a part of the copies left out.
TEST_F(Render, ManyCopiesInTheRightEyeGoToTheDriverInTwoPartsAndLookTheSame) {
    StereoView::enabled = true;
    const Shared<Mesh> ball = Mesh::primitive(Shape::Sphere, Vec3(1, 1, 1));  // some thousand triangles
    std::vector<Ref<MeshRenderer>> balls;
    for (int index = 0; index < 12; ++index) {
        balls.push_back(Node::create("Ball")->add<MeshRenderer>());
        balls.back()->setMesh(ball);
        balls.back()->setColor(Color::hsv(float(index) / 12, 0.7f, 0.9f));
        // Lays the twelve out as a grid of 4 by 3 about the view's axis: ball 6 stands at 0.5, 0.
        balls.back()->node().setPosition(Vec3(float(index % 4) - 1.5f, float(index / 4) - 1, 6));
    }
    uint64_t first = gl::Painter::drawCalls;
    const Bitmap together = Display::screenshot();
    EXPECT_EQ(gl::Painter::drawCalls - first, 3u) << "one call in the left eye, two in the right";

    for (const Ref<MeshRenderer>& each : balls) each->mesh();
    first = gl::Painter::drawCalls;
    const Bitmap apart = Display::screenshot();
    // Twelve balls, each drawn by itself, in two eyes.
    EXPECT_EQ(gl::Painter::drawCalls - first, 24u);
    const auto bytes = [](const Bitmap& picture) {
        return std::vector<uint8_t>(picture.data(), picture.data() + size_t(picture.width()) * picture.height() * 4);
    };
    EXPECT_TRUE(bytes(together) == bytes(apart)) << "every ball drawn once in each eye, in the same order";
    // Counts the pixels in each eye's half that are not black and asks for more than a sixth of
    // its 28800, that is 4800. Two pictures that lack the same balls would compare equal, and this
    // count is what tells them from whole ones.
    for (const int left : {0, 160}) {
        int shown = 0;
        for (int x = left; x < left + 160; ++x) {
            for (int y = 0; y < 180; ++y) shown += !looks(together.pixel(x, y), black);
        }
        EXPECT_GT(shown, 160 * 180 / 6) << "the balls in the eye from " << left;
    }
    StereoView::enabled = false;
}

TEST_F(Render, WhatLiesBehindAWorldCanvassOpaqueCardIsNotDrawnAndTheCardLooksTheSame) {
    // A card 3 m by 1 m, 4 m ahead, with round corners and a soft shadow, and a word on it.
    const Ref<Node> panel = Node::create("Panel");
    panel->add<Canvas>()->setMode(CanvasMode::World);
    // 600 by 200 units at the scale of 0.005 below make the 3 by 1 metres, and the radius of 30
    // becomes 0.15 metres.
    panel->getOrAdd<UiRect>()->setSizeDelta({600, 200});
    panel->setLocalPosition({0, 0, 4});
    panel->setLocalScale(Vec3::one * 0.005f);
    const Ref<Image> card = panel->add<Image>();
    card->radius = 30;
    card->shadow = 16;
    const Ref<Text> label = Node::create("Label", panel)->add<Text>();
    label->node().getOrAdd<UiRect>()->setSize({540, 160});
    label->setText("Behind");
    label->setFontSize(46);
    // A plain ground far behind, so that the card's see-through shadow and round corners have
    // something to show.
    const Ref<MeshRenderer> wall = addWall(30, blue);
    const auto frame = [] {
        // Drawn even where nothing changed since the last.
        Display::redrawKept = true;
        // Read after the flag is set and before the capture, so the difference is the cost of this
        // one picture.
        const uint64_t before = gl::Painter::drawCalls;
        Bitmap picture = Display::screenshot();
        Display::redrawKept = false;
        return std::pair(gl::Painter::drawCalls - before, std::move(picture));
    };
    const auto bytes = [](const Bitmap& picture) {
        return std::vector<uint8_t>(picture.data(), picture.data() + size_t(picture.width()) * picture.height() * 4);
    };
    struct Case {
        const char* what;
        Vec3 at;
        std::function<void()> change;
        bool drawn;
    };
    Ref<MeshRenderer> glass;
    // The card lies at 4 and spans 1.5 to each side and 0.5 up. Seen from the origin, a point at 8
    // falls on the card at half its coordinates: the box at 1.3 up comes to 0.65, above the card.
    // The box at 2.7, 0.8 reaches with its near corner to about 1.49, 0.51, just past the card's
    // round corner, so it must be drawn.
    const Case cases[] = {
        {"wholly behind the card", {0, 0, 8}, [] {}, false},
        {"behind its round corner", {2.7f, 0.8f, 8}, [] {}, true},
        {"beside it", {0, 1.3f, 8}, [] {}, true},
        {"before it", {0, 0, 3}, [] {}, true},
        {"behind a card that lets some through", {0, 0, 8}, [&] { card->color = Color(1, 1, 1, 0.9f); }, true},
        {"behind a card that something see-through is drawn after",
         {0, 0, 8},
         [&] { glass = addShape(Shape::Quad, {1.2f, 0.3f, 2}, Vec3::one * 0.2f, Color(1, 0, 0, 0.5f), "UI/Default"); },
         true},
        {"behind a card turned aside", {0, 0, 8}, [&] { panel->setEuler({0, 30, 0}); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The change comes before the first count, so that a pane of glass that it adds is in both
        // counts and only the box makes the difference.
        each.change();
        const auto [callsWithout, without] = frame();
        const Ref<MeshRenderer> box = addShape(Shape::Cube, each.at, Vec3::one * 0.4f, red, "Standard");
        const auto [callsBehind, behind] = frame();
        // The box takes one call when it is drawn and none when the card hides it.
        EXPECT_EQ(callsBehind, callsWithout + (each.drawn ? 1 : 0));
        // Leaving the box out is right only if it could not have shown, so the picture must match
        // one from before it existed.
        if (!each.drawn) EXPECT_TRUE(bytes(behind) == bytes(without)) << "the same picture as without it";
        // A camera whose depth is read hides nothing, and draws everything as it lies.
        camera->depthTexture = true;
        EXPECT_TRUE(bytes(frame().second) == bytes(behind)) << "the same picture as with all drawn";
        camera->depthTexture = false;
        // Box and glass are destroyed and the card is made solid and straight again, since the
        // next case counts from a scene with the panel and the wall alone.
        box->node().destroyNow();
        card->color = white;
        panel->setEuler({});
        if (glass) glass->node().destroyNow();
        glass = {};
    }
    EXPECT_TRUE(wall);
}

// A world canvas far from the world's origin, as a menu at the feet of a pupil who has travelled lies, looks at every
// angle as it does where nothing is hidden behind its opaque card: that card's depth, laid first, hid its own icon and
// letters in part, as the rounding of coordinates some 95 m out outgrew the small step by which it lay farther.
TEST_F(Render, AWorldCanvasFarOutShowsItsIconAndWordsWholeAtEveryAngle) {
    const Vec3 out(0.4f, 53, -80.6f);
    // More pixels than the fixture's screen, so that the icon and the letters are large enough to
    // lose parts that can be seen.
    Screen::resize(1280, 720);
    camera->node().setPosition(out);
    camera->node().setEuler({64, 0, 0});  // looking down to the feet
    const Ref<Node> panel = Node::create("Panel");
    panel->add<Canvas>()->setMode(CanvasMode::World);
    panel->getOrAdd<UiRect>()->setSizeDelta({600, 200});
    // The panel becomes 1.8 by 0.6 metres.
    panel->setLocalScale(Vec3::one * 0.003f);
    const Ref<Image> card = panel->add<Image>();
    card->radius = 30;
    Bitmap cross(64, 64, Color(1, 1, 1, 0));
    // Stamps 6 by 6 squares along both diagonals into an X: the first pair goes to 1, 1 and 1, 56,
    // the last to 56, 56 and 56, 1. All stay within the 64 pixels, and the rest remains
    // see-through, so the card shows between the strokes.
    for (int at = 4; at < 60; ++at)
        cross.paste(Bitmap(6, 6, white), at - 3, at - 3), cross.paste(Bitmap(6, 6, white), at - 3, 60 - at);
    const Ref<Image> icon = Node::create("Icon", panel)->add<Image>();
    icon->setSprite(make<Texture>(cross));
    icon->color = Color(0.1f, 0.2f, 0.6f, 1);
    icon->node().getOrAdd<UiRect>()->setSize({120, 120});
    // The icon spans from -260 to -140 and the label below from -100 to 260, so both lie wholly on
    // the card's 600 units and side by side.
    icon->node().getOrAdd<UiRect>()->setAnchoredPosition({-200, 0});
    const Ref<Text> label = Node::create("Label", panel)->add<Text>();
    label->node().getOrAdd<UiRect>()->setSize({360, 160});
    label->node().getOrAdd<UiRect>()->setAnchoredPosition({80, 0});
    label->setText("나가기 Exit");
    label->setFontSize(70);
    label->color = Color(0.1f, 0.2f, 0.6f, 1);
    addShape(Shape::Quad, out + Vec3(0, 0, 30), Vec3::one * 90, green);
    // Makes the engine draw even where it would hand out the last capture, as a kept picture would
    // prove nothing about how the depth comes out.
    const auto bytes = [] {
        Display::redrawKept = true;
        const Bitmap picture = Display::screenshot();
        Display::redrawKept = false;
        return std::vector<uint8_t>(picture.data(), picture.data() + size_t(picture.width()) * picture.height() * 4);
    };
    // The steeper the turn, the more depth changes from one pixel to the next. At 85 degrees the
    // card appears at about a twelfth of its height, the hardest of these for a small step in
    // depth.
    for (const float degrees : {0.0f, 70.0f, 78.0f, 85.0f}) {
        // Tips the panel back, tips it forward, turns it sideways, and tips it with a turn of 30:
        // four ways at four angles make sixteen views.
        for (const Vec3 euler :
             {Vec3(64 + degrees, 0, 0), Vec3(64 - degrees, 0, 0), Vec3(64, degrees, 0), Vec3(64 - degrees, 30, 0)}) {
            SCOPED_TRACE(testing::Message() << "turned " << euler.x << ", " << euler.y);
            // Some 1.6 m ahead and turned away from the eye, as the menu that a pupil looks down to.
            panel->setLocalPosition(out + camera->node().forward() * 1.6f);
            panel->setEuler(euler);
            const std::vector<uint8_t> hidden = bytes();
            camera->depthTexture = true;  // then nothing is hidden, and all is drawn as it lies
            EXPECT_TRUE(bytes() == hidden) << "the same picture as with all drawn";
            camera->depthTexture = false;
        }
    }
}

// Goes from a pixel to the world and back, and draws a ball at the point between, so that the
// camera's arithmetic is held against what is really drawn and not only against itself.
TEST_F(Render, ScreenPointsMatchThePicture) {
    camera->node().setPosition(Vec3(1, 2, 3));
    camera->node().setRotation(Quat::euler(10, 30, 0));
    // The view now starts at column 80 and is 240 wide, so pixel 250 lies 170 into it. Arithmetic
    // that forgot the viewport's offset would miss.
    camera->viewport = Rect(0.25f, 0, 0.75f, 1);
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The third number is the distance in front of the camera, so the ball's middle lies 8
        // ahead.
        const Vec3 point = camera->screenToWorld(Vec3(250, 140, 8));
        Ref<MeshRenderer> dot = addShape(Shape::Sphere, point, Vec3(0.4f, 0.4f, 0.4f), red);
        EXPECT_TRUE(looks(Display::screenshot().pixel(250, 140), red));
        EXPECT_LT((camera->worldToScreen(point) - Vec3(250, 140, 8)).length(), 0.01f);
        const Ray ray = camera->screenRay(Vec2(250, 140));
        // The length of the cross product of the way to the point and a unit direction is the
        // point's distance from the ray.
        EXPECT_LT(cross(point - ray.origin, ray.direction).length(), 0.001f);
        EXPECT_TRUE(dot->isVisible());
        // Column 400 is past the screen's 320, so the ball moves out of view at the same depth.
        dot->node().setPosition(camera->screenToWorld(Vec3(400, 140, 8)));
        EXPECT_FALSE(dot->isVisible());
    }
    camera->orthographic = false;
    // At distance 0 in perspective, every pixel meets in the eye itself, whatever its column and
    // row.
    EXPECT_EQ(camera->screenToWorld(Vec3(5, 5, 0)), Vec3(1, 2, 3));
    // One to the right and four behind: dividing by a negative depth mirrors the place, so x falls
    // left of the middle, and the negative z is what tells a caller that the point is behind.
    const Vec3 behind = camera->worldToViewport(Vec3(1, 2, 3) + camera->node().right() - camera->node().forward() * 4);
    EXPECT_LT(behind.x, 0.5f);
    EXPECT_NEAR(behind.z, -4, 0.001f);
}

TEST_F(Render, PrimitivesFaceOutwardsAndFillTheirSize) {
    // The size differs along each axis, so an axis that was swapped or left unscaled shows in the
    // bounds.
    for (Shape shape : {Shape::Cube, Shape::Sphere, Shape::Cylinder, Shape::Cone, Shape::Capsule, Shape::Torus}) {
        const Shared<Mesh> mesh = Mesh::primitive(shape, Vec3(4, 6, 2));
        EXPECT_LT((mesh->bounds().size - Vec3(4, 6, 2)).length(), 0.001f) << int(shape);
        float volume = 0;
        const List<int>& corners = mesh->triangles();
        for (int i = 0; i < int(corners.size()); i += 3) {
            const Vec3 a = mesh->vertices[corners[i]], b = mesh->vertices[corners[i + 1]],
                       c = mesh->vertices[corners[i + 2]];
            // Adds up the signed volumes of the pyramids from the origin to each triangle, which
            // gives the body's volume when all corners run round the right way and a negative one
            // when they are turned. A cube gives 4 by 6 by 2, so 48; a cone about 12.6, not far
            // above the limit of 10.
            volume += dot(a, cross(b, c)) / 6;
            // The side that a triangle shows, by the order of its corners, must agree with the
            // normal used for light, else a face would be shown but lit from behind.
            ASSERT_GT(dot(cross(b - a, c - a), mesh->normals[corners[i]]), 0) << int(shape);
        }
        EXPECT_GT(volume, 10) << int(shape);

        // Made again, it is the same, and a mesh of its own: one turned inside out leaves the next as they were.
        const Shared<Mesh> turned = Mesh::primitive(shape, Vec3(4, 6, 2));
        // The contents are equal but the objects are not, so a caller may change the mesh it was
        // given.
        ASSERT_NE(turned.pointer(), mesh.pointer());
        EXPECT_TRUE(turned->vertices == mesh->vertices && turned->normals == mesh->normals &&
                    turned->uvs == mesh->uvs && turned->subMeshes == mesh->subMeshes)
            << int(shape);
        // The copy is spoilt in both its triangles and its points before a third one is asked for.
        turned->turnInsideOut();
        turned->vertices[0] = Vec3(9, 9, 9);
        const Shared<Mesh> next = Mesh::primitive(shape, Vec3(4, 6, 2));
        EXPECT_TRUE(next->vertices == mesh->vertices && next->normals == mesh->normals &&
                    next->subMeshes == mesh->subMeshes)
            << int(shape);
    }
}

// An open cylinder is a glass without a lid: from above, a ball at its floor shows through the mouth, where a closed
// one hides it; from the side both look the same, and it still fills its size and faces out of its own body. An open
// cone turned over is a funnel, its foot the mouth, and looks so alike.
struct OpenShape {
    // The shape to open; the test makes it once as a bare mesh and once as a renderer.
    Shape shape;
    Vec3 turn;  ///< Turns its mouth up.
    Vec3 ball;  ///< The middle of the ball within.
    // Small enough that the ball stays within the vessel and leaves some of the inner wall to be
    // seen about it.
    float ballSize;
    float side;  ///< The eye's height when it looks from the side.
};

// Joins the fixture's camera and helpers with a parameter, so that the one test body runs for each
// open shape.
class OpenShapes : public Render, public testing::WithParamInterface<OpenShape> {};

TEST_P(OpenShapes, ShowWhatTheyHoldFromAbove) {
    const OpenShape& open = GetParam();
    const Shared<Mesh> mesh = Mesh::primitive(open.shape, Vec3(4, 6, 2), true);
    // Leaving the lid out must not change the bounds.
    EXPECT_LT((mesh->bounds().size - Vec3(4, 6, 2)).length(), 0.001f);
    const List<int>& corners = mesh->triangles();
    for (int i = 0; i < int(corners.size()); i += 3) {
        const Vec3 a = mesh->vertices[corners[i]], b = mesh->vertices[corners[i + 1]],
                   c = mesh->vertices[corners[i + 2]];
        ASSERT_GT(dot(cross(b - a, c - a), mesh->normals[corners[i]]), 0);
    }
    // Leaving the last argument out and passing false must give the same points.
    EXPECT_EQ(Mesh::primitive(open.shape, Vec3(4, 6, 2))->vertices,
              Mesh::primitive(open.shape, Vec3(4, 6, 2), false)->vertices)
        << "closed unless asked";

    // The vessel reaches from -7 to -5, and the cylinder's ball, 1 across about -6.5, stands right
    // on its floor.
    Ref<MeshRenderer> vessel = addShape(open.shape, Vec3(0, -6, 0), Vec3(3, 2, 3), red);
    vessel->node().setEuler(open.turn);
    addShape(Shape::Sphere, open.ball, Vec3::one * open.ballSize, green);
    // A pitch of 90 degrees turns the eye straight down, into the mouth.
    camera->node().setEuler({90, 0, 0});
    EXPECT_TRUE(looks(middle(), red)) << "the lid hides the ball";
    // The same renderer is opened in place, so a change of shape after a frame was drawn has to
    // reach the screen.
    vessel->setOpen(true);
    EXPECT_TRUE(looks(middle(), green)) << "the ball through the mouth";
    EXPECT_TRUE(looks(at(Display::screenshot(), 0.5f, 0.3f), red)) << "the inside wall about it";

    // The eye backs off to 8 in front and level with the vessel, looking along it sideways. The
    // turned cone is looked at higher up than the cylinder, where it is wider.
    camera->node().setPosition(Vec3(0, open.side, -8));
    camera->node().setEuler({0, 0, 0});
    EXPECT_TRUE(looks(middle(), red)) << "its wall from the side";
    EXPECT_TRUE(looks(at(Display::screenshot(), 0.5f, 0.05f), black)) << "nothing above it";
}

INSTANTIATE_TEST_SUITE_P(Render, OpenShapes,
                         testing::Values(OpenShape{Shape::Cylinder, Vec3(), Vec3(0, -6.5f, 0), 1, -6},
                                         OpenShape{Shape::Cone, Vec3(180, 0, 0), Vec3(0, -6.2f, 0), 0.8f, -5.5f}),
                         [](const testing::TestParamInfo<OpenShape>& info) {
                             // GoogleTest puts the name into the test's own, where spaces and
                             // signs are not allowed, so these are plain words run together.
                             return info.param.shape == Shape::Cylinder ? "ACylinder" : "AConeTurnedOver";
                         });

TEST_F(Render, ASphereShowsItsInsideOnlyOnceTurned) {
    // The sphere is 9 across about the origin, so the camera stands inside it and meets only the
    // backs of its faces, which are not drawn.
    Ref<MeshRenderer> sphere = addShape(Shape::Sphere, Vec3(), Vec3(9, 9, 9), red);
    EXPECT_TRUE(looks(middle(), black));
    // mesh() hands out this renderer's own copy, so the turning does not reach other spheres.
    sphere->mesh()->turnInsideOut();
    EXPECT_TRUE(looks(middle(), red));
    // Mirroring by a negative scale also reverses the corners' order on the screen. The renderer
    // has to allow for that, or the inside would vanish again.
    sphere->node().setLocalScale(Vec3(-1, 1, 1));
    EXPECT_TRUE(looks(middle(), red));
    // An index far past the last point is written straight into the list, and changed() tells the
    // mesh of it. Such a mesh is then not drawn, and the middle is black.
    sphere->mesh()->triangles()[0] = 1 << 30;
    sphere->mesh()->changed();
    EXPECT_TRUE(looks(middle(), black));
}

/// A mesh's triangle edges, pushed just outside its faces, drawn as lines after it.
class Edges : public Renderer {
public:
    // Must be set before the renderer is first drawn or asked for its bounds, since both go
    // through it without a check.
    Shared<Mesh> lines;

    Bounds localBounds() override { return lines->bounds(); }
    void draw(DrawQueue& queue) override {
        DrawItem& item = queue.add(lines, sharedMaterial(), node().worldMatrix());
        // Has the mesh's indices taken in pairs as lines instead of in threes as triangles.
        item.lines = true;
        item.pass = 0;
    }

    VQ_EXPOSE(Edges)
};

TEST_F(Render, LinesOverAMeshShowItsFrontEdgesOnly) {
    // A cube seen face on: its front face fills 78 of 180 pixels, its back one 52.
    Ref<MeshRenderer> cube = addShape(Shape::Cube, Vec3(0, 0, 5), Vec3(2, 2, 2), green);
    const Shared<Mesh> mesh = cube->sharedMesh();
    List<Vec3> pairs;
    const List<int>& corners = mesh->triangles();
    // Asks for i + 2 to be within the list, so that a remainder of fewer than three corners is
    // never read.
    for (int i = 0; i + 2 < int(corners.size()); i += 3) {
        // Corner 0 goes with 1, 1 with 2, and 2 back with 0, so each triangle adds three pairs. An
        // edge that two triangles share is simply added twice.
        for (const int from : {0, 1, 2}) {
            // The cube's faces lie 1 from its middle, so this moves the lines out by 0.0001,
            // enough to win over the face in the depth test without being seen to move.
            pairs.add(mesh->vertices[corners[i + from]] * 1.0001f);
            pairs.add(mesh->vertices[corners[i + (from + 1) % 3]] * 1.0001f);
        }
    }
    Ref<Edges> edges = cube->node().add<Edges>();
    edges->lines = Mesh::lines(pairs.storage());
    edges->setMaterial(make<Material>("Unlit"));
    edges->sharedMaterial()->setColor(red);

    // A line a pixel wide lies across two rows of samples, so an edge pixel is at least half red.
    const Bitmap shot = Display::screenshot();
    // Counts the pixels of a small box, both ends included, because which exact row or column a
    // thin line falls on is up to the rasterizer. Green has no red in it, so a pixel above 0.4
    // must have got it from a line.
    const auto redIn = [&](int left, int bottom, int right, int top) {
        int count = 0;
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) count += shot.pixel(x, y).r > 0.4f ? 1 : 0;
        }
        return count;
    };
    // The front face reaches 39 pixels from the middle at 160, 90: its top edge lies near row 129,
    // its left one near column 121, and a diagonal runs through the middle. The boxes are laid
    // about those places.
    EXPECT_GT(redIn(158, 88, 161, 91), 0) << "the front face's diagonal";
    EXPECT_GT(redIn(150, 126, 151, 131), 0) << "its top edge";
    EXPECT_GT(redIn(118, 100, 125, 100), 0) << "its left edge";
    // Half of the back face's 52 pixels puts its top edge near row 116, within this box, where the
    // front face must hide it.
    EXPECT_EQ(redIn(150, 110, 151, 122), 0) << "the back face's top edge, behind the front";
    EXPECT_TRUE(looks(shot.pixel(145, 100), green)) << "lines a pixel wide, not the faces";
    EXPECT_TRUE(looks(shot.pixel(160, 20), black));
}

TEST_F(Render, OwnMaterialsAreCopiedOnceAndSharedOnesNever) {
    Ref<MeshRenderer> first = addWall(2, white), second = addWall(3, white);
    // Both renderers are given the same object as their shared material, so what is done to it
    // shows on both.
    const Shared<Material> asset = make<Material>("Unlit");
    asset->setName("Paint");
    first->setSharedMaterial(asset);
    second->setSharedMaterial(asset);
    // Changing through sharedMaterial() reaches the asset itself and so the second wall.
    first->sharedMaterial()->setColor(red);
    // The first call to material() copies the asset for this renderer; the green set next stays
    // with the copy, while the second wall still reads red.
    const Shared<Material> own = first->material();
    own->setColor(green);
    EXPECT_EQ(own->name(), "Paint");
    EXPECT_EQ(second->color(), red);

    // The list already holds the renderer's own copy, so setting it back with one more must not
    // copy that again, as the comparison below checks.
    List<Shared<Material>> both = first->materials();
    both.add(make<Material>("Additive"));
    both[1]->setColor(red);
    first->setMaterials(both);
    EXPECT_TRUE(first->material() == own);
    // The second material is drawn over the first and adds to it: green plus red makes yellow.
    EXPECT_TRUE(looks(middle(), yellow));
}

TEST_F(Render, AClonesColourIsItsOwn) {
    Ref<MeshRenderer> source = addWall(2, red);
    // The clone is taken while the wall is red. The source then turns green and goes off, so what
    // is left on the screen is the clone with the colour it was made with.
    source->node().clone();
    source->setColor(green);
    source->setEnabled(false);
    EXPECT_TRUE(looks(middle(), red));
}

TEST_F(Render, BlendingFollowsDistanceQueueAndMode) {
    Ref<MeshRenderer> front = addWall(2, Color(1, 0, 0, 0.5f));
    // The green of 255 counts as 1 once it is blended, as a target's channels end there.
    Ref<MeshRenderer> back = addWall(3, Color(0, 255, 0, 0.5f));
    // The farther wall goes first: half green over black gives 0.5, then half red over it leaves
    // 0.25 of green beside 0.5 of red.
    EXPECT_TRUE(looks(middle(), Color(0.5f, 0.25f, 0, 1)));
    // A later queue outranks distance: the back wall is now drawn last, so the two shares change
    // places.
    back->material()->setRenderQueue(back->material()->renderQueue() + 1);
    EXPECT_TRUE(looks(middle(), Color(0.25f, 0.5f, 0, 1)));
    // In this mode the front wall is solid, so its alpha no longer counts and its depth hides the
    // wall behind it.
    front->material()->setFloat("_Mode", 0);
    EXPECT_TRUE(looks(middle(), red));
    // With this test the back wall is drawn although it lies behind, half green over the red that
    // is there.
    back->material()->setInt("_ZTest", 8);
    EXPECT_TRUE(looks(middle(), Color(0.5f, 0.5f, 0, 1)));
}

TEST_F(Render, CamerasStackByOrderAndLayer) {
    addWall(2, red);
    // At 9 the cube is well behind the wall at 2, so it can show only through a camera that does
    // not see the wall.
    addShape(Shape::Cube, Vec3(0, 0, 9), Vec3(1, 1, 1), green)->node().setLayer(5);
    Ref<Camera> top = addCamera();
    // Keeps the first camera's colours and drops its depth, so the cube comes out on top and the
    // wall stays visible beside it.
    top->clear = CameraClear::Depth;
    top->cullingMask = LayerMask(1 << 5);
    top->order = 1;
    const Bitmap shot = Display::screenshot();
    EXPECT_TRUE(looks(at(shot, 0.5f, 0.5f), green));
    EXPECT_TRUE(looks(at(shot, 0.2f, 0.5f), red));
    // Drawn first instead, its cube is covered by the clear and the wall of the camera after it.
    top->order = -1;
    EXPECT_TRUE(looks(middle(), red));

    // With a target the camera leaves the screen. The target is read without a frame being asked
    // for in between and must already hold the cube.
    top->targetTexture = make<RenderTexture>(32, 32);
    EXPECT_TRUE(looks(top->targetTexture->pixel(16, 16), green));
    const Shared<Texture> capture = make<Texture>(8, 8);
    // A square of 8 by 8 about the screen's middle, so its pixel 4, 4 is the screen's 160, 90.
    capture->readScreen(Rect(156, 86, 8, 8));
    EXPECT_TRUE(looks(capture->pixel(4, 4), red));
}

TEST_F(Render, TheMainCameraIsTheFirstSwitchedOnThatIsTaggedSo) {
    // The fixture's own camera has no tag, so there is no main camera yet.
    EXPECT_FALSE(Camera::main());
    Ref<Camera> first = addCamera(), second = addCamera();
    second->node().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    // The first camera is tagged after the second and still wins, so the order is that of the
    // cameras and not that of the tagging.
    first->node().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    // A camera that is off is passed over, as is one whose node is inactive further down; switched
    // on again, it takes its place back.
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->node().setTag("Untagged");
    EXPECT_FALSE(Camera::main());
    first->setEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    first->node().setActive(false);
    EXPECT_FALSE(Camera::main());
}

TEST_F(Render, LightAndShadowLookTheSameAtEveryScale) {
    camera->node().setRotation(Quat::euler(90, 0, 0));
    Ref<Light> sun = Node::create("Sun")->add<Light>();
    // The light falls at 45 degrees towards positive x, so a shadow lands as far to that side as
    // its caster is high.
    sun->node().setRotation(Quat::euler(45, 90, 0));
    sun->shadows = true;
    // Everything that has a length, near and far planes included, grows by the same factor, so a
    // correct picture is the same each time; an offset fixed in metres would be too coarse for the
    // smallest scene or too fine for the largest.
    for (float unit : {0.01f, 1.0f, 1000.0f}) {
        camera->node().setPosition(Vec3(0, 10, 0) * unit);
        camera->nearClip = unit;
        camera->farClip = 1000 * unit;
        Ref<MeshRenderer> floor =
            addShape(Shape::Cube, Vec3(0, -0.5f, 0) * unit, Vec3(500, 1, 500) * unit, white, "Standard");
        Ref<MeshRenderer> ball = addShape(Shape::Sphere, Vec3(0, 3, 0) * unit, Vec3(1, 1, 1) * unit, white, "Standard");
        const Bitmap shot = Display::screenshot();
        // Finds where a point of the floor falls in the picture, so the check does not depend on
        // how the camera frames it.
        const auto floorAt = [&](float x) {
            const Vec3 point = camera->worldToScreen(Vec3(x * unit, 0, 0));
            return shot.pixel(int(point.x), int(point.y)).g;
        };
        // The ball hangs at 3 and its shadow is centred at x 3. With a radius of 0.5 it reaches
        // about 0.7 along the floor to each side, to 3.7, so 4.2 is lit, and so is the other side
        // at -3, where a shadow cast the wrong way would fall.
        EXPECT_GT(floorAt(-3), 0.93f) << unit;
        EXPECT_GT(floorAt(4.2f), 0.93f) << unit;
        EXPECT_NEAR(floorAt(3), 0.72f, 0.06f) << unit;
        // Both shapes go off, as the ones of the next scale are put about the same place.
        floor->setEnabled(false);
        ball->setEnabled(false);
    }
}

TEST_F(Render, LampsReachTheirConeAndFogHides) {
    addWall(5, white, "Standard");
    // Without ambient light, whatever is not black comes from a lamp.
    Environment::current()->ambient = black;
    EXPECT_GT(middle().g, 0.4f) << "the default light";
    // Having a light at all, even one switched off, ends the default light that stood in for it.
    Node::create("Sun")->add<Light>()->setEnabled(false);
    EXPECT_TRUE(looks(middle(), black));

    Ref<Light> lamp = Node::create("Lamp")->add<Light>();
    lamp->type = LightType::Spot;
    lamp->color = red;
    EXPECT_TRUE(looks(middle(), Color(0.75f, 0, 0, 1)));
    // Outside the lamp's cone, though still on the wall, no light arrives.
    EXPECT_TRUE(looks(at(Display::screenshot(), 0.7f, 0.5f), black));
    // The wall is 5 away, so a range of 4 falls short even in the cone's middle.
    lamp->range = 4;
    EXPECT_TRUE(looks(middle(), black));

    Environment::current()->fog = Fog::Linear;
    Environment::current()->fogColor = blue;
    // The fog is full at 10 and the wall stands half way, so the unlit black wall takes on half of
    // the blue.
    Environment::current()->fogEnd = 10;
    EXPECT_TRUE(looks(middle(), Color(0, 0, 0.5f, 1)));
}

TEST_F(Render, SurfaceFunctionsReadPropertiesGlobalsAndDefaults) {
    // Each of the three values comes from another source, and the shader adds them up so that one
    // pixel shows all.
    Shader::define("Mixer", R"(#pragma unlit
        uniform float _Red;
        uniform float _Green;
        uniform vec3 _Rest = vec3(0.0, 0.0, 0.5);
        void surface(inout Surface s) { s.color.rgb = vec3(_Red, _Green, 0.0) + _Rest; })");
    Ref<MeshRenderer> wall = addWall(2, white, "Mixer");
    wall->material()->setFloat("_Red", 1);
    // The material's own 1 wins over this global 0; green is set only globally and gives 0.25;
    // _Rest is set nowhere and keeps its default of half blue. Together they make 1, 0.25, 0.5.
    Shader::setGlobal("_Red", 0.0f);
    Shader::setGlobal("_Green", 0.25f);
    EXPECT_TRUE(looks(middle(), Color(1, 0.25f, 0.5f, 1)));
    // A property that is only declared in the shader counts as the material's as well.
    EXPECT_TRUE(wall->material()->has("_Rest"));

    // This source does not compile, and the wall turns magenta instead of vanishing or keeping its
    // last look.
    Shader::define("Broken", "void surface(inout Surface s) { nonsense }");
    wall->material()->setShader("Broken");
    EXPECT_TRUE(looks(middle(), Color(1, 0, 1, 1)));
}

// An effect on the camera's finished picture: it copies source to destination and puts the depth
// into the green channel, a tenth for each unit, so the wall at 5 reads 0.5.
class DepthInGreen : public Component, public ImageEffect {
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override {
        Shader::define("DepthInGreen", R"(uniform sampler2D _CameraDepthTexture;
            void surface(inout Surface s) { s.color.g = eyeDepth(texture(_CameraDepthTexture, s.uv).r) / 10.0; })");
        Draw::blit(source, destination, make<Material>("DepthInGreen"));
    }

    VQ_EXPOSE(DepthInGreen)
};

TEST_F(Render, CommandListsAndEffectsReworkThePicture) {
    Ref<MeshRenderer> wall = addWall(5, red);
    const Shared<Material> bluePaint = make<Material>("Unlit");
    bluePaint->setColor(blue);
    const Shared<CommandList> early = make<CommandList>(), late = make<CommandList>();
    // The early list paints the wall in blue into a texture of its own, on black, and leaves the
    // camera's picture alone.
    early->getTemporary("_Mask", -2, -2);
    early->setTarget("_Mask");
    early->clearTarget(black);
    early->drawRenderer(wall, bluePaint);
    // Adds the mask to the camera's picture, so the red wall gains the blue: 1, 0, 1. Were the
    // list to run before the mask is painted, there would be no blue to add.
    late->blit("_Mask", CommandList::camera, make<Material>("Additive"));
    // Added in the opposite order to the one they run in, since it is the event that decides: the
    // sky comes before the transparents.
    camera->addCommands(CameraEvent::AfterTransparents, late);
    camera->addCommands(CameraEvent::AfterSky, early);
    // The effect reads the camera's depth, which has to be asked for.
    camera->depthTexture = true;
    camera->node().add<DepthInGreen>();
    EXPECT_TRUE(looks(middle(), Color(1, 0.5f, 1, 1)));
}

TEST_F(Render, FlatShapesKeepOrderAndClipWhileRegrouped) {
    const Shared<Texture> picture = make<Texture>(quarters());
    Overlay overlay;
    DrawList& list = overlay.list;
    // The squares are 40 wide and stand 50 apart, so no picture lies over another square, and all
    // squares can be drawn before all pictures without changing what is seen. That makes two
    // batches out of six shapes.
    for (float x : {0.0f, 50.0f, 100.0f}) {
        list.addRect(Rect(x, 0, 40, 40), white);
        list.addQuad(Rect(x + 10, 10, 20, 20), Rect(0, 0, 0.25f, 0.25f), white, {picture});
    }
    EXPECT_EQ(list.batches().size(), 2u);
    // Lies over the second picture, so it must not be moved into the squares' batch, which is
    // drawn before the pictures.
    list.addRect(Rect(60, 10, 10, 10), red);
    // The second clip is put within the first, and what is left is their overlap, from 200 to 275
    // across and from 100 to 180 up.
    list.pushClip(Rect(200, 0, 75, 180));
    list.pushClip(Rect(0, 100, 320, 80));
    list.addQuad(Rect(200, 80, 100, 100), Rect(0, 0, 1, 1), white, {picture});

    const Bitmap shot = Display::screenshot();
    // In the clipped picture, column 240 lies at 0.4 of its width and 260 at 0.6, so blue and
    // yellow meet between them. Column 276 is cut by the first clip and row 98 by the second.
    const std::tuple<int, int, Color> expected[] = {{105, 5, white},   {120, 20, blue},    {65, 15, red},
                                                    {240, 105, blue},  {260, 105, yellow}, {274, 170, green},
                                                    {276, 170, black}, {240, 98, black}};
    for (auto [x, y, color] : expected) EXPECT_TRUE(looks(shot.pixel(x, y), color)) << x << ", " << y;
}

TEST_F(Render, RoundedRectanglesHaveSmoothCornersBorderAndShadow) {
    camera->backgroundColor = white;
    Overlay overlay;
    // The rectangle spans 100 to 200 across and 50 to 150 up. The blue of the border is within the
    // top 4 rows, so row 149 is border and row 145 is already the inside.
    overlay.list.addRoundedRect({.rect = Rect(100, 50, 100, 100),
                                 .radius = 30,
                                 .color = red,
                                 .borderWidth = 4,
                                 .borderColor = blue,
                                 .shadowColor = black,
                                 .shadowOffset = Vec2(0, -10),
                                 .shadowBlur = 10});
    const Bitmap shot = Display::screenshot();
    EXPECT_TRUE(looks(shot.pixel(150, 145), red));
    EXPECT_TRUE(looks(shot.pixel(150, 149), blue));
    // Within the rectangle but outside its rounded corner, so the ground shows through.
    EXPECT_TRUE(looks(shot.pixel(102, 148), white));
    // The shadow is moved down by 10, so its lower edge is at row 40; a blur is half way there,
    // hence grey. At row 28, 12 further out than that edge, nothing of it is left.
    EXPECT_TRUE(looks(shot.pixel(150, 40), Color(0.5f, 0.5f, 0.5f, 1), 0.1f));
    EXPECT_TRUE(looks(shot.pixel(150, 28), white));
    int partlyCovered = 0;
    // Looks over the upper left corner for pixels between white and the shape. White is the only
    // colour here with green in it, so a middling green means a pixel that is partly covered, as a
    // smooth edge has and a jagged one has not.
    for (int x = 105; x < 125; ++x) {
        for (int y = 140; y < 150; ++y) partlyCovered += shot.pixel(x, y).g > 0.2f && shot.pixel(x, y).g < 0.8f;
    }
    EXPECT_GT(partlyCovered, 5);

    // A shadow with no border beside it fades as far out as its blur.
    overlay.list.clear();
    overlay.list.addRoundedRect({.rect = Rect(100, 50, 100, 100),
                                 .radius = 30,
                                 .color = red,
                                 .shadowColor = black,
                                 .shadowOffset = Vec2(0, -10),
                                 .shadowBlur = 10});
    const Color faded = Display::screenshot().pixel(150, 35);
    // Row 35 is 5 outside the shadow's edge, half way out along its blur, and only some 16 percent
    // of the black is left.
    EXPECT_TRUE(looks(faded, Color(0.84f, 0.84f, 0.84f, 1), 0.05f));
}

// What a survey of the screen reads of a canvas: a list that keeps only its marks must give the same marks, bounds
// and emptiness as one that keeps its shapes, through clips, masks, owners, fades and the insides of rounded cards.
TEST_F(Render, AListThatKeepsOnlyMarksRecordsWhatTheWholeListDoes) {
    const Shared<Texture> picture = make<Texture>(Bitmap(8, 8, white));
    // The two components serve as owners to be told apart; nothing else of them is used.
    const Ref<Component> card = Node::create("Card")->add<CanvasGroup>();
    const Ref<Component> face = Node::create("Face")->add<CanvasGroup>();
    // Runs the first steps only, so that the lists can be compared after every step and a
    // difference is reported at the step that brings it in.
    const auto fill = [&](DrawList& list, int upTo) {
        list.setPixelSize(1);
        list.pushClip(Rect(0, 0, 320, 180), true);
        const std::function<void()> steps[] = {
            [&] { list.addRect(Rect(10, 10, 40, 40), red); },
            [&] {
                list.setOwner(card.pointer());
                list.addRoundedRect({.rect = Rect(60, 20, 120, 80),
                                     .radius = 12,
                                     .color = white,
                                     .borderWidth = 2,
                                     .shadowColor = black,
                                     .shadowOffset = Vec2(0, -4),
                                     .shadowBlur = 6});
            },
            [&] {
                list.setOwner(face.pointer());
                list.addRoundedRect({.rect = Rect(70, 30, 60, 60), .radius = 6, .texture = picture});
            },
            [&] {
                // The transform, the clip and the owner set before all act on the shapes that
                // follow, so what a mark holds depends on the list's state as well as on its
                // shape.
                list.pushClip(Rect(100, 0, 50, 60));
                list.setTransform(Mat4::compose(Vec3(20, 5, 0), Quat(), Vec3(1.5f, 1.5f, 1)));
                list.addQuad(Rect(40, 10, 60, 60), Rect(0, 0, 1, 1), green, {picture});
                list.addRect(Rect(-300, -300, 10, 10), blue);  // wholly clipped away
                list.popClip();
                list.setTransform(Mat4());
            },
            [&] {
                list.setOwner(card.pointer());
                list.setOpacity(0.5f);
                list.addRect(Rect(200, 100, 30, 30), yellow);
                list.setOpacity(0);
                list.addRect(Rect(250, 100, 30, 30), yellow);  // faded out
                list.setOpacity(1);
                list.setOwner(nullptr);
                list.addRect(Rect(300, 170, 40, 40), white);  // over the edge
            },
        };
        for (int step = 0; step < upTo; ++step) steps[step]();
    };
    // Exact equality, without a tolerance: both lists should do the same arithmetic, not merely
    // come close.
    const auto same = [](DrawList::Area a, DrawList::Area b) {
        return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
    };
    // Starts at 0, where both lists must be empty alike, and goes up to all five steps.
    for (int upTo = 0; upTo <= 5; ++upTo) {
        DrawList whole, marked;
        fill(whole, upTo);
        // Set before anything is added, as the list has to know from the first shape on that it
        // keeps no shapes.
        marked.keepMarksOnly();
        fill(marked, upTo);
        // Proves that the shapes were really left out, without which the comparisons below would
        // say little.
        EXPECT_TRUE(marked.batches().empty()) << upTo;
        EXPECT_EQ(marked.empty(), whole.empty()) << upTo;
        EXPECT_EQ(marked.bounds().center, whole.bounds().center) << upTo;
        EXPECT_EQ(marked.bounds().size, whole.bounds().size) << upTo;
        ASSERT_EQ(marked.marks().size(), whole.marks().size()) << upTo;
        for (size_t at = 0; at < whole.marks().size(); ++at) {
            const DrawList::Mark &kept = marked.marks()[at], &drawn = whole.marks()[at];
            EXPECT_EQ(kept.owner, drawn.owner);
            EXPECT_TRUE(same(kept.area, drawn.area) && same(kept.whole, drawn.whole) &&
                        same(kept.masked, drawn.masked) && same(kept.opaque, drawn.opaque))
                << upTo << ", mark " << at;
            EXPECT_EQ(kept.alpha, drawn.alpha);
            EXPECT_EQ(kept.solid, drawn.solid);
            EXPECT_EQ(kept.onTop, drawn.onTop);
        }
    }
    DrawList cleared;
    cleared.keepMarksOnly();
    fill(cleared, 1);
    // Clearing also ends the keeping of marks alone, so the same list holds batches once it is
    // filled again.
    cleared.clear();
    fill(cleared, 1);
    EXPECT_FALSE(cleared.batches().empty());  // whole again
}

// A list drawn white and without a glow has programs of its own; one tinted or glowing through its material must not
// get them, whatever its shapes are.
TEST_F(Render, AListTintedOrGlowingThroughItsMaterialShowsItOnEveryShape) {
    const Shared<Texture> picture = make<Texture>(quarters());
    const Shared<Material> material = make<Material>("UI/Default");
    Overlay overlay;
    DrawList& list = overlay.list;
    // Grey halves what it tints; the glow has two channels, so that it can be told from a tint.
    const Color grey(0.5f, 0.5f, 0.5f, 1), glow(0.25f, 0, 0.5f, 1);
    struct Case {
        const char* what;
        Color tint, glow, shape;
        Color plain, pictured;  ///< the shapes', and the picture's blue quarter
    };
    // Tint multiplies and glow adds. Grey makes white grey and blue half blue. The glow turns
    // black into itself, and blue into 0.25, 0, 1, as 1.5 of blue stops at 1.
    const Case cases[] = {
        {"plain", white, black, yellow, yellow, blue},
        {"tinted", grey, black, white, grey, Color(0, 0, 0.5f, 1)},
        {"glowing", white, glow, black, glow, Color(0.25f, 0, 1, 1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        material->setColor(test.tint);
        material->setColor("_EmissionColor", test.glow);
        list.clear();
        list.setPixelSize(1);
        list.setMaterial(material);
        // Four kinds of shape in one list: a plain fill, a rounded one, a rounded picture and a
        // plain picture, each of which might have a program of its own.
        list.addRect(Rect(10, 10, 60, 60), test.shape);
        list.addRoundedRect({.rect = Rect(90, 10, 60, 60), .radius = 12, .color = test.shape});
        list.addRoundedRect({.rect = Rect(170, 10, 60, 60), .radius = 12, .texture = picture});
        list.addQuad(Rect(250, 10, 60, 60), Rect(0, 0, 1, 1), white, {picture});
        const Bitmap shot = Display::screenshot();
        EXPECT_TRUE(looks(shot.pixel(40, 40), test.plain));
        EXPECT_TRUE(looks(shot.pixel(120, 40), test.plain));
        // Both points lie 15 of 60 pixels into their picture, across and up, in its blue quarter.
        for (int x : {185, 265}) EXPECT_TRUE(looks(shot.pixel(x, 25), test.pictured)) << x;
    }
}

// Rounded rectangles' insides are plain quads, and solid fills and opaque pictures are drawn first, front to back,
// where they hide what lies under them; the picture stays the same.
TEST_F(Render, FlatShapesLookTheSameWhenSolidsHideWhatTheyCover) {
    const Shared<Texture> picture = make<Texture>(quarters());
    const Shared<Texture> glass = make<Texture>(Bitmap(8, 8, Color(1, 0, 0, 0.5f)));
    Overlay overlay;
    DrawList& list = overlay.list;
    // With a pixel size of 0 the list is painted in plain order, which serves as the yardstick;
    // with 1 it may sort out its solid parts and draw them first.
    const auto fill = [&](float pixelSize) {
        list.clear();
        list.setPixelSize(pixelSize);
        list.addRect(Rect(0, 0, 320, 180), white);
        // Two cards alike but for the border, which only the second has, as the border changes
        // where the solid inside begins.
        for (float x : {10.0f, 120.0f}) {
            list.addRoundedRect({.rect = Rect(x, 20, 100, 140),
                                 .radius = 16,
                                 .color = yellow,
                                 .borderWidth = x > 100 ? 3.0f : 0.0f,
                                 .borderColor = blue,
                                 .shadowColor = Color(0, 0, 0, 0.5f),
                                 .shadowOffset = Vec2(0, -4),
                                 .shadowBlur = 8});
            list.addRoundedRect({.rect = Rect(x + 10, 90, 80, 60), .radius = 12, .texture = picture});
            list.addQuad(Rect(x + 30, 60, 40, 20), Rect(0, 0, 1, 1), white, {picture});
        }
        // The see-through shapes from here on lie over solid ones and must blend with what is
        // below them, although that is drawn in another order.
        list.addQuad(Rect(20, 25, 60, 20), Rect(0, 0, 1, 1), white, {glass});
        list.addRect(Rect(40, 40, 180, 30), Color(0, 0, 1, 0.5f));
        list.addRoundedRect({.rect = Rect(60, 45, 50, 40), .radius = 6, .color = red});
        list.setOpacity(0.5f);
        list.addRoundedRect({.rect = Rect(200, 60, 100, 40), .radius = 8, .color = green});
    };
    fill(0);
    ASSERT_FALSE(std::ranges::any_of(list.batches(), &DrawList::Batch::solid));
    const Bitmap painted = Display::screenshot();
    fill(1);
    const auto solids = std::ranges::count_if(list.batches(), &DrawList::Batch::solid);
    EXPECT_GE(solids, 1);
    // Some shapes must be taken as solid and some not, otherwise the comparison would not try both
    // ways at once.
    EXPECT_LT(solids, long(list.batches().size()));
    const Bitmap layered = Display::screenshot();
    // Only where a shape's edge meets its inside may a pixel's interpolation round one level apart.
    float farthest = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color a = painted.pixel(x, y), b = layered.pixel(x, y);
            farthest = std::max({farthest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    // One level is 1 of 255, so a limit of 1.5 lets a single level pass and not two.
    EXPECT_LE(farthest, 1.5f / 255);
    EXPECT_TRUE(looks(layered.pixel(80, 70), red));
    // Half of the blue strip over the second card's yellow makes an even grey.
    EXPECT_TRUE(looks(layered.pixel(150, 55), Color(0.5f, 0.5f, 0.5f, 1), 0.02f));
}

// Pictures in a layered list are tinted by their vertices' colours, which a list of white ones leaves unread: beside
// each other, a white picture, tinted ones and a faded one each come out as their own colour.
TEST_F(Render, LayeredPicturesKeepTheirTints) {
    // Two textures with the same white pixels, so every colour on the screen comes from a tint and
    // never from the picture.
    const Shared<Texture> plain = make<Texture>(Bitmap(8, 8, white)), other = make<Texture>(Bitmap(8, 8, white));
    Overlay overlay;
    DrawList& list = overlay.list;
    list.setPixelSize(1);
    list.addRect(Rect(0, 0, 320, 180), blue);
    list.addRoundedRect({.rect = Rect(10, 45, 70, 90), .radius = 8, .texture = plain});
    // The same texture is used once tinted and once faded, and the other once white and once
    // green, so a choice made for one picture must not be carried over to the next use of its
    // texture.
    list.addRoundedRect({.rect = Rect(90, 45, 70, 90), .radius = 8, .color = red, .texture = other});
    list.addQuad(Rect(170, 45, 70, 90), Rect(0, 0, 1, 1), green, {plain});
    list.setOpacity(0.5f);
    list.addRoundedRect({.rect = Rect(250, 45, 60, 90), .radius = 8, .texture = other});
    // Makes sure that the list is layered at all, as the tints are only at risk then.
    ASSERT_TRUE(std::ranges::any_of(list.batches(), &DrawList::Batch::solid));
    const Bitmap shot = Display::screenshot();
    EXPECT_TRUE(looks(shot.pixel(45, 90), white));
    EXPECT_TRUE(looks(shot.pixel(125, 90), red));
    EXPECT_TRUE(looks(shot.pixel(205, 90), green));
    // White at half opacity over the blue ground gives 0.5, 0.5, 1.
    EXPECT_TRUE(looks(shot.pixel(280, 90), Color(0.5f, 0.5f, 1, 1), 0.02f));
    EXPECT_TRUE(looks(shot.pixel(5, 90), blue));
}

// A card's plain inside is left out under an opaque picture drawn over it, where the picture hides it whole, and the
// screen stays the same to the byte; a picture that lets anything through hides nothing.
TEST_F(Render, ACardsInsideIsLeftOutUnderAnOpaquePictureOverIt) {
    const Shared<Texture> glass = make<Texture>(Bitmap(8, 8, Color(1, 0, 0, 0.5f)));
    Overlay overlay;
    DrawList& list = overlay.list;
    const auto fill = [&](const Shared<Texture>& picture, Color tint) {
        list.clear();
        list.setPixelSize(1);
        list.addRect(Rect(0, 0, 320, 180), white);
        list.addRoundedRect({.rect = Rect(20, 10, 140, 160),
                             .radius = 12,
                             .color = yellow,
                             .shadowColor = Color(0, 0, 0, 0.5f),
                             .shadowOffset = Vec2(0, -3),
                             .shadowBlur = 8});
        list.addRect(Rect(30, 20, 40, 10), blue);
        // Placed at fractions of a pixel, so the part cut out of the card has to be kept within
        // the pixels that the picture covers fully. A cut rounded outwards would let the ground
        // show at the edge.
        list.addRoundedRect({.rect = Rect(30.5f, 80.25f, 120, 70), .radius = 16, .color = tint, .texture = picture});
        list.addRoundedRect({.rect = Rect(180, 40, 100, 100), .radius = 10, .color = green});
    };
    // Screen pixels that the solid fills cover, counted from their triangles.
    const auto solidPixels = [&] {
        // Half of the cross product of two sides is a triangle's area. The list is drawn in screen
        // pixels and untransformed, so the sum is in pixels, and a part covered twice counts
        // twice.
        double area = 0;
        for (const DrawList::Batch& batch : list.batches()) {
            if (!batch.solid) continue;
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                const float* a = batch.vertices[batch.indices[i]].position;
                const float* b = batch.vertices[batch.indices[i + 1]].position;
                const float* c = batch.vertices[batch.indices[i + 2]].position;
                area += std::abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
            }
        }
        return area;
    };
    struct Case {
        const char* what;
        Shared<Texture> picture;
        Color tint;
        bool hides;
    };
    const Case cases[] = {
        {"opaque", make<Texture>(quarters()), white, true},
        {"see-through", glass, white, false},
        {"tinted half see-through", make<Texture>(quarters()), Color(1, 1, 1, 0.5f), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Until a picture is on the GPU, whether it is opaque is not known.
        const Shared<Texture> fresh = make<Texture>(each.picture->pixels());
        // The list is filled once before the picture has been on the GPU, when the card's inside
        // must stay whole, and again after the screenshot has put it there.
        fill(fresh, each.tint);
        const double whole = solidPixels();
        const Bitmap painted = Display::screenshot();
        fill(fresh, each.tint);
        const Bitmap cut = Display::screenshot();
        if (each.hides) {
            // The picture's 120 by 70, less its rounded corners and a pixel round it.
            EXPECT_LT(solidPixels(), whole - 110 * 60);
        } else {
            // Not a pixel may be cut from under a picture that lets something through.
            EXPECT_EQ(solidPixels(), whole);
        }
        EXPECT_EQ(std::memcmp(painted.data(), cut.data(), painted.byteCount()), 0);
    }
}

// A picture drawn flat on the screen at one level of its mipmaps at every pixel is sampled at that level alone; the
// screen is the same to the byte as where the driver picks the level at each pixel, as it does for a shader that
// moves vertices (here by nothing), at every size, near the sizes where the level changes, and turned.
TEST_F(Render, APictureSeenSmallerLooksTheSameSampledAtTheOneLevelItShows) {
    // Noise differs from pixel to pixel, so a wrong level or a shift of a fraction changes many
    // bytes; flat colours would hide it. The fixed seed makes the same noise on each run.
    Bitmap noise(256, 128);
    std::mt19937 random(5);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, Color(float(random() % 256) / 255, float(random() % 256) / 255, 0.5f, 1));
        }
    }
    const Shared<Texture> picture = make<Texture>(noise);
    Shader::define("MovesNothing",
                   "#pragma unlit blend=alpha cull=off fog=off\n"
                   "#pragma vertex\nvoid vertex(inout Vertex v) {}");
    // Does nothing to the vertices, but as it might, the engine cannot know the size on the screen
    // beforehand and leaves the level to the driver.
    const Shared<Material> movesNothing = make<Material>("MovesNothing");
    Overlay overlay;
    DrawList& list = overlay.list;
    struct Case {
        // The width on the screen, the turn about the middle and the corner radius. The level
        // changes half way between two powers of two: 256 divided by the root of 2 is 181.02, and
        // by the root of 8 it is 90.51, hence the widths just on either side.
        float width, degrees, radius;
    };
    // Level 0 up to a width of 181, level 1 down to 90.5, level 2 below.
    const Case cases[] = {{300, 0, 0},  {256, 0, 0},  {200, 0, 0},  {181.5f, 0, 0}, {181, 0, 0},
                          {150, 0, 0},  {128, 0, 0},  {91, 0, 0},   {90.5f, 0, 0},  {60, 0, 0},
                          {150, 0, 16}, {150, 30, 0}, {150, 45, 0}, {60, 45, 12},   {200, 90, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.width << " wide, turned " << each.degrees << " degrees");
        Bitmap shots[2];
        // The first round draws as the engine would by itself, the second with the level left to
        // the driver; everything else is the same.
        for (int driverPicks = 0; driverPicks < 2; ++driverPicks) {
            list.clear();
            if (driverPicks) list.setMaterial(movesNothing);
            list.setTransform(Mat4::compose(Vec3(160, 90, 0), Quat::euler(0, 0, each.degrees)));
            // The rectangle lies about the origin, so that the turn in the transform is about its
            // own middle, and keeps the picture's 2 to 1.
            const Rect rect(-each.width / 2, -each.width / 4, each.width, each.width / 2);
            if (each.radius > 0) {
                list.addRoundedRect({.rect = rect, .radius = each.radius, .texture = picture});
            } else {
                list.addQuad(rect, Rect(0, 0, 1, 1), white, {picture});
            }
            shots[driverPicks] = Display::screenshot();
        }
        EXPECT_EQ(std::memcmp(shots[0].data(), shots[1].data(), shots[0].byteCount()), 0);
    }
}

// A picture first seen at one level has its levels made down to that one; those that later draws need are made from
// it. One that can be decoded again keeps only the levels that it is seen at and beyond, and is made whole for a draw
// that needs more. They look the same to the byte as a copy whose levels were all made at once: seen at level 1, at
// level 3, turned (where the driver picks among them all), at its size, and at level 1 again; or turned first.
TEST_F(Render, MipmapsMadeAsSmallerDrawsNeedThemLookAsThoseMadeAtOnce) {
    // Neither side is a power of two, so the levels have odd sizes on the way down, where halving
    // has to round.
    Bitmap noise(200, 120);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, Color(float(random() % 256) / 255, float(random() % 256) / 255, 0.5f, 1));
        }
    }
    const Shared<Texture> atOnce = make<Texture>(noise), painted = make<Texture>(noise);
    // These two come from a PNG and can be decoded again, so they may drop their larger levels,
    // which the painted picture may not, having no other source.
    const Shared<Texture> decoded = make<Texture>(), decodedSeenTurned = make<Texture>();
    ASSERT_TRUE(decoded->load(noise.encodePng()) && decodedSeenTurned->load(noise.encodePng()));
    Overlay overlay;
    const auto shot = [&](const Shared<Texture>& picture, float width, float degrees) {
        overlay.list.clear();
        overlay.list.setTransform(Mat4::compose(Vec3(160, 90, 0), Quat::euler(0, 0, degrees)));
        overlay.list.addQuad(Rect(-width / 2, -width * 0.3f, width, width * 0.6f), Rect(0, 0, 1, 1), white, {picture});
        return Display::screenshot();
    };
    // Seen turned in its first draw, this copy gets all its levels at once and is the yardstick
    // from here on.
    shot(atOnce, 70, 30);
    using Sizes = std::vector<std::pair<float, float>>;
    // At 100 wide the picture of 200 is seen at level 1, at 25 at level 3. Going on to a turned
    // draw, to full size and back to 100 asks for levels that the draws before had no need of.
    const Sizes smallerFirst = {{100, 0}, {25, 0}, {70, 30}, {200, 0}, {100, 0}}, turnedFirst = {{70, 30}, {100, 0}};
    for (const auto& [stepwise, sizes] : {std::pair(painted, smallerFirst), std::pair(decoded, smallerFirst),
                                          std::pair(decodedSeenTurned, turnedFirst)}) {
        for (const auto [width, degrees] : sizes) {
            SCOPED_TRACE(testing::Message() << (stepwise == painted ? "painted, " : "decoded, ") << width
                                            << " wide, turned " << degrees << " degrees");
            // Both are drawn at the same size and turn one after the other, so the only difference
            // is how their levels came to be.
            const Bitmap seen = shot(stepwise, width, degrees), wanted = shot(atOnce, width, degrees);
            EXPECT_EQ(std::memcmp(seen.data(), wanted.data(), seen.byteCount()), 0);
        }
    }
}

// A picture that kept only its smaller levels is made whole for a larger draw on a canvas drawn after the one that
// shows it small, in the same frame: the small one still shows it, then and in the frames after, as a photo in a card
// does while the same photo is shown enlarged over it, and once that is put away.
TEST_F(Render, APictureDrawnSmallAndThenLargeOnAnotherCanvasShowsAtBothSizes) {
    Driver driver;
    // The scene has two canvases, the second sorted after the first. The large image starts
    // hidden, so that the picture is first seen small alone.
    driver.scene(R"(
- View: {tag: MainCamera, Camera: {}}
- Below:
    Canvas: {}
    children:
      - Small: {anchor: bottom-left, margin: 20, size: [260, 150], Image: {}}
- Over:
    Canvas: {sortingOrder: 5}
    children:
      - Large: {anchor: center, size: [640, 420], Image: {}, active: false}
)");
    // The texture gets no pixels but a sign, a caption and a colour, from which its card is
    // painted when it is needed.
    const Shared<Texture> picture = make<Texture>();
    picture->emoji = "🏙️";
    picture->caption = "영국 런던의 패션 거리";
    picture->color = Color(0.6f, 0.7f, 0.85f, 1);
    driver.get<Image>("Small")->setSprite(picture);
    driver.get<Image>("Large")->setSprite(picture);
    const auto small = [&] {
        driver.step();
        const Bitmap shot = Display::screenshot();
        // The small image starts 20 in from the lower left corner, and the point lies 26 of 260
        // across and 120 of 150 up in it, on the card near its upper left.
        return shot.pixel(20 + 26, 20 + 120);
    };
    // Its light card, not the black of levels read before they were written.
    const Color alone = small();
    EXPECT_GT(alone.r + alone.g + alone.b, 2);
    // From here on the same picture is needed at two sizes within one frame, the small one first.
    driver.find("Large")->show();
    EXPECT_TRUE(looks(small(), alone, 0.1f)) << "with the large one";
    // The small image must be right in the frames after as well, when nothing asks for the large
    // levels any more.
    driver.find("Large")->hide();
    EXPECT_TRUE(looks(small(), alone, 0.1f)) << "after it";
}

// The levels made for a picture whose sides are powers of two are the driver's own, to the byte, for noise in every
// channel, square, wide, tall and a pixel high or wide.
TEST_F(Render, ThePicturesLevelsMadeByHalvingAreTheDriversOwn) {
    std::mt19937 random(7);
    const gl::Painter::Scope scope;
    // A level of a texture cannot be read directly in OpenGL ES, so each is attached to this
    // framebuffer and read from there.
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    // The shapes run out on one side before the other: 256 by 32 comes to 8 by 1 and is then
    // halved in width alone, and the one-pixel pictures start that way.
    for (const auto [width, height] : {std::pair(64, 64), std::pair(256, 32), std::pair(8, 64), std::pair(16, 1),
                                       std::pair(1, 8), std::pair(2, 2)}) {
        SCOPED_TRACE(testing::Message() << width << " × " << height);
        Bitmap level = Bitmap::unset(width, height);
        std::generate(level.data(), level.data() + level.byteCount(), [&] { return uint8_t(random()); });
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glFinish();
        for (int index = 1; level.width() > 1 || level.height() > 1; ++index) {
            // Each level is made from the one before, as the driver does, so a rounding that
            // differs once would be carried into every smaller level.
            level = gl::TextureObject::halved(level);
            Bitmap drivers = Bitmap::unset(level.width(), level.height());
            // The last argument picks the level; the bitmap made to read into has that level's
            // size.
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, index);
            glReadPixels(0, 0, level.width(), level.height(), GL_RGBA, GL_UNSIGNED_BYTE, drivers.data());
            EXPECT_EQ(std::memcmp(level.data(), drivers.data(), level.byteCount()), 0) << "level " << index;
        }
        // Each pair of sizes has its own texture, so levels of a larger one cannot be taken for
        // those of a smaller one.
        glDeleteTextures(1, &texture);
    }
    glDeleteFramebuffers(1, &reader);
}

TEST_F(Render, APlainBackgroundOverTheWholeScreenIsClearedToAndLooksTheSame) {
    const Shared<Texture> picture = make<Texture>(quarters());
    // The list made first is drawn first, so whatever the second one clears or fills has to cover
    // it.
    Overlay under, overlay;
    DrawList& list = overlay.list;
    const Color paper(0.2f, 0.4f, 0.6f, 1);
    struct Case {
        const char* what;
        Rect background;
        Color color;
        bool plainOver;  // a fill of the background's own paint over it, in the same batch
        bool cleared;
    };
    // A null case leaves the background out, which gives the number of calls that the other shapes
    // need alone.
    const auto fill = [&](float pixelSize, const Case* each) {
        list.clear();
        list.setPixelSize(pixelSize);
        if (each) list.addRect(each->background, each->color);
        // Shares the paint of the background and so its batch, and lies clear of the half green
        // fill.
        if (each && each->plainOver) list.addRect(Rect(20, 100, 60, 40), red);
        list.addQuad(Rect(100, 50, 64, 32), Rect(0, 0, 1, 1), white, {picture});
        list.addRect(Rect(150, 70, 100, 60), Color(0, 1, 0, 0.5f));
    };
    const auto callsOfAFrame = [] {
        const uint64_t before = gl::Painter::drawCalls;
        Display::drawFrame();
        return gl::Painter::drawCalls - before;
    };
    fill(1, nullptr);
    const uint64_t withoutBackground = callsOfAFrame();
    // The first three cover the screen with a solid colour and can be cleared to. One pixel
    // missing at the edge or half the opacity is enough to make it a draw again.
    const Case cases[] = {
        {"the whole screen", Rect(0, 0, 320, 180), paper, false, true},
        {"beyond the screen", Rect(-20, -10, 400, 200), paper, false, true},
        {"under a fill of its paint", Rect(0, 0, 320, 180), paper, true, true},
        {"a pixel short of the right edge", Rect(0, 0, 319, 180), paper, false, false},
        {"half see-through", Rect(0, 0, 320, 180), Color(0.2f, 0.4f, 0.6f, 0.5f), false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        fill(0, &each);
        // Painted in plain order with the background as a drawn shape, this is the picture that
        // clearing must match to the byte.
        const Bitmap painted = Display::screenshot();
        fill(1, &each);
        // The fill over it draws with the rest of its batch, which would draw the background too.
        EXPECT_EQ(callsOfAFrame(), withoutBackground + (each.plainOver || !each.cleared ? 1 : 0));
        const Bitmap layered = Display::screenshot();
        EXPECT_EQ(std::memcmp(painted.data(), layered.data(), painted.byteCount()), 0);
    }
    // Over the shapes of a list drawn before it, as a drawn background would be.
    under.list.addRect(Rect(10, 10, 50, 50), blue);
    fill(1, &cases[0]);
    const Bitmap screen = Display::screenshot();
    // The blue square of the first list was here and has to be gone under the background.
    EXPECT_TRUE(looks(screen.pixel(30, 30), paper));
    // Half green over the paper: 0.2, 0.4, 0.6 becomes 0.1, 0.7, 0.3.
    EXPECT_TRUE(looks(screen.pixel(200, 100), Color(0.1f, 0.7f, 0.3f, 1)));
}

TEST_F(Render, ReadyingTheDriverChangesNoPicture) {
    // A picture seen smaller than its size, with mipmaps, a curved edge that several samples smooth, and an overlay.
    const Shared<Texture> photo = make<Texture>();
    ASSERT_TRUE(photo->load(quarters(256, 128).encodePng()));
    addWall(6, white)->setTexture(photo);
    addShape(Shape::Sphere, Vec3(0.5f, 0, 3), Vec3(1, 1, 1), red);
    Overlay overlay;
    overlay.list.addQuad(Rect(10, 10, 40, 30), Rect(0, 0, 1, 1), green, {});
    // Sizes are compared first, as comparing bytes of pictures of different sizes would read past
    // the smaller one.
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::memcmp(a.data(), b.data(), size_t(a.width()) * a.height() * 4) == 0;
    };

    // Each capture is drawn, though the scene stays as it was; the first before anything was readied.
    Display::redrawKept = true;
    const Bitmap unready = Display::screenshot();
    Display::prepare();
    const Bitmap first = Display::screenshot();
    EXPECT_TRUE(same(first, unready));
    // The wide tolerance leaves room for filtering, since the photo is seen smaller than it is;
    // the byte comparison above is the strict one.
    expectQuarters(first, 0.1f);
    EXPECT_TRUE(looks(at(first, 0.1f, 0.15f), green));
    // Readying a second time, and after frames were drawn, must change nothing either.
    Display::prepare();
    EXPECT_TRUE(same(Display::screenshot(), first));
    Display::drawFrame();
    EXPECT_TRUE(same(Display::screenshot(), first));
    // Cards drawn ahead for a grid of pictures, by the next live frame: a capture draws only what it shows.
    Texture::prepareMipmaps();
    const uint64_t before = gl::Painter::drawCalls;
    EXPECT_TRUE(same(Display::screenshot(), first));
    // Taken while work for later still waits. The same capture after that work is done must cost
    // exactly as many calls, so none of it was done by a capture.
    const uint64_t ofACapture = gl::Painter::drawCalls - before;
    // Both flags are still up after the capture, and down only after the live frame that follows,
    // which does the waiting work.
    EXPECT_TRUE(gl::TextureObject::cardsAhead);
    EXPECT_TRUE(gl::TextureObject::mipmapsAhead);
    Display::drawFrame();
    EXPECT_FALSE(gl::TextureObject::cardsAhead);
    EXPECT_FALSE(gl::TextureObject::mipmapsAhead);
    const uint64_t again = gl::Painter::drawCalls;
    EXPECT_TRUE(same(Display::screenshot(), first));
    EXPECT_EQ(gl::Painter::drawCalls - again, ofACapture);
    Display::redrawKept = false;
}

// A target is clear until drawn into, also once made again at another size after it was; a picture is opaque where
// no pixel of it is see-through, wherever the one that is lies, first, after some thousands, or last.
TEST_F(Render, ATargetStartsClearAndAPictureIsOpaqueOnlyWithoutAClearPixel) {
    // Clear means that all four channels are 0, so a black pixel that is opaque does not pass.
    const auto allClear = [](const Bitmap& pixels) {
        return std::all_of(pixels.data(), pixels.data() + pixels.byteCount(), [](uint8_t byte) { return byte == 0; });
    };
    const Shared<RenderTexture> target = make<RenderTexture>(300, 200);
    EXPECT_TRUE(allClear(target->pixels()));
    target->clear(Color(1, 0, 0, 1));
    // The target was red a moment ago. Its new storage must neither keep that nor show what the
    // memory held before.
    target->setResolution(Vec2(320, 180));
    EXPECT_TRUE(allClear(target->pixels()));

    struct Case {
        int clearPixel;  ///< counted from the first row's first pixel; -1 for none
        uint8_t alpha;
        bool opaque;
    };
    // 9000 pixels, so that there are some past the first few thousand and the last one is number
    // 8999.
    constexpr int width = 100, height = 90;
    const Case cases[] = {
        {-1, 0, true}, {0, 0, false}, {4096, 254, false}, {5000, 1, false}, {width * height - 1, 0, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.clearPixel);
        Bitmap pixels(width, height, Color(0.2f, 0.4f, 0.6f, 1));
        // Four bytes for each pixel with alpha as the fourth. Only this one byte is changed, and
        // in one case only to 254, a single level below solid.
        if (each.clearPixel >= 0) pixels.data()[each.clearPixel * 4 + 3] = each.alpha;
        const Shared<Texture> picture = make<Texture>(pixels);
        Overlay overlay;
        overlay.list.addQuad(Rect(0, 0, 100, 90), Rect(0, 0, 1, 1), white, {picture});
        // Whether the picture is opaque is asked after it was drawn once, as this is found out
        // when it goes to the GPU.
        Display::screenshot();
        EXPECT_EQ(picture->isOpaque(), each.opaque);
    }
}

TEST_F(Render, ABrokenPictureShowsADefault) {
    const std::string png = quarters().encodePng();
    // Nothing at all, the first letters of another format, and a PNG cut off in the middle, so
    // that loading fails at different depths.
    for (std::string bytes : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2)}) {
        const Shared<Texture> texture = make<Texture>();
        EXPECT_FALSE(texture->load(bytes));
        // Two pixels in a row differ, so the default has a pattern and is not one flat colour that
        // might pass for a real picture.
        EXPECT_NE(texture->pixel(0, 0), texture->pixel(16, 0));
    }
}

TEST_F(Render, PicturesStayWithinTheBudgetAndComeBack) {
    // Four bytes for each of 2048 by 1024 pixels come to 8388608, so the budget holds three such
    // pictures.
    constexpr size_t pictureBytes = 2048 * 1024 * 4;
    Texture::setBudget(pictureBytes * 3);
    const std::string file = quarters(2048, 1024).encodeJpeg();
    Ref<MeshRenderer> sphere = addShape(Shape::Panorama, Vec3(), Vec3(), white, "Panorama");
    std::vector<Shared<Texture>> photos;
    for (int i = 0; i < 6; ++i) {
        photos.emplace_back(make<Texture>())->load(file);
        // Each new photo takes the sphere over, so the ones before are no longer shown and may be
        // let go while their files can still be decoded.
        sphere->setTexture(photos.back());
        Display::drawFrame();
        EXPECT_LE(Texture::residentBytes(), pictureBytes * 3);
    }
    // The first photo was pushed out long ago, and showing it again has to bring it back from its
    // file.
    sphere->setTexture(photos.front());
    expectQuarters(Display::screenshot());

    Overlay allAtOnce;
    // All six lie over each other in one frame, which wants twice the budget at once.
    for (Shared<Texture> photo : photos) allAtOnce.list.addQuad(Rect(0, 0, 320, 180), Rect(0, 0, 1, 1), white, {photo});
    expectQuarters(Display::screenshot());
    // While a frame needs more than fits, one picture above the budget is allowed, and not all
    // six.
    EXPECT_LE(Texture::residentBytes(), pictureBytes * 4);
}

TEST_F(Render, APicturePastedPieceByPieceShowsEveryPieceAndReadsBack) {
    const Bitmap whole = quarters();
    // Starts blue all over, so that the blue quarter is right from the start and three pieces
    // complete the picture.
    const Shared<Texture> picture = make<Texture>(Bitmap(64, 32, blue));
    Overlay overlay;
    overlay.list.addQuad(Rect(0, 0, 320, 180), Rect(0, 0, 1, 1), white, {picture});
    // The first piece goes in before the picture is drawn, the others once it is on the GPU alone.
    picture->paste(whole.cropped(32, 0, 32, 16), 32, 0);
    Display::drawFrame();
    picture->paste(whole.cropped(0, 16, 32, 16), 0, 16);
    Display::drawFrame();
    picture->paste(whole.cropped(32, 16, 32, 16), 32, 16);
    expectQuarters(Display::screenshot());
    expectQuarters(picture->pixels());
    picture->paste(Bitmap(32, 16, blue), 0, 16);
    // The red quarter is painted over with blue after it has been shown and read back, so neither
    // may have left an old copy in use.
    EXPECT_TRUE(looks(at(Display::screenshot(), 0.3f, 0.7f), blue));
    // Seen at half its size, from levels that the driver made and that went into storage of their own, which are
    // made again from what is pasted after.
    overlay.list.addQuad(Rect(144, 82, 32, 16), Rect(0, 0, 1, 1), white, {picture});
    EXPECT_FALSE(looks(at(Display::screenshot(), 0.5f, 0.5f), red));
    // Pasting over the full size must reach the smaller levels too, as the middle of the screen
    // shows the small quad.
    picture->paste(Bitmap(64, 32, red), 0, 0);
    EXPECT_TRUE(looks(at(Display::screenshot(), 0.5f, 0.5f), red));

    // One channel, as the pages of glyphs have, shown grey.
    Bitmap lit = Bitmap::gray(32, 32);
    // One byte for each pixel, so this sets all of them to white.
    std::memset(lit.data(), 255, lit.byteCount());
    const Shared<Texture> gray = make<Texture>(Bitmap::gray(64, 32));
    overlay.list = {};
    overlay.list.addQuad(Rect(0, 0, 320, 180), Rect(0, 0, 1, 1), white, {gray});
    Display::drawFrame();
    gray->paste(lit, 32, 0);
    const Bitmap shot = Display::screenshot();
    EXPECT_TRUE(looks(at(shot, 0.7f, 0.5f), white));
    EXPECT_TRUE(looks(at(shot, 0.3f, 0.5f), black));
    EXPECT_EQ(gray->pixels().channels(), 1);
    // Byte 40 of the first row is column 40, within the pasted right half, and byte 20 is left of
    // it. Reading back keeps the single channel.
    EXPECT_EQ(gray->pixels().data()[40], 255);
    EXPECT_EQ(gray->pixels().data()[20], 0);
}

/// Pixels bright in red or green: the apple and the word of the glyph tests.
int litPixels(const Bitmap& shot) {
    int lit = 0;
    // Goes on by four bytes, so it expects a picture with four channels. Blue alone does not
    // count, and neither does anything at or below 128, which leaves out faint edges.
    for (size_t at = 0; at < shot.byteCount(); at += 4) lit += shot.data()[at] > 128 || shot.data()[at + 1] > 128;
    return lit;
}

/// Lays out, undrawn, other glyphs that fill both pages well past their first shelves.
void growBothGlyphPages() {
    // 40 emoji and 600 syllables at a size of 40: the coloured and the plain glyphs are each given
    // many more to hold than the words that the tests show.
    String others;
    for (char32_t emoji = U'😀'; emoji < U'😀' + 40; ++emoji) others += fromCodePoint(emoji);
    for (char32_t syllable = U'가'; syllable < U'가' + 600; ++syllable) others += fromCodePoint(syllable);
    DrawList unseen;
    // The list is thrown away at the end and never reaches the screen, so all that remains of it
    // are the glyphs on their pages.
    TextLayout(others, {.size = 40}, Rect(0, 0, 320, 4000)).draw(unseen);
}

TEST_F(Render, GlyphsKeepTheirLookAsTheirPagesGrow) {
    Overlay overlay;
    TextLayout("🍎 사과", {.size = 40}, Rect(10, 10, 300, 80)).draw(overlay.list);
    const Bitmap before = Display::screenshot();
    EXPECT_GT(litPixels(before), 400);  // the apple and the word

    growBothGlyphPages();
    const Bitmap after = Display::screenshot();
    ASSERT_EQ(before.byteCount(), after.byteCount());
    // The overlay was laid out before the pages grew and is drawn again as it was, so its places
    // on them must still lead to the same glyphs.
    EXPECT_EQ(std::memcmp(before.data(), after.data(), before.byteCount()), 0);
}

TEST_F(Render, GlyphsLaidOutBeforeAnyFrameShowOnceDrawnThoughTheirPagesGrewMeanwhile) {
    Overlay overlay;
    // As the screen check lays text out: no frame draws it, so its pages are not made yet.
    TextLayout("🍎 사과", {.size = 40}, Rect(10, 10, 300, 80)).draw(overlay.list);
    growBothGlyphPages();
    // A picture to compare with would have drawn the pages too early and spoilt the case, so the
    // count of bright pixels has to do.
    EXPECT_GT(litPixels(Display::screenshot()), 400);  // the apple and the word, placed before both pages grew
}

TEST_F(Render, StandInsShownTogetherLookAsIfPaintedOneByOne) {
    const char* const emoji[] = {"🌋", "🏯", "🪐", "🌱", "🧲", "🫀"};
    // Builds the same six cards each time: either all are left to be painted when the screen is
    // drawn, or each is painted by itself beforehand.
    const auto grid = [&](bool oneByOne, bool onBackdrop) {
        Overlay cards;
        // Over a solid backdrop the list is drawn in layers.
        if (onBackdrop) cards.list.addRect(Rect(0, 0, 320, 180), Color(0.9f, 0.9f, 0.9f, 1));
        List<Shared<Texture>> pictures;
        for (int index = 0; index < int(std::size(emoji)); ++index) {
            pictures.add(make<Texture>());
            pictures.last()->emoji = emoji[index];
            // The number makes every caption different, so that a card that got another's place
            // would be noticed.
            pictures.last()->caption = formatText("화산과 지진 {0}", index + 1);
            pictures.last()->size = Vec2(192, 128);
            // Asking for the pixels makes this card be painted at once and alone.
            if (oneByOne) pictures.last()->pixels();
            // Three in a row, two rows: card 4 stands at 108, 92. Each is 96 by 64, half of its
            // picture's size.
            const Rect place(float(index % 3) * 104 + 4, float(index / 3) * 88 + 4, 96, 64);
            cards.list.addQuad(place, Rect(0, 0, 1, 1), white, {pictures.last()});
        }
        return Display::screenshot();
    };
    for (bool onBackdrop : {false, true}) {
        SCOPED_TRACE(onBackdrop ? "in layers" : "in order");
        const Bitmap together = grid(false, onBackdrop), oneByOne = grid(true, onBackdrop);
        // The point 48, 45 lies on the first card. Without this check two empty screens would
        // compare equal.
        EXPECT_FALSE(looks(at(together, 0.15f, 0.25f), black));
        ASSERT_EQ(together.byteCount(), oneByOne.byteCount());
        EXPECT_EQ(std::memcmp(together.data(), oneByOne.data(), together.byteCount()), 0);
    }
}

TEST(RenderedLesson, UsesItsOwnShaderAndTheMaterialsOfItsSceneText) {
    Driver driver;
    // Runs a lesson from its folder instead of building nodes here, so the colours below come
    // through the scene text, its materials and its shader together.
    driver.launchFixture("engine/render/fixtures/shaded_lesson");
    const Bitmap shot = Display::screenshot();
    EXPECT_TRUE(looks(at(shot, 0.5f, 0.2f), blue));
    EXPECT_TRUE(looks(at(shot, 0.5f, 0.3f), red));
    EXPECT_TRUE(looks(at(shot, 0.5f, 0.87f), green));
}

TEST(BitmapTest, APictureMadeClearIsClearWhateverItsMemoryHeldBefore) {
    const auto isClear = [](const Bitmap& picture) {
        return std::all_of(picture.data(), picture.data() + picture.byteCount(),
                           [](uint8_t byte) { return byte == 0; });
    };
    // From a kilobyte to some megabytes, as memory for small and for large blocks is commonly
    // handed out in different ways.
    for (const auto [width, height] : {std::pair{16, 16}, {300, 200}, {1500, 1000}}) {
        for (int round = 0; round < 3; ++round) {
            for (const int channels : {4, 1}) {
                {
                    // Filled with a pattern and given back at the end of this block, right before
                    // the clear picture asks for memory, so that an allocator may well hand out
                    // used bytes.
                    Bitmap used = Bitmap::unset(width, height / channels);
                    std::memset(used.data(), 0xa5, used.byteCount());
                }
                const Bitmap clear = channels == 4 ? Bitmap(width, height) : Bitmap::gray(width, height);
                EXPECT_TRUE(isClear(clear)) << width << ' ' << channels;
                // The copy is checked as well, since it has to be clear by its contents and not by
                // where its memory came from.
                const Bitmap copy = clear;
                EXPECT_TRUE(isClear(copy)) << width << ' ' << channels;
            }
        }
    }
}

TEST(BitmapTest, APngKeepsEveryPixel) {
    std::minstd_rand noise(7);
    for (const int channels : {1, 4}) {
        // A single pixel, odd sides and a row longer than 256, where lengths and rounding in the
        // coding are most easily off by one.
        for (const auto [width, height] : {std::pair{1, 1}, {3, 2}, {257, 5}}) {
            Bitmap picture = channels == 1 ? Bitmap::gray(width, height) : Bitmap(width, height);
            // Every byte is noise, alpha included, so pixels that are partly or wholly see-through
            // have to keep their colours too.
            for (size_t at = 0; at < picture.byteCount(); ++at) picture.data()[at] = uint8_t(noise());
            const Bitmap back = Bitmap::decode(picture.encodePng());
            ASSERT_EQ(back.width(), width);
            ASSERT_EQ(back.height(), height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(back.pixel(x, y), picture.pixel(x, y)) << channels << ' ' << x << ' ' << y;
            }
        }
    }
}

// A mesh without colours of its own gives its pixels none from its vertices, alone or with copies drawn together, and
// looks as one whose vertices are all white, but for the rounding of a white interpolated over each triangle.
// A capture whose every input is as the last one's is that one's picture again, undrawn; after any change it is drawn.
TEST_F(Render, ACaptureOfAnUnchangedScreenIsTheLastOneAndAnyChangeDrawsItAnew) {
    Shader::define("Pulse", R"(#pragma unlit
        void surface(inout Surface s) { s.color.rgb = vec3(fract(vq_time), 0.0, 0.5); })");
    const Ref<MeshRenderer> ball = addShape(Shape::Sphere, Vec3(-0.5f, 0, 3), Vec3(1, 1, 1), red);
    addShape(Shape::Cube, Vec3(0.8f, 0.5f, 3), Vec3(0.4f, 0.4f, 0.4f), white, "Pulse");
    const Shared<Texture> picture = make<Texture>(quarters());
    const Ref<MeshRenderer> board = addShape(Shape::Quad, Vec3(0.8f, -0.5f, 3), Vec3(0.5f, 0.5f, 1), white);
    // Lets one of the table's cases change the picture's pixels while the shape that shows it
    // stays untouched.
    board->setTexture(picture);
    const Ref<Node> canvas = Node::create("Canvas");
    canvas->add<Canvas>();
    const Ref<Image> card = Node::create("Card", canvas)->add<Image>();
    card->node().getOrAdd<UiRect>()->setSizeDelta({60, 30});
    const Ref<Text> label = Node::create("Label", canvas)->add<Text>();
    label->node().getOrAdd<UiRect>()->setSizeDelta({200, 40});
    label->setText("One");
    // A light of its own gives the table something to dim, and the "Standard" cube is there to
    // show it.
    const Ref<Light> sun = Node::create("Sun")->add<Light>();
    addShape(Shape::Cube, Vec3(0, -0.8f, 3), Vec3(0.3f, 0.3f, 0.3f), white, "Standard");

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes are not undone but pile up, and each is compared with the screen just before it.
    // Each comes from another part of the engine, and each has to be noticed by the check that
    // decides whether a capture may be kept.
    const Case cases[] = {
        {"a node moved", [&] { ball->node().setPosition({-0.4f, 0, 3}); }},
        {"a material's colour", [&] { ball->material()->setColor(blue); }},
        {"a picture's pixels", [&] { picture->setPixel(5, 5, white); }},
        {"a text", [&] { label->setText("Two"); }},
        {"a canvas image's colour", [&] { card->color = yellow; }},
        {"a camera field", [&] { camera->fieldOfView = 50; }},
        {"a light", [&] { sun->intensity = 0.3f; }},
        {"the screen's size", [&] { Screen::resize(300, 180); }},
        {"time passing, for a shader that reads it", [&] { detail::Clock::beginFrame(0.25); }},
    };
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return a.byteCount() == b.byteCount() && std::memcmp(a.data(), b.data(), a.byteCount()) == 0;
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const Bitmap before = Display::screenshot();
        // Read before the change, so that drawing done by the change itself would count too.
        const uint64_t drawn = Display::capturesDrawn, calls = gl::Painter::drawCalls;
        change();
        const Bitmap after = Display::screenshot();
        // One capture drawn for one change: not none, which would hand out the old picture.
        EXPECT_EQ(Display::capturesDrawn, drawn + 1);
        EXPECT_GT(gl::Painter::drawCalls, calls);
        EXPECT_FALSE(same(before, after)) << "the change shows";
        // The next, of the scene as it now is, is kept; drawn all the same, it is the same picture.
        const uint64_t kept = Display::capturesKept;
        // Has a capture that would be kept drawn all the same. It still counts as kept, so the
        // test can both see the decision and check that it was right.
        Display::redrawKept = true;
        EXPECT_TRUE(same(Display::screenshot(), after));
        Display::redrawKept = false;
        EXPECT_EQ(Display::capturesKept, kept + 1);
    }

    // Nothing is drawn for a capture of what did not change.
    const Bitmap first = Display::screenshot();
    // All three counters are taken after one capture of the settled scene, so the next one has to
    // move only the number kept.
    const uint64_t drawn = Display::capturesDrawn, kept = Display::capturesKept, calls = gl::Painter::drawCalls;
    const Bitmap again = Display::screenshot();
    EXPECT_EQ(gl::Painter::drawCalls, calls) << "no draw call";
    EXPECT_EQ(Display::capturesDrawn, drawn);
    EXPECT_EQ(Display::capturesKept, kept + 1);
    EXPECT_TRUE(same(first, again));
    EXPECT_FALSE(again.empty());

    // What a second camera sees, far to the side, shows on a screen before the first: every capture is drawn.
    const Shared<RenderTexture> seen = make<RenderTexture>(32, 32);
    const Ref<Camera> side = addCamera();
    side->targetTexture = seen;
    side->node().setPosition({100, 0, 0});
    const Ref<MeshRenderer> watched = addShape(Shape::Cube, Vec3(100, 0, 3), Vec3(2, 2, 2), green);
    // The quad shows the second camera's target, so the screen's picture depends on things that
    // the first camera itself never sees.
    addShape(Shape::Quad, Vec3(-1.2f, 0.6f, 3), Vec3(0.4f, 0.4f, 1), white)->setTexture(seen);
    const Bitmap watching = Display::screenshot();
    const uint64_t drawnBefore = Display::capturesDrawn;
    watched->setColor(red);
    EXPECT_FALSE(same(Display::screenshot(), watching)) << "a render texture's content";
    Display::screenshot();
    // Two captures and both drawn, the second although nothing had changed since the first.
    EXPECT_EQ(Display::capturesDrawn, drawnBefore + 2);
}

/// A renderer of a lesson's own, whose drawing may do more than add what it holds: it counts its drawings.
class CountedCube : public Renderer {
public:
    // Counts how often the engine asks for this renderer, which tells one call for each capture
    // from a trial call followed by a real one.
    int drawings = 0;

    // A unit cube about the node, the same size as the mesh drawn below, so the shape is not taken
    // to be out of view while it shows.
    Bounds localBounds() override { return {Vec3(), Vec3(1, 1, 1)}; }
    void draw(DrawQueue& queue) override {
        ++drawings;
        drawMesh(queue, Mesh::primitive(Shape::Cube, Vec3(1, 1, 1)), node().worldMatrix());
    }

    VQ_EXPOSE(CountedCube)
};

TEST_F(Render, ACaptureAsksALessonsOwnRendererOnceAndIsDrawn) {
    addShape(Shape::Sphere, Vec3(-0.5f, 0, 3), Vec3(1, 1, 1), red);
    // A capture kept from the last, before the lesson's renderer comes.
    Display::screenshot();
    const Bitmap without = Display::screenshot();
    const Ref<Node> cube = Node::create("Cube");
    cube->setPosition({0.8f, 0, 3});
    const Ref<CountedCube> counted = cube->add<CountedCube>();
    // Nothing changes between the three captures, yet each one is drawn, since what this renderer
    // would do cannot be known without asking it. The count rising by one each time shows that it
    // is asked just once.
    for (int capture = 1; capture <= 3; ++capture) {
        SCOPED_TRACE(capture);
        const uint64_t drawn = Display::capturesDrawn;
        const Bitmap with = Display::screenshot();
        EXPECT_EQ(counted->drawings, capture);
        EXPECT_EQ(Display::capturesDrawn, drawn + 1);
        EXPECT_NE(std::memcmp(with.data(), without.data(), with.byteCount()), 0) << "the cube shows";
    }
}

TEST_F(Render, AMeshWithoutColoursOfItsOwnTakesNoneFromItsVertices) {
    // Draws one or two balls, tells whether the program used reads vertex colours, and clears the
    // scene again, so each call starts from an empty one.
    const auto drawn = [](const char* shader, int copies, std::optional<Color> vertices) {
        const Shared<Mesh> mesh = Mesh::primitive(Shape::Sphere, Vec3(1, 1, 1));
        // One colour for each vertex; without a value the mesh is left with no colours at all,
        // which is not the same as white ones.
        if (vertices) mesh->colors = List<Color>::filled(int(mesh->vertices.size()), *vertices);
        for (int copy = 0; copy < copies; ++copy) {
            // Spreads the copies evenly about the middle: a single one stands at 0, two at -0.6
            // and 0.6.
            const Ref<MeshRenderer> ball = addShape(
                Shape::Sphere, Vec3((float(copy) - float(copies - 1) / 2) * 1.2f, 0, 4), Vec3(), yellow, shader);
            ball->setMesh(mesh);
        }
        World::runFrame();
        Display::drawFrame();
        GLint program = 0;
        // The program that was used last stays current after the frame, and as the balls are all
        // that is drawn, it is theirs.
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        // OpenGL gives -1 for an attribute that the linked program does not use, so a program
        // without vertex colours is told by that.
        const bool readsColours = glGetAttribLocation(GLuint(program), "aColor") >= 0;
        Bitmap shot = Display::screenshot();
        // Done only after the screenshot, and at once, so that no ball is left for the next round.
        for (const Ref<MeshRenderer>& renderer : findComponents<MeshRenderer>()) renderer->node().destroyNow();
        return std::pair{std::move(shot), readsColours};
    };
    for (const char* shader : {"Unlit", "Standard"}) {
        for (const int copies : {1, 2}) {
            SCOPED_TRACE(testing::Message() << shader << ", " << copies << " copies");
            const auto [plain, readsNone] = drawn(shader, copies, std::nullopt);
            const auto [whiteOnes, readsWhite] = drawn(shader, copies, Color(1, 1, 1, 1));
            const auto [redOnes, readsRed] = drawn(shader, copies, Color(1, 0, 0, 1));
            EXPECT_FALSE(readsNone);
            EXPECT_TRUE(readsWhite);
            EXPECT_TRUE(readsRed);
            int lit = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    // Lets one level of 255 pass for the rounding of the white, and no more.
                    EXPECT_TRUE(looks(plain.pixel(x, y), whiteOnes.pixel(x, y), 1.5f / 255)) << x << ", " << y;
                    lit += plain.pixel(x, y).r > 0.1f;
                }
            }
            // At least 500 bright pixels for each ball, so that the comparison was not one of two
            // black screens.
            EXPECT_GT(lit, copies * 500);
            // With two copies the middle falls into the gap between them, and with light the
            // colour would be shaded, so the exact colours are checked in this one case. Red
            // vertices take the green out of yellow and leave red.
            if (std::string(shader) == "Unlit" && copies == 1) {
                EXPECT_TRUE(looks(at(plain, 0.5f, 0.5f), yellow));
                EXPECT_TRUE(looks(at(redOnes, 0.5f, 0.5f), red));
            }
        }
    }
}

// A lit material that is not metallic at all is drawn by a program of its own, which leaves the metalness out of its
// light, alone or with copies drawn together; it looks, pixel for pixel, as one whose metalness is too small to count.
TEST_F(Render, ALitMaterialThatIsNotMetallicLeavesTheMetalnessOutAndLooksTheSame) {
    // Works as the test before it does, but hands back the program itself, so that two materials
    // can be compared by the program they are given.
    const auto drawn = [](int copies, float metallic) {
        for (int copy = 0; copy < copies; ++copy) {
            const Ref<MeshRenderer> ball = addShape(
                Shape::Sphere, Vec3((float(copy) - float(copies - 1) / 2) * 1.2f, 0, 4), Vec3(), yellow, "Standard");
            ball->material()->setFloat("_Metallic", metallic);
            // A smooth surface has a strong highlight, where metalness would show most.
            ball->material()->setFloat("_Glossiness", 0.8f);
        }
        World::runFrame();
        Display::drawFrame();
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        Bitmap shot = Display::screenshot();
        for (const Ref<MeshRenderer>& renderer : findComponents<MeshRenderer>()) renderer->node().destroyNow();
        return std::pair{std::move(shot), program};
    };
    for (const int copies : {1, 2}) {
        SCOPED_TRACE(testing::Message() << copies << " copies");
        const auto [dull, dullProgram] = drawn(copies, 0);
        // Above 0 and so not given the program for plain materials, yet far too small to change
        // any result. This gives the full program's picture of the same look.
        const auto [barely, barelyProgram] = drawn(copies, 1e-30f);
        const auto [metal, metalProgram] = drawn(copies, 0.5f);
        // The plain ball has a program of its own, and the other two share one, so the choice
        // depends on whether there is metalness and not on how much.
        EXPECT_NE(dullProgram, barelyProgram);
        EXPECT_EQ(barelyProgram, metalProgram);
        int lit = 0, different = 0;
        for (int y = 0; y < dull.height(); ++y) {
            for (int x = 0; x < dull.width(); ++x) {
                EXPECT_EQ(dull.pixel(x, y), barely.pixel(x, y)) << x << ", " << y;
                lit += dull.pixel(x, y).r > 0.1f;
                // Counts pixels that differ by more than 4 levels from the half metallic ball, to
                // show that leaving metalness out does matter where there is some.
                different += looks(dull.pixel(x, y), metal.pixel(x, y), 4.0f / 255) ? 0 : 1;
            }
        }
        EXPECT_GT(lit, copies * 500);
        EXPECT_GT(different, copies * 200);  // the metalness shows where there is any
    }
}

TEST(BitmapTest, AChunkWithoutANameIsRefusedWithAReason) {
    std::string file = Bitmap(2, 2).encodePng(), error;
    // Four zero bytes take the place of the chunk's name, and the length of the file stays the
    // same.
    file.replace(file.find("IDAT"), 4, 4, '\0');
    EXPECT_TRUE(Bitmap::decode(file, &error).empty());
    EXPECT_NE(error, "");
}

TEST(BitmapTest, APictureTooLargeToUseIsRefusedFromItsHeader) {
    std::string file = Bitmap(2, 2).encodePng();
    // In a PNG the sizes follow right after the header chunk's name, so they are found 4 bytes
    // past its start.
    const size_t sizes = file.find("IHDR") + 4;  // the width, then the height, big-endian
    const auto claim = [&](uint32_t width, uint32_t height) {
        for (int byte = 0; byte < 4; ++byte) {
            // Writes the highest byte first: 20000 is 0x4E20 and becomes 0, 0, 0x4E, 0x20. Only
            // the sizes change, and the rest of the file is still that of a picture of 2 by 2.
            file[sizes + byte] = char(width >> (24 - 8 * byte));
            file[sizes + 4 + byte] = char(height >> (24 - 8 * byte));
        }
    };
    int width = 0, height = 0;
    claim(16384, 4096);
    EXPECT_TRUE(Bitmap::measure(file, width, height)) << "a 360 photo of the largest kind";
    // The first has sides that are allowed one by one but far too many pixels together; the second
    // has few pixels but is too wide. Both limits are needed.
    for (const auto [wide, high] : {std::pair{16384u, 16384u}, {20000u, 10u}}) {
        claim(wide, high);
        EXPECT_FALSE(Bitmap::measure(file, width, height)) << wide;
        std::string error;
        EXPECT_TRUE(Bitmap::decode(file, &error).empty());
        // The reason starts with the sizes that the file claims, so whoever reads it learns what
        // was too large.
        EXPECT_TRUE(error.starts_with(std::to_string(wide) + " × " + std::to_string(high) + " pixels")) << error;
    }
}

}  // namespace vq::render_test
