#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::m210002005 {

using namespace marker_kit;

/// Prepares the scene, switches the menu's views, places the guide and the panel, lights the minimap from the viewer
/// and ends the application.
class MainManager_m210002005 : public Component {
public:
    static inline Ref<MainManager_m210002005> Instance;

    Nodes InitEnable, InitDisable;
    List<Ref<C_Event_Runner_k>> MenuEvents;  ///< by menu number
    List<float> ChangeViewRotations;         ///< degrees of yaw, by menu number
    Ref<Node> CenterGroup;                   ///< shown in the side layout
    Ref<Node> CenterPoint;                   ///< the middle of the angle displays
    Ref<Node> UIGroup, CharTransform;
    Ref<Node> MainEarth;  ///< may be empty
    int CurPosQuestionNum = -1;
    Event<> InitEvent;
    Ref<Node> MinimapGroup;  ///< may be empty
    Ref<Node> MinimapGlobe, MinimapLight;

    void Init();
    void InitMainEarth();
    void SetDisables() { setAllActive(InitDisable, false); }
    void MinimapInit();
    void ChangeView(int menu_num);
    Routine ChangeFadeInView(int menu_num);
    void SetSidePosition();
    void SetCenterPosition();
    void QuitContent();

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    bool quitting = false;

    VQ_EXPOSE(MainManager_m210002005, InitEnable, InitDisable, MenuEvents, ChangeViewRotations, CenterGroup,
              CenterPoint, UIGroup, CharTransform, MainEarth, CurPosQuestionNum, InitEvent, MinimapGroup, MinimapGlobe,
              MinimapLight, Init, InitMainEarth, SetDisables, MinimapInit, ChangeView, SetSidePosition,
              SetCenterPosition, QuitContent)
};

/// Rises with the main camera's look, about the camera, by as far as the look goes up past `freeDegrees` above the
/// level, so that the guide's words stay below the middle of the view, in sight, as the pupil looks up to the north of
/// a globe; at lower looks it keeps the place that the scene or the lesson gives it. It rises only while the look's
/// heading lies near that of `words` from the camera, less as it turns away by 30 to 60 degrees, so that a pupil who
/// looks up elsewhere leaves the words where they stand.
class RisesWithTheLook : public Component {
public:
    Ref<Node> words;  ///< empty: itself
    float freeDegrees = 0;

private:
    void lateUpdate() override;

    Vec3 home_, shown_;  ///< as the scene or the lesson set it; as this last put it
    Quat homeTurn_, shownTurn_;
    bool placed_ = false;

    VQ_EXPOSE(RisesWithTheLook, words, freeDegrees)
};

}  // namespace vq::app::m210002005
