#pragma once

#include "frameworks/marker_kit/buttons/buttons.h"

namespace vq::app::m210001010 {

using namespace marker_kit;

/// Trait values, stored and passed as plain integers.
enum ImagineBug_Type_Antena_m210001010 { Antena_Normal = 0, Antena_Seam = 1 };
enum ImagineBug_Type_Eye_m210001010 { Eye_Normal = 0, Eye_Compound = 1, Eye_OneEyed = 2 };
enum ImagineBug_Type_Leg_m210001010 { Leg_Num_3 = 0, Leg_Num_4 = 1 };
enum ImagineBug_Type_Pattern_m210001010 { Horizontal_Line = 0, Vertical_Line = 1 };

/// The antenna and eye variants of one body model.
class ImagineBugDetail_m210001010 : public Component {
public:
    Nodes AntenaTypes, EyeTypes;

    /// A value past its list shows the first variant.
    void SetDetail(int antena, int eye);

private:
    void start() override;

    VQ_EXPOSE(ImagineBugDetail_m210001010, AntenaTypes, EyeTypes, SetDetail)
};

/// One creature: its traits, its model variant and the close-ups of its traits. Criteria: 0 antennae, 1 eyes, 2 legs,
/// 3 body pattern.
class ImagineBug_m210001010 : public Component {
public:
    int AntenaType = 0, EyeType = 0, LegType = 0, BodyPattern = 0;
    Ref<Animator> Animator;
    Ref<Collider> Collider;
    List<Ref<ImagineBugDetail_m210001010>> Details;  ///< one body model per leg type
    List<Ref<Renderer>> PatternMeshes;               ///< by leg type
    List<Shared<Material>> PatternMaterials;         ///< by body pattern
    Ref<Node> PopupAntenaGroup, PopupEyeGroup, PopuLegGroup, PopupBodyGroup;
    Ref<Node> PopupAntenaCircle, PopupEyeCircle, PopuLegCircle, PopupBodyCircle;
    Ref<Renderer> PopupAntenaRender, PopupEyeRender, PopupLegRender, PopupBodyRender;
    List<Shared<Material>> PopupAntemaMaterials, PopupEyeMaterials, PopupLegMaterials, PopupBodyMaterials;

    int BugIndex = -1;

    void Init();
    void ShowPopup(int classify);
    void ShowPopupCircle(int classify);
    /// -1 for an unknown criterion.
    int GetBugType(int classify) const;
    void SetAniTrigger(const String& trigger) { Animator->setTrigger(trigger); }
    void SetClickEnable(bool enable) { Collider->setEnabled(enable); }
    void Hide() { node().hide(); }

private:
    Ref<Node> popupGroup(int classify) const;
    Ref<Node> popupCircle(int classify) const;

    VQ_EXPOSE(ImagineBug_m210001010, AntenaType, EyeType, LegType, BodyPattern, Animator, Collider, Details,
              PatternMeshes, PatternMaterials, PopupAntenaGroup, PopupEyeGroup, PopuLegGroup, PopupBodyGroup,
              PopupAntenaCircle, PopupEyeCircle, PopuLegCircle, PopupBodyCircle, PopupAntenaRender, PopupEyeRender,
              PopupLegRender, PopupBodyRender, PopupAntemaMaterials, PopupEyeMaterials, PopupLegMaterials,
              PopupBodyMaterials, Init, ShowPopup, ShowPopupCircle, GetBugType, SetAniTrigger, SetClickEnable, Hide)
};

using BugList = List<Ref<ImagineBug_m210001010>>;

/// The distinct values of a criterion among the creatures, in order of first appearance.
List<int> distinctValues(const BugList& bugs, int classify);
/// The creatures with that value of the criterion, in order.
BugList membersOf(const BugList& bugs, int classify, int value);

/// Every creature of the lesson, in a fixed order that gives each its `BugIndex`.
class ImagineBugManager_m210001010 : public Component {
public:
    static inline Ref<ImagineBugManager_m210001010> Instance;

    BugList Bugs;

    int BugNum() const { return Bugs.size(); }
    void InitBugs(bool clickable);
    void SetBugClickableAll(bool enable);
    /// Outside the list: none.
    void SetBugClickableOnly(int index);
    void SetBugClickable(int index, bool enable);
    void ShowBugs(const BugList& shown);
    void ShowBugIndexes(const List<int>& indexes);
    void HideBugs(const List<int>& indexes);
    void HideAllBugs();
    void SetAniIdle();

private:
    void wake() override;
    void onDestroy() override;

    VQ_EXPOSE(ImagineBugManager_m210001010, Bugs, InitBugs, SetBugClickableAll, SetBugClickableOnly, SetBugClickable,
              HideAllBugs, SetAniIdle)
};

/// The scene's creature set.
inline ImagineBugManager_m210001010& bugSet() { return *ImagineBugManager_m210001010::Instance; }

}  // namespace vq::app::m210001010
