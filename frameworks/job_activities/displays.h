#pragma once

#include "engine/engine.h"

/// Displays that an event graph steps or switches.
namespace vq::app::job_activities {

class EnergyProduction : public Component {
public:
    int energyCount = 0;  ///< calls so far
    Ref<Node> sequence1, sequence2, sequence3, origianlImage;

    /// Shows the next stage; the third stays.
    void UpdateProduction();

    VQ_EXPOSE(EnergyProduction, energyCount, sequence1, sequence2, sequence3, origianlImage, UpdateProduction)
};

/// Switches the glow of a material, and so of everything that shares it.
class generatorOnOff : public Component {
public:
    Shared<Material> onOff;

    void SwitchOnOff(bool isOn) {
        if (onOff) onOff->setKeyword("_EMISSION", isOn);
    }
    void SwitchOn() { SwitchOnOff(true); }
    void SwitchOff() { SwitchOnOff(false); }

private:
    void wake() override { SwitchOff(); }

    VQ_EXPOSE(generatorOnOff, onOff, SwitchOnOff, SwitchOn, SwitchOff)
};

class UpggradeChip : public Component {
public:
    List<Ref<Node>> Chips;  ///< one for each level

    void ResetChip() { showLevel(0); }
    /// Does nothing at the highest level.
    void UpgradeChip() { showLevel(upgradeLevel + 1); }

private:
    void showLevel(int level);

    int upgradeLevel = 0;

    VQ_EXPOSE(UpggradeChip, Chips, ResetChip, UpgradeChip)
};

}  // namespace vq::app::job_activities
