/*
 * Runs three narrated sun-path scenes and a helper that turns labels to the camera. In the first,
 * season buttons and two scrolled lists set a season index and a time index, and a per-frame
 * update looks these up in a table of sun angles and turns the sun. Both indices run from 0
 * downwards, as the lists scroll to negative positions, so they are negated before the lookup. The
 * second scene sets a noon tilt for the chosen season, and in the third a routine sets target
 * angles that the update eases towards. Play routines bring up the controls between or after the
 * spoken lines, and resets hide them again.
 */
#include "lessons/e16/e162001026/sun_path.h"

#include <cmath>

#include "common/ui/panel_fade.h"

namespace vq::app::e162001026 {

namespace {
constexpr float seasonStep = 86.33333f, timeStep = 86.5f;
// How far down each list may go: -1986 lies just past 23 season steps (23 × 86.33333 = 1985.67).
constexpr float seasonBottom = -1986, timeBottom = -606;
constexpr float ease = 0.2f;  // share of the way a list moves in a frame

// From the winter solstice to the summer one; the steps after it come back the same way.
constexpr Vec2 halfYear[13][7] = {
    {{0.6f, 135.93f},
     {1.9f, 143.19f},
     {8.2f, 159.27f},
     {11.73f, 180.18f},
     {8.6f, 199.2f},
     {1, 218.63f},
     {-2.1f, 251.4f}},
    {{0.6f, 135.93f}, {2.4f, 143.19f}, {9.3f, 159}, {12.3f, 180.5f}, {9.7f, 199.61f}, {1.2f, 219.19f}, {-2.1f, 251.4f}},
    {{0.6f, 135.93f},
     {3.7f, 142.03f},
     {10.79f, 158.6f},
     {13.59f, 180.43f},
     {11.1f, 200.1f},
     {2.61f, 220.49f},
     {-2.1f, 251.4f}},
    {{0.6f, 135.93f},
     {5.9f, 140.48f},
     {13.8f, 157.2f},
     {17.39f, 180.6f},
     {14.5f, 201.5f},
     {4.66f, 221.77f},
     {-2.1f, 251.4f}},
    {{0.6f, 135.93f},
     {7.34f, 136.56f},
     {16.5f, 156.2f},
     {20.72f, 180.8f},
     {17.56f, 202.7f},
     {6.8f, 224.54f},
     {-2.1f, 251.4f}},
    {{0.6f, 135.93f},
     {9.5f, 134.24f},
     {20.41f, 154.2f},
     {24.5f, 181.04f},
     {20.2f, 204.34f},
     {8.78f, 226.63f},
     {-2.1f, 251.4f}},
    {{0.6f, 135.93f},
     {12.3f, 131.5f},
     {23.5f, 152.5f},
     {27.68f, 181.1f},
     {23.25f, 206},
     {11.1f, 229.1f},
     {0.5f, 248.6f}},
    {{0.4f, 106.49f}, {14, 130}, {26.7f, 151}, {31.4f, 181.5f}, {27.4f, 208.1f}, {13.2f, 231.2f}, {1.8f, 250.32f}},
    {{0.2f, 106.49f}, {17.4f, 127}, {29.8f, 149}, {35.3f, 181.3f}, {30, 209.6f}, {15.6f, 233.7f}, {2.2f, 252.76f}},
    {{2.8f, 106.18f},
     {18.7f, 124.8f},
     {33, 146.9f},
     {39.2f, 181.4f},
     {33.2f, 211.8f},
     {17.9f, 236.8f},
     {3.15f, 252.29f}},
    {{4, 104.24f}, {21.3f, 121.79f}, {35.3f, 144.9f}, {42.4f, 181.7f}, {35.7f, 213.5f}, {19.8f, 238.9f}, {5, 254.19f}},
    {{4.7f, 103.71f},
     {22.74f, 120.1f},
     {37.2f, 143.6f},
     {44.5f, 181.7f},
     {37.7f, 215.3f},
     {21.2f, 241},
     {5.9f, 255.4f}},
    {{5.48f, 102.39f}, {23.4f, 119.4f}, {37.84f, 143}, {46.5f, 182}, {39.4f, 217}, {22, 241.5f}, {6.87f, 256.76f}},
};

}  // namespace

SunTable buildSunLine() {
    SunTable table{};
    // Rows 0 to 12 are copied and rows 13 to 23 mirrored, so row 13 takes stored row 11 and row 23
    // takes stored row 1.
    for (int row = 0; row < 24; ++row)
        for (int time = 0; time < 7; ++time) table[row][time] = halfYear[row <= 12 ? row : 24 - row][time];
    return table;
}

namespace {
/// The step nearest to the value, an exact half going to the even one.
int nearestStep(float value, float step) { return int(std::nearbyint(value / step)); }

void hideAtOnce(CanvasGroup& group) {
    // Alpha alone would only make the group unseen; the two flags also keep it from taking touches
    // meant for what lies behind it.
    group.setAlpha(0);
    group.interactable = false;
    group.blocksRaycasts = false;
}

void showAtOnce(CanvasGroup& group) {
    group.setAlpha(1);
    group.interactable = true;
    group.blocksRaycasts = true;
}

void setAllActive(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        if (node) node->setActive(active);
}

/// The camera rests while the finger holds a list, so that the pull does not turn the view.
void holdList(bool& mode) {
    // Each hold needs its release, which turns the camera control on again.
    ArCamZoomRotation::Instance()->setEnabled(false);
    mode = true;
}

/// The list snaps to the step nearest to where the finger left it.
void releaseList(bool& mode, float& value, int& index, float step) {
    ArCamZoomRotation::Instance()->setEnabled(true);
    mode = false;
    // With a step of 86.5, a list left at -200 gives -2.31, so index -2 and a resting place of
    // -173.
    index = nearestStep(value, step);
    value = float(index) * step;
}

/// Follows the finger while the list is held, else eases the list to its step. Gives the step the list is at.
void followList(UiRect& list, bool held, float& value, int& index, float step, float bottom) {
    // While held, the list's position is the source and the value follows it; once released, the
    // value is the target and the position follows. A list 100 away from its target is 80 away
    // after one frame and 64 after two.
    if (held) {
        value = list.anchoredPosition().y;
        index = nearestStep(value, step);
    } else {
        list.setAnchoredPosition(lerp(list.anchoredPosition(), Vec2(0, value), ease));
    }
    // Only the value is limited here. The index was taken from the position before this, so the
    // caller must limit it before using it.
    value = std::clamp(value, bottom, 0.0f);
}
}  // namespace

void MarkerStory01::wake() {
    MarkerStory::wake();
    _sunLine = buildSunLine();
    // Index and scroll value must agree, here three steps down each list (-3 × 86.5 = -259.5), or
    // the list would rest at a step other than the one the sun shows.
    SeasonIndex = -3;
    TimeIndex = -3;
    SeasonScrollValue = -259;
    TimeScrollValue = -259.5f;
}

Routine MarkerStory01::ContentPlay() {
    setAllActive(sunObject, true);
    setAllActive(nameObject, false);
    tween::fade(nameCanvasGroup, 1, panelFadeSeconds);
    co_await seconds(1);
    co_await narrate(0);
    // This line is not waited for: the suns start to appear four seconds into it.
    run(narrate(1));
    co_await seconds(4);
    SunAndNameShow(false);
    co_await nextFrame();
    // The suns add up, one a second, while each name replaces the one before.
    for (int k = 0; k < 5 && k < sunObject.size(); ++k) {
        sunObject[k]->show();
        NameObjectShow(k);
        co_await seconds(1);
    }
    SunAndNameShow(true);
    co_await seconds(3);
    fadePanel(*SeasonSelectCanvasGroup, true);
    co_await narrate(2);
    UIPanel->TextHidePanel();
}

void MarkerStory01::ContentReset() {
    for (const Ref<CanvasGroup>& group :
         {nameCanvasGroup, SeasonSelectCanvasGroup, TimeSelectCanvasGroup, ScrollCanvasGroup})
        hideAtOnce(*group);
    // With the flags cleared, the first three seasons must be pressed again before the time panel
    // opens.
    for (bool& pressed : SeasonBtnClickCheckList) pressed = false;
    contentbackbtn->hide();
}

void MarkerStory01::SunAndNameShow(bool value) {
    setAllActive(sunObject, value);
    setAllActive(nameObject, value);
}

void MarkerStory01::NameObjectShow(int num) {
    // A number that matches no entry hides all the names.
    for (int i = 0; i < nameObject.size(); ++i) nameObject[i]->setActive(i == num);
}

void MarkerStory01::OnClickSeasonEvent(int num) {
    // A number with no flag is a wiring mistake; it must not write past the list.
    if (!SeasonBtnClickCheckList.hasIndex(num)) {
        logWarning("season button {} has no flag", num);
        return;
    }
    setAllActive(nameObject, false);
    // Button 1 gives -12, which is table row 12, the summer solstice. Each of the four also puts
    // the time back to -3, the middle of the seven columns.
    constexpr int seasonOf[] = {-6, -12, 0, -23};
    if (num >= 0 && num < 4) {
        TimeIndex = -3;
        SeasonIndex = seasonOf[num];
    }
    SeasonBtnClickCheckList[num] = true;
    // The first three buttons may be pressed in any order; the size is tested first so that a
    // shorter list is not read past its end.
    if (SeasonBtnClickCheckList.size() >= 3 && SeasonBtnClickCheckList[0] && SeasonBtnClickCheckList[1] &&
        SeasonBtnClickCheckList[2])
        fadePanel(*TimeSelectCanvasGroup, true);
    // The sun takes its new angles from the indices at the next update, while the lists ease to
    // these values.
    SeasonScrollValue = float(SeasonIndex) * seasonStep;
    TimeScrollValue = float(TimeIndex) * timeStep;
}

void MarkerStory01::OnClickTimeSelectEvnet() {
    fadePanel(*SeasonSelectCanvasGroup, false);
    fadePanel(*TimeSelectCanvasGroup, false);
    fadePanel(*ScrollCanvasGroup, true);
    contentbackbtn->show();
    CurrentCoroutine.start(*this, TimeSeasonSelectViewNarration());
}

Routine MarkerStory01::TimeSeasonSelectViewNarration() {
    co_await narrate(3);
    UIPanel->TextHidePanel();
}

// The season flags stay set, so both panels come back at once.
void MarkerStory01::GoSeasonEvnet() {
    UIPanel->TextHidePanel();
    fadePanel(*SeasonSelectCanvasGroup, true);
    fadePanel(*TimeSelectCanvasGroup, true);
    fadePanel(*ScrollCanvasGroup, false);
    contentbackbtn->hide();
}

void MarkerStory01::SeasonScrollViewOnClickDown() { holdList(SeasonScrollMode); }

void MarkerStory01::SeasonScrollViewOnClickUp() {
    releaseList(SeasonScrollMode, SeasonScrollValue, SeasonIndex, seasonStep);
}

void MarkerStory01::TimeScrollViewOnClickDown() { holdList(TimeScrollMode); }

void MarkerStory01::TimeScrollViewOnClickUp() { releaseList(TimeScrollMode, TimeScrollValue, TimeIndex, timeStep); }

void MarkerStory01::update() {
    followList(*SeasonScrollRect, SeasonScrollMode, SeasonScrollValue, SeasonIndex, seasonStep, seasonBottom);
    followList(*TimeScrollRect, TimeScrollMode, TimeScrollValue, TimeIndex, timeStep, timeBottom);
    // Limits come before the lookup, as a held list can be past its ends: a time position of -606
    // rounds to -7, but the last column is 6.
    SeasonIndex = std::clamp(SeasonIndex, -23, 0);
    TimeIndex = std::clamp(TimeIndex, -6, 0);
    // Season -18 and time -3 read row 18, mirrored from stored row 6, and give 27.68 and 181.1
    // degrees.
    const Vec2 angles = _sunLine[-SeasonIndex][-TimeIndex];
    sunTransform->setLocalEuler({angles.x, angles.y, 0});
}

void MarkerStory02::ContentReset() {
    hideAtOnce(*nameCanvasGroup);
    hideAtOnce(*SeasonSelectCanvasGroup);
    setAllActive(SeasonNameObject, false);
}

Routine MarkerStory02::ContentPlay() {
    tween::fade(nameCanvasGroup, 1, panelFadeSeconds);
    co_await seconds(1);
    co_await narrate(0);
    co_await narrate(1);
    co_await narrate(4);
    co_await seconds(1);
    UIPanel->TextHidePanel();
    tween::fade(nameCanvasGroup, 0, panelFadeSeconds);
    co_await seconds(1);
    co_await narrate(2);
    co_await narrate(3);
    UIPanel->TextHidePanel();
    fadePanel(*SeasonSelectCanvasGroup, true);
}

void MarkerStory02::OnClieckSeason(int num) {
    constexpr float noonTilt[] = {61, 77, 40};
    // A number outside 0 to 2 puts the sun back to no rotation, and the loop below leaves on the
    // name whose place matches the number.
    sunTransform->setLocalRotation(num >= 0 && num < 3 ? Quat::euler(noonTilt[num], -179.9f, 179.9f) : Quat());
    for (int i = 0; i < SeasonNameObject.size(); ++i) SeasonNameObject[i]->setActive(i == num);
}

void MarkerStory03::Stop() {
    // The routines stop before the panel is hidden, since a play routine still running could show
    // it again.
    CurrentCoroutine.stop();
    stopAllRoutines();
    UIPanel->TextHidePanel();
    hideAtOnce(*ScrollGroup);
    if (source) source->stop();
}

Routine MarkerStory03::ContentPlay() {
    // Setting a target does not turn anything by itself; update moves both objects there while the
    // line is spoken.
    targetVec3_01 = {0, 89, 0};
    targetVec3_02 = {89, 0, 0};
    co_await narrate(0);
    targetVec3_01 = {0, 0, 0};
    targetVec3_02 = {1, 0, 0};
    co_await narrate(1);
    co_await seconds(1);
    UIPanel->TextHidePanel();
    co_await seconds(1);
    targetVec3_01 = {0, 55, 0};
    targetVec3_02 = {35, 0, 0};
    co_await narrate(2);
    co_await narrate(3);
    UIPanel->TextHidePanel();
    showAtOnce(*ScrollGroup);
}

void MarkerStory03::update() {
    // Each frame covers the share given by speed of what is left to the target. The list must hold
    // at least two objects, as both are used unchecked.
    oldVec3_01 = slerp(oldVec3_01, targetVec3_01, speed);
    JeongnamRotationObject[0]->setLocalEuler(oldVec3_01);
    oldVec3_02 = slerp(oldVec3_02, targetVec3_02, speed);
    JeongnamRotationObject[1]->setLocalEuler(oldVec3_02);
}

void CanvasUILookAt::update() {
    if (!uiRect) return;
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    if (!camera) return;
    Node& label = uiRect->node();
    label.lookAt(camera->node().position());
    // After lookAt the label's forward axis points at the camera; the half turn about its own up
    // axis brings its other side round to the viewer.
    label.setRotation(label.rotation() * Quat::euler(0, 180, 0));
}

}  // namespace vq::app::e162001026
