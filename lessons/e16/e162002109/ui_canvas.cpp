#include "lessons/e16/e162002109/lesson.h"

namespace vq::app::e162002109 {

namespace {

constexpr FcsState categories[] = {FcsState::CLOTHING, FcsState::FOOD, FcsState::SHELTER};
constexpr Country countries[] = {Country::VIETNAM, Country::EGYPT, Country::CANADA};

/// What is said for each choice, by the country of the step and then by the country of the choice; the right answer
/// lies on the diagonal.
constexpr const char* answerNarrations[3][3][3] = {
    {
        {"Sound_NA_Vietnam_Select_VietnamClothes", "Sound_NA_Vietnam_Select_EgyptClothes",
         "Sound_NA_Vietnam_Select_CanadaClothes"},
        {"Sound_NA_Egypt_Select_ViethamClothes", "Sound_NA_Egypt_Select_EgyptClothes",
         "Sound_NA_Egypt_Select_CanadaClothes"},
        {"Sound_NA_Canada_FailClothes", "Sound_NA_Canada_FailClothes", "Sound_NA_Canada_Select_CanadaClothes"},
    },
    {
        {"Sound_NA_Vietnam_Select_VietnamFood", "Sound_NA_Vietnam_Select_EgyptFood",
         "Sound_NA_Vietnam_Select_CanadaFood"},
        {"Sound_NA_Egypt_Select_ViethmaFood", "Sound_NA_Egypt_Select_EgyptFood", "Sound_NA_Egypt_Select_CanadaFood"},
        {"Sound_NA_Canada_FaillFood", "Sound_NA_Canada_FaillFood", "Sound_NA_Canada_Select_CanadaFood"},
    },
    {
        {"Sound_NA_Vietham_Select_Wood", "Sound_NA_Vietham_Select_Send", "Sound_NA_Vietham_Select_Snow"},
        {"Sound_NA_Egypt_Select_Wood", "Sound_NA_Egypt_Select_Send", "Sound_NA_Egypt_Select_Snow"},
        {"Sound_NA_Canada_Select_Wood", "Sound_NA_Canada_Select_Send", "Sound_NA_Canada_Select_Snow"},
    },
};

/// The clip that a wrong set of clothes makes the character play: the light clothes leave it cold, the warm ones hot.
const char* feelingOf(Country step, Country choice) {
    if (step == Country::CANADA) return "cold";
    if (step == Country::EGYPT && choice == Country::VIETNAM) return "cold";
    return "hot";
}

}  // namespace

void ButtonEventTrigger::onPointerEnter(PointerEvent&) {
    if (!enabled() || isClick) return;
    House_Basic->hide();
    Ground->show();
}

void ButtonEventTrigger::onPointerExit(PointerEvent&) {
    if (!enabled() || isClick) return;
    Ground->hide();
    House_Basic->show();
}

Ref<Button> UI_Canvas::CountryButton(Country country) const {
    return std::array{Btn_Vietnam, Btn_Egypt, Btn_Canada}[int(country)];
}
Ref<Node> UI_Canvas::SuccessImg(Country country) const {
    return std::array{Vietnam_SuccessImg, Egypt_SuccessImg, Canada_SuccessImg}[int(country)];
}
Ref<Node> UI_Canvas::MapPos(Country country) const {
    return std::array{Vietnam_Map_Pos, Egypt_Map_Pos, Canada_Map_Pos}[int(country)];
}
Ref<Node> UI_Canvas::Instruction(FcsState category) const {
    return std::array{UI_Des_Step2, UI_Des_Step3, UI_Des_Step4}[int(category)];
}
Ref<Node> UI_Canvas::AnswerMenu(FcsState category) const {
    return std::array{UI_Clothes_Menu, UI_Food_Menu, UI_Shelter_Menu}[int(category)];
}
Ref<Button> UI_Canvas::MenuButton(FcsState category) const {
    return std::array{Btn_Menu_Clothing_Basic, Btn_Menu_Food_Basic, Btn_Menu_Shelter_Basic}[int(category)];
}
Ref<Node> UI_Canvas::FoodPicture(Country country) const {
    return std::array{Img_Vietnam_Food, Img_Egypt_Food, Img_Canada_Food}[int(country)];
}

AnswerButtons UI_Canvas::answers(FcsState category) const {
    switch (category) {
        case FcsState::CLOTHING: return {Btn_Clothes, Btn_Clothes_Select, Img_Clothes_O, Img_Clothes_X};
        case FcsState::FOOD: return {Btn_Food, Btn_Food_Select, Img_Food_O, Img_Food_X};
        default: return {Btn_Shelter, Btn_Shelter_Select, Img_Shelter_O, Img_Shelter_X};
    }
}

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    for (const Country country : countries) {
        onClickWithEffect(CountryButton(country), [this, country] {
            for (const Country each : countries) SetCountryMenu(CountryButton(each), false);
            startTimer(2, [this, country] {
                changeState(countryState(country));
                startTimer(1, [this] {
                    for (const Country each : countries) SetCountryMenu(CountryButton(each), true);
                });
            });
        });
    }
    for (const FcsState category : categories) {
        onClickWithEffect(MenuButton(category), [category] {
            const std::optional<ContentStates> state = currentState();
            if (const std::optional<Country> country = state ? familyOf(*state) : std::nullopt) {
                changeState(stepState(*country, category));
            }
        });
        const AnswerButtons choices = answers(category);
        for (int k = 0; k < int(choices.buttons.size()); ++k) {
            choices.buttons[k]->onClick.add([this, category, k] { OnAnswer(category, Country(k)); });
        }
    }
    onClickWithEffect(Btn_PopUpClick, [this] {
        ResetPopUpImg();
        show(UI_PopUpImg, Btn_PopUpExit);
        if (currentState() == ContentStates::CANADACLOTHING) {
            Img_Canada_FM->show();
            hide(Btn_Right_Arrow, Btn_Right_Arrow_Select, Btn_Left_Arrow, Btn_Left_Arrow_Select, Img_List1, Img_List2);
        } else if (currentState() == ContentStates::EGYPTCLOTHING || currentState() == ContentStates::VIETNAMCLOTHING) {
            ShowPopUpPage(false);
        }
    });
    onClickWithEffect(Btn_Right_Arrow, [this] { ShowPopUpPage(true); });
    onClickWithEffect(Btn_Left_Arrow, [this] { ShowPopUpPage(false); });
    onClickWithEffect(Btn_PopUpExit, [this] {
        const std::optional<ContentStates> state = currentState();
        if (state && categoryOf(*state) == FcsState::CLOTHING) {
            const Country country = *familyOf(*state);
            models().Answered(country, FcsState::CLOTHING) = true;
            if (country != Country::CANADA) SetBtnFCSInteractable(true);
            startTimer(1, [this, country] { Complete(country, 4.5f); });
        }
        ResetPopUpImg();
        UI_PopUp_Menu->hide();
    });
}

