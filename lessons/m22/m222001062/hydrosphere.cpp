/*
 * Runs two narrated activities as coroutines, with one handle, coPhaseExplain, per activity, so
 * that starting a script first stops the one before it. In both, a start message moves the player
 * to a view point, the end of that move starts the narration, and a touch target is switched on
 * once the opening clips have played. The distribution activity then goes from map to first chart
 * to second chart and notifies the application. The circulation activity notifies after its first
 * round and keeps looping through rain and evaporation. Stopping either one halts the routine
 * before its objects are hidden or destroyed, so that no script resumes on them.
 */
#include "lessons/m22/m222001062/hydrosphere.h"

namespace vq::app::m222001062 {

namespace Key = m222001062_AudioClipDataKey;

void m222001062_DistributionOfHydrosphereView::reveal(const Ref<Node>& ocean) {
    ocean->setActive(true);
    // The scale is zeroed before the tween so that the ocean grows from nothing even if an earlier
    // showing left it at full size. OutBack carries it a little past 1 before it settles there.
    ocean->setLocalScale(Vec3::zero);
    tween::scale(ocean, 1, 0.5f).ease(Ease::OutBack);
}

// Switches off the five labels but not the map itself. It has to run before the map is shown
// again, or the oceans revealed last time would be visible from the start.
void m222001062_DistributionOfHydrosphereView::Func_HideAllWorldMapOceanUI() {
    for (const Ref<Node>& ocean : {arcticOceanUI, atlanticOceanUI, indianOceanUI, pacificOceanUI, southernOceanUI}) {
        ocean->setActive(false);
    }
}

// A scene may leave the captions out: the charts carry their own labels.
void m222001062_DistributionOfHydrosphereView::showCaption(const Ref<Node>& caption, const Ref<CanvasGroup>& group) {
    // Both parts are needed: the node makes the caption visible and the group carries its alpha.
    // If either is empty, nothing changes.
    if (!caption || !group) return;
    caption->setActive(true);
    tween::fade(group, 1, 0.5f);
}

void m222001062_DistributionOfHydrosphereView::hideCaption(const Ref<Node>& caption, const Ref<CanvasGroup>& group) {
    if (!caption || !group) return;
    caption->setActive(false);
    // Alpha goes back to 0 so that the next showCaption fades in from nothing; left at 1, the fade
    // would have no visible effect.
    group->setAlpha(0);
}

void m222001062_Step2DistributionOfHydrosphere::stopWaterTwinkles() {
    for (const Ref<m222001062_TwinkleObject>& twinkle : twinkleWaterList) {
        if (twinkle) twinkle->Func_StopTwinkle();
    }
}

// Puts the scene objects into their resting state. It leaves the routine, the camera tween and the
// chart clones alone; those are dealt with in Func_PhaseStop.
void m222001062_Step2DistributionOfHydrosphere::Func_InitPhase() {
    stopWaterTwinkles();
    interactionWaterObject->setActive(false);
    waterEffectObject->setActive(false);
    phaseView->Func_HideWorldMapUI();
    phaseView->Func_HideSeaFreshwaterPercentUI();
    phaseView->Func_HideFreshwaterPercentUI();
    phaseView->Func_HideWaterPercentSourceTextUI();
}

void m222001062_Step2DistributionOfHydrosphere::Func_PhaseStop() {
    // The routine and the move are halted first. A routine still waiting could otherwise resume
    // after the cleanup and switch the water target back on or create another chart.
    coPhaseExplain.stop();
    coPhaseExplain = {};
    phaseViewPointSeq.kill();
    stopWaterTwinkles();
    interactionWaterObject->setActive(false);
    waterEffectObject->setActive(false);
    narationAudioPlayer->Func_Stop();
    if (createdSeaFreshwaterPieChart) createdSeaFreshwaterPieChart->destroy();
    if (createdFreshwaterPieChart) createdFreshwaterPieChart->destroy();
    // The references are emptied along with the clones, and the twinkle list with them, because
    // its entries are components on the children of the first chart.
    createdSeaFreshwaterPieChart = {};
    createdFreshwaterPieChart = {};
    createdSeaFreshwaterPieChartTwinkleList.clear();
    phaseView->Func_HideSeaFreshwaterPercentUI();
    phaseView->Func_HideFreshwaterPercentUI();
    phaseView->Func_HideWaterPercentSourceTextUI();
    phaseView->Func_HideWorldMapUI();
}

void m222001062_Step2DistributionOfHydrosphere::Func_PhaseStart(const MessageData& _data) {
    // Messages that startsThis turns down leave the phase untouched.
    if (!startsThis(_data)) return;
    // The narration hangs on the completion callback, so it begins on arrival and not when the
    // message comes in. The tween is held in phaseViewPointSeq, which lets Func_PhaseStop cancel a
    // move under way.
    moveToViewPoint(playerTransform, phaseViewPoint, phaseViewPointSeq,
                    {this, &m222001062_Step2DistributionOfHydrosphere::Func_EndMoveToPhaseViewPoint});
}

void m222001062_Step2DistributionOfHydrosphere::Func_PlayPhaseExplain() {
    coPhaseExplain.stop();
    coPhaseExplain = run(Co_PhaseStartExplain());
}

Routine m222001062_Step2DistributionOfHydrosphere::Co_PhaseStartExplain() {
    co_await seconds(1);
    const float length = clipLength(narationAudioPlayer, Key::NA_Step2_0_0);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_0_0);
    // The clip is split 80 to 20 so that the water begins to twinkle while the voice is still
    // speaking. With a 10 second clip the twinkles start at 8 seconds and the next clip at 10.
    co_await realSeconds(0.8f * length);
    for (const Ref<m222001062_TwinkleObject>& twinkle : twinkleWaterList) {
        if (twinkle) twinkle->Func_StartTwinkle();
    }
    co_await realSeconds(0.2f * length);
    const float length2 = clipLength(narationAudioPlayer, Key::NA_Step2_0_1);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_0_1);
    co_await realSeconds(length2);
    // The water takes touches from here on, after both clips, so the pupil cannot skip the
    // introduction.
    interactionWaterObject->setActive(true);
}

