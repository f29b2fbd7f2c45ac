#pragma once

#include "lessons/m21/m211001052/frame.h"
#include "lessons/m21/m211001052/sound.h"

namespace vq::app::m211001052 {

class PlayMap;

/// What a catchable creature is and where its pictures are.
class Biology : public Component {
public:
    BIOLOGY_TYPE Type = BIOLOGY_TYPE::Fish;
    Ref<Node> DefaultTrans;
    String Name;
    Shared<Texture> Thumbnail;
    bool IsForeign = false;
    int biologyIndex = 0;  ///< 0 to 14: its text, narration, picture, page and count
    String biologyName;
    int catchedIndex = 0;  ///< its picture on the line or in the hands

    int BiologyIndex() const { return biologyIndex; }
    int CatchedIndex() const { return catchedIndex; }

private:
    void start() override { DefaultTrans = &node(); }

    VQ_EXPOSE(Biology, Type, Name, Thumbnail, IsForeign, biologyIndex, biologyName, catchedIndex)
};

/// The play scene's objects and the catch counts.
class PlayMapView : public Component {
public:
    Ref<Button> experienceBtn;
    Ref<Button> illustratedBookCloseBtn;
    Ref<Image> guidePopup1;
    List<Ref<Node>> colorThumbnails;
    Ref<Image> illustratedBookNotifyImg;
    Ref<Particles> starParticle;
    Ref<Canvas> worldCanvas1;
    Ref<Animator> illustratedBookAnim;
    Ref<Animator> fishingAnim;
    Ref<Animator> collectingAnim;
    Ref<Text> illustratedBookNotifyTxt;
    Ref<Node> illustratedBook;
    List<Ref<Node>> catchedHands;
    List<Ref<Node>> catchedFishes;
    Ref<Node> fishingRod;
    Ref<Node> jamjalichae;
    List<Ref<Node>> interFishes, interNotFises, interInsects;
    Ref<Node> illustratedBookLeftInfo;
    List<Ref<Node>> illustratedBookRightInfo;
    List<Ref<Node>> detail3D;
    Ref<Node> illustratedBookIcon;
    Ref<Node> downBtn;
    List<int> catchCount = List<int>::filled(15);
    Ref<Text> notifyText;
    Ref<Node> illustrated3DBook;
    List<String> CatchedNotifyTxt;

    Ref<Canvas> WorldCanvas() const { return worldCanvas1; }

private:
    void start() override;

    VQ_EXPOSE(PlayMapView, experienceBtn, illustratedBookCloseBtn, guidePopup1, colorThumbnails,
              illustratedBookNotifyImg, starParticle, worldCanvas1, illustratedBookAnim, fishingAnim, collectingAnim,
              illustratedBookNotifyTxt, illustratedBook, catchedHands, catchedFishes, fishingRod, jamjalichae,
              interFishes, interNotFises, interInsects, illustratedBookLeftInfo, illustratedBookRightInfo, detail3D,
              illustratedBookIcon, downBtn, catchCount, notifyText, illustrated3DBook)
};

/// Counts the timed play down.
class Timer : public Component {
public:
    bool isTimer = false;
    bool isChange = false;
    float playTime = 90;  ///< seconds left
    Ref<Canvas> timerCanvas;
    Ref<Slider> timerSlider;
    Ref<Text> timerText;
    Ref<Image> clockImg;

    void Func_TimerStart();
    void Func_ClockImageScaleChange();

private:
    Routine Co_Timer();

    VQ_EXPOSE(Timer, playTime, timerCanvas, timerSlider, timerText, clockImg)
};

/// The chart of the catches, one bar and number per creature.
class Result : public Component {
public:
    Ref<PlayMap> CPlayMap;
    List<Ref<Node>> catchedCount;
    List<Ref<Text>> countText;

    void Func_CatchedCountDisplay();
    /// One creature's bar and number again, for a catch that ends after the chart was drawn.
    void redraw(int index);
    void Button_Return();

private:
    void start() override;

    /// Places the panel's holder for the canvas's space: in the world where the scene put it, before the camera on
    /// the canvas itself and small enough to be seen whole.
    void stand(CanvasMode space);

    bool drawn_ = false;
    CanvasMode standsIn_ = CanvasMode::World;
    Vec3 worldPlace_;
    Vec3 worldScale_ = Vec3::one;

    VQ_EXPOSE(Result, catchedCount, countText, Button_Return)
};

/// The play scene's coordinator: the opening, the timed play, the catches, the book and the result.
class PlayMap : public Component {
public:
    INTERACTION_TYPE interType = INTERACTION_TYPE::FishCatched;
    bool isStart = false;
    Ref<PlayMapView> cPlayMapView;
    Ref<Timer> CTimer;
    Ref<Result> CResult;

    Ref<PlayMapView> CPlayMapView() const { return cPlayMapView; }
    bool isOver() const { return over_; }

