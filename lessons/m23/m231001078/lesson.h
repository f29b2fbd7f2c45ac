#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001078 {

using grade3_kit::Singleton;

enum class ContentStates {
    INTRO_01,
    INTRO_02,
    INTRO_03,
    INTRO_04,
    EYE_01,
    EYE_02,
    EYE_03,
    EYE_03_1,
    EYE_04,
    EYE_05,
    EYE_06,
    EYE_07,
    HYPER_01,
    HYPER_02,
    HYPER_03,
    HYPER_04,
    HYPER_05,
    HYPER_06
};

class ImageTrackHandler;

/// Builds the lesson's machine, and knows which eye the lens mission shows.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    int sightnessValue = 0;
    /// 0 the near-sighted eye, any other value the far-sighted one.
    int selectLens_Near_Far = 0;
    Ref<m231001078::ImageTrackHandler> ImageTrackHandler;
    /// The card is watched through the first; the room is seen through the second once it has been found.
    Ref<Camera> arCamera, gameCamera;

    Shared<Machine> StateMachine() const { return stateMachine; }
    void SetSightness() { sightnessValue = Random::range(0, 2); }
    bool isFarSighted() const { return selectLens_Near_Far != 0; }

private:
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, ImageTrackHandler, arCamera, gameCamera, SetSightness)
};

class ImageTrackHandler : public grade3_kit::ImageTrackHandler {
protected:
    bool OnTracked(Ref<PictureTargetController> controller) override;

private:
    VQ_EXPOSE(ImageTrackHandler)
};

/// The science room's set pieces and the only code that moves, scales, blurs or animates them.
class Models : public Singleton<Models> {
public:
    Ref<Node> imageTarget, scienceRoom_Light, scienceRoom_Distance, scienceRoom_Image, scienceRoom_Lens;
    Ref<Node> plant, eyeDistance, eyeLight, eyeImage, eyeLens_Near, eyeLens_Far;
    List<Ref<Light>> roomLights;
    Ref<Node> eyeImageLine_Blue, eyeImageLine_Orange, eyeImageLine_Plant;
    bool isAnimation = false;
    Ref<Node> convexPlantLens, concavePlantLens;
    Ref<Renderer> convexPlantLensBlur, concavePlantLensBlur;
    Ref<Node> convexLensSize, concaveLensSize;
    Ref<Node> convexLens_RayStartPoint, convexLens_RayEndPoint_Top, convexLens_RayEndPoint_Mid,
        convexLens_RayEndPoint_Bottom, convexLens_LensScale, convexLens_RayEyePoint, convexLens_Scale;
    Ref<Node> concaveLens_RayStartPoint, concaveLens_RayEndPoint_Top, concaveLens_RayEndPoint_Mid,
        concaveLens_RayEndPoint_Bottom, concaveLens_LensScale, concaveLens_RayEyePoint, concaveLens_Scale;
    bool isConvex = false, isConcave = false, isNear = false;

    void Init();
    void SetRoomLightIntensity(float intensity);
    void Play_EyeImageLine();
    void SetPlantLensPosition(bool _isNear);
    void SetPlantLensBlur(int value);
    void SetEyeLensSize(int value);
    void SetShortSightDefault(bool _isNear);
    void SetShortSightConvex(bool _isNear);
    void SetShortSightConcave(bool _isNear);
    void SetFarSightDefault(bool _isNear);
    void SetFarSightConvex(bool _isNear);
    void SetFarSightConcave(bool _isNear);

    /// The light slider's handler: brighter light, a smaller pupil.
    void OnLightValue(float value);
    /// The distance slider's handler: the plant moves and the eye's lens follows it.
    void OnDistanceValue(float value);

private:
    void wake() override;
    void update() override;

    Ref<ClipPlayer> animBlue, animOrange;

    VQ_EXPOSE(Models, imageTarget, scienceRoom_Light, scienceRoom_Distance, scienceRoom_Image, scienceRoom_Lens, plant,
              eyeDistance, eyeLight, eyeImage, eyeLens_Near, eyeLens_Far, roomLights, eyeImageLine_Blue,
              eyeImageLine_Orange, eyeImageLine_Plant, convexPlantLens, concavePlantLens, convexPlantLensBlur,
              concavePlantLensBlur, convexLensSize, concaveLensSize, convexLens_RayStartPoint,
              convexLens_RayEndPoint_Top, convexLens_RayEndPoint_Mid, convexLens_RayEndPoint_Bottom,
              convexLens_LensScale, convexLens_RayEyePoint, convexLens_Scale, concaveLens_RayStartPoint,
              concaveLens_RayEndPoint_Top, concaveLens_RayEndPoint_Mid, concaveLens_RayEndPoint_Bottom,
              concaveLens_LensScale, concaveLens_RayEyePoint, concaveLens_Scale)
};

