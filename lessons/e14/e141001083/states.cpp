/*
 * Runs the lesson as a chain of states: title, marker search, fruit menu, then for each fruit a
 * cutting state and an observation state. The two fruit states are templates, so the fruits share
 * one course of events and differ in the data looked up for them. A menu button enters Mission,
 * the knife's timers in Blade lead on to Game, and confirming the results board returns to MENU.
 * CurrentFruitIdx, set on entering Mission, tells the knife, the tools and the board which fruit
 * is meant.
 */
#include "lessons/e14/e141001083/ui_canvas.h"

namespace vq::app::e141001083 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

// The canvas member named Blade is a node; the component of the same name sits on it. Neither is
// checked, so the canvas must be there before a state asks for the blade.
Blade& blade() { return *ui().Blade->get<Blade>(); }

}  // namespace

class INTRO : public State {
    void Enter() override {
        logState("INTRO");
        models().StopTacking();
        models().SetModelVisible(false);
        ui().UI_Title->show();
        startTimer(1, [] { ui().Btn_Start->node().show(); });
    }
    void Exit() override { stopSound(); }
};

class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        narrate("Sound_NA_AR");
        // The camera's picture shows clear while the pupil aims the card at it: the veil comes with the content.
        models().node().find("Backdrop")->hide();
        ui().UI_Marker->show();
        models().StarTacking();
    }
    void Update() override {}
    void Exit() override {
        models().node().find("Backdrop")->show();
        stopSound();
        models().StopTacking();
        ui().UI_Marker->hide();
    }
};

class MENU : public State {
    void Enter() override {
        Timer::Instance()->Stop();
        logState("MENU");
        ui().Set_MissionButton();
        ui().UI_Menu->show();
        ui().Set_DefaultButton();
        ui().Btn_Prev->node().hide();
        models().HideGame();
        // Going back in the middle of a mission can leave the blade or the knife on screen.
        // StopCutting also works when no cut was made, as it returns early without a trail.
        blade().StopCutting();
        blade().isKnifeVisible(false);
        menuSound();
    }
    void Exit() override {
        stopSound();
        ui().UI_Menu->hide();
        Timer::Instance()->Stop();
    }

public:
    /// Tells about the fruit just confirmed, or greets.
    void menuSound() {
        logInfo("*** [ State ] menuSound : " + enumName(models().CurrentFruitLast));
        // An empty name means that no fruit was just confirmed, so the menu greets. Otherwise
        // three sounds follow each other: the name ending in "_3", the same name with "_1" added,
        // and the greeting, with 0.7 seconds before each of the last two.
        const String choice = fruitSound(models().CurrentFruitLast, "", "_3");
        if (choice.empty()) return narrate("Sound_NA_Menu_1");
        // Cleared once read, so that the next visit to the menu greets instead of telling about
        // the same fruit again. `choice` already holds the name.
        models().CurrentFruitLast = FRUIT_IDX::None;
        SoundManager::Instance()->PlaySound(choice, 0.7f, [choice] {
            logInfo("sklanlkasnclkan");
            ui().GloabalSound(choice + "_1", "Sound_NA_Menu_1", 0.7f);
        });
    }
};

/// The fruit waits for the knife.
template <FRUIT_IDX fruit>
class Mission : public State {
    void Enter() override {
        logState(enumName(fruitData(fruit)->mission));
        // Must come before Set_GameButton, which picks the guide narration by it. Game does not
        // set it and relies on this value.
        models().CurrentFruitIdx = fruit;
        models().SetModelVisible(true);
        models().SetFruit(fruit);
        ui().UI_Game->show();
        ui().Set_GameTitle(fruit);
        ui().Btn_Prev->node().show();
        ui().Set_GameButton(true);
    }
    void Exit() override {
        stopSound();
        // The knife hides the whole fruit when it cuts, but the state can also be left before
        // that.
        models().objectsOf(fruit)->whole->hide();
        Timer::Instance()->Stop();
    }
};

/// Its seed is magnified, measured and written down.
template <FRUIT_IDX fruit>
class Game : public State {
    void Enter() override {
        logState(enumName(fruitData(fruit)->game));
        show(ui().Btn_Magnifier, ui().Btn_Ruler, ui().Btn_Pen);
        ui().Set_GameButton(false);
        hide(models().objectsOf(fruit)->pieces);
        show(models().objectsOf(fruit)->seed);
        ui().GloabalSound(fruitSound(fruit, "", "_1"), "Sound_Global_1", fruit == FRUIT_IDX::Pear ? 0.7f : 0.0f);
    }
    void Exit() override {
        // Covers both ways out: the board's confirm button and going back in mid-measurement.
        hide(models().objectsOf(fruit)->pieces, models().objectsOf(fruit)->seed);
        stopSound();
        Timer::Instance()->Stop();
        // A guide still on its way would otherwise show its size, or offer the pen, over the menu.
        models().StopMeasuring();
    }
};

// `None` is never bound to a template, which is why the templates use fruitData and objectsOf
// without a check. A new fruit needs an entry in both, as well as its two classes here and in
// VQ_STATES.
class MISSION_APPLE : public Mission<FRUIT_IDX::Apple> {};
class MISSION_APPLE_GAME : public Game<FRUIT_IDX::Apple> {};
class MISSION_PLUM : public Mission<FRUIT_IDX::Plum> {};
class MISSION_PLUM_GAME : public Game<FRUIT_IDX::Plum> {};
class MISSION_PEAR : public Mission<FRUIT_IDX::Pear> {};
class MISSION_PEAR_GAME : public Game<FRUIT_IDX::Pear> {};
class MISSION_WATERMELON : public Mission<FRUIT_IDX::WaterMelon> {};
class MISSION_WATERMELON_GAME : public Game<FRUIT_IDX::WaterMelon> {};
class MISSION_PEACH : public Mission<FRUIT_IDX::Peach> {};
class MISSION_PEACH_GAME : public Game<FRUIT_IDX::Peach> {};
class MISSION_AVOKADO : public Mission<FRUIT_IDX::Avokado> {};
class MISSION_AVOKADO_GAME : public Game<FRUIT_IDX::Avokado> {};

VQ_STATES(INTRO, MARKER, MENU, MISSION_APPLE, MISSION_APPLE_GAME, MISSION_PLUM, MISSION_PLUM_GAME, MISSION_PEAR,
          MISSION_PEAR_GAME, MISSION_WATERMELON, MISSION_WATERMELON_GAME, MISSION_PEACH, MISSION_PEACH_GAME,
          MISSION_AVOKADO, MISSION_AVOKADO_GAME)

}  // namespace vq::app::e141001083
