/*
 * Turns keys into language text on labels, types text out character by character, runs the opening
 * warning notice, and switches or fades the groups of the lesson canvas. Popups and quiz
 * explanations build a key from a number and hand it to a label's `Update_Text`, which asks the
 * program for the words. The typer and the notice work as routines spread over frames, while the
 * canvas methods start tweens and return at once. The notice is a chain in which the text fade
 * starts the panel fade, and that one ends in the scene load or the end event.
 */
#include "frameworks/safety_kit/texts.h"

#include "frameworks/safety_kit/program.h"

namespace vq::app::safety_kit {

// Language texts on a label.

void Language_Set::start() {
    if (!iDXOnly) Update_Text();
}

// The new key is stored before the program is asked, so it stays even if there is no program or
// the lookup fails, and a later call with an empty key tries it again.
void Language_Set::Update_Text(String _xmlName) {
    if (!_xmlName.empty()) xmlNodeName = _xmlName;
    if (xmlNodeName.empty()) return;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    String shown;
    try {
        shown = program->Set_Language(xmlNodeName);
    } catch (const Fault& fault) {
        // A record without the language leaves the label as it was.
        return logWarning("Bug Catch : {0}", fault.what());
    }
    if (isReqFormatting) shown = formatTexts(shown, formatNum);
    if (const Ref<Text> label = node().get<Text>()) label->setText(shown);
}

// Typer.

void Frax_UGUITextTyper::wake() {
    // The node's own text replaces whatever was assigned, whereas an assigned audio source is kept
    // and one is added only when the field is empty.
    text = node().get<Text>();
    if (!typeAudioSource) typeAudioSource = node().getOrAdd<AudioSource>();
}

void Frax_UGUITextTyper::onEnable() {
    if (enableTyping && text) TextTyping(text->text());
}

// `onEnable` takes its text from the label, so the full text must go back here. A half typed label
// would otherwise become the whole text of the next run.
void Frax_UGUITextTyper::onDisable() {
    if (text) text->setText(inputText);
}

// A running routine is stopped first, since two of them would write to the same label in turn. The
// stopped run does not raise `typingEndEvent`.
void Frax_UGUITextTyper::TextTyping(String _text) {
    if (isTyping) {
        typing.stop();
        isTyping = false;
    }
    typing = run(Typing(_text));
}

// The wraps go from the inside out as bold, italic, colour, size, so the tags nest properly. Bold
// and colour ff0000 on "a" give `<color=#ff0000><b>a</b></color>`.
String Frax_UGUITextTyper::RichTextConvert(const String& _text, bool _bold, bool _italic, bool _size, int _fontSize,
                                           bool _color, const String& _colorCode) {
    String result = _text;
    if (_bold) result = "<b>" + result + "</b>";
    if (_italic) result = "<i>" + result + "</i>";
    if (_color) result = "<color=#" + _colorCode + ">" + result + "</color>";
    if (_size) result = formatText("<size={0}>", _fontSize) + result + "</size>";
    return result;
}

namespace {

/// The characters of a text, each as its own text, so that Korean letters are never cut.
List<String> charactersOf(const String& text) {
    List<String> characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character tells its length. A Korean syllable starts with a
        // byte from 0xEA to 0xED and so takes three bytes. The text must begin on a character
        // boundary.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.add(text.substr(at, length));
        at += length;
    }
    return characters;
}

// Joins characters until they are as long as the tag in bytes. Near the end of the text the joined
// part stays shorter than the tag and does not match.
bool startsWithAt(const List<String>& characters, int at, StringView tag) {
    String joined;
    for (int each = at; each < characters.size() && joined.size() < tag.size(); ++each) joined += characters[each];
    return joined == tag;
}

bool containsFrom(const List<String>& characters, int at, StringView tag) {
    String rest;
    for (int each = at; each < characters.size(); ++each) rest += characters[each];
    return rest.find(tag) != String::npos;
}

}  // namespace

