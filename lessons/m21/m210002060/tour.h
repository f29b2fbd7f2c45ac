#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/gaze.h"
#include "frameworks/panel_kit/panels.h"

namespace vq::app::m210002060 {

using panel_kit::ChildController;
using panel_kit::NextPoint;
using panel_kit::PopupController;
using panel_kit::RaycastPoint;

enum class Mode : int32_t { None = 0, Mode3D = 1, ModeHDM = 2 };

/// The four sound players: character sounds, popup narrations, the music of each place and the effects.
class AudioController : public Component {
public:
    List<Shared<AudioClip>> aniSounds, narrations, bgms, effects;
    Ref<AudioSource> aniSoundPlayer, narrationPlayer, bgmPlayer, effectPlayer;
    Map<String, int> BGMs;

    void PlayAniSound(int index, Callback<> done);
    void StopAniSound() { aniSoundPlayer->stop(); }
    void PlayNarration(int index, Callback<> done);
    void StopNarration();
    /// The music of the area page of that name.
    void SelectBGM(const String& name);
    void PlayEffectSound(int index);

private:
    void wake() override;
    Routine CheckAniSoundState(Callback<> done);
    Routine CheckNarrationState(Callback<> done);
    /// The clip at the index, or none with a log line.
    Shared<AudioClip> clipAt(const List<Shared<AudioClip>>& clips, int index, const char* what);

    VQ_EXPOSE(AudioController, aniSounds, narrations, bgms, effects, StopAniSound, StopNarration, PlayEffectSound)
};

/// The floor maps: "Floor1" for the places, "Floor2" for the road's three sub-places and their markers.
class FloorController : public Component {
public:
    List<Ref<SpriteRenderer>> spriteRenderers;
    List<Shared<Texture>> sprites;
    Shared<Texture> returnSprite;
    int visitIndex = -1;
    Ref<ChildController> childController;

    const String& selectChild() const { return noName; }
    void setSelectChild(const String& name) {
        if (childController) childController->setSelectChild(name);
    }
    void VisitArea(int index);

private:
    void wake() override { childController = node().get<ChildController>(); }

    static inline const String noName;

    VQ_EXPOSE(FloorController, spriteRenderers, sprites, returnSprite, selectChild, setSelectChild, VisitArea)
};

/// The tour: front pages, cameras, places, popups, the floor maps and the road's visits.
class GameController : public Component {
public:
    Ref<ChildController> Area, Cameras, Main;
    Ref<PopupController> Popup;
    Ref<FloorController> floor;
    Ref<Node> Button, TouchCamEye_gauge_ani, HDMCamEye_gauge_ani, LetterBox;
    Ref<AudioController> audioController;
    Ref<Node> nextButton;
    bool visits[3] = {};
    int visitIndex = 0;
    int visitCount = 0;
    String closedPopup;

    void StartEducation();
    void SelectMode(const String& name);
    void Mode3D() { Cameras->setSelectChild("TouchCamera"); }
    void ModeHDM();
    void SetArea(const String& name);
    void SetFloor(const String& name) { floor->setSelectChild(name); }
    void InitVists();
    void SetArea4(int index);
    void VisitOterArea(int index);
    void SetPopup(const String& name);
    void OpenMap();
    void SetMapPopUp(const String& name);
    void CloseMap() { SetPopup(closedPopup); }
    void ClosePopup();
    void PlayNarration(int index, Callback<> done);
    void StopNarration();
    void PlayAni(int sound, const String& popup, Callback<> done);
    void Quit() { Application::quit(); }

private:
    void wake() override;
    void start() override;
    void click() { audioController->PlayEffectSound(0); }
    void selectPopup(const String& name);
    void music(const String& name) { audioController->SelectBGM(name); }

