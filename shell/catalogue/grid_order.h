#pragma once

#include "shell/catalogue/common_grid_cell.h"

namespace vq::app {

using GridCells = List<Ref<Common_GridCell>>;

/// In the order of the sort dropdown's options. `Favor` moves nothing.
enum class GridOrder { Used, Date, Unit, Title, Favor };

/// Moves the cells, which are given in catalogue order, to the front of the grid.
void arrangeCells(const GridCells& cells, GridOrder order, const List<String>& usedCodes);

}  // namespace vq::app
