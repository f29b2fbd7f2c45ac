/*
 * Turns the bytes of a glTF file into a ModelData holding bones, skinned vertices, blend shapes,
 * materials and clips. The bytes are checked and parsed first, then one GltfReader walks the
 * result: nodes become bones, nodes shown in the scene add their meshes, and animations come last
 * because they refer to both. Counts, ranges and indices taken from the file pass through a few
 * checking helpers, which throw on the first bad value. A shared budget limits how many numbers
 * are read, so a small file that reuses its data many times cannot demand endless memory.
 */
#include "engine/render/model/gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

namespace vq {
namespace {

using Track = ModelData::Track;

constexpr size_t mostNumbers = 64'000'000;  // read from one file, counting each use of shared data
// Stays below 2^24 = 16,777,216, up to which a float holds each whole number exactly. Indices are
// read as floats, so raising this past that point would merge neighbouring vertices.
constexpr size_t mostVertices = 2'000'000;
constexpr size_t mostBindings = 200'000;
constexpr int deepestJson = 100;

// Failure leaves by exception, so code after a call may rely on the condition. The message is
// built even when the condition holds.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Indices come straight from the file, so they are checked here before use. The -1 that stands for
// a missing reference is refused too, and callers that allow it must test for it first.
template <class Items>
auto& itemOf(Items& items, int index, const char* kind) {
    require(index >= 0 && size_t(index) < items.size(), std::string("it has no ") + kind + " " + std::to_string(index));
    return items[index];
}

// Copies the bytes because a number in the file may start at an address that T's alignment
// forbids. The caller must know that sizeof(T) bytes are there.
template <class T>
T readRaw(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A normalized integer is divided by its type's largest value, so an unsigned byte of 255 gives 1.
// A signed byte of -128 would give -1.008 and is held at -1. Unsigned ints and floats ignore the
// flag.
double readNumber(const unsigned char* bytes, int type, bool normalized) {
    const auto scaled = [&](double value, double largest) {
        return normalized ? std::max(value / largest, -1.0) : value;
    };
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return scaled(readRaw<int8_t>(bytes), 127);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scaled(readRaw<uint8_t>(bytes), 255);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return scaled(readRaw<int16_t>(bytes), 32767);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return scaled(readRaw<uint16_t>(bytes), 65535);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readRaw<uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readRaw<float>(bytes);
        default: throw std::runtime_error("an accessor's component type is unknown");
    }
}

/// The parser recurses, so a deeply nested text would overflow its stack.
void checkNesting(std::string_view json) {
    // Counts open brackets outside strings. The hundredth level still passes and the next one
    // throws.
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Skips the character after a backslash, so that an escaped quote does not end the string
        // and let brackets in the text count.
        if (quoted && json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            quoted = !quoted;
        else if (!quoted && (json[i] == '[' || json[i] == '{'))
            require(++depth <= deepestJson, "it is nested too deeply");
        else if (!quoted && (json[i] == ']' || json[i] == '}'))
            --depth;
    }
}

/// Checks that a binary file's chunks lie inside it, and gives the first.
std::string_view jsonChunk(std::string_view bytes) {
    constexpr size_t fileHeader = 12, chunkHeader = 8;
    // Reads four bytes without a check of its own, so each use below needs its range proved first.
    const auto word = [&](size_t at) { return readRaw<uint32_t>(reinterpret_cast<const unsigned char*>(&bytes[at])); };
    // The size test must come first, as word(8), the file's stated length, reads bytes 8 to 11.
    require(bytes.size() >= fileHeader + chunkHeader && word(8) <= bytes.size(), "it is cut short");
    // Each chunk starts with its length, so one of 100 bytes at 12 leads to the next at 12 + 8 +
    // 100 = 120. The body checks the header before the step reads that length again.
    for (size_t at = fileHeader; at < word(8); at += chunkHeader + word(at)) {
        require(at + chunkHeader <= word(8) && word(at) <= word(8) - at - chunkHeader, "a chunk overruns the file");
    }
    return bytes.substr(fileHeader + chunkHeader, word(fileHeader));
}

tinygltf::Model parse(std::string_view bytes) {
    // The binary loader takes its size as an unsigned int, and this limit keeps the conversion
    // exact.
    require(bytes.size() < 1u << 30, "it is too large");
    tinygltf::TinyGLTF parser;
    // Each file lookup and read answers no, so a path named in the model leads nowhere.
    parser.SetFsCallbacks(
        {[](const std::string&, void*) { return false; }, [](const std::string& path, void*) { return path; },
         [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }, nullptr, nullptr});
    // The parser does not check a buffer view's range, so pictures in one are fetched later.
    const auto keepEncoded = [](tinygltf::Image* image, int, std::string*, std::string*, int, int,
                                const unsigned char* data, int size, void*) {
        // Keeps an embedded picture in its encoded form. Returning true tells the parser that the
        // picture loaded, and textureAt finds the bytes later.
        if (image->bufferView == -1) image->image.assign(data, data + size);
        return true;
    };
    parser.SetImageLoader(keepEncoded, nullptr);

    const bool binary = bytes.starts_with("glTF");
    // Has to run before the parser sees the text. For a binary file jsonChunk also proves the
    // chunk lengths on the way.
    checkNesting(binary ? jsonChunk(bytes) : bytes);
    tinygltf::Model file;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = binary ? parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())
                               : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), bytes.size(), "");
    // Keeps the first line of the error, at most 200 characters. Without a newline, find gives
    // npos and the minimum picks 200.
    require(parsed, error.substr(0, std::min<size_t>(error.find('\n'), 200)));
    // Looks at the required extensions alone, so a file that merely uses another one still loads.
    // One that changes how geometry is stored, such as mesh compression, is refused because its
    // numbers could not be read.
    for (const std::string& extension : file.extensionsRequired) {
        const bool harmless = extension.starts_with("KHR_materials_") || extension == "KHR_mesh_quantization" ||
                              extension == "KHR_texture_transform" || extension == "KHR_lights_punctual";
        require(harmless, "it needs the extension " + extension);
    }
    return file;
}

