#pragma once

#include "frameworks/viewer_scene/lesson_options.h"

namespace vq::app::viewer_scene {

/// The gaze ray's settings.
struct SettingValues {
    Ref<Node> mainCamera;  ///< origin and direction of the ray
    LayerMask layer = LayerMask::none();
    bool showDebugRay = false;
    float debugRayDuration = 1;  ///< seconds
    float rayLength = 500;

    VQ_EXPOSE(SettingValues, mainCamera, layer, showDebugRay, debugRayDuration, rayLength)
};

/// What the gaze can rest on: the node also carries a collider on one of the ray's layers.
class Interactive : public Component {
public:
    Event<> OnOver, OnOut;

    void Over() { OnOver(); }
    void Out() { OnOut(); }

private:
    VQ_EXPOSE(Interactive, OnOver, OnOut, Over, Out)
};

/// Casts the gaze once a frame and tells the item that it meets, and the one it left. Passing straight from one item
/// to another, the new one hears of it before the old one.
class EyeRayCast : public Component {
public:
    SettingValues m_setting;

    /// The layers that the gaze can meet from the next frame on.
    void setLayers(std::initializer_list<const char*> names);
    void DeactiveLastInteracitve();
    Ref<Interactive> current() const { return m_currentInteractive; }

private:
    void update() override { RayCast(); }
    void RayCast();

    Ref<Interactive> m_currentInteractive, m_lastInteractive;
    GazeOnset onset;

    VQ_EXPOSE(EyeRayCast, m_setting)
};

/// The ring before the eyes that fills while a button is gazed at. Every button of the scene hears it complete. The
/// ring and dot that it makes stand just before what the gaze's ray meets, at the same size in the eye, and where they
/// started when it meets nothing: in the viewer both eyes see them on what they look at.
class VRSelectionRadial : public Component {
public:
    Event<> OnSelectionComplete;
    float m_duration = 2;  ///< seconds
    bool m_hideOnStart = true;
    Ref<Image> m_selection;  ///< made from "Prefabs/VR_PointUI" when the scene leaves it out

    /// Starts a new fill; one that runs already goes on unseen.
    void Show();
    void Hide();
    float fill() const { return m_selection ? m_selection->fillAmount() : 0; }

private:
    void start() override;
    void lateUpdate() override;
    Routine FillAmountRadial();

    RoutineHandle m_selectionCoroutine;
    Ref<Node> point;  ///< the ring and the dot, when made here
    Vec3 restingPlace, restingScale;

    VQ_EXPOSE(VRSelectionRadial, OnSelectionComplete, m_duration, m_hideOnStart, m_selection, Show, Hide)
};

/// A gaze button: it lights up under the gaze and clicks when the ring completes while it is still gazed at, once until
/// the gaze leaves it.
class ButtonHandler : public Component {
public:
    using Clickhandler = Callback<Ref<Node>>;

    Ref<Node> m_menuText;  ///< shown while gazed at
    Ref<Animator> m_anim;  ///< "IsHigh" and "IsPress"
    Shared<Texture> m_targetGraphic, m_highlightedSprite;
    Ref<VRSelectionRadial> VRsel;  ///< optional: its dwell is 1 second while this button is gazed at
    Ref<Node> m_menuImage;         ///< optional: the picture that a scene-choice button enlarges
    Event<Ref<Node>> OnClick;      ///< with the button's own node

    bool isOver() const { return m_isOver; }
    void HandleSelectionComplete();
    /// Shows or hides a way point: its collider, and the renderers of its children.
    void HideWayPoint(bool bShow);
    /// Its capsule collider, and its children shown or hidden.
    void GetChildCapsuleCollider(bool bShow);

protected:
    /// The ring that this kind of button listens to, on the camera.
    virtual Ref<VRSelectionRadial> radialOn(const Node& camera) const;

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void HandleOver();
    void HandleOut();
    void OverImage();
    void OutImage();
    /// Looks at once as gazed at or not.
    void look(bool over);

    Ref<VRSelectionRadial> m_selection;
    Ref<Interactive> m_interactive;
    Ref<Graphic> rend;  ///< the button's own graphic, which fades behind its label when tagged "bgImage"
    bool m_isOver = false;
    bool m_clicked = false;  ///< since the gaze arrived

    VQ_EXPOSE(ButtonHandler, m_menuText, m_anim, m_targetGraphic, m_highlightedSprite, VRsel, m_menuImage, OnClick,
              HandleSelectionComplete, HideWayPoint, GetChildCapsuleCollider)
};

/// A second ring of the camera, for a second kind of buttons.
class VRSelectionRadial2 : public VRSelectionRadial {
    VQ_EXPOSE(VRSelectionRadial2)
};

/// A gaze button that listens to the camera's second ring.
class ButtonHandler2 : public ButtonHandler {
protected:
    Ref<VRSelectionRadial> radialOn(const Node& camera) const override { return camera.get<VRSelectionRadial2>(); }

private:
    VQ_EXPOSE(ButtonHandler2)
};

}  // namespace vq::app::viewer_scene
