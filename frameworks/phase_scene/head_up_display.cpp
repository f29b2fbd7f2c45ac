/*
 * Puts panels over scene nodes and keeps them there. The manager's wake makes one panel canvas of
 * each kind; MakeHud then clones a template, binds it to the canvas of the wanted kind and to a
 * target, and hands it to that canvas. From then on each panel places itself in its own
 * lateUpdate, while its canvas holds it in a list and sets its alpha by camera distance. Labels
 * ask the manager for a panel in start, so they depend on Instance being set by then. The blinking
 * image or text at the end stands apart from all this.
 */
#include "frameworks/phase_scene/head_up_display.h"

namespace vq::app::phase_scene {

eHudType JHeadUpDisplay::_hud_type() const { return _hud_canvas->_hud_type; }

void JHeadUpDisplay::Initialize(Ref<JHeadUpDisplayCanvas> hud_canvas, Ref<Node> targetTM) {
    _hud_canvas = hud_canvas;
    _targetTM = targetTM;
}

// Goes through the canvas so that the list entry disappears together with the node. Initialize
// must have run before, as the canvas is used unchecked.
void JHeadUpDisplay::Destroy() { _hud_canvas->RemoveHud(this); }

// The CanvasGroup is added on first use. A panel switched off at alpha 0 stays in its canvas's
// list, so a later call with a higher alpha brings it back.
void JHeadUpDisplay::SetAlpha(float alpha) {
    node().getOrAdd<CanvasGroup>()->setAlpha(alpha);
    node().setActive(alpha > 0);
}

void JHeadUpDisplay::lateUpdate() {
    if (!_hud_canvas) return;
    const bool inWorld = _hud_type() == eHudType::World3D;
    const CanvasMode mode = inWorld ? CanvasMode::World : CanvasMode::Overlay;
    if (_hud_canvas->_canvas->mode() != mode) _hud_canvas->_canvas->setMode(mode);

    if (_targetTM) {
        // The offset is added in world units before any projection, so on the screen the gap to
        // the target shrinks as the target moves away under a perspective camera.
        const Vec3 point = _targetTM->position() + Vec3::up * _offset_ypos;
        node().setPosition(inWorld ? point : Camera::main()->worldToScreen(point));
    }
    if (inWorld) {
        const Node& camera = _hud_canvas->camera()->node();
        // RotationY takes only the camera's yaw: a camera at euler (30, 90, 0) gives the panel (0,
        // 90, 0), so it stays upright. CameraLook copies the whole rotation, tilt included.
        const bool upright = _billboard_type == eHudBillboardType::RotationY;
        node().setRotation(upright ? Quat::euler(0, camera.euler().y, 0) : camera.rotation());
    } else {
        // Reset on every frame, so a rotation or scale set on the root of a template has no effect
        // on an overlay panel.
        node().setLocalRotation(Quat::identity);
        node().setLocalScale(Vec3::one);
    }
}

void JHeadUpDisplayCanvas::Initialize(eHudType hud_type, Ref<Canvas> canvas, Ref<Camera> camera) {
    _hud_type = hud_type;
    _canvas = canvas;
    _camera = camera;
    if (!JHeadUpDisplayManager::Instance) findNode("Root")->add<JHeadUpDisplayManager>();
}

bool JHeadUpDisplayCanvas::AddHud(Ref<JHeadUpDisplay> hud) {
    if (hud) _huds.add(hud);
    return bool(hud);
}

bool JHeadUpDisplayCanvas::RemoveHud(Ref<JHeadUpDisplay> hud) {
    if (!hud) return false;
    hud->node().destroy();
    _huds.remove(hud);
    return true;
}

void JHeadUpDisplayCanvas::ClearHud() {
    // The list is emptied before the loop because RemoveHud removes from _huds, which would
    // otherwise change while it is being walked.
    for (Ref<JHeadUpDisplay> hud : std::exchange(_huds, {})) RemoveHud(hud);
}

void JHeadUpDisplayCanvas::lateUpdate() {
    if (_fade_distance <= 0) return;
    for (Ref<JHeadUpDisplay> hud : _huds) {
        const float away = distance(hud->node().position(), camera()->node().position());
        // With _fade_distance 10, a panel 11 units from the camera gets alpha 0.5, one at 12 gets
        // 1, and one at 10 gets 0 and is switched off.
        hud->SetAlpha(inverseLerp(_fade_distance, _fade_distance + 2, away));
    }
}

void JHeadUpDisplayManager::wake() {
    // Must come before the canvases are made: each one's Initialize adds a manager to "Root" when
    // it finds no Instance.
    Instance = this;
    if (!_default_canvas) _default_canvas = findComponent<Canvas>();
    // Without a canvas in the scene no panel canvases exist, and MakeHud returns none until one is
    // added.
    if (!_default_canvas) return;
    MakeHudCanvas(eHudType::Overlay2D, _default_canvas, Camera::main());
    MakeHudCanvas(eHudType::World3D, _default_canvas, Camera::main());
}

Ref<JHeadUpDisplayCanvas> JHeadUpDisplayManager::MakeHudCanvas(eHudType hud_type, Ref<Canvas> canvas,
                                                               Ref<Camera> camera) {
    const Ref<JHeadUpDisplayCanvas> made = canvas->node().add<JHeadUpDisplayCanvas>();
    made->Initialize(hud_type, canvas, camera);
    AddHudCanvas(made);
    return made;
}

bool JHeadUpDisplayManager::AddHudCanvas(Ref<JHeadUpDisplayCanvas> hud_canvas) {
    if (hud_canvas) _hud_canvas.add(hud_canvas);
    return bool(hud_canvas);
}

Ref<JHeadUpDisplayCanvas> JHeadUpDisplayManager::GetHudCanvas(int idx) const {
    return _hud_canvas.hasIndex(idx) ? _hud_canvas[idx] : nullptr;
}

Ref<JHeadUpDisplayCanvas> JHeadUpDisplayManager::GetHudCanvas(eHudType type) const {
    // The first match wins, so a second canvas of the same kind can be reached only by its index.
    // Empty entries are passed over.
    return GetHudCanvas(_hud_canvas.indexWhere([type](auto canvas) { return canvas && canvas->_hud_type == type; }));
}

Ref<JHeadUpDisplay> JHeadUpDisplayManager::MakeHud(eHudType hud_type, const String& template_path, Ref<Node> targetTM) {
    // Each path is looked up once. An empty result is stored as well, so a path that was not found
    // is not tried again by this manager.
    if (!_templates.contains(template_path)) _templates.add(template_path, Assets::prototype(template_path));
    const Ref<Node> prototype = _templates[template_path];
    const Ref<JHeadUpDisplayCanvas> canvas = GetHudCanvas(hud_type);
    // Checked before cloning, so a refused request leaves no stray node in the scene.
    if (!prototype || !prototype->get<JHeadUpDisplay>() || !canvas) return {};

    const Ref<JHeadUpDisplay> hud = prototype->clone(Vec3::zero, Quat::identity)->get<JHeadUpDisplay>();
    hud->Initialize(canvas, targetTM);
    hud->node().setParent(canvas->node());
    canvas->AddHud(hud);
    return hud;
}

void JHeadUpDisplayTarget::start() {
    const Ref<JHeadUpDisplayManager> manager = JHeadUpDisplayManager::Instance;
    if (manager) _hud = manager->MakeHud(eHudType::Overlay2D, "Gui/DefaultHud", node());
    // Set before SetVisible may hide the panel, as this search does not ask for inactive nodes.
    if (_hud) _hud->node().getInChildren<Text>()->setText(_text);
    SetVisible(InitVisible);
}

void JHeadUpDisplayTarget::SetVisible(bool visible) {
    if (_hud) _hud->node().setActive(visible);
}

void JImageAutoFade::wake() {
    const bool onImage = FadeType == eFadeType::AlphaImage || FadeType == eFadeType::ColorImage;
    const bool alphaOnly = FadeType == eFadeType::AlphaImage || FadeType == eFadeType::AlphaText;
    const Ref<Graphic> graphic = onImage ? Ref<Graphic>(node().get<Image>()) : node().get<Text>();
    // One pass takes 1 / Speed seconds and Yoyo plays it back, so Speed 2 gives half a second each
    // way and a full blink every second. Speed is read only here and must not be 0.
    const Tween blink =
        alphaOnly ? tween::fade(graphic, TargetAlpha, 1 / Speed) : tween::color(graphic, TargetColor, 1 / Speed);
    blink.ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
}

}  // namespace vq::app::phase_scene
