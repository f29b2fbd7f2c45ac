/*
 * Shows one package's install state and passes its button clicks to the hub. State arrives through
 * the hub's static events; each change switches the two buttons and redraws the picture, while
 * presses swap only the picture. `StartAni` brings the entry in separately, through a coroutine
 * and a tween.
 */
#include "frameworks/job_launcher/ad_main_list_item.h"

#include "frameworks/job_launcher/ad_home_global.h"
#include "frameworks/job_launcher/ad_string_static_vars.h"

namespace vq::app::job_launcher {

// Needs `id` to be set already, since the stored state is looked up here. The title is read once
// from the label and later names the package in the dialogs.
void ADMainListItem::wake() {
    listGroup = node().find("ListGroup");
    listImg = listGroup->get<Image>();
    installButton = listGroup->find("InstallButton");
    deleteButton = listGroup->find("DeleteButton");
    title = listGroup->find("Text")->get<Text>()->text();
    listGroup->get<CanvasGroup>()->setAlpha(0);

    ADHomeGlobal::UpdateListStatus += {this, &ADMainListItem::onListStatus};
    ADHomeGlobal::ResetList += {this, &ADMainListItem::redraw};
    setState(storedState(id));
}

void ADMainListItem::onDestroy() {
    // The events are static and outlive this item, so a handler left behind would be called on a
    // destroyed object.
    ADHomeGlobal::UpdateListStatus.removeAll(this);
    ADHomeGlobal::ResetList.removeAll(this);
}

void ADMainListItem::onListStatus(String listId, ListState state) {
    logInfo("!!!!!! 리스트 상태 변경 : {0}", toText(state));
    // An item without an id ignores even the broadcasts meant for all.
    if (!id.empty() && (listId == ADStringStaticVars::ALL_ID || listId == id)) setState(state);
}

void ADMainListItem::setState(ListState state) {
    listState = state;
    installButton->setActive(!isInstalled());
    deleteButton->setActive(isInstalled());
    redraw();
}

void ADMainListItem::redraw() { listImg->setSprite(isInstalled() ? installAfterImg : installBeforeImg); }

void ADMainListItem::onPointerDown(PointerEvent&) {
    logInfo("start press : {0}", title);
    if (isInstalled()) listImg->setSprite(hoverImg);
}

void ADMainListItem::onPointerUp(PointerEvent& event) {
    // A release without movement keeps the pressed picture, until the pointer leaves, the state
    // changes or the hub sends `ResetList`.
    if (event.isMoving()) redraw();
}

void ADMainListItem::onPointerExit(PointerEvent&) { redraw(); }

void ADMainListItem::OnInstallButtonClick() {
    logInfo("install click : {0}", title);
    ADHomeGlobal::InstallBundle(id, title);
}

void ADMainListItem::OnDeleteButtonClick() {
    logInfo("delete click : {0}", title);
    ADHomeGlobal::DeleteBundle(id, title);
}

void ADMainListItem::StartAni(float delay) {
    logInfo(toText(UiRect::of(node()).rect().size()));
    logInfo(toText(UiRect::of(*node().parent()).rect().size()));
    run(slideIn(delay));
}

Routine ADMainListItem::slideIn(float delay) {
    co_await nextFrame();
    const Ref<CanvasGroup> group = listGroup->get<CanvasGroup>();
    group->setAlpha(1);
    // Until it is in place the entry takes no touches: its buttons would be reached half off the screen.
    ++slides_;
    group->interactable = group->blocksRaycasts = false;
    const Vec3 home = listGroup->position();
    const auto place = [group = listGroup, y = home.y](float x) { group->setPosition({x, y, 0}); };
    // One screen width to the right of home: with home at 540 and a width of 1080, the slide
    // starts at 1620.
    const float outside = home.x + Screen::size().x;
    place(outside);
    tween::value(listGroup, outside, home.x, 0.8f, place).delay(delay).ease(Ease::InOutCubic).onComplete([this, group] {
        // When two slides overlap, the first to finish leaves the count at 1, so touches come back
        // only with the last.
        if (--slides_ == 0) group->interactable = group->blocksRaycasts = true;
    });
}

}  // namespace vq::app::job_launcher
