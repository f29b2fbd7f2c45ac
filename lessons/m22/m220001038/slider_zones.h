#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::m220001038 {

using namespace marker_kit;

/// Divides a slider's range into five zones and, about fifty times a second, runs the event runner of the zone it
/// stands in. A zone not yet marked lights the blink object, a value outside the zones the dim one; once all five
/// are marked the object that leads on shows.
class m220001038_SliderCtrl_G : public Component {
public:
    static constexpr int zones = 5;

    Ref<Slider> m_sourceSlider;
    List<float> targetYPosEvent;  ///< the zones' upper limits
    List<Ref<C_Event_Runner_k>> m_ObjYPosEvents;
    Ref<Node> m_targetDim, m_targetBlink, m_nextEvent;
    Ref<Node> m_termalTexture;          ///< carried
    List<float> m_fill{0, 0, 0, 0, 0};  ///< carried
    List<bool> m_check{false, false, false, false, false};
    bool m_isDim = true;
    bool m_isPlaying = true;
    float m_distance = 0;  ///< tolerance below the lower limits of zones 2 and 3
    float startDistance = 0;
    float m_maxDistance = 1;

    void GetCheckingBool(int m_index) {
        if (checkIndex(m_check, m_index, *this)) m_check[m_index] = true;
    }
    void SetBoolisPlaying(bool m_boolTemp) { m_isPlaying = m_boolTemp; }
    void InitCheckingBool() {
        for (int i = 0; i < m_check.size(); ++i) m_check[i] = false;
    }
    void OnClickRunner() { CheckComplete(); }
    /// Shows the state and starts a fresh watcher in place of the running one.
    void CheckComplete();

private:
    void start() override { restartWatcher(); }
    void restartWatcher();
    Routine watch();
    /// One look at the slider: the zone it stands in, or none.
    void findZone();
    void showState();

    VQ_EXPOSE(m220001038_SliderCtrl_G, m_sourceSlider, targetYPosEvent, m_ObjYPosEvents, m_targetDim, m_targetBlink,
              m_nextEvent, m_termalTexture, m_fill, m_check, m_isDim, m_isPlaying, m_distance, startDistance,
              m_maxDistance, GetCheckingBool, SetBoolisPlaying, InitCheckingBool, OnClickRunner, CheckComplete)
};

/// Raises an object with a slider, with a jump as soon as the slider leaves its bottom.
class m220001038_ManagerFix_G : public Component {
public:
    Ref<Node> m_targetObj;
    Ref<Slider> m_slider;
    float m_tick = 50;
    float m_max_y = 50;
    float m_min_y = 0, m_curY = 0;  ///< carried
    float m_valuey = 0;
    Vec3 m_tempVector3;

    void OnClick();

private:
    void start() override { m_tempVector3 = m_targetObj->localPosition(); }

    VQ_EXPOSE(m220001038_ManagerFix_G, m_targetObj, m_slider, m_tick, m_max_y, m_min_y, m_curY, m_valuey, m_tempVector3,
              OnClick)
};

/// Fills a picture as far as a slider stands, plus an offset.
class m220001038_sliderValueOnly_G : public Component {
public:
    Ref<Image> m_targetFillAmout;
    Ref<Slider> m_sourceSlider;
    float m_tick = 0;

    void OnClick() { m_targetFillAmout->setFillAmount(m_sourceSlider->value() + m_tick); }

    VQ_EXPOSE(m220001038_sliderValueOnly_G, m_targetFillAmout, m_sourceSlider, m_tick, OnClick)
};

/// Shows the object of the current choice once the slider is pushed to its end, once for each choice.
class m220001038_slider_EndCheck_G : public Component {
public:
    List<bool> m_check;  ///< one per choice
    int m_index = 0;
    Ref<Slider> m_targetSlider;
    List<Ref<Node>> m_eventGameObj;

    void OnClick(int m_tempNum) {
        m_index = m_tempNum;
        checkIndex(m_check, m_index, *this);
    }
    void ResetAllCheck() {
        for (int i = 0; i < m_check.size(); ++i) m_check[i] = false;
    }

private:
    void update() override;

    VQ_EXPOSE(m220001038_slider_EndCheck_G, m_check, m_index, m_targetSlider, m_eventGameObj, OnClick, ResetAllCheck)
};

}  // namespace vq::app::m220001038
