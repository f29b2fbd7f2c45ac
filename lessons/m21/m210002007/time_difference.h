#pragma once

#include "frameworks/marker_kit/touch/pinch_trigger.h"
#include "frameworks/marker_kit/touch/point_tracing.h"

namespace vq::app::m210002007 {

using namespace marker_kit;

/// Two clocks: the left one in the current city, set on three wheels in a popup, and the right one showing the same
/// moment in the chosen target city, with the time difference between them.
class TimeCheck_m210002007 : public Component {
public:
    enum SELECT_CITY { Seoul, London, Bengaluru, Sydney, SanFrancisco, Na, Ri };

    Ref<Text> m_labelLeftMonth, m_labelLeftDay, m_labelLeftAmPm, m_labelLeftHour, m_labelLeftMin;
    Ref<Text> m_labelRightMonth, m_labelRighttDay, m_labelRightAmPm, m_labelRightHour, m_labelRightMin;
    Ref<Node> m_objTimePopup;
    Ref<UiRect> m_trsLeft, m_trsCenter, m_trsRight;  ///< the wheels' rows, each under a fixed mask
    int m_iValueLeft = 0, m_iValueCenter = 0, m_iValueRight = 0;
    int m_targetCity = Sydney;
    int m_currentCity = Seoul;
    List<Ref<Node>> m_objCityText;  ///< by city; entries may be empty
    Ref<Node> m_obj12;
    Ref<Text> m_lablePopupDate;
    Ref<Text> m_labelCenterTime;

    static constexpr float rowHeight = 78;

    void SetTargetCity(int city) {
        m_targetCity = city;
        CheckRightTime();
    }
    void SetCurrentCity(int city) {
        m_currentCity = city;
        CheckRightTime();
    }
    void CheckRightTime();

private:
    void start() override;
    void update() override;
    void readWheels();
    static void moveWheel(UiRect& rows, float y);
    bool writeRightClock();

    VQ_EXPOSE(TimeCheck_m210002007, m_labelLeftMonth, m_labelLeftDay, m_labelLeftAmPm, m_labelLeftHour, m_labelLeftMin,
              m_labelRightMonth, m_labelRighttDay, m_labelRightAmPm, m_labelRightHour, m_labelRightMin, m_objTimePopup,
              m_trsLeft, m_trsCenter, m_trsRight, m_targetCity, m_currentCity, m_objCityText, m_obj12, m_lablePopupDate,
              m_labelCenterTime, SetTargetCity, SetCurrentCity, CheckRightTime)
};

/// Tracing the date line: a hint until the first point, a text at the 4th and at the 15th point, an effect at the end.
class lineCtrl_m210002007 : public PointTracer {
public:
    Ref<Node> m_objTouch, m_objText1, m_objText2, m_objEffect;

private:
    void onEnable() override {
        PointTracer::onEnable();
        m_objEffect->hide();
    }
    void onReach(int index) override;
    void onComplete() override {
        if (!m_objEffect->active()) m_objEffect->show();
    }

    VQ_EXPOSE(lineCtrl_m210002007, m_objTouch, m_objText1, m_objText2, m_objEffect)
};

/// Spreading two fingers fades the time zones in, pinching them fades them out.
class ScaleController_m210002007 : public AnimatorPinchTrigger {
public:
    ScaleController_m210002007() {
        upTrigger = "FadeIn";
        downTrigger = "FadeOut";
    }

    VQ_EXPOSE(ScaleController_m210002007)
};

}  // namespace vq::app::m210002007