// Time adds up frame by frame, and at most one character is typed per frame. `index` counts
// characters, not bytes, and stays at or below `length`, because a tag is skipped only after it
// has been matched in full.
Routine Frax_UGUITextTyper::Typing(String _text) {
    isTyping = true;
    int index = 0;
    float waited = 0;
    const List<String> characters = charactersOf(_text);
    const int length = characters.size();
    String output;
    bool bold = false, italic = false, sized = false, coloured = false;
    int fontSize = 0;
    String colorCode;
    inputText = _text;
    text->setText("");
    co_await endOfFrame();
    // Opening symbols are tied to their style by position, the first to bold and the second to
    // italic, while closing tags are told apart by name. Reordering `richTextSymbols` would
    // therefore swap the styles.
    List<bool*> styles{&bold, &italic};
    while (true) {
        waited += Time::delta();
        if (index == length) {
            // The flag drops before the event, so a handler that starts the next text through
            // `TextTyping` does not stop the routine that is still raising it. An empty text also
            // ends here, on the first pass.
            isTyping = false;
            typingEndEvent();
            co_return;
        }
        if (waited >= typingSpeed) {
            bool typesNow = true;
            if (text->richText()) {
                bool found = false;
                for (int each = 0; each < richTextSymbols.size() && index < length; ++each) {
                    const String open = "<" + richTextSymbols[each] + ">";
                    const String close = "</" + richTextCloseSymbols[each] + ">";
                    if (characters[index] != "<" || index + int(richTextSymbols[each].size()) + 1 >= length ||
                        !startsWithAt(characters, index, open))
                        continue;
                    index += int(open.size());
                    if (index + int(close.size()) + 3 <= length && containsFrom(characters, index, close)) {
                        if (each < styles.size()) *styles[each] = true;
                        found = true;
                    }
                }
                // Reads the form with six colour signs: `<color=#` fills places 0 to 7, the code 8
                // to 13 and the closing bracket 14, so 15 characters are skipped.
                if (index < length && characters[index] == "<" && index + 14 < length &&
                    startsWithAt(characters, index, "<color=#") && characters[index + 14] == ">") {
                    colorCode.clear();
                    for (int each = index + 8; each < index + 14; ++each) colorCode += characters[each];
                    index += 15;
                    if (index + 8 <= length && containsFrom(characters, index, "</color>")) coloured = found = true;
                }
                if (index < length && characters[index] == "<" && index + 6 < length &&
                    startsWithAt(characters, index, "<size=")) {
                    // In `<size=40>` the digits stand at places 6 and 7 and the bracket at 8, so
                    // `index` moves on by 9.
                    String number;
                    int at = index + 6;
                    for (; at < length && characters[at] != ">"; ++at) number += characters[at];
                    // A size that is not a whole number is no tag: its characters are typed as they stand.
                    if (const std::optional<int> parsed = tryParseInt(number); parsed && at < length) {
                        index = at + 1;
                        if (index + 7 <= length && containsFrom(characters, index, "</size>")) {
                            sized = found = true;
                            fontSize = *parsed;
                        }
                    }
                }
                // At most one closing tag is taken per pass; a second one right behind it is met
                // in the next frame.
                bool closed = false;
                for (int each = 0; each < richTextCloseSymbols.size() && index < length && !closed; ++each) {
                    const String& name = richTextCloseSymbols[each];
                    const String close = "</" + name + ">";
                    if (characters[index] != "<" || index + int(name.size()) + 1 >= length ||
                        !startsWithAt(characters, index, close))
                        continue;
                    index += int(close.size());
                    if (name == "b") bold = false;
                    if (name == "i") italic = false;
                    if (name == "size") sized = false, fontSize = 0;
                    if (name == "color") coloured = false, colorCode.clear();
                    closed = true;
                }
                // A pass that took a tag types nothing and leaves `waited` as it is, so the next
                // frame goes on at once and tags add no typing delay beyond their frame.
                typesNow = !closed && !found && index < length;
                // Each character carries its own full set of tags, which keeps the label valid
                // after every step. `<b>ab</b> cd` grows into `<b>a</b><b>b</b> cd`.
                if (typesNow)
                    output += RichTextConvert(characters[index], bold, italic, sized, fontSize, coloured, colorCode);
            } else {
                output += characters[index];
            }
            if (typesNow) {
                const bool isSpace = characters[index] == " " || characters[index] == "\n";
                const Shared<AudioClip> click = isSpace ? spacebarTypeAudioClip : normalTypeAudioClip;
                if (click && typeAudioSource) typeAudioSource->playOneShot(click);
                text->setText(output);
                ++index;
                waited = 0;
            }
        }
        co_await endOfFrame();
    }
}

