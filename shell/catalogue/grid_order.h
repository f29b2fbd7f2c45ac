#pragma once

#include "shell/catalogue/common_grid_cell.h"

namespace vq::app {

using GridCards = List<Shared<GridCard>>;

/// In the order of the sort dropdown's options. `Favor` moves nothing.
enum class GridOrder { Used, Date, Unit, Title, Favor };

/// The last order by title, which serves again while the same cards with the same titles are ordered.
struct TitleOrder {
    GridCards cards, sorted;
    List<String> titles;
};

/// Moves the cards, which are given in catalogue order, to the front of `grid`, which holds every card in the order
/// that the grid lists them.
void arrangeCells(const GridCards& cards, GridOrder order, const List<String>& usedCodes, GridCards& grid,
                  TitleOrder* kept = nullptr);

}  // namespace vq::app
