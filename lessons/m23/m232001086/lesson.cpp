/*
 * Runs a lesson in which a pupil furnishes a room with appliances, sets the hours each one is used
 * and reads the resulting electricity bill. Each screen is a state that shows its panel on entry
 * and hides it on exit, while the button handlers wired in UIManager::start record a choice and
 * then change the state. The choice lives in RoomManager as currentProductName and productType,
 * which together form the key to energy entries, cards and models in the scene. NextButton stores
 * the hours, and DravikHotfix::CalcPowerConsume sums the placed products and hands the total to
 * EnergyManager for the bill.
 */
#include "lessons/m23/m232001086/lesson.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace vq::app::m232001086 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
using S = ContentStates;

Ref<UIManager> ui() { return UIManager::Instance(); }
Ref<RoomManager> rooms() { return RoomManager::Instance(); }
Ref<EnergyManager> energy() { return EnergyManager::Instance(); }
Ref<DravikHotfix> hotfix() { return DravikHotfix::Instance(); }
Shared<Machine> machine() { return Logic::Instance()->StateMachine(); }
void changeState(S state) { machine()->ChangeState(state); }

bool contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }

// Takes a null node without complaint, so the result of a lookup can be passed straight in.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

Ref<Node> part(const Ref<Node>& parent, StringView path) { return grade3_kit::FindHelper::FindPart(parent, path); }

// Looks at direct children only, and the first match in child order wins, so product names must
// not be parts of one another within the same parent.
Ref<Node> firstChildContaining(const Ref<Node>& parent, StringView name) {
    if (!parent) return {};
    for (const Ref<Node>& each : parent->children()) {
        if (contains(each->name(), name)) return each;
    }
    return {};
}

/// Field `n` of a name split at "_", or empty.
String field(StringView name, int n) {
    // For a name such as X_3_TV, field 1 is "3" and field 2 is "TV".
    const List<String> fields = split(name, "_");
    return n < fields.size() ? fields[n] : String();
}

// A missing node, or one without a Button, is skipped silently: a renamed node in the scene shows
// up as a dead button, not as an error.
void wire(const Ref<Node>& at, Callback<> call) {
    if (!at) return;
    if (const Ref<Button> button = at->get<Button>()) Bind::AddListenerAndClickSound(button->onClick, std::move(call));
}

// Inactive labels are searched too, because texts are written while their panel is still hidden:
// the bill is filled in before RESULT shows it.
void setText(const Ref<Node>& at, const String& text) {
    if (!at) return;
    if (const Ref<Text> label = at->getInChildren<Text>(Inactive::Include)) label->setText(text);
}

/// Halves to the even number, as the bill and the slots round.
int roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

Ref<Node> roomOf() { return rooms()->room; }

// Without a room the list is empty, so sums over the placed products come out as zero.
List<Ref<Node>> itemPoints() {
    List<Ref<Node>> points;
    if (const Ref<Node> room = roomOf()) {
        for (const Ref<Node>& each : room->children()) {
            if (contains(each->name(), "ItemPoint")) points.add(each);
        }
    }
    return points;
}

// Returns the first match, or one shared default entry when nothing matches, so callers can read
// the fields without a null check. The reference points into energy's own list and must not be
// kept once that list changes.
const EnergyManager::ButtonToEnergy& entryWhere(const std::function<bool(const String&)>& matches) {
    static const EnergyManager::ButtonToEnergy none;
    for (const EnergyManager::ButtonToEnergy& entry : energy()->buttonToEnergies) {
        if (matches(entry.name)) return entry;
    }
    return none;
}

}  // namespace

// The states

class INTRO_01 : public FrameState {
    void Enter() override { ui()->title->show(); }
    void Exit() override { ui()->title->hide(); }
};

// The question whether to leave. It is reached from the close button and from the result, and "No"
// goes back to the state before it.
class INTRO_02 : public FrameState {
    void Enter() override {
        ui()->exit->show();
        ui()->previousBtn->hide();
    }
    void Exit() override {
        ui()->exit->hide();
        ui()->previousBtn->show();
    }
};

class MAIN : public FrameState {
    void Enter() override {
        const auto panels = ui();
        // ResetUI hides captureBtn, closeBtn and notification as well, so it has to run before the
        // lines that show them.
        panels->ResetUI();
        Sound::Play("Sound_01");
        panels->previousBtn->hide();
        panels->captureBtn->show();
        panels->closeBtn->show();
        panels->notification->show();
    }
    void Exit() override {
        ui()->notification->hide();
        Sound::Stop();
    }
    // A developer's way past the marker.
    void Update() override {
        if (Input::keyDown(Key::Space)) Machine()->ChangeState(S::MISSION);
    }
};

