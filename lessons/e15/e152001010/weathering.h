/*
 * Splits the lesson between two components whose calls go one way: changectrl holds mediasc and
 * drives it, while mediactrl has no reference back. A condition, the case and the before and after
 * buttons meet in Isglass and state, which the methods of changectrl read and write. Clips, texts,
 * materials and birds are picked by fixed index, so the order and length of those lists must fit
 * the numbers used in the methods.
 */
#pragma once

#include "common/ar/cam_zoom_rotation.h"

namespace vq::app::e152001010 {

/// The lesson's sounds, canvases, weather effects and the pulsing outline; it also runs the opening.
class mediactrl : public Component {
public:
    Ref<Text> explaintext;
    // The opening reads index 6, so at least seven entries are needed.
    List<String> explain;  ///< 6 the opening
    Ref<Text> addextext;
    List<String> addexplain;  ///< 0, 1 acid rain; 2, 3 the birds
    // Indexed by the number given to audioplay() or audioplay2(); the highest used is 16, so the
    // list needs at least 17 clips.
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource, audiosource2;
    Ref<CanvasGroup> _explainCanvas, _btnCanvas, _menuCanvas;
    Ref<Particles> cloud, rainning, snowing, windy;
    List<Ref<Particles>> sunny;
    Ref<Node> addCanvas;
    Ref<Node> wongakbox;
    // isoutline is the direction of the pulse, true while the width grows, not whether the outline
    // shows. outlineOn is worked out again in each update(), so a value set from outside does not
    // last.
    bool isoutline = true, outlineOn = false;

    void audioplay(int n) { run(playOn(audiosource, n)); }
    void audioplay2(int n) { run(playOn(audiosource2, n)); }
    // Leaves audiosource2 playing, as well as a clip still waiting for its frame in playOn().
    void audiostop() { audiosource->stop(); }
    void showexplaincanvas() { showGroup(_explainCanvas); }
    void hideexplaincanvas() { hideGroup(_explainCanvas); }
    void showbtncanvas() { showGroup(_btnCanvas); }
    void hidebtncanvas() { hideGroup(_btnCanvas); }
    void showMenucanvas() { showGroup(_menuCanvas); }
    void hideMenucanvas() { hideGroup(_menuCanvas); }
    void text(const String& words) { explaintext->setText(words); }
    void addtext(const String& words) { addextext->setText(words); }

private:
    void start() override;
    void update() override;
    Routine opening();
    Routine playOn(Ref<AudioSource> source, int n);
    static void showGroup(Ref<CanvasGroup> group);
    static void hideGroup(Ref<CanvasGroup> group);

    VQ_EXPOSE(mediactrl, explaintext, explain, addextext, addexplain, audioclip, audiosource, audiosource2,
              _explainCanvas, _btnCanvas, _menuCanvas, cloud, rainning, snowing, windy, sunny, addCanvas, wongakbox,
              isoutline, outlineOn, audioplay, audioplay2, audiostop, showexplaincanvas, hideexplaincanvas,
              showbtncanvas, hidebtncanvas, showMenucanvas, hideMenucanvas, text, addtext)
};

/// The pagoda in its glass case and the four weathering conditions, with before and after, the extra explanation
/// and the comparison picture.
class changectrl : public Component {
public:
    Ref<mediactrl> mediasc;
    // rain(), snow() and pigeon() read this once, when chosen, so lifting the case afterwards does
    // not start their weather.
    bool Isglass = true;
    int state = 0;  ///< 0 the menu, 1 sunlight, 3 acid rain, 4 snow, 5 birds
    Ref<Node> birdshit, birdshit2, birdshit2_2;
    Ref<Node> wongak, wongakbroken, cube;
    // Shares its numbering with path and pigeonani. open() goes through birds 0 to 9, so this list
    // and path need ten entries; the animators are used up to index 8.
    List<Ref<Node>> pigeons;
    Ref<Node> sunlight, glassbtn, beforebtn, afterbtn, addexplainbtn;
    Ref<Node> comparebtn, compareimage, compareclosebtn;
    List<Ref<Animator>> pigeonani;
    List<Ref<TweenAnimation>> path;
    List<Shared<Material>> wongakmats;  ///< clean, wet, snowy, worn
    Ref<Light> lightrain;
    Ref<Node> statexplaincanvas;
    Ref<Text> statetext;
    // Kept through reset(). compare() clears the flags while its picture is open, and
    // compareclose() sets all three again.
    List<bool> ischeck = {false, false, false};  ///< sunlight, acid rain, birds seen

    void sun();
    void rain();
    void snow();
    void pigeon();
    void wind() {}
    void glass();
    void wongakclick();
    void beforebtns();
    void afterbtns();
    void addexplainOn();
    void addexplainOff();
    void compare();
    void compareclose();
    void reset();
    void wetcolor() { look(wongak, 1); }
    void beforebtnOn() { run(beforeButton()); }

private:
    void start() override;
    void update() override;
    void btnbright();
    void allstop();
    void birdoriginrot();
    // Call it before running the condition's own routine, because the allstop() inside stops the
    // routines already running.
    void open(int condition, const String& words, bool birds);
    void look(Ref<Node> target, int mat);
    void fadeMark(Ref<Node> mark, float alpha, float time);
    void turn(int bird, Vec3 angles);
    void land(std::initializer_list<int> birds);
    void lookAround(std::initializer_list<int> birds);
    void depart(std::initializer_list<int> birds);
    void fly(std::initializer_list<int> birds);
    Routine beforeButton();
    Routine sunRoutine();
    Routine rainRoutine();
    Routine snowRoutine();
    Routine birdRoutine();
    Routine liftRoutine();
    Routine explainRoutine();

    VQ_EXPOSE(changectrl, mediasc, Isglass, state, birdshit, birdshit2, birdshit2_2, wongak, wongakbroken, cube,
              pigeons, sunlight, glassbtn, beforebtn, afterbtn, addexplainbtn, comparebtn, compareimage,
              compareclosebtn, pigeonani, path, wongakmats, lightrain, statexplaincanvas, statetext, ischeck, sun, rain,
              snow, pigeon, wind, glass, wongakclick, beforebtns, afterbtns, addexplainOn, addexplainOff, compare,
              compareclose, reset, wetcolor, beforebtnOn)
};

}  // namespace vq::app::e152001010
