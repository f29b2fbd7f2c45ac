#include "engine/render/display.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/screen.h"
#include "engine/render/camera_pass.h"
#include "engine/render/drawn_record.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/quality.h"

namespace vq {
namespace {

/// Colour and depth with several samples a pixel.
class MultisampleBuffer {
public:
    MultisampleBuffer() = default;
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    MultisampleBuffer& operator=(const MultisampleBuffer&) = delete;
    ~MultisampleBuffer() {
        if (!framebuffer_ || !gl::Context::isAlive()) return;
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(2, storage_);
    }

    GLuint framebuffer(int width, int height, int samples) {
        if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return framebuffer_;
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenRenderbuffers(2, storage_);
        }
        width_ = width;
        height_ = height;
        samples_ = samples;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(storage_[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        // New storage holds no values yet; a camera whose picture covers the screen leaves its stencil as it was.
        gl::Painter::allowWriting();
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return framebuffer_;
    }

private:
    void attach(GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }

    GLuint framebuffer_ = 0;
    GLuint storage_[2] = {};
    int width_ = 0, height_ = 0, samples_ = 0;
};

const Color blackScreen(0, 0, 0, 1);

/// What captures of the screen draw into before it is resolved.
MultisampleBuffer& screenSamples() {
    static MultisampleBuffer buffer;
    return buffer;
}

Shared<RenderTexture> screenTexture() {
    static const Shared<RenderTexture> screen = make<RenderTexture>(1, 1);
    if (screen->width() != Screen::width() || screen->height() != Screen::height()) {
        screen->setResolution(Vec2(float(Screen::width()), float(Screen::height())));
    }
    return screen;
}

/// Into the painter's target, which has the same size.
void resolve(GLuint multisampled, int width, int height) {
    if (gl::Signature* signature = gl::Painter::signature) {
        signature->add(width);
        signature->add(height);
        if (!signature->drawn) return;
    }
    gl::Painter::bindTarget(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// What most captures draw, besides the scene's own: plain shapes of a list, pictures in it whose sides are powers of
/// two and pictures whose sides are not.
void readyLists(gl::PixelArea area) {
    static const Shared<Texture> square = make<Texture>(Bitmap(4, 4, Color(1, 1, 1, 1)));
    static const Shared<Texture> uneven = make<Texture>(Bitmap(6, 5, Color(1, 1, 1, 1)));
    const Color white(1, 1, 1, 1);
    DrawList list;
    list.setPixelSize(1);
    list.addRect(Rect(0, 0, 2, 2), white);
    list.addQuad(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), white, {.texture = square});
    list.addQuad(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), white, {.texture = uneven});
    gl::Painter::setView(gl::View::flat(area));
    float nearest = 1;
    gl::Painter::drawLayered(list, Mat4(), nearest);
}

/// What the overlays of most screens draw, with one sample, after the cameras' picture is resolved: the software
/// driver makes its code for each program with each state and kind of picture that it meets, some 5 to 20 ms each. A
/// window's live frames have made it by the time of any capture; headless, with no frames, the first capture would.
/// Each shape is drawn tested against a later solid that lies over it, and again untested.
void readyOverlays(gl::PixelArea area) {
    static const Shared<Texture> square = make<Texture>(Bitmap(4, 4, Color(1, 1, 1, 1)));
    static const Shared<Texture> uneven = make<Texture>(Bitmap(6, 5, Color(1, 1, 1, 1)));
    static const Shared<Texture> narrow = make<Texture>(Bitmap(4, 5, Color(1, 1, 1, 1)));
    static const Shared<Texture> large = make<Texture>(Bitmap(16, 16, Color(1, 1, 1, 1)));
    static const Shared<Texture> field = make<Texture>(Bitmap::gray(4, 4));
    const Color white(1, 1, 1, 1), faint(1, 1, 1, 0.5f);
    gl::Painter::setView(gl::View::flat(area));
    float nearest = 1;
    for (const float solidAt : {0.0f, float(area.width + 10)}) {
        DrawList list;
        list.setPixelSize(1);
        list.addRoundedRect({.rect = Rect(0, 0, 4, 4), .radius = 1, .color = faint, .borderWidth = 1});
        list.addRect(Rect(0, 0, 4, 4), faint);
        list.addQuad(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), faint, {.texture = square});
        list.addRoundedRect({.rect = Rect(0, 0, 4, 4), .radius = 1, .color = faint});
        list.addQuad(Rect(0, 0, 6, 5), Rect(0, 0, 1, 1), faint, {.texture = uneven});
        list.addQuad(Rect(0, 0, 4, 5), Rect(0, 0, 1, 1), faint, {.texture = narrow});
        list.addQuad(Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), faint, {.texture = large});
        list.addRoundedRect({.rect = Rect(0, 0, 2, 2), .radius = 1, .color = faint, .texture = square});
        list.addRoundedRect({.rect = Rect(0, 0, 4, 10.0f / 3), .radius = 1, .texture = uneven});
        list.addQuad(Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), white, {.texture = field, .mode = Paint::Mode::Distance});
        list.addRect(Rect(solidAt, 0, 4, 4), white);
        gl::Painter::drawLayered(list, Mat4(), nearest);
    }
}

