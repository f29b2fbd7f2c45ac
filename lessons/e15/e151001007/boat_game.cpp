/*
 * Runs rounds in which the pupil picks a destination and the boat seems to sail there. ShowButton
 * pairs targets with buttons and ties each click to SelectResult, which starts voyage. While the
 * button group is active, update keeps the buttons over their targets; voyage hides the group
 * first and brings it back at the end.
 */
#include "lessons/e15/e151001007/boat_game.h"

#include "frameworks/page_book/star_field.h"

namespace vq::app::e151001007 {

void PageGame::settle() {
    tBoat->setLocalRotation(Quat());
    tWater->setLocalRotation(tBoat->localRotation());
    tWater->setLocalPosition({});
}

void PageGame::onEnable() {
    goButtons->hide();
    settle();
    tMap->hide();
    // No entry has index -1, so this hides them all.
    SetResult(-1);
}

void PageGame::onDisable() {
    goIsland->hide();
    settle();
}

void PageGame::SetResult(int id) {
    for (int i = 0; i < goResults.size(); ++i) goResults[i]->setActive(i == id);
}

void PageGame::ShowButton() {
    show(goButtons, tMap);
    listTargetInfo.clear();
    for (int i = 0; i < listTarget.size() && i < listButton.size(); ++i) {
        const TargetInfo info{listTarget[i], listButton[i]};
        listTargetInfo.add(info);
        if (i == 0) logInfo(toText(std::min(listTarget.size(), listButton.size())));
        // Drops handlers from an earlier call, so one click starts one voyage.
        info.button->Click = {};
        info.button->Click.add({this, [this, info, i] { SelectResult(info, i == 0); }});
    }
}

void PageGame::update() {
    if (!goButtons->activeInHierarchy()) return;
    const Ref<Camera> camera = StarManager::Instance()->mainCamera;
    for (const TargetInfo& info : listTargetInfo) {
        const Ref<Node> holder = info.button->node().parent();
        const Vec3 p = Common::WorldToUI(camera, info.tTarget->position());
        // Negative depth means the target is behind the camera, so its button is hidden.
        holder->setActive(p.z >= 0);
        holder->setLocalPosition({p.x, p.y, 0});
    }
}

void PageGame::SelectResult(TargetInfo info, bool result) { run(voyage(info, result)); }

Routine PageGame::voyage(TargetInfo info, bool result) {
    sndMove->play();
    goButtons->hide();
    const Vec3 goal = info.tTarget->position();
    tween::rotateLocalTo(tBoat, Quat::lookRotation(goal - tBoat->position()), 3);
    co_await seconds(3.5f);
    // The water slides, not the boat.
    tween::moveLocal(tWater, -20 * goal.normalized(), 5);
    co_await seconds(2);
    tween::fade(blackImg, 1, 2);
    co_await seconds(3.5f);
    // The slide has had 2 + 3.5 = 5.5 seconds for its 5 and the fade 3.5 for its 2, so the scene
    // is changed behind the black image.
    goIsland->setActive(result);
    goIsland->setPosition(goal);
    tWater->setLocalRotation(tBoat->localRotation());
    tWater->setLocalPosition({});
    tween::fade(blackImg, 0, 1);
    SetResult(result ? 0 : 1);
    (result ? sndSuccess : sndFail)->play();
    co_await seconds(2);
    SetResult(-1);
    goButtons->show();
    sndMove->stop();
}

}  // namespace vq::app::e151001007
