/*
 * Poses the cut flowers from data and opens a flower when its marker is seen. A constant table per
 * flower says, by pose, which parts show, where the cross-sections stand and which highlights mark
 * the small cut; applyPose reads one column of it and writes the result to the scene nodes. Poses
 * follow one another on the same nodes, so whatever a pose doesn't set stays as the previous one
 * left it. A marker's name leads to its flower's first state, and an unknown name restarts the
 * search.
 */
#include "lessons/e16/e161001090/models.h"

namespace vq::app::e161001090 {

namespace {

using Part = Ref<Node> Models::*;

/// Whether a pose shows a part, for the poses default, pistil, petals, stamens and sepals in turn: '1' on, '0' off,
/// '-' left as it is.
struct Switch {
    // A pointer to a member, not to a node: the tables can be built once without a Models object,
    // and applyPose resolves the node through `this` at each use.
    Part part;
    // Indexed by pose without a length check, so the string needs one character for each pose that
    // its flower is asked for.
    const char* poses;
};

/// Where a pose puts a cross-section; an empty value is left as it is.
struct Place {
    Part object;
    int pose;
    // Empty is not zero: `{}` in the rose of Sharon's row keeps the position, where Vec3(0, 0, 0)
    // would move the node to its parent's origin.
    std::optional<Vec3> position, rotation, scale;
};

/// A highlight that a pose switches on, and where.
struct Mark {
    Part object;
    int pose;
    // None of these is optional, because the flowers share the highlight nodes and would otherwise
    // inherit the place and size that another flower's pose gave them.
    Vec3 position, rotation, scale;
};

struct PoseTable {
    std::vector<Switch> switches;
    const char* petals = nullptr;  ///< the rose of Sharon's petals, which are several objects
    // A pose may have several rows, one for each cross-section it moves, or none, which keeps the
    // last placement.
    std::vector<Place> places;
    std::vector<Mark> marks;
    std::vector<const char*> logs;  ///< by pose; empty: none
};

// The arrow's drawing points down: `upright` turns it to point right, from the left of what it marks, and `leftward`
// to point left, from the right of it.
constexpr Vec3 ahead(0, 0, 0), turned(0, 180, 0), back(0, -180, 0), upright(0, 0, 90), leftward(0, 0, -90);

const PoseTable& tableOf(Flower flower) {
    using M = Models;
    // Indexed by int(flower), so the entries must stand in the order of the Flower enum. The
    // tulip's strings have four characters, as it has no sepals pose. The loofah's '-' on its two
    // large cuts, in the default and sepals poses, keeps them as the caller had them; on a
    // flower's own parts '-' falls in poses that hide that flower's cut. A pose that enlarges a
    // cut needs the others to set its scale too: the female loofah cut goes from 1 to 1.5 for the
    // pistil, and only the rows of the other poses bring it back.
    static const PoseTable tables[] = {
        {.switches = {{&M::Obj_Mugunghwa_Silice_Small, "01111"},
                      {&M::Obj_MUgunghwa_W_Sul, "11000"},
                      {&M::Obj_MUgunghwa_W_SulDae, "11000"},
                      {&M::Obj_MUgunghwa_M_Sul, "10010"},
                      {&M::Obj_MUgunghwa_F_Support, "10001"},
                      {&M::Obj_MUgunghwa_Ssibang, "10000"}},
         .petals = "10100",
         .places = {{&M::Obj_Mugunghwa_Silice, 0, {}, turned, {}}},
         .marks = {{&M::Obj_Circle, 1, {-1.97909f, 0.93013f, 5}, ahead, {0.085f, 0.19f, 1}},
                   {&M::Obj_Arrow, 2, {-1.72f, 0.85f, 5}, leftward, {0.15f, 0.1f, 1}},
                   {&M::Obj_Circle, 3, {-1.98f, 0.87f, 5}, ahead, {0.085f, 0.14f, 1}},
                   {&M::Obj_Circle, 4, {-1.98f, 0.68f, 5}, ahead, {0.17f, 0.125f, 1}}}},
        {.switches = {{&M::Obj_Apple_Silice_Small, "01111"},
                      {&M::Obj_Apple_W_Sul, "11000"},
                      {&M::Obj_Apple_W_SulDae, "11000"},
                      {&M::Obj_Apple_Petal, "10100"},
                      {&M::Obj_Apple_M_Sul, "10010"},
                      {&M::Obj_Apple_F_Support, "10001"},
                      {&M::Obj_Apple_Ssibang, "11000"}},
         .places = {{&M::Obj_Apple_Silice, 0, {}, Vec3(0, -90, 0), {}}},
         .marks = {{&M::Obj_Circle, 1, {-1.06f, 0.544f, 3}, ahead, {0.11f, 0.125f, 1}},
                   {&M::Obj_Arrow, 2, {-1.346f, 0.469f, 3}, upright, {0.1f, 0.045f, 1}},
                   {&M::Obj_Circle, 3, {-1.06f, 0.544f, 3}, ahead, {0.11f, 0.125f, 1}},
                   {&M::Obj_Circle, 4, {-1.06f, 0.426f, 3}, ahead, {0.19f, 0.063f, 1}}}},
        {.switches = {{&M::Obj_Loofah_Silice_M, "-001-"},
                      {&M::Obj_Loofah_Silice_W, "-110-"},
                      {&M::Obj_Loofah_Silice_Small_M, "00101"},
                      {&M::Obj_Loofah_Silice_Small_M_Left, "0001-"},
                      {&M::Obj_Loofah_Silice_Small_W, "01101"},
                      {&M::Obj_Loofah_Silice_M_Sul, "1--10"},
                      {&M::Obj_Loofah_Silice_M_Dae, "1--01"},
                      {&M::Obj_Loofah_Silice_M_Petal, "1--00"},
                      {&M::Obj_Loofah_Silice_M_Line, "1-000"},
                      {&M::Obj_Loofah_Silice_W_Sul, "110-0"},
                      {&M::Obj_Loofah_Silice_W_Dae, "100-1"},
                      {&M::Obj_Loofah_Silice_W_Petal, "101-0"}},
         .places = {{&M::Obj_Loofah_Silice_M, 0, Vec3(2.87f, 0.01f, 11.15f), back, Vec3::one},
                    {&M::Obj_Loofah_Silice_W, 0, Vec3(-2.51f, -0.07f, 11.15f), back, Vec3::one},
                    {&M::Obj_Loofah_Silice_W, 1, Vec3(0, 0, 10.9f), back, Vec3::one * 1.5f},
                    {&M::Obj_Loofah_Silice_W, 2, Vec3(0, 0, 11.15f), back, Vec3::one},
                    {&M::Obj_Loofah_Silice_M, 3, Vec3(0, 0, 10.9f), back, Vec3::one * 1.5f},
                    {&M::Obj_Loofah_Silice_M, 4, Vec3(1, 0.01f, 11.15f), back, Vec3::one},
                    {&M::Obj_Loofah_Silice_W, 4, Vec3(-1, -0.07f, 11.15f), back, Vec3::one}},
         .marks = {{&M::Obj_Circle, 1, {-1.118f, 0.561f, 3}, ahead, {0.063f, 0.07f, 1}},
                   {&M::Obj_Arrow, 2, {-1.292f, 0.482f, 3}, upright, {0.1f, 0.045f, 1}},
                   {&M::Obj_Arrow_1, 2, {1.297f, 0.496f, 3}, upright, {0.1f, 0.045f, 1}},
                   {&M::Obj_Circle, 3, {-1.12f, 0.586f, 3}, ahead, {0.063f, 0.07f, 1}},
                   {&M::Obj_Circle, 4, {-1.11f, 0.508f, 3}, ahead, {0.1f, 0.055f, 1}},
                   {&M::Obj_Circle_1, 4, {1.086f, 0.529f, 3}, ahead, {0.042f, 0.047f, 1}}},
         .logs = {"Set_Loofah_Default", "Set_Loofah_W_Sul", "", "Set_Loofah_M_Sul", "Set_Loofah_F_Support"}},
        {.switches = {{&M::Obj_Tulip_Silice_Small, "0111"},
                      {&M::Obj_Tulip_W_Sul, "1100"},
                      {&M::Obj_Tulip_Petal, "1010"},
                      {&M::Obj_Tulip_M_Sul, "1001"},
                      {&M::Obj_Tulip_line_0, "1000"}},
         .places = {{&M::Obj_Tulip_Silice, 0, Vec3(-0.11f, -1.46f, 12.61f), turned, Vec3::one * 1.7f},
                    {&M::Obj_Tulip_Silice, 1, Vec3(-0.11f, -1.46f, 12.61f), turned, Vec3::one * 1.7f},
                    {&M::Obj_Tulip_Silice, 2, Vec3(-0.11f, -1.46f, 12.61f), turned, Vec3::one * 1.7f},
                    {&M::Obj_Tulip_Silice, 3, Vec3(-0.11f, -1.46f, 12.61f), turned, Vec3::one * 1.5f}},
         .marks = {{&M::Obj_Circle, 1, {-1.093f, 0.374f, 3}, ahead, {0.038f, 0.048f, 1}},
                   {&M::Obj_Arrow, 2, {-1.272f, 0.469f, 3}, ahead, {0.1f, 0.045f, 1}},
                   {&M::Obj_Circle, 3, {-1.093f, 0.39f, 3}, ahead, {0.038f, 0.04f, 1}}}},
    };
    return tables[int(flower)];
}

// Leaves the node alone on '-', shows it on '1' and hides it on any other character.
void setActive(Ref<Node> node, char on) {
    if (on != '-') node->setActive(on == '1');
}

}  // namespace

void Models::applyPose(Flower flower, Role role) {
    // The pose is the role's distance from STRUCTURE, and it picks the column in each string. The
    // Role enum must therefore list W_SUL, PETAL, M_SUL and F_SUPPORT right after STRUCTURE, in
    // that order, to give 1 to 4.
    const int pose = role == Role::STRUCTURE ? 0 : int(role) - int(Role::STRUCTURE);
    const PoseTable& table = tableOf(flower);
    // The emptiness check comes first, since only the loofah has logs and indexing an empty vector
    // is undefined. The second test skips its petals pose, whose text is "".
    if (!table.logs.empty() && *table.logs[pose]) logInfo(table.logs[pose]);
    // For the apple's stamens, pose 3, "10010" gives '1' and shows Obj_Apple_M_Sul, while "11000"
    // gives '0' and hides the pistil.
    for (const Switch& row : table.switches) setActive(this->*row.part, row.poses[pose]);
    if (table.petals) {
        // One character serves all petals: "10100" shows them in the whole cut and in the petals
        // pose.
        for (const Ref<Node> petal : Obj_MUgunghwa_Petal) setActive(petal, table.petals[pose]);
    }
    // The loofah's sepals pose matches two rows and sets the cuts side by side at x 1 and -1. The
    // rose of Sharon and the apple have a row for pose 0 alone, so their part poses keep the
    // rotation set there.
    for (const Place& place : table.places) {
        if (place.pose != pose) continue;
        const Ref<Node> object = this->*place.object;
        if (place.position) object->setLocalPosition(*place.position);
        if (place.rotation) object->setLocalRotation(Quat::euler(*place.rotation));
        if (place.scale) object->setLocalScale(*place.scale);
    }
    // All four go first, because the marks below only switch on. Going from the loofah's petals to
    // its pistil would otherwise leave both arrows beside the ring.
    hide(Obj_Circle, Obj_Arrow, Obj_Circle_1, Obj_Arrow_1);
    for (const Mark& mark : table.marks) {
        if (mark.pose != pose) continue;
        const Ref<Node> object = this->*mark.object;
        object->show();
        object->setLocalPosition(mark.position);
        object->setLocalRotation(Quat::euler(mark.rotation));
        object->setLocalScale(mark.scale);
    }
}

void Models::OnTacking(const String& name) {
    logInfo("*** [ Models ] MARKER Tracked!! : " + name);
    const std::pair<const char*, Flower> markers[] = {{"Marker_RoseOfSharon", Flower::Mugunghwa},
                                                      {"Marker_AppleFlower", Flower::Apple},
                                                      {"Marker_LoofahFlower", Flower::Loofah},
                                                      {"Marker_Tulip", Flower::Tulip}};
    // Names must match exactly. A match returns before the search is restarted below, so a found
    // flower isn't searched for again from here.
    for (const auto& [marker, flower] : markers) {
        if (name == marker) return changeState(firstStateOf(flower));
    }
    // No flower of this lesson: the search goes on.
    StarTacking();
}

}  // namespace vq::app::e161001090
