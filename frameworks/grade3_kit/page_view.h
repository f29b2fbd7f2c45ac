#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::grade3_kit {

/// Turns a horizontal scroll view into a pager with one page per child of its content: a button each way, a snap to
/// a page after a drag, and paging by itself when `autoPlay` is on. Pages are counted from 1.
class PageView : public Component, public BeginDragHandler, public EndDragHandler {
public:
    Ref<Button> Btn_Right, Btn_Left;
    float smooting = 1;
    float limit = 0.3f;  ///< of a page's width, that a drag must exceed to turn the page
    bool autoPlay = false;
    float autoPlaySeconds = 5;
    /// Re-initialising keeps the page shown rather than going back to the first.
    bool keepsPageOnInit = false;

    bool interactable() const { return _interactable; }
    void setInteractable(bool value);
    void InitializationPage();
    void Compute();
    /// The next page; with `loop`, the first after the last.
    void MoveLeft(bool loop = false);
    /// The page before; with `loop`, the last before the first.
    void MoveRight(bool loop = false);
    int page() const { return selectPage; }
    int pageCount() const { return totalPage; }

    void onBeginDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

private:
    void wake() override;
    void update() override;
    Ref<UiRect> content() const;
    float contentX() const;
    void turn(int by);

    bool _interactable = true;
    Ref<ScrollView> m_ScrollRect;
    int totalPage = 0;
    int selectPage = 0;
    bool isDrag = false;
    float targetHorizontalPosition = 0;
    Vec2 rectSize;
    float count = 0;

    VQ_EXPOSE(PageView, Btn_Right, Btn_Left, smooting, limit, autoPlay, autoPlaySeconds, keepsPageOnInit,
              InitializationPage, MoveLeft, MoveRight)
};

}  // namespace vq::app::grade3_kit
