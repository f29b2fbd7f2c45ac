/*
 * Wires the buttons and touch objects of four flowers to state changes, and shows or hides their
 * titles, explanations and part objects. At wake each flower's widgets are read from panelOf and
 * given listeners that call changeState. Going back works in reverse: flowerRoleOf turns the
 * current state into a flower and a role, and OnClickPrev picks the step before it. The setters
 * that the states call find their widgets through panelOf as well.
 */
#include "lessons/e16/e161001090/ui_canvas.h"

namespace vq::app::e161001090 {

namespace {

/// The flower's name before "단면도", and before a part word.
struct TitlePrefix {
    const char* plain;
    const char* possessive;
};

// Indexed by int(flower), so the order has to follow Flower.
constexpr TitlePrefix prefixes[] = {{"무궁화꽃 ", "무궁화꽃의 "},
                                    {"사과꽃 ", "사과꽃의 "},
                                    {"수세미오이꽃 ", "수세미오이꽃의 "},
                                    {"튤립꽃 ", "튤립꽃의 "}};

constexpr Flower flowers[] = {Flower::Mugunghwa, Flower::Apple, Flower::Loofah, Flower::Tulip};
// Paired by index with FlowerPanel::parts, so both must keep this order. The tulip's list has
// three entries and never reaches the fourth role.
constexpr Role parts[] = {Role::W_SUL, Role::PETAL, Role::M_SUL, Role::F_SUPPORT};

/// Shows the box of a text with that text, or hides the box if there is none.
void showInBox(const Ref<Text>& text, const String& value) {
    // The box is the text's direct parent. An empty value hides it and leaves the old words in the
    // hidden text.
    const Ref<Node> box = text->node().parent();
    box->setActive(!value.empty());
    if (!value.empty()) text->setText(value);
}

}  // namespace

// Relies on each flower's states being consecutive and in the order of Role. An offset of 2 from a
// flower's first state gives Role(2); an offset of 7 is outside 0 to 6, so the search moves on to
// the next flower. A state in no flower's run gives nullopt.
std::optional<std::pair<Flower, Role>> flowerRoleOf(ContentStates state) {
    for (const Flower flower : flowers) {
        const int role = int(state) - int(firstStateOf(flower));
        const int roles = flower == Flower::Tulip ? 6 : 7;
        if (role >= 0 && role < roles) return std::pair(flower, Role(role));
    }
    return std::nullopt;
}

// The values are matched to FlowerPanel's fields by position, and several neighbours have the same
// type, so a swapped pair would still compile.
FlowerPanel UI_Canvas::panelOf(Flower flower) const {
    switch (flower) {
        case Flower::Mugunghwa:
            return {UI_Mugunghwa,
                    UI_Start_RoseOfSharon,
                    UI_Around_RoseOfSharon,
                    Txt_MugunghwaContent,
                    Txt_MugunghwaDetailDes,
                    Btn_Mugunghwa_Around,
                    Btn_Mugunghwa_Structure,
                    {Btn_Mugunghwa_W_Sul, Btn_Mugunghwa_Petal, Btn_Mugunghwa_M_Sul, Btn_Mugunghwa_F_Support}};
        case Flower::Apple:
            return {UI_Apple,
                    UI_Start_AppleFlower,
                    UI_Around_Apple,
                    Txt_AppleContent,
                    Txt_AppleDetailDes,
                    Btn_Apple_Around,
                    Btn_Apple_Structure,
                    {Btn_Apple_W_Sul, Btn_Apple_Petal, Btn_Apple_M_Sul, Btn_Apple_F_Support}};
        case Flower::Loofah:
            return {UI_Loofah,
                    UI_Start_LoofahFlower,
                    UI_Around_Loofah,
                    Txt_LoofahContent,
                    Txt_LoofahDetailDes,
                    Btn_Loofah_Around,
                    Btn_Loofah_Structure,
                    {Btn_Loofah_W_Sul, Btn_Loofah_Petal, Btn_Loofah_M_Sul, Btn_Loofah_F_Support}};
        case Flower::Tulip:
            return {UI_Tulip,
                    UI_Start_TulipFlower,
                    UI_Around_Tulip,
                    Txt_TulipContent,
                    Txt_TulipDetailDes,
                    Btn_Tulip_Around,
                    Btn_Tulip_Structure,
                    {Btn_Tulip_W_Sul, Btn_Tulip_Petal, Btn_Tulip_M_Sul}};
    }
    fail("no such flower");
}

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    for (const Flower flower : flowers) {
        const FlowerPanel panel = panelOf(flower);
        for (const auto& [button, role] :
             {std::pair(panel.aroundButton, Role::AROUND), std::pair(panel.structureButton, Role::STRUCTURE)}) {
            // The captures are copies because panel and the loop's variables are gone when the
            // click comes. The button hides itself before the state changes, so it can't be
            // pressed twice.
            button->onClick.add([button, flower, role] {
                button->node().hide();
                playClick();
                changeState(stateOf(flower, role));
            });
        }
        for (int index = 0; index < panel.parts.size(); ++index) {
            const ContentStates next = stateOf(flower, parts[index]);
            panel.parts[index]->get<ObjectTouch>()->AddClickListener([next](String) {
                playClick();
                changeState(next);
            });
        }
    }
}

// Steps back one level: a part to its cross-section, that to the turning view, then the first
// view, then the marker guide. Outside the flower states it does nothing.
void UI_Canvas::OnClickPrev() {
    const auto current = flowerRoleOf(Main::Instance()->StateMachine()->CurrentState());
    if (!current) return;
    const auto [flower, role] = *current;
    switch (role) {
        case Role::INTRO: return changeState(ContentStates::MARKER);
        case Role::AROUND: return changeState(stateOf(flower, Role::INTRO));
        case Role::STRUCTURE: return changeState(stateOf(flower, Role::AROUND));
        default: changeState(stateOf(flower, Role::STRUCTURE));
    }
}

// For the apple, "단면도" becomes "사과꽃 단면도", while "암술" takes the possessive and becomes "사과꽃의 암술".
// An empty name gets no prefix, for with one it would no longer hide the box.
void UI_Canvas::SetContentName(Flower flower, const String& name) {
    const TitlePrefix& prefix = prefixes[int(flower)];
    showInBox(panelOf(flower).content,
              name.empty() ? name : (name == "단면도" ? prefix.plain : prefix.possessive) + name);
}

void UI_Canvas::SetDetailDes(Flower flower, const String& text) { showInBox(panelOf(flower).detail, text); }

void UI_Canvas::SetButtons(Flower flower, bool isVisible) {
    // The loofah has one more node that comes and goes with its part objects.
    if (flower == Flower::Loofah) UI_Loofah_FM->setActive(isVisible);
    for (const Ref<Node> part : panelOf(flower).parts) {
        part->setActive(isVisible);
        part->get<ObjectTouch>()->SetButtonEnable(isVisible);
    }
}

}  // namespace vq::app::e161001090
