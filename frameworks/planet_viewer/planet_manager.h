#pragma once

#include "frameworks/planet_viewer/config.h"

namespace vq::app::planet_viewer {

struct AstronomicalBody {
    Ref<Node> gameObject;
    List<Ref<MeshRenderer>> meshRenderers;  // those of its satellites too
};

/// Finds the bodies and satellites by tag when it wakes, and shows, sizes and moves them for each view.
class PlanetManager : public Manager<PlanetManager> {
public:
    Ref<Light> SunLight;
    String planetName;
    Ref<Node> selectedPlanet;  // what the detailed camera circles

    Ref<Node> GetPlanet(const String& name) const { return findNode(name); }

    /// Shows the satellite of that name, or hides them all.
    void ToggleSatellites(bool enabled, const String& name);
    void DisableAllPlanetsExceptSelected(const String& name);
    void EnableAllPlanets();
    void EnablePlanet(const String& name) { GetPlanet(name)->get<MeshRenderer>()->setEnabled(true); }
    static void ToggleSun(const AstronomicalBody& astronomicalBody, bool enabled);
    void DisableSunFlare(const String& selectedPlanetName) {
        SunLight->setEnabled(selectedPlanetName != ConstantValues::Sun);
    }

    void AssignPlanetCameraCoordinates(const String& selectedPlanetName);
    void SetRealPlanetRadius(const String& name);
    void SetOverwiewPlanetsRadius();

    void ToggleRotateAround(bool enabled);
    void ToggleMovementOnOrbit(const AstronomicalBody& astronomicalBody, bool enabled);
    void ToggleFollowOrbitForEachPlanet(bool enabled);

private:
    void wake() override;
    void FindAllPlanets();
    void FindAllSatellites() { satellites.addAll(findAllTagged(ConstantValues::SatelliteTag)); }
    static void showBody(const AstronomicalBody& body, bool shown);

    List<AstronomicalBody> astronomicalBodies;
    List<Ref<Node>> satellites;

    VQ_EXPOSE(PlanetManager, SunLight, ToggleRotateAround, ToggleFollowOrbitForEachPlanet)
};

}  // namespace vq::app::planet_viewer
