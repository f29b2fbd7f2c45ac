#pragma once

#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

/// The five stages of a force gauge: 20, 40, 60, 80 and 100 per cent.
enum class GAUGE_STAGE { TWENTY, FORTY, SIXTY, EIGHTY, HUNDRED };

/// Holds an animator's "Push" still at a share of the way, 0 to 1.
void holdPush(const Ref<Animator>& animator, float share);
/// Scales both nodes of a pair of force arrows; nothing unless both are there.
void scaleArrowPair(const Ref<Node>& outPower, const Ref<Node>& elastic, Vec3 scale);
/// Puts a gauge at its anchor `index` and the reset button `index` at its own anchor.
void placeGauge(const Ref<Node>& gauge, const List<Ref<Node>>& gaugePosGroup, const List<Ref<Button>>& resetBtn,
                const List<Ref<Node>>& resetBtnPos, int index);
/// One manual step of a stage button: fills towards `max` with its own collider off, or empties with it on again.
void gaugeUpAndDown(Slider& slider, const Ref<Collider>& own, bool isStage, bool isMax, float value, float max);

/// A force shown three ways at once: a slider from 0 to 1, the object's press held at that point, and the arrows of
/// the applied and the elastic force growing with it.
class Frax_GaugeCtrl : public Component {
public:
    Ref<Slider> gauge;
    Ref<Animator> nowAnim;  ///< the display works only while it is set
    bool touchCheck = false;
    float speed = 0;
    Ref<Node> outPower, elastic;    ///< the applied and the elastic force
    Ref<Node> outPower2, elastic2;  ///< a second pair, grown as a whole
    Ref<Node> gaugePos;
    bool gaugePosTrace = false, gaugeIncrease = false;
    List<Ref<Collider>> gaugeCol;  ///< the five stage buttons
    List<Ref<Node>> gaugePosGroup, resetBtnPos;
    List<Ref<Button>> resetBtn;
    bool isTwenty = false, isForty = false, isSixty = false, isEighty = false, isHundred = false;
    bool isTwentyMax = false, isFortyMax = false, isSixtyMax = false, isEightyMax = false, isHundredMax = false;

    void Func_Gauge();
    void Func_GaugePos(int index) {
        placeGauge(gauge ? Ref<Node>(&gauge->node()) : Ref<Node>(), gaugePosGroup, resetBtn, resetBtnPos, index);
    }
    /// A stage is filling or emptying.
    bool& running(GAUGE_STAGE stage);
    /// A stage has reached its maximum and is emptying.
    bool& atMax(GAUGE_STAGE stage);

private:
    void update() override;

    VQ_EXPOSE(Frax_GaugeCtrl, gauge, nowAnim, touchCheck, speed, outPower, elastic, outPower2, elastic2, gaugePos,
              gaugePosTrace, gaugeIncrease, gaugeCol, gaugePosGroup, resetBtnPos, resetBtn, isTwenty, isForty, isSixty,
              isEighty, isHundred, isTwentyMax, isFortyMax, isSixtyMax, isEightyMax, isHundredMax, Func_Gauge,
              Func_GaugePos)
};

/// A stage button of a gauge: chosen, it fills the shared slider up to its stage frame by frame, holds it there a
/// second and lets it fall back; meanwhile the five buttons take no choice.
class Frax_MaxGauge : public Component {
public:
    Ref<Frax_GaugeCtrl> gaugeCtrl;
    RoutineHandle corutine;
    GAUGE_STAGE gauge_stage = GAUGE_STAGE::TWENTY;

    struct Stage {
        float step;  ///< a frame
        float max;
    };
    static constexpr Stage stages[] = {{0.005f, 0.2f}, {0.008f, 0.4f}, {0.01f, 0.6f}, {0.018f, 0.8f}, {0.03f, 1.0f}};
    /// The seconds at the maximum before the slider falls back.
    static constexpr float holdSeconds = 1;

    void Func_GaugeStage();
    void Func_ColCtrl(bool check);
    void Func_GaugeUpAndDown(bool isStage, bool isMax, float value, float max);

private:
    void update() override;
    /// Empties the gauge once it has stood a second at the maximum.
    void holdAtMax();
    Routine coHold();
    void reachMax();

    bool holding_ = false;  ///< the second at the maximum is running

    VQ_EXPOSE(Frax_MaxGauge, gaugeCtrl, gauge_stage, Func_GaugeStage, Func_ColCtrl)
};

/// A stage button that starts nothing.
class Frax_Max20Gauge : public Component {
public:
    Ref<Frax_GaugeCtrl> gaugeCtrl;

    void Func_GaugeStage() {}

    VQ_EXPOSE(Frax_Max20Gauge, gaugeCtrl, Func_GaugeStage)
};

/// A force read from a filling picture: the press and both pairs of arrows follow its fill.
class Frax_EyeGageEvent : public Component {
public:
    Ref<Image> eyegauge;
    Ref<Animator> nowAnim;
    bool touchCheck = false;
    float speed = 0;
    Ref<Node> outPower, elastic, outPower2, elastic2;

    void Func_Gauge();

private:
    void update() override;

    VQ_EXPOSE(Frax_EyeGageEvent, eyegauge, nowAnim, touchCheck, speed, outPower, elastic, outPower2, elastic2,
              Func_Gauge)
};

/// A lever that the pupil drags: it stays where it is held and, once let go, runs back to 0, the faster the further
/// out it was.
class Frax_Lever : public Component {
public:
    Ref<Slider> gauge;
    Ref<Animator> nowAnim;
    bool touchCheck = false;  ///< springing back
    float speed = 0.1f;       ///< the share of the way that it springs back a frame
    Ref<Node> outPower, elastic, outPower2, elastic2;

    void Func_Gauge();

private:
    void update() override;

    VQ_EXPOSE(Frax_Lever, gauge, nowAnim, touchCheck, speed, outPower, elastic, outPower2, elastic2, Func_Gauge)
};

}  // namespace vq::app::m211001051
