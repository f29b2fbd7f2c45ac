/*
 * Carries a signal between scenes as a preference key, and applies and stores the quality level by
 * name. EventProcess looks only at whether the key exists, and removes it after the event when
 * onceDeleteEventKey is set.
 */
#include "frameworks/content_phase/quality.h"

namespace vq::app::content_phase {

void Frax_QualitySetting::SelectPreference() {
    Preferences::setText("preference", "");
    Preferences::save();
}

Routine Frax_QualitySetting::Co_Awake() {
    co_await seconds(1);
    if (eventOnAwake) EventProcess();
}

void Frax_QualitySetting::EventProcess() {
    if (!Preferences::has("preference")) return;
    preferenceEvent();
    if (!onceDeleteEventKey) return;
    Preferences::remove("preference");
    Preferences::save();
}

void Frax_QuorraQualitySetting::wake() {
    // The first instance to wake stays; a later one destroys its own node before it applies a
    // level.
    if (*instance && &**instance != this) return node().destroy();
    *instance = this;
    node().keepAcrossScenes();
    Func_Init();
}

void Frax_QuorraQualitySetting::Func_Init() {
    Func_QualitySetting(Preferences::has("QualitySetting") ? Preferences::getText("QualitySetting")
                                                           : defaultQualitySettingName);
}

void Frax_QuorraQualitySetting::Func_QualitySetting(String _qualityName) {
    for (int level = 0; level < vq::Quality::levelCount; ++level) {
        // A name that matches no level leaves both the current level and the stored choice
        // unchanged.
        if (vq::Quality::levelName(level) != std::string_view(_qualityName)) continue;
        vq::Quality::setLevel(level);
        Preferences::setText("QualitySetting", _qualityName);
        Preferences::save();
    }
}

}  // namespace vq::app::content_phase
