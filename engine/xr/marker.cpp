/*
 * Feeds pictures from the device camera or the simulated desk to a tracker, and writes the poses
 * it finds into the registered markers. The first `open` makes the one `Capture`, the last `close`
 * deletes it, and `poll` drives it in between. A picture is sent only while the tracker is not
 * busy; otherwise the poll tries to collect, so poses may belong to an earlier frame than the
 * present one. Over the desk, headless play skips the tracker and reads the poses directly, unless
 * `alwaysTrack` is set. Markers join the shared registry when constructed and leave it when
 * destroyed.
 */
#include "engine/xr/marker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scalar.h"
#include "engine/core/time.h"
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/xr/bitmap_picture.h"
#include "engine/xr/desk.h"
#include "engine/xr/frame_reader.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/tracking/tracker_thread.h"

namespace vq {
namespace {

using Frame = std::shared_ptr<const tracking::Picture>;

/// Degrees along the longer side. Cameras do not tell theirs; most tablets and web cameras are near this.
constexpr float assumedLens = 62;
/// In marker widths. A desk seen from further, to show tall content, leaves its markers too small to be found.
constexpr float trackableDistance = 4;

/// Never destroyed, because markers may outlive any other static.
std::vector<Marker*>& registry() {
    static auto* markers = new std::vector<Marker*>;
    return *markers;
}

/// The field of view that remains of a picture cropped to this share.
float narrowed(float degrees, float share) {
    // A crop scales the tangent of the half angle, not the angle: 62 degrees cropped to 9/16
    // leaves about 37.4, where plain scaling would give 34.9.
    return 2 * toDegrees(std::atan(std::tan(toRadians(degrees / 2)) * share));
}

MarkerPose poseOf(const tracking::Sighting& sighting) {
    const auto vector = [](const std::array<float, 3>& parts) { return Vec3(parts[0], parts[1], parts[2]); };
    const Vec3 up = vector(sighting.up);
    // Right (1, 0, 0) cross up (0, 1, 0) gives (0, 0, 1), the axis into the paper; swapping them
    // would reverse it.
    return {vector(sighting.centre), Quat::lookRotation(cross(vector(sighting.right), up), up)};
}

/// All that exists only while the camera is open.
class Capture final : private TextureSource {
public:
    Capture() : reader_(FrameReader::open()) { texture->setSource(this, 1280, 720); }
    // The texture is shared with callers of `picture` and may outlive this object, so it must let
    // go of its source.
    ~Capture() { texture->setSource(nullptr); }

    const Shared<Texture> texture = make<Texture>();
    int frameIndex = -1;

    bool showsDesk() const { return !reader_; }

    float aspect() const {
        if (showsDesk()) return StereoView::eyeSize().x / StereoView::eyeSize().y;
        return shown_ ? float(shown_->width) / float(shown_->height) : 16.0f / 9;
    }

    void poll() {
        if (std::exchange(polledFrame_, Time::frame()) == Time::frame()) return;
        if (reader_ && !reader_->error().empty()) {
            logWarning("The camera has failed, so the simulated desk takes over: {}", reader_->error());
            reader_.reset();
        }
        // A marker no longer searched loses its pose at once, even when no new frame or result
        // comes in this poll.
        for (Marker* marker : registry()) {
            if (!marker->searched) marker->pose.reset();
        }
        if (reader_) {
            if (tracker_ && tracker_->isBusy()) return collect();
            if (const Frame frame = reader_->next()) send(frame, lensOf(float(frame->width) / float(frame->height)));
            return;
        }
        if (Desk::update()) deskFrame_.reset();
        if (!Application::isHeadless() || MarkerCamera::alwaysTrack) return trackDesk();
        readDesk();
    }

    float lensOf(float frameAspect) const {
        if (showsDesk()) return Desk::fieldOfView;
        // The assumed angle spans the longer side, and the vertical is wanted: a 16:9 frame gives
        // about 37.4 degrees, while an upright one keeps 62, its height being the longer side.
        return narrowed(assumedLens, 1 / std::max(frameAspect, 1.0f));
    }

private:
    /// Takes the poses from the desk itself, and leaves its picture unpainted until somebody looks.
    void readDesk() {
        for (Marker* marker : registry()) marker->pose.reset();
        addDeskPoses(0);
        show(deskFrame_);
    }

    void addDeskPoses(float fromDistance) {
        // Poses already set count against the limit: with a limit of 8 and 3 markers tracked, 5
        // places remain, and the oldest markers get them first.
        auto room = MarkerCamera::limit - std::ranges::count_if(registry(), [](Marker* m) { return bool(m->pose); });
        for (Marker* marker : registry()) {
            if (!marker->searched || marker->pose || room <= 0) continue;
            const std::optional<MarkerPose> pose = Desk::poseOf(*marker);
            if (!pose || pose->position.length() < fromDistance) continue;
            marker->pose = pose;
            --room;
        }
    }

