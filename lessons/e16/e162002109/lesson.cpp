/*
 * Runs a lesson as a state machine: a marker is found, a country is picked, and its clothing, food
 * and shelter steps each have a state. A state's Enter puts up its panels, models and narration,
 * and its Exit cuts the sound and takes down part of what was shown, the rest staying for the next
 * state. What must outlast a state, such as the answers given and the introductions heard, lives
 * in the shared models and lesson objects, from which Enter rebuilds the stage. Country and
 * category are computed from a state's number, so the order of the enumerators matters.
 */
#include "lessons/e16/e162002109/lesson.h"

namespace vq::app::e162002109 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

// States from here on are numbered in threes: offsets 0 to 2 are the countries, 3 to 5 their
// clothing steps, 6 to 8 food and 9 to 11 shelter. The four functions below hold only as long as
// ContentStates keeps that order.
constexpr int firstCountry = int(ContentStates::VIETNAM);

}  // namespace

// Gives the country for its own state and for its steps alike; EGYPTFOOD, at offset 7, gives 7 % 3
// = 1, Egypt. Earlier states belong to no country, and without the check their negative offsets
// would be cast to Country.
std::optional<Country> familyOf(ContentStates state) {
    const int value = int(state);
    if (value < firstCountry) return {};
    return Country((value - firstCountry) % 3);
}

// Empty for the country states too, since their offsets divide to 0 and would give category -1.
// EGYPTFOOD gives 7 / 3 - 1 = 1, food.
std::optional<FcsState> categoryOf(ContentStates state) {
    const int value = int(state);
    if (value < firstCountry + 3) return {};
    return FcsState((value - firstCountry) / 3 - 1);
}

ContentStates countryState(Country country) { return ContentStates(firstCountry + int(country)); }

// The inverse of familyOf and categoryOf: Egypt and food give 3 * (1 + 1) + 1 = 7. The added 1
// skips the block of the country states.
ContentStates stepState(Country country, FcsState category) {
    return ContentStates(firstCountry + 3 * (int(category) + 1) + int(country));
}

// The models.

Ref<Node> Models::CountryModel(Country country) const {
    // The country's number is the index, here and in the three lookups below, so each array must
    // list Vietnam, Egypt, Canada in the enum's order. The index is not range-checked.
    return std::array{Obj_Vietnam, Obj_Egypt, Obj_Canada}[int(country)];
}
Ref<Node> Models::Clothing(Country country) const {
    return std::array{Obj_Cha_Clothing_Vietnam, Obj_Cha_Clothing_Egypt, Obj_Cha_Clothing_Canada}[int(country)];
}
Ref<Node> Models::House(Country country) const {
    return std::array{Obj_House_Vietnam, Obj_House_Egypt, Obj_House_Canada}[int(country)];
}
Ref<Node> Models::Roof(Country country) const {
    return std::array{Obj_House_Vietnam_Roof, Obj_House_Egypt_Roof, Obj_House_Canada_Roof}[int(country)];
}

// Hiding all four outfits first, the basic one included, leaves just the given one on, whichever
// was worn before.
void Models::ChangeClothing(Ref<Node> clothing) {
    hide(Obj_Cha_Clothing_Vietnam, Obj_Cha_Clothing_Egypt, Obj_Cha_Clothing_Canada, Obj_Cha_Clothing_Basic);
    clothing->show();
}

void Models::ResetMission() {
    answered = {};
    mission = {};
    // The fill's tween has to end before the gauge is zeroed, or it would go on writing its own
    // values over the 0.
    tween::kill(*Obj_Happy_Gage);
    gauge()->setFillAmount(0);
}

// Puts the stage back to the basic scene and outfit without touching the answers, so a country
// entered later can restore its costume and house from them.
void Models::AllObjectReSet() {
    Obj_Basic->show();
    hide(Obj_Vietnam, Obj_Egypt, Obj_Canada, Obj_House_Vietnam, Obj_House_Egypt, Obj_House_Canada);
    hide(Obj_Vietnam_Cloud, Obj_Canada_Cloud, Obj_Vietnam_Cloud_Effect, Obj_Canada_Cloud_Effect);
    hide(Obj_Cha, Obj_Cha_Clothing_Vietnam, Obj_Cha_Clothing_Egypt, Obj_Cha_Clothing_Canada);
    Obj_Cha_Clothing_Basic->show();
}

// Moves the gauge from wherever it stands to the level for the number of right flags: one gives
// 0.3, two 0.7, three 1.0. Which of the categories are answered makes no difference. With none the
// gauge drops to 0 at once.
void Models::CheckHaapyGage(bool clothing, bool food, bool shelter) {
    const int count = int(clothing) + int(food) + int(shelter);
    const Ref<Image> image = gauge();
    if (count == 0) {
        tween::kill(*Obj_Happy_Gage);
        image->setFillAmount(0);
        return;
    }
    static constexpr float targets[] = {0, 0.3f, 0.7f, 1.0f};
    tween::number(
        *Obj_Happy_Gage, [image] { return image->fillAmount(); }, [image](float value) { image->setFillAmount(value); },
        targets[count], 1);
}

