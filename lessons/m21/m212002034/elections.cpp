/*
 * Scripts a seven-scene lesson as lists of steps, which InitData builds and files under the
 * scene's number. Each list starts with addOpening, which sets the place, environment and props
 * without relying on the scene before it, so a scene can also be entered by a jump. Scenes 1 to 6
 * end with a fade-out, while the seventh stops at a wait. The constructor names the objects that a
 * jump shows or hides, and these names have to keep up with the ones the lists use.
 */
#include "lessons/m21/m212002034/elections.h"

namespace vq::app::m212002034 {

DovelGameManager::DovelGameManager() {
    taskDelay = 0.5f;
    isAutoPlay = false;
    taskSettings.audioWait = event_task::TaskPlayerSettings::AudioWait::Short;
    variant.scenes = 7;
    variant.rig = "User";
    // Both environments are listed, though only one fits a scene: the opening of the scene jumped
    // to then hides the other.
    variant.shownOnJump = {"Scene1", "Scene2"};
    // A jump also puts away the prompts that a step shows until the pupil's touch: the arrows, the buttons over the
    // station's door and the box, and the ballot's spot for the stamp.
    variant.hiddenOnJump = {"Canvas_ContentExit", "Arrow0", "VoteBox0", "Arrow1", "StampCollider", "VoteBox"};
    // These endings cover every popup that InitData opens, "01_01" giving "Popup_01_01". A popup
    // added to a scene belongs here too, or a jump could leave it standing.
    for (const char* popup : {"01_01", "01_02", "01_03", "02_01", "03_01", "03_02", "03_03", "04_01", "04_02", "05_01",
                              "05_02", "06_01", "06_02", "07_01", "07_02"}) {
        variant.hiddenOnJump.add(String("Popup_") + popup);
    }
}

void DovelGameManager::addOpening(EventList& list, int scene, const String& point) {
    // Scene 6 runs without the exit menu, and the opening of any other scene brings it back.
    list.add(scene == 6 ? hideTask("exit_menu") : showTask("exit_menu"));
    list.add(task(GetCamReset()));
    list.add(task(SetNavi(scene)));
    list.add(task(GetMove(object(point))));
    if (scene == 1) {
        list.add(showTask("Scene1"));
        list.add(hideTask("Scene2"));
    } else {
        list.add(hideTask("Scene1"));
        list.add(showTask("Scene2"));
    }
    // Scene 5 swaps the stamp for the ballot halfway through, so both scenes that start with the
    // stamp undo that swap for a pupil who jumps back.
    if (scene == 4 || scene == 5) {
        list.add(showTask("Stamp"));
        list.add(hideTask("VotePaper"));
    }
    // The fade-in comes after the move and the swaps, which keeps them out of sight.
    list.add(task(GetFadeIn(1.5f)));
    list.add(sound(SOUND_TYPE::AMBIENT, scene == 1 ? 0 : 1));
}

void DovelGameManager::InitData() {
    // Starts from an empty dictionary, so a repeated call rebuilds the scenes.
    eventDic.clear();

    EventList one;
    addOpening(one, 1, "Cam0");
    addNarration(one, 0);
    addNarration(one, 1);
    addPopupAndWait(one, "Popup_01_01");
    addPopupAndWait(one, "Popup_01_02");
    one.add(task(GetCamView(object("Cam1"))));
    one.add(delayTask(2));
    addNarration(one, 3);
    addNarration(one, 4);
    one.add(showTask("Arrow0"));
    one.add(showTask("VoteBox0"));
    one.add(wait());
    one.add(hideTask("Arrow0"));
    addPopupAndWait(one, "Popup_01_03");
    addNarration(one, 9);
    addClosing(one);
    AddEventList(sceneKey(1), one);

    EventList two;
    addOpening(two, 2, "Cam2");
    two.add(delayTask(1));
    for (int clip : {10, 11, 12}) addNarration(two, clip);
    addPopupAndWait(two, "Popup_02_01");
    addClosing(two);
    AddEventList(sceneKey(2), two);

    EventList three;
    addOpening(three, 3, "Cam3");
    // This popup closes by itself after two seconds, unlike those added with addPopupAndWait.
    three.add(showTask("Popup_03_01"));
    three.add(delayTask(2));
    three.add(hideTask("Popup_03_01"));
    three.add(trigger("ManID", "isCheckedTrigger"));
    three.add(trigger("User", "isCheckedID"));
    three.add(trigger("Pollbook", "PollMove"));
    three.add(sound(SOUND_TYPE::FX, 0));
    addNarration(three, 14);
    addPopupAndWait(three, "Popup_03_02");
    addNarration(three, 15);
    addPopupAndWait(three, "Popup_03_03");
    addClosing(three);
    AddEventList(sceneKey(3), three);

    EventList four;
    addOpening(four, 4, "Cam4");
    four.add(showTask("Popup_04_01"));
    four.add(delayTask(2));
    four.add(hideTask("Popup_04_01"));
    four.add(trigger("WomanBallot", "isCheckedTrigger"));
    four.add(trigger("User", "isCheckedReceive"));
    four.add(sound(SOUND_TYPE::FX, 1));
    four.add(delayTask(4));
    addPopupAndWait(four, "Popup_04_02");
    addClosing(four);
    AddEventList(sceneKey(4), four);

    EventList five;
    addOpening(five, 5, "Cam5");
    addNarration(five, 18);
    five.add(showTask("Arrow1"));
    five.add(showTask("StampCollider"));
    five.add(wait());
    five.add(hideTask("Stamp"));
    five.add(showTask("VotePaper"));
    five.add(hideTask("Arrow1"));
    five.add(delayTask(0.5f));
    five.add(sound(SOUND_TYPE::MAIN, 19));  // runs on through the wait after it
    // Each of the two folds waits for its own touch, then gets the sound and two seconds before
    // the next step.
    for (int fold = 0; fold < 2; ++fold) {
        five.add(wait());
        five.add(sound(SOUND_TYPE::FX, 2));
        five.add(delayTask(2));
    }
    five.add(hideTask("VotePaper"));
    five.add(showTask("Popup_05_01"));
    addNarration(five, 20);
    five.add(hideTask("Popup_05_01"));
    addNarration(five, 21);
    addPopupAndWait(five, "Popup_05_02");
    addClosing(five);
    AddEventList(sceneKey(5), five);

    EventList six;
    addOpening(six, 6, "Cam6");
    addNarration(six, 22);
    six.add(showTask("VoteBox"));
    six.add(wait());
    six.add(trigger("User", "isCheckedPut"));
    // The ballot is shown before its trigger, so its movement starts in view.
    six.add(showTask("Ballot"));
    six.add(trigger("Ballot", "isChecked"));
    six.add(sound(SOUND_TYPE::FX, 0));
    six.add(delayTask(3));
    six.add(showTask("Popup_06_01"));
    six.add(sound(SOUND_TYPE::FX, 3));
    six.add(delayTask(5));
    six.add(hideTask("Popup_06_01"));
    // Moves to Cam7 within this scene, the same point at which scene 7 opens.
    six.add(task(GetCamView(object("Cam7"))));
    six.add(delayTask(2));
    addPopupAndWait(six, "Popup_06_02");
    addClosing(six);
    AddEventList(sceneKey(6), six);

    EventList seven;
    addOpening(seven, 7, "Cam7");
    addPopupAndWait(seven, "Popup_07_01");
    addPopupAndWait(seven, "Popup_07_02");
    seven.add(showTask("Canvas_ContentExit"));
    // The last scene rests here for the pupil's choice, with no fade-out after it.
    seven.add(wait());
    AddEventList(sceneKey(7), seven);
}

}  // namespace vq::app::m212002034
