#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/material.h"

namespace vq::gl {

/// What a program is compiled with, so that no pixel pays for what it does not use.
enum Feature : unsigned {
    Textured = 1 << 0,
    Yuv = 1 << 1,
    Coverage = 1 << 2,
    Distance = 1 << 3,
    Rounded = 1 << 4,
    Cutout = 1 << 5,
    Lit = 1 << 6,
    Lamps = 1 << 7,
    Shadowed = 1 << 8,
    Fogged = 1 << 9,
    Instanced = 1 << 10,  ///< places and tints come with each copy; only for shaders without code of their own
    /// With `Yuv`, how the video's colours are stored. The conversion is written into the code: the software driver
    /// reads a uniform for every block of pixels, which took a quarter of the time of a 4K video on a sphere.
    YuvFullRange = 1 << 11,
    YuvBt709 = 1 << 12,
    /// A video or an opaque picture alone, such as a 360 photo: white vertices and tint, no glow, no shader code of its
    /// own. Each of those is a uniform or an input that the software driver reads for every block of pixels, to
    /// multiply by one or add zero, and the picture's alpha comes out as 1 all the same.
    PlainPicture = 1 << 13,
    /// A list's shapes in white tint, without glow or shader code of their own: their colours already lie between 0
    /// and 1, and a solid's alpha is already 1, so that neither tint, glow nor the solid's least alpha is read.
    PlainList = 1 << 14,
    /// With `Rounded`: some shape has a border or a blur. Without either the code for both is left out.
    Edged = 1 << 15,
    /// With `PlainList`: every vertex of a rounded picture's list is white, flat on the screen, where each pixel gets
    /// exactly that white from them, so that the colour is not read either; the software driver weighed it up for
    /// every pixel.
    WhiteList = 1 << 16,
    /// A mesh without colours of its own, whose vertices are all white: no colour goes from vertex to pixel, as the
    /// software driver sets up four more numbers for every triangle and works them out again for every block of pixels.
    WhiteVertices = 1 << 17,
    /// With `Lit`: a material that is not metallic at all, whose shader has no surface code that could make it so. Its
    /// light leaves out each mix by the metalness, as it takes the first of the two anyway, which the software driver
    /// worked out for every block of pixels.
    NonMetallic = 1 << 18,
};

/// How one pass meets the frame buffer.
struct RenderState {
    enum class Stencil { Off, Mark, Outside, Inside, Once };

    GLenum sourceBlend = GL_ONE;
    GLenum destinationBlend = GL_ZERO;
    GLenum depthTest = GL_LEQUAL;
    bool depthWrite = true;
    bool colorWrite = true;
    GLenum cull = GL_BACK;  ///< GL_NONE draws both sides
    Stencil stencil = Stencil::Off;
    float cutoff = 0;

    bool blends() const { return sourceBlend != GL_ONE || destinationBlend != GL_ZERO; }
    bool operator==(const RenderState&) const = default;
};

/// A linked program and where its uniforms are.
struct Program {
    enum Slot {
        ToWorld,
        NormalToWorld,
        WorldToClip,
        WorldToShadow,
        CameraPosition,
        Viewport,
        Clip,
        Clock,
        Tint,
        Tiling,
        Shadow,
        Emission,
        Finish,
        Field,
        Ambient,
        ToSun,
        SunColor,
        LampCount,
        LampData,
        FogColor,
        Fog,
        SlotCount
    };
    enum Unit { MainUnit, ChromaUnit, ShadowUnit, FirstFreeUnit };
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
        int unit;  ///< of a sampler
    };

    GLuint id = 0;
    std::array<GLint, SlotCount> slots;
    std::vector<Uniform> properties;
    uint64_t viewStamp = 0;  ///< the view whose uniforms it holds
};

/// A shader's text, taken apart, and the programs made from it.
struct ShaderCode {
    ShaderCode(std::string name, std::string_view source);
    ~ShaderCode();

    RenderState state(const Material& material, int pass) const;
    int renderQueue(const Material& material) const;
    /// Null if the shader does not compile, which is logged once. Each context has programs of its own, whose uniforms
    /// it sets as it pleases.
    Program* program(unsigned features, int pass);

    /// Whether its own code reads the main texture other than through `mainTexture()`.
    bool samplesMainTexture = false;
    bool hasSurface = false;
    bool movesVertices = false;
    bool lit = true;
    bool fogged = true;
    bool mipmaps = true;
    PropertyBag defaults;

    int passCount() const { return int(passes_.size()); }

private:
    /// A number, or the property that gives it.
    struct Option {
        std::string key;
        float number = 0;
        std::string property;
    };

    void readPragma(std::string_view words, std::vector<Option>& options);
    void readUniform(const std::string& line);
    Program link(unsigned features, int pass);

    std::string name_;
    std::string uniforms_;
    std::string vertexCode_;
    std::string fragmentCode_;
    std::vector<std::vector<Option>> passes_;
    int queue_ = -1;
    std::atomic<bool> broken_ = false;
    std::map<std::pair<unsigned, int>, Program> programs_[Context::slots];
};

/// The product of the colour properties that every shader obeys.
Color tintOf(const Material& material);

}  // namespace vq::gl
