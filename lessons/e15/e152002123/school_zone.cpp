/*
 * Moves the lesson between title, mode choice, street and classroom, showing one camera rig at a
 * time. The street, classroom and ending are entered through Set_Place, which records the place
 * and camera before On_Place and On_Camera read them. The chosen mode decides which of a rig's two
 * cameras is on, so it must be stored before the move. Two small components restart a video and
 * hand over the gaze pointer when they are enabled.
 */
#include "lessons/e15/e152002123/school_zone.h"

#include "common/gaze/input_module.h"
#include "common/gaze/pointers.h"
#include "lessons/e15/e152002123/street_steps.h"

namespace vq::app::e152002123 {

void MainController::Button_Start() {
    obj_Title->hide();
    obj_Mode->show();
}

void MainController::Button_SelectMode(bool _is3DMode) {
    obj_Mode->hide();
    // Stored ahead of Move_ToSchool, because On_Camera reads it to pick the rig's camera.
    is3DMode = _is3DMode;
    if (!is3DMode) {
        run(SwitchToVR());
    } else {
        // After a restart from the viewer the picture would stay split on the screen.
        Stereo::setEnabled(false);
    }
    Move_ToSchool();
}

void MainController::Move_ToSchool() {
    Set_Place(PName::School, CName::School);
    Play_BGM(2);
    s01->N00_Start();
}

void MainController::Move_ToClassRoom() {
    Set_Place(PName::ClassRoom, CName::ClassRoom);
    main_ASs[1]->stop();
}

void MainController::Ending() {
    Set_Place(PName::School, CName::School);
    Play_BGM(2);
    s01->N22_Ending();
}

void MainController::Reload_Scene() { Scenes::loadInBackground("e152002123"); }

void MainController::Exit_Game() { Application::quit(); }

// The ending also sets the place to School, so there too the trigger goes to the street's
// animator.
void MainController::Button_NextAni() { (currentPlace == PName::School ? ani_School : ani_Class)->setTrigger("Next"); }

void MainController::Play_Sound(int _num) {
    main_ASs[0]->stop();
    main_ASs[0]->setClip(audioClips[_num]);
    main_ASs[0]->play();
}

void MainController::Play_BGM(int _num) {
    const Ref<AudioSource> music = main_ASs[1];
    music->stop();
    music->setClip(audioClips[_num]);
    music->loop = true;
    music->play();
}

void MainController::Set_Place(PName _pName, CName _cName) {
    Off_AllPlace();
    currentPlace = _pName;
    currentCamera = _cName;
    On_Place();
    On_Camera();
}

void MainController::On_Place() {
    for (int i = 0; i < int(places.size()); ++i) places[i]->setActive(i == int(currentPlace));
}

void MainController::Off_AllPlace() {
    for (const Ref<Node>& place : places) place->hide();
}

void MainController::On_Camera() {
    for (int i = 0; i < int(cameras.size()); ++i) {
        const Ref<Node>& rig = cameras[i];
        if (i != int(currentCamera)) {
            rig->hide();
            continue;
        }
        rig->show();
        // The Main rig has no per-mode cameras or popups to set up.
        if (currentCamera == CName::Main) continue;
        const Ref<Node> screen = rig->find("3D_Camera"), viewer = rig->find("HDM_Camera");
        if (is3DMode) {
            screen->show();
            // Drops a turn left from an earlier visit, so the view starts along the rig's own
            // forward direction.
            screen->setLocalRotation(Quat::identity);
            viewer->hide();
        } else {
            screen->hide();
            viewer->show();
            viewer->setLocalRotation(Quat::identity);
        }
        rig->find("Popups")->setLocalRotation(Quat::identity);
    }
}

void MainController::Set_Title() {
    obj_Title->show();
    obj_Mode->hide();
    currentCamera = CName::Main;
    On_Camera();
    Off_AllPlace();
}

Routine MainController::SwitchToVR() {
    // Compared in lower case, so "Cardboard" also counts as loaded, and the load with its
    // one-frame wait is skipped.
    if (toLower(Stereo::loadedDevice()) != "cardboard") {
        Stereo::loadDevice("cardboard");
        co_await nextFrame();
    }
    Stereo::setEnabled(true);
}

void VideoController::onEnable() {
    videoPlayer->setTime(0);
    videoPlayer->play();
}

void VideoController::onDisable() {
    videoPlayer->stop();
    videoPlayer->setTime(0);
}

void PointerHandOver::onEnable() {
    // Without a pointer on this node, the input module keeps the one it had.
    if (const auto pointer = node().get<CustomVizoBasePointer>()) CustomVizoPointerInputModule::setPointer(pointer);
}

}  // namespace vq::app::e152002123
