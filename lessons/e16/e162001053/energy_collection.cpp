#include "lessons/e16/e162001053/energy_collection.h"

namespace vq::app::e162001053 {

namespace {

const String folder = "Science/28/na_28_";

/// By energy: the title of the right box.
const List<String> foundTitles = {
    "열 에너지가 이용되는 곳을 잘 찾았습니다.",   "화학 에너지가 이용되는 곳을 잘 찾았습니다.",
    "전기 에너지가 이용되는 곳을 잘 찾았습니다.", "빛 에너지가 이용되는 곳을 잘 찾았습니다.",
    "운동 에너지가 이용되는 곳을 잘 찾았습니다.", "위치 에너지가 이용되는 곳을 잘 찾았습니다.",
};

// clang-format off
/// By energy and thing: what the right box explains; one entry serves every thing after it.
const List<List<String>> explanations = {
    {"가스버너의 불꽃이 가진<color=#ff0000>\n열 에너지</color>로 음식을 조리할 수 있어요.",
     "나무 장작을 태워 발생한  <color=#ff0000>열 에너지</color>로 \n주변을 따뜻하게 할 수 있어요."},
    {"사람은 음식물을 섭취하여 생명 활동에 필요한<color=#827cff>\n화학 에너지</color>를 얻을 수 있어요.",
     "사람은 음식물을 섭취하여 생명 활동에 필요한<color=#827cff>\n화학 에너지</color>를 얻을 수 있어요.",
     "사람은 음식물을 섭취하여 생명 활동에 필요한<color=#827cff>\n화학 에너지</color>를 얻을 수 있어요.",
     "사람은 음식물을 섭취하여 생명 활동에 필요한<color=#827cff>\n화학 에너지</color>를 얻을 수 있어요.",
     "동물은 음식물을 섭취하여 생명 활동에 필요한<color=#827cff>\n화학 에너지</color>를 얻을 수 있어요.",
     "나무는 광합성 작용을 통해 생명 활동에 필요한 <color=#827cff>\n화학 에너지</color>를 만들어요."},
    {"<color=#cb6efb>전기 에너지</color>로 가로등의 불을 켤 수 있어요.",
     "<color=#cb6efb>\n전기 에너지</color>로\n블루투스 스피커와 스마트폰의 전원을 켤 수 있어요.",
     "<color=#cb6efb>전기 에너지</color>로 전등의 불을 켤 수 있어요."},
    {"<color=#ffff00>빛 에너지</color>로 전등의 불을 켤 수 있어요.",
     "<color=#ffff00>빛 에너지</color>로 가로등의 불을 켤 수 있어요."},
    {"움직이고 있는 강아지와 아이는 <color=#00ff00>운동 에너지</color>를 가지고 있어요.\n이를 통해 마음 껏 뛰어다닐 수 있어요."},
    {"폭포의 높은 곳에 위치한 물은 <color=#00ffff>위치 에너지</color>를 가지고 있어요.\n이를 통해 폭포수는 높은 곳에서 낮은 곳으로 내려와요."},
};
// clang-format on

/// By energy phase: its check slots and narrations.
struct Search {
    int slots;
    List<String> introduction;
    String closing;
};
const List<Search> searches = {
    {2, {"01_04_01", "01_04_02"}, "99_00"},
    {6, {"01_05"}, "99_01"},
    {3, {"01_06"}, "99_02"},
    {2, {"01_07"}, "99_03"},
    {2, {"01_08"}, "99_04"},
    {1, {"01_09"}, "99_05"},
};

const Search& searchOf(eSubscene phase) { return searches[int(phase) - int(eSubscene::Phase1)]; }

/// In the viewer, the deepest bow in degrees that the boards before the view follow, and how far below them the phase
/// menu lies: a head bowed to the feet as a phase starts or a thing is picked leaves the boards over the menu, which
/// stands then at most 60 degrees down, within a look down and upright.
constexpr float deepestBoards = 28.0f;
constexpr float menuUnderBoards = 32.0f;

/// Degrees that the node's local pitch bows below the level (negative when raised).
float bowOf(const Node& node) {
    const float pitch = node.localEuler().x;
    return pitch > 180 ? pitch - 360 : pitch;
}

/// Brings the boards in front of the view, as the rig stands now; in the viewer no deeper than `deepestBoards`.
void placeBoards(PelzoSceneScience28_CameraMove& boards) {
    boards.SetTransform();
    Node& node = boards.node();
    if (!Stereo::isActive() || bowOf(node) <= deepestBoards) return;
    node.setLocalEuler({deepestBoards, node.localEuler().y, 0});
}

}  // namespace

void PelzoSceneScience28_ObjSetting::setPickable(bool pickable) {
    Collider->setEnabled(pickable);
    highlighter->setEnabled(pickable);
    if (SubCollider) SubCollider->setEnabled(pickable);
}

void PelzoSceneScience28_ObjSetting::Off_Object(bool b) {
    OX_Object[b ? 0 : 1]->show();
    Off_Object();
}

void PelzoSceneScience28_RobotScaler::wake() {
    const float ratio = std::min(float(Screen::size().x) / 1920, 1.0f);
    const float scale = std::min(ratio * 1.2f, 1.0f);
    node().setLocalScale(node().localScale() * scale);
    Vec3 position = node().localPosition();
    position.x *= ratio;
    node().setLocalPosition(position);
}

void RobotOverTheMenu::lateUpdate() {
    constexpr float gap = 0.02f;      // of the screen's height, between the foot and the menu's top
    constexpr float smallest = 0.4f;  // of its size
    if (!_ground) _ground = node().localPosition(), _size = node().localScale();
    node().setLocalPosition(*_ground);
    node().setLocalScale(*_size);
    const Ref<Camera> camera = Camera::main();
    if (!menu || !menu->activeInHierarchy() || !camera || Stereo::isActive()) return;
    float top = -1e9f;
    for (const Vec3 corner : UiRect::of(*menu).worldCorners()) top = std::max(top, camera->worldToScreen(corner).y);
    // Its lowest on the screen: a front corner of the box that it turns within to face the eye, below the view.
    const float tall = height * node().worldScale().y;
    Vec3 foot = camera->worldToScreen(node().position());
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
        const Vec3 seen = camera->worldToScreen(node().position() + corner * (tall / 2));
        if (seen.y < foot.y) foot = seen;
    }
    const Vec3 head = camera->worldToScreen(node().position() + Vec3(0, tall, 0));
    const float wanted = top + gap * float(camera->pixelHeight());
    if (foot.z <= 0 || foot.y >= wanted || head.y <= foot.y) return;
    const float share = std::clamp((head.y - wanted) / (head.y - foot.y), smallest, 1.0f);
    const Vec3 raised = camera->screenToWorld(Vec3(foot.x, wanted, foot.z));
    node().setLocalScale(*_size * share);
    node().setLocalPosition(*_ground + Vec3(0, raised.y - node().position().y, 0));
}