// Warning notice.

bool Frax_WarningNotifyExample::inViewer() const {
    // Without a program the play style counts as not the viewer's.
    if (stereoBy == StereoBy::NoticeName) return Scenes::activeName() == viewerNotice;
    if (stereoBy == StereoBy::IsVR) return isVR;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
}

// The device is asked for first, stereo is switched a frame later, and the curtain starts to open
// only after that.
Routine Frax_WarningNotifyExample::Set_XR(bool _isOn) {
    Stereo::loadDevice(_isOn ? "Calder" : "None");
    co_await nextFrame();
    Stereo::setEnabled(_isOn);
    if (_fade) tween::fade(_fade, 0, fadeTime);
}

void Frax_WarningNotifyExample::start() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const auto open = [this] {
        if (_fade) tween::fade(_fade, 0, fadeTime);
    };
    if (stereoBy == StereoBy::IsVR) {
        // The cast gives both branches the type void, which the conditional needs because `run`
        // returns a handle.
        isVR ? (void)run(Set_XR(true)) : open();
        return;
    }
    if (stereoBy == StereoBy::NoticeName) {
        // The program's routine runs for either answer, and the curtain is opened by the callback
        // handed to it.
        if (program) program->run(program->Set_XR(inViewer(), {this, open}));
        return;
    }
    if (program && program->playStyle == Frax_Manager_Program::Playstyle::Calder) {
        program->run(program->Set_XR(true, {this, open}));
    } else {
        if (textCanvasGroup) textCanvasGroup->node().setLocalScale(Vec3(1, 1, 1));
        open();
    }
}

// Entry to the fading chain; `start` opens the curtain but does not set this off.
void Frax_WarningNotifyExample::Func_TextTransparent() { run(Co_TextTransparent()); }

void Frax_WarningNotifyExample::Func_NotifyPanelTransparent() { run(Co_NotifyPanelTransparent()); }

Routine Frax_WarningNotifyExample::Co_TextTransparent() {
    co_await seconds(waitTextTransparencyTime);
    // The last step seldom lands on the full time, so zero is written after the loop. With a time
    // of 1 and frames of 0.4 the alpha goes 1, 0.6, 0.2, then 0. A time of zero skips the loop and
    // its division.
    for (float t = 0; t < textTransparencyTime; t += Time::delta()) {
        textCanvasGroup->setAlpha(1 - t / textTransparencyTime);
        co_await endOfFrame();
    }
    textCanvasGroup->setAlpha(0);
    Func_NotifyPanelTransparent();
}

Routine Frax_WarningNotifyExample::Co_NotifyPanelTransparent() {
    for (float t = 0; t < panelTransparencyTime; t += Time::delta()) {
        notifyPanelCanvasGroup->setAlpha(1 - t / panelTransparencyTime);
        co_await endOfFrame();
    }
    notifyPanelCanvasGroup->setAlpha(0);
    Func_WarningNotifyEnd();
}

