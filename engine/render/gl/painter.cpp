#include "engine/render/gl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/shader_code.h"
#include "engine/render/gl/texture_object.h"

namespace vq::gl {
namespace {

/// What the painter keeps for one context: where it draws, how, and its own objects.
struct ContextState {
    Target target;
    View view;
    uint64_t viewStamp = 1;
    std::optional<RenderState> applied;
    GLuint listArray = 0, listBuffers[2] = {};
    GLuint shadowSampler = 0;
    /// What goes up for lists and for copies drawn together, kept to save allocations.
    std::vector<DrawList::Vertex> listVertices;
    std::vector<GLuint> listIndices;
    std::vector<Instance> instances;
    Shared<Mesh> hiding;
    /// The target whose whole depth and stencil were last cleared, and the draw calls made by then: while no call has
    /// been made since, they are still as cleared.
    const RenderTexture* clearedDepthOf = nullptr;
    GLuint clearedDepthMultisampled = 0;
    uint64_t clearedDepthCalls = 0;
    /// Draw calls made or, in a dry run, signed.
    uint64_t calls = 0;
};

ContextState contextStates[Context::slots];
int openScopes = 0;

/// The calling thread's context's.
ContextState& here() { return contextStates[Context::slot()]; }

/// Whether the calls are only signed.
bool dry() { return Painter::signature && !Painter::signature->drawn; }

/// Adds to the signature, if there is one.
template <class... Plain>
void sign(const Plain&... values) {
    if (Signature* signature = Painter::signature) (signature->add(values), ...);
}

template <class Element>
void signAll(std::span<const Element> elements) {
    if (Signature* signature = Painter::signature) signature->add(elements.data(), elements.size_bytes());
}

/// A call made, or in a dry run signed in its place.
void counted() {
    ++here().calls;
    if (!dry()) ++Painter::drawCalls;
}

/// All that one draw call needs besides its geometry.
struct Call {
    const Material* material;
    int pass;
    RenderState state;
    const Mat4* toWorld;
    Color tint = Color(1, 1, 1, 1);
    Texture* texture = nullptr;
    Vec4 tiling = Vec4(1, 1, 0, 0);
    bool repeat = false;
    bool mipmaps = true;
    bool whiteVertices = false;
    bool listColors = false;                    ///< a list's, clamped as it stores them, and a solid one wholly opaque
    bool whiteList = false;                     ///< a list's rounded picture, all of whose vertices are white
    bool solid = false;                         ///< comes out opaque as a solid does, though it writes no depth
    const std::vector<Vec4>* slopes = nullptr;  ///< see `TextureObject::Sampling`
    unsigned features = 0;
    Vec2 field = Vec2();
};

const Material& plainMaterial() {
    static const Shared<Material> material = make<Material>("Unlit");
    return *material;
}

const float* floats(const auto& value) { return reinterpret_cast<const float*>(&value); }
void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void applyState(const RenderState& state) {
    std::optional<RenderState>& applied = here().applied;
    if (applied == state) return;
    applied = state;
    enable(GL_BLEND, state.blends());
    const bool adds = state.destinationBlend != GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(state.sourceBlend, state.destinationBlend, adds ? GL_ZERO : GL_ONE,
                        adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_DEPTH_TEST, state.depthTest != GL_ALWAYS || state.depthWrite);
    glDepthFunc(state.depthTest);
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    enable(GL_CULL_FACE, state.cull != GL_NONE);
    if (state.cull != GL_NONE) glCullFace(state.cull);

    using Stencil = RenderState::Stencil;
    enable(GL_STENCIL_TEST, state.stencil != Stencil::Off);
    if (state.stencil != Stencil::Off) Painter::stencilUsed = true;
    const bool marks = state.stencil == Stencil::Mark;
    glStencilFunc(marks ? GL_ALWAYS : state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, marks || state.stencil == Stencil::Once ? GL_REPLACE : GL_KEEP);
}

void setViewUniforms(Program& program) {
    const ContextState& state = here();
    if (program.viewStamp == state.viewStamp) return;
    program.viewStamp = state.viewStamp;
    const auto& at = program.slots;
    const PixelArea& area = state.target.area;
    const View& view = state.view;
    glUniformMatrix4fv(at[Program::WorldToClip], 1, GL_FALSE, floats(view.worldToClip));
    glUniform3fv(at[Program::CameraPosition], 1, floats(view.position));
    glUniform3fv(at[Program::Clip], 1, floats(view.clip));
    glUniform4f(at[Program::Viewport], float(area.x), float(area.y), float(area.width), float(area.height));
    glUniform1f(at[Program::Clock], Time::now());
    if (!view.lighting) return;

    const Lighting& light = *view.lighting;
    glUniform3fv(at[Program::Ambient], 1, floats(light.ambient));
    glUniform3fv(at[Program::ToSun], 1, floats(light.toSun));
    glUniform3fv(at[Program::SunColor], 1, floats(light.sunColor));
    glUniform1i(at[Program::LampCount], GLint(light.lamps.size() / 3));
    if (!light.lamps.empty()) glUniform4fv(at[Program::LampData], GLsizei(light.lamps.size()), floats(light.lamps[0]));
    glUniformMatrix4fv(at[Program::WorldToShadow], 1, GL_FALSE, floats(light.worldToShadow));
    glUniform3f(at[Program::Shadow], light.shadowStrength, light.shadowTexel.x, light.shadowTexel.y);
    glUniform3fv(at[Program::FogColor], 1, floats(light.fogColor));
    glUniform3fv(at[Program::Fog], 1, floats(light.fog));
}

bool isMirrored(const Mat4& toWorld) {
    const float* m = floats(toWorld);
    const Vec3 x(m[0], m[1], m[2]), y(m[4], m[5], m[6]), z(m[8], m[9], m[10]);
    return dot(cross(x, y), z) < 0;
}

/// The matrix that turns normals to the world, by columns.
std::array<Vec3, 3> normalToWorld(const Mat4& toWorld) {
    const float* m = floats(toWorld);
    const Vec3 x(m[0], m[1], m[2]), y(m[4], m[5], m[6]), z(m[8], m[9], m[10]);
    const float sign = isMirrored(toWorld) ? -1 : 1;
    return {cross(y, z) * sign, cross(z, x) * sign, cross(x, y) * sign};
}

void setTransformUniforms(const Program& program, const Mat4& toWorld) {
    glFrontFace(isMirrored(toWorld) ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program.slots[Program::ToWorld], 1, GL_FALSE, floats(toWorld));
    glUniformMatrix3fv(program.slots[Program::NormalToWorld], 1, GL_FALSE, floats(normalToWorld(toWorld)));
}

/// The item's tint times the material's, as the shaders take it.
Color shownTint(Color tint, const Material& material) {
    const auto saturate = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    tint = tint * tintOf(material);
    return Color(saturate(tint.r), saturate(tint.g), saturate(tint.b), saturate(tint.a));
}

/// A picture cannot be read while it is drawn into; then, as for none at all, white is.
TextureObject& sampled(Texture* texture) {
    const bool usable = texture && texture != here().target.texture.pointer();
    TextureObject& object = TextureObject::of(usable ? *texture : *Texture::white());
    object.refresh();
    if (Signature* signature = Painter::signature) {
        // What cameras draw into changes with no version of its own.
        if (object.origin == TextureObject::Origin::Target) signature->holds = false;
        signature->add(&object);
        signature->add(object.version);
        signature->add(object.owner.smooth);
        signature->add(object.owner.repeat);
    }
    return object;
}

const PropertyBag::Property* propertyFor(const Program::Uniform& uniform, const Material& material,
                                         const ShaderCode& code) {
    const PropertyBag::Property* property = material.bag().find(uniform.name);
    if (!property) property = Shader::globals().find(uniform.name);
    if (!property) property = code.defaults.find(uniform.name);
    return property;
}

void signProperty(const Program::Uniform& uniform, const Material& material, const ShaderCode& code) {
    const PropertyBag::Property* property = propertyFor(uniform, material, code);
    sign(uniform.location, property != nullptr);
    if (!property) return;
    sign(property->value);
    if (property->matrix) sign(*property->matrix);
    if (uniform.type == GL_SAMPLER_2D) sampled(property->texture.pointer());
}

/// What a call would upload and make mipmaps of when it binds the picture, made now.
void readySampled(TextureObject& object, TextureObject::Sampling sampling) {
    using Origin = TextureObject::Origin;
    if (object.origin != Origin::Described && object.origin != Origin::Encoded && object.origin != Origin::Pixels)
        return;
    object.ready(sampling, true);
}

void setProperty(const Program::Uniform& uniform, const Material& material, const ShaderCode& code) {
    const PropertyBag::Property* property = propertyFor(uniform, material, code);
    if (!property) return;
    const float* value = floats(property->value);
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value[0]);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, value);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, value);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, value);
        case GL_INT:
        case GL_BOOL: return glUniform1i(uniform.location, GLint(value[0]));
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, floats(property->matrix.value_or(Mat4())));
        case GL_SAMPLER_2D: {
            TextureObject& texture = sampled(property->texture.pointer());
            if (uniform.name != "_CameraDepthTexture") return texture.bind(uniform.unit, {true, code.mipmaps});
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            glBindTexture(GL_TEXTURE_2D, texture.depthTexture());
            return glBindSampler(uniform.unit, 0);
        }
    }
}

