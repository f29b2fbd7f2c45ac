#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ui/panel_fade.h"
#include "engine/physics/handlers.h"

namespace vq::app::e162002018 {

class globectrl;

/// Turns the model it sits on by a one-finger drag and scales it by a pinch, both smoothed.
class objectrotate : public Component {
public:
    float xSpeed = 10, ySpeed = 10;
    float smoothTime = 1;  ///< seconds
    float distance = 1;    ///< the wanted scale; a pinch drives it, unclamped
    float minDistance = 0.5f, maxDistance = 2;
    int xMinLimit = -360, xMaxLimit = 360;
    float x = 0;  ///< wanted turn about the local z axis, degrees
    float y = 0;  ///< wanted turn about the local x axis, degrees
    float touchSpeed = 1;
    float xSmooth = 0, ySmooth = 0;
    float xVelocity = 0, yVelocity = 0;
    float disSmooth = 0, disVelocity = 0;
    bool isStart = false;

    void RotateZoomStart() {
        isStart = true;
        distance = 1;
    }
    /// The angles jump to 0; the scale glides to `scale`.
    void reset(float scale);

private:
    void start() override;
    void update() override;
    void touchStep();

    VQ_EXPOSE(objectrotate, xSpeed, ySpeed, smoothTime, distance, minDistance, maxDistance, xMinLimit, xMaxLimit, x, y,
              xSmooth, ySmooth, disSmooth, isStart, RotateZoomStart)
};

/// Relays the release of a press on its collider, and the press and release of the dial buttons.
class clickctrl : public Component, public MouseHandler {
public:
    Event<> Onclick, Onpress;

    static inline bool iswedodoP = false, iswedodoM = false;
    static inline bool iswedobunP = false, iswedobunM = false;
    static inline bool isgyeongdodoP = false, isgyeongdodoM = false;
    static inline bool isgyeongdonunP = false, isgyeongdonunM = false;

    void wdoPressedplus() { iswedodoP = true; }
    void wdoPressedminus() { iswedodoM = true; }
    void wdoReleased() { iswedodoP = iswedodoM = false; }
    void wbunPressedplus() { iswedobunP = true; }
    void wbunPressedminus() { iswedobunM = true; }
    void wbunReleased() { iswedobunP = iswedobunM = false; }
    void gdoPressedplus() { isgyeongdodoP = true; }
    void gdoPressedminus() { isgyeongdodoM = true; }
    void gdoReleased() { isgyeongdodoP = isgyeongdodoM = false; }
    void gbunPressedplus() { isgyeongdonunP = true; }
    void gbunPressedminus() { isgyeongdonunM = true; }
    void gbunReleased() { isgyeongdonunP = isgyeongdonunM = false; }

private:
    void onMouseClick() override { Onclick(); }
    /// A held button of the last run must not step in the next one.
    void onDestroy() override;

    VQ_EXPOSE(clickctrl, Onclick, Onpress, wdoPressedplus, wdoPressedminus, wdoReleased, wbunPressedplus,
              wbunPressedminus, wbunReleased, gdoPressedplus, gdoPressedminus, gdoReleased, gbunPressedplus,
              gbunPressedminus, gbunReleased)
};

/// The panels, the caption line and the narration.
class mediactrl : public Component {
public:
    Ref<Node> introGroup;
    Ref<CanvasGroup> introcanvasGroup;
    Ref<Node> wedoGroup;
    Ref<CanvasGroup> wedocanvasGroup;
    Ref<Node> gyeongdoGroup;
    Ref<CanvasGroup> gyeongdocanvasGroup;
    Ref<Node> compareGroup;
    Ref<CanvasGroup> comparecanvasGroup;
    Ref<Node> capitalGroup;
    Ref<CanvasGroup> captitalcanvasGroup;
    Ref<Node> buttonGroup;
    Ref<CanvasGroup> buttoncanvasGroup;
    Ref<Text> maintext;
    List<String> explain;
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource;
    int audionum = 0;  ///< the last narration that the continent and comparison steps recorded
    Ref<Node> introexplain;
    Ref<globectrl> globesc;

