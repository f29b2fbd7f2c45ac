#include "frameworks/job_activities/displays.h"

namespace vq::app::job_activities {

void EnergyProduction::UpdateProduction() {
    hide(origianlImage);
    const List<Ref<Node>> stages{sequence1, sequence2, sequence3};
    if (stages.hasIndex(energyCount)) showOnly(stages, energyCount);
    ++energyCount;
}

void UpggradeChip::showLevel(int level) {
    if (!Chips.hasIndex(level)) return;
    upgradeLevel = level;
    showOnly(Chips, level);
}

}  // namespace vq::app::job_activities
