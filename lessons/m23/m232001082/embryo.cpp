/*
 * Runs the lesson as a chain of stages: GameStateManager asks the current stage's processor each
 * frame where to go, and moveState disables that processor and enables the next. The navigation
 * bar and the shell call the same moveState, so a stage can be entered from outside the chain.
 * Stages reach the screen through DetailPanel2Data, one table of nodes, buttons, texts and
 * pictures looked up by scene path and kept until the state manager is destroyed. The managers
 * publish themselves in file-level references when they wake or start, and callers check for an
 * empty reference before that. Around this stand the one-at-a-time narration player and the menu
 * panels.
 */
#include "lessons/m23/m232001082/embryo.h"

#include "lessons/m23/m232001082/embryo_stages.h"

namespace vq::app::m232001082 {

// Sounds and scene search

Ref<Node> VeskoUtils::findWithPath(StringView path) {
    const List<String> names = split(path, "/");
    if (names.empty()) return {};
    // Several roots may share the first name, so a root under which the rest of the path breaks
    // off does not end the search. For "A/B/C", an A without B is passed over and the next A is
    // tried.
    for (const Ref<Node>& root : Scenes::roots()) {
        if (!root || root->name() != names[0]) continue;
        Ref<Node> at = root;
        for (int index = 1; at && index < names.size(); ++index) at = findChild_transform(names[index], at);
        if (at) return at;
    }
    return {};
}

// Looks at direct children only, and the first in child order wins when names repeat; findWithPath
// calls it once for each step of the path.
Ref<Node> VeskoUtils::findChild_transform(StringView name, const Ref<Node>& parent) {
    if (!parent) return {};
    for (const Ref<Node>& child : parent->children()) {
        if (child->name() == name) return child;
    }
    return {};
}

namespace {

// Backs the three FindInActiveObjects searches: hidden nodes count as well as shown ones, but
// templates are left out, so callers never attach listeners to a pattern node.
template <class Test>
List<Ref<Node>> loadedNodesWhere(Test test) {
    List<Ref<Node>> found;
    for (const Ref<Node>& each : findAllNodes(Inactive::Include)) {
        if (!each->isTemplate() && test(*each)) found.add(each);
    }
    return found;
}

}  // namespace

List<Ref<Node>> VeskoUtils::FindInActiveObjectsByName(StringView name) {
    return loadedNodesWhere([&](const Node& each) { return each.name() == name; });
}

List<Ref<Node>> VeskoUtils::FindInActiveObjectsByTag(StringView tag) {
    return loadedNodesWhere([&](const Node& each) { return each.tag() == tag; });
}

List<Ref<Node>> VeskoUtils::FindInActiveObjectsByLayer(int layer) {
    return loadedNodesWhere([&](const Node& each) { return each.layer() == layer; });
}

String VeskoUtils::GetObjectPath(const Ref<Node>& object) {
    if (!object) return {};
    String path = object->name();
    // Names are put in front while climbing, so the result runs from root to object, the form
    // findWithPath takes and exitButtonPath is compared with.
    for (Ref<Node> up = object->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

namespace {
Ref<SoundManager> soundManagerInstance;
Ref<ContentsManager> contentsManagerInstance;
Ref<GameStateManager> gameStateManagerInstance;
Ref<TextureLinkScript> textureLinkInstance;
}  // namespace

// Makes its own node when none is registered, unlike the other Instance methods here, which return
// an empty reference until their component has registered.
Ref<SoundManager> SoundManager::Instance() {
    if (soundManagerInstance) return soundManagerInstance;
    return Node::create("SoundManager")->add<SoundManager>();
}

void SoundManager::wake() { soundManagerInstance = this; }

void SoundManager::onDestroy() {
    // Only the registered instance clears the reference; if a newer one has taken its place,
    // destroying the old one must not unregister it.
    if (soundManagerInstance == this) soundManagerInstance = {};
}

void SoundManager::start() {
    SoundVeskoRoot = VeskoUtils::findWithPath(soundsPath);
    sounds.clear();
    if (!SoundVeskoRoot) return;
    for (const Ref<Node>& child : SoundVeskoRoot->children()) {
        // The music stays out of the table, so AllStop, and with it every Play, leaves it running
        // under the narrations.
        if (child->name() == musicName) continue;
        // The child's node name is the key that Play and Length expect, not the name of its clip.
        if (const Ref<AudioSource> source = child->get<AudioSource>()) sounds.set(child->name(), source);
    }
}

void SoundManager::Play(const String& name) {
    const Ref<AudioSource>* wanted = sounds.find(name);
    // The name is checked before AllStop, so an unknown name leaves the sound that is playing
    // alone.
    if (!wanted) return;
    AllStop();
    if (*wanted) (*wanted)->play();
}

// Gives the clip's length, or 0 for an unknown name, a lost source or a source without a clip.
float SoundManager::Length(const String& name) const {
    const Ref<AudioSource>* source = sounds.find(name);
    if (!source || !*source || !(*source)->clip()) return 0;
    return (*source)->clip()->length();
}

void SoundManager::AllStop() {
    for (const auto& [name, source] : sounds) {
        if (source && source->isPlaying()) source->stop();
    }
}

Ref<ContentsManager> ContentsManager::instance() { return contentsManagerInstance; }

void ContentsManager::wake() { contentsManagerInstance = this; }

void ContentsManager::start() {
    BodyParts = findNode("BodyParts");
    BodyPartsAnimator = BodyParts ? BodyParts->get<Animator>() : Ref<Animator>();
}

void ContentsManager::CallbackToEnterAnimatorState(Ref<Animator> animator, const String& stateName,
                                                   Callback<> callback) {
    run(coWaitForState(animator, stateName, std::move(callback)));
}

// Checks the animator's layer 0 once a frame; if the state is already current the callback runs
// without waiting a frame. The parameters are taken by value because the routine outlives the call
// that started it. Without an animator the wait goes on and the callback is not reached.
Routine ContentsManager::coWaitForState(Ref<Animator> animator, String stateName, Callback<> callback) {
    while (!(animator && animator->state(0).isName(stateName))) co_await nextFrame();
    callback();
}

// Game states

int32_t GameStateTransition::hash() const {
    // Unsigned arithmetic lets the sum and product wrap without undefined behaviour. State 2 with
    // an object hash of 5 gives (2 + 5) * 31 + 17 = 234. The processor takes part, so two moves to
    // the same state through different processors usually hash apart.
    const uint32_t object = static_cast<uint32_t>(std::hash<const void*>()(processor.pointer()));
    return static_cast<int32_t>((static_cast<uint32_t>(state) + object) * 31u + 17u);
}

Ref<GameStateManager> GameStateManager::Instance() { return gameStateManagerInstance; }

void GameStateManager::wake() { gameStateManagerInstance = this; }

void GameStateManager::start() {
    using S = EGameStateType;
    gameStateTransitions.clear();
    // Each state gets an entry, even one with no declared moves, because moveState refuses to
    // leave a state that has none. Stepping by integer relies on the enum's values being
    // consecutive from None to PrevState.
    for (int value = int(S::None); value <= int(S::PrevState); ++value) gameStateTransitions.add(S(value), {});
    // The moves the lesson declares, from each state; the pupil's buttons and the shell make others too.
    static const std::pair<S, S> declared[] = {
        {S::None, S::MAIN_1_01},      {S::MAIN_1_01, S::MAIN_1_02}, {S::MAIN_1_02, S::MAIN_2_01},
        {S::MAIN_2_01, S::MAIN_2_02}, {S::MAIN_2_01, S::MAIN_3_01}, {S::MAIN_2_02, S::MAIN_2_01},
        {S::MAIN_2_02, S::MAIN_3_01}, {S::MAIN_2_02, S::MAIN_3_02}, {S::MAIN_2_02, S::MAIN_3_03},
        {S::MAIN_2_02, S::MAIN_3_04}, {S::MAIN_2_02, S::MAIN_3_05}, {S::MAIN_2_02, S::MAIN_3_06},
        {S::MAIN_3_01, S::MAIN_3_02}, {S::MAIN_3_01, S::MAIN_2_02}, {S::MAIN_3_02, S::MAIN_3_03},
        {S::MAIN_3_02, S::MAIN_2_02}, {S::MAIN_3_03, S::MAIN_3_04}, {S::MAIN_3_03, S::MAIN_2_02},
        {S::MAIN_3_04, S::MAIN_3_05}, {S::MAIN_3_04, S::MAIN_2_02}, {S::MAIN_3_05, S::MAIN_3_06},
        {S::MAIN_3_05, S::MAIN_2_02}, {S::MAIN_3_06, S::MAIN_4_01}, {S::MAIN_3_06, S::MAIN_2_02},
        {S::MAIN_4_01, S::MAIN_4_02}, {S::MAIN_4_02, S::MAIN_5_01}, {S::MAIN_5_01, S::MAIN_5_02},
        {S::MAIN_5_02, S::MAIN_5_03}, {S::MAIN_5_03, S::MAIN_5_04}, {S::MAIN_5_04, S::MAIN_5_05},
        {S::MAIN_5_05, S::MAIN_5_06}, {S::MAIN_5_06, S::MAIN_5_07}, {S::MAIN_5_07, S::END},
    };
    for (const auto& [from, to] : declared)
        gameStateTransitions[from].add(GameStateTransition(to, getSceneCreators(to)));
    // Every stage looks its objects up once now, and the first foetus stage fills the detail panel's tables.
    for (auto& [from, transitions] : gameStateTransitions) {
        // The processor is used unchecked, so every target in the declared list needs one from
        // getSceneCreators.
        for (GameStateTransition& transition : transitions) transition.processor->Initialize();
    }
    // Comes last: moveState needs the table's entry for the current state.
    moveState(S::MAIN_1_01);
}

// Moves to a stage, or back to the one before for PrevState, and returns whether it did; on a
// refusal the current stage stays enabled. Only the current state's entry is required, not a
// declared pair, which lets the navigation bar jump from MAIN_2_01 straight to MAIN_5_03.
bool GameStateManager::moveState(EGameStateType nextState) {
    if (nextState == EGameStateType::PrevState) {
        if (!prevProcessor) {
            logWarning("GameStateManager: no previous stage to go back to from {0}", int(currentState));
            return false;
        }
        if (currentProcessor) currentProcessor->stateDisable();
        // Current and previous trade places, so a second PrevState returns to where the first
        // began: 2_02 entered from 3_01 goes to 3_01, then to 2_02 again. The same processor
        // objects are enabled again without another Initialize.
        std::swap(currentState, prevState);
        std::swap(currentProcessor, prevProcessor);
        if (currentProcessor) currentProcessor->stateEnable();
        return true;
    }
    if (!gameStateTransitions.contains(currentState)) return false;
    // The processor is fetched and checked before anything changes, so a value without a stage
    // leaves the state and both processors as they were.
    const Shared<IGameStateProcessorBase> next = getSceneCreators(nextState);
    if (!next) {
        logWarning("GameStateManager: {0} is no stage", int(nextState));
        return false;
    }
    next->Initialize();
    // The old stage is disabled before the new one is enabled; in the other order its clean-up
    // could switch off shared panels and buttons the new stage had just set up.
    if (currentProcessor) currentProcessor->stateDisable();
    prevState = currentState;
    prevProcessor = currentProcessor;
    currentState = nextState;
    currentProcessor = next;
    currentProcessor->stateEnable();
    return true;
}

void GameStateManager::update() {
    if (!currentProcessor) return;
    const EGameStateType next = currentProcessor->stateMoveCheck();
    // None and the current state both mean stay. PrevState passes this test, so a stage can ask to
    // go back.
    if (next != EGameStateType::None && next != currentState) moveState(next);
}

void GameStateManager::onDestroy() {
    // The panel data is a function static that outlives the scene; emptying it drops references to
    // this scene's nodes and makes the next Initialize look them up afresh.
    DetailPanel2Data::Instance().Destroy();
    if (gameStateManagerInstance == this) gameStateManagerInstance = {};
}

// The detail panel

TextureLinkScript::TextureLinkScript() {
    // Fixes how many pictures each kind has room for, and with it the indexes switchImage accepts:
    // 0 to 4 for the mother, 0 and 1 for the others, as long as the lists keep these sizes.
    MotherImage.resize(5);
    MotherVoiceImage.resize(2);
    StrokeImage.resize(2);
    LightImage.resize(2);
    AlertImage.resize(2);
}

Ref<TextureLinkScript> TextureLinkScript::Instance() { return textureLinkInstance; }

// Registers at start, not at wake, so until then switchImage finds no pictures and leaves the
// screen as it is.
void TextureLinkScript::start() { textureLinkInstance = this; }

List<Shared<Texture>> TextureLinkScript::GetSprites(EDetailPanel_2_SwitchImages kind) const {
    switch (kind) {
        case EDetailPanel_2_SwitchImages::MotherImage: return MotherImage;
        case EDetailPanel_2_SwitchImages::MotherVoiceImage: return MotherVoiceImage;
        case EDetailPanel_2_SwitchImages::StrokeImage: return StrokeImage;
        case EDetailPanel_2_SwitchImages::LightImage: return LightImage;
        case EDetailPanel_2_SwitchImages::alertImage: return AlertImage;
    }
    return {};
}

DetailPanel2Data& DetailPanel2Data::Instance() {
    static DetailPanel2Data instance;
    return instance;
}

const char* DetailPanel2Data::pathOf(EDetailPanel_2 panel) {
    // Indexed by the enum's value, so the order must match EDetailPanel_2: thirteen paths for
    // values 0 to 12. A new panel needs its path at the same place as its enum value.
    static const char* const paths[] = {
        "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase2",
        "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase2/Img_Map",
        "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase2/Txt_Week",
        "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase2/Txt_ReflexDetail",
        "BodyParts/Camera/UI_Canvas/Txt_WeekNumber",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_Microscope",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_MotherVoice",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_Stroke",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_Light",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_AlertSound",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_NextButton_Group",
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_NextButton_Group/Btn_Next",
    };
    return paths[int(panel)];
}

DetailPanel2Data::ButtonEventTable::ButtonEventTable(Ref<Button> button, Callback<> action) : _btn(button) {
    if (action) _actions.add(std::move(action));
}

void DetailPanel2Data::ButtonEventTable::AddOnClickListener(Callback<> action) {
    if (_btn) _btn->onClick.add(action);
    // The action is remembered as well as attached, since taking it off again needs the callback
    // itself.
    _actions.add(std::move(action));
}

void DetailPanel2Data::ButtonEventTable::RemoveOnclickEventListener() {
    if (!_btn) return;
    // Removes just the actions recorded here; listeners added elsewhere, such as the click sound
    // from ComponentInit, stay on the button.
    for (const Callback<>& action : _actions) _btn->onClick.remove(action);
}

void DetailPanel2Data::Initialize() {
    // Repeated calls return at once and keep the attached actions; only Destroy opens the way to a
    // new lookup.
    if (isInitialize) return;
    using P = EDetailPanel_2;
    panelPath.clear();
    panelVesko.clear();
    for (int value = int(P::LeftPanel); value <= int(P::ControlPanelNextButton); ++value)
        panelPath.add(P(value), pathOf(P(value)));
    // A path that leads nowhere is stored as an empty reference, which the tables below skip and
    // AllPanelSetActive checks for.
    for (const auto& [panel, path] : panelPath) panelVesko.add(panel, VeskoUtils::findWithPath(path));

    using B = EDetailPanel_2_Button;
    static const std::pair<B, P> buttons[] = {{B::NextButton, P::ControlPanelNextButton},
                                              {B::MotherVoicButton, P::ControlPanelMotherVoice},
                                              {B::StrokeButton, P::ControlPanelStroke},
                                              {B::LightButton, P::ControlPanelLight},
                                              {B::AlertButton, P::ControlPanelAlert}};
    panelButtons.clear();
    for (const auto& [button, panel] : buttons) {
        // A missing object gets no entry, so attaching an action to its button or switching it
        // later does nothing.
        if (const Ref<Node> object = panelVesko[panel])
            panelButtons.add(button, ButtonEventTable(object->get<Button>()));
    }
    using T = EDetailPanel_2_Text;
    // The right-hand week text is the panel object itself, whereas the left-hand ones are children
    // of the left panel.
    static const std::pair<T, P> texts[] = {{T::LeftWeekText, P::LeftPanelWeekText},
                                            {T::LeftRelexDetailText, P::LeftPanelRelexDetailText},
                                            {T::RightWeekText, P::RightPanel}};
    panelTexts.clear();
    for (const auto& [text, panel] : texts) {
        if (const Ref<Node> object = panelVesko[panel]) panelTexts.add(text, object->get<Text>());
    }
    using I = EDetailPanel_2_SwitchImages;
    // The last four pictures are the Images on the stimulus buttons themselves, so switchImage
    // changes how those buttons look.
    static const std::pair<I, P> images[] = {{I::MotherImage, P::LeftPanelTexture},
                                             {I::MotherVoiceImage, P::ControlPanelMotherVoice},
                                             {I::StrokeImage, P::ControlPanelStroke},
                                             {I::LightImage, P::ControlPanelLight},
                                             {I::alertImage, P::ControlPanelAlert}};
    panelImages.clear();
    for (const auto& [image, panel] : images) {
        if (const Ref<Node> object = panelVesko[panel]) panelImages.add(image, object->get<Image>());
    }
    isInitialize = true;
}

void DetailPanel2Data::Destroy() {
    isInitialize = false;
    panelPath.clear();
    panelVesko.clear();
    panelButtons.clear();
    panelImages.clear();
    panelTexts.clear();
}

Ref<Node> DetailPanel2Data::panel(EDetailPanel_2 which) const { return panelVesko.valueOr(which); }

// Showing everything still leaves the four stimulus buttons hidden; buttonInteractive brings them
// up one by one. Hiding applies to all.
void DetailPanel2Data::AllPanelSetActive(bool active) {
    using P = EDetailPanel_2;
    for (const auto& [panel, object] : panelVesko) {
        const bool stimulus = panel == P::ControlPanelMotherVoice || panel == P::ControlPanelStroke ||
                              panel == P::ControlPanelLight || panel == P::ControlPanelAlert;
        if (object) object->setActive(active && !stimulus);
    }
    // Runs after the loop because the loop has just shown the microscope button when active is
    // true; it ends hidden either way.
    if (const Ref<Node> microscope = panel(P::ControlPanelMicroscope)) microscope->hide();
}

void DetailPanel2Data::attachButtonEvent(EDetailPanel_2_Button button, Callback<> action) {
    if (ButtonEventTable* table = panelButtons.find(button)) table->AddOnClickListener(std::move(action));
}

void DetailPanel2Data::dettachAllButtonEvent() {
    for (auto& [button, table] : panelButtons) table.RemoveOnclickEventListener();
}

// Ties visibility to use: a button that cannot be pressed is also hidden, and making it pressable
// shows it.
void DetailPanel2Data::buttonInteractive(EDetailPanel_2_Button button, bool interactive) {
    const ButtonEventTable* table = panelButtons.find(button);
    if (!table || !table->button()) return;
    table->button()->setInteractable(interactive);
    table->button()->node().setActive(interactive);
}

void DetailPanel2Data::switchImage(EDetailPanel_2_SwitchImages image, int index) {
    const Ref<Image>* target = panelImages.find(image);
    const Ref<TextureLinkScript> pictures = TextureLinkScript::Instance();
    if (!target || !*target || !pictures) return;
    const List<Shared<Texture>> sprites = pictures->GetSprites(image);
    // An index out of range keeps the present picture: of five, 4 sets the last and 5 changes
    // nothing.
    if (index < 0 || index >= sprites.size()) return;
    (*target)->setSprite(sprites[index]);
}

void DetailPanel2Data::setText(EDetailPanel_2_Text text, const String& value) {
    const Ref<Text>* target = panelTexts.find(text);
    if (target && *target) (*target)->setText(value);
}

// The shell

void ComponentInit::start() {
    grade3_kit::ComponentInit::start();
    attachOnClickAudio();
}

void ComponentInit::playClick() {
    if (const Ref<AudioSource> source = node().get<AudioSource>()) source->playOneShot(audioClick);
}

void ComponentInit::attachOnClickAudio() {
    // The search runs once, at start, and includes hidden buttons. Changing a tag later, as
    // NavBarScript does, neither adds nor removes the click sound.
    for (const Ref<Node>& object : VeskoUtils::FindInActiveObjectsByTag(Tag_Gaze_Button)) {
        const Ref<Button> button = object->get<Button>();
        if (!button) continue;
        button->onClick.add({this, &ComponentInit::playClick});
        const String path = VeskoUtils::GetObjectPath(object);
        if (path == exitButtonPath) {
            // The shell is looked up when the button is pressed, so it need not exist while the
            // listeners are being attached.
            button->onClick.add({this, [] {
                                     if (const Ref<DravikHotfix> shell = DravikHotfix::first()) shell->Quit();
                                 }});
        }
        logInfo("Find Button Object : " + path);
    }
}

void ComponentInit::initComponent() {
    IsModeHmd() ? SetVRMode() : SetNonVRMode();
    // playClick only looks for a source on this node and stays silent without one, so one is made
    // here.
    node().getOrAdd<AudioSource>();
}

Ref<DravikHotfix> DravikHotfix::first() { return findComponent<DravikHotfix>(Inactive::Include); }

// Climbs two levels from the bar, to its parent's parent; any missing link gives an empty
// reference, which callers check.
Ref<Node> DravikHotfix::navHolder() const {
    const Ref<Node> bar = navBar ? Ref<Node>(navBar->node()) : Ref<Node>();
    const Ref<Node> parent = bar ? bar->parent() : Ref<Node>();
    return parent ? parent->parent() : Ref<Node>();
}

Ref<ComponentInit> DravikHotfix::startUp() const { return compInt.as<ComponentInit>(); }

void DravikHotfix::wake() {
    ModePopupStart::wake();
    // The opening layout: the bar's holder shown and the lesson's canvas hidden, until
    // Set_NextScene reverses both.
    if (const Ref<Node> holder = navHolder()) holder->show();
    if (uiCanvas) uiCanvas->hide();
}

void DravikHotfix::PlyButtonClickSound() {
    const Ref<ComponentInit> startup = startUp();
    if (!startup || !startup->audioClick) return;
    node().getOrAdd<AudioSource>()->playOneShot(startup->audioClick);
}

void DravikHotfix::Set_NextScene() {
    ModePopupStart::Set_NextScene();
    if (const Ref<Node> holder = navHolder()) holder->hide();
    if (uiCanvas) uiCanvas->show();
    if (const Ref<ComponentInit> startup = startUp()) {
        // The mode must be set before initComponent, which reads it to choose between SetVRMode
        // and SetNonVRMode.
        startup->SetModeHMD(playStyle == Playstyle::Foldview);
        startup->initComponent();
    }
    // Leaving the mode popup goes to MAIN_2_01 whatever stage is current, skipping the declared
    // step from MAIN_1_02.
    if (const Ref<GameStateManager> manager = GameStateManager::Instance())
        manager->moveState(EGameStateType::MAIN_2_01);
}

void DravikHotfix::Quit() {
    // The End button asks, and the end state asks again a frame later.
    if (quitting) return;
    // Set before the base class's Quit, so a request that arrives while that runs already finds it
    // true.
    quitting = true;
    ModePopupStart::Quit();
}

// Matched to the bar's buttons by position: button 0 leads to MAIN_2_01, 1 to MAIN_4_01 and 9 to
// MAIN_5_07. Reordering the buttons means reordering this list; the MAIN_3 stages have no button.
const EGameStateType NavBarScript::stages[buttonCount] = {
    EGameStateType::MAIN_2_01, EGameStateType::MAIN_4_01, EGameStateType::MAIN_4_02, EGameStateType::MAIN_5_01,
    EGameStateType::MAIN_5_02, EGameStateType::MAIN_5_03, EGameStateType::MAIN_5_04, EGameStateType::MAIN_5_05,
    EGameStateType::MAIN_5_06, EGameStateType::MAIN_5_07,
};

void NavBarScript::fillButtons() {
    // A list that is already filled is kept; otherwise the node's first children, up to
    // buttonCount, become the buttons. ChangeButtonColor calls this too, so it works even before
    // start has run.
    if (!Btns.empty()) return;
    for (int index = 0; index < std::min(buttonCount, node().childCount()); ++index) Btns.add(node().child(index));
}

void NavBarScript::start() {
    fillButtons();
    for (int index = 0; index < std::min(buttonCount, Btns.size()); ++index) {
        const Ref<Button> button = Btns[index] ? Btns[index]->get<Button>() : Ref<Button>();
        // The index is captured by value, so each button keeps its own place in stages after the
        // loop ends.
        if (button) button->onClick.add({this, [this, index] { jump(index); }});
    }
}

void NavBarScript::jump(int index) {
    GM = findNode("GameInit");
    if (const Ref<GameStateManager> manager = GM ? GM->get<GameStateManager>() : Ref<GameStateManager>())
        manager->moveState(stages[index]);
    ChangeButtonColor(index);
    if (ParentPanel) ParentPanel->hide();
}

// Gives the button at index the second picture and the rest the first: for index 3, button 3 gets
// ButtonImages[1] and the others ButtonImages[0]. An index that matches no button leaves none
// marked.
void NavBarScript::ChangeButtonColor(int index) {
    fillButtons();
    for (int each = 0; each < std::min(buttonCount, Btns.size()); ++each) {
        const Ref<Node> button = Btns[each];
        if (!button) continue;
        const bool current = each == index;
        const int look = current ? 1 : 0;
        if (const Ref<Image> image = button->get<Image>(); image && look < ButtonImages.size())
            image->setSprite(ButtonImages[look]);
        // The current button loses the gaze tag and the others get it back, so searches by that
        // tag find only the stages one can still change to.
        button->setTag(current ? "Untagged" : grade3_kit::ComponentInit::Tag_Gaze_Button);
    }
}

void MenusButton::start() {
    // Only the first child opens the menu; other children are left without a listener.
    const Ref<Node> first = node().childCount() > 0 ? node().child(0) : Ref<Node>();
    if (const Ref<Button> button = first ? first->get<Button>() : Ref<Button>()) {
        button->onClick.add({this, [this] {
                                 if (!MenusPanel) return;
                                 MenusPanel->show();
                                 cover(true);
                             }});
    }
}

void MenusButton::update() {
    // Whatever closes the panel does not report it here, so its visibility is polled. Testing the
    // whole hierarchy also catches a hidden parent, and covering_ makes the uncovering happen once
    // per opening.
    if (covering_ && !(MenusPanel && MenusPanel->activeInHierarchy())) cover(false);
}

void MenusButton::cover(bool covered) {
    covering_ = covered;
    for (const Ref<Node>& panel : Covered) {
        const Ref<CanvasGroup> group = panel->getOrAdd<CanvasGroup>();
        // Covered panels turn transparent and stop taking input instead of being hidden, so their
        // nodes stay active and uncovering does not disturb which of their children were shown.
        group->setAlpha(covered ? 0 : 1);
        group->interactable = group->blocksRaycasts = !covered;
    }
}

void ExitPanelButton::start() {
    if (const Ref<Button> button = node().get<Button>()) {
        button->onClick.add({this, [this] {
                                 if (ParentPanel) ParentPanel->hide();
                             }});
    }
}

}  // namespace vq::app::m232001082
