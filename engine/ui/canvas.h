#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/paint_inputs.h"
#include "engine/ui/ui_rect.h"

namespace vq {

class Graphic;

enum class CanvasMode {
    Overlay,  ///< over all cameras; world positions are screen pixels; not seen in stereo
    Camera,   ///< fills a camera's view at `planeDistance`
    World,    ///< a flat object in the scene, read from its -z side
};

/// Draws the graphics below it, later siblings on top. One below another canvas is part of that one: it can hide its
/// subtree by being disabled, or lift it with `overrideSorting`.
class Canvas : public UiComponent, public Drawable {
public:
    /// The enabled canvases that draw for themselves: the outermost ones and those that override sorting.
    static List<Ref<Canvas>> all();
    /// The nearest canvas on or above the node that draws for itself, or empty.
    static Ref<Canvas> of(Node& node);
    /// Brings every canvas and layout up to date now.
    static void forceUpdate();

    CanvasMode mode() const { return mode_; }
    void setMode(CanvasMode mode);
    Ref<Camera> camera;       ///< Camera mode: whose view it fills. World: whose rays hit it. Empty: the main one.
    float planeDistance = 1;  ///< world units
    int sortingOrder = 0;     ///< higher lies on top, within its sorting layer
    String sortingLayer;      ///< the named band of the running lesson; empty is "Default"
    bool overrideSorting = false;
    bool alwaysOnTop = false;  ///< no model hides it
    bool faceCamera = false;   ///< World: turns with the camera every frame

    /// The order of the band and the order within it, as one number.
    int sortingRank() const { return SortingLayers::band(sortingLayer) + sortingOrder; }

    Canvas& root();
    /// The camera through which screen points reach it; empty for an overlay.
    Ref<Camera> eventCamera();
    /// Drawn over all cameras in screen pixels: an overlay, or a camera's canvas that finds no camera.
    bool isOverlay();
    /// An overlay that the screen does not show as the view is now, split for the viewer's two eyes. It takes no
    /// touches then, and the viewer's pupil touches only what each eye shows.
    bool isHiddenOverlay();
    /// Screen pixels to a canvas unit; 1 in the world.
    float scaleFactor() { return root().scaleFactor_; }
    /// Where a point on the canvas is on the screen.
    Vec2 worldToScreen(Vec3 point);
    /// Its enabled graphics in painting order, good until the next asking. Brings their depths up to date.
    const std::vector<Ref<Graphic>>& graphics();

private:
    void onEnable() override;
    void onDisable() override;
    void collect(DrawQueue& queue) override;
    void collectOverlay(OverlayQueue& queue) override;

    bool drawsItself();
    bool isShown();
    void followScreen();
    /// What its camera sees of a screen's canvas, in its own units: its rectangle, and in stereo what the eyes see
    /// beside it.
    Rect seenRect();
    const DrawList& paint();
    /// What its painting is made from; false if a graphic cannot tell.
    bool addPaintInputs(PaintInputs& inputs);

    CanvasMode mode_ = CanvasMode::Overlay;
    float scaleFactor_ = 1;
    /// The outermost canvas as last found, good while the world's structure stays as it was.
    Canvas* root_ = nullptr;
    uint64_t rootStructure_ = 0;
    DrawList list_;                 ///< as last painted to be drawn
    DrawList marks_;                ///< as last painted for a survey, marks only
    uint64_t paintedInSurvey_ = 0;  ///< the survey that `marks_` was painted for, if any
    /// What `marks_` were painted from, if it could be told; a survey that finds the same keeps them.
    PaintInputs paintedFrom_, inputs_;

    /// The graphics as last gathered, good while the world's structure stays as it was and the canvases met inside
    /// keep their sorting; only a live canvas keeps them, as every switch inside one changes the structure.
    struct GatheredGraphics {
        uint64_t structure = 0;
        uint64_t gathering = 0;  ///< which of all canvases' gatherings made it
        std::vector<Ref<Graphic>> graphics;
        std::vector<std::pair<Ref<Canvas>, bool>> inner;  ///< each with its `overrideSorting`

        bool holds() const;
    } gathered_;

    /// The children of each list painted below it, each with its rectangle: good while the world's structure stays
    /// as it was, as a component or node made, destroyed or switched changes it. Only a live canvas keeps them.
    struct Listed {
        const Node* node = nullptr;
        std::vector<std::pair<Node*, UiRect*>> children;  ///< no rectangle for a child that was off
    };
    uint64_t listedStructure_ = 0;
    std::vector<Listed> listed_;

    friend struct CanvasListing;

    VQ_EXPOSE(Canvas, mode, setMode, camera, planeDistance, sortingOrder, sortingLayer, overrideSorting, alwaysOnTop,
              faceCamera)
};

enum class ScreenMatch {
    Expand,  ///< the canvas is at least as large as the reference
    Shrink,  ///< at most as large
    Blend,   ///< between the reference's width and its height, by `match`
};

/// Scales an overlay or camera canvas with the screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Vec2(1280, 720);
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float match = 0;             ///< Blend: 0 keeps the width, 1 the height
    bool turnWithScreen = true;  ///< Expand: the reference's long side follows the screen's

