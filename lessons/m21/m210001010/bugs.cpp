/*
 * Dresses the creatures according to their four trait numbers, sorts them by those traits and
 * controls which of them can be seen and touched. Each creature picks its body model by leg type,
 * then its pattern, antennae, eyes and close-up materials from the other traits. The grouping
 * functions read the traits through GetBugType(), so one criterion number selects both the
 * close-up and the value compared. The manager's wake() must run before bugSet() or the
 * index-based calls are used, since it sets Instance and numbers the creatures.
 */
#include "lessons/m21/m210001010/bugs.h"

namespace vq::app::m210001010 {

void ImagineBugDetail_m210001010::start() {
    setAllActive(AntenaTypes, false);
    setAllActive(EyeTypes, false);
}

// Shows the chosen variants without hiding the others, relying on start() for that. With two eye
// variants, a value of 2 shows variant 0; an empty list is skipped.
void ImagineBugDetail_m210001010::SetDetail(int antena, int eye) {
    if (!AntenaTypes.empty()) AntenaTypes[AntenaTypes.hasIndex(antena) ? antena : 0]->show();
    if (!EyeTypes.empty()) EyeTypes[EyeTypes.hasIndex(eye) ? eye : 0]->show();
}

void ImagineBug_m210001010::Init() {
    for (int i = 0; i < Details.size(); ++i) {
        // The leg type is the index into both Details and PatternMeshes, so the two lists must run
        // in parallel. Only the chosen body is given a material and details.
        const bool chosen = i == LegType;
        PatternMeshes[i]->node().setActive(chosen);
        Details[i]->node().setActive(chosen);
        if (!chosen) continue;
        PatternMeshes[i]->setMaterial(PatternMaterials[BodyPattern]);
        Details[i]->SetDetail(AntenaType, EyeType);
    }
    PopupAntenaRender->setMaterial(PopupAntemaMaterials[AntenaType]);
    PopupEyeRender->setMaterial(PopupEyeMaterials[EyeType]);
    PopupLegRender->setMaterial(PopupLegMaterials[LegType]);
    PopupBodyRender->setMaterial(PopupBodyMaterials[BodyPattern]);
    for (int classify = 0; classify < 4; ++classify) {
        popupGroup(classify)->hide();
        popupCircle(classify)->hide();
    }
}

Ref<Node> ImagineBug_m210001010::popupGroup(int classify) const {
    switch (classify) {
        case 0: return PopupAntenaGroup;
        case 1: return PopupEyeGroup;
        case 2: return PopuLegGroup;
        case 3: return PopupBodyGroup;
        default: return {};
    }
}

Ref<Node> ImagineBug_m210001010::popupCircle(int classify) const {
    switch (classify) {
        case 0: return PopupAntenaCircle;
        case 1: return PopupEyeCircle;
        case 2: return PopuLegCircle;
        case 3: return PopupBodyCircle;
        default: return {};
    }
}

// Clears the close-ups and circles of all four criteria first, so a criterion outside 0 to 3
// leaves none showing.
void ImagineBug_m210001010::ShowPopup(int classify) {
    for (int other = 0; other < 4; ++other) {
        popupGroup(other)->hide();
        popupCircle(other)->hide();
    }
    if (const Ref<Node> group = popupGroup(classify)) group->show();
    SetAniTrigger("Idle");
}

// Circles add up, as nothing is hidden here; ShowPopup() and Init() clear them.
void ImagineBug_m210001010::ShowPopupCircle(int classify) {
    if (const Ref<Node> circle = popupCircle(classify)) circle->show();
}

int ImagineBug_m210001010::GetBugType(int classify) const {
    switch (classify) {
        case 0: return AntenaType;
        case 1: return EyeType;
        case 2: return LegType;
        case 3: return BodyPattern;
        default: return -1;
    }
}

// Values 1, 0, 1 give the list 1, 0. An unknown criterion reads as -1 for every creature, so a
// list that isn't empty then gives the single value -1.
List<int> distinctValues(const BugList& bugs, int classify) {
    List<int> values;
    for (const Ref<ImagineBug_m210001010>& bug : bugs) {
        const int value = bug->GetBugType(classify);
        if (!values.contains(value)) values.add(value);
    }
    return values;
}

// Called for each value from distinctValues(), this puts every creature in exactly one group.
BugList membersOf(const BugList& bugs, int classify, int value) {
    BugList members;
    for (const Ref<ImagineBug_m210001010>& bug : bugs) {
        if (bug->GetBugType(classify) == value) members.add(bug);
    }
    return members;
}

void ImagineBugManager_m210001010::wake() {
    Instance = this;
    for (int i = 0; i < Bugs.size(); ++i) Bugs[i]->BugIndex = i;
}

void ImagineBugManager_m210001010::onDestroy() {
    // Clears the shared reference only if it still points here, so a manager that woke later keeps
    // its place.
    if (Instance == Ref<ImagineBugManager_m210001010>(this)) Instance = {};
}

void ImagineBugManager_m210001010::InitBugs(bool clickable) {
    for (Ref<ImagineBug_m210001010> bug : Bugs) {
        Node& model = bug->Animator->node();
        // Keeps the model's own x and resets y and z; the creature's node itself isn't moved.
        model.setLocalPosition(Vec3(model.localPosition().x, 0, 0));
        model.setLocalScale(Vec3::one);
        bug->node().show();
        bug->SetClickEnable(clickable);
        bug->Init();
    }
}

void ImagineBugManager_m210001010::SetBugClickableAll(bool enable) {
    for (Ref<ImagineBug_m210001010> bug : Bugs) bug->SetClickEnable(enable);
}

// Switches every other creature off as well, whereas SetBugClickable() leaves the rest alone and
// ignores an index outside the list.
void ImagineBugManager_m210001010::SetBugClickableOnly(int index) {
    for (int i = 0; i < Bugs.size(); ++i) Bugs[i]->SetClickEnable(i == index);
}

void ImagineBugManager_m210001010::SetBugClickable(int index, bool enable) {
    if (Bugs.hasIndex(index)) Bugs[index]->SetClickEnable(enable);
}

void ImagineBugManager_m210001010::ShowBugs(const BugList& shown) {
    for (Ref<ImagineBug_m210001010> bug : Bugs) {
        bool listed = false;
        // Creatures are matched by BugIndex, which is -1 for all of them until wake() numbers
        // them. An empty list hides every creature.
        for (const Ref<ImagineBug_m210001010>& other : shown) listed = listed || other->BugIndex == bug->BugIndex;
        bug->node().setActive(listed);
    }
}

void ImagineBugManager_m210001010::ShowBugIndexes(const List<int>& indexes) {
    for (Ref<ImagineBug_m210001010> bug : Bugs) bug->node().setActive(indexes.contains(bug->BugIndex));
}

// Hides the listed creatures and leaves the others as they are, unlike ShowBugIndexes(), which
// sets the state of every creature.
void ImagineBugManager_m210001010::HideBugs(const List<int>& indexes) {
    for (Ref<ImagineBug_m210001010> bug : Bugs) {
        if (indexes.contains(bug->BugIndex)) bug->node().hide();
    }
}

void ImagineBugManager_m210001010::HideAllBugs() {
    for (Ref<ImagineBug_m210001010> bug : Bugs) bug->node().hide();
}

void ImagineBugManager_m210001010::SetAniIdle() {
    for (Ref<ImagineBug_m210001010> bug : Bugs) bug->SetAniTrigger("Idle");
}

}  // namespace vq::app::m210001010