    // A panel is taken from wherever its fade stands, so that one switched again as it comes or goes, by a press
    // as quick as its fade, ends where the last switch sent it rather than over the next screen.
    void introCanOn();
    void introCanOff() { turn(introcanvasGroup, false); }
    void wedoCanOn() { turn(wedocanvasGroup, true); }
    void wedoCanOff() { turn(wedocanvasGroup, false); }
    void gyeongdoCanOn() { turn(gyeongdocanvasGroup, true); }
    void gyeongdoCanOff() { turn(gyeongdocanvasGroup, false); }
    void compareCanOn() { turn(comparecanvasGroup, true); }
    void compareCanOff() { turn(comparecanvasGroup, false); }
    void capitalCanOn() { turn(captitalcanvasGroup, true); }
    void capitalCanOff() { turn(captitalcanvasGroup, false); }
    void btnCanOn() { turn(buttoncanvasGroup, true); }
    void btnCanOff() { turn(buttoncanvasGroup, false); }
    /// Plays clip `audionum` in place of whatever plays.
    void audioplay(int audionum);
    void audiostop() { audiosource->stop(); }
    void explaintext(const String& extext) { maintext->setText(extext); }

private:
    void start() override;
    Routine introexplainCo();
    Routine reposbtnCo();
    Routine audioplayCo(int number);

    RoutineHandle playing_;

    static void turn(const Ref<CanvasGroup>& group, bool shown) {
        if (group) fadePanel(*group, shown);
    }

    VQ_EXPOSE(mediactrl, introGroup, introcanvasGroup, wedoGroup, wedocanvasGroup, gyeongdoGroup, gyeongdocanvasGroup,
              compareGroup, comparecanvasGroup, capitalGroup, captitalcanvasGroup, buttonGroup, buttoncanvasGroup,
              maintext, explain, audioclip, audiosource, audionum, introexplain, globesc, introCanOn, introCanOff,
              wedoCanOn, wedoCanOff, gyeongdoCanOn, gyeongdoCanOff, compareCanOn, compareCanOff, capitalCanOn,
              capitalCanOff, btnCanOn, btnCanOff, audioplay, audiostop, explaintext)
};

/// The globe lesson: a menu of four activities (latitude, longitude, map and globe compared, capitals), the page
/// buttons and home, the models held on the marker, and each activity's steps.
class globectrl : public Component {
public:
    Ref<objectrotate> objectroateglobe, objrotatescwd, objrotatescgd, objrotatescgl, objrotatesccap,
        objrotatescmaptoglobe;
    Ref<Node> north, south;
    Ref<Node> mapfinger1, mapfinger2;
    Ref<Node> wedoglobe;  ///< child 0 is the model; its child 1 the equator ring
    List<Ref<Node>> wedomapline, wedoglobeline;
    List<Ref<Node>> wedomaps{{}, {}, {}, {}};  ///< northern map, southern map, their overlays
    Ref<Node> northern_compass, southern_compass;
    Ref<Node> asiacenter, europecenter, americacenter;
    Ref<Node> gyeongdoglobe;
    List<Ref<Node>> gyeongdomapline, gyeongdoglobeline;
    Ref<Node> zeropoint;
    bool isglobemove = false;
    Ref<Image> threecountrymap;
    List<Ref<Node>> centermapname;  ///< Asia, Europe, America
    List<Ref<Node>> arrownav;       ///< the arrow's frames; the parent of the first is the arrow
    List<Ref<Node>> greenland2d, greenland3d;
    Ref<Node> compareglobe;
    Ref<Slider> slider, slider2;
    Ref<Node> slidertext;
    int pagenum = 0;
    Ref<Node> maptoglobe;
    Ref<Animator> globeani;
    bool sliderclicked = false;
    Ref<Node> capitalexplain, wedocapital, gyeongdocapital;
    Ref<Node> wedonorth, wedosouth, gyeongdoeast, gyeongdowest;
    Ref<Text> wedonum, gyeongdonum;
    Ref<Node> capitalmap, capitalglobe;
    /// Where the capitals' map lies on the marker, seen aslant, and in the free view, seen from above: each between
    /// the buttons above it and the dials below.
    Vec3 capitalmaptracked, capitalmapfree;
    /// Where the capital globe stands on the marker and in the free view: in the free view lower, so that it shows
    /// smaller, whole between the buttons above it and the longitude dial below.
    Vec3 capitalglobetracked, capitalglobefree;
    Ref<Node> Brimsley, mappoint;
    Ref<Node> wedoresetbtn, gyeongdoresetbtn;
    Ref<Node> mapgyeongdoline, mapwedoline, mapoint;
    Ref<Node> arrow;
    Ref<Node> globegyeongdoline, globewedoline, arrowglobe;
    float arrowglobewedo = 0;
    Ref<mediactrl> mediasc;
    Ref<Node> explain;  ///< the caption panel
    Ref<Node> earth2d, earth3d;
    Ref<Node> rightbtn, leftbtn, reposbtn;
    String statename;
    String capitalname;
    int rlbtnum = 0;
    int udbtn = 0;
    int mapnum = 0;
    bool island = false;
    float pointxglobe = 0, pointyglobe = 0, pointxglobeminute = 0;
    float pointzmap = 0, pointxmap = 0;
    int wedodegree = 0, wedominute = 0, gyeongdodegree = 0, gyeongdominute = 0;
    bool iswedo = false, isgyeongdo = false;
    bool isplay = false;
    Vec3 capitalmapos, capitalglobepos;
    float timeLeft = 0.1f;  ///< seconds between the steps of a held dial button
    float nexttime = 0;
    bool iscorrect = false;

