#include "lessons/m21/m210002005/main_manager.h"

namespace vq::app::m210002005 {

void MainManager_m210002005::start() {
    if (!Instance) Instance = this;
    Init();
}

void MainManager_m210002005::onDestroy() {
    if (Instance == Ref<MainManager_m210002005>(this)) Instance = {};
}

void MainManager_m210002005::Init() {
    InitMainEarth();
    setAllActive(InitEnable, true);
    SetDisables();
    InitEvent();
}

void MainManager_m210002005::InitMainEarth() {
    if (!MainEarth) return;
    MainEarth->setLocalPosition(Vec3());
    if (const Ref<Animator> animator = MainEarth->get<Animator>()) animator->setTrigger("Init");
}

void MainManager_m210002005::update() {
    if (!MinimapGroup || !MinimapGroup->activeInHierarchy()) return;
    if (const Ref<Camera> camera = Camera::main()) MinimapLight->setLocalRotation(camera->node().rotation());
}

void MainManager_m210002005::MinimapInit() {
    const auto raise = [](Node& root, int by) {
        for (Ref<Renderer> renderer : root.getAllInChildren<Renderer>(Inactive::Include)) {
            for (Shared<Material> material : renderer->sharedMaterials()) {
                if (material) material->setRenderQueue(material->renderQueue() + by);
            }
        }
    };
    raise(*MinimapGlobe, 1);
    raise(*MinimapLight, 2);
}

void MainManager_m210002005::ChangeView(int menu_num) {
    if (const Ref<Animator> animator = node().get<Animator>()) animator->play("approach");
    run(ChangeFadeInView(menu_num));
}

Routine MainManager_m210002005::ChangeFadeInView(int menu_num) {
    co_await seconds(1);
    const float yaw = Camera::main() ? Camera::main()->node().localEuler().y : 0.0f;
    CharTransform->setRotation(Quat::euler(Vec3(0, ChangeViewRotations[menu_num] - yaw, 0)));
    MenuEvents[menu_num]->OnClick();
}

void MainManager_m210002005::SetSidePosition() {
    const Vec3 at = CharTransform->position();
    CharTransform->setPosition(Vec3(1.2f, at.y, at.z));
    UIGroup->setPosition(Vec3(1, 0, 0));
    CenterGroup->show();
}

void MainManager_m210002005::SetCenterPosition() {
    const Vec3 at = CharTransform->position();
    CharTransform->setPosition(Vec3(0, at.y, at.z));
    UIGroup->setPosition(Vec3());
    CenterGroup->hide();
}

void MainManager_m210002005::QuitContent() {
    // The application ends; this lesson does not go back to the catalogue.
    if (quitting) return;
    quitting = true;
    after(1, [] { Application::quit(); });
}

}  // namespace vq::app::m210002005
