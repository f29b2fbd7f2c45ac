#pragma once

#include "common/vr/aim_controller.h"
#include "engine/engine.h"

namespace vq::app {

namespace vr {

/// Leads from the mode menu over the loading panel to the title menu, and passes that one's choices to the lesson.
class MainManager : public Component {
public:
    enum class ViewMode { ThreeD_View, VR_HMD };
    enum class AR_VR { AR, VR };

    static inline Ref<MainManager> instance;

    float loadingTime = 2;  ///< seconds
    ViewMode viewMode = ViewMode::ThreeD_View;
    AR_VR ar_vr = AR_VR::VR;
    GUI_Type gui_type = GUI_Type::YELT;
    Ref<AimController> aimController;
    Ref<ArTransition> transitionManager;
    List<Ref<Node>> objQANDList, objYELTList;  ///< the menus of each toolkit
    List<Ref<Node>> objSelectModeList, objLoadingList, objTitleList, objInContentsList;
    Ref<Image> fadeImage;  ///< empty: that of "[YELT]fade"
    Event<> Start_Event, Previous_Event, GotoSubTitle_Event, Exit_Event;

    void VR_ClickBtns() { run(choose(ViewMode::VR_HMD)); }
    void ThreeD_ClickBtns() { run(choose(ViewMode::ThreeD_View)); }
    void StartClickBtns() { Start_Event(); }
    void GotoSubTitleClickBtns() { GotoSubTitle_Event(); }
    void PreviousMenu() { Previous_Event(); }
    void ExitClickBtns();

private:
    void wake() override { instance = this; }
    void start() override;
    void applyMode();
    Routine choose(ViewMode mode);
    Routine leave();

    bool onetimeQuit = false;

    VQ_EXPOSE(MainManager, loadingTime, viewMode, ar_vr, gui_type, aimController, transitionManager, objQANDList,
              objYELTList, objSelectModeList, objLoadingList, objTitleList, objInContentsList, fadeImage, Start_Event,
              Previous_Event, GotoSubTitle_Event, Exit_Event, VR_ClickBtns, ThreeD_ClickBtns, StartClickBtns,
              GotoSubTitleClickBtns, PreviousMenu, ExitClickBtns)
};

}  // namespace vr

/// Keeps a canvas of buttons turned to the viewer.
class VR_BtnsCanvasRotate : public Component {
public:
    /// Takes `Ref_Model`'s pose, turned about; undoes the camera's pitch; looks at the camera.
    enum class ObjType { TargetUI, TargetParent, Target };

    ObjType objtype = ObjType::TargetUI;
    Ref<Node> CalderCamera;  ///< a `DummyCamera` takes its place
    Ref<Node> Ref_Model;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(VR_BtnsCanvasRotate, objtype, CalderCamera, Ref_Model)
};

/// Switches the common UI on.
class Starter : public Component {
public:
    Ref<Node> CommonUI;

private:
    void wake() override { CommonUI->show(); }

    VQ_EXPOSE(Starter, CommonUI)
};

}  // namespace vq::app
