#pragma once

#include "frameworks/event_graph/game_event.h"
#include "shell/core/unique_component.h"

namespace vq::app::event_graph {

/// A field of a dialog record.
struct XMLData {
    String key;
    String value;
};

/// The head of a graph, whose events are its children. It starts those with a `Trigger_Start` and holds the dialog.
class GameEventPlayer : public UniqueComponent<GameEventPlayer, SingletonRules{.home = ""}> {
public:
    List<Ref<GameEvent>> gameEventList;
    bool isAutoStart = true;
    String DialogXML = "Dialog/XML/DialogSample";  ///< a resource path; empty for no dialog
    List<List<XMLData>> dialogXML;
    bool checkStartEventPlayer = false;  ///< set when a start has started the events, for a waiter to claim

    void EventPlayerStart() {
        checkStartEventPlayer = false;
        starting_ = run(StartEventPlayer());
    }
    /// True in the frame between `EventPlayerStart` and the start of its events.
    bool isStarting() const { return starting_.isRunning(); }
    bool IsPlaying() const;

    /// The smallest from 1 that no event below it has.
    int GetNewEventID() const;
    void AddGameEvent(Ref<GameEvent> item) { gameEventList.add(item); }
    void AddGameEvent(int Index, Ref<GameEvent> item) { gameEventList.insert(Index, item); }
    /// Both destroy the event's object; only this one takes it out of the others' next events.
    void RemoveGameEvent(Ref<GameEvent> item);
    /// Both ignore an index outside the list.
    void RemoveGameEvent(int Index);
    Ref<GameEvent> GetEvent(int index) const;
    Ref<GameEvent> GetEvent(StringView eventName) const;
    Ref<GameEvent> GetEventByID(int id) const;
    int GetEventCount() const { return gameEventList.size(); }

protected:
    /// Fills `dialogXML` from the text that `DialogXML` names.
    virtual void LoadDialogXML();
    /// Adds the records of a dialog document.
    void readDialog(const XmlElement& root);

private:
    void wake() override { LoadDialogXML(); }
    void start() override;
    Routine StartEventPlayer();

    RoutineHandle starting_;

    VQ_EXPOSE(GameEventPlayer, gameEventList, isAutoStart, DialogXML, checkStartEventPlayer, EventPlayerStart)
};

}  // namespace vq::app::event_graph
