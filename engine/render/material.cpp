/*
 * Turns shader names into shared shader objects and keeps the named values that materials and
 * globals hold for them. A write goes into a property bag, which makes the entry if the name is
 * new; a vector read from a material looks in its bag, then in the shader's defaults, and ends at
 * zero. The shader is looked up late, when a material first needs its code, and is then kept until
 * another name is set. A shader must therefore be defined before a material that names it is first
 * used, since a failed lookup settles on "Standard".
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/gl/glsl.h"
#include "engine/render/gl/shader_code.h"
#include "engine/scene/assets.h"

namespace vq {
namespace {

// The map is made at the first call, because `define` may run before `main`, when a plain global
// might not be constructed yet. The transparent comparison lets `find` take a string_view without
// building a string.
std::map<std::string, std::string, std::less<>>& definedShaders() {
    static std::map<std::string, std::string, std::less<>> sources;
    return sources;
}

// The first source that knows the name wins: a defined text hides a built-in one, which in turn
// hides a file.
std::optional<std::string> shaderSource(std::string_view name) {
    if (const auto defined = definedShaders().find(name); defined != definedShaders().end()) return defined->second;
    if (const char* builtIn = gl::Glsl::builtIn(name)) return builtIn;
    const Shared<ShaderFile> file = Assets::find<ShaderFile>(name);
    if (!file) return std::nullopt;
    const Bytes text = file->file();
    return std::string(text.begin(), text.end());
}

std::string tilingName(std::string_view texture) { return std::string(texture) + "_ST"; }

// Reads only what was set in the bag, not a shader's defaults. Without an entry the scale is (1,
// 1) and the offset (0, 0).
Vec4 tilingOf(const PropertyBag& bag, std::string_view texture) {
    const PropertyBag::Property* tiling = bag.find(tilingName(texture));
    return tiling ? tiling->value : Vec4(1, 1, 0, 0);
}

// Text is read as a colour and can fill all four components, while a flag or a number fills x
// alone: true gives (1, 0, 0, 0).
Vec4 propertyValue(const Value& value) {
    if (value.isText()) return fromValue<Color>(value).vector();
    if (value.isBool()) return Vec4(value.asBool(), 0, 0, 0);
    return value.isNumber() ? Vec4(value.asFloat(), 0, 0, 0) : value.asVector(Vec4(0, 0, 0, 1));
}

}  // namespace

// The pointer leads into the vector, so it holds only until a new name is added, which may move
// the entries.
const PropertyBag::Property* PropertyBag::find(std::string_view name) const {
    for (const Property& property : properties_) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

// Even a mere read through this operator adds a missing name, so lookups use `find`. The returned
// reference also ends when another name is added.
PropertyBag::Property& PropertyBag::operator[](std::string_view name) {
    if (const Property* found = find(name)) return const_cast<Property&>(*found);
    properties_.emplace_back().name = name;
    return properties_.back();
}

Shader::Shader(std::string name, std::string_view source)
    : name_(name), code_(std::make_unique<gl::ShaderCode>(name, source)) {}

Shader::~Shader() = default;

Shared<Shader> Shader::find(std::string_view name) {
    // Two lessons may each have a shader of this name, so the text is part of the key.
    static std::map<std::pair<std::string, std::string>, Shared<Shader>> made;
    // The text is fetched anew at each call, so a name that was defined again with other text
    // gives a new shader, while materials that hold the old one keep it.
    const std::optional<std::string> source = shaderSource(name);
    if (!source) return {};
    // The map holds a reference of its own, so a shader outlives the last material that uses it.
    Shared<Shader>& shader = made[{std::string(name), *source}];
    if (!shader) shader = make<Shader>(std::string(name), *source);
    return shader;
}

bool Shader::define(std::string_view name, std::string_view source) {
    definedShaders()[std::string(name)] = source;
    return true;
}

int Shader::passCount() const { return code_->passCount(); }

PropertyBag& Shader::globals() {
    static PropertyBag bag;
    return bag;
}

void Shader::setGlobal(std::string_view name, float value) { setGlobal(name, Vec4(value, 0, 0, 0)); }
// The number and colour overloads end here. Vector, matrix and texture are separate fields of one
// entry, so setting one leaves the others as they were.
void Shader::setGlobal(std::string_view name, Vec4 value) { globals()[name].value = value; }
void Shader::setGlobal(std::string_view name, Color value) { setGlobal(name, value.vector()); }
void Shader::setGlobal(std::string_view name, const Mat4& value) { globals()[name].matrix = value; }
void Shader::setGlobal(std::string_view name, Shared<Texture> value) { globals()[name].texture = value; }

Vec4 MaterialLook::valueOr(std::string_view name, Vec4 fallback) const {
    const PropertyBag::Property* property = bag_.find(name);
    return property ? property->value : fallback;
}

Shared<Texture> MaterialLook::texture() const {
    const PropertyBag::Property* property = bag_.find("_MainTex");
    return property ? property->texture : Shared<Texture>();
}

void MaterialLook::setTiling(Vec2 tiling) {
    const Vec4 before = tilingOf(bag_, "_MainTex");
    // The offset shares this vector and is carried over: tiling (2, 3) set over (1, 1, 0.5, 0)
    // gives (2, 3, 0.5, 0).
    bag_["_MainTex_ST"].value = Vec4(tiling.x, tiling.y, before.z, before.w);
}

Map<String, Value> MaterialLook::properties() const {
    Map<String, Value> result;
    // Each entry is listed, even one made for a texture or matrix, and a plain number comes back
    // as four components.
    for (const PropertyBag::Property& property : bag_.all())
        result.set(property.name, Value::vector(property.value, 4));
    return result;
}

void MaterialLook::setProperties(Map<String, Value> properties) {
    for (const auto& [name, value] : properties) bag_[name].value = propertyValue(value);
}

Map<String, Shared<Texture>> MaterialLook::textures() const {
    Map<String, Shared<Texture>> result;
    for (const PropertyBag::Property& property : bag_.all()) {
        if (property.texture) result.set(property.name, property.texture);
    }
    return result;
}

void MaterialLook::setTextures(Map<String, Shared<Texture>> textures) {
    for (const auto& [name, texture] : textures) bag_[name].texture = texture;
}

Material::Material(std::string_view shaderName) : shaderName_(shaderName) {}
// The shader is asked for its name, so it must not be null. With `program_` filled, no lookup by
// name is needed.
Material::Material(Shared<Shader> shader) : program_(shader), shaderName_(shader->name()) {}

Shared<Material> Material::copy() const {
    Shared<Material> result = make<Material>();
    result->setName(name());
    result->shaderName_ = shaderName_;
    // A shader that was already found is shared, which saves the copy the lookup; otherwise each
    // of the two finds it when needed.
    result->program_ = program_;
    result->copyPropertiesFrom(*this);
    return result;
}

void Material::copyPropertiesFrom(const Material& other) {
    bag_ = other.bag_;
    // A -1 is copied too, so the queue then follows the receiver's own shader.
    renderQueue_ = other.renderQueue_;
}

String Material::shader() const { return shaderName_; }

void Material::setShader(String name) {
    shaderName_ = name;
    // Emptying this makes the next `program()` look up the new name.
    program_ = {};
}

Shader& Material::program() const {
    if (!program_) program_ = Shader::find(shaderName_);
    if (!program_) {
        logError("Material \"{0}\" names the unknown shader \"{1}\"", name(), shaderName_);
        // The replacement is kept, so the error is not logged again until `setShader` is called,
        // and `shader()` still returns the unknown name. "Standard" must be found, as the result
        // is dereferenced.
        program_ = Shader::find("Standard");
    }
    return *program_;
}

bool Material::has(std::string_view name) const { return bag_.find(name) || program().code().defaults.find(name); }

Vec4 Material::getVector(std::string_view name) const {
    const PropertyBag::Property* property = bag_.find(name);
    if (!property) property = program().code().defaults.find(name);
    return property ? property->value : Vec4();
}

Color Material::getColor(std::string_view name) const { return Color(getVector(name)); }

// Unlike `getVector`, this does not ask the shader's defaults: a texture that was never set is
// empty.
Shared<Texture> Material::getTexture(std::string_view name) const {
    const PropertyBag::Property* property = bag_.find(name);
    return property ? property->texture : Shared<Texture>();
}

void Material::setColor(std::string_view name, Color value) { setVector(name, value.vector()); }
void Material::setVector(std::string_view name, Vec4 value) { bag_[name].value = value; }
void Material::setMatrix(std::string_view name, const Mat4& value) { bag_[name].matrix = value; }
void Material::setTexture(std::string_view name, Shared<Texture> value) { bag_[name].texture = value; }

Vec2 Material::textureOffset(std::string_view name) const {
    const Vec4 tiling = tilingOf(bag_, name);
    return Vec2(tiling.z, tiling.w);
}

Vec2 Material::textureScale(std::string_view name) const {
    const Vec4 tiling = tilingOf(bag_, name);
    return Vec2(tiling.x, tiling.y);
}

void Material::setTextureOffset(Vec2 offset, std::string_view name) {
    // Scale and offset live in one vector, so the half that stays is read first. Offset (0.5, 0)
    // on an untouched material stores (1, 1, 0.5, 0).
    const Vec2 scale = textureScale(name);
    setVector(tilingName(name), Vec4(scale.x, scale.y, offset.x, offset.y));
}

void Material::setTextureScale(Vec2 scale, std::string_view name) {
    const Vec2 offset = textureOffset(name);
    setVector(tilingName(name), Vec4(scale.x, scale.y, offset.x, offset.y));
}

// Zero counts as a set queue; a negative one leaves the choice to the shader, which is given this
// material because its properties affect the answer.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : program().code().renderQueue(*this); }
bool Material::writesDepth() const { return program().code().state(*this, 0).depthWrite; }

}  // namespace vq
