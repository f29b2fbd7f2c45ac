#include "shell/catalogue/grid_order.h"

namespace vq::app {
namespace {

GridCards byUse(GridCards unused, const List<String>& usedCodes) {
    GridCards cells;
    for (const String& code : usedCodes) {
        const int found = unused.indexWhere([&](Shared<GridCard> cell) { return cell->contentId == code; });
        if (found >= 0) cells.add(unused.removeAt(found));
    }
    cells.addAll(unused);
    return cells;
}

/// An exchange sort settles where equal titles land. It runs on ranks, as comparing titles is too slow for it; each
/// cell keeps its title's sort key.
GridCards byTitle(const GridCards& cells) {
    std::vector<std::u32string_view> keys;
    for (const Shared<GridCard>& cell : cells) keys.push_back(cell->titleKey());
    std::vector<std::u32string_view> order = keys;
    std::ranges::sort(order);

    struct Ranked {
        std::ptrdiff_t rank;
        Shared<GridCard> cell;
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
    GridCards sorted;
    for (const Ranked& each : work) sorted.add(each.cell);
    return sorted;
}

/// A cell is listed once for each number that its unit contains, and not at all without one.
GridCards byUnit(const GridCards& cells) {
    constexpr int lastUnit = 15;
    GridCards moves;
    for (int unit = 1; unit <= lastUnit; ++unit) {
        const String number = toText(unit);
        moves.addAll(cells.where([&](Shared<GridCard> cell) { return contains(cell->m_sEduJsonData.unit, number); }));
    }
    moves.addAll(cells.where([](Shared<GridCard> cell) {
        return contains(cell->m_sEduJsonData.unit, "공통") || contains(cell->m_sEduJsonData.unit, "부록");
    }));
    return moves;
}

/// As setting each one's sibling index in turn would: a card listed twice ends where it was moved last.
void moveToFront(const GridCards& cards, GridCards& grid) {
    int position = 0;
    for (const Shared<GridCard>& card : cards) {
        const int at = grid.indexOf(card);
        const int to = std::clamp(position++, 0, grid.size() - 1);
        if (at < 0 || at == to) continue;
        grid.removeAt(at);
        grid.insert(to, card);
    }
}

}  // namespace

void arrangeCells(const GridCards& cards, GridOrder order, const List<String>& usedCodes, GridCards& grid) {
    switch (order) {
        case GridOrder::Used: return moveToFront(byUse(cards, usedCodes), grid);
        case GridOrder::Date: return moveToFront(cards, grid);
        case GridOrder::Unit: return moveToFront(byUnit(cards), grid);
        case GridOrder::Title: return moveToFront(byTitle(cards), grid);
        case GridOrder::Favor: return;
    }
}

}  // namespace vq::app
