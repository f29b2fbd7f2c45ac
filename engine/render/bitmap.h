#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace vq {

/// Pixels in main memory: 8 bits a channel, straight (not premultiplied) alpha, **bottom row first**, no padding.
class Bitmap {
public:
    static constexpr int maxSide = 16384;
    /// A picture file of more pixels is refused from its header, before anything is decoded: 256 MiB of pixels, as
    /// much as a handheld gives one picture (a 360 photo of 8192 × 4096 takes half).
    static constexpr int64_t maxPixels = int64_t(8192) * 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color(0, 0, 0, 0));
    // Made where the engine is built with optimisation: the bytes' allocator is not the standard one, so code built
    // without it would let go of a picture one byte at a time.
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();
    /// One channel, all zero: coverage or distance, as in a glyph atlas.
    static Bitmap gray(int width, int height);
    /// Four channels whose bytes are left as the memory held them, for a reader that writes every one, as a read of
    /// the screen does.
    static Bitmap unset(int width, int height);

    /// Reads a PNG or JPEG file's bytes. Empty if they are broken; `error` then says why.
    static Bitmap decode(std::string_view bytes, std::string* error = nullptr);
    static Bitmap decode(const Bytes& bytes, std::string* error = nullptr) { return decode(view(bytes), error); }
    /// Reads the size from the file's header alone; false unless it is a PNG or JPEG file of a usable size.
    static bool measure(std::string_view bytes, int& width, int& height);
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 75) const;

    bool empty() const { return bytes_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }  ///< 4 (RGBA) or 1
    size_t byteCount() const { return bytes_.size(); }
    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    uint8_t* row(int y) { return data() + size_t(y) * width_ * channels_; }
    const uint8_t* row(int y) const { return data() + size_t(y) * width_ * channels_; }

    /// A point outside gives the nearest edge pixel.
    Color pixel(int x, int y) const;
    /// A point outside is ignored.
    void setPixel(int x, int y, Color color);
    /// Lays `color` over the pixel by its alpha.
    void blendPixel(int x, int y, Color color);
    void fill(Color color);
    /// Copies `source` so that its bottom left corner lies at (x, y). What falls outside is cut.
    void paste(const Bitmap& source, int x, int y);
    void flipVertically();
    void makeOpaque();

    /// What lies outside this bitmap comes out as zero.
    Bitmap cropped(int x, int y, int width, int height) const;
    Bitmap resized(int width, int height) const;

private:
    friend class Texture;

    Bitmap(int width, int height, int channels);
    static Bitmap unset(int width, int height, int channels);
    static std::string_view view(const Bytes& bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    int width_ = 0;
    int height_ = 0;
    /// Leaves a byte that is made without a value unset. One that is `zeroed` takes its bytes zeroed from the system,
    /// which hands fresh pages over untouched until they are written: a picture that starts clear and is painted
    /// later, or only in part, is not written over twice (a 360 photo is 32 MB). Its copies are not zeroed.
    struct Unset {
        using value_type = uint8_t;
        using is_always_equal = std::true_type;
        using propagate_on_container_move_assignment = std::true_type;
        template <class>
        struct rebind {
            using other = Unset;
        };
        bool zeroed = false;
        uint8_t* allocate(size_t count) {
            void* bytes = zeroed ? std::calloc(count, 1) : std::malloc(count);
            if (!bytes && count > 0) throw std::bad_alloc();
            return static_cast<uint8_t*>(bytes);
        }
        void deallocate(uint8_t* bytes, size_t) { std::free(bytes); }
        Unset select_on_container_copy_construction() const { return {}; }
        void construct(uint8_t* at) noexcept { ::new (static_cast<void*>(at)) uint8_t; }
        template <class Value>
        void construct(uint8_t* at, Value&& value) noexcept {
            ::new (static_cast<void*>(at)) uint8_t(std::forward<Value>(value));
        }
        bool operator==(const Unset&) const { return true; }
    };

    int channels_ = 4;
    std::vector<uint8_t, Unset> bytes_;
};

}  // namespace vq
