#pragma once

#include "engine/engine.h"

namespace vq::app::content_phase {

/// A one-time signal from one scene to a later one, kept in the preferences under "preference".
class Frax_QualitySetting : public Component {
public:
    bool eventOnAwake = false;
    bool onceDeleteEventKey = false;
    Event<> preferenceEvent;

    void SelectPreference();
    void EventProcess();

private:
    void start() override { run(Co_Awake()); }
    Routine Co_Awake();

    VQ_EXPOSE(Frax_QualitySetting, eventOnAwake, onceDeleteEventKey, preferenceEvent, SelectPreference, EventProcess)
};

/// Applies a named quality level at start and remembers the chosen one under "QualitySetting".
class Frax_QuorraQualitySetting : public Component {
public:
    String defaultQualitySettingName;

    void Func_QualitySetting(String _qualityName);

private:
    void wake() override;
    void Func_Init();

    static inline PerLesson<Ref<Frax_QuorraQualitySetting>> instance;

    VQ_EXPOSE(Frax_QuorraQualitySetting, defaultQualitySettingName, Func_QualitySetting)
};

}  // namespace vq::app::content_phase
