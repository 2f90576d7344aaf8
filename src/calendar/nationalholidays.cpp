// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/nationalholidays.h"

#include "base/translatable.h"

#include "calendar/holidays.h"
#include "calendar/styles.h"

#include <array>

namespace morvent {
namespace {

enum class RuleKind { FixedDay, NthMonday, Equinox };

// One holiday of the law: on which day of its month it falls, in which years.
struct HolidayRule {
    std::string_view name;
    int month;
    RuleKind kind;
    int number; // the day for FixedDay, n for the nth Monday; unused for Equinox
    int firstYear;
    int lastYear;
};

// The last year of a rule still in force: later years follow the present law.
constexpr int kInForce = LastDate.year;

constexpr HolidayRule Fixed(std::string_view name, int month, int day, int firstYear, int lastYear = kInForce)
{
    return {name, month, RuleKind::FixedDay, day, firstYear, lastYear};
}

constexpr HolidayRule Monday(std::string_view name, int month, int nth, int firstYear, int lastYear = kInForce)
{
    return {name, month, RuleKind::NthMonday, nth, firstYear, lastYear};
}

constexpr HolidayRule Equinox(std::string_view name, int month, int firstYear)
{
    return {name, month, RuleKind::Equinox, 0, firstYear, kInForce};
}

// A holiday of one year only, made by a law of its own.
constexpr HolidayRule OneOff(std::string_view name, Date date)
{
    return {name, date.month, RuleKind::FixedDay, date.day, date.year, date.year};
}

// The holidays of the law of 1948 with every change since; the years are those
// the day was a holiday in.
constexpr std::array kRules{
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "元日"), 1, 1, 1949),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "成人の日"), 1, 15, 1949, 1999),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "成人の日"), 1, 2, 2000),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "建国記念の日"), 2, 11, 1967),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "天皇誕生日"), 2, 23, 2020),
    Equinox(QT_TRANSLATE_NOOP("NationalHolidays", "春分の日"), 3, 1949),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "天皇誕生日"), 4, 29, 1949, 1988),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "みどりの日"), 4, 29, 1989, 2006),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "昭和の日"), 4, 29, 2007),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "憲法記念日"), 5, 3, 1949),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "みどりの日"), 5, 4, 2007),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "こどもの日"), 5, 5, 1949),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "海の日"), 7, 20, 1996, 2002),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "海の日"), 7, 3, 2003, 2019),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "海の日"), 7, 3, 2022),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "山の日"), 8, 11, 2016, 2019),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "山の日"), 8, 11, 2022),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "敬老の日"), 9, 15, 1966, 2002),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "敬老の日"), 9, 3, 2003),
    Equinox(QT_TRANSLATE_NOOP("NationalHolidays", "秋分の日"), 9, 1948),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "体育の日"), 10, 10, 1966, 1999),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "体育の日"), 10, 2, 2000, 2019),
    Monday(QT_TRANSLATE_NOOP("NationalHolidays", "スポーツの日"), 10, 2, 2022),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "文化の日"), 11, 3, 1948),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "勤労感謝の日"), 11, 23, 1948),
    Fixed(QT_TRANSLATE_NOOP("NationalHolidays", "天皇誕生日"), 12, 23, 1989, 2018),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "皇太子明仁親王の結婚の儀"), {1959, 4, 10}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "昭和天皇の大喪の礼"), {1989, 2, 24}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "即位礼正殿の儀"), {1990, 11, 12}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "皇太子徳仁親王の結婚の儀"), {1993, 6, 9}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "天皇の即位の日"), {2019, 5, 1}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "即位礼正殿の儀"), {2019, 10, 22}),
    // The Olympic years moved three holidays.
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "海の日"), {2020, 7, 23}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "スポーツの日"), {2020, 7, 24}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "山の日"), {2020, 8, 10}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "海の日"), {2021, 7, 22}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "スポーツの日"), {2021, 7, 23}),
    OneOff(QT_TRANSLATE_NOOP("NationalHolidays", "山の日"), {2021, 8, 8}),
};

constexpr std::string_view kSubstituteName = QT_TRANSLATE_NOOP("NationalHolidays", "振替休日");
constexpr std::string_view kCitizensName = QT_TRANSLATE_NOOP("NationalHolidays", "国民の休日");

