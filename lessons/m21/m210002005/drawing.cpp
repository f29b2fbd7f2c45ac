/*
 * Lets the viewer draw two lines by looking at their points, three to a line. Each frame `update`
 * clears a line that has waited too long, then passes the node in view to `visit`, which lights
 * the point and has `drawStretch` cut the piece between two lit neighbours out of the full line.
 * When all three are lit, `showSuccess` follows after a delay and swaps the pieces for the full
 * line. `current_point_group` ties these steps together: it names the line in progress, or is -1
 * when there is none.
 */
#include "lessons/m21/m210002005/drawing.h"

#include <algorithm>

#include "lessons/m21/m210002005/angles.h"
#include "lessons/m21/m210002005/position.h"

namespace vq::app::m210002005 {

void DrawPoint_m210002005::start() {
    if (!Rend) Rend = node().get<MeshRenderer>();
    col = node().get<Collider>();
    animator = node().get<Animator>();
}

void DrawPoint_m210002005::SetOn(Shared<Material> material) {
    is_on = true;
    // A lit point gives up its collider, so resting the view on it neither lights it again nor
    // restarts the time limit.
    if (col) col->setEnabled(false);
    if (Rend) Rend->setSharedMaterial(material);
}

void DrawPoint_m210002005::SetOff(Shared<Material> material) {
    is_on = false;
    if (col) col->setEnabled(true);
    if (Rend) Rend->setSharedMaterial(material);
}

void DrawPoint_m210002005::Moving() {
    // The view can rest on a point for many frames; the state check avoids setting the trigger
    // again while the nudge plays.
    if (animator && animator->state(0).name != "moving") animator->setTrigger("Moving");
}

void PointLineDrawer::onEnable() {
    ActiveEvent();
    DrawResetAll();
    is_drawing = true;
}

void PointLineDrawer::DrawReset(int group) {
    fullLine(group)->node().hide();
    stretch(group, 0)->node().hide();
    stretch(group, 1)->node().hide();
    for (Ref<DrawPoint_m210002005> point : points(group)) {
        point->SetOff(PointMaterials[0]);
        // `showSuccess` hides the points, so a reset has to bring them back as well as unlight
        // them.
        point->node().show();
    }
    // Both lines share the timer and the current group, so resetting either one leaves no line in
    // progress.
    wait_time = 0;
    current_point_group = -1;
}

void PointLineDrawer::DrawResetAll() {
    DrawReset(0);
    DrawReset(1);
}

void PointLineDrawer::update() {
    if (!is_drawing) return;
    if (current_point_group >= 0) {
        wait_time += Time::delta();
        // The time limit is applied before the hit is handled, so a point seen in this same frame
        // starts a fresh line.
        if (wait_time >= TimeLimit) DrawReset(current_point_group);
    }
    const RayHit hit = viewerHit();
    if (!hit) return;
    if (!visit(0, *hit.node)) visit(1, *hit.node);
}

/// Handles a hit on one of the group's points; false if none was hit.
bool PointLineDrawer::visit(int group, Node& hit) {
    List<Ref<DrawPoint_m210002005>>& line = points(group);
    for (Ref<DrawPoint_m210002005> point : line) {
        if (&point->node() != &hit) continue;
        // The first point claims its group and draws nothing yet.
        if (current_point_group == -1) {
            point->SetOn(PointMaterials[1]);
            wait_time = 0;
            current_point_group = group;
            return true;
        }
        // A point of the other line is nudged but stays unlit, and the time limit keeps running.
        if (current_point_group != group) {
            point->Moving();
            return true;
        }
        const float t = coordinate(point->node().position());
        point->SetOn(PointMaterials[1]);
        wait_time = 0;
        const auto at = [&](int index) { return coordinate(line[index]->node().position()); };
        // The case comes from `Index` but the neighbours from list positions, so the list must
        // hold the points in `Index` order. If both ends were lit before the middle, just the
        // first stretch is drawn, and the full line soon replaces it.
        switch (point->Index) {
            case 0:
                if (line[1]->IsOn()) drawStretch(stretch(group, 0), at(1), t);
                break;
            case 2:
                if (line[1]->IsOn()) drawStretch(stretch(group, 1), at(1), t);
                break;
            case 1:
                if (line[0]->IsOn())
                    drawStretch(stretch(group, 0), at(0), t);
                else if (line[2]->IsOn())
                    drawStretch(stretch(group, 1), at(2), t);
                break;
            default: break;
        }
        if (std::ranges::all_of(line, [](const Ref<DrawPoint_m210002005>& each) { return each->IsOn(); })) {
            // Called by name, so renaming either method means changing the string here too. The
            // delay leaves the last stretch in view for half a second.
            callLater(group == 0 ? "ShowSuccessLine1" : "ShowSuccessLine2", 0.5f);
        }
        return true;
    }
    return false;
}

void PointLineDrawer::drawStretch(Ref<LineRenderer> line, float from, float to) {
    // Also reached through the public draw methods, when there may be no line in progress to cut
    // from.
    if (current_point_group < 0) return;
    const float low = std::min(from, to), high = std::max(from, to);
    const Ref<LineRenderer> reference = fullLine(current_point_group);
    std::vector<Vec3> taken;
    for (Vec3 stored : reference->points) {
        const float along = coordinate(stored);
        // On a circle one x belongs to two points, such as z = 0.8 and z = -0.8 for x = 0.6 at
        // radius 1; the z test keeps the one with positive z. The stored points are compared with
        // world positions, so they must be in world space too.
        if (along >= low && along <= high && stored.z > 0) taken.push_back(stored);
    }
    if (sortsStretch()) sortKeepingOrder(taken, &Vec3::x, false);
    line->node().show();
    line->points = List<Vec3>(std::move(taken));
}

void PointLineDrawer::showSuccess(int group) {
    stretch(group, 0)->node().hide();
    stretch(group, 1)->node().hide();
    fullLine(group)->node().show();
    for (Ref<DrawPoint_m210002005> point : points(group)) point->node().hide();
    // Frees the other line to be started; this one stays drawn until a reset.
    current_point_group = -1;
    if (SuccessSound) SuccessSound->play();
}

}  // namespace vq::app::m210002005
