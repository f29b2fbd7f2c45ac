#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

enum class AnimationType { Zoom, Outline, Slide_Left, Slide_Right, Slide_Up, Slide_Down, ColorFade };

/// Shows and hides UI with an animation. A new fade ends the running one, whose end event then never comes.
class QuorraFadeCtrl : public Component {
public:
    Nodes targets;           ///< scaled, resized or moved
    Nodes fadeColorTargets;  ///< their images and texts turn white, and fade
    Ref<Node> dimPanel;      ///< optional; switched if `isAutoSetDim`
    Ref<Image> mask;         ///< optional; enabled from a fade-in to the next fade-out
    AnimationType animationType = AnimationType::Zoom;
    bool isInitState = true;  ///< a fade-in first puts the targets in their start state
    bool isAutoSetDim = false;
    bool isAutoFadeColorFade = false;                      ///< fades the colours along with any animation
    float m_fInTime = 0.25f, m_fOutTime = 0.25f;           ///< seconds
    float fadeIn_delayTime = 0.3f, fadeOut_delayTime = 0;  ///< seconds, real time
    float gapValue = 0;                                    ///< how much larger the outline starts
    bool isPermit_SetActiveTargets = false;                ///< shows and hides the targets
    bool isDisableInit = false;                            ///< disabling it calls `Init`
    Event<> fadeInStartEvent, fadeInEndEvent, fadeOutStartEvent, fadeOutEndEvent;

    /// All are ignored while its node is inactive.
    void Fade_In() { Fade_InOver(m_fInTime); }
    void Fade_Out() { Fade_OutOver(m_fOutTime); }
    void Fade_InOver(float fInTime) { request(true, fInTime); }
    void Fade_OutOver(float fOutTime) { request(false, fOutTime); }
    void Fade_InByIndex(int index) {
        animationType = TypeByIndex(index);
        Fade_In();
    }
    void Fade_OutByIndex(int index) {
        animationType = TypeByIndex(index);
        Fade_Out();
    }
    static AnimationType TypeByIndex(int index) {
        return index >= 1 && index <= 5 ? AnimationType(index) : AnimationType::Zoom;
    }

    /// Hides the targets, at scale 1.
    void Init();
    void SetInit_FadeIn();
    void SetInit_FadeOut();
    Routine DimSetAtive(bool value);

private:
    void wake() override;
    void onDisable() override {
        if (isDisableInit) Init();
    }
    void request(bool fadesIn, float duration);
    Routine beginAfterDelay(bool fadesIn, float duration);
    Routine drive(bool fadesIn, float duration);
    void stepTarget(Node& target, bool fadesIn, float share) const;
    void setAlpha(float alpha) const;
    /// Where a slide-out ends; a slide-in comes from the opposite edge.
    Vec3 exitPoint() const;

    RoutineHandle isPlayCoroutine;

    VQ_EXPOSE(QuorraFadeCtrl, targets, fadeColorTargets, dimPanel, mask, animationType, isInitState, isAutoSetDim,
              isAutoFadeColorFade, m_fInTime, m_fOutTime, fadeIn_delayTime, fadeOut_delayTime, gapValue,
              isPermit_SetActiveTargets, isDisableInit, fadeInStartEvent, fadeInEndEvent, fadeOutStartEvent,
              fadeOutEndEvent, Fade_In, Fade_Out, Fade_InOver, Fade_OutOver, Fade_InByIndex, Fade_OutByIndex, Init,
              SetInit_FadeIn, SetInit_FadeOut, DimSetAtive)
};

/// Pages that slide by their own `QuorraFadeCtrl`s, each with a narration that plays on its first showing.
class PageManager : public Component {
public:
    Nodes values;  ///< the pages
    Ref<Button> leftButton, rightButton;
    List<Shared<AudioClip>> clips;
    Ref<AudioSource> audioSource;
    int currentPage = 0;

    const Nodes& Values() const { return values; }
    /// Also lets every narration play again.
    void SetValues(Nodes pages) {
        aleayPlaySounds.clear();
        values = std::move(pages);
    }
    void SetButtonEvent();
    void SetPage(int targetPage);

private:
    void start() override { SetButtonEvent(); }
    void turn(int direction);
    Routine RunSetPage(int targetPage);
    void RunSetClip(int targetPage);

    List<int> aleayPlaySounds;  // the pages whose narration has played

    VQ_EXPOSE(PageManager, values, leftButton, rightButton, clips, audioSource, SetButtonEvent, SetPage)
};

/// One set of pages for a `PageManager`.
class PageObjectPool : public Component {
public:
    Nodes pages;
    List<Shared<AudioClip>> audioClip;
    Ref<PageManager> pageManager;

    void SetPages() {
        pageManager->clips = audioClip;
        pageManager->SetValues(pages);
        pageManager->SetPage(0);
    }

    VQ_EXPOSE(PageObjectPool, pages, audioClip, pageManager, SetPages)
};

}  // namespace vq::app::marker_kit