// From 12 April 1973 a holiday on a Sunday makes the Monday after it a holiday;
// from 2007 on, the first day after it that is no holiday of the law.
constexpr Date kMondaySubstituteStart{1973, 4, 12};
constexpr Date kNextFreeDaySubstituteStart{2007, 1, 1};
// From 27 December 1985 a day between two holidays of the law is a holiday;
// until 2006 not when it is a Sunday.
constexpr Date kCitizensHolidayStart{1985, 12, 27};
constexpr Date kSundayCitizensHolidayStart{2007, 1, 1};

constexpr int kSunday = 0;
constexpr int kMonday = 1;

int RuleDay(const HolidayRule& rule, int year)
{
    switch (rule.kind) {
    case RuleKind::FixedDay:
        return rule.number;
    case RuleKind::NthMonday: {
        const int firstMonday = 1 + (kMonday - DayOfWeek({year, rule.month, 1}) + 7) % 7;
        return firstMonday + 7 * (rule.number - 1);
    }
    case RuleKind::Equinox:
        return EquinoxDay(year, rule.month);
    }
    return 0;
}

// The holiday of the law on a date, none on a day before the law.
std::optional<std::string_view> LawHoliday(const Date& date, EquinoxDays equinox)
{
    if (date < kNationalHolidaysStart)
        return std::nullopt;
    for (const HolidayRule& rule : kRules) {
        if (rule.month != date.month || date.year < rule.firstYear || date.year > rule.lastYear)
            continue;
        if (rule.kind == RuleKind::Equinox && equinox == EquinoxDays::LeftOut)
            continue;
        if (RuleDay(rule, date.year) == date.day)
            return rule.name;
    }
    return std::nullopt;
}

std::optional<Date> DayBefore(const Date& date)
{
    if (date.day > 1)
        return Date{date.year, date.month, date.day - 1};
    if (date.month > 1)
        return Date{date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)};
    if (date.year > FirstDate.year)
        return Date{date.year - 1, 12, 31};
    return std::nullopt;
}

std::optional<Date> DayAfter(const Date& date)
{
    if (date == LastDate)
        return std::nullopt;
    return NextCalendarDay(date).date;
}

bool IsLawHoliday(const std::optional<Date>& date, EquinoxDays equinox)
{
    return date && LawHoliday(*date, equinox).has_value();
}

// Whether a day that is no holiday of the law stands in for a holiday on a Sunday.
bool IsSubstituteHoliday(const Date& date, EquinoxDays equinox)
{
    if (date < kMondaySubstituteStart)
        return false;
    if (date < kNextFreeDaySubstituteStart) {
        const auto sunday = DayBefore(date);
        return DayOfWeek(date) == kMonday && IsLawHoliday(sunday, equinox);
    }
    // The days before it up to the Sunday are all holidays; a week holds one Sunday.
    std::optional<Date> day = DayBefore(date);
    for (int back = 0; back < 7 && IsLawHoliday(day, equinox); ++back) {
        if (DayOfWeek(*day) == kSunday)
            return true;
        day = DayBefore(*day);
    }
    return false;
}

bool IsCitizensHoliday(const Date& date, EquinoxDays equinox)
{
    if (date < kCitizensHolidayStart)
        return false;
    if (date < kSundayCitizensHolidayStart && DayOfWeek(date) == kSunday)
        return false;
    return IsLawHoliday(DayBefore(date), equinox) && IsLawHoliday(DayAfter(date), equinox);
}

} // namespace

std::optional<std::string_view> JapaneseHolidayName(const Date& date, EquinoxDays equinox)
{
    if (const auto name = LawHoliday(date, equinox))
        return name;
    if (date < kNationalHolidaysStart)
        return std::nullopt;
    if (IsSubstituteHoliday(date, equinox))
        return kSubstituteName;
    if (IsCitizensHoliday(date, equinox))
        return kCitizensName;
    return std::nullopt;
}

std::vector<NamedHoliday> JapaneseHolidaysOfMonth(int year, int month, EquinoxDays equinox)
{
    std::vector<NamedHoliday> holidays;
    const int days = DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        if (const auto name = JapaneseHolidayName({year, month, day}, equinox))
            holidays.push_back({day, *name});
    }
    return holidays;
}

} // namespace morvent
