#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// A marker that the scanner's wave lights up.
class Scannable : public Component {
public:
    Ref<Animator> UIAnim;

    void Ping(bool isPing) { UIAnim->setBool("isPing", isPing); }

    VQ_EXPOSE(Scannable, UIAnim, Ping)
};

/// On a camera: a wave that spreads over the scene and pings the markers that it reaches.
class ScannerEffect : public Component, public ImageEffect {
public:
    static constexpr float waveSpeed = 50;  ///< units a second

    Ref<Node> ScannerOrigin;
    Shared<Material> EffectMaterial;  ///< such as `{shader: ScanWave}`
    float ScanDistance = 0;

    /// Ends the event when the wave has gone that far.
    void ScanStart(Ref<GameEvent> gameEvent, float maxDistance);
    /// Cuts the scan short and clears its pings, without ending the event.
    void ScanEnd();

private:
    void onEnable() override;
    void start() override { _scannables = findComponents<Scannable>(); }
    void update() override;
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;
    void pingReached(bool isPing);

    float maxScanDistance = 0;
    Ref<Camera> _camera;
    Ref<GameEvent> targetEvent;
    bool _scanning = false;
    List<Ref<Scannable>> _scannables;

    VQ_EXPOSE(ScannerEffect, ScannerOrigin, EffectMaterial)
};

}  // namespace vq::app::event_graph
