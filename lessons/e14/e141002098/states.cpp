/*
 * Drives a VR tour as a set of states, each setting the scene in its Enter and clearing it in its
 * Exit. The places share one Enter and Exit in a common base class and supply only answers: which
 * panel, which flag, which area, which clip, which pins. Entering a place sets its flag on the
 * shared models object, and other places read those flags to colour the buttons that lead there.
 * No state here clears a flag, so a button stays marked when the pupil returns. The panels,
 * canvases and timer are singletons, so whatever an Exit leaves on is still on in the next state.
 */
#include "lessons/e14/e141002098/lesson.h"

namespace vq::app::e141002098 {

namespace {

void logStep(StringView state, StringView step) { logInfo("*** [ State ] {0} : {1}", state, step); }
UI_VR_Global_Buttons& globalButtons() { return *UI_VR_Global_Buttons::Instance(); }

}  // namespace

/// Until a mode is chosen; its leaving takes the title away.
class INTRO : public State {
    void Exit() override {
        logStep("INTRO", "Exit");
        stopSound();
        hide(canvas().UI_Title);
        ui().SetActive_Canvas2D(false);
    }
    void Enter() override {
        logStep("INTRO", "Enter");
        canvas().HideNavi();
    }
};

// The one state here that calls StartVR; a place entered without passing through the lobby would
// run without that call.
class LOBBY : public State {
    void Enter() override {
        logStep("LOBBY", "Enter");
        vr().StartVR();
        ui().SetActive_CanvasVR();
        show(ui().UI_VR_Lobby);
        models().ChangeVideo();
        canvas().HideNavi();
    }
    void Exit() override {
        Timer::Instance()->Stop();
        stopSound();
        globalButtons().HideGlobalButtons();
        hide(ui().UI_VR_Lobby);
    }
};

/// The map or a place: its video, its area on the navigation bar, its panel, its narration and the red pins of the
/// places already seen.
class PlaceState : public State {
protected:
    /// A pin of the panel, by its place in `btn_gazes`, that turns red once `isVisited` holds.
    struct Tint {
        // A pointer to member, so the flag is read from the models object when the tints are
        // applied, not when the list is built.
        bool Models::* isVisited;
        // Must be a valid index into the `btn_gazes` of the same state's `panel()`, since Enter
        // uses it unchecked.
        int position;
    };

    virtual StringView name() const = 0;
    virtual TourPanel& panel() const = 0;
    // Null means that the state records no visit, as with MAP; Enter then skips the flag.
    virtual bool* visited() const { return nullptr; }
    virtual ContentsMapPos area() const = 0;
    // Empty means that nothing is narrated on entering.
    virtual String narration() const { return ""; }
    virtual List<Tint> tints() const = 0;
    virtual bool logsPopUp() const { return false; }
    // False makes Exit leave the map and its title as they are.
    virtual bool closesMap() const { return true; }
    // Runs straight after ChangeVideo, so an override acts once the change of video has been
    // requested.
    virtual void afterVideo() {}

