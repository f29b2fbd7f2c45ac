/*
 * Texture's methods mostly change or query a gl::TextureObject, which holds the picture's origin,
 * its CPU pixels, its queued patches and its video planes. Content setters pick an origin (encoded
 * file, pixels, video or described), and those that supply pixels or planes also set changed and
 * call touch(). Readers call measure(), refresh() or load() first, so sizes and pixels can be
 * worked out on demand. Pasting either edits the CPU bitmap or queues a patch, depending on where
 * the pixels are.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/known_opacity.h"
#include "engine/render/render_texture.h"

namespace vq {
namespace {

using Origin = gl::TextureObject::Origin;

// Casts const away because a size may still have to be found out: load() and repaint() reset the
// object to 0 by 0.
gl::TextureObject& measured(const Texture& texture) {
    gl::TextureObject& object = gl::TextureObject::of(const_cast<Texture&>(texture));
    object.measure();
    return object;
}

}  // namespace

// Builds the matrix from the red and blue luma weights, green being what is left of 1. The product
// applies right to left: offsets are subtracted, ranges stretched, then channels mixed. In limited
// range, luma 235 becomes (235 - 16) / 219 = 1 and luma 16 becomes 0.
Mat4 YuvFrame::toRgb(bool fullRange, bool bt709) {
    const float red = bt709 ? 0.2126f : 0.299f;
    const float blue = bt709 ? 0.0722f : 0.114f;
    const float green = 1 - red - blue;
    const Mat4 mix = {{{1, 1, 1, 0},
                       {0, -2 * blue * (1 - blue) / green, 2 * (1 - blue), 0},
                       {2 * (1 - red), -2 * red * (1 - red) / green, 0, 0},
                       {0, 0, 0, 1}}};
    const Vec3 stretch = fullRange ? Vec3(1, 1, 1) : Vec3(255.0f / 219, 255.0f / 224, 255.0f / 224);
    return mix * Mat4::compose({}, {}, stretch) * Mat4::compose(Vec3(fullRange ? 0 : 16, 128, 128) / -255);
}

Texture::Texture() : object_(std::make_unique<gl::TextureObject>(*this)) {}
Texture::Texture(int width, int height, Color fill) : Texture(Bitmap(width, height, fill)) {}
Texture::Texture(Bitmap pixels) : Texture() { setPixels(std::move(pixels)); }
Texture::~Texture() = default;

Shared<Texture> Texture::white() {
    static const Shared<Texture> texture = make<Texture>(1, 1, Color(1, 1, 1, 1));
    return texture;
}

Shared<Texture> Texture::sprite(Shared<Texture> atlas, Rect region, Vec2 pivot) {
    Shared<Texture> sprite = make<Texture>();
    sprite->atlas = atlas;
    sprite->region = region;
    sprite->pivot = pivot;
    return sprite;
}

int Texture::width() const { return measured(*this).width; }
int Texture::height() const { return measured(*this).height; }

// In pixels. A region without a positive width and height stands for the whole picture, and only
// then is the size measured.
Rect Texture::rect() const {
    return region.width > 0 && region.height > 0 ? region : Rect(0, 0, float(width()), float(height()));
}

// The region as fractions of the picture: x 64 and width 32 in a picture 256 wide give 0.25 and
// 0.125.
Rect Texture::uvRect() const {
    if (!(region.width > 0 && region.height > 0)) return Rect(0, 0, 1, 1);
    const auto across = float(width()), up = float(height());
    return Rect(region.x / across, region.y / up, region.width / across, region.height / up);
}

// Decodes at once instead of at first use, so that the result can tell whether the bytes made a
// picture.
bool Texture::load(std::string_view bytes) {
    object_->reset(Origin::Encoded, 0, 0);
    object_->encoded = bytes;
    object_->load();
    return !object_->isBroken();
}

// An empty bitmap becomes 1 by 1, so the size is never zero. Queued patches are dropped, since
// they belonged to the picture being replaced.
void Texture::setPixels(Bitmap pixels) {
    if (pixels.empty()) pixels = Bitmap(1, 1);
    if (object_->origin != Origin::Pixels) object_->reset(Origin::Pixels, 0, 0);
    object_->width = pixels.width();
    object_->height = pixels.height();
    object_->pixels = std::move(pixels);
    object_->blankChannels = 0;
    object_->patches.clear();
    object_->changed = true;
    object_->touch();
}

// Stores a size but no bitmap. While blankChannels is above 0, paste() queues patches instead of
// calling edit(). Any channel count but 1 becomes 4.
void Texture::setBlank(int width, int height, int channels) {
    object_->reset(Origin::Pixels, std::clamp(width, 1, Bitmap::maxSide), std::clamp(height, 1, Bitmap::maxSide));
    object_->blankChannels = channels == 1 ? 1 : 4;
    object_->keepsPixels = false;
}

bool Texture::isOpaque() const { return !atlas && object_->opaque && !object_->changed; }

// Unlike isOpaque(), this can answer while a change is pending, by judging the encoded file or the
// description. The verdict is cached per version, so touching the object makes it be judged anew.
// Pending pixels and video count as not opaque.
bool isKnownOpaque(const Texture& texture) {
    gl::TextureObject& object = gl::TextureObject::of(const_cast<Texture&>(texture));
    if (!object.changed) return object.opaque;
    if (object.judgedVersion != object.version) {
        object.judgedVersion = object.version;
        if (object.origin == Origin::Encoded) {
            object.judgedOpaque = isOpaqueFile(object.encoded);
        } else if (object.origin == Origin::Described) {
            const Texture& picture = object.owner;
            if (picture.hasFile()) {
                const Bytes file = picture.file();
                object.judgedOpaque = isOpaqueFile({reinterpret_cast<const char*>(file.data()), file.size()});
            } else {
                object.judgedOpaque = paintsOpaque(picture);
            }
        } else {
            object.judgedOpaque = false;
        }
    }
    return object.judgedOpaque;
}

// A frame with a side below 1 or above Bitmap::maxSide is ignored and the former picture stays.
// The object is reset only when the origin or size changes, so a running video keeps its object
// from frame to frame.
void Texture::setFrame(const YuvFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0 || std::max(frame.width, frame.height) > Bitmap::maxSide) return;
    gl::TextureObject& video = *object_;
    if (video.origin != Origin::Video || video.width != frame.width || video.height != frame.height)
        video.reset(Origin::Video, frame.width, frame.height);
    video.frame = frame;
    // With a keeper the frame's own planes are used and the copies released. Without one the
    // planes are copied, as the caller's memory may not outlast this call.
    if (frame.keeper) {
        for (Bitmap& plane : video.copiedPlanes) plane = {};
    } else {
        for (int index = 0; index < 3; ++index) {
            Bitmap& plane = video.copiedPlanes[index];
            // Chroma planes have half the size, rounded up: a frame 5 wide has chroma rows of 3.
            if (plane.empty())
                plane = index ? Bitmap::gray((frame.width + 1) / 2, (frame.height + 1) / 2)
                              : Bitmap::gray(frame.width, frame.height);
            // Copied row by row because the source stride can differ from the width; the copy is
            // packed, so its stride below is its width.
            for (int y = 0; y < plane.height(); ++y) {
                std::memcpy(plane.row(y), frame.planes[index] + ptrdiff_t(y) * frame.strides[index], plane.width());
            }
            video.frame.planes[index] = plane.data();
            video.frame.strides[index] = plane.width();
        }
    }
    video.yuvToRgb = YuvFrame::toRgb(frame.fullRange, frame.bt709);
    video.pixels = {};
    video.changed = video.planesChanged = true;
    video.touch();
}

void Texture::setSource(TextureSource* source, int width, int height) {
    // Must be worked out before the new source is stored, as it compares with the old one.
    // Removing a source, setting the same one again or having a render target leaves the picture
    // as it is.
    const bool keepsPicture = !source || source == object_->source || object_->origin == Origin::Target;
    object_->source = source;
    if (!keepsPicture) object_->reset(Origin::Pixels, std::max(width, 1), std::max(height, 1));
}

TextureSource* Texture::source() const { return object_->source; }

Bitmap Texture::pixels() {
    gl::TextureObject& object = gl::TextureObject::of(*this);
    object.refresh();
    return object.origin == Origin::Target ? object.owner.readBack() : object.load();
}

// The plain texture has nothing to read back; pixels() asks for this only when the origin is
// Target.
Bitmap Texture::readBack() { return {}; }

// Brings the pixels into CPU memory if they are not there, then marks them changed before the
// caller writes through the reference. Throws for a render texture.
Bitmap& Texture::edit() {
    gl::TextureObject& object = gl::TextureObject::of(*this);
    if (object.origin == Origin::Target) throw Fault("A render texture's pixels cannot be edited");
    if (object.origin != Origin::Pixels || object.pixels.empty()) object.owner.setPixels(pixels());
    object.changed = true;
    object.touch();
    object.keepsPixels = true;
    return object.pixels;
}

// Pixels that are on the GPU alone, or still blank, are not fetched or allocated for a paste: the
// part is queued as a patch. Otherwise it is written into the CPU bitmap.
void Texture::paste(const Bitmap& part, int x, int y) {
    gl::TextureObject& object = gl::TextureObject::of(*this);
    if (object.origin != Origin::Pixels || !(object.isOnGpuAlone() || object.blankChannels > 0)) {
        edit().paste(part, x, y);
    } else {
        object.patches.push_back({part, x, y});
        object.changed = true;
        object.touch();
    }
    // Comes last because edit() sets the flag to true.
    object.keepsPixels = false;
}

// Makes the same choice, but a queued patch takes over the bitmap's memory instead of copying it.
void Texture::paste(Bitmap&& part, int x, int y) {
    gl::TextureObject& object = gl::TextureObject::of(*this);
    if (object.origin != Origin::Pixels || !(object.isOnGpuAlone() || object.blankChannels > 0))
        return paste(std::as_const(part), x, y);
    object.patches.push_back({std::move(part), x, y});
    object.changed = true;
    object.touch();
    object.keepsPixels = false;
}

// For a render target each call reads the whole picture back, so take pixels() once when many are
// needed.
Color Texture::pixel(int x, int y) {
    gl::TextureObject& object = gl::TextureObject::of(*this);
    object.refresh();
    return object.origin == Origin::Target ? pixels().pixel(x, y) : object.load().pixel(x, y);
}

// Reads the active render texture, or the display if there is none. The area's coordinates are
// truncated to whole pixels, and alpha is made opaque before pasting. Throws if this texture is
// itself a render target.
void Texture::readScreen(Rect area, int x, int y) {
    const Shared<RenderTexture> active = RenderTexture::active();
    Bitmap part = (active ? active->pixels() : Display::screenshot())
                      .cropped(int(area.x), int(area.y), int(area.width), int(area.height));
    part.makeOpaque();
    edit().paste(part, x, y);
}

void Texture::repaint() { object_->reset(Origin::Described, 0, 0); }

// The budget and the switches below are static, so they apply to all textures.
void Texture::setBudget(size_t bytes) { gl::TextureObject::budget = bytes; }
void Texture::prepareMipmaps() {
    gl::TextureObject::mipmapsAhead = true;
    gl::TextureObject::cardsAhead = true;
}
size_t Texture::residentBytes() { return gl::TextureObject::resident; }

}  // namespace vq