const List<Ref<Node>>* NCommon::objectsOf(eEnergyType type) const {
    const List<Ref<Node>>* lists[] = {&Objects1, &Objects2, &Objects3, &Objects4, &Objects5, &Objects6};
    return int(type) >= 0 && int(type) < 6 ? lists[int(type)] : nullptr;
}

const List<Ref<PelzoSceneScience28_ObjSetting>>* NCommon::settersOf(eEnergyType type) const {
    const List<Ref<PelzoSceneScience28_ObjSetting>>* lists[] = {&ObjectSetter1, &ObjectSetter2, &ObjectSetter3,
                                                                &ObjectSetter4, &ObjectSetter5, &ObjectSetter6};
    return int(type) >= 0 && int(type) < 6 ? lists[int(type)] : nullptr;
}

int NCommon::GetObjectIndex(Ref<Node> go, eEnergyType type) const {
    const auto objects = objectsOf(type);
    if (!objects) return -1;
    for (int each = 0; each < objects->size(); ++each)
        if ((*objects)[each] == go) return each;
    return -1;
}

int NCommon::GetObjectCount(eEnergyType type) const {
    const auto objects = objectsOf(type);
    return objects ? objects->size() : 0;
}

eEnergyType NCommon::GetEnergyType(int IntType) {
    return IntType >= 0 && IntType < 6 ? eEnergyType(IntType) : eEnergyType::Max;
}

