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
    for (const Ref<Toggle>& toggle : toggles()) toggle->setIsOnSilently(!toggle->isOn());
}

void GameMain::Init() {
    fAngle = startAngle;
    tSpace->setLocalRotation(Quat::euler({0, fAngle, 0}));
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
    StarManager::Instance()->Init();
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
    text->setText(formatText(strAnother, listAnother[id]));
}

void PageSecondMenu::BtnAnother() {
    GameMain::Instance->SetToggleAnother();
    PageManager::Instance()->SetPage(FIND_STAR);
    PageManager::GetPage<PageFindStar>(FIND_STAR)->Init(id == 0 ? 1 : 0);
}

void PageSecondMenu::BtnNext() { PageManager::Instance()->SetPage(GAME); }

void ScreenMatch::start() {
    image_ = node().get<RawImage>();
    const Vec2 size = Common::ScreenSize();  // finds the lesson canvas first
    if (const Ref<CanvasScaler> scaler = Common::canvasScaler) canvasRect_ = scaler->node().get<UiRect>();
    if (image_) image_->setEnabled(false);
    logInfo("{0}, {1}", size.x, size.y);
}

void ScreenMatch::Init() {
    const Ref<vr::MainManager> menu = vr::MainManager::instance;
    const bool stereo = menu && menu->viewMode == vr::MainManager::ViewMode::VR_HMD;
    if (!stereo || !canvasRect_ || !mainCam) {
        if (image_) image_->setEnabled(false);
        return;
    }
    standBeforeViewer();
    image_->setEnabled(true);
    texture_ = {};
    const Vec2 size = canvasRect_->rect().size();
    texture_ = make<RenderTexture>(int(size.x), int(size.y));
    mainCam->targetTexture = texture_;
    image_->texture = texture_;
}

void ScreenMatch::standBeforeViewer() {
    if (!viewerCam) return;
    const Ref<Canvas> canvas = canvasRect_->node().get<Canvas>();
    if (!canvas || canvas->mode() == CanvasMode::World) return;
    const Vec2 size = canvasRect_->rect().size();
    canvas->setMode(CanvasMode::World);
    canvas->camera = viewerCam;
    canvasRect_->setSizeDelta(size);
    Node& screen = canvasRect_->node();
    const Node& eye = viewerCam->node();
    screen.setPosition(eye.position() + Vec3::forward * viewerDistance);
    screen.setRotation(Quat::identity);
    screen.setLocalScale(Vec3::one * (viewerWidth / std::max(size.x, 1.0f)));
    mainCam->node().setTag("Untagged");
    viewerCam->node().setTag("MainCamera");
}

}  // namespace vq::app::e151001007
