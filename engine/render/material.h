#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace vq {

namespace gl {
struct ShaderCode;
}

/// Places in a camera's drawing order. Above `lastOpaque`, things are drawn from far to near.
struct RenderQueue {
    static constexpr int background = 1000;
    static constexpr int opaque = 2000;
    static constexpr int cutout = 2450;
    static constexpr int lastOpaque = 2500;
    static constexpr int transparent = 3000;
    static constexpr int overlay = 4000;
};

/// Named numbers, vectors, colours and textures. Any name may be set; a shader reads those that it declares.
class PropertyBag {
public:
    struct Property {
        std::string name;
        Vec4 value;  ///< a number is in x
        Shared<Texture> texture;
        std::optional<Mat4> matrix;
    };

    const Property* find(std::string_view name) const;
    Property& operator[](std::string_view name);
    const std::vector<Property>& all() const { return properties_; }

private:
    std::vector<Property> properties_;
};

/// A short GLSL surface function with its render state; docs/engine/render.md describes the format.
/// Built in: "Standard", "Unlit", "Cutout", "Additive", "Sprites/Default", "UI/Default", "Panorama", "Skybox",
/// "Grayscale"; "Projector" with `Projector`.
class Shader {
public:
    Shader(std::string name, std::string_view source);
    ~Shader();

    /// A defined or built-in shader, else `shaders/NAME.glsl` of the running lesson or its frameworks, else empty.
    static Shared<Shader> find(std::string_view name);
    /// Makes a shader known to `find`. May be called before `main`; always returns true.
    static bool define(std::string_view name, std::string_view source);

    const std::string& name() const { return name_; }
    int passCount() const;
    gl::ShaderCode& code() const { return *code_; }

    /// Globals serve every material that lacks the property.
    static void setGlobal(std::string_view name, float value);
    static void setGlobal(std::string_view name, Vec4 value);
    static void setGlobal(std::string_view name, Color value);
    static void setGlobal(std::string_view name, const Mat4& value);
    static void setGlobal(std::string_view name, Shared<Texture> value);
    static PropertyBag& globals();

private:
    std::string name_;
    std::unique_ptr<gl::ShaderCode> code_;
};

/// A file of a lesson's or framework's `shaders/` folder.
class ShaderFile : public Asset {
public:
    const char* acceptedExtensions() const override { return ".glsl"; }

    VQ_EXPOSE(ShaderFile)
};

/// The properties of a `Material` that have names of their own in scene text.
class MaterialLook : public Asset {
public:
    Color color() const { return Color(valueOr("_Color", Color::white.vector())); }
    void setColor(Color color) { bag_["_Color"].value = color.vector(); }
    Shared<Texture> texture() const;
    void setTexture(Shared<Texture> texture) { bag_["_MainTex"].texture = texture; }
    Color emission() const { return Color(valueOr("_EmissionColor", Color::black.vector())); }
    void setEmission(Color color) { bag_["_EmissionColor"].value = color.vector(); }
    /// 0..1, both.
    float metallic() const { return valueOr("_Metallic", {}).x; }
    void setMetallic(float metallic) { bag_["_Metallic"].value.x = metallic; }
    float smoothness() const { return valueOr("_Glossiness", {0.4f, 0, 0, 0}).x; }
    void setSmoothness(float smoothness) { bag_["_Glossiness"].value.x = smoothness; }
    /// How often the picture repeats.
    Vec2 tiling() const { return valueOr("_MainTex_ST", {1, 1, 0, 0}).xyz().xy(); }
    void setTiling(Vec2 tiling);

    /// Any others, by name: numbers, flags, lists of numbers or colours. Setting adds to those that are there.
    Map<String, Value> properties() const;
    void setProperties(Map<String, Value> properties);
    Map<String, Shared<Texture>> textures() const;
    void setTextures(Map<String, Shared<Texture>> textures);

    const PropertyBag& bag() const { return bag_; }

protected:
    MaterialLook() = default;
    Vec4 valueOr(std::string_view name, Vec4 fallback) const;

    PropertyBag bag_;

    VQ_EXPOSE(MaterialLook, color, setColor, texture, setTexture, emission, setEmission, metallic, setMetallic,
              smoothness, setSmoothness, tiling, setTiling, properties, setProperties, textures, setTextures)
};

/// A shader and its properties. Besides those that it declares, every shader obeys:
/// "_Color", "_MainColor" and "_TintColor" (multiplied), "_MainTex", "_EmissionColor", "_Metallic", "_Glossiness",
/// "_Cutoff", "_Mode" (0 opaque, 1 cut out, 2 and 3 blended), "_SrcBlend" and "_DstBlend", "_ZWrite",
/// "_ZTest" (4 less or equal, 5 greater, 8 always) and "_Cull" (0 off, 1 front, 2 back).
/// Without "_Mode", a colour whose alpha is below 1 blends.
class Material : public MaterialLook {
public:
    Material() = default;
    /// An unknown name logs one line and draws as "Standard".
    explicit Material(std::string_view shaderName);
    explicit Material(Shared<Shader> shader);

    /// A copy with the same name.
    Shared<Material> copy() const;
    /// Takes all properties and keywords of `other`, and keeps the shader.
    void copyPropertiesFrom(const Material& other);

    /// The shader's name; "Standard" at first.
    String shader() const;
    /// Keeps the properties.
    void setShader(String name);
    Shader& program() const;

    using MaterialLook::setColor;
    using MaterialLook::setTexture;

    /// Whether the property was set or the shader declares it.
    bool has(std::string_view name) const;
    /// A property that was never set reads as the shader's default, else as zero.
    float getFloat(std::string_view name) const { return getVector(name).x; }
    int getInt(std::string_view name) const { return int(getFloat(name)); }
    Color getColor(std::string_view name) const;
    Vec4 getVector(std::string_view name) const;
    Shared<Texture> getTexture(std::string_view name) const;
    void setFloat(std::string_view name, float value) { setVector(name, Vec4(value, 0, 0, 0)); }
    void setInt(std::string_view name, int value) { setFloat(name, float(value)); }
    void setColor(std::string_view name, Color value);
    void setVector(std::string_view name, Vec4 value);
    void setMatrix(std::string_view name, const Mat4& value);
    void setTexture(std::string_view name, Shared<Texture> value);

    /// Tiling is kept in the vector "NAME_ST": scale in x and y, offset in z and w.
    Vec2 textureOffset(std::string_view name = "_MainTex") const;
    Vec2 textureScale(std::string_view name = "_MainTex") const;
    void setTextureOffset(Vec2 offset, std::string_view name = "_MainTex");
    void setTextureScale(Vec2 scale, std::string_view name = "_MainTex");

    /// A keyword is a number property, 1 or 0. "_EMISSION" turned off hides "_EmissionColor".
    bool hasKeyword(std::string_view name) const { return getFloat(name) != 0; }
    void setKeyword(std::string_view name, bool on) { setFloat(name, on ? 1 : 0); }

    /// See `RenderQueue`. Follows shader and blending until set; -1 makes it follow them again.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    bool writesDepth() const;

private:
    mutable Shared<Shader> program_;
    String shaderName_ = "Standard";
    int renderQueue_ = -1;

    VQ_EXPOSE(Material, shader, setShader, renderQueue, setRenderQueue, setFloat)
};

}  // namespace vq
