/*
 * Starts a graph, answers questions about its events and loads the dialog records as it wakes. The
 * start is a routine that waits a frame unless the traits say otherwise and then starts the events
 * with a start trigger; further events follow through nextEvents. Lookups go through gameEventList
 * in order, skip null entries and return the first match, or an empty reference.
 */
#include "frameworks/event_graph/game_event_player.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void GameEventPlayer::start() {
    if (isAutoStart) EventPlayerStart();
}

Routine GameEventPlayer::StartEventPlayer() {
    if (!EventGraphCopy::current().startsAtOnce) co_await nextFrame();
    checkStartEventPlayer = true;
    for (const Ref<GameEvent>& event : gameEventList) {
        if (event && event->triggerType() == TriggerType::Start) event->OnStartEvent();
    }
}

bool GameEventPlayer::IsPlaying() const {
    return gameEventList.any([](const Ref<GameEvent>& event) { return event && event->isPlaying; });
}

void GameEventPlayer::LoadDialogXML() {
    if (DialogXML.empty()) return;
    try {
        // The text is parsed whole before readDialog adds a record, so a document that fails to
        // parse leaves dialogXML as it was.
        readDialog(XmlElement::parse(Assets::find<DataFile>(DialogXML)->content()));
    } catch (const Fault& fault) {
        logError("The dialog {0} cannot be read: {1}", DialogXML, String(fault.what()));
    }
}

void GameEventPlayer::readDialog(const XmlElement& root) {
    for (const XmlElement& record : root.children) {
        List<XMLData> fields;
        for (const XmlElement& field : record.children) fields.add({field.name, record.childText(field.name)});
        dialogXML.add(fields);
    }
}

int GameEventPlayer::GetNewEventID() const {
    const List<Ref<GameEvent>> events = node().getAllInChildren<GameEvent>();
    // Counts up past the numbers in use: IDs 1, 2 and 4 give 3. Events below the node count even
    // if gameEventList lacks them.
    int id = 1;
    while (events.any([&](const Ref<GameEvent>& event) { return event->eventID == id; })) ++id;
    return id;
}

void GameEventPlayer::RemoveGameEvent(Ref<GameEvent> item) {
    // The links go before the node is destroyed, so that no event left in the list still names it
    // as a next one.
    for (const Ref<GameEvent>& event : gameEventList) {
        if (event) event->nextEvents.removeIf([&](const Ref<GameEvent>& next) { return next == item; });
    }
    gameEventList.remove(item);
    if (item) item->node().destroyNow();
}

void GameEventPlayer::RemoveGameEvent(int Index) {
    if (Index < 0 || Index >= gameEventList.size()) return;
    if (const Ref<GameEvent> item = gameEventList.removeAt(Index)) item->node().destroyNow();
}

Ref<GameEvent> GameEventPlayer::GetEvent(int index) const {
    return index >= 0 && index < gameEventList.size() ? gameEventList[index] : Ref<GameEvent>();
}

Ref<GameEvent> GameEventPlayer::GetEvent(StringView eventName) const {
    for (const Ref<GameEvent>& event : gameEventList) {
        if (event && event->node().name() == eventName) return event;
    }
    return {};
}

Ref<GameEvent> GameEventPlayer::GetEventByID(int id) const {
    for (const Ref<GameEvent>& event : gameEventList) {
        if (event && event->eventID == id) return event;
    }
    return {};
}

}  // namespace vq::app::event_graph