Ref<PelzoSceneScience28_ObjSetting> NCommon::GetObjSetting(eEnergyType type, int index) const {
    const auto setters = settersOf(type);
    return setters && setters->hasIndex(index) ? (*setters)[index] : Ref<PelzoSceneScience28_ObjSetting>();
}

bool NCommon::isCheckedObject(Ref<Node> go, const List<bool>& bchecks) const {
    const int found = GetObjectIndex(go, CurrentFindEnergy);
    return found >= 0 && bchecks.hasIndex(found) && bchecks[found];
}

void NCommon::darkenBars() {
    for (const auto& bar : LightBars) {
        bar->setColor("_Color", Color(0, 0, 0, 1));
        bar->setFloat("_BrightDark", 0);
    }
}

void NCommon::Initialize(Ref<PhasedScene> scene) {
    SharedPartOf<e162001053_EnergyCollectionVR>::Initialize(scene);
    darkenBars();
    RobotAnimator = Robot->get<Animator>();
    Right_Text = Right_MessageBox->find("write_Text")->get<Text>();
    Right_Text2 = Right_MessageBox->find("write_Text2")->get<Text>();
    List<Ref<PelzoSceneScience28_ObjSetting>>* setters[] = {&ObjectSetter1, &ObjectSetter2, &ObjectSetter3,
                                                            &ObjectSetter4, &ObjectSetter5, &ObjectSetter6};
    for (int type = 0; type < 6; ++type) {
        setters[type]->clear();
        for (const auto& thing : *objectsOf(eEnergyType(type)))
            setters[type]->add(thing->get<PelzoSceneScience28_ObjSetting>());
    }
}

void NCommon::Reset() {
    OneTime = false;
    ResetMessageBox();
    darkenBars();
    ResetUIButtons(true);
    Robot->hide();
    Lightindex = 0;
}

void NCommon::Setting_MessageBox(eSubscene Type) {
    placeBoards(*MessageBoxTM);
    MessageBoxIndex = int(Type) - 2;
    showOnly(MessageBox, MessageBoxIndex);
    if (!foundTitles.hasIndex(MessageBoxIndex)) return;
    CurrentFindEnergy = eEnergyType(MessageBoxIndex);
    Right_Text->setText(foundTitles[MessageBoxIndex]);
}

void NCommon::OnObjectCol(eSubscene subscene) {
    const auto on = [](const List<Ref<PelzoSceneScience28_ObjSetting>>& setters, List<int> which = {}) {
        if (which.empty())
            for (const auto& setter : setters) setter->On_Object();
        for (const int each : which) setters[each]->On_Object();
    };
    const auto glow = [](List<Ref<Highlight>> highlighters) {
        for (const auto& highlighter : highlighters) highlighter->setEnabled(true);
    };
    // The things of the energy, then those of other energies that are wrong answers here.
    switch (subscene) {
        case eSubscene::Phase1:
            on(ObjectSetter1);
            on(ObjectSetter2, {0, 1, 3});
            glow({BoyHighlighter[0], WomanHairHighlighter, WomanHighlighter});
            break;
        case eSubscene::Phase2:
            on(ObjectSetter2);
            on(ObjectSetter1, {0});
            on(ObjectSetter3, {0});
            glow({BoyHighlighter[0], WomanHairHighlighter, WomanHighlighter});
            break;
        case eSubscene::Phase3:
            on(ObjectSetter3);
            on(ObjectSetter1, {0});
            on(ObjectSetter2, {0, 3, 4});
            glow({WomanHairHighlighter, WomanHighlighter});
            break;
        case eSubscene::Phase4:
            on(ObjectSetter4);
            on(ObjectSetter2, {0});
            on(ObjectSetter3, {1});
            break;
        case eSubscene::Phase5:
            on(ObjectSetter5);
            on(ObjectSetter2, {0, 1});
            on(ObjectSetter4, {0});
            glow({BoyHighlighter[1]});
            break;
        case eSubscene::Phase6:
            on(ObjectSetter6, {0});
            on(ObjectSetter1);
            on(ObjectSetter5, {1});
            break;
        default: break;
    }
}

