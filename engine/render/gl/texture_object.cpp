#include "engine/render/gl/texture_object.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/side_by_side.h"
#include "engine/render/gl/context.h"
#include "engine/render/quality.h"
#include "engine/render/stand_in/panorama.h"

namespace vq::gl {
namespace {

/// What a picture is cut down to while one frame shows more than the budget holds.
constexpr size_t squeezedBytes = 512 << 10;
constexpr int chequerSide = 64;
/// Threads that paint stand-ins together, this one among them; a few paint a screen of pictures in a fraction of the
/// time that one takes.
constexpr size_t mostPainters = 8;

/// Left to itself, the allocator gives each new thread an arena of its own, and what a painter leaves in it (a glyph
/// that its face keeps, a piece of a free page) holds that arena's pages for good: half a megabyte each. The painters
/// take little but whole pictures, so all threads share the one arena, which the frame reuses. The allocator reads
/// this before its first thread.
#if defined(__GLIBC__)
[[maybe_unused]] const bool oneArena = mallopt(M_ARENA_MAX, 1);
#endif

uint64_t frameNumber = 2;

/// Pixels let go since the allocator last gave free pages back. The pictures of a scrolled grid come and go in sizes
/// that the allocator's free lists rarely fit again, so that without this the process keeps growing by what was let go.
size_t releasedBytes = 0;
constexpr size_t releasedBytesToReturn = 4 << 20;

void returnFreePages() {
    if (releasedBytes < releasedBytesToReturn) return;
    releasedBytes = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Those that hold memory which they could give up. Never destroyed, as static textures leave it late.
std::unordered_set<TextureObject*>& evictable() {
    static auto* objects = new std::unordered_set<TextureObject*>;
    return *objects;
}

Bitmap chequerboard() {
    Bitmap board(chequerSide, chequerSide, Color(0.85f, 0.85f, 0.85f, 1));
    for (int y = 0; y < chequerSide; ++y) {
        for (int x = 0; x < chequerSide; ++x) {
            if ((x / 16 + y / 16) % 2) board.setPixel(x, y, Color(0.85f, 0.3f, 0.75f, 1));
        }
    }
    return board;
}

/// Gives clear pixels the colour of visible ones nearby, so that filtering draws no dark rim round a cut-out.
void spreadColors(Bitmap& picture) {
    const int width = picture.width(), height = picture.height();
    uint8_t* const bytes = picture.data();
    std::vector<int> reached;
    std::vector<bool> colored(size_t(width) * height);
    for (int at = 0; at < width * height; ++at) colored[at] = bytes[at * 4 + 3] > 0;
    const auto spreadFrom = [&](int at) {
        const int x = at % width;
        for (int next : {x > 0 ? at - 1 : at, x + 1 < width ? at + 1 : at, at - width, at + width}) {
            if (next < 0 || next >= width * height || colored[next]) continue;
            std::memcpy(bytes + next * 4, bytes + at * 4, 3);
            colored[next] = true;
            reached.push_back(next);
        }
    };
    for (int at = 0; at < width * height; ++at) {
        if (bytes[at * 4 + 3] > 0) spreadFrom(at);
    }
    for (size_t i = 0; i < reached.size(); ++i) spreadFrom(reached[i]);
}

/// The lowest alpha of any pixel; 255 for a picture without alpha. A few thousand pixels at a time, in a loop that the
/// compiler runs over several at once, until one is clear: a byte at a time, with a test at each, a panorama's 8
/// million pixels took some 11 ms of its upload, and now take 6.
uint8_t leastAlpha(const Bitmap& picture) {
    static_assert(std::endian::native == std::endian::little, "alpha is a pixel's last byte, its word's highest");
    if (picture.channels() != 4) return 255;
    const uint8_t* const data = picture.data();
    const size_t count = picture.byteCount() / 4;
    constexpr size_t run = 4096;
    uint32_t least = 255;
    for (size_t first = 0; first < count && least > 0; first += run) {
        const size_t end = std::min(first + run, count);
        for (size_t pixel = first; pixel < end; ++pixel) {
            uint32_t value;
            std::memcpy(&value, data + pixel * 4, 4);
            least = std::min(least, value >> 24);
        }
    }
    return uint8_t(least);
}

/// An empty picture sends no pixels, for storage of the size given.
void sendPixels(const Bitmap& picture, int width = 0, int height = 0) {
    const bool gray = picture.channels() == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, gray ? GL_R8 : GL_RGBA8, picture.empty() ? width : picture.width(),
                 picture.empty() ? height : picture.height(), 0, gray ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.empty() ? nullptr : picture.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, gray ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, gray ? GL_RED : GL_BLUE);
}

/// Binds `id`, making it first if it is 0. Returns whether it is new.
bool bindTexture(GLuint& id) {
    const bool isNew = id == 0;
    if (isNew) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    return isNew;
}

GLuint samplerFor(bool repeat, bool smooth, bool mipmaps) {
    static GLuint samplers[2][2][2] = {};
    GLuint& sampler = samplers[repeat][smooth][mipmaps];
    if (sampler) return sampler;
    glGenSamplers(1, &sampler);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = Context::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? mipFilter : filter);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler;
}

}  // namespace

