/*
 * Declares the parts of a lesson step in which a parcel of air is lifted from the ground until its
 * water condenses. The step class drives the others: a lift moves parcel and overlay together, an
 * explanation sets the texts and waits for the narration, and both hand over to the following step
 * through a member function pointer. The particles carry their own water or ice look, which the
 * condensation zone changes from its trigger callbacks. The overlay shows the readings and refers
 * back to the step.
 */
#pragma once

#include "lessons/m23/m231001072/lesson.h"

namespace vq::app::m231001072 {

/// A water particle of the parcel, in its water or its ice look. A body that starts touching it flies off at 10.
class m231001072_AirPrincipleWaterCollision : public Component, public CollisionHandler {
public:
    Ref<MeshRenderer> waterMesh, iceMesh;
    // Public, but writing it directly swaps no mesh; go through WaterMesh() or IceMesh() so that
    // the look and IsIce() agree.
    bool isIce = false;

    void WaterMesh();
    void IceMesh();
    bool IsIce() const { return isIce; }

private:
    void onCollisionEnter(const Collision& collision) override;

    VQ_EXPOSE(m231001072_AirPrincipleWaterCollision, waterMesh, iceMesh, isIce)
};

/// The parcel's wall: a particle that hits it is sent back at 10.
class m231001072_AirPrincipleAirCollision : public Component, public CollisionHandler {
private:
    void onCollisionEnter(const Collision& collision) override;

    VQ_EXPOSE(m231001072_AirPrincipleAirCollision)
};

/// The rising parcel: its body, which grows, and its water particles.
class m231001072_AirPrinciple : public Component {
public:
    // A particle's place relative to its parent. Being local, it stays valid wherever the parent
    // is moved: (0, 1, 0) is the same spot in the parcel at the ground and after a lift.
    struct WaterSavedLocalTransform {
        Vec3 position, rotateion, scale;
    };

    Ref<Node> air;
    List<Ref<m231001072_AirPrincipleWaterCollision>> water;
    List<Ref<RigidBody>> waterRigidbodyArr;

    void Init();
    void ClearWater();
    void ForceWater();
    void SetAirSize(float _time, float _size);

private:
    // Init() is public as well as being the wake step, so it has to stay repeatable: it can be
    // called again on a parcel that has already been used.
    void wake() override { Init(); }

    // Keyed by node, so finding a particle's saved transform does not depend on its position in
    // `water`, and a node has one entry at most.
    Map<Ref<Node>, WaterSavedLocalTransform> waterTransformSavedDic;

    VQ_EXPOSE(m231001072_AirPrinciple, air, water, waterRigidbodyArr)
};

/// The condensation zone: about half of the particles inside it turn to ice, and one that leaves turns back to water.
class m231001072_AirPrincipleArea : public Component, public TriggerHandler {
public:
    List<Ref<m231001072_AirPrincipleWaterCollision>> waterCollisionArr;

    void Init();
    int IceCount() const;
    // Stretches the zone along y alone. The call returns at once while the tween goes on for 2
    // seconds, so more particles can come inside after it.
    void Increas() { tween::scaleY(node(), 2.5f, 2); }
    int insideCount() const { return stayObjectList.size(); }

private:
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    // A stay callback repeats while a body remains in the zone, so a node may be entered here only
    // once: insideCount() returns the list's size, and a node entered on three callbacks would
    // count as three.
    List<Ref<Node>> stayObjectList;

    VQ_EXPOSE(m231001072_AirPrincipleArea, waterCollisionArr)
};

// The overlay and the step refer to each other, so one has to be named before it is defined.
// Inline bodies in the overlay cannot use the step's members for that reason.
class m231001072_CloudsFormPrinciple;

/// The principle step's overlay: temperature and dew point, the height slider and bar, the highlights and panels.
class m231001072_CloudsFormPrincipleUI : public Component {
public:
    Ref<m231001072_CloudsFormPrinciple> principle;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> canvasObject, temperatureInfoUI, heightInfoUI, principleSummaryUI, heightInfoTextUI, waterLabelUI,
        expansionExplainUI, expansionExplainButton, mainButton;
    Ref<RawImage> heightBar;
    Ref<Text> temperatureInfoText, dewPointInfoText, heightInfoText;
    Ref<Slider> heightSlider;
    Ref<Image> highlightTemperature, highlightDewPoint;

