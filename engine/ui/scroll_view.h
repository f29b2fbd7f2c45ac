#pragma once

#include "engine/ui/slider.h"

namespace vq {

/// Lets a finger move `content` within its parent, which should have a `Mask`. Code may move the content too.
class ScrollView : public UiComponent,
                   public PrepareDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  ///< it can be pulled past its ends, and springs back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< the share of the speed left after a second
    Vec2 velocity;                    ///< canvas units a second
    Event<Vec2> onValueChanged;       ///< with the normalized position

    /// The content's active children are pages, and a released drag settles with one of them in the middle of the
    /// view: the nearest, or the next one along a quick flick. Snapping is horizontal only.
    bool snapsToPages = false;
    float snapSpeed = 600;     ///< canvas units a second: a release faster than this turns the page
    Event<> onSelectionStart;  ///< a drag begins to move the pages
    Event<> onSelectionEnd;    ///< they have settled
    Event<int> onPageChanged;  ///< with the page that settled in the middle, when it is another one

    /// From left to right, whatever their drawing order.
    List<Ref<Node>> pages() const;
    /// The page settled in the middle, or being steered there.
    int currentPage() const { return page_; }
    /// Slides there; out-of-range pages are clamped.
    void goToPage(int page);

    /// (0, 0) shows the bottom left of the content, (1, 1) its top right.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 position);
    /// The rectangle through which the content is seen.
    UiRect& viewport();
    Ref<Scrollbar> scrollbar() const { return scrollbar_; }
    /// Follows and steers the axis along which it lies.
    void setScrollbar(Ref<Scrollbar> bar) { scrollbar_ = bar; }

    void onPrepareDrag(PointerEvent&) override { velocity = Vec2(); }
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent&) override;
    void onScroll(PointerEvent& event) override;

private:
    /// Along one axis, in the viewport's units.
    struct Span {
        float before = 0;  // how much content lies left of or below the view
        float spare = 0;   // how much longer than the view the content is
        float view = 0;

        /// How far the content is past an end, in the direction of the axis.
        float excess() const { return before < 0 ? -before : before > spare ? spare - before : 0; }
    };

    void lateUpdate() override;
    void onDisable() override;
    bool scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    Span span(Axis axis);
    void shift(Axis axis, float by);
    void coast(Axis axis, float seconds);
    void followScrollbar();
    /// The shift that brings the page's middle to the view's.
    float offsetTo(int page);
    void settle(float seconds);

    Ref<Scrollbar> scrollbar_;
    std::optional<float> barValue_;  // as last written
    std::optional<Vec2> lastPosition_;
    Vec2 finger_;
    bool dragging_ = false;
    int page_ = 0;
    bool settling_ = false;

    VQ_EXPOSE(ScrollView, content, horizontal, vertical, elastic, inertia, decelerationRate, scrollbar, setScrollbar,
              onValueChanged, snapsToPages, snapSpeed, onSelectionStart, onSelectionEnd, onPageChanged, goToPage)
};

}  // namespace vq
