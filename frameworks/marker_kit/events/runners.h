#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Raises its events at once.
class C_Event_Runner_k : public EnableOrClick {
public:
    Event<> events;

    void RunEvent() { events(); }

private:
    void act() override { RunEvent(); }

    VQ_EXPOSE(C_Event_Runner_k, events, RunEvent)
};

/// Raises its events after a while, unless its node is hidden first.
class Event_Runner_Time_O : public EnableOrClick {
public:
    Event<> events;
    float time = 1;  ///< seconds

private:
    void act() override { run(RunEvents()); }
    Routine RunEvents() {
        co_await seconds(time);
        events();
    }

    VQ_EXPOSE(Event_Runner_Time_O, events, time)
};

/// Raises its events every `timer` seconds: `runCount` times, or with `loop` for good. Runs may overlap.
class TimeEventRunner_G : public EnableOrClick {
public:
    Event<> events;
    float timer = 1;
    int runCount = 1;
    bool loop = false;

private:
    void act() override { run(RunEvents()); }
    Routine RunEvents();

    VQ_EXPOSE(TimeEventRunner_G, events, timer, runCount, loop)
};

/// Raises the next of its lists on each click.
class CountEventRunner_G : public Component {
public:
    List<Event<>> Events;
    int Count = 0;         ///< the next list
    bool beStart = false;  ///< enabling counts as a click
    bool loop = false;

    void OnClick();
    void CountReset(int num) { Count = num; }

private:
    void onEnable() override {
        if (beStart) OnClick();
    }

    VQ_EXPOSE(CountEventRunner_G, Events, Count, beStart, loop, OnClick, CountReset)
};

/// Numbered lists with a cursor. A step beyond either end does nothing.
class Multiple_Event_O : public Component {
public:
    List<Event<>> Events;
    int Index = 0;

    void RunEvent(int index) {
        if (!Events.hasIndex(index)) return;
        Index = index;
        Events[index]();
    }
    void Run() { RunEvent(Index); }
    void RunNextEvent() { RunEvent(Index + 1); }
    void RunPrevEvent() { RunEvent(Index - 1); }
    void RunRewind() {
        ClearIndex();
        Run();
    }
    void ClearIndex() { Index = 0; }

    VQ_EXPOSE(Multiple_Event_O, Events, Index, RunEvent, Run, RunNextEvent, RunPrevEvent, RunRewind, ClearIndex)
};

/// Raises its events after a wait in real time.
class DelayEvent : public Component {
public:
    float delayTime = 0;  ///< seconds
    Event<> delayEvent;

    void DelayEventRun() { isRun = run(DelayEventEvent()); }
    /// Of the wait that began last.
    void Cancle() { isRun.stop(); }

private:
    Routine DelayEventEvent() {
        co_await realSeconds(delayTime);
        delayEvent();
    }

    RoutineHandle isRun;

    VQ_EXPOSE(DelayEvent, delayEvent, delayTime, DelayEventRun, Cancle)
};

class ToggleEvent : public Component {
public:
    Event<> trueEvent, falseEvent;
    bool isToggle = false;

    void OnClick() { isToggle ? RunFalse() : RunTrue(); }
    void RunTrue() {
        isToggle = true;
        trueEvent();
    }
    void RunFalse() {
        isToggle = false;
        falseEvent();
    }
    void SetIsToggle(bool value) { isToggle = value; }

    VQ_EXPOSE(ToggleEvent, trueEvent, falseEvent, isToggle, OnClick, RunTrue, RunFalse, SetIsToggle)
};

class OnClickEvents : public Component {
public:
    List<Event<>> events;

    void OnClick(int index) {
        if (checkIndex(events, index, *this)) events[index]();
    }

    VQ_EXPOSE(OnClickEvents, events, OnClick)
};

class SetActiveObjects : public Component {
public:
    Nodes gameObjects;

    void SetActive(bool value) { setAllActive(gameObjects, value); }

    VQ_EXPOSE(SetActiveObjects, gameObjects, SetActive)
};

class SetText : public Component {
public:
    Ref<Text> target;
    List<String> values;

    void SetTextByIndex(int index) {
        if (checkIndex(values, index, *this)) target->setText(values[index]);
    }

    VQ_EXPOSE(SetText, values, target, SetTextByIndex)
};

}  // namespace vq::app::marker_kit
