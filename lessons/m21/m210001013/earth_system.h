#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001013 {

using marker_kit::Nodes;

/// Runs its events once all of its objects are on and none of its popups is, again after each enabling.
class CheckPopup_m210001013 : public Component {
public:
    Nodes m_objCheck;       ///< must all be on
    Nodes m_objCheckPopup;  ///< must all be off
    Event<> m_event;
    bool m_bActive = true;

private:
    void onEnable() override { m_bActive = true; }
    void update() override;

    VQ_EXPOSE(CheckPopup_m210001013, m_objCheck, m_objCheckPopup, m_event)
};

}  // namespace vq::app::m210001013