void UI_Canvas::OnClickPrev() {
    const std::optional<ContentStates> state = currentState();
    if (!state || !categoryOf(*state)) return;
    // The clothes popup belongs to its step: left open, it would wait over the next step's menu and open on nothing.
    ResetPopUpImg();
    UI_PopUp_Menu->hide();
    changeState(countryState(*familyOf(*state)));
}

void UI_Canvas::ShowPopUpPage(bool second) {
    const std::optional<Country> country = familyOf(currentState().value_or(ContentStates::INTRO));
    const bool egypt = country == Country::EGYPT;
    (egypt ? Img_Egypt_F : Img_Vietham_F)->setActive(!second);
    (egypt ? Img_Egypt_M : Img_Vietham_M)->setActive(second);
    Img_List1->setActive(!second);
    Img_List2->setActive(second);
    Btn_Right_Arrow->node().setActive(!second);
    Btn_Right_Arrow_Select->node().setActive(second);
    Btn_Left_Arrow->node().setActive(second);
    Btn_Left_Arrow_Select->node().setActive(!second);
}

void UI_Canvas::SetCountryMenu(Ref<Button> button, bool on) {
    button->setEnabled(on);
    if (const Ref<ButtonEventTrigger> hover = button->node().get<ButtonEventTrigger>()) {
        hover->setEnabled(on);
        hover->isClick = !on;
    }
}

