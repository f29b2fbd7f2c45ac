#pragma once

#include "lessons/e10/e100001094/content_states.h"

namespace vq::app::e100001094 {

/// The hand, the droppers and the vessels, with the levels of their liquids.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Obj_Hand, Obj_Step1_Spuit, Obj_Step1_Beaker, Obj_Schale;
    Ref<ObjectTouch> Obj_Spuit_Rubber, Obj_Hand_Touch;
    Ref<Node> Obj_Step2_Spuit_Red, Obj_Step2_Spuit_Blue, Obj_Step2_Spuit_Yellow, Obj_Beaker_Red, Obj_Beaker_Blue,
        Obj_Beaker_Yellow, Obj_Step2_Beaker;
    Ref<Renderer> Obj_Schale_Water_Control, Obj_Spuit1_Water_Control, Obj_Beaker1_Water_Control,
        Obj_Spuit2_Red_Water_Control, Obj_Spuit2_Blue_Water_Control, Obj_Spuit2_Yellow_Water_Control,
        Obj_Beaker2_Water_Control;

    // Levels, each on its vessel's own scale. They are drawn in every frame.
    float Schale_Water_Height = 1;
    float Spuit_Water_Height = 0;
    float Beaker_Water_Height = 1.5f;  ///< of both the practice beaker and the mixing one
    float Spuit_Red_Water_Height = 0, Spuit_Blue_Water_Height = 0, Spuit_Yellow_Water_Height = 0;
    float Beaker_Color_Water_Height = 1;  ///< what the mixing beaker rises to
    float Color_R = 0, Color_G = 0, Color_B = 0;
    Color TextColor;

    /// Lets a target glow and take taps, or neither.
    void Set_ObjectTouch(Ref<ObjectTouch> obj, bool bol);
    /// Puts the practice back to its start.
    void ReStart();
    void ResetMixColor();
    void ResetMission() { isStartMission = false; }

    /// Ends the practice's last movement, which would otherwise go on to fill the mixing beaker.
    void stopPractice();
    void rackDroppers();
    List<Ref<Node>> mixingBeakers() const {
        return {Obj_Beaker_Red, Obj_Beaker_Blue, Obj_Beaker_Yellow, Obj_Step2_Beaker};
    }

    /// A wait on the lesson's timer that the next one cancels.
    void waitForHint(float seconds, Callback<> then);

private:
    using Level = float Models::*;
    using Handler = void (Models::*)();

    struct Dropper {
        Ref<Node> node;
        Level level = nullptr;
        float firstX = 0, rackX = 0;  ///< where it stands at first, and after a pour
    };
    struct Pour {
        Dropper dropper;
        Color color;
        bool isSecond = false;
        Level blended = nullptr;  ///< the part of the colour that then changes
        float blendTo = 0;
        bool flowsAtOnce = false;
    };

    void wake() override;
    void update() override;
    void wait(float seconds, Callback<> then);
    Tween flow(Level level, float to, float seconds);

    void OnClick_Spuit_Rubber_Step1();
    void OnClick_Hand_Step1();
    void OnClick_Hand_Step2();
    void OnClick_Hand_Step3();
    void offerHand(Handler handler);
    void squeeze(bool on);
    void returnWater();

    void OnClick_Spuit2_Red() { fill(red_); }
    void OnClick_Spuit2_Yellow() { fill(yellow_); }
    void OnClick_Spuit2_Blue() { fill(blue_); }
    void OnClick_Beaker_Orange_Evenet_Red();
    void OnClick_Beaker_Orange_Evenet_Yellow();
    void OnClick_Beaker_Red_Evenet_Purple();
    void OnClick_Beaker_Blue_Evenet_Purple();
    void OnClick_Beaker_Yellow_Event_Green();
    void OnClick_Beaker_Blue_Event_Green();
    void fill(Dropper dropper);
    void pour(Pour drop, Callback<> then);
    void release(Pour drop, Callback<> then);
    /// Makes the dropper the next to be tapped, and says what its pour will do.
    void offerDropper(const Dropper& dropper, Handler pourHandler);
    void praiseColor();
    void announceNextColor(const String& narration, Dropper first, Handler pourHandler);
    Ref<ObjectTouch> mixingTouch() const { return Obj_Step2_Beaker->get<ObjectTouch>(); }

    Dropper red_, blue_, yellow_;
    bool isHintPending_ = false;

    VQ_EXPOSE(Models, Obj_Hand, Obj_Step1_Spuit, Obj_Step1_Beaker, Obj_Schale, Obj_Spuit_Rubber, Obj_Hand_Touch,
              Obj_Step2_Spuit_Red, Obj_Step2_Spuit_Blue, Obj_Step2_Spuit_Yellow, Obj_Beaker_Red, Obj_Beaker_Blue,
              Obj_Beaker_Yellow, Obj_Step2_Beaker, Obj_Schale_Water_Control, Obj_Spuit1_Water_Control,
              Obj_Beaker1_Water_Control, Obj_Spuit2_Red_Water_Control, Obj_Spuit2_Blue_Water_Control,
              Obj_Spuit2_Yellow_Water_Control, Obj_Beaker2_Water_Control, TextColor)
};

inline Models& models() { return *Models::Instance(); }
inline void animate(Ref<Node> object, const String& clip) {
    AnimationControl::Instance()->StartAnimation(object, clip);
}

}  // namespace vq::app::e100001094
