/*
 * Works out the ride's energies and runs the panels in which a pupil sets the heights of its
 * points. `PanelStep` opens a panel with one button that leads on. `HeightMissionPanel` collects
 * its toggles once in `wake`, makes them selectable by gaze, and then passes each choice through
 * `onHeightChosen`, which keeps a height from being used at two points and reports when three are
 * chosen. Node names carry data here: the group's letter gives the point and the toggle's ending
 * gives the height.
 */
#include "frameworks/grade3_kit/roller_coaster.h"

namespace vq::app::grade3_kit {

// A point without a chosen height counts as height 0 and so has no potential energy.
int potentialEnergy(const Map<RideArea, int>& heights, RideArea area) {
    const int* height = heights.find(area);
    return (height ? *height : 0) * rideEnergyUnit;
}

// The two energies add up to the same total at each point, that of `rideStartHeight`. A point at
// that height gets 0, one at height 0 gets the whole total, and a higher one would come out
// negative.
int kineticEnergy(const Map<RideArea, int>& heights, RideArea area) {
    return rideEnergyUnit * rideStartHeight - potentialEnergy(heights, area);
}

Ref<Button> gazeButtonAt(const Ref<Node>& parent, StringView path) {
    const Ref<Node> child = parent ? parent->find(path) : Ref<Node>();
    if (!child) logWarning("*** [roller coaster] no button " + String(path));
    return child ? ComponentInit_Extension::GazeButton(child) : Ref<Button>();
}

// If no button is found, the panel is still shown but `then` is never called. `Close` belongs
// before the next `Open`, which overwrites the panel and button held here.
void PanelStep::Open(const Ref<Node>& shown, StringView buttonPath, Callback<> then) {
    panel = shown;
    if (panel) panel->show();
    button = gazeButtonAt(panel, buttonPath);
    if (button) ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(then));
}

void PanelStep::Close() {
    if (panel) panel->hide();
    // Removes every listener on the button, so opening the same panel again doesn't run an old
    // `then` as well.
    if (button) button->onClick.clear();
}

namespace {

/// "5m" of "Btn_Toggle_5m".
String heightOf(const Ref<Toggle>& toggle) { return toggle->node().name().substr(11); }

}  // namespace

void HeightMissionPanel::wake() {
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> group = node().find(String("Group_BottomPanel/Group_Toggle_Position") + "ABC"[i]);
        // The entry is created even when the group is missing, so later loops find an empty list
        // for that point.
        List<Ref<Toggle>>& list = toggles.obtain(ridePoints[i]);
        if (!group) continue;
        for (const Ref<Node> child : group->children()) {
            if (const Ref<Toggle> toggle = child->get<Toggle>()) list.add(GazeToggle(toggle));
        }
    }
    for (const RideArea area : ridePoints) {
        for (const Ref<Toggle> toggle : toggles[area]) {
            ButtonClickSoundExtension::AddListenerAndClickSound(
                toggle->onValueChanged,
                {this, [this, area, toggle](bool isOn) { onHeightChosen(area, toggle, isOn); }});
        }
    }
}

// Puts a button on the toggle's background, so that a gaze click can select it. Without an
// `Img_BG` child the toggle is returned as it came.
Ref<Toggle> HeightMissionPanel::GazeToggle(Ref<Toggle> toggle) {
    const Ref<Node> background = toggle->node().find("Img_BG");
    if (!background) return toggle;
    background->setTag(video_lobby::VRControl::Tag_Gaze_Button);
    const Ref<Button> button = background->getOrAdd<Button>();
    button->transition = Transition::None;
    ComponentInit_Extension::GazeButton(background);
    button->onClick.add({this, [this, toggle] {
                             // A click can only turn the toggle on; it goes off when its height is
                             // taken elsewhere or the panel is enabled again.
                             if (toggle->isOn()) return;
                             toggle->setIsOn(true);
                             if (marksTakenHeights) ToggleButtonOnOff(toggle);
                         }});
    toggle->onValueChanged.add({this, [button](bool isOn) { button->interactable = !isOn; }});
    // Child graphics stop taking rays, so that the ray lands on the background, which carries the
    // tag and the button.
    for (const Ref<Graphic> graphic : background->getAllInChildren<Graphic>(Inactive::Include)) {
        if (background != &graphic->node()) graphic->raycastTarget = false;
    }
    return toggle;
}

// A height belongs to one point at a time. If B holds 5m and A then picks 5m, B's toggle goes off
// first, so the count below drops to A and perhaps C, and the panel isn't complete until B picks
// again.
void HeightMissionPanel::onHeightChosen(RideArea area, const Ref<Toggle>& toggle, bool isOn) {
    if (!isOn) return;
    const String height = heightOf(toggle);
    for (const RideArea other : ridePoints) {
        if (other == area) continue;
        for (const Ref<Toggle> each : toggles[other]) {
            // This may bring the handler back in with `isOn` false, which returns at once.
            if (heightOf(each) == height) each->setIsOn(false);
        }
    }
    // "5m" loses its last character and becomes 5, so a toggle's name has to end in a number and a
    // one-letter unit.
    heightChosen(area, std::stoi(height.substr(0, height.size() - 1)));
    int chosen = 0;
    for (const RideArea each : ridePoints) {
        for (const Ref<Toggle> t : toggles[each]) chosen += t->isOn() ? 1 : 0;
    }
    // Counts lit toggles, which means one for each point only while a row has at most one on. A
    // later change that again leaves three on calls this again.
    if (chosen == 3 && allOptionSeleted) allOptionSeleted();
}

void HeightMissionPanel::onEnable() {
    for (const RideArea area : ridePoints) {
        for (const Ref<Toggle> toggle : toggles[area]) toggle->setIsOn(false);
    }
    if (marksTakenHeights) ToggleButtonOnOff();
}

void HeightMissionPanel::Open(Callback<> then) {
    node().show();
    allOptionSeleted = std::move(then);
}

void HeightMissionPanel::Close() {
    allOptionSeleted = {};
    node().hide();
}

// Starts by showing all toggles and hiding their markers, so the result depends on the given
// toggle alone; with none, or one that is off, it's a plain reset. For 5m chosen in row A, the 5m
// toggles of B and C are hidden and their `Disable_5m` nodes shown.
void HeightMissionPanel::ToggleButtonOnOff(Ref<Toggle> toggle) {
    const auto marker = [this](int row, const String& height) {
        const Ref<Node> group = node().find(String("Group_BottomPanel/Group_Toggle_Position") + "ABC"[row]);
        return group ? group->find("Disable_" + height) : Ref<Node>();
    };
    const auto setShown = [](const Ref<Node>& each, bool on) {
        if (each) each->setActive(on);
    };
    for (int row = 0; row < 3; ++row) {
        for (const Ref<Toggle> each : toggles[ridePoints[row]]) {
            each->node().show();
            setShown(marker(row, heightOf(each)), false);
        }
    }
    if (!toggle || !toggle->isOn()) return;
    const String height = heightOf(toggle);
    for (int row = 0; row < 3; ++row) {
        // The row isn't passed in, so it is found by looking for the toggle in each list.
        bool isOwnRow = false;
        for (const Ref<Toggle> each : toggles[ridePoints[row]]) isOwnRow = isOwnRow || each == toggle;
        if (isOwnRow) continue;
        for (const Ref<Toggle> each : toggles[ridePoints[row]]) {
            if (heightOf(each) == height) each->node().hide();
        }
        setShown(marker(row, height), true);
    }
}

}  // namespace vq::app::grade3_kit
