/*
 * Turns, places and lights the sky objects: the Earth's spin and revolution, the month's
 * constellation, the zodiac lights and the sun's marker. Turning is a routine that Frax_Rotate
 * controls by a flag and a handle, and Frax_EarthRotate guards two such turners with started
 * flags. The constellation keeps the chosen month in index_player, so Func_StartQuestion has to
 * run before Func_SetImage for the choices to fit that month.
 */
#include "lessons/m22/m221001058/sky.h"

namespace vq::app::m221001058 {

void Frax_Rotate::Func_RotatePlanet() {
    isCheck = true;
    // Ending the old loop first keeps two loops from turning the node at double speed. On an
    // inactive or disabled component only isCheck is set.
    coRotate.stop();
    if (node().activeInHierarchy() && enabled()) coRotate = run(coTurn());
}

void Frax_Rotate::Func_StopRotate() {
    isCheck = false;
    coRotate.stop();
}

Routine Frax_Rotate::coTurn() {
    while (isCheck) {
        co_await nextPhysicsStep();
        if (!isCheck) co_return;
        // The period is read at each step, so a new timeToRotate acts on a running turn; it must
        // not be zero. With 2 seconds and steps of 0.02 this turns -3.6 degrees, a full turn in
        // 100 steps.
        node().setLocalRotation(node().localRotation() *
                                Quat::euler(Vec3(0, -360 * Time::physicsStep() / timeToRotate, 0)));
    }
}

void Frax_Rotate::Func_OneRotate() {
    tween::rotate(node(), Vec3(0, -360, 0), timeToRotate, Turn::AddWorld).ease(Ease::Linear);
}

void Frax_EarthRotate::Func_PlayRevolution() {
    // Func_StopRevolution leaves the flag set, so a stopped revolution starts again here only
    // after Func_ResetRevolution.
    if (isRevolution) return;
    isRevolution = true;
    revolution->Func_RotatePlanet();
}

void Frax_EarthRotate::Func_ResetRevolution() {
    isRevolution = false;
    revolution->node().setLocalEuler(Vec3(0, 0, 0));
}

void Frax_EarthRotate::Func_PlayRotate() {
    if (isRotation) return;
    isRotation = true;
    rotation->Func_RotatePlanet();
}

void Frax_EarthRotate::Func_SetRotateSpeed(int num) {
    logInfo("지구 자전속도 조정 : " + toText(num));
    // The number is seconds per turn, so a larger one is slower: 5 gives 72 degrees a second, 30
    // gives 12.
    rotation->timeToRotate = float(num);
}

Frax_Constellation::Frax_Constellation()
    : constellationEularArr({{85.9f, -75.2f, -26.5f},
                             {96.8f, -79.9f, -0.28f},
                             {108.7f, -78.8f, 24.1f},
                             {119.2f, -71.3f, 50},
                             {127.3f, -59.6f, 82.4f},
                             {131, -45.7f, 107.5f},
                             {126.4f, -41.1f, 136.3f},
                             {106.7f, -30.8f, 181.8f},
                             {84.3f, -33.3f, -132.6f},
                             {73.5f, -43.65f, -93.5f},
                             {73.05f, -57.2f, 291.3f},
                             {76.3f, -65.45f, 314}}) {}

void Frax_Constellation::Func_StartQuestion(int month) {
    if (month < 1 || month > 12) return logError("Constellation: no month {0}", month);
    index_player = month - 1;
    const Vec3 angles = constellationEularArr[index_player];
    constellationAxises[0]->setLocalEuler(Vec3(0, angles.x, 0));
    constellationAxises[1]->setLocalEuler(Vec3(angles.y, 0, 0));
    constellationAxises[2]->setLocalEuler(Vec3(0, angles.z, 0));
    constellationAxises[0]->show();
    if (que_Constellation) que_Constellation->show();
}

void Frax_Constellation::Func_DisableConstellation() {
    constellationAxises[0]->hide();
    if (que_Constellation) que_Constellation->hide();
}

// Fills 11 choices, leaving out the number of the month itself. For month 1 the numbers run 7 to
// 12, then 2 to 6, and the pictures 0 to 5, then 7 to 11; choice 6 would have met number 1 and
// picture 6, so both skip there.
void Frax_Constellation::Func_SetImage() {
    const int month = index_player + 1;
    int number = month + 5;
    int picture = month - 2;
    for (int choice = 0; choice < 11; ++choice) {
        ++picture;
        ++number;
        if (picture >= 12) {
            logInfo("인덱스 초기화 1");
            picture = 0;
        }
        if (choice == 6) {
            // Month 6 reaches picture 11 here, so the skip wraps to 0 instead of running on to 12.
            if (picture == 11) {
                logInfo("인덱스 초기화 2");
                picture = 0;
            } else {
                logInfo("한칸 뛰기");
                ++picture;
            }
        }
        if (number >= 13) number -= 12;
        if (number == month) number = number % 12 + 1;
        if (choice < imageConstellation.size()) {
            imageConstellation[choice]->node().setName(toText(number));
            if (picture < spriteConstellation.size())
                imageConstellation[choice]->setSprite(spriteConstellation[picture]);
        }
        if (choice < textConstellationArr.size() && picture < stringConstellationArr.size()) {
            textConstellationArr[choice]->setText(stringConstellationArr[picture]);
        }
    }
    if (que_Constellation) que_Constellation->show();
}

void Frax_ConstellationColor::Func_LightOnOff(bool isOn, int index) {
    if (index < 0 || index >= materialArr.size()) return;
    tween::kill(materialArr[index]);
    const float alpha = isOn ? 1 : 0.3f;
    tween::fade(materialArr[index], alpha, fadeTime);
    if (index < materialPictureArr.size()) tween::fade(materialPictureArr[index], alpha, fadeTime);
}

void Frax_ConstellationColor::onEnable() {
    for (int index = 0; index < materialArr.size(); ++index) Func_LightOnOff(false, index);
}

// The materials are shared, so a dimmed alpha could outlast this component; null entries are
// skipped.
void Frax_ConstellationColor::whiten() {
    for (const List<Shared<Material>>* list : {&materialArr, &materialPictureArr}) {
        for (const Shared<Material>& material : *list) {
            if (material) material->setColor(Color(1, 1, 1, 1));
        }
    }
}

void Frax_SetSunEffect::onTriggerEnter(Ref<Collider>) {
    tween::scale(node(), scaleValue, time).ease(Ease::Linear);
    run(coFollow());
}

Routine Frax_SetSunEffect::coFollow() {
    // Follows for `time` seconds, as long as the swelling lasts, and for one frame even when time
    // is 0.
    for (float elapsed = 0; elapsed <= time; elapsed += Time::delta()) {
        co_await endOfFrame();
        if (sunPos) node().setPosition(sunPos->position());
    }
    logInfo("End");
}

void Frax_SetSunEffect::reset() {
    logInfo("Init");
    node().setLocalPosition(Vec3(0, 0, 0));
    node().setLocalScale(Vec3(1, 1, 1));
}

}  // namespace vq::app::m221001058