    void Button_ExperienceStart() { Func_ExperienceStart(); }
    void Func_ExperienceStart();
    void Func_PlayerStateChange(Ref<Node> obj);
    void Func_EquipmentChange(Ref<Node> obj) { Func_PlayerStateChange(obj); }
    void Func_BiologyCatched(BIOLOGY_TYPE type, Ref<Node> obj);
    void Func_BiologyEnableSet(bool isEnable);
    Routine Co_CatchedNotifyPopupSet(Ref<Node> catchedObj);
    void Func_ResultDisplay();
    void Button_ContentReturn();
    void Button_ContentExit();
    void Invoke_NotifyTextDisable();
    /// Counts a catch; after the chart, its bar and number are drawn again.
    void count(Ref<Node> catchedObj);

    // The book.
    Routine Co_IllustratedBookEnable(bool isRewind);
    void Button_IllustratedBookOpen();
    void Button_IllustratedBookClose();
    void Func_IllustratedBookDisable();
    void Func_IllustratedBookInitMove();
    void Func_DetailInfoSet(bool isEnable, Ref<Node> obj);
    void Func_DetailDescriptionDisplay(Ref<Node> obj);
    /// The gaze on the 3D book: it takes no gaze while the book is open.
    void Func_GazeBook(Ref<Node> book);
    /// Draws the world canvas by the camera, or back in the world where it stood. The return and exit buttons stand
    /// nearer than the canvas, to be reached in the world; on the camera's canvas they would lie out of sight below the
    /// view, so they wait while it is drawn so.
    void setCanvasSpace(CanvasMode mode);

private:
    void start() override;
    MODE_TYPE mode() const { return Frax_SceneControl::GetInstance()->ModeType; }
    /// The entry of a list by a creature's index; a bad index logs and gives nothing.
    template <class T>
    T entry(const List<T>& list, int index, StringView what) const;

    bool over_ = false;
    Vec3 canvasPosition_, canvasScale_;
    Vec2 canvasSize_;
    Quat canvasRotation_;
    bool downButtonsShown_ = false;  ///< as they were when the canvas went to the camera

    VQ_EXPOSE(PlayMap, cPlayMapView, CTimer, CResult, Button_ExperienceStart, Func_EquipmentChange, Func_ResultDisplay,
              Button_ContentReturn, Button_ContentExit, Invoke_NotifyTextDisable, Button_IllustratedBookOpen,
              Button_IllustratedBookClose, Func_DetailDescriptionDisplay)
};

/// Shows the book's left page once its page animation has played through.
class IllustratedBookAni : public Component {
public:
    Ref<PlayMap> CPlayMap;
    bool isAnimation = false;

private:
    void start() override { CPlayMap = findComponent<PlayMap>(); }
    void onEnable() override { isAnimation = false; }
    void physicsStep() override;

    VQ_EXPOSE(IllustratedBookAni)
};

/// The name of the creature whose place on the book's list the middle of the view rests on, in one line under the
/// list: fifteen names under their places would be too small to read, in the viewer above all.
class BookCaption : public Component {
public:
    Ref<Text> caption;
    List<Ref<Node>> slots;
    String hint;  ///< while the view rests on no place
    /// Up once the pupil has opened the book. The opening's book goes by, over its guide, before a name could be read:
    /// the line stays empty meanwhile.
    Ref<Node> closeButton;

private:
    void onEnable() override { update(); }
    void update() override;
    /// The place of the list that the ray meets, if any.
    Ref<Node> slotOnRay(Ray ray) const;

    VQ_EXPOSE(BookCaption, caption, slots, hint, closeButton)
};

/// Holds references of the play scene that nothing reads.
class PlayUI : public Component {
public:
    Ref<Node> ForeignBar, NativeBar;

    VQ_EXPOSE(PlayUI, ForeignBar, NativeBar)
};

/// A fish caught with the rod, or a turtle or a frog lifted by hand.
class Fishing : public Component {
public:
    Ref<PlayMap> CPlayMap;
    int fishIndex = 0;

    void Func_FishCatched(BIOLOGY_TYPE type, Ref<Node> catchedObj);

private:
    void start() override { CPlayMap = findComponent<PlayMap>(); }
    Routine Co_FishingrodThrow(Ref<Node> catchedObj);
    Routine Co_FishCatched(Ref<Node> catchedObj);
    Routine Co_CatchedFishDisplay(Ref<Node> catchedObj);
    Routine Co_NotFishCatched(Ref<Node> catchedObj);

    VQ_EXPOSE(Fishing)
};

/// An insect swept up with the net.
class Collecting : public Component {
public:
    Ref<PlayMap> CPlayMap;

    void Func_InsectCatched(BIOLOGY_TYPE type, Ref<Node> catchedObj);

private:
    void start() override { CPlayMap = findComponent<PlayMap>(); }
    Routine Co_InsectCatched(Ref<Node> catchedObj);

    VQ_EXPOSE(Collecting)
};

/// Scrolls the water's main and detail textures.
class StandardWater : public Component {
public:
    Vec2 currentSpeed = Vec2(0.02f, 0.01f);
    Vec2 altCurrentSpeed = Vec2(-0.01f, 0.015f);
    float offsetX = 0, offsetY = 0, altOffsetX = 0, altOffsetY = 0;
    Ref<Renderer> renderer;

private:
    void start() override { renderer = node().get<Renderer>(); }
    void update() override;

    VQ_EXPOSE(StandardWater, currentSpeed, altCurrentSpeed)
};

}  // namespace vq::app::m211001052
