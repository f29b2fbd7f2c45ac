#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e162002109 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    SELECT,
    VIETNAM,
    EGYPT,
    CANADA,
    VIETNAMCLOTHING,
    EGYPTCLOTHING,
    CANADACLOTHING,
    VIETNAMFOOD,
    EGYPTFOOD,
    CANADAFOOD,
    VIETNAMSHELTER,
    EGYPTSHELTER,
    CANADASHELTER
};

/// The category of a step.
enum class FcsState { CLOTHING, FOOD, SHELTER };
/// The country of a state or of an answer button.
enum class Country { VIETNAM, EGYPT, CANADA };

/// A state's country, if it belongs to one's family: the country state and its three steps.
std::optional<Country> familyOf(ContentStates state);
/// A step's category; none for every state that is no step.
std::optional<FcsState> categoryOf(ContentStates state);
ContentStates countryState(Country country);
ContentStates stepState(Country country, FcsState category);

/// Builds the machine, and a new one in the country selection at the space key. It remembers which introductions
/// have been heard.
class Main : public MainOf<ContentStates> {
public:
    bool SelectStart = false;
    std::array<bool, 3> countryStart{};  ///< by country: its introduction has been heard

    void Reset() {
        SelectStart = false;
        countryStart = {};
    }

private:
    void start() override {
        MainOf::start();
        keepScreenOnWhileRunning();
    }
    void update() override {
        if (Input::keyDown(Key::Space)) stateMachine = Machine::create(ContentStates::SELECT);
    }

    VQ_EXPOSE(Main)
};

inline Main& lessonMain() { return static_cast<Main&>(*Main::Instance()); }

/// What the character says, in text.
struct PopUpText {
    static inline const String NA_Canada = "한대 기후인 캐나다 북부의 의식주에 대해 알아볼까요?";
    static inline const String NA_Egypt = "건조 기후인 이집트의 의식주에 대해 알아볼까요?";
    static inline const String NA_Vietnam = "열대 기후인 베트남의 의식주에 대해 알아 볼까요?";
};

/// The countries, the character with its clothes, the houses, the clouds, the happiness gauge and what is answered.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Obj_Vietnam, Obj_Egypt, Obj_Canada, Obj_Basic;
    Ref<Node> Obj_House_Vietnam, Obj_House_Vietnam_Roof, Obj_Vietnam_Cloud, Obj_Vietnam_Cloud_Effect;
    Ref<Node> Obj_House_Egypt, Obj_House_Egypt_Roof;
    Ref<Node> Obj_House_Canada, Obj_House_Canada_Roof, Obj_Canada_Cloud, Obj_Canada_Cloud_Effect;
    Ref<Node> Obj_Cha, Obj_Cha_Clothing_Vietnam, Obj_Cha_Clothing_Egypt, Obj_Cha_Clothing_Canada,
        Obj_Cha_Clothing_Basic;
    Ref<Node> Obj_Happy_Gage;
    /// By country, then by category.
    std::array<std::array<bool, 3>, 3> answered{};
    /// By country: how many of its categories are answered.
    std::array<int, 3> mission{};

    bool& Answered(Country country, FcsState category) { return answered[int(country)][int(category)]; }
    bool IsComplete(Country country) const { return mission[int(country)] == 3; }

    Ref<Node> CountryModel(Country country) const;
    Ref<Node> Clothing(Country country) const;
    Ref<Node> House(Country country) const;
    Ref<Node> Roof(Country country) const;

    void ChangeClothing(Ref<Node> clothing);
    void ResetMission();
    void AllObjectReSet();
    void CheckHaapyGage(bool clothing, bool food, bool shelter);
    void CheckMession();
    void ShakeGage();

private:
    void wake() override { answered = {}, mission = {}; }
    void update() override;
    Ref<Image> gauge() const { return Obj_Happy_Gage->get<Image>(); }

    VQ_EXPOSE(Models, Obj_Vietnam, Obj_Egypt, Obj_Canada, Obj_Basic, Obj_House_Vietnam, Obj_House_Vietnam_Roof,
              Obj_Vietnam_Cloud, Obj_Vietnam_Cloud_Effect, Obj_House_Egypt, Obj_House_Egypt_Roof, Obj_House_Canada,
              Obj_House_Canada_Roof, Obj_Canada_Cloud, Obj_Canada_Cloud_Effect, Obj_Cha, Obj_Cha_Clothing_Vietnam,
              Obj_Cha_Clothing_Egypt, Obj_Cha_Clothing_Canada, Obj_Cha_Clothing_Basic, Obj_Happy_Gage, ShakeGage)
};

inline Models& models() { return *Models::Instance(); }

/// On a country button: the ground shows while the pointer is over it, the house otherwise.
class ButtonEventTrigger : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    Ref<Node> Ground, House_Basic;
    bool isClick = false;

    void onPointerEnter(PointerEvent&) override;
    void onPointerExit(PointerEvent&) override;

private:
    VQ_EXPOSE(ButtonEventTrigger, Ground, House_Basic, isClick)
};

