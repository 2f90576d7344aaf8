#pragma once

#include "calendar/holidays.h"
#include "calendar/specialdays.h"
#include "settings/calendarsettings.h"
#include "shortcuts/shortcuts.h"
#include "wallpaper/wallpaperstate.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvent {

class Clock;
class Desktop;
class Prompts;
class SettingsStore;

enum class MouseButton { Left, Right, Middle };
enum class RestoreForm { Unattended, Closing };
// The eight colours of the calendar, one per colour button.
enum class ColorSetting { Sunday, Weekday, Saturday, Holiday, Today, YearMonth, Shadow, Daybox };
// The part of the calendar a font sample panel stands for.
enum class FontPart { Day, YearMonth, Weekday };
// What the help viewer is asked: a topic by context number, the contents with
// the search box, or to close because the program no longer needs it.
enum class HelpCommand { Context, Finder, Quit };

// What the session is given from outside, so tests can fix each part.
struct SessionServices {
    SettingsStore& store;
    Prompts& prompts;
    Desktop& desktop;
    const Clock& clock;
    // The private folder the calendar bitmap is written to.
    std::filesystem::path bitmapFolder;
    // Ends the program once control is back in the event loop.
    std::function<void()> requestQuit;
    // Lets pending window messages be processed (hints vanish, the window repaints).
    std::function<void()> processEvents;
    // Switches the settings window's hints off and on around a drawing.
    std::function<void(bool)> setHintsEnabled;
};

// The state of the settings window and the operations on it: the settings as the
// window's controls hold them, the fonts, holidays, special days, the wallpaper
// state and the working bitmap. Widgets show and edit this state and call these
// operations; they hold no behaviour of their own.
class MorventSession {
public:
    explicit MorventSession(SessionServices services);

    // Settings as the controls show them (ranges applied where a control clamps);
    // TilePattern is the radio group's item, -1 for none. CalendarStyle is the
    // style as read or last chosen, also when the list shows no item for it.
    TCalendarSettings settings;
    THolidayTable holidays;
    TSpecialDayTable specialDays{};
    TWallpaperState wallpaper;
    QImage workingBitmap;
    bool SuppressPrompts = false;
    bool BaseComposed = false;
    bool OnlyDrawMode = false;
    // The first argument when it names an existing file.
    std::string fileArgument;

    // The window's creation: initialise the store, capture the wallpaper, load the
    // holidays, special days and settings, and in OnlyDrawMode run unattended.
    // A failing step is shown and ends the creation; false then.
    bool FormCreate();

    // Puts the stored settings into the session, as the window's controls would
    // take them. A value that cannot be converted ends the loading there
    // (ConversionError propagates).
    void LoadWindowSettings();

    // The ranges of the two position scroll bars for a layout.
    struct ScrollRange {
        int min = 0;
        int max = 0;
    };
    ScrollRange PosXRange(int layout) const;
    ScrollRange PosYRange(int layout) const;
    // The calendar style as the combo box shows it: -1 when no item is selected.
    int CalendarStyleItem() const;

    // Rebuilds the working bitmap from the wallpaper and, with writeFile, writes it
    // to the calendar bitmap. A wallpaper that cannot be loaded raises
    // WallpaperLoadError; a file that cannot be written is reported and the
    // program asked to end.
    void ComposeBaseImage(int tilePattern, bool writeFile = true);

    // senderIsWindow: the drawing was asked for by the program (right button,
    // Enter, the unattended run) rather than by a click on Draw.
    // Returns true when the calendar was drawn and applied.
    bool DrawButtonClick(bool senderIsWindow);
    void DrawButtonMouseDown(MouseButton button);
    void FormKeyDown(int key);
    void DefaultReturnButtonClick();
    void DefaultReturnButtonMouseDown(MouseButton button);
    void RestoreWallpaperSetting(RestoreForm form);
    void ApplyWallpaper(const std::string& path, bool persist);

