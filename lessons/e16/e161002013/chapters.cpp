/*
 * Runs the stations of a voting visit as numbered steps. Play shows the station and ViewPlay
 * clears the last step's views and panels before runStep, which each chapter defines, shows the
 * new ones. NextStep moves on within a chapter, while NextChapter and Chapter_2's choice advance
 * the shared MainManager. Delays are coroutines, which Reset stops.
 */
#include "lessons/e16/e161002013/chapters.h"

#include "lessons/e16/e161002013/screens.h"

namespace vq::app::e161002013 {

void Chapter::wake() {
    objViews->hide();
    clearViews();
}

void Chapter::clearViews() {
    // White with zero alpha makes the pictures invisible while their nodes stay active.
    for (const Ref<Image>& image : images()) image->color = Color(1, 1, 1, 0);
    for (const Ref<Node>& confirm : {objConfirm_0, objConfirm_1, objConfirm_2}) {
        // A chapter may leave some confirm nodes unset, hence the test.
        if (confirm) confirm->hide();
    }
}

void Chapter::Play() {
    objViews->show();
    ViewPlay();
}

void Chapter::ViewPlay() {
    hide(views());
    for (const Ref<ImageChangeView>& panel : imageView) panel->HideImageView();
    runStep(currentViewIndex);
}

void Chapter::NextStep() {
    ++currentViewIndex;
    ViewPlay();
}

// Advances both counters but runs no step itself.
void Chapter::NextChapter() {
    ++currentViewIndex;
    ++MainManager::instance->currentIndex;
}

void Chapter::Reset() {
    // Stopped first, or a panel still waiting for its delay could appear after the chapter is
    // hidden.
    stopAllRoutines();
    objViews->hide();
    clearViews();
    chapterState = ChapterState::First;
}

Routine Chapter::WaitTimeShowUI(float t, Ref<ImageChangeView> panel) {
    co_await seconds(t);
    panel->ShowImageView();
}

Routine Chapter::WaitAndDo(float time, Callback<> action) {
    co_await seconds(time);
    action();
}

void Chapter::showPanel(int index) { imageView[index]->ShowImageView(); }

void Chapter::showPanelAfter(float seconds, int index) { run(WaitTimeShowUI(seconds, imageView[index])); }

// Step 1 shows its view at once, asks for action 1 and brings panel 2 after 4 seconds. The state
// becomes End as the last step begins, before its panel appears.
void Chapter_0::runStep(int step) {
    switch (step) {
        case 0: showPanel(0); break;
        case 1:
            objView_1->show();
            MainManager::instance->ActionControl(1);
            showPanelAfter(4, 2);
            break;
        case 2:
            objView_2->show();
            chapterState = ChapterState::End;
            MainManager::instance->ActionControl(2);
            showPanelAfter(4, 4);
            break;
        default: break;
    }
}

void Chapter_1::runStep(int step) {
    switch (step) {
        case 0: showPanel(0); break;
        case 1:
            objView_1->show();
            MainManager::instance->ActionControl(4);
            showPanelAfter(6, 2);
            break;
        case 2:
            objView_2->show();
            chapterState = ChapterState::End;
            showPanel(3);
            break;
        default: break;
    }
}

void Chapter_2::runStep(int step) {
    switch (step) {
        case 0:
            for (const Ref<Image>& image : votingImage) image->setFillAmount(0);
            CharacterObject[0]->hide();
            CharacterObject[1]->show();
            showPanel(0);
            break;
        case 1:
            MainManager::instance->ActionControl(6);
            showPanelAfter(4, 4);
            break;
        case 2:
            // choose switches these colliders off, so they are enabled again before the panel
            // appears. The "Img_on" child is optional.
            for (const Ref<Collider>& collider : btnCollider) {
                collider->setEnabled(true);
                if (const Ref<Node> lit = collider->node().find("Img_on")) lit->hide();
            }
            showPanel(6);
            break;
        default: break;
    }
}

// The colliders go off first so that a second choice can't follow. The index runs from 0 to 2.
void Chapter_2::choose(int index) {
    for (const Ref<Collider>& collider : btnCollider) collider->setEnabled(false);
    MainManager::instance->currentIndex = 3;
    MainManager::instance->selectIndex = index;
    logInfo("!!! 후보가 선택됌 = {0}1", index);
    run(ChapterEnd());
}

// Leaves the panel up for 3 seconds, then hides it before the spine moves on.
Routine Chapter_2::ChapterEnd() {
    chapterState = ChapterState::End;
    co_await seconds(3);
    imageView[6]->HideImageView();
    MainManager::instance->Next();
}

void Chapter_3::runStep(int step) {
    if (step != 0) return;
    chapterState = ChapterState::End;
    showPanel(0);
}

}  // namespace vq::app::e161002013