void m222001062_Step2DistributionOfHydrosphere::Func_SelectWater() {
    coPhaseExplain.stop();
    stopWaterTwinkles();
    // The target goes off at once, so a second touch during the next routine does not restart it.
    interactionWaterObject->setActive(false);
    coPhaseExplain = run(Co_WaterSelectShowChartExplain());
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
}

Routine m222001062_Step2DistributionOfHydrosphere::Co_WaterSelectShowChartExplain() {
    co_await realSeconds(0.5f);
    // Counts down the narration time not yet used by the waits below.
    float left = clipLength(narationAudioPlayer, Key::NA_Step2_0_2_0);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_0_2_0);
    // A chart from an earlier run of this routine is removed here, because the reference is
    // overwritten further down and the old clone would stay in the scene.
    if (createdSeaFreshwaterPieChart) createdSeaFreshwaterPieChart->destroy();
    phaseView->Func_HideAllWorldMapOceanUI();
    phaseView->Func_ShowWorldMapUI();
    // The oceans appear one by one while the narration names them; what is left of it plays with the map complete.
    using Reveal = void (m222001062_DistributionOfHydrosphereView::*)();
    // Each entry is a reveal followed by the wait after it. The first has no reveal and covers the
    // opening words. Counted from the start of the clip, Pacific appears at 1.2 seconds, Atlantic
    // at 2.1, Indian at 3.0, Southern at 3.8 and Arctic, after the loop, at 4.8. A changed wait
    // shifts every later ocean.
    static constexpr std::pair<Reveal, float> oceans[] = {
        {nullptr, 1.2f},
        {&m222001062_DistributionOfHydrosphereView::Func_ShowPacificOcean, 0.9f},
        {&m222001062_DistributionOfHydrosphereView::Func_ShowAtlanticOcean, 0.9f},
        {&m222001062_DistributionOfHydrosphereView::Func_ShowIndianOcean, 0.8f},
        {&m222001062_DistributionOfHydrosphereView::Func_ShowSouthernOcean, 1.0f},
    };
    for (const auto& [reveal, wait] : oceans) {
        if (reveal) (phaseView.pointer()->*reveal)();
        co_await realSeconds(wait);
        left -= wait;
    }
    phaseView->Func_ShowArcticOcean();
    // The waits add up to 4.8 seconds, so a 7 second clip leaves 2.2 to wait here. A clip shorter
    // than 4.8 seconds would give a negative rest, which is clamped to 0.
    co_await realSeconds(std::max(left, 0.0f));

    phaseView->Func_HideWorldMapUI();
    const float length2 = clipLength(narationAudioPlayer, Key::NA_Step2_0_2_1);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_0_2_1);
    // The original serves as a template and is not moved. The clone shares its parent, starts at
    // the start point without rotation and is then carried to the pose of the end point.
    createdSeaFreshwaterPieChart = seaFreshwaterPieChartOriginal->clone(
        seaFreshWaterPieChartStartPoint->position(), Quat(), seaFreshwaterPieChartOriginal->parent());
    createdSeaFreshwaterPieChart->setLocalScale(Vec3::one);
    createdSeaFreshwaterPieChart->setActive(true);
    co_await endOfFrame();
    const Ref<Node> chart = createdSeaFreshwaterPieChart;
    tween::move(chart, seaFreshWaterPieChartEndPoint->position(), 6);
    tween::rotate(chart, seaFreshWaterPieChartEndPoint->euler(), 6);
    tween::scale(chart, seaFreshWaterPieChartEndPoint->localScale(), 6);
    // This waits for the voice, not for the 6 second flight. With an 8 second clip the chart rests
    // for 2 seconds before it becomes touchable.
    co_await realSeconds(length2);

    createdSeaFreshwaterPieChartTwinkleList.clear();
    for (const Ref<Node>& part : chart->children()) {
        // The twinkles are added to the clone's direct children at run time, so their settings are
        // filled in here, before the start state is saved and the twinkle begins.
        const Ref<m222001062_TwinkleObject> twinkle = part->add<m222001062_TwinkleObject>();
        twinkle->twinkleEndColor = Color(0.2f, 0.21176471f, 0.22745098f, 0.6509804f);
        twinkle->isSaveStartColor = true;
        twinkle->meshRenderer = part->get<Renderer>();
        twinkle->twinkleTime = 1;
        twinkle->Func_SaveStartState();
        twinkle->Func_StartTwinkle();
        createdSeaFreshwaterPieChartTwinkleList.add(twinkle);
    }
    chart->getOrAdd<m222001062_SelectableObject>();
    const Ref<EventTrigger> trigger = chart->getOrAdd<EventTrigger>();
    // The trigger may already exist on the clone. Clearing its handlers first leaves one, so a
    // touch runs onChartClicked once.
    trigger->clicked.clear();
    trigger->clicked.add({this, [this](Shared<PointerEvent>) { onChartClicked(); }});
}

