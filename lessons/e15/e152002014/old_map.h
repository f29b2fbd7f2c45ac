#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "engine/physics/handlers.h"

namespace vq::app::e152002014 {

/// The lesson's orbit camera; it behaves as the shared one.
class customArCamZoomRotation : public ArCamZoomRotation {
public:
    static Ref<customArCamZoomRotation> Instance() {
        return ArCamZoomRotation::Instance().as<customArCamZoomRotation>();
    }

private:
    VQ_EXPOSE(customArCamZoomRotation)
};

/// The lesson's marker object; it behaves as the shared one.
class CustomArMarkerObject : public ArMarkerObject {
    VQ_EXPOSE(CustomArMarkerObject)
};

/// Where the lesson is: on the intro menu, or in one of its three activities.
enum class contentstate { menu0 = 0, menu1 = 1, menu2 = 2, menu3 = 3 };

/// The lesson's hub: the narration, the intro menu, the home control and the start points of the orbit pivot.
class contentsmanager : public SingletonBase<contentsmanager> {
public:
    Ref<Node> intromenu;
    Ref<Node> Homebtn;                  ///< shown while an activity runs
    List<Shared<AudioClip>> audioclip;  ///< narrations; 11 and 12 accompany a book opening and folding
    Ref<AudioSource> audiosource;
    List<Ref<Node>> statapoint;  ///< pivot homes of the activities' views
    Ref<Node> StartTargetPoint;  ///< pivot home on the intro menu
    Ref<CustomArMarkerObject> armarkerobject;
    Ref<Node> emptygameobj;  ///< shown during an activity while the marker is out of view
    Ref<Node> btneffectsound;
    contentstate state = contentstate::menu0;

    void audioplay(int audionum);
    void audiostop() { audiosource->stop(); }
    void Home();
    /// The intro menu again, each activity's own things left to it.
    void backToMenu();
    /// The click sound of every control.
    void clickSound();
    /// The view's pivot rests on start point `index` while the marker is lost.
    void startAt(int index);

private:
    void update() override;
    Routine markPlaying();

    VQ_EXPOSE(contentsmanager, intromenu, Homebtn, audioclip, audiosource, statapoint, StartTargetPoint, armarkerobject,
              emptygameobj, btneffectsound, audioplay, audiostop, Home)
};

/// The first activity: the Seoul region of the old map grows, narrated marks blink on it, and a slider raises
/// today's relief over it.
class comparemapctrl : public Component {
public:
    bool isseoul = false;  ///< the enlarged region is up and the slider drives the relief
    Ref<Node> explaincanvas, explaincanvas2;
    Ref<Text> explaintext;
    Ref<Slider> slider;
    Ref<Node> namecanvas;  ///< place names, once the slider is nearly full
    Ref<Node> allopenmap, seoulmap, seoulmountain, seoulmask;
    List<Ref<Node>> mappoints;  ///< mountains, rivers, roads, towns

    void clickmenu0btn();
    void camlock() { customArCamZoomRotation::Instance()->setEnabled(false); }
    void camunlock() { customArCamZoomRotation::Instance()->setEnabled(true); }
    void Home();

private:
    void update() override;
    void onEnable() override;
    Routine comparison();
    Routine explain(int narration, const char* text);
    Routine blink(int mark, int times, float each);

    bool comparing_ = false;  ///< the sequence runs, or was cut short when the content closed under it

    VQ_EXPOSE(comparemapctrl, isseoul, explaincanvas, explaincanvas2, explaintext, slider, namecanvas, allopenmap,
              seoulmap, seoulmountain, seoulmask, mappoints, clickmenu0btn, camlock, camunlock, Home)
};

/// The second activity: the 22 books in a list; the pupil picks one, opens and folds it, and on books 12 to 22 raises
/// its mountains.
class lookatonebookctrl : public Component {
public:
    static constexpr float step = 86.36364f;  ///< list units a book
    static constexpr int books = 22;

    int currentnum = 0;
    bool isopen = false;
    Ref<Node> explaincanvas, openbtn, foldbtn, stagebtn;
    List<Ref<Node>> stagestates;
    Ref<Slider> slider;
    Ref<Node> scroll;
    Ref<Node> nameCanvas;  ///< a name child per book
    Ref<Text> numcounttext;
    List<Ref<Node>> stagetexts;  ///< the shared label of books 1 to 10, then one label per book 11 to 22
    Ref<Node> stagetextparent, mapparent, mountainparent;
    List<Ref<Node>> eachmap;
    List<Ref<Animator>> animators;  ///< "open" and "fold"
    List<Ref<Node>> mapmountains;   ///< reliefs of books 12 to 22
    Ref<Node> mask, mask20;
    float SeasonScrollValue = -21 * step;
    Ref<UiRect> SeasonScrollRect;
    bool SeasonScrollMode = false;
    int SeasonIndex = -21;

