/*
 * Turns what the gaze rests on into button actions and picture motion. `AimController` decides by
 * node name whether a target fills, moves pictures at once, and passes a completed selection to
 * `MainManager`. The other components work beside it each frame or on contact: `ViewTrigger` and
 * `ImageMover` cast their own rays, and `BoxColliderDuplication` pushes a picture when a probe
 * touches it.
 */
#include "lessons/e16/e161002013/gaze.h"

#include "lessons/e16/e161002013/screens.h"

namespace vq::app::e161002013 {

namespace {

struct NamedButton {
    const char* name;
    ButtonType kind;
};

// Names must match exactly. A name missing here becomes `ButtonType::None`, which `act` treats as
// a plain step forward.
constexpr NamedButton namedButtons[] = {
    {"Confirm", ButtonType::Confirm},
    {"Start", ButtonType::Start},
    {"Reset", ButtonType::Reset},
    {"Exit", ButtonType::Quit},
    {"Candidate_0", ButtonType::Candidate_0},
    {"Candidate_1", ButtonType::Candidate_1},
    {"Candidate_2", ButtonType::Candidate_2},
};

// A part of the name is enough here, so "Image_2" counts as a picture, while probes need their
// full name.
bool isPicture(const Node& target) { return contains(target.name(), "Image"); }
bool isProbe(const Node& target) { return target.name() == "ColliderCheck" || target.name() == "boxCollider"; }

void banner(const Node& picture, StringView what) {
    logInfo("==================== [" + picture.name() + "] " + String(what) + " ====================");
}

/// Moves the picture's local depth in whole units.
void pushTo(Ref<Node> picture, float depth) {
    // Enter and exit can follow each other quickly; without this two tweens would fight over the
    // same depth. The new one starts from the depth reached so far.
    tween::kill(picture);
    tween::number(
        picture, [picture] { return picture->localPosition().z; },
        [picture](float z) {
            // Read afresh at each step, so x and y changes made meanwhile survive.
            Vec3 position = picture->localPosition();
            position.z = std::round(z);
            picture->setLocalPosition(position);
        },
        depth, 0.35f);
}

}  // namespace

ButtonType AimController::kindOf(StringView name) {
    for (const NamedButton& button : namedButtons) {
        if (name == button.name) return button.kind;
    }
    return ButtonType::None;
}

void AimController::wake() {
    instance = this;
    vq::app::AimController::wake();
    // Set after the base class has woken, so that this value stands over whatever the base may put
    // there.
    aimDuration = MainManager::aimSpeed;
    objView->hide();
}

// Returns true only for targets that should fill. Pictures react at once and probes are ignored,
// so neither leads to a selection by gaze.
bool AimController::fills(Ref<Node> target) {
    logInfo("Enter [" + target->name() + "]");
    selectObject = target;
    if (isPicture(*target)) {
        if (const Ref<TweenImage> picture = target->get<TweenImage>()) picture->GoFront();
        banner(*target, "앞으로");
        return false;
    }
    return !isProbe(*target);
}

// Undoes what `fills` began; only pictures have something to take back.
void AimController::leftUnfilled(Ref<Node> target) {
    selectObject = {};
    if (!isPicture(*target)) return;
    banner(*target, "뒤로");
    if (const Ref<TweenImage> picture = target->get<TweenImage>()) picture->GoBack();
}

void AimController::selected(Ref<Node> target, bool clicked) {
    // A click only empties the aim. The sound and the action belong to the other path.
    if (clicked) {
        Empty();
        return;
    }
    aimAudioSource[1]->play();
    act(kindOf(target->name()));
}

void AimController::act(ButtonType kind) {
    MainManager& spine = *MainManager::instance;
    switch (kind) {
        case ButtonType::Reset: spine.Reset(); break;
        case ButtonType::Quit: spine.Quit(); break;
        case ButtonType::Candidate_0:
        case ButtonType::Candidate_1:
        case ButtonType::Candidate_2:
            // Relies on the three candidates being consecutive in `ButtonType`: `Candidate_2`
            // gives 2. It is stored before `Next` so that the following step can read it, as
            // `Character::stampTrigger` does.
            spine.selectIndex = int(kind) - int(ButtonType::Candidate_0);
            logInfo("!!! 후보가 선택됌 = {0}1", spine.selectIndex);
            spine.Next();
            break;
        // Takes in `Confirm`, `Start` and `None`.
        default: spine.Next(); break;
    }
}

void ViewTrigger::start() {
    const Vec2 size = node().get<UiRect>()->rect().size();
    node().get<Collider>()->boxSize = Vec3(size.x, size.y, 1);
    // Fetched once, so a later change of main camera is not followed.
    cameraTransform = &Camera::main()->node();
    Focused = false;
}

void ViewTrigger::update() {
    const RayHit hit = Physics::raycast(Ray(cameraTransform->position(), cameraTransform->forward()));
    Focused = hit && hit.node == &node();
    if (Focused) {
        // Counts frames, not seconds, so the filling speed follows the frame rate: 45 frames give
        // 0.5 and 90 give 1. A single frame of looking away starts it again from 0.
        if (imgFill) imgFill->setFillAmount(float(focusedCnt) / 90);
        ++focusedCnt;
    } else {
        if (imgFill) imgFill->setFillAmount(0);
        focusedCnt = 0;
    }
}

void ImageMover::start() {
    imgBoxCollider = node().child(0);
    const Vec2 size = node().get<UiRect>()->rect().size();
    const Ref<Collider> collider = node().get<Collider>();
    // As a trigger it reports overlaps without pushing other bodies away.
    collider->isTrigger = true;
    collider->boxSize = Vec3(size.x, size.y, 1);
}

void ImageMover::update() {
    hit = Physics::raycast(Ray(cameraForRay->position(), cameraForRay->forward()));
    // The probe follows the gaze in y and z only; its x stays with the first child.
    colliderCheck->setPosition({imgBoxCollider->position().x, hit.point.y, hit.point.z});
}

void BoxColliderDuplication::start() {
    // Depends on the order in the scene: the picture to move must be the parent's second child.
    moveImgRt = node().parent()->child(1);
    imgPosOG = moveImgRt->position();
    const Vec2 size = node().parent()->get<UiRect>()->rect().size();
    node().get<Collider>()->boxSize = Vec3(size.x, size.y, 0);
}

void BoxColliderDuplication::onTriggerEnter(Ref<Collider> other) {
    // Other colliders are ignored. Contact brings the picture to local depth -160, and the end of
    // contact takes it back to 0.
    if (other->node().name() == "ColliderCheck") pushTo(moveImgRt, -160);
}

void BoxColliderDuplication::onTriggerExit(Ref<Collider> other) {
    if (other->node().name() == "ColliderCheck") pushTo(moveImgRt, 0);
}

}  // namespace vq::app::e161002013
