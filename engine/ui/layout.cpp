/*
 * Measures and places the children of rows, columns and grids, one axis at a time. contentLength
 * adds up what the children would like, and arrange hands out the length that the layout really
 * has. Heights can depend on widths, in a grid that wraps or a fitted aspect, so x has to be
 * settled before y. Positions along y count down from the top.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_rules.h"
#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(row, RowLayout, spacing)
VQ_SHORTHAND(column, ColumnLayout, spacing)
VQ_SHORTHAND(grid, GridLayout, cellSize)
VQ_SHORTHAND(grow, LayoutElement, grow)
VQ_SHORTHAND(minSize, LayoutElement, minSize)
VQ_SHORTHAND(preferredSize, LayoutElement, preferredSize)
VQ_SHORTHAND(ignoreLayout, LayoutElement, ignoreLayout)
VQ_SHORTHAND(aspect, AspectFitter, ratio)
VQ_REQUIRE(Layout, UiRect)
VQ_REQUIRE(LayoutElement, UiRect)
VQ_REQUIRE(AspectFitter, UiRect)

namespace {

Ref<LayoutElement> elementOf(Node& node) {
    Ref<LayoutElement> element = node.get<LayoutElement>();
    return element && element->enabled() ? element : Ref<LayoutElement>();
}

bool ignoresLayout(Node& node) {
    const Ref<LayoutElement> element = elementOf(node);
    return element && element->ignoreLayout();
}

/// One child's stretch of a row or column.
struct Slot {
    float wanted = 0;
    float least = 0;
    float grow = 0;
    float length = 0;
};

// Growing slots start from their least length, the others from what they want. Too little room is
// taken from each slot in proportion to what it can give: slots wanting 80 and 40 with leasts of
// 40 and 20 become 60 and 30 in a room of 90. Spare room goes to the growing slots by share, or to
// all equally if none grows and `expand` is set.
void shareOut(std::vector<Slot>& slots, float room, bool expand) {
    float taken = 0;
    float slack = 0;
    float shares = 0;
    for (Slot& slot : slots) {
        slot.length = slot.grow > 0 ? slot.least : slot.wanted;
        taken += slot.length;
        slack += slot.length - slot.least;
        shares += slot.grow;
    }
    const float spare = room - taken;
    for (Slot& slot : slots) {
        if (spare < 0) {
            // The cap at 1 keeps a slot from falling below its least length; if that is not
            // enough, the line runs over.
            if (slack > 0) slot.length -= (slot.length - slot.least) * std::min(1.0f, -spare / slack);
        } else if (shares > 0) {
            slot.length += spare * slot.grow / shares;
        } else if (expand) {
            slot.length += spare / float(slots.size());
        }
    }
}

// Rounds up: 7 cells in groups of 3 make 3 groups. The size must be above 0.
int groupsOf(int count, int groupSize) { return (count + groupSize - 1) / groupSize; }

}  // namespace

Ref<Layout> Layout::above(Node& node) {
    const Ref<Node> parent = node.parent();
    const Ref<Layout> layout = parent ? parent->get<Layout>() : Ref<Layout>();
    return layout && layout->enabled() && !ignoresLayout(node) ? layout : Ref<Layout>();
}

void Layout::rebuild() {
    uiRect().invalidate();
    UiRect::layOutAll();
}

void Layout::onEnable() {
    if (!noteEnabled() && childrenKey() != arrangedKey_) uiRect().invalidate();
}

// The active flag is mixed in with the child's address, and multiplying at each step makes the
// order count, so a reordered list gives another key too.
uint64_t Layout::childrenKey() const {
    uint64_t key = node().childCount();
    for (const Node* child : node().childPointers()) {
        key = (key ^ reinterpret_cast<uintptr_t>(child) ^ uint64_t(child->active())) * 0x100000001b3;
    }
    return key;
}

void Layout::arrangeChildren(Axis axis) {
    if (axis == AxisY) arrangedKey_ = childrenKey();  // the last pass: one along x alone may pass over its children
    // The arrange methods count on at least one child: they subtract 1 from the count or divide by
    // it.
    if (const std::vector<UiRect*> children = items(); !children.empty()) arrange(axis, children);
}

std::vector<UiRect*> Layout::items() {
    std::vector<UiRect*> rects;
    for (Ref<Node> child : node().children()) {
        UiRect& rect = UiRect::of(*child);  // also an inactive one's, which reports when it comes back
        if (child->active() && !ignoresLayout(*child)) rects.push_back(&rect);
    }
    return rects;
}

// Negative when the padding is larger than the rectangle.
float Layout::innerLength(Axis axis) { return uiRect().size()[axis] - padding_.sum(axis); }

float Layout::alignment(Axis axis) const {
    return axis == AxisX ? alignmentPoint(align_).x : 1 - alignmentPoint(align_).y;
}

// With 300 of width, 10 of padding on both sides and a centred run of 100, this gives 10 + 180 / 2
// = 100. A run that is too long makes the difference negative, so a centred one sticks out equally
// on both sides.
float Layout::startOf(Axis axis, float length) {
    return (axis == AxisX ? padding_.left : padding_.top) + (innerLength(axis) - length) * alignment(axis);
}

float LineLayout::contentLength(Axis axis) {
    const std::vector<UiRect*> children = items();
    float length = 0;
    for (UiRect* child : children) {
        const float wanted = child->preferredLength(axis);
        length = axis == direction_ ? length + wanted : std::max(length, wanted);
    }
    // The check for children matters, as the count is unsigned and 0 - 1 would wrap round.
    if (axis == direction_ && !children.empty()) length += spacing_ * float(children.size() - 1);
    return length + padding().sum(axis);
}

void LineLayout::arrange(Axis axis, const std::vector<UiRect*>& children) {
    if (axis == direction_) return arrangeAlong(children);
    arrangeAcross(axis, children);
}

void LineLayout::arrangeAlong(const std::vector<UiRect*>& children) {
    const Axis axis = direction_;
    std::vector<Slot> slots;
    for (UiRect* child : children) {
        const Ref<LayoutElement> element = elementOf(child->node());
        Slot& slot = slots.emplace_back();
        slot.wanted = child->preferredLength(axis);
        slot.grow = element ? element->grow() : 0;
        // A rigid child's least length is what it wants, so it gives up nothing when room is
        // short. Growing lifts this for a child with its own length, but not for a line that has
        // no control of the axis.
        const bool rigid = !controls(axis) || (child->hasOwnLength(axis) && slot.grow <= 0);
        slot.least = rigid ? slot.wanted : std::min(slot.wanted, element ? element->minSize()[axis] : 0);
    }
    const float gaps = spacing_ * float(children.size() - 1);
    shareOut(slots, innerLength(axis) - gaps, includes(expand_, axis));

    float total = gaps;
    for (const Slot& slot : slots) total += slot.length;
    float at = startOf(axis, total);
    for (size_t i = 0; i < children.size(); ++i) {
        // Without control the slot may still grow, but the child keeps its length and is aligned
        // inside: a child of 60 in a centred slot of 100 starts 20 in.
        const float length = controls(axis) ? slots[i].length : slots[i].wanted;
        children[i]->arrange(axis, at + (slots[i].length - length) * alignment(axis), length);
        at += slots[i].length + spacing_;
    }
}

void LineLayout::arrangeAcross(Axis axis, const std::vector<UiRect*>& children) {
    const float room = std::max(innerLength(axis), 0.0f);
    for (UiRect* child : children) {
        float length = child->preferredLength(axis);
        if (controls(axis) && !child->hasOwnLength(axis)) {
            // What grows along the line and has no content to measure would otherwise be flat.
            length = includes(expand_, axis) || length <= 0 ? room : std::min(length, room);
            // A maximum of 0 sets no limit.
            if (child->maxSize()[axis] > 0) length = std::min(length, child->maxSize()[axis]);
        }
        child->arrange(axis, startOf(axis, length), length);
    }
}

// Never below 1, since callers divide by it. A column count wins over a row count, and 7 cells in
// 3 rows need 3 columns.
int GridLayout::columnCount(int cells) {
    if (columns_ > 0) return columns_;
    if (rows_ > 0) return std::max(groupsOf(cells, rows_), 1);
    const float step = cellSize_.x + spacing_.x;
    if (cellSize_.x <= 0 || step <= 0) return std::max(cells, 1);
    // The last cell needs no spacing after it, so one spacing is added to the width: 320 holds 3
    // cells of 100 with gaps of 10, as 330 / 110 = 3. The small extra keeps rounding from losing a
    // column that just fits.
    return std::max(floorToInt((innerLength(AxisX) + spacing_.x + 0.001f) / step), 1);
}

float GridLayout::runLength(Axis axis, int cells, float cell) const {
    return cells > 0 ? float(cells) * (cell + spacing_[axis]) - spacing_[axis] : 0;
}

float GridLayout::contentLength(Axis axis) {
    const int cells = int(items().size());
    const bool fixed = columns_ > 0 || rows_ > 0;
    // While the width is still open, the grid asks for all its cells in one row. Its height then
    // follows from the columns that fit the width it got.
    const int columns = axis == AxisX && !fixed ? cells : columnCount(cells);
    const int count = axis == AxisX ? std::min(columns, cells) : groupsOf(cells, columns);
    return runLength(axis, count, cellSize_[axis]) + padding().sum(axis);
}

void GridLayout::arrange(Axis axis, const std::vector<UiRect*>& children) {
    const int cells = int(children.size());
    const int columns = columnCount(cells);
    const int places = axis == AxisX ? columns : groupsOf(cells, columns);
    const bool shared = cellSize_[axis] <= 0 || (axis == AxisX && widenCells_);
    // Undoes runLength: 3 places in 320 with gaps of 10 get 330 / 3 - 10 = 100 each.
    const float cell = shared ? (innerLength(axis) + spacing_[axis]) / float(places) - spacing_[axis] : cellSize_[axis];
    // Counts filled places only, so 2 cells in a grid with room for 5 columns are aligned as a run
    // of 2.
    const float start = startOf(axis, runLength(axis, std::min(places, cells), cell));
    for (int i = 0; i < cells; ++i) {
        const int place = axis == AxisX ? i % columns : i / columns;
        children[i]->arrange(axis, start + float(place) * (cell + spacing_[axis]), cell);
    }
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    invalidateLayout();  // while it may still reach the layout that it leaves
    change(ignoreLayout_, ignore);
}

float LayoutElement::contentLength(Axis axis) {
    const float length = std::max(minSize_[axis], preferredSize_[axis]);
    // -1 stands for no opinion, as in AspectFitter.
    return length > 0 ? length : -1;
}

// Each mode settles the height, and the width follows from it. With a ratio of 2 in a parent of
// 300 by 100, fitting gives 200 by 100 and covering gives 300 by 150.
Vec2 AspectFitter::fittedSize(Vec2 own, Vec2 parent) const {
    const float ratio = std::max(ratio_, 0.001f);
    float height = own.y;
    switch (mode_) {
        case AspectMode::FitInParent: height = std::min(parent.y, parent.x / ratio); break;
        case AspectMode::CoverParent: height = std::max(parent.y, parent.x / ratio); break;
        case AspectMode::WidthSetsHeight: height = own.x / ratio; break;
        case AspectMode::HeightSetsWidth: break;
    }
    return Vec2(height * ratio, height);
}

float AspectFitter::contentLength(Axis axis) { return axis == AxisY && ratio_ > 0 ? uiRect().size().x / ratio_ : -1; }

}  // namespace vq
