/*
 * Runs a lesson in which the player finds four objects in space by gaze, studies each one and
 * catches it at a chosen speed. A state machine leads from title, briefing and mission to a search
 * state, then to a detail popup with side trips to a speed check and a storage popup, and ends
 * once all four are stored. The states share the robot's selected item, the storage list and the
 * detail popup's two progress flags. Logic attaches Space on waking, Space attaches the canvases,
 * robot and model, and Logic creates the state machine on start.
 */
#include "lessons/m23/m231001075/lesson.h"

namespace vq::app::m231001075 {
namespace {

using State = state_machine::Quorra::StateBase<ContentStates, QuietLog>;
using SpaceModeType = Static_UI_Canvas::SpaceModeType;
using grade3_kit::ComponentInit_Extension::GazeButton;

Logic& logic() { return *Logic::Instance(); }
UI_Canvas& canvas() { return *UI_Canvas::Instance(); }
CleanerRobot& robot() { return *CleanerRobot::Instance(); }
Static_UI_Canvas& headUp() { return *Static_UI_Canvas::Instance(); }
PopupDetail& detail() { return *PopupDetail::Instance(); }
PopupSpeedCheck& speedCheck() { return *PopupSpeedCheck::Instance(); }

void play(const String& clip) { SoundManager::Play(clip); }
void stopNarration() { SoundManager::Stop(int(SoundManager::SoundType::Narration)); }
void stopAll() { SoundManager::Stop(int(SoundManager::SoundType::Narration) | int(SoundManager::SoundType::Effect)); }

// Routes the listener through the click sound helper, so buttons wired here also sound when
// pressed. Listeners add up until onClick is cleared, which is why the states clear their buttons
// on exit.
void onClick(const Ref<Button>& button, Callback<> action) {
    ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

// Gives an empty reference when the path does not exist under the parent.
Ref<Button> gazeButtonAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> child = parent->find(path);
    return child ? GazeButton(child) : Ref<Button>();
}

void setActive(const Ref<Node>& parent, StringView path, bool active) {
    if (const Ref<Node> child = parent->find(path)) child->setActive(active);
}

/// What names an item's pictures and texts.
struct ItemRow {
    Model::Type type;
    const char* root;
    // Completes many names: with VespaSatellite the radar blip is Img_VespaSatellite, the popup
    // title Txt_Title_VespaSatellite and the detail clip Sound_90_VespaSatellite_Detail. Changing
    // it means renaming all of those together.
    const char* suffix;
    // Path below the robot's node, not below the model, to the copy shown once the item has been
    // picked.
    const char* cleanTarget;
    // The speed the panel displays when the item is cleaned successfully.
    float speed;
    // Used twice: as the animator trigger and as the end of the clip name, so Camera pairs with
    // CleanSpace_Camera.
    const char* trigger;
};

constexpr ItemRow itemRows[] = {
    {Model::Type::Vanguard, "Root_Vanguard", "Vanguard1st", "CleanTarget/Vanguard", 7.6f, "Vanguard"},
    {Model::Type::Vespa, "Root_Vespa", "VespaSatellite", "CleanTarget/Vespa", 7.8f, "Vespa"},
    {Model::Type::Camera, "Root_Camera", "Quennick_Camera", "CleanTarget/Camera", 7.4f, "Camera"},
    {Model::Type::Gloves, "Root_Gloves", "Tolberd_Gloves", "CleanTarget/Gloves", 7.2f, "Gloves"},
};

// Rows are matched by type, so their order in the table is free. Null means either no item or a
// type without a row, and callers have to handle it.
const ItemRow* rowOf(const Ref<ModelItem>& item) {
    if (!item) return nullptr;
    for (const ItemRow& row : itemRows) {
        if (row.type == item->type) return &row;
    }
    return nullptr;
}

// Empty when nothing is selected; callers test for that before they build a node name from it.
String suffixOfSelected() {
    const ItemRow* row = rowOf(robot().selectedItem);
    return row ? String(row->suffix) : String();
}

/// Switches off every item's child of that prefix, then on the selected item's.
void showSelected(Node& popup, const List<String>& prefixes) {
    const String selected = suffixOfSelected();
    for (const String& prefix : prefixes) {
        for (const ItemRow& row : itemRows) setActive(popup, prefix + row.suffix, false);
    }
    if (selected.empty()) return;
    for (const String& prefix : prefixes) setActive(popup, prefix + selected, true);
}

}  // namespace

// Needs the state machine that Logic::start creates, so it must not be called earlier than that.
void changeState(ContentStates state) { logic().StateMachine()->ChangeState(state); }

// The debris

void Model::start() {
    const Ref<Node> space = Space::Instance()->node();
    const Ref<Node> headUpNode = Static_UI_Canvas::Instance()->node();
    const Ref<Node> robotNode = CleanerRobot::Instance()->node();
    for (const ItemRow& row : itemRows) {
        const Ref<Node> root = node().find(row.root);
        if (!root) continue;
        const Ref<ModelItem> item = root->getOrAdd<ModelItem>();
        item->type = row.type;
        item->rotateItem = root->find("rotate");
        item->radarItem = headUpNode->find(String("UI_SpaceMode/Img_Radar/Img_") + row.suffix);
        item->cleanTarget = robotNode->find(row.cleanTarget);
        item->detailSoundClipName = String("Sound_90_") + row.suffix + "_Detail";
        item->speed = row.speed;
        modelItems.add(item);
    }
    animator = node().get<Animator>();
}

// Only hides what has been stored and brings nothing back, so it can be called on each return to
// the search without disturbing the remaining items.
void Model::UpdateModelWithStroage() {
    for (const Ref<ModelItem> item : modelItems) {
        if (logic().Storage.contains(item->type)) item->HideItem();
    }
}

// The numeric value of Type picks the animator state to read, so renumbering the enum would change
// whose time is returned. Without an animator the result is 0, the start of the clip.
float Model::GetNormalizedTime(Type type) { return animator ? animator->state(int(type)).normalizedTime : 0; }

// The angle is a step added to each item's present heading, not a target heading; the other two
// axes keep their values.
void Model::RotateYAxisModels(float angle) {
    for (const Ref<ModelItem> item : modelItems) {
        const Vec3 euler = item->node().euler();
        item->node().setEuler(Vec3(euler.x, euler.y + angle, euler.z));
    }
}

// The gaze receiver goes on the node that holds the collider, which may be a child and may be
// inactive at this point. It starts non-interactable, and CleanerRobot::select switches it on once
// the item is the one aimed at.
void ModelItem::start() {
    const Ref<Collider> collider = node().getInChildren<Collider>(Inactive::Include);
    if (!collider) return logWarning("*** [ModelItem] no collider on " + node().name());
    Node& target = collider->node();
    rayReceiver = target.getOrAdd<VizoObjectRayReceiver>();
    target.setTag(video_lobby::VRControl::Tag_Gaze_Object);
    rayReceiver->interactable = false;
    rayReceiver->onClick.add({this, [this] { PickItem(); }});
}

// Disables the image component only, so the blip's node stays active and its animator is left
// alone.
void ModelItem::setRadar(bool enabled) {
    if (!radarItem) return;
    if (const Ref<Image> image = radarItem->get<Image>()) image->setEnabled(enabled);
}

// Keeps the item visible in one place at a time: CleanTarget shows the robot's copy and removes
// the radar blip and turning model, while the other value does the reverse.
void ModelItem::ShowItem(ShowItemType showType) {
    const bool inRobot = showType == ShowItemType::CleanTarget;
    if (cleanTarget) cleanTarget->setActive(inRobot);
    setRadar(!inRobot);
    if (rotateItem) rotateItem->setActive(!inRobot);
}

// Unlike ShowItem, this takes the item out of all three places. ShowItem with RotateItem brings it
// back into the search.
void ModelItem::HideItem() {
    if (cleanTarget) cleanTarget->hide();
    setRadar(false);
    if (rotateItem) rotateItem->hide();
}

// Clearing after the call makes the pick handler work once per selection; select has to add it
// again for the next one.
void ModelItem::PickItem() {
    onPick();
    onPick.clear();
}

// The robot

void CleanerRobot::start() {
    // Keeps the normal gaze time, because select replaces it with selectTime and both losing the
    // target and picking it must put it back.
    if (const Ref<VRCircle> circle = logic().VRCircle()) orgVRCircleTime = circle->Gaze_Total_Time;
    headUp().SetSpaceModeDesc(targetDesc);
    CleanSpace = node().find("CleanSpace");
    animator = node().get<Animator>();
    stream = TimerStream::Create(Ref<Component>(*this));
}

void CleanerRobot::CurrentSpeed(float value) {
    currentSpeed = value;
    headUp().UpdateSpeedUI();
}

// The dwell time is changed while the gaze circle is switched off, and the circle is then switched
// on with the new value.
void CleanerRobot::resetCircle(float dwell) {
    const Ref<VRCircle> circle = logic().VRCircle();
    if (!circle) return;
    circle->VIZOOff();
    circle->Gaze_Total_Time = dwell;
    circle->VIZOOn();
}

// Searches only in FindTarget, so setting the state to Ready is what freezes the selection during
// analysis or while storage is open. Seeing the same item again changes nothing, which keeps the
// gaze circle from being restarted every frame. A hit on something that is not an item keeps the
// current selection; a ray that hits nothing drops it.
void CleanerRobot::update() {
    if (state != State::FindTarget) return;
    const RayHit hit = Physics::raycast({node().position(), node().forward()}, logic().rayDistance);
    if (hit) {
        const Ref<ModelItem> item = hit.node->getInParent<ModelItem>(Inactive::Include);
        if (!item || item == selectedItem) return;
        // The old item must give up its handler and its interactable flag before the new one is
        // selected, otherwise both would answer to the gaze.
        if (selectedItem) release();
        select(item);
        return;
    }
    if (!selectedItem) return;
    release();
    selectedItem = nullptr;
    resetCircle(orgVRCircleTime);
    headUp().SetSpaceModeDesc(targetDesc);
}

// Makes the item pickable and arms its one-time handler. The path back is release, which undoes
// the receiver and the handler but leaves selectedItem and the gaze circle to its caller.
void CleanerRobot::select(Ref<ModelItem> item) {
    selectedItem = item;
    if (item->rayReceiver) item->rayReceiver->interactable = true;
    resetCircle(selectTime);
    headUp().SetSpaceModeDesc(targetSelect);
    item->onPick.add({this, [this] { OnPickItem(); }});
}

// Requires a selected item; update checks this before each call.
void CleanerRobot::release() {
    selectedItem->onPick.clear();
    if (selectedItem->rayReceiver) selectedItem->rayReceiver->interactable = false;
}

// Moves the picked item into the robot, shows the loading panel for analyzeTime and then opens the
// detail state. selectedItem stays set throughout, because the popups choose their titles and
// pictures by it.
void CleanerRobot::OnPickItem() {
    state = State::Ready;
    headUp().UI_Loading->show();
    headUp().SetSpaceModeDesc(targetAnalyze);
    const Ref<ModelItem> item = selectedItem;
    item->ShowItem(ModelItem::ShowItemType::CleanTarget);
    stream = TimerStream::Create(Ref<Component>(*this));
    // The item is captured by value, so this step works on the picked item whatever selectedItem
    // holds by then.
    stream->Add(analyzeTime, [item](int) {
        if (item->rayReceiver) item->rayReceiver->interactable = false;
        item->HideItem();
        headUp().SetSpaceModeDesc(targetDesc);
        headUp().UI_Loading->hide();
        // The flags must be cleared before the state change, since the detail popup reads them as
        // it is enabled.
        detail().ResetChecking();
        changeState(ContentStates::MAIN_3_01);
    });
    stream->Start();
    // Done at once rather than after the analysis, so the coming popups' buttons get the normal
    // gaze time.
    if (const Ref<VRCircle> circle = logic().VRCircle()) circle->Gaze_Total_Time = orgVRCircleTime;
}

// Plays the catch and decides where the lesson goes next. It runs while MAIN_3_01 is still the
// current state, so it shows CleanSpace itself instead of waiting for that state's Exit. Both
// branches queue three steps: a result panel, the tidying up, and the state change, with the
// stream started after all are queued.
void CleanerRobot::CleanItem() {
    const Ref<ModelItem> item = selectedItem;
    if (!item) return logWarning("*** [CleanerRobot] CleanItem without an item");
    if (CleanSpace) CleanSpace->show();
    headUp().node().show();
    headUp().ShowSpaceMode(SpaceModeType::CleanMode);
    stream = TimerStream::Create(Ref<Component>(*this));
    if (IsSuccessClean()) {
        CurrentSpeed(item->speed);
        // Stays 0 when the item has no table row, in which case no cleaning animation is triggered
        // either.
        float t = 0;
        if (const ItemRow* row = rowOf(item)) {
            if (animator) animator->setTrigger(row->trigger);
            t = GetAnimatonLength(animator, String("CleanSpace_") + row->trigger);
        }
        stream->Add(t, [](int) {
            headUp().UI_Perfect->show();
            play("Sound_90_Perfect");
        });
        stream->Add(1, [this, item](int) {
            headUp().UI_Perfect->hide();
            headUp().UI_StorageMove->show();
            if (animator) animator->setTrigger("CleanFinish");
            item->HideItem();
        });
        stream->Add(t, [this, item](int) {
            logic().SaveStorage(item->type);
            // Cleared before the search resumes, because update ignores a hit on the item that is
            // still selected.
            selectedItem = nullptr;
            headUp().UI_StorageMove->hide();
            headUp().ShowSpaceMode(SpaceModeType::Hide);
            headUp().node().hide();
            // The item was saved just above, so the fourth different item makes the size 4 and
            // leads to the ending; with one to three stored the search goes on.
            changeState(logic().Storage.size() == 4 ? ContentStates::MAIN_5_01 : ContentStates::MAIN_2_01);
        });
    } else {
        item->ShowItem(ModelItem::ShowItemType::CleanTarget);
        if (animator) animator->setTrigger("Failed");
        const float t = GetAnimatonLength(animator, "CleanSpace_Failed");
        stream->Add(t, [](int) {
            headUp().UI_Failed->show();
            play("Sound_90_Failed");
        });
        stream->Add(1, [this, item](int) {
            headUp().UI_Failed->hide();
            if (animator) animator->setTrigger("CleanFinish");
            item->HideItem();
        });
        stream->Add(t, [this, item](int) {
            // After a failure the item goes back to its place in space and on the radar, so that
            // it can be found and tried again.
            item->ShowItem(ModelItem::ShowItemType::RotateItem);
            selectedItem = nullptr;
            headUp().ShowSpaceMode(SpaceModeType::Hide);
            headUp().node().hide();
            changeState(ContentStates::MAIN_2_01);
        });
    }
    stream->Start();
}

// The head-up panel and the radar

void RadarSyncAnim::wake() {
    const auto animatorOf = [this](StringView child) {
        const Ref<Node> blip = node().find(child);
        return blip ? blip->get<Animator>() : Ref<Animator>();
    };
    camAnim = animatorOf("Img_Quennick_Camera");
    vespaAnim = animatorOf("Img_VespaSatellite");
    vanguardAnim = animatorOf("Img_Vanguard1st");
    glovesAnim = animatorOf("Img_Tolberd_Gloves");
}

// Each time the radar is enabled, the blips jump to the point their models have reached, so both
// move in step. If a model is a quarter through its clip, its blip starts at a quarter too.
void RadarSyncAnim::onEnable() {
    const Ref<Model> model = Model::Instance();
    const auto sync = [&](const Ref<Animator>& blip, Model::Type type) {
        if (!blip) return;
        blip->playAt(blip->state(0).name, model->GetNormalizedTime(type), 0);
    };
    sync(camAnim, Model::Type::Camera);
    sync(vespaAnim, Model::Type::Vespa);
    sync(vanguardAnim, Model::Type::Vanguard);
    sync(glovesAnim, Model::Type::Gloves);
}

void Static_UI_Canvas::wake() {
    UI_SpaceMode = node().find("UI_SpaceMode");
    UI_Loading = node().find("UI_Loading");
    UI_Perfect = node().find("UI_Perfect");
    UI_Failed = node().find("UI_Failed");
    UI_StorageMove = node().find("UI_StorageMove");
    if (const Ref<Node> value = UI_SpaceMode->find("Txt_Speed/Txt_SpeedValue")) Txt_SpeedValue = value->get<Text>();
    if (const Ref<Node> radar = UI_SpaceMode->find("Img_Radar")) radar->getOrAdd<RadarSyncAnim>();
}

void Static_UI_Canvas::start() {
    if (const Ref<Node> description = UI_SpaceMode->find("Txt_Description")) {
        UI_SpaceModeDescription = description->getInChildren<Text>(Inactive::Include);
    }
    UpdateSpeedUI();
}

// Normal shows target mark, description and radar; CleanMode keeps only the mark of those three;
// Hide turns off the whole panel and leaves the children as they were.
void Static_UI_Canvas::ShowSpaceMode(SpaceModeType mode) {
    UI_SpaceMode->setActive(mode != SpaceModeType::Hide);
    if (mode == SpaceModeType::Hide) return;
    setActive(UI_SpaceMode, "Img_TargetMark", true);
    setActive(UI_SpaceMode, "Txt_Description", mode == SpaceModeType::Normal);
    setActive(UI_SpaceMode, "Img_Radar", mode == SpaceModeType::Normal);
}

void Static_UI_Canvas::SetSpaceModeDesc(const String& text) {
    // Another component's start may set a text before this one has started, so the label is looked
    // up on demand. Running start twice only repeats the lookup and the speed refresh.
    if (!UI_SpaceModeDescription) start();
    if (UI_SpaceModeDescription) UI_SpaceModeDescription->setText(text);
}

void Static_UI_Canvas::UpdateSpeedUI() {
    if (!Txt_SpeedValue) return;
    // The shortest general form: 0, 7.2 …
    Txt_SpeedValue->setText(formatText("{0}", CleanerRobot::Instance()->CurrentSpeed()));
}

// The popups

void PopupDetail::wake() {
    Btn_SpeedCheck = gazeButtonAt(node(), "Btn_SpeedCheck");
    Btn_OtherMode = gazeButtonAt(node(), "Btn_OtherMode");
    Btn_Storage = gazeButtonAt(node(), "Btn_Storage");
    Btn_Close = gazeButtonAt(node(), "Btn_Close");
    Btn_SpeedControl = gazeButtonAt(node(), "Btn_SpeedControl");
    Btn_Touch = gazeButtonAt(node(), "Btn_Touch");
    UI_SpeedControl = node().find("UI_SpeedControl");
}

void PopupDetail::onEnable() {
    showSelected(node(), {"Txt_Title_", "Img_Detail_", "Img_TextLine_"});
    UpdateSpeedControlAndCatchButton();
}

// Set by the speed check state; it is the first of two steps towards the catch button.
void PopupDetail::CheckSpeed(bool value) {
    checkSpeed = value;
    UpdateSpeedControlAndCatchButton();
}

void PopupDetail::ControlSpeed(SpeedControl value) {
    controlSpeed = value;
    UpdateSpeedControlAndCatchButton();
}

// Changes the flags only. The buttons follow at the next refresh, for instance when the popup is
// enabled.
void PopupDetail::ResetChecking() {
    checkSpeed = false;
    controlSpeed = SpeedControl::Ready;
}

namespace {
struct SpeedChoice {
    const char* path;
    float speed;
};
// These are the same four values that itemRows gives as item speeds, so each choice belongs to one
// item: 7.4 is the camera's and 7.8 the Vespa's.
constexpr SpeedChoice speedChoices[] = {
    {"Img_PopupBG/Txt72/Btn_Speed72", 7.2f},
    {"Img_PopupBG/Txt74/Btn_Speed74", 7.4f},
    {"Img_PopupBG/Txt76/Btn_Speed76", 7.6f},
    {"Img_PopupBG/Txt78/Btn_Speed78", 7.8f},
};
}  // namespace

// Derives both buttons from the two flags. Before the speed check neither shows; after it, with
// the control still Ready, only Btn_SpeedControl shows; once a speed is chosen, only Btn_Touch
// does. When the control is not offered, its panel is closed, its listeners are removed and
// running narration and effects are stopped.
void PopupDetail::UpdateSpeedControlAndCatchButton() {
    const bool offer = checkSpeed && controlSpeed == SpeedControl::Ready;
    Btn_SpeedControl->node().setActive(offer);
    Btn_Touch->node().setActive(checkSpeed && controlSpeed != SpeedControl::Ready);
    if (offer) {
        // Each refresh that offers it adds one more opening; the extra ones repeat the same steps.
        onClick(Btn_SpeedControl, {this, [this] { openSpeedControl(); }});
        return;
    }
    stopAll();
    UI_SpeedControl->hide();
    Btn_SpeedControl->onClick.clear();
    for (const SpeedChoice& choice : speedChoices) {
        if (const Ref<Node> button = UI_SpeedControl->find(choice.path)) button->get<Button>()->onClick.clear();
    }
}

void PopupDetail::openSpeedControl() {
    UI_SpeedControl->show();
    play("Sound_90_SpeedControl");
    for (const SpeedChoice& choice : speedChoices) {
        const Ref<Button> button = gazeButtonAt(UI_SpeedControl, choice.path);
        if (!button) continue;
        // Clearing first keeps one listener per button however often the panel is opened.
        button->onClick.clear();
        const float speed = choice.speed;
        onClick(button, {this, [this, speed] {
                             // Choosing 7.4, for example, stores it in the robot and updates the
                             // head-up text; the next call then closes this panel and reveals the
                             // catch button.
                             robot().CurrentSpeed(speed);
                             ControlSpeed(SpeedControl::SpeedUp);
                         }});
    }
}

void PopupSpeedCheck::wake() {
    Btn_SequenceImages = gazeButtonAt(node(), "Btn_SequenceImages");
    Btn_Graph = gazeButtonAt(node(), "Btn_Graph");
    Btn_Close = gazeButtonAt(node(), "Btn_Close");
}

void PopupSpeedCheck::onEnable() { showSelected(node(), {"Txt_Title_"}); }

// Clears both picture sets for all items, so that the caller can turn on exactly one picture
// afterwards.
void PopupSpeedCheck::DisableSpeedAndGraph() {
    for (const ItemRow& row : itemRows) {
        setActive(node(), String("Img_SequenceImages_") + row.suffix, false);
        setActive(node(), String("Img_Graph_") + row.suffix, false);
    }
}

// Hides its own button and offers the graph's, so the visible button leads to the other view.
// ShowGraph mirrors this.
void PopupSpeedCheck::ShowSpeed() {
    play("Sound_90_SequenceImages");
    Btn_SequenceImages->node().hide();
    Btn_Graph->node().show();
    DisableSpeedAndGraph();
    const String selected = suffixOfSelected();
    if (!selected.empty()) setActive(node(), "Img_SequenceImages_" + selected, true);
}

void PopupSpeedCheck::ShowGraph() {
    play("Sound_90_SpeedGraph");
    Btn_SequenceImages->node().show();
    Btn_Graph->node().hide();
    DisableSpeedAndGraph();
    const String selected = suffixOfSelected();
    if (!selected.empty()) setActive(node(), "Img_Graph_" + selected, true);
}

// The panels

void UI_Canvas::ActiveIfChildActive(Ref<Node> object) { UI_Canvas_Extension::ActiveIfAnyChildActive(object); }

void UI_Canvas::wake() {
    UI_Title = node().find("UI_Title");
    UI_Mission = node().find("UI_Mission");
    UI_Popup_Storage = node().find("UI_Popup_Storage");
    UI_Popup_Detail = node().find("UI_Popup_Detail");
    UI_Popup_SpeedCheck = node().find("UI_Popup_SpeedCheck");
    UI_MissionCompleted = node().find("UI_MissionCompleted");
    UI_Briefing = node().find("UI_Briefing");
    UI_BottomButtons_Panel = node().find("UI_BottomButtons_Panel");
}

void UI_Canvas::start() {
    Btn_Quit = gazeButtonAt(UI_BottomButtons_Panel, "UI_MenuButtons_Group/Btn_Quit");
    Btn_Storage = gazeButtonAt(UI_BottomButtons_Panel, "UI_MenuButtons_Group/Btn_Storage");
    Btn_SpaceMode = gazeButtonAt(UI_BottomButtons_Panel, "UI_NextButton_Group/Btn_SpaceMode");
    // Wired once for the whole lesson, unlike the popup buttons, which the states wire on entry
    // and clear on exit.
    onClick(Btn_Storage, [] { changeState(ContentStates::MAIN_4_01_STORAGE); });
    UI_Popup_Detail->getOrAdd<PopupDetail>();
    UI_Popup_SpeedCheck->getOrAdd<PopupSpeedCheck>();
}

// Takes a combination of flags: Quit | Storage shows those two and hides Btn_SpaceMode. Buttons
// are set first, then their groups, then the panel, because each level depends on the children
// below it.
void UI_Canvas::ShowBottomButtons(int buttons) {
    // The quit button shows with the storage button, so that the lesson can be left while searching and at its end.
    if (Btn_Quit) Btn_Quit->node().setActive((buttons & Quit) != 0);
    Btn_Storage->node().setActive((buttons & Storage) != 0);
    Btn_SpaceMode->node().setActive((buttons & SpaceMode) != 0);
    for (const Ref<Node> group : UI_BottomButtons_Panel->children()) ActiveIfChildActive(group);
    ActiveIfChildActive(UI_BottomButtons_Panel);
}

void UI_Canvas::ShowStoragePopup(bool show) {
    UI_Popup_Storage->setActive(show);
    static constexpr std::pair<Model::Type, const char*> slots[] = {
        {Model::Type::Vespa, "Btn_VespaSatellite"},
        {Model::Type::Gloves, "Btn_Tolberd_Gloves"},
        {Model::Type::Vanguard, "Btn_Vanguard1st"},
        {Model::Type::Camera, "Btn_Quennick_Camera"},
    };
    // Reveals the pictures in the slots of stored items; the other slots are left untouched, and
    // nothing is hidden again here.
    for (const auto& [type, slot] : slots) {
        if (!logic().Storage.contains(type)) continue;
        const Ref<Node> slotNode = UI_Popup_Storage->find(slot);
        if (!slotNode) continue;
        for (const Ref<Node> child : slotNode->children()) child->show();
    }
}

void UI_Canvas::quit() { Application::quit(); }

void Space::wake() {
    spaceGarbageAnimator = node().get<Animator>();
    // The component type appears only in the lambda's body and cannot be deduced from the path,
    // hence the explicit operator() calls below. A path that is not found is skipped.
    const auto attach = [this]<class T>(StringView path) {
        if (const Ref<Node> target = node().find(path)) target->getOrAdd<T>();
    };
    attach.operator()<UI_Canvas>("Camera/UI_Canvas");
    attach.operator()<Static_UI_Canvas>("Camera/CameraRig/MainCamera/Static_UI_Canvas");
    attach.operator()<CleanerRobot>("Camera/CameraRig/MainCamera/CleanerRobot");
    attach.operator()<Model>("Model");
}

void Logic::wake() {
    if (const Ref<Node> space = grade3_kit::FindHelper::FindFirstObjectByPath("Space")) space->getOrAdd<Space>();
    vrCircle = node().getInChildren<video_lobby::VR_GazeControl>(Inactive::Include);
}

void Logic::update() { currentContent = stateMachine ? stateMachine->CurrentState() : currentContent; }

void Logic::SaveStorage(Model::Type type) {
    // Keeps each type in the list once. The ending is chosen by the list's size, so a duplicate
    // would bring it too early.
    if (!Storage.contains(type)) Storage.add(type);
}

// The states

namespace {

Ref<Animator> spaceAnimator() { return Space::Instance()->spaceGarbageAnimator; }

class MAIN_1_00_TITLE : public State {
    void Enter() override {
        btnStart = gazeButtonAt(canvas().UI_Title, "Btn_Start");
        if (const Ref<Animator> animator = spaceAnimator(); animator && !animator->enabled())
            animator->setEnabled(true);
    }
    void Exit() override {
        canvas().UI_Title->hide();
        if (btnStart) btnStart->onClick.clear();
    }

