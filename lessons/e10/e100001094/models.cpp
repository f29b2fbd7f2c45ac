/*
 * Connects the liquid levels to what is drawn, and supplies the touch, timing and level helpers on
 * which the practice and the mixing are built. The steps change plain level and colour fields, and
 * update() copies them to the materials in every frame. wake() fills in the three droppers before
 * it registers their listeners, because it takes the nodes from them.
 */
#include "lessons/e10/e100001094/models.h"

namespace vq::app::e100001094 {

namespace {

constexpr const char* liquidColor = "_node_4285";

}  // namespace

void Models::wake() {
    red_ = {Obj_Step2_Spuit_Red, &Models::Spuit_Red_Water_Height, -0.612f, -0.618f};
    blue_ = {Obj_Step2_Spuit_Blue, &Models::Spuit_Blue_Water_Height, -0.256f, -0.256f};
    yellow_ = {Obj_Step2_Spuit_Yellow, &Models::Spuit_Yellow_Water_Height, 0.084f, 0.084f};
    ReStart();
    red_.node->get<ObjectTouch>()->AddClickListener({this, &Models::OnClick_Spuit2_Red});
    yellow_.node->get<ObjectTouch>()->AddClickListener({this, &Models::OnClick_Spuit2_Yellow});
    blue_.node->get<ObjectTouch>()->AddClickListener({this, &Models::OnClick_Spuit2_Blue});
    Obj_Spuit2_Yellow_Water_Control->material()->setColor(liquidColor, Color(1, 0.92156863f, 0.015686275f));
    Obj_Spuit2_Blue_Water_Control->material()->setColor(liquidColor, Color::blue);
    Obj_Spuit2_Red_Water_Control->material()->setColor(liquidColor, Color::red);
}

void Models::update() {
    if (Input::keyDown(Key::A)) logInfo("{0}", TextColor);
    const std::pair<Ref<Renderer>, float> liquids[] = {
        {Obj_Schale_Water_Control, Schale_Water_Height},
        {Obj_Spuit1_Water_Control, Spuit_Water_Height},
        {Obj_Beaker1_Water_Control, Beaker_Water_Height},
        {Obj_Spuit2_Red_Water_Control, Spuit_Red_Water_Height},
        {Obj_Spuit2_Blue_Water_Control, Spuit_Blue_Water_Height},
        {Obj_Spuit2_Yellow_Water_Control, Spuit_Yellow_Water_Height},
        {Obj_Beaker2_Water_Control, Beaker_Water_Height},
    };
    for (const auto& [liquid, level] : liquids) liquid->material()->setFloat("_Height", level);
    Obj_Beaker2_Water_Control->material()->setColor(liquidColor, Color(Color_R, Color_G, Color_B));
}

void Models::Set_ObjectTouch(Ref<ObjectTouch> obj, bool bol) {
    obj->SetGlowAndPress(bol);
    obj->node().get<Collider>()->setEnabled(bol);
}

void Models::ReStart() {
    Obj_Spuit_Rubber->AddClickListener({this, &Models::OnClick_Spuit_Rubber_Step1});
    Obj_Hand_Touch->AddClickListener({this, &Models::OnClick_Hand_Step1});
    mixingTouch()->AddClickListener({this, &Models::OnClick_Beaker_Orange_Evenet_Red});
    // Both stay off until the end of a narration turns them on.
    for (const auto touch : {Obj_Spuit_Rubber, Obj_Hand_Touch}) touch->node().get<Collider>()->setEnabled(false);
    Beaker_Water_Height = 1.5f;
}

// The last pour leaves the green step's handler on the beaker, so the red one is registered again
// for the next round. The dish goes back to 1 here because ReStart() leaves its level alone.
void Models::ResetMixColor() {
    mixingTouch()->AddClickListener({this, &Models::OnClick_Beaker_Orange_Evenet_Red});
    Schale_Water_Height = 1;
    Spuit_Water_Height = 0;
    Color_R = Color_G = Color_B = 0;
    Beaker_Color_Water_Height = 1;
    Obj_Beaker2_Water_Control->material()->setColor(liquidColor, Color::black);
}

void Models::wait(float seconds, Callback<> then) {
    // Stops the timer only for a pending hint; otherwise a wait that was started earlier is left
    // alone here.
    if (std::exchange(isHintPending_, false)) Timer::Instance()->Stop();
    startTimer(seconds, then);
}

void Models::waitForHint(float seconds, Callback<> then) {
    wait(seconds, [this, then] {
        isHintPending_ = false;
        then();
    });
    // Set after wait(), which would otherwise take the flag for an older hint, stop the timer and
    // clear it. The callback clears it before then(), so a wait started in there stops nothing.
    isHintPending_ = true;
}

// Tweens the field through a getter and a setter with this object as the target, which lets
// stopPractice() end the flows with one kill.
Tween Models::flow(Level level, float to, float seconds) {
    return tween::number(
        this, [this, level] { return this->*level; }, [this, level](float value) { this->*level = value; }, to,
        seconds);
}

}  // namespace vq::app::e100001094
