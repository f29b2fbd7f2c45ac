/*
 * Edits one line of UTF-8 text at a caret, with at most one field focused in the whole program.
 * Each update takes typed text and editing keys from the input while the field has the focus, and
 * changes to the text pass through one function that moves the caret and tells listeners. The late
 * update then shows the text with the unfinished composition placed at the caret, slides the line
 * to keep the caret in view and makes it blink. The caret is a byte offset that must stay on the
 * border of a character.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/ui_parts.h"

namespace vq {

namespace {

Ref<InputField> focusedField;

// The second and later bytes of a UTF-8 character have the form 10xxxxxx.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

size_t previousCharacter(const std::string& text, size_t at) {
    // Steps back at least one byte, then on to the lead byte: from the end of a two-byte
    // character, 2 goes to 1 and then 0.
    while (at > 0 && continuesCharacter(text[--at])) {
    }
    return at;
}

size_t nextCharacter(const std::string& text, size_t at) {
    // Reading at the end of the string is allowed and gives a zero byte, which stops the loop.
    while (at < text.size() && continuesCharacter(text[++at])) {
    }
    return at;
}

int characterCount(const std::string& text) {
    return int(text.size()) - int(std::ranges::count_if(text, continuesCharacter));
}

std::string firstCharacters(const std::string& text, int count) {
    size_t end = 0;
    // A count of zero or less gives an empty string, which `insert` needs when the text is already
    // at its limit or over it.
    for (int i = 0; i < count && end < text.size(); ++i) end = nextCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace

String InputField::typedText() const { return text_; }

void InputField::setTypedText(const String& text) {
    const std::string kept = characterLimit > 0 ? firstCharacters(text, characterLimit) : std::string(text);
    store(kept, kept.size());
}

void InputField::store(std::string text, size_t caret) {
    caret_ = caret;
    // The caret moves even when the text stays the same, but listeners hear only real changes. The
    // empty insert of a frame without typing is therefore silent.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.raise(text_);
}

void InputField::insert(const std::string& typed) {
    std::string added = typed;
    // Drops line breaks, tabs and other control bytes. The byte must be unsigned: as a signed
    // char, the bytes of accented letters would be negative and vanish too.
    std::erase_if(added, [](unsigned char byte) { return byte < ' '; });
    if (characterLimit > 0) added = firstCharacters(added, characterLimit - characterCount(text_));
    store(std::string(text_).insert(caret_, added), caret_ + added.size());
}

Ref<InputField> InputField::focused() { return focusedField; }
bool InputField::isFocused() const { return focusedField && &*focusedField == this; }

void InputField::focus() {
    if (isFocused() || !isUsable()) return;
    // The old field ends first, because ending switches text input off and would undo the request
    // made below.
    if (focusedField) focusedField->endEdit(false);
    focusedField = this;
    submitted_ = false;
    caret_ = text_.size();
    Input::setWantsText(true);
    select();
}

void InputField::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (accepts(event)) focus();
}

void InputField::endEdit(bool submitted) {
    if (!isFocused()) return;
    focusedField = {};
    submitted_ = submitted;
    Input::setWantsText(false);
    // Text still being composed is kept, however the edit ends. It is taken out of `composing_`
    // first, so it cannot be shown twice.
    insert(std::exchange(composing_, {}));
    // A listener that asks for the focus here means the edit that is just ending, and does not begin another.
    focusedField = this;
    onEndEdit.raise(text_);
    if (isFocused()) focusedField = {};
}

void InputField::update() {
    if (!isFocused()) return;
    const bool wasComposing = !composing_.empty();  // the keyboard has used the editing keys itself
    composing_ = Input::composition();
    insert(Input::typedText());
    // Keys are also left alone in the frame in which a composition begins or ends.
    if (!wasComposing && composing_.empty()) {
        // At the start of the text this equals the caret, so Backspace erases nothing.
        const size_t before = previousCharacter(text_, caret_);
        if (Input::keyDown(Key::Backspace)) {
            store(std::string(text_).erase(before, caret_ - before), before);
        } else if (Input::keyDown(Key::Left)) {
            caret_ = before;
        } else if (Input::keyDown(Key::Right)) {
            caret_ = nextCharacter(text_, caret_);
        }
    }
    if (Input::keyDown(Key::Enter)) endEdit(true);
    if (Input::keyDown(Key::Escape)) endEdit(false);
}

void InputField::lateUpdate() {
    Selectable::lateUpdate();
    if (placeholder) placeholder->setEnabled(text_.empty() && composing_.empty());
    if (!textView) return;
    textView->setRichText(false);
    textView->setText(std::string(text_).insert(caret_, composing_));
    slideLine(caret_ + composing_.size());
    if (isFocused()) showCaret(caret_ + composing_.size());
    // Visible for the first 0.6 of every second.
    if (caretView_) caretView_->setEnabled(isFocused() && std::fmod(Time::unscaledNow(), 1) < 0.6);
}

float InputField::caretWidth() const { return std::max(2.0f, textView->fontSize() / 14); }

void InputField::slideLine(size_t offset) {
    // Without the focus the line slides back to its beginning.
    float slide = 0;
    if (isFocused()) {
        const TextLayout& layout = textView->layout();
        const Rect area = textView->uiRect().rect();
        const float width = caretWidth();
        const float caret = layout.caret(offset).x;
        const float end = layout.caret(text_.size() + composing_.size()).x + width;
        slide = slide_;
        // In an area from 0 to 100, a caret at 120 with width 2 needs a slide of 22. If it then
        // moves back to 10, the next line lowers the slide to 10.
        if (caret + width > area.x + area.width + slide) slide = caret + width - area.x - area.width;
        if (caret < area.x + slide) slide = caret - area.x;
        // After a deletion, this pulls the line back so that no gap is left behind its end.
        slide = std::clamp(slide, 0.0f, std::max(end - area.x - area.width, 0.0f));
    }
    if (slide == slide_) return;
    UiRect& box = textView->uiRect();
    // Adds only the difference, which preserves the offset that the box had to begin with.
    box.setOffset(box.offset() + Vec2(slide_ - slide, 0));
    slide_ = slide;
}

void InputField::showCaret(size_t offset) {
    if (!caretView_) {
        // As a child of the text's node, the caret slides along with the line.
        caretView_ = addUiPart<Image>(textView->node(), "Caret");
        caretView_->raycastTarget = false;
        caretView_->uiRect().setAnchor(Anchor::at(Align::BottomLeft));
    }
    const Rect place = textView->layout().caret(offset);
    const Rect area = textView->uiRect().rect();
    caretView_->color = textView->color;
    caretView_->uiRect().setSize(Vec2(caretWidth(), place.height));
    caretView_->uiRect().setAnchoredPosition(Vec2(place.x - area.x, place.y - area.y));
}

void InputField::onDisable() {
    Selectable::onDisable();
    // A field that is switched off gives up the focus and still reports the end of its edit.
    endEdit(false);
}

}  // namespace vq
