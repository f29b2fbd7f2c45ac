#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001036 {

using namespace marker_kit;

/// Turns its node's forward axis to an object, the world's up kept up.
class Billboard_m220001036 : public Component {
public:
    Ref<Node> m_objCamara;

private:
    void update() override {
        if (m_objCamara) node().lookAt(m_objCamara->position());
    }

    VQ_EXPOSE(Billboard_m220001036, m_objCamara)
};

/// The same, with the object's own up as up.
class Billboard2_m220001036 : public Component {
public:
    Ref<Node> m_objCamara;

private:
    void update() override {
        if (m_objCamara) node().lookAt(m_objCamara->position(), m_objCamara->up());
    }

    VQ_EXPOSE(Billboard2_m220001036, m_objCamara)
};

/// Runs its events once when a moving point lines up, within 6 degrees, with a target seen from a centre; switching
/// it off and on lets it fire again.
class CheckAngle_m220001036 : public Component {
public:
    Ref<Node> m_trsTarget, m_trsCurrent, m_trsCenter;
    bool m_bActive = false;
    Event<> m_event;

private:
    void onEnable() override { m_bActive = false; }
    void update() override;

    VQ_EXPOSE(CheckAngle_m220001036, m_trsTarget, m_trsCurrent, m_trsCenter, m_bActive, m_event)
};

/// Runs one event list when two objects come closer than a limit and the other when they are apart again.
class DistanceLimit_m220001036 : public Component {
public:
    Ref<Node> m_objTarget, m_objCurrent;
    float m_fLimit = 1;
    Event<> m_event, m_eventOn;
    bool m_bActive = true;  ///< apart

private:
    void update() override;

    VQ_EXPOSE(DistanceLimit_m220001036, m_objTarget, m_objCurrent, m_fLimit, m_event, m_eventOn, m_bActive)
};

/// Turns the earth by a slider: 0 is a whole turn, 1 none.
class EarthRotate_m220001036 : public Component {
public:
    Ref<Node> m_trsEarth;

    void OnValueChange(float fValue) { m_trsEarth->setLocalEuler({0, (1 - fValue) * 360, 0}); }

    VQ_EXPOSE(EarthRotate_m220001036, m_trsEarth, OnValueChange)
};

}  // namespace vq::app::m220001036