void bindShadowMap(GLuint map) {
    GLuint& sampler = here().shadowSampler;
    if (!sampler) {
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindSampler(Program::ShadowUnit, sampler);
    }
    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map);
}

/// What the call sets besides the material's own uniforms: the program, the state, the view, where it draws and the
/// picture it samples first.
void signCall(const Call& call, const Program& program, unsigned features, bool yuv) {
    const ContextState& context = here();
    const Target& target = context.target;
    sign(target.texture.pointer(), target.area, target.multisampled != 0);
    const RenderState& state = call.state;
    sign(program.id, features, call.pass, state.sourceBlend, state.destinationBlend, state.depthTest, state.depthWrite,
         state.colorWrite, state.cull, state.stencil, state.cutoff);
    const View& view = context.view;
    sign(view.worldToClip, view.position, view.clip, *call.toWorld, call.tiling, call.field);
    if (program.slots[Program::Clock] >= 0) sign(Time::now());
    if (const Lighting* light = view.lighting) {
        sign(light->ambient, light->toSun, light->sunColor, light->shadowStrength, light->shadowMap != 0,
             light->worldToShadow, light->shadowTexel, light->fogged, light->fogColor, light->fog);
        signAll(std::span(light->lamps));
    }
    sign(call.repeat, call.mipmaps, yuv, call.slopes != nullptr);
    if (call.slopes) signAll(std::span(*call.slopes));
}

/// For a dry run that readies them: the call's pictures, each as it binds it.
void readyPictures(const Call& call, const Program& program, const ShaderCode& code, TextureObject& texture, bool yuv) {
    const Material& material = *call.material;
    if (call.texture || code.samplesMainTexture) {
        glActiveTexture(GL_TEXTURE0 + Program::MainUnit);
        readySampled(texture, {call.repeat, call.mipmaps && code.mipmaps, yuv, call.slopes});
    }
    for (const Program::Uniform& uniform : program.properties) {
        if (uniform.type != GL_SAMPLER_2D || uniform.name == "_CameraDepthTexture") continue;
        const PropertyBag::Property* property = propertyFor(uniform, material, code);
        Texture* const picture = property ? property->texture.pointer() : nullptr;
        if (!picture || picture == here().target.texture.pointer()) continue;
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        readySampled(TextureObject::of(*picture), {true, code.mipmaps});
    }
}

