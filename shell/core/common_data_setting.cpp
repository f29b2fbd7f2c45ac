/*
 * Keeps the first instance across scenes; a later one destroys its own node on waking.
 */
#include "shell/core/common_data_setting.h"

namespace vq::app {

void Common_DataSetting::wake() {
    if (Instance) {
        logInfo("Common_DataSetting.Instance != null");
        node().destroy();
        return;
    }
    Instance = this;
    node().keepAcrossScenes();
}

}  // namespace vq::app
