/*
 * Drives the lesson as a set of states: a title, a marker guide, and for each of four flowers a
 * first view, a turning view, a cross-section and its parts. Entering a state sets up models,
 * panels and narration; leaving it stops the sound and hides much of what it showed. The flower
 * states are templates that read their models and clip names from one table through dataOf, so
 * flowers differ by data and a few branches. Narration callbacks bring up the buttons that lead
 * onward. The cross-section models stay on through the part states, until a first or turning view
 * switches them off.
 */
#include "lessons/e16/e161001090/ui_canvas.h"

#include "frameworks/state_lesson/camera_control.h"

namespace vq::app::e161001090 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

/// Each flower's models and narrations.
struct FlowerData {
    // These are pointers to members, not nodes, so the table holds no scene object; a node is
    // looked up by applying the pointer to models() at the time of use.
    Ref<Node> Models::* whole;
    Ref<Node> Models::* around;
    // The loofah has two sections and the other flowers one; switchSections turns all of a
    // flower's sections on or off together.
    std::vector<Ref<Node> Models::*> sections;
    const char* intro;
    const char* aroundFirst;
    const char* aroundAfter;
    const char* structure;
    const char* pistil;  ///< the part narrations, in the order pistil, petals, stamens, sepals
    const char* petals;
    const char* stamens;
    const char* sepals;
};

// The row is picked by int(flower), so the rows must stay in the numeric order of Flower, and a
// new flower needs a row at its own number.
const FlowerData& dataOf(Flower flower) {
    using M = Models;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid in states and callbacks. The first three flowers share their part clips; the tulip
    // names its own.
    static const FlowerData data[] = {
        {&M::Obj_Mugunghwa,
         &M::Obj_Mugunghwa_One,
         {&M::Obj_Mugunghwa_Silice},
         "Sound_NA_Start_Mugunghwa",
         "Sound_NA_Around_Mugunghwa",
         "Sound_NA_Around_Mugunghwa_After",
         "Sound_NA_Structure_Mugunghwa",
         "Sound_NA_Mugunghwa_AmSul",
         "Sound_NA_Mugunghwa_Petal",
         "Sound_NA_Mugunghwa_SuSul",
         "Sound_NA_Mugunghwa_Support"},
        {&M::Obj_Apple,
         &M::Obj_Apple_One,
         {&M::Obj_Apple_Silice},
         "Sound_NA_Start_Apple",
         "Sound_NA_Around_Apple",
         "Sound_NA_Around_Apple_After",
         "Sound_NA_Structure_Apple",
         "Sound_NA_Mugunghwa_AmSul",
         "Sound_NA_Mugunghwa_Petal",
         "Sound_NA_Mugunghwa_SuSul",
         "Sound_NA_Mugunghwa_Support"},
        {&M::Obj_Loofah,
         &M::Obj_Loofah_One,
         {&M::Obj_Loofah_Silice_M, &M::Obj_Loofah_Silice_W},
         "Sound_NA_Start_Loofah",
         "Sound_NA_Around_Loofah",
         "Sound_NA_Around_Loofah_After",
         "Sound_NA_Structure_Loofah",
         "Sound_NA_Mugunghwa_AmSul",
         "Sound_NA_Mugunghwa_Petal",
         "Sound_NA_Mugunghwa_SuSul",
         "Sound_NA_Mugunghwa_Support"},
        {&M::Obj_Tulip,
         &M::Obj_Tulip_One,
         {&M::Obj_Tulip_Silice},
         "Sound_NA_Start_Tulip",
         "Sound_NA_Around_Tulip",
         "Sound_NA_Around_Tulip_After",
         "Sound_NA_Structure_Tulip",
         "Sound_NA_Tulip_AmSul",
         "Sound_NA_Tulip_Petal",
         "Sound_NA_Tulip_SuSul",
         ""},
    };
    return data[int(flower)];
}

/// A part's title word and explanation.
struct PartText {
    const char* word;
    const char* explanation;
};

const char* const pistilText = "암술은 꽃가루받이를 거처 씨를 만드는 역할을 합니다.";
const char* const petalText =
    "꽃잎은 암술과 수술을 보호하고, 곤충을 유인하여 꽃가루받이가 잘 이루어지도록 하는 역할을 합니다.";
const char* const sepalText = "꽃받침은 꽃잎을 받치고 보호하는 역할을 합니다.";

// The default branch stands for the sepals. PartRole is instantiated only with the four part
// roles, so the view roles don't end up there.
PartText partText(Flower flower, Role role) {
    switch (role) {
        case Role::W_SUL:
            return {"암술",
                    flower == Flower::Tulip ? " 암술은 꽃가루받이를 거처 씨를 만드는 역할을 합니다." : pistilText};
        case Role::PETAL: return {"꽃잎", petalText};
        case Role::M_SUL: return {"수술", "수술은 꽃가루를 만드는 역할을 합니다."};
        default: return {"꽃받침", sepalText};
    }
}

