/*
 * Declares the tide component: the scene references and the state of the day are public together
 * with the button handlers, while the routines that drive them stay private. The public members
 * are named again in VQ_EXPOSE, so renaming one means changing both places.
 */
#pragma once

#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/videos.h"

namespace vq::app::m222001063 {

using program_kit::Frax_Naration;
using program_kit::Frax_WaitVideoPlayer;

/// The tide through one day on video: a clock that follows it, steps back and forth or to an hour, and the moments
/// of low and high tide to be found.
class Frax_Tide : public Component {
public:
    Ref<Frax_Naration> naration;
    Ref<Node> fadeImage;
    // Pages are addressed by position; the opening guide uses entries 0 and 2.
    List<Ref<Node>> guide_Start;
    Ref<Node> sellectTime, controllerTime;
    Ref<Text> text_time;
    // Entry 0 belongs to low tide, entry 1 to high tide.
    List<Ref<Node>> button_Tide;
    List<Ref<Node>> guide_LowWater;
    Ref<Node> lowWaterUI, highWaterUi, endPopUI;
    // Counts steps of the day from 0, not hours.
    int nowTime = 0;
    List<Shared<Material>> sphereMaterialArr;
    List<String> timeStr;
    Ref<VideoPlayer> videoPlayer;
    bool highWaterClickTriger = false, lowWaterClickTriger = false, is_ClickReplay = false;

    // At five seconds a step, these fall at 40 and 95 seconds of the video.
    static constexpr int lowTideStep = 8, highTideStep = 19;
    static constexpr int stepSeconds = 5;

    void Button_ClickSound();
    void Button_OpenSellectTime();
    void Button_SellectTime(int _hour);
    void Func_Left();
    void Func_Right();
    void Button_Water_Low();
    void Button_Water_High();
    void Func_CheckEndPhase();
    void Func_CheckTide();
    void Button_Replay();
    void Button_Quit();

private:
    void wake() override;
    void start() override { run(coStart()); }
    void onDestroy() override;
    Routine coStart();
    Routine coFollowClock();
    Routine coQuit();
    void setLabel();
    // The labels decide how long the day is; without them it has 23 steps, the last being 22.
    int stepCount() const { return timeStr.empty() ? 23 : timeStr.size(); }

    VQ_EXPOSE(Frax_Tide, naration, fadeImage, guide_Start, sellectTime, controllerTime, text_time, button_Tide,
              guide_LowWater, lowWaterUI, highWaterUi, endPopUI, nowTime, sphereMaterialArr, timeStr, videoPlayer,
              highWaterClickTriger, lowWaterClickTriger, is_ClickReplay, Button_ClickSound, Button_OpenSellectTime,
              Button_SellectTime, Func_Left, Func_Right, Button_Water_Low, Button_Water_High, Func_CheckEndPhase,
              Func_CheckTide, Button_Replay, Button_Quit)
};

}  // namespace vq::app::m222001063
