/*
 * Drives the lesson as a state machine: title, marker search, briefing, four burning rooms and the
 * result. Enter sets up a state's screen, and Exit stops the sound so that no narration runs on
 * into the next state. The rooms share one template, which picks its texts and camera by the
 * state's number. A room does not end itself: the canvas changes the state when its Next button is
 * clicked.
 */
#include "lessons/e16/e162001091/ui_canvas.h"

namespace vq::app::e162001091 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

/// The camera of the device is left for the cameras of the house.
void leaveDeviceCamera() {
    if (const Ref<ArCamera> camera = ArCamera::current()) camera->setEnabled(false);
}

/// What differs between the rooms.
struct RoomMission {
    Cameras::CAMERA_IDX camera;
    const char* title;
    const String* popup;
    const char* narration;
};

}  // namespace

class INTRO : public State {
    void Enter() override {
        logState("INTRO");
        ui().HideMissionButton();
        ui().UI_Title->show();
        startTimer(1, [] { ui().Btn_Start->node().show(); });
    }
    void Exit() override { stopSound(); }
};

class MARKER : public MarkerState<ContentStates::MISSION_START> {
    void Update() override {}
    void Exit() override {
        // Repeats what OnMarkerTracked does, so the marker screen also goes when the state is left
        // by another path, such as Models::OnTacking.
        ui().UI_Marker->hide();
        stopSound();
        ImageTrackControl::Instance()->StopTacking();
    }
    void OnMarkerTracked(String name) override {
        if (name != "Fire") return;
        logInfo("*** 마커 트래킹");
        ui().UI_Marker->hide();
        Machine()->ChangeState(ContentStates::MISSION_START);
    }
    void OnMarkerTLost(String name) override {
        if (name == "Fire") ui().UI_Marker->hide();
    }
};

class MISSION_START : public State {
    void Enter() override {
        logState("MISSION_START");
        ui().ShowDefaultButton();
        models().Obj_House->show();
        ui().UI_Start->show();
        narrate("Sound_NA_MissionStart");
    }
    void Exit() override {
        stopSound();
        ui().UI_Start->hide();
    }
};

/// A room on fire: its popup and narration, then the item buttons.
template <ContentStates self>
class Mission : public State {
    // Counts from the living room, so the mission states must be numbered consecutively in the
    // order of the rows below. The kitchen, one after the living room, gives 1 and so the second
    // row.
    static constexpr int index = int(self) - int(ContentStates::MISSION_LIVING_ROOM);

    static const RoomMission& room() {
        static const RoomMission rooms[] = {
            {Cameras::CAMERA_IDX::Living_Room, "거실의 화재를 진압하세요", &PopUpText::NA_LIVING_ROOM,
             "Sound_NA_Mission_Living_Room"},
            {Cameras::CAMERA_IDX::Kitchen, "주방의 화재를 진압하세요", &PopUpText::NA_KITCHEN,
             "Sound_NA_Mission_Kitchen"},
            {Cameras::CAMERA_IDX::My_Room, "내 방의 화재를 진압하세요", &PopUpText::NA_MY_ROOM,
             "Sound_NA_Mission_MyRoom"},
            {Cameras::CAMERA_IDX::Main_Room, "안방의 화재를 진압하세요", &PopUpText::NA_MAIN_ROOM,
             "Sound_NA_Mission_MainRoom"},
        };
        return rooms[index];
    }

    void Enter() override {
        logState(enumName(self));
        ui().UI_Mission_Title->show();
        ui().Txt_MissionTitle->setText(room().title);
        ui().UI_Mission->show();
        leaveDeviceCamera();
        // Also sets CurrentMissionIdx, which ShowMissionButton and OnClickItem read, so it has to
        // come before the buttons appear.
        Cameras::Instance()->SwitchCamera(room().camera);
        // The room is seen for a second before the popup covers it. The item buttons wait for the
        // narration's callback, so no item can be picked while the task is being read out.
        startTimer(1, [] {
            ui().ShowPopUpNA(*room().popup);
            narrate(room().narration, [] {
                ui().HidePopUpNA();
                ui().ShowMissionButton();
            });
        });
    }
    void Exit() override {
        stopSound();
        ui().HideMissionButton();
    }
};

class MISSION_LIVING_ROOM : public Mission<ContentStates::MISSION_LIVING_ROOM> {};
class MISSION_KITCHEN : public Mission<ContentStates::MISSION_KITCHEN> {};
class MISSION_MY_ROOM : public Mission<ContentStates::MISSION_MY_ROOM> {};
class MISSION_MAIN_ROOM : public Mission<ContentStates::MISSION_MAIN_ROOM> {};

class MISSION_RESULT : public State {
    void Enter() override {
        logState("MISSION_RESULT");
        playEffect("Sound_EF_Complete");
        // Mission's Exit leaves this panel up from one room to the next, so it is taken down here.
        ui().UI_Mission->hide();
        ui().UI_MissionComplete->show();
        leaveDeviceCamera();
        // Complete becomes the current room if the list holds its camera, and OnClickItem then
        // ignores clicks on items.
        Cameras::Instance()->SwitchCamera(Cameras::CAMERA_IDX::Complete);
    }
    void Exit() override { stopSound(); }
};

VQ_STATES(INTRO, MARKER, MISSION_START, MISSION_LIVING_ROOM, MISSION_KITCHEN, MISSION_MY_ROOM, MISSION_MAIN_ROOM,
          MISSION_RESULT)

}  // namespace vq::app::e162001091