TextureObject::~TextureObject() { reset(origin, 0, 0); }

TextureObject& TextureObject::of(Texture& texture) {
    Texture* holder = &texture;
    for (int depth = 0; holder->atlas && depth < 8; ++depth) holder = holder->atlas.pointer();
    return *holder->object_;
}

void TextureObject::beginFrame() {
    ++frameNumber;
    returnFreePages();
}

void TextureObject::readyMipmaps() {
    // The software driver makes its code for building mipmaps when first asked, apart for each side that is a power of
    // two or not, and for the first level and those after it. Small pictures of each kind ask for all: one whose width
    // is a power of two and whose height is not, such as a 64 × 56 button's, took some 120 ms of the capture that
    // first showed it.
    for (const auto [across, up] : {std::pair(4, 4), std::pair(5, 5), std::pair(4, 5), std::pair(5, 4)}) {
        GLuint id = 0;
        bindTexture(id);
        sendPixels(Bitmap(across, up));
        glGenerateMipmap(GL_TEXTURE_2D);
        glDeleteTextures(1, &id);
    }
}

void TextureObject::paintAhead(std::span<TextureObject* const> objects) {
    std::vector<TextureObject*> due;
    size_t bytes = 0;
    for (TextureObject* object : objects) {
        if (object->origin != Origin::Described || !object->changed || !object->pixels.empty() || object->source ||
            object->owner.hasFile() || std::ranges::find(due, object) != due.end())
            continue;
        object->measure();
        bytes += size_t(object->width) * object->height * 4;
        if (bytes > budget / 4) break;
        due.push_back(object);
    }
    if (due.size() < 2) return;

    // The pixels wait unaccounted until each is uploaded, as they would while painted one at a time.
    std::vector<Bitmap> painted(due.size());
    std::atomic<size_t> next = 0;
    const auto paintSome = [&] {
        for (size_t index; (index = next++) < due.size();) {
            try {
                painted[index] = due[index]->owner.paint();
            } catch (...) {
                // Painted again when bound, where its fault is reported as any other.
            }
        }
    };
    const size_t helpers =
        std::min({due.size(), size_t(std::max(std::thread::hardware_concurrency(), 1u)), mostPainters}) - 1;
    [[maybe_unused]] const size_t started = runSideBySide(helpers, paintSome);
    // What the helpers took and let go would otherwise stay with the allocator.
#if defined(__GLIBC__)
    if (started > 0) malloc_trim(0);
#endif
    for (size_t index = 0; index < due.size(); ++index) {
        if (painted[index].empty()) continue;
        due[index]->pixels = std::move(painted[index]);
        due[index]->width = due[index]->pixels.width();
        due[index]->height = due[index]->pixels.height();
    }
}

void TextureObject::refresh() {
    if (source) source->refresh(owner);
}

void TextureObject::reset(Origin newOrigin, int newWidth, int newHeight) {
    evict();
    origin = newOrigin;
    width = newWidth;
    height = newHeight;
    pixels = {};
    encoded = {};
    frame = {};
    for (Bitmap& plane : copiedPlanes) plane = {};
    patches.clear();
    blankChannels = 0;
    keepsPixels = true;
    keepsAllLevels_ = false;
    reportedBroken_ = false;
    account();
}

