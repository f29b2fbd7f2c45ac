/*
 * Runs the lesson's phases: a menu, five films, then three rock samples. Each phase builds on
 * NPhase, which restarts the timeline and places the camera on entry and hides the minimap on
 * exit; the film phases bring the minimap back after that shared entry. UpdateAsync paces a phase
 * by waiting on the timeline's length or the narration. Clicks on samples come in through
 * OnClickStone and change state that lasts until the sample phase is left.
 */
#include "lessons/e14/e141001037/sedimentary_rock.h"

#include "frameworks/phase_scene/movie_manager.h"

namespace vq::app::e141001037 {

void NCommon::Change_MinicameraPos(eSubscene subescene) {
    MiniMap->node().show();
    int view = -1;
    if (subescene == eSubscene::Phase1_1) view = 0;
    if (subescene == eSubscene::Phase1_2) view = 1;
    // Relies on the declaration order of eSubscene: the third to fifth films share view 2.
    if (subescene >= eSubscene::Phase1_3 && subescene <= eSubscene::Phase1_5) view = 2;
    // For a subscene without a view the map is already shown by now, and the Hud entries stay as
    // they were.
    if (view < 0) return;
    for (int i = 0; i < Hud.size(); ++i) Hud[i]->setActive(i == view);
}

int NPhase::PhaseIndex() const {
    if (SubsceneType < eSubscene::Phase1_1) return 0;
    // Phase1_1 to Phase1_5 all give 1, so the mark stays put from film to film.
    if (SubsceneType <= eSubscene::Phase1_5) return 1;
    return SubsceneType == eSubscene::Phase2_1 ? 2 : 3;
}

Task<> NPhase::Activate() {
    co_await PhaseOf::Activate();
    if (Director) playFrom(Director, 0);
    Scene->SceneCamera->node().setPosition({0, 28.1f, 0});
    Scene->SceneCamera->node().setEuler({10.887f, -3.43f, 0});
}

Task<> NPhase::Deactivate() {
    co_await PhaseOf::Deactivate();
    Common()->MiniMap->node().hide();
}

Task<> NPhase0_MainMenu::UpdateAsync() {
    Scene->PlayNarrationSound("Science/09/na_09_01_00");
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase0_MainMenu::Deactivate() {
    // Leaving the menu cuts its narration off, so it doesn't talk into the next phase.
    JSoundManager::Instance->StopNarration();
    co_await NPhase::Deactivate();
}

// The films

Task<> NFilmPhase::Activate() {
    co_await NPhase::Activate();
    Skip->hide();
    Common()->Change_MinicameraPos(SubsceneType);
    if (Fog) Environment::current()->fog = vq::Fog::Exponential;
}

Task<> NFilmPhase::UpdateAsync() {
    const float PhaseTime = lengthOf(Director);
    // The two waits add up to the whole timeline: for 20 seconds, Skip appears at 6 and the next
    // phase follows at 20.
    co_await Scene->WaitForSeconds(PhaseTime * 0.3f);
    Skip->show();
    co_await Scene->WaitForSeconds(PhaseTime * 0.7f);
    Skip->hide();
    Scene->NextPhase();
}

Task<> NFilmPhase::Deactivate() {
    Skip->hide();
    co_await NPhase::Deactivate();
    // Only a film that set the fog clears it.
    if (Fog) Environment::current()->fog = vq::Fog::Off;
}

Task<> NPhase1_5::Activate() {
    co_await NPhase::Activate();
    Common()->Change_MinicameraPos(SubsceneType);
    hide(DetailsButton, NextButton, ImageButton);
}

Task<> NPhase1_5::UpdateAsync() {
    co_await Scene->WaitForSeconds(lengthOf(Director));
    DetailsButton->show();
}

Task<> NPhase1_5::Deactivate() {
    co_await NPhase::Deactivate();
    hide(DetailsButton, NextButton, ImageButton);
}

// The samples

Task<> NPhase2_1::Activate() {
    co_await NPhase::Activate();
    for (const Ref<Node> stone : StoneRoots) stone->show();
    // Buttons needs at least as many entries as ArrowEndPrecondition, whose size bounds the loop.
    for (int i = 0; i < ArrowEndPrecondition.size(); ++i) {
        ArrowEndPrecondition[i]->show();
        Buttons[i]->hide();
    }
    for (int i = 0; i < 3; ++i) {
        PelzoMovieManager::Instance->setAddress(Moives[i], formatText("Pelzo09_movie{0}.mp4", i + 1));
    }
}

Task<> NPhase2_1::UpdateAsync() {
    Scene->PlayNarrationSound("Science/09/na_09_01_06");
    co_await Scene->WaitForNarraionFin(0);
    Scene->PlayNarrationSound("Science/09/na_09_Rot");
    co_await Scene->WaitForNarraionFin(0);
    // The popups wait until both narrations have finished.
    for (const Ref<Node> popup : DetailPopup) popup->show();
    co_await Scene->WaitForSeconds(0);
}

void NPhase2_1::SetActiveStone(eStoneType stoneType) {
    const int stone = static_cast<int>(stoneType);
    if (stone < 0 || stone > 2) return;  // not a sample: its lists have three entries
    DetailRoots[stone]->show();
    StoneRoots[stone]->hide();
    // The first sample tells the narration of the third, and the third that of the first.
    static const char* const narrations[] = {"Science/09/na_09_01_09", "Science/09/na_09_01_08",
                                             "Science/09/na_09_01_07"};
    ArrowEndPrecondition[stone]->hide();
    Scene->PlayNarrationSound(narrations[stone]);
    // Counts the calls before this one: the first two find 0 and 1 and show no button, the third
    // finds 2 and shows that sample's.
    if (Button_count >= 2) Buttons[stone]->show();
    ++Button_count;
}

Task<> NPhase2_1::Deactivate() {
    co_await NPhase::Deactivate();
    // Without this reset, the first sample opened on a second visit would show its button at once.
    Button_count = 0;
    for (int i = 0; i < 3; ++i) hide(DetailRoots[i], StoneRoots[i], DetailPopup[i]);
}

void e141001037_SedimentaryRockVR::OnClickStone(int menu) {
    JSoundManager::Instance->PlayEffect("button");
    Phase2_1->SetActiveStone(static_cast<eStoneType>(menu));
}

}  // namespace vq::app::e141001037