// Approximates the screen curve with a power of 1 / 2.2, so a linear 0.5 becomes about 0.73.
// Negative input is raised to 0, since its power would not be a number.
float toScreenValue(double linear) { return static_cast<float>(std::pow(std::max(linear, 0.0), 1 / 2.2)); }

// Fewer than three numbers count as no colour at all. Alpha is a share and not a brightness, so it
// skips the curve, and it is 1 when missing.
Color colorOf(const std::vector<double>& linear, Color otherwise) {
    if (linear.size() < 3) return otherwise;
    const float alpha = linear.size() > 3 ? static_cast<float>(linear[3]) : 1;
    return {toScreenValue(linear[0]), toScreenValue(linear[1]), toScreenValue(linear[2]), alpha};
}

Vec3 vec3At(const std::vector<float>& numbers, size_t i) {
    return {numbers[i * 3], numbers[i * 3 + 1], numbers[i * 3 + 2]};
}

// Copies sixteen floats in the file's column order, which relies on Mat4 storing its numbers the
// same way.
Mat4 matrixAt(const float* columns) {
    Mat4 matrix;
    std::memcpy(static_cast<void*>(&matrix), columns, 16 * sizeof(float));
    return matrix;
}

// Serves a single read: the constructor parses, and read() fills the members in order and then
// moves the result out. Indices in the file count nodes, while those in data_ count bones, and
// boneOfNode_ translates between them.
class GltfReader {
public:
    explicit GltfReader(std::string_view bytes) : file_(parse(bytes)) {}

