// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingstable.h"
#include "settings/windowsettings.h"
#include "wallpaper/calendarstate.h"

#include <functional>
#include <string>

namespace morvent {

class Prompts;
class SettingsStore;

// The confirmation dialog's buttons: OK alone, or Yes and No.
enum class CheckDialogMode { Ok = 0, YesNo = 1 };
// The part of the calendar a font sample panel stands for.
enum class FontPart { Day, YearMonth, Weekday };

// The settings window's handlers that edit the settings: colours, fonts, the
// drawing options, spacings and the layout picker. Each stores what the window
// stores at once, shows its own errors and lets none escape; the window then
// shows the state again.
class TSettingsEditor {
public:
    TSettingsEditor(TCalendarState& state, SettingsStore& store, Prompts& prompts);

    bool SuppressPrompts = false;
    // The large steps of the two position scroll bars: set from the spacings when
    // the settings are loaded and when a spacing changes, not when the layout does.
    int PosXLargeStep = 1;
    int PosYLargeStep = 1;

    // The ranges of the two position scroll bars for a layout.
    ScrollRange PosXRange(int layout) const;
    ScrollRange PosYRange(int layout) const;
    // The calendar style as the combo box shows it: -1 when no item is selected.
    int CalendarStyleItem() const;

    // The confirmation dialog with its never-show-again box, remembered under Key.
    // True only when Yes was clicked. A store failure propagates to the caller's handler.
    bool ShowCheckDialog(CheckDialogMode Mode, const std::string& Key, const std::string& Title,
                         const std::string& Message);

    Color& ColorOf(ColorSetting which);
    // Writes all eight colours when store is true (the window shows them itself).
    void ApplyColors(bool store);
    void ColorButtonClick(ColorSetting which);
    void LightDefaultColorButtonClick();
    void DarkDefaultColorButtonClick();
    // True when a font was chosen.
    bool FontButtonClick();
    // Picks the font of one part of the calendar; true when one was chosen.
    bool FontPanelClick(FontPart part);
    void SameFontCheckBoxClick(bool ticked);
    // The smaller-weekday box makes sense only in same-font mode with weekday names.
    bool DayCheckBoxEnabled() const;
    void ShadowCheckBoxClick(bool ticked);
    void DayBoxCheckBoxClick(bool ticked);
    void DayCheckBoxClick(bool ticked);
    void EquinoxCheckBoxClick(bool ticked);
    // Stores "JP" or an empty text, only when the choice changes.
    void NationalHolidaysCheckBoxClick(bool ticked);
    // Stores the week-number choice at once, only when it changes.
    void WeekNumbersCheckBoxClick(bool ticked);
    void CharStepSpinChange(int value);
    void CharStep2SpinChange(int value);
    void YearDrawGroupBoxClick(int item);
    void MonthDrawGroupBoxClick(int item);
    void DayDrawGroupBoxChange(int item);
    // A click on one of the five layout previews: stored at once.
    void LineDrawClick(int layout);
    // Brings the positions into the ranges of a layout.
    void UpdateLayoutPicker(int layout);
    void CalendarStyleComboBoxChange(int item);

protected:
    // Runs an operation at the edge: an exception is shown in the error box.
    bool Guard(const std::function<void()>& operation);
    DesktopSpan desktopSpan() const;
    void setLargeStepsFromSpacings();

private:
    void storeFlag(SettingKey key, bool on);

    TCalendarState& m_state;
    SettingsStore& m_store;
    Prompts& m_prompts;
};

} // namespace morvent
