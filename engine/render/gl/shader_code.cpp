/*
 * Turns the text of a shader into OpenGL programs, and a material's properties into the render
 * state to draw with. The constructor splits the source into fragment code, vertex code, uniform
 * declarations with their defaults, and a list of options for each pass. From these, program()
 * links a variation for a set of features and a pass when it is first asked for, and keeps it per
 * context slot; one that fails to build makes the whole shader return null from then on. state()
 * replays a pass's options and then lets the material change the outcome, and renderQueue() judges
 * by the state of the first pass.
 */
#include "engine/render/gl/shader_code.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/glsl.h"
#include "engine/render/texture.h"

namespace vq::gl {
namespace {

// The position of a name is its bit in the feature mask: link() defines YUV when bit 1 is set. The
// order has to match the flags that callers combine.
constexpr const char* featureNames[] = {"TEXTURED",  "YUV",        "COVERAGE",       "DISTANCE",      "ROUNDED",
                                        "CUTOUT",    "LIT",        "LAMPS",          "SHADOWED",      "FOGGED",
                                        "INSTANCED", "YUV_FULL",   "YUV_BT709",      "PLAIN_PICTURE", "PLAIN_LIST",
                                        "EDGED",     "WHITE_LIST", "WHITE_VERTICES", "NONMETALLIC"};

// Indexed by slot. A uniform that a program doesn't use gets location -1, which OpenGL ignores
// when it is set.
constexpr const char* slotNames[Program::SlotCount] = {
    "vq_toWorld", "vq_normalToWorld", "vq_worldToClip", "vq_worldToShadow", "vq_camera",   "vq_viewport", "vq_clip",
    "vq_time",    "vq_color",         "vq_tiling",      "vq_shadow",        "vq_emission", "vq_finish",   "vq_field",
    "vq_ambient", "vq_toSun",         "vq_sunColor",    "vq_lampCount",     "vq_lamps",    "vq_fogColor", "vq_fog"};

/// The matrix that converts a video's colours, as a constant in the code. Each number is written with enough digits to
/// be read back as the same float.
std::string yuvToRgbDefinition(bool fullRange, bool bt709) {
    const Mat4 matrix = YuvFrame::toRgb(fullRange, bt709);
    const float* numbers = matrix.data();
    std::string definition = "#define VQ_YUV_TO_RGB mat4(";
    for (int at = 0; at < 16; ++at) {
        char number[32];
        // Whole numbers come out without a decimal point, as "1", which is valid here because a
        // mat4 constructor converts integers. It fills the matrix column by column.
        std::snprintf(number, sizeof number, "%s%.9g", at ? ", " : "", double(numbers[at]));
        definition += number;
    }
    return definition + ")\n";
}

// The index is the texture unit that the sampler reads from. A shader's own samplers take the
// units after these.
constexpr const char* unitNames[Program::FirstFreeUnit] = {"_MainTex", "vq_chroma", "vq_shadowMap"};

// The next three are indexed by the numbers that materials use.
constexpr GLenum blendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
// Entry 0 lets everything pass, so "ztest=off" means no depth test.
constexpr GLenum depthTests[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum culledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};

// These values index blendModes, and optionWords gives them to the words, so the enum and the
// table must keep the same order.
enum BlendMode { BlendOff, BlendAlpha, BlendAdd, BlendMultiply };
constexpr std::pair<GLenum, GLenum> blendModes[] = {
    {GL_ONE, GL_ZERO}, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {GL_SRC_ALPHA, GL_ONE}, {GL_DST_COLOR, GL_ZERO}};

// One table serves all keys, so a number gets its meaning from the key beside it: "back" and
// "less" are both 2, an index into culledFaces for cull and into depthTests for ztest.
constexpr std::pair<std::string_view, float> optionWords[] = {
    {"off", 0},     {"on", 1},     {"alpha", BlendAlpha}, {"add", BlendAdd}, {"multiply", BlendMultiply},
    {"front", 1},   {"back", 2},   {"less", 2},           {"equal", 3},      {"lequal", 4},
    {"greater", 5}, {"always", 8}, {"mark", 1},           {"outside", 2},    {"inside", 3},
    {"once", 4}};

/// Material properties that take the place of a pass's options, in the order in which they are applied.
constexpr std::pair<std::string_view, std::string_view> overrides[] = {
    {"_SrcBlend", "source"}, {"_DstBlend", "destination"}, {"_ZWrite", "zwrite"}, {"_ZTest", "ztest"},
    {"_Cull", "cull"},       {"_Stencil", "stencil"}};

// Takes any float a material may hold: zero, negative numbers and NaN give the first entry,
// numbers past the end give the last, and fractions are cut off. With the three culled faces, 7
// becomes 2, GL_BACK.
template <class T, size_t count>
T pick(const T (&table)[count], float index) {
    return table[index > 0 ? size_t(std::min(index, float(count - 1))) : 0];
}

// Applies one option over what earlier ones left. Keys it doesn't know change nothing, which lets
// readPragma store shader-wide words such as "unlit" in the same lists.
void setOption(RenderState& state, std::string_view key, float value) {
    if (key == "blend") {
        std::tie(state.sourceBlend, state.destinationBlend) = pick(blendModes, value);
        // Choosing a blend also decides depth writing, so a "zwrite" holds only if it comes after
        // "blend". Setting source or destination alone leaves depth writing as it is.
        state.depthWrite = !state.blends();
    }
    if (key == "source") state.sourceBlend = pick(blendFactors, value);
    if (key == "destination") state.destinationBlend = pick(blendFactors, value);
    if (key == "ztest") state.depthTest = pick(depthTests, value);
    if (key == "cull") state.cull = pick(culledFaces, value);
    if (key == "zwrite") state.depthWrite = value != 0;
    if (key == "colorwrite") state.colorWrite = value != 0;
    if (key == "stencil") state.stencil = RenderState::Stencil(std::clamp(int(value), 0, 4));
    if (key == "cutoff") state.cutoff = value;
}

/// Reads "0.5", "vec3(1.0)" or "vec4(1, 0, 0, 1)".
Vec4 readLiteral(std::string text) {
    // Without a parenthesis, find gives npos, and adding 1 wraps it to 0, so nothing is erased and
    // a bare number is read whole.
    text.erase(0, text.find('(') + 1);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream numbers(text);
    std::vector<float> values;
    for (float value; numbers >> value;) values.push_back(value);
    // A single number fills all four parts, as a GLSL constructor does: "vec3(1.0)" gives 1, 1, 1,
    // 1. Otherwise zeros follow: "vec2(3, 4)" gives 3, 4, 0, 0, and text without numbers gives
    // four zeros.
    values.resize(4, values.size() == 1 ? values[0] : 0);
    return Vec4(values[0], values[1], values[2], values[3]);
}

// Attaches the shader even if it failed to compile; linking then fails too, and link() reports the
// messages gathered in errors, the vertex stage's first.
void compile(GLuint program, GLenum stage, const std::string& source, std::string& errors) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        errors += message;
    }
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it, and OpenGL frees it along with
    // the program.
    glDeleteShader(shader);
}

