#pragma once

#include "engine/engine.h"

namespace vq::app::scene_modules {

class VideoUI;

/// Plays one video, with its sound on an audio source of its own, and hides the controls a second after their last use.
/// Switching it off and on starts again. The template `video_scene` is the whole screen.
class VideoSceneController : public Component {
public:
    float ratio = 0.5625f;  // the picture's height over its width
    Ref<VideoPlayer> video;
    Ref<UiRect> rect_UI;  // the controls, with their VideoUI
    Ref<AudioSource> audioSource;
    Ref<Node> replayButton;  // optional

    void Button_OnOffUI();
    void OnOff_UI(bool isOn);
    /// Fits the video into the child "Canvas".
    void Set_ScreenSize();

private:
    friend class VideoUI;

    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Init();
    Routine Start_Video();
    void End_Video();
    bool Check_Area(float pos_x, float pos_y);
    void On_ClickCanceled();
    Routine Set_PlayTimeText();
    Routine Timer_UI();
    void setRunning(bool runs);
    void seek(double seconds);

    Ref<UiRect> rect;
    Ref<VideoUI> currentPlayBar;
    bool isControlling = false;  // the scrub bar is being dragged
    bool isPlaying = false;
    double lastTimePlayed = 0;  // the seconds that the drag has chosen
    RoutineHandle running, ui, clock;
    bool isUIOn = true;
    int uiCount = 0;  // fifths of a second since the controls were last used

    VQ_EXPOSE(VideoSceneController, ratio, video, rect_UI, audioSource, replayButton, Button_OnOffUI, OnOff_UI,
              Set_ScreenSize)
};

/// The controls. Its children: "Toggle_Play" ("Image_Play", "Image_Pause") and "ControlBar" ("PlayTime", and
/// "ScrollBar" with "Filled"). The scroll bar and its handle are tagged "ControlArea".
class VideoUI : public Component {
public:
    Ref<VideoSceneController> controller;

    void Click_Jump() { skip(10); }
    void Click_Rewind() { skip(-10); }

private:
    friend class VideoSceneController;

    void wake() override { Init(); }
    void start() override { toggle_Play->setIsOn(true); }
    void onEnable() override { running = run(Sync_PlayBar()); }
    void onDisable() override { running.stop(); }

    void Init();
    void Click_Toggle(Ref<Toggle> toggle);
    Routine Sync_PlayBar();
    void skip(double seconds);
    void showTime(double seconds);

    Ref<Toggle> toggle_Play;
    Ref<Node> image_Play, image_Pause, controlBar;
    Ref<Scrollbar> playBar;
    Ref<Image> playBarBG;
    Ref<Text> playTime;
    RoutineHandle running;
    bool isControlThis = false;

    VQ_EXPOSE(VideoUI, controller, Click_Jump, Click_Rewind)
};

}  // namespace vq::app::scene_modules
