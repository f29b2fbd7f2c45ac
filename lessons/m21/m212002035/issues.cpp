/*
 * Builds four event lists for a lesson with a square and two places, and registers them under
 * scene keys 1 to 4. The constructor sets how jumps between the scenes behave, and InitData fills
 * the lists, each starting with addOpening and ending with the buttons that lead onward. Hiding is
 * split: addOpening switches only the environments, while buttons and popups left showing are put
 * away by the jump through hiddenOnJump.
 */
#include "lessons/m21/m212002035/issues.h"

namespace vq::app::m212002035 {

DovelGameManager::DovelGameManager() {
    taskDelay = 0;
    isAutoPlay = false;
    taskSettings.audioWait = event_task::TaskPlayerSettings::AudioWait::Short;
    taskSettings.logEveryTask = true;
    // Matches the four lists InitData registers; a list added there needs this count raised too.
    variant.scenes = 4;
    variant.rig = "Player";
    variant.fadesWait = false;
    variant.camViewFades = false;
    variant.jumpPlaysChosenOnly = true;
    variant.jumpStartDelay = 2;
    variant.firstRunPlaysFirstOnly = true;
    // The lists never hide their own buttons, so a new button or topic popup must be named here or
    // it stays up in the next place.
    variant.hiddenOnJump = {"Scene01",
                            "Scene02",
                            "Scene03",
                            "Btn_StartSin2",
                            "Btn_StartSin3",
                            "Btn_Sin2_BusManager",
                            "Btn_Sin2_Poster",
                            "Btn_Sin2_Redevelopment",
                            "Popup_02_00_Enter",
                            "Popup_02_01_BusManager",
                            "Popup_02_02_Poster",
                            "Popup_02_03_Redevelopment",
                            "Btn_Sin3_Poster",
                            "Btn_Sin3_Sns",
                            "Btn_Sin3_Employee",
                            "Popup_03_00_Enter",
                            "Popup_03_01_Poster",
                            "Popup_03_02_Sns",
                            "Popup_03_03_Employee"};
}

void DovelGameManager::addOpening(EventList& list, int view, int environment) {
    list.add(task(GetCamReset()));
    list.add(task(GetCamView(object(formatText("PlayerTr_0{0}", view)))));
    list.add(task(GetFadeIn(1.5f)));
    // Sets all three environments, so the result does not depend on the place left behind:
    // environment 2 hides Scene01, shows Scene02 and hides Scene03.
    for (int place = 1; place <= 3; ++place) {
        const String name = formatText("Scene0{0}", place);
        list.add(place == environment ? showTask(name) : hideTask(name));
    }
}

void DovelGameManager::InitData() {
    eventDic.clear();

    EventList hub;
    addOpening(hub, 1, 1);
    hub.add(delayTask(2));
    addNarration(hub, 0);
    hub.add(showTask("Btn_StartSin2"));
    hub.add(showTask("Btn_StartSin3"));
    AddEventList(sceneKey(1), hub);

    EventList second;
    addOpening(second, 2, 2);
    second.add(delayTask(2));
    second.add(showTask("Popup_02_00_Enter"));
    addNarration(second, 1);
    second.add(hideTask("Popup_02_00_Enter"));
    addNarration(second, 2);
    for (const char* topic : {"Btn_Sin2_BusManager", "Btn_Sin2_Poster", "Btn_Sin2_Redevelopment"}) {
        second.add(showTask(topic));
    }
    AddEventList(sceneKey(2), second);

    EventList third;
    addOpening(third, 3, 3);
    third.add(delayTask(2));
    third.add(sound(SOUND_TYPE::FX, 7));
    third.add(delayTask(0.25f));
    third.add(sound(SOUND_TYPE::FX, 8));
    third.add(delayTask(2));
    third.add(showTask("Popup_03_00_Enter"));
    addNarration(third, 6);
    third.add(hideTask("Popup_03_00_Enter"));
    addNarration(third, 7);
    for (const char* topic : {"Btn_Sin3_Poster", "Btn_Sin3_Sns", "Btn_Sin3_Employee"}) third.add(showTask(topic));
    AddEventList(sceneKey(3), third);

    // The square on a return visit: the view and buttons of scene 1 without its narration or
    // delay, leaving jumpStartDelay as the only fixed wait.
    EventList back;
    addOpening(back, 1, 1);
    back.add(showTask("Btn_StartSin2"));
    back.add(showTask("Btn_StartSin3"));
    AddEventList(sceneKey(4), back);
}

}  // namespace vq::app::m212002035
