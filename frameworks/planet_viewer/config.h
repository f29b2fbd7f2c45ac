#pragma once

#include "engine/engine.h"

namespace vq::app::planet_viewer {

namespace ConstantValues {
inline constexpr const char* OrbitTag = "Orbit";
inline constexpr const char* AstronomicalBodyTag = "AstronomicalBody";
inline constexpr const char* SatelliteTag = "Satellite";
inline constexpr const char* FollowOrbitCoroutine = "MoveOnOrbit";
inline constexpr const char* SunLight = "SunLight";
inline constexpr const char* Sun = "Sun";

enum class CameraMode { Overwiew, Detailed };
}  // namespace ConstantValues

namespace DefaultValues {
inline constexpr float overViewCameraLightIntensity = 1.5f;
inline constexpr float minimumDistanceForOverviewCamera = 52.5f;
inline constexpr float mercuryEarthRadius = 0.3829f;

constexpr Vec3 OverviewCameraPosition() { return {192, 72, 149}; }
inline Quat OrbitCameraLightPosition() { return Quat(5.61f, -89.97f, 4.43f, 0).normalized(); }
void SetDefaultValues();
}  // namespace DefaultValues

/// The one that wakes first is the instance; a later one destroys its own node.
template <class T>
class Manager : public Component {
public:
    static inline Ref<T> instance;

protected:
    void wake() override {
        if (instance) {
            node().destroy();
        } else {
            instance = static_cast<T*>(this);
        }
    }
};

class ConfigManager : public Manager<ConfigManager> {
public:
    float distance = 5;                      // of the detailed camera from its body
    float maxDistanceForPlanets = 45;        // in units of minDistanceForSelectedPlanet
    float minDistanceForPlanets = 2;         // the first distance from a body of scale 1 or less
    float minDistanceForSelectedPlanet = 3;  // the first distance from the selected body
    float zoomSpeed = 0.1f;
    float rotationSpeed = 0.8f;  // how fast both cameras follow a drag
    bool defaultPlanetEarthRatios = false;
    float orbitSpeedInDaysPerSecond = 0;

    void SetDefaultLightPositionForOrbitCamera();

private:
    void wake() override;

    VQ_EXPOSE(ConfigManager, distance, maxDistanceForPlanets, minDistanceForPlanets, minDistanceForSelectedPlanet,
              zoomSpeed, rotationSpeed, defaultPlanetEarthRatios)
};

/// On every body and satellite: its scale in each view.
class IndividualPlanetData : public Component {
public:
    float earthRadiusRatio = 1;
    float overwievCameraRatioSize = 1;

    VQ_EXPOSE(IndividualPlanetData, earthRadiusRatio, overwievCameraRatioSize)
};

/// Logs the first body that lacks its data.
class HealthCheck : public Component {
public:
    bool healthCheck = false;

private:
    void start() override;

    VQ_EXPOSE(HealthCheck, healthCheck)
};

class GlobalValues : public Component {
public:
    float globalPlanetRotationAroundSun = 1;
    Ref<Slider> solarSystemSpeedSlider;

    VQ_EXPOSE(GlobalValues, globalPlanetRotationAroundSun, solarSystemSpeedSlider)
};

}  // namespace vq::app::planet_viewer
