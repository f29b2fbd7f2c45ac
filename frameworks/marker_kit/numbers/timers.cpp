/*
 * Runs clocks, counters and labels that change over time. Two components add up frame time in
 * `update`, while the others that tick do so in routines that wait between steps. Restarting one
 * first stops the old routine, which would otherwise go on changing the same labels.
 */
#include "frameworks/marker_kit/numbers/timers.h"

namespace vq::app::marker_kit {

namespace {

String twoDigits(int number) { return (number <= 9 ? "0" : "") + toText(number); }

}  // namespace

void C_TimerEvent::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime <= m_fTimer) return;
    // Cleared before the events are raised, so that a handler that enables this again isn't
    // undone.
    m_bActive = false;
    events();
}

void Timer_b::begin(State run, float degrees, float secondsPerDegree) {
    state = run;
    deg = degrees;
    divDeg = secondsPerDegree;
}

void Timer_b::update() {
    if (state == State::NONE) return;
    const bool isWarming = state == State::COLDUP || state == State::COLDDOWN;
    const float limit = state == State::COLDUP || state == State::HOTDOWN ? 50 : 20;
    if (sec < limit) {
        underSec += Time::delta();
        sec += Time::delta();
        // `divDeg` is seconds per degree, so each run nears its fixed end as `sec` reaches the
        // limit: `OnHeatUp` goes from 4 by 50 / 5 = 10 degrees to 14.
        deg += (isWarming ? 1 : -1) * Time::delta() / divDeg;
    } else {
        underSec = 0;
        sec = limit;
        deg = isWarming ? 14 : 20;
    }
    if (underSec >= 0.96f) underSec = 0;
    // Rounds towards the starting value, so a degree shows only once it is fully reached.
    degTxt->setText(toText(isWarming ? floorToInt(deg) : ceilToInt(deg)));
    underTxt->setText(formatText(".{0:00}", underSec * 100));
    secTxt->setText(formatText("{0:00}", floorToInt(sec)));
}

void NumberADDEvent_G::start() {
    if (!m_targetText) m_targetText = node().get<Text>();
    if (m_isStart) run(NumberAddToEnd());
}

void NumberADDEvent_G::OnClick(float playnTime) {
    // One tick less, because the routine adds a tick before it shows the number.
    m_curNum = playnTime - m_Tick;
    if (m_isStart || b_isLoop) return;
    b_isLoop = true;
    stopAllRoutines();  // a count that was told to end may still be in its last wait
    run(NumberAddToEnd());
}

Routine NumberADDEvent_G::NumberAddToEnd() {
    do {
        m_curNum += m_Tick;
        if (m_curNum < m_StartNum || m_curNum > m_EndNum) m_curNum = m_StartNum;
        const bool isAfternoon = m_isTimeC && m_curNum > 12.97f;
        if (m_isTimeC) m_isTimeC->setText(isAfternoon ? m_isTimeStringB : m_isTimeStringA);
        m_targetText->setText(twoDigits(int(isAfternoon ? m_curNum - 12 : m_curNum)));
        co_await seconds(m_delayTime);
    } while (b_isLoop);
}

void NumberTextChange_G::NumberReset(int m_intNumber) {
    m_curNumber = m_intNumber;
    m_targetText->setText(twoDigits(m_curNumber));
}

void NumberTimeAdd_G::MinuteNumberChange(int m_intNumber) {
    m_minuteNumber = m_intNumber;
    m_targetMinuteText->setText(twoDigits(m_minuteNumber));
}

void NumberTimeAdd_G::RestartAddNumberInit() {
    HourNumberChange(m_hourInitNumber);
    MinuteNumberChange(m_minuteInitNumber);
    stopAllRoutines();
    run(addNumberTickTime());
}

Routine NumberTimeAdd_G::addNumberTickTime() {
    while (m_isLoop) {
        co_await seconds(m_tickTime);
        m_minuteNumber += m_tickNumber;
        if (m_minuteNumber >= m_curLimitNumber) {
            m_minuteNumber = 0;
            ++m_hourNumber;
        }
        // Pairs compare hours first, then minutes. The target itself is still shown: for 9:30, a
        // step to 9:31 ends the run unseen.
        if (std::pair(m_hourNumber, m_minuteNumber) > std::pair(m_targetHourNumber, m_targetMinuteNumber)) {
            m_isLoop = false;
            co_return;
        }
        HourNumberChange(m_hourNumber);
        MinuteNumberChange(m_minuteNumber);
    }
}

}  // namespace vq::app::marker_kit
