// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/windowsettings.h"

#include "settings/settingstable.h"
#include "settings/store.h"

#include <algorithm>

namespace morvent {
namespace {

// Fills the window's settings from the store, driven by the settings table. LoadWindowSettings
// walks the rows, std::visit picks the RowReader overload for the type of the row's field, and
// numbers pass through RangedNumber before they are kept. Row order matters: the position ranges
// depend on the layout already in the settings, so the CalendarType row has to come before the
// position rows.
int RangedNumber(const SettingRow& row, int value, const TCalendarSettings& s, const DesktopSpan& desktop)
{
    switch (row.range) {
    case SettingRange::Any:
        return value;
    case SettingRange::Clamp:
        return std::clamp(value, row.min, row.max);
    case SettingRange::ListItem:
        return value >= row.min && value <= row.max ? value : -1;
    case SettingRange::RadioItem:
        // Unlike a list, too high a number picks the last item: with min 0 and max 2, 7 gives 2
        // and -3 gives -1.
        return value < row.min ? -1 : std::min(value, row.max);
    case SettingRange::PageItem:
        return value >= row.min && value <= row.max ? value : row.min;
    case SettingRange::CalendarType:
        return ClampCalendarType(value);
    case SettingRange::PositionX: {
        const auto range = PosXRange(s.CalendarType, desktop);
        return std::clamp(value, range.min, range.max);
    }
    case SettingRange::PositionY: {
        const auto range = PosYRange(s.CalendarType, desktop);
        return std::clamp(value, range.min, range.max);
    }
    }
    return value;
}

// Reads one row into its field.
struct RowReader {
    const SettingsStore& store;
    const SettingRow& row;
    const DesktopSpan& desktop;
    TCalendarSettings& s;

    // Rows without a field are not read at all, so bad text in them cannot end the loading.
    void operator()(std::monostate) const {}
    void operator()(int TCalendarSettings::*field) const
    {
        // A missing value arrives as 0 and is ranged like a stored one. When the conversion
        // throws, the field keeps what it held.
        s.*field = RangedNumber(row, ReadStrictInteger(store, row.key), s, desktop);
    }
    void operator()(bool TCalendarSettings::*field) const
    {
        if (row.kind == SettingKind::Country)
            s.*field = ReadText(store, row.key, "") == kJapanHolidaysCode;
        else
            s.*field = ReadSettingFlag(store, row.key);
    }
    void operator()(Color TCalendarSettings::*field) const { s.*field = ReadColorSetting(store, row.key); }
    void operator()(TFontSetting TCalendarSettings::*field) const { s.*field = ReadFontSetting(store, row.key); }
};

} // namespace

ScrollRange PosXRange(int layout, const DesktopSpan& desktop)
{
    return IsRowLayout(layout) ? desktop.vertical : desktop.horizontal;
}

ScrollRange PosYRange(int layout, const DesktopSpan& desktop)
{
    return IsRowLayout(layout) ? desktop.horizontal : desktop.vertical;
}

int CalendarStyleItem(const TCalendarSettings& settings)
{
    const int style = settings.CalendarStyle;
    // With 5 choices, 4 is kept and 5 gives -1.
    return style >= 0 && style < ChoiceCount(SettingKey::CalendarStyle) ? style : -1;
}

void LoadWindowSettings(const SettingsStore& store, const DesktopSpan& desktop, TCalendarSettings& settings,
                        const std::function<void()>& spacingsLoaded)
{
    for (const SettingRow& row : SettingRows()) {
        std::visit(RowReader{store, row, desktop, settings}, row.field);
        // The callback runs inside the loop: fields of later rows still hold their earlier values
        // at that point.
        if (row.which == SettingKey::CharStep2 && spacingsLoaded)
            spacingsLoaded();
    }
}

} // namespace morvent
