/*
 * Switches the scenery between two seasons, warms the glass in a routine that advances with the
 * physics steps, and keeps an object at the player's position.
 */
#include "frameworks/virtual_lab/labs/seasons_lab.h"

#include "frameworks/virtual_lab/lab_copy.h"

namespace vq::app::virtual_lab {

void WeatherManager::OnWinterButtonClicked() {
    fakeSkyBox->setSharedMaterial(winter);
    summerous->hide();
    winterous->show();
}

void WeatherManager::OnSummerButtonClicked() {
    fakeSkyBox->setSharedMaterial(summer);
    summerous->show();
    winterous->hide();
}

void GlassShader::start() {
    glassMat = node().get<Renderer>()->sharedMaterial();
    glassMat->setFloat("_Therming", 0.5f);
    run(heat());
}

Routine GlassShader::heat() {
    while (!alholParticle->active()) co_await nextFrame();
    bool paused = false;
    while (true) {
        co_await nextPhysicsStep();
        const float value = glassMat->getFloat("_Therming");
        // `paused` makes the hold happen once; without it, a value still at or above 1.2 would
        // wait 6 s again on every step.
        if (value >= 1.2f && !paused) {
            paused = true;
            co_await seconds(6);
            glassMat->setFloat("_Therming", value + 0.001f);
        } else if (value >= 2.0f) {
            co_return;
        } else {
            glassMat->setFloat("_Therming", value + 0.0015f);
        }
    }
}

void TargetFollower::start() {
    const Ref<Node> player = findTagged("Player");
    // A target set in the scene only switches the following on, since the player replaces it.
    if (LabCopy::current().followsPlayerAlways || target) target = player;
}

void TargetFollower::lateUpdate() {
    if (target) node().setPosition(target->position());
}

}  // namespace vq::app::virtual_lab
