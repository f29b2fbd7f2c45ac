/*
 * Opens a map view, through the platform's opener when one is set and else as a plain panel under
 * the host node. The panel component holds the options, the pins and the flags; the view's
 * reference to it is null when there was no host and after closing. A change only marks the layout
 * as stale, and the panel's next update places pins and own position anew about the camera target.
 */
#include "common/map/map_view.h"

#include <cmath>
#include <numbers>

namespace vq::app {

namespace {

constexpr float tileSize = 256;
constexpr Vec2 pinSize{30, 42};
constexpr float ownDot = 26;

/// Web-mercator pixels of a position at a zoom, y down from the north.
Vec2 worldPixels(GeoPoint at, float zoom) {
    const double scale = tileSize * std::pow(2.0, zoom);
    // The projection runs to infinity at the poles, so latitude stops at 85 degrees either way. At
    // zoom 0 the world is 256 pixels wide and the point (0, 0) lands at (128, 128).
    const double latitude = std::clamp(at.latitude, -85.0, 85.0) * std::numbers::pi / 180;
    const double x = (at.longitude + 180) / 360 * scale;
    const double y = (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / std::numbers::pi) / 2 * scale;
    return {float(x), float(y)};
}

Ref<Node> makeImage(StringView name, Node& parent, Color color, Vec2 size, float radius) {
    const Ref<Node> node = Node::create(name, &parent);
    const Ref<Image> image = node->add<Image>();
    image->color = color;
    image->radius = radius;
    image->raycastTarget = false;
    UiRect::of(*node).setSize(size);
    return node;
}

void addLabel(Node& parent, const String& text, Vec2 at) {
    const Ref<Node> node = Node::create("Title", &parent);
    const Ref<Text> label = node->add<Text>();
    label->setText(text);
    label->setFontSize(20);
    label->setWrap(false);
    label->raycastTarget = false;
    UiRect& rect = UiRect::of(*node);
    rect.setSize(Vec2(220, 28));
    rect.setAnchoredPosition(at);
}

/// The desktop's map: a plain panel over the host with streets drawn as a grid, the pins and the own position placed
/// by the map's projection about its camera target.
class DesktopMapPanel : public Component {
public:
    MapOptions options;
    List<MapPin> pins;
    bool ownPosition = false;
    std::function<void()> ready;

    void place() { placed = false; }

private:
    void update() override {
        // The callback is taken out before it is called, so it runs only once. Calling it ahead of
        // the layout lets pins that it adds appear in this same update.
        if (ready) std::exchange(ready, nullptr)();
        if (!placed) layOut();
    }

    /// Where a position falls on the panel, from its centre, y up.
    Vec2 onPanel(GeoPoint at) const {
        const float zoom = std::clamp(options.camera.zoom, options.minZoom, options.maxZoom);
        const Vec2 d = worldPixels(at, zoom) - worldPixels(options.camera.target, zoom);
        // World pixels grow southward and the panel's y grows upward: a pin north of the target
        // has a negative d.y and needs a positive y.
        return {d.x, -d.y};
    }

    void layOut() {
        placed = true;
        // Only what `shown` lists is removed, so the streets stay.
        for (const Ref<Node>& old : shown) old->destroy();
        shown.clear();
        for (int i = 0; i < pins.size(); ++i) {
            const MapPin& pin = pins[i];
            if (!pin.visible) continue;
            Color tint = Color::hsv(pin.hue / 360, 0.85f, 0.9f);
            tint.a = pin.opacity;
            // The name carries the index in `pins`, hidden ones counted: with pin 0 hidden, the
            // first node is Pin_1.
            const Ref<Node> node = makeImage(formatText("Pin_{0}", i), node_(), tint, pinSize, pinSize.x / 2);
            UiRect& rect = UiRect::of(*node);
            // Anchors count y from the top and pivots from the bottom, so the default (0.5, 1)
            // becomes the pivot (0.5, 0) and the pin's lower edge stands on the position.
            rect.setPivot(Vec2(pin.anchor.x, 1 - pin.anchor.y));
            rect.setAnchoredPosition(onPanel(pin.position));
            addLabel(*node, pin.title, Vec2(0, pinSize.y / 2 + 16));
            shown.add(node);
        }
        if (ownPosition && Location::status() == LocationStatus::Running) {
            const Ref<Node> dot =
                makeImage("OwnPosition", node_(), Color(0.2f, 0.5f, 1, 0.9f), Vec2(ownDot, ownDot), ownDot / 2);
            UiRect::of(*dot).setAnchoredPosition(onPanel({Location::latitude(), Location::longitude()}));
            shown.add(dot);
        }
    }