    ModelData read() {
        data_.mesh = make<Mesh>();
        // Mirrors z, which takes the file's right-handed space to a left-handed one, so a point at
        // z = 1 ends up at z = -1.
        data_.root = Mat4::compose({}, {}, Vec3(1, 1, -1));
        // The order matters from here on. Meshes need the bones and their rest matrices, and clips
        // need the blend shapes that readMesh has placed.
        const std::vector<int> shown = readBones();
        restMatrices_ = data_.boneMatrices(data_.restPose());
        for (const int node : shown) {
            if (file_.nodes[node].mesh != -1) readMesh(node);
        }
        require(!data_.vertices.empty(), "it holds no triangles");
        for (const tinygltf::Animation& animation : file_.animations) readClip(animation);
        data_.deform(data_.restPose(), *data_.mesh);
        // Each number was finite when read, but products with bone matrices can still overflow, so
        // the deformed points are tested as well.
        for (const Vec3 point : data_.mesh->vertices)
            require(std::isfinite(point.length()), "a vertex lies at infinity");
        return std::move(data_);
    }

private:
    // Dividing the budget avoids an overflow in count * width. With all 64,000,000 left and a
    // width of 3, up to 21,333,333 elements pass. Callers spend before they allocate.
    void spend(size_t count, size_t width) {
        require(count <= budget_ / width, "it is too large");
        budget_ -= count * width;
    }

    // Gives a window into file_, which copies nothing and is valid as long as the reader lives.
    // The length is compared with what remains after the offset, as adding the two could wrap
    // round.
    std::span<const unsigned char> view(int index) const {
        const tinygltf::BufferView& range = itemOf(file_.bufferViews, index, "buffer view");
        const auto& bytes = itemOf(file_.buffers, range.buffer, "buffer").data;
        require(range.byteOffset <= bytes.size() && range.byteLength <= bytes.size() - range.byteOffset,
                "a buffer view overruns its buffer");
        return std::span(bytes).subspan(range.byteOffset, range.byteLength);
    }