// Opens the room and, once its opening animation has had time to play, brings up the mission text
// together with the home button.
class MISSION : public PlainState {
    void Enter() override {
        const Ref<Node> room = roomOf();
        room->show();
        const Ref<Animator> animator = room->get<Animator>();
        if (animator) animator->setTrigger("Start");
        // A retry from RESULT gets the mission panel without a wait. Otherwise the wait is the
        // length of both clips: 2 and 1.5 seconds give 3.5. A room without an animator waits for
        // nothing.
        const float delay = Machine()->LastState() == S::RESULT ? 0.0f
                            : animator ? animator->clipLength("Room_A_Start") + animator->clipLength("Room_A_Open")
                                       : 0.0f;
        steps = grade3_kit::TimerStream::Create(ui());
        steps->Add(delay, {&ui()->node(), [](int) {
                               Sound::Play("Sound_02");
                               ui()->previousBtn->show();
                               ui()->mission->show();
                           }});
        steps->Start();
    }
    void Exit() override {
        // Leaving during the animation, by the close button for instance, must cancel the pending
        // step, or the mission panel would pop up over the next state.
        if (steps) steps->Stop();
        ui()->mission->hide();
    }

    Shared<grade3_kit::TimerStream> steps;
};

class BOTTOM : public PlainState {
    void Enter() override {
        const Ref<Node> bottom = ui()->bottom;
        bottom->show();
        setShown(bottom->find("Btn_Add"), true);
        // The button that asks for the bill appears only after hours have been set for a product,
        // so the first visit, straight from the mission, offers nothing but adding one.
        if (Machine()->LastState() == S::TIMECONTROLLER) setShown(bottom->find("Btn_Complete"), true);
    }
    void Exit() override { ui()->bottom->hide(); }
};

class PRODUCTLIST : public PlainState {
    void Enter() override { ui()->productList->show(); }
    void Exit() override { ui()->productList->hide(); }
};

// The group to show is found by currentProductName, which therefore has to be set before this
// state is entered. Exit finds the group by the same name, so the name must not change while the
// state lasts.
class PRODUCTSELECT : public PlainState {
    void Enter() override {
        ui()->productSelect->show();
        ui()->ShowSelectedProduct();
    }
    void Exit() override {
        ui()->HideSelectedProduct();
        ui()->productSelect->hide();
    }
};

// There are two ways in. From the product choice, the button handler has already shown the card
// with its add button. From a click on a model in the room, this state opens the card itself, with
// the delete button in place of the add button.
class PRODUCTDETAIL : public PlainState {
    void Enter() override {
        ui()->productDetail->show();
        // Kept for Exit, which may undo the swap of buttons only if Enter made it.
        fromRoom = Machine()->LastState() == S::BOTTOM;
        if (!fromRoom) return;
        card = ui()->productDetail->find("Img_" + rooms()->currentProductName + "_" + rooms()->productType);
        setShown(card, true);
        setShown(part(card, "Img_BG/Btn_Add"), false);
        setShown(part(card, "Img_BG/Btn_Delete"), true);
    }
    void Exit() override {
        ui()->productDetail->hide();
        if (!fromRoom) return;
        setShown(card, false);
        // The same card serves both ways in, so its add button has to be back before the card is
        // next opened from the product choice.
        setShown(part(card, "Img_BG/Btn_Add"), true);
        setShown(part(card, "Img_BG/Btn_Delete"), false);
    }

    bool fromRoom = false;
    Ref<Node> card;
};

class TIMECONTROLLER : public PlainState {
    void Enter() override {
        Sound::Play("Sound_03");
        ui()->timeController->show();
    }
    void Exit() override {
        ui()->timeController->hide();
        // While the panel is open the running total includes a preview of the hours being chosen.
        // This rewrites it from the stored hours alone, which NextButton has saved before it
        // changes the state.
        hotfix()->CalcEveryUpdate();
    }
};

// Borrows the notification panel of MAIN with its second text, and moves on to RESULT by itself
// after one second.
class NOTI : public PlainState {
    void Enter() override {
        const Ref<Node> notice = ui()->notification;
        notice->show();
        setShown(part(notice, "Txt_Notification"), false);
        setShown(part(notice, "Txt_Notification_02"), true);
        steps = grade3_kit::TimerStream::Create(ui());
        steps->Add(1, {&ui()->node(), [](int) { changeState(S::RESULT); }});
        steps->Start();
    }
    void Exit() override {
        // If the pupil leaves within that second, the stopped stream can no longer force the
        // change to RESULT.
        if (steps) steps->Stop();
        const Ref<Node> notice = ui()->notification;
        notice->hide();
        // MAIN shows this panel without choosing a text, so the first one has to be put back here.
        setShown(part(notice, "Txt_Notification"), true);
        setShown(part(notice, "Txt_Notification_02"), false);
    }

    Shared<grade3_kit::TimerStream> steps;
};

class RESULT : public PlainState {
    void Enter() override { ui()->result->show(); }
    void Exit() override { ui()->result->hide(); }
};

VQ_STATES(INTRO_01, INTRO_02, MAIN, NOTI, BOTTOM, MISSION, PRODUCTLIST, PRODUCTSELECT, PRODUCTDETAIL, TIMECONTROLLER,
          RESULT)

// The logic object

Logic::Logic() : month(DateTime::now().month) {}

// The machine is made before watching is switched on, because update changes its state as soon as
// it sees a card.
void Logic::start() {
    stateMachine = Machine::create(S::INTRO_01);
    SetTrackableHandlers();
}

