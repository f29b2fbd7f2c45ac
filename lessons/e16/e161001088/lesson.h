#pragma once

#include "frameworks/game_manager/game_manager.h"

namespace vq::app::e161001088 {

using namespace game_manager;

enum class ContentStates { INTRO, MODE, MISSION };

class GameManager : public GameManagerOf<ContentStates> {
    VQ_EXPOSE(GameManager)
};

/// The sky and the moon: the scene turns with `Earth`, the moon stands on it, and `Moon_Light` shapes its lit part.
class Contents : public Singleton<Contents> {
public:
    /// The 25 views of the sky, by lunar day and hour; also the index of each view's hour button.
    enum class DATE_IDX {
        Date_3_PM_05,
        Date_3_PM_06,
        Date_8_PM_06,
        Date_8_PM_07,
        Date_8_PM_10,
        Date_9_AM_00,
        Date_12_PM_06,
        Date_12_PM_07,
        Date_12_PM_10,
        Date_12_AM_00,
        Date_12_AM_02,
        Date_15_PM_06,
        Date_15_PM_07,
        Date_15_PM_10,
        Date_15_AM_00,
        Date_15_AM_02,
        Date_19_PM_09,
        Date_19_AM_00,
        Date_19_AM_03,
        Date_23_AM_02,
        Date_23_AM_05,
        Date_25_AM_02,
        Date_25_AM_05,
        Date_28_AM_06,
        Date_28_AM_07
    };

    Ref<Node> VRCamera, Earth, Moon, Moon_Light;
    DATE_IDX CurrentDdDateIdx = DATE_IDX::Date_3_PM_05;

    /// The moon was selected: its picture, if the view is the first of its day.
    void OnMoon();

    VQ_EXPOSE(Contents, VRCamera, Earth, Moon, Moon_Light, OnMoon)
};

/// The board in the sky: the day buttons, each day's hour buttons, the information, the zoomed moon and the exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Date, UI_Time;
    Ref<Node> Hint_Day;  ///< on the hours' board while no day's hours show: what to do
    List<Ref<Button>> Btn_Date;
    Ref<Node> UI_MoonInfo;
    Ref<Button> Btn_MoonInfo, Btn_MoonInfo_Close;
    List<bool> IsBtn_Date;
    List<Ref<Node>> Date_Time_Menu;
    List<Ref<Button>> Btn_Time;
    List<bool> isBtn_Time;
    Ref<Node> UI_Direction;
    Ref<Text> Txt_DirentionLeft, Txt_DirentionRight;
    Ref<Node> UI_Zoom;
    Ref<Button> Btn_Zoom_Close;
    Ref<Text> Txt_MoonName;
    List<Ref<Node>> Img_Moon;
    Ref<Button> Btn_Exit;
    Shared<Texture> Date_Btn, Date_Btn_Select, Time_Btn, Time_Btn_Select;

    void CheckDateButton(int idx);
    void CheckTimeButton(int idx);
    void HideZoom();
    void MoveToMoon(Contents::DATE_IDX idx, bool SoundOn);
    void InitDateButton();
    void InitExit();
    void ApplicationExit();
    static Vec3 LocalToGlobalTransVector(Vec3 v) { return v; }

private:
    void wake() override;
    /// Every day button free, and no day's hours shown.
    void clearDays();

    ExitMarkers exitMarkers;

    VQ_EXPOSE(UI_Canvas, UI_Date, UI_Time, Hint_Day, Btn_Date, UI_MoonInfo, Btn_MoonInfo, Btn_MoonInfo_Close,
              Date_Time_Menu, Btn_Time, UI_Direction, Txt_DirentionLeft, Txt_DirentionRight, UI_Zoom, Btn_Zoom_Close,
              Txt_MoonName, Img_Moon, Btn_Exit, Date_Btn, Date_Btn_Select, Time_Btn, Time_Btn_Select, HideZoom,
              ApplicationExit)
};

/// The screen canvas: the title, the choice of how to look, and the date of the observation.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, ScreenCanvas> {
public:
    Ref<Node> UI_Time;
    Ref<Text> Txt_Time1;

    /// An empty text hides the date box.
    void SetTime(const String& time1);

    VQ_EXPOSE(UI_Canvas_2D, UI_Time, Txt_Time1)
};

/// A panel that its two buttons, "1" and "Back", close.
class WeatherMap : public Component {
public:
    Ref<Button> buttonSpring, buttonBack;

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(WeatherMap)
};

inline UI_Canvas& board() { return *UI_Canvas::Instance(); }
inline Contents& contents() { return *Contents::Instance(); }

}  // namespace vq::app::e161001088
