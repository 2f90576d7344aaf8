// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemclock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace morvent {

// Reads the clock once and splits that reading, so that date and time belong to the same moment
// even around midnight; dates are written in the short format of the system locale.
DateTime SystemClock::now() const
{
    const QDateTime moment = QDateTime::currentDateTime();
    const QDate date = moment.date();
    const QTime time = moment.time();
    return DateTime{Date{date.year(), date.month(), date.day()}, time.hour(), time.minute(), time.second()};
}

std::string SystemClock::shortDate(const Date& date) const
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate(date.year, date.month, date.day), locale.dateFormat(QLocale::ShortFormat))
        .toStdString();
}

} // namespace morvent