void TextureObject::evict() {
    if (Context::isAlive()) {
        const GLuint textures[] = {color_, depth_, planeIds_[0], planeIds_[1]};
        for (int slot = 0; slot < Context::slots; ++slot) Context::deleteFramebuffer(slot, framebuffers_[slot].name);
        glDeleteTextures(std::size(textures), textures);
    }
    color_ = depth_ = 0;
    baseLevel_ = 0;
    settled_ = false;
    std::ranges::fill(framebuffers_, Framebuffer());
    std::ranges::fill(planeIds_, 0);
    releasedBytes += uploadedBytes_;
    if (canRemake()) {
        releasedBytes += pixels.byteCount();
        pixels = {};
    }
    uploadedBytes_ = 0;
    changed = planesChanged = true;
    touch();
    account();
}

void TextureObject::account() {
    resident -= accountedBytes_;
    accountedBytes_ = canRemake() ? uploadedBytes_ + pixels.byteCount() : 0;
    resident += accountedBytes_;
    if (accountedBytes_ > 0) {
        evictable().insert(this);
    } else {
        evictable().erase(this);
    }
}

bool TextureObject::makeRoom(size_t bytes, uint64_t usedBefore) {
    // Before any picture that may be shown: a panorama's scenery is kept only to paint the next spot of its place.
    if (resident + bytes > budget) forgetPanoramaScenery();
    while (resident + bytes > budget) {
        const auto oldest = std::ranges::min_element(evictable(), {}, &TextureObject::lastUse_);
        if (oldest == evictable().end()) return true;  // a single picture may be as big as it likes
        if ((*oldest)->lastUse_ >= usedBefore) return false;
        (*oldest)->evict();
    }
    return true;
}

std::string TextureObject::fileContent() const {
    if (origin == Origin::Encoded) return encoded;
    const Bytes file = owner.file();
    return std::string(file.begin(), file.end());
}

void TextureObject::measure() {
    if (width > 0) return;
    if (origin == Origin::Described && !owner.hasFile()) {
        width = std::clamp(int(owner.paintedSize().x), 1, Bitmap::maxSide);
        height = std::clamp(int(owner.paintedSize().y), 1, Bitmap::maxSide);
    } else if (!Bitmap::measure(fileContent(), width, height)) {
        width = height = chequerSide;
    }
}

Bitmap TextureObject::remake() {
    if (origin == Origin::Described && !owner.hasFile()) return owner.paint();
    std::string problem;
    Bitmap picture = Bitmap::decode(fileContent(), &problem);
    if (!picture.empty()) return picture;
    if (!reportedBroken_) logError("Picture \"{0}\" cannot be read: {1}", owner.name(), problem);
    reportedBroken_ = true;
    return chequerboard();
}

Bitmap TextureObject::convertPlanes() const {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* const rows[3] = {frame.planes[0] + ptrdiff_t(y) * frame.strides[0],
                                            frame.planes[1] + ptrdiff_t(y / 2) * frame.strides[1],
                                            frame.planes[2] + ptrdiff_t(y / 2) * frame.strides[2]};
            const Vec3 yuv(rows[0][x], rows[1][x / 2], rows[2][x / 2]);
            const Vec3 rgb = yuvToRgb.transformPoint(yuv / 255);
            picture.setPixel(x, height - 1 - y, Color(rgb.x, rgb.y, rgb.z, 1));
        }
    }
    return picture;
}