    void clickmenu1btn();
    void clickopenbtn();
    void clickfoldbtn();
    void SeasonScrollViewOnClickDown();
    void SeasonScrollViewOnClickUp();
    void currentbook();
    void Home();

private:
    void update() override;
    void followList();
    void holdersToward(Vec3 map, Vec3 mountains, Vec3 maskAt);
    void showName();
    void startView();
    Routine introEnds();
    Routine showOpened();
    Routine foldBack();

    VQ_EXPOSE(lookatonebookctrl, currentnum, isopen, explaincanvas, openbtn, foldbtn, stagebtn, stagestates, slider,
              scroll, nameCanvas, numcounttext, stagetexts, stagetextparent, mapparent, mountainparent, eachmap,
              animators, mapmountains, mask, mask20, SeasonScrollValue, SeasonScrollRect, SeasonScrollMode, SeasonIndex,
              clickmenu1btn, clickopenbtn, clickfoldbtn, SeasonScrollViewOnClickDown, SeasonScrollViewOnClickUp,
              currentbook, Home)
};

/// The third activity: the folded books are laid out side by side and opened one by one or all at once.
class makejidoctrl : public Component {
public:
    bool isani = false;       ///< open-all mode
    bool isani2 = false;      ///< fold-all mode
    bool isplaceani = false;  ///< the placing has started
    List<bool> isaniopen;     ///< starting flags
    List<bool> anilist;       ///< per book: folded
    int count = 0;            ///< where the laid-out books rest: 0 or 1
    int checkcount = 0;       ///< open books
    Ref<Node> explaincanvas, explaincanvas2;
    Ref<Node> placebtn, allopenbtn, allfoldbtn;
    Ref<CanvasGroup> heightcanvas, numberCanvas;
    Ref<Node> nameCanvas;
    List<Ref<Node>> maps;  ///< child 0 of each takes the tap
    Ref<Node> mapparent, mapgroup;
    List<Ref<Animator>> mapanimators;  ///< "open 0", "open" and "fold"
    List<Ref<Animator>> mapgroupani;   ///< "ChangeAtoB"

    void clickmenu2btn();
    void clickplacebtn();
    void clickeachmapOpen(int num);
    void clickallopenbtn();
    void clickallfoldbtn();
    void Home();

private:
    void start() override;
    void update() override;
    void setTapsEnabled(int book, bool enabled);
    void layOutView();
    Routine introEnds();
    Routine placingTextEnds();
    Routine nameAppears(int book);
    Routine namesAppear();

    VQ_EXPOSE(makejidoctrl, isani, isani2, isplaceani, isaniopen, anilist, count, checkcount, explaincanvas,
              explaincanvas2, placebtn, allopenbtn, allfoldbtn, heightcanvas, numberCanvas, nameCanvas, maps, mapparent,
              mapgroup, mapanimators, mapgroupani, clickmenu2btn, clickplacebtn, clickeachmapOpen, clickallopenbtn,
              clickallfoldbtn, Home)
};

/// Shows its canvas for 3 s each time its object is shown.
class explaincanvasctrl : public Component {
public:
    Ref<Node> canvas;

    void Home() { canvas->hide(); }

private:
    void onEnable() override;
    void onDisable() override;
    Routine showAWhile();

    VQ_EXPOSE(explaincanvasctrl, canvas, Home)
};

/// A control's press and its release, bound apart.
class UGUIOnClickEvent : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Event<> OnClickEvent, OnDownEvent;

private:
    void onPointerDown(PointerEvent&) override { OnDownEvent(); }
    void onPointerUp(PointerEvent&) override { OnClickEvent(); }

    VQ_EXPOSE(UGUIOnClickEvent, OnClickEvent, OnDownEvent)
};

/// A 3D object that answers the release of a press that began on its collider.
class objectOnclick : public Component, public MouseHandler {
public:
    Event<> OnClick;

private:
    void onMouseUp() override { OnClick(); }

    VQ_EXPOSE(objectOnclick, OnClick)
};

/// Keeps its camera from leaving anything out of the picture by view culling.
class DisableFrustrumCulling : public Component, public CameraHooks {
public:
    Ref<Camera> cam;

private:
    void start() override { cam = node().get<Camera>(); }
    void onPreCull(Camera& camera) override;
    void onDisable() override;

    VQ_EXPOSE(DisableFrustrumCulling, cam)
};

}  // namespace vq::app::e152002014
