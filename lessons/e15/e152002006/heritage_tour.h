#pragma once

#include "common/vr/aim_controller.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e152002006 {

class Audioctrl;
class vandrelctrl2;
class maitreyactrl;

/// Shows a panel through its canvas group in 0.2 s, only from alpha 0; hides it only from alpha 1.
void fadePanelIn(const Ref<CanvasGroup>& group);
void fadePanelOut(const Ref<CanvasGroup>& group);
/// Restarts or rewinds the tween animations of a node, with their delays; toggles the pause of its tweens.
void restartTweens(const Ref<Node>& node);
void rewindTweens(const Ref<Node>& node);
void toggleTweens(const Ref<Node>& node);
/// Switches an outline and the collider of its object.
void switchOutline(const Ref<Outline>& outline, bool on);

/// The player rig and the hub of both tours: teleports behind a black fade, the narration panel, the site points,
/// artifacts and outlines, and the marks of what the pupil has viewed.
class Playerctrl : public SingletonBase<Playerctrl> {
public:
    Ref<Node> playerGroup;  ///< child 0 the short caption, child 1 the long one
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> text, text2;
    Ref<Node> playerGroup3;  ///< the tomb video panel
    Ref<CanvasGroup> canvasGroup3;
    Ref<Node> playerGroup5;  ///< the pagoda video panel
    Ref<CanvasGroup> canvasGroup5;
    bool isMove = false, ableFade = true;
    Callback<> OnCompleteCallBack;
    Ref<Image> image;  ///< the fade
    float fadeDuration = 0.5f;
    List<Ref<Node>> points;  ///< 0 the tomb's site point, 11 the pagoda's; 1 and 2 markers of the tomb
    Ref<Node> movepointpar, objectpar;
    List<Ref<Node>> movepoints, objs;  ///< the children of those, in order
    List<Ref<Node>> maitayaobj;
    Ref<Node> table;  ///< the turntable; child 0 holds the three pagoda models
    List<Ref<Node>> point4, miobjs;
    Map<int, bool> checkdic;
    List<Ref<Node>> btnobj_name;
    List<Ref<Outline>> outlines;
    int checkcount = 0, click = 0;
    List<Ref<Collider>> colliders;
    Ref<vandrelctrl2> vandrelctrl2;
    Ref<maitreyactrl> maitrayactrl;
    Ref<Audioctrl> audioctrl;
    bool outlineOn = false, isoutline10 = false;

    void CharacterTeleport(Callback<> callback, Ref<Node> pos);
    void FadeIn(Ref<Node> pos);
    void FadeOut();
    void textcanvasfadein() { fadePanelIn(canvasGroup); }
    void textcanvasfadeout() { fadePanelOut(canvasGroup); }
    void collideron();
    void collideroff();
    void rot();
    void rotstop();
    void pointappear() { switchOutlines(0, 4, true); }
    void pointdisappear() { switchOutlines(0, 4, false); }
    void point2appear() { switchOutlines(5, 7, true); }
    void point2disappear() { switchOutlines(5, 7, false); }
    void point0disappear() { hide(points[0], points[11]); }
    void clicks();
    void clickreset();
    void clickcheckvandrel();
    void originpos();
    /// Moves to a viewpoint, logging the stage once the view is clear.
    void teleport(int viewpoint, const String& arrived);
    void switchOutlines(int first, int last, bool on);
    /// Sets the short caption and shows the panel.
    void say(const String& caption);

private:
    void wake() override;
    void start() override;
    Routine _originpos();

    VQ_EXPOSE(Playerctrl, playerGroup, canvasGroup, text, text2, playerGroup3, canvasGroup3, playerGroup5, canvasGroup5,
              image, fadeDuration, points, movepointpar, objectpar, maitayaobj, table, point4, miobjs, outlines,
              vandrelctrl2, maitrayactrl, audioctrl, textcanvasfadein, textcanvasfadeout, collideron, collideroff, rot,
              rotstop, pointappear, pointdisappear, point2appear, point2disappear, point0disappear, clicks, clickreset,
              clickcheckvandrel, originpos)
};