    Ref<Button> btnStart;
};

class MAIN_1_01 : public State {
    void Enter() override {
        canvas().UI_Briefing->show();
        if (const Ref<Animator> animator = spaceAnimator()) animator->setTrigger("Next");
        play("Sound_01_06_MAIN_1_01");
        // Waits for the longer of the two, so neither is cut off: a 6 second animation with 9
        // seconds of narration waits 9.
        const float wait =
            std::max(GetAnimatonLength(spaceAnimator(), "01_Mission"), SoundManager::Length("Sound_01_06_MAIN_1_01"));
        stream = TimerStream::Create(Logic::Instance());
        stream->Add(wait, [](int) { changeState(ContentStates::MAIN_1_02); });
        stream->Start();
    }

    Shared<TimerStream> stream;
};

class MAIN_1_02 : public State {
    void Enter() override {
        canvas().UI_Briefing->hide();
        canvas().UI_Mission->show();
        Btn_Start = gazeButtonAt(canvas().UI_Mission, "Btn_Start_Text/Btn_Start");
        play("Sound_91");
        onClick(Btn_Start, [] {
            if (const Ref<Animator> animator = spaceAnimator()) animator->setTrigger("Next");
            changeState(ContentStates::MAIN_2_01);
        });
    }
    void Exit() override {
        stopNarration();
        canvas().UI_Mission->hide();
        Btn_Start->onClick.clear();
    }

