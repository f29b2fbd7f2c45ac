/*
 * Runs a lesson scene on inherited face traits and blood types as a state machine: intro, card
 * recognition, the man's traits, the woman's traits, then a baby drawn by chance. A toggle of the
 * select panel writes the chosen genotype to the top panel's text, the shown face and the stored
 * parent value. When the woman's step is finished with Next, CalcValue turns those texts into
 * percentages, and the baby state draws against them and fills the result panels. A table of
 * member pointers, traitRules, lets one set of functions serve the four face traits. Genotypes,
 * percentages and first-visit flags are shared through m232001082_Models, and m232001082_Logic has
 * to attach the canvas and the models before its state machine starts.
 */
#include "lessons/m23/m232001082/heredity.h"

#include <cctype>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace vq::app::m232001082 {

/// Helpers of the heredity scene, named so that the embryo scene's may bear the same names.
namespace hd {

using S = m232001082_ContentStates;
using Sound = grade3_kit::SoundManager;
using Bind = grade3_kit::ButtonClickSoundExtension;
using grade3_kit::FindHelper::FindFirstObjectByPath;

constexpr int bothPlayers = 3;

Ref<m232001082_Models> models() { return m232001082_Models::Instance(); }
Ref<m232001082_UI_Canvas> canvas() { return m232001082_UI_Canvas::Instance(); }
Ref<m232001082_UI_MissionPanel_Top> topPanel() { return m232001082_UI_MissionPanel_Top::Instance(); }
Ref<m232001082_UI_SelectPanel> selectPanel() { return m232001082_UI_SelectPanel::Instance(); }
// The machine is made in m232001082_Logic::start; state and changeState go through it without a
// null check, so they must not be called earlier.
Shared<HeredityMachine> machine() { return m232001082_Logic::Instance()->StateMachine(); }
S state() { return machine()->CurrentState(); }
void changeState(S next) { machine()->ChangeState(next); }

bool contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }

void setShown(const Ref<Node>& node, bool shown) {
    // A missing node is passed over, which lets callers pass the result of a lookup straight in.
    // The template below does the same for a component by way of its node.
    if (node) node->setActive(shown);
}
template <class T>
void setShown(const Ref<T>& component, bool shown) {
    if (component) component->node().setActive(shown);
}

Ref<Node> part(const Ref<Node>& parent, StringView path) { return grade3_kit::FindHelper::FindPart(parent, path); }

Ref<Button> buttonAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> at = part(parent, path);
    return at ? at->get<Button>() : Ref<Button>();
}

Ref<Text> textAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> at = part(parent, path);
    // Inactive children are included because labels are looked up while their group may still be
    // hidden.
    return at ? at->getInChildren<Text>(Inactive::Include) : Ref<Text>();
}

/// Makes `call`, with the click sound, the button's only handler.
void bindOnly(const Ref<Button>& button, Callback<> call) {
    // A missing button is skipped, so callers can hand over the result of buttonAt unchecked.
    if (!button) return;
    // Panels bind again each time they open. Without this clear the handlers would pile up, and
    // one click would run the same action several times.
    button->onClick.clear();
    Bind::AddListenerAndClickSound(button->onClick, std::move(call));
}

// Gives the component that m232001082_Models::wake puts on the "Active" child of a face, or an
// empty reference when the model, the child or the component is missing.
Ref<m232001082_ActiveModel> activeOf(const Ref<Node>& model) {
    const Ref<Node> active = model ? model->find("Active") : Ref<Node>();
    return active ? active->get<m232001082_ActiveModel>() : Ref<m232001082_ActiveModel>();
}

// The head and the figure go on two lines: "우성" with 75 gives "우성", a line break, then "75%".
String percentText(StringView head, int percent) { return formatText("{0}\n{1}%", head, percent); }

}  // namespace hd

// The trait table

const std::array<TraitRule, 4>& traitRules() {
    using M = m232001082_Models;
    using A = m232001082_ActiveModel;
    using P = m232001082_UI_MissionPanel_Top;
    // Rows stand in the numeric order of MODELTYPE, because traitRule uses the enum value as the
    // index; moving a row alone would hand out another trait's members. Fields are filled by
    // position, so a new field needs a value at the same place in the four rows. The two groups of
    // three texts follow the row number worked out in fillPanel. The other strings are names or
    // path parts of scene nodes and must match the scene.
    static const std::array<TraitRule, 4> rules = {{
        {MODELTYPE::Hairline,
         "Hairline",
         'H',
         "ArrowMark_Hair",
         &M::f_hair,
         &M::m_hair,
         &M::hairPercent,
         &M::hairUpper,
         "UI_HairInfo",
         {"우성 형질 (HH) 발현됨", "우성 형질 (HH 혹은 Hh) 발현됨", "우성 형질 (Hh) 발현됨"},
         {"(HH)", "(HH , Hh)", "(Hh)"},
         &A::GlowHairLine,
         &M::SetHair,
         "Group_Hairline",
         "Txt_HairlineValue",
         &P::Txt_HairlineValue_Man,
         &P::Txt_HairlineValue_Woman,
         "Img_01_Hairline"},
        {MODELTYPE::Dimple,
         "Dimple",
         'D',
         "ArrowMark_Dimple",
         &M::f_dimple,
         &M::m_dimple,
         &M::dimplePercent,
         &M::dimpleUpper,
         "UI_DimpleInfo",
         {"우성 형질 (DD) 발현됨", "우성 형질 (DD 혹은 Dd) 발현됨", "우성 형질 (Dd) 발현됨"},
         {"(DD)", "(DD , Dd)", "(Dd)"},
         &A::GlowDimple,
         &M::SetDimple,
         "Group_Dimple",
         "Txt_DimpleValue",
         &P::Txt_DimpleValue_Man,
         &P::Txt_DimpleValue_Woman,
         "Img_04_Dimple"},
        {MODELTYPE::DoubleEyelid,
         "DoubleEyelid",
         'E',
         "ArrowMark_Eyelid",
         &M::f_doubleEyelid,
         &M::m_doubleEyelid,
         &M::doubleEyelidPercent,
         &M::doubleEyelidUpper,
         "UI_DoubleEyelidInfo",
         {"우성 형질 (EE) 발현됨", "우성 형질 (EE 혹은 Ee) 발현됨", "우성 형질 (Ee) 발현됨"},
         {"(EE)", "(EE , Ee)", "(Ee)"},
         &A::GlowDoubleEyelid,
         &M::SetDoubleEyelid,
         "Group_Eyelid",
         "Txt_EyelidValue",
         &P::Txt_EyelidValue_Man,
         &P::Txt_EyelidValue_Woman,
         "Img_02_Eyelid"},
        {MODELTYPE::Earball,
         "Earball",
         'L',
         "ArrowMark_Earball",
         &M::f_earBall,
         &M::m_earBall,
         &M::earBallPercent,
         &M::earBallUpper,
         "UI_EarballInfo",
         {"우성 형질 (LL) 발현됨", "우성 형질 (LL 혹은 Ll) 발현됨", "우성 형질 (Ll) 발현됨"},
         {"(LL)", "(LL , Ll) ", "(Ll)"},
         &A::GlowEarball,
         &M::SetEarball,
         "Group_Earlobe",
         "Txt_EarlobeValue",
         &P::Txt_EarlobeValue_Man,
         &P::Txt_EarlobeValue_Woman,
         "Img_03_Earlobe"},
    }};
    return rules;
}

// Valid for the four face traits. Blood has no row and there is no range check, so callers must
// sort out Blood first, as ChangeValue does.
const TraitRule& traitRule(MODELTYPE type) { return traitRules()[static_cast<int>(type)]; }