    Node& node_() { return node(); }

    bool placed = false;
    List<Ref<Node>> shown;

    VQ_EXPOSE(DesktopMapPanel)
};

class DesktopMapView : public MapView {
public:
    DesktopMapView(const MapOptions& options, Ref<Node> host, std::function<void()> ready) {
        // Without a host `state` stays null and `ready` is never called; the other methods then do
        // nothing or return the empty statics.
        if (!host) {
            logWarning("Map: there is nowhere to draw the map");
            return;
        }
        const Ref<Node> panel = makeImage("MapPanel", *host, Color(0.91f, 0.94f, 0.89f, 1), Vec2(), 0);
        UiRect& area = UiRect::of(*panel);
        // Anchors in opposite corners with no size delta make the panel fill its host and follow
        // its size.
        area.setAnchorMin(Vec2(0, 0));
        area.setAnchorMax(Vec2(1, 1));
        area.setSizeDelta(Vec2());
        panel->add<Mask>();
        // Seven streets each way stand at the eighths of the panel; they are tied to the panel,
        // not to the projection.
        for (int i = 1; i < 8; ++i) {
            const Color street(1, 1, 1, 0.9f);
            const Ref<Node> across = makeImage("Street", *panel, street, Vec2(0, 10), 0);
            UiRect& rect = UiRect::of(*across);
            rect.setAnchorMin(Vec2(0, i / 8.0f));
            rect.setAnchorMax(Vec2(1, i / 8.0f));
            const Ref<Node> down = makeImage("Street", *panel, street, Vec2(10, 0), 0);
            UiRect& other = UiRect::of(*down);
            other.setAnchorMin(Vec2(i / 8.0f, 0));
            other.setAnchorMax(Vec2(i / 8.0f, 1));
        }
        state = panel->add<DesktopMapPanel>();
        state->options = options;
        state->ready = std::move(ready);
    }
    ~DesktopMapView() override { close(); }

    void setOwnPositionLayer(bool shown) override {
        if (!state) return;
        state->ownPosition = shown;
        state->place();
    }
    bool ownPositionLayer() const override { return state && state->ownPosition; }
    void addPin(const MapPin& pin) override {
        if (!state) return;
        state->pins.add(pin);
        state->place();
    }
    const List<MapPin>& pins() const override { return state ? state->pins : none; }
    const MapOptions& options() const override { return state ? state->options : noOptions; }
    // Destroying the panel takes its pins and streets along. A repeated call, such as the
    // destructor's after an explicit close, finds `state` null and does nothing.
    void close() override {
        if (state) state->node().destroy();
        state = nullptr;
    }
    bool isOpen() const override { return bool(state); }

private:
    Ref<DesktopMapPanel> state;
    static inline const List<MapPin> none;
    static inline const MapOptions noOptions;
};

MapView::Opener& opener() {
    // A local static is built on first use, so an opener can be set even while other statics are
    // being initialised.
    static MapView::Opener platform;
    return platform;
}

}  // namespace

std::unique_ptr<MapView> MapView::open(const MapOptions& options, Rect screenArea, Ref<Node> host,
                                       std::function<void()> ready) {
    if (opener()) return opener()(options, screenArea, host, std::move(ready));
    return std::make_unique<DesktopMapView>(options, host, std::move(ready));
}

void MapView::setOpener(Opener platform) { opener() = std::move(platform); }

Rect screenAreaOf(Node& node) {
    // The corners used are bottom left, top left and top right, with y up. On a screen 1080 high a
    // top edge at 1000.4 gives 79.6, rounded up to 80; width and height are not rounded.
    const std::array<Vec3, 4> corners = UiRect::of(node).worldCorners();
    const float left = corners[0].x, bottom = corners[0].y, top = corners[1].y;
    const float width = corners[2].x - left, height = top - bottom;
    return {std::ceil(left), std::ceil(float(Screen::size().y) - top), width, height};
}

}  // namespace vq::app
