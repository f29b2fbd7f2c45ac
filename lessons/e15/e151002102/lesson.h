#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/region_lobby.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e151002102 {

VQ_VIDEO_LOBBY_NAMES()

using ContentStates = video_lobby::LobbyStates;
enum class VideoStates { NONE, HANTANGANG, HANGANG };
enum class CameraType { Lobby, Inside };

class Main : public Singleton<Main, video_lobby::RegionMain> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    VideoStates videoState = VideoStates::NONE;

private:
    void start() override {
        RegionMain::start();
        videoState = VideoStates::NONE;
    }

    VQ_EXPOSE(Main)
};

inline Main& main() { return *Main::Instance(); }

class VRControl : public Singleton<VRControl, video_lobby::RegionVRControl> {
    VQ_EXPOSE(VRControl)
};

class UIControl : public Singleton<UIControl, video_lobby::RegionUIControl> {
    VQ_EXPOSE(UIControl)
};

/// The title, the mode, and the navigation bar with the pin of the coast being played.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::RegionCanvas> {
public:
    Ref<Node> UI_Map_Title, UI_Ccd_Title;
    Ref<Button> btn_Exit;
    Ref<Node> Pin_East, Pin_West, Pin_South;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D, UI_Map_Title, UI_Ccd_Title, btn_Exit, Pin_East, Pin_West, Pin_South)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The three coast buttons over the clouds, and the descriptions of the coasts seen. A welcome narration plays at
/// the first opening, and a closing one once every coast has been seen.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby, video_lobby::RegionLobby> {
public:
    List<Ref<Node>> Description;
    bool isStart = false, isEnd = false;

    UI_VR_Lobby() {
        regions = {
            {"east", {-2.07f, -3.6f, 11}, "e151002102_east.mp4"},
            {"west", {6.63f, -0.01f, 9}, "e151002102_west.mp4"},
            {"south", {0.01f, -8.28f, 10}, "e151002102_south.mp4"},
        };
    }

private:
    List<Ref<Node>> seenMarks() const override { return Description; }
    void onShownAgain() override;

    VQ_EXPOSE(UI_VR_Lobby, Description)
};

inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::RegionGlobalButtons> {
    VQ_EXPOSE(UI_VR_Global_Buttons)
};

class Models : public Singleton<Models, video_lobby::RegionModels> {
    VQ_EXPOSE(Models)
};

}  // namespace vq::app::e151002102
