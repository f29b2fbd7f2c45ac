/*
 * Turns cards found and lost into mission progress. OnTacking and OnUnTacking keep the flags in
 * cards up to date, and OnTacking then acts by state: mission one checks its current step, mission
 * two stores a distance, and mission three lets the quiz judge. A cleared step waits for Btn_Next,
 * whose handler calls NextStep to move on.
 */
#include "lessons/e14/e142001085/models.h"

#include "lessons/e14/e142001085/ui_canvas.h"

namespace vq::app::e142001085 {

void Models::start() {
    const Ref<ImageTrackControl> tracking = ImageTrackControl::Instance();
    for (const char* card : {"Screen", "FlashLight", "Ball", "HolePaper", "Block", "PaperCup", "PaperTape"}) {
        tracking->SetTackedEvent(card, [this](String name) { OnTacking(name); });
        tracking->SetUnTackedEvent(card, [this](String name) { OnUnTacking(name); });
    }
}

void Models::OnTacking(String name) {
    logInfo("*** [ Models ] OnTacking : " + name);
    // The flag is raised before the state is checked, because the branches below read cards and
    // must count the card just found.
    if (bool* flag = cards.flag(name)) *flag = true;
    if (isInState(ContentStates::MISSION_1)) return onMissionOneCard();
    if (isInState(ContentStates::MISSION_2)) {
        if (cards.lightsTheScreen()) {
            if (const auto distance = distanceTo(
                    {{cards.isBall, Obj_Ball}, {cards.isHolePaper, Obj_HolePaper}, {cards.isBlock, Obj_Block}})) {
                markerDistance = *distance;
            }
        }
        return logInfo("*** [ Distance ] : {0}", markerDistance);
    }
    if (isInState(ContentStates::MISSION_3)) quiz->judge(name, cards);
}

void Models::onMissionOneCard() {
    struct Step {
        bool inView;
        bool& isClear;
        const String& text;
        const char* narration;
        bool isLast;
    };
    // The rows follow the order of MISSION_IDX_1, which indexes them. With HolePaper current,
    // index 1 picks the second row, so a ball in view clears nothing.
    const Step steps[] = {
        {cards.isBall, IsClear_Ball_1, MissionDes::Clear, "Sound_NA_Clear_Mission", false},
        {cards.isHolePaper, IsClear_HolePaper_1, MissionDes::Clear, "Sound_NA_Clear_Mission", false},
        {cards.isBlock, IsClear_Block_1, MissionDes::Clear_Block, "Sound_NA_Clear_Mission_Block", true},
    };
    const Step& step = steps[int(CurrentMissionIdx1)];
    if (!cards.lightsTheScreen() || !step.inView) return;
    playEffect("Sound_EF_Success");
    step.isClear = true;
    ui().SetMissionDes(step.text);
    // isLast is copied because step refers into a local array, which is gone by the time the
    // narration ends.
    narrate(step.narration, [isLast = step.isLast] {
        ui().UI_MissionDes->hide();
        (isLast ? ui().Btn_Complete : ui().Btn_Next)->node().show();
    });
}

void Models::NextStep() {
    if (CurrentMissionIdx1 == MISSION_IDX_1::Block) return;
    const bool fromBall = CurrentMissionIdx1 == MISSION_IDX_1::Ball;
    CurrentMissionIdx1 = fromBall ? MISSION_IDX_1::HolePaper : MISSION_IDX_1::Block;
    ui().SetMissionDes(fromBall ? MissionDes::HolePaper : MissionDes::Block);
    startTimer(3, [this] {
        StarTacking();
        ui().UI_MissionDes->hide();
    });
}

void Models::OnUnTacking(String name) {
    logInfo("*** [ Models ] OnUnTacking : " + name);
    // Other names are dropped here, before the pointer from flag() is dereferenced.
    if (name != "Screen" && name != "FlashLight" && !CardsInView::isObjectCard(name)) return;
    *cards.flag(name) = false;
    quiz->unmark(name);
}

// The first pair in view wins, so the order of the list settles which object counts when several
// are in view.
std::optional<float> Models::distanceTo(std::initializer_list<std::pair<bool, Ref<Node>>> objects) const {
    for (const auto& [inView, object] : objects) {
        if (inView) return (object->position() - Obj_FlashLight->position()).length();
    }
    return std::nullopt;
}

// If markerDistance is 3 and the object now stands 2 away, the result is 1; a flashlight moved
// further off gives a negative number.
float Models::GetMarkerDistance() {
    float current = 0;
    if (cards.lightsTheScreen()) {
        current = distanceTo({{cards.isBall, Obj_Ball},
                              {cards.isHolePaper, Obj_HolePaper},
                              {cards.isBlock, Obj_Block},
                              {cards.isCup, Obj_Cup},
                              {cards.isTape, Obj_Tape}})
                      .value_or(0);
    }
    logInfo("*** [ GetMarkerDistance ] : {0} : {1} Value : {2}", current, markerDistance, markerDistance - current);
    return markerDistance - current;
}

void Models::ResetMission3() {
    quiz->clear();
    ui().UI_MissionDes->hide();
}

// CurrentMissionIdx1 is left alone here; MISSION_1 sets it back to Ball on entry.
void Models::ResetMission() {
    IsClear_Ball_1 = IsClear_HolePaper_1 = IsClear_Block_1 = IsClear_Ball_2 = IsClear_HolePaper_2 = false;
}

}  // namespace vq::app::e142001085
