#include "shell/catalogue/grid_order.h"

namespace vq::app {
namespace {

GridCells byUse(GridCells unused, const List<String>& usedCodes) {
    GridCells cells;
    for (const String& code : usedCodes) {
        const int found = unused.indexWhere([&](Ref<Common_GridCell> cell) { return cell->contentId == code; });
        if (found >= 0) cells.add(unused.removeAt(found));
    }
    cells.addAll(unused);
    return cells;
}

/// An exchange sort settles where equal titles land. It runs on ranks, as comparing titles is too slow for it; each
/// cell keeps its title's sort key.
GridCells byTitle(const GridCells& cells) {
    std::vector<std::u32string_view> keys;
    for (const Ref<Common_GridCell>& cell : cells) keys.push_back(cell->titleKey());
    std::vector<std::u32string_view> order = keys;
    std::ranges::sort(order);

    struct Ranked {
        std::ptrdiff_t rank;
        Ref<Common_GridCell> cell;
    };
    std::vector<Ranked> work;
    for (size_t index = 0; index < keys.size(); ++index) {
        work.push_back({std::ranges::lower_bound(order, keys[index]) - order.begin(), cells[int(index)]});
    }
    for (Ranked& one : work) {
        for (Ranked& other : work) {
            if (one.rank < other.rank) std::swap(one, other);
        }
    }
    GridCells sorted;
    for (const Ranked& each : work) sorted.add(each.cell);
    return sorted;
}

/// A cell is listed once for each number that its unit contains, and not at all without one.
GridCells byUnit(const GridCells& cells) {
    constexpr int lastUnit = 15;
    GridCells moves;
    for (int unit = 1; unit <= lastUnit; ++unit) {
        const String number = toText(unit);
        moves.addAll(
            cells.where([&](Ref<Common_GridCell> cell) { return contains(cell->EduJsonData().unit, number); }));
    }
    moves.addAll(cells.where([](Ref<Common_GridCell> cell) {
        return contains(cell->EduJsonData().unit, "공통") || contains(cell->EduJsonData().unit, "부록");
    }));
    return moves;
}

void moveToFront(const GridCells& cells) {
    int position = 0;
    for (const Ref<Common_GridCell>& cell : cells) cell->node().setSiblingIndex(position++);
}

}  // namespace

void arrangeCells(const GridCells& cells, GridOrder order, const List<String>& usedCodes) {
    switch (order) {
        case GridOrder::Used: return moveToFront(byUse(cells, usedCodes));
        case GridOrder::Date: return moveToFront(cells);
        case GridOrder::Unit: return moveToFront(byUnit(cells));
        case GridOrder::Title: return moveToFront(byTitle(cells));
        case GridOrder::Favor: return;
    }
}

}  // namespace vq::app
