/*
 * Declares a view that shows and hides map, ocean labels and captions, and two phase controllers
 * that run their activities as coroutines. The distribution controller tells the view what to show
 * and when; the circulation controller works on its scene objects directly. Both take their start
 * through Func_PhaseStart and keep one routine handle each, so their scripts run one at a time.
 * Objects named Original are templates: the controllers clone them, and destroy the clones when
 * the phase stops.
 */
#pragma once

#include "lessons/m22/m222001062/effects.h"

/// The first two activities of step 2: where the Earth's water is, and how it goes round.
namespace vq::app::m222001062 {

// Holds no timing or progress of its own; the controller decides the order of calls. Map and
// oceans must be assigned, while a caption or its group may be empty.
class m222001062_DistributionOfHydrosphereView : public Component {
public:
    Ref<Component> phaseController;
    Ref<Node> worldMapUI;
    Ref<Node> arcticOceanUI, atlanticOceanUI, indianOceanUI, pacificOceanUI, southernOceanUI;
    Ref<Node> seaFreshwaterPercentTextUI, freshwaterPercentTextUI, waterPercentSourceTextUI;
    // Each group belongs to the text node in the same place of the line above, and the two are
    // passed together to showCaption and hideCaption.
    Ref<CanvasGroup> seaFreshwaterCanvasGroup, freshwaterPercentCanvasGroup, waterPrecentSourceCanvasGroup;

    void Func_ShowWorldMapUI() { worldMapUI->setActive(true); }
    void Func_HideWorldMapUI() { worldMapUI->setActive(false); }
    void Func_ShowArcticOcean() { reveal(arcticOceanUI); }
    void Func_ShowAtlanticOcean() { reveal(atlanticOceanUI); }
    void Func_ShowIndianOcean() { reveal(indianOceanUI); }
    void Func_ShowPacificOcean() { reveal(pacificOceanUI); }
    void Func_ShowSouthernOcean() { reveal(southernOceanUI); }
    void Func_HideAllWorldMapOceanUI();
    void Func_ShowSeaFreshwaterPercentUI() { showCaption(seaFreshwaterPercentTextUI, seaFreshwaterCanvasGroup); }
    void Func_ShowFreshwaterPercentUI() { showCaption(freshwaterPercentTextUI, freshwaterPercentCanvasGroup); }
    void Func_ShowWaterPercentSourceTextUI() { showCaption(waterPercentSourceTextUI, waterPrecentSourceCanvasGroup); }
    void Func_HideSeaFreshwaterPercentUI() { hideCaption(seaFreshwaterPercentTextUI, seaFreshwaterCanvasGroup); }
    void Func_HideFreshwaterPercentUI() { hideCaption(freshwaterPercentTextUI, freshwaterPercentCanvasGroup); }
    void Func_HideWaterPercentSourceTextUI() { hideCaption(waterPercentSourceTextUI, waterPrecentSourceCanvasGroup); }

private:
    // Shared by the five ocean methods, so a change to the pop-in applies to all of them.
    void reveal(const Ref<Node>& ocean);
    static void showCaption(const Ref<Node>& caption, const Ref<CanvasGroup>& group);
    static void hideCaption(const Ref<Node>& caption, const Ref<CanvasGroup>& group);