void UI_Canvas::SetBtnFCS(FcsState state) {
    hide(Img_Canada_Food, Img_Egypt_Food, Img_Vietnam_Food);
    for (const FcsState category : categories) MenuButton(category)->interactable = category != state;
}

void UI_Canvas::SetBtnFCSInteractable(bool on) {
    const std::optional<ContentStates> state = currentState();
    if (!state || !categoryOf(*state)) return;
    const Country country = *familyOf(*state);
    for (const FcsState category : categories) {
        if (!models().Answered(country, category)) MenuButton(category)->interactable = on;
    }
}

void UI_Canvas::ResetPopUpImg() {
    hide(Btn_PopUpClick, UI_PopUpImg, Img_Vietham_M, Img_Vietham_F, Img_Egypt_M, Img_Egypt_F, Img_Canada_FM);
    hide(Btn_PopUpExit, Img_List1, Img_List2);
    hide(Btn_Right_Arrow, Btn_Right_Arrow_Select, Btn_Left_Arrow, Btn_Left_Arrow_Select);
}

void UI_Canvas::Complete(Country country, float delay) {
    if (!models().IsComplete(country)) {
        changeState(countryState(country));
        return;
    }
    playEffect("Sound_EF_Complete");
    startTimer(delay, [] { changeState(ContentStates::SELECT); });
}

void UI_Canvas::OnAnswer(FcsState category, Country choice) {
    const std::optional<ContentStates> state = currentState();
    if (!state || categoryOf(*state) != category) return;
    const Country country = *familyOf(*state);
    const bool isRight = choice == country;
    const AnswerButtons choices = answers(category);
    const int k = int(choice);

    Instruction(category)->hide();
    choices.buttons[k]->node().hide();
    choices.selected[k]->node().show();
    for (int other = 0; other < int(choices.buttons.size()); ++other) {
        if (other != k) choices.buttons[other]->interactable = false;
    }
    const Ref<Node> mark = isRight ? choices.right[k] : choices.wrong[k];
    mark->show();
    SetBtnFCSInteractable(false);
    Models& stage = models();
    if (category == FcsState::CLOTHING) stage.ChangeClothing(stage.Clothing(choice));
    if (isRight && category == FcsState::FOOD) FoodPicture(choice)->show();
    if (isRight && category == FcsState::SHELTER) stage.House(country)->show();
    playEffect(isRight ? "Sound_EF_Success" : "Sound_EF_Fail");
    narrate(answerNarrations[int(category)][int(country)][k], [this, category, country, isRight, k, mark] {
        const AnswerButtons choices = answers(category);
        choices.buttons[k]->node().show();
        choices.selected[k]->node().hide();
        for (int other = 0; other < int(choices.buttons.size()); ++other) {
            if (other != k) choices.buttons[other]->interactable = true;
        }
        AnswerMenu(category)->setActive(!isRight);
        mark->hide();
        if (!isRight) {
            SetBtnFCSInteractable(true);
        } else if (category == FcsState::CLOTHING) {
            show(UI_PopUp_Menu, Btn_PopUpClick);
        } else if (currentState() == stepState(country, category)) {
            Complete(country, 5);
        }
    });
    if (isRight && category != FcsState::CLOTHING) stage.Answered(country, category) = true;
    if (!isRight && category == FcsState::CLOTHING) {
        AnimationControl::Instance()->StartAnimation(stage.Obj_Cha, feelingOf(country, choice));
    }
}

}  // namespace vq::app::e162002109