    // the menu, the page buttons and home
    void clickwedo();
    void clickgyeongdo();
    void clickcompare();
    void clickcapital();
    void clickright();
    void clickleft();
    void Home();

    // holding the models
    void rePos();
    void capitalglobemovestart();
    void capitalglobemovereset();
    void anipressedDown() { sliderclicked = true; }
    void aniressedUp() { sliderclicked = false; }
    void greenlandpressedDown() { objrotatescgl->setEnabled(false); }
    void greenlandpressedUp() { objrotatescgl->setEnabled(true); }

    // latitude and longitude
    void wedomapnorth();
    void wedomapsouth();
    void wedomapnorth2();
    void wedomapsouth2();
    void gyeongdomap();

    // the comparison
    void greenland();
    void greenlandslider();
    void clickdown();
    void clickup();

    // the capitals
    void wedoreset();
    void gyeongdoreset();
    void clickwedodegreeUp() { latitudeStep(+1); }
    void clickwedodegreeDown() { latitudeStep(-1); }
    void clickgyeongdodegreeUp() { longitudeStep(+1); }
    void clickgyeongdodegreeDown() { longitudeStep(-1); }
    void clickwedominutesUp();
    void clickwedominutesDown();
    void clickgyeongdominutesUp();
    void clickgyeongdominutesDown();
    void correctsound();
    void nextcapital() { run(nextcapitalCo()); }
    void capitalPosCorrect() {}

private:
    void start() override;
    void physicsStep() override;

    void camPreset20();
    void camPreset18();
    void caption(int index);
    /// Turned at once: a zero-length tween, applied at the tween system's next update.
    static void turnNow(Ref<Node> target, Vec3 degrees) { tween::rotateLocal(target, degrees, 0); }
    static void scaleNow(Ref<Node> target, Vec3 scale) { tween::scale(target, scale, 0); }
    static void moveNow(Ref<Node> target, Vec3 position) { tween::moveLocal(target, position, 0); }

    void holdTracked();
    /// The pose on the marker of every model but the comparison's, with its rotator reset.
    void holdOnMarker();
    void holdFree();
    void mapToGlobeStep();
    void repeatHeldButtons();
    void continentMapCheck();

    /// The step of the current activity from its first page onwards, or back to it.
    void turnPage(bool forward);
    /// Shows the caption panel with caption `index` and plays its narration; `record` notes it as the last one.
    void narrate(int index, bool record = false);
    void wedoFirstPage();
    void wedoBack();
    void gyeongdoFirstPage();
    void gyeongdoBack();
    void compareFirstPage();
    void compareSecondPage();
    void compareBackToFirst();
    void compareBackToIntro();
    void takeDownWedo();
    void takeDownGyeongdo();
    void takeDownCompare();
    void takeDownCapital();

    void latitudeStep(int step);
    void longitudeStep(int step);
    void parallelRingStep(int step, int latitude);
    void globeline();
    void degree();
    void placeMapPointer();
    void showPair(int pair, bool shown);