    Ref<Button> Btn_Start;
};

class MAIN_2_01 : public State {
    void Enter() override {
        headUp().node().show();
        headUp().ShowSpaceMode(SpaceModeType::Normal);
        canvas().ShowBottomButtons(UI_Canvas::Quit | UI_Canvas::Storage);
        Model::Instance()->UpdateModelWithStroage();
        detail().ResetChecking();
        // Set last, so the robot starts looking only after stored items are hidden and the panel
        // is ready.
        robot().state = CleanerRobot::State::FindTarget;
    }
    void Exit() override {
        headUp().ShowSpaceMode(SpaceModeType::Hide);
        headUp().node().hide();
    }
};

class MAIN_3_01 : public State {
    void Enter() override {
        canvas().ShowBottomButtons(UI_Canvas::None);
        canvas().UI_Popup_Detail->show();
        if (robot().CleanSpace) robot().CleanSpace->hide();
        // The description is spoken only on arrival from the search, not on return from the speed
        // check or storage. It must come after the popup is shown, because the popup's refresh on
        // enabling can stop running sounds.
        if (Machine()->LastState() == ContentStates::MAIN_2_01 && robot().selectedItem) {
            play(robot().selectedItem->detailSoundClipName);
        }
        PopupDetail& popup = detail();
        onClick(popup.Btn_Close, [] { BackToGame(); });
        onClick(popup.Btn_OtherMode, [] { BackToGame(); });
        onClick(popup.Btn_SpeedCheck, [] { changeState(ContentStates::MAIN_4_01); });
        onClick(popup.Btn_Storage, [] { changeState(ContentStates::MAIN_4_01_STORAGE); });
        onClick(popup.Btn_Touch, [] {
            canvas().UI_Popup_Detail->hide();
            robot().CleanItem();
        });
    }
    void Exit() override {
        PopupDetail& popup = detail();
        // Btn_SpeedControl is not in this list because PopupDetail adds and clears its listeners
        // itself.
        for (const Ref<Button> button :
             {popup.Btn_Close, popup.Btn_OtherMode, popup.Btn_Storage, popup.Btn_SpeedCheck, popup.Btn_Touch}) {
            button->onClick.clear();
        }
        if (robot().CleanSpace) robot().CleanSpace->show();
        canvas().UI_Popup_Detail->hide();
        stopNarration();
    }