// Builds two lists that run parallel to handlers, with one flag for each. Calling it again forgets
// earlier sightings, so every card counts as new.
void Logic::SetTrackableHandlers() {
    triggered = List<bool>();
    seen = List<bool>();
    for (int i = 0; i < handlers.size(); ++i) {
        triggered.add(false);
        seen.add(false);
    }
    watching = true;
}

void Logic::update() {
    if (!watching) return;
    // The second bound matters if handlers grows after SetTrackableHandlers: the added ones have
    // no flags and are passed over.
    for (int i = 0; i < handlers.size() && i < triggered.size(); ++i) {
        const bool tracked = handlers[i] && handlers[i]->tracked;
        // True only in the frame in which tracking begins, so seen must be compared before the
        // next line overwrites it. Tracked as no, yes, yes, no, yes, a card is laid again in the
        // second and the fifth frame.
        const bool laidAgain = tracked && !seen[i];
        seen[i] = tracked;
        if (!tracked) continue;
        // A card counts once, but the home button leads back to the notice, whose only way on is a recognised
        // card: there a card laid again is taken as on its first sighting, or the pupil could never reach the
        // room. One left lying while home is pressed waits to be laid again.
        if (triggered[i] && !(laidAgain && stateMachine->CurrentState() == ContentStates::MAIN)) continue;
        triggered[i] = true;
        Recognized();
    }
}

void Logic::Recognized() { stateMachine->ChangeState(S::MISSION); }

void DravikHotfix::Quit() { grade3_kit::exitByMarkersNow(); }

// The panels

void UIManager::ResetUI() {
    // productDetail is not in this list; PRODUCTDETAIL hides it on exit.
    for (const Ref<Node>& each : {previousBtn, captureBtn, closeBtn, notification, timeController, productList, result,
                                  productSelect, bottom, mission, exit, title}) {
        setShown(each, false);
    }
}

// Handlers write the product name and type first and change the state afterwards, because the
// Enter methods read them to find their nodes.
void UIManager::start() {
    wire(part(title, "Btn_Start"), {this, [] { changeState(S::MAIN); }});
    wire(part(exit, "Img_BG/Btn_Yes"), {this, [] { DravikHotfix::Quit(); }});
    // LastState is the screen that was open when the question came up.
    wire(part(exit, "Img_BG/Btn_No"), {this, [] { changeState(machine()->LastState()); }});
    // The way home: the room is closed and its placed models are hidden, then MAIN waits for a
    // card. The hours stored in the energy entries stay, but they count only while a model of the
    // product is shown.
    wire(previousBtn, {this, [] {
                           const Ref<Node> room = roomOf();
                           if (const Ref<Animator> animator = room->get<Animator>()) animator->setTrigger("Reset");
                           room->hide();
                           rooms()->Reset();
                           changeState(S::MAIN);
                       }});
    wire(captureBtn, {this, [] { TakeScreenshot::Take(); }});
    wire(closeBtn, {this, [] { changeState(S::INTRO_02); }});
    wire(part(mission, "Img_BG/Btn_Confirm"), {this, [] { changeState(S::BOTTOM); }});
    wire(part(bottom, "Btn_Add"), {this, [] { changeState(S::PRODUCTLIST); }});
    // The bill is worked out before the state changes, so the result panel is already filled when
    // NOTI gives way to RESULT.
    wire(part(bottom, "Btn_Complete"), {this, [] {
                                            hotfix()->CalcPowerConsume();
                                            changeState(S::NOTI);
                                        }});

    for (const Ref<Node>& each : productList->children()) {
        // The product's name is the third field of the button's name. The handler keeps its own
        // copy, as this local ends with each turn of the loop.
        const String name = field(each->name(), 2);
        wire(each, {this, [name] {
                        logInfo(name);
                        rooms()->currentProductName = name;
                        changeState(S::PRODUCTSELECT);
                    }});
    }

    const Ref<Node> selectNext = productSelect->find("Btn_Next");
    for (const Ref<Node>& group : productSelect->children()) {
        // A product's group is recognised by having exactly two children, its A and B buttons. A
        // group given a third child would lose its wiring.
        if (group->name() == "Btn_None" || group->name() == "Btn_Next" || group->children().size() != 2) continue;
        for (const char* letter : {"A", "B"}) {
            wire(group->find(String("Btn_") + letter), {this, [this, letter, selectNext] {
                                                            // The type has to be set before the detail is shown,
                                                            // since the card's name contains it.
                                                            rooms()->productType = letter;
                                                            ShowSelectedProductDetail();
                                                            changeState(S::PRODUCTDETAIL);
                                                            setShown(selectNext, true);
                                                        }});
        }
    }
    wire(productSelect->find("Btn_None"),
         {this, [this, selectNext] {
              productSelect->hide();
              // Brings back the A and B buttons of every group, not just of the current product,
              // so that the next choice starts with both variants on offer.
              for (const Ref<Node>& each : productSelect->descendants()) {
                  if (contains(each->name(), "Btn_A") || contains(each->name(), "Btn_B")) each->show();
              }
              HideSelectedProduct();
              rooms()->HideProduct();
              changeState(S::BOTTOM);
              setShown(selectNext, false);
          }});
    wire(selectNext, {this, [] { changeState(S::TIMECONTROLLER); }});

    for (const Ref<Node>& card : productDetail->children()) {
        wire(part(card, "Img_BG/Btn_Add"), {this, [this] {
                                                // The model must be in the room before PRODUCTSELECT
                                                // is entered: its Enter counts the placed models to
                                                // decide whether the next button shows.
                                                rooms()->ToggleProduct();
                                                HideSelectedProductDetail();
                                                changeState(S::PRODUCTSELECT);
                                            }});
        // Offered only on a card opened from the room. The card itself is closed by
        // PRODUCTDETAIL::Exit, so this handler only takes the model away and makes the variant's
        // button available again.
        wire(part(card, "Img_BG/Btn_Delete"),
             {this, [this] {
                  const auto room = rooms();
                  room->HideProduct();
                  if (const Ref<Node> group = firstChildContaining(productSelect, room->currentProductName))
                      setShown(group->find("Btn_" + room->productType), true);
                  changeState(S::BOTTOM);
              }});
        wire(part(card, "Img_BG/Btn_Prev"), {this, [this] {
                                                 const auto room = rooms();
                                                 const String name = room->currentProductName + "_" + room->productType;
                                                 // Finds the button of the variant just looked at
                                                 // through its energy entry, whose name has the form
                                                 // product_type, and shows it again before going back
                                                 // without placing anything.
                                                 for (const auto& entry : energy()->buttonToEnergies) {
                                                     if (entry.name == name) {
                                                         setShown(entry.button, true);
                                                         break;
                                                     }
                                                 }
                                                 HideSelectedProductDetail();
                                                 changeState(S::PRODUCTSELECT);
                                             }});
    }

    wire(part(timeController, "Btn_Next"), {this, [] { hotfix()->NextButton(); }});

    wire(part(result, "Btn_Confirm"), {this, [] { changeState(S::INTRO_02); }});
    wire(part(result, "Btn_Retry"), {this, [] { changeState(S::MISSION); }});
}

