#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Raises its events once, a while after each time that it is enabled; a click raises them at once.
class C_TimerEvent : public Component {
public:
    Event<> events;
    float m_fTimer = 1;  ///< seconds

    void OnClick() { events(); }

private:
    void onEnable() override {
        m_fDeltaTime = 0;
        m_bActive = true;
    }
    void update() override;

    float m_fDeltaTime = 0;
    bool m_bActive = false;

    VQ_EXPOSE(C_TimerEvent, events, m_fTimer, OnClick)
};

/// A switch that pauses the game clock. The pause ends with its scene.
class Timescale : public Component {
public:
    bool isPlay = true;

    void Push_Resum() {
        isPlay = !isPlay;
        Time::setScale(isPlay ? 1 : 0);
    }

private:
    void onDestroy() override {
        if (!isPlay) Time::setScale(1);
    }

    VQ_EXPOSE(Timescale, isPlay, Push_Resum)
};

/// The stopwatch and thermometer of a heating and cooling experiment. Only `OnClear` resets the stopwatch.
class Timer_b : public Component {
public:
    enum class State { NONE, COLDUP, COLDDOWN, HOTUP, HOTDOWN };

    State state = State::NONE;
    Ref<Text> underTxt, secTxt, degTxt;  ///< hundredths, seconds and degrees
    float underSec = 0, sec = 0, deg = 0;
    float divDeg = 1;  ///< seconds a degree

    void OnHeatUp() { begin(State::COLDUP, 4, 5); }
    void OnHeatDown() { begin(State::COLDDOWN, 4, 2); }
    void OnAirUp() { begin(State::HOTUP, 30, 2); }
    void OnAirDown() { begin(State::HOTDOWN, 30, 5); }
    void OnClear() {
        underSec = sec = deg = 0;
        state = State::NONE;
    }

private:
    void update() override;
    void begin(State run, float degrees, float secondsPerDegree);

    VQ_EXPOSE(Timer_b, underTxt, secTxt, degTxt, OnHeatUp, OnHeatDown, OnAirUp, OnAirDown, OnClear)
};

/// A label that counts round and round, such as a clock's hours, with an optional AM/PM label.
class NumberADDEvent_G : public Component {
public:
    float m_StartNum = 0, m_EndNum = 60, m_Tick = 1;
    float m_curNum = 0;
    bool m_isStart = false;
    float m_delayTime = 0.02f;  ///< seconds a step
    bool b_isLoop = true;       ///< goes on counting
    Ref<Text> m_targetText;     ///< default: its own
    Ref<Text> m_isTimeC;
    String m_isTimeStringA = "AM", m_isTimeStringB = "PM";

    /// The next step shows this number. A counter that is neither self-starting nor looping starts.
    void OnClick(float playnTime);
    void DisableNumberAddtoEnd() { b_isLoop = false; }
    Routine NumberAddToEnd();

private:
    void start() override;

    VQ_EXPOSE(NumberADDEvent_G, m_StartNum, m_EndNum, m_Tick, m_curNum, m_isStart, m_delayTime, b_isLoop, m_targetText,
              m_isTimeC, m_isTimeStringA, m_isTimeStringB, OnClick, DisableNumberAddtoEnd, NumberAddToEnd)
};

/// A two-digit label that is added to, and a second label for hours.
class NumberTextChange_G : public Component {
public:
    bool m_isStart = false;  ///< adds `m_initNumber` when it starts, and ignores clicks
    Ref<Text> m_targetText;  ///< default: its own
    Ref<Text> m_targetText_2;
    int m_initNumber = 0, m_hourNumber = 0, m_curNumber = 0;

    void OnClick(int addNumber1) {
        if (!m_isStart) NumberAddint(addNumber1);
    }
    void NumberAddint(int addNumber2) { NumberReset(m_curNumber + addNumber2); }
    void NumberReset(int m_intNumber);
    void HourNumberChange(int m_hourNum) { m_targetText_2->setText(toText(m_hourNumber = m_hourNum)); }

private:
    void start() override {
        if (!m_targetText) m_targetText = node().get<Text>();
        if (m_isStart) NumberAddint(m_initNumber);
    }

    VQ_EXPOSE(NumberTextChange_G, m_isStart, m_targetText, m_targetText_2, m_initNumber, m_curNumber, OnClick,
              NumberAddint, NumberReset, HourNumberChange)
};

/// A clock that runs from a start time to a target time. After that it restarts only once `StateChange` allows it.
class NumberTimeAdd_G : public Component {
public:
    Ref<Text> m_targetMinuteText, m_targetHourText;
    int m_hourInitNumber = 0, m_minuteInitNumber = 0;
    int m_targetHourNumber = 0, m_targetMinuteNumber = 0;
    int m_hourNumber = 0, m_minuteNumber = 0;
    int m_curLimitNumber = 60;  ///< minutes an hour
    int m_tickNumber = 1;       ///< minutes a tick
    float m_tickTime = 0.5f;    ///< seconds a tick
    bool m_isLoop = true;

    void RestartAddNumberInit();
    void HourNumberChange(int m_hourNum) { m_targetHourText->setText(toText(m_hourNumber = m_hourNum)); }
    void MinuteNumberChange(int m_intNumber);
    void SpeedChange(int m_intNumber) { m_tickNumber = m_intNumber; }
    void StateChange(bool m_boolLoop) { m_isLoop = m_boolLoop; }

private:
    Routine addNumberTickTime();

    VQ_EXPOSE(NumberTimeAdd_G, m_targetMinuteText, m_targetHourText, m_hourInitNumber, m_minuteInitNumber,
              m_targetHourNumber, m_targetMinuteNumber, m_curLimitNumber, m_tickNumber, m_tickTime, m_isLoop,
              RestartAddNumberInit, HourNumberChange, MinuteNumberChange, SpeedChange, StateChange)
};

}  // namespace vq::app::marker_kit
