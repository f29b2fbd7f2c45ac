#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/region_lobby.h"
#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::e151002103 {

VQ_VIDEO_LOBBY_NAMES()

using ContentStates = video_lobby::LobbyStates;

class Main : public Singleton<Main, video_lobby::RegionMain> {
    VQ_EXPOSE(Main)
};

inline Main& main() { return *Main::Instance(); }

class VRControl : public Singleton<VRControl, video_lobby::RegionVRControl> {
    Ref<video_lobby::SettingForVR> settingForVr;

    VQ_EXPOSE(VRControl, settingForVr)
};

class UIControl : public Singleton<UIControl, video_lobby::RegionUIControl> {
    VQ_EXPOSE(UIControl)
};

/// The title, the mode, and the small map that marks the place being played.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::RegionCanvas> {
public:
    Ref<Node> Pin_0, Pin_1, Pin_2, Pin_3, Pin_4, Pin_5, Pin_6, Pin_7;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D, Pin_0, Pin_1, Pin_2, Pin_3, Pin_4, Pin_5, Pin_6, Pin_7)
};

/// The map with its eight pins; a pin whose clip has been watched to its end shows its success mark.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby, video_lobby::RegionLobby> {
public:
    List<Ref<Node>> succesPin;
    Ref<Node> guide;  ///< the words over the map that ask for a pin, shown only while none is chosen

    UI_VR_Lobby();

private:
    void update() override;
    List<Ref<Node>> seenMarks() const override { return succesPin; }

    VQ_EXPOSE(UI_VR_Lobby, succesPin, guide)
};

inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::RegionGlobalButtons> {
    VQ_EXPOSE(UI_VR_Global_Buttons)
};

class Models : public Singleton<Models, video_lobby::RegionModels> {
    VQ_EXPOSE(Models)
};

}  // namespace vq::app::e151002103