    Routine clickwedoCo();
    Routine northmapCo();
    Routine fingerBlink();
    Routine fingercrossCo() { return fingerBlink(); }
    Routine fingercross2Co() { return fingerBlink(); }
    /// The map `from` folds flat and `to` opens in its place.
    void flattenTo(int from, int to);
    Routine flattenCo(int from, int to, float folded);
    Routine wedomapnorthCo() { return flattenCo(1, 0, 0.55f); }
    Routine wedomapsouthCo() { return flattenCo(0, 1, 0.6f); }
    /// The map `from` spins away by `spin` degrees and `to` takes its place.
    void turnTo(int from, int to);
    Routine turnCo(int from, int to, float spin);
    Routine wedomapnorth2Co() { return turnCo(1, 0, -90); }
    Routine wedomapsouth2Co() { return turnCo(0, 1, 90); }
    Routine clickgyeongdoCo();
    Routine gyeongdodegreeCo();
    Routine arrownavCo();
    Routine continentCo(int index);
    Routine asiamapCo() { return continentCo(6); }
    Routine europemapCo() { return continentCo(7); }
    Routine americamapCo() { return continentCo(8); }
    Routine clickcompareCo();
    Routine comparesecondCo();
    Routine comparegreenlandCo();
    Routine greenlandhandCo();
    Routine clickcapitalCo();
    Routine correctsoundCo();
    Routine nextcapitalCo();
    Routine capitalRotatorCo(bool enabled);

    VQ_EXPOSE(globectrl, objectroateglobe, objrotatescwd, objrotatescgd, objrotatescgl, objrotatesccap,
              objrotatescmaptoglobe, north, south, mapfinger1, mapfinger2, wedoglobe, wedomapline, wedoglobeline,
              wedomaps, northern_compass, southern_compass, asiacenter, europecenter, americacenter, gyeongdoglobe,
              gyeongdomapline, gyeongdoglobeline, zeropoint, threecountrymap, centermapname, arrownav, greenland2d,
              greenland3d, compareglobe, slider, slider2, slidertext, maptoglobe, globeani, capitalexplain, wedocapital,
              gyeongdocapital, wedonorth, wedosouth, gyeongdoeast, gyeongdowest, wedonum, gyeongdonum, capitalmap,
              capitalmaptracked, capitalmapfree, capitalglobetracked, capitalglobefree, capitalglobe, Brimsley,
              mappoint, wedoresetbtn, gyeongdoresetbtn, mapgyeongdoline, mapwedoline, mapoint, arrow, globegyeongdoline,
              globewedoline, arrowglobe, mediasc, explain, earth2d, earth3d, rightbtn, leftbtn, reposbtn, iswedo,
              isgyeongdo, timeLeft, wedomaps, clickwedo, clickgyeongdo, clickcompare, clickcapital, clickright,
              clickleft, Home, rePos, capitalglobemovestart, capitalglobemovereset, anipressedDown, aniressedUp,
              greenlandpressedDown, greenlandpressedUp, wedomapnorth, wedomapsouth, wedomapnorth2, wedomapsouth2,
              gyeongdomap, greenland, greenlandslider, clickdown, clickup, wedoreset, gyeongdoreset, clickwedominutesUp,
              clickwedominutesDown, clickgyeongdominutesUp, clickgyeongdominutesDown, correctsound, nextcapital,
              capitalPosCorrect)
};

/// One place of the capital quiz: its key and its whole degrees, north and east positive.
struct CapitalPlace {
    String key;
    int latitude = 0, longitude = 0;
    String prompt;  ///< what the pupil is asked to find

    VQ_EXPOSE(CapitalPlace, key, latitude, longitude, prompt)
};

/// The judge of the capital quiz: it raises the lesson's two flags while the dial stands on the coordinates of the
/// capital due, and shows what to find.
class capitaljudge : public Component {
public:
    Ref<globectrl> globesc;
    List<CapitalPlace> places;
    Ref<Text> question;  ///< optional

    const CapitalPlace* due() const;

private:
    void physicsStep() override;

    VQ_EXPOSE(capitaljudge, globesc, places, question)
};

}  // namespace vq::app::e162002018
