#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Keeps what a camera carries at a fixed place before it, laid out for a 16:9 screen, within a narrower view: scales
/// it about the point of the camera's line of sight at `depth` by the view's width against 16:9, so that it takes the
/// same share of the view's width and stands as far from the middle in that share, as a screen's canvas does. It acts
/// while a camera carries it, or a rig that carries a camera beside it; once the node is no longer before the camera
/// (a follower's pivot that flies back to its page) it gives back the scale it had, unless something has scaled it
/// since or it `keepsFit`, and keeps wherever it was put. With `mainView` it fits the main camera's view wherever it
/// lies: a place in the world where a lesson leaves what stood before the camera (a desk once its marker was found),
/// laid out about the line of sight that the camera has when the fit is made.
class ViewWidthFit : public Component {
public:
    float depth = -1;       ///< in the camera's units ahead of it; below 0: the node's own depth
    bool keepsFit = false;  ///< left in the world, it keeps the fit it had: a group laid before the view to stay there
    /// the main camera's view, in place of the one that carries it or that its rig carries beside it
    bool mainView = false;

private:
    void start() override { fit(); }
    void lateUpdate() override { fit(); }
    void fit();
    void giveBack();

    bool based_ = false;
    Vec3 basePosition_, baseScale_;
    Vec3 fittedPosition_, fittedScale_;
    Vec3 fittedWorldScale_;  // which a move out from before the camera keeps
    float fitted_ = 1;

    VQ_EXPOSE(ViewWidthFit, depth, keepsFit, mainView)
};

/// Keeps a board laid out for a wide screen, such as a row of buttons below the view, within one eye of the viewer:
/// while the view is split and the board, faced from the main camera, is wider than `share` of an eye's width at its
/// distance, it is scaled down evenly about its own place until it fits, its corners judged from each eye, faced and
/// turned to with the view level; on the screen it has its own scale. With
/// `letters`, a board whose smallest letters an eye draws lower than that many pixels, as a small tablet's eyes draw
/// a far board's, is scaled up until they reach it, as far as it still fits within `share` of the eye's width and
/// height.
class EyeWidthFit : public Component {
public:
    float share = 0.96f;  ///< of an eye's width that the board may take
    float letters = 0;    ///< pixels high in an eye that its smallest letters are brought to; 0 leaves them

private:
    void lateUpdate() override;
    /// Of the letters of the texts shown on the board, the lowest, in world units at the board's screen scale.
    float smallestLetters() const;

    struct View {
        Vec3 ahead, right;
    };
    /// The board's corners about its place at the screen's scale, and the views of it that must hold it whole.
    struct Frame {
        Vec3 from, middle;
        std::array<Vec3, 4> corners;
        List<View> views;
        float shift = 0;  ///< of each eye aside from the camera
        float room = 0;   ///< of the eye's width on either side of its middle, for each unit ahead
        bool fits(float scale) const;
        /// The largest scale between the two that fits, `low` fitting.
        float largest(float low, float high) const;
    };
    Frame frameOf(const Camera& camera, UiRect& rect) const;

    std::optional<Vec3> screenScale_;  // while the view is split
    float fitted_ = 1;

    VQ_EXPOSE(EyeWidthFit, share, letters)
};

}  // namespace vq::app