// Pairs each of the man's two letters with each of the woman's and adds 25 for a pairing with at
// least one capital. "Hh" with "Hh" pairs as HH, Hh, hH and hh, so three of four count and the
// result is 75. "Hh" with "hh" gives 50, "HH" with "hh" gives 100, and "hh" with "hh" gives 0.
int FaceConstant::GetFace(const String& man, const String& woman) {
    const auto capital = [](const String& text, size_t at) {
        // A position past the end counts as not capital, so short or empty text is accepted. The
        // cast is needed because std::isupper is undefined for negative char values, which bytes
        // of non-ASCII text can be.
        return at < text.size() && std::isupper(static_cast<unsigned char>(text[at]));
    };
    int sum = 0;
    for (size_t i = 0; i < 2; ++i) {
        for (size_t j = 0; j < 2; ++j) {
            if (capital(man, i) || capital(woman, j)) sum += 25;
        }
    }
    return sum;
}

// Works out the child's blood type shares for each unordered pair of the six genotypes, 21 pairs
// in all, since the inner loop starts at the outer index. For AO with BO the letter pairs are AB,
// AO, OB and OO, so AB, A, B and O get 25 each. AA with BB puts the full 100 on AB.
BloodConstant::BloodConstant() {
    static const char* const genotypes[] = {"AA", "AO", "BB", "BO", "OO", "AB"};
    for (size_t first = 0; first < std::size(genotypes); ++first) {
        for (size_t second = first; second < std::size(genotypes); ++second) {
            Chances chances;
            for (const char father : StringView(genotypes[first])) {
                for (const char mother : StringView(genotypes[second])) {
                    const bool a = father == 'A' || mother == 'A', b = father == 'B' || mother == 'B';
                    // Both letters together must be tested first, or a child with A and B would be
                    // counted as A. A child with neither letter falls through to O. The reference
                    // selects the counter that the next line raises.
                    int& share = a && b ? chances.AB : a ? chances.A : b ? chances.B : chances.O;
                    share += 25;
                }
            }
            bloodList.push_back({{genotypes[first], genotypes[second]}, chances});
        }
    }
}

// The list holds a pair in one order, so a second pass looks for it with the parents swapped: man
// "BO" and woman "AO" are found as AO with BO. The genotype's own letter order is not swapped, so
// "OA" is not recognised and gives nullopt, as does empty text.
std::optional<BloodConstant::Chances> BloodConstant::GetBlood(const String& man, const String& woman) const {
    for (const auto& [pair, chances] : bloodList) {
        if (pair.first == man && pair.second == woman) return chances;
    }
    for (const auto& [pair, chances] : bloodList) {
        if (pair.first == woman && pair.second == man) return chances;
    }
    return std::nullopt;
}

// The logic object and the card

void m232001082_Logic::wake() {
    ImageTargets = hd::FindFirstObjectByPath("ImageTargets");
    // The canvas and models components are attached in wake so that they are there when start
    // creates the machine at INTRO, whose Enter already reads the canvas. A node that isn't found
    // is passed over.
    if (const Ref<Node> ui = hd::FindFirstObjectByPath("UI_Canvas")) ui->getOrAdd<m232001082_UI_Canvas>();
    if (const Ref<Node> model = hd::FindFirstObjectByPath("Models")) model->getOrAdd<m232001082_Models>();
}

void m232001082_Logic::start() { stateMachine = HeredityMachine::create(hd::S::INTRO); }

void m232001082_setup::start() {
    // The tracking controller is expected on the parent node. Without it controller stays empty
    // and update returns at once.
    if (const Ref<Node> parent = node().parent()) controller = parent->get<PictureTargetController>();
}

// Polls the controller until the card is tracked, then starts the mission once. The found flag
// latches, so losing the card and finding it again does not send the learner back to the first
// step.
void m232001082_setup::update() {
    if (found || !controller || !controller->tracked) return;
    found = true;
    // Set before the state change, because MISSION_01_1 reads this flag while entering to choose
    // between the face panels and the blood panels.
    hd::models()->isTrackMission_01 = true;
    hd::changeState(hd::S::MISSION_01_1);
}

// Redraws a two-point line from this node to Loc1 on each update, so the line follows both ends as
// the model turns or scales. The points are world positions, hence worldSpace; without Loc1 or a
// LineRenderer nothing is drawn.
void m232001082_Line1::update() {
    const Ref<LineRenderer> line = node().get<LineRenderer>();
    if (!line || !Loc1) return;
    line->worldSpace = true;
    line->setPointCount(2);
    line->setPoint(0, node().position());
    line->setPoint(1, Loc1->position());
}

// The trait model

void m232001082_Models::wake() {
    faceModels.clear();
    if (const Ref<Node> face = node().find("Face")) faceModels = face->children();
    for (const Ref<Node>& model : faceModels) {
        // The baby's panels lie over most of the screen, so fingers that start on them turn it too.
        const bool overUi = model->name() != FACEMODEL::BABY;
        model->getOrAdd<state_lesson::TovinDragRotate>()->Use.ignoreStartedOverUi = overUi;
        model->getOrAdd<state_lesson::TovinPinchScaleLimit>()->Use.ignoreStartedOverUi = overUi;
        // The component goes on the "Active" child, not on the model itself, since that is where
        // hd::activeOf looks for it.
        if (const Ref<Node> active = model->find("Active")) active->getOrAdd<m232001082_ActiveModel>();
    }
}

// Keeps the shown model's scale between 0.8 and 1.95. Only x is tested, but the three axes are set
// together, which keeps the scaling uniform: an x of 2.1 becomes 1.95 on x, y and z.
void m232001082_Models::update() {
    if (!activeModel) return;
    if (activeModel->localScale().x < 0.8f) activeModel->setLocalScale(Vec3(0.8f, 0.8f, 0.8f));
    if (activeModel->localScale().x > 1.95f) activeModel->setLocalScale(Vec3(1.95f, 1.95f, 1.95f));
}

// Shows the face with the given name and hides the others. An empty name hides them all, and a
// name that matches nothing does too; in both cases activeModel keeps the last face shown, so
// Getm232001082_ActiveModelName still reports that one.
bool m232001082_Models::showModel(const String& name) {
    bool matched = false;
    for (const Ref<Node>& model : faceModels) {
        if (!name.empty() && model->name() == name) {
            activeModel = model;
            model->show();
            matched = true;
        } else {
            model->hide();
        }
    }
    // True only for the baby in the face mission, which is what tells the callers to draw traits.
    // The parents are merely shown, as their traits come from the toggles.
    return matched && name == FACEMODEL::BABY && isTrackMission_01;
}

// Draws one trait for the baby: the dominant variant if the random number is below the trait's
// percentage, else the recessive one. With 75, a draw of 40 is dominant and one of 80 recessive;
// with 0 no draw can be dominant. The outcome is kept in the trait's upper flag, which fillPanel
// reads later. It works on activeModel, so showModel has to run first.
void m232001082_Models::draw(const TraitRule& trait) {
    const int x = Random::range(0, 100);
    const bool dominant = x < this->*trait.percent;
    Change(trait.type, dominant ? trait.dominant() : trait.recessive());
    this->*trait.upper = dominant;
}

void m232001082_Models::Setm232001082_ActiveModel(const String& name) {
    if (!showModel(name)) return;
    // Seeded once before the loop, so the four traits use successive numbers. Seeding inside the
    // loop could give them the same number within one millisecond.
    Random::seed(DateTime::now().millisecond);
    for (const TraitRule& trait : traitRules()) draw(trait);
}

// Draws a single trait again and leaves the other three as they were, faces and flags alike.
void m232001082_Models::drawAgain(const String& name, MODELTYPE type) {
    if (!showModel(name)) return;
    Random::seed(DateTime::now().millisecond);
    draw(traitRule(type));
}

