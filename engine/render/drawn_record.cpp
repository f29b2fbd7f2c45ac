#include "engine/render/drawn_record.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera_pass.h"

namespace vq {
namespace {

std::vector<DrawnShape>& recorded() {
    static auto* shapes = new std::vector<DrawnShape>;  // outlives every scene
    return *shapes;
}

/// Where to find things in the record, made when first asked after it changed: the screen check asks of every
/// object that it looks at, and only a few shapes can cover anything. Made again after each survey, so in lists that
/// keep their room, rather than with an allocation for each owner.
struct Index {
    bool isMade = false;
    std::vector<std::pair<const Component*, size_t>> byOwner;  ///< by owner, and each owner's in painting order
    std::vector<size_t> solid, fillingPicture;                 ///< in painting order
};

Index& index() {
    static auto* made = new Index;
    if (!made->isMade) {
        made->byOwner.clear();
        made->solid.clear();
        made->fillingPicture.clear();
        const std::vector<DrawnShape>& shapes = recorded();
        for (size_t at = 0; at < shapes.size(); ++at) {
            made->byOwner.emplace_back(shapes[at].owner.pointer(), at);
            if (shapes[at].solid) made->solid.push_back(at);
            if (shapes[at].fillsPicture()) made->fillingPicture.push_back(at);
        }
        std::ranges::sort(made->byOwner);
        made->isMade = true;
    }
    return *made;
}

void recordChanged() {
    static Index& stale = index();
    stale.isMade = false;
}

}  // namespace

const std::vector<DrawnShape>& DrawnRecord::shapes() { return recorded(); }

std::vector<DrawnShape> DrawnRecord::of(const Component& owner) {
    std::vector<DrawnShape> found;
    const Index& where = index();
    const auto own = std::ranges::equal_range(where.byOwner, &owner, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [_, at] : own) {
        if (recorded()[at].owner == &owner) found.push_back(recorded()[at]);  // not gone since
    }
    return found;
}

bool DrawnShape::fillsPicture() const {
    constexpr float most = 0.9f;  // of the picture
    const Rect both = area.intersection(picture);
    return both.width * both.height >= picture.width * picture.height * most;
}

namespace {

/// Its body less the pixel at each edge that may show; of a shape narrower than two pixels, its middle line, and of
/// one smaller than that both ways, its middle.
Rect innerOf(const DrawnShape& shape) {
    constexpr float slack = 1;
    const Rect body = shape.body();
    const float across = std::min(slack, body.width / 2), upright = std::min(slack, body.height / 2);
    return Rect(body.x + across, body.y + upright, body.width - 2 * across, body.height - 2 * upright);
}

bool encloses(Rect outer, Rect inner) {
    if (outer.width <= 0 || outer.height <= 0) return false;
    const float size = inner.width * inner.height;
    if (size <= 0) {
        // A line or a point: what lies wholly over it.
        return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    const Rect both = outer.intersection(inner);
    return both.width * both.height >= size * 0.999f;
}

}  // namespace

const DrawnShape* DrawnRecord::coverOf(const DrawnShape& shape) {
    const Rect inner = innerOf(shape);
    if (shape.inTexture) return nullptr;
    for (const size_t at : index().solid) {
        const DrawnShape& other = recorded()[at];
        if (!other.solid || other.inTexture || other.order <= shape.order || (other.eye != shape.eye && !other.overlay))
            continue;
        if (other.fillsPicture()) continue;  // a fade or a loading screen, which passes
        if (other.overlay != shape.overlay) continue;
        if (encloses(other.fill, inner)) return &other;
    }
    return nullptr;
}

const DrawnShape* DrawnRecord::opaqueCoverOf(const DrawnShape& shape) {
    constexpr float depthSlack = 1e-4f;  // of the distance: the same plane
    const Rect inner = innerOf(shape);
    if (shape.inTexture) return nullptr;
    for (const size_t at : index().fillingPicture) {
        const DrawnShape& other = recorded()[at];
        if (other.inTexture || (other.eye != shape.eye && !other.overlay)) continue;
        if (other.order <= shape.order && !(other.shell && !shape.overDepth && &other != &shape)) continue;
        if (!other.fillsPicture() || !encloses(other.opaque, inner)) continue;
        if (other.overDepth || other.farthest <= shape.nearest * (1 + depthSlack)) return &other;
    }
    return nullptr;
}

void DrawnRecord::begin() {
    recorded().clear();
    recordChanged();
}

void DrawnRecord::add(DrawnShape shape) {
    shape.order = int(recorded().size()) + 1;
    recorded().push_back(std::move(shape));
    recordChanged();
}

namespace {
bool surveying = false;
uint64_t surveys = 0;
}  // namespace

uint64_t DrawnRecord::surveyNumber() { return surveying ? surveys : 0; }

void DrawnRecord::survey() {
    begin();
    surveying = true;
    ++surveys;
    const struct Done {
        ~Done() { surveying = false; }
    } done;
    for (Ref<Camera> camera : Camera::all()) {
        if (!camera || !camera->targetTexture) continue;
        const Vec2 size = camera->targetTexture->resolution();
        CameraPass::survey(*camera, {0, 0, int(size.x), int(size.y)}, false);
    }
    const gl::PixelArea screen{0, 0, Screen::width(), Screen::height()};
    for (Ref<Camera> camera : Camera::all()) {
        if (camera && !camera->targetTexture) CameraPass::survey(*camera, screen, StereoView::enabled);
    }
    OverlayQueue overlays;
    Drawables::collect(overlays);
    std::ranges::stable_sort(overlays.entries, {}, &OverlayQueue::Entry::sortingOrder);
    CameraPass::recordOverlays(overlays, screen, StereoView::enabled);
}

}  // namespace vq
