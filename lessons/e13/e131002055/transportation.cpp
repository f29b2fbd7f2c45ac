/*
 * Runs the lesson as a row of phases, each of which sets itself up in Activate, plays out in
 * UpdateAsync and cleans up in Deactivate. A table keyed by subscene tells the shared phase
 * classes what to narrate, which movie to load and whether to move on by themselves. The scene
 * registers the phases on waking and holds its own shadow distance while it is enabled.
 */
#include "lessons/e13/e131002055/transportation.h"

namespace vq::app::e131002055 {

namespace {

// NTalkPhase reads only the narrations, NTimelinePhase only the other fields.
struct Script {
    List<String> narrations;
    String movie;
    bool leadsOn = false;
    std::optional<float> seconds;  ///< until it leads on; otherwise its timeline's length
};

// Phase2_1 has no entry because its class does not read the table. A timeline phase without
// leadsOn, such as Phase2_4, stays until something else moves the lesson on.
const Map<eSubscene, Script> scripts = {
    {eSubscene::Phase0_MainMenu, {.narrations = {"Social/02/02-01", "Social/02/02-01-1", "Social/02/02-01-2"}}},
    {eSubscene::Phase1_1, {.narrations = {"Social/02/02-02-01", "Social/02/02-02-02"}}},
    {eSubscene::Phase1_2, {.leadsOn = true, .seconds = 12.25f}},
    {eSubscene::Phase1_3, {.movie = "Pelzo55_movie1.mp4"}},
    {eSubscene::Phase1_4, {.leadsOn = true}},
    {eSubscene::Phase1_5, {.movie = "Pelzo55_movie2.mp4"}},
    {eSubscene::Phase2_2, {.leadsOn = true}},
    {eSubscene::Phase2_3, {.leadsOn = true}},
    {eSubscene::Phase2_4, {}},
    {eSubscene::Phase2_5, {.leadsOn = true}},
    {eSubscene::Phase2_6, {.leadsOn = true}},
    {eSubscene::Phase2_7, {.leadsOn = true}},
    {eSubscene::Phase2_8, {.movie = "Pelzo55_movie3.mp4"}},
};

}  // namespace

// Relies on the order of eSubscene: Phase1_5 comes before Phase2_1 and gives 1, Phase2_1 itself
// gives 2. A new subscene of the past must stand before Phase2_1.
int NPhase::PhaseIndex() const {
    if (SubsceneType == eSubscene::Phase0_MainMenu) return 0;
    return SubsceneType < eSubscene::Phase2_1 ? 1 : 2;
}

Task<> NTalkPhase::Activate() {
    co_await NPhase::Activate();
    Scene->SceneCamera->fieldOfView = Scene->Common->PastCameraFov;
}

Task<> NTalkPhase::UpdateAsync() {
    for (const String& narration : scripts[SubsceneType].narrations) {
        Scene->PlayNarrationSound(narration);
        // Without this wait the narrations of the list would start on top of each other.
        co_await Scene->WaitForNarraionFin();
    }
}

Task<> NPhase2_1::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Social/02/02-03-01");
}

Task<> NTimelinePhase::Activate() {
    JSoundManager::Instance->StopNarration();
    co_await NPhase::Activate();
    // The address is set before the timeline plays, since the timeline may start the movie.
    if (Movie) PelzoMovieManager::Instance->setAddress(Movie, scripts[SubsceneType].movie);
    PlayableDirector->play();
    PlayableDirector->setTime(0);
}

Task<> NTimelinePhase::UpdateAsync() {
    const Script& script = scripts[SubsceneType];
    if (!script.leadsOn) co_return;
    // Phase1_2 leaves after its 12.25 s whatever its timeline's length; Phase1_4 gives no seconds
    // and waits for the full duration.
    co_await Scene->WaitForSeconds(script.seconds.value_or(PlayableDirector->duration()));
    Scene->NextPhase();
}

Task<> NTimelinePhase::Deactivate() {
    PlayableDirector->stop();
    PlayableDirector->setTime(0);
    // Applies the timeline's state at time 0 to the scene. The minimaps are hidden after it, so
    // that this state cannot leave them showing.
    PlayableDirector->evaluate();
    if (minimap) minimap->hide();
    if (minimap1) minimap1->hide();
    co_await NPhase::Deactivate();
}

Task<> NPhase1_3::Activate() {
    co_await NTimelinePhase::Activate();
    NextButton->hide();
}

// Replaces the timeline's own UpdateAsync, so leadsOn and seconds in the table would do nothing
// for this phase: the button appears after 8 s instead.
Task<> NPhase1_3::UpdateAsync() {
    co_await Scene->WaitForSeconds(8);
    NextButton->show();
}

Task<> NPhase1_3::Deactivate() {
    NextButton->hide();
    co_await NTimelinePhase::Deactivate();
}

Task<> NPhase2_4::Activate() {
    co_await NTimelinePhase::Activate();
    // In the viewer the board and the way's badge span the top of each eye: there the train's own picture stands low
    // at the eye's left, clear of them, of the buttons and of the main menu's top at the foot of the eye.
    Camera& camera = *SubCamera->get<Camera>();
    // Kept from the first activation only, because after a visit in the viewer the viewport
    // already holds 0.15 and the scene's own value would be lost.
    if (!_sceneBottom) _sceneBottom = camera.viewport.y;
    camera.viewport.y = StereoView::enabled ? 0.15f : *_sceneBottom;
    SubCamera->show();
}

Task<> NPhase2_8::Activate() {
    co_await NTimelinePhase::Activate();
    // Movie is optional in the base class but must be set here. It starts after the base has given
    // it its address.
    Movie->play();
}

Task<> NPhase2_8::Deactivate() {
    Movie->stop();
    co_await NTimelinePhase::Deactivate();
}

void e131002055_TransportationVR::wake() {
    Common->Initialize(this);
    setPhases({Phase0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Phase2_1, Phase2_2, Phase2_3, Phase2_4,
               Phase2_5, Phase2_6, Phase2_7, Phase2_8});
    resetKeepingPhase();
}

void e131002055_TransportationVR::Reset() {
    VrScene::Reset();
    Common->Reset();
}

void e131002055_TransportationVR::onEnable() {
    VrScene::onEnable();
    // The setting is global, so the former value is kept here and put back in onDisable.
    _prevShadowDistance = std::exchange(Quality::shadowDistance, 20);
    StartSceneAsync();
}

void e131002055_TransportationVR::onDisable() {
    Quality::shadowDistance = _prevShadowDistance;
    VrScene::onDisable();
}

}  // namespace vq::app::e131002055