// These four setters share one signature so that the trait table can point at them; the refresh
// button in fillPanel calls its own trait's through that pointer.
void m232001082_Models::SetHair(const String& name) { drawAgain(name, MODELTYPE::Hairline); }
void m232001082_Models::SetDimple(const String& name) { drawAgain(name, MODELTYPE::Dimple); }
void m232001082_Models::SetDoubleEyelid(const String& name) { drawAgain(name, MODELTYPE::DoubleEyelid); }
void m232001082_Models::SetEarball(const String& name) { drawAgain(name, MODELTYPE::Earball); }

// Changes the look of the face shown last, and does nothing if that face has no "Active"
// component. Blood has no visible variant on the face, so its case is empty.
void m232001082_Models::Change(MODELTYPE type, const String& genotype) {
    const Ref<m232001082_ActiveModel> active = hd::activeOf(activeModel);
    if (!active) return;
    switch (type) {
        case MODELTYPE::Hairline: active->ChangeHairline(genotype); break;
        case MODELTYPE::Dimple: active->ChangeDimple(genotype); break;
        case MODELTYPE::DoubleEyelid: active->ChangeDoubleEyelid(genotype); break;
        case MODELTYPE::Earball: active->ChangeEarball(genotype); break;
        case MODELTYPE::Blood: break;
    }
}

void m232001082_Models::ChangeHairline(const String& genotype) { Change(MODELTYPE::Hairline, genotype); }
void m232001082_Models::ChangeDimple(const String& genotype) { Change(MODELTYPE::Dimple, genotype); }
void m232001082_Models::ChangeDoubleEyelid(const String& genotype) { Change(MODELTYPE::DoubleEyelid, genotype); }
void m232001082_Models::ChangeEarball(const String& genotype) { Change(MODELTYPE::Earball, genotype); }

String m232001082_Models::Getm232001082_ActiveModelName() const { return activeModel ? activeModel->name() : ""; }

// Runs on the first visit to MISSION_01_1. CalcValue fills the figures once both parents have been
// chosen.
void m232001082_Models::InitValue() {
    hairPercent = dimplePercent = doubleEyelidPercent = earBallPercent = 0;
    APercent = BPercent = OPercent = ABPercent = 0;
}

// First visit to a parent: the face starts with the dominant variants in the face mission. The
// stored genotypes are not touched here. The toggles follow later, when the coroutine finds the
// select panel open.
void m232001082_Models::ModelInIt() {
    if (isTrackMission_01) {
        for (const TraitRule& trait : traitRules()) Change(trait.type, trait.dominant());
    }
    run(Co_ModelInit());
}

// Later visit to a parent: puts the stored genotypes back on the face, taking the father or mother
// member by the name of the shown model. Call it after that model has been made active, or the
// other parent's values would be used.
void m232001082_Models::SecondModelInit() {
    const String name = Getm232001082_ActiveModelName();
    if (name == FACEMODEL::MAN || name == FACEMODEL::WOMAN) {
        const bool man = name == FACEMODEL::MAN;
        for (const TraitRule& trait : traitRules()) Change(trait.type, this->*(man ? trait.father : trait.mother));
    }
    run(Co_ModelInit());
}

void m232001082_Models::DisableFaceModels() {
    for (const Ref<Node>& model : faceModels) model->hide();
}

Routine m232001082_Models::Co_ModelInit() {
    while (!m232001082_UI_SelectPanel::find()) co_await nextFrame();
    // The panel may stay hidden until the parent's narration has ended, so the toggles wait for it
    // to become active. It is looked up afresh on each check, since find can still come back
    // empty.
    co_await until([] {
        const Ref<m232001082_UI_SelectPanel> panel = m232001082_UI_SelectPanel::find();
        return panel && panel->node().active();
    });
    if (isTrackMission_01) {
        hd::selectPanel()->InitToggles();
    } else {
        hd::selectPanel()->InitBloodToggle();
    }
}

// Collects the variants of each trait, which are the children of the group node and are told apart
// by their names, the genotypes. A group that is missing leaves an empty list, and show then
// changes nothing.
void m232001082_ActiveModel::wake() {
    const auto variants = [this](StringView group) {
        const Ref<Node> at = node().find(group);
        return at ? at->children() : List<Ref<Node>>();
    };
    Hairline = variants("Hairline");
    Dimple = variants("Dimple");
    DoubleEyelid = variants("DoubleEyelid");
    Earball = variants("Earball");
    HairArrow = node().find("ArrowMark_Hair");
    DimpleArrow = node().find("ArrowMark_Dimple");
    EyelidArrow = node().find("ArrowMark_Eyelid");
    EarballArrow = node().find("ArrowMark_Earball");
}

// Turns on the variant named like the genotype and turns off the rest. A mixed genotype looks like
// the dominant one, so for "Hh" the variant "HH" is shown as well as any variant named "Hh"
// itself.
void m232001082_ActiveModel::show(MODELTYPE type, const List<Ref<Node>>& variants, const String& genotype) {
    const TraitRule& trait = traitRule(type);
    const bool mixed = genotype == trait.mixed();
    for (const Ref<Node>& variant : variants) {
        variant->setActive(variant->name() == genotype || (mixed && variant->name() == trait.dominant()));
    }
}

void m232001082_ActiveModel::glow(const Ref<Node>& arrow) {
    if (!arrow) return;
    if (const Ref<m232001082_coloranim> flash = arrow->get<m232001082_coloranim>()) flash->Play();
}

// Starts invisible: a clear colour on the sprite or mesh, and the mesh switched off. It also
// resets the flags and finds the renderers, so a Play called before this would be lost.
void m232001082_coloranim::start() {
    count = 0;
    ison = false;
    isbright = false;
    sprite = node().get<SpriteRenderer>();
    mesh = node().get<MeshRenderer>();
    if (sprite) sprite->color = Color(0, 0, 0, 0);
    if (mesh) {
        mesh->material()->setColor(Color(1, 1, 1, 0));
        mesh->setEnabled(false);
    }
}

// Restarts the flash from zero, also when one is still running.
void m232001082_coloranim::Play() {
    ison = true;
    if (mesh) mesh->setEnabled(true);
    count = 0;
    isbright = true;
}

void m232001082_coloranim::paint() {
    // Alpha is three times the elapsed count, so it goes from 0 to about 1 as the count goes from
    // 0 to 0.333; a count of 0.2 gives 0.6.
    const Color red(1, 0, 0, 3 * count);
    if (sprite) sprite->color = red;
    if (mesh) mesh->material()->setColor(red);
}

// Runs one flash: the count rises to 0.333 seconds, then falls back to zero, so the fade in and
// out takes about two thirds of a second. At the end the mesh is switched off and ison is cleared,
// which stops the work until the next Play.
void m232001082_coloranim::update() {
    if (!ison) return;
    if (isbright) {
        count += Time::delta();
        paint();
        if (count >= 0.333f) isbright = false;
        return;
    }
    count -= Time::delta();
    paint();
    if (count <= 0) {
        if (mesh) mesh->setEnabled(false);
        ison = false;
    }
}

// Switches the drag and pinch components of the listed models on or off. Empty entries and models
// without these components are skipped.
void m232001082_dontrotate::setGestures(bool enabled) {
    for (const Ref<Node>& model : Models) {
        if (!model) continue;
        if (const auto turn = model->get<state_lesson::TovinDragRotate>()) turn->setEnabled(enabled);
        if (const auto pinch = model->get<state_lesson::TovinPinchScaleLimit>()) pinch->setEnabled(enabled);
    }
}

