#include "common/vr/player_controller.h"

#include "common/ar/runtime.h"

namespace vq::app {

void PlayerController::wake() {
    touchSpeed = gestureFactor();
    switchOffTrackingOnUnsupportedDevice(NotSupportedDevices);
    tfRotate->setLocalPosition(playerCamera->localPosition());
    playerCamera->setLocalPosition(Vec3::zero);
}

void PlayerController::update() {
    if (Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) {
        const Vec2 turn = Input::touch(0).delta * Vec2(xSpeed, ySpeed) * (0.25f * touchSpeed * Time::delta());
        x += turn.x;
        // A finger tips the view up to straight up or down, never over onto its head.
        y = std::clamp(y - turn.y, -90.0f, 90.0f);
    }
    // The finger's tip turns the view about its own level, inside the device's turn, so that a turn of the device
    // turns the view as far about the upright: laid on the pivot above the device's turn, it tilted the axis of that
    // turn, and a view tipped by the finger turned half as far again as the device did.
    const float heading = dragsScene ? -x : x, tip = dragsScene ? -y : y;
    const Quat device = playerCamera->localRotation();
    const Quat turn = Quat::euler(0, heading, 0) * device * Quat::euler(tip, 0, 0) * device.inverse();
    if (dragsScene)
        tfRotate->setLocalRotation(turn);
    else
        tfRotate->setRotation(turn);
}

void PlayerController::animate(const String& state) {
    if (CharacterAniCtr) CharacterAniCtr->play(state);
}

void PlayerController::CharacterMove(Callback<> callback, const List<Ref<Node>>& pos) {
    if (isMove) return;
    if (pos.empty()) {
        // Nowhere to go: the walk is over at once.
        OnCompleteCallBack = callback;
        reportArrival();
        return;
    }
    isMove = true;
    targetPositionArray = pos;
    moveStep = 0;
    OnCompleteCallBack = callback;
    turnToNextPoint();
}

void PlayerController::turnToNextPoint() {
    animate(idle);
    tween::kill(tfRotate);
    const Vec3 way = (targetPositionArray[moveStep]->position() - node().position()).withY(0);
    const float angle = way == Vec3::zero ? 0 : deltaAngle(x, Quat::lookRotation(way).eulerAngles().y);
    const float duration = lookAtDuration * (lookAtNormalize ? std::abs(angle) / standardAngle : 1);
    // The turn moves the finger's own angles, so the view stays where the turn ends.
    const auto look = [this](Vec3 angles) {
        y = angles.x;
        x = angles.y;
        tfRotate->setEuler(angles);
    };
    tween::value(tfRotate, Vec3(y, x, 0), Vec3(0, x + angle, 0), duration, look)
        .ease(lookAtEase)
        .onComplete({this, &PlayerController::walkToNextPoint});
}

void PlayerController::walkToNextPoint() {
    animate(walking);
    tween::kill(node());
    const Vec3 goal = targetPositionArray[moveStep]->position().withY(node().position().y);
    const float duration = moveDuration * (moveNormalize ? distance(node().position(), goal) : 1);
    tween::move(node(), goal, duration).ease(moveEase).onComplete({this, &PlayerController::arrive});
}

void PlayerController::arrive() {
    if (++moveStep < targetPositionArray.size()) {
        turnToNextPoint();
        return;
    }
    animate(idle);
    reportArrival();
    isMove = false;
}

void PlayerController::CharacterTeleport(Callback<> callback, Ref<Node> pos) { CharacterTeleport(callback, pos, -1); }

void PlayerController::CharacterTeleport(Callback<> callback, Ref<Node> pos, int sceneNum) {
    if (isMove) return;
    OnCompleteCallBack = callback;
    const auto place = [this, pos, sceneNum] {
        node().setPosition(pos->position());
        // The pupil arrives facing the place's forward, whichever way the head or a finger had turned to choose it:
        // what the place is about lies ahead, not where its point stood aside.
        Stereo::recenter();
        x = y = 0;
        if (sceneNum < 0) return;
        dressStage(sceneNum);
        StageSceneActive(sceneNum);
        if (sceneNum == turnedScene) x = turnedYaw;
    };
    if (!ableFade) {
        place();
        reportArrival();
        return;
    }
    isMove = true;
    if (fadeSpaceObj) fadeSpaceObj->show();
    fade(0, 1, [this, place] {
        place();
        fade(1, 0, [this] {
            if (fadeSpaceObj) fadeSpaceObj->hide();
            isMove = false;
            reportArrival();
        });
    });
}

void PlayerController::dressStage(int sceneNum) {
    if (skyBosMat.empty() || sceneNum > 2) return;
    const bool underWater = sceneNum == 2;
    if (const Ref<Camera> camera = Camera::main()) {
        if (sceneNum == 0) camera->clear = CameraClear::Sky;
        if (underWater) camera->clear = CameraClear::Color;
    }
    const Ref<Environment> scene = Environment::current();
    scene->sky = skyBosMat[sceneNum];
    scene->fog = underWater ? Fog::Exponential : Fog::Off;
    scene->fogDensity = underWater ? 0.06f : 0;
    if (stage01Ballon) stage01Ballon->setActive(sceneNum == 1);
    if (stage02Under) stage02Under->setActive(underWater);
}

void PlayerController::fade(float from, float to, Callback<> then) {
    ableFade = false;
    tween::kill(image);
    image->color = Color::black.withAlpha(from);
    tween::fade(image, to, fadeDuration).onComplete([this, then] {
        ableFade = true;
        then();
    });
}

void PlayerController::reportArrival() {
    if (!OnCompleteCallBack) logWarning("캐릭터 이동이 완료되었지만 콜백이 지정되지 않았습니다.");
    OnCompleteCallBack();
}

void RoadPathAnimation::wake() {
    pathMat = node().get<Renderer>()->material();
    pathMat->setColor(pathColor);
    tween::value(this, pathColor.a, 0.2f, 1, [this](float alpha) { pathMat->setColor(pathColor.withAlpha(alpha)); })
        .ease(Ease::InOutQuart)
        .loops(Tween::forever, Loop::Yoyo);
}

void RoadPathAnimation::update() {
    offsetTime -= Time::delta() * offsetSpeed;
    pathMat->setTextureOffset(Vec2(0, offsetTime));
}

}  // namespace vq::app
