#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace vq {

/// One thing that a frame put on the screen.
struct DrawnShape {
    Ref<Component> owner;    ///< a renderer, a canvas's graphic, or whatever else added it
    Rect area;               ///< screen pixels from the bottom left, cut to its picture
    Rect whole;              ///< the same before the cut: where it runs past its picture's edge
    Rect picture;            ///< the part of the screen it was drawn into: its camera's viewport, in stereo of one eye
    Eye eye = Eye::None;     ///< Left or Right while the view is split, else None
    float alpha = 1;         ///< of its most opaque part
    int order = 0;           ///< painting order over the whole screen: higher lies on top
    bool overlay = false;    ///< drawn over all cameras
    bool solid = false;      ///< a plain, nearly opaque fill that hides what was drawn under it
    Rect fill;               ///< of a solid one, where its plain fills lie: a panel's card without its soft shadow
    bool inTexture = false;  ///< drawn by a camera into its target texture, which the screen may show
    Rect masked;             ///< cut by the masks it is drawn in, not by its picture or its canvas's edge
    Rect opaque;             ///< the part that lets nothing of what lies under it through; empty if none does
    float nearest = 0;       ///< distance before the eye of its nearest and farthest corner; 0 over all cameras
    float farthest = 0;
    bool overDepth = false;  ///< painted over whatever the scene drew before, however near that is
    /// A solid shell round the eye, a 360 picture or an opaque ball turned inside out: by depth it hides all that lies
    /// beyond its farthest face, whether that was painted before it or after.
    bool shell = false;

    /// Spans most of its picture, as a fade or a loading screen does.
    bool fillsPicture() const;
    /// Of a solid one its fill, of any other its area: what of it a cover must lie over to hide it, as a panel's card
    /// without the soft shadow round it.
    Rect body() const { return solid && fill.width > 0 && fill.height > 0 ? fill : area; }
};

/// What the screen showed: filled by the renderer as it draws the screen, culled and clipped as it draws. Without a
/// window nothing draws, and `survey` makes the same record without touching a pixel.
class DrawnRecord {
public:
    /// As of the last frame drawn or surveyed.
    static const std::vector<DrawnShape>& shapes();
    /// Those of one owner, lowest first.
    static std::vector<DrawnShape> of(const Component& owner);
    /// The first shape drawn later in the same picture that is solid and covers all of it with its fill, not with a
    /// soft shadow, but not the whole picture as a fade or a loading screen does for a moment; null if none does.
    /// What lies nearer in a scene is not known here: models, and canvases before them, cover nothing.
    static const DrawnShape* coverOf(const DrawnShape& shape);
    /// The first shape drawn later in the same picture, or over the whole screen, that spans the picture, covers all
    /// of it with pixels that let nothing through, and lies nearer or is painted over any depth: a fade at its
    /// darkest; or a solid shell round the eye, drawn before or after, that it lies beyond. Null if none does; a fade
    /// on its way in or out hides nothing.
    static const DrawnShape* opaqueCoverOf(const DrawnShape& shape);
    /// Gathers and culls what every camera and overlay would draw now, and records it in place of the last record.
    static void survey();
    /// Which survey gathers now, counted from 1; 0 outside one. What is painted for a survey is only recorded, never
    /// drawn, and nothing runs between its cameras, so what was painted for one stands for the next.
    static uint64_t surveyNumber();

    // The renderer's side.

    /// Forgets the last record.
    static void begin();
    /// Gives it the next place in painting order.
    static void add(DrawnShape shape);
};

}  // namespace vq