void m232001082_dontrotate::onPointerDown(PointerEvent& /*event*/) {
    logInfo("down: " + node().name());
    // While a finger is down on this node the models neither turn nor scale; lifting it switches
    // both gestures on again.
    setGestures(false);
}

void m232001082_dontrotate::onPointerUp(PointerEvent& /*event*/) { setGestures(true); }

// The trait panels

void m232001082_UI_MissionPanel_Top::wake() {
    Group_Mission_01 = node().find("Group_Mission_01");
    Group_Mission_02 = node().find("Group_Mission_02");
    for (const TraitRule& trait : traitRules()) {
        // Man and woman have the same layout under two group names, so one row serves both: the
        // hairline row leads to Group_Mission/Group_Face/Group_Hairline/Txt_HairlineValue, and the
        // woman's label lies under Group_Face_Mother instead.
        this->*trait.manText = hd::textAt(
            Group_Mission_01, formatText("Group_Mission/Group_Face/{0}/{1}", trait.topGroup, trait.topValue));
        this->*trait.womanText = hd::textAt(
            Group_Mission_01, formatText("Group_Mission/Group_Face_Mother/{0}/{1}", trait.topGroup, trait.topValue));
    }
    Txt_MyBloodTypeValue = hd::textAt(Group_Mission_02, "Group_Mission/Group_Blood/Group_My/Txt_MyBloodTypeValue");
    Txt_SpouseBloodTypeValue =
        hd::textAt(Group_Mission_02, "Group_Mission/Group_Blood/Group_Spouse/Txt_SpouseBloodTypeValue");
}

void m232001082_UI_MissionPanel_Top::ActiveMissionPanel(bool isMission01) {
    hd::setShown(Group_Mission_01, isMission01);
    hd::setShown(Group_Mission_02, !isMission01);
}

// Writes the chosen genotype into the label of the parent now shown. The model's name decides the
// side, and any name other than the man's counts as the woman. CalcValue later reads these labels
// back, so their text is the input of the calculation and not just display.
void m232001082_UI_MissionPanel_Top::ChangeValue(MODELTYPE type, const String& genotype) {
    const int index = static_cast<int>(type);
    if (index < 0 || index > static_cast<int>(MODELTYPE::Blood)) return;
    const bool man = hd::models()->Getm232001082_ActiveModelName() == FACEMODEL::MAN;
    Ref<Text> target;
    // Blood is handled apart because traitRule has no row for it and would index past the table.
    if (type == MODELTYPE::Blood) {
        target = man ? Txt_MyBloodTypeValue : Txt_SpouseBloodTypeValue;
    } else {
        const TraitRule& trait = traitRule(type);
        target = this->*(man ? trait.manText : trait.womanText);
    }
    if (target) target->setText(genotype);
}

// Turns the parents' labels into percentages: "Hh" for both gives 75 for that trait. A trait with
// an empty or missing label keeps its former figure. It must run before the baby is drawn, since
// draw compares against these figures, which is why OnNext calls it before changing state.
void m232001082_UI_MissionPanel_Top::CalcValue() {
    const auto model = hd::models();
    for (const MODELTYPE type : {MODELTYPE::Hairline, MODELTYPE::DoubleEyelid, MODELTYPE::Dimple, MODELTYPE::Earball}) {
        const TraitRule& trait = traitRule(type);
        const Ref<Text> man = this->*trait.manText, woman = this->*trait.womanText;
        if (man && woman && !man->text().empty() && !woman->text().empty()) {
            (*model).*trait.percent = FaceConstant::GetFace(man->text(), woman->text());
        }
    }
    if (Txt_MyBloodTypeValue && Txt_SpouseBloodTypeValue && !Txt_MyBloodTypeValue->text().empty() &&
        !Txt_SpouseBloodTypeValue->text().empty()) {
        // A pair that isn't among the known genotypes gives no result, and the four blood figures
        // then stay as they were.
        if (const auto chances =
                BloodConstant().GetBlood(Txt_MyBloodTypeValue->text(), Txt_SpouseBloodTypeValue->text())) {
            model->APercent = chances->A;
            model->BPercent = chances->B;
            model->OPercent = chances->O;
            model->ABPercent = chances->AB;
        }
    }
}

void m232001082_UI_SelectPanel::wake() {
    Group_Mission_01 = node().find("Group_Mission_01");
    Group_Mission_02 = node().find("Group_Mission_02");
}

// Runs when the panel is shown in the face mission: finds both buttons and binds Next. Prev is
// left to the state, which hides it for the man and binds it for the woman.
void m232001082_UI_SelectPanel::onEnable() {
    if (!hd::models()->isTrackMission_01) return;
    Btn_Next = hd::buttonAt(Group_Mission_01, "Btn_Next");
    Btn_Prev = hd::buttonAt(Group_Mission_01, "Btn_Prev");
    hd::bindOnly(Btn_Next, {this, &m232001082_UI_SelectPanel::OnNext});
}

void m232001082_UI_SelectPanel::ActiveMissionPanel(bool isMission01) {
    hd::setShown(Group_Mission_01, isMission01);
    hd::setShown(Group_Mission_02, !isMission01);
    // Drops the reference only; the handler bound in onEnable stays on the button. Btn_Prev has to
    // be kept, because the state's panelStep uses it right after this call.
    Btn_Next = {};
}

// One button serves both parents, so the shown model decides where it leads: from the man to the
// woman, and from the woman to the baby. With any other model the click changes nothing.
void m232001082_UI_SelectPanel::OnNext() {
    const String shown = hd::models()->Getm232001082_ActiveModelName();
    if (shown == FACEMODEL::MAN) {
        hd::changeState(hd::S::MISSION_01_2);
    } else if (shown == FACEMODEL::WOMAN) {
        hd::topPanel()->CalcValue();
        hd::changeState(hd::S::MISSION_01_3);
    }
}

void m232001082_UI_SelectPanel::InitToggles() {
    for (const MODELTYPE type : {MODELTYPE::Hairline, MODELTYPE::DoubleEyelid, MODELTYPE::Earball, MODELTYPE::Dimple}) {
        InitToggle(type);
    }
}

// Prepares the toggles of one trait for the parent now shown: drops old handlers, marks the stored
// genotype, then adds the handler that records a new choice. It runs again for each parent, as
// both use the same toggles.
void m232001082_UI_SelectPanel::InitToggle(MODELTYPE type) {
    const Ref<Node> group = hd::part(Group_Mission_01, formatText("Group_{0}", traitRule(type).name));
    if (!group) return;
    const String shown = hd::models()->Getm232001082_ActiveModelName();
    const bool man = shown == FACEMODEL::MAN, parent = man || shown == FACEMODEL::WOMAN;
    for (const Ref<Toggle>& toggle : group->getAllInChildren<Toggle>()) {
        const Ref<Text> label = hd::textAt(toggle->node(), "Background/Label");
        String genotype = label ? label->text() : String();
        // The order matters: clear, then set, then listen. With the old handler still in place,
        // setIsOn could write the previous state's choice, and with the new one added first,
        // restoring a toggle could count as a choice.
        toggle->onValueChanged.clear();
        if (parent) {
            const auto model = hd::models();
            bool stored = false;
            // The toggle's name is compared with the stored values of the four traits. Their
            // letters differ, so "Dd" can match only the dimple value and the wider loop does no
            // harm.
            for (const TraitRule& trait : traitRules()) {
                stored = stored || toggle->node().name() == (*model).*(man ? trait.father : trait.mother);
            }
            toggle->setIsOn(stored);
            // For the stored toggle the node name replaces the label text as the value passed on;
            // the others pass on their label.
            if (stored) genotype = toggle->node().name();
        }
        // A choice goes to three places that have to agree: the top panel's label, which CalcValue
        // reads; the face on show; and the parent's stored genotype, which SecondModelInit and
        // fillPanel read. Type and genotype are captured by value, since the handler outlives this
        // loop.
        hd::Bind::AddListenerAndClickSound(toggle->onValueChanged, {this, [type, genotype](bool on) {
                                                                        // The event also comes when a toggle is switched
                                                                        // off, and that must not overwrite the choice just
                                                                        // made by another one.
                                                                        if (!on) return;
                                                                        hd::topPanel()->ChangeValue(type, genotype);
                                                                        const auto model = hd::models();
                                                                        model->Change(type, genotype);
                                                                        const String who =
                                                                            model->Getm232001082_ActiveModelName();
                                                                        const TraitRule& trait = traitRule(type);
                                                                        if (who == FACEMODEL::MAN) {
                                                                            (*model).*trait.father = genotype;
                                                                        } else if (who == FACEMODEL::WOMAN) {
                                                                            (*model).*trait.mother = genotype;
                                                                        }
                                                                    }});
    }
}

