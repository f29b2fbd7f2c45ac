#pragma once

#include "engine/ui/selectable.h"

namespace vq {

class Toggle;

/// Lets one of the toggles below it, or that name it, be on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< a tap may switch off the one that is on

    /// May be empty.
    Ref<Toggle> activeToggle();
    void switchAllOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles_;

    VQ_EXPOSE(ToggleGroup, allowSwitchOff, switchAllOff)
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Notifies if that is a change. Within a group the one that goes off notifies first.
    void setIsOn(bool on) { set(on, true); }
    void setIsOnSilently(bool on) { set(on, false); }
    Ref<Graphic> graphic() const { return graphic_; }
    /// The check mark: drawn while it is on.
    void setGraphic(Ref<Graphic> graphic);
    /// Unless set, the nearest group above; may be empty.
    Ref<ToggleGroup> group() const;
    void setGroup(Ref<ToggleGroup> group);

    void onPointerClick(PointerEvent& event) override;

protected:
    void onEnable() override;

private:
    void set(bool on, bool notify);
    void join();

    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = false;

    // The value comes before the event, so that loading and cloning notify nobody.
    VQ_EXPOSE(Toggle, isOn, setIsOn, graphic, setGraphic, group, setGroup, onValueChanged, setIsOnSilently)
};

}  // namespace vq
