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

}  // namespace vq::app::m210002005