void NCommon::AllOffObjectCol() {
    for (const auto& highlighter : {WomanHighlighter, WomanHairHighlighter, BoyHighlighter[0], BoyHighlighter[1]})
        highlighter->setEnabled(false);
    for (int type = 0; type < 6; ++type)
        for (const auto& setter : *settersOf(eEnergyType(type))) setter->Off_Object();
}

void NCommon::OnOff_Object(eEnergyType type, int Index, bool b) {
    GetObjSetting(type, Index)->Off_Object(b);
    if (type == eEnergyType::Kinetic && Index == 1) BoyHighlighter[1]->setEnabled(false);
    if (type == eEnergyType::Chemical && Index == 3) {
        WomanHairHighlighter->setEnabled(false);
        WomanHighlighter->setEnabled(false);
    }
    if (type == eEnergyType::Chemical && Index == 1) BoyHighlighter[0]->setEnabled(false);
}

void NCommon::OnAllOff_Object(eEnergyType type, bool b) {
    if (type == eEnergyType::Chemical) {
        for (int each = 0; each <= 3; ++each) ObjectSetter2[each]->Off_Object(b);
        for (const auto& highlighter : {BoyHighlighter[0], WomanHairHighlighter, WomanHighlighter})
            highlighter->setEnabled(false);
    } else if (type == eEnergyType::Kinetic) {
        for (int each = 0; each <= 1; ++each) ObjectSetter5[each]->Off_Object(b);
        BoyHighlighter[1]->setEnabled(false);
    }
}

void NCommon::OnFoundObject(Ref<Node> go, List<bool>& bchecks) {
    const auto setting = go->get<PelzoSceneScience28_ObjSetting>();
    if (!setting) return;  // the ground, the robot: nothing to judge
    if (!ExistEnergyType(go, CurrentFindEnergy)) {
        const eEnergyType type = GetEnergyType(setting->IntType);
        const int found = GetObjectIndex(go, type);
        if (found < 0) return;  // in no list of its energy
        JSoundManager::Instance->PlayEffect("Wrong_Sound", 0.5f);
        OnOff_Object(type, found, false);
        RobotAnimator->setTrigger("Wrong");
        if (!Rethink_MessageBox->active()) {
            Rethink_MessageBox->show();
            Right_MessageBox->hide();
        }
    } else if (!isCheckedObject(go, bchecks)) {
        JSoundManager::Instance->PlayEffect("Positive sfx 5", 1);
        RobotAnimator->setTrigger("Right");
        const int found = GetObjectIndex(go, CurrentFindEnergy);
        const auto check = [&](int slot) {
            if (bchecks.hasIndex(slot)) bchecks[slot] = true;
        };
        if (CurrentFindEnergy == eEnergyType::Chemical && found <= 3) {
            for (int slot = 0; slot <= 3; ++slot) check(slot);
            OnAllOff_Object(eEnergyType::Chemical, true);
        } else if (CurrentFindEnergy == eEnergyType::Kinetic) {
            check(0);
            check(1);
            OnAllOff_Object(eEnergyType::Kinetic, true);
        } else {
            check(found);
            OnOff_Object(CurrentFindEnergy, found, true);
        }
        RightObject_MessageBox(found);
        // Back from the ending by the menu, every bar is full: none fills.
        if (LightBars.hasIndex(Lightindex)) {
            const auto bar = LightBars[Lightindex];
            const Color part = LightColor * (1.0f / float(GetObjectCount(CurrentFindEnergy)));
            bar->setColor("_Color", bar->getColor("_Color") + part);
            bar->setFloat("_BrightDark", 0.5f);
            LightBarAnimators[Lightindex]->setTrigger("Right");
        }
        if (!Right_MessageBox->active()) {
            Right_MessageBox->show();
            Rethink_MessageBox->hide();
        }
    } else {
        return;
    }
    placeBoards(*MessageBoxTM);
}

