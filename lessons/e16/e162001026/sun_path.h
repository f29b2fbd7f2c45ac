#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/marker_story/marker_story.h"

namespace vq::app::e162001026 {

/// Degrees of the sun's turn, about X then Y, for each of the 24 steps of the year and 7 times of the day.
using SunTable = std::array<std::array<Vec2, 7>, 24>;
SunTable buildSunLine();

/// The sun over a day: its marked positions appear one by one with their names, the pupil picks seasons, then scrolls
/// a list of the year's 24 steps and one of 7 times of the day, and the sun follows its table.
class MarkerStory01 : public MarkerStory {
public:
    SunTable _sunLine{};
    Ref<Node> sunTransform;
    float SeasonScrollValue = 0;
    Ref<UiRect> SeasonScrollRect;
    bool SeasonScrollMode = false;
    int SeasonIndex = 0;  ///< 0 down to -23
    float TimeScrollValue = 0;
    Ref<UiRect> TimeScrollRect;
    bool TimeScrollMode = false;
    int TimeIndex = 0;  ///< 0 down to -6
    Ref<CanvasGroup> nameCanvasGroup;
    List<Ref<Node>> sunObject, nameObject;
    Ref<CanvasGroup> SeasonSelectCanvasGroup, TimeSelectCanvasGroup, ScrollCanvasGroup;
    List<bool> SeasonBtnClickCheckList;  ///< a season button has been pressed, one per button number
    Ref<Node> contentbackbtn;

    void OnClickSeasonEvent(int num);
    void OnClickTimeSelectEvnet();
    void GoSeasonEvnet();
    void SeasonScrollViewOnClickDown();
    void SeasonScrollViewOnClickUp();
    void TimeScrollViewOnClickDown();
    void TimeScrollViewOnClickUp();
    void SunAndNameShow(bool value);
    void NameObjectShow(int num);

protected:
    void wake() override;
    void update() override;
    void ContentReset() override;
    Routine ContentPlay() override;

private:
    Routine TimeSeasonSelectViewNarration();

    VQ_EXPOSE(MarkerStory01, sunTransform, SeasonScrollRect, TimeScrollRect, nameCanvasGroup, sunObject, nameObject,
              SeasonSelectCanvasGroup, TimeSelectCanvasGroup, ScrollCanvasGroup, SeasonBtnClickCheckList,
              contentbackbtn, OnClickSeasonEvent, OnClickTimeSelectEvnet, GoSeasonEvnet, SeasonScrollViewOnClickDown,
              SeasonScrollViewOnClickUp, TimeScrollViewOnClickDown, TimeScrollViewOnClickUp)
};

/// The sun's noon height in three seasons: after the narration the pupil picks a season and the sun stands there.
class MarkerStory02 : public MarkerStory {
public:
    Ref<Node> sunTransform;
    Ref<CanvasGroup> nameCanvasGroup;
    List<Ref<Node>> SeasonNameObject;  ///< one per season button
    Ref<CanvasGroup> SeasonSelectCanvasGroup;

    void OnClieckSeason(int num);

protected:
    void Prepare() override { ContentReset(); }
    void ContentReset() override;
    Routine ContentPlay() override;

    VQ_EXPOSE(MarkerStory02, sunTransform, nameCanvasGroup, SeasonNameObject, SeasonSelectCanvasGroup, OnClieckSeason)
};

/// The sun's direction and height measured with a turning plate and a tilting rod: the narration shows a few
/// settings, then the pupil turns both with two sliders.
class MarkerStory03 : public MarkerStory {
public:
    List<Ref<Node>> JeongnamRotationObject;  ///< the plate turns about Y, the rod tilts about X
    Vec3 oldVec3_01, oldVec3_02, targetVec3_01, targetVec3_02;
    float speed = 0.1f;  ///< share of the way a frame
    Ref<CanvasGroup> ScrollGroup;
    Ref<ArCamZoomRotation> arcamzoomrotation;

    void Stop() override;
    void InRotation_Y(float value) { targetVec3_01 = {0, value * 160, 0}; }
    void InRotation_X(float value) { targetVec3_02 = {value * 80, 0, 0}; }
    void arcamrock() { arcamzoomrotation->setEnabled(false); }
    void arcamunrock() { arcamzoomrotation->setEnabled(true); }

protected:
    void update() override;
    Routine ContentPlay() override;

    VQ_EXPOSE(MarkerStory03, JeongnamRotationObject, speed, ScrollGroup, arcamzoomrotation, InRotation_Y, InRotation_X,
              arcamrock, arcamunrock)
};

/// Keeps a label's readable front towards the AR camera.
class CanvasUILookAt : public Component {
public:
    Ref<UiRect> uiRect;

private:
    void wake() override { uiRect = node().get<UiRect>(); }
    void update() override;

    VQ_EXPOSE(CanvasUILookAt)
};

/// A control's press and its release, also off the control, as two event lists.
class DalmiOnClickEvent : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> OnClickEvent, OnDownEvent;

    void onPointerDown(PointerEvent&) override { OnDownEvent(); }
    void onPointerUp(PointerEvent&) override { OnClickEvent(); }

    VQ_EXPOSE(DalmiOnClickEvent, OnClickEvent, OnDownEvent)
};

}  // namespace vq::app::e162001026
