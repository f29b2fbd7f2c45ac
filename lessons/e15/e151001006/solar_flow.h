#pragma once

#include "common/objects/solar_effects.h"
#include "common/vr/aim_controller.h"
#include "common/vr/narration_panel.h"

namespace vq::app::e151001006 {

class NarrationController;
class ProgressController;

/// A chapter of the lesson: its planets, the buttons it shows and hides, and its sequence for the current step.
class Chapter : public Component {
public:
    enum class Planets { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };
    static constexpr int planetCount = 9;

    Ref<NarrationController> narrationController;
    Ref<ProgressController> progressController;
    List<Ref<Node>> planets;
    List<Ref<Chapter>> chapters;
    Ref<Node> homeBtn, previousBtn;

    virtual void InitChapter() = 0;
    virtual void ChapterPlay() {}
    virtual void ObservePlanetFin() {}

protected:
    float moveDuration = 2;  ///< seconds
    List<Vec3> planetPosOG;

    VQ_EXPOSE(Chapter, narrationController, progressController, planets, chapters, homeBtn, previousBtn)
};

/// The lesson's steps: 0 to 4 chapter 1, 5 the overview of chapter 2, 6 to 14 a planet observed.
class ProgressController : public Component {
public:
    static inline int curChapterIndex = 0;

    Ref<NarrationController> narrationController;
    Ref<Node> nextBtn, firstNextBtn;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> completeSound;
    List<Ref<Chapter>> chapters;
    List<Ref<Collider>> planetColliders;
    int chapterIndexDebug = 0;

    void NextChapterStart();
    void ChapterFin();
    void AllColliderOnOff(bool TrueNFalse);
    void CompleteSoundPlay();
    void InitProgress();

private:
    void wake() override;
    void onEnable() override;
    void update() override { chapterIndexDebug = curChapterIndex; }
    Routine ChapterFinCoroutine();
    /// Shows a way on, which takes a gaze only once the eyes have been off it: eyes still resting where the last
    /// one was would otherwise take it by themselves.
    Routine ShowWayOn(Ref<Node> button);
    static constexpr float wayOnArmDegrees = 5;  ///< off the button's middle

    VQ_EXPOSE(ProgressController, narrationController, nextBtn, firstNextBtn, audioSource, completeSound, chapters,
              planetColliders, chapterIndexDebug, NextChapterStart)
};

/// Restart, skip, and the gaze aim once the way of viewing is chosen.
class InitManager : public Component {
public:
    List<Ref<Chapter>> chapters;
    Ref<NarrationController> narrationController;
    Ref<ProgressController> progressController;
    Ref<Node> modeSelector;
    bool IsAimOn = false;
    Ref<AimController> aimController;

    void InitScene();
    void ChapterSkip();

private:
    void update() override;

    VQ_EXPOSE(InitManager, chapters, narrationController, progressController, modeSelector, aimController, InitScene,
              ChapterSkip)
};

/// Chapter 1: sizes and distances in five steps, the ride along the distance ruler and the fly-out.
class Chapter1 : public Chapter {
public:
    enum class Children { PlanetObj, NameCanvas };

    Ref<Node> SolarPack_01, SolarPack_02;

    void InitChapter() override;
    void ChapterPlay() override;

private:
    void wake() override;
    Routine ChapterPlayCoroutine();
    Routine CoSolraMove();
    Ref<Node> planet(Planets which) const { return planets[int(which)]; }
    Ref<Node> body(Planets which) const { return planetObjs[int(which)]; }
    Ref<Node> label(Planets which) const { return nameCanvases[int(which)]; }
    void showLabel(Planets which, float scale, float height);
    void grow(Planets which, float factor, float seconds, Ease ease);

    List<Ref<Node>> nameCanvases, planetObjs;
    List<Vec3> planetObjsOGScales;
    RoutineHandle currentEnumerator, SolarPackMoveEnumerator;

    VQ_EXPOSE(Chapter1, SolarPack_01, SolarPack_02)
};

/// The orbit animators of chapter 2, staggered along their orbits.
class AnimatorSpeedController : public Component {
public:
    List<Ref<Animator>> animators;
    List<float> animatorSpeedsOG;

    void AnimatorPause(int planetIndex) { animators[planetIndex]->speed = 0; }
    void AnimatorSpeedReset(int planetIndex) { animators[planetIndex]->speed = animatorSpeedsOG[planetIndex]; }

private:
    void onEnable() override;

    VQ_EXPOSE(AnimatorSpeedController, animators, animatorSpeedsOG)
};

/// Chapter 2: the planets on their orbits; one looked at stops them all, and one chosen comes close and tells about
/// itself.
class Chapter2 : public Chapter {
public:
    static inline int curPlanetIndex = -1;

    Ref<Node> solarSystem;
    Ref<AnimatorSpeedController> animatorSpeedController;
    Ref<Node> planetMoveTarget;
    Ref<Node> sun, player;
    Ref<Node> orbits;

    void InitChapter() override;
    void ChapterPlay() override;
    void ObservePlanetFin() override;
    void PlanetClick(int planetIndex);
    void ReticleOver(int planetIndex);
    void ReticleExit(int planetIndex);
    void ObservePlanet();
    void AllPlanetsTurnOnOff(bool trueOrFalse);
    void SunLightDirectionFromTheSun(bool TrueOrFalse);

private:
    void start() override;
    Routine chapterRoutine();
    Ref<PlanetRotation> spinOf(int planetIndex) const;

    Ref<Node> curPlanetTransform;
    float observeScale = 1;
    float rotationObserveSpeed = 12;
    List<float> planetRotationSpeedOG;
    bool isClick = false;
    Ref<PlanetRotation> curPlanetRotation;
    RoutineHandle currentEnumerator;

    VQ_EXPOSE(Chapter2, solarSystem, animatorSpeedController, planetMoveTarget, sun, player, orbits, PlanetClick,
              ReticleOver, ReticleExit)
};

/// One narration at a time: the step's text on its panel, the step's clip, then the end of the step.
class NarrationController : public Component {
public:
    Ref<Chapter2> chapter2;
    Ref<AudioSource> audioSource;
    Ref<ProgressController> progressController;
    List<Ref<ContentUIPanel>> contentUIPanels;
    Ref<CanvasGroup> narrationCanvasGroup1, narrationCanvasGroup2;
    List<Shared<AudioClip>> audioClips;
    List<String> narrationText;
    List<Shared<AudioClip>> SolraMoveClip;

    void NarrationStart();
    void NarrationStartClip(int num);
    void InitNarration();
    void NarrationStop() { audioSource->stop(); }
    void AudioPlay();

private:
    Routine narrate();
    Ref<ContentUIPanel> curContentUIPanel;
    RoutineHandle currentEnumerator;

    VQ_EXPOSE(NarrationController, chapter2, audioSource, progressController, contentUIPanels, narrationCanvasGroup1,
              narrationCanvasGroup2, audioClips, narrationText, SolraMoveClip, NarrationStop)
};

/// Starts the lesson at a chosen step, for trying a step by hand.
class Test : public Component {
public:
    int chapterSelect = 0;
    bool test = false;

private:
    void wake() override { ProgressController::curChapterIndex = chapterSelect; }
    void update() override { chapterSelect = ProgressController::curChapterIndex; }

    VQ_EXPOSE(Test, chapterSelect, test)
};

}  // namespace vq::app::e151001006
