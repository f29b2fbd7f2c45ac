/*
 * Runs one image fade at a time and reports its end in two steps: first to the registered `IFade`
 * listeners, then to the controller's own `faded` hook. A flag taken when a fade begins and given
 * back in the tween's completion turns away requests made in between. The receivers merely log
 * which end they heard.
 */
#include "common/ui/fade_controller.h"

namespace vq::app {

void FadeController::start() {
    for (const Ref<Node>& target : objTargets) AddListener(target);
}

void FadeController::AddListener(Ref<Node> target) {
    if (!target) return;
    if (const Ref<IFade> listener = target->get<IFade>(); listener && !listeners_.contains(listener))
        listeners_.add(listener);
}

void FadeController::RemoveListener(Ref<Node> target) {
    if (!target) return;
    if (const Ref<IFade> listener = target->get<IFade>())
        listeners_.removeIf([&](const Ref<IFade>& each) { return each == listener; });
}

void FadeController::fade(float from, float to) {
    if (!able) return;
    able = false;
    tween::kill(image);
    image->setAlpha(from);
    const bool in = to > from;
    tween::fade(image, to, duration).onComplete({this, [this, in] {
                                                     // Given back before anyone is told, so that `faded`
                                                     // can start the next fade: `BlinkEft` calls
                                                     // `FadeOut` from there, which would otherwise return
                                                     // at once.
                                                     able = true;
                                                     for (const Ref<IFade>& listener : listeners_) {
                                                         if (!listener) continue;
                                                         if (in)
                                                             listener->FadeInComplete();
                                                         else
                                                             listener->FadeOutComplete();
                                                     }
                                                     faded(in);
                                                 }});
}

void IFadeReceiver::FadeInComplete() { logInfo("[{0}] 메시지 받음 FadeInComplete", label()); }

void IFadeReceiver::FadeOutComplete() { logInfo("[{0}] 메시지 받음 FadeOutComplete", label()); }

}  // namespace vq::app