    static void BackToGame() {
        // Leaving without a catch returns the item to space, since it was hidden at the end of the
        // analysis.
        if (robot().selectedItem) robot().selectedItem->ShowItem(ModelItem::ShowItemType::RotateItem);
        robot().selectedItem = nullptr;
        changeState(ContentStates::MAIN_2_01);
    }
};

class MAIN_4_01 : public State {
    void Enter() override {
        canvas().ShowBottomButtons(UI_Canvas::None);
        canvas().UI_Popup_SpeedCheck->show();
        if (robot().CleanSpace) robot().CleanSpace->hide();
        PopupSpeedCheck& popup = speedCheck();
        popup.ShowSpeed();
        onClick(popup.Btn_Graph, [] { speedCheck().ShowGraph(); });
        onClick(popup.Btn_SequenceImages, [] { speedCheck().ShowSpeed(); });
        onClick(popup.Btn_Close, [this] { changeState(Machine()->LastState()); });
        // Opening this popup counts as having checked the speed, which unlocks the speed control
        // on the detail popup.
        detail().CheckSpeed(true);
    }
    void Exit() override {
        PopupSpeedCheck& popup = speedCheck();
        for (const Ref<Button> button : {popup.Btn_Graph, popup.Btn_SequenceImages, popup.Btn_Close}) {
            button->onClick.clear();
        }
        if (robot().CleanSpace) robot().CleanSpace->show();
        canvas().UI_Popup_SpeedCheck->hide();
        stopNarration();
    }
};

class MAIN_4_01_STORAGE : public State {
    void Enter() override {
        canvas().ShowBottomButtons(UI_Canvas::None);
        // Stops the gaze search while the popup is open; entering MAIN_2_01 turns it on again.
        robot().state = CleanerRobot::State::Ready;
        if (robot().CleanSpace) robot().CleanSpace->hide();
        canvas().ShowStoragePopup(true);
        Btn_Close = gazeButtonAt(canvas().UI_Popup_Storage, "Btn_Close");
        // Storage can be opened from the search, the detail popup or the ending, so closing goes
        // back to whichever state came before.
        onClick(Btn_Close, [this] { changeState(Machine()->LastState()); });
    }
    void Exit() override {
        Btn_Close->onClick.clear();
        canvas().ShowStoragePopup(false);
        if (robot().CleanSpace) robot().CleanSpace->show();
    }