    VQ_EXPOSE(GameController, Area, Cameras, Main, Popup, floor, Button, TouchCamEye_gauge_ani, HDMCamEye_gauge_ani,
              LetterBox, nextButton, visitIndex, visitCount, closedPopup, StartEducation, SelectMode, SetArea, SetFloor,
              InitVists, SetArea4, VisitOterArea, SetPopup, OpenMap, SetMapPopUp, CloseMap, ClosePopup, Quit)
};

/// A popup panel that reads its narration aloud while it is shown.
class PlayPopupSound : public Component {
public:
    Ref<GameController> gameController;
    int narrationIndex = 0;

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(PlayPopupSound, narrationIndex)
};

/// A place: its picture on the surface of its first child, and the view the camera takes when it is shown.
class SpotArea : public Component {
public:
    Shared<Texture> spot;
    Vec3 cameraRotation;
    Ref<MeshRenderer> spotMaterial;

protected:
    void wake() override { wakeStep(); }
    void onEnable() override { showStep(); }
    virtual void wakeStep();
    virtual void showStep();

    VQ_EXPOSE(SpotArea, spot, cameraRotation)
};

/// A place with characters that act when their buttons are chosen.
class SpotAreaAni : public SpotArea {
public:
    Ref<GameController> gameController;
    List<Ref<SkeletonAnimation>> skeletonAnimation;

    void SetAnimation(int character, const String& name, bool loop, float speed);
    void PlayAnimation(int sound, const String& popup, Callback<> done) {
        gameController->PlayAni(sound, popup, std::move(done));
    }

protected:
    void wakeStep() override;
    /// Starts the animations, then the sound, and sets the ending animations once the popup has opened.
    void act(List<std::pair<int, String>> started, int sound, const String& popup, List<std::pair<int, String>> ending);

    Callback<> action;

    VQ_EXPOSE(SpotAreaAni, skeletonAnimation)
};

/// The market.
class SpotAreaAni1 : public SpotAreaAni {
public:
    void PlayFirstAni() { act({{0, "s01_jang_main_ani1"}}, 0, "Area1_Popup1", {{0, "s01_jang_main_idle"}}); }
    void PlaySecondAni() { act({{0, "s01_jang_main_ani2"}}, 1, "Area1_Popup2", {{0, "s01_jang_main_idle2"}}); }

    VQ_EXPOSE(SpotAreaAni1, PlayFirstAni, PlaySecondAni)
};

/// The inn.
class SpotAreaAni2 : public SpotAreaAni {
public:
    void PlayFirstAni() { act({{0, "s02_jumak_main1_walking"}, {1, "s02_jumak_main2_idle"}}, 2, "Area2_Popup1", {}); }
    void PlaySecondAni() {
        act({{0, "s02_jumak_main1_ani1"}, {1, "s02_jumak_main2_ani"}}, 3, "Area2_Popup2",
            {{0, "s02_jumak_main1_idle2"}, {1, "s02_jumak_main2_idle2"}});
    }

    VQ_EXPOSE(SpotAreaAni2, PlayFirstAni, PlaySecondAni)
};

/// The buckwheat field.
class SpotAreaAni3 : public SpotAreaAni {
public:
    void PlayFirstAni() { act({{0, "s03_memil_main_walking1"}}, 4, "Area3_Popup1", {{0, "s03_memil_main_walking2"}}); }
    void PlaySecondAni() { act({{0, "s03_memil_main_walking3"}}, 5, "Area3_Popup2", {{0, "s03_memil_main_walking2"}}); }
    void PlayThirdAni() { act({{0, "s03_memil_main_walking4"}}, 6, "Area3_Popup3", {{0, "s03_memil_main_walking2"}}); }

    VQ_EXPOSE(SpotAreaAni3, PlayFirstAni, PlaySecondAni, PlayThirdAni)
};

/// The road: its menu shows the first floor map.
class SpotAreaAni4 : public SpotAreaAni {
public:
    void PlayFirstAni() { act({{0, "s04_gil_main_ani1"}}, 7, "Area4_Popup0", {{0, "s04_gil_main_walking"}}); }

protected:
    void showStep() override;

    VQ_EXPOSE(SpotAreaAni4, PlayFirstAni)
};

/// The brook.
class SpotAreaAni5 : public SpotAreaAni {
public:
    void PlayFirstAni() { act({{0, "s05_brook_main_ani1"}}, 8, "Area5_Popup1", {}); }
    void PlaySecondAni() { act({{0, "s05_brook_main_ani2"}}, 9, "Area5_Popup2", {}); }

    VQ_EXPOSE(SpotAreaAni5, PlayFirstAni, PlaySecondAni)
};

}  // namespace vq::app::m210002060
