/*
 * Counts down the spoonfuls of one measure chosen on two drums, with an animation for each click
 * and events after the last.
 */
#include "frameworks/marker_kit/numbers/spoon_form.h"

#include "frameworks/marker_kit/objects/initial_state.h"

namespace vq::app::marker_kit {

void SpoonAnimationEvent::RunSpoonEvent() {
    if (Count > 0) return SpoonBtn->setEnabled(true);
    events();
    if (PointTexutre) PointTexutre->setEnabled(true);
}

void FormEventhandler::ResetCaseAll() {
    SpoonAnimator->PointTexutre = {};
    myEvent = {};
    for (Ref<Node> each : CaseAll) {
        each->hide();
        if (each->get<IgnoreInit>()) each->show();
        if (const auto measure = each->get<MyGramEvent>()) measure->RsetCount();
    }
}

void FormEventhandler::OnClick() {
    const Ref<Node> group = node().child(Dot->NowIndex);
    // The first click fixes the measure, and later ones reuse it even if the drums have turned,
    // until `ResetCaseAll` empties it.
    if (!myEvent) {
        myEvent = group->child(g->NowIndex);
        SpoonAnimator->PointTexutre = myEvent->get<Graphic>();
    }
    show(group, myEvent);
    myEvent->get<MyGramEvent>()->Run();
}

}  // namespace vq::app::marker_kit