// Quiets the chart and plays the click before handing over. Func_SelectSeaFreshwaterChart does
// neither when it is called directly.
void m222001062_Step2DistributionOfHydrosphere::onChartClicked() {
    for (const Ref<m222001062_TwinkleObject>& twinkle : createdSeaFreshwaterPieChartTwinkleList) {
        if (twinkle) twinkle->Func_StopTwinkle();
    }
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    Func_SelectSeaFreshwaterChart();
}

void m222001062_Step2DistributionOfHydrosphere::Func_SelectSeaFreshwaterChart() {
    coPhaseExplain.stop();
    if (const Ref<Node> chart = createdSeaFreshwaterPieChart) {
        // It answers one touch only.
        if (const auto selectable = chart->get<m222001062_SelectableObject>()) selectable->destroyComponentNow();
        if (const auto trigger = chart->get<EventTrigger>()) trigger->destroyComponentNow();
    }
    coPhaseExplain = run(Co_ShowFreshwaterChartExplain());
}

Routine m222001062_Step2DistributionOfHydrosphere::Co_ShowFreshwaterChartExplain() {
    co_await realSeconds(0.5f);
    waterEffectObject->setActive(true);
    co_await seconds(1);
    createdFreshwaterPieChart = freshwaterPieChartOriginal->clone(freshwaterPieChartOriginal->parent());
    createdFreshwaterPieChart->setActive(true);
    co_await seconds(0.1f);
    createdFreshwaterPieChart->setPosition(freshwaterPieChartPoint->position());
    createdFreshwaterPieChart->setRotation(freshwaterPieChartPoint->rotation());
    createdFreshwaterPieChart->setLocalScale(freshwaterPieChartPoint->localScale());
    const float length = clipLength(narationAudioPlayer, Key::NA_Step2_0_3);
    narationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_0_3);
    co_await realSeconds(length);
    // Sent after the last clip has run its length. The charts and the water effect remain until
    // Func_PhaseStop clears them.
    Application()->Func_Notify(m222001062_Notification::Step2NowPhaseEnd);
}

