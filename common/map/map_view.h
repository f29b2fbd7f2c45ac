#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace vq::app {

/// Degrees north and east.
struct GeoPoint {
    double latitude = 0, longitude = 0;
};

/// Where the map looks from.
struct MapCamera {
    GeoPoint target;
    float zoom = 15, tilt = 0, bearing = 0;
};

/// What a map view is opened with.
struct MapOptions {
    int mapType = 1;  ///< 1 the road map
    MapCamera camera;
    std::optional<std::pair<GeoPoint, GeoPoint>> bounds;  ///< south-west and north-east corners the camera keeps to
    bool ambient = false, compass = true, liteMode = false, mapToolbar = true;
    bool rotateGestures = true, scrollGestures = true, tiltGestures = true, zoomGestures = true, zoomControls = true;
    float minZoom = 1, maxZoom = 20;
};

/// A pin on the map.
struct MapPin {
    String title;
    GeoPoint position;
    float hue = 0;  ///< of the default pin picture, 0 to 360
    float opacity = 1;
    Vec2 anchor{0.5f, 1};      ///< the point of the picture on the position; (0.5, 1) is its bottom centre
    Vec2 infoAnchor{0.5f, 1};  ///< where its title window stands
    bool draggable = false, flat = false, visible = true;
    int zOrder = 0;
};

/// A map of the world over part of the screen, which the platform draws. Open one with `MapView::open`.
class MapView {
public:
    virtual ~MapView() = default;

    /// Draws the device's own position and a button that centres on it.
    virtual void setOwnPositionLayer(bool shown) = 0;
    virtual bool ownPositionLayer() const = 0;
    virtual void addPin(const MapPin& pin) = 0;
    virtual const List<MapPin>& pins() const = 0;
    virtual const MapOptions& options() const = 0;
    /// Takes the view off the screen; nothing more is drawn.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    /// Opens a view over `screenArea` (pixels, from the top left), which `host` covers on a canvas. `ready` is called
    /// once the map can take pins, in a later frame.
    static std::unique_ptr<MapView> open(const MapOptions& options, Rect screenArea, Ref<Node> host,
                                         std::function<void()> ready);

    /// The platform's own view in place of the desktop one; an empty opener brings the desktop one back.
    using Opener = std::function<std::unique_ptr<MapView>(const MapOptions&, Rect, Ref<Node>, std::function<void()>)>;
    static void setOpener(Opener opener);
};

/// The pixels on the screen, from its top left, that a rectangle on an overlay canvas covers, rounded up.
Rect screenAreaOf(Node& rect);

}  // namespace vq::app
