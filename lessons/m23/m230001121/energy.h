#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/panels.h"

namespace vq::app::m230001121 {

using panel_kit::ChildController;

/// Narrations, an optional background track and effects, each on a player of its own.
class AudioController : public Component {
public:
    List<Shared<AudioClip>> narrations, bgms, effects;

    void PlayNarration(int index);
    void PlayNarration(int index, Callback<> done);
    void StopNarration() { narrationPlayer->stop(); }
    void PlayBGMusic(int index, float volume, bool loop);
    void PauseBGMusic() { bgmPlayer->pause(); }
    void PlayBGMusic();
    void PlayEffectSound(int index);

private:
    void wake() override;
    Routine waitNarration(Callback<> done);
    Shared<AudioClip> clipAt(const List<Shared<AudioClip>>& clips, int index, const char* what);

    Ref<AudioSource> narrationPlayer, bgmPlayer, effectPlayer;

    VQ_EXPOSE(AudioController, narrations, bgms, effects, StopNarration, PauseBGMusic, PlayEffectSound)
};

/// The lesson's seven view layers, its steps and the visits of the globe's spots.
class GameController : public Component {
public:
    Ref<ChildController> Camera, Main, Object3D, TopTitle, Popup, Buttons, Change;
    Ref<Node> Tag, Exit, LetterBox;
    List<Ref<Node>> Spot, TopTitles, Womans;
    List<Ref<Canvas>> canvases;

    Ref<AudioController> audio() const { return Audio; }

    void SetCamera(const String& name);
    void StartFirstStep() { step("MainCamera", "CameraBG", "Earth", "", "", "", ""); }
    void StartSecondStep() { step("MainCamera", "CameraBG", "", "", "PopupAnimation", "", ""); }
    void StartThirdStep() { step("View360Camera", "", "Energy_360_ani", "", "Tutorial_Second", "", "Drag_Car"); }
    void ClearAll() { step("MainCamera", "CameraBG", "Earth", std::nullopt, "Popup_Guid_5", "", ""); }
    void StartRetry() { step("MainCamera", "Intro", "", "", "", "", ""); }
    void SetMain(const String& name) { Main->setSelectChild(name); }
    void Set3dObject(const String& name) { Object3D->setSelectChild(name); }
    void SetTitle(const String& name) { TopTitle->setSelectChild(name); }
    void SetPopup(const String& name) { Popup->setSelectChild(name); }
    void SetButton(const String& name) { Buttons->setSelectChild(name); }
    void SetChange(const String& name) { Change->setSelectChild(name); }
    void VisitNorthAndSouth(int index);
    void VisitJejuAndNewYork(int index);
    void GotoJejuAndNewYork();
    void GotoStage3();
    void ResetVisitedSpots();
    void PlayNarration(int index, Callback<> done);
    void StopNarration();
    void PauseBGMSound() { Audio->PauseBGMusic(); }
    void PlayBGMSound() { Audio->PlayBGMusic(); }
    void PlayButtonSound(int index) { Audio->PlayEffectSound(index); }
    void Quit() { Application::quit(); }

private:
    void wake() override;
    void start() override;
    void step(const String& camera, const String& main, const String& object, std::optional<String> title,
              const String& popup, const String& buttons, const String& change);
    void restartGlobe();
    void InitializeVisits();

    Map<String, Ref<vq::Camera>> cameras;
    Ref<AudioController> Audio;
    bool visitNorthSouth[2] = {}, visitJejuNewyork[2] = {};

    VQ_EXPOSE(GameController, Camera, Main, Object3D, TopTitle, Popup, Buttons, Change, Tag, Exit, LetterBox, Spot,
              TopTitles, Womans, canvases, SetCamera, StartFirstStep, StartSecondStep, StartThirdStep, ClearAll,
              StartRetry, SetMain, Set3dObject, SetTitle, SetPopup, SetButton, SetChange, VisitNorthAndSouth,
              VisitJejuAndNewYork, GotoJejuAndNewYork, GotoStage3, ResetVisitedSpots, StopNarration, PauseBGMSound,
              PlayBGMSound, PlayButtonSound, Quit)
};

/// Turns the 360 camera as a finger or the mouse drags, its pitch within 85 degrees and without roll.
class EnergyCameraTouch : public Component {
public:
    Ref<Node> view360Camera;

    void MoveCamera();

private:
    void update() override {
        if (view360Camera) MoveCamera();
    }
    void clamp();

    float Speed = 0.05f;
    float num = 0;

    VQ_EXPOSE(EnergyCameraTouch, view360Camera)
};

/// The 360 energy scene: its main animation advances with each right drop, and each target has a success animation.
class Energy360Controller : public Component {
public:
    Ref<EnergyCameraTouch> cameraTouchMove;
    List<Ref<Animator>> changeAnimators;

    void BeginObjectDrag() { cameraTouchMove->setEnabled(false); }
    /// The look comes back; true once after a right drop.
    bool DropSuccess();
    void PlaySuccessAni(const String& name, bool value);

private:
    void wake() override;

    Ref<GameController> gameController;
    Ref<Animator> animator;
    Map<String, int> aniIndexes;
    bool dropSuccess = false;

