#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

enum class eHudType { Overlay2D, World3D };
enum class eHudBillboardType { CameraLook, RotationY };

class JHeadUpDisplayCanvas;

/// A panel that follows an object of the scene, flat on the screen or standing in the world.
class JHeadUpDisplay : public Component {
public:
    eHudBillboardType _billboard_type = eHudBillboardType::CameraLook;
    float _offset_ypos = 0;  ///< world units above the target

    eHudType _hud_type() const;
    virtual void Initialize(Ref<JHeadUpDisplayCanvas> hud_canvas, Ref<Node> targetTM);
    void Destroy();
    /// 0 also hides it.
    void SetAlpha(float alpha);

private:
    void lateUpdate() override;

    Ref<JHeadUpDisplayCanvas> _hud_canvas;
    Ref<Node> _targetTM;

    VQ_EXPOSE(JHeadUpDisplay, _billboard_type, _offset_ypos)
};

/// Keeps the panels of one kind on a canvas.
class JHeadUpDisplayCanvas : public Component {
public:
    eHudType _hud_type = eHudType::Overlay2D;
    float _fade_distance = 0;  ///< panels fade out over the last two units before it; 0 turns that off
    Ref<Canvas> _canvas;

    void Initialize(eHudType hud_type, Ref<Canvas> canvas, Ref<Camera> camera);
    bool AddHud(Ref<JHeadUpDisplay> hud);
    /// These two destroy the panels.
    bool RemoveHud(Ref<JHeadUpDisplay> hud);
    void ClearHud();
    Ref<JHeadUpDisplay> GetHud(int idx) const { return _huds.hasIndex(idx) ? _huds[idx] : nullptr; }
    Ref<Camera> camera() const { return _camera ? _camera : Camera::main(); }

private:
    void lateUpdate() override;

    Ref<Camera> _camera;
    List<Ref<JHeadUpDisplay>> _huds;

    VQ_EXPOSE(JHeadUpDisplayCanvas, _hud_type, _fade_distance)
};

class JHeadUpDisplayManager : public Component {
public:
    static inline Ref<JHeadUpDisplayManager> Instance;

    Ref<Canvas> _default_canvas;  ///< the scene's first if empty

    Ref<JHeadUpDisplayCanvas> MakeHudCanvas(eHudType hud_type, Ref<Canvas> canvas, Ref<Camera> camera);
    bool AddHudCanvas(Ref<JHeadUpDisplayCanvas> hud_canvas);
    Ref<JHeadUpDisplayCanvas> GetHudCanvas(int idx) const;
    Ref<JHeadUpDisplayCanvas> GetHudCanvas(eHudType type) const;
    /// None without such a panel template, or without a canvas of the kind.
    Ref<JHeadUpDisplay> MakeHud(eHudType hud_type, const String& template_path, Ref<Node> targetTM);

private:
    void wake() override;

    List<Ref<JHeadUpDisplayCanvas>> _hud_canvas;
    Map<String, Ref<Node>> _templates;

    VQ_EXPOSE(JHeadUpDisplayManager, _default_canvas)
};

/// Gives its object a label.
class JHeadUpDisplayTarget : public Component {
public:
    bool InitVisible = false;
    String _text;

    void SetVisible(bool visible);

private:
    void start() override;

    Ref<JHeadUpDisplay> _hud;

    VQ_EXPOSE(JHeadUpDisplayTarget, _text, InitVisible, SetVisible)
};

/// Makes the image or the text of its node blink.
class JImageAutoFade : public Component {
public:
    enum class eFadeType { AlphaImage, ColorImage, AlphaText, ColorText };

    float Speed = 2;  ///< half-cycles a second
    eFadeType FadeType = eFadeType::AlphaImage;
    float TargetAlpha = 0.2f;
    Color TargetColor{1, 0.5f, 0.5f, 1};

private:
    void wake() override;

    VQ_EXPOSE(JImageAutoFade, Speed, FadeType, TargetAlpha, TargetColor)
};

}  // namespace vq::app::phase_scene