    float scaleFor(Vec2 screenSize) const;

private:
    VQ_EXPOSE(CanvasScaler, referenceResolution, screenMatch, match, turnWithScreen)
};

/// Fades or locks everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    /// Clamped to 0..1. What cannot be seen still takes touches.
    void setAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;  ///< false lets touches through
    bool ignoreParentGroups = false;

    // What the groups on and above a node make of it.
    static float alphaAt(Node& node);
    static bool interactableAt(Node& node);
    static bool blocksRaycastsAt(Node& node);

private:
    float alpha_ = 1;

    VQ_EXPOSE(CanvasGroup, alpha, setAlpha, interactable, blocksRaycasts, ignoreParentGroups)
};

/// On a world canvas: fades its children out as the eye comes so near that they no longer fit in its view whole, and
/// back in as it steps away. Measured by the widest child, as it stands at its distance straight before the eye. Once
/// it gives way, no longer read whole, its children take no touches.
class NearFade : public Component {
public:
    float fadesFrom = 0.8f;  ///< the share of the eye's width that the widest child may fill at full strength
    float fadesTo = 0.95f;   ///< the share at which it is gone
    /// Also gone while the eye stands behind the canvas, where its words would read mirrored, and fading as the eye
    /// comes round to its edge: a map or a board that the pupil walks past and round.
    bool hidesBack = false;

    /// Its strength for the camera whose rays reach its canvas (the main one), as it stands now: 1 to 0.
    float strength();

private:
    void onEnable() override;
    void lateUpdate() override;
    void apply();

    List<Ref<CanvasGroup>> groups_;  ///< the groups it put on its children

    VQ_EXPOSE(NearFade, fadesFrom, fadesTo, hidesBack, strength)
};

/// On a world canvas: shows its children only once the eye comes near enough for the smallest of their letters to stand
/// `letters` pixels high on its picture, fading them in until they stand `wholeAt` pixels high, and takes them away
/// again as the eye steps back: a sign down the road, read only as the pupil comes near it. With `hiddenBy` it takes
/// them away too while that collider lies between the eye and the canvas's own point: the name of a place turned away
/// behind a globe. Taken away, its children take no touches.
class FarFade : public Component {
public:
    float letters = 13;      ///< pixels high that its smallest letters stand at as it first shows
    float wholeAt = 15;      ///< pixels high at which it is whole
    Ref<Collider> hiddenBy;  ///< none: nothing hides it

    /// Its strength for the camera whose rays reach its canvas (the main one), as it stands now: 1 to 0.
    float strength();

private:
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
    void apply();

    List<Ref<CanvasGroup>> groups_;  ///< the groups it put on its children
    float apart_ = 1;                ///< what a `LabelsApart` above it leaves of it: 1 to 0
    bool givesWay_ = false;          ///< whether it gives way to another label under that `LabelsApart`

    friend class LabelsApart;

    VQ_EXPOSE(FarFade, letters, wholeAt, hiddenBy, strength)
};

/// On a world canvas: grows it about its pivot wherever the smallest of its letters would stand less than `letters`
/// pixels high on the picture of its camera, and gives back its own scale as the eye comes near again: the names of
/// the directions round a ground that the desk shows from afar beside other cards still read, without standing
/// larger than the ground leaves room for close up. Something else that scales it meanwhile sets its own scale anew.
class GrowsToRead : public Component {
public:
    float letters = 12.5f;  ///< pixels high that its smallest letters are brought to
    /// Of a picture whose words are painted in it, a sprite with no text below its node: the height of its smallest
    /// letters as a share of the picture's height; 0 for none. Such a picture grows upwards from its foot, as a speech
    /// bubble seen from afar stays clear of the head that it stands over.
    float painted = 0;

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    Vec3 ownScale_, grownScale_, ownPosition_, grownPosition_;

    VQ_EXPOSE(GrowsToRead, letters, painted)
};

/// Keeps the world labels below it (each a canvas with a `FarFade`) from lying on each other as the eye sees them:
/// where the words of two meet, the one farther from the eye gives way, fading out over `fadeSeconds`, and comes back
/// once its words lie `margin` pixels clear of every label that stays. A label that stays is not put out by one that
/// has given way: the names of places on a globe that the pupil turns, where two places turned near the globe's edge
/// come to lie close on the picture.
class LabelsApart : public Component {
public:
    float margin = 12;          ///< pixels
    float fadeSeconds = 0.25f;  ///< the time a label takes to give way or to come back

private:
    void lateUpdate() override;

    VQ_EXPOSE(LabelsApart, margin, fadeSeconds)
};

/// Cuts what lies below its node to its rectangle, for eye and touch.
class Mask : public UiComponent {
public:
    bool showGraphic = true;  ///< whether the node's own graphic is drawn

private:
    VQ_EXPOSE(Mask, showGraphic)
};

}  // namespace vq