// Blood choices go no further than the top panel's label. There is no face variant and no stored
// genotype for them, so CalcValue works from the labels alone.
void m232001082_UI_SelectPanel::InitBloodToggle() {
    if (!Group_Mission_02) return;
    bool first = true;
    for (const Ref<Toggle>& toggle : Group_Mission_02->getAllInChildren<Toggle>()) {
        const Ref<Text> label = hd::textAt(toggle->node(), "Background/Label");
        const String genotype = label ? label->text() : String();
        if (first) toggle->setIsOn(true);
        first = false;
        hd::Bind::AddListenerAndClickSound(toggle->onValueChanged, {this, [genotype](bool on) {
                                                                        if (on)
                                                                            hd::topPanel()->ChangeValue(
                                                                                MODELTYPE::Blood, genotype);
                                                                    }});
    }
}

// The screen panels

void m232001082_UI_Canvas::wake() {
    UI_Title = node().find("UI_Title");
    UI_NotificationPanel = node().find("UI_NotificationPanel");
    // Adds a component to a named child if it isn't there yet. The pointer argument serves only to
    // pass the type T to the lambda; it is null and is not read.
    const auto ensure = [this]<class T>(StringView name, T*) {
        if (const Ref<Node> child = node().find(name)) child->getOrAdd<T>();
    };
    ensure("UI_NotificationPanel_02", static_cast<m232001082_UI_NotificationPanel_02*>(nullptr));
    ensure("UI_MissionPanel_Top", static_cast<m232001082_UI_MissionPanel_Top*>(nullptr));
    ensure("UI_SelectPanel", static_cast<m232001082_UI_SelectPanel*>(nullptr));
    ensure("UI_CheckPanel", static_cast<m232001082_UI_CheckPanel*>(nullptr));
    ensure("UI_DetailDescriptions", static_cast<m232001082_UI_DetailDescriptions*>(nullptr));
    ensure("UI_PrincipleView", static_cast<m232001082_UI_PrincipleView*>(nullptr));
    NEWUI = node().find("NEWUI");
    Btn_ScreenCapture = node().find("Btn_ScreenCapture");
    Btn_Close = node().find("Btn_Close");
    Btn_Previous = node().find("Btn_Previous");
    // Looked up inside NEWUI, so NEWUI has to be found first.
    Btn_FindMore = hd::part(NEWUI, "UI_Desc/Btn_FindMore");
    UI_MoreInformations = node().find("UI_MoreInformations");
    if (const Ref<Button> close = Btn_Close ? Btn_Close->get<Button>() : Ref<Button>()) {
        hd::Bind::AddListenerAndClickSound(close->onClick, {this, &m232001082_UI_Canvas::OnClose});
    }
    if (const Ref<Button> back = Btn_Previous ? Btn_Previous->get<Button>() : Ref<Button>()) {
        hd::Bind::AddListenerAndClickSound(back->onClick, {this, [] { GoBack(); }});
    }
}

// Opens the exit question and binds its two buttons anew. The close button can be pressed many
// times, so bindOnly is used to keep a single handler on each.
void m232001082_UI_Canvas::OnClose() {
    const Ref<Node> exitPanel = node().find("UI_ExitPanel");
    if (!exitPanel) return;
    exitPanel->show();
    hd::bindOnly(hd::buttonAt(exitPanel, "Img_BG/Btn_Yes"), {this, &m232001082_UI_Canvas::OnExit});
    hd::bindOnly(hd::buttonAt(exitPanel, "Img_BG/Btn_No"), {this, [exitPanel] { hd::setShown(exitPanel, false); }});
}

void m232001082_UI_Canvas::OnExit() { grade3_kit::exitByMarkersNow(); }

void m232001082_UI_Canvas::GoBack() {
    // The order of the two tests matters. If MISSION_01_3 were tested first and the change took
    // effect at once, one press would lead to MISSION_01_2 and then straight on to MISSION_01_1.
    // In other states the call does nothing.
    if (hd::state() == hd::S::MISSION_01_2) {
        hd::setShown(m232001082_UI_NotificationPanel_02::Instance(), false);
        hd::changeState(hd::S::MISSION_01_1);
    }
    if (hd::state() == hd::S::MISSION_01_3) hd::changeState(hd::S::MISSION_01_2);
}

void m232001082_UI_00::onEnable() { run(coOpen()); }

void m232001082_UI_00::onDisable() { hd::Sound::Stop(hd::bothPlayers); }

Routine m232001082_UI_00::coOpen() {
    const auto ui = hd::canvas();
    hd::setShown(ui->Btn_ScreenCapture, true);
    hd::setShown(ui->Btn_Close, true);
    hd::setShown(ui->Btn_Previous, false);
    while (hd::Sound::isPlaying()) co_await nextFrame();
    // Reached once no sound is playing any more, so that the opening narration does not talk over
    // an earlier one.
    hd::setShown(panel_02, true);
    hd::Sound::Play("Sound_01");
    co_await nextFrame();
}

void m232001082_UI_NotificationPanel_02::wake() {
    Txt_MyGeneticTrait = node().find("Txt_MyGeneticTrait");
    Txt_SpouseGeneticTrait = node().find("Txt_SpouseGeneticTrait");
    Txt_MyBloodType = node().find("Txt_MyBloodType");
    Txt_SpouseBloodType = node().find("Txt_SpouseBloodType");
}

// Hides the four lines, then shows the one that fits the state and the mission. The choice is made
// when the panel is enabled, so the machine must already report the new state when enterParent
// shows it.
void m232001082_UI_NotificationPanel_02::onEnable() {
    for (const Ref<Node>& each : {Txt_MyGeneticTrait, Txt_SpouseGeneticTrait, Txt_MyBloodType, Txt_SpouseBloodType}) {
        hd::setShown(each, false);
    }
    const bool faces = hd::models()->isTrackMission_01;
    if (hd::state() == hd::S::MISSION_01_1) hd::setShown(faces ? Txt_MyGeneticTrait : Txt_MyBloodType, true);
    if (hd::state() == hd::S::MISSION_01_2) hd::setShown(faces ? Txt_SpouseGeneticTrait : Txt_SpouseBloodType, true);
}

void m232001082_UI_CheckPanel::wake() {
    Group_Mission_01 = node().find("Group_Mission_01");
    Group_Mission_02 = node().find("Group_Mission_02");
}