// Recounts each country's answers, 0 to 3, from the flags rather than adding to the old count, so
// calling it repeatedly does no harm.
void Models::CheckMession() {
    for (int country = 0; country < 3; ++country) {
        const auto& flags = answered[country];
        mission[country] = int(flags[0]) + int(flags[1]) + int(flags[2]);
    }
}

// The shake is bound to the gauge's parent, while the fill's tween is bound to the gauge itself.
void Models::ShakeGage() { tween::shake(*Obj_Happy_Gage->parent(), Vec3(0.5f, 0.5f, 0.5f), 1, 10, 10); }

void Models::update() {
    const std::optional<ContentStates> state = currentState();
    const std::optional<Country> country = state ? familyOf(*state) : std::nullopt;
    // Outside the countries and their steps the gauge and the counts are left as they were.
    if (!country) return;
    const auto& flags = answered[int(*country)];
    CheckHaapyGage(flags[0], flags[1], flags[2]);
    CheckMession();
}

// The states.

class INTRO : public IntroState<ContentStates> {};

class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        const Ref<ImageTrackControl> tracking = ImageTrackControl::Instance();
        // Both callbacks are in place before tracking starts, so a marker found at once is not
        // missed.
        tracking->SetFoundCallback({this, &MARKER::OnMarkerTracked});
        tracking->SetLostCallback({this, &MARKER::OnMarkerTLost});
        ui().UI_Marker->show();
        narrate("Sound_NA_Marker");
        // Coming back to this state discards the answers of all three countries.
        models().ResetMission();
        lessonMain().Reset();
        ui().SetDefaultButton(false);
        tracking->StarTacking();
    }
    void Exit() override {
        ui().UI_Marker->hide();
        ImageTrackControl::Instance()->StopTacking();
        stopSound();
    }
    // The marker's name is ignored: whichever is found leads on to the choice of country, and Exit
    // then stops the tracking.
    void OnMarkerTracked(String) {
        ui().UI_Marker->hide();
        Machine()->ChangeState(ContentStates::SELECT);
    }
    void OnMarkerTLost(String) { ui().UI_Marker->hide(); }
};

class SELECT : public State {
    void Enter() override {
        logState("MAIN");
        UI_Canvas& canvas = ui();
        canvas.OffMapPos();
        canvas.UI_FCS_Title->show();
        canvas.SetDefaultButton(true);
        Main& main = lessonMain();
        // The first time, the instruction is shown and narrated and the country menu takes its
        // place when the 11-second timer fires. The flag is kept in Main, so later entries open
        // the menu straight away.
        if (main.SelectStart) {
            canvas.UI_Menu_Country->show();
        } else {
            canvas.UI_Des_Step1->show();
            narrate("Sound_NA_Select_Country");
            startTimer(11, [] { ui().UI_Menu_Country->show(), ui().UI_Des_Step1->hide(); });
            main.SelectStart = true;
        }
        // A finished country can't be picked again: its button is disabled and its success image
        // shown.
        for (const Country country : {Country::CANADA, Country::VIETNAM, Country::EGYPT}) {
            if (!models().IsComplete(country)) continue;
            canvas.SetCountryMenu(canvas.CountryButton(country), false);
            canvas.SuccessImg(country)->show();
        }
        models().Obj_Basic->show();
        hide(canvas.UI_Select_FCS, canvas.UI_Map, canvas.UI_Marker);
        models().AllObjectReSet();
    }
    void Exit() override {
        hide(ui().UI_Menu_Country, ui().UI_FCS_Title, ui().UI_Des_Step1);
        models().Obj_Basic->hide();
        show(ui().UI_Map, models().Obj_Cha);
        stopSound();
    }
};

/// A country: its model, the character, its introduction once, and the category menu.
template <Country country>
class CountryState : public State {
    static constexpr const char* narrations[] = {"Sound_NA_Vietnam", "Sound_NA_Egypt", "Sound_NA_Canada"};

    void Enter() override {
        if (country != Country::EGYPT) logState(enumName(country));
        UI_Canvas& canvas = ui();
        Models& stage = models();
        show(stage.CountryModel(country), stage.Obj_Cha, canvas.MapPos(country));
        canvas.Cha_Na_Text->setText(
            std::array{PopUpText::NA_Vietnam, PopUpText::NA_Egypt, PopUpText::NA_Canada}[int(country)]);
        // A reference into Main, so setting it below is remembered after this state ends.
        bool& heard = lessonMain().countryStart[int(country)];
        if (heard) {
            canvas.UI_Select_FCS->show();
        } else {
            canvas.UI_Cha_Na->show();
            narrate(narrations[int(country)], [] {
                ui().UI_Cha_Na->hide();
                ui().UI_Select_FCS->show();
            });
            // Marked when the narration starts, not when it ends: a pupil who leaves halfway gets
            // the category menu at once on the next visit.
            heard = true;
        }
        // SELECT strips the costume and the house on entry, so they are put back here from the
        // answers. An answered category's button is disabled as well.
        const bool clothing = stage.Answered(country, FcsState::CLOTHING);
        if (clothing) stage.ChangeClothing(stage.Clothing(country));
        canvas.Btn_Menu_Clothing_Basic->interactable = !clothing;
        canvas.Btn_Menu_Food_Basic->interactable = !stage.Answered(country, FcsState::FOOD);
        const bool shelter = stage.Answered(country, FcsState::SHELTER);
        if (shelter) show(stage.House(country), stage.Roof(country));
        canvas.Btn_Menu_Shelter_Basic->interactable = !shelter;
    }
    // The country's model and the category menu stay up for the steps that follow; entering SELECT
    // hides them.
    void Exit() override {
        ui().UI_Cha_Na->hide();
        stopSound();
    }
};

