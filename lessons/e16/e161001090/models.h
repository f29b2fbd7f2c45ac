/*
 * Holds the scene nodes of the four flowers and the calls that pose them. The pose methods take no
 * arguments and all end in applyPose, which finds the nodes to change through tables of pointers
 * to the fields declared here. Markers come in through OnMarkerFound, which hands the name to
 * OnTacking to open the flower. The nodes of the flower being posed, and the shared highlights,
 * must be filled in before a pose is applied, since they are used without a null check.
 */
#pragma once

#include "lessons/e16/e161001090/content_states.h"

namespace vq::app::e161001090 {

/// The four flowers, each whole, to look around, and cut in half, with the parts that the steps point out. For each
/// flower it knows the pose of its cross-section that picks out each part.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    // Shared by all flowers and hidden at the start of each pose. The second ring and arrow serve
    // the loofah alone, whose petals and sepals poses mark two small cuts at once.
    Ref<Node> Obj_Circle, Obj_Arrow, Obj_Circle_1, Obj_Arrow_1;
    // applyPose doesn't touch the first three, nor their counterparts in the other flowers; it
    // works on the cross-sections, the small cuts and their parts.
    Ref<Node> Obj_RoseOfSharon, Obj_Mugunghwa, Obj_Mugunghwa_One, Obj_Mugunghwa_Silice, Obj_Mugunghwa_Silice_Small,
        Obj_MUgunghwa_W_Sul, Obj_MUgunghwa_W_SulDae;
    // A list, so it can't be a row of the switch table, whose rows point to a single node;
    // applyPose switches its petals together.
    List<Ref<Node>> Obj_MUgunghwa_Petal;
    Ref<Node> Obj_MUgunghwa_M_Sul, Obj_MUgunghwa_F_Support, Obj_MUgunghwa_Ssibang;
    Ref<Node> Obj_AppleFlower, Obj_Apple, Obj_Apple_One, Obj_Apple_Silice, Obj_Apple_Silice_Small, Obj_Apple_W_Sul,
        Obj_Apple_W_SulDae, Obj_Apple_Petal, Obj_Apple_M_Sul, Obj_Apple_F_Support, Obj_Apple_Ssibang;
    // The loofah has a male (M) and a female (W) cross-section. Obj_Loofah_Silice_Small_M_Left
    // takes the place of Obj_Loofah_Silice_Small_M in the stamens pose, where the ring is on the
    // left, at x -1.12, instead of on the right.
    Ref<Node> Obj_LoofahFlower, Obj_Loofah, Obj_Loofah_One, Obj_Loofah_Silice_M, Obj_Loofah_Silice_W,
        Obj_Loofah_Silice_Small_M, Obj_Loofah_Silice_Small_M_Left, Obj_Loofah_Silice_Small_W, Obj_Loofah_Silice_M_Sul,
        Obj_Loofah_Silice_M_Dae, Obj_Loofah_Silice_M_Petal, Obj_Loofah_Silice_M_Line, Obj_Loofah_Silice_W_Sul,
        Obj_Loofah_Silice_W_Dae, Obj_Loofah_Silice_W_Petal;
    Ref<Node> Obj_TulipFlower, Obj_Tulip, Obj_Tulip_One, Obj_Tulip_Silice, Obj_Tulip_Silice_Small, Obj_Tulip_W_Sul,
        Obj_Tulip_Petal, Obj_Tulip_M_Sul, Obj_Tulip_line_0;

    /// The cross-section of the flower in the pose of the role: the whole one for STRUCTURE, else one part marked.
    void applyPose(Flower flower, Role role);