void UIManager::ShowSelectedProduct() {
    setShown(firstChildContaining(productSelect, rooms()->currentProductName), true);
    // Whether the pupil may go on depends on the product just shown, so the next button is decided
    // anew each time.
    hotfix()->CheckNextButtonCanEnable();
}

void UIManager::HideSelectedProduct() {
    setShown(firstChildContaining(productSelect, rooms()->currentProductName), false);
}

void UIManager::ShowSelectedProductDetail() {
    // Cards are named after product and type: Refrigerator with type A opens Img_Refrigerator_A.
    // The hiding counterpart builds the same name, so it has to run before either part changes.
    setShown(productDetail->find("Img_" + rooms()->currentProductName + "_" + rooms()->productType), true);
}

void UIManager::HideSelectedProductDetail() {
    setShown(productDetail->find("Img_" + rooms()->currentProductName + "_" + rooms()->productType), false);
}

// The room

void RoomManager::Reset() {
    // Hides the models instead of removing them, so they can be shown again when the product is
    // next chosen.
    for (const char* name : {"ItemPoint_A", "ItemPoint_B"}) {
        if (const Ref<Node> point = room->find(name)) {
            for (const Ref<Node>& each : point->children()) each->hide();
        }
    }
}

void RoomManager::ShowProduct() {
    // The type picks the place and the name picks the model: type B of a product stands under
    // ItemPoint_B.
    if (const Ref<Node> point = room->find("ItemPoint_" + productType))
        setShown(firstChildContaining(point, currentProductName), true);
}

void RoomManager::ToggleProduct() {
    // Keeps the two variants of a product from standing in the room together: placing type B shows
    // the model under ItemPoint_B and hides the one of the same name under ItemPoint_A.
    ShowProduct();
    const String here = "ItemPoint_" + productType;
    for (const Ref<Node>& point : room->children()) {
        if (!contains(point->name(), "ItemPoint_") || point->name() == here) continue;
        for (const Ref<Node>& each : point->children()) {
            if (contains(each->name(), currentProductName)) each->hide();
        }
        // Stops after the first other point, which is enough for a pair of points; a third one
        // would keep its model.
        break;
    }
}

void RoomManager::HideProduct() { HideProduct(productType); }

void RoomManager::HideProduct(const String& prodType) {
    if (const Ref<Node> point = room->find("ItemPoint_" + prodType))
        setShown(firstChildContaining(point, currentProductName), false);
}

void ProductMouseDown::onMouseDown() {
    // Models can be clicked only while the bottom bar is up, so a click that lands on one behind
    // another panel does not change the choice under way.
    if (machine()->CurrentState() != S::BOTTOM) return;
    const auto room = rooms();
    room->currentProductName = field(node().name(), 2);
    const String parent = node().parent() ? node().parent()->name() : String();
    // The type is the last letter of the parent's name, "B" for ItemPoint_B. The test for an empty
    // name keeps size() - 1 from wrapping round.
    room->productType = parent.empty() ? String() : parent.substr(parent.size() - 1);
    changeState(S::PRODUCTDETAIL);
}