/// What the world canvases in a camera's picture draw, tested against its depth, with the material that canvases take
/// and with the one that a graphic takes for a look of its own: plain and rounded shapes with an edge and without,
/// pictures and text. The overlays' code above is drawn in other states, for which the driver makes code apart.
void readyWorldLists(gl::PixelArea area) {
    static const Shared<Texture> square = make<Texture>(Bitmap(4, 4, Color(1, 1, 1, 1)));
    static const Shared<Texture> field = make<Texture>(Bitmap::gray(4, 4));
    static const Shared<Material> own = make<Material>("UI/Default");
    const Color faint(1, 1, 1, 0.5f);
    gl::Painter::setView(gl::View::flat(area));
    for (const Shared<Material>& material : {Shared<Material>(), own}) {
        // Rounded shapes drawn together take the code for an edge if one has it: the edged one goes in a list apart.
        DrawList list, edged;
        for (DrawList* each : {&list, &edged}) {
            each->setPixelSize(1);
            each->setMaterial(material);
        }
        list.addRect(Rect(0, 0, 4, 4), faint);
        list.addRoundedRect({.rect = Rect(0, 0, 4, 4), .radius = 1, .color = faint});
        list.addQuad(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), faint, {.texture = square});
        list.addQuad(Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), faint, {.texture = field, .mode = Paint::Mode::Distance});
        edged.addRoundedRect({.rect = Rect(0, 0, 4, 4), .radius = 1, .color = faint, .borderWidth = 1});
        for (const DrawList* each : {&list, &edged}) gl::Painter::drawList(*each, Mat4(), Color(1, 1, 1, 1), true);
    }
}

/// The software driver draws live frames with one sample, so that the first capture would be the first to draw and
/// resolve a picture with several: the driver makes its code for that now, on a small picture, and for the gradient
/// sky and a list's shapes and pictures, some 30 ms of a lesson's first capture. Its code differs for sides that are
/// powers of two, so the small one's are where the screen's are. The storage that captures draw into, some 29 MB at
/// 1280 × 720 with four samples, is made now too: the driver fills new storage with zeros, page by page, some 20 ms
/// of the first capture; and so is the screen's picture, which headless no frame has made before it.
void readyCaptures(int samples) {
    const auto sideLike = [](int side) { return std::has_single_bit(unsigned(side)) ? 4 : 5; };
    const int width = sideLike(Screen::width()), height = sideLike(Screen::height());
    const auto picture = make<RenderTexture>(width, height);
    const gl::Target small(picture);
    MultisampleBuffer multisampled;
    gl::Target target = small;
    target.multisampled = multisampled.framebuffer(width, height, samples);
    gl::Painter::setTarget(target);
    gl::Painter::clear(&blackScreen, true);
    CameraPass::readySky();
    readyLists(target.area);
    readyWorldLists(target.area);
    gl::Painter::setTarget(small);
    resolve(target.multisampled, width, height);
    readyOverlays(small.area);
    gl::Painter::read(small.area);
    picture->release();

    const gl::Target screen(screenTexture());
    gl::Painter::setTarget(screen);
    gl::Painter::bindTarget(false);
    screenSamples().framebuffer(screen.area.width, screen.area.height, samples);
}

