#include "frameworks/job_activities/displays.h"

namespace vq::app::job_activities {

/// Shows the entry at `index` and hides the others, leaving out those that the scene did not set.
static void showOnlySet(const List<Ref<Node>>& nodes, int index) {
    for (int each = 0; each < nodes.size(); ++each) {
        if (nodes[each]) nodes[each]->setActive(each == index);
    }
}

void EnergyProduction::UpdateProduction() {
    if (origianlImage) hide(origianlImage);
    const List<Ref<Node>> stages{sequence1, sequence2, sequence3};
    if (stages.hasIndex(energyCount)) showOnlySet(stages, energyCount);
    ++energyCount;
}

void UpggradeChip::showLevel(int level) {
    if (!Chips.hasIndex(level)) return;
    upgradeLevel = level;
    showOnlySet(Chips, level);
}

}  // namespace vq::app::job_activities
