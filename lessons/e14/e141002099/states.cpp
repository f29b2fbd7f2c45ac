#include "lessons/e14/e141002099/lesson.h"

namespace vq::app::e141002099 {

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }
void stopTimer() { Timer::Instance()->Stop(); }
void logStep(StringView state, StringView step) { logInfo("*** [ State ] {0} : {1}", state, step); }
UI_VR_Descriptions& pages() { return *UI_VR_Descriptions::Instance(); }

}  // namespace

class INTRO : public State {
    void Enter() override { logStep("INTRO", "Enter"); }
    void Exit() override {
        logStep("INTRO", "Exit");
        stopSound();
        hide(canvas().UI_Title);
        ui().SetActive_Canvas2D(false);
    }
};

/// A state in the 360 view. Leaving it stops the timer and the narration, so that nothing pending from it runs in
/// the next one, and takes away the navigation map and the global buttons.
class ViewState : public State {
protected:
    virtual void enter() = 0;
    virtual void leave() {}

private:
    void Enter() final {
        logStep(shortTypeName(typeid(*this)), "Enter");
        enter();
    }
    void Exit() final {
        logStep(shortTypeName(typeid(*this)), "Exit");
        stopTimer();
        stopSound();
        canvas().HideNavi();
        hideGlobalButtons();
        leave();
    }
};

class LOBBY : public ViewState {
    void enter() override {
        vr().StartVR();
        ui().SetActive_CanvasVR();
        hideGlobalButtons();
        hide(UI_VR_Lobby::Instance()->Gaze);
        UI_VR_Lobby::Instance()->ShowCloud();
    }
    void leave() override { show(UI_VR_Lobby::Instance()->Gaze); }
};

class MAP : public ViewState {
    void enter() override {
        if (!main().IsContentsEnd && main().IsCompletedContentsMissionAll()) return changeState(CS::MISSION_COMPLETED);
        main().ContentsMapPos = ContentsMapPos::ALL;
        show(canvas().UI_Map_Title, ui().UI_VR_MAP, ui().UI_VR_Descriptions);
        showGlobalButtons();
        models().ChangeVideo(false);
        // From the lobby the map's narration comes before its pins.
        startTimer(1, [fromLobby = Machine()->LastState() == CS::LOBBY] {
            models().PauseVideo();
            fromLobby ? narrate("10", showPins) : showPins();
        });
    }
    void leave() override {
        UI_VR_Map::Instance()->HideZoomButtons();
        hide(canvas().UI_Map_Title, ui().UI_VR_MAP);
    }
    static void showPins() {
        canvas().ShowNavi();
        UI_VR_Map::Instance()->ShowZoomButtons();
    }
};

/// A stop: its video, its pin on the navigation map, and its zoom buttons a moment later. The video then stands
/// still while the pupil reads, except at Hyun, where it runs on, and at Ahng, where it never runs.
class StopState : public ViewState {
    void enter() override {
        const bool runsOn = currentState() == CS::PLAY_HYUN, neverRuns = currentState() == CS::PLAY_AHNG;
        canvas().ShowNavi();
        showGlobalButtons();
        models().ChangeVideo(neverRuns);
        startTimer(neverRuns ? 0.5f : 1, [stands = !runsOn && !neverRuns] {
            if (stands) models().PauseVideo();
            pages().ShowZoomButton();
        });
    }
    void leave() override {
        pages().HideZoomButton();
        pages().HideDescription();
    }
};

class PLAY_RINDO : public StopState {};
class PLAY_GAN : public StopState {};
class PLAY_CHUK : public StopState {};
class PLAY_SOO : public StopState {};
class PLAY_HYUN : public StopState {};
class PLAY_ILSUNG : public StopState {};
class PLAY_HON : public StopState {};
class PLAY_AHNG : public StopState {};

class MISSION_COMPLETED : public ViewState {
    void enter() override {
        if (main().IsContentsEnd) return changeState(CS::MAP);
        main().SetContentsEnd();
        canvas().HideNavi();
        models().ChangeVideo(false);
        narrate("Sound_EF_Complete", [] {
            startTimer(1, [] {
                show(ui().UI_VR_MISSION_COMPLETED);
                showGlobalButtons();
                // The way back to the map comes up where the sight that chose it may still rest: the ring waits
                // until the sight has left it, or the completion would be gone before the pupil looked up.
                if (const Ref<video_lobby::VR_GazeControl> ring = vr().gazeControl) {
                    ring->Currentgaze = UI_VR_Global_Buttons::Instance()->Btn_GoFirst;
                }
                startTimer(0.5f, [] { narrate("32"); });
            });
        });
    }
    void leave() override {
        hide(ui().UI_VR_MISSION_COMPLETED);
        pages().HideDescription();
    }
};

VQ_STATES(INTRO, LOBBY, MAP, PLAY_RINDO, PLAY_GAN, PLAY_CHUK, PLAY_SOO, PLAY_HYUN, PLAY_ILSUNG, PLAY_HON, PLAY_AHNG,
          MISSION_COMPLETED)

}  // namespace vq::app::e141002099