// Has to cover the same roles as partText: a part role missing from this switch would play the
// sepals' clip under another part's title.
const char* narrationOf(Flower flower, Role role) {
    const FlowerData& data = dataOf(flower);
    switch (role) {
        case Role::W_SUL: return data.pistil;
        case Role::PETAL: return data.petals;
        case Role::M_SUL: return data.stamens;
        default: return data.sepals;
    }
}

void switchSections(Flower flower, bool on) {
    for (const auto section : dataOf(flower).sections) (models().*section)->setActive(on);
}

}  // namespace

// With AddCameraGyro set, the gyroscope flag is left as the base wake made it. The test comes
// after that call so that its result is the last word.
void Main::wake() {
    MainOf<ContentStates>::wake();
    // The framework's wake adds the gyro look when it is asked for; without it the gyroscope rests.
    if (!AddCameraGyro) Gyroscope::enabled = false;
}

class INTRO : public State {
    void Enter() override {
        logState("INTRO");
        // MARKER stops this on its exit too; the call here makes the title start from the stopped
        // condition whichever way it was reached.
        models().StopTacking();
        ui().UI_Title->show();
        startTimer(1, [] { ui().Btn_Start->node().show(); });
    }
    void Exit() override { stopSound(); }
};

class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        narrate("Sound_NA_AR");
        // The default buttons are gone only while this state lasts. Exit has to bring them back,
        // or the flower states that follow would be without them.
        ui().HideDefaultButton();
        ui().UI_Marker->show();
        models().StarTacking();
    }
    void Exit() override {
        ui().UI_Marker->hide();
        stopSound();
        models().StopTacking();
        ui().ShowDefaultButton();
    }
};

/// The first view of a flower, then its around button.
template <Flower flower>
class IntroRole : public State {
    void Enter() override {
        logState(enumName(stateOf(flower, Role::INTRO)));
        const FlowerData& data = dataOf(flower);
        const FlowerPanel panel = ui().panelOf(flower);
        // The sections may still be on, for neither StructureRole nor PartRole switches them off
        // when it is left.
        switchSections(flower, false);
        (models().*data.around)->hide();
        (models().*data.whole)->show();
        panel.group->show();
        panel.start->hide();
        panel.aroundButton->node().hide();
        // The lambda needs no capture: flower is a template argument, and the panel is fetched
        // anew because the local one is gone once Enter has returned.
        narrate(data.intro, [] { ui().panelOf(flower).aroundButton->node().show(); });
    }
    void Exit() override {
        stopSound();
        const FlowerPanel panel = ui().panelOf(flower);
        (models().*dataOf(flower).whole)->hide();
        panel.aroundButton->node().hide();
        panel.start->hide();
    }
};

/// The flower to turn round, then after a pause its structure button.
template <Flower flower>
class AroundRole : public State {
    void Enter() override {
        logState(enumName(stateOf(flower, Role::AROUND)));
        const FlowerData& data = dataOf(flower);
        switchSections(flower, false);
        const Ref<Node> around = models().*data.around;
        around->show();
        ui().Img_Around->show();
        // Undoes the turn left from an earlier visit, so the flower faces the same way at each
        // entry.
        around->setLocalRotation(Quat::identity);
        ui().SetContentName(flower);
        ui().panelOf(flower).around->show();
        // The steps are chained: the first narration, a pause of 5 on the timer, the second
        // narration, and then the around panel gives way to the structure button.
        narrate(data.aroundFirst, [] {
            startTimer(5, whileInState<ContentStates>([] {
                           narrate(dataOf(flower).aroundAfter, [] {
                               const FlowerPanel panel = ui().panelOf(flower);
                               panel.around->hide();
                               panel.structureButton->node().show();
                           });
                       }));
        });
        if (flower == Flower::Loofah) ui().UI_Loofah_Around->show();
    }
    void Exit() override {
        stopSound();
        // Its pause ends with it.
        Timer::Instance()->Stop();
        const FlowerPanel panel = ui().panelOf(flower);
        // Both the around panel and the structure button are hidden, since the state can be left
        // before or after the last callback swaps one for the other.
        hide(panel.structureButton, ui().Img_Around, models().*dataOf(flower).around, panel.around);
        if (flower == Flower::Loofah) ui().UI_Loofah_Around->hide();
    }
};