// Consumption and the bill

float EnergyManager::CalcTotalPower(int hour, const String& name) const {
    // A day's use: the hours switched on at full power and the rest of the 24 on standby. With
    // energy 0.1, standby 0.01 and 3 hours that is 0.3 + 0.21 = 0.51 kWh. The name must match an
    // entry exactly.
    const ButtonToEnergy& entry = entryWhere([&name](const String& each) { return each == name; });
    return entry.energy * static_cast<float>(hour) + entry.standby * static_cast<float>(24 - hour);
}

void EnergyManager::Sum(int hour) {
    total += CalcTotalPower(hour, rooms()->currentProductName + "_" + rooms()->productType);
}

void EnergyManager::SetBasicValue(float consumption, int& basic, float& rate) const {
    const int month = Logic::Instance()->month;
    // Both end months belong to the summer. The range cannot run over the end of a year, because
    // the first month has to be the smaller number.
    const bool summer = summerTime.size() >= 2 && summerTime[0] <= month && month <= summerTime[1];
    const List<float>& limits = summer ? powerInSummerTime : powerInGeneral;
    // The highest tier is the starting point, and a limit belongs to the tier below it. With
    // limits of 200 and 400, a use of 200 falls in tier 0, 400 in tier 1 and anything above in
    // tier 2.
    int tier = 2;
    if (limits.size() >= 2) {
        if (consumption <= limits[0]) {
            tier = 0;
        } else if (consumption <= limits[1]) {
            tier = 1;
        }
    }
    // A rate list too short for the tier gives 0 instead of a read past its end.
    basic = tier < basicRate.size() ? basicRate[tier] : 0;
    rate = tier < powerRate.size() ? powerRate[tier] : 0;
}

// Works out the bill from total, which the caller must have set. For a total of 250, a basic
// charge of 1600 and a rate of 188.5, the power amount is 47125 and the sum 48725; the tax is
// 4872, the fund 1800, and 55397 is cut to 55390.
void EnergyManager::CalcPowerConsume() {
    const float t = total;
    logInfo(toText(t));
    int basic = 0;
    float rate = 0;
    SetBasicValue(t, basic, rate);
    logInfo("basic:" + toText(basic));
    logInfo("basicPowerRate:" + toText(rate));
    const int powerAmount = static_cast<int>(t * rate);
    logInfo("powerRate:" + toText(powerAmount));
    // _deduction is added, not subtracted, so it lowers the bill only when it is negative. It
    // applies to a total below 200, not to 200 itself.
    int powerSum = basic + powerAmount + (t < 200.0f ? _deduction : 0);
    // The sum never falls below 1000, even when the deduction would take it under zero, and the
    // tax and the fund are based on the raised figure.
    if (powerSum <= 1000) powerSum = 1000;
    const float v = static_cast<float>(powerSum) * 0.1f;
    logInfo(toText(v));
    const int vat = roundHalfEven(v);
    logInfo(toText(vat));
    const float f = static_cast<float>(powerSum) * 0.037f;
    // The fund is cut down to a whole ten: 1802.825 leaves 1800.
    const int fund = static_cast<int>(f - std::fmod(f, 10.0f));
    logInfo(toText(fund));
    const int s = powerSum + vat + fund;
    // Zero or negative, so that the rows on the bill add up to the total shown: 55397 gives -7.
    const int rounddown = -(s % 10);
    SetUI(basic, powerAmount, _deduction, powerSum, vat, fund, rounddown, s - s % 10);
}

String EnergyManager::SetFormat(int value) {
    // A zero leaves its row blank instead of printing a 0.
    if (value == 0) return "";
    const String digits = formatNumber(std::abs(static_cast<double>(value)), "#,0");
    return value < 0 ? "-" + digits : digits;
}

// The deduction is passed in but not written here. DravikHotfix::CalcPowerConsume fills
// Txt_Deduction itself after this call.
void EnergyManager::SetUI(int basic, int powerAmount, int /*deduction*/, int powerSum, int vat, int fund, int rounddown,
                          int total) {
    const Ref<Node> panel = ui()->result;
    setText(part(panel, "Img_BG/Group_01/Txt_Total"), SetFormat(total));
    const Ref<Node> group = part(panel, "Img_BG/Group_02");
    setText(part(group, "Txt_Basic"), SetFormat(basic));
    setText(part(group, "Txt_PowerAmount"), SetFormat(powerAmount));
    setText(part(group, "Txt_PowerSum"), SetFormat(powerSum));
    setText(part(group, "Txt_Vat"), SetFormat(vat));
    setText(part(group, "Txt_Fund"), SetFormat(fund));
    setText(part(group, "Txt_Rounddown"), SetFormat(rounddown));
    setText(part(group, "Txt_Total"), SetFormat(total));
}

// Cards, hours and the chart

