/*
 * Keeps a page number and eases the scroll content towards the position that belongs to it.
 * Buttons, drags, `MoveLeft`, `MoveRight` and automatic paging change `selectPage` and then call
 * `Compute`, which brings it into range, sets the target and shows or hides the buttons. `update`
 * does the moving, and also runs `InitializationPage` when the number of children differs from
 * `totalPage`, which is how the first layout happens.
 */
#include "frameworks/grade3_kit/page_view.h"

namespace vq::app::grade3_kit {

void PageView::wake() {
    m_ScrollRect = node().get<ScrollView>();
    if (!m_ScrollRect || !m_ScrollRect->enabled()) {
        logWarning("PageView Component Need Activity ScrollRect !");
        setEnabled(false);
        return;
    }
    m_ScrollRect->elastic = false;
    // Inertia would keep pushing the content after release, against the easing in `update`.
    m_ScrollRect->inertia = false;
    m_ScrollRect->vertical = false;
    m_ScrollRect->horizontal = _interactable;
    if (const Ref<UiRect> pages = content()) {
        // One page a viewport wide after another, with nothing between them.
        const auto row = pages->node().getOrAdd<RowLayout>();
        row->setPadding(Edges());
        row->setSpacing(0);
        // The row leaves widths alone because `InitializationPage` gives each page the viewport's
        // size; the fitter then widens the content to their sum.
        row->setControl(Axes::None);
        row->setExpand(Axes::Height);
        row->setAlign(Align::TopLeft);
        pages->node().getOrAdd<SizeFitter>()->setAxes(Axes::Width);
        // Measured from the viewport's left edge, so that page p lies at width × (1 − p).
        pages->setPivot(Vec2(0, pages->pivot().y));
    }
    if (Btn_Right) {
        ButtonClickSoundExtension::AddListenerAndClickSound(Btn_Right->onClick, {this, [this] {
                                                                                     logInfo("*** [ Btn_Right ]");
                                                                                     turn(1);
                                                                                 }});
    }
    if (Btn_Left) {
        ButtonClickSoundExtension::AddListenerAndClickSound(Btn_Left->onClick, {this, [this] {
                                                                                    logInfo("*** [ Btn_Left ]");
                                                                                    turn(-1);
                                                                                }});
    }
    logInfo("*** [ Btn_Right ] : " + (Btn_Right ? Btn_Right->node().name() : String()));
    logInfo("*** [ Btn_Left ] : " + (Btn_Left ? Btn_Left->node().name() : String()));
}

Ref<UiRect> PageView::content() const { return m_ScrollRect ? m_ScrollRect->content : Ref<UiRect>(); }

float PageView::contentX() const { return content()->anchoredPosition().x; }

// May be called before `wake`: the value is kept and applied once the scroll view is found.
void PageView::setInteractable(bool value) {
    _interactable = value;
    if (m_ScrollRect) m_ScrollRect->horizontal = value;
}

void PageView::InitializationPage() {
    rectSize = m_ScrollRect->viewport().size();
    // A viewport that has no size yet leaves `totalPage` unchanged, so `update` tries again on the
    // next frame.
    if (rectSize.x == 0 || rectSize.y == 0) return;
    for (const Ref<Node>& page : content()->node().children()) {
        page->show();
        if (const Ref<UiRect> rect = page->get<UiRect>()) rect->setSize(rectSize);
    }
    // Zero is no page; `Compute` raises it to 1 when there are pages.
    if (!keepsPageOnInit) selectPage = 0;
    totalPage = content()->node().childCount();
    Compute();
}

// Callers may pass a `selectPage` one step out of range, since it is clamped here. With a width of
// 600, page 1 has its target at 0 and page 3 at 600 × (1 − 3) = −1200.
void PageView::Compute() {
    if (rectSize.x == 0 || rectSize.y == 0) return;
    selectPage = totalPage < 1 ? 0 : std::clamp(selectPage, 1, totalPage);
    targetHorizontalPosition = rectSize.x * float(1 - selectPage);
    if (Btn_Right) Btn_Right->node().setActive(selectPage < totalPage);
    if (Btn_Left) Btn_Left->node().setActive(selectPage > 1);
}

void PageView::turn(int by) {
    selectPage += by;
    Compute();
}

// Without `loop`, a step past the last page is undone by the clamp in `Compute`.
void PageView::MoveLeft(bool loop) {
    selectPage = loop && selectPage >= totalPage ? 1 : selectPage + 1;
    Compute();
}

void PageView::MoveRight(bool loop) {
    selectPage = loop && selectPage <= 1 ? totalPage : selectPage - 1;
    Compute();
}

void PageView::onBeginDrag(PointerEvent&) { isDrag = true; }

void PageView::onEndDrag(PointerEvent&) {
    isDrag = false;
    if (rectSize.x == 0 || rectSize.y == 0) return;
    // The content moves left for later pages, so a positive offset means the next page. On page 1
    // of width 600, a release at −200 gives 200, above 600 × 0.3 = 180, and turns to page 2; a
    // release at −120 eases back. However long the drag, it turns one page.
    const float offset = targetHorizontalPosition - contentX();
    if (std::abs(offset) > rectSize.x * limit) selectPage += offset < 0 ? -1 : 1;
    Compute();
}

void PageView::update() {
    if (!content()) return;
    if (totalPage != content()->node().childCount()) InitializationPage();
    if (!isDrag && totalPage > 0) {
        // Covers a share of the remaining distance per frame, fast at first and then slower:
        // `smooting` 1 and a frame of 0.02 s close 2% of the gap. It pauses during a drag so as
        // not to pull against the finger.
        const float x = lerp(contentX(), targetHorizontalPosition, Time::delta() * smooting);
        content()->setAnchoredPosition(Vec2(x, 0));
    }
    if (!autoPlay || totalPage <= 0) return;
    if (isDrag) {
        // A drag restarts the wait, so the page doesn't turn by itself just after release.
        count = 0;
        return;
    }
    count += Time::delta();
    if (count < autoPlaySeconds) return;
    count = 0;
    selectPage = selectPage >= totalPage ? 1 : selectPage + 1;
    Compute();
}

}  // namespace vq::app::grade3_kit