void findUniforms(Program& program) {
    // glUniform1i acts on the program in use, so this must come before the units are assigned. The
    // program stays in use afterwards.
    glUseProgram(program.id);
    for (int slot = 0; slot < Program::SlotCount; ++slot) {
        program.slots[slot] = glGetUniformLocation(program.id, slotNames[slot]);
    }
    for (int unit = 0; unit < Program::FirstFreeUnit; ++unit) {
        glUniform1i(glGetUniformLocation(program.id, unitNames[unit]), unit);
    }
    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    int freeUnit = Program::FirstFreeUnit;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.id, index, sizeof name, nullptr, &size, &type, name);
        Program::Uniform uniform{name, type, glGetUniformLocation(program.id, name), 0};
        // The engine's own uniforms were dealt with above. What remains are the shader's own, kept
        // as properties with their type and location.
        if (uniform.name.starts_with("vq_") || uniform.name == "_MainTex") continue;
        // Only samplers that the linked program really uses are listed as active, so unused ones
        // take up no unit. The assignment is part of the program's state and needs doing once.
        if (type == GL_SAMPLER_2D) glUniform1i(uniform.location, uniform.unit = freeUnit++);
        program.properties.push_back(uniform);
    }
}

}  // namespace

// Multiplies whichever of the three colour properties the material's bag holds; one that is
// missing counts as white. Two of them with alphas of 0.5 and 0.5 give 0.25.
Color tintOf(const Material& material) {
    Color tint(1, 1, 1, 1);
    for (const PropertyBag::Property& property : material.bag().all()) {
        if (property.name != "_Color" && property.name != "_MainColor" && property.name != "_TintColor") continue;
        tint = tint * Color(property.value);
    }
    return tint;
}

