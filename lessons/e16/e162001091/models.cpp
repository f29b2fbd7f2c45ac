/*
 * Plays the timed scenes that put out fires and cut the power, and puts the house back for another
 * round. The scenes chain timers, so each returns at once and reports later through ui().
 * Cameras::SwitchCamera also records the current room in CurrentMissionIdx, which the canvas reads
 * to judge clicks and pick texts, so it has to run before a room's buttons are used.
 */
#include "lessons/e16/e162001091/ui_canvas.h"

namespace vq::app::e162001091 {

void Models::Run_ExFire_LivingRoom() {
    Obj_Bucket->show();
    startTimer(1, [this] {
        Obj_Bucket_Effect->show();
        playEffect("Sound_EF_Water");
        playClip(Obj_ExFire_LivingRoom, "Living_Fire_Off");
        startTimer(1, [this] {
            hide(Obj_Bucket, Obj_Bucket_Effect);
            ui().ShowSuccessUI("Sound_NA_Mission_Living_Room_Success");
        });
    });
}

void Models::Run_ExFire_MyRoom() {
    Obj_Blanket->show();
    playEffect("Sound_EF_Blanket");
    startTimer(0.5f, [this] {
        playClip(Obj_ExFire_MyRoom, "MyRoom_Fire_Off");
        startTimer(1.5f, [] { ui().ShowSuccessUI("Sound_NA_Mission_MyRoom_Success"); });
    });
}

void Models::Run_Light_Off() {
    logInfo("Run_Light_Off()");
    Obj_FuseBox->show();
    startTimer(0.6f, [this] {
        playEffect("Sound_EF_Switch");
        Obj_Light->hide();
        playClip(Obj_ExFire_MainRoom, "MainRoom_Fuse_Off");
        startTimer(0.6f, [this] {
            Obj_FuseBox->hide();
            // Set 1.2 seconds after the call (0.6 + 0.6); the popup follows at 1.7. OnClickItem
            // accepts the extinguisher in the main room only once this flag is true.
            IsFuseOff = true;
            startTimer(0.5f, [] {
                ui().ShowPopUpNA(PopUpText::NA_MAIN_ROOM_LIGHT_OFF);
                narrate("Sound_NA_Mission_MainRoom_LightOff", [] {
                    ui().HidePopUpNA();
                    ui().ShowMissionButton();
                    ui().SetItemBtnAfterBreaker();
                });
            });
        });
    });
}

void Models::ResetMission() {
    Obj_Notebook_Before->show();
    Obj_Notebook_After->hide();
    Obj_Light->show();
    IsFuseOff = false;
    ui().Btn_Item_1->interactable = true;
}

void Models::RekindleFires() {
    const std::pair<Ref<ClipPlayer>, const char*> fires[] = {{Obj_ExFire_LivingRoom, "Living_Fire_Off"},
                                                             {Obj_ExFire_Kitchen, "Kitchen_Fire_Off"},
                                                             {Obj_ExFire_MyRoom, "MyRoom_Fire_Off"},
                                                             {Obj_ExFire_MainRoom, "MainRoom_Fuse_Off"}};
    for (const auto& [fire, clip] : fires) {
        // The last step of a walkthrough hides the fire's node, so showing it again is needed
        // besides resetting the clip.
        fire->node().show();
        AnimationControl::Instance()->ResetAnimation(fire, clip);
    }
    Obj_Blanket->hide();
}

void Models::OnTacking(Ref<Node> obj) {
    logInfo("*** [ Models ] OnTacking : " + (obj ? obj->name() : String("null")));
    changeState(ContentStates::MISSION_START);
}

void Cameras::SwitchCamera(CAMERA_IDX idx) {
    ARCamera->hide();
    for (const Ref<Node> camera : Obj_Cameras) camera->hide();
    // Run_Light_Off leaves the light hidden; the next change of view brings it back.
    models().SetLight(true);
    const int index = int(idx);
    // An index outside the list leaves the house cameras hidden and the current room unchanged.
    // Complete is 4, so it needs a fifth camera.
    if (index < 0 || index > 4 || index >= Obj_Cameras.size()) return;
    Obj_Cameras[index]->show();
    models().CurrentMissionIdx = idx;
}

}  // namespace vq::app::e162001091