    void Enter() override {
        logStep(name(), "Enter");
        if (bool* const flag = visited()) *flag = true;
        ui().SetActive_CanvasVR();
        globalButtons().ShowGlobalButtons();
        models().ChangeVideo();
        afterVideo();
        // Set before ShowNavi, which takes no argument to tell it the area.
        main().ContentsMapPos = area();
        canvas().ShowNavi();
        // The answer of `logsPopUp` affects only the log; the pop-up is hidden either way.
        if (logsPopUp()) logStep(name(), "HidePopUP");
        panel().HidePopUp();
        panel().ShowBt();
        // Called once and kept, because DAEWOONGJUN_OUT's override changes a flag: a second call
        // in the same Enter would return an empty clip.
        if (const String clip = narration(); !clip.empty()) narrate(clip);
        for (const Tint& tint : tints()) {
            // For example, once FOURMAN has been entered, `isFourMan` is true, and the next Enter
            // of CHUNWANGMOON colours its `btn_gazes[2]`.
            if (models().*tint.isVisited) models().SetColor_ZoomBtn(panel().btn_gazes[tint.position]);
        }
    }
    void Exit() override {
        logStep(name(), "Exit");
        stopSound();
        Timer::Instance()->Stop();
        canvas().HideNavi();
        globalButtons().HideGlobalButtons();
        if (closesMap()) hide(canvas().UI_Map_Title, ui().UI_VR_MAP);
        panel().HideBt();
        panel().HidePopUp();
    }
};

class MAP : public PlaceState {
    StringView name() const override { return "MAP"; }
    TourPanel& panel() const override { return *UI_VR_Map::Instance(); }
    ContentsMapPos area() const override { return ContentsMapPos::ALL; }
    String narration() const override { return "08"; }
    List<Tint> tints() const override { return {{&Models::isChunwangMoon, 0}}; }
    void afterVideo() override { show(canvas().UI_Map_Title); }
};

class CHUNWANGMOON : public PlaceState {
    StringView name() const override { return "CHUNWANGMOON"; }
    TourPanel& panel() const override { return *UI_VR_ChunWangMoon::Instance(); }
    bool* visited() const override { return &models().isChunwangMoon; }
    ContentsMapPos area() const override { return ContentsMapPos::CHUNWANGMOON; }
    String narration() const override { return "12"; }
    List<Tint> tints() const override { return {{&Models::isFourMan, 2}}; }
    bool logsPopUp() const override { return true; }
    bool closesMap() const override { return false; }
};

class FOURMAN : public PlaceState {
    StringView name() const override { return "FOURMAN"; }
    TourPanel& panel() const override { return *UI_VR_FourMan::Instance(); }
    bool* visited() const override { return &models().isFourMan; }
    // Shares CHUNWANGMOON's area, so moving between the two leaves the area on the bar unchanged.
    ContentsMapPos area() const override { return ContentsMapPos::CHUNWANGMOON; }
    String narration() const override { return "16"; }
    List<Tint> tints() const override { return {{&Models::isDaeWoongJun_Out, 0}}; }
};

class DAEWOONGJUN_OUT : public PlaceState {
    StringView name() const override { return "DAEWOONGJUN_OUT"; }
    TourPanel& panel() const override { return *UI_VR_DaeWoongJun_Out::Instance(); }
    bool* visited() const override { return &models().isDaeWoongJun_Out; }
    ContentsMapPos area() const override { return ContentsMapPos::DAEWOONGJUN; }
    /// Only on the first visit.
    String narration() const override {
        // A reference to the panel's own flag, so the assignment below lasts beyond this state:
        // the first call returns "17", later ones an empty string while the flag stays set.
        bool& isPlaySound = UI_VR_DaeWoongJun_Out::Instance()->isPlaySound;
        if (isPlaySound) return "";
        isPlaySound = true;
        return "17";
    }
    List<Tint> tints() const override {
        // The positions follow the panel's button order, not the order of this list: the side is 5
        // and the pagoda 4.
        return {{&Models::isDaeWoongJun_In, 3}, {&Models::isDaeWoongJun_Side, 5}, {&Models::isDaeWoongJun_Suktop, 4}};
    }
    bool logsPopUp() const override { return true; }
    bool closesMap() const override { return false; }
};

/// The inside, the side and the pagoda: each leads back to the outside.
class HallPlace : public PlaceState {
    ContentsMapPos area() const override { return ContentsMapPos::DAEWOONGJUN; }
    List<Tint> tints() const override { return {{&Models::isDaeWoongJun_Out, 0}}; }
};

class DAEWOONGJUN_IN : public HallPlace {
    StringView name() const override { return "DAEWOONGJUN_IN"; }
    TourPanel& panel() const override { return *UI_VR_DaeWoongJun_In::Instance(); }
    bool* visited() const override { return &models().isDaeWoongJun_In; }
    String narration() const override { return "21"; }
};

class DAEWOONGJUN_SIDE : public HallPlace {
    StringView name() const override { return "DAEWOONGJUN_SIDE"; }
    TourPanel& panel() const override { return *UI_VR_DaeWoongJun_Side::Instance(); }
    bool* visited() const override { return &models().isDaeWoongJun_Side; }
    // Rewinds and pauses the video that Enter has just changed to, so this place does not start it
    // playing; it also gives no narration.
    void afterVideo() override {
        models().SetVideoTime(0);
        models().PauseVideo();
    }
};

class DAEWOONGJUN_SUKTOP : public HallPlace {
    StringView name() const override { return "DAEWOONGJUN_SUKTOP"; }
    TourPanel& panel() const override { return *UI_VR_DaeWoongJun_SukTop::Instance(); }
    bool* visited() const override { return &models().isDaeWoongJun_Suktop; }
    String narration() const override { return "22"; }
};

VQ_STATES(INTRO, LOBBY, MAP, CHUNWANGMOON, FOURMAN, DAEWOONGJUN_OUT, DAEWOONGJUN_IN, DAEWOONGJUN_SIDE,
          DAEWOONGJUN_SUKTOP)

}  // namespace vq::app::e141002098
