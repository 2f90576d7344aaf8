// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settingseditor.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "platform/erroredge.h"
#include "settings/store.h"

#include <algorithm>

namespace morvent {

// Applies the settings window's choices to the settings in the shared calendar state and writes
// some of them to the store at once. Nearly every handler changes memory first and stores
// afterwards, so a failed write still leaves the session with the new value. Fonts, spacings,
// positions and the year, month and weekday choices change in memory only. Store writes and
// dialogs started by the click handlers run inside Guard, whereas ShowCheckDialog and ApplyColors
// leave that to their caller. The state, store and prompts are held by reference and must outlive
// the editor.
TSettingsEditor::TSettingsEditor(TCalendarState& state, SettingsStore& store, Prompts& prompts)
    : m_state(state), m_store(store), m_prompts(prompts)
{
}

bool TSettingsEditor::Guard(const std::function<void()>& operation)
{
    return RunGuarded(m_prompts, operation);
}

DesktopSpan TSettingsEditor::desktopSpan() const
{
    // Edges rather than sizes, read anew on each call, so the scroll ranges follow a change of the
    // calendar's monitor.
    const auto& r = m_state.wallpaper.calendarMonitorRect;
    return {{r.left, r.right}, {r.top, r.bottom}};
}

void TSettingsEditor::setLargeStepsFromSpacings()
{
    const auto& s = m_state.settings;
    PosXLargeStep = s.CharStep;
    // Only the seven-column layout has a vertical spacing of its own: with CharStep 40 and
    // CharStep2 30 it gets steps 40 and 30, any other layout 40 and 40.
    PosYLargeStep = s.CalendarType == SevenColumnLayout ? s.CharStep2 : s.CharStep;
}

void TSettingsEditor::storeFlag(SettingKey key, bool on)
{
    Guard([&] { WriteSetting(m_store, key, on ? "1" : "0"); });
}

ScrollRange TSettingsEditor::PosXRange(int layout) const
{
    // The qualification is needed: inside the class the plain name finds this one-argument member
    // and hides the free function.
    return morvent::PosXRange(layout, desktopSpan());
}

ScrollRange TSettingsEditor::PosYRange(int layout) const
{
    return morvent::PosYRange(layout, desktopSpan());
}

int TSettingsEditor::CalendarStyleItem() const
{
    return morvent::CalendarStyleItem(m_state.settings);
}

Color& TSettingsEditor::ColorOf(ColorSetting which)
{
    // The reference points into the settings themselves, so assigning through it changes the
    // colour in use.
    return morvent::ColorOf(m_state.settings, which);
}

bool TSettingsEditor::ShowCheckDialog(CheckDialogMode Mode, const std::string& Key, const std::string& Title,
                                      const std::string& Message)
{
    // Suppressed prompts answer as No, before the store is read or anything is shown.
    if (SuppressPrompts)
        return false;
    if (ReadSetting(m_store, Key) == "1")
        return false;
    m_prompts.beep();
    // The box is stored whatever the answer was, and the answer itself is not. Yes with the box
    // ticked returns true this once; later calls for the same Key return false without asking.
    const CheckDialogResult result = m_prompts.showCheckDialog(Mode != CheckDialogMode::Ok, Title, Message);
    if (result.neverAgain)
        WriteSetting(m_store, Key, "1");
    return Mode != CheckDialogMode::Ok && result.yes;
}

void TSettingsEditor::ApplyColors(bool storeThem)
{
    if (storeThem)
        WriteColors(m_store, m_state.settings);
}

void TSettingsEditor::ColorButtonClick(ColorSetting which)
{
    Guard([&] {
        // The mask keeps the low 24 bits, so 0x01123456 from the dialog becomes 0x123456.
        Color& color = ColorOf(which);
        // A cancelled dialog keeps the colour it was given; all eight are written anyway.
        color = m_prompts.pickColor(color).value_or(color) & 0xFFFFFFu;
        ApplyColors(true);
    });
}

void TSettingsEditor::LightDefaultColorButtonClick()
{
    // Outside Guard, since only the writing of the colours goes to the store.
    SetPalette(m_state.settings, Palette::Light);
    Guard([this] { ApplyColors(true); });
}

void TSettingsEditor::DarkDefaultColorButtonClick()
{
    SetPalette(m_state.settings, Palette::Dark);
    Guard([this] { ApplyColors(true); });
}

bool TSettingsEditor::FontButtonClick()
{
    // Stays empty both when the dialog is cancelled and when it fails, so either way the old font
    // remains and the result is false.
    std::optional<TFontSetting> chosen;
    Guard([&] { chosen = m_prompts.pickFont(m_state.settings.Font); });
    if (!chosen)
        return false;
    m_state.settings.Font = *chosen;
    return true;
}

bool TSettingsEditor::FontPanelClick(FontPart part)
{
    auto& s = m_state.settings;
    // Day is the case left over and selects Font0. The pointer leads into the settings, so the
    // font is replaced only once a choice has been made.
    TFontSetting* font = part == FontPart::YearMonth ? &s.Font1 : part == FontPart::Weekday ? &s.Font2 : &s.Font0;
    std::optional<TFontSetting> chosen;
    Guard([&] { chosen = m_prompts.pickFont(*font); });
    if (!chosen)
        return false;
    *font = *chosen;
    return true;
}

void TSettingsEditor::SameFontCheckBoxClick(bool ticked)
{
    m_state.settings.SameFont = ticked;
}

bool TSettingsEditor::DayCheckBoxEnabled() const
{
    // With SameFont on, DayDraw 2 enables the box and DayDraw 0 does not; with SameFont off no
    // DayDraw does.
    return m_state.settings.SameFont && m_state.settings.DayDraw > 0;
}

void TSettingsEditor::ShadowCheckBoxClick(bool ticked)
{
    m_state.settings.Shadow = ticked;
    storeFlag(SettingKey::Shadow, ticked);
}

void TSettingsEditor::DayBoxCheckBoxClick(bool ticked)
{
    m_state.settings.DayBox = ticked;
    storeFlag(SettingKey::DayBox, ticked);
}

void TSettingsEditor::DayCheckBoxClick(bool ticked)
{
    m_state.settings.SmallDayName = ticked;
    Guard([&] {
        // Written before the hint, so trouble with the dialog cannot lose the choice. When the
        // write fails, the hint is skipped.
        WriteSetting(m_store, SettingKey::SmallDayName, ticked ? "1" : "0");
        if (ticked)
            ShowCheckDialog(CheckDialogMode::Ok, "DayCheck", QT_TRANSLATE_NOOP("Messages", "確認"),
                            QT_TRANSLATE_NOOP("Messages", "將星期變小表示時請使用True Type字形"));
    });
}

void TSettingsEditor::EquinoxCheckBoxClick(bool ticked)
{
    // The holidays in memory keep their equinox days; the choice counts from the next start.
    m_state.settings.AutoCalcEquinox = ticked;
    storeFlag(SettingKey::AutoCalcEquinox, ticked);
}

void TSettingsEditor::NationalHolidaysCheckBoxClick(bool ticked)
{
    // The check box showing the stored state writes nothing: a store older than
    // the setting is left without it until the user chooses.
    if (ticked == m_state.settings.NationalHolidays)
        return;
    m_state.settings.NationalHolidays = ticked;
    // Off is stored as an empty text, not "0", because the value holds a code and any text other
    // than the Japanese one means none.
    Guard([&] { WriteSetting(m_store, SettingKey::NationalHolidays, ticked ? kJapanHolidaysCode : ""); });
}

void TSettingsEditor::WeekNumbersCheckBoxClick(bool ticked)
{
    // As for the national holidays: showing the stored state writes nothing, so
    // a store older than the setting stays without it until the user chooses.
    if (ticked == m_state.settings.WeekNumbers)
        return;
    m_state.settings.WeekNumbers = ticked;
    Guard([&] { WriteSetting(m_store, SettingKey::WeekNumbers, ticked ? "1" : "0"); });
}

void TSettingsEditor::CharStepSpinChange(int value)
{
    m_state.settings.CharStep = value;
    // Layouts 0 to 3 use this one spacing in both directions, layout 4 only across. A value of 50
    // sets both steps to 50 in layout 2, but only the horizontal one in layout 4.
    if (m_state.settings.CalendarType >= TopRowLayout && m_state.settings.CalendarType < SevenColumnLayout) {
        PosXLargeStep = value;
        PosYLargeStep = value;
    } else if (m_state.settings.CalendarType == SevenColumnLayout) {
        PosXLargeStep = value;
    }
}

void TSettingsEditor::CharStep2SpinChange(int value)
{
    m_state.settings.CharStep2 = value;
    // In the other layouts the value is kept in the settings but leaves the scroll step alone.
    if (m_state.settings.CalendarType == SevenColumnLayout)
        PosYLargeStep = value;
}

void TSettingsEditor::YearDrawGroupBoxClick(int item)
{
    m_state.settings.YearDraw = item;
    // Item 4 and everything above it bring the hint, unlike the month and weekday choices, where
    // one single item does.
    if (item >= 4)
        Guard([this] {
            ShowCheckDialog(CheckDialogMode::Ok, "EmperorCheck", QT_TRANSLATE_NOOP("Messages", "確認"),
                            QT_TRANSLATE_NOOP("Messages", "使用民國時請設定中文字形"));
        });
}

void TSettingsEditor::MonthDrawGroupBoxClick(int item)
{
    m_state.settings.MonthDraw = item;
    if (item == 4)
        Guard([this] {
            ShowCheckDialog(CheckDialogMode::Ok, "MonthCheck", QT_TRANSLATE_NOOP("Messages", "確認"),
                            QT_TRANSLATE_NOOP("Messages", "使用「月」表示時請設定中文字形"));
        });
}

void TSettingsEditor::DayDrawGroupBoxChange(int item)
{
    m_state.settings.DayDraw = item;
    if (item == 5)
        Guard([this] {
            ShowCheckDialog(CheckDialogMode::Ok, "DayDrawCheck", QT_TRANSLATE_NOOP("Messages", "確認"),
                            QT_TRANSLATE_NOOP("Messages", "使用中國話表示時請設定中文字形"));
        });
}

void TSettingsEditor::LineDrawClick(int layout)
{
    m_state.settings.CalendarType = layout;
    // The positions are fitted to the new layout only after the write succeeded; on failure they
    // keep their values.
    if (Guard([&] { WriteSetting(m_store, SettingKey::CalendarType, std::to_string(layout)); }))
        UpdateLayoutPicker(layout);
}

void TSettingsEditor::UpdateLayoutPicker(int layout)
{
    const auto x = PosXRange(layout);
    const auto y = PosYRange(layout);
    // std::clamp needs an upper bound no lower than the lower one, which std::max ensures when a
    // range comes out reversed. A range of 0 to 500 turns position 700 into 500; a range of 0 to
    // -20 gives 0.
    m_state.settings.PositionX = std::clamp(m_state.settings.PositionX, x.min, std::max(x.min, x.max));
    m_state.settings.PositionY = std::clamp(m_state.settings.PositionY, y.min, std::max(y.min, y.max));
}

void TSettingsEditor::CalendarStyleComboBoxChange(int item)
{
    m_state.settings.CalendarStyle = item;
}

} // namespace morvent
