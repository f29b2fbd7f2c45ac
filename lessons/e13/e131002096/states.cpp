/*
 * Defines the lesson's states, each of which shows its screens on Enter and takes them down on
 * Exit. The usual path runs from the intro through the lobby to the map, then into a place and
 * back, until all missions are recorded and the completion state takes over. Delayed steps go
 * through timers and narration callbacks, so the Exit methods after the intro stop both timer and
 * sound to keep late steps out of the next state. MAP and MISSION_COMPLETED can each redirect to
 * the other, with IsContentsEnd deciding which one stays.
 */
#include "lessons/e13/e131002096/lesson.h"

namespace vq::app::e131002096 {

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }
void stopTimer() { Timer::Instance()->Stop(); }
void logStep(StringView state, StringView step) { logInfo("*** [ {0} ] {1}", state, step); }

}  // namespace

class INTRO : public State {
    void Enter() override { logStep("INTRO", "Enter"); }
    void Exit() override {
        logStep("INTRO", "Exit");
        stopSound();
        hide(canvas().UI_Title);
        // The 2D canvas goes away here, and LOBBY then starts VR and switches on the VR canvas.
        ui().SetActive_Canvas2D(false);
    }
};

class LOBBY : public State {
    void Enter() override {
        logStep("LOBBY", "Enter");
        vr().StartVR();
        ui().SetActive_CanvasVR();
        // Gaze stays hidden while the clouds part, and Exit shows it again for the screens that
        // follow.
        hide(UI_VR_Lobby::Instance()->Gaze);
        UI_VR_Lobby::Instance()->ShowCloud();
        hideGlobalButtons();
    }
    void Exit() override {
        logStep("LOBBY", "Exit");
        show(UI_VR_Lobby::Instance()->Gaze);
        stopTimer();
        stopSound();
    }
};

class MAP : public State {
    void Enter() override {
        logStep("MAP", "Enter");
        // Catches a user who returns to the map with the last item still open, when every mission
        // is recorded but closing never led on to the completion screen. After the contents have
        // ended the check fails, so the map can be visited freely.
        if (!main().IsContentsEnd && main().IsCompletedContentsMissionAll()) return changeState(CS::MISSION_COMPLETED);
        main().ContentsMapPos = ContentsMapPos::ALL;
        show(canvas().UI_Map_Title, ui().UI_VR_MAP);
        showGlobalButtons();
        models().ChangeVideo();
        // Read now and captured, because the value is needed a second later inside the timer.
        const bool fromLobby = Machine()->LastState() == CS::LOBBY;
        startTimer(1, [fromLobby] {
            const auto showMap = [] {
                canvas().ShowNavi();
                UI_VR_Map::Instance()->ShowZoomButtons();
            };
            // Coming from the lobby, narration "011" plays first and the pins and zoom buttons
            // follow it. From any other state they appear as soon as the second is over.
            fromLobby ? narrate("011", showMap) : showMap();
        });
    }
    void Exit() override {
        logStep("MAP", "Exit");
        stopSound();
        stopTimer();
        canvas().HideNavi();
        UI_VR_Map::Instance()->HideZoomButtons();
        hideGlobalButtons();
        hide(canvas().UI_Map_Title, ui().UI_VR_MAP);
    }
};

/// A place screen with its items: the navigation map, the video, and the zoom buttons after a while.
class PlaceState : public State {
protected:
    // A subclass must supply its log name, screen node and button screen. It may also change how
    // long the buttons wait and what happens once the wait is over.
    virtual StringView name() const = 0;
    virtual Ref<Node> screen() const = 0;
    virtual GazeScreen& buttons() const = 0;
    virtual float delay() const { return 1; }
    virtual void whenReady() { buttons().ShowZoomButtons(); }

