#pragma once

#include "common/return_rule.h"
#include "engine/engine.h"

namespace vq::app::c000300998 {

/// Tells a pupil who came by a link that this entry lives in another application.
class PartnerSignpost : public Component {
public:
    void OnClickExit() { leaveLesson(); }

private:
    VQ_EXPOSE(PartnerSignpost, OnClickExit)
};

}  // namespace vq::app::c000300998
