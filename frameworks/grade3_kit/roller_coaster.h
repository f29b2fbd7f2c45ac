#pragma once

// What the roller-coaster lessons share: the points of a course, the energies of their heights and the mission panel
// on which the pupil gives A, B and C their heights.
#include "frameworks/grade3_kit/vr_kit.h"

namespace vq::app::grade3_kit {

/// The points of a course: the start at the top of the lift, the three hills and the ground at the end.
enum class RideArea { None = 0, Start = 1, A = 2, B = 3, C = 4, Final = 5 };
inline constexpr RideArea ridePoints[] = {RideArea::A, RideArea::B, RideArea::C};

/// The cart starts at rest at the top of the lift, 10 m up; 98 units of energy a metre.
inline constexpr int rideStartHeight = 10;
inline constexpr int rideEnergyUnit = 98;

/// The height of the point times 98; a point without a height has none.
int potentialEnergy(const Map<RideArea, int>& heights, RideArea area);
/// What the start's energy keeps over the point's potential energy.
int kineticEnergy(const Map<RideArea, int>& heights, RideArea area);

/// The gaze button at `path` below `parent`; a missing one is a warning and gives none.
Ref<Button> gazeButtonAt(const Ref<Node>& parent, StringView path);

/// A state's panel with one gaze button: `Open` shows the panel and binds the press, with the click, to `then`;
/// `Close` hides the panel and takes the press away.
struct PanelStep {
    Ref<Node> panel;
    Ref<Button> button;

    void Open(const Ref<Node>& shown, StringView buttonPath, Callback<> then);
    void Close();
};

/// The mission panel's height toggles: a row under "Group_BottomPanel/Group_Toggle_PositionA", B and C, each toggle
/// named "Btn_Toggle_" and its height with the unit ("Btn_Toggle_5m"), its "Img_BG" gazed at to turn it on. A height
/// serves one point only: choosing it for one turns it off for the others. When exactly three are on,
/// `allOptionSeleted` runs. With `marksTakenHeights` a height taken by a point is shown dimmed ("Disable_5m") in the
/// other rows in place of its toggle.
class HeightMissionPanel : public Component {
public:
    Map<RideArea, List<Ref<Toggle>>> toggles;
    Callback<> allOptionSeleted;
    bool marksTakenHeights = false;

    /// Makes the toggle's background a gaze button that only turns it on.
    Ref<Toggle> GazeToggle(Ref<Toggle> toggle);
    /// Shows every toggle and hides every dimmed height, then dims the height of `toggle` in the other rows if it is
    /// on.
    void ToggleButtonOnOff(Ref<Toggle> toggle = {});
    /// Shows the panel, all toggles off, until three heights are chosen and `then` runs; `Close` hides it and drops
    /// `then`.
    void Open(Callback<> then);
    void Close();

protected:
    void wake() override;
    /// Every toggle turns off.
    void onEnable() override;
    /// Where the chosen height of a point goes.
    virtual void heightChosen(RideArea /*area*/, int /*metres*/) {}

private:
    void onHeightChosen(RideArea area, const Ref<Toggle>& toggle, bool isOn);

    VQ_EXPOSE(HeightMissionPanel, marksTakenHeights)
};

}  // namespace vq::app::grade3_kit
