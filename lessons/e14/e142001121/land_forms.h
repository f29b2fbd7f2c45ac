#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/panels.h"
#include "frameworks/scene_modules/object_rotation.h"

namespace vq::app::e142001121 {

using panel_kit::ChildController;
using panel_kit::ImageOnOff;

/// What every page, popup and model of the lesson reaches: the four switchers and the click sound.
struct StaticClass {
    static inline bool DebugMod = false;  // every narration is cut 2 seconds after it starts
    static inline Ref<ChildController> backgroundController;
    static inline Ref<ChildController> contentController;
    static inline Ref<ChildController> popupController;
    static inline Ref<ChildController> objectController;
    static inline Ref<AudioSource> audioSource;
};

/// Selects a name on a switcher that may be missing.
void selectOn(Ref<ChildController> controller, StringView name);

/// The two halves of the narration that several pages share. The first plays the source and comes back once it
/// plays; the second comes back once it has ended (cut after 2 seconds in the debug mode). A source without a clip
/// counts as a narration that has ended at once.
Routine narrationStarted(Ref<AudioSource> source);
Routine narrationEnded(Ref<AudioSource> source);

/// The lesson's root: fills `StaticClass`, puts the canvases into their bands and opens content page "0".
class GameController : public Component {
public:
    bool DebugMod = false;
    Ref<ChildController> backgroundController, contentController, popupController, objectController;
    Ref<Node> Content, LetterBox, PopUp;
    List<Ref<Node>> Character;
    bool gameStatus = false;  // which volcano the next `SetKavel` shows
    int ContentNum = -1;

    int contentNum() const { return ContentNum; }
    void setContentNum(int value);
    void SetContent(const String& name) { selectOn(contentController, name); }
    void SetBackground(const String& name) { selectOn(backgroundController, name); }
    void SetPopup(const String& name) { selectOn(popupController, name); }
    void SetObject(const String& name) { selectOn(objectController, name); }
    void SetKavel();
    void AppExit() { SetPopup("Exit"); }
    void AppExitYes() { Application::quit(); }
    void AppExitNo() { SetPopup(""); }

private:
    void wake() override;
    void start() override { setContentNum(0); }

    VQ_EXPOSE(GameController, DebugMod, backgroundController, contentController, popupController, objectController,
              Content, LetterBox, PopUp, Character, gameStatus, contentNum, setContentNum, SetContent, SetBackground,
              SetPopup, SetObject, SetKavel, AppExit, AppExitYes, AppExitNo)
};

/// Plays the shared click sound whenever its button is pressed.
class ButtonClickSound : public Component {
public:
    Ref<Button> button;
    Ref<AudioSource> audioSource;

    void OnClick();

private:
    void wake() override { button = node().get<Button>(); }
    void start() override;

    VQ_EXPOSE(ButtonClickSound, OnClick)
};

/// A page that shows the first volcano, which can be turned and zoomed only when asked.
class e142001121_1 : public Component {
public:
    void ObjectRotation(bool status);

private:
    void onEnable() override { ObjectRotation(false); }

    VQ_EXPOSE(e142001121_1, ObjectRotation)
};

/// A page whose popup "2" and narration come on its first showing only.
class e142001121_2 : public Component {
public:
    Ref<AudioSource> audioSource;
    bool status = false;  // the narration has started once

private:
    void wake() override { audioSource = node().get<AudioSource>(); }
    void onEnable() override;
    Routine Loop();

    VQ_EXPOSE(e142001121_2, status)
};

/// Narrated pages with a title, a model, a popup and their buttons; after the last, content page "2".
class e142001121_3 : public Component {
public:
    struct PageClass {
        bool NextAni = false, NextButton = false, NextButton2 = false, BackButton = false;
        String PageTitle, objectName, popupName;
        Shared<AudioClip> NarrationAudioClip;

        VQ_EXPOSE(PageClass, NextAni, NextButton, NextButton2, BackButton, PageTitle, objectName, popupName,
                  NarrationAudioClip)
    };