/// The cross-section with the touch objects of its parts.
template <Flower flower>
class StructureRole : public State {
public:
    // True until the first entry, which plays the flower's own structure clip. Later entries of
    // the same object, such as a return from a part, play the clip that all flowers share.
    bool isStart = true;

private:
    void Enter() override {
        logState(enumName(stateOf(flower, Role::STRUCTURE)));
        switchSections(flower, true);
        models().applyPose(flower, Role::STRUCTURE);
        ui().SetButtons(flower, true);
        ui().SetContentName(flower, "단면도");
        // Without a text this closes the explanation box, which a part state leaves open when it
        // ends.
        ui().SetDetailDes(flower);
        if (isStart) {
            isStart = false;
            narrate(dataOf(flower).structure);
        } else {
            narrate("Sound_NA_Structure_Mugunghwa_After");
        }
        if (flower == Flower::Loofah) ui().UI_Loofah_Around->show();
    }
    // The sections are left on for the part states, which pose the same flower again. The touch
    // objects go off, so while one part is being explained another can't be picked.
    void Exit() override {
        stopSound();
        if (flower == Flower::Loofah) ui().UI_Loofah_FM->hide();
        ui().SetButtons(flower, false);
        if (flower == Flower::Loofah) ui().UI_Loofah_Around->hide();
    }
};

/// One part of the cross-section, marked and explained.
template <Flower flower, Role role>
class PartRole : public State {
    void Enter() override {
        logState(enumName(stateOf(flower, role)));
        models().applyPose(flower, role);
        const PartText text = partText(flower, role);
        ui().SetContentName(flower, text.word);
        // True for the loofah's petals and sepals; the loofah's pistil or the apple's petals give
        // false and use the flower's own explanation box. Exit repeats this condition to hide what
        // was shown, so the two have to change together.
        const bool inSecondBox = flower == Flower::Loofah && (role == Role::PETAL || role == Role::F_SUPPORT);
        if (!inSecondBox) {
            ui().SetDetailDes(flower, text.explanation);
            return narrate(narrationOf(flower, role));
        }
        // The loofah's petals and sepals are explained beside both of its flowers.
        if (role == Role::F_SUPPORT) ui().UI_Loofah_FM->show();
        narrate(narrationOf(flower, role));
        show(ui().UI_Loofah_F_Support, ui().UI_Loofah_Des_1);
        ui().UI_Loofah_Des_1_txt->setText(text.explanation);
    }
    void Exit() override {
        stopSound();
        if (flower == Flower::Loofah && (role == Role::PETAL || role == Role::F_SUPPORT)) {
            hide(ui().UI_Loofah_Des_1, ui().UI_Loofah_F_Support);
        }
    }
};

// Makes six classes for a flower: with APPLE and Apple, APPLE_PETAL derives from
// PartRole<Flower::Apple, Role::PETAL>. The sepal class is not among them because the tulip has no
// such state, so the other three flowers declare theirs after the macro's uses.
#define VQ_FLOWER_STATES(PREFIX, FLOWER)                                    \
    class PREFIX##_INTRO : public IntroRole<Flower::FLOWER> {};             \
    class PREFIX##_AROUND : public AroundRole<Flower::FLOWER> {};           \
    class PREFIX##_STRUCTURE : public StructureRole<Flower::FLOWER> {};     \
    class PREFIX##_W_SUL : public PartRole<Flower::FLOWER, Role::W_SUL> {}; \
    class PREFIX##_PETAL : public PartRole<Flower::FLOWER, Role::PETAL> {}; \
    class PREFIX##_M_SUL : public PartRole<Flower::FLOWER, Role::M_SUL> {};

VQ_FLOWER_STATES(MUGUNGHWA, Mugunghwa)
VQ_FLOWER_STATES(APPLE, Apple)
VQ_FLOWER_STATES(LOOFAH, Loofah)
VQ_FLOWER_STATES(TULIP, Tulip)
class MUGUNGHWA_F_SUPPORT : public PartRole<Flower::Mugunghwa, Role::F_SUPPORT> {};
class APPLE_F_SUPPORT : public PartRole<Flower::Apple, Role::F_SUPPORT> {};
class LOOFAH_F_SUPPORT : public PartRole<Flower::Loofah, Role::F_SUPPORT> {};

// Two shared states, seven for each of three flowers and six for the tulip make 2 + 21 + 6 = 29. A
// flower's states stand together, its first view in front.
VQ_STATES(INTRO, MARKER, MUGUNGHWA_INTRO, MUGUNGHWA_AROUND, MUGUNGHWA_STRUCTURE, MUGUNGHWA_W_SUL, MUGUNGHWA_PETAL,
          MUGUNGHWA_M_SUL, MUGUNGHWA_F_SUPPORT, APPLE_INTRO, APPLE_AROUND, APPLE_STRUCTURE, APPLE_W_SUL, APPLE_PETAL,
          APPLE_M_SUL, APPLE_F_SUPPORT, LOOFAH_INTRO, LOOFAH_AROUND, LOOFAH_STRUCTURE, LOOFAH_W_SUL, LOOFAH_PETAL,
          LOOFAH_M_SUL, LOOFAH_F_SUPPORT, TULIP_INTRO, TULIP_AROUND, TULIP_STRUCTURE, TULIP_W_SUL, TULIP_PETAL,
          TULIP_M_SUL)

}  // namespace vq::app::e161001090