ShaderCode::ShaderCode(std::string name, std::string_view source) : name_(std::move(name)) {
    // These defaults are set before the source is read, so a uniform line with a value of its own
    // replaces them, while one without a value keeps them.
    for (const char* color : {"_Color", "_MainColor", "_TintColor"}) defaults[color].value = Vec4(1, 1, 1, 1);
    defaults["_EmissionColor"].value = Vec4(0, 0, 0, 1);
    defaults["_Glossiness"].value.x = 0.4f;
    defaults["_Cutoff"].value.x = 0.5f;
    defaults["_MainTex"];

    std::vector<Option> ofAllPasses;
    bool inVertexStage = false;
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.starts_with("#pragma vertex")) {
            inVertexStage = true;
        } else if (line.starts_with("#pragma pass")) {
            readPragma(line.substr(12), passes_.emplace_back(ofAllPasses));
        } else if (line.starts_with("#pragma")) {
            readPragma(line.substr(7), ofAllPasses);
        } else if (line.starts_with("uniform ")) {
            readUniform(line);
        } else {
            (inVertexStage ? vertexCode_ : fragmentCode_) += line;
        }
        fragmentCode_ += '\n';  // both keep the file's line numbers
        vertexCode_ += '\n';
    }
    // Guarantees at least one pass, which the clamp in state() relies on.
    if (passes_.empty()) passes_.push_back(ofAllPasses);
    hasSurface = fragmentCode_.find("void surface") != std::string::npos;
    movesVertices = vertexCode_.find("void vertex") != std::string::npos;
    samplesMainTexture = fragmentCode_.find("_MainTex") != std::string::npos;
}

ShaderCode::~ShaderCode() {
    // Without a living context there is nothing to call OpenGL with.
    if (!Context::isAlive()) return;
    for (const auto& programs : programs_) {
        for (const auto& [key, program] : programs) glDeleteProgram(program.id);
    }
}

// Splits words such as "cull=off" or "ztest=_ZTest", up to a "//" comment. A value that starts
// with an underscore names a material property, read anew by each state() call. "unlit", "fog",
// "mipmaps" and "queue" apply to the whole shader, even when they stand on a pass's line.
void ShaderCode::readPragma(std::string_view text, std::vector<Option>& options) {
    std::istringstream words{std::string(text.substr(0, text.find("//")))};
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        Option option{word.substr(0, equals), float(std::atof(value.c_str())), value.starts_with('_') ? value : ""};
        for (const auto& [name, number] : optionWords) {
            // atof has already read plain numbers and gives 0 for words, so a word missing from
            // the table counts as 0.
            if (name == value) option.number = number;
        }
        if (option.key == "unlit") lit = false;
        if (option.key == "fog") fogged = option.number != 0;
        if (option.key == "mipmaps") mipmaps = option.number != 0;
        if (option.key == "queue") queue_ = int(option.number);
        options.push_back(option);
    }
}

// Splits "uniform vec4 _Tint = vec4(1, 0, 0, 1);" into the declaration, which link() puts into
// both stages, and the default 1, 0, 0, 1. GLSL ES doesn't allow a uniform to have an initial
// value, so the value has to be taken out.
void ShaderCode::readUniform(const std::string& line) {
    const std::string statement = line.substr(0, line.find(';'));
    const size_t equals = statement.find('=');
    std::string declaration = statement.substr(0, equals);
    declaration.erase(declaration.find_last_not_of(" \t") + 1);
    const std::string name = declaration.substr(declaration.find_last_of(" \t") + 1);
    if (name == "_MainTex") return;  // every shader has it
    uniforms_ += declaration + ";\n";
    PropertyBag::Property& property = defaults[name];
    if (equals != std::string::npos) property.value = readLiteral(statement.substr(equals + 1));
}