    List<PageClass> Pages;
    int CurrentPage = 0;
    Ref<Text> title;
    Ref<Text> words;  ///< the card beside the model, which reads the page's narration
    Ref<AudioSource> audioSource;
    Ref<Node> nextButton, nextButton2, backButton;
    float ThermometerTime1 = 1, ThermometerTime2 = 1;  // seconds
    Ref<Image> Thermometer1, Thermometer2, Thermometer3;

    int currentPage() const { return CurrentPage; }
    void setCurrentPage(int value);
    void NextButton();
    void BackButton();
    void StartThermometer() { run("ShowThermometer", ShowThermometer()); }

private:
    void wake() override;
    void onEnable() override { setCurrentPage(0); }
    Routine Loop(bool nextAni);
    Routine ShowThermometer();

    VQ_EXPOSE(e142001121_3, Pages, ThermometerTime1, ThermometerTime2, Thermometer1, Thermometer2, Thermometer3,
              NextButton, BackButton, StartThermometer)
};

/// Narrated pages that switch a sub-page of their own once the narration plays.
class e142001121_5 : public Component {
public:
    struct PageClass {
        bool btnStatus = false;
        String PageTitle, PageName, popupName;
        Shared<AudioClip> NarrationAudioClip;

        VQ_EXPOSE(PageClass, btnStatus, PageTitle, PageName, popupName, NarrationAudioClip)
    };

    List<PageClass> Pages;
    int PageStatus = 0;
    Ref<AudioSource> audioSource;
    Ref<Node> nextButton, bg;
    Ref<ChildController> childController;

    int pageStatus() const { return PageStatus; }
    void setPageStatus(int value);
    void NextButton() { setPageStatus(PageStatus + 1); }
    void StopSound() { audioSource->stop(); }

private:
    void wake() override;
    void onEnable() override { setPageStatus(0); }
    Routine Loop(String pageName);

    VQ_EXPOSE(e142001121_5, Pages, pageStatus, setPageStatus, NextButton, StopSound)
};

class Crossroads;

/// The rock pages: a start, the crossroads to basalt and granite in any order, summaries, and a history for back.
class e142001121_4 : public Component {
public:
    struct PageData {
        String PageName, ObjName, PopupName;
        bool NextButtonStatus = false, NextButtonImage = false, BackButtonStatus = false, BackButton2Status = false;
        Shared<AudioClip> Narration;

        VQ_EXPOSE(PageData, PageName, ObjName, PopupName, NextButtonStatus, NextButtonImage, BackButtonStatus,
                  BackButton2Status, Narration)
    };

    List<PageData> PageDatas;
    Ref<ChildController> Pages;
    Ref<Node> NextButtonObj, NextButtonImage, BackButtonObj, BackButtonObj2;
    Ref<AudioSource> audioSource;
    Ref<Crossroads> crossroads;
    List<int> LogPage;  // the history, last on top
    int CurrentPage = 0;
    Ref<Node> Basalt, Granite;

    int currentPage() const { return CurrentPage; }
    void setCurrentPage(int value);
    void NextButton();
    void BackButton();
    void BasaltDetailButton() { setCurrentPage(2); }
    void GraniteDetailButton() { setCurrentPage(3); }
    void GoCrossButton() { setCurrentPage(1); }
    void AudioPlayer(Shared<AudioClip> clip);

private:
    void wake() override;
    void onEnable() override;
    Routine ShowFirstPage();

    VQ_EXPOSE(e142001121_4, PageDatas, Basalt, Granite, currentPage, setCurrentPage, NextButton, BackButton,
              BasaltDetailButton, GraniteDetailButton, GoCrossButton, AudioPlayer)
};

/// The page from which basalt and granite are opened; once both are studied it lets the pupil go on.
class Crossroads : public Component {
public:
    bool BasaltStatus = false, GraniteStatus = false;
    Ref<ImageOnOff> BasaltBar, BasaltContent, GraniteBar, GraniteContent;
    Ref<e142001121_4> p;
    Shared<AudioClip> Narrations1, Narrations2, Narrations3;

