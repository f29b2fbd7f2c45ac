/*
 * Sets up the scene on start, then reacts to calls and to where the main camera looks. Start-up
 * ends with InitEvent, and a static Instance gives the rest of the lesson the manager and its
 * question number. A view change starts an animation at once and finishes in a routine a second
 * later. The late update belongs to a separate component, which works out its lift afresh from a
 * remembered home.
 */
#include "lessons/m21/m210002005/main_manager.h"

namespace vq::app::m210002005 {

void MainManager_m210002005::start() {
    // The first manager to start keeps the slot; a later one still runs Init but does not replace
    // it.
    if (!Instance) Instance = this;
    Init();
}

void MainManager_m210002005::onDestroy() {
    if (Instance == Ref<MainManager_m210002005>(this)) Instance = {};
}

void MainManager_m210002005::Init() {
    InitMainEarth();
    setAllActive(InitEnable, true);
    // Runs after the enabling, so a node in both lists ends up inactive.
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
                // The shift is relative to the current queue, so a further call adds to it again.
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
    // Read after the wait, so the turn fits where the viewer faces by then: a view of 90° with the
    // camera at 30° gives 60°.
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

void RisesWithTheLook::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // A place set meanwhile by the scene's events or the lesson is the new home.
    if (!placed_ || node().localPosition() != shown_) home_ = node().localPosition();
    if (!placed_ || node().localRotation() != shownTurn_) homeTurn_ = node().localRotation();
    // Undoing the last lift before measuring keeps the lifts from adding up frame by frame.
    node().setLocalPosition(home_);
    node().setLocalRotation(homeTurn_);
    placed_ = true;
    shown_ = home_;
    shownTurn_ = homeTurn_;

    const Node& eye = camera->node();
    const Vec3 from = eye.position(), look = eye.forward();
    const Vec3 toWords = (words ? words->position() : node().position()) - from;
    const Vec3 lookHeading = Vec3(look.x, 0, look.z), wordsHeading = Vec3(toWords.x, 0, toWords.z);
    // Looking straight up, or with the words straight above or below the camera, there is no
    // heading to normalise.
    if (lookHeading.length() < 1e-4f || wordsHeading.length() < 1e-4f) return;
    const float aside =
        toDegrees(std::acos(std::clamp(dot(lookHeading.normalized(), wordsHeading.normalized()), -1.0f, 1.0f)));
    // Full up to 30° aside, half at 45°, nothing from 60° on.
    const float share = std::clamp((60 - aside) / 30, 0.0f, 1.0f);
    const float pitch = toDegrees(std::atan2(look.y, lookHeading.length()));
    // With a pitch of 50°, 20 free degrees and a share of one half, the rise is 15°.
    const float rise = toRadians(share * std::max(0.0f, pitch - freeDegrees));
    if (rise <= 0) return;
    // Up along the words' own heading, about the level line across it through the camera.
    const Vec3 level = wordsHeading.normalized();
    const Quat lift = Quat::fromTo(level, level * std::cos(rise) + Vec3::up * std::sin(rise));
    node().setPosition(from + lift * (node().position() - from));
    node().setRotation(lift * node().rotation());
    // Read back after the move in world space, so that the next frame can tell a place set by
    // others from this one.
    shown_ = node().localPosition();
    shownTurn_ = node().localRotation();
}

}  // namespace vq::app::m210002005
