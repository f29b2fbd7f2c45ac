/*
 * Fits rectangles to the canvas by its size, mostly as a ratio to the size the screens were drawn
 * for. Common_UIMain checks the canvas at each update and lays its bands out again when the size
 * has changed. The others work from start, and those that scale multiply the values the rectangles
 * already hold.
 */
#include "shell/catalogue/layout_widgets.h"

namespace vq::app {
namespace {

Vec2 scaledBy(Vec2 value, float x, float y) { return Vec2(value.x * x, value.y * y); }

}  // namespace

void Common_UIMain::SetLayout() {
    // Noted here so that update leaves the bands alone until the canvas differs from this size.
    laidOutFor_ = m_Canvas->rect().size();
    const float width = laidOutFor_.x, height = laidOutFor_.y;
    m_Top->setSizeDelta(Vec2(width, height * ratioTop));
    m_Mid->setSizeDelta(Vec2(width, height * ratioMid));
    m_Bot->setSizeDelta(Vec2(width, height * ratioBot));
    UiRect::layOutAll();
    m_Top->node().setLocalPosition({});
    // The middle of the bottom band, counted from the middle of the height. With height 1440 and
    // ratios 0.1, 0.8 and 0.1 it is 1440 * -0.45 = -648.
    m_Bot->node().setLocalPosition(Vec3(0, height * (0.5f - ratioTop - ratioMid - ratioBot / 2), 0));
}

void Common_UIMain::update() {
    if (m_Canvas->size() != laidOutFor_) SetLayout();
}

void Common_UIResiSetMenu::start() {
    const float sideRatio = Screen::size().x / Screen::size().y;
    // 2048 x 1536 gives 1.33 and goes on; 1920 x 1080 gives 1.78 and keeps the layout as drawn.
    if (sideRatio < 1.32f || sideRatio > 1.42f) return;
    SetObjectInArray();
    ResizeUI();
}

void Common_UIResiSetMenu::SetObjectInArray() {
    mLays = {mLay01, mLay02, mLay03, mLay04, mLay05};
    mLayChilds = {mLay01BtnBack,     mLay02DropGrade, mLay02DropSemester, mLay02DropSubject,
                  mLay02DropDevType, mLay03TogData,   mLay05TogGyro};
    mLayTxts = {mLay01Txt,
                mLay02Txt,
                mLay03TxtNetwork,
                mLay03TxtData,
                mLay04TxtResolution,
                mLay04DropResolution,
                mLay05TxtDeviceSensor,
                mLay05TxtGyro};
}

// Scales positions and sizes in place, so a second run would scale them again.
void Common_UIResiSetMenu::ResizeUI() {
    constexpr float rowShare = 200 / originHeight;
    const float canvasWidth = mCanvas->width(), canvasHeight = mCanvas->height();
    const float scaleX = canvasWidth / originWidth, scaleY = canvasHeight / originHeight;
    for (const Ref<UiRect>& row : mLays) row->setSizeDelta(Vec2(canvasWidth, Screen::size().y * rowShare));
    for (const Ref<UiRect>& child : mLayChilds) {
        const float nudge = child->node().name() == "tog_Data" ? 50 : 0;
        child->setAnchoredPosition(scaledBy(child->anchoredPosition(), scaleX, scaleY) + Vec2(nudge, 0));
        // The smaller scale serves both axes, so a control keeps its shape. On a canvas of 2560 x
        // 1920 the scales are 1 and 1.33: sizes stay, while vertical offsets grow by a third.
        child->setSizeDelta(child->sizeDelta() * std::min(scaleX, scaleY));
    }
    for (const Ref<UiRect>& text : mLayTxts) {
        text->setAnchoredPosition(scaledBy(text->anchoredPosition(), scaleX, scaleY));
    }
}

void Common_UIRefresh::start() {
    const float ratioX = m_canvas->width() / _baseScreenWidth, ratioY = m_canvas->height() / _baseScreenHeight;
    // An axis follows its own ratio if it is asked to, else the other axis's.
    const auto follow = [&](Vec2 value, bool alongX, bool alongY) {
        if (!alongX && !alongY) return value;
        return scaledBy(value, alongX ? ratioX : ratioY, alongY ? ratioY : ratioX);
    };
    UiRect& rect = UiRect::of(node());
    // A ratio of 1 or more switches its axis off, so sizes never grow.
    rect.setSizeDelta(follow(rect.sizeDelta(), _resetSizeX && ratioX < 1, _resetSizeY && ratioY < 1));
    rect.setAnchoredPosition(follow(rect.anchoredPosition(), _resetPositionX, _resetPositionY));
}

void Common_UINaviText::start() {
    if (!isHorizontalLayout && !isGridLayout) return;
    const Ref<Layout> layout = node().get<Layout>();
    Edges padding = layout->padding();
    const float scaled = padding.left * m_canvas->width() / _baseScreenWidth;
    if (isHorizontalLayout) {
        // Padding 301 on a canvas 1280 wide: 150.5 - 100 = 50.5, cut to 50. A row changes its left
        // side only, a grid both.
        padding.left = std::trunc(scaled - 100);
    } else {
        padding.left = padding.right = std::trunc(scaled - 98);
    }
    layout->setPadding(padding);
}

void Common_UILayoutVertical::start() {
    if (sizeType == SizeType::ratio) UiRect::of(node()).setSizeDelta(Vec2(_canvas->width(), _canvas->height() * size));
}

}  // namespace vq::app