    void ShowTemperatureInfoUI() { temperatureInfoUI->show(); }
    void HideTemperatureInfoUI() { temperatureInfoUI->hide(); }
    void ShowHeightInfoUI() { heightInfoUI->show(); }
    void HideHeightInfoUI() { heightInfoUI->hide(); }
    void ShowSummaryUI() { principleSummaryUI->show(); }
    void HideSummaryUI() { principleSummaryUI->hide(); }
    void ShowWaterLabelUI() { waterLabelUI->show(); }
    void HideWaterLabelUI() { waterLabelUI->hide(); }
    void ShowExpansionExplainUI() { expansionExplainUI->show(); }
    void HideExpansionExplainUI() { expansionExplainUI->hide(); }
    void ShowExpansionExplainButton() { expansionExplainButton->show(); }
    void HideExpansionExplainButton() { expansionExplainButton->hide(); }
    void ShowMainButton() { mainButton->show(); }
    void HideMainButton() { mainButton->hide(); }
    void SetActiveCanvas(bool _active) { canvasObject->setActive(_active); }

    void UpdateTemperatureInfo(float _temperature, float _dewPoint);
    // One _time serves both pairs, so the two readings start and finish together although they
    // cover different distances. By the usual lapse rates, 200 m take the air from 20 to 18 ℃ but
    // its dew point only from 10 to 9.6 ℃.
    void UpdateTemperatureInfo(float _startTemperature, float _endTemperature, float _startDewPoint, float _endDewPoint,
                               float _time);
    Routine UpdateTemperatureInfoFromTime(float _startTemperature, float _endTemperature, float _startDewPoint,
                                          float _endDewPoint, float _time);
    void StopUpdateTemperatureInfo();
    void UpdateHeightInfo(float _value);
    void SetHeight(float _value, float _time, Ease _ease);
    void InitHeightBar();
    void HeightBarScroll(float _time, float _y);
    // Pair it with its stop: a second start overwrites the stored tween, and the stop then reaches
    // only the later one. The dew point's blink follows the same rule.
    void PlayHighlightTemperature() { highlightTemperatureSeq = blink(highlightTemperature); }
    void StopHighlightTemperature() { stopBlink(highlightTemperatureSeq, highlightTemperature); }
    void PlayHighlightDewPoint() { highlightDewPointSeq = blink(highlightDewPoint); }
    void StopHighlightDewPoint() { stopBlink(highlightDewPointSeq, highlightDewPoint); }
    void OnMainStartButton();
    void OnExpansionExplainConfirmButton();

private:
    static Tween blink(const Ref<Image>& image);
    // The tween comes by non-const reference so that the stored handle itself can be changed. The
    // image comes along because a blink ended halfway leaves it at whatever look it had reached.
    static void stopBlink(Tween& sequence, const Ref<Image>& image);

    String stringBuilder;
    Tween highlightTemperatureSeq, highlightDewPointSeq;
    RoutineHandle coExplain;