    bool basaltStatus() const { return BasaltStatus; }
    void setBasaltStatus(bool value);
    bool graniteStatus() const { return GraniteStatus; }
    void setGraniteStatus(bool value);

private:
    void wake() override { p = node().getInParent<e142001121_4>(Inactive::Include); }
    void onEnable() override;

    VQ_EXPOSE(Crossroads, BasaltBar, BasaltContent, GraniteBar, GraniteContent, Narrations1, Narrations2, Narrations3,
              basaltStatus, setBasaltStatus, graniteStatus, setGraniteStatus)
};

/// Where a card goes for a pointer in screen pixels, on a canvas of `canvas` units: measured from the top left of
/// the 3840 x 2160 area in its middle, y negative downwards.
Vec2 cardPosition(Vec2 pointer, Vec2 screen, Vec2 canvas);

/// A card of the drag games: it follows the pointer over the canvas and lets the drop reach what lies beneath.
class DraggedCard : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<UiRect> rectTransform;
    Vec2 CanvasRect;
    Vec2 oldPos;  // where the drag began
    Ref<Image> image;

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

protected:
    void wake() override;
    void start() override;
};

/// A word card of the quiz.
class DragWord : public DraggedCard {
public:
    void fail_Drag();
    void onEndDrag(PointerEvent& event) override;

    VQ_EXPOSE(DragWord, fail_Drag)
};

/// Words to drag from a tray onto the slots that bear their names; 13 right drops solve it.
class e142001121_4_Quiz : public Component {
public:
    struct ContentData {
        Ref<Node> obj;
        Shared<Texture> Content;
        String Tag;  // the slot that takes the word

        VQ_EXPOSE(ContentData, obj, Content, Tag)
    };

    Shared<AudioClip> audioClip, audio_O, audio_X;
    Ref<e142001121_4> rockPages;
    Ref<AudioSource> audioSource;
    Ref<GameController> gameController;
    List<ContentData> contents;
    Ref<Node> form;  // the tray
    int Count = 0;
    List<Vec2> trayPlaces;  // where each of the tray's cards lies before any is placed

    int count() const { return Count; }
    void setCount(int value);
    void right(Ref<DragWord> card, Ref<Node> slot);
    void wrong(Ref<DragWord> card);

private:
    void wake() override;
    void onEnable() override;
    Routine SetPosition(Ref<DragWord> card, Ref<Node> slot);

    VQ_EXPOSE(e142001121_4_Quiz, audioClip, audio_O, audio_X, gameController, contents, form, count, setCount)
};

/// A slot of the quiz, named by the word it takes.
class DropWord : public Component, public DropHandler {
public:
    Ref<e142001121_4_Quiz> quiz;

    void onDrop(PointerEvent& event) override;

private:
    void wake() override;

    VQ_EXPOSE(DropWord)
};

/// A picture card of the sorting game.
class DragTarget : public DraggedCard {
public:
    String Tag;
    Vec2 vector2;  // its home place

    void onEndDrag(PointerEvent& event) override;

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(DragTarget, Tag)
};

/// Picture cards to sort onto two areas; five right drops bring the answer.
class MountainGameReset : public Component {
public:
    struct ContentData {
        Shared<Texture> Content;
        String Tag;

        VQ_EXPOSE(ContentData, Content, Tag)
    };

    List<ContentData> contents;
    Ref<Node> M, L, R;
    int Count = 0;

    int count() const { return Count; }
    void setCount(int value);

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(MountainGameReset, contents, count, setCount)
};

/// An area of the sorting game; its first child holds a lit and an unlit marker per tag.
class DropField : public Component, public DropHandler {
public:
    Shared<AudioClip> success, fail;
    Ref<AudioSource> audioSource;
    Ref<MountainGameReset> mountainGame;

    void onDrop(PointerEvent& event) override;

private:
    void wake() override;

    VQ_EXPOSE(DropField, success, fail)
};