const Bitmap& TextureObject::load() {
    if (isOnGpuAlone() && Context::isAlive()) pixels = readUploaded();
    if (!pixels.empty()) return pixels;
    if (origin == Origin::Pixels && blankChannels > 0) {
        pixels = std::exchange(blankChannels, 0) == 1 ? Bitmap::gray(width, height) : Bitmap(width, height);
        for (const Patch& patch : patches) pixels.paste(patch.part, patch.x, patch.y);
        patches.clear();
    }
    if (canRemake()) {
        // Before it is made, because decoding takes as much again for a moment.
        measure();
        lastUse_ = frameNumber;
        makeRoom(size_t(width) * height * 4, isDrawing ? frameNumber : frameNumber + 1);
        pixels = remake();
    }
    if (origin == Origin::Video) pixels = convertPlanes();
    if (pixels.empty()) pixels = Bitmap(width > 0 ? width : 1, height > 0 ? height : 1, Color(0, 0, 0, 1));
    width = pixels.width();
    height = pixels.height();
    account();
    return pixels;
}

void TextureObject::upload() {
    if (isOnGpuAlone()) return uploadPatches();
    hasMipmaps_ = changed = squeezed_ = opaque = false;
    madeLevel_ = firstKept_ = 0;
    if (origin == Origin::Target) {
        bindTexture(color_);
        // Clear at first. The software driver clears the storage that it makes: a picture of zeroes sent to it was a
        // pass over some megabytes for nothing and a copy of them (the screen's, some 3 ms of a lesson's first
        // capture).
        if (!Context::isSoftware()) return sendPixels(Bitmap(width, height));
        return sendPixels(Bitmap(), width, height);
    }
    load();
    Bitmap reduced;
    int halvings = 0;
    if (canRemake()) {
        reduced = std::exchange(pixels, {});
        account();
        squeezed_ = !makeRoom(reduced.byteCount(), frameNumber);
        halvings = std::clamp(Quality::textureLimit, 0, 8);
        while (squeezed_ && (reduced.byteCount() >> 2 * halvings) > squeezedBytes) ++halvings;
        squeezed_ = squeezed_ && halvings > Quality::textureLimit;
    }
    while ((std::max(width, height) >> halvings) > Context::maxTextureSize()) ++halvings;
    if (halvings > 0) {
        reduced = (reduced.empty() ? pixels : reduced)
                      .resized(std::max(width >> halvings, 1), std::max(height >> halvings, 1));
    }
    const uint8_t least = leastAlpha(reduced.empty() ? pixels : reduced);
    if (!reduced.empty() && least == 0) spreadColors(reduced);
    opaque = least == 255;

    const Bitmap& picture = reduced.empty() ? pixels : reduced;
    if (std::exchange(settled_, false)) dropColor();
    bindTexture(color_);
    sendPixels(picture);
    uploadedWidth_ = picture.width();
    uploadedHeight_ = picture.height();
    uploadedBytes_ = picture.byteCount();
    uploadedGray_ = picture.channels() == 1;
    if (origin == Origin::Pixels && !keepsPixels && halvings == 0) {
        releasedBytes += pixels.byteCount();
        pixels = {};
    }
    account();
}

void TextureObject::uploadPatches() {
    bindTexture(color_);
    for (const Patch& patch : patches) {
        const int left = std::max(patch.x, 0), right = std::min(patch.x + patch.part.width(), width);
        const int bottom = std::max(patch.y, 0), top = std::min(patch.y + patch.part.height(), height);
        if (left >= right || bottom >= top) continue;
        Bitmap piece = uploadedGray_ ? Bitmap::gray(right - left, top - bottom) : Bitmap(right - left, top - bottom);
        piece.paste(patch.part, patch.x - left, patch.y - bottom);
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, piece.width(), piece.height(), uploadedGray_ ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, piece.data());
        opaque = opaque && leastAlpha(piece) == 255;
    }
    patches.clear();
    changed = false;
    madeLevel_ = 0;
    if (std::exchange(hasMipmaps_, false)) uploadedBytes_ = size_t(width) * height * (uploadedGray_ ? 1 : 4);
}

Bitmap TextureObject::readUploaded() {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    if (baseLevel_ != 0) {
        glBindTexture(GL_TEXTURE_2D, color_);
        startAt(0);
    }
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    Bitmap read(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &reader);
    if (uploadedGray_) {
        Bitmap gray = Bitmap::gray(width, height);
        for (size_t at = 0; at < gray.byteCount(); ++at) gray.data()[at] = read.data()[at * 4];
        read = std::move(gray);
    }
    for (const Patch& patch : patches) read.paste(patch.part, patch.x, patch.y);
    patches.clear();
    return read;
}