void drawCameras(const gl::Target& screen, int samples) {
    std::vector<Ref<Camera>> cameras;
    for (Ref<Camera> camera : Camera::all()) {
        if (camera->targetTexture) continue;
        cameras.push_back(camera);
        if (CameraPass::readsOwnPicture(*camera)) samples = 1;
    }
    const auto [x, y, width, height] = screen.area;
    gl::Target target = screen;
    if (samples > 1 && !cameras.empty()) target.multisampled = screenSamples().framebuffer(width, height, samples);
    gl::Painter::setTarget(target);
    // The first camera clears the screen to black, unless its picture covers all of it. A camera reads the depth that
    // those before it leave only if it clears none; overlays clear their own.
    const Color* underneath = &blackScreen;
    for (size_t index = 0; index < cameras.size(); ++index) {
        const bool depthRead =
            std::any_of(cameras.begin() + ptrdiff_t(index) + 1, cameras.end(),
                        [](const auto& later) { return later && later->clear == CameraClear::Nothing; });
        if (const Ref<Camera>& camera = cameras[index])
            CameraPass::run(*camera, target, StereoView::enabled, true, std::exchange(underneath, nullptr), depthRead);
    }
    if (underneath) gl::Painter::clear(underneath, true);

    gl::Painter::setTarget(screen);
    if (target.multisampled) resolve(target.multisampled, width, height);
}

/// The software driver makes its code for a program and the state it draws with when it first draws with them, some
/// 10 ms each. A card with a shadow, a plain rounded fill and a rounded picture seen at half its size, whose sides are
/// not powers of two as most pictures' are not, are drawn where the screen is not, before the frame that first shows
/// a grid of them.
void readyCards(gl::PixelArea area) {
    static const Shared<Texture> picture = make<Texture>(Bitmap(6, 5, Color(1, 1, 1, 1)));
    DrawList list;
    list.setPixelSize(1);
    list.addRoundedRect({.rect = Rect(0, 0, 40, 40),
                         .radius = 8,
                         .color = Color(1, 1, 1, 1),
                         .shadowColor = Color(0, 0, 0, 0.25f),
                         .shadowOffset = Vec2(0, -2),
                         .shadowBlur = 8});
    list.addRoundedRect({.rect = Rect(4, 4, 32, 8), .radius = 3, .color = Color(0.5f, 0.5f, 0.5f, 1)});
    list.addRoundedRect({.rect = Rect(4, 20, 4, 10.0f / 3), .radius = 1, .texture = picture});
    float nearest = 0.5f;  // nothing is cleared for it
    gl::Painter::drawLayered(list, Mat4::compose(Vec3(-4.0f * float(area.width + 100), 0, 0)), nearest);
}

void drawOverlays(gl::PixelArea area, bool live) {
    OverlayQueue queue;
    Drawables::collect(queue);
    std::ranges::stable_sort(queue.entries, {}, &OverlayQueue::Entry::sortingOrder);
    CameraPass::recordOverlays(queue, area, StereoView::enabled);
    gl::Painter::setView(gl::View::flat(area));
    if (live && std::exchange(gl::TextureObject::cardsAhead, false)) readyCards(area);
    float nearest = 1;
    for (const OverlayQueue::Entry& entry : queue.entries) {
        if (entry.shownIn(StereoView::enabled)) gl::Painter::drawLayered(*entry.list, entry.toScreen, nearest);
    }
}

/// Leaves the screen as the painter's target. What a scene about to show a grid of pictures asks the next frames to
/// make ahead is made by a live frame, not by a capture: that draws only what it shows, and headless, where no frame
/// follows, what it made ahead would serve nothing (the cards' code, some 30 ms of the first capture of a lesson
/// launched from the catalogue).
void drawScreen(int samples, bool live) {
    if (live && std::exchange(gl::TextureObject::mipmapsAhead, false)) gl::TextureObject::readyMipmaps();
    DrawnRecord::begin();
    CameraPass::runOffScreen(nullptr);
    const gl::Target screen(screenTexture());
    drawCameras(screen, samples);
    drawOverlays(screen.area, live);
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() && a.byteCount() == b.byteCount() &&
           std::memcmp(a.data(), b.data(), a.byteCount()) == 0;
}