// Layers the state: the pass's options in order, then blending and cut-out as the material implies
// them, then the material's explicit overrides, which win. A pass out of range is clamped, so -1
// gives the first.
RenderState ShaderCode::state(const Material& material, int pass) const {
    RenderState state;
    bool blendChosen = false;
    for (const Option& option : passes_[std::clamp(pass, 0, passCount() - 1)]) {
        setOption(state, option.key, option.property.empty() ? option.number : material.getFloat(option.property));
        blendChosen |= option.key == "blend";
    }
    const PropertyBag& bag = material.bag();
    const PropertyBag::Property* mode = bag.find("_Mode");
    // A material with _Mode is judged by that alone: at mode 0, a tint with alpha 0.5 doesn't turn
    // blending on. Without _Mode, the same tint does, unless the pass chose a blend itself.
    const bool seeThrough = mode ? mode->value.x >= 2 : tintOf(material).a < 1;
    if (seeThrough && !blendChosen) setOption(state, "blend", BlendAlpha);
    // Mode 1 cuts out even where the shader sets no cutoff. Without _Mode, the material's _Cutoff
    // only adjusts a shader that already cuts out.
    if (mode ? mode->value.x == 1 : state.cutoff > 0 && bag.find("_Cutoff"))
        state.cutoff = material.getFloat("_Cutoff");
    // With a cutoff of 0.5 and a tint alpha of 0.4 the limit becomes 0.2: a picture alpha of 0.6
    // is tinted to 0.24 and still passes, as 0.6 did before.
    if (seeThrough && state.cutoff > 0) state.cutoff *= tintOf(material).a;  // a cut-out fades as a whole
    // Applied last because these replace all that was worked out above: _SrcBlend 5 and _DstBlend
    // 10 give ordinary alpha blending. They don't touch depth writing, which takes a _ZWrite.
    for (const auto& [property, key] : overrides) {
        if (const PropertyBag::Property* found = bag.find(property)) setOption(state, key, found->value.x);
    }
    return state;
}

// A queue named by the shader wins. Blending is tested before the cutoff, so a cut-out that fades
// is sorted with the transparent items.
int ShaderCode::renderQueue(const Material& material) const {
    if (queue_ >= 0) return queue_;
    const RenderState first = state(material, 0);
    if (first.blends()) return RenderQueue::transparent;
    return first.cutoff > 0 ? RenderQueue::cutout : RenderQueue::opaque;
}

Program* ShaderCode::program(unsigned features, int pass) {
    if (broken_) return nullptr;
    // try_emplace adds an empty entry only if this pair is new to the context slot, so each
    // variation is linked once per slot.
    auto [entry, isNew] = programs_[Context::slot()].try_emplace({features, pass});
    if (isNew) entry->second = link(features, pass);
    return broken_ ? nullptr : &entry->second;
}

// Builds the text of both stages around the shader's code. The #version line has to come first,
// and the defines must precede the common code and the stage heads that may test them.
Program ShaderCode::link(unsigned features, int pass) {
    std::string start = "#version 300 es\n#define PASS " + std::to_string(pass) + "\n";
    for (size_t bit = 0; bit < std::size(featureNames); ++bit) {
        if (features & (1u << bit)) start += std::string("#define ") + featureNames[bit] + "\n";
    }
    if (features & Yuv) start += yuvToRgbDefinition(features & YuvFullRange, features & YuvBt709);
    if (hasSurface) start += "#define HAS_SURFACE\n";
    if (movesVertices) start += "#define HAS_VERTEX\n";
    start += std::string(Glsl::common) + uniforms_;
    const auto stage = [&](std::string_view head, const std::string& code, std::string_view main) {
        // Restarts the numbering after the generated text, so that the compiler's messages give
        // lines of the shader's source.
        return start + std::string(head) + "#line 1\n" + code + std::string(main);
    };

    Program program;
    program.id = glCreateProgram();
    std::string errors;
    compile(program.id, GL_VERTEX_SHADER, stage(Glsl::vertexHead, vertexCode_, Glsl::vertexMain), errors);
    compile(program.id, GL_FRAGMENT_SHADER, stage(Glsl::fragmentHead, fragmentCode_, Glsl::fragmentMain), errors);
    glLinkProgram(program.id);
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (linked) {
        findUniforms(program);
        return program;
    }
    char linkerMessage[512] = "";
    glGetProgramInfoLog(program.id, sizeof linkerMessage, nullptr, linkerMessage);
    // A failed compile makes linking fail as well, so the linker's message is used only if both
    // stages compiled.
    if (errors.empty()) errors = linkerMessage;
    logError("Shader \"{0}\" does not compile: {1}", name_, errors.substr(0, errors.find('\n')));
    broken_ = true;
    return program;
}

}  // namespace vq::gl
