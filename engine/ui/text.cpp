/*
 * Keeps three results for a piece of text, the placed layout, the one-line width and the wrapped
 * height, and works each out when it is asked for. Setters reach `forgetLayout` through `restyle`,
 * which drops all three and asks for the rectangle to be laid out again; the readers first call
 * `followFont`, which does the same when the font gives other faces.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(text, Text, text)

Text::Text() {
    color = Color(0.12f, 0.16f, 0.27f, 1);
    style_.size = 28;
    style_.align = Align::Center;
}

void Text::forgetLayout() {
    ++restyles_;
    layout_.reset();
    width_.reset();
    wrappedSize_.reset();
    invalidateLayout();
}

void Text::followFont() {
    const std::pair<int, int> faces = font_ ? std::pair(font_->face(false), font_->face(true)) : std::pair(-1, -1);
    if (faces == faces_) return;
    faces_ = faces;
    if (layout_ || width_ || wrappedSize_) forgetLayout();
}

const TextStyle& Text::style() {
    style_.font = font_ ? &*font_ : nullptr;
    return style_;
}

String Text::plainText() const { return style_.rich ? String(withoutTags(text_)) : text_; }

float Text::preferredWidth() {
    followFont();
    if (!width_) width_ = TextLayout::measure(text_, style()).x;
    return *width_;
}

float Text::preferredHeight() {
    followFont();
    const float width = uiRect().width();
    // A height holds for one width only: text measured at 200 is measured again once the rectangle
    // is 150 wide.
    if (!wrappedSize_ || wrappedSize_->x != width) {
        wrappedSize_ = Vec2(width, TextLayout::measure(text_, style(), width).y);
    }
    return wrappedSize_->y;
}

// A width of 40.3 gives 41, and so does an exact 40, because of the 0.01.
float Text::contentLength(Axis axis) {
    // Rounded up, so that no rounding on the way makes it wrap or shrink.
    return std::ceil((axis == AxisX ? preferredWidth() : preferredHeight()) + 0.01f);
}

const TextLayout& Text::layout() {
    followFont();
    const Rect rect = uiRect().rect();
    // Only the hue is laid out, as tags replace it; a fade leaves the layout alone.
    const Color hue(color.r, color.g, color.b, 1);
    if (!layout_ || rect != layoutRect_ || hue != style_.color) {
        style_.color = hue;
        layoutRect_ = rect;
        layout_.emplace(text_, style(), rect);
    }
    return *layout_;
}

bool Text::addPaintInputs(PaintInputs& inputs) {
    // A derived class may draw something that these inputs do not tell of.
    if (typeid(*this) != typeid(Text)) return false;
    followFont();
    addOwnPaintInputs(inputs);
    inputs.add(restyles_);
    inputs.add(font_.pointer());
    return true;
}

void Text::draw(DrawList& list, Rect) {
    // Colour alpha 0.5 under a tint alpha of 0.5 draws at 0.25.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * tint.a;
    if (!text_.empty() && alpha > 0) layout().draw(list, Color(tint.r, tint.g, tint.b, alpha));
}

void Text::drawHalo(DrawList& list, Rect, const TextHalo& halo) {
    if (!text_.empty()) layout().drawHalo(list, halo);
}

}  // namespace vq