    VQ_EXPOSE(Energy360Controller, cameraTouchMove, changeAnimators)
};

/// An item of the tray that the pupil drags onto its target.
class DragObj : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<Energy360Controller> energy360Controller;

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

private:
    void wake() override;

    Ref<Canvas> canvas;
    Ref<Node> parent;
    Ref<UiRect> rectTransform;
    Ref<Image> image;

    VQ_EXPOSE(DragObj, energy360Controller)
};

/// A target in the 360 scene that takes only the item of its own match name.
class DropBox : public Component, public DropHandler {
public:
    Ref<vq::Button> button;
    int narrationIndex = 0;
    String buttonName;
    List<Shared<Texture>> sprites;

    void onDrop(PointerEvent& event) override;

private:
    void wake() override;
    void onEnable() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Energy360Controller> energy360Controller;
    Ref<GameController> gameController;

    VQ_EXPOSE(DropBox, button, narrationIndex, buttonName, sprites)
};

/// The part of a name between its first and second "_"; empty for a name without one.
String matchName(const String& name);

/// The globe: its spots in three steps, and its animation's time from a slider.
class EarthController : public Component {
public:
    List<Ref<Node>> spots;

    void ChangeTimeLine() { animator->setFloat("TimeLine", timeValue); }
    void SlideTimeLine(float value) {
        timeValue = value;
        ChangeTimeLine();
    }
    void SetDisableAllSpots() { hide(spots); }
    void SetActiveSpot(int index);
    void SetFirstStep() { steps({0}); }
    void SetSecondStep() { steps({1, 2}); }
    void SetThirdStep() { steps({3, 4}); }

private:
    void wake() override;
    void onEnable() override;
    void steps(List<int> shown);

    Ref<Animator> animator;
    float timeValue = 0.5f;

    VQ_EXPOSE(EarthController, SlideTimeLine, SetActiveSpot, SetFirstStep, SetSecondStep, SetThirdStep)
};

/// The map of Korea and its own time slider.
class KoreanMapController : public Component {
public:
    void ChangeTimeLine() { animator->setFloat("TimeLine", timeValue); }
    void SlideTimeLine(float value) {
        timeValue = value;
        ChangeTimeLine();
    }

private:
    void wake() override { animator = node().get<Animator>(); }
    void onEnable() override { ChangeTimeLine(); }

    Ref<Animator> animator;
    float timeValue = 0.5f;

    VQ_EXPOSE(KoreanMapController, SlideTimeLine)
};

/// A marker on the turning globe that keeps its own orientation.
class PlanetSpot : public Component {
protected:
    void physicsStep() override { node().setRotation(Quat::identity); }

    VQ_EXPOSE(PlanetSpot)
};

/// A marker whose label follows it on the screen.
class TagPlanetSpot : public PlanetSpot {
public:
    Ref<ChildController> tagPoint;
    String tagName = "Korea";
    Vec2 offSet;

private:
    void wake() override;
    void onEnable() override { tagPoint->setSelectChild(tagName); }
    void onDisable() override { tagPoint->setSelectChild(""); }
    void physicsStep() override;

    Ref<vq::Camera> myCamera;
    Ref<UiRect> rectParent, rectTransform;
    Ref<GameController> gameController;  ///< whose popup layer stands before the globe

    VQ_EXPOSE(TagPlanetSpot, tagPoint, tagName, offSet)
};

/// A popup of three items; its next button comes once all three have been opened.
class EnergyPopupController : public Component {
public:
    Color disableColor = Color(0.6f, 0.6f, 0.6f, 1);

    void ClickPopupButton(int index);
    void InitializePopup();

private:
    void wake() override;

    Ref<Node> nextButton;
    List<Ref<Image>> mainImgs, buttonImgs;
    int popupCount = 0;

    VQ_EXPOSE(EnergyPopupController, disableColor, ClickPopupButton, InitializePopup)
};

/// A popup that speaks its narration while it is shown.
class ImagePopup : public Component {
public:
    int narrationIndex = 0;

protected:
    void wake() override;
    void onEnable() override { run(Speak()); }
    void onDisable() override;
    virtual Routine Speak();

    Ref<GameController> gameController;

    VQ_EXPOSE(ImagePopup, narrationIndex)
};

/// A narrated popup whose character talks while the narration plays, then rests.
class NarrationPopup : public ImagePopup {
public:
    Ref<SkeletonAnimation> charaterAni;

    void SetAnimation(const String& aniName, bool loop, float speed);
    void StopAnimation();

private:
    Routine Speak() override;

    VQ_EXPOSE(NarrationPopup, charaterAni)
};

/// A title bar whose menu folds open and shut.
class TopTitle : public Component {
public:
    List<Shared<Texture>> icons;
    Ref<Image> iconImage;
    Ref<Node> menuView;

    void OnOffMenu();

private:
    void onEnable() override {
        menuOn = false;
        OnOffMenu();
    }

    bool menuOn = false;

    VQ_EXPOSE(TopTitle, icons, iconImage, menuView, OnOffMenu)
};

}  // namespace vq::app::m230001121