void NCommon::RightObject_MessageBox(int found) {
    Right_Text2->setFontSize(40);
    const auto& texts = explanations[int(CurrentFindEnergy)];
    if (CurrentFindEnergy == eEnergyType::Kinetic || CurrentFindEnergy == eEnergyType::Potential) {
        Right_Text2->setFontSize(CurrentFindEnergy == eEnergyType::Kinetic ? 36 : 38);
        Right_Text2->setText(texts[0]);
    } else if (texts.hasIndex(found)) {
        Right_Text2->setText(texts[found]);
    }
}

void NCommon::ResetMessageBox() {
    if (MessageBox.hasIndex(MessageBoxIndex)) MessageBox[MessageBoxIndex]->hide();
    hide(Right_MessageBox, Rethink_MessageBox);
    for (int type = 0; type < 6; ++type)
        for (const auto& setter : *settersOf(eEnergyType(type))) setter->Off_OX();
}

void NCommon::All_Find_Object(bool b, eSubscene Type) {
    index = b ? int(Type) - 2 : -1;
    if (!b && LightBars.hasIndex(Lightindex)) LightBars[Lightindex]->setColor("_Color", Color(0, 0, 0, 1));
}

void NCommon::SelectedUI() {
    if (index < 0) return;
    hide(SelectUI[index], Buttons[index]);
    show(ImageSelectUI[index], ImageButtons[index]);
}

void NCommon::ResetUIButtons(bool active) {
    for (const auto* list : {&SelectUI, &Buttons}) active ? show(*list) : hide(*list);
    for (const auto* list : {&ImageSelectUI, &ImageButtons}) active ? hide(*list) : show(*list);
}

int NCommon::ChangePhaseNum() {
    if (Lightindex < 6) return int(eSubscene::Phase_SubMenu);
    IsAllFind = true;
    return int(eSubscene::Phase_Ending);
}

void NCommon::CameraSetting(Vec3 Pos, float fRotX, float fRotY) {
    CameraObject->setPosition(Pos);
    CameraObject->setLocalEuler({0, fRotY, 0});
    Camera->setLocalEuler({fRotX, 0, 0});
}

void NPhase::Initialize(Ref<PhasedScene> scene) {
    PhaseOf<VrPhase, e162001053_EnergyCollectionVR>::Initialize(scene);
    SubsceneType = eSubscene(scene->_phases.indexOf(Ref<Phase>(this)));
}

Ref<NCommon> NPhase::Common() const { return Scene->Common; }

void NPhase::InitChecks(int count) {
    Checks.clear();
    for (int slot = 0; slot < count; ++slot) Checks.add(false);
}

void NPhase::FindObject(Ref<Node> go) { Common()->OnFoundObject(go, Checks); }

void NPhase::PlaceMainMenu() {
    // Degrees under the rest, and metres from the eyes: a little farther than the framework's, so that the menu's
    // three rows lie whole within one eye, and near enough for their words to read on a small tablet. The flat screen
    // has the framework's row along its lower edge.
    if (!Stereo::isActive()) return;
    const float away = 2.3f;
    // The rig's size at the feet: the flat screen's way, touched just before the viewer's as the question went, left
    // the menu at the size that it gives it along the screen's lower edge.
    const float size = 0.002f;
    const Ref<Node> menu = Scene->MainMenu;
    menu->setLocalScale(Vec3::one * size);
    if (const Ref<GridLayout> grid = menu->get<GridLayout>()) {
        int buttons = 0;
        for (const Ref<Node>& child : menu->children()) buttons += child->active() && child->get<Button>();
        const int columns = 3, rows = (buttons + columns - 1) / columns;
        const Vec2 cell = grid->cellSize(), gap = grid->spacing();
        const Vec2 size(columns * (cell.x + gap.x) - gap.x, rows * (cell.y + gap.y) - gap.y);
        grid->setColumns(columns);
        UiRect& rect = UiRect::of(*menu);
        // As the template does: the first row's top stays where a single row's would.
        rect.setPivot({0.5f, 1 - 40 / size.y});
        rect.setSize(size);
    }
    const Ref<NCommon> common = Common();
    // Under a bowed view as far below as under a level one, but never above that: a head raised as the phase starts
    // would lift the menu into the figures ahead, where a look at one chose a button behind it too. Nor deeper than
    // under the boards at their deepest: under a head bowed to the feet it lay behind them, its lower rows out of
    // reach of any look down.
    const float tilt = std::clamp(bowOf(*common->Camera), 0.0f, deepestBoards);
    menu->setEuler({tilt + menuUnderBoards, common->CameraObject->euler().y, 0});
    menu->setPosition(common->Camera->position() + menu->forward() * away);
}