void TextureObject::bind(int unit, Sampling sampling) {
    const bool repeat = sampling.repeat && owner.repeat;
    if (origin == Origin::Video && sampling.takesYuv) return bindPlanes(unit, samplerFor(repeat, owner.smooth, false));

    // A squeezed picture gets its size back once that pushes out nothing that is being shown.
    const bool firstUse = std::exchange(lastUse_, frameNumber) != frameNumber;
    if (squeezed_ && firstUse && makeRoom(size_t(width) * height * 4, frameNumber - 1)) evict();

    glActiveTexture(GL_TEXTURE0 + unit);
    const bool mipmaps = ready(sampling, false);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Where every pixel of the draw samples one level, that level alone is sampled, without mipmaps: the software
    // driver then works out no level of detail for each block of pixels, for the same colours.
    const int level = mipmaps && sampling.slopes && Context::isSoftware() ? onlyLevel(*sampling.slopes) : -1;
    startAt(std::max(level, 0) - firstKept_);
    glBindSampler(unit, samplerFor(repeat, owner.smooth, mipmaps && level < 0));
}

bool TextureObject::ready(Sampling sampling, bool beforeDrawing) {
    if (changed) upload();
    // Pictures that may change every frame go without mipmaps.
    const bool mipmaps =
        sampling.mipmaps && owner.smooth && origin != Origin::Target && origin != Origin::Video && !source;
    // Where every pixel of the draw takes the first level, as a text's picture seen at its size does, it is sampled
    // alone, and the others are made when a draw first needs them: on the software driver they cost as much as the
    // draw, 15 ms and more for a large picture. Where it takes one level further down and the levels are read back
    // at once, they are made only down to that one: the driver makes each level from the one before, waiting for
    // it, so that a thumbnail's nine levels took 2 to 9 ms where one took under one. The rest are made later from
    // the last one, as they would have been made from it.
    const auto onlyLevelSampled = [&] {
        return sampling.slopes && Context::isSoftware() ? onlyLevel(*sampling.slopes) : -1;
    };
    int only = onlyLevelSampled();
    // A picture that kept only its smaller levels is made whole again for a draw that needs a larger one, and from
    // then on keeps all that it makes.
    if (firstKept_ > 0 && (!mipmaps || only < firstKept_)) {
        keepsAllLevels_ = true;
        evict();
        upload();
        only = onlyLevelSampled();
        remadeInFrame_ = frameNumber;
    }
    const bool settles = Context::isSoftware() && !uploadedGray_ && (beforeDrawing || canRemake());
    const int lastLevel = std::bit_width(unsigned(std::max({uploadedWidth_, uploadedHeight_, 1}))) - 1;
    const int needed = only == 0 || (only > 0 && settles) ? only : lastLevel;
    if (mipmaps && needed > madeLevel_) {
        glBindTexture(GL_TEXTURE_2D, color_);
        if (!hasMipmaps_) makeRoom(canRemake() ? uploadedBytes_ / 3 : 0, frameNumber);
        const int keptFrom = canRemake() && !keepsAllLevels_ ? std::max(only, 0) : 0;
        // Where both sides are powers of two, the levels that it settles are made here, as the driver makes them.
        if (settles && std::has_single_bit(unsigned(uploadedWidth_)) &&
            std::has_single_bit(unsigned(uploadedHeight_))) {
            settleMipmaps(false, keptFrom, needed);
        } else {
            startAt(madeLevel_ - firstKept_);  // the levels are made from the last one made
            // Only on a texture that is let go below: the driver loses levels made so if that limit is lifted again.
            if (needed < lastLevel) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, needed - firstKept_);
            glGenerateMipmap(GL_TEXTURE_2D);
            madeLevel_ = needed;
            // Before a capture's drawing every picture is settled, once the driver has written its levels. A live
            // frame, whose draws are queued, does not wait for them there: it settles pictures from a file or a
            // stand-in at once, and shows the driver's own levels of a picture that code paints.
            // One made whole again in this frame for a larger draw waits as a capture does: the frame's smaller
            // draws of it, queued before, would otherwise read its new levels unwritten, and show black from then on.
            if (settles) settleMipmaps(beforeDrawing || remadeInFrame_ == frameNumber, keptFrom);
        }
        if (!std::exchange(hasMipmaps_, true)) {
            uploadedBytes_ += uploadedBytes_ / 3;
            account();
        }
    }
    return mipmaps;
}

