#pragma once

#include "lessons/m21/m211001052/frame.h"

namespace vq::app::m211001052 {

class TitleView : public Component {
public:
    Ref<Button> startBtn;
    Ref<Image> LoadingImage;

    VQ_EXPOSE(TitleView, startBtn, LoadingImage)
};

/// The title: fades in, and its start button leads to the mode choice.
class Title : public Component {
public:
    Ref<TitleView> CTitleView;

    void Func_NextSceneLoad();
    void Button_ContentStart() {}

private:
    void start() override;

    VQ_EXPOSE(Title, CTitleView, Func_NextSceneLoad, Button_ContentStart)
};

class ModeView : public Component {
public:
    List<Ref<Button>> modeButtons;  ///< the tablet, then the stereo viewer

    VQ_EXPOSE(ModeView, modeButtons)
};

/// The mode choice: always shown without the split view; a choice switches the viewer and opens its intro.
class Mode : public Component {
public:
    Ref<ModeView> CModeView;
    MODE_TYPE modeType = MODE_TYPE::Tablet;

    void Func_ModeSet(MODE_TYPE _modeType);
    void Func_ModeSet();
    Routine Co_SetXR(bool isOn, Callback<> callback = {});

private:
    void start() override;

    VQ_EXPOSE(Mode, CModeView)
};

class IntroMapView : public Component {
public:
    Ref<Node> fadeCanvas, player, guidePopup, text3D;
    Ref<Image> text2D;
    Ref<Node> earth1, earth2;
    List<Ref<Node>> stickMans;
    List<Ref<Node>> waypoints;

    VQ_EXPOSE(IntroMapView, fadeCanvas, player, guidePopup, text3D, text2D, earth1, earth2, stickMans, waypoints)
};

/// The flight over the map before the play: a guide, a narration and walking figures, then the play scene.
class IntroMap : public Component {
public:
    Ref<IntroMapView> CIntroMapView;

    void Func_CameraMove();

private:
    void start() override { run(Co_EarthZoom()); }
    Routine Co_EarthZoom();
    Routine Co_ManMove();

    VQ_EXPOSE(IntroMap, CIntroMapView)
};

}  // namespace vq::app::m211001052
