/*
 * Keeps the list of bodies with their mesh renderers and applies each view's visibility, scale and
 * motion to them. The lists are gathered in wake, before other methods loop over them. In the
 * overview the bodies follow their orbit lines; for the detailed view UIManager hides all but the
 * selection, gives it its real scale and then asks for the camera distance.
 */
#include "frameworks/planet_viewer/planet_manager.h"

#include "frameworks/planet_viewer/orbits.h"

namespace vq::app::planet_viewer {

void PlanetManager::wake() {
    Manager::wake();
    FindAllPlanets();
    FindAllSatellites();
    ToggleSatellites(false, "");
}

void PlanetManager::FindAllPlanets() {
    for (const Ref<Node> body : findAllTagged(ConstantValues::AstronomicalBodyTag)) {
        astronomicalBodies.add({body, body->getAllInChildren<MeshRenderer>()});
    }
}

void PlanetManager::ToggleSatellites(bool enabled, const String& name) {
    for (const Ref<Node> satellite : satellites) {
        // Switching on affects only the named satellite and leaves the others as they are;
        // switching off ignores the name.
        if (!enabled || satellite->name() == name) satellite->get<MeshRenderer>()->setEnabled(enabled);
    }
}

void PlanetManager::showBody(const AstronomicalBody& body, bool shown) {
    for (const Ref<MeshRenderer> renderer : body.meshRenderers) renderer->setEnabled(shown);
    if (body.gameObject->name() == ConstantValues::Sun) ToggleSun(body, shown);
}

void PlanetManager::DisableAllPlanetsExceptSelected(const String& name) {
    for (const AstronomicalBody& body : astronomicalBodies) {
        // The selected body leaves its orbit line too, since RotateAround takes over its motion in
        // the detailed view.
        ToggleMovementOnOrbit(body, false);
        showBody(body, body.gameObject->name() == name);
    }
    const Ref<Node> selected = GetPlanet(name);
    // A satellite carries another tag than the listed bodies, so the loop above does not pick it
    // out. The parent's renderers bring it back with what surrounds it.
    if (selected->tag() != ConstantValues::SatelliteTag) return;
    for (const Ref<MeshRenderer> renderer : selected->parent()->getAllInChildren<MeshRenderer>())
        renderer->setEnabled(true);
}

void PlanetManager::EnableAllPlanets() {
    for (const AstronomicalBody& body : astronomicalBodies) {
        showBody(body, true);
        ToggleMovementOnOrbit(body, true);
    }
}

void PlanetManager::ToggleSun(const AstronomicalBody& astronomicalBody, bool enabled) {
    astronomicalBody.gameObject->setActive(enabled);
    for (const Ref<Node> part : astronomicalBody.gameObject->descendants()) part->setActive(enabled);
}

void PlanetManager::AssignPlanetCameraCoordinates(const String& selectedPlanetName) {
    planetName = selectedPlanetName;
    const Ref<Node> planet = GetPlanet(planetName);
    // An unknown name leaves the former selection and distance in place.
    if (!planet) return;
    selectedPlanet = planet;
    ConfigManager& config = *ConfigManager::instance;
    // With the default of 2, a body of scale 0.4 counts as 1 and is seen from 2, one of scale 11
    // from 22. ZoomInOut later takes the same value as its unit.
    config.distance = config.minDistanceForPlanets * std::max(planet->localScale().x, 1.0f);
    config.minDistanceForSelectedPlanet = config.distance;
    DisableSunFlare(planetName);
}

void PlanetManager::SetRealPlanetRadius(const String& name) {
    const Ref<Node> planet = GetPlanet(name);
    planet->setLocalScale(Vec3::one * planet->get<IndividualPlanetData>()->earthRadiusRatio);
}

void PlanetManager::SetOverwiewPlanetsRadius() {
    for (const AstronomicalBody& body : astronomicalBodies) {
        body.gameObject->setLocalScale(Vec3::one *
                                       body.gameObject->get<IndividualPlanetData>()->overwievCameraRatioSize);
    }
}

void PlanetManager::ToggleRotateAround(bool enabled) {
    for (const AstronomicalBody& body : astronomicalBodies) {
        if (const auto turning = body.gameObject->get<RotateAround>()) turning->setEnabled(enabled);
    }
}

void PlanetManager::ToggleMovementOnOrbit(const AstronomicalBody& astronomicalBody, bool enabled) {
    const Ref<FollowOrbit> follower = astronomicalBody.gameObject->get<FollowOrbit>();
    if (!follower) return;
    if (enabled) {
        // The routine starts anew, but earthOffset is kept in the component, so the body heads for
        // the point it was bound for when stopped.
        follower->run(ConstantValues::FollowOrbitCoroutine, follower->MoveOnOrbit());
    } else {
        follower->stopRoutine(ConstantValues::FollowOrbitCoroutine);
    }
}

void PlanetManager::ToggleFollowOrbitForEachPlanet(bool enabled) {
    for (const AstronomicalBody& body : astronomicalBodies) ToggleMovementOnOrbit(body, enabled);
}

}  // namespace vq::app::planet_viewer
