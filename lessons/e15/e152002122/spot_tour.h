#pragma once

#include "engine/engine.h"

namespace vq::app::me152002122 {

class VRNPCInfoClass;

struct SpotAllowedMovementClass {
    bool Up = false;
    int UpValue = 0;
    bool Down = false;
    int DownValue = 0;
    bool Left = false;
    int LeftValue = 0;
    bool Right = false;
    int RightValue = 0;

    VQ_EXPOSE(SpotAllowedMovementClass, Up, UpValue, Down, DownValue, Left, LeftValue, Right, RightValue)
};

struct SpotInfo {
    Shared<Texture> SpotImage;
    Vec3 SpotRotation;
    SpotAllowedMovementClass AllowedMovement;
    Ref<VRNPCInfoClass> NPCInfo;

    VQ_EXPOSE(SpotInfo, SpotImage, SpotRotation, AllowedMovement, NPCInfo)
};

struct SpeechClass {
    Shared<Texture> popup;
    Shared<AudioClip> speech;

    VQ_EXPOSE(SpeechClass, popup, speech)
};

/// Marks the current spot on the map and the minimap, and scrolls the minimap to it.
class VRMapManager : public Component {
public:
    int Progress = 0;
    Shared<Texture> MapOn, MapOff, MiniMapOn, MiniMapOff;
    List<Ref<Image>> MapPointList, MiniMapPointList;
    Ref<Node> MapPoints, MiniMapPoints, scrollRect;

    void setProgress(int k);

private:
    void wake() override;
    void start() override { node().find("Map")->hide(); }

    VQ_EXPOSE(VRMapManager, MapOn, MapOff, MiniMapOn, MiniMapOff, Progress)
};

/// One NPC of the tour: its speeches, played one after another in the popup.
class VRNPCInfoClass : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Image> image;
    int Progress = 0;
    List<SpeechClass> Speechs;
    bool EndSpeechs = false;

    void setProgress(int k);
    void ResetProgress() { setProgress(0); }

private:
    Routine Speak();
    void close();
    void hide();

    RoutineHandle speaking_;

    VQ_EXPOSE(VRNPCInfoClass, Speechs, Progress, EndSpeechs, ResetProgress)
};

/// The picture-spot tour: one spot at a time around the viewer, arrows to the neighbours, a zoom-and-fade between
/// spots, and a popup where a spot's NPC speaks.
class VRManager : public Component {
public:
    int Progress = 0;
    List<SpotInfo> spotInfo;
    Ref<Node> NPCS;
    Ref<VRMapManager> mapManager;
    Shared<Material> SpotImage;
    Ref<Node> Camera, SpotForm, Buttons;
    Ref<Button> UpButton, DownButton, LeftButton, RightButton;
    bool ButtonRotation = true, ResetCameraRotation = true;
    Ref<Node> PopupObj;
    Ref<AudioSource> audioSource, audioClick;
    bool start_ = false;
    Ref<RawImage> rawImage;
    Ref<Node> rawImagePlacard;
    Ref<vq::Camera> MainCamera;

    void setProgress(int value);
    void GoSpot(int spot);
    void OpenPopup();
    void NextPopup();
    void SetInfo(int k);

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void Init();
    Routine ChangeCurrentSpot(int spot);

    RoutineHandle moving_;

    VQ_EXPOSE(VRManager, spotInfo, NPCS, mapManager, Camera, SpotForm, Buttons, ButtonRotation, ResetCameraRotation,
              PopupObj, rawImage, rawImagePlacard, MainCamera, Progress, GoSpot, OpenPopup, NextPopup)
};

}  // namespace vq::app::me152002122