    VQ_EXPOSE(m222001062_DistributionOfHydrosphereView, phaseController, worldMapUI, arcticOceanUI, atlanticOceanUI,
              indianOceanUI, pacificOceanUI, southernOceanUI, seaFreshwaterPercentTextUI, freshwaterPercentTextUI,
              waterPercentSourceTextUI, seaFreshwaterCanvasGroup, freshwaterPercentCanvasGroup,
              waterPrecentSourceCanvasGroup, Func_ShowWorldMapUI, Func_HideWorldMapUI, Func_ShowArcticOcean,
              Func_ShowAtlanticOcean, Func_ShowIndianOcean, Func_ShowPacificOcean, Func_ShowSouthernOcean,
              Func_HideAllWorldMapOceanUI, Func_ShowSeaFreshwaterPercentUI, Func_ShowFreshwaterPercentUI,
              Func_ShowWaterPercentSourceTextUI, Func_HideSeaFreshwaterPercentUI, Func_HideFreshwaterPercentUI,
              Func_HideWaterPercentSourceTextUI)
};

/// The pupil touches the water; the five oceans appear on the map, then two pie charts show the share of fresh water.
class m222001062_Step2DistributionOfHydrosphere : public m222001062_Step2Phase {
public:
    Ref<m222001062_DistributionOfHydrosphereView> phaseView;
    Ref<Node> phaseViewPoint, playerTransform;
    Ref<Frax_AudioPlayer> soundAudioPlayer, narationAudioPlayer;
    // Empty entries are allowed and skipped.
    List<Ref<m222001062_TwinkleObject>> twinkleWaterList;
    // Active only while the phase waits for the pupil to touch the water.
    Ref<Node> interactionWaterObject;
    Ref<Node> seaFreshwaterPieChartOriginal;
    // The start point supplies just a position. The end point supplies position, angles and local
    // scale, so its own transform sets the final size of the chart.
    Ref<Node> seaFreshWaterPieChartStartPoint, seaFreshWaterPieChartEndPoint;
    Ref<Node> freshwaterPieChartOriginal;
    // Position, rotation and local scale of the second chart are copied from this node.
    Ref<Node> freshwaterPieChartPoint;
    Ref<Node> waterEffectObject;

    void Func_PhaseStart(const MessageData& _data) override;
    // Ending and stopping share one cleanup, so a phase broken off halfway leaves no clones
    // behind.
    void Func_PhaseEnd() override { Func_PhaseStop(); }
    void Func_PhaseStop() override;
    void Func_SelectWater();
    void Func_SelectSeaFreshwaterChart();
    void Func_PlayPhaseExplain();
    void Func_EndMoveToPhaseViewPoint() { Func_PlayPhaseExplain(); }

    // The clones made at run time, empty while there is none. This phase destroys them in
    // Func_PhaseStop.
    Ref<Node> createdSeaFreshwaterPieChart, createdFreshwaterPieChart;

private:
    void Func_InitController() override { Func_InitPhase(); }
    void Func_InitPhase();
    void stopWaterTwinkles();
    Routine Co_PhaseStartExplain();
    Routine Co_WaterSelectShowChartExplain();
    Routine Co_ShowFreshwaterChartExplain();
    void onChartClicked();

    Tween phaseViewPointSeq;
    // The one script now running. Each step stops it before storing the next, which keeps two
    // narrations from being driven at once.
    RoutineHandle coPhaseExplain;
    // Points at components on the children of createdSeaFreshwaterPieChart, so it is cleared when
    // that chart goes.
    List<Ref<m222001062_TwinkleObject>> createdSeaFreshwaterPieChartTwinkleList;