/// Makes everything ready for the call's geometry. A shader that does not compile draws magenta, with the plain
/// program in place of the one asked for; then it returns false.
bool prepare(const Call& call) {
    const Material& material = *call.material;
    ShaderCode& code = material.program().code();
    TextureObject& texture = sampled(call.texture);
    const bool yuv = texture.origin == TextureObject::Origin::Video && !code.samplesMainTexture;
    unsigned features = call.features;
    if (call.texture) features |= yuv ? Yuv : Textured;
    if (yuv && texture.frame.fullRange) features |= YuvFullRange;
    if (yuv && texture.frame.bt709) features |= YuvBt709;
    if (call.state.cutoff > 0) features |= Cutout;

    Color tint = shownTint(call.tint, material);
    const PropertyBag::Property* emissionSwitch = material.bag().find("_EMISSION");
    const Vec4 emission =
        emissionSwitch && emissionSwitch->value.x == 0 ? Vec4() : material.getVector("_EmissionColor");
    const bool plain = call.whiteVertices && !(features & Instanced) && !code.hasSurface && tint == Color(1, 1, 1, 1) &&
                       emission.x == 0 && emission.y == 0 && emission.z == 0;
    // Another picture comes out as opaque where it is drawn as a solid, or where every pixel of it is.
    const bool solid = call.solid || (!call.state.blends() && call.state.depthWrite);
    if (plain && (yuv || (call.texture && !code.movesVertices && !(features & (Cutout | Lit | Fogged)) &&
                          (solid || (texture.opaque && !texture.changed)))))
        features |= PlainPicture;
    if (call.listColors && !(features & PlainPicture) && !code.hasSurface && !code.movesVertices &&
        tint == Color(1, 1, 1, 1) && emission.x == 0 && emission.y == 0 && emission.z == 0)
        features |= PlainList | (call.whiteList ? WhiteList : 0);
    if (call.whiteVertices && !(features & PlainPicture) && !code.movesVertices) features |= WhiteVertices;
    const float metallic = material.getFloat("_Metallic");
    if ((features & Lit) && !code.hasSurface && metallic == 0) features |= NonMetallic;
    Program* program = code.program(features, call.pass);
    const bool compiled = program;
    if (!program) {
        program = plainMaterial().program().code().program(0, 0);
        tint = Color(1, 0, 1, 1);
    }
    if (!program) throw Fault("The graphics driver cannot compile the basic shader");

    const float finish[4] = {metallic, material.getFloat("_Glossiness"), call.state.cutoff,
                             solid && !code.hasSurface ? 1.0f : 0.0f};
    if (Painter::signature) {
        signCall(call, *program, features, yuv);
        sign(tint, emission, finish);
        for (const Program::Uniform& uniform : program->properties) signProperty(uniform, material, code);
        if (dry()) {
            if (Painter::signature->readies) readyPictures(call, *program, code, texture, yuv);
            applyState(call.state);
            return compiled;
        }
    }
    // What is set from here on was signed above.
    Signature* const signature = std::exchange(Painter::signature, nullptr);

    Painter::bindTarget(call.state.depthTest != GL_ALWAYS || call.state.depthWrite);
    applyState(call.state);
    glUseProgram(program->id);
    setViewUniforms(*program);
    setTransformUniforms(*program, *call.toWorld);
    if (call.texture || code.samplesMainTexture) {
        texture.bind(Program::MainUnit, {call.repeat, call.mipmaps && code.mipmaps, yuv, call.slopes});
    }
    if (features & Shadowed) {
        bindShadowMap(here().view.lighting->shadowMap);
    }

    const auto& at = program->slots;
    // A copy keeps the source's alpha; a solid is solid whatever its picture's alpha is.
    glUniform4f(at[Program::Tint], tint.r, tint.g, tint.b, tint.a);
    glUniform4fv(at[Program::Tiling], 1, floats(call.tiling));
    glUniform3fv(at[Program::Emission], 1, floats(emission));
    glUniform4fv(at[Program::Finish], 1, finish);
    glUniform2fv(at[Program::Field], 1, floats(call.field));
    for (const Program::Uniform& uniform : program->properties) setProperty(uniform, material, code);
    Painter::signature = signature;
    return compiled;
}

/// Draws a sub-mesh, or in a dry run signs it.
void drawMesh(Mesh& mesh, int subMesh, GLenum mode = GL_TRIANGLES) {
    const MeshBuffers& buffers = MeshBuffers::of(mesh);
    sign(&mesh, buffers.version, subMesh, mode);
    if (!dry()) buffers.draw(subMesh, mode);
    counted();
}

/// Light and fog as the view and the shader give them.
unsigned lightFeatures(const DrawItem& item, const ShaderCode& code) {
    const Lighting* light = item.isPanorama ? nullptr : here().view.lighting;
    unsigned features = light && light->fogged && code.fogged ? Fogged : 0;
    if (light && code.lit) {
        features |= Lit;
        if (!light->lamps.empty()) features |= Lamps;
        if (light->shadowMap && item.receiveShadows) features |= Shadowed;
    }
    return features;
}

/// A solid mesh of one pass, whose shader has no code of its own that could read its place or tint.
bool canShareCalls(const DrawItem& item) {
    if (item.list || !item.mesh || !item.material || item.lines) return false;
    const ShaderCode& code = item.material->program().code();
    return code.passCount() == 1 && !code.hasSurface && !code.movesVertices && !code.samplesMainTexture &&
           !code.state(*item.material, 0).blends();
}

/// Whether the bags hold the same properties in the same order, whatever the colours that tint.
bool alikeButColours(const PropertyBag& a, const PropertyBag& b) {
    const auto tints = [](const PropertyBag::Property& property) {
        return property.name == "_Color" || property.name == "_MainColor" || property.name == "_TintColor";
    };
    auto left = a.all() | std::views::filter(std::not_fn(tints));
    auto right = b.all() | std::views::filter(std::not_fn(tints));
    return std::ranges::equal(left, right, [](const PropertyBag::Property& x, const PropertyBag::Property& y) {
        return x.name == y.name && !std::memcmp(&x.value, &y.value, sizeof x.value) && x.texture == y.texture &&
               x.matrix.has_value() == y.matrix.has_value() &&
               (!x.matrix || !std::memcmp(&*x.matrix, &*y.matrix, sizeof(Mat4)));
    });
}

