/*
 * Changes a lesson's state in two halves, driven by the fade relay's events. Event 0 leaves the
 * old state, stores the next and shows it while the screen is covered; event 1 enters it and
 * switches the panel off, ready for the next StartFade.
 */
#include "frameworks/marker_kit/view/fade_states.h"

namespace vq::app::marker_kit {

void FadeStateFrame::wake() {
    if (!UIFadePanelEvent) return;
    // Filled up to two entries first, since a relay may come with fewer and both are indexed
    // below.
    List<Event<>>& events = UIFadePanelEvent->Events;
    while (events.size() < 2) events.add({});
    events[0].add({this, &FadeStateFrame::OnEndFadeOut});
    events[1].add({this, &FadeStateFrame::OnEndFadeIn});
}

void FadeStateFrame::StartFade() {
    if (UIFadePanelEvent) UIFadePanelEvent->node().setActive(true);
}

void FadeStateFrame::OnEndFadeOut() {
    const int next = leaveState(stateValue());
    setStateValue(next);
    ShowState(next);
    stateShown(next);
}

void FadeStateFrame::OnEndFadeIn() {
    enterState(stateValue());
    if (UIFadePanelEvent) UIFadePanelEvent->node().setActive(false);
}

void FadeStateFrame::ShowState(int state) {
    const int shown = sceneOf(state);
    // An index outside the list matches no entry, so every environment is switched off.
    for (int i = 0; i < Scenes.size(); ++i) setActiveIfSet(Scenes[i], i == shown);
    if (!UserHead) return;
    if (SceneUserDegrees.hasIndex(state)) {
        const Vec2 degrees = SceneUserDegrees[state];
        UserHead->setEuler({degrees.x, degrees.y, 0});
    } else {
        logWarning("{0}: no head angles for state {1}", describe(), state);
    }
    if (SceneUserPositions.hasIndex(state)) {
        UserHead->setPosition(SceneUserPositions[state]);
    } else {
        logWarning("{0}: no head position for state {1}", describe(), state);
    }
}

void FadeStateFrame::MatchUICameraToMain() {
    if (MainCamera && UICamera) UICamera->fieldOfView = MainCamera->fieldOfView;
}

}  // namespace vq::app::marker_kit
