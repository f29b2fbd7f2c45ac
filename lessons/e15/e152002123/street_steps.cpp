/*
 * Runs the street part from a table: a step's name selects a row, and the row's kind decides which
 * sounds stop or start, which panel shows and which animation plays. Three questions need two
 * right answers each. Their opening step sets count to 0, each right pick adds one, and a Check
 * method either reopens the choices or moves on. The voice plays through s01_AS, while the right
 * and wrong effects go through the main controller.
 */
#include "lessons/e15/e152002123/street_steps.h"

#include "lessons/e15/e152002123/school_zone.h"

namespace vq::app::e152002123 {

// Narration and Choices differ in the voice: the first starts a clip, the second silences it.
// PanelOnly leaves the sound alone.
enum class StepKind { Narration, Choices, Wrong, Right, Animation, PanelOnly };

/// One row of the street's script: what a step plays and shows.
struct StreetStep {
    // Has to equal the string the header's method passes to step(), letter for letter.
    StringView operation;
    StepKind kind;
    // An index into the controller's narrations.
    int narration = -1;          // none below 0
    StringView shows;            // the panel, or the street animator's state
    bool counts = false;         // a right pick of a two-answer question
    bool keepsVoice = false;     // an animation that lets the narration run on
    bool opensQuestion = false;  // the first step of a two-answer question
};

namespace {

using enum StepKind;

// The trailing flags are positional: "false, true" sets keepsVoice, and "false, false, true" sets
// opensQuestion. Lookup is by name, so the order of rows only documents the course of the lesson.
constexpr StreetStep streetSteps[] = {
    {"A00_ani1", Animation, -1, "s01_ani1"},
    {"N01_Step1_1", Narration, 1, "01_Step1_1"},
    {"N02_Step1_1_Choices", Choices, -1, "02_Step1_1_Choices"},
    {"N03_Step1_1_Wrong", Wrong, 3, "03_Step1_1_Wrong"},
    {"N04_Step1_1_Right", Right, 2, "04_Step1_1_Right"},
    {"A01_s01_fance", Animation, -1, "s01_fance"},
    {"A02_s01_ani2", Animation, -1, "s01_ani2", false, true},
    {"N05_Step1_2", Narration, 4, "05_Step1_2", false, false, true},
    {"N06_Step1_2_Choices", Choices, -1, "06_Step1_2_Choices"},
    {"N07_Step1_2_Wrong", Wrong, 17, "07_Step1_2_Wrong"},
    {"N08_Step1_2_Right", Right, 5, "08_Step1_2_Right", true},
    {"N09_Step1_2_Right", Right, 6, "09_Step1_2_Right", true},
    {"A03_s01_yellowZone", Animation, -1, "s01_yellowZone"},
    {"A04_s01_yellowPole", Animation, -1, "s01_yellowPole"},
    {"A10_s01_GreenLight", Animation, -1, "s01_GreenLight"},
    {"A09_s01_ani3", Animation, -1, "s01_ani3"},
    {"N25_Step1_Help", Narration, 15, "25_Step1_Help"},
    {"N26_Step1_Help_Choices", Choices, -1, "26_Step1_Help_Choices"},
    {"N27_Step1_Help_Wrong", Wrong, 3, "27_Step1_Help_Wrong"},
    {"N28_Step1_Help_Right", Right, 16, "28_Step1_Help_Right"},
    {"A11_s01_YellowBlock", Animation, -1, "s01_YellowBlock"},
    {"N09_1_GreenLight", PanelOnly, -1, "09_1_GreenLight"},
    {"N10_Step1_3", Narration, 7, "10_Step1_3", false, false, true},
    {"N11_Step1_3_Choices", Choices, -1, "11_Step1_3_Choices"},
    {"N12_Step1_3_Wrong", Wrong, 3, "12_Step1_3_Wrong"},
    {"N13_Step1_2_Right", Right, 8, "13_Step1_3_Right", true},
    {"N14_Step1_2_Right", Right, 9, "14_Step1_3_Right", true},
    {"A05_s01_bump", Animation, -1, "s01_bump", false, true},
    {"A06_s01_road_marking", Animation, -1, "s01_road_marking", false, true},
    {"N15_Step1_4", Narration, 10, "15_Step1_4", false, false, true},
    {"N16_Step1_4_Choices", Choices, -1, "16_Step1_4_Choices"},
    {"N17_Step1_4_Wrong", Wrong, 11, "17_Step1_4_Wrong"},
    {"N18_Step1_4_Wrong", Wrong, -1, "18_Step1_4_Wrong"},
    {"N19_Step1_4_Right", Right, 12, "19_Step1_4_Right", true},
    {"N20_Step1_4_Right", Right, 13, "20_Step1_4_Right", true},
    {"A07_s01_sigh2", Animation, -1, "s01_sigh2"},
    {"A08_s01_sigh3", Animation, -1, "s01_sigh3"},
    {"N21_To_ClassRoom", PanelOnly, -1, "21_To_ClassRoom"},
    {"N23_EndPopup", Narration, 14, "23_EndPopup"},
    {"N24_Restart", Choices, -1, "24_Restart"},
};

const StreetStep& streetStep(StringView operation) {
    for (const StreetStep& row : streetSteps)
        if (row.operation == operation) return row;
    // Reached when a method passes a name that has no row.
    fail(String("the street has no step ") + String(operation));
}

}  // namespace

void S01_Controller::step(StringView operation, Ref<Button> button) {
    const StreetStep& row = streetStep(operation);
    // Reset on the opening step and not on the Choices step, because the choices reopen between
    // the two right picks and the first pick must survive that.
    if (row.opensQuestion) count = 0;
    switch (row.kind) {
        case StepKind::Narration:
            // Indexed without a test, so a Narration row must carry an index of 0 or more.
            Play_Sound(narrations[row.narration]);
            select(row.shows);
            break;
        case StepKind::Choices:
            s01_AS->stop();
            select(row.shows);
            break;
        case StepKind::Wrong:
        case StepKind::Right:
            main->Play_Sound(row.kind == StepKind::Right ? 0 : 1);
            // A row without a clip, such as N18_Step1_4_Wrong, leaves the current voice as it is.
            if (row.narration >= 0) Play_Sound(narrations[row.narration]);
            if (row.counts) ++count;
            // A disabled answer cannot be picked again, so a count of 2 means two different
            // answers. Steps called without a button skip this.
            if (button) button->setInteractable(false);
            select(row.shows);
            break;
        case StepKind::Animation:
            if (!row.keepsVoice) s01_AS->stop();
            select("");
            playState(row.shows);
            break;
        case StepKind::PanelOnly: select(row.shows); break;
    }
}

void S01_Controller::N00_Start() {
    Play_Sound(narrations[0]);
    // Answers disabled in an earlier run become pickable again. The count needs no reset here, as
    // each two-answer question clears it on opening.
    Reset_Choices();
    select("00_Start");
    main->ani_School->setTrigger("Reset");
}

void S01_Controller::Check_Step1_2() {
    // After N08 the count is 1 and the choices return; after N09 it is 2 and the help part begins.
    if (count < 2) return N06_Step1_2_Choices();
    N25_Step1_Help();
}

void S01_Controller::Check_Step1_3() {
    if (count < 2) return N11_Step1_3_Choices();
    select("");
    // N15 opens the next question, which puts count back to 0.
    N15_Step1_4();
}

void S01_Controller::Check_Step1_4() {
    if (count < 2) return N16_Step1_4_Choices();
    select("");
    // This state has no row in the table, and the voice is not stopped before it plays.
    playState("s01_ani4");
}

void S01_Controller::N22_Ending() {
    select("");
    main->ani_School->setTrigger("End");
}

void S01_Controller::Reset_Choices() {
    // Looks at the direct children of each group; children without a Button are passed over.
    for (const Ref<Node>& group : Choices)
        for (int i = 0; i < group->childCount(); ++i)
            if (const auto button = group->child(i)->get<Button>()) button->setInteractable(true);
}

void S01_Controller::Play_Sound(Shared<AudioClip> clip) {
    s01_AS->stop();
    s01_AS->setClip(std::move(clip));
    s01_AS->play();
}

void S01_Controller::select(StringView panel) { popUp->setSelectChild(String(panel)); }

void S01_Controller::playState(StringView state) { main->ani_School->playAt(String(state), 0, 0); }

}  // namespace vq::app::e152002123