    VQ_EXPOSE(m222001062_Step2DistributionOfHydrosphere, phaseView, phaseViewPoint, playerTransform, soundAudioPlayer,
              narationAudioPlayer, twinkleWaterList, interactionWaterObject, seaFreshwaterPieChartOriginal,
              seaFreshWaterPieChartStartPoint, seaFreshWaterPieChartEndPoint, freshwaterPieChartOriginal,
              freshwaterPieChartPoint, waterEffectObject, Func_SelectWater, Func_SelectSeaFreshwaterChart,
              Func_PlayPhaseExplain, Func_EndMoveToPhaseViewPoint)
};

/// The water cycle: the pupil touches the cloud; rain runs down the rivers, the sun lifts vapour, a new cloud forms.
class m222001062_Step2CirculationOfHydrosphere : public m222001062_Step2Phase {
public:
    Ref<Node> phaseViewPoint, playerTransform;
    Ref<Frax_AudioPlayer> soundAudioPlayer, narrationAudioPlayer;
    Ref<m222001062_TwinkleObject> seaWaterTwinkle;
    Ref<Node> cloudInteractionObject;
    // Any of these may be empty. They are switched through their particle limit, 0 for off and
    // 1000 for on, and not by activating nodes.
    Ref<Particles> sunHeatDistortionEffect, seaWaterEvaporationEffect, freshwaterEvaporationEffect;
    // Template for createCloudGroup. The clone's children supply the animators, the twinkles, the
    // rain particles and the rain sound.
    Ref<Node> cloudObjectGroupOriginal;
    // Its texture offset is scrolled to make the ground water arrows flow, and is set back to 0
    // before each scroll.
    Shared<Material> groundWaterStreamMat;
    List<Ref<m222001062_WaterStreamPath>> waterStreamPathList;
    // The arrows are shown when the streams start and hidden when the scroll completes or the
    // phase is reset.
    List<Ref<Node>> groundWaterStreamList;
    Ref<Node> seaWaterCloudStartPoint, seaWaterCloudMovePoint, seaWaterCloudMovePoint2, seaWaterCloudEndPoint,
        freshwaterCloudStartPoint, freshwaterCloudMovePoint, freshwaterCloudEndPoint;
    Ref<Node> sunObject;

    void Func_PhaseStart(const MessageData& _data) override;
    // End and stop both lead to the full reset, which also breaks the endless loop of the cycle.
    void Func_PhaseEnd() override { Func_InitPhase(); }
    void Func_PhaseStop() override { Func_InitPhase(); }
    void Func_PlayPhaseExplain() { replace(Co_PhaseStartExplain()); }
    void Func_EndMoveToPhaseViewPoint() { Func_PlayPhaseExplain(); }
    // Starts the rain stage. From there the stages call one another: rain leads to
    // Func_WaterEvaporation, that to Func_MoveCloud, and that back here.
    void Func_SelectSeaWater();
    void Func_WaterEvaporation() { replace(Co_WaterEvaporation()); }
    void Func_MoveCloud() { replace(Co_MoveCloud()); }

    // createCloudGroup is cloned when a stage first needs it and then reused, switched off and on,
    // until Func_InitPhase destroys it.
    Ref<Node> createCloudGroup, createSeaWaterCloud, createFreshwaterCloud;
    // False during the first round, which is narrated and ends with the notification; true in the
    // silent rounds after it.
    bool isCloudInteractionOnce = false;

private:
    void Func_InitController() override { Func_InitPhase(); }
    void Func_InitPhase();
    // Stops the current routine and stores the given one in coPhaseExplain.
    void replace(Routine routine);
    void makeCloudGroup();
    void setEffects(int count);
    void setRain(int count);
    Routine Co_PhaseStartExplain();
    Routine Co_MountainRaining();
    Routine Co_WaterEvaporation();
    Routine Co_MoveCloud();

    // Kept as members so that a reset can kill a camera move or an arrow scroll before it
    // completes.
    Tween phaseViewPointSeq, phaseEventSeq, groundWaterArrowAnimSeq;
    RoutineHandle coPhaseExplain;

    VQ_EXPOSE(m222001062_Step2CirculationOfHydrosphere, phaseViewPoint, playerTransform, soundAudioPlayer,
              narrationAudioPlayer, seaWaterTwinkle, cloudInteractionObject, sunHeatDistortionEffect,
              seaWaterEvaporationEffect, freshwaterEvaporationEffect, cloudObjectGroupOriginal, groundWaterStreamMat,
              waterStreamPathList, groundWaterStreamList, seaWaterCloudStartPoint, seaWaterCloudMovePoint,
              seaWaterCloudMovePoint2, seaWaterCloudEndPoint, freshwaterCloudStartPoint, freshwaterCloudMovePoint,
              freshwaterCloudEndPoint, sunObject, Func_PlayPhaseExplain, Func_EndMoveToPhaseViewPoint,
              Func_SelectSeaWater, Func_WaterEvaporation, Func_MoveCloud)
};

}  // namespace vq::app::m222001062