Call meshCall(const DrawItem& item, const Material& material, int pass) {
    const ShaderCode& code = material.program().code();
    Call call{&material, pass, code.state(material, pass), &item.toWorld, item.tint};
    call.texture = (item.texture ? item.texture : material.texture()).pointer();
    Vec2 scale = material.textureScale(), offset = material.textureOffset();
    const bool shifted = scale.x != 1 || scale.y != 1 || offset.x != 0 || offset.y != 0;
    call.mipmaps = !item.isPanorama;
    if (item.overwritesDepth || item.leavesDepth) call.state.depthTest = GL_ALWAYS;
    if (item.depthUnused) call.solid = !call.state.blends() && call.state.depthWrite;
    if (item.leavesDepth || item.depthUnused) call.state.depthWrite = false;
    call.repeat = shifted || code.hasSurface || MeshBuffers::of(*item.mesh).tiles;
    if (call.texture && !item.texture) {
        const Rect region = call.texture->uvRect();
        scale = Vec2(scale.x * region.width, scale.y * region.height);
        offset = Vec2(region.x + offset.x * region.width, region.y + offset.y * region.height);
    }
    call.tiling = Vec4(scale.x, scale.y, offset.x, offset.y);
    return call;
}

std::pair<int, int> passRange(const Material& material, int pass) {
    return pass < 0 ? std::pair(0, material.program().passCount()) : std::pair(pass, pass + 1);
}

/// Binds the list's triangles, one batch after the other; the last triangle first in the batches that `reversed` names.
void uploadList(const DrawList& list, const std::vector<bool>& reversed = {}) {
    using Vertex = DrawList::Vertex;
    for (size_t number = 0; number < list.batches().size(); ++number) {
        const DrawList::Batch& batch = list.batches()[number];
        sign(number < reversed.size() && reversed[number]);
        signAll(std::span(batch.vertices));
        signAll(std::span(batch.indices));
    }
    if (dry()) return;
    ContextState& state = here();
    GLuint &vertexArray = state.listArray, *buffers = state.listBuffers;
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        const std::tuple<Attribute, int, size_t> layout[] = {
            {PositionAttribute, 3, offsetof(Vertex, position)}, {UvAttribute, 2, offsetof(Vertex, uv)},
            {ColorAttribute, 4, offsetof(Vertex, color)},       {ShapeAttribute, 4, offsetof(Vertex, shape)},
            {ExtraAttribute, 3, offsetof(Vertex, outline)},     {BorderAttribute, 4, offsetof(Vertex, borderColor)}};
        for (auto [attribute, size, offset] : layout) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        }
    }
    std::vector<Vertex>& vertices = state.listVertices;
    std::vector<GLuint>& indices = state.listIndices;
    vertices.clear();
    indices.clear();
    for (size_t number = 0; number < list.batches().size(); ++number) {
        const DrawList::Batch& batch = list.batches()[number];
        const auto first = GLuint(vertices.size());
        if (number < reversed.size() && reversed[number]) {
            for (size_t i = batch.indices.size(); i >= 3; i -= 3) {
                for (size_t corner = i - 3; corner < i; ++corner) indices.push_back(first + batch.indices[corner]);
            }
        } else {
            for (uint32_t index : batch.indices) indices.push_back(first + index);
        }
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    glBindVertexArray(vertexArray);
    glVertexAttrib3f(NormalAttribute, 0, 0, -1);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STREAM_DRAW);
}

/// The colour of a batch's first shape where it is a plain quad of one colour over all of the target's area, which a
/// clear paints at a fraction of the cost of shading it.
std::optional<Color> coveringColor(const DrawList::Batch& batch, const Mat4& toWorld) {
    constexpr uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    if (batch.paint.texture || batch.material || batch.rounded || batch.vertices.size() < 4 ||
        batch.indices.size() < 6 || !std::ranges::equal(std::span(batch.indices).first(6), quad) ||
        std::ranges::any_of(std::span(batch.indices).subspan(6), [](uint32_t index) { return index < 4; }) ||
        toWorld.at(3, 0) != 0 || toWorld.at(3, 1) != 0 || toWorld.at(3, 2) != 0 || toWorld.at(3, 3) != 1)
        return std::nullopt;
    const float* color = batch.vertices[0].color;
    Vec2 corners[4];
    for (size_t i = 0; i < 4; ++i) {
        const DrawList::Vertex& vertex = batch.vertices[i];
        if (!std::equal(color, color + 4, vertex.color)) return std::nullopt;
        const Vec3 at = toWorld.transformPoint(Vec3(vertex.position[0], vertex.position[1], vertex.position[2]));
        corners[i] = Vec2(at.x, at.y);
    }
    // Two triangles fill the rectangle when the first and third corners lie across it, as do the second and fourth.
    const auto across = [](Vec2 a, Vec2 b) { return a.x != b.x && a.y != b.y; };
    const Vec2 low(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y));
    const Vec2 high(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
    const auto onCorner = [&](Vec2 at) {
        return (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y);
    };
    if (!across(corners[0], corners[2]) || !across(corners[1], corners[3]) || !onCorner(corners[1]) ||
        !onCorner(corners[3]) || corners[1] == corners[0] || corners[1] == corners[2])
        return std::nullopt;
    const PixelArea& area = here().target.area;
    if (low.x > 0 || low.y > 0 || high.x < float(area.width) || high.y < float(area.height)) return std::nullopt;
    return shownTint(Color(color[0], color[1], color[2], color[3]), plainMaterial());
}

/// How the picture's coordinates change from pixel to pixel in each triangle of the batch (see
/// `TextureObject::Sampling`), or null where some triangle is seen in perspective.
const std::vector<Vec4>* uvSlopes(const DrawList::Batch& batch, const Mat4& toWorld, Vec2 scale) {
    static std::vector<Vec4> slopes;
    slopes.clear();
    const Mat4 toClip = here().view.worldToClip * toWorld;
    const PixelArea& area = here().target.area;
    const Vec2 half(float(area.width) / 2, float(area.height) / 2);
    for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
        Vec2 at[3], uv[3];
        float w = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const DrawList::Vertex& vertex = batch.vertices[batch.indices[first + corner]];
            const Vec4 clip = toClip * Vec4(vertex.position[0], vertex.position[1], vertex.position[2], 1);
            if (corner == 0) w = clip.w;
            if (!(clip.w > 0) || clip.w != w) return nullptr;
            at[corner] = Vec2(clip.x / w * half.x, clip.y / w * half.y);
            uv[corner] = Vec2(vertex.uv[0] * scale.x, vertex.uv[1] * scale.y);
        }
        const Vec2 a = at[1] - at[0], b = at[2] - at[0], u = uv[1] - uv[0], v = uv[2] - uv[0];
        const float turn = a.x * b.y - a.y * b.x;
        if (turn == 0) continue;  // it shades no pixel
        slopes.push_back(Vec4((u.x * b.y - v.x * a.y) / turn, (u.y * b.y - v.y * a.y) / turn,
                              (a.x * v.x - b.x * u.x) / turn, (a.x * v.y - b.x * u.y) / turn));
    }
    return &slopes;
}