Task<> NPhase_MainMenu::Activate() {
    co_await VrPhase::Activate();
    Scene->PlayNarrationSound(folder + "01_00");
    Common()->CameraSetting({0, 1, 0}, 19.5f, -1);
    PlaceMainMenu();
    hide(Common()->World, Common()->PickingObjects);
    Common()->AllOffObjectCol();
}

Task<> NPhase_MainMenu::Deactivate() {
    co_await VrPhase::Deactivate();
    show(Common()->World, Common()->PickingObjects);
}

Task<> NPhase_SubMenu::Activate() {
    co_await VrPhase::Activate();
    const auto common = Common();
    common->SelectedUI();
    placeBoards(*MessageBoxTM);
    PlaceMainMenu();
    common->Robot->hide();
    if (!common->OneTime) {
        Scene->PlayNarrationSound(folder + "01_03");
        common->OneTime = true;
    }
    if (common->IsAllFind) {
        common->ResetUIButtons(true);
        common->IsAllFind = false;
    }
}

Task<> NPhase_SubMenu::UpdateAsync() { co_await Scene->WaitForSeconds(0); }

Task<> NPhase_Framing::Activate() {
    co_await VrPhase::Activate();
    const auto common = Common();
    if (isEnding()) common->ResetUIButtons(false);
    common->CameraSetting({-1.5f, 1.5f, -1.5f}, 26.5f, 44);
    // The view over the town stays as wide as on a 16:9 screen on a narrower one, as a 4:3 tablet; a name that would
    // stand cut at the edge, as in an eye of the viewer, goes until the pupil turns to its thing.
    common->Camera->get<vq::Camera>()->keepsWidth = true;
    for (const auto& tag : common->PickingObjects->getAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        tag->captionWholeInView = true;
    searchPlaces_.clear();
    for (int i = 0; i < Tags.size(); ++i) {
        searchPlaces_.add({Tags[i]->captionOffset, Tags[i]->captionScale});
        if (i < TagOffsets.size()) Tags[i]->captionOffset = TagOffsets[i];
        if (i < TagScales.size()) Tags[i]->captionScale = TagScales[i];
    }
    PlaceMainMenu();
    if (isEnding()) {
        hide(common->Robot, ExitBox);
    } else {
        show(common->World, common->PickingObjects);
    }
}

Task<> NPhase_Framing::UpdateAsync() {
    co_await Scene->WaitForSeconds(lengthOf(playableDirector));
    if (isEnding())
        ExitBox->show();
    else
        co_await Scene->ChangePhase(int(eSubscene::Phase_SubMenu), false, true);
}

Task<> NPhase_Framing::Deactivate() {
    co_await VrPhase::Deactivate();
    for (int i = 0; i < searchPlaces_.size(); ++i) {
        Tags[i]->captionOffset = searchPlaces_[i].offset;
        Tags[i]->captionScale = searchPlaces_[i].scale;
    }
    searchPlaces_.clear();
    const auto common = Common();
    common->Camera->get<vq::Camera>()->keepsWidth = false;
    for (const auto& tag : common->PickingObjects->getAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        tag->captionWholeInView = false;
    common->ResetCamera();
}

void NEnergyPhase::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    InitChecks(searchOf(SubsceneType).slots);
}

void NEnergyPhase::Reset() {
    for (auto& slot : Checks) slot = false;
}

Task<> NEnergyPhase::Activate() {
    co_await VrPhase::Activate();
    const auto common = Common();
    common->Robot->show();
    if (isOutdoors()) common->CameraSetting({-2.86f, 1.0f, -1.77f}, 8.2f, -7.7f);
    PlaceMainMenu();
    common->Setting_MessageBox(SubsceneType);
    if (isChemical()) common->HmkAni->setTrigger("MoveHmk");
    if (isDevices()) {
        for (int each = 0; each < ActiveObject.size(); ++each) {
            ActiveObject[each]->show();
            Girl[each]->hide();
        }
        Boy->hide();
    }
    if (isOutdoors()) {
        Hmk->setLocalEuler({0, 33, 0});
        hide(StandBoy, PointLight[0]);
        show(RunBoy, PointLight[1]);
    }
    Scene->PlayNarrationSound(folder + searchOf(SubsceneType).introduction[0]);
    common->ChangeRobotState("Chat");
    if (isDevices()) Music_Note->show();
    Scene->ButtonPhaseSelected[number()]->show();
}

Task<> NEnergyPhase::UpdateAsync() {
    const auto common = Common();
    const Search& search = searchOf(SubsceneType);
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    for (int more = 1; more < search.introduction.size(); ++more) {
        Scene->PlayNarrationSound(folder + search.introduction[more]);
        co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    }
    common->ChangeRobotState("Idle");
    common->OnObjectCol(SubsceneType);
    common->MessageBox[number() - 1]->hide();

    while (Checks.any([](bool found) { return !found; })) co_await Scene->WaitForSeconds(0);
    _Success = true;
    common->AllOffObjectCol();
    common->OnLight();
    while (JSoundManager::Instance->IsPlayNarration()) co_await Scene->WaitForSeconds(0);
    Scene->PlayNarrationSound(folder + search.closing);
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    co_await Scene->ChangePhase(common->ChangePhaseNum(), false, true);
}

Task<> NEnergyPhase::Deactivate() {
    co_await VrPhase::Deactivate();
    const auto common = Common();
    if (!_Success) {
        Reset();
        common->AllOffObjectCol();  // a search left early leaves nothing to gaze at in the menus
    }
    if (isChemical()) common->HmkAni->setTrigger("IdleHmk");
    if (isDevices()) {
        for (int each = 0; each < ActiveObject.size(); ++each) {
            ActiveObject[each]->hide();
            Girl[each]->show();
        }
        Boy->show();
    }
    if (isOutdoors()) common->ResetCamera();
    common->All_Find_Object(_Success, SubsceneType);
    common->ResetMessageBox();
    if (isDevices()) Music_Note->hide();
    if (isOutdoors()) {
        show(StandBoy, PointLight[0]);
        hide(RunBoy, PointLight[1]);
        Hmk->setLocalEuler({0, -22.26f, 0});
    }
    Scene->ButtonPhaseSelected[number()]->hide();
}

Task<> e162001053_EnergyCollectionVR::ChangePhase(int phase, bool, bool fadeInOut) {
    stopAllRoutines();
    const int prev = _learningPhase;
    const int change = beginLeaving();
    if (prev >= 0) {
        if (fadeInOut) co_await PelzoRoot::Instance->FadeOutAsync(1);
        if (superseded(change)) co_return;
        co_await _phases[prev]->Deactivate();
        if (superseded(change)) co_return;
    }
    enter(phase);
    if (phase < 0) co_return;
    co_await _phases[phase]->Activate();
    if (fadeInOut) co_await PelzoRoot::Instance->FadeInAsync(1);
    if (superseded(change)) co_return;
    co_await _phases[phase]->UpdateAsync();
}

void e162001053_EnergyCollectionVR::OnEvent_3DPicking(Ref<Node> go) {
    if (_learningPhase < 0) return;
    // The village stands behind the start image and the question of how to view; nothing in it is judged until that
    // is answered.
    if (PelzoBase::StartScene && HmdSelectionWindow && HmdSelectionWindow->HmdMode == eHmdMode::None) return;
    // Nor while the lesson goes on from that answer to its menu, the village still in view: only a search judges.
    const Ref<NEnergyPhase> search = _phases[_learningPhase].as<NEnergyPhase>();
    if (search) search->FindObject(go);
}

void e162001053_EnergyCollectionVR::OnObjectCol(int Index) {
    if (Index >= 0 && Index <= 5) Common->OnObjectCol(eSubscene(Index + 2));
}

void e162001053_EnergyCollectionVR::EndAndAllFind() {
    if (Common->IsAllFind) Reset();
}

}  // namespace vq::app::e162001053