    void trackDesk() {
        if (tracker_ && tracker_->isBusy()) return collect();
        if (!deskFrame_) deskFrame_ = std::make_shared<tracking::Picture>(Desk::paint());
        send(deskFrame_, Desk::fieldOfView);
    }

    void send(const Frame& frame, float lens) {
        std::vector<int> wanted;
        for (const Marker* marker : registry()) {
            if (marker->searched) wanted.push_back(marker->id());
        }
        if (wanted.empty()) return show(frame);
        // This must come before `submit`: it creates the tracker on first use and teaches it the
        // wanted markers.
        teachTracker();
        tracker_->submit({frame, lens, wanted, MarkerCamera::limit});
        if (Application::isHeadless()) collect();
    }

    /// Has the tracker forget the markers that are gone, and learn the new ones.
    void teachTracker() {
        if (!tracker_) tracker_.emplace();
        std::erase_if(known_, [&](int id) {
            const bool gone = std::ranges::find(registry(), id, &Marker::id) == registry().end();
            if (gone) tracker_->remove(id);
            return gone;
        });
        for (const Marker* marker : registry()) {
            // `insert` reports true only for an id not yet known, so each marker's picture is
            // handed over once; one no longer searched stays learned while it exists.
            if (marker->searched && known_.insert(marker->id()).second) tracker_->add(marker->id(), marker->picture());
        }
    }

    /// On the virtual clock it waits for the tracker, so that runs repeat.
    void collect() {
        const auto result = tracker_->take(Application::isHeadless());
        if (!result) return;
        // Goes through the registry rather than the sightings, because a marker may have been
        // destroyed or dropped from the search while the tracker worked.
        for (Marker* marker : registry()) {
            const auto sighting = std::ranges::find(result->sightings, marker->id(), &tracking::Sighting::id);
            marker->pose.reset();
            if (marker->searched && sighting != result->sightings.end()) marker->pose = poseOf(*sighting);
        }
        if (showsDesk()) addDeskPoses(trackableDistance);
        // Shows the frame that was tracked, not the newest, so that poses and picture match.
        show(result->frame);
    }

    void show(const Frame& frame) {
        shown_ = frame;
        ++frameIndex;
    }

    void refresh(Texture& target) override {
        if (!shown_ && showsDesk()) shown_ = deskFrame_ = std::make_shared<tracking::Picture>(Desk::paint());
        if (shown_ && shown_ != uploaded_) target.setPixels(toBitmap(*shown_));
        uploaded_ = shown_;
    }

    std::unique_ptr<FrameReader> reader_;
    std::optional<tracking::TrackerThread> tracker_;
    std::set<int> known_;
    Frame deskFrame_, shown_, uploaded_;
    std::int64_t polledFrame_ = -1;
};

Capture* capture = nullptr;
int openCount = 0;

}  // namespace

String nameOf(TrackingStatus status) {
    constexpr const char* names[] = {"NO_POSE", "LIMITED", "DETECTED", "TRACKED", "EXTENDED_TRACKED"};
    return names[int(status)];
}

// The design is moved last. Members are initialised in the order of their declaration, so
// `design_` must stay declared below those that read `design`.
Marker::Marker(MarkerDesign design)
    : name_(design.name),
      caption_(design.caption.empty() ? design.name : design.caption),
      aspect_(design.paintedAspect()),
      design_(std::make_unique<MarkerDesign>(std::move(design))) {
    static int lastId = 0;
    id_ = ++lastId;
    registry().push_back(this);
}

Marker::~Marker() { std::erase(registry(), this); }

std::shared_ptr<const tracking::Picture> Marker::picture() const {
    if (!picture_) picture_ = std::make_shared<tracking::Picture>(toPicture(design_->paint()));
    return picture_;
}

void Marker::keepPicture(const Bitmap& painted) { picture_ = std::make_shared<tracking::Picture>(toPicture(painted)); }

void MarkerCamera::open() {
    if (openCount++ == 0) capture = new Capture;
}

void MarkerCamera::close() {
    if (--openCount > 0) return;
    delete std::exchange(capture, nullptr);
    for (Marker* marker : registry()) marker->pose.reset();
}

void MarkerCamera::poll() {
    if (capture) capture->poll();
}

int MarkerCamera::frameIndex() { return capture ? capture->frameIndex : -1; }

Shared<Texture> MarkerCamera::picture() { return capture ? capture->texture : Shared<Texture>(); }

float MarkerCamera::fieldOfView(float viewAspect) {
    if (!capture) return Desk::fieldOfView;
    // A view wider than the frame crops its height: 16:9 in a view of 2:1 keeps 0.89 of it. A
    // narrower view loses only the sides, and the height stays whole.
    const float kept = std::min(1.0f, capture->aspect() / viewAspect);
    return narrowed(capture->lensOf(capture->aspect()), kept);
}

bool MarkerCamera::showsDesk() { return capture && capture->showsDesk(); }

Quat MarkerCamera::viewTurn() { return capture && !capture->showsDesk() ? Motion::orientation() : Desk::view(); }

const std::vector<Marker*>& MarkerCamera::markers() { return registry(); }

}  // namespace vq