// The routines of the cycle call this from inside themselves to pass on to the next stage. It
// stops the routine that is making the call, so such a call has to be that routine's last
// statement.
void m222001062_Step2CirculationOfHydrosphere::replace(Routine routine) {
    coPhaseExplain.stop();
    coPhaseExplain = run(std::move(routine));
}

// Sets the particle limit for sun haze and vapour together; 0 turns them off. Effects that are not
// assigned are skipped.
void m222001062_Step2CirculationOfHydrosphere::setEffects(int count) {
    for (const Ref<Particles>& effect :
         {sunHeatDistortionEffect, seaWaterEvaporationEffect, freshwaterEvaporationEffect}) {
        if (effect) effect->maxCount = count;
    }
}

void m222001062_Step2CirculationOfHydrosphere::setRain(int count) {
    if (!createCloudGroup) return;
    // Inactive children are included so that rain systems on switched-off nodes get the new limit
    // too.
    for (const Ref<Particles>& rain : createCloudGroup->getAllInChildren<Particles>(Inactive::Include)) {
        rain->maxCount = count;
    }
}

// Serves as setup, end and stop alike, so it must work both on a fresh scene and in the middle of
// a round. The routine and tweens are stopped before the clouds they use are destroyed.
void m222001062_Step2CirculationOfHydrosphere::Func_InitPhase() {
    coPhaseExplain.stop();
    coPhaseExplain = {};
    phaseViewPointSeq.kill();
    phaseEventSeq.kill();
    groundWaterArrowAnimSeq.kill();
    cloudInteractionObject->setActive(false);
    if (seaWaterTwinkle) seaWaterTwinkle->Func_StopTwinkle();
    setEffects(0);
    // The loop takes the addresses of the fields so that it can empty them as well. makeCloudGroup
    // tests createCloudGroup to decide whether a new clone is needed.
    for (Ref<Node>* cloud : {&createSeaWaterCloud, &createFreshwaterCloud, &createCloudGroup}) {
        if (*cloud) (*cloud)->destroy();
        *cloud = {};
    }
    sunObject->setActive(false);
    isCloudInteractionOnce = false;
    for (const Ref<m222001062_WaterStreamPath>& stream : waterStreamPathList) stream->Func_Stop();
    // The arrows are hidden here directly, since the scroll tween that normally hides them on
    // completion has been killed above.
    for (const Ref<Node>& arrow : groundWaterStreamList) arrow->setActive(false);
}

void m222001062_Step2CirculationOfHydrosphere::Func_PhaseStart(const MessageData& _data) {
    if (!startsThis(_data)) return;
    moveToViewPoint(playerTransform, phaseViewPoint, phaseViewPointSeq,
                    {this, &m222001062_Step2CirculationOfHydrosphere::Func_EndMoveToPhaseViewPoint});
}

void m222001062_Step2CirculationOfHydrosphere::makeCloudGroup() {
    // One clone serves the whole run: the rain stage switches it off at its end and the
    // evaporation stage switches the same one on again.
    if (!createCloudGroup) createCloudGroup = cloudObjectGroupOriginal->clone(cloudObjectGroupOriginal->parent());
    createCloudGroup->setActive(true);
}

Routine m222001062_Step2CirculationOfHydrosphere::Co_PhaseStartExplain() {
    co_await realSeconds(0.5f);
    float length = clipLength(narrationAudioPlayer, Key::NA_Step2_1_0_0);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_1_0_0);
    co_await realSeconds(0.8f * length);
    makeCloudGroup();
    for (const Ref<Animator>& cloud : createCloudGroup->getAllInChildren<Animator>()) cloud->playAt("CreationCloud", 4);
    for (const auto& twinkle : createCloudGroup->getAllInChildren<m222001062_SpriteColorTwinkle>()) {
        twinkle->Func_PlayTwinkle();
    }
    co_await realSeconds(0.2f * length);
    length = clipLength(narrationAudioPlayer, Key::NA_Step2_1_0_1);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_1_0_1);
    co_await realSeconds(length);
    cloudInteractionObject->setActive(true);
}

