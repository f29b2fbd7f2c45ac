/*
 * Derives the right clock from the text on the left labels, which hold the chosen time between
 * calls. Start fills those labels from the device's time and places the wheels to match; while the
 * popup is shown, every update reads the wheels back into the labels. Both paths, and a change of
 * city, end in CheckRightTime, so the labels must be written before it runs. The last method
 * reacts to points reached while tracing.
 */
#include "lessons/m21/m210002007/time_difference.h"

#include <chrono>

namespace vq::app::m210002007 {

namespace {

// Written to the labels and later compared with their text to tell the half of the day, so both
// uses need the same strings.
constexpr StringView morning = "오전", afternoon = "오후";

String twoDigits(int value) { return formatNumber(value, "00"); }

/// A wheel's value at its rows' height; the hour wheel's rows start at 1.
int wheelValue(float y, bool hours) {
    // Adding 38, about half a row, picks the nearest row: y = 39 gives 77 / 78 = 0, y = 40 gives
    // 78 / 78 = 1. The hours' extra 78 makes y = 0 read as 1 and y = -78 as 0.
    const int offset = hours ? 38 + 78 : 38;
    return static_cast<int>(y + offset) / 78;
}

struct Moment {
    std::chrono::sys_days day;
    int minutes = 0;  // since midnight
};

/// The same moment that many minutes later, across midnight and month ends.
Moment shifted(Moment moment, int minutes) {
    const int total = moment.minutes + minutes;
    // Rounding down, not toward zero, keeps the minutes within 0 to 1439 when the total is
    // negative: -60 gives day -1 and minute 1380.
    const int days = static_cast<int>(std::floor(total / 1440.0));
    return {moment.day + std::chrono::days(days), total - days * 1440};
}

// The text is only displayed while the minutes do the reckoning, so the two must agree. The tables
// are indexed by SELECT_CITY and need its order.
struct Offset {
    StringView text;
    int minutes;
};

/// From Seoul, and from any other city, which counts as London.
constexpr Offset fromSeoul[] = {{"00:00", 0},      {"-09:00", -540}, {"-03:30", -210}, {"01:00", 60},
                                {"-17:00", -1020}, {"-06:00", -360}, {"-12:00", -720}};
constexpr Offset fromLondon[] = {{"09:00", 540},   {"00:00", 0},   {"05:30", 330},  {"10:00", 600},
                                 {"-08:00", -480}, {"03:00", 180}, {"-03:00", -180}};

}  // namespace

void TimeCheck_m210002007::start() {
    const DateTime now = DateTime::now();
    m_labelLeftMonth->setText(twoDigits(now.month));
    m_labelLeftDay->setText(twoDigits(now.day));
    m_labelLeftAmPm->setText(String(now.hour >= 12 ? afternoon : morning));
    m_labelLeftHour->setText(twoDigits(now.hour % 12));
    m_labelLeftMin->setText(twoDigits(now.minute));
    logInfo("hour {0}", now.hour);

    moveWheel(*m_trsLeft, now.hour / 12 * rowHeight);
    // Three o'clock lands at y = 156; noon and midnight land at -78, which wheelValue reads back
    // as 0.
    moveWheel(*m_trsCenter, now.hour % 12 * rowHeight - rowHeight);
    moveWheel(*m_trsRight, now.minute * rowHeight);
    CheckRightTime();
}

void TimeCheck_m210002007::moveWheel(UiRect& rows, float y) {
    // The mask above the rows stays put, so the window onto them does not move with them.
    rows.setAnchoredPosition(Vec2(rows.anchoredPosition().x, y));
}

void TimeCheck_m210002007::readWheels() {
    m_iValueLeft = wheelValue(m_trsLeft->anchoredPosition().y, false);
    m_iValueCenter = wheelValue(m_trsCenter->anchoredPosition().y, true);
    m_iValueRight = wheelValue(m_trsRight->anchoredPosition().y, false);
}

void TimeCheck_m210002007::update() {
    if (!m_objTimePopup->activeInHierarchy()) return;
    readWheels();
    const bool isAfternoon = m_iValueLeft != 0;
    m_labelLeftAmPm->setText(String(isAfternoon ? afternoon : morning));
    if (!isAfternoon) {
        m_obj12->show();
    } else if (m_iValueCenter == 13) {
        // With the afternoon's 12 added, 13 would make hour 25, which writeRightClock refuses. The
        // wheel moves too, or the next update would read 13 again.
        m_iValueCenter = 12;
        moveWheel(*m_trsCenter, 12 * rowHeight - rowHeight);
    }
    m_labelLeftHour->setText(twoDigits(m_iValueCenter));
    m_labelLeftMin->setText(twoDigits(m_iValueRight));
    CheckRightTime();
}

void TimeCheck_m210002007::CheckRightTime() {
    for (Ref<Node> name : m_objCityText) {
        if (name) name->hide();
    }
    if (m_objCityText.hasIndex(m_targetCity) && m_objCityText[m_targetCity]) m_objCityText[m_targetCity]->show();

    const DateTime now = DateTime::now();
    m_lablePopupDate->setText(formatText("{0}.{1}.{2}", now.year, m_labelLeftMonth->text(), m_labelLeftDay->text()));

    // Afternoon 12 o'clock is hour 12, not 24, while the right clock is worked out.
    const bool leftAfternoon = m_labelLeftAmPm->text() == afternoon;
    if (leftAfternoon && m_labelLeftHour->text() == "12") m_labelLeftHour->setText("00");
    writeRightClock();
    // Runs even if writeRightClock returned false, and also turns the "00" that start writes at
    // noon into "12".
    if (leftAfternoon && m_labelLeftHour->text() == "00") m_labelLeftHour->setText("12");
    if (m_labelRightAmPm->text() == afternoon && m_labelRightHour->text() == "00") m_labelRightHour->setText("12");
}

bool TimeCheck_m210002007::writeRightClock() {
    // The target city indexes a seven-entry table below, so a value outside the enum must stop
    // here.
    if (m_targetCity < Seoul || m_targetCity > Ri) return false;
    if (m_currentCity == Seoul && m_targetCity == Seoul) {
        m_labelCenterTime->setText("00:00");
        m_labelRightMonth->setText(m_labelLeftMonth->text());
        m_labelRighttDay->setText(m_labelLeftDay->text());
        m_labelRightAmPm->setText(m_labelLeftAmPm->text());
        m_labelRightHour->setText(m_labelLeftHour->text());
        m_labelRightMin->setText(m_labelLeftMin->text());
        return true;
    }

    // The device's year and month, with the left clock's day and time; a time that does not exist changes nothing.
    const DateTime now = DateTime::now();
    const std::optional<int> day = tryParseInt(m_labelLeftDay->text()), hour = tryParseInt(m_labelLeftHour->text()),
                             minute = tryParseInt(m_labelLeftMin->text());
    if (!day || !hour || !minute) return false;
    const int hours = *hour + (m_labelLeftAmPm->text() == afternoon ? 12 : 0);
    const std::chrono::year_month_day date{std::chrono::year(now.year), std::chrono::month(now.month),
                                           std::chrono::day(*day)};
    if (!date.ok() || *day < 1 || hours < 0 || hours > 23 || *minute < 0 || *minute > 59) return false;

    const Offset offset = (m_currentCity == Seoul ? fromSeoul : fromLondon)[m_targetCity];
    // From Seoul to London, 08:30 on 1 March is 510 - 540 = -30, so the right clock shows 11:30 in
    // the afternoon on the last day of February.
    const Moment there = shifted({std::chrono::sys_days(date), hours * 60 + *minute}, offset.minutes);
    const std::chrono::year_month_day thereDate(there.day);
    const int thereHour = there.minutes / 60;
    m_labelCenterTime->setText(String(offset.text));
    m_labelRightMonth->setText(twoDigits(static_cast<int>(static_cast<unsigned>(thereDate.month()))));
    m_labelRighttDay->setText(twoDigits(static_cast<int>(static_cast<unsigned>(thereDate.day()))));
    m_labelRightAmPm->setText(String(thereHour >= 12 ? afternoon : morning));
    m_labelRightHour->setText(twoDigits(thereHour % 12));
    m_labelRightMin->setText(twoDigits(there.minutes % 60));
    return true;
}

// The hint is hidden again at each point, and the first text stays up when the second is shown.
void lineCtrl_m210002007::onReach(int index) {
    m_objTouch->hide();
    if (index == 3) m_objText1->show();
    if (index == 14) m_objText2->show();
}

}  // namespace vq::app::m210002007
