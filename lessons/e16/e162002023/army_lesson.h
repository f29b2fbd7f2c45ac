#pragma once

#include "common/media/media_download_manager.h"
#include "common/ui/panel_fade.h"
#include "common/vr/player_controller.h"

namespace vq::app::e162002023 {

/// The peacekeeping-units lesson: an intro conversation, a world map with the two units, and at each unit's base two
/// narrated activities with a film each.
class armyctrl : public Component {
public:
    Ref<Node> blacksky;
    Ref<Node> textGroup;
    Ref<CanvasGroup> textcanvasGroup;  ///< taken from `textGroup` when the scene leaves it out
    Ref<Text> text;
    Ref<CanvasGroup> mainexcanvasGroup;
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource;
    Ref<AudioSource> homieff, homieff2;
    int videocount = 0;
    List<Ref<VideoPlayer>> video;  ///< the first four play the films
    int pagenum = 0;               ///< 0 map, 1 and 4 the bases, 2 3 5 6 their activities
    Ref<Node> map;
    List<Ref<Node>> points;
    Ref<Node> model;
    List<Ref<Node>> movepoints;
    List<Ref<Node>> soldiers;
    Ref<Camera> vucam;
    Ref<Node> introani;
    List<Ref<Node>> btns;
    Ref<Node> previousbtn, Homebtn, replaybtn, closebtn;
    List<Ref<Node>> screens;
    List<Ref<Animator>> soldierani;
    List<Ref<Animator>> mantalkani, womantalkani;
    Ref<Node> mapDong, mapHan, mapDong2;
    Ref<Node> screen;
    Ref<Node> UNcar1, wheel, wheel2;
    Ref<Node> UNcar2;
    Ref<Node> player;
    List<Ref<Node>> videoexit{{}, {}, {}, {}};
    Ref<Node> uncarvideobtn, uncarvideoplane;
    Shared<AudioClip> UNcaraudio;
    Ref<AudioSource> audiosourceUN;
    bool isuncarsound = true;
    bool iswheel = false;

    void starts() { run(introCo()); }
    void anireplay();
    void aniclose();
    void Dongmyeong();
    void Hanbit();
    void Dongmyeong_watch();
    void Dongmyeong_Taekwondo();
    void Hanbit_manage();
    void Hanbit_farm();
    void video_1() { startFilm(1); }
    void video_2() { startFilm(2); }
    void closevideo();
    void previouspage();
    void previousUNcar();
    void intro();
    void videopause() { run(videopauseCo()); }
    void videostop() { run(videostopCo()); }
    void mediastop();
    void mapOn();
    void mapOff();
    void sky();
    void audioplay(int index) { run(audioplayCo(index)); }
    void audioplayUNcar() { run(audioplayUNcarCo()); }
    void audiostop() { audiosource->stop(); }
    void audiostopUNcar() { audiosourceUN->stop(); }
    void showtextcanvas() { showPanelIfHidden(textcanvasGroup); }
    void hidetextcanvas() { hidePanelIfShown(textcanvasGroup); }
    void showmainexcanvas() { showPanelIfHidden(mainexcanvasGroup); }
    /// Also while it is still fading in, as when the pupil taps a base at once: it would stay over the base's buttons.
    void hidemainexcanvas() {
        if (mainexcanvasGroup) fadePanel(*mainexcanvasGroup, false);
    }
    void allbtnOff() { hide(btns); }
    void dongsoldier() { showOnly(soldiers, 1); }
    void hansoldier();
    void anireset() {}

private:
    void wake() override;
    void start() override;
    void update() override;

    /// Through the shared player mover, with a completion that only leaves a trace.
    void teleport(int point, const char* trace);
    Routine teleportOnceStill(int point, const char* trace);
    /// At once, or once the teleport under way has ended.
    void teleportWhenStill(int point, const char* trace);
    /// The camera clears to a plain colour behind the black backdrop.
    void darken();
    void enterBase(bool dongmyeong);
    void beginActivity(int page, int point, const char* trace, Routine steps);
    void startFilm(int button);
    void playFilm(int film);
    void filmEnded(int film);
    void resetCars();
    void detachPlayer() { player->setParent({}); }

    Routine introCo();
    Routine mapCo();
    /// Turns the view back to the map once the pupil stands before it, where a turn could leave only the dark.
    Routine faceTheMap();
    Routine baseCo(int clip, int first);
    Routine watchCo();
    Routine taekwondoCo();
    Routine manageCo();
    Routine farmCo();
    Routine firstFilmEndCo();
    Routine stopCo();
    Routine audioplayCo(int index);
    Routine audioplayUNcarCo();
    Routine videopauseCo();
    Routine videostopCo();
    /// Plays narration `index` and waits until its source falls silent.
    Routine narrate(int index);

    VQ_EXPOSE(armyctrl, blacksky, textGroup, textcanvasGroup, text, mainexcanvasGroup, audioclip, audiosource, homieff,
              homieff2, video, map, points, model, movepoints, soldiers, vucam, introani, btns, previousbtn, Homebtn,
              replaybtn, closebtn, screens, soldierani, mantalkani, womantalkani, mapDong, mapHan, mapDong2, screen,
              UNcar1, wheel, wheel2, UNcar2, player, videoexit, uncarvideobtn, uncarvideoplane, UNcaraudio,
              audiosourceUN, isuncarsound, starts, anireplay, aniclose, Dongmyeong, Hanbit, Dongmyeong_watch,
              Dongmyeong_Taekwondo, Hanbit_manage, Hanbit_farm, video_1, video_2, closevideo, previouspage,
              previousUNcar, intro, videopause, videostop, mediastop, mapOn, mapOff, sky, audioplay, audioplayUNcar,
              audiostop, audiostopUNcar, showtextcanvas, hidetextcanvas, showmainexcanvas, hidemainexcanvas, allbtnOff,
              dongsoldier, hansoldier, anireset)
};

}  // namespace vq::app::e162002023
