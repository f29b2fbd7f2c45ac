#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

enum class eWindowDisplayEffectType { Full, Name, Image, Popup };

/// Draws a window in and out, from its parts "Circle0", "Circle1", "Line0" to "Line4", "TitleText", "BorderRoot" and
/// "Contents". Only the last two are needed. A pop-up appears at once and pulses.
class JWindowDisplayEffect : public Component {
public:
    enum class eState { Deactivated, Activating, Activated, Deactivating };

    eWindowDisplayEffectType EffectType = eWindowDisplayEffectType::Full;
    bool AutoStart = false;
    float Delay = 0.1f;    ///< seconds
    float Speed = 0.3f;    ///< seconds of each step
    Ref<Node> ClickPopup;  ///< hidden by every reset

    bool IsActivating() const { return _state == eState::Activating; }
    bool IsActivated() const { return _state == eState::Activated; }
    bool IsDeactivating() const { return _state == eState::Deactivating; }
    bool IsDeactivated() const { return _state == eState::Deactivated; }

    void Activate();
    /// Hides it at once while it is still opening, or without `smooth`.
    void Deactivate(bool delay = false, bool smooth = true);
    /// `Deactivate` for event lists.
    void Close() { Deactivate(); }
    void Reset();

protected:
    void wake() override;
    void onEnable() override;
    void onDisable() override { Reset(); }

private:
    Routine drawIn();
    Routine drawOut(bool delay);
    Routine popUp();
    Routine popDown(bool delay);
    Routine circleStep(int index, int pulses);
    Routine lineStep(int index);
    Routine scaleStep(Ref<Node> part);
    Routine titleStep();
    Routine contentsStep();

    Ref<Node> _circles[2], _lines[5], _border_root, _contents_root, _title;
    Vec2 _line_init_sizes[5];
    Vec3 titlePosition_, contentsScale_;
    eState _state = eState::Deactivated;

    VQ_EXPOSE(JWindowDisplayEffect, EffectType, AutoStart, Delay, Speed, ClickPopup, Activate, Close, Reset)
};

/// F1 opens a window, F2 closes it.
class Test_WindowDisplayEffect : public Component {
public:
    Ref<JWindowDisplayEffect> HudEffect;

private:
    void update() override;

    VQ_EXPOSE(Test_WindowDisplayEffect, HudEffect)
};

}  // namespace vq::app::phase_scene