    void Enter() override {
        logStep(name(), "Enter");
        canvas().ShowNavi();
        show(screen(), ui().UI_VR_Descriptions);
        // The description container was just shown, so its pages are hidden until an item is
        // picked.
        UI_VR_Descriptions::Instance()->HideDescription();
        showGlobalButtons();
        models().ChangeVideo();
        // The callback uses this state object; Exit stops the timer before hiding the buttons, so
        // leaving early does not bring them back.
        startTimer(delay(), [this] { whenReady(); });
    }
    void Exit() override {
        logStep(name(), "Exit");
        stopTimer();
        stopSound();
        canvas().HideNavi();
        buttons().HideZoomButtons();
        UI_VR_Descriptions::Instance()->HideDescription();
        hideGlobalButtons();
        hide(screen(), ui().UI_VR_Descriptions);
    }
};

class PLAY_OJH : public PlaceState {
    StringView name() const override { return "PLAY_OJH"; }
    Ref<Node> screen() const override { return ui().UI_VR_PLAY_OJH; }
    GazeScreen& buttons() const override { return *UI_VR_PLAY_OJH::Instance(); }
};

class MAP_CCD_ULVO : public PlaceState {
    StringView name() const override { return "MAP_CCD_ULVO"; }
    Ref<Node> screen() const override { return ui().UI_VR_MAP_CCD_ULVO; }
    GazeScreen& buttons() const override { return *UI_VR_MAP_CCD_ULVO::Instance(); }
    // The video runs for 2.5 seconds and is then paused by whenReady, so the zoom buttons appear
    // over a still picture.
    float delay() const override { return 2.5f; }
    void whenReady() override {
        models().PauseVideo();
        buttons().ShowZoomButtons();
    }
};

class PLAY_MORRAT : public PlaceState {
    StringView name() const override { return "PLAY_MORRAT"; }
    Ref<Node> screen() const override { return ui().UI_VR_PLAY_MORRAT; }
    GazeScreen& buttons() const override { return *UI_VR_PLAY_MORRAT::Instance(); }
};

// Stands apart from PlaceState because it also manages the CCD title and speaks a narration once
// the buttons are up.
class PLAY_CCD : public State {
    void Enter() override {
        logStep("PLAY_CCD", "Enter");
        canvas().ShowNavi();
        show(ui().UI_VR_PLAY_CCD, ui().UI_VR_Descriptions, canvas().UI_Ccd_Title);
        showGlobalButtons();
        models().ChangeVideo();
        startTimer(1, [] {
            UI_VR_PLAY_CCD::Instance()->ShowZoomButtons();
            narrate("018");
        });
    }
    void Exit() override {
        logStep("PLAY_CCD", "Exit");
        stopTimer();
        stopSound();
        hide(canvas().UI_Ccd_Title);
        canvas().HideNavi();
        UI_VR_PLAY_CCD::Instance()->HideZoomButtons();
        hideGlobalButtons();
        hide(ui().UI_VR_PLAY_CCD, ui().UI_VR_Descriptions);
    }
};

class MISSION_COMPLETED : public State {
    void Enter() override {
        logStep("MISSION_COMPLETED", "Enter");
        // A second visit goes straight to the map, so the completion sequence is played once. MAP
        // does not send the user back here, since its own redirect requires that the contents have
        // not ended.
        if (main().IsContentsEnd) return changeState(CS::MAP);
        main().SetContentsEnd();
        canvas().HideNavi();
        models().ChangeVideo();
        // The steps are nested so that each waits for the one before: the completion sound, one
        // second, the screen with its buttons, half a second, then the closing narration.
        narrate("Sound_EF_Complete", [] {
            startTimer(1, [] {
                show(ui().UI_VR_MISSION_COMPLETED, canvas().UI_Money_Image_Source);
                showGlobalButtons();
                startTimer(0.5f, [] { narrate("ojh_mission_completed"); });
            });
        });
    }
    void Exit() override {
        logStep("MISSION_COMPLETED", "Exit");
        hide(ui().UI_VR_MISSION_COMPLETED, canvas().UI_Money_Image_Source);
        hideGlobalButtons();
        stopTimer();
        stopSound();
    }
};

// The run from LOBBY to PLAY_MORRAT matches the screen list in UIControl::SetActive_CanvasVR, so a
// state added or moved within it needs the same change there.
VQ_STATES(INTRO, LOBBY, MAP, PLAY_OJH, MAP_CCD_ULVO, PLAY_CCD, PLAY_MORRAT, MISSION_COMPLETED)

}  // namespace vq::app::e131002096
