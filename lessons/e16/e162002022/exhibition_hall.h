#pragma once

#include "common/vr/aim_controller.h"

namespace vq::app::e162002022 {

/// The gaze aim of the quiz room, whose answer buttons are plain `clickctrl`s.
class CustomAimController : public AimController {
public:
    CustomAimController() { firesClickctrl = true; }

    VQ_EXPOSE(CustomAimController)
};

/// The hall's panels, narration and six films with their bars, play and pause buttons and jumps.
class mediactrl : public Component {
public:
    static constexpr int films = 6;

    Ref<Node> textGroup;
    Ref<CanvasGroup> textcanvasGroup;
    Ref<Text> text;
    Ref<Node> photoGroup;
    Ref<CanvasGroup> photocanvasGroup;
    Ref<Node> phototextGroup;
    Ref<CanvasGroup> phototextcanvasGroup;
    Ref<Node> quizGroup;
    Ref<CanvasGroup> quizcanvasGroup;
    Ref<Node> quizExplain;
    Ref<Node> rightbtn, leftbtn;
    Ref<Text> maintext;
    List<String> explain;
    Ref<Text> quiztext;
    List<String> quiz;
    Ref<Text> sportext, economytext, culturetext, familytext;
    List<String> explainsports, explaineconomy, explainculture, explainfamily;
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource;
    int videocount = 0;  ///< the current film
    List<Ref<VideoPlayer>> video;
    List<Ref<Collider>> colliders;  ///< under the quiz panel
    List<Ref<Node>> pausebtn, playbtn;
    List<Ref<Image>> tvbar;                              ///< the films' bars, by fill
    List<bool> istv = List<bool>::filled(films, false);  ///< the bar runs
    List<float> waitTime;                                ///< seconds for a full bar
    /// Jump requests of each film, to 20, 40, 60 and 80 per cent.
    List<bool> is1972 = List<bool>::filled(4, false), isUN = List<bool>::filled(4, false),
               is1991 = List<bool>::filled(4, false), is2000 = List<bool>::filled(4, false),
               is2007 = List<bool>::filled(4, false), is2018 = List<bool>::filled(4, false);
    List<bool> isvideoplay = List<bool>::filled(films, false);  ///< the toggle's playing flag

    void showtextcanvas() { showPanel(textcanvasGroup); }
    void hidetextcanvas() { hidePanel(textcanvasGroup); }
    void showphotocanvas() { showPanel(photocanvasGroup); }
    void hidephotocanvas() { hidePanel(photocanvasGroup); }
    void showphototextcanvas() { showPanel(phototextcanvasGroup); }
    void hidephototextcanvas() { hidePanel(phototextcanvasGroup); }
    void showquizcanvas();
    void hidequizcanvas();
    void colliderOn() { switchColliders(true); }
    void colliderOff() { switchColliders(false); }
    void questiontext(String line) { quiztext->setText(line); }
    void explaintext(String line) { maintext->setText(line); }
    void sporttext(String line) { sportext->setText(line); }
    void economiestext(String line) { economytext->setText(line); }
    void culturestext(String line) { culturetext->setText(line); }
    void familestext(String line) { familytext->setText(line); }
    void audioplay(int n);
    void audiostop() { audiosource->stop(); }
    void videoplay() { run(playCo()); }
    void videopause() { run(pauseCo()); }
    void videostop() { run(stopCo()); }
    void videoreplay() { run(replayCo()); }
    void playandstop();
    void playandstop2();
    void go10sec() { requestJump(0); }
    void go20sec() { requestJump(1); }
    void go30sec() { requestJump(2); }
    void go40sec() { requestJump(3); }
    void reset2();
    void reset() {}

    List<bool>& jumpsOf(int film);
    /// The first film that plays, or -1.
    int playingFilm() const;

private:
    void wake() override;
    void start() override;
    void update() override;
    void showPanel(Ref<CanvasGroup> group);
    void hidePanel(Ref<CanvasGroup> group);
    void switchColliders(bool on);
    void requestJump(int j);
    void markPlaying();
    Routine playCo();
    Routine pauseCo();
    Routine stopCo();
    Routine replayCo();
    Routine jumpCo(int film);

    VQ_EXPOSE(mediactrl, textGroup, textcanvasGroup, text, photoGroup, photocanvasGroup, phototextGroup,
              phototextcanvasGroup, quizGroup, quizcanvasGroup, quizExplain, rightbtn, leftbtn, maintext, explain,
              quiztext, quiz, sportext, economytext, culturetext, familytext, explainsports, explaineconomy,
              explainculture, explainfamily, audioclip, audiosource, videocount, video, pausebtn, playbtn, tvbar,
              waitTime, showtextcanvas, hidetextcanvas, showphotocanvas, hidephotocanvas, showphototextcanvas,
              hidephototextcanvas, showquizcanvas, hidequizcanvas, colliderOn, colliderOff, questiontext, explaintext,
              sporttext, economiestext, culturestext, familestext, audioplay, audiostop, videoplay, videopause,
              videostop, videoreplay, playandstop, playandstop2, go10sec, go20sec, go30sec, go40sec, reset2, reset)
};

/// Closes a film's bar when the film reaches its end mark, and empties it back at the start.
class videoctrl : public Component {
public:
    Ref<mediactrl> audioctrl;

private:
    void update() override;

    VQ_EXPOSE(videoctrl, audioctrl)
};

/// A sign of the entrance that shows its children only while the pupil stands within `within` metres of one of
/// `places`, measured along the floor: grown to read from the halls' entrances, the welcome board stood behind the
/// booths' names from a booth down the row.
class ShownFromPlaces : public Component {
public:
    List<Ref<Node>> places;
    float within = 1;

private:
    void lateUpdate() override;

