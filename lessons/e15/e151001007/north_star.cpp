/*
 * Moves the pupil between the lesson's pages and puts the sky back to its starting turn. Choosing
 * a method builds the constellation overlays, resets the sky, shows the search page and starts it
 * with the method's number; after a search, the second menu can start it again with the other
 * number. The pages reach the shared menu and sky through GameMain::Instance, so GameMain must
 * wake before a method is chosen.
 */
#include "lessons/e15/e151001007/north_star.h"

#include "common/return_rule.h"
#include "common/vr/menu_manager.h"
#include "lessons/e15/e151001007/find_star.h"

namespace vq::app::e151001007 {

namespace {
constexpr float startAngle = -60;
}

void GameMain::wake() {
    Instance = this;
    SetMenu(false, false);
}

void GameMain::onEnable() { PageManager::Instance()->SetPage(PageManager::Instance()->startPage); }

List<Ref<Toggle>> GameMain::toggles() const {
    List<Ref<Toggle>> found;
    for (const Ref<Node>& below : goMenu->descendants())
        if (const Ref<Toggle> toggle = below->get<Toggle>()) found.add(toggle);
    return found;
}

void GameMain::SetMenu(bool active, bool init) {
    goMenu->setActive(active);
    if (init)
        for (const Ref<Toggle>& toggle : toggles()) toggle->setIsOnSilently(false);
}

void GameMain::SetToggleAnother() {
    SetMenu(true, false);
    // Flipping both toggles swaps the choice only while exactly one is on: on and off become off
    // and on, but off and off would become on and on.
    for (const Ref<Toggle>& toggle : toggles()) toggle->setIsOnSilently(!toggle->isOn());
}

void GameMain::Init() {
    fAngle = startAngle;
    tSpace->setLocalRotation(Quat::euler({0, fAngle, 0}));
    // The overlays read their line ends from the sky's nodes, so the sky is turned before they are
    // told of it.
    if (const Ref<StarManager> stars = findComponent<StarManager>()) stars->SetAngle(fAngle);
    if (const Ref<MainStar> mark = findComponent<MainStar>()) mark->SetActive(false);
}

void GameMain::BtnRestart() {
    logInfo("Restart");
    PageManager::Instance()->SetPage(PageManager::Instance()->startPage);
    Init();
}

void GameMain::BtnQuit() {
    logInfo("Quit");
    leaveLesson();
}

void PageMenu::Init() {
    PageInfo::Init();
    needInit = true;
    script->Play(script->listMessage, script->listAudio);
    if (GameMain::Instance) GameMain::Instance->SetMenu(false, false);
    PageManager::Instance()->SetHomeBtn(false);
    ScreenMatch::Instance()->Init();
}

void PageMenu::SetPage(int id) {
    const Ref<StarManager> stars = StarManager::Instance();
    stars->Init();
    stars->onSelect = {this, [](Ref<StarItem> item) {
                           PageManager::GetPage<PageFindStar>(FIND_STAR)->Select(item, item->topOfTarget(),
                                                                                 item->node().name());
                       }};
    GameMain::Instance->Init();
    PageManager::Instance()->SetPage(FIND_STAR);
    PageManager::GetPage<PageFindStar>(FIND_STAR)->Init(id);
}

void PageMenu::ShowMenu() {
    logInfo("ShowMenu Call");
    PageManager::GetPage<PageFindStar>(FIND_STAR)->firstComplete = false;
    GameMain::Instance->SetMenu(true, true);
    PageManager::Instance()->SetHomeBtn(true);
}

void PageSecondMenu::Set(int done) {
    id = done;
    // The list is ordered by the method just done: 0, the Big Dipper, picks the entry that names
    // Cassiopeia. The index must be 0 or 1.
    text->setText(formatText(strAnother, listAnother[id]));
}

void PageSecondMenu::BtnAnother() {
    GameMain::Instance->SetToggleAnother();
    PageManager::Instance()->SetPage(FIND_STAR);
    PageManager::GetPage<PageFindStar>(FIND_STAR)->Init(id == 0 ? 1 : 0);
}

void PageSecondMenu::BtnNext() { PageManager::Instance()->SetPage(GAME); }

}  // namespace vq::app::e151001007
