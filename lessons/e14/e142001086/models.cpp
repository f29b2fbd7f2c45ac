/*
 * Turns image-tracking callbacks into lesson progress. Found and lost object cards set flags in
 * the shared cards record; mission 1 reads these to start its animation, and mission 2 hands each
 * found card to the quiz. Hand shapes skip the mission logic and drive the hand's clips, provided
 * the cards in view allow it.
 */
#include "lessons/e14/e142001086/models.h"

#include "lessons/e14/e142001086/ui_canvas.h"

namespace vq::app::e142001086 {

namespace {

const char* const cardNames[] = {"Screen", "PaperCup", "Ball", "HolePaper", "Block", "Hand", "FlashLight", "PaperTape"};
const char* const handShapes[] = {"Pigeon", "Fox", "Crab", "Duck", "Goat", "Rabbit"};

}  // namespace

void Models::wake() {
    const Ref<ImageTrackControl> tracking = ImageTrackControl::Instance();
    for (const char* card : cardNames) {
        tracking->SetTackedEvent(card, [this](String name) { OnTacking(name); });
        tracking->SetUnTackedEvent(card, [this](String name) { OnUnTacking(name); });
    }
    for (const char* shape : handShapes) {
        tracking->SetTackedEvent(shape, [this](String name) { onHandShape(name, true); });
        tracking->SetUnTackedEvent(shape, [this](String name) { onHandShape(name, false); });
    }
}

void Models::OnTacking(String name) {
    logInfo("*** [ Models ] OnTacking : " + name);
    // Runs in every state, so cards found earlier still count when the last one needed arrives. A
    // name without a flag gives null and changes nothing.
    if (bool* flag = cards.flag(name)) *flag = true;
    if (isInState(ContentStates::MISSION_1)) {
        if (CurrentMissionIdx_1 != MISSION_1::Setting || !cards.lightsTheScreen() || !cards.isHand) return;
        // Moving on from Setting first lets later finds return above, so the narration starts once
        // per visit.
        CurrentMissionIdx_1 = MISSION_1::Animation;
        hide(ui().UI_MissionDes, ui().Img_Title);
        ui().SetMissionDes(MissionDes::Mission_1_Animation);
        narrate("Sound_NA_Start_Mission_1_Animation", [] { ui().UI_MissionDes->hide(); });
    } else if (isInState(ContentStates::MISSION_2)) {
        quiz->judge(name, cards);
    }
}

void Models::OnUnTacking(String name) {
    logInfo("*** [ Models ] OnUnTacking : " + name);
    if (bool* flag = cards.flag(name)) *flag = false;
    quiz->unmark(name);
}

void Models::onHandShape(String name, bool isFound) {
    // Losing Fox plays "Fox_Back" and then "Idle", whichever cards are in view.
    if (!isFound) return PlayHandAnimation(handObj, name + "_Back", "Idle");
    if (!cards.lightsTheScreen() || !cards.isHand) return;
    playEffect("Sound_EF_Complete");
    PlayHandAnimation(handObj, name + "_Load", name + "_Play");
}

// Takes the names by value, so the coroutine keeps its own copies across the waits.
Routine Models::PlayAndWaitForAnim(Ref<Node> target, String clipName, String nextClipName) {
    const Ref<ClipPlayer> animation = target->get<ClipPlayer>();
    PlayNextAnimation(target, clipName);
    while (animation->isPlaying(clipName)) co_await nextFrame();
    logInfo("*** [ Models ] next : " + nextClipName);
    if (!nextClipName.empty()) PlayNextAnimation(target, nextClipName);
}

void Models::ResetMission() {
    quiz->clear();
    ui().UI_MissionDes->hide();
}

}  // namespace vq::app::e142001086