// Shows the group of the mission and plays its narration, holding back the confirm button until
// the narration's length has passed. If the group has no confirm button it stops after switching
// groups, without sound.
void m232001082_UI_CheckPanel::ActivePanel(bool isMission01) {
    hd::setShown(Group_Mission_01, isMission01);
    hd::setShown(Group_Mission_02, !isMission01);
    const Ref<Node> group = isMission01 ? Group_Mission_01 : Group_Mission_02;
    const String narration = isMission01 ? "Sound_04" : "Sound_07";
    const Ref<Button> confirm = hd::buttonAt(group, "Btn_Confirm");
    if (!confirm) return;
    hd::setShown(confirm, false);
    hd::Sound::Play(narration);
    // A timer left from an earlier opening is stopped first, or it could reveal the button before
    // the new narration has ended.
    if (steps) steps->Stop();
    steps = grade3_kit::TimerStream::Create(*this);
    steps->Add(hd::Sound::Length(narration), {this, [confirm](int) { hd::setShown(confirm, true); }});
    steps->Start();
    hd::bindOnly(confirm, {this, [this, confirm] {
                               // OnComplete is read at the click and not captured here, which is
                               // why MISSION_01_3::Enter can set it after calling ActivePanel. It
                               // has to be set before the button can be pressed.
                               OnComplete();
                               hd::setShown(confirm, false);
                               node().hide();
                           }});
}

void m232001082_UI_DetailDescriptions::SetMissionValue(MODELTYPE type, int percent) {
    // The panel keeps no figures of its own: the baby's trait panels show them.
    (void)type;
    (void)percent;
}

// For the four face traits only, as it goes through traitRule.
int m232001082_UI_DetailDescriptions::percentOf(MODELTYPE type) { return (*hd::models()).*traitRule(type).percent; }

// In the face mission the two buttons stay empty. In the blood mission the confirm button is
// relabelled to mean "again" and leads back to the first parent, while the other opens the
// principle view in place of this panel.
void m232001082_UI_DetailDescriptions::onEnable() {
    Btn_Confirm = {};
    Btn_Principle = {};
    if (hd::models()->isTrackMission_01) {
        for (const TraitRule& trait : traitRules()) SetMissionValue(trait.type, percentOf(trait.type));
        return;
    }
    Btn_Confirm = hd::buttonAt(Group_Mission_02, "Btn_Confirm");
    if (Btn_Confirm) {
        if (const Ref<Text> label = Btn_Confirm->node().getInChildren<Text>(Inactive::Include)) {
            label->setText("다시하기");
        }
    }
    Btn_Principle = hd::buttonAt(Group_Mission_02, "Btn_Principle");
    hd::bindOnly(Btn_Confirm, {this, [] {
                                   // Switches back to the face mission before entering the state,
                                   // which reads the flag at once.
                                   hd::models()->isTrackMission_01 = true;
                                   hd::changeState(hd::S::MISSION_01_1);
                               }});
    hd::bindOnly(Btn_Principle, {this, [this] {
                                     hd::setShown(m232001082_UI_PrincipleView::Instance(), true);
                                     node().hide();
                                 }});
}

void m232001082_UI_PrincipleView::wake() {
    Group_Mission_01 = node().find("Group_Mission_01");
    Group_Mission_02 = node().find("Group_Mission_02");
    mission_01_List.clear();
    // The order here is the page order, and a page's place in the list is its number in
    // ChangePage. It differs from the row order of the trait table. A page that is missing is left
    // out and the later ones move up.
    for (const char* page : {"Img_01_Hairline", "Img_02_Eyelid", "Img_03_Earlobe", "Img_04_Dimple"}) {
        if (const Ref<Node> at = hd::part(Group_Mission_01, page)) mission_01_List.add(at);
    }
}

// Refills every page on each opening, because the labels and percentages may have changed since
// the last one. Then it sets up paging for the face mission or the single blood page, and binds
// the confirm button that leads back to the details.
void m232001082_UI_PrincipleView::onEnable() {
    const auto ui = hd::canvas();
    hd::setShown(ui->Btn_FindMore, false);
    const auto top = hd::topPanel();
    const auto model = hd::models();
    const auto setText = [](const Ref<Node>& tree, StringView name, const String& text) {
        if (const Ref<Text> label = hd::textAt(tree, name)) label->setText(text);
    };
    const auto textOf = [](const Ref<Text>& label) { return label ? label->text() : String(); };
    for (const TraitRule& trait : traitRules()) {
        const Ref<Node> tree =
            hd::part(Group_Mission_01, formatText("{0}/Txt_ImageTitle/Img_FamilyTree", trait.principlePage));
        const int p = (*model).*trait.percent;
        setText(tree, "Txt_Father", textOf((*top).*trait.manText));
        setText(tree, "Txt_Mother", textOf((*top).*trait.womanText));
        setText(tree, "Txt_Dominance_01", hd::percentText("우성", p));
        // The recessive share is what is left of 100, so 75 dominant shows 25 here.
        setText(tree, "Txt_Recessive", hd::percentText("열성", 100 - p));
    }
    const Ref<Node> blood = hd::part(Group_Mission_02, "Img_01_BloodType/Txt_ImageTitle/Img_FamilyTree");
    setText(blood, "Txt_Father", textOf(top->Txt_MyBloodTypeValue));
    setText(blood, "Txt_Mother", textOf(top->Txt_SpouseBloodTypeValue));
    setText(blood, "Txt_A", hd::percentText("A형", model->APercent));
    setText(blood, "Txt_B", hd::percentText("B형", model->BPercent));
    setText(blood, "Txt_AB", hd::percentText("AB형", model->ABPercent));
    setText(blood, "Txt_O", hd::percentText("O형", model->OPercent));

    Btn_Next = Btn_Prev = Btn_Confirm = {};
    index = 0;
    if (model->isTrackMission_01) {
        hd::setShown(Group_Mission_01, true);
        hd::setShown(Group_Mission_02, false);
        Btn_Confirm = hd::buttonAt(Group_Mission_01, "Btn_Confirm");
        Btn_Next = hd::buttonAt(Group_Mission_01, "Btn_Next");
        Btn_Prev = hd::buttonAt(Group_Mission_01, "Btn_Prev");
        ChangePage(0);
        // The index itself is not checked; ChangePage keeps it in range by hiding Prev on the
        // first page and Next on the last.
        hd::bindOnly(Btn_Next, {this, [this] { ChangePage(++index); }});
        hd::bindOnly(Btn_Prev, {this, [this] { ChangePage(--index); }});
    } else {
        hd::setShown(Group_Mission_01, false);
        hd::setShown(Group_Mission_02, true);
        Btn_Confirm = hd::buttonAt(Group_Mission_02, "Btn_Confirm");
    }
    hd::bindOnly(Btn_Confirm, {this, [this] {
                                   hd::setShown(m232001082_UI_DetailDescriptions::Instance(), true);
                                   node().hide();
                                   hd::setShown(hd::canvas()->Btn_FindMore, true);
                               }});
}

// Shows one page and hides the others. With four pages, page 0 hides Prev, and page 3 hides Next
// because 3 + 1 equals the list's size.
void m232001082_UI_PrincipleView::ChangePage(int page) {
    hd::setShown(Btn_Prev, page != 0);
    hd::setShown(Btn_Next, page == 0 || page + 1 != mission_01_List.size());
    for (int k = 0; k < mission_01_List.size(); ++k) hd::setShown(mission_01_List[k], k == page);
}

