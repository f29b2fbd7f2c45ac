/*
 * Fades an overlay's alpha and ends the game event when the fade is done. The actions poll from
 * OnActionUpdate and start a fade only while none runs; the overlay then advances it each frame
 * and ends the event itself.
 */
#include "frameworks/event_graph/actions/fade.h"

namespace vq::app::event_graph {

void LoadingOverlay::wake() {
    constexpr float cullFront = 1;  // seen from inside
    material = node().get<Renderer>()->material();
    material->setFloat("_Cull", cullFront);
    material->setColor(Color::black);
}

void LoadingOverlay::fade(float fromAlpha, float toAlpha, float duration, Ref<GameEvent> event) {
    // The first fade takes its colour from the material; later ones change only the alpha.
    if (!isInit) {
        material = node().get<Renderer>()->material();
        from_color = to_color = material->color();
        isInit = true;
    }
    targetEvent = event;
    lerpTime = duration;
    fading = true;
    from_color.a = fromAlpha;
    to_color.a = toAlpha;
    node().show();
}

void LoadingOverlay::update() {
    if (!fading) return;
    // Progress runs from 0 to 1: with a duration of 2 s, a frame of 0.02 s adds 0.01. A duration
    // of 0 finishes at once.
    fade_timer = lerpTime > 0 ? fade_timer + Time::delta() / lerpTime : 1;
    material->setColor(lerp(from_color, to_color, fade_timer));
    if (fade_timer < 1 && material->color() != to_color) return;
    fade_timer = 0;
    // Cleared before the event ends, so that a fade started by ending it is not cancelled here.
    fading = false;
    if (targetEvent) targetEvent->OnEndEvent(true);
}

void Action_FadeIn::AddKavel(Ref<Node> object) {
    if (object == overLayReference.resolve()) logInfo("AddKavel " + object->name());
}

void Action_FadeIn::OnActionUpdate(GameEvent& gameEvent) {
    // Looked up on each update until found, so an overlay that appears late is still used.
    if (!overLay) overLay = overLayReference.get<LoadingOverlay>();
    if (!overLay) return logInfo("overLay == null");
    if (gameEvent.isPlaying && !overLay->fading) overLay->FadeIn(time, gameEvent);
}

void Action_FadeOut::OnActionStart(GameEvent&) {
    isStartAction = true;
    overLayReference.applyTo(overLay);
}

void Action_FadeOut::OnActionUpdate(GameEvent& gameEvent) {
    if (gameEvent.isPlaying && overLay && !overLay->fading) overLay->FadeOut(time, gameEvent);
}

}  // namespace vq::app::event_graph