int liveSamples() { return gl::Context::isSoftware() ? 1 : Quality::samples(); }

}  // namespace

std::string Display::attachWindow() {
    const std::string problem = gl::Context::adoptCurrent();
    if (!problem.empty()) return noOpenGlMessage(problem);
    prepare();
    return {};
}

void Display::detachWindow() { gl::Context::forget(); }

std::string Display::noOpenGlMessage(const std::string& reason) {
    return "Velquin needs OpenGL ES 3.0 and found none that it can use (" + reason +
           "). Install the graphics card's driver, or Mesa's software driver (libegl-mesa0, libgles2, "
           "libgl1-mesa-dri).";
}

void Display::present(int drawableWidth, int drawableHeight) {
    const gl::Painter::Scope scope;
    drawScreen(liveSamples(), true);
    const auto [x, y, width, height] = gl::Painter::target().area;
    const float scale = std::min(float(drawableWidth) / float(width), float(drawableHeight) / float(height));
    const int left = (drawableWidth - int(float(width) * scale + 0.5f)) / 2;
    const int bottom = (drawableHeight - int(float(height) * scale + 0.5f)) / 2;

    gl::Painter::bindTarget(false);
    gl::Painter::allowWriting();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    if (left > 0 || bottom > 0) glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, left, bottom, drawableWidth - left, drawableHeight - bottom,
                      GL_COLOR_BUFFER_BIT, scale == 1 ? GL_NEAREST : GL_LINEAR);
}

void Display::prepare() {
    const gl::Painter::Scope scope;
    gl::TextureObject::readyMipmaps();
    if (gl::Context::isSoftware() && Quality::samples() > 1) readyCaptures(Quality::samples());
}

void Display::drawFrame() {
    const gl::Painter::Scope scope;
    drawScreen(liveSamples(), true);
    glFinish();
}

Bitmap Display::screenshot() {
    const gl::Painter::Scope scope;
    // A camera's hook gets the picture as far as it has been drawn.
    if (Camera::current()) {
        Bitmap pixels = gl::Painter::read(gl::Target(gl::Painter::target().texture).area);
        pixels.makeOpaque();
        return pixels;
    }
    // The last capture, and the signature of what was handed to the driver for it.
    static struct {
        uint64_t signature = 0;
        Bitmap picture;
    } kept;
    const auto signing = [](gl::Signature& signature) {
        signature.add(Quality::samples());
        signature.add(Quality::level());
        signature.add(Quality::shadowDistance);
        signature.add(Quality::textureLimit);
        signature.add(StereoView::enabled);
        signature.add(StereoView::separation);
        const gl::Painter::Signing scope(signature);
        drawScreen(Quality::samples(), false);
    };
    // Commands, image effects and hooks run a lesson's code while the camera draws: that is never left out.
    const bool signable =
        std::ranges::none_of(Camera::all(), [](Ref<Camera> camera) { return CameraPass::readsOwnPicture(*camera); });
    // The dry run readies the pictures too, so that the driver has made their mipmaps before anything is drawn.
    bool keeps = false;
    if (signable) {
        gl::Signature dry{.drawn = false, .readies = true};
        signing(dry);
        keeps = !kept.picture.empty() && dry.holds && dry.value == kept.signature;
        if (keeps) {
            ++capturesKept;
            if (!redrawKept) return kept.picture;
            // Drawn all the same, to show that it is the picture kept.
        }
    }
    gl::Signature drawn;
    if (signable) {
        signing(drawn);
    } else {
        drawScreen(Quality::samples(), false);
    }
    ++capturesDrawn;
    Bitmap pixels = gl::Painter::read(gl::Painter::target().area);
    pixels.makeOpaque();
    if (keeps && !samePixels(pixels, kept.picture))
        throw Fault("A screen capture kept from the last one differs from the one drawn");
    // Copied into the storage of the one kept before, which has its size: a copy into new storage had the system fill
    // some 3.6 MB page by page at each capture.
    if (signable && drawn.holds) {
        kept.picture = pixels;
    } else {
        kept.picture = Bitmap();
    }
    kept.signature = drawn.value;
    return pixels;
}

}  // namespace vq
