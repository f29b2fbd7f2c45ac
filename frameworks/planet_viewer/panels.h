#pragma once

#include "frameworks/planet_viewer/config.h"

namespace vq::app::planet_viewer {

/// Leads between the overview and a body's detailed view.
class UIManager : public Manager<UIManager> {
public:
    Ref<Slider> slider;                   // days per second
    Ref<Node> astronomicalBodiesButtons;  // the detailed view's controls
    Ref<Node> planetInfoPanel;
    Ref<Node> planetNameForCameraOrbitView;  // the overview's floating 3D label
    Ref<Dropdown> marsSatellites, jupiterSatellites;

    /// By the name of a body or satellite; also from another detailed view.
    void SwitchToDetailedPlanetView(const String& astronomicalBody);
    void SwitchToOrbitView();
    /// Opens the satellite that the dropdown of "Mars" or "Jupiter" shows.
    void ChangeSatellites(const String& planet);

    void TogglePlanetInfoPanel(bool enabled) { planetInfoPanel->setActive(enabled); }
    void ToggleOrbits(bool enable) { enable ? show(orbits) : hide(orbits); }

    void SetHighlightedObjectName(const String& name) { planetNameForCameraOrbitView->get<Text3D>()->text = name; }
    void SetLabelNextToObject(const String& name);
    void DisablePlanetLabel() { SetHighlightedObjectName(""); }

private:
    void start() override;

    List<Ref<Node>> orbits;

    VQ_EXPOSE(UIManager, slider, astronomicalBodiesButtons, planetInfoPanel, planetNameForCameraOrbitView,
              marsSatellites, jupiterSatellites, SwitchToDetailedPlanetView, SwitchToOrbitView, ChangeSatellites,
              TogglePlanetInfoPanel, ToggleOrbits)
};

/// Fills the information panel from the text resource of a body's name.
class PlanetInfo : public Manager<PlanetInfo> {
public:
    Ref<Text> contentText;
    Ref<Text> planetNameText;
    float dpi = 5;  // the text's height per character

    void LoadTextToScrollBar(const String& name);

    VQ_EXPOSE(PlanetInfo, contentText, planetNameText, dpi)
};

}  // namespace vq::app::planet_viewer