    Ref<Button> Btn_Close;
};

class MAIN_5_01 : public State {
    void Enter() override {
        play("Sound_03_MissionComplete");
        canvas().UI_MissionCompleted->show();
        canvas().ShowBottomButtons(UI_Canvas::Quit | UI_Canvas::Storage);
        Model::Instance()->UpdateModelWithStroage();
        Btn_Retry = gazeButtonAt(canvas().UI_MissionCompleted, "Btn_Retry");
        onClick(Btn_Retry, [] { Scenes::load(0); });
    }
    void Exit() override {
        stopNarration();
        canvas().UI_MissionCompleted->hide();
        Btn_Retry->onClick.clear();
    }

    Ref<Button> Btn_Retry;
};

}  // namespace

VQ_STATES(MAIN_1_00_TITLE, MAIN_1_01, MAIN_1_02, MAIN_2_01, MAIN_3_01, MAIN_4_01, MAIN_4_01_STORAGE, MAIN_5_01)

void Logic::start() {
    stateMachine = Machine::create(ContentStates::MAIN_1_00_TITLE);
    currentContent = stateMachine->CurrentState();
}

// The viewer switch

void vrmanager::StartLesson() { changeState(ContentStates::MAIN_1_01); }

// The scene's small pieces

void EarthRotation::update() {
    const Vec3 euler = node().writtenEuler();
    // Scaled by the frame time, so the turn does not depend on the frame rate: speed 10 with a
    // 0.02 second frame adds 0.2.
    node().setLocalEuler(Vec3(euler.x, euler.y + speed * Time::delta(), euler.z));
}

// Toggles the text every half second, a full blink per second, and ends when its own node is found
// inactive before a wait.
Routine TextWarning::Co_Update() {
    while (node().activeInHierarchy()) {
        co_await seconds(0.5f);
        if (TextObj) TextObj->setActive(!TextObj->active());
    }
}

void CanvasScript::GetScreen() {
    C1->hide();
    C2->show();
}

void AnimatedUVs::start() { rend = node().get<MeshRenderer>(); }

void AnimatedUVs::update() {
    offsety += Time::delta() * speedY;
    offsetx += Time::delta() * speedx;
    if (rend) rend->material()->setTextureOffset(Vec2(offsetx, offsety), "_MainTex");
}

void BillBoard::update() {
    // Copies the camera's rotation instead of aiming at its position, so the object stays parallel
    // to the view even at the edge of the picture.
    if (const Ref<Camera> camera = Camera::main()) node().setRotation(camera->node().rotation());
}

Routine ObjectDisable::StartWebCam() {
    co_await seconds(2);
    if (image) image->setEnabled(false);
}

void PortalCtrl::PortalOpen() {
    for (const Ref<Particles> particles : openParticle) particles->play();
}

}  // namespace vq::app::m231001075
