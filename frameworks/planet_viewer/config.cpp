/*
 * Applies the optional start-up defaults, restores the sun light's rotation for the overview, and
 * checks the tagged bodies for their data.
 */
#include "frameworks/planet_viewer/config.h"

namespace vq::app::planet_viewer {

void DefaultValues::SetDefaultValues() {
    findNode("Mercury")->get<IndividualPlanetData>()->earthRadiusRatio = mercuryEarthRadius;
}

void ConfigManager::wake() {
    Manager::wake();
    if (defaultPlanetEarthRatios) DefaultValues::SetDefaultValues();
}

void ConfigManager::SetDefaultLightPositionForOrbitCamera() {
    findNode(ConstantValues::SunLight)->setRotation(DefaultValues::OrbitCameraLightPosition());
}

void HealthCheck::start() {
    if (!healthCheck) return;
    for (const Ref<Node> body : findAllTagged(ConstantValues::AstronomicalBodyTag)) {
        if (body->get<IndividualPlanetData>()) continue;
        // Ends the check at the first gap. The scaling in PlanetManager reads this component from
        // the tagged bodies.
        return logError("Missing script {0} on astronomical body {1}", "IndividualPlanetData", body->name());
    }
}

}  // namespace vq::app::planet_viewer