// Binds the buttons of the two information panels and hides both panels at first. The handlers are
// added without a clear, which is enough here because start runs once per component.
void m232001082_moreinformations1::start() {
    const auto wire = [](const Ref<Node>& at, Callback<> call) {
        if (const Ref<Button> button = at ? at->get<Button>() : Ref<Button>()) {
            hd::Bind::AddListenerAndClickSound(button->onClick, std::move(call));
        }
    };
    wire(Btn_Next, {this, [this] {
                        // The narration of the panel being left is stopped before that of the next
                        // one begins.
                        hd::Sound::Stop(hd::bothPlayers);
                        hd::Sound::Play("Sound_09");
                        hd::setShown(MoreInformationPanel1, false);
                        hd::setShown(MoreInformationPanel2, true);
                    }});
    wire(Btn_Prev, {this, [this] {
                        hd::Sound::Stop(hd::bothPlayers);
                        hd::Sound::Play("Info");
                        hd::setShown(MoreInformationPanel1, true);
                        hd::setShown(MoreInformationPanel2, false);
                    }});
    // Puts the result screen back as it was before the information was opened: the model, the back
    // button, NEWUI and the find-more button return, and the information panels go.
    wire(Btn_Confirm, {this, [this] {
                           hd::Sound::Stop(hd::bothPlayers);
                           const auto ui = hd::canvas();
                           hd::setShown(hd::models()->activeModel, true);
                           hd::setShown(ui->Btn_Previous, true);
                           hd::setShown(ui->NEWUI, true);
                           hd::setShown(ui->Btn_FindMore, true);
                           hd::setShown(hd::topPanel(), false);
                           hd::setShown(m232001082_UI_DetailDescriptions::Instance(), false);
                           hd::setShown(MoreInformationPanel2, false);
                           hd::setShown(ui->UI_MoreInformations, false);
                       }});
    hd::setShown(MoreInformationPanel1, false);
    hd::setShown(MoreInformationPanel2, false);
}

// The states

namespace m232001082_script {

void INTRO::Enter() {
    const auto ui = hd::canvas();
    hd::setShown(ui->UI_Title, true);
    startButton = hd::buttonAt(ui->UI_Title, "Btn_Start");
    if (startButton) {
        hd::Bind::AddListenerAndClickSound(startButton->onClick,
                                           [] { hd::changeState(hd::S::m232001082_RECOGNITION); });
    }
}

void INTRO::Exit() {
    // The listener is added on each Enter without a clear, so it is removed here; a second visit
    // would otherwise fire twice.
    if (startButton) startButton->onClick.clear();
    hd::setShown(hd::canvas()->UI_Title, false);
}

}  // namespace m232001082_script

void m232001082_RECOGNITION::Enter() {
    hd::setShown(hd::canvas()->UI_NotificationPanel, true);
    imageTarget = m232001082_Logic::Instance()->ImageTargets;
    // Shows the picture targets so that the card can be found; Exit hides them again when the
    // mission begins.
    if (imageTarget && !imageTarget->active()) imageTarget->show();
}

void m232001082_RECOGNITION::Exit() {
    hd::Sound::Stop(hd::bothPlayers);
    hd::setShown(imageTarget, false);
    hd::setShown(hd::canvas()->UI_NotificationPanel, false);
}

// Starts the face mission when called for a recognised card. The flag is set first, as in
// m232001082_setup::update.
void m232001082_RECOGNITION::ActiveTarget(const Ref<PictureTargetController>& /*target*/) {
    hd::models()->isTrackMission_01 = true;
    Machine()->ChangeState(hd::S::MISSION_01_1);
}