Call batchCall(const DrawList::Batch& batch, const Mat4& toWorld, Color tint, bool depthTested) {
    const Material& material = batch.material ? *batch.material : plainMaterial();
    Call call{&material, 0, material.program().code().state(material, 0), &toWorld, tint};
    call.listColors = true;
    if (!call.state.blends()) {
        call.state.sourceBlend = GL_SRC_ALPHA;
        call.state.destinationBlend = GL_ONE_MINUS_SRC_ALPHA;
    }
    call.state.cull = GL_NONE;
    call.state.depthWrite = false;
    if (!depthTested) call.state.depthTest = GL_ALWAYS;

    const Paint& paint = batch.paint;
    call.texture = (paint.texture ? paint.texture : material.texture()).pointer();
    const Vec2 scale = material.textureScale(), offset = material.textureOffset();
    const bool picture = paint.mode == Paint::Mode::Picture;
    if (picture) call.tiling = Vec4(scale.x, scale.y, offset.x, offset.y);
    call.repeat = picture && call.texture && !batch.rounded &&
                  std::ranges::any_of(batch.vertices, [&](const DrawList::Vertex& vertex) {
                      return std::abs(vertex.uv[0] * scale.x + offset.x - 0.5f) > 0.501f ||
                             std::abs(vertex.uv[1] * scale.y + offset.y - 0.5f) > 0.501f;
                  });
    if (call.texture && call.texture->coordinateSpan.x > 0 && call.texture->coordinateSpan.y > 0) {
        const Vec2 span(call.texture->coordinateSpan.x / float(call.texture->width()),
                        call.texture->coordinateSpan.y / float(call.texture->height()));
        call.tiling =
            Vec4(call.tiling.x * span.x, call.tiling.y * span.y, call.tiling.z * span.x, call.tiling.w * span.y);
    }
    call.mipmaps = paint.mode != Paint::Mode::Distance;
    if (call.texture && call.mipmaps && !material.program().code().movesVertices)
        call.slopes = uvSlopes(batch, toWorld, Vec2(call.tiling.x, call.tiling.y));
    call.field = Vec2(paint.edge, paint.softness);
    if (batch.rounded) {
        // Shapes without a border or a blur leave out their code, which the software driver runs for every pixel.
        call.features |= Rounded;
        if (std::ranges::any_of(batch.vertices, [](const DrawList::Vertex& vertex) {
                return vertex.outline[1] > 0 || vertex.outline[2] > 0;
            }))
            call.features |= Edged;
    }
    if (!picture) call.features |= paint.mode == Paint::Mode::Coverage ? Coverage : Distance;
    return call;
}

}  // namespace

Target::Target(Shared<RenderTexture> whole) : texture(whole), area{0, 0, whole->width(), whole->height()} {}

View View::flat(PixelArea area) {
    View view;
    view.worldToClip = Mat4::compose(Vec3(-1, -1, 0)) *
                       Mat4::compose({}, {}, Vec3(2.0f / float(area.width), 2.0f / float(area.height), 0));
    return view;
}

Painter::Scope::Scope() : target_(here().target), view_(here().view) {
    Context::require();
    Context::collect();
    if (openScopes++ == 0) TextureObject::beginFrame();
    TextureObject::isDrawing = true;
}

Painter::Scope::~Scope() {
    TextureObject::isDrawing = --openScopes > 0;
    setTarget(target_);
    setView(view_);
}

const Target& Painter::target() { return here().target; }

void Painter::setTarget(Target target) {
    ContextState& state = here();
    state.target = std::move(target);
    ++state.viewStamp;
}

void Painter::setView(const View& view) {
    ContextState& state = here();
    state.view = view;
    ++state.viewStamp;
}