/// A category of a country: its instruction, its answer menu and its narration.
template <Country country, FcsState category>
class StepState : public State {
    // Indexed by category first, then by country.
    static constexpr const char* narrations[3][3] = {
        {"Sound_NA_Vietham_Clothes", "Sound_NA_Egypt_Clothes", "Sound_NA_Canada_Clothes"},
        {"Sound_NA_Vietnam_Food", "Sound_NA_Egypt_Food", "Sound_NA_Canada_Food"},
        {"Sound_NA_Vietham_Shelter", "Sound_NA_Egypt_Shelter", "Sound_NA_Canada_Shelter"},
    };

    /// The clothing steps of the rainy and the snowy country bring their cloud.
    static std::pair<Ref<Node>, Ref<Node>> cloud() {
        // Every other step gets a null pair, which Enter and Exit test through its first node, so
        // both skip the cloud.
        if (category != FcsState::CLOTHING || country == Country::EGYPT) return {};
        Models& stage = models();
        if (country == Country::VIETNAM) return {stage.Obj_Vietnam_Cloud, stage.Obj_Vietnam_Cloud_Effect};
        return {stage.Obj_Canada_Cloud, stage.Obj_Canada_Cloud_Effect};
    }

    void Enter() override {
        logState(enumName(Machine()->CurrentState()));
        UI_Canvas& canvas = ui();
        canvas.Instruction(category)->show();
        canvas.SetBtnFCS(category);
        // Only the other categories are handled here; the step's own button is left to the
        // SetBtnFCS call above.
        for (const FcsState other : {FcsState::CLOTHING, FcsState::FOOD, FcsState::SHELTER}) {
            if (other != category && models().Answered(country, other)) canvas.MenuButton(other)->interactable = false;
        }
        canvas.AnswerMenu(category)->show();
        // The way back to the country, beside each answer menu.
        canvas.Btn_Prev->node().show();
        // The instruction goes when the narration ends; Exit hides it too, for a step left before
        // then.
        narrate(narrations[int(category)][int(country)], [] { ui().Instruction(category)->hide(); });
        if (const auto [sky, effect] = cloud(); sky) show(sky, effect);
    }
    void Exit() override {
        stopSound();
        UI_Canvas& canvas = ui();
        hide(canvas.Btn_Prev, canvas.AnswerMenu(category));
        if (const auto [sky, effect] = cloud(); sky) hide(sky, effect);
        canvas.Instruction(category)->hide();
    }
};

// The named classes add nothing of their own: each one fixes the country, and for a step the
// category, that its template works with.
class VIETNAM : public CountryState<Country::VIETNAM> {};
class EGYPT : public CountryState<Country::EGYPT> {};
class CANADA : public CountryState<Country::CANADA> {};
class VIETNAMCLOTHING : public StepState<Country::VIETNAM, FcsState::CLOTHING> {};
class EGYPTCLOTHING : public StepState<Country::EGYPT, FcsState::CLOTHING> {};
class CANADACLOTHING : public StepState<Country::CANADA, FcsState::CLOTHING> {};
class VIETNAMFOOD : public StepState<Country::VIETNAM, FcsState::FOOD> {};
class EGYPTFOOD : public StepState<Country::EGYPT, FcsState::FOOD> {};
class CANADAFOOD : public StepState<Country::CANADA, FcsState::FOOD> {};
class VIETNAMSHELTER : public StepState<Country::VIETNAM, FcsState::SHELTER> {};
class EGYPTSHELTER : public StepState<Country::EGYPT, FcsState::SHELTER> {};
class CANADASHELTER : public StepState<Country::CANADA, FcsState::SHELTER> {};

// From VIETNAM on, the names run in the order that stepState computes: the three countries, then
// three steps for each category.
VQ_STATES(INTRO, MARKER, SELECT, VIETNAM, EGYPT, CANADA, VIETNAMCLOTHING, EGYPTCLOTHING, CANADACLOTHING, VIETNAMFOOD,
          EGYPTFOOD, CANADAFOOD, VIETNAMSHELTER, EGYPTSHELTER, CANADASHELTER)

}  // namespace vq::app::e162002109
