#pragma once

#include "lessons/m21/m210001120/hunt.h"

namespace vq::app::m210001120 {

/// The hint marks of the big map and both mini-maps, switched together.
class MapController : public Component {
public:
    /// One mark on one map.
    struct SpotClass {
        Shared<Texture> On, Off;
        Ref<Node> Success;
        Ref<Image> Image;

        void setStatus(bool status) const;
        void setSuccess(bool success) const { Success->setActive(success); }
    };

    Map<String, SpotClass> Provisos, Provisos_Mini, Provisos_ARMini;
    Shared<Texture> On, Off, On_Mini, Off_Mini;
    Ref<Node> minimap, arMinimap;

    void SetSpotStatus(const String& mark, bool status);
    void SetSpotSuccess(const String& mark, bool success);
    void Reset();

private:
    void wake() override;
    void collect(Map<String, SpotClass>& marks, Ref<Node> root, Shared<Texture> on, Shared<Texture> off, bool skipLast);
    List<SpotClass*> marksNamed(const String& mark);

    VQ_EXPOSE(MapController, On, Off, On_Mini, Off_Mini, minimap, arMinimap, SetSpotStatus, SetSpotSuccess, Reset)
};

/// The clue list: the three provisos with their hint marks, Go buttons and the way to the final area.
class ProvisosController : public Component {
public:
    /// One hint mark: 0 not searched, 1 searched here, 2 found; -1 resets it.
    struct SpotClass {
        Shared<Texture> On, Off, Success;
        int Status = 0;
        Ref<Image> Image;

        int status() const { return Status; }
        void setStatus(int status);
    };

    Ref<MainController> mainController;
    Map<String, SpotClass> Provisos;
    Ref<Node> Area1_Off, Area2_Off, Area3_Off, Area1_On, Area2_On, Area3_On;
    Ref<Node> GoGhostButtonObj, Proviso1Go, Proviso2Go, Proviso3Go;
    Shared<Texture> On, Off, Success;

    bool area1() const { return Area1; }
    bool area2() const { return Area2; }
    bool area3() const { return Area3; }
    void setArea1(bool found) { setArea(Area1, found, Area1_On, Area1_Off); }
    void setArea2(bool found) { setArea(Area2, found, Area2_On, Area2_Off); }
    void setArea3(bool found) { setArea(Area3, found, Area3_On, Area3_Off); }
    void SetSpotStatus(const String& mark, int status);
    void currentPos(const String& area);
    void GoGhostButton(bool shown) { GoGhostButtonObj->setActive(shown); }
    void Reset();

private:
    void wake() override;
    void start() override;
    void setArea(bool& flag, bool found, Ref<Node> on, Ref<Node> off);

    bool Area1 = false, Area2 = false, Area3 = false;

    VQ_EXPOSE(ProvisosController, mainController, On, Off, Success, area1, setArea1, area2, setArea2, area3, setArea3,
              SetSpotStatus, currentPos, GoGhostButton, Reset)
};

/// A popup's pictures as a slide show with page dots, a slide every five seconds.
class PopupImageController : public Component {
public:
    struct Slideclass {
        Shared<Texture> On, Off;
        Ref<Image> image;

        void setStatus(bool status) const { image->setSprite(status ? On : Off); }
    };

    List<Shared<Texture>> On, Off;
    Ref<ChildController> childController;

    int child() const { return Child; }
    void setChild(int number);
    void NextButton() { setChild(Child + 1); }
    void BackButton() { setChild(Child - 1); }

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override { stopRoutine("SlideShow"); }
    int slides() const { return childController ? childController->node().childCount() : 0; }
    void startShow();
    Routine SlideShow();

    int Child = 0;
    bool started = false;
    Map<int, Slideclass> slids;

    VQ_EXPOSE(PopupImageController, On, Off, child, setChild, NextButton, BackButton)
};

/// The hint-video panel: plays a clip or a streamed video before the viewer, with play, pause, replay and close.
class VideoController : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Image> bg;
    Ref<RawImage> rawImage;
    Ref<Button> button;
    Ref<Node> minimap;
    bool miniMapStatus = false;
    Ref<Node> play, pause;

    void Play(Shared<VideoClip> clip, Callback<> close, Shared<Texture> background);
    void Play(const String& address, Callback<> close, Shared<Texture> background);
    void PlayButton();
    void RePlay();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void begin(Callback<> close, Shared<Texture> background);
    void showPicture();

    VQ_EXPOSE(VideoController, minimap, play, pause, PlayButton, RePlay)
};

/// Switches the reticle's animation.
class PointController : public Component {
public:
    Ref<Animator> animator;

    void SetReticleDetected(bool detected) { animator->setBool("status", detected); }

private:
    void wake() override { animator = node().get<Animator>(); }
    void start() override { SetReticleDetected(false); }

    VQ_EXPOSE(PointController, SetReticleDetected)
};

/// Keeps its object two units before the viewer, turned with the camera's chosen angles.
class ARMiniMap : public Component {
public:
    bool x = false, y = true, z = false;

private:
    void lateUpdate() override;

    VQ_EXPOSE(ARMiniMap, x, y, z)
};

}  // namespace vq::app::m210001120