void Frax_WarningNotifyExample::Func_WarningNotifyEnd() {
    panelObject->hide();
    // Either the event is raised or a scene is loaded, not both.
    if (!loadsScene) return warningNotifyEndEvent();
    if (stereoBy == StereoBy::IsVR) return Scenes::load(isVR ? viewerScene : tabletScene);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    program->Load_Scene(inViewer() ? viewerScene : tabletScene);
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

// The group's enum value is its index in `group_UI`, so the list must keep the enum's order. A
// missing or empty entry is passed over. The joystick also takes its collider along, which the
// list form below does not.
void Frax_CanvasController::UI_OnOff(UI_Group _groupType, bool _isOn) {
    if (_groupType == UI_Group::Joystic && controller_Collider) controller_Collider->setActive(_isOn);
    const int index = int(_groupType);
    if (group_UI.hasIndex(index) && group_UI[index]) group_UI[index]->setActive(_isOn);
}

// The group must exist and carry an `Image`; neither is tested here.
void Frax_CanvasController::UI_ImageChange(UI_Group _groupType, Color _color) {
    group_UI[int(_groupType)]->get<Image>()->color = _color;
}

void Frax_CanvasController::UI_OnOff(const List<UI_Group>& _groups, bool _isOn) {
    for (const UI_Group group : _groups) {
        if (group_UI.hasIndex(int(group)) && group_UI[int(group)]) group_UI[int(group)]->setActive(_isOn);
    }
}

// Tying the callback to one fade makes it run once for the whole list. An empty list starts no
// fade and so gives no callback. Groups are not shown first, unlike in the form for a single
// group.
void Frax_CanvasController::FadeInOut(float _endValue, float _duration, const List<UI_Group>& _groups,
                                      Callback<> _callback) {
    for (int each = 0; each < _groups.size(); ++each) {
        const Tween fade = tween::fade(group_UI[int(_groups[each])]->get<Image>(), _endValue, _duration);
        if (each == 0) fade.onComplete(_callback);
    }
}

// The group is shown first so that its fade can be seen. It stays active after a fade to 0, and
// hiding it is left to the callback.
void Frax_CanvasController::FadeInOut(float _endValue, float _duration, UI_Group _groupType, Callback<> _callback) {
    const Ref<Node> group = group_UI[int(_groupType)];
    group->show();
    tween::fade(group->get<Image>(), _endValue, _duration).onComplete(_callback);
}

void Frax_Popup::DescSet(int _pictoStartNum) {
    node().show();
    const int shown = _pictoStartNum == 0                           ? 0
                      : _pictoStartNum == 4 || _pictoStartNum == 12 ? 1
                      : _pictoStartNum == 8                         ? 2
                                                                    : -1;
    if (shown < 0 || !txtBacks) return;
    showOnly(txtBacks->children(), shown);
}

// Number 2 shows background 2 and the text of `Match_Desc_2`. Other backgrounds are not hidden
// here; `DescReset` clears them. A number past the last background still sets the text.
void Frax_Popup::DescUpdate(int _spriteNum) {
    if (stateText) stateText->hide();
    if (txtBacks && _spriteNum < txtBacks->childCount()) txtBacks->child(_spriteNum)->show();
    descTXT->Update_Text(formatText("Match_Desc_{0}", _spriteNum));
}

void Frax_Popup::DescReset() {
    if (txtBacks) {
        for (const Ref<Node>& back : txtBacks->children()) back->hide();
    }
    node().hide();
}

// Pieces add up over several calls, as showing one hides none of the others.
void Frax_CanvasController::EquipmentSet(int _equip) {
    if (!group_UI[int(UI_Group::EquipMan)]->active()) UI_OnOff(UI_Group::EquipMan, true);
    equips[_equip]->show();
}

// Quiz 3 reads the key `Quiz_Exp_3`. The label stores it, so a `start` that runs later shows the
// same text.
void Frax_CanvasController::QuizExplain(int _quizNum) {
    UI_OnOff(UI_Group::Explain, true);
    quizExplainTXT->Update_Text(formatText("Quiz_Exp_{0}", _quizNum));
}

void Frax_CanvasController::AlertEnd() {
    // The blinking must stop before the fade, or both would work on the alert's image at once.
    alerter.kill();
    tween::fade(alert_Red, 0, alertFade);
}

}  // namespace vq::app::safety_kit