GLuint Painter::bindTarget(bool withDepth) {
    const Target& target = here().target;
    const GLuint framebuffer =
        target.multisampled ? target.multisampled : TextureObject::of(*target.texture).framebuffer(withDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const PixelArea& area = target.area;
    glViewport(area.x, area.y, area.width, area.height);
    return framebuffer;
}

void Painter::startWork() {
    if (Context::isSoftware() && !dry()) glFlush();
}

void Painter::allowWriting() { applyState({}); }

namespace {

bool coversTarget(const Target& target) {
    const PixelArea& area = target.area;
    return area.x == 0 && area.y == 0 && area.width == target.texture->width() &&
           area.height == target.texture->height();
}

/// Whether no draw call has been made since the whole of the target's depth and stencil were cleared. Storage that a
/// target gets later starts as a clear leaves it.
bool depthStillCleared() {
    const ContextState& state = here();
    return state.clearedDepthOf == state.target.texture.pointer() &&
           state.clearedDepthMultisampled == state.target.multisampled && state.clearedDepthCalls == state.calls &&
           coversTarget(state.target);
}

/// Empties `buffers` within the target's area.
void clearArea(GLbitfield buffers) {
    Painter::bindTarget(buffers & GL_DEPTH_BUFFER_BIT);
    Painter::allowWriting();
    ContextState& state = here();
    const Target& target = state.target;
    const PixelArea& area = target.area;
    const bool whole = coversTarget(target);
    sign(buffers, target.texture.pointer(), area, target.multisampled != 0);
    if (!dry()) {
        enable(GL_SCISSOR_TEST, !whole);
        glScissor(area.x, area.y, area.width, area.height);
        glClear(buffers);
        ++Painter::clears;
        glDisable(GL_SCISSOR_TEST);
    }
    if (whole && (buffers & GL_DEPTH_BUFFER_BIT)) {
        state.clearedDepthOf = target.texture.pointer();
        state.clearedDepthMultisampled = target.multisampled;
        state.clearedDepthCalls = state.calls;
    }
}

}  // namespace

void Painter::clear(const Color* color, bool depth) {
    // Such as a camera's under one that drew nothing.
    if (depth && depthStillCleared()) depth = false;
    if (!color && !depth) return;
    if (color) {
        sign(*color);
        glClearColor(color->r, color->g, color->b, color->a);
    }
    clearArea((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

/// Lines drawn over the faces that they lie on, as a mesh's edges, would pass the test of depth at some pixels and
/// fail it at others, as a line's pixels are sampled unlike a triangle's: they are drawn a five-hundredth of their
/// distance nearer the eye, along the lines of sight, which leaves them where they were on the screen.
Mat4 nearerTheEye(const Mat4& toWorld) {
    const View& view = here().view;
    if (view.clip.z == 1) return toWorld;  // orthographic: no line of sight through the eye
    return Mat4::compose(view.position, {}, Vec3::one * (1 - 0.002f)) * Mat4::compose(-view.position) * toWorld;
}

void Painter::draw(const DrawItem& item, int pass, GLenum mode) {
    if (item.list) return drawList(*item.list, item.toWorld, item.tint, true);
    const Material& material = item.material ? *item.material : plainMaterial();
    if (item.lines) mode = GL_LINES;
    const Mat4 linesToWorld = item.lines ? nearerTheEye(item.toWorld) : Mat4();
    for (auto [index, end] = passRange(material, pass); index < end; ++index) {
        Call call = meshCall(item, material, index);
        if (item.lines) call.toWorld = &linesToWorld;
        call.features = lightFeatures(item, material.program().code());
        call.whiteVertices = !MeshBuffers::of(*item.mesh).isColored();
        prepare(call);
        drawMesh(*item.mesh, item.subMesh, mode);
    }
}

bool Painter::drawsTogether(const DrawItem& a, const DrawItem& b) {
    if (!canShareCalls(a) || !canShareCalls(b) || a.mesh != b.mesh || a.subMesh != b.subMesh ||
        a.isPanorama != b.isPanorama || a.receiveShadows != b.receiveShadows ||
        isMirrored(a.toWorld) != isMirrored(b.toWorld))
        return false;
    const Material &first = *a.material, &second = *b.material;
    const ShaderCode& code = first.program().code();
    return &code == &second.program().code() &&
           (a.texture ? a.texture : first.texture()) == (b.texture ? b.texture : second.texture()) &&
           code.state(first, 0) == code.state(second, 0) && alikeButColours(first.bag(), second.bag());
}

void Painter::drawAll(std::span<const DrawItem* const> items) {
    if (items.size() == 1) return draw(*items[0], items[0]->pass);
    if (items.empty()) return;
    const DrawItem& first = *items[0];
    const Material& material = *first.material;
    Call call = meshCall(first, material, 0);
    call.features = lightFeatures(first, material.program().code()) | Instanced;
    call.whiteVertices = !MeshBuffers::of(*first.mesh).isColored();
    if (!prepare(call)) {
        for (const DrawItem* item : items) draw(*item, item->pass);  // each in magenta where it stands
        return;
    }
    std::vector<Instance>& instances = here().instances;
    instances.clear();
    for (const DrawItem* item : items) {
        Instance& instance = instances.emplace_back();
        std::memcpy(instance.toWorld, floats(item->toWorld), sizeof instance.toWorld);
        std::memcpy(instance.normalToWorld, floats(normalToWorld(item->toWorld)), sizeof instance.normalToWorld);
        std::memcpy(instance.tint, floats(shownTint(item->tint, *item->material)), sizeof instance.tint);
    }
    const MeshBuffers& buffers = MeshBuffers::of(*first.mesh);
    sign(first.mesh.pointer(), buffers.version, first.subMesh);
    signAll(std::span(std::as_const(instances)));
    if (!dry()) buffers.drawInstances(first.subMesh, instances);
    counted();
}

void Painter::drawDepth(const DrawItem& item) {
    Call call = meshCall(item, *item.material, 0);
    call.state = {.colorWrite = false, .cull = GL_NONE, .cutoff = call.state.cutoff};
    if (call.state.cutoff <= 0) call.texture = nullptr;
    prepare(call);
    drawMesh(*item.mesh, item.subMesh);
}

namespace {

/// How many steps of a depth buffer of 24 bits the depth of a quad's corner, or of a point of a list drawn near it, may
/// be off through the rounding of its coordinates on the way from the world to the window, with some to spare: some
/// 100 for a canvas 1.6 m from an eye 95 m from the world's origin, where a fixed 16 let the quad hide in part the
/// icon and letters drawn over it.
float roundingSteps(std::span<const std::array<Vec3, 4>> quads) {
    const Mat4& toClip = here().view.worldToClip;
    float most = 0;
    for (const std::array<Vec3, 4>& quad : quads) {
        for (const Vec3 corner : quad) {
            // Each row's sum is rounded at the size of its largest terms; a float keeps 24 bits of them.
            const auto size = [&](int row) {
                return std::abs(toClip.at(row, 0) * corner.x) + std::abs(toClip.at(row, 1) * corner.y) +
                       std::abs(toClip.at(row, 2) * corner.z) + std::abs(toClip.at(row, 3));
            };
            const Vec4 clip = toClip * Vec4(corner.x, corner.y, corner.z, 1);
            if (!(clip.w > 0)) continue;
            // The window's depth is half the clip depth over w; its steps and the float's are both 2^-24.
            most = std::max(most, (size(2) + std::abs(clip.z / clip.w) * size(3)) / (2 * clip.w));
        }
    }
    return most * 4;
}

}  // namespace

void Painter::drawHiding(std::span<const std::array<Vec3, 4>> quads) {
    if (quads.empty()) return;
    Shared<Mesh>& mesh = here().hiding;
    if (!mesh) mesh = make<Mesh>();
    mesh->vertices.clear();
    mesh->normals.clear();
    mesh->triangles().clear();
    for (const std::array<Vec3, 4>& quad : quads) {
        const int first = int(mesh->vertices.size());
        for (const Vec3 corner : quad) mesh->vertices.add(corner);
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh->triangles().add(first + corner);
    }
    mesh->changed();
    const Mat4 identity;
    prepare({&plainMaterial(), 0, {.colorWrite = false, .cull = GL_NONE}, &identity});
    // Farther by its slope and some steps of the depth buffer, as its own depth and that of a quad drawn over it in
    // its plane may differ in their last bits: more of them far from the world's origin, where each corner's depth
    // comes out of sums of large terms, each rounded.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, std::max(16.0f, roundingSteps(quads)));
    // The mesh is made anew for every call: what it holds is signed, not its version.
    signAll(quads);
    if (!dry()) MeshBuffers::of(*mesh).draw(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    counted();
}

namespace {

/// Paints at once the stand-ins that the list shows for the first time.
void paintAheadFor(const DrawList& list) {
    // What it finds is signed where it is drawn.
    Signature* const signature = std::exchange(Painter::signature, nullptr);
    std::vector<TextureObject*> shown;
    for (const DrawList::Batch& batch : list.batches()) {
        const Material& material = batch.material ? *batch.material : plainMaterial();
        Texture* const texture = (batch.paint.texture ? batch.paint.texture : material.texture()).pointer();
        TextureObject& object = sampled(texture);
        if (texture) shown.push_back(&object);
    }
    TextureObject::paintAhead(shown);
    Painter::signature = signature;
}

}  // namespace

void Painter::drawList(const DrawList& list, const Mat4& toWorld, Color tint, bool depthTested) {
    if (list.empty()) return;
    // A picture painted when first shown, such as a video's target, is painted with these same buffers: paint it
    // before they are filled for this list.
    paintAheadFor(list);
    uploadList(list);
    size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        prepare(batchCall(batch, toWorld, tint, depthTested));
        sign(batch.indices.size(), first);
        if (!dry())
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(first * sizeof(GLuint)));
        counted();
        first += batch.indices.size();
    }
}

bool Painter::hidesView(const DrawList& list, const Mat4& toClip, Color tint) {
    if (tint.a < 1) return false;
    const Mat4 toWorld;
    for (const DrawList::Batch& batch : list.batches()) {
        // One quad, neither smoothed at its edges nor blended with what lies under it.
        const Material* material = batch.material.pointer();
        if (batch.rounded || batch.paint.mode != Paint::Mode::Picture || batch.vertices.size() != 4 ||
            batch.indices.size() != 6 ||
            (material &&
             (material->shader() != "UI/Default" || (material->has("_Color") && material->getColor("_Color").a < 1))))
            continue;
        const Call call = batchCall(batch, toWorld, tint, true);
        const RenderState& state = call.state;
        if ((state.sourceBlend != GL_SRC_ALPHA && state.sourceBlend != GL_ONE) ||
            (state.destinationBlend != GL_ONE_MINUS_SRC_ALPHA && state.destinationBlend != GL_ZERO) ||
            !state.colorWrite || state.stencil != RenderState::Stencil::Off || state.cutoff > 0 ||
            (state.depthTest != GL_LEQUAL && state.depthTest != GL_LESS && state.depthTest != GL_ALWAYS))
            continue;
        if (std::ranges::any_of(batch.vertices, [](const DrawList::Vertex& vertex) { return vertex.color[3] < 1; }))
            continue;
        if (call.texture) {
            const TextureObject& picture = sampled(call.texture);
            if (!picture.opaque || picture.changed) continue;
        }
        // The quad's corners in turn round it, seen in front of the eye and within the depth range.
        float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (const DrawList::Vertex& vertex : batch.vertices) {
            left = std::min(left, vertex.position[0]), right = std::max(right, vertex.position[0]);
            bottom = std::min(bottom, vertex.position[1]), top = std::max(top, vertex.position[1]);
        }
        const float z = batch.vertices[0].position[2];
        const bool rectangle = std::ranges::all_of(batch.vertices, [&](const DrawList::Vertex& vertex) {
            const float* at = vertex.position;
            return at[2] == z && (at[0] == left || at[0] == right) && (at[1] == bottom || at[1] == top);
        });
        if (!rectangle || left == right || bottom == top) continue;
        Vec2 corners[4];
        const Vec2 around[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        bool seen = true;
        for (int corner = 0; corner < 4 && seen; ++corner) {
            const Vec4 clip = toClip * Vec4(around[corner].x, around[corner].y, z, 1);
            seen = clip.w > 0 && std::abs(clip.z) < clip.w;
            corners[corner] = Vec2(clip.x, clip.y) / clip.w;
        }
        if (!seen) continue;
        // Every corner of the view lies inside each of its edges, or short of it by less than a tenth of a pixel,
        // where no sample lies.
        float turn = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 from = corners[corner], to = corners[(corner + 1) % 4];
            turn += from.x * to.y - from.y * to.x;
        }
        const PixelArea& area = here().target.area;
        const float slack = 0.2f / float(std::max({area.width, area.height, 1}));
        bool inside = turn != 0;
        for (int edge = 0; edge < 4 && inside; ++edge) {
            const Vec2 from = corners[edge], along = corners[(edge + 1) % 4] - from;
            for (const Vec2 view : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                const Vec2 to = view - from;
                const float side = (along.x * to.y - along.y * to.x) * (turn > 0 ? 1.0f : -1.0f);
                inside = inside && side >= -slack * along.length();
            }
        }
        if (inside) return true;
    }
    return false;
}

void Painter::drawLayered(const DrawList& list, const Mat4& toWorld, float& nearest) {
    // Far enough apart for 24 bits of depth, and for 65535 batches a frame.
    constexpr float step = 1.0f / 65536;
    // Painting ahead leaves the pictures as unsent as before, so it changes nothing in which batches count as solid.
    paintAheadFor(list);
    const auto batches = list.batches();
    std::vector<bool> solids;
    for (const DrawList::Batch& batch : batches) {
        const Material& material = batch.material ? *batch.material : plainMaterial();
        TextureObject& texture = sampled((batch.paint.texture ? batch.paint.texture : material.texture()).pointer());
        solids.push_back(batch.solid && (!batch.paint.texture || (texture.opaque && !texture.changed)));
    }
    const bool hides = std::ranges::find(solids, true) != solids.end();
    const bool marks = std::ranges::any_of(batches, [](const DrawList::Batch& batch) {
        return batch.material &&
               batch.material->program().code().state(*batch.material, 0).stencil != RenderState::Stencil::Off;
    });
    // Stencil marks must be made where the shapes lie, hidden or not.
    if (!hides || marks || nearest - step * float(batches.size() + 1) < 0) {
        return drawList(list, toWorld, Color(1, 1, 1, 1), false);
    }
    // A plain background over the whole target, under all the rest, is cleared to rather than drawn: it hides
    // whatever lies under it all the same. The solids go up last triangle first, so its two come last in its batch.
    const std::optional<Color> background = solids[0] ? coveringColor(batches[0], toWorld) : std::nullopt;
    if (background) {
        sign(*background);
        glClearColor(background->r, background->g, background->b, background->a);
    }
    if (nearest >= 1 || background) {
        // What the cameras left in the depth buffer means nothing here.
        clearArea((nearest >= 1 ? GL_DEPTH_BUFFER_BIT : 0) | (background ? GL_COLOR_BUFFER_BIT : 0));
    }
    uploadList(list, solids);
    std::vector<size_t> starts;
    size_t first = 0;
    for (const DrawList::Batch& batch : batches) {
        starts.push_back(first);
        first += batch.indices.size();
    }
    // Only a later solid lies nearer than a batch, so one that none of them comes near passes every test of the depth
    // and is drawn without it, which the software driver then neither reads nor compares for each pixel.
    const Bounds extent = list.bounds();
    std::vector<bool> tested(batches.size(), extent.min().z != extent.max().z);
    std::vector<DrawList::Area> laterSolids;
    for (size_t index = batches.size(); index-- > 0;) {
        const DrawList::Area& area = batches[index].extent;
        tested[index] = tested[index] || std::ranges::any_of(laterSolids, [&](const DrawList::Area& solid) {
                            return area.left < solid.right + 1 && solid.left < area.right + 1 &&
                                   area.bottom < solid.top + 1 && solid.bottom < area.top + 1;
                        });
        if (solids[index]) laterSolids.push_back(area);
    }
    // Later batches lie nearer; a shape shows only where no later solid covers it.
    const auto drawBatch = [&](size_t index) {
        const DrawList::Batch& batch = batches[index];
        const auto count = GLsizei(batch.indices.size() - (index == 0 && background ? 6 : 0));
        if (count == 0) return;
        Call call = batchCall(batch, toWorld, Color(1, 1, 1, 1), true);
        call.state.depthTest = solids[index] || tested[index] ? GL_LESS : GL_ALWAYS;
        // The flat view leaves every vertex a w of 1, through which the driver weighs their colours: a white that all
        // of them share comes out white at every pixel. Only rounded pictures, which are mostly white, so that few
        // lists have programs of both kinds.
        call.whiteList =
            batch.rounded && batch.paint.mode == Paint::Mode::Picture && call.texture &&
            std::ranges::all_of(batch.vertices, [](const DrawList::Vertex& vertex) {
                return vertex.color[0] == 1 && vertex.color[1] == 1 && vertex.color[2] == 1 && vertex.color[3] == 1;
            });
        if (solids[index]) {
            call.state.sourceBlend = GL_ONE;
            call.state.destinationBlend = GL_ZERO;
            call.state.depthWrite = true;
        }
        prepare(call);
        const float depth = nearest - step * float(index + 1);
        sign(depth, count, starts[index]);
        if (!dry()) {
            glDepthRangef(depth, depth);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(starts[index] * sizeof(GLuint)));
        }
        counted();
    };
    for (size_t index = batches.size(); index-- > 0;) {
        if (solids[index]) drawBatch(index);
    }
    for (size_t index = 0; index < batches.size(); ++index) {
        if (!solids[index]) drawBatch(index);
    }
    glDepthRangef(0, 1);
    nearest -= step * float(batches.size() + 1);
}

void Painter::fill(const Shared<Texture>& texture, const Shared<Material>& chosen, int pass, Rect uv) {
    static const Shared<Mesh> quad = Mesh::primitive(Shape::Quad, Vec3(2, 2, 2));
    const Material& material = chosen ? *chosen : plainMaterial();
    const Scope scope;
    View view = here().view;  // image effects need the camera's position and clip planes
    view.worldToClip = Mat4();
    setView(view);
    const Mat4 identity;
    for (auto [index, end] = passRange(material, pass); index < end; ++index) {
        Call call{&material, index, material.program().code().state(material, index), &identity};
        call.state.depthTest = GL_ALWAYS;
        call.state.depthWrite = false;
        call.state.cull = GL_NONE;
        call.texture = (texture ? texture : material.texture()).pointer();
        call.tiling = Vec4(uv.width, uv.height, uv.x, uv.y);
        call.mipmaps = false;
        prepare(call);
        drawMesh(*quad, 0);
    }
}

void Signature::add(const void* bytes, size_t size) {
    // Eight bytes at a time, each multiplied into the whole: a few gigabytes a second, which costs a large list less
    // than drawing it.
    const auto mix = [this](uint64_t word) {
        value = (value ^ word) * 0x9fb21c651e98df25;
        value ^= value >> 29;
    };
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (; size >= 8; at += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        mix(word);
    }
    uint64_t rest = 0;
    // An empty list's bytes may be no pointer at all.
    if (size > 0) std::memcpy(&rest, at, size);
    mix(rest ^ (uint64_t(size) << 59));
}

Painter::Signing::Signing(Signature& signature) : outer_(std::exchange(Painter::signature, &signature)) {
    const ContextState& state = here();
    stencilUsed_ = stencilUsed;
    clearedDepthOf_ = state.clearedDepthOf;
    clearedDepthMultisampled_ = state.clearedDepthMultisampled;
    clearedDepthCalls_ = state.clearedDepthCalls;
    calls_ = state.calls;
}

Painter::Signing::~Signing() {
    if (!Painter::signature->drawn) {
        ContextState& state = here();
        stencilUsed = stencilUsed_;
        state.clearedDepthOf = clearedDepthOf_;
        state.clearedDepthMultisampled = clearedDepthMultisampled_;
        state.clearedDepthCalls = clearedDepthCalls_;
        state.calls = calls_;
    }
    Painter::signature = outer_;
}

Bitmap Painter::read(PixelArea area) {
    // The driver writes every byte: a picture of zeroes first would be a pass over some megabytes for nothing.
    Bitmap pixels = Bitmap::unset(area.width, area.height);
    if (pixels.empty()) return pixels;
    bindTarget(false);
    glReadPixels(area.x, area.y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace vq::gl
