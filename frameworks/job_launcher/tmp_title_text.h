#pragma once

#include "frameworks/job_launcher/package_manager.h"

namespace vq::app::job_launcher {

/// Writes the lesson's name into the text on its node.
class TmpTitleText : public Component {
public:
    Ref<ADFlowManager> adFlowManager;

private:
    void start() override { node().get<Text>()->setText(adFlowManager->bundleName); }

    VQ_EXPOSE(TmpTitleText, adFlowManager)
};

}  // namespace vq::app::job_launcher
