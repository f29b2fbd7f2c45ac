#pragma once

#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::marker_kit {

/// Keeps one of several markers current: the one found last, or with blocking the first until `ClearTarget`.
class MultiTargetManager : public Component {
public:
    List<Ref<TrackableEventRunner_O>> TrackableBehaviours;
    Nodes m_clearTargetEnable, m_clearTargetDisable;
    Event<> TargetChangeEvent;
    bool BlockDetectIfHaveTarget = false;

    /// -1 for none.
    int CurrentIndex() const { return track_index; }
    Ref<TrackableEventRunner_O> GetCurrentTarget() const;
    bool CanActiveTarget(int index) const {
        return !BlockDetectIfHaveTarget || track_index < 0 || index == track_index;
    }
    void UpdateTrackEvent(Ref<TrackableEventRunner_O> runner);
    void ClearTarget();

protected:
    void start() override;

private:
    /// What blocking deactivates of a marker that is not current.
    virtual Ref<Node> blockedNode(int index) const { return TrackableBehaviours[index]->node(); }
    virtual void onCurrentReported(TrackableEventRunner_O&) {}

    int track_index = -1;

    VQ_EXPOSE(MultiTargetManager, TrackableBehaviours, m_clearTargetEnable, m_clearTargetDisable, TargetChangeEvent,
              BlockDetectIfHaveTarget, ClearTarget)
};

class MultiTargetManager_O : public MultiTargetManager {
public:
    bool OnlyMarkerOn = false;  ///< the current marker's content follows its found and lost, with these events
    Event<> ReOnEvent, LostAllEvent;

    /// The one that started first.
    static Ref<MultiTargetManager_O> Instance() { return _instance; }

private:
    void start() override {
        if (!_instance) _instance = this;
        MultiTargetManager::start();
    }
    void onCurrentReported(TrackableEventRunner_O& runner) override;

    static inline Ref<MultiTargetManager_O> _instance;

    VQ_EXPOSE(MultiTargetManager_O, OnlyMarkerOn, ReOnEvent, LostAllEvent)
};

class MultiTargetManager_G : public MultiTargetManager {
public:
    Nodes m_Root;  ///< for each marker, what blocking deactivates

    static Ref<MultiTargetManager_G> Instance() { return _instance; }

private:
    void start() override {
        if (!_instance) _instance = this;
        MultiTargetManager::start();
    }
    Ref<Node> blockedNode(int index) const override {
        return checkIndex(m_Root, index, *this) ? m_Root[index] : nullptr;
    }

    static inline Ref<MultiTargetManager_G> _instance;

    VQ_EXPOSE(MultiTargetManager_G, m_Root)
};

}  // namespace vq::app::marker_kit
