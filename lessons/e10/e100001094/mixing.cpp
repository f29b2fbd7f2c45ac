/*
 * Runs the mixing of orange, purple and green with three droppers and one beaker. A tap on a
 * dropper goes to fill(), which draws the liquid up and then makes the beaker tappable. A tap on
 * the beaker goes to the handler registered last, which calls pour() and, once that is done,
 * offers the next dropper. The steps so form a chain in which one target at a time takes taps.
 * They change level and colour fields, which update() draws.
 */
#include "lessons/e10/e100001094/models.h"
#include "lessons/e10/e100001094/ui_canvas.h"

namespace vq::app::e100001094 {

namespace {

constexpr float rackY = 0.283f;
constexpr float rackZ = 2.007f;
constexpr Vec3 upright(0, 180, 0);

}  // namespace

void Models::rackDroppers() {
    for (const Dropper& dropper : {red_, blue_, yellow_}) {
        show(dropper.node);
        dropper.node->setLocalPosition({dropper.firstX, rackY, rackZ});
        dropper.node->setLocalEuler(upright);
    }
}

// Takes about four seconds: one down, one held low, one for the level to reach 0.75 and one back
// up. The beaker takes taps only after that, so a pour can't start from a half-filled dropper.
void Models::fill(Dropper dropper) {
    playClick();
    // Hidden here too, because the wait below cancels a hint wait that is still pending and would
    // have hidden it.
    hide(ui().UI_Warning_Spuit4);
    Set_ObjectTouch(dropper.node->get<ObjectTouch>(), false);
    const auto lift = [this, dropper] {
        tween::moveLocalY(dropper.node, rackY, 1).onComplete([this] { Set_ObjectTouch(mixingTouch(), true); });
    };
    tween::moveLocalY(dropper.node, 0.098f, 1).onComplete([this, dropper, lift] {
        animate(dropper.node, "Push");
        wait(1, [this, dropper, lift] { flow(dropper.level, 0.75f, 1).onComplete(lift); });
    });
}

void Models::pour(Pour drop, Callback<> then) {
    const Ref<Node> dropper = drop.dropper.node;
    playClick();
    Set_ObjectTouch(mixingTouch(), false);
    // The turn back takes 1 s and starts after the beaker's 1 s rise. That matches the 2 s in
    // which the dropper empties, so it is about empty when it jumps to the rack.
    const auto putBack = [dropper, rackX = drop.dropper.rackX, then] {
        tween::rotateLocal(dropper, upright, 1).onComplete([=] {
            dropper->setLocalPosition({rackX, rackY, rackZ});
            then();
        });
    };
    wait(1.5f, [=, this] {
        dropper->setLocalPosition({0.532f, rackY, rackZ});
        tween::moveLocalY(dropper, 0.19f, 1).onComplete([=, this] {
            tween::rotateLocal(dropper, upright.withZ(-18.238f), 1).onComplete([=, this] { release(drop, putBack); });
        });
    });
}

void Models::release(Pour drop, Callback<> then) {
    animate(drop.dropper.node, "Off");
    // Set before the flows begin, as the blend starts from these values: orange is written as (1,
    // 0, 0), then green climbs to 0.32.
    Color_R = drop.color.r;
    Color_G = drop.color.g;
    Color_B = drop.color.b;
    Beaker_Color_Water_Height = drop.isSecond ? 1.1f : 1.05f;
    const auto run = [this, drop, then] {
        // Null for the first drop of each mix, which keeps its colour.
        if (drop.blended) flow(drop.blended, drop.blendTo, 1);
        flow(drop.dropper.level, 0, 2);
        flow(&Models::Beaker_Water_Height, Beaker_Color_Water_Height, 1).onComplete(then);
    };
    drop.flowsAtOnce ? run() : wait(0.5f, run);
}

void Models::offerDropper(const Dropper& dropper, Handler pourHandler) {
    mixingTouch()->AddClickListener({this, pourHandler});
    Set_ObjectTouch(dropper.node->get<ObjectTouch>(), true);
}

void Models::praiseColor() {
    playEffect("Sound_EF_Success");
    show(ui().UI_O_Img);
    Spuit_Water_Height = 0;
}

void Models::announceNextColor(const String& narration, Dropper first, Handler pourHandler) {
    praiseColor();
    // The dropper and handler are captured as copies, since the narration ends after this call has
    // returned.
    tell(narration, [=, this] {
        hide(ui().UI_O_Img);
        Beaker_Water_Height = 0;
        offerDropper(first, pourHandler);
    });
}

void Models::OnClick_Beaker_Orange_Evenet_Red() {
    pour({red_, Color::red}, [this] { offerDropper(yellow_, &Models::OnClick_Beaker_Orange_Evenet_Yellow); });
}

void Models::OnClick_Beaker_Orange_Evenet_Yellow() {
    pour({.dropper = yellow_, .color = Color::red, .isSecond = true, .blended = &Models::Color_G, .blendTo = 0.32f},
         [this] {
             ui().Mix_Orange_Color = false;
             ui().Mix_Purple_Color = true;
             announceNextColor("9_2", red_, &Models::OnClick_Beaker_Red_Evenet_Purple);
         });
}

void Models::OnClick_Beaker_Red_Evenet_Purple() {
    pour({red_, Color::red}, [this] { offerDropper(blue_, &Models::OnClick_Beaker_Blue_Evenet_Purple); });
}

void Models::OnClick_Beaker_Blue_Evenet_Purple() {
    // Magenta (1, 0, 1) has its red lowered to 0.6, which ends at (0.6, 0, 1).
    const Pour drop{.dropper = blue_,
                    .color = Color::magenta,
                    .isSecond = true,
                    .blended = &Models::Color_R,
                    .blendTo = 0.6f,
                    .flowsAtOnce = true};
    pour(drop, [this] {
        ui().Mix_Purple_Color = false;
        ui().Mix_Green_Color = true;
        announceNextColor("9_3", yellow_, &Models::OnClick_Beaker_Yellow_Event_Green);
    });
}

void Models::OnClick_Beaker_Yellow_Event_Green() {
    pour({yellow_, Color(1, 1, 0)}, [this] { offerDropper(blue_, &Models::OnClick_Beaker_Blue_Event_Green); });
}

void Models::OnClick_Beaker_Blue_Event_Green() {
    // Cyan (0, 1, 1) loses its blue and ends as green, (0, 1, 0).
    const Pour drop{.dropper = blue_,
                    .color = Color::cyan,
                    .isSecond = true,
                    .blended = &Models::Color_B,
                    .blendTo = 0,
                    .flowsAtOnce = true};
    pour(drop, [this] {
        praiseColor();
        wait(2, [this] {
            ui().Mix_Green_Color = false;
            hide(ui().UI_O_Img);
            Beaker_Water_Height = 0;
            changeState(ContentStates::EXIT);
        });
    });
}

}  // namespace vq::app::e100001094