void DravikHotfix::start() {
    OneDayTimeSum = part(timeController, "Txt_OneDayTimeSum")->get<Text>();
    if (const Ref<Node> group = part(timeController, "Group_Timer")) {
        for (const Ref<Node>& each : group->children()) {
            if (!contains(each->name(), "Button")) continue;
            // Only children with "Button" in their name and a Toggle count as hours; anything else
            // in the group is left alone.
            if (const Ref<Toggle> toggle = each->get<Toggle>()) timerButtons.add(toggle);
        }
    }
    for (const Ref<Toggle>& toggle : timerButtons) {
        const auto changed = [this, toggle](bool on) {
            UpdateDayTimeSum();
            if (contains(rooms()->currentProductName, "MobilePhone"))
                setShown(part(&toggle->node(), "Background/Text"), !on);
        };
        Bind::AddListenerAndClickSound(toggle->onValueChanged, {this, changed});
        // Run once by hand so that the labels agree with the toggles' starting state before the
        // pupil touches any.
        changed(toggle->isOn());
    }

    // The notes of the special products close with their own button.
    if (const Ref<Node> windows = ui()->node().find("UI_MobileNotificationPanel")) {
        for (const Ref<Node>& window : windows->children()) {
            const Ref<Node> target = window;
            wire(part(window, "Btn_OK"), {this, [target] { target->hide(); }});
        }
    }

    // The cards are filled only here, so the energy entries have to be in place before start runs.
    for (const Ref<Node>& card : ui()->productDetail->children()) SetPowerValue(card);
    if (GradeSprite.size() != 6) logError("Num of Grade Image in DravikHotfix is icorrect!");

    const Ref<Node> chart = part(ui()->result, "Chart");
    if (const Ref<Node> bars = part(chart, "barChart")) {
        for (const Ref<Node>& bar : bars->children()) {
            String name = bar->name();
            // Drops a prefix of three letters: "bar3" leaves 3, which is index 2. A name without a
            // number gives index -1, which SetChartDescription ignores. The axis labels below work
            // the same way with a prefix of five.
            name.erase(0, std::min<size_t>(3, name.size()));
            const int n = std::atoi(name.c_str());
            wire(bar, {this, [this, n] { SetChartDescription(n - 1); }});
        }
    }
    if (const Ref<Node> labels = part(chart, "xAxis")) {
        for (const Ref<Node>& label : labels->children()) {
            String name = label->name();
            name.erase(0, std::min<size_t>(5, name.size()));
            const int n = std::atoi(name.c_str());
            wire(label, {this, [this, n] { SetChartDescription(n - 1); }});
        }
    }
}

void DravikHotfix::SetPowerValue(const Ref<Node>& card) {
    // Without its prefix the card's name is the key of its entry: Img_Refrigerator_A looks up
    // Refrigerator_A.
    String name = card->name();
    if (name.starts_with("Img_")) name.erase(0, 4);
    const auto& entry = entryWhere([&name](const String& each) { return each == name; });
    setText(part(card, "Txt_PowerValue"), formatNumber(entry.energyMonth, "#,0.####"));
    if (const Ref<Node> level = part(card, "Img_PowerLevel")) {
        // A grade outside the sprite list leaves the card's picture as the scene has it.
        if (const Ref<Image> image = level->get<Image>(); image && entry.grade >= 0 && entry.grade < GradeSprite.size())
            image->setSprite(GradeSprite[entry.grade]);
        setText(level->find("ConsumeText"), formatNumber(entry.energyMonth, "#,0.####"));
        setText(level->find("CO2Text"), formatNumber(entry.co2, "#,0.####"));
    }
}

// Watches for the moment the time panel becomes visible, so PreparePanel runs once for each
// opening and does not overwrite the pupil's choices in every frame.
void DravikHotfix::update() {
    const Ref<Node> panel = ui()->timeController;
    const bool shown = panel && panel->activeInHierarchy();
    if (shown && !panelShown) PreparePanel();
    panelShown = shown;
}

