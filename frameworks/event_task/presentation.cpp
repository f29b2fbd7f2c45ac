/*
 * Turns explanation pages, switches part markers, hides objects after a time or a distance, and
 * clears objects away while a question or an opening window shows. Waits are routines run on the
 * component itself. The pages meet the script through the game manager's pause: the closing kind
 * clears it once turned past the last page. Putting away is driven by two popup events and a look
 * in each late update, which share one list of what was hidden.
 */
#include "frameworks/event_task/presentation.h"

#include "frameworks/event_task/game_manager.h"
#include "frameworks/task_runner/lesson_kit.h"

namespace vq::app::event_task {

void PresentationUI::start() {
    if (beforeBtn) beforeBtn->node().hide();
    if (afterBtn) afterBtn->node().show();
    for (const Ref<Node>& page : presentationUI) {
        if (page) page->hide();
    }
    if (!presentationUI.empty() && presentationUI[0]) presentationUI[0]->show();
    if (kind == Kind::Prompting) run(prompt());
}

// Null for a page outside 0 to 4, so callers check the range or the pointer before reading or
// clearing a flag.
bool* PresentationUI::blinkFlag(int page) {
    bool* flags[] = {&canBlink1, &canBlink2, &canBlink3, &canBlink4, &canBlink5};
    return page >= 0 && page < 5 ? flags[page] : nullptr;
}

Routine PresentationUI::prompt() {
    co_await seconds(5);
    if (!afterBtn) co_return;
    if (const Ref<Animator> animator = afterBtn->node().get<Animator>()) animator->setBool("FadeInOut", true);
}

void PresentationUI::PageTransition(bool Left) {
    const int count = presentationUI.size();
    if (kind == Kind::Prompting && afterBtn) {
        afterBtn->color = Color(1, 1, 1, 1);
        if (const Ref<Animator> animator = afterBtn->node().get<Animator>()) animator->setBool("FadeInOut", false);
    }
    if (pageNumber >= 0 && pageNumber < count && presentationUI[pageNumber]) presentationUI[pageNumber]->hide();
    // Page 4's flag is never cleared: it prompts on every arrival.
    if (kind == Kind::Prompting && pageNumber >= 0 && pageNumber < 4) *blinkFlag(pageNumber) = false;
    pageNumber += Left ? -1 : 1;
    // Here the page number equals the count, one past the last index: no page is left to show, and
    // the return leaves the buttons as they are. Clearing the pause releases a script that holds
    // on it.
    if (kind == Kind::Closing && pageNumber == count) {
        node().hide();
        DovelGameManager::Get()->isPause = false;
        return;
    }
    if (pageNumber >= 0 && pageNumber < count && presentationUI[pageNumber]) presentationUI[pageNumber]->show();
    if (beforeBtn) beforeBtn->node().setActive(pageNumber != 0);
    // With 3 pages, the closing kind gives 3, so next stays on page 2 and can be pressed once more
    // to close; the others give 2, and it goes there.
    const int lastWithNext = kind == Kind::Closing ? count : count - 1;
    if (afterBtn) afterBtn->node().setActive(pageNumber < lastWithNext);
    if (kind == Kind::Prompting) {
        if (const bool* flag = blinkFlag(pageNumber); flag && *flag) run(prompt());
    }
}

void NaviDisable::start() {
    if (task_runner::viewerLoaded()) node().hide();
}

void NaviDisable::PageTransition(int Number) {
    for (int i = 0; i < naviUI.size(); ++i) {
        if (naviUI[i]) naviUI[i]->setActive(i == Number);
    }
}

Routine DisableObject::hideLater() {
    co_await seconds(lifeTime);
    node().hide();
}

void PutAwayWhileAsking::wake() {
    commonAssets->OnShowPopup.add({this, &PutAwayWhileAsking::onAsk});
    commonAssets->OnHidePopup.add({this, &PutAwayWhileAsking::onAnswer});
}

void PutAwayWhileAsking::onAsk() {
    asking_ = true;
    putAway();
}

void PutAwayWhileAsking::lateUpdate() {
    const auto shows = [](const Ref<Node>& page) { return page && page->activeInHierarchy(); };
    const bool opening = shows(commonAssets->Canvas_Notice) || shows(commonAssets->Canvas_SelectMode);
    // Repeated every frame, because the script may show an object after the first pass; that one
    // is then hidden and remembered too.
    if (asking_ || opening) {
        opening_ = opening;
        putAway();
    } else if (opening_) {
        opening_ = false;
        bringBack();
    }
}

void PutAwayWhileAsking::putAway() {
    for (const Ref<Node>& each : objects) {
        if (!each || !each->active()) continue;
        each->hide();
        // An object hidden, shown by the script and hidden again is listed once.
        if (!away_.contains(each)) away_.add(each);
    }
}

void PutAwayWhileAsking::onAnswer() {
    asking_ = false;
    // While an opening window still shows, the objects stay away; lateUpdate brings them back when
    // that window closes.
    if (!opening_) bringBack();
}

void PutAwayWhileAsking::bringBack() {
    for (const Ref<Node>& each : away_) {
        if (each) each->show();
    }
    away_.clear();
}

void MoveForward::update() {
    node().setPosition(node().position() + node().forward() * Time::delta());
    // The limit is on the scene's z, not on the distance covered, so the time until it goes
    // depends on where it starts and which way it faces.
    if (node().position().z > 25) node().hide();
}

void AnimationSoundPlay::sound_TangTang() {
    if (audioSource) audioSource->playOneShot(audioClip_TangTang);
}

void AnimationSoundPlay::sound_BMment() {
    if (audioSource) audioSource->playOneShot(audioClip_BMment);
}

// Counts seconds without looking at the player, so a file shorter or longer than that does not
// change when the popup ends.
Routine VideoCtrl::whilePlaying(Ref<VideoPlayer>) { co_await seconds(videoLength); }

}  // namespace vq::app::event_task
