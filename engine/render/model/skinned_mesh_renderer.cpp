/*
 * Draws a model as one mesh and bends it on demand. setModel replaces the whole state; blend shape
 * weights and sampled clips then alter just the pose and raise a flag. draw and localBounds ask
 * posedMesh for the mesh, and it deforms a private copy if the flag is up, so several pose changes
 * between two draws cost one deformation. The caption tag takes its place and size from the scaled
 * bounds, then from the camera that draws it.
 */
#include "engine/render/model/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/drawn_field.h"
#include "engine/render/model/model_data.h"
#include "engine/render/stand_in/painter.h"
#include "engine/scene/node.h"
#include "engine/scene/shorthand.h"

namespace vq {
namespace {

constexpr int mostBlendShapes = 4096;

const ModelData::Clip* findClip(const ModelData* data, std::string_view name) {
    if (!data) return nullptr;
    const auto clip = std::ranges::find(data->clips, name, &ModelData::Clip::name);
    return clip == data->clips.end() ? nullptr : &*clip;
}

}  // namespace

VQ_SHORTHAND(model, SkinnedMeshRenderer, model)

struct SkinnedMeshRenderer::State {
    // Null until a model is set, which the methods below take as having no shapes, clips or bones.
    std::shared_ptr<const ModelData> data;
    // Its weights may be filled before there is a model, and may run past the model's own shapes.
    ModelData::Pose pose;
    bool poseChanged = false;
    Shared<Mesh> posed;  // empty while the model has never left its rest pose
    DrawList caption;
};

SkinnedMeshRenderer::SkinnedMeshRenderer() : state_(std::make_unique<State>()) {}
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::setModel(Shared<Model> model) {
    if (model == model_) return;
    // Weights set while there was no model carry over to the first one. On a swap from one model
    // to another they start afresh.
    const bool isFirst = !std::exchange(model_, model);
    const List<float> weights = isFirst ? blendShapeWeights() : List<float>();
    *state_ = {};
    if (!model) return setMesh({});

    state_->data = model->data();
    state_->pose = state_->data->restPose();
    // Needs `data` in place, as a weight marks the pose as changed only if its index is below the
    // model's shape count.
    setBlendShapeWeights(weights);

    // A colour or a material that the scene gave before the model still counts.
    const Shared<Material> given = isFirst ? sharedMaterial() : make<Material>();
    // Read before setMaterials below puts the model's own materials in place.
    const bool hasColor = given->bag().find("_Color");
    setMesh(state_->data->mesh);
    setMaterials(state_->data->materials);
    // A bag that holds nothing but `_Color` has size 1, not above 1, so just the colour is laid
    // over the model's materials. With a second property it is 2 > 1, and the whole given material
    // is used.
    if (!given->name().empty() || given->shader() != "Standard" || given->bag().all().size() > size_t(hasColor)) {
        setMaterial(given);
    } else if (hasColor) {
        setColor(given->color());
    }
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    const std::vector<float>& weights = state_->pose.weights;
    return index >= 0 && size_t(index) < weights.size() ? weights[index] : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    // Bounds the resize below: without a model, index 4095 is taken and 4096 ignored. A model with
    // more shapes than that raises the limit to its own count.
    if (index < 0 || index >= std::max(mostBlendShapes, blendShapeCount())) return;
    std::vector<float>& weights = state_->pose.weights;
    if (size_t(index) >= weights.size()) weights.resize(index + 1);
    // The exchange stands left of the && so that the weight is stored even where the model has no
    // such shape. An equal weight, or one past the shapes, causes no new deformation.
    state_->poseChanged |= std::exchange(weights[index], weight) != weight && index < blendShapeCount();
}

List<float> SkinnedMeshRenderer::blendShapeWeights() const {
    List<float> result;
    for (const float weight : state_->pose.weights) result.add(weight);
    return result;
}

// Weights past the end of a shorter list stay as they were: {50} given over {10, 20} leaves {50,
// 20}.
void SkinnedMeshRenderer::setBlendShapeWeights(List<float> weights) {
    for (int i = 0; i < weights.size(); ++i) setBlendShapeWeight(i, weights[i]);
}

int SkinnedMeshRenderer::blendShapeCount() const {
    return state_->data ? static_cast<int>(state_->data->blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::blendShapeIndex(std::string_view name) const {
    for (int i = 0; i < blendShapeCount(); ++i) {
        if (state_->data->blendShapes[i].name == name) return i;
    }
    return -1;
}

bool SkinnedMeshRenderer::hasClip(std::string_view name) const { return findClip(state_->data.get(), name); }

float SkinnedMeshRenderer::clipLength(std::string_view name) const {
    const ModelData::Clip* clip = findClip(state_->data.get(), name);
    return clip ? clip->length : 0;
}

bool SkinnedMeshRenderer::sampleClip(std::string_view name, float seconds) {
    const ModelData::Clip* clip = findClip(state_->data.get(), name);
    if (!clip) return false;
    // Starts again from the model's own bones, so that no bone keeps its place from a clip sampled
    // earlier. The blend shape weights are not reset here.
    state_->pose.bones = state_->data->bones;
    ModelData::sample(*clip, seconds, state_->pose);
    return state_->poseChanged = true;
}

int SkinnedMeshRenderer::boneCount() const { return state_->data ? static_cast<int>(state_->data->joints.size()) : 0; }

String SkinnedMeshRenderer::boneName(int bone) const {
    return bone >= 0 && bone < boneCount() ? String(state_->data->bones[state_->data->joints[bone]].name) : String();
}

// `joints` holds places in `bones`, and `parent` is such a place too, so it must be turned back
// into a place in `joints`. With joints {4, 7} and bone 7 under bone 4, boneParent(1) is 0; were
// its parent 5, it would be -1.
int SkinnedMeshRenderer::boneParent(int bone) const {
    if (bone < 0 || bone >= boneCount()) return -1;
    const std::vector<int>& joints = state_->data->joints;
    const int above = state_->data->bones[joints[bone]].parent;
    const auto found = std::ranges::find(joints, above);
    return above < 0 || found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

List<int> SkinnedMeshRenderer::boneChildren(int bone) const {
    List<int> children;
    // Without the test of `bone`, -1 would match the top bones, whose parent reads as -1.
    for (int i = 0; i < boneCount() && bone >= 0; ++i) {
        if (i != bone && boneParent(i) == bone) children.add(i);
    }
    return children;
}

// Works from the pose itself, so it is right before the mesh has been deformed, but it computes
// the matrices of the whole skeleton at each call.
Vec3 SkinnedMeshRenderer::bonePosition(int bone) {
    if (bone < 0 || bone >= boneCount()) return node().position();
    const std::vector<Mat4> places = state_->data->boneMatrices(state_->pose);
    const Mat4 toWorld = node().worldMatrix() * Mat4::compose({}, {}, Vec3::one * fitScale());
    return toWorld.transformPoint(places[state_->data->joints[bone]].transformPoint(Vec3()));
}

int SkinnedMeshRenderer::rootBone() const { return state_->data ? state_->data->rootJoint : -1; }

List<std::array<SkinnedMeshRenderer::BoneWeight, 4>> SkinnedMeshRenderer::boneWeights() const {
    List<std::array<BoneWeight, 4>> all;
    if (!state_->data) return all;
    const ModelData& data = *state_->data;
    for (const ModelData::Vertex& vertex : data.vertices) {
        std::array<BoneWeight, 4> slots;
        for (size_t slot = 0; slot < 4; ++slot) {
            const int binding = vertex.bindings[slot];
            // A slot of no weight, or a model without bindings, gives bone -1 and never looks into
            // `bindings`.
            const bool bound = !data.bindings.empty() && vertex.weights[slot] != 0;
            slots[slot] = {bound ? data.bindings[binding].joint : -1, vertex.weights[slot]};
        }
        all.add(slots);
    }
    return all;
}

Shared<Mesh> SkinnedMeshRenderer::posedMesh() {
    State& state = *state_;
    // A mesh that the scene put in place of the model's is shown as it is. The flag stays up
    // meanwhile, so the pose is caught up with once the model's mesh is back.
    if (!state.data || sharedMesh() != state.data->mesh) return sharedMesh();
    if (std::exchange(state.poseChanged, false)) {
        // The model data is shared and const, so the deformation goes into a copy, made at the
        // first change and reused after.
        if (!state.posed) state.posed = state.data->mesh->copy();
        state.data->deform(state.pose, *state.posed);
        state.posed->extra.clear();
    }
    return state.posed ? state.posed : state.data->mesh;
}

// The tightest axis decides: a mesh of 2 by 4 by 1 with size (1, 1, 0) gives min(0.5, 0.25) =
// 0.25. Axes without a size or flat in the mesh don't count, and with none left the scale is 1. It
// measures the rest mesh, so a moving clip doesn't change the scale.
float SkinnedMeshRenderer::fitScale() const {
    float scale = infinity;
    for (int axis = 0; axis < 3 && state_->data; ++axis) {
        const float own = state_->data->mesh->bounds().size[axis];
        if (size()[axis] > 0 && own > 0) scale = std::min(scale, size()[axis] / own);
    }
    return scale < infinity ? scale : 1;
}

Bounds SkinnedMeshRenderer::localBounds() {
    if (!state_->data) return MeshRenderer::localBounds();
    const Shared<Mesh> shown = posedMesh();
    Bounds box = shown ? shown->bounds() : Bounds();
    // It turns about its y axis as cameras move, so its depth may become as large as its width.
    if (state_->data->facesViewer) box.size.z = box.size.x;
    return {box.center * fitScale(), box.size * fitScale()};
}

Mat4 SkinnedMeshRenderer::drawnMatrix(const Camera& camera) const {
    const ModelData* data = state_->data.get();
    const Mat4 toWorld = node().worldMatrix();
    if (!data || !data->facesViewer) return toWorld;
    // It turns about its own y axis, and leans back when seen from above, so that it never shows its edge.
    const Vec3 sight = toWorld.inverse().transformVector(camera.node().forward()).normalized();
    // `sight` is in the node's space, so the node's own turn is already allowed for. Looking down
    // by 30 degrees gives sight.y = -0.5, a pitch of 30 and a lean of 22.5; from below, the clamp
    // leaves no lean.
    const float yaw = std::atan2(sight.x, sight.z), pitch = std::asin(std::clamp(-sight.y, 0.0f, 1.0f));
    return toWorld * Mat4::compose(Vec3(), Quat::euler(toDegrees(pitch * 0.75f), toDegrees(yaw), 0), Vec3::one);
}

void SkinnedMeshRenderer::draw(DrawQueue& queue) {
    const ModelData* data = state_->data.get();
    const Mat4 toWorld = drawnMatrix(queue.camera());
    drawMesh(queue, posedMesh(), toWorld * Mat4::compose({}, {}, Vec3::one * fitScale()));
    // Gets the matrix without fitScale, as localBounds has already applied it to the box that the
    // tag stands on.
    if (data && !data->caption.empty() && captionShown_) drawCaption(queue, toWorld);
}

namespace {

constexpr float captionLetters = 32;

}  // namespace

SkinnedMeshRenderer::CaptionPlace SkinnedMeshRenderer::placeCaption(const Mat4& toWorld, const Camera& camera) {
    const Bounds box = localBounds();
    const Vec3 top = toWorld.transformPoint(Vec3(box.center.x, box.max().y, box.center.z) + captionOffset);
    // Letters follow the box's diagonal: a box of 1 by 2 by 2 in an unscaled node has 3, so they
    // stand 0.255 high at a captionScale of 1.
    CaptionPlace place{top, toWorld.transformVector(box.size).length() * 0.085f * captionScale, color().a};
    if (captionWholeInView && !captionWhollySeen(place, camera)) place.alpha = 0;
    if (!captionFarFade && !captionKeepsReadable) return place;
    constexpr float shows = 12, whole = 13;  // pixels high of its letters
    const float distance = std::max((top - camera.node().position()).length(), camera.nearClip);
    // Height of the picture at the tag's distance: at 10 units and a field of 60 degrees, about
    // 11.5.
    const float high = 2 * distance * std::tan(toRadians(drawnFieldOfView(camera)) / 2);
    const float perPixel = high / camera.pixelRect().height;  // in the world, at the tag
    // Grows before the fade is measured, so with both options on, the letters reach about 13
    // pixels and the tag doesn't fade for distance.
    if (captionKeepsReadable) place.letters = std::max(place.letters, whole * perPixel);
    // Letters 12.5 pixels high give half the alpha. Being a product, it keeps an alpha of 0 set
    // above.
    if (captionFarFade) place.alpha *= std::clamp((place.letters / perPixel - shows) / (whole - shows), 0.0f, 1.0f);
    return place;
}

DrawList& SkinnedMeshRenderer::captionList() {
    DrawList& list = state_->caption;
    // Built at first use and emptied with the state when the model changes. It reads `data`
    // unchecked, so callers first make sure that there is a caption.
    if (list.empty()) {
        const TextStyle style{.size = captionLetters, .color = stand_in::ink, .align = TextAlign::Bottom, .bold = true};
        const TextLayout words(state_->data->caption, style, Rect(0, 14, 0, 0));
        const Rect plate(-words.size().x / 2 - 16, 8, words.size().x + 32, words.size().y + 12);
        list.addRoundedRect({.rect = plate, .radius = 20, .color = Color(1, 1, 1, 0.92f)});
        words.draw(list);
    }
    return list;
}

bool SkinnedMeshRenderer::captionWhollySeen(const CaptionPlace& place, const Camera& camera) {
    const Bounds plate = captionList().bounds();
    const float scale = place.letters / captionLetters;
    const Node& eye = camera.node();
    const float shift = StereoView::eyeShift(camera);
    for (const float side : {-shift, shift}) {
        // Each eye sees from beside the camera, along its right; without the viewer both are the camera itself.
        const Mat4 eyeToClip = camera.projectionMatrix() * Mat4::compose(Vec3(-side, 0, 0)) * camera.viewMatrix();
        for (const float x : {plate.min().x, plate.max().x}) {
            for (const float y : {plate.min().y, plate.max().y}) {
                // Lays the corners along the camera's right and up, as drawCaption turns the tag
                // with the camera's rotation.
                const Vec3 corner = place.foot + (eye.right() * x + eye.up() * y) * scale;
                const Vec4 clip = eyeToClip * Vec4(corner, 1);
                // A corner with w of 0 or less is not in front of the eye, and must fail before x
                // and y are compared with w. Depth is not tested.
                if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) return false;
            }
        }
    }
    return true;
}

// Takes the same path as draw, so both agree. A tag hidden by a fade or by the view's edge still
// gives a place, with alpha 0.
std::optional<SkinnedMeshRenderer::CaptionPlace> SkinnedMeshRenderer::captionPlace(const Camera& camera) {
    const ModelData* data = state_->data.get();
    if (!data || data->caption.empty() || !captionShown_) return std::nullopt;
    return placeCaption(drawnMatrix(camera), camera);
}

void SkinnedMeshRenderer::drawCaption(DrawQueue& queue, const Mat4& toWorld) {
    DrawList& list = captionList();
    const CaptionPlace place = placeCaption(toWorld, queue.camera());
    if (place.alpha <= 0) return;
    const Mat4 shown =
        Mat4::compose(place.foot, queue.camera().node().rotation(), Vec3::one * (place.letters / captionLetters));
    // The alpha goes on the queued entry, not into the list, which is shared by all cameras.
    queue.add(list, shown, sortingRank()).tint.a = place.alpha;
}

}  // namespace vq