/// Taps build up pressure in the volcano shown; a full bar or the end of the clock makes it erupt, big after more
/// than 15 taps.
class VolcanoGame : public Component {
public:
    Ref<Image> TimeLimitScrollbar, PowerLimitScrollbar;
    Ref<AudioSource> audioSource;
    Ref<Node> touchObject;
    int touchStack = 0;
    Ref<Node> button;
    Ref<Node> gameButton, scrollBar;
    Shared<AudioClip> Na, Ready, Big, Small;
    Ref<Animator> animator;
    float ShakeAmount = 0.05f;
    float ShakeTime = 0;
    Vec3 initialPosition;

    void VolcanoButton();
    void Skip();
    void VibrateForTime(float seconds) { ShakeTime = seconds; }

private:
    void wake() override;
    void onEnable() override;
    Routine Loop();
    Routine HandEvent(float seconds);
    Routine TimeLimitChack(float limit);
    Routine PlayVolcano();
    Routine ShakeVolcano();

    VQ_EXPOSE(VolcanoGame, TimeLimitScrollbar, PowerLimitScrollbar, button, Na, Ready, Big, Small, ShakeAmount,
              touchStack, VolcanoButton, Skip, VibrateForTime)
};

/// A volcano model's eruption stage: 0 at rest, 1 small, 2 big.
class Volcano2Controller : public Component {
public:
    Ref<Animator> animator;
    Ref<Node> leaking_particle;

    int status() const { return status_; }
    void setStatus(int value);

private:
    void wake() override;
    void onEnable() override { setStatus(0); }

    int status_ = 0;

    VQ_EXPOSE(Volcano2Controller, status, setStatus)
};

/// The map of pins that drop in; in the quiz mode each pin asks whether it is a mountain or a volcano.
class MapEnableEvent : public Component {
public:
    struct ImageClass {
        Ref<Node> image;
        bool left = false;  // slides in from the left

        VQ_EXPOSE(ImageClass, image, left)
    };

    List<Ref<Node>> objs;
    List<ImageClass> images;
    List<Ref<Node>> bars;
    Ref<Node> popup;
    Ref<Image> popupImage;
    Ref<Button> popupLButton, popupRButton;
    Ref<Image> popupLButtonImage, popupRButtonImage;
    Ref<AudioSource> audioSource;

    bool status = false;  // show mode
    bool Auto = false;
    float move = 300;
    List<Shared<Texture>> sprites;
    Shared<Texture> placepinRed, placepinBlue, placepinOriginal;
    Shared<Texture> SelectMountainOn, SelectMountainOff, SelectVolcanoOn, SelectVolcanoOff;
    Shared<AudioClip> success, fail;

    int SelectValue = 0;
    int AnswerCount = 0;
    Map<int, bool> AnsuerDic;
    bool AnsuerStatus = false;

    int selectValue() const { return SelectValue; }
    void setSelectValue(int value);
    int answerCount() const { return AnswerCount; }
    void setAnswerCount(int value);
    void ImageShow(int index);
    void LButton() { answer(false); }
    void RButton() { answer(true); }
    void XButton();
    /// The marker image of a pin; empty past the pins.
    Ref<Image> markerOf(int index) const;

private:
    void wake() override;
    void onEnable() override;
    void answer(bool volcano);
    Routine MapLoop();
    Routine ObjectEnable(int index);
    Routine ImageEnable(int index);

    VQ_EXPOSE(MapEnableEvent, status, Auto, move, sprites, placepinRed, placepinBlue, placepinOriginal,
              SelectMountainOn, SelectMountainOff, SelectVolcanoOn, SelectVolcanoOff, success, fail, selectValue,
              setSelectValue, answerCount, setAnswerCount, ImageShow, LButton, RButton, XButton)
};

}  // namespace vq::app::e142001121

namespace vq::app {

/// Keeps the two lights of a zoomable volcano in step with its scale.
class VolcanoZoomController : public Component {
public:
    Ref<Light> spotLight, pointLight;
    float ScaleNum = 0;  // the scale last applied

    float scaleNum() const { return ScaleNum; }
    void setScaleNum(float value);

private:
    void wake() override;
    void start() override { run(Follow()); }
    Routine Follow();

    VQ_EXPOSE(VolcanoZoomController, scaleNum, setScaleNum)
};

}  // namespace vq::app