    VQ_EXPOSE(ShownFromPlaces, places, within)
};

/// The walk through the hall: the entrance, the film hall and its six booths, the photo hall and its four booths, the
/// way back to the start and the quiz room.
class playerctrl : public Component {
public:
    Ref<mediactrl> mediasc;
    Ref<Node> caldercam;  ///< carries both gaze aims, the quiz room's on a child
    List<Ref<Node>> videobar;
    Ref<Node> intropoint;
    List<Ref<Node>> intropoints;  ///< the film hall's, the photo hall's and the quiz room's
    Ref<Node> tvpoint;
    List<Ref<Node>> tvpoints;
    Ref<Node> photopoint;
    List<Ref<Node>> photopoints;
    List<Ref<Node>> movepoints;  ///< the fourteen places the pupil is carried to
    List<Ref<Node>> clickphoto;  ///< the photo sets, one photo shown at a time
    Ref<Node> PhotoUI;
    List<Ref<Node>> clickphotoUI;  ///< per set: its caption, the next arrow, the previous arrow
    Ref<Node> gotofirst;
    Ref<Node> gotofirstbtn;
    Ref<Node> startbtn;
    int btnnum = 0, btnnum2 = 0, btnnum3 = 0, btnnum4 = 0;  ///< the photo shown of each set
    Ref<Node> number1, number2, number3, number4;           ///< the answer buttons
    Ref<Node> quizbackground;
    List<Ref<Node>> quiznumimage;
    List<Ref<Node>> quiz1, quiz2, quiz3, quiz4;  ///< the options of each question
    int quiznum = 0;
    int quizsound = 24;  ///< the narration of the current question
    bool filmHallSeen = false, photoHallSeen = false;

    void entrance();
    void intro1();
    void intro2();
    void goFirst();
    void joint1972() { filmBooth(0); }
    void un1991() { filmBooth(1); }
    void agreement1992() { filmBooth(2); }
    void summit2000() { filmBooth(3); }
    void summit2007() { filmBooth(4); }
    void summit2018() { filmBooth(5); }
    void sports() { photoBooth(0); }
    void economy() { photoBooth(1); }
    void culture() { photoBooth(2); }
    void family() { photoBooth(3); }
    void sportsNextbtn() { pageNext(0); }
    void sportsBeforebtn() { pageBefore(0); }
    void economyNextbtn() { pageNext(1); }
    void economyBeforebtn() { pageBefore(1); }
    void cultureNextbtn() { pageNext(2); }
    void cultureBeforebtn() { pageBefore(2); }
    void familyNextbtn();
    void familyBeforebtn();
    void pointOff() { hide(tvpoint, photopoint); }
    void videopointOn() { show(tvpoints); }
    void photopointOn() { show(photopoints); }
    void videobarOff();
    void photouihide();
    void photocanvasOn();
    void photocanvasclose();
    void photoreset();
    void startbtnon() { startbtn->show(); }
    void startbtncolOn() { logInfo("contentsstart"); }
    void quiz();
    void quizNextbtn();
    void quizBeforebtn();
    void num1Answer() { answer(1); }
    void num2Answer() { answer(2); }
    void num3Answer() { answer(3); }
    void num4Answer() { answer(4); }
    void explainclose() { mediasc->quizExplain->hide(); }
    void quiznumcheck();
    void quizallclose();
    void collOn() { answerColliders(true); }
    void collOff() { answerColliders(false); }

    int& counterOf(int set);

private:
    void wake() override;
    void teleport(int destination);
    void sharedAim(bool on);
    void filmBooth(int film);
    void photoBooth(int set);
    void pageNext(int set);
    void pageBefore(int set);
    void setCaption(int set, int photo);
    void answer(int button);
    void answerColliders(bool on);
    void showQuestion();
    Routine entranceCo();
    /// A hall's welcome: its first clip, then its caption with the next clip, then its booth points.
    Routine hallIntroCo(int firstClip, float captionWait, String caption, float pointsWait, Ref<Node> points);
    Routine filmBoothCo(int film);
    Routine photoBoothCo(int set);
    Routine invitationCo();
    Routine quizCo();
    Routine questionCo();
    Routine rightCo();
    Routine wrongCo();

    VQ_EXPOSE(playerctrl, mediasc, caldercam, videobar, intropoint, intropoints, tvpoint, tvpoints, photopoint,
              photopoints, movepoints, clickphoto, PhotoUI, clickphotoUI, gotofirst, gotofirstbtn, startbtn, number1,
              number2, number3, number4, quizbackground, quiznumimage, quiz1, quiz2, quiz3, quiz4, entrance, intro1,
              intro2, goFirst, joint1972, un1991, agreement1992, summit2000, summit2007, summit2018, sports, economy,
              culture, family, sportsNextbtn, sportsBeforebtn, economyNextbtn, economyBeforebtn, cultureNextbtn,
              cultureBeforebtn, familyNextbtn, familyBeforebtn, pointOff, videopointOn, photopointOn, videobarOff,
              photouihide, photocanvasOn, photocanvasclose, photoreset, startbtnon, startbtncolOn, quiz, quizNextbtn,
              quizBeforebtn, num1Answer, num2Answer, num3Answer, num4Answer, explainclose, quiznumcheck, quizallclose,
              collOn, collOff)
};

}  // namespace vq::app::e162002022
