#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace vq {

/// Places its node's active children. A child with a size keeps it; one without gets what its content needs.
class Layout : public UiComponent {
public:
    /// The enabled layout that places the node, or empty.
    static Ref<Layout> above(Node& node);

    Edges padding() const { return padding_; }
    void setPadding(Edges padding) { change(padding_, padding); }
    Align align() const { return align_; }
    /// Where the children sit when there is room to spare; centred at first.
    void setAlign(Align align) { change(align_, align); }

    /// Lays out at once rather than at the end of the frame.
    void rebuild();

protected:
    /// The children that take part.
    std::vector<UiRect*> items();
    /// From the left or top side to a run of children that is `length` long.
    float startOf(Axis axis, float length);
    float innerLength(Axis axis);
    /// 0 at the left or top, 1 at the right or bottom.
    float alignment(Axis axis) const;

private:
    friend class UiRect;

    /// Whether it decides its children's lengths.
    virtual bool controls(Axis) const { return true; }
    virtual void arrange(Axis axis, const std::vector<UiRect*>& children) = 0;

    void onEnable() override;
    void arrangeChildren(Axis axis);
    /// Which children there are and which of them are switched on: these may change while the node is away.
    uint64_t childrenKey() const;

    Edges padding_;
    Align align_ = Align::Center;
    uint64_t arrangedKey_ = 0;  // the children's when it last arranged them

    VQ_EXPOSE(Layout, padding, setPadding, align, setAlign, rebuild)
};

/// Children one after another. Those with `grow` share the room that is left; those without a size of their own give
/// way when there is too little.
class LineLayout : public Layout {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { change(spacing_, spacing); }
    Axes expand() const { return expand_; }
    /// Across the line, children without a size fill it; along it, all share the room to spare. A column starts with
    /// Width, a row with None.
    void setExpand(Axes axes) { change(expand_, axes); }
    Axes control() const { return control_; }
    /// The children's lengths that it may change; both at first.
    void setControl(Axes axes) { change(control_, axes); }

    float contentLength(Axis axis) override;

protected:
    LineLayout(Axis direction, Axes expand) : direction_(direction), expand_(expand) {}

private:
    bool controls(Axis axis) const override { return includes(control_, axis); }
    void arrange(Axis axis, const std::vector<UiRect*>& children) override;
    void arrangeAlong(const std::vector<UiRect*>& children);
    void arrangeAcross(Axis axis, const std::vector<UiRect*>& children);

    Axis direction_;
    Axes expand_;
    Axes control_ = Axes::Both;
    float spacing_ = 0;

    VQ_EXPOSE(LineLayout, spacing, setSpacing, expand, setExpand, control, setControl)
};

/// Left to right. In scene text: `row: SPACING`.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(AxisX, Axes::None) {}

private:
    VQ_EXPOSE(RowLayout)
};

/// Top to bottom. In scene text: `column: SPACING`.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(AxisY, Axes::Width) {}

private:
    VQ_EXPOSE(ColumnLayout)
};

/// Equal cells, row by row. In scene text: `grid: [WIDTH, HEIGHT]` of a cell.
class GridLayout : public Layout {
public:
    Vec2 cellSize() const { return cellSize_; }
    /// A length of 0 shares out the grid's own.
    void setCellSize(Vec2 size) { change(cellSize_, size); }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { change(spacing_, spacing); }
    int columns() const { return columns_; }
    /// 0: as many as `rows` calls for, else as many as fit.
    void setColumns(int count) { change(columns_, count); }
    int rows() const { return rows_; }
    void setRows(int count) { change(rows_, count); }
    bool widenCells() const { return widenCells_; }
    /// Shares out the width that whole cells leave over.
    void setWidenCells(bool widen) { change(widenCells_, widen); }

    float contentLength(Axis axis) override;

private:
    void arrange(Axis axis, const std::vector<UiRect*>& children) override;
    int columnCount(int cells);
    float runLength(Axis axis, int cells, float cell) const;

    Vec2 cellSize_ = Vec2(100, 100);
    Vec2 spacing_;
    int columns_ = 0;
    int rows_ = 0;
    bool widenCells_ = false;

    VQ_EXPOSE(GridLayout, cellSize, setCellSize, spacing, setSpacing, columns, setColumns, rows, setRows, widenCells,
              setWidenCells)
};

/// Tells the layout above how to treat this node. Lengths of 0 say nothing.
class LayoutElement : public UiComponent {
public:
    float grow() const { return grow_; }
    /// Its share of the room that the others leave in a row or column.
    void setGrow(float share) { change(grow_, share); }
    Vec2 minSize() const { return minSize_; }
    void setMinSize(Vec2 size) { change(minSize_, size); }
    Vec2 preferredSize() const { return preferredSize_; }
    void setPreferredSize(Vec2 size) { change(preferredSize_, size); }
    bool ignoreLayout() const { return ignoreLayout_; }
    /// The node keeps its own anchor, as a badge or a close button does.
    void setIgnoreLayout(bool ignore);

    float contentLength(Axis axis) override;

private:
    void onEnable() override { noteEnabled(); }

    float grow_ = 0;
    Vec2 minSize_;
    Vec2 preferredSize_;
    bool ignoreLayout_ = false;

    VQ_EXPOSE(LayoutElement, grow, setGrow, minSize, setMinSize, preferredSize, setPreferredSize, ignoreLayout,
              setIgnoreLayout)
};

/// Sizes its rectangle to its content, whatever size and anchors it has. In scene text a size of 0 usually does.
class SizeFitter : public UiComponent {
public:
    Axes axes() const { return axes_; }
    void setAxes(Axes axes) { change(axes_, axes); }

private:
    void onEnable() override { noteEnabled(); }

    Axes axes_ = Axes::Both;

    VQ_EXPOSE(SizeFitter, axes, setAxes)
};

enum class AspectMode { FitInParent, CoverParent, WidthSetsHeight, HeightSetsWidth };

/// Keeps its rectangle's proportions. In scene text: `aspect: 1.5`.
class AspectFitter : public UiComponent {
public:
    float ratio() const { return ratio_; }
    /// Width over height.
    void setRatio(float ratio) { change(ratio_, ratio); }
    AspectMode mode() const { return mode_; }
    void setMode(AspectMode mode) { change(mode_, mode); }

    Vec2 fittedSize(Vec2 own, Vec2 parent) const;
    /// In a column, the height follows the width.
    float contentLength(Axis axis) override;

private:
    void onEnable() override { noteEnabled(); }

    float ratio_ = 1;
    AspectMode mode_ = AspectMode::FitInParent;

    VQ_EXPOSE(AspectFitter, ratio, setRatio, mode, setMode)
};

}  // namespace vq