/// The three choices of a category, each with its highlighted twin and its right and wrong marks, in the order of
/// the countries.
struct AnswerButtons {
    List<Ref<Button>> buttons, selected;
    List<Ref<Node>> right, wrong;
};

/// The screens, and the judging of the answers.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_FCS_Title, UI_Des_Step1, UI_Des_Step2, UI_Des_Step3, UI_Des_Step4, UI_Des_Step5;
    Ref<Node> UI_Cha_Na;
    Ref<Text> Cha_Na_Text;
    Ref<Node> UI_Menu_Country;
    Ref<Button> Btn_Vietnam, Btn_Egypt, Btn_Canada;
    Ref<Node> UI_Select_FCS;
    Ref<Button> Btn_Menu_Clothing_Basic, Btn_Menu_Food_Basic, Btn_Menu_Shelter_Basic;
    Ref<Node> UI_Clothes_Menu, UI_Food_Menu, UI_Shelter_Menu;
    /// By category, the country's choices.
    List<Ref<Button>> Btn_Clothes, Btn_Clothes_Select, Btn_Food, Btn_Food_Select, Btn_Shelter, Btn_Shelter_Select;
    List<Ref<Node>> Img_Clothes_O, Img_Clothes_X, Img_Food_O, Img_Food_X, Img_Shelter_O, Img_Shelter_X;
    Ref<Node> UI_PopUp_Menu;
    Ref<Button> Btn_PopUpClick;
    Ref<Node> UI_PopUpImg, Img_Vietham_M, Img_Vietham_F, Img_Egypt_M, Img_Egypt_F, Img_Canada_FM;
    Ref<Button> Btn_PopUpExit;
    Ref<Node> Img_List1, Img_List2;
    Ref<Button> Btn_Right_Arrow, Btn_Right_Arrow_Select, Btn_Left_Arrow, Btn_Left_Arrow_Select;
    Ref<Node> Img_Canada_Food, Img_Vietnam_Food, Img_Egypt_Food;
    Ref<Node> Vietnam_SuccessImg, Egypt_SuccessImg, Canada_SuccessImg;
    Ref<Node> UI_Map, Vietnam_Map_Pos, Egypt_Map_Pos, Canada_Map_Pos;

    Ref<Button> CountryButton(Country country) const;
    Ref<Node> SuccessImg(Country country) const;
    Ref<Node> MapPos(Country country) const;
    Ref<Node> Instruction(FcsState category) const;
    Ref<Node> AnswerMenu(FcsState category) const;
    Ref<Button> MenuButton(FcsState category) const;
    Ref<Node> FoodPicture(Country country) const;

    void OffMapPos() { hide(Canada_Map_Pos, Vietnam_Map_Pos, Egypt_Map_Pos); }
    void SetCountryMenu(Ref<Button> button, bool on);
    void SetBtnFCS(FcsState state);
    void SetBtnFCSInteractable(bool on);
    void ResetPopUpImg();

protected:
    void wake() override;
    void OnClickPrev() override;

private:
    AnswerButtons answers(FcsState category) const;
    /// A choice of a category's menu: judged by the country of the current step.
    void OnAnswer(FcsState category, Country choice);
    /// What follows a right answer once its narration has ended: the country, or the selection once it is complete.
    void Complete(Country country, float delay);
    void ShowPopUpPage(bool second);

    VQ_EXPOSE(UI_Canvas, UI_FCS_Title, UI_Des_Step1, UI_Des_Step2, UI_Des_Step3, UI_Des_Step4, UI_Des_Step5, UI_Cha_Na,
              Cha_Na_Text, UI_Menu_Country, Btn_Vietnam, Btn_Egypt, Btn_Canada, UI_Select_FCS, Btn_Menu_Clothing_Basic,
              Btn_Menu_Food_Basic, Btn_Menu_Shelter_Basic, UI_Clothes_Menu, UI_Food_Menu, UI_Shelter_Menu, Btn_Clothes,
              Btn_Clothes_Select, Btn_Food, Btn_Food_Select, Btn_Shelter, Btn_Shelter_Select, Img_Clothes_O,
              Img_Clothes_X, Img_Food_O, Img_Food_X, Img_Shelter_O, Img_Shelter_X, UI_PopUp_Menu, Btn_PopUpClick,
              UI_PopUpImg, Img_Vietham_M, Img_Vietham_F, Img_Egypt_M, Img_Egypt_F, Img_Canada_FM, Btn_PopUpExit,
              Img_List1, Img_List2, Btn_Right_Arrow, Btn_Right_Arrow_Select, Btn_Left_Arrow, Btn_Left_Arrow_Select,
              Img_Canada_Food, Img_Vietnam_Food, Img_Egypt_Food, Vietnam_SuccessImg, Egypt_SuccessImg,
              Canada_SuccessImg, UI_Map, Vietnam_Map_Pos, Egypt_Map_Pos, Canada_Map_Pos)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

inline std::optional<ContentStates> currentState() {
    const auto machine = Main::Instance()->StateMachine();
    if (!machine) return {};
    return machine->CurrentState();
}

}  // namespace vq::app::e162002109