    VQ_EXPOSE(m231001072_CloudsFormPrincipleUI, principle, canvasGroup, canvasObject, temperatureInfoUI, heightInfoUI,
              principleSummaryUI, heightInfoTextUI, waterLabelUI, expansionExplainUI, expansionExplainButton,
              mainButton, heightBar, temperatureInfoText, dewPointInfoText, heightInfoText, heightSlider,
              highlightTemperature, highlightDewPoint, UpdateHeightInfo, OnMainStartButton,
              OnExpansionExplainConfirmButton)
};

/// Why rising air forms a cloud: a parcel at 20 ℃ with a dew point of 10 ℃ is lifted in six stages to 1,250 m, where
/// it condenses.
class m231001072_CloudsFormPrinciple : public m231001072_ContentStep {
public:
    Ref<m231001072_ContentManager> contentManager;
    Ref<m231001072_CloudsFormPrincipleUI> principleUI;
    Ref<Node> principleObject, groundObject, condensationLevelLine, cloudsFormsEffect1, cloudsFormsEffect2,
        cloudsFormsEffect3;
    Ref<m231001072_AirPrinciple> airPrinciple;
    Ref<m231001072_AirPrincipleArea> airPrincipleArea;
    Ref<SpriteRenderer> condensationLevelLineSpriteRenderer;
    Color fogColor = Color::white;
    float fogStart = 5, fogEnd = 60;
    Ref<Node> airIncreasePoint, condensationLevelLineStartPoint, condensationLevelLineStep1Point,
        condensationLevelLineEndPoint, condensationLevelLineTextPoint, groundStartPoint, groundEndPoint;
    // The height where air and dew point meet. With 1 ℃ per 100 m for the air and 0.2 ℃ for the
    // dew point, the gap of 10 ℃ closes after 10 / 0.8 = 12.5 hundreds of metres, both then at 7.5
    // ℃.
    float maxHeight = 1250;
    float minHeight = 0;

    void StartStep() override;
    void EndStep() override;
    // Follows principleUI and its canvasGroup without a test, so both must be set before the step
    // is faded.
    void CanvasAlpha(float _alpha) override { principleUI->canvasGroup->setAlpha(_alpha); }
    void OnMainStep() { contentManager->StartStep(CONTENT_STEP::Main); }
    void ElevateAir(float _moveTime, float _height, Ease _ease);
    void SetPrincipleLightSetting();
    void ClearPrincipleLightSetting();

    // Up to Step13 explanations have odd numbers and lifts even ones, so a height is reached
    // before it is explained. The last lift is the longer one: 5 x 200 m + 250 m = 1,250 m.
    void Step1_ExplainState();
    void Step2_Elevate200m();
    void Step3_Explain200m();
    void Step4_Elevate400m();
    void Step5_Explain400m();
    void Step6_Elevate600m();
    void Step7_Explain600m();
    void Step8_Elevate800m();
    void Step9_Explain800m();
    void Step10_Elevate1000m();
    void Step11_Explain1000m();
    void Step12_Elevate1250m();
    void Step13_Explain1250m();
    void Step14_CondensationExplain();
    void Step15_Summary();
    Routine Step1_ExplainUIFromRealTime();

private:
    /// One lift: the slider, the bar, the parcel, a sixth of the ground's way and the texts, then `next` after
    /// `seconds`.
    void lift(float seconds, float height, float scroll, float size, float fromTemperature, float toTemperature,
              float fromDewPoint, float toDewPoint, void (m231001072_CloudsFormPrinciple::*next)());
    /// The texts, the narration, then `next` after its length and `pause`.
    void explain(float temperature, float dewPoint, const char* narration, float pause,
                 void (m231001072_CloudsFormPrinciple::*next)());
    // A waiting `next` outlives the call that set it. Leaving the step without stopping the
    // routines would let the chain run on after the user has gone.
    void stopRoutines();
    void stopHighlights();
    // Hands out a reference, so contentManager and its audioSystem must both be set before any
    // step speaks.
    m231001072_AudioSystem& audio() const { return *contentManager->audioSystem; }

    RoutineHandle coExplain;

    VQ_EXPOSE(m231001072_CloudsFormPrinciple, contentManager, principleUI, principleObject, groundObject,
              condensationLevelLine, cloudsFormsEffect1, cloudsFormsEffect2, cloudsFormsEffect3, airPrinciple,
              airPrincipleArea, condensationLevelLineSpriteRenderer, fogColor, fogStart, fogEnd, airIncreasePoint,
              condensationLevelLineStartPoint, condensationLevelLineStep1Point, condensationLevelLineEndPoint,
              condensationLevelLineTextPoint, groundStartPoint, groundEndPoint, minHeight, OnMainStep,
              Step8_Elevate800m)
};

}  // namespace vq::app::m231001072