/// Draws rays from a start point, each through its own point of the eye's lens, to its end point.
class RayFan : public Component {
public:
    Ref<Node> start;
    List<Ref<Node>> throughs, ends;
    List<Ref<LineRenderer>> lines;

private:
    void lateUpdate() override;

    VQ_EXPOSE(RayFan, start, throughs, ends, lines)
};

/// Every panel of the lesson.
class UIPanel : public Singleton<UIPanel> {
public:
    Ref<Node> title, notification, subjectSelect, subjectSelect2, leftToggles, lightSlider, distSlider, lensSlider,
        rightButtons, information_Light, information_Distance, information_Image, mission, selectLens, selectPlant,
        lensDescription, information_ShortSight_Normal, information_ShortSight_Convex, information_ShortSight_Concave,
        information_FarSight_Normal, information_FarSight_Convex, information_FarSight_Concave, description01,
        description02, exit;

    void Init();
    void SetPrincipleView(bool isVisible);
    void SetSelectPlant(bool isActive, bool isNear);
    void SetShortSightInformation(const String& key);
    void SetFarSightInformation(const String& key);

private:
    void wake() override;

    VQ_EXPOSE(UIPanel, title, notification, subjectSelect, subjectSelect2, leftToggles, lightSlider, distSlider,
              lensSlider, rightButtons, information_Light, information_Distance, information_Image, mission, selectLens,
              selectPlant, lensDescription, information_ShortSight_Normal, information_ShortSight_Convex,
              information_ShortSight_Concave, information_FarSight_Normal, information_FarSight_Convex,
              information_FarSight_Concave, description01, description02, exit, SetShortSightInformation,
              SetFarSightInformation)
};

/// The fixed buttons and the exit.
class UIButton : public Singleton<UIButton> {
public:
    Ref<Button> close, capture, home, prev;

    void SetDefaultButton();
    /// Back to the catalogue when it launched the lesson, and otherwise a quit.
    void ApplicationExit();

private:
    VQ_EXPOSE(UIButton, close, capture, home, prev, ApplicationExit)
};

/// Wires every control of the lesson when it wakes.
class EventManager : public Singleton<EventManager> {
public:
    float prevVal = 0.5f;  ///< the distance slider's last value

private:
    void wake() override;
    void onSubjectStart();
    void onDefectStart();
    void onPrevious();
    void onHome();
    void onPrincipleView();
    void onMissionStart();
    void onConvex(bool value);
    void onConcave(bool value);
    void onPlant(bool toNear);

    VQ_EXPOSE(EventManager, prevVal)
};

/// A left toggle that leads to one of the three experiments.
class LeftToggleClick : public Component, public PointerClickHandler {
protected:
    LeftToggleClick(ContentStates target, Ref<Node> UIPanel::* slider) : target(target), slider(slider) {}

private:
    void onPointerClick(PointerEvent& event) override;

    ContentStates target;
    Ref<Node> UIPanel::* slider;  ///< set back to the middle on the way in
};

class LeftToggleClick01 : public LeftToggleClick {
public:
    LeftToggleClick01() : LeftToggleClick(ContentStates::EYE_03, &UIPanel::lightSlider) {}

private:
    VQ_EXPOSE(LeftToggleClick01)
};

class LeftToggleClick02 : public LeftToggleClick {
public:
    LeftToggleClick02() : LeftToggleClick(ContentStates::EYE_04, &UIPanel::distSlider) {}

private:
    VQ_EXPOSE(LeftToggleClick02)
};

class LeftToggleClick03 : public LeftToggleClick {
public:
    LeftToggleClick03() : LeftToggleClick(ContentStates::EYE_06, &UIPanel::lensSlider) {}

private:
    VQ_EXPOSE(LeftToggleClick03)
};

}  // namespace vq::app::m231001078