    // Each of these only fixes a flower and a role; to change what a pose shows, edit the flower's
    // table in models.cpp.
    void Set_MugungHwa_Default() { applyPose(Flower::Mugunghwa, Role::STRUCTURE); }
    void Set_MugungHwa_W_Sul() { applyPose(Flower::Mugunghwa, Role::W_SUL); }
    void Set_MugungHwa_Petal() { applyPose(Flower::Mugunghwa, Role::PETAL); }
    void Set_MugungHwa_M_Sul() { applyPose(Flower::Mugunghwa, Role::M_SUL); }
    void Set_MugungHwa_F_Support() { applyPose(Flower::Mugunghwa, Role::F_SUPPORT); }
    void Set_Apple_Default() { applyPose(Flower::Apple, Role::STRUCTURE); }
    void Set_Apple_W_Sul() { applyPose(Flower::Apple, Role::W_SUL); }
    void Set_Apple_Petal() { applyPose(Flower::Apple, Role::PETAL); }
    void Set_Apple_M_Sul() { applyPose(Flower::Apple, Role::M_SUL); }
    void Set_Apple_F_Support() { applyPose(Flower::Apple, Role::F_SUPPORT); }
    void Set_Loofah_Default() { applyPose(Flower::Loofah, Role::STRUCTURE); }
    void Set_Loofah_W_Sul() { applyPose(Flower::Loofah, Role::W_SUL); }
    void Set_Loofah_Petal() { applyPose(Flower::Loofah, Role::PETAL); }
    void Set_Loofah_M_Sul() { applyPose(Flower::Loofah, Role::M_SUL); }
    void Set_Loofah_F_Support() { applyPose(Flower::Loofah, Role::F_SUPPORT); }
    // There is no sepals method for the tulip: its table has four columns, and a fifth pose would
    // first need a fifth character in each of its strings.
    void Set_Tulip_Default() { applyPose(Flower::Tulip, Role::STRUCTURE); }
    void Set_Tulip_W_Sul() { applyPose(Flower::Tulip, Role::W_SUL); }
    void Set_Tulip_Petal() { applyPose(Flower::Tulip, Role::PETAL); }
    void Set_Tulip_M_Sul() { applyPose(Flower::Tulip, Role::M_SUL); }

    using state_lesson::Models::OnTacking;
    /// Opens the flower whose marker it is; another marker leaves the search going.
    void OnTacking(const String& name);
    // The overridden entry point for a found marker. OnTacking(name) picks the String overload
    // above, which isn't marked as an override itself; the using-declaration keeps the base's
    // overloads from being hidden by it.
    void OnMarkerFound(const String& name) override { OnTacking(name); }

private:
    // Names every node field and every pose method, but not applyPose or the marker methods. The
    // spelling must follow the declarations, with their mix of Obj_Mugunghwa and Obj_MUgunghwa, so
    // a renamed member has to change here and in the tables too.
    VQ_EXPOSE(Models, Obj_Circle, Obj_Arrow, Obj_Circle_1, Obj_Arrow_1, Obj_RoseOfSharon, Obj_Mugunghwa,
              Obj_Mugunghwa_One, Obj_Mugunghwa_Silice, Obj_Mugunghwa_Silice_Small, Obj_MUgunghwa_W_Sul,
              Obj_MUgunghwa_W_SulDae, Obj_MUgunghwa_Petal, Obj_MUgunghwa_M_Sul, Obj_MUgunghwa_F_Support,
              Obj_MUgunghwa_Ssibang, Obj_AppleFlower, Obj_Apple, Obj_Apple_One, Obj_Apple_Silice,
              Obj_Apple_Silice_Small, Obj_Apple_W_Sul, Obj_Apple_W_SulDae, Obj_Apple_Petal, Obj_Apple_M_Sul,
              Obj_Apple_F_Support, Obj_Apple_Ssibang, Obj_LoofahFlower, Obj_Loofah, Obj_Loofah_One, Obj_Loofah_Silice_M,
              Obj_Loofah_Silice_W, Obj_Loofah_Silice_Small_M, Obj_Loofah_Silice_Small_M_Left, Obj_Loofah_Silice_Small_W,
              Obj_Loofah_Silice_M_Sul, Obj_Loofah_Silice_M_Dae, Obj_Loofah_Silice_M_Petal, Obj_Loofah_Silice_M_Line,
              Obj_Loofah_Silice_W_Sul, Obj_Loofah_Silice_W_Dae, Obj_Loofah_Silice_W_Petal, Obj_TulipFlower, Obj_Tulip,
              Obj_Tulip_One, Obj_Tulip_Silice, Obj_Tulip_Silice_Small, Obj_Tulip_W_Sul, Obj_Tulip_Petal,
              Obj_Tulip_M_Sul, Obj_Tulip_line_0, Set_MugungHwa_Default, Set_MugungHwa_W_Sul, Set_MugungHwa_Petal,
              Set_MugungHwa_M_Sul, Set_MugungHwa_F_Support, Set_Apple_Default, Set_Apple_W_Sul, Set_Apple_Petal,
              Set_Apple_M_Sul, Set_Apple_F_Support, Set_Loofah_Default, Set_Loofah_W_Sul, Set_Loofah_Petal,
              Set_Loofah_M_Sul, Set_Loofah_F_Support, Set_Tulip_Default, Set_Tulip_W_Sul, Set_Tulip_Petal,
              Set_Tulip_M_Sul)
};

// Dereferences the instance unchecked, so it may be called only while the singleton exists.
inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e161001090
