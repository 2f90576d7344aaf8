// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/labels.h"

#include <cstdio>
#include <cstdlib>

namespace morvent {

// Turns dates into year-month and weekday labels, using fixed name tables and numeric format
// codes. YearMonthLabel joins a year part and a month part with a separator, and
// SplitYearMonthLabel cuts at that same separator, so the two must change together. Year formats
// that show an era go through EraOfDate, which searches a table ordered by first day. An unknown
// format number yields empty text for its part rather than an error. The UTF-8 helpers count
// characters instead of bytes, so a shortened name is not cut inside a character.
const std::array<std::string_view, 12> MonthShortNameMemo{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::array<std::string_view, 12> MonthLongNameMemo{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

const std::array<std::string_view, 12> MonthJapaneseMemo{"睦月", "如月", "彌生", "卯月",   "皋月", "水無月",
                                                         "文月", "葉月", "長月", "神無月", "霜月", "極月"};

const std::array<std::string_view, 14> DayNameMemo{"Sunday", "Monday",   "Tuesday", "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "日",      "一",        "二",
                                                   "三",     "四",       "五",      "六"};

// EraOfDate keeps the last entry that has begun, so the order matters and a new era belongs at the
// end, with the array size raised.
const std::array<JapaneseEra, 5> JapaneseEras{{
    {'M', "明", "明治", {1868, 1, 1}},
    {'T', "大", "大正", {1912, 7, 30}},
    {'S', "昭", "昭和", {1926, 12, 25}},
    {'H', "平", "平成", {1989, 1, 8}},
    {'R', "令", "令和", {2019, 5, 1}},
}};

namespace {

constexpr int FirstEraYear = 1873;

std::string Digits(int number, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, number);
    return buffer;
}

// "yy": the last two digits, with a leading zero.
std::string TwoDigitYear(int year)
{
    // The absolute value keeps a minus sign out of the two digits; 2005 leaves 5 and becomes "05".
    return Digits(std::abs(year) % 100, 2);
}
std::string FourDigitYear(int year)
{
    return Digits(year, 4);
}

struct EraText {
    std::string name;
    std::string year;
};

// Before the first era year both stay empty, and the era formats show nothing
// where the era would stand.
EraText EraTextOf(const Date& date)
{
    const auto era = EraOfDate(date);
    if (!era)
        return {};
    return {std::string(era->Name), std::to_string(era->Year)};
}

// For 10 March 2024, format 2 gives "'24", format 6 "2024年" and format 8 "'24年(令和6)".
std::string YearPart(const Date& date, int yearDraw)
{
    const std::string yy = TwoDigitYear(date.year);
    const std::string yyyy = FourDigitYear(date.year);
    switch (yearDraw) {
    case 1:
        return yy;
    case 2:
        return "'" + yy;
    case 3:
        return yyyy;
    case 5:
        return yy + "年";
    case 6:
        return yyyy + "年";
    default:
        break;
    }
    // Only formats not answered above need the era. Format 0 and unknown numbers also come this
    // far and leave through the empty default.
    const EraText era = EraTextOf(date);
    switch (yearDraw) {
    case 4:
        return era.name + era.year + "年";
    case 7:
        return yy + "年(" + era.name + era.year + ")";
    case 8:
        return "'" + yy + "年(" + era.name + era.year + ")";
    case 9:
        return yyyy + "年(" + era.name + era.year + ")";
    case 10:
        return yy + "(" + era.name + era.year + "年)";
    case 11:
        return "'" + yy + "(" + era.name + era.year + "年)";
    case 12:
        return yyyy + "(" + era.name + era.year + "年)";
    default:
        return {};
    }
}

std::string MonthPart(int month, int monthDraw)
{
    // Guards the table index below, since the month is used unchecked after this.
    if (month < 1 || month > 12)
        return {};
    const auto line = std::size_t(month - 1);
    switch (monthDraw) {
    case 1:
        return std::string(MonthShortNameMemo[line]);
    case 2:
        return std::string(MonthLongNameMemo[line]);
    case 3:
        return std::to_string(month);
    case 4:
        return std::to_string(month) + "月";
    case 5:
        return std::string(MonthJapaneseMemo[line]);
    default:
        return {};
    }
}

} // namespace

std::optional<EraYear> EraOfDate(const Date& date)
{
    if (date.year < FirstEraYear)
        return std::nullopt;
    const JapaneseEra* found = nullptr;
    // No early exit: each later era that has begun replaces the earlier one, so the newest match
    // remains.
    for (const auto& era : JapaneseEras) {
        if (era.FirstDay <= date)
            found = &era;
    }
    if (found == nullptr)
        return std::nullopt;
    // The calendar year an era begins in counts as its year 1, so 7 January 1989 is 昭和 64 (1989 -
    // 1926 + 1) and the next day is 平成 1.
    return EraYear{found->Name, date.year - found->FirstDay.year + 1};
}

std::string YearMonthLabel(const Date& date, int yearDraw, int monthDraw)
{
    std::string label = YearPart(date, yearDraw);
    // Without a year part the label starts directly with the month. A bare month number is joined
    // by a slash, as in "2024/3", and other formats by a blank, as in "2024 Mar".
    if (!label.empty())
        label += monthDraw == 3 ? "/" : " ";
    label += MonthPart(date.month, monthDraw);
    return label;
}

std::string WeekdayLabel(int weekday, int dayDraw)
{
    if (weekday < 0 || weekday > 6)
        return {};
    const std::string_view english = DayNameMemo[std::size_t(weekday)];
    switch (dayDraw) {
    case 1:
        return std::string(Utf8Prefix(english, 1));
    case 2:
        return std::string(Utf8Prefix(english, 2));
    case 3:
        return std::string(Utf8Prefix(english, 3));
    case 4:
        // Twenty characters exceed the longest name, "Wednesday" with nine, so the name stays
        // whole.
        return std::string(Utf8Prefix(english, 20));
    case 5:
        return std::string(DayNameMemo[std::size_t(weekday) + 7]);
    default:
        return {};
    }
}

YearMonthParts SplitYearMonthLabel(std::string_view label, int yearDraw)
{
    if (yearDraw == 0)
        return {{}, std::string(label)};
    // No year format contains a blank or a slash, so the first one found is the separator: "24
    // Mar" splits into "24" and "Mar".
    auto cut = label.find(' ');
    if (cut == std::string_view::npos)
        cut = label.find('/');
    // Without a separator there is no year part: the label is the month alone.
    if (cut == std::string_view::npos)
        return {{}, std::string(label)};
    return {std::string(label.substr(0, cut)), std::string(label.substr(cut + 1))};
}

namespace {
bool IsContinuationByte(char c)
{
    // UTF-8 bytes of the form 10xxxxxx continue a character. "月" takes three bytes, of which only
    // the first is counted.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        if (!IsContinuationByte(c))
            ++count;
    }
    return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            // The cut falls at the first byte of the character after the last one kept, so that
            // one keeps its continuation bytes. Shorter text is returned whole. The result is a
            // view into the caller's text and must not outlive it.
            if (seen == count)
                return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

} // namespace morvent
