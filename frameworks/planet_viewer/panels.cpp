/*
 * Switches the scene between the overview and a body's detailed view, and fills the label and the
 * information panel. UIManager leads both ways by calling the camera, planet and configuration
 * managers in turn. Its start reads the slider once and then listens to it, and gathers the orbit
 * nodes that ToggleOrbits later shows and hides, so it must run before a switch.
 */
#include "frameworks/planet_viewer/panels.h"

#include "frameworks/planet_viewer/cameras.h"
#include "frameworks/planet_viewer/planet_manager.h"

namespace vq::app::planet_viewer {

void UIManager::start() {
    const auto takeSpeed = [](float speed) { ConfigManager::instance->orbitSpeedInDaysPerSecond = speed; };
    takeSpeed(slider->value());
    slider->onValueChanged += takeSpeed;
    orbits = findAllTagged(ConstantValues::OrbitTag);
    PlanetManager::instance->SetOverwiewPlanetsRadius();
    TogglePlanetInfoPanel(false);
    if (CameraManager::instance->cameraMode == ConstantValues::CameraMode::Overwiew) astronomicalBodiesButtons->hide();
}

void UIManager::SwitchToDetailedPlanetView(const String& astronomicalBody) {
    PlanetManager& planets = *PlanetManager::instance;
    ToggleOrbits(false);
    TogglePlanetInfoPanel(true);
    CameraManager::instance->SwitchToMainCamera();
    planets.DisableAllPlanetsExceptSelected(astronomicalBody);
    planets.ToggleSatellites(true, astronomicalBody);
    PlanetInfo::instance->LoadTextToScrollBar(astronomicalBody);
    // The scale has to be set first, because AssignPlanetCameraCoordinates works out the camera
    // distance from it.
    planets.SetRealPlanetRadius(astronomicalBody);
    planets.AssignPlanetCameraCoordinates(astronomicalBody);
    planets.ToggleRotateAround(true);
    astronomicalBodiesButtons->show();
}

void UIManager::SwitchToOrbitView() {
    if (CameraManager::instance->cameraMode != ConstantValues::CameraMode::Detailed) return;
    PlanetManager& planets = *PlanetManager::instance;
    ToggleOrbits(true);
    TogglePlanetInfoPanel(false);
    planets.SetOverwiewPlanetsRadius();
    CameraManager::instance->SwitchToOrbitCamera();
    planets.EnableAllPlanets();
    planets.ToggleSatellites(false, "");
    planets.ToggleRotateAround(false);
    planets.DisableSunFlare(ConstantValues::Sun);
    ConfigManager::instance->SetDefaultLightPositionForOrbitCamera();
    astronomicalBodiesButtons->hide();
}

void UIManager::ChangeSatellites(const String& planet) {
    if (planet != "Mars" && planet != "Jupiter") return;
    const String satellite = (planet == "Mars" ? marsSatellites : jupiterSatellites)->chosenText();
    SwitchToDetailedPlanetView(satellite);
    // These follow the switch, which has just hidden the bodies that were not selected.
    PlanetManager::instance->EnablePlanet(satellite);
    PlanetManager::instance->EnablePlanet(planet);
}

void UIManager::SetLabelNextToObject(const String& name) {
    const Node& body = *PlanetManager::instance->GetPlanet(name);
    const Vec3 viewer = CameraManager::instance->OrbitCamera->position();
    // Goes twice the scale towards negative x and y: a body of scale 3 at the origin gets its
    // label at (-6, -6, 0).
    planetNameForCameraOrbitView->setPosition(body.position() - body.localScale().withZ(0) * 2);
    planetNameForCameraOrbitView->lookAt(viewer);
    // Growing with the distance keeps the label's apparent size steady: at 100 units it is 2.
    planetNameForCameraOrbitView->get<Text3D>()->size = 0.02f * distance(viewer, body.position());
}

void PlanetInfo::LoadTextToScrollBar(const String& name) {
    if (const Shared<DataFile> resourceFile = Assets::find<DataFile>(name)) {
        contentText->setText(resourceFile->content());
        // The height is estimated from the length alone: 400 characters at a dpi of 5 give 2000.
        contentText->uiRect().setHeight(dpi * characterCount(contentText->text()));
    } else {
        contentText->setText(formatText("Please add {0}.txt to Resources folder", name));
    }
    planetNameText->setText(name);
}

}  // namespace vq::app::planet_viewer