void TextureObject::dropColor() {
    // A frame buffer drawing into the colour would go on drawing into the texture let go.
    for (int slot = 0; slot < Context::slots; ++slot) Context::deleteFramebuffer(slot, framebuffers_[slot].name);
    std::ranges::fill(framebuffers_, Framebuffer());
    glDeleteTextures(1, &color_);
    color_ = 0;
    baseLevel_ = 0;
}

void TextureObject::settleMipmaps(bool waits, int keptFrom, int halvedTo) {
    // The software driver draws the levels into the texture, and a texture once drawn into has every frame that
    // samples it wait for what was drawn before (5 to 15 ms of a frame of a grid of thumbnails, and 7 to 35 ms of a
    // capture that shows a chart or a text that code paints). The levels are read back and uploaded into a texture of
    // their own, as pictures are; what is pasted later goes into its first level, and the levels are made again.
    if (uploadedWidth_ <= 0 || uploadedHeight_ <= 0) return;
    // GL orders the reads below after the build, but with draws queued before it the driver let them read levels
    // that its threads had not written yet, and a painted picture then showed black where it was seen smaller (the
    // paint test, most runs). Waiting for the build does.
    if (waits) glFinish();
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    // Those made so far, from the first to be kept, or the last made if that is before it; then those halved.
    const int first = std::max(keptFrom, firstKept_);
    std::vector<Bitmap> levels;
    const int readFrom = std::min(first, madeLevel_);
    for (int level = readFrom; level <= madeLevel_; ++level) {
        const int across = std::max(uploadedWidth_ >> level, 1), up = std::max(uploadedHeight_ >> level, 1);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, level - firstKept_);
        Bitmap& read = levels.emplace_back(Bitmap::unset(across, up));  // the driver writes every byte
        glReadPixels(0, 0, across, up, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &reader);
    for (; madeLevel_ < halvedTo; ++madeLevel_) levels.push_back(halved(levels.back()));
    levels.erase(levels.begin(), levels.begin() + (first - readFrom));
    dropColor();
    bindTexture(color_);
    // In storage made once for all levels from the first kept, which an upload of new pixels makes anew.
    const int across = std::max(uploadedWidth_ >> first, 1), up = std::max(uploadedHeight_ >> first, 1);
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(std::bit_width(unsigned(std::max(across, up)))), GL_RGBA8, across, up);
    for (int level = first; level <= madeLevel_; ++level) {
        const Bitmap& pixels = levels[size_t(level - first)];
        glTexSubImage2D(GL_TEXTURE_2D, level - first, 0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    firstKept_ = first;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
    settled_ = true;
    // The first texture's levels, and the copies read back, are let go.
    releasedBytes += 2 * (uploadedBytes_ + uploadedBytes_ / 3);
}

Bitmap TextureObject::halved(const Bitmap& level) {
    const int width = level.width(), height = level.height();
    Bitmap half = Bitmap::unset(std::max(width / 2, 1), std::max(height / 2, 1));
    const size_t stride = size_t(width) * 4;
    // A side of one pixel is not halved: its pixel is each pair's two.
    const size_t right = width > 1 ? 4 : 0, up = height > 1 ? stride : 0;
    const uint8_t* const from = level.data();
    uint8_t* to = half.data();
    for (int y = 0; y < half.height(); ++y) {
        const uint8_t* row = from + size_t(y) * (height > 1 ? 2 : 1) * stride;
        for (int x = 0; x < half.width(); ++x, row += 2 * right) {
            for (size_t channel = 0; channel < 4; ++channel, ++to) {
                const uint8_t* const corner = row + channel;
                const unsigned below = (unsigned(corner[0]) + corner[right] + 1) >> 1;
                const unsigned above = (unsigned(corner[up]) + corner[up + right] + 1) >> 1;
                *to = uint8_t((below + above + 1) >> 1);
            }
        }
    }
    return half;
}

int TextureObject::onlyLevel(const std::vector<Vec4>& slopes) const {
    // The software driver takes the level nearest to the level of detail, the log2 of the most texels that one pixel
    // step crosses, which it measures along the texture's axes or across them: the level must be the same both
    // ways, in every triangle, and far enough from where it would round the other way that no rounding matters.
    constexpr float margin = 0.05f;
    if (uploadedWidth_ <= 0 || uploadedHeight_ <= 0) return -1;
    const int last = std::bit_width(unsigned(std::max({uploadedWidth_, uploadedHeight_, 1}))) - 1;
    int level = -1;
    for (const Vec4& slope : slopes) {
        const float across[] = {slope.x * float(uploadedWidth_), slope.y * float(uploadedHeight_)};
        const float up[] = {slope.z * float(uploadedWidth_), slope.w * float(uploadedHeight_)};
        const float alongAxes = std::max({std::abs(across[0]), std::abs(across[1]), std::abs(up[0]), std::abs(up[1])});
        const float diagonal = std::max(std::hypot(across[0], across[1]), std::hypot(up[0], up[1]));
        for (const float detail : {std::log2(alongAxes), std::log2(diagonal)}) {
            if (std::isnan(detail)) return -1;
            int nearest = 0;
            if (detail > 0.5f - margin) {
                const float steps = detail - 0.5f;
                if (steps - std::floor(steps) < margin || std::ceil(steps) - steps < margin) return -1;
                nearest = int(std::ceil(steps));
            }
            nearest = std::min(nearest, last);
            if (level >= 0 && nearest != level) return -1;
            level = nearest;
        }
    }
    return level;
}

void TextureObject::startAt(int level) {
    if (level == baseLevel_) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
    baseLevel_ = level;
}

void TextureObject::bindPlanes(int unit, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool freshGrey = bindTexture(planeIds_[0]);
    if (freshGrey || planesChanged) {
        // Its rows are read where the decoder left them, padding and all.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, frame.strides[0]);
        if (freshGrey)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, frame.planes[0]);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, frame.planes[0]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    glBindSampler(unit, sampler);

    // The two colour planes are one texture of pairs, which the shader reads in one fetch. They are paired a band of
    // rows at a time, as the upload copies them.
    const int across = (width + 1) / 2, up = (height + 1) / 2;
    glActiveTexture(GL_TEXTURE0 + unit + 1);
    if (bindTexture(planeIds_[1])) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, across, up, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
        planesChanged = true;
    }
    if (planesChanged) {
        constexpr int bandRows = 32;
        static std::vector<uint8_t> band;
        band.resize(size_t(across) * bandRows * 2);
        for (int top = 0; top < up; top += bandRows) {
            const int rows = std::min(bandRows, up - top);
            for (int y = 0; y < rows; ++y) {
                const uint8_t* u = frame.planes[1] + ptrdiff_t(top + y) * frame.strides[1];
                const uint8_t* v = frame.planes[2] + ptrdiff_t(top + y) * frame.strides[2];
                uint8_t* pairs = band.data() + size_t(y) * across * 2;
                for (int x = 0; x < across; ++x) {
                    pairs[2 * x] = u[x];
                    pairs[2 * x + 1] = v[x];
                }
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, across, rows, GL_RG, GL_UNSIGNED_BYTE, band.data());
        }
    }
    glBindSampler(unit + 1, sampler);
    planesChanged = false;
}

GLuint TextureObject::framebuffer(bool withDepth) {
    Framebuffer& framebuffer = framebuffers_[Context::slot()];
    if (!framebuffer.name) {
        if (changed) upload();
        glGenFramebuffers(1, &framebuffer.name);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    if (withDepth && !depth_) {
        bindTexture(depth_);
        const std::vector<GLuint> farthest(size_t(width) * height, 0xffffff00);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     farthest.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    if (depth_ && !framebuffer.withDepth) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        framebuffer.withDepth = true;
    }
    return framebuffer.name;
}

}  // namespace vq::gl
