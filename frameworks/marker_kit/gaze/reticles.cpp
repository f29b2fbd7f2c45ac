/*
 * Casts a ray out of the camera in each frame, works out which trigger the gaze rests on, and
 * reports the dwell to it as SetEventDelta messages from 0 to about 1. C_Reticle and Reticle_O
 * each have an update of their own but share the two timers, the GazeOnset and placeAhead. The
 * trigger is dealt with first, because the ring shows the timers that this step advances or
 * resets. Placing comes before scaling, as both ways of scaling measure from the new position.
 */
#include "frameworks/marker_kit/gaze/reticles.h"

#include "frameworks/marker_kit/events/relays.h"
#include "frameworks/marker_kit/gaze/view_triggers.h"

namespace vq::app::marker_kit {

namespace {

/// How far boards are looked for along the line of sight, in metres.
constexpr float boardReach = 30;
/// How far before a board the reticle stands.
constexpr float beforeBoard = 0.01f;

/// Whether anything of the graphic shows: a fill, a picture or text in its colour, or a border round a clear one.
bool shows(Graphic& graphic) {
    float alpha = graphic.color.a;
    if (const auto* image = dynamic_cast<Image*>(&graphic); image && image->border > 0)
        alpha = std::max(alpha, image->borderColor.a);
    // The three alphas multiply, so a half-clear picture (0.5) in a group faded to 0.08 gives 0.04
    // and no longer counts as something to stand before.
    return alpha * graphic.tint.a * CanvasGroup::alphaAt(graphic.node()) > 0.05f;
}

/// The distance along the ray to the nearest graphic of a world canvas that it meets and that shows, within `reach`;
/// what lies on or below `skip` does not count.
std::optional<float> boardAlong(const Ray& ray, float reach, const Ref<Node>& skip) {
    std::optional<float> nearest;
    for (const Ref<Canvas>& canvas : Canvas::all()) {
        // The reticle's own canvas is left out: it would otherwise find its own dot and move 0.01
        // m nearer to the camera in each frame.
        if (canvas->mode() != CanvasMode::World || canvas->node().isInside(skip)) continue;
        for (const Ref<Graphic>& graphic : canvas->graphics()) {
            if (graphic->culled() || !shows(*graphic)) continue;
            const std::array<Vec3, 4> corners = graphic->uiRect().worldCorners();
            const Vec3 up = corners[1] - corners[0], across = corners[3] - corners[0];
            // The normal keeps the length of the graphic's area; that cancels out in the division
            // for `along`.
            const Vec3 normal = cross(across, up);
            const float facing = dot(normal, ray.direction);
            // Near 0 the graphic is seen edge-on or has no area. Leaving it out also keeps the
            // divisions by `facing` and by the squared edges from dividing by zero.
            if (std::abs(facing) < 1e-6f) continue;
            const float along = dot(normal, corners[0] - ray.origin) / facing;
            // Drops what lies behind the eye, out of reach or no nearer than the best so far,
            // before the costlier test of the bounds.
            if (along <= 0 || along > reach || (nearest && along >= *nearest)) continue;
            const Vec3 onPlane = ray.origin + ray.direction * along - corners[0];
            // Shares of the way along the two edges from corner 0: a point 0.5 m along an edge of
            // 2 m gives 0.25. Inside the rectangle both lie from 0 to 1.
            const float u = dot(onPlane, across) / dot(across, across), v = dot(onPlane, up) / dot(up, up);
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1) nearest = along;
        }
    }
    return nearest;
}

}  // namespace

Ref<Camera> Reticle::viewingCamera() { return ArCamera::current() ? ArCamera::current()->camera() : Camera::main(); }

float Reticle::advanceTimers() {
    // With both times at 1.5 s and frames of 0.4 s the progress runs 0.27, 0.53, 0.8, 1.07. One
    // frame later the first timer is cut to 1.5, the second overtakes it and is set to 1.5 too, so
    // the progress is exactly 1 and stays there. Triggers that compare with 1 depend on this.
    m_fDeltaTime = m_fDeltaTime >= m_fFillTime ? m_fFillTime : m_fDeltaTime + Time::delta();
    m_fEventDeltaTime += Time::delta();
    if (m_fEventDeltaTime > m_fDeltaTime) m_fEventDeltaTime = m_fEventTime;
    return m_fEventDeltaTime / m_fEventTime;
}

void C_Reticle::update() {
    if (!camera()) return;
    const RayHit hit = hitAhead(camera()->node());
    if (feedsCheckPoints()) CheckEnable_m210001017::notify(hit);
    // The onset is told in every frame, also with nothing, so that it can follow the gaze leaving
    // a trigger and coming back.
    follow(onset.rest(hit && hit.node->get<C_ViewTrigger>() ? hit.node : nullptr));
    showRing(hit ? ringFill() : 0);
    const Vec3 point = placeAhead(hit);
    turnTo(point);
    node().setPosition(point);
    keepScreenSize();
}