    // The holiday list of the settings window: this month's holidays, in list
    // order, one day number per line.
    std::vector<std::string> HolidayListLines() const;
    // Shows the holiday dialog modally; true when the user confirmed, the dialog
    // having then replaced `holidays`. Set by the settings window.
    void setHolidayEditor(std::function<bool()> editor) { m_holidayEditor = std::move(editor); }
    // Opens the holiday dialog and saves the table when the user confirms. True
    // when the table was replaced, so that the holiday list is to be filled again.
    bool HolidayButtonClick();
    // The right button opens the holiday dialog; true as for HolidayButtonClick.
    bool HolidayListBoxMouseDown(MouseButton button);

    // The large steps of the two position scroll bars: set from the spacings when
    // the settings are loaded and when a spacing changes, not when the layout does.
    int PosXLargeStep = 1;
    int PosYLargeStep = 1;

    // The confirmation dialog with its never-show-again box, remembered under Key.
    // Mode 0 shows OK, any other Mode Yes and No. True only when Yes was clicked.
    // A store failure propagates to the caller's handler.
    bool ShowCheckDialog(int Mode, const std::string& Key, const std::string& Title, const std::string& Message);

    // The settings window's handlers that edit the state. Each shows its own errors
    // and lets none escape; the window then shows the state again.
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

    // The unattended run; true when the calendar was drawn and applied.
    bool RunUnattended();

    // Deletes the calendar bitmap; a missing file is no error.
    void DeleteCalendarBitmap();

    // The special-day list of the settings window: one line per record, "Date Name".
    std::vector<std::string> SpecialDayListLines() const;
    // Shows the special-day editor modally on the record at the given index and
    // returns its tag; a tag of 1 means the editor has replaced specialDays. Set by
    // the settings window.
    using SpecialDayEditor = std::function<int(int index)>;
    void setSpecialDayEditor(SpecialDayEditor editor) { m_specialDayEditor = std::move(editor); }
    // Opens the editor on the selected line (the first record when none is
    // selected, selectedLine -1) and saves the table when it reports OK.
    // True when the table was replaced, so that the list is to be filled again.
    bool SpecialDayListBoxDblClick(int selectedLine);
    // The right button on the special-day list opens the editor as a double click does.
    bool SpecialDayListBoxMouseDown(MouseButton button, int selectedLine);

    // The window's life from its first showing to its closing.
    // The Startup and desktop shortcuts, through one shell link.
    Shortcuts shortcuts;
    // The help viewer; nothing happens while there is none.
    std::function<void(HelpCommand command, int number)> helpCall;
    // The topic of a context number, for the windows' Help buttons.
    void ShowHelp(int context);
    // Offers the Startup shortcut when there is none, unless prompts are off or
    // the user said never again.
    void FormShow();
    // Before the notebook leaves a page; leaving the third page with another tile
    // pattern than the stored one rebuilds the base image and stores the pattern.
    // Always allows the change.
    bool TabbedNotebook1Change(int leavingPage);
    // The topic of a notebook page (0, 1, 2).
    void HelpButtonClick(int page);
    // The right button opens the help's contents.
    void HelpButtonMouseDown(MouseButton button);
    // Deletes the calendar bitmap; the window closes next.
    void QuitButtonClick();
    // Closing by any means deletes the calendar bitmap; always allowed.
    bool FormCloseQuery();
    // The help closes, today's reminders show, the user's wallpaper is written
    // back and the open page stored. Each step runs even when one before failed.
    void FormClose(int page);

    SettingsStore& store() { return m_services.store; }
    Prompts& prompts() { return m_services.prompts; }
    Desktop& desktop() { return m_services.desktop; }
    const Clock& clock() const { return m_services.clock; }

private:
    // Runs an operation at the edge: an exception is shown in the error box.
    bool Guard(const std::function<void()>& operation);
    void DrawBlocks();

    SessionServices m_services;
    // The wallpaper path remembered by the unattended run before it changes it.
    std::string m_rememberedWallpaper;
    bool m_unattended = false;
    std::function<bool()> m_holidayEditor;
    SpecialDayEditor m_specialDayEditor;
};

} // namespace morvent
