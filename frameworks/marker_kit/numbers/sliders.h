#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Snaps the slider on its node to the nearest threshold when the pupil lets go, once `Init` was called.
class SliderController_O : public Component {
public:
    List<float> Thresholds;  ///< ascending
    Event<int> OnEvent;      ///< with the threshold's index

    void Init();
    void SetSliderThreshold(int index) {
        if (checkIndex(Thresholds, index, *this)) node().get<Slider>()->setValue(Thresholds[index]);
    }
    void OnSliderDragFinished();

private:
    bool init = false;

    VQ_EXPOSE(SliderController_O, Thresholds, OnEvent, Init, SetSliderThreshold, OnSliderDragFinished)
};

/// What the two slider readouts share: a table of numbers for each of seven scenes.
class SliderReadout : public Component {
public:
    List<float> m_texts0, m_texts1, m_texts2, m_texts3, m_texts4, m_texts5, m_texts6;
    int m_tempIndex = 0;  ///< the threshold below the value

protected:
    static constexpr float fullValue = 0.98f;  ///< from here on the graph stays as it is

    static float graphFillFor(float value, float tick) { return value < 0.015f ? value : value + tick; }
    /// Shows the scene's number for the first threshold above the value. The last threshold is not used.
    void showNumber(Text& label, float value, const List<float>& thresholds, int scene);

    VQ_EXPOSE(SliderReadout, m_texts0, m_texts1, m_texts2, m_texts3, m_texts4, m_texts5, m_texts6)
};

class GetSliderValue_G : public SliderReadout {
public:
    Ref<Slider> m_sourceSlider;
    Ref<Text> m_targetTextLabel;
    int m_index_Scenes = 0;
    List<float> m_Scene0TempValue;  ///< the thresholds
    Ref<Image> m_graphFill;
    List<Ref<Image>> m_graphFillGroup;  ///< all but the last are filled too
    bool m_graphFillBool = false;       ///< the graph follows the slider
    float m_graph_tick = 0;
    float m_tempValue = 0;

    void OnClick();
    void IndexChangeScene(int numScene) { m_index_Scenes = numScene; }
    void graphFillStateChange(bool m_tempB) { m_graphFillBool = m_tempB; }

    VQ_EXPOSE(GetSliderValue_G, m_sourceSlider, m_targetTextLabel, m_index_Scenes, m_Scene0TempValue, m_graphFill,
              m_graphFillGroup, m_graphFillBool, m_graph_tick, OnClick, IndexChangeScene, graphFillStateChange)
};

class Check_b : public SliderReadout {
public:
    Ref<Slider> srcSlider;
    Ref<Text> textLabel;
    int idxScene = 0;
    List<float> tempValue_Scene;  ///< the thresholds
    Ref<Image> graphFill;
    List<Ref<Image>> graphGroup;  ///< one for each scene from 1 on
    bool b_graphFill = false;     ///< the graph follows the slider
    float graphTick = 0;
    float tempValue = 0;

    void OnClick();
    void IndexChangeScene(int numScene) { idxScene = numScene; }
    void graphFillStateChange(bool m_tempB) { b_graphFill = m_tempB; }

    VQ_EXPOSE(Check_b, srcSlider, textLabel, idxScene, tempValue_Scene, graphFill, graphGroup, b_graphFill, graphTick,
              OnClick, IndexChangeScene, graphFillStateChange)
};

/// The check list of a slider task: an opening scene, then six items in two groups of three.
class SliderCheck_b : public Component {
public:
    Ref<Check_b> check;
    List<Ref<Image>> spriteGroup;
    Nodes spriteObject, checkFillAmount, checkOn, spritePopup, checkOutLine, checkSprite, spriteMask;
    Nodes narration, text, checkComplete;
    Ref<Node> rightButton;

    /// Shows the graphs of the current group's finished items.
    void OnClick();
    void OnCheckSpriteGraph();
    /// The pop-up cannot be tapped during the narration.
    void NarrOn() { setPopupTappable(false); }
    void NarrOff() { setPopupTappable(true); }

private:
    void update() override;
    void followOpening();
    void followItem(int item);
    void setPopupTappable(bool tappable);
    /// Skips, with a warning, an entry that the list lacks.
    void switchEntry(const Nodes& list, int index, bool active = true) const;
    static bool isShown(const Nodes& list, int index) {
        return list.hasIndex(index) && list[index] && list[index]->active();
    }

    VQ_EXPOSE(SliderCheck_b, check, spriteGroup, spriteObject, checkFillAmount, checkOn, spritePopup, checkOutLine,
              checkSprite, spriteMask, narration, text, checkComplete, rightButton, OnClick, OnCheckSpriteGraph, NarrOn,
              NarrOff)
};

/// Raises an object with a slider's value, up to 0.97.
class posSetObj_G : public Component {
public:
    Ref<Node> m_targetObj;
    Ref<Slider> m_slider;
    float m_tick = 50;  ///< the height at 1

    void OnClick() {
        const float m_valuey = m_slider->value() * m_tick;
        if (m_slider->value() < 0.97f) m_targetObj->setLocalPosition(m_tempVector3 + Vec3::up * m_valuey);
    }

private:
    void start() override { m_tempVector3 = m_targetObj->localPosition(); }

    Vec3 m_tempVector3;

    VQ_EXPOSE(posSetObj_G, m_targetObj, m_slider, m_tick, OnClick)
};

}  // namespace vq::app::marker_kit