// Reached by the touch and also from Co_MoveCloud at the end of each round, so the touch target
// and the twinkles may already be off.
void m222001062_Step2CirculationOfHydrosphere::Func_SelectSeaWater() {
    coPhaseExplain.stop();
    cloudInteractionObject->setActive(false);
    if (createCloudGroup) {
        for (const auto& twinkle : createCloudGroup->getAllInChildren<m222001062_SpriteColorTwinkle>()) {
            twinkle->Func_StopTwinkle();
        }
    }
    coPhaseExplain = run(Co_MountainRaining());
}

Routine m222001062_Step2CirculationOfHydrosphere::Co_MountainRaining() {
    co_await endOfFrame();
    makeCloudGroup();
    // This has to follow makeCloudGroup, because setRain does nothing while there is no cloud
    // group.
    setRain(10000);
    const Ref<AudioSource> rainSound = createCloudGroup->getInChildren<AudioSource>();
    if (rainSound) rainSound->play();
    // The first round is narrated and gives the rain 5 seconds before the streams start; later
    // rounds are silent and give it 3.
    if (!isCloudInteractionOnce) {
        narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_1_2);
        co_await seconds(5);
    } else {
        co_await seconds(3);
    }
    for (const Ref<m222001062_WaterStreamPath>& stream : waterStreamPathList) stream->Func_Play();
    for (const Ref<Node>& arrow : groundWaterStreamList) arrow->setActive(true);
    groundWaterStreamMat->setTextureOffset(Vec2(0, 0));
    // The offset climbs 32 units in 8 seconds, a steady 4 per second with linear easing, so the
    // arrows seem to flow. The handle is kept for Func_InitPhase to kill.
    groundWaterArrowAnimSeq =
        tween::value(this, 0, 32, 8,
                     [material = groundWaterStreamMat](float x) { material->setTextureOffset(Vec2(x, 0)); })
            .ease(Ease::Linear)
            .onComplete({this, [this] {
                             for (const Ref<Node>& arrow : groundWaterStreamList) arrow->setActive(false);
                         }});
    // Counted from the start of the streams, the rain stops at 3 seconds, the clouds begin to fade
    // at 5 and the group is switched off at 10, after the 8 second arrow scroll has ended.
    co_await seconds(3);
    setRain(0);
    if (rainSound) rainSound->stop();
    co_await seconds(2);
    for (const Ref<Animator>& cloud : createCloudGroup->getAllInChildren<Animator>()) cloud->setTrigger("Fade");
    co_await seconds(5);
    createCloudGroup->setActive(false);
    Func_WaterEvaporation();
}

Routine m222001062_Step2CirculationOfHydrosphere::Co_WaterEvaporation() {
    sunObject->setActive(true);
    if (sunHeatDistortionEffect) sunHeatDistortionEffect->maxCount = 1000;
    // The sun shines for 3 seconds before any vapour rises, and the cloud follows 3 seconds after
    // that, so cause is seen before effect.
    co_await seconds(3);
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::SFX_WaterSteam_0);
    if (seaWaterEvaporationEffect) seaWaterEvaporationEffect->maxCount = 1000;
    if (freshwaterEvaporationEffect) freshwaterEvaporationEffect->maxCount = 1000;
    co_await seconds(3);
    makeCloudGroup();
    if (!isCloudInteractionOnce) {
        const float length = clipLength(narrationAudioPlayer, Key::NA_Step2_1_1_0);
        narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_1_1_0);
        co_await realSeconds(length);
    } else {
        // Stands in for the narration in later rounds. Such a round takes 3 + 3 + 7 + 3 = 16
        // seconds in this stage.
        co_await seconds(7);
    }
    sunObject->setActive(false);
    soundAudioPlayer->Func_Stop();
    setEffects(0);
    co_await seconds(3);
    Func_MoveCloud();
}

Routine m222001062_Step2CirculationOfHydrosphere::Co_MoveCloud() {
    co_await nextFrame();
    if (!isCloudInteractionOnce) {
        // The flag turns at the end of the first round, so the notification goes out once per run.
        // The rounds after it repeat without narration until Func_InitPhase stops them and clears
        // the flag.
        isCloudInteractionOnce = true;
        Application()->Func_Notify(m222001062_Notification::Step2NowPhaseEnd);
    }
    Func_SelectSeaWater();
}

}  // namespace vq::app::m222001062
