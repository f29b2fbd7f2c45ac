/*
 * Keeps the pages found on the book's children by type, shows one of them and starts it afresh
 * when it asks for that. Showing and initialising are separate: `SetPage` hides the others, shows
 * the page and calls `Init` only while `needInit` is set, which `Init` clears and `BtnComplete`
 * sets again. `curPage` remembers the last page asked for, so that a marker event can bring it
 * back.
 */
#include "frameworks/page_book/page_manager.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app {

namespace {
constexpr float pageFade = 0.2f;  // seconds
}

// Only direct children count, and among pages of one type the first child wins.
void PageManager::registerPages() {
    dicPage.clear();
    for (const Ref<Node>& child : node().children()) {
        const Ref<PageInfo> page = child->get<PageInfo>();
        if (!page) continue;
        if (dicPage.contains(page->pageType)) {
            logError("Two pages of type {0}: {1} is left out", page->pageType, child->path());
            continue;
        }
        dicPage.add(page->pageType, page);
    }
}

void PageManager::wake() {
    registerPages();
    const Ref<Canvas> canvas = Canvas::of(node());
    if (followsMarker) {
        prepareStartPage();
        if (controlPanel) controlPanel->hide();
        for (const auto& [type, page] : dicPage) page->SetAcitve(false, 0);
        if (canvas) canvas->sortingOrder = -1;
        arCam_ = ArCamZoomRotation::Instance();
        // `onDestroy` removes the same pair, so the camera does not call a book that is gone.
        arCam_->imageTargetEvent.add({this, &PageManager::Focus});
        HidePage();
        return;
    }
    HidePage();
    if (PlayOnAwake) prepareStartPage();
    // A time of 0 takes the pages away on the next frame, ahead of the slower hide queued above.
    for (const auto& [type, page] : dicPage) page->SetAcitve(false, 0);
    if (canvas) canvas->sortingOrder = -1;
    // Comes after `prepareStartPage`, whose `Init` turns the button on.
    SetHomeBtn(false);
}

// The start page is initialised while waking but stays hidden until the lesson asks for it.
void PageManager::prepareStartPage() {
    if (!dicPage.contains(startPage)) {
        logError("No page of type {0}", startPage);
        return;
    }
    curPage = startPage;
    if (dicPage[startPage]->needInit) dicPage[startPage]->Init();
}

void PageManager::onDestroy() {
    if (arCam_) arCam_->imageTargetEvent.remove({this, &PageManager::Focus});
}

bool PageManager::SetPage(int type) {
    if (!dicPage.contains(type)) {
        logError("No page of type {0}", type);
        return false;
    }
    curPage = type;
    // The others are hidden first, so a 3D object that two pages share ends up shown.
    for (const auto& [other, page] : dicPage)
        if (other != type) page->SetAcitve(false, pageFade);
    const Ref<PageInfo> page = dicPage[type];
    page->SetAcitve(true, pageFade);
    if (initsAtEndOfFrame)
        run(initAtEndOfFrame());
    else if (page->needInit)
        page->Init();
    return true;
}

// Two pages asked for in one frame: both checks look at the last.
Routine PageManager::initAtEndOfFrame() {
    co_await endOfFrame();
    if (dicPage.contains(curPage) && dicPage[curPage]->needInit) dicPage[curPage]->Init();
}

void PageManager::BtnPlayAll() {
    relay = true;
    SetPage(relayFirst);
}

void PageManager::RelayNext(int from) {
    if (!relay) return;
    // Types must follow one another without a gap: after page 3, a missing 4 ends the run.
    if (!dicPage.contains(from + 1)) {
        relay = false;
        return;
    }
    SetPage(from + 1);
}

void PageManager::SetPageOf(Ref<PageInfo> info) { SetPage(info->pageType); }

void PageManager::HidePage() {
    for (const auto& [type, page] : dicPage) page->SetAcitve(false, pageFade);
}

void PageManager::SetHomeBtn(bool active) {
    if (goHomeBtn) goHomeBtn->setActive(active);
}

void PageManager::SetCurPowerInit() {
    // Runs whether or not `needInit` is set, and does not show the page.
    if (dicPage.contains(curPage)) dicPage[curPage]->Init();
}

void PageManager::Focus(Ref<ImageTarget> marker) {
    isShow = bool(marker);
    logInfo(isShow ? "Focus Method - Focus" : "Focus Method - Lost");
    // A lost marker leaves `curPage` alone, so the same page returns, at its old step unless it
    // asks for a new start.
    if (isShow)
        SetPage(curPage);
    else
        HidePage();
    if (controlPanel) controlPanel->setActive(isShow);
}

void PageManager::FocusFound() {
    if (tContent) tContent->setLocalPosition({0, 0, -0.1f});
}

void PageManager::FocusLost() {
    if (tContent) tContent->setLocalPosition({0, 0, 0});
}

Ref<CanvasGroup> PageInfo::group() {
    if (!group_) group_ = node().get<CanvasGroup>();
    return group_;
}

void PageInfo::SetAcitve(bool active, float time) {
    // Only the group fades; the 3D objects below switch at once.
    Common::SetCanvasActive(group(), active, time);
    if (go3D) go3D->setActive(active);
    for (const Ref<Node>& each : listSceneObject)
        if (each) each->setActive(active);
}

void PageInfo::Init() {
    for (const Ref<CanvasGroup>& step : listStep) Common::SetCanvasActive(step, false, 0);
    // The first step's hide from the loop acts on the next frame and its show after 0.2 seconds,
    // so it ends up visible.
    if (!listStep.empty()) SetStep(0);
    // Cleared before `onInit`, so a listener can ask for another start.
    needInit = false;
    PageManager::Instance()->SetHomeBtn(true);
    onInit();
}

void PageInfo::SetStep(int step) {
    // `step` must be an index of `listStep`; nothing checks it here.
    nStep = step;
    const Ref<CanvasGroup> shown = listStep[step];
    for (const Ref<CanvasGroup>& other : listStep)
        if (other != shown) Common::SetCanvasActive(other, false, pageFade);
    Common::SetCanvasActive(shown, true, pageFade);
}

void PageInfo::NextStep() {
    if (nStep + 1 >= listStep.size()) {
        logInfo("Does not have next step!");
        return;
    }
    SetStep(nStep + 1);
}

void PageInfo::BtnComplete() {
    needInit = true;
    PageManager::Instance()->SetPage(pageMenu);
}

}  // namespace vq::app
