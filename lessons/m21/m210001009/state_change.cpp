/*
 * Drives two temperature activities by setting clip positions by hand instead of letting the
 * animators play on. In the first, a click picks a direction, update() then moves one shared
 * normalised time each frame, and the temperature that a relay writes into m_iTemp decides which
 * views show and when the sweep stops. The second moves in whole steps, each with its own view and
 * clip position, and its label follows m_iTemp. Both set their animators' speed to 0 at the start.
 */
#include "lessons/m21/m210001009/state_change.h"

namespace vq::app::m210001009 {

void scrub(Animator& animator, const String& state, float normalizedTime) {
    animator.speed = 0;
    animator.playAt(state, normalizedTime, 0);
}

void SelectState_m210001009::start() {
    for (Ref<Animator> animator : m_animTarget)
        if (animator) animator->speed = 0;
}

void SelectState_m210001009::update() {
    // A click may start from a stopping temperature such as 0, so the first change after it is let
    // through; otherwise leaving 0 would be put straight back. This grace also ends once the time
    // counted here passes one second.
    if (m_bFirst) {
        m_fDeltaTime += Time::delta();
        if (m_fDeltaTime > 1) {
            m_fDeltaTime = 0;
            m_bFirst = false;
        }
    }
    if (m_bUpdateHeating) Heating();
    if (m_bUpdateCooling) Cooling();

    // The label still holds the last value written, so it tells which temperature the change came
    // from.
    const String shown = m_labelTemp->text();
    if (shown != shownTemp()) {
        if (m_bFirst) {
            m_bFirst = false;
            m_labelTemp->setText(shownTemp());
            return;
        }
        if (m_iTemp == -100 || m_iTemp == 0 || m_iTemp == 100 || m_iTemp == 200) {
            stop();
        } else if (shown == "0") {
            // With 0 shown and 1 arriving after the grace, the temperature goes back to 0 and the
            // sweep stops there.
            m_iTemp = 0;
            stop();
        } else if (shown == "100") {
            m_iTemp = 100;
            stop();
        }
    }
    m_labelTemp->setText(shownTemp());
}

void SelectState_m210001009::stop() {
    m_bUpdateHeating = false;
    m_bUpdateCooling = false;
    showButtons();
}

void SelectState_m210001009::showButtons() {
    setAllActive(m_objBtnOn, true);
    setAllActive(m_objBtnOff, false);
}

void SelectState_m210001009::Heating_Click() {
    if (m_iTemp == 200) return showButtons();
    m_bUpdateHeating = true;
    m_bUpdateCooling = false;
    Heating();
    m_bFirst = true;
    // Heating() has already applied its value, so this nudge reaches the animators on a later
    // call. It equals 0.3 seconds of sweep and may pass 1 until the next clamp.
    m_fValue += 0.01f;
    m_labelTemp->setText(shownTemp());
}

void SelectState_m210001009::Cooling_Click() {
    if (m_iTemp == -100) return showButtons();
    m_bUpdateHeating = false;
    m_bUpdateCooling = true;
    Cooling();
    m_bFirst = true;
    m_fValue -= 0.01f;
    m_labelTemp->setText(shownTemp());
}

// A view in neither list keeps its state, and m_objState needs entries 0 to 8.
void SelectState_m210001009::switchViews(std::initializer_list<int> on, std::initializer_list<int> off) {
    for (int index : on) setActiveIfSet(m_objState[index], true);
    for (int index : off) setActiveIfSet(m_objState[index], false);
}

void SelectState_m210001009::scrubAll() {
    for (int i = 0; i < m_animTarget.size(); ++i)
        if (m_animTarget[i]) scrub(*m_animTarget[i], m_strName[i], m_fValue);
}

void SelectState_m210001009::Heating() {
    const int t = m_iTemp;
    if (t < -50 && m_animParticle->state(0).isName("Particle_Solid_-100")) m_animParticle->setTrigger(m_strParticle[0]);
    if (t < 0)
        switchViews({0, 7}, {1, 2, 3, 4, 5, 6, 8});
    else if (t == 0)
        switchViews({3, 7}, {0, 1, 2, 4, 5, 6, 8});
    else if (t < 100)
        switchViews({1}, {0, 2, 3, 4, 5, 6});
    else if (t == 100)
        switchViews({4}, {0, 1, 2, 3, 5, 6});
    else if (t <= 200)
        switchViews({2}, {0, 1, 3, 4, 5, 6});
    // The full range takes 30 seconds: a frame of 0.03 seconds adds 0.001.
    m_fValue = std::min(m_fValue + Time::delta() / 30, 1.0f);
    scrubAll();
}

void SelectState_m210001009::Cooling() {
    const int t = m_iTemp;
    if (t < 0) {
        switchViews({0, 8}, {1, 2, 3, 4, 5, 6, 7});
        if (t < -50) m_animParticle->setTrigger(m_strParticle[1]);
    } else if (t == 0) {
        switchViews({6, 8}, {0, 1, 2, 3, 4, 5, 7});
    } else if (t < 100) {
        switchViews({1}, {0, 2, 3, 4, 5, 6});
    } else if (t == 100) {
        switchViews({5}, {0, 1, 2, 3, 4, 6});
    } else if (t <= 200) {
        switchViews({2}, {0, 1, 3, 4, 5, 6});
    }
    m_fValue = std::max(m_fValue - Time::delta() / 30, 0.0f);
    scrubAll();
}

void SelectState_m210001009::CurrentUpdate() {
    m_fValue = std::min(m_fValue, 1.0f);
    scrubAll();
}

void SelectState2_m210001009::holdAnimators() {
    for (Ref<Animator> animator : m_anim)
        if (animator) animator->speed = 0;
}

void SelectState2_m210001009::start() {
    holdAnimators();
    // Draws the opening step: 0 stays 0, while a higher starting step drops by one.
    Cooling();
}

void SelectState2_m210001009::onEnable() { holdAnimators(); }

void SelectState2_m210001009::update() { m_labelTemp->setText(toText(m_iTemp)); }

void SelectState2_m210001009::Heating() {
    // At the last step a further call shows the same step again.
    m_iSelect = std::min(m_iSelect + 1, m_objSetState.size() - 1);
    show(true);
}

void SelectState2_m210001009::Cooling() {
    m_iSelect = std::max(m_iSelect - 1, 0);
    show(false);
    m_labelTemp->setText(toText(m_iTemp));
}

// Only the clip positions are restored; views, captions and m_iSelect stay as they are.
void SelectState2_m210001009::Resume() {
    for (int i = 0; i < m_anim.size(); ++i)
        if (m_anim[i]) scrub(*m_anim[i], m_strName[i], m_fSetPos[m_iSelect]);
}

void SelectState2_m210001009::show(bool heating) {
    setAllActive(m_objHeating, true);
    setAllActive(m_objCooling, false);
    for (int i = 0; i < m_objSetState.size(); ++i) m_objSetState[i]->setActive(i == m_iSelect);
    for (int i = 0; i < m_anim.size(); ++i)
        if (m_anim[i]) scrub(*m_anim[i], m_strName[i], m_fSetPos[m_iSelect]);
    // Two steps share a caption: step 5 gives 2 while heating and 7 while cooling.
    const int caption = m_iSelect / 2 + (heating ? 0 : 5);
    for (int i = 0; i < m_objSetStateText.size(); ++i) setActiveIfSet(m_objSetStateText[i], i == caption);
}

}  // namespace vq::app::m210001009
