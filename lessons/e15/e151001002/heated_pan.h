#pragma once

#include "frameworks/marker_story/marker_story.h"

namespace vq::app::e151001002 {

/// The heated-pan story: the pupil picks a thing to heat, lights the candle under it and watches the heat spread;
/// the set-up can be moved to heat another place. A flame under the wooden handle warns once a play.
class MarkerStory01 : public MarkerStory {
public:
    Ref<ContentUIPanel> WarningPanel;
    Ref<CanvasGroup> ContentSelectUI;
    List<Ref<CanvasGroup>> SelectBtnCanvasGroup;  ///< one per item of `SelectShowItem`
    List<Ref<Node>> SelectShowItem;
    int selectNum = -1;  ///< the item shown; -1 none
    Ref<Particles> CandleFireParticle;
    Ref<Node> LightObjet, Heater, MoveRoot, ArrowObject;
    List<Ref<Node>> HeatingBtn;   ///< candle on, candle off
    List<Ref<Node>> LocationBtn;  ///< offered after moving; the second only ever hidden here
    Vec3 moveStartPoint;
    bool showen = false;  ///< the handle warning has come and gone in this play

    void OnClickSelect(int num) { select(num, true); }
    void OnClickCandleOn();
    void OnClickCandleOff();
    void OnClickLocationOn();
    void OnClickLocationOff();
    void showWarning();
    void hideWarning();

protected:
    void Prepare() override;
    void ContentReset() override;
    Routine ContentPlay() override;

private:
    void select(int num, bool initPosition);
    void setSelectButtons(bool usable, bool keepSelected);
    void setFlame(float rate);
    void placeLight(float height);

    bool _startKnown = false;  ///< a play has remembered `moveStartPoint`

    VQ_EXPOSE(MarkerStory01, WarningPanel, ContentSelectUI, SelectBtnCanvasGroup, SelectShowItem, selectNum,
              CandleFireParticle, LightObjet, Heater, MoveRoot, ArrowObject, HeatingBtn, LocationBtn, OnClickSelect,
              OnClickCandleOn, OnClickCandleOff, OnClickLocationOn, OnClickLocationOff, hideWarning)
};

/// Marks the heat source: the trigger tests ask for it.
class hot : public Component {
    VQ_EXPOSE(hot)
};

/// A pan handle's trigger: the heat source inside it raises the story's warning.
class Handle : public Component, public TriggerHandler {
public:
    Ref<MarkerStory01> ms;
    bool hitThis = false;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(Handle, ms, hitThis)
};

/// Bobs its first child up and down, a step a frame over eight frames.
class wave : public Component {
public:
    Ref<Node> Son;
    float i = 0;

private:
    void start() override { Son = node().child(0); }
    void update() override;

    VQ_EXPOSE(wave, i)
};

}  // namespace vq::app::e151001002