void DravikHotfix::PreparePanel() {
    const auto room = rooms();
    const Ref<Node> picture = part(timeController, "ProdImage");
    // The picture, its colour and its caption are copied from the button the pupil chose, found by
    // name and type; without such a button the picture is hidden.
    const Ref<Node> group = firstChildContaining(ui()->productSelect, room->currentProductName);
    const Ref<Node> source = group ? group->find("Btn_" + room->productType) : Ref<Node>();
    if (source && picture) {
        const Ref<Image> from = source->get<Image>();
        if (const Ref<Image> to = picture->get<Image>(); from && to) {
            to->setSprite(from->sprite());
            to->color = from->color;
        }
        setText(picture, source->getInChildren<Text>(Inactive::Include)
                             ? source->getInChildren<Text>(Inactive::Include)->text()
                             : String());
        picture->show();
    } else {
        setShown(picture, false);
    }
    const auto checkmark = [](const Ref<Toggle>& toggle) { return part(&toggle->node(), "Background/Checkmark"); };
    const auto markWith = [&](const Ref<Toggle>& toggle, int index) {
        if (index >= chargeBtnImg.size()) return;
        if (const Ref<Node> mark = checkmark(toggle)) {
            if (const Ref<Image> image = mark->get<Image>()) image->setSprite(chargeBtnImg[index]);
        }
    };
    // The previous product may have locked the toggles or changed their marks, so all of them go
    // back to the plain look before the special cases below.
    for (const Ref<Toggle>& toggle : timerButtons) {
        toggle->setInteractable(true);
        setShown(part(&toggle->node(), "Background/Text"), false);
        markWith(toggle, 0);
    }
    // Joined without the "_" that the entry names have, so this text serves only for the
    // comparisons below and not as a key.
    const String tag = room->currentProductName + room->productType;
    logInfo("TimeSelect:" + tag);
    const Ref<Node> windows = ui()->node().find("UI_MobileNotificationPanel");
    if (contains(tag, "MobilePhoneA")) {
        setShown(part(windows, "AdapterWindow"), true);
        for (const Ref<Toggle>& toggle : timerButtons) {
            toggle->setInteractable(false);
            setShown(part(&toggle->node(), "Background/Text"), true);
        }
    } else if (contains(tag, "MobilePhoneB")) {
        setShown(part(windows, "PhoneWindow"), true);
        for (const Ref<Toggle>& toggle : timerButtons) {
            setShown(part(&toggle->node(), "Background/Text"), true);
            markWith(toggle, 1);
        }
    } else if (contains(tag, "Refrigerator")) {
        setShown(part(windows, "RefrigeratorWindow"), true);
        for (const Ref<Toggle>& toggle : timerButtons) {
            // The refrigerator runs all day: every toggle is on and none can be changed. At three
            // hours a toggle, eight of them make the full 24.
            toggle->setInteractable(false);
            toggle->setIsOn(true);
        }
    }
    // The product line is otherwise written only as an hour changes: it would read empty for the first product, and
    // the figures of the last one for each product after it, until the pupil touched an hour.
    UpdateDayTimeSum();
}

void DravikHotfix::CheckNextButtonCanEnable() {
    int count = 0;
    for (const Ref<Node>& point : itemPoints()) {
        for (const Ref<Node>& each : point->children()) {
            // Either variant counts, as only the product's name is compared. Models in a hidden
            // room do not count, because the whole chain of parents has to be active.
            count += each->activeInHierarchy() && contains(each->name(), rooms()->currentProductName);
        }
    }
    setShown(ui()->productSelect->find("Btn_Next"), count > 0);
}

// Each toggle stands for three hours, so five switched on make 15.
int DravikHotfix::GetUseHour() const {
    int on = 0;
    for (const Ref<Toggle>& toggle : timerButtons) on += toggle->isOn();
    return on * 3;
}

void DravikHotfix::SetHours(int hours) {
    const String& name = rooms()->currentProductName;
    for (EnergyManager::ButtonToEnergy& entry : energy()->buttonToEnergies) {
        // The name is matched as a part, so TV sets both TV_A and TV_B: swapping the variant later
        // keeps the hours.
        if (contains(entry.name, name)) entry.time = hours;
    }
}

