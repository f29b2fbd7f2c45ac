/*
 * Plays one dialog record: it speaks the voice, opens a copied window and ends the game event once
 * the line may close. OnActionStart loads the record, on which every later field lookup relies,
 * and hands the caption to DialogCanvas. The window shows or types the line each frame and reports
 * back through SetEventEndTime. Only then does OnActionUpdate count closeDialogTime and end the
 * event, though a line that is not typed starts that count at once.
 */
#include "frameworks/event_graph/actions/dialog.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void Action_Dialog::findRecord(const GameEventPlayer& player) {
    const auto isWanted = [this](const XMLData& data) { return data.key == "Index" && data.value == Index; };
    targetData.clear();
    for (const List<XMLData>& record : player.dialogXML) {
        // The search does not stop at a match, so the last record with this Index wins.
        if (record.any(isWanted)) targetData = record;
    }
}

String Action_Dialog::field(StringView key, StringView otherwise) const {
    String value(otherwise);
    for (const XMLData& data : targetData) {
        // The last field with the key wins; the fallback stands only when the key is absent.
        if (data.key == key) value = data.value;
    }
    return value;
}

void Action_Dialog::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    if (EventGraphCopy::current().logsDialogEnds) logInfo(gameEvent.node().name() + " OnActionStart");
    closeWindow();  // of a run that was started again before its end
    const Ref<Node> graph = gameEvent.node().parent();
    const Ref<GameEventPlayer> player = graph ? graph->get<GameEventPlayer>() : Ref<GameEventPlayer>();
    if (player) {
        findRecord(*player);
    } else {
        targetData.clear();
    }
    _closeDialogTime = 0;
    // An untyped line may close from the start, so its countdown does not wait for the voice. A
    // typed one waits for the window to allow it.
    isEventEndTime = !useInputEffect;
    if (targetData.empty()) return logInfo("Dialog XMl 에서 {0} 를 찾을수 없습니다.", Index);
    for (const XMLData& data : targetData) readField(data);

    // A field left out counts as false, while text that does not parse stops the line before its
    // voice and window.
    const std::optional<bool> hasWindow = tryParseBool(field("Portrait", "false"));
    const std::optional<bool> showsText = tryParseBool(field("ShowText", "false"));
    if (!hasWindow || !showsText)
        return logError("Portrait and ShowText of the dialog {0} must be true or false", Index);
    if (const String sound = field("Sound"); !sound.empty()) speak(gameEvent.node(), voiceFor(sound));
    if (!*hasWindow) return;

    openWindow();
    if (!dialogCanvas) return logError("The dialog {0} has no window to show", Index);
    for (const XMLData& data : targetData) {
        if (data.key == "Caption") dialogCanvas->SettingDialog(field("Character"), data.value, *showsText, this);
    }
}

void Action_Dialog::speak(Node& speaker, Shared<AudioClip> voice) {
    if (!voice) return;
    audioSource = speaker.add<AudioSource>();
    audioSource->playClip(voice);
}

void Action_Dialog::openWindow() {
    const Ref<Node> place = posTarget.resolve();
    const Ref<Node> original = windowTemplate();
    if (!original) return;
    // A line opened where another event's line stands takes its place, which went on under it until its own end.
    if (place) {
        for (const Ref<DialogCanvas>& shown : findComponents<DialogCanvas>()) {
            const Ref<Action_Dialog> other = shown->dialog();
            if (other && other.pointer() != this && other->posTarget.resolve() == place) other->closeWindow();
        }
    }
    const Ref<Node> window = original->clone(setPosTargetParent ? place : Ref<Node>());
    // A parented window also takes the rotation of its place; an unparented one keeps the rotation
    // it was copied with.
    if (place) window->setPosition(place->position());
    if (place && setPosTargetParent) window->setLocalEuler(Vec3::zero);
    dialogCanvas = window->get<DialogCanvas>();
}

void Action_Dialog::closeWindow() {
    if (dialogCanvas) dialogCanvas->node().destroy();
    // Dropping the reference makes a second call harmless, as when an action is skipped after its
    // window has closed.
    dialogCanvas = {};
}

void Action_Dialog::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying || !isStartAction || !isEventEndTime) return;
    _closeDialogTime += Time::delta();
    // With a closeDialogTime of 0 this passes on the first update after the line may close.
    if (_closeDialogTime < closeDialogTime) return;
    OnActionEnd(gameEvent);
    gameEvent.OnEndEvent(true);
}

void Action_Dialog::OnActionEnd(GameEvent& gameEvent) {
    isStartAction = false;
    if (EventGraphCopy::current().logsDialogEnds) logInfo(gameEvent.node().name() + " OnActionEnd");
    closeWindow();
}

void Action_Dialog::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    closeWindow();
}

void DialogCanvas::wake() {
    nameText->setText("");
    dialogText->setText("");
}

void DialogCanvas::SettingDialog(const String& _name, const String& _text, bool _isShow,
                                 Ref<Action_Dialog> actionDialog) {
    plain = EventGraphCopy::current().plainBalloon;
    nameText->setText(plain ? String() : _name);
    targetDialog = actionDialog;
    targetText = _text;
    inputText.clear();
    index = 0;
    isShow = _isShow || plain;
    showLine();
}

void DialogCanvas::update() {
    if (!targetDialog) return;
    // The place is resolved again each frame, so the window follows one that moves.
    if (const Ref<Node> place = targetDialog->posTarget.resolve()) node().setPosition(place->position());
    type();
    showLine();
    checkEnd();
}

void DialogCanvas::type() {
    if (!targetDialog->useInputEffect) {
        if (!plain) inputText = targetText;
        return;
    }
    // At most one character is added a frame, and time beyond the delay is dropped. With a delay
    // of 0.1 s and frames of 0.04 s the timer runs 0.04, 0.08, 0.12, so a character appears every
    // third frame.
    if (inputText == targetText || _delayTime >= targetDialog->inputEffectDelay) return;
    _delayTime += Time::delta();
    if (_delayTime < targetDialog->inputEffectDelay) return;
    inputText += characterAt(targetText, index++);
    _delayTime = 0;
}

void DialogCanvas::showLine() {
    dialogText->setText(inputText);
    dialogText->node().setActive(isShow);
    backGround->node().setActive(isShow);
}

void DialogCanvas::checkEnd() {
    Action_Dialog& action = *targetDialog;
    const bool isWhole = inputText == targetText;
    if (action.endType == Action_Dialog::EndType::WatingEvent) {
        // The awaited event counts as ended for a single frame, which may pass while the voice still speaks.
        if (action.watingEvent && action.watingEvent->IsEndEvent()) isEnd = true;
        // isEnd remembers the awaited event, so the line closes once the text is whole and the
        // voice is silent, in whatever order the three happen.
        if (isEnd && isWhole && !action.isSpeaking()) action.SetEventEndTime(true);
        return;
    }
    if (plain) {
        if (!action.GetEventEndTime() && isWhole && !action.isSpeaking()) action.SetEventEndTime(true);
        return;
    }
    if (isEnd || !isWhole) return;
    // The exchange lets the completion event fire once, when the line is whole, even if the voice
    // is still speaking. Permission to close comes later, after the voice.
    if (!std::exchange(isTextComplete, true)) action.CallBack_TextComplete();
    if (action.closeDialogTime == 0 || action.isSpeaking()) return;
    isEnd = true;
    action.SetEventEndTime(true);
}

}  // namespace vq::app::event_graph