Vec3 Reticle::placeAhead(const RayHit& hit) {
    const Node& eye = camera()->node();
    // A negative value means not yet measured. This must happen before the reticle is first moved
    // or scaled, since its start gives the distance and scale for later.
    if (resting < 0) {
        resting = std::max(distance(node().position(), eye.position()), 0.1f);
        restingScale = node().localScale();
    }
    if (hit) return hit.point;
    const Ray ray(eye.position(), eye.forward());
    const std::optional<float> board = boardAlong(ray, boardReach, node());
    // A board 1 m off gives 0.99 m; one closer than 0.06 m gives 0.05 m, so the reticle stays
    // ahead of the eye.
    return ray.origin + ray.direction * (board ? std::max(*board - beforeBoard, 0.05f) : resting);
}

void Reticle::keepSizeInTheEye() {
    if (resting <= 0) return;
    // Started at 3 m and now at 1 m, it gets a third of its first width and height.
    const float share = distance(node().position(), camera()->node().position()) / resting;
    node().setLocalScale({restingScale.x * share, restingScale.y * share, restingScale.z});
}

void C_Reticle::follow(Ref<Node> trigger) {
    const Ref<Node> last = std::exchange(m_objLastObject, trigger);
    // Progress does not carry over from one trigger to the next, nor over a gap in the gaze.
    if (!trigger || trigger != last) {
        resetTimers();
        setActiveIfSet(m_objAudio, static_cast<bool>(trigger));
    }
    if (trigger) {
        trigger->trySend("SetEventDelta", advanceTimers());
    } else if (last && last->get<C_ViewTrigger>()) {
        // Sent once, as m_objLastObject is already empty by the next frame. The 0 unlatches the
        // trigger for another click.
        last->trySend("SetEventDelta", 0.0f);
    }
}

void C_Reticle::keepScreenSize() {
    const float length =
        distance(camera()->worldToScreen(m_objPos->position()), camera()->worldToScreen(node().position()));
    // A rim 14 pixels away with a wanted 28 doubles the scale. A length of 0 would divide by zero,
    // so the scale then stays.
    if (length > 0) node().setLocalScale({node().localScale().xy() * (m_fLength / length), 1});
}

bool Reticle_O::isHoverTrigger(Node& target) const { return static_cast<bool>(target.get<ViewOverTrigger_O>()); }

bool Reticle_O::isDwellTrigger(Node& target) const { return static_cast<bool>(target.get<ViewTrigger_O>()); }

void Reticle_O::update() {
    if (!camera()) return;
    const RayHit hit = hitAhead(camera()->node());
    // Hover goes before dwell: a node with both triggers is treated as a hover trigger here.
    const bool isHover = hit && isHoverTrigger(*hit.node);
    const bool isDwell = hit && !isHover && isDwellTrigger(*hit.node);
    const bool movedOnto = bool(onset.rest(isDwell ? hit.node : Ref<Node>()));
    if (hit) logHit(isHover);
    if (audio_ && (!hit || isHover)) audio_->stop();

    // A dwell trigger that the gaze has not moved onto is treated like empty space, so its timers
    // stay at 0.
    if (!hit || (isDwell && !movedOnto)) {
        leaveLast();
        resetTimers();
    } else if (isHover) {
        m_objLastObject = hit.node;
        hit.node->trySend("SetEventOn");
    } else {
        dwellOn(*hit.node);
    }

    // Asked only now, because the branches above change m_objLastObject: a trigger not yet moved
    // onto has been left by then and shows an empty ring.
    const bool isDwelling = m_objLastObject && isDwellTrigger(*m_objLastObject);
    place(hit, isHover && !isDwelling);
    if (!isDwelling) m_fDeltaTime = 0;
    showRing(isDwelling ? ringFill() : 0);
}

void Reticle_O::leaveLast() {
    // Emptied before the messages go out, so that a target hears of the gaze leaving it once.
    const Ref<Node> last = std::exchange(m_objLastObject, {});
    if (last && takesReset(*last)) sendProgress(*last, 0);
    if (last && last->get<ViewOverTrigger_O>()) last->trySend("SetEventOff");
}

void Reticle_O::dwellOn(Node& target) {
    if (m_objLastObject != &target) {
        resetTimers();
        if (isDwellTrigger(target)) {
            if (audio_) audio_->playClip(audio_->clip());
            // Must come before the new target is stored, as it empties m_objLastObject and takes
            // leave of the one before.
            leaveLast();
        }
        m_objLastObject = target;
    }
    if (isDwellTrigger(target)) sendProgress(target, advanceTimers());
}

void Reticle_O::place(const RayHit& hit, bool hovering) {
    if (!ChangeScale) {
        if (hit && !hovering) turnTo(hit.point);
        return;
    }
    // Just before what it hits, as before a board, so that in the viewer both eyes see it on the same spot of it.
    const Vec3 point = placeAhead(hit);
    // The turn comes first: forward() then points from the camera to the point, and the step back
    // of 0.01 m runs along the line of sight. Without a hit, placeAhead has already kept its
    // distance from a board.
    turnTo(point);
    node().setPosition(hit ? point - node().forward() * beforeBoard : point);
    keepSizeInTheEye();
}

void Reticle_b::logHit(bool isHover) const {
    logInfo("hit.collider");
    if (!isHover) return;
    logInfo("ViewOverTrigger_O != null");
    logInfo("Reticle On");
}

bool Reticle_b_02::isHoverTrigger(Node& target) const { return static_cast<bool>(target.get<C_ViewTrigger>()); }

}  // namespace vq::app::marker_kit