/// The narration clips through one source, and the two videos with their panels: progress bars, play and pause, and
/// chapters at whole tens of seconds.
class Audioctrl : public Component {
public:
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource;
    int videocount = 0;  ///< 0 the tomb's video, 1 the pagoda's
    List<Ref<VideoPlayer>> video;
    Ref<Node> gotofirstui, tvimage1, tvimage2, playbtn, pausebtn, vandrelplaybtn, vandrelpausebtn;
    bool istv1 = false, istv2 = false;
    Ref<Image> tv1, tv2;
    float waitTime1 = 81, waitTime2 = 48;
    bool is10sec = false, is20sec = false, is30sec = false, is40sec = false;
    bool vandrel10sec = false, vandrel20sec = false, vandrel30sec = false, vandrel40sec = false, vandrel50sec = false,
         vandrel60sec = false, vandrel70sec = false;
    bool isvideoplay = true, isvandrelvideoplay = true;

    void narintro() { run(_narintro()); }
    void audioplay(int audionum) { run(narPlay(audioclip[audionum])); }
    void audiostop() { audiosource->stop(); }
    void videoplay() { run(videon()); }
    void videostop() { run(videoff()); }
    void videoreplay() { run(replayCo()); }
    void videopause() { run(pauseCo()); }
    void tv1bar();
    void tv2bar();
    void vandrel10() { vandrel10sec = true; }
    void vandrel20() { vandrel20sec = true; }
    void vandrel30() { vandrel30sec = true; }
    void vandrel40() { vandrel40sec = true; }
    void vandrel50() { vandrel50sec = true; }
    void vandrel60() { vandrel60sec = true; }
    void vandrel70() { vandrel70sec = true; }
    void maitra10sec() { is10sec = true; }
    void maitra20sec() { is20sec = true; }
    void maitra30sec() { is30sec = true; }
    void maitra40sec() { is40sec = true; }
    void vandrelplaystop();
    void playandstop();
    void mediareset();
    void reset2();
    Routine videon();
    Routine videoff();

private:
    void wake() override;
    void update() override;
    Routine _narintro();
    Routine narPlay(Shared<AudioClip> clip);
    Routine pauseCo();
    Routine replayCo();
    Routine vandrelCo();
    Routine maitrasecCo();
    Ref<VideoPlayer> current() const { return video[videocount]; }
    bool anyPlays() const { return video[0]->isPlaying() || video[1]->isPlaying(); }

    VQ_EXPOSE(Audioctrl, audioclip, audiosource, videocount, video, gotofirstui, tvimage1, tvimage2, playbtn, pausebtn,
              vandrelplaybtn, vandrelpausebtn, tv1, tv2, waitTime1, waitTime2, narintro, audioplay, audiostop,
              videoplay, videostop, videoreplay, videopause, tv1bar, tv2bar, vandrel10, vandrel20, vandrel30, vandrel40,
              vandrel50, vandrel60, vandrel70, maitra10sec, maitra20sec, maitra30sec, maitra40sec, vandrelplaystop,
              playandstop, mediareset, reset2)
};

/// Follows both videos: logs their lengths and places, fills the tomb's bar, and at a video's end shows its play
/// button and clears the video flags.
class videoctrl : public Component {
public:
    bool isSliderBarUpdate = false;
    Ref<Audioctrl> audioctrl;

private:
    void update() override;

    VQ_EXPOSE(videoctrl, isSliderBarUpdate, audioctrl)
};

/// The royal tomb: its description, the hall video, the walk to the entrance and the eight artifacts of its two
/// chambers.
class vandrelctrl2 : public Component {
public:
    Ref<Node> objGroup2;  ///< the brick wall panel; children 0 to 3 its pages
    Ref<CanvasGroup> canvasGroup2;
    Ref<Audioctrl> audioctrl;
    List<Ref<Node>> vandrelname;
    Ref<Node> playermoving, wongbijisuk, tableguard;
    String objname;
    bool isvandrelintro = false, isvandrelobj = false;
    int step = 0;  ///< 1 described, 2 hall, 4 first chamber, 5 second chamber
    Ref<Node> previousbtn, introjumpbtn, objumpbtn, objumpbtn2;
    bool outlineOn2 = false, isoutline2 = false;

