#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001009 {

using namespace marker_kit;

/// Puts the animator on `state` at `normalizedTime` and holds it there.
void scrub(Animator& animator, const String& state, float normalizedTime);

/// Heating and cooling over the whole range: the buttons sweep every animator forwards or backwards, and the activity
/// stops by itself at the ends of the range and at the melting and boiling points.
class SelectState_m210001009 : public Component {
public:
    List<Ref<Animator>> m_animTarget;
    List<String> m_strName;  ///< the state played by each animator of `m_animTarget`
    Ref<Animator> m_animParticle;
    List<String> m_strParticle;  ///< 0: heating from the deepest cold, 1: cooling to it
    Nodes m_objState;            ///< solid, liquid, gas, melting, boiling, condensing, freezing, warming, chilling
    Ref<Text> m_labelTemp;
    Nodes m_objBtnOn;
    Nodes m_objBtnOff;
    int m_iTemp = 0;
    float m_fValue = 0;  ///< the animators' normalised time
    bool m_bUpdateHeating = false;
    bool m_bUpdateCooling = false;
    bool m_bFirst = false;  ///< the next change of the shown temperature is accepted
    float m_fDeltaTime = 0;

    void Heating_Click();
    void Cooling_Click();
    void Heating();
    void Cooling();
    void CurrentUpdate();

private:
    void start() override;
    void update() override;
    void stop();
    void showButtons();
    void switchViews(std::initializer_list<int> on, std::initializer_list<int> off);
    void scrubAll();
    String shownTemp() const { return toText(m_iTemp); }

    VQ_EXPOSE(SelectState_m210001009, m_animTarget, m_strName, m_animParticle, m_strParticle, m_objState, m_labelTemp,
              m_objBtnOn, m_objBtnOff, m_iTemp, m_fValue, m_bUpdateHeating, m_bUpdateCooling, m_bFirst, m_fDeltaTime,
              Heating_Click, Cooling_Click, Heating, Cooling, CurrentUpdate)
};

/// One step at a time along prepared states.
class SelectState2_m210001009 : public Component {
public:
    List<Ref<Animator>> m_anim;
    List<String> m_strName;
    Nodes m_objSetState;      ///< one view per step
    Nodes m_objSetStateText;  ///< 0 to 4 while heating, 5 to 9 while cooling, one per pair of steps
    List<float> m_fSetPos;    ///< the animators' normalised time at each step
    Nodes m_objCooling;
    Nodes m_objHeating;
    int m_iSelect = 0;
    Ref<Text> m_labelTemp;
    int m_iTemp = 0;

    void Heating();
    void Cooling();
    /// Puts the animators back on the step shown, as the model comes back from the other activity: switched off, they
    /// started again from the coldest step.
    void Resume();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void holdAnimators();
    void show(bool heating);

    VQ_EXPOSE(SelectState2_m210001009, m_anim, m_strName, m_objSetState, m_objSetStateText, m_fSetPos, m_objCooling,
              m_objHeating, m_iSelect, m_labelTemp, m_iTemp, Heating, Cooling, Resume)
};

/// Hands the temperature that a clip writes to the activity.
template <class Target>
class TemperatureRelay : public Component {
public:
    Ref<Target> m_srcTarget;
    int m_iValue = -20;

private:
    void update() override {
        if (m_srcTarget) m_srcTarget->m_iTemp = m_iValue;
    }
};

class UpdateTemp_m210001009 : public TemperatureRelay<SelectState_m210001009> {
    VQ_EXPOSE(UpdateTemp_m210001009, m_srcTarget, m_iValue)
};

class UpdateTemp2_m210001009 : public TemperatureRelay<SelectState2_m210001009> {
    VQ_EXPOSE(UpdateTemp2_m210001009, m_srcTarget, m_iValue)
};

}  // namespace vq::app::m210001009