    // Reads count elements of width numbers each into one flat list. The count must be at least 1,
    // since count - 1 would wrap at 0, and both callers check that.
    std::vector<float> readView(int index, size_t offset, size_t count, size_t width, int type, bool normalized) const {
        const auto bytes = view(index);
        const int size = tinygltf::GetComponentSizeInBytes(type);
        require(size > 0, "an accessor's component type is unknown");
        // A stride of 0 means tightly packed, and the maximum then picks the element's own size:
        // 12 bytes for three floats.
        const size_t element = width * size, stride = std::max(file_.bufferViews[index].byteStride, element);
        // The last element need not fill its stride. With 100 bytes, offset 4, element 12 and
        // stride 32, (100 - 4 - 12) / 32 = 2 allows three elements, the last of them ending at
        // byte 80.
        require(offset <= bytes.size() && element <= bytes.size() - offset &&
                    count - 1 <= (bytes.size() - offset - element) / stride,
                "an accessor overruns its buffer view");
        std::vector<float> numbers(count * width);
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Splits i into an element and a number within it. With width 3, size 4 and stride 32,
            // i = 4 is number 1 of element 1, at offset + 32 + 4.
            const unsigned char* at = &bytes[offset + i / width * stride + i % width * size];
            numbers[i] = static_cast<float>(readNumber(at, type, normalized));
            require(std::isfinite(numbers[i]), "a number is not finite");
        }
        return numbers;
    }

    /// An accessor's numbers, which must come in groups of `width`. Indices below `mostVertices` are exact as floats.
    std::vector<float> numbers(int index, size_t width) {
        const tinygltf::Accessor& source = itemOf(file_.accessors, index, "accessor");
        require(size_t(tinygltf::GetNumComponentsInType(source.type)) == width, "an accessor has the wrong type");
        require(source.count > 0, "an accessor is empty");
        // Must come before the allocation below, because an accessor without a buffer view may
        // state a huge count with no bytes behind it.
        spend(source.count, width);
        const int type = source.componentType;
        // Without a buffer view the numbers start as zeros, which a sparse part may then change.
        auto result = source.bufferView == -1 ? std::vector<float>(source.count * width)
                                              : readView(source.bufferView, source.byteOffset, source.count, width,
                                                         type, source.normalized);
        if (!source.sparse.isSparse) return result;

        // The names bind by position, so they must follow the order of the members in tinygltf's
        // struct.
        const auto& [count, isSparse, indices, values] = source.sparse;
        require(count > 0 && size_t(count) <= source.count, "a sparse accessor has the wrong count");
        const auto places = readView(indices.bufferView, indices.byteOffset, count, 1, indices.componentType, false);
        const auto changes = readView(values.bufferView, values.byteOffset, count, width, type, source.normalized);
        for (size_t i = 0; i < places.size(); ++i) {
            // Each place counts whole elements, so place 5 at width 3 overwrites numbers 15 to 17.
            // indexBelow keeps the copy inside the result.
            std::copy_n(&changes[i * width], width, &result[indexBelow(places[i], source.count) * width]);
        }
        return result;
    }

    /// Empty if the attribute is missing.
    std::vector<float> attribute(const std::map<std::string, int>& all, const std::string& name, size_t width,
                                 size_t count) {
        if (!all.contains(name)) return {};
        std::vector<float> result = numbers(all.at(name), width);
        // Callers walk all attributes with the one index taken from the positions, so a shorter
        // list would be read past its end.
        require(result.size() == count * width, "the attribute " + name + " has the wrong length");
        return result;
    }

    // Compares as doubles so that a large limit is not rounded. A limit of 0 refuses every index,
    // and readView has already refused values that are not finite.
    static int indexBelow(float index, size_t limit) {
        if (index < 0 || double(index) >= double(limit)) throw std::runtime_error("an index is out of range");
        return static_cast<int>(index);
    }

    /// Makes a bone of every node, and gives the nodes of the default scene.
    std::vector<int> readBones() {
        std::vector<int> parents(file_.nodes.size(), -1), order;
        for (int node = 0; node < int(parents.size()); ++node) {
            for (const int child : file_.nodes[node].children) {
                // The exchange stores the new parent and hands back the former one, so anything
                // but -1 means the child was listed before, even by the same node.
                require(std::exchange(itemOf(parents, child, "node"), node) == -1, "a node has two parents");
            }
        }
        for (int node = 0; node < int(parents.size()); ++node) {
            if (parents[node] == -1) order.push_back(node);
        }
        // A file without scenes shows all its nodes. Otherwise just the scene's roots are marked
        // here, and the loop below passes the mark on to their children.
        std::vector<char> inScene(parents.size(), file_.scenes.empty());
        if (!file_.scenes.empty()) {
            const tinygltf::Scene& scene = itemOf(file_.scenes, std::max(file_.defaultScene, 0), "scene");
            for (const int node : scene.nodes) itemOf(inScene, node, "node") = true;
        }

        boneOfNode_.resize(parents.size());
        // The list grows while it is walked, so every parent gets its bone before its children do.
        // If node 2 holds node 0, which holds node 1, the order is 2, 0, 1 and boneOfNode_ becomes
        // {1, 2, 0}.
        for (size_t bone = 0; bone < order.size(); ++bone) {
            const int node = order[bone], parent = parents[node];
            boneOfNode_[node] = static_cast<int>(bone);
            data_.bones.push_back(boneFor(file_.nodes[node], parent < 0 ? -1 : boneOfNode_[parent]));
            if (parent >= 0 && inScene[parent]) inScene[node] = true;
            order.insert(order.end(), file_.nodes[node].children.begin(), file_.nodes[node].children.end());
        }
        // Nodes in a loop all have a parent, so no root leads to them and they never enter the
        // list.
        require(order.size() == parents.size(), "its nodes form a loop");
        // Bones are numbered by now, so hidden nodes can go from the list. They keep their bones,
        // as a skin or clip may still name them.
        std::erase_if(order, [&](int node) { return !inScene[node]; });
        return order;
    }

    // Parts the file leaves out keep the Bone's defaults. A whole matrix goes into fixed and is
    // not split into position, rotation and scale.
    static ModelData::Bone boneFor(const tinygltf::Node& node, int parent) {
        const auto floats = [](const std::vector<double>& given, size_t count) {
            require(given.empty() || given.size() == count, "a node's transform has the wrong length");
            return std::vector<float>(given.begin(), given.end());
        };
        ModelData::Bone bone{.parent = parent, .name = node.name};
        if (const auto v = floats(node.translation, 3); !v.empty()) bone.position = vec3At(v, 0);
        if (const auto v = floats(node.scale, 3); !v.empty()) bone.scale = vec3At(v, 0);
        if (const auto v = floats(node.rotation, 4); !v.empty())
            bone.rotation = Quat(v[0], v[1], v[2], v[3]).normalized();
        if (const auto v = floats(node.matrix, 16); !v.empty()) bone.fixed = matrixAt(v.data());
        return bone;
    }

    /// Where a node's own entries begin in the model's lists.
    struct Instance {
        int rigidBinding = 0;  ///< The skin's joints follow it.
        size_t joints = 0;
        // The instance's shapes lie side by side, so its target n is blend shape firstShape + n.
        int firstShape = 0;
        size_t shapes = 0;
    };

    // Runs once for each shown node, so a mesh used by two nodes is read twice, with separate
    // vertices, bindings and shapes.
    void readMesh(int index) {
        const tinygltf::Node& node = file_.nodes[index];
        const tinygltf::Mesh& mesh = itemOf(file_.meshes, node.mesh, "mesh");
        Instance& instance = instances_[index];
        instance.rigidBinding = static_cast<int>(data_.bindings.size());
        // This binding must be pushed before readSkin adds the joints, as readPrimitive finds
        // joint j at rigidBinding + 1 + j.
        data_.bindings.push_back({boneOfNode_[index], Mat4()});
        if (node.skin != -1) instance.joints = readSkin(itemOf(file_.skins, node.skin, "skin"));

        instance.firstShape = static_cast<int>(data_.blendShapes.size());
        // Primitives may differ in their number of targets, and the largest number gives each of
        // them a shape to write to.
        for (const auto& primitive : mesh.primitives)
            instance.shapes = std::max(instance.shapes, primitive.targets.size());
        // Charges for entries that no accessor pays for, so many nodes sharing one mesh also use
        // up the budget.
        spend(instance.shapes + mesh.primitives.size(), 64);
        const std::vector<double>& weights = node.weights.empty() ? mesh.weights : node.weights;
        const tinygltf::Value names =
            mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
        for (size_t i = 0; i < instance.shapes; ++i) {
            ModelData::BlendShape& shape = data_.blendShapes.emplace_back();
            if (i < names.ArrayLen()) shape.name = names.Get(static_cast<int>(i)).Get<std::string>();
            // The file's weights are shares of 1 and rest weights are percentages, so 0.25 becomes
            // 25.
            if (i < weights.size()) shape.restWeight = static_cast<float>(weights[i] * 100);
        }
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const bool isSurface =
                primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN;
            if (isSurface && primitive.attributes.contains("POSITION")) readPrimitive(primitive, instance);
        }
    }

    // Adds one binding per joint in the skin's own order, which the vertices' joint numbers count
    // by, and returns how many. Without bind matrices each joint gets the identity.
    size_t readSkin(const tinygltf::Skin& skin) {
        const auto matrices =
            skin.inverseBindMatrices == -1 ? std::vector<float>() : numbers(skin.inverseBindMatrices, 16);
        require(matrices.empty() || matrices.size() >= skin.joints.size() * 16, "a skin lacks bind matrices");
        // Skins are added again for each node that uses them, so the total is limited and not the
        // single skin.
        require(data_.bindings.size() + skin.joints.size() <= mostBindings, "it has too many joints");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const Mat4 toBone = matrices.empty() ? Mat4() : matrixAt(&matrices[i * 16]);
            const int bone = itemOf(boneOfNode_, skin.joints[i], "node");
            data_.bindings.push_back({bone, toBone, jointOf(bone)});
        }
        if (data_.rootJoint == -1 && !skin.joints.empty()) data_.rootJoint = topJoint(skin);
        return skin.joints.size();
    }

    // Gives the bone's place in data_.joints, adding it if new, so skins that share a bone share
    // its entry.
    int jointOf(int bone) {
        std::vector<int>& joints = data_.joints;
        const auto found = std::ranges::find(joints, bone);
        if (found != joints.end()) return static_cast<int>(found - joints.begin());
        joints.push_back(bone);
        return static_cast<int>(joints.size()) - 1;
    }

    /// The skin's own root if it names a joint, else the topmost joint above its first one.
    int topJoint(const tinygltf::Skin& skin) {
        std::vector<int> bones;
        // readSkin has already checked these node numbers and that there is at least one, which
        // front() below needs.
        for (const int node : skin.joints) bones.push_back(boneOfNode_[node]);
        const auto isJoint = [&](int bone) { return std::ranges::find(bones, bone) != bones.end(); };
        int top = bones.front();
        if (skin.skeleton >= 0 && isJoint(itemOf(boneOfNode_, skin.skeleton, "node"))) {
            top = boneOfNode_[skin.skeleton];
        } else {
            while (data_.bones[top].parent >= 0 && isJoint(data_.bones[top].parent)) top = data_.bones[top].parent;
        }
        return jointOf(top);
    }

    void readPrimitive(const tinygltf::Primitive& primitive, const Instance& instance) {
        const auto& all = primitive.attributes;
        const std::vector<float> positions = numbers(all.at("POSITION"), 3);
        const size_t count = positions.size() / 3, first = data_.vertices.size();
        require(first + count <= mostVertices, "it has too many vertices");
        // numbers() insists on an exact width, and colours may have three or four channels, so the
        // accessor's type is looked up first.
        const bool hasAlpha = all.contains("COLOR_0") &&
                              itemOf(file_.accessors, all.at("COLOR_0"), "accessor").type == TINYGLTF_TYPE_VEC4;
        const size_t channels = hasAlpha ? 4 : 3;
        // The material decides which set of texture coordinates its picture uses, so set 1 reads
        // TEXCOORD_1.
        const int uvSet = materialAt(primitive.material).pbrMetallicRoughness.baseColorTexture.texCoord;
        const auto normals = attribute(all, "NORMAL", 3, count), colors = attribute(all, "COLOR_0", channels, count);
        const auto uvs = attribute(all, "TEXCOORD_" + std::to_string(uvSet), 2, count);
        const auto joints = attribute(all, "JOINTS_0", 4, count), weights = attribute(all, "WEIGHTS_0", 4, count);
        const bool skinned = instance.joints > 0 && !joints.empty() && !weights.empty();

        for (size_t i = 0; i < count; ++i) {
            ModelData::Vertex& vertex = data_.vertices.emplace_back();
            vertex.position = vec3At(positions, i);
            if (!normals.empty()) vertex.normal = vec3At(normals, i);
            // All four slots start on the node itself, which is where an unskinned vertex or one
            // with no weight stays.
            vertex.bindings.fill(instance.rigidBinding);
            // Dividing by the total makes the weights add up to 1, so 2, 1, 1, 0 becomes 0.5,
            // 0.25, 0.25, 0.
            const float total = skinned ? std::accumulate(&weights[i * 4], &weights[i * 4] + 4, 0.0f) : 0;
            for (size_t slot = 0; slot < 4 && total > 0; ++slot) {
                vertex.weights[slot] = weights[i * 4 + slot] / total;
                // The joint number of a slot without weight is neither used nor checked. With the
                // rigid binding at 10, joint 3 gives 10 + 1 + 3 = 14.
                if (vertex.weights[slot] != 0)
                    vertex.bindings[slot] += 1 + indexBelow(joints[i * 4 + slot], instance.joints);
            }
            // The file measures v from the top of the picture and the mesh from the bottom, so
            // 0.25 becomes 0.75.
            data_.mesh->uvs.add(uvs.empty() ? Vec2() : Vec2(uvs[i * 2], 1 - uvs[i * 2 + 1]));
            const float* color = colors.empty() ? nullptr : &colors[i * channels];
            data_.mesh->colors.add(color ? colorOf({color, color + channels}, {}) : Color(1, 1, 1, 1));
        }
        // Needs this primitive's vertices in place, since it reads their positions and may add to
        // their normals.
        readTriangles(primitive, first, count, normals.empty());

        for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
            const auto shifts = attribute(primitive.targets[shape], "POSITION", 3, count);
            const auto turns = attribute(primitive.targets[shape], "NORMAL", 3, count);
            for (size_t i = 0; i < count && !shifts.empty(); ++i) {
                const Vec3 shift = vec3At(shifts, i), turn = turns.empty() ? Vec3() : vec3At(turns, i);
                // Vertices that the shape leaves alone get no entry, which keeps the lists short
                // when a shape touches a small area.
                if (shift.length() + turn.length() == 0) continue;
                data_.blendShapes[instance.firstShape + shape].moves.push_back({int(first + i), shift, turn});
            }
        }
    }

    void readTriangles(const tinygltf::Primitive& primitive, size_t first, size_t count, bool needsNormals) {
        // Without an index list the vertices are used in order: 0, 1, 2 and so on.
        std::vector<float> indices(count);
        std::iota(indices.begin(), indices.end(), 0.0f);
        if (primitive.indices != -1) indices = numbers(primitive.indices, 1);

        // Fronts run anticlockwise in the file, unless its node mirrors them; ours run clockwise.
        const ModelData::Binding& binding = data_.bindings[data_.vertices[first].bindings[0]];
        const Mat4 place = restMatrices_[binding.bone] * binding.toBone;
        const Vec3 across = cross(place.transformVector({1, 0, 0}), place.transformVector({0, 1, 0}));
        // The sign tells whether the placement mirrors. The identity gives (0, 0, 1) · (0, 0, 1) =
        // 1 and keeps the order, while a z scale of -1 gives -1 and reverses it. The first
        // vertex's first binding decides for the whole primitive.
        const bool reverse = dot(across, place.transformVector({0, 0, 1})) <= 0;

        List<int>& triangles = subMeshFor(primitive.material);
        const auto corner = [&](size_t i) { return static_cast<int>(first) + indexBelow(indices[i], count); };
        // Strips and fans make a triangle at each step, so five indices give three. In a plain
        // list, indices left over after the last full triangle are dropped.
        for (size_t i = 0; i + 2 < indices.size(); i += primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
            const int a = corner(primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i);
            int b = corner(i + 1), c = corner(i + 2);
            // Every second triangle of a strip winds the other way, so the one at i = 1 becomes 1,
            // 3, 2.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1) std::swap(b, c);
            for (const int vertex : {a, reverse ? c : b, reverse ? b : c}) triangles.add(vertex);
            if (!needsNormals) continue;
            auto& v = data_.vertices;
            // The cross product is as long as twice the triangle's area, so larger triangles count
            // for more in the sum. It uses the file's order of a, b and c, as the normal belongs
            // to the space before the bones.
            const Vec3 normal = cross(v[b].position - v[a].position, v[c].position - v[a].position);
            for (const int vertex : {a, b, c}) v[vertex].normal += normal;
        }
    }

    const tinygltf::Material& materialAt(int index) const {
        // Lives as long as the program, so the reference returned for a primitive without a
        // material stays valid.
        static const tinygltf::Material plain;
        return index == -1 ? plain : itemOf(file_.materials, index, "material");
    }

    // A material and its sub-mesh are added together and share one number, which is what the map
    // stores. The reference is good until the next sub-mesh is added, so a caller should finish
    // with it first.
    List<int>& subMeshFor(int index) {
        const auto [entry, isNew] = subMeshes_.try_emplace(index, static_cast<int>(data_.materials.size()));
        if (!isNew) return data_.mesh->subMeshes[entry->second];

        const tinygltf::Material& source = materialAt(index);
        const auto& surface = source.pbrMetallicRoughness;
        auto material = make<Material>(source.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Standard");
        material->setName(source.name);
        Color color = colorOf(surface.baseColorFactor, Color(1, 1, 1, 1));
        // Opaque materials ignore alpha, so a stray value from the file must not make them fade.
        if (source.alphaMode != "BLEND" && source.alphaMode != "MASK") color.a = 1;
        material->setColor(color);
        // The factor is meant to scale the emissive texture, which is not read here. Used alone,
        // it would make the whole surface glow.
        if (source.emissiveTexture.index == -1)
            material->setEmission(colorOf(source.emissiveFactor, Color(0, 0, 0, 1)));
        // Left alone for the same reason when a texture holds the values. Glossiness is the
        // reverse of roughness, so 0.3 becomes 0.7.
        if (index != -1 && surface.metallicRoughnessTexture.index == -1) {
            material->setFloat("_Metallic", static_cast<float>(std::clamp(surface.metallicFactor, 0.0, 1.0)));
            material->setFloat("_Glossiness", static_cast<float>(1 - std::clamp(surface.roughnessFactor, 0.0, 1.0)));
        }
        if (source.alphaMode == "BLEND") material->setFloat("_Mode", 2);
        if (source.alphaMode == "MASK") material->setFloat("_Mode", 1);
        material->setFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        if (source.doubleSided) material->setFloat("_Cull", 0);
        if (surface.baseColorTexture.index != -1) material->setTexture(textureAt(surface.baseColorTexture.index));
        data_.materials.add(material);
        data_.mesh->subMeshes.add({});
        return data_.mesh->subMeshes[entry->second];
    }

    Shared<Texture> textureAt(int index) {
        const int source = itemOf(file_.textures, index, "texture").source;
        if (source == -1) return {};
        const tinygltf::Image& image = itemOf(file_.images, source, "image");
        // Keyed by picture and not by texture, so two textures that show the same picture share
        // one object.
        Shared<Texture>& texture = textures_[source];
        if (texture) return texture;
        const auto bytes = image.bufferView == -1 ? std::span(image.image) : view(image.bufferView);
        texture = make<Texture>();
        // A uri can hold the whole picture as text, so the name taken from it is cut at 80
        // characters.
        texture->setName(image.name.empty() ? image.uri.substr(0, 80) : image.name);
        texture->load({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        return texture;
    }

    void readClip(const tinygltf::Animation& animation) {
        ModelData::Clip& clip = data_.clips.emplace_back();
        // An unnamed clip is called by its position, so the first is "0".
        clip.name = animation.name.empty() ? std::to_string(data_.clips.size() - 1) : animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_node == -1) continue;
            Track track{.index = itemOf(boneOfNode_, channel.target_node, "node")};
            if (channel.target_path == "rotation") {
                track.target = Track::Target::Rotation;
                track.width = 4;
            } else if (channel.target_path == "scale") {
                track.target = Track::Target::Scale;
            } else if (const Instance& own = instances_[channel.target_node];
                       channel.target_path == "weights" && own.shapes > 0) {
                track.target = Track::Target::Weights;
                track.index = own.firstShape;
                track.width = static_cast<int>(own.shapes);
            } else if (channel.target_path != "translation") {
                continue;
            }
            const tinygltf::AnimationSampler& keys = itemOf(animation.samplers, channel.sampler, "sampler");
            if (keys.interpolation == "STEP") track.blend = Track::Blend::Step;
            if (keys.interpolation == "CUBICSPLINE") track.blend = Track::Blend::Cubic;
            track.times = numbers(keys.input, 1);
            // Weights are stored as single numbers, with one for each shape at every key.
            track.values = numbers(keys.output, track.target == Track::Target::Weights ? 1 : track.width);
            // A cubic key holds two tangents besides its value. Three shapes over ten cubic keys
            // therefore need 10 * 3 * 3 = 90 numbers.
            const size_t perKey = track.width * (track.blend == Track::Blend::Cubic ? 3 : 1);
            require(track.values.size() == track.times.size() * perKey, "a clip's times and values differ in number");
            require(std::ranges::is_sorted(track.times), "a clip's times run backwards");
            // numbers() refuses empty lists, so there is a last time, and with the times sorted it
            // is the largest.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
    }

    const tinygltf::Model file_;
    ModelData data_;
    size_t budget_ = mostNumbers;
    // Indexed by node, whereas restMatrices_ is indexed by bone.
    std::vector<int> boneOfNode_;
    std::vector<Mat4> restMatrices_;
    std::map<int, Instance> instances_;
    // From the file's material index, with -1 for none, to the number of the sub-mesh and
    // material.
    std::map<int, int> subMeshes_;
    std::map<int, Shared<Texture>> textures_;
};

}  // namespace

ModelData readGltf(std::string_view bytes) { return GltfReader(bytes).read(); }

}  // namespace vq