    void vandrelfirst();
    void Tovandrelin() { run(vandrel2_3()); }
    void obj1();
    void obj2();
    void obj3();
    void obj4();
    void obj5();
    void obj6();
    void obj7();
    void obj8();
    void jumpbtn();
    void vandrelprevious();
    void vandrelstopco();
    Routine vandrel2_3();
    void fadeoutobj1() { closeArtifact(0); }
    void fadeoutobj2() { closeArtifact(1); }
    void fadeoutobj3() { closeArtifact(2); }
    void fadeoutobj4() { closeArtifact(3); }
    void fadeoutobj5();
    void fadeoutobj6() { closeArtifact(5); }
    void fadeoutobj7() { closeArtifact(6); }
    void fadeoutobj8() { closeArtifact(7); }
    Routine NextwallCo();
    Routine obj1dura() { return tour(0); }
    Routine obj2dura() { return tour(1); }
    Routine obj3dura() { return tour(2); }
    Routine obj4dura() { return tour(3); }
    Routine obj5dura();
    Routine obj6dura() { return tour(5); }
    Routine obj7dura() { return tour(6); }
    Routine obj8dura() { return tour(7); }
    Routine vandreloutlineOnCo();

private:
    void start() override;
    void wake() override;
    void update() override;
    Routine vandrelfirstCo();
    Routine vandrelintro3();
    Routine vandrel4co();
    Routine tour(int index);
    void select(int index);
    void closeArtifact(int index);
    void vandrelbeforetv();
    void vandrelintro();
    void endmove();
    void vandrel4();
    void check();
    void check2();
    void vandrelobjjump();
    void vandrelinjump();
    void hideLabels();
    void hideTombVideo();

    VQ_EXPOSE(vandrelctrl2, objGroup2, canvasGroup2, audioctrl, vandrelname, playermoving, wongbijisuk, tableguard,
              previousbtn, introjumpbtn, objumpbtn, objumpbtn2, vandrelfirst, Tovandrelin, obj1, obj2, obj3, obj4, obj5,
              obj6, obj7, obj8, jumpbtn, vandrelprevious)
};

/// The temple site: the hall video, the story of the temple, the turntable with the pagoda in three states, their
/// views, and the relics found inside. Also the close button of both video panels.
class maitreyactrl : public Component {
public:
    Ref<Node> maitrayaobjcanvas;
    Ref<CanvasGroup> canvasGroup4;
    List<Ref<Collider>> maitrayacol;
    String maitrayaname;
    Ref<Audioctrl> audioctrl;
    Ref<vandrelctrl2> vandrelsc;
    List<Ref<Node>> maitraya;
    Ref<Node> danganji, switchbtn, mijumpbtn;
    bool ismaitrayaintro = false, ismiobjrot = false, isgreen = true, isorange = true, isrotatetable = false;
    int stepmi = 0;  ///< 1 at the turntable, 2 at the relics

    void maitrayafirst();
    void closemenu();
    void maitrayaobj1() { openState(0); }
    void maitrayaobj2() { openState(1); }
    void maitrayaobj3() { openState(2); }
    void maitrayaobj3_3();
    void maitrayaclose();
    void resoud();
    void greenclock();
    void orangenotclock();
    void jumpbtn2();
    void beforebtnmi();
    void maitrastopco();

private:
    void turnButton(bool& mine, bool& other, int mineChild, int otherChild, const char* way);
    void wake() override;
    void start() override;
    void update() override;
    void maiatrayaintro();
    Routine maitrayaintro3();
    Routine maitrayain3();
    void fadeoutmaitrayain3();
    void openState(int k);
    Routine stateView(int k);
    Routine stateNarration(int k);
    Routine maitrayacloseco();
    Routine maitrayaobj3_4();
    Routine maitrayaobj3_4Co();
    Routine resound2();
    Routine stepmi2Co();
    void check3();
    void maitracolon();
    void maitracoloff();
    void maitayavisible();
    void maitayainvisible();
    void outlinereset();
    void stateOutlines(bool on);
    void hidePagodaVideo();

    VQ_EXPOSE(maitreyactrl, maitrayaobjcanvas, canvasGroup4, audioctrl, vandrelsc, maitraya, danganji, switchbtn,
              mijumpbtn, maitrayafirst, closemenu, maitrayaobj1, maitrayaobj2, maitrayaobj3, maitrayaobj3_3,
              maitrayaclose, resoud, greenclock, orangenotclock, jumpbtn2, beforebtnmi)
};

}  // namespace vq::app::e152002006