static bool blank(const String& text) {
    // The cast is needed because isspace is undefined for negative values, which the bytes of
    // Korean text can be where char is signed. An empty text counts as blank.
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

String DravikHotfix::GetPowerOneDay() {
    const auto room = rooms();
    // Before a product is chosen, as when start runs the toggles' handler, the line stays empty
    // and the running total is not touched.
    if (blank(room->currentProductName) || blank(room->productType)) return "";
    const String name = room->currentProductName + "_" + room->productType;
    const auto& entry = entryWhere([&name](const String& each) { return contains(each, name); });
    const float daily = energy()->CalcTotalPower(GetUseHour(), name);
    float sum = 0;
    for (const float value : GetAllProductValue()) sum += value;
    if (OneDayTimeSumEveryUpdate) OneDayTimeSumEveryUpdate->setText(formatNumber(sum + daily, "#,0.##") + " kWh");
    return "소비전력: " + formatNumber(entry.energyMonth, "#,0.####") +
           " kWh/월    일일 전력 사용량: " + formatNumber(daily, "#,0.##") + " kWh";
}

void DravikHotfix::UpdateDayTimeSum() {
    if (OneDayTimeSum) OneDayTimeSum->setText(GetPowerOneDay());
}

void DravikHotfix::CalcEveryUpdate() {
    // Uses only the hours already stored for the products in the room, whatever the toggles show.
    float sum = 0;
    for (const float value : GetAllProductValue()) sum += value;
    if (OneDayTimeSumEveryUpdate) OneDayTimeSumEveryUpdate->setText(formatNumber(sum, "#,0.##") + " kWh");
}

void DravikHotfix::NextButton() {
    int on = 0;
    const Ref<Node> group = part(timeController, "Group_Timer");
    List<Ref<Toggle>> toggles;
    for (const Ref<Node>& each : group->children()) {
        const Ref<Toggle> toggle = each->get<Toggle>();
        if (!toggle) continue;
        toggles.add(toggle);
        // Counted before the toggles are cleared below, since clearing them first would always
        // store 0.
        on += contains(each->name(), "Button") && toggle->isOn();
    }
    for (const Ref<Toggle>& toggle : toggles) toggle->setIsOn(false);
    // The hours must be stored before the state changes: leaving TIMECONTROLLER recalculates the
    // running total from them.
    SetHours(on * 3);
    changeState(S::BOTTOM);
}

List<float> DravikHotfix::GetAllProductValue() {
    // Starts from zero on every call, so a product taken out of the room loses its bar.
    prods = {0, 0, 0, 0, 0, 0, 0};
    for (const Ref<Node>& point : itemPoints()) {
        const String letter = field(point->name(), 1);
        for (const Ref<Node>& model : point->children()) {
            if (!model->activeInHierarchy()) continue;
            // The model's name gives slot and product, and its point gives the type: X_3_TV under
            // ItemPoint_A reads the entry TV_A and fills prods[2].
            const String name = field(model->name(), 2) + "_" + letter;
            const auto& entry = entryWhere([&name](const String& each) { return each == name; });
            const int slot = std::atoi(field(model->name(), 1).c_str());
            // Slot numbers come from the scene; one outside 1 to 7 has no bar to go to.
            if (slot < 1 || slot > 7) {
                logWarning("No chart slot for " + model->name());
                continue;
            }
            prods[slot - 1] = energy()->CalcTotalPower(entry.time, name);
        }
    }
    // Rounded to two decimals before anyone adds them up, so the total agrees with the figures
    // shown. Halves go to the even digit: 0.125 becomes 0.12.
    for (float& value : prods) value = static_cast<float>(roundHalfEven(value * 100.0f)) * 0.01f;
    return prods;
}

void DravikHotfix::CalcPowerConsume() {
    // Called for its effect on prods, which the rest of this method reads.
    GetAllProductValue();
    float sum = 0;
    for (const float value : prods) sum += value;
    const float largest = *std::ranges::max_element(prods);
    // With nothing in use the sum is 0, and the shares are set to 0 instead of dividing by it.
    for (int i = 0; i < 7; ++i) prodsPercent[i] = formatNumber(sum > 0 ? prods[i] / sum : 0.0f, "#0.#%");

    const Ref<Node> panel = ui()->result;
    // Takes the slots from the first up to, but not including, the last and puts each on its own
    // line, so the two calls below split the seven into four and three.
    const auto join = [this](int from, int to) {
        String text;
        for (int i = from; i < to; ++i) text += (i > from ? "\n" : "") + formatNumber(prods[i], "#,0.##");
        return text;
    };
    setText(part(panel, "Img_BG/Txt_Percent_01"), join(0, 4));
    setText(part(panel, "Img_BG/Txt_Percent_02"), join(4, 7));

    const Ref<Node> chart = part(panel, "Chart");
    List<Ref<Node>> bars;
    if (const Ref<Node> barChart = part(chart, "barChart")) {
        for (const Ref<Node>& bar : barChart->children()) {
            if (bar->active()) bars.add(bar);
        }
    }
    List<Ref<Node>> shares;
    if (const Ref<Node> percents = part(chart, "xAxisPercent")) shares = percents->children();

    // Opens the chart on the largest user. The shares have to be written before this, because the
    // description quotes one of them.
    SetChartDescription(prods.indexOf(largest));
    for (int i = 0; i < bars.size() && i < 7; ++i) {
        // Each bar is measured against the largest, which gets the full height of 450: a use of 2
        // beside a largest of 4 gives 225. The clamp catches small rounding errors in the
        // divisions.
        const float ratio = sum > 0 ? (prods[i] / sum) / (largest / sum) : 0.0f;
        if (const Ref<UiRect> rect = bars[i]->get<UiRect>())
            rect->setSize(Vec2(rect->size().x, 450 * std::clamp(ratio, 0.0f, 1.0f)));
        if (i < shares.size()) setText(shares[i], prodsPercent[i]);
    }
    // EnergyManager::CalcPowerConsume takes no argument and reads this field, so it has to be set
    // first.
    energy()->total = sum;
    energy()->CalcPowerConsume();
    Sound::Play("Sound_05");
    setText(part(panel, "Img_BG/Group_02/Txt_Deduction"), formatNumber(sum, "#,0.##") + " kWh");
}

void DravikHotfix::SetChartDescription(int index) {
    const Ref<Node> chart = part(ui()->result, "Chart");
    const Ref<Node> labels = part(chart, "xAxis");
    // Also turns away the -1 that a bar or label without a number in its name sends; the old
    // description then stays.
    if (!labels || index < 0 || index >= labels->children().size() || index >= prodsPercent.size()) return;
    const Ref<Text> label = labels->children()[index]->getInChildren<Text>(Inactive::Include);
    const String name = label ? label->text() : String();
    // The particle after the name depends on its last sound: 조명 ends in a consonant and takes 은,
    // while every other name is given 는.
    setText(part(chart, "Desc"),
            name + (name == "조명" ? "은" : "는") + " 전체 사용 전력의 " + prodsPercent[index] + "를 차지합니다.");
}

}  // namespace vq::app::m232001086
