#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace vq {

/// Shows the chosen option in `captionText`. A tap opens a list of all, which it builds in the caption's style.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    List<String> options;
    Ref<Text> captionText;
    Color listColor = Color(1, 1, 1, 1);
    Color chosenColor = Color(0.86f, 0.92f, 1, 1);
    Event<int> onValueChanged;

    int value() const { return value_; }
    /// Clamped to the options. Notifies if that is a change.
    void setValue(int index) { set(index, true); }
    void setValueSilently(int index) { set(index, false); }
    /// Empty without options.
    String chosenText() const;

    bool isOpen() const { return bool(list_); }
    void open();
    void close();

    void onPointerClick(PointerEvent& event) override;

private:
    void lateUpdate() override;
    void onDisable() override;
    void set(int index, bool notify);
    void addRow(Node& rows, int index, float height);

    Ref<Node> list_;
    int value_ = 0;

    VQ_EXPOSE(Dropdown, options, captionText, listColor, chosenColor, value, setValue, onValueChanged, open, close)
};

}  // namespace vq
