#pragma once

#include "frameworks/manager_kit/media.h"

namespace vq::app::m212001053 {

/// The smallest and largest scale of a zoomed object.
struct ZoomBoundary {
    float min = 1;
    float max = 2;

    VQ_EXPOSE(ZoomBoundary, min, max)
};

/// Grows or shrinks a chain of objects level by level; each level takes the first `zoomIDX` of them.
class Frax_MegaZoom : public Component {
public:
    List<Ref<Node>> zoomTargets;
    List<Ref<Node>> zoomAnchors;  ///< per target, where it goes at every step
    List<ZoomBoundary> zoomBoundary;
    int zoomIDX = 1;
    bool isMouse = false;
    float zoomedValue = 0;
    float speed = 1;  ///< zoom level and scale a second
    List<float> autoZoomFlags;

    /// Ignored while a zoom runs, and for a level past `autoZoomFlags`.
    void Set_Zoom(bool _isUp, int _flagIDX);
    bool Get_IsZoom() const { return isZooming; }

private:
    Routine zoom(bool isUp, float level);
    void step(float change);

    bool isZooming = false;

    VQ_EXPOSE(Frax_MegaZoom, zoomTargets, zoomAnchors, zoomBoundary, zoomIDX, isMouse, speed, autoZoomFlags, Set_Zoom)
};

/// Each accepted press takes the next level.
class Frax_ZoomButton : public Component {
public:
    Ref<Frax_MegaZoom> manager_Zoom;
    bool isUp = true;
    int flagIDX = 1;

    void Func_Zoom();

    VQ_EXPOSE(Frax_ZoomButton, manager_Zoom, isUp, flagIDX, Func_Zoom)
};

/// Plays a video from an address and pauses it at a share of its length.
class Frax_VideoController : public Component {
public:
    Ref<VideoPlayer> vp;

    void Set_URL(String _path) { vp->setUrl(_path); }
    void Set_Prepare() { vp->prepare(); }
    void Set_Play(double _endposi) { run(playToShare(vp, _endposi)); }

    VQ_EXPOSE(Frax_VideoController, vp, Set_URL, Set_Prepare, Set_Play)
};

}  // namespace vq::app::m212001053