namespace m232001082_script {

namespace {

/// Shows a parent's face and, on the first visit, its narration before the panels.
void enterParent(const String& face, bool& first, bool& noti, const String& narration, Callback<bool> panelStep) {
    const auto model = hd::models();
    // The face must be made active first: both branches below change the look of activeModel, and
    // SecondModelInit also picks the parent by its name.
    model->Setm232001082_ActiveModel(face);
    if (first) {
        model->ModelInIt();
        // first and noti refer to flags in m232001082_Models, so clearing them here is remembered
        // on the next visit.
        first = false;
    } else {
        model->SecondModelInit();
    }
    const bool isMission01 = model->isTrackMission_01;
    // On later visits there is no narration and the panels open at once.
    if (!noti) {
        panelStep(isMission01);
        return;
    }
    hd::Sound::Play(narration);
    auto steps = grade3_kit::TimerStream::Create(m232001082_Logic::Instance());
    // The step runs after this function has returned, so the callback and the mission flag are
    // captured by value. Capturing by reference would leave them dangling.
    steps->Add(hd::Sound::Length(narration), [panelStep, isMission01](int) { panelStep(isMission01); });
    steps->Start();
    hd::setShown(m232001082_UI_NotificationPanel_02::Instance(), true);
    noti = false;
}

void showMissionPanels(bool isMission01) {
    hd::setShown(m232001082_UI_NotificationPanel_02::Instance(), false);
    const auto top = hd::topPanel();
    // Both panels are shown before their groups are switched. Enabling the select panel also finds
    // its Btn_Prev, which the states use directly after this call.
    hd::setShown(top, true);
    top->ActiveMissionPanel(isMission01);
    const auto select = hd::selectPanel();
    hd::setShown(select, true);
    select->ActiveMissionPanel(isMission01);
}

}  // namespace

void MISSION_01_1::Enter() {
    const auto ui = hd::canvas();
    hd::setShown(ui->UI_NotificationPanel, false);
    hd::setShown(ui->Btn_Previous, false);
    const auto model = hd::models();
    // Tested here because enterParent clears noti1 on its way through.
    if (model->noti1) {
        // The first visit: the chances start afresh and the card is no longer needed.
        model->InitValue();
        hd::setShown(hd::FindFirstObjectByPath("Marqet_Setup/ImageTracker"), false);
    }
    enterParent(FACEMODEL::MAN, model->mission1first, model->noti1, "Sound_02",
                [this](bool isMission01) { panelStep(isMission01); });
}

void MISSION_01_1::panelStep(bool isMission01) {
    showMissionPanels(isMission01);
    // There is no step before the man's, so the back button is hidden; the woman's step shows and
    // binds it again.
    hd::setShown(hd::selectPanel()->Btn_Prev, false);
}

void MISSION_01_1::Exit() {
    // Hiding the select panel also matters for the next visit: it makes onEnable bind the buttons
    // again and lets Co_ModelInit wait until the panel is back.
    hd::setShown(hd::topPanel(), false);
    hd::setShown(hd::selectPanel(), false);
}

void MISSION_01_2::Enter() {
    hd::setShown(hd::canvas()->Btn_Previous, false);
    const auto model = hd::models();
    enterParent(FACEMODEL::WOMAN, model->mission2first, model->noti2, "Sound_03",
                [this](bool isMission01) { panelStep(isMission01); });
}

void MISSION_01_2::panelStep(bool isMission01) {
    showMissionPanels(isMission01);
    const Ref<Button> back = hd::selectPanel()->Btn_Prev;
    hd::setShown(back, true);
    hd::bindOnly(back, [] { m232001082_UI_Canvas::GoBack(); });
}

void MISSION_01_2::Exit() {
    hd::setShown(hd::topPanel(), false);
    hd::setShown(hd::selectPanel(), false);
    hd::models()->Setm232001082_ActiveModel();
}

void MISSION_01_3::Enter() {
    const auto model = hd::models();
    // On later visits the check panel is skipped and the baby appears at once. On the first one
    // the baby waits for the confirm button, whose click runs OnComplete.
    if (!model->noti3) {
        initmission3();
        hd::setShown(hd::canvas()->Btn_Previous, true);
        return;
    }
    const auto check = m232001082_UI_CheckPanel::Instance();
    hd::setShown(check, true);
    check->ActivePanel(model->isTrackMission_01);
    check->OnComplete = [this] {
        initmission3();
        hd::setShown(hd::canvas()->Btn_Previous, true);
        hd::Sound::Play("Sound_08");
    };
    model->noti3 = false;
}

// Shows the baby and the result panels. It draws the four traits anew on each call, so coming back
// to this state may give a different baby from the same parents.
void MISSION_01_3::initmission3() {
    const auto ui = hd::canvas();
    hd::models()->Setm232001082_ActiveModel(FACEMODEL::BABY);
    hd::setShown(ui->NEWUI, true);
    // Must follow the draw above, because the panels read the upper flags that it sets.
    makeBabyPanel();
    hd::setShown(hd::topPanel(), false);
    hd::setShown(m232001082_UI_DetailDescriptions::Instance(), false);
    hd::setShown(ui->Btn_FindMore, true);
    hd::bindOnly(ui->Btn_FindMore ? ui->Btn_FindMore->get<Button>() : Ref<Button>(), [this] { OnFindMore(); });
}

// Replaces the result screen with the information panels and hides the model. The button bound
// inside brings the result back; it is bound with bindOnly, as this handler runs at each opening.
void MISSION_01_3::OnFindMore() {
    const auto ui = hd::canvas();
    hd::Sound::Stop(hd::bothPlayers);
    hd::Sound::Play("Info");
    hd::setShown(ui->UI_MoreInformations, true);
    hd::setShown(ui->NEWUI, false);
    hd::setShown(ui->Btn_Previous, false);
    hd::setShown(hd::models()->activeModel, false);
    hd::bindOnly(hd::buttonAt(ui->UI_MoreInformations, "Group_Mission_01/Btn_Confirm_MoreInfo"), [] {
        const auto panels = hd::canvas();
        hd::Sound::Stop(hd::bothPlayers);
        hd::setShown(hd::models()->activeModel, true);
        hd::setShown(panels->Btn_Previous, true);
        hd::setShown(panels->NEWUI, true);
        hd::setShown(panels->Btn_FindMore, true);
        hd::setShown(hd::topPanel(), false);
        hd::setShown(m232001082_UI_DetailDescriptions::Instance(), false);
        hd::setShown(panels->UI_MoreInformations, false);
    });
    hd::setShown(ui->Btn_FindMore, false);
    hd::setShown(hd::topPanel(), false);
    hd::setShown(m232001082_UI_DetailDescriptions::Instance(), false);
}

void MISSION_01_3::ChangeText(const Ref<Node>& at, const String& text) {
    // Looks for the label on the node itself, unlike hd::textAt, which searches its children too.
    // A missing node or label is passed over.
    if (const Ref<Text> label = at ? at->get<Text>() : Ref<Text>()) label->setText(text);
}

void MISSION_01_3::ChangeTextColor(const Ref<Node>& at, Color color) {
    if (const Ref<Text> label = at ? at->get<Text>() : Ref<Text>()) label->color = color;
}

void MISSION_01_3::makeBabyPanel() {
    const Ref<Node> newUi = hd::canvas()->NEWUI;
    for (const TraitRule& trait : traitRules()) fillPanel(trait, hd::part(newUi, trait.babyPanel));
}

// Fills one trait's result panel from the parents' genotypes, the percentage and the drawn
// outcome, then binds its refresh button. Each item is set in full on every call, since the panel
// is filled again after a new draw.
void MISSION_01_3::fillPanel(const TraitRule& trait, const Ref<Node>& panel) {
    if (!panel) return;
    const auto model = hd::models();
    const String father = (*model).*trait.father, mother = (*model).*trait.mother;
    const int p = (*model).*trait.percent;
    const bool up = (*model).*trait.upper;
    // Chooses the text by what dominant genotypes the child can have. HH with HH gives 0, where
    // only HH is possible; HH with Hh or Hh with Hh gives 1, HH or Hh; HH with hh gives 2, only
    // Hh. The pure test must come first, because "HH" contains "H" as well. Two recessive parents
    // also land on 2, but the dominant text is then hidden.
    const int row = hd::contains(father, trait.dominant()) && hd::contains(mother, trait.dominant()) ? 0
                    : hd::contains(father, String(1, trait.letter)) && hd::contains(mother, String(1, trait.letter))
                        ? 1
                        : 2;
    const Ref<Node> dom = hd::part(panel, "Txt_Dom"), rec = hd::part(panel, "Txt_Rec");
    ChangeText(dom, trait.shownText[row]);
    hd::setShown(dom, false);
    hd::setShown(rec, false);
    // Both texts are hidden first so that the outcome of the former draw does not stay beside the
    // new one.
    hd::setShown(up ? dom : rec, true);

    const Ref<Node> tree = hd::part(panel, "Tree/Txt_ImageTitle/Img_FamilyTree");
    const Ref<Node> dominance = hd::part(tree, "Txt_Dominance_01"), recessive = hd::part(tree, "Txt_Recessive");
    const Ref<Node> tipDom = hd::part(tree, "Txt_Tip_Dom"), tipRec = hd::part(tree, "Txt_Tip_Rec");
    // A share of zero is left blank instead of showing 0%: with 100 the recessive label is empty,
    // and with 0 the dominant one.
    ChangeText(dominance, p != 0 ? hd::percentText("우성", p) : String());
    ChangeText(recessive, p != 100 ? hd::percentText("열성", 100 - p) : String());
    ChangeText(hd::part(tree, "Txt_Father"), father);
    ChangeText(hd::part(tree, "Txt_Mother"), mother);
    // Both labels go back to black here, so that the highlight further down marks just the new
    // outcome after a redraw.
    ChangeTextColor(dominance, Color(0, 0, 0, 1));
    ChangeTextColor(recessive, Color(0, 0, 0, 1));
    hd::setShown(tipDom, true);
    hd::setShown(tipRec, true);
    ChangeText(tipDom, trait.tip[row]);

    if (tree) {
        const Ref<m232001082_images> images = tree->get<m232001082_images>();
        const Ref<Image> picture = tree->get<Image>();
        // Needs three pictures: the first for a mixed chance, the second for 100 and the third for
        // 0. With fewer, the present picture is left in place.
        if (images && picture && images->imgs.size() >= 3) {
            picture->setSprite(images->imgs[0]);
            if (p == 0) picture->setSprite(images->imgs[2]);
            if (p == 100) picture->setSprite(images->imgs[1]);
        }
    }
    // An outcome that cannot occur gets no tip; both tips were switched on above, so this has to
    // come later.
    if (p == 100) hd::setShown(tipRec, false);
    if (p == 0) hd::setShown(tipDom, false);
    // Colours the label of the outcome that was drawn, which need not be the likelier one.
    ChangeTextColor(up ? dominance : recessive, Color(1, 0.49019608f, 0.19607843f, 1));

    // Draws this trait again for the baby, refills the panels and then flashes the trait's arrow.
    // Capturing trait by reference is sound because the rows live in a static table that outlasts
    // the button.
    hd::bindOnly(hd::buttonAt(panel, "Btn_Refresh"), [this, &trait] {
        const auto faces = hd::models();
        m232001082_Models& model = *faces;
        (model.*trait.redraw)(FACEMODEL::BABY);
        makeBabyPanel();
        if (const auto active = hd::activeOf(faces->activeModel)) ((*active).*trait.glow)();
    });
}

// Closes what this state may have opened, whichever way it is left, including the principle view.
void MISSION_01_3::Exit() {
    const auto ui = hd::canvas();
    hd::setShown(ui->Btn_Previous, false);
    hd::setShown(ui->NEWUI, false);
    hd::setShown(ui->Btn_FindMore, false);
    hd::setShown(hd::topPanel(), true);
    hd::setShown(m232001082_UI_PrincipleView::Instance(), false);
    hd::models()->Setm232001082_ActiveModel();
}

VQ_STATES(INTRO, MISSION_01_1, MISSION_01_2, MISSION_01_3)

}  // namespace m232001082_script

VQ_STATES(m232001082_RECOGNITION)

}  // namespace vq::app::m232001082
