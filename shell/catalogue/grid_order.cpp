#include "shell/catalogue/grid_order.h"

#include <algorithm>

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

/// Pupils know where equal titles land from an exchange sort: each card against every other, swapped when the other's
/// title comes later. That took as long as the rest of a filter change, so its outcome is reached here without it. Its
/// first pass brings a last title to the front. Each card after that goes behind those with titles up to its own, and
/// every run of equal titles behind it turns by one: the run's first card moves to its end. The turns are counted for
/// each title and made when its run next grows, or at the end.
GridCards byTitle(const GridCards& cells) {
    // A card's rank is the number of titles before its own.
    const int count = cells.size();
    std::vector<std::pair<std::u32string_view, int>> keys;
    for (int index = 0; index < count; ++index) keys.emplace_back(cells[index]->titleKey(), index);
    std::ranges::sort(keys);
    struct Ranked {
        int rank;
        Shared<GridCard> cell;
    };
    std::vector<Ranked> work(size_t(count), Ranked{0, {}});
    for (int place = 0, rank = 0; place < count; ++place) {
        if (place > 0 && keys[place].first != keys[place - 1].first) rank = place;
        work[size_t(keys[place].second)] = {rank, cells[keys[place].second]};
    }
    for (Ranked& other : work) {
        if (work[0].rank < other.rank) std::swap(work[0], other);
    }

    // The turns that the runs of titles from each rank on were given, as a Fenwick tree.
    std::vector<int> turnsFrom(count + 1);
    const auto turnsOf = [&](int rank) {
        int turns = 0;
        for (int at = rank + 1; at > 0; at -= at & -at) turns += turnsFrom[at];
        return turns;
    };
    struct Run {
        std::vector<Shared<GridCard>> cells;  // a ring that starts at `first`
        size_t first = 0;
        int turns = 0;  // made so far
    };
    std::vector<Run> runs(count);
    const auto turn = [&](int rank) {
        Run& run = runs[rank];
        const int turns = turnsOf(rank);
        if (!run.cells.empty()) run.first = (run.first + size_t(turns - run.turns)) % run.cells.size();
        run.turns = turns;
        return std::ref(run);
    };
    for (int index = 0; index < count; ++index) {
        const int rank = work[index].rank;
        if (index > 0) {
            for (int at = rank + 2; at <= count; at += at & -at) ++turnsFrom[at];
        }
        Run& run = turn(rank);
        run.cells.insert(run.cells.begin() + std::ptrdiff_t(run.first), work[index].cell);
        if (run.cells.size() > 1) ++run.first;
    }
    GridCards sorted;
    for (int rank = 0; rank < count; ++rank) {
        const Run& run = turn(rank);
        for (size_t step = 0; step < run.cells.size(); ++step) {
            sorted.add(run.cells[(run.first + step) % run.cells.size()]);
        }
    }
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
    // Each card notes this arrangement and its place in it, which also tells a card met twice.
    static unsigned arrangements = 0;
    const unsigned arrangement = ++arrangements;
    bool once = true;
    for (int place = 0; place < cards.size(); ++place) {
        GridCard& card = *cards[place];
        once = once && card.arrangement != arrangement;
        card.arrangement = arrangement;
        card.arrangedAt = place;
    }
    if (once) {
        // Each once: they lead in their order, and the others follow in theirs. The grid's handles are moved, not
        // copied.
        int others = 0;
        for (const Shared<GridCard>& card : grid) others += card->arrangement != arrangement;
        GridCards arranged = GridCards::filled(cards.size() + others);
        int next = cards.size();
        for (Shared<GridCard>& card : grid) {
            const int at = card->arrangement == arrangement ? card->arrangedAt : next++;
            arranged[at] = std::move(card);
        }
        for (int place = 0; place < cards.size(); ++place) {
            if (!arranged[place]) arranged[place] = cards[place];  // one that the grid did not hold
        }
        grid = std::move(arranged);
        return;
    }
    int position = 0;
    for (const Shared<GridCard>& card : cards) {
        const int at = grid.indexOf(card);
        const int to = std::clamp(position++, 0, grid.size() - 1);
        if (at < 0 || at == to) continue;
        grid.removeAt(at);
        grid.insert(to, card);
    }
}

const GridCards& byTitle(const GridCards& cards, TitleOrder& kept) {
    const auto isKept = [&] {
        if (kept.cards != cards) return false;
        for (int index = 0; index < cards.size(); ++index) {
            if (kept.titles[index] != cards[index]->m_sEduJsonData.topic) return false;
        }
        return true;
    };
    if (!isKept()) {
        List<String> titles;
        for (const Shared<GridCard>& card : cards) titles.add(card->m_sEduJsonData.topic);
        kept = {cards, byTitle(cards), titles};
    }
    return kept.sorted;
}

}  // namespace

void arrangeCells(const GridCards& cards, GridOrder order, const List<String>& usedCodes, GridCards& grid,
                  TitleOrder* kept) {
    switch (order) {
        case GridOrder::Used: return moveToFront(byUse(cards, usedCodes), grid);
        case GridOrder::Date: return moveToFront(cards, grid);
        case GridOrder::Unit: return moveToFront(byUnit(cards), grid);
        case GridOrder::Title:
            if (kept) return moveToFront(byTitle(cards, *kept), grid);
            return moveToFront(byTitle(cards), grid);
        case GridOrder::Favor: return;
    }
}

}  // namespace vq::app
