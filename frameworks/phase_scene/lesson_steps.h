#pragma once

// Steps that the phases of many lessons take.
#include "frameworks/phase_scene/phase_scene.h"

namespace vq::app::phase_scene {

/// A phase that knows its place in the lesson as a value of the lesson's `Subscene`, and lights the button of that
/// number.
template <class Base, class Subscene>
class SubscenePhase : public Base {
public:
    Subscene SubsceneType{};

    int PhaseIndex() const override { return static_cast<int>(SubsceneType); }
    /// The lesson's shared part, for a lesson that names it `Common`.
    auto Common() const { return this->Scene->Common; }
    void Initialize(Ref<PhasedScene> scene) override {
        Base::Initialize(scene);
        SubsceneType = static_cast<Subscene>(scene->_phases.indexOf(Ref<Phase>(this)));
    }
};

/// While AR is switched off, puts the main camera where it looks down on the content.
void placeCameraWithoutAr(Vec3 position = {0, 1.35f, -2.23f}, Vec3 euler = {27.176f, 0, 0});

/// In seconds.
float lengthOf(Ref<Director> director);
void playFrom(Ref<Director> director, double seconds);
/// Shows the timeline's first frame and waits there. Raises no stopped event.
void holdAtStart(Ref<Director> director);

/// Calls `action` whenever the timeline plays to its own end while `phase` is current; leaving the phase, which stops
/// or hides the timeline, calls nothing.
///
///     onEndWhileCurrent(PlayableDirector, this, {this, [this] { ButtonCheck->show(); }});
void onEndWhileCurrent(Ref<Director> director, Ref<Phase> phase, Callback<> action);
/// The same for a film, which ends also at every loop.
void onEndWhileCurrent(Ref<VideoPlayer> player, Ref<Phase> phase, Callback<> action);

/// Keeps the slider on its node at a timeline's position, without notifying anybody.
class TimelineSlider : public Component {
public:
    Ref<Director> director;

private:
    void lateUpdate() override;

    VQ_EXPOSE(TimelineSlider, director)
};

}  // namespace vq::app::phase_scene
