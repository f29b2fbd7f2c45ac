#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace vq {

/// One line of typed text. Editing ends with Return, the back key or a touch elsewhere.
class InputField : public Selectable, public DeselectHandler {
public:
    Ref<Text> textView;
    Ref<Graphic> placeholder;  ///< drawn while the field is empty
    int characterLimit = 0;    ///< 0: none
    Event<String> onValueChanged;
    Event<String> onEndEdit;

    String typedText() const;
    /// Cut to the limit. Notifies if that is a change.
    void setTypedText(const String& text);

    /// The field that is being edited, or empty.
    static Ref<InputField> focused();
    bool isFocused() const;
    void focus();
    /// Whether the last edit ended with Return, a keyboard's "done".
    bool wasSubmitted() const { return submitted_; }

    void onSelect(PointerEvent&) override { focus(); }
    void onDeselect(PointerEvent&) override { endEdit(false); }
    void onPointerDown(PointerEvent& event) override;

private:
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void insert(const std::string& typed);
    void store(std::string text, size_t caret);
    void endEdit(bool submitted);
    /// Slides a line longer than the field along under its mask, so that the caret at the offset stays in the
    /// field while it is edited; once the edit ends, the line shows from its start again.
    void slideLine(size_t offset);
    void showCaret(size_t offset);
    float caretWidth() const;

    std::string text_;
    std::string composing_;  // the syllable that the keyboard is still putting together
    size_t caret_ = 0;       // bytes
    bool submitted_ = false;
    Ref<Image> caretView_;
    float slide_ = 0;  // how far the line has slid to the left, in the text's units

    VQ_EXPOSE(InputField, textView, placeholder, characterLimit, typedText, setTypedText, onValueChanged, onEndEdit,
              focus)
};

}  // namespace vq
