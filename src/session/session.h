// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/settingseditor.h"
#include "settings/catalogue.h"
#include "shortcuts/shortcuts.h"
#include "wallpaper/calendardrawing.h"
#include "wallpaper/calendarstate.h"
#include "wallpaper/edsevents.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

class Clock;
class Desktop;
class Prompts;
class SettingsStore;

enum class MouseButton { Left, Right, Middle };
// What the help viewer is asked: a topic by context number, the contents with
// the search box, or to close because the program no longer needs it.
enum class HelpCommand { Context, Finder, Quit };
// What the special-day editor reports in its Tag when it closes.
enum SpecialdayResult : int { SpecialdayCancelled = 0, SpecialdayAccepted = 1 };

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
    // Where the user's wallpaper values are kept while the calendar is the saved
    // wallpaper; empty keeps no record.
    std::filesystem::path wallpaperRecord{};
    // The program has been asked to end (a logout, a stop signal).
    std::function<bool()> stopRequested{};
    // What a new store takes from the user's locale.
    FirstRunLocale firstRun{};
};

// The state of the settings window (the settings as the window's controls hold
// them, the fonts, holidays, special days, the wallpaper state and the working
// bitmap) and its handlers. Widgets show and edit this state and call these
// handlers; they hold no behaviour of their own. The handlers are thin: loading
// lives beside the settings table, drawing and applying in wallpaper/.
class MorventSession : public TCalendarState, public TSettingsEditor {
public:
    explicit MorventSession(SessionServices services);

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

    // Rebuilds the working bitmap (ComposeWorkingBitmap).
    void ComposeBaseImage(int tilePattern, bool writeFile = true);

    // senderIsWindow: the drawing was asked for by the program (right button,
    // Enter, the unattended run) rather than by a click on Draw.
    // Returns true when the calendar was drawn and applied.
    bool DrawButtonClick(bool senderIsWindow);
    void DrawButtonMouseDown(MouseButton button);
    void FormKeyDown(int key);
    void DefaultReturnButtonClick();
    void DefaultReturnButtonMouseDown(MouseButton button);
    // The monitor the calendar is drawn on as the settings name it: an output
    // name, "" for the primary; one that is not connected now is kept.
    std::string CalendarMonitor() const;
    // Another monitor is chosen for the calendar (output name, "" for the
    // primary): stored at once, the wallpaper taken from that monitor and the
    // base image composed again. False when it failed (shown to the user).
    bool CalendarMonitorChange(const std::string& monitor);
    void RestoreWallpaperSetting(RestoreForm form);

    // The holiday list of the settings window: this month's holidays, in list
    // order, one day number per line.
    std::vector<std::string> HolidayListLines() const;
    // This month's national holidays, shown beside the user's own days; none
    // unless the settings draw them.
    std::vector<NamedHoliday> NationalHolidayLines() const;
    // Shows the holiday dialog modally; true when the user confirmed, the dialog
    // having then replaced `holidays`. Set by the settings window.
    void setHolidayEditor(std::function<bool()> editor) { m_holidayEditor = std::move(editor); }
    // Opens the holiday dialog and saves the table when the user confirms. True
    // when the table was replaced, so that the holiday list is to be filled again.
    bool HolidayButtonClick();
    // The right button opens the holiday dialog; true as for HolidayButtonClick.
    bool HolidayListBoxMouseDown(MouseButton button);

    // The unattended run; true when the calendar was drawn and applied.
    bool RunUnattended();

    // Deletes the calendar bitmap; a missing file is no error.
    void DeleteCalendarBitmap();

    // The special-day list of the settings window: one line per record, "Date Name".
    std::vector<std::string> SpecialDayListLines() const;
    // Shows the special-day editor modally on the record at the given index and
    // returns its tag; SpecialdayAccepted means the editor has replaced specialDays. Set by
    // the settings window.
    using SpecialDayEditor = std::function<int(int index)>;
    void setSpecialDayEditor(SpecialDayEditor editor) { m_specialDayEditor = std::move(editor); }
    // Opens the editor on the selected line (the first record when none is
    // selected, selectedLine -1) and saves the table when it reports OK.
    // True when the table was replaced, so that the list is to be filled again.
    bool SpecialDayListBoxDblClick(int selectedLine);
    // The right button on the special-day list opens the editor as a double click does.
    bool SpecialDayListBoxMouseDown(MouseButton button, int selectedLine);

    // The calendar sources of the third page. Each change is stored at once.
    // Asks for an iCalendar file (folder false) or a folder of them; none when
    // the user cancelled. Set by the settings window.
    using SourcePicker = std::function<std::optional<std::string>(bool folder)>;
    void setSourcePicker(SourcePicker picker) { m_sourcePicker = std::move(picker); }
    // Adds the file or folder the picker chose, in a colour no source uses yet
    // where one is left, reminders off. Returns the index of the source (an
    // existing one when its location is in the list already), -1 when nothing
    // was chosen or the list is full.
    int AddEventSourceClick(bool folder);
    // Lets the user choose one of the calendars of Evolution Data Server
    // given; its UID, none when the user cancelled. Set by the settings window.
    using EdsCalendarPicker = std::function<std::optional<std::string>(const std::vector<TEdsCalendarEntry>&)>;
    void setEdsCalendarPicker(EdsCalendarPicker picker) { m_edsCalendarPicker = std::move(picker); }
    // Adds the GNOME calendar (of Evolution Data Server) the picker chose from
    // those switched on, as AddEventSourceClick adds a file. Without the
    // program's module for it, without Evolution Data Server answering or
    // without a calendar switched on, says why in a message instead.
    int AddEdsCalendarClick();
    // False for an index outside the list.
    bool RemoveEventSourceClick(int index);
    // The colour dialog on the source's colour; true when a colour was chosen.
    bool EventSourceColorClick(int index);
    void EventSourceRemindersClick(int index, bool on);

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
    // When the session is ending the reminders are skipped: nobody could answer.
    void FormClose(int page);
    // The desktop session ends (a logout, a stop signal): the bitmap goes and the
    // user's wallpaper is written back now, and the closing asks nothing, since
    // no one could answer.
    void SessionEnding();

    SettingsStore& store() { return m_services.store; }
    Prompts& prompts() { return m_services.prompts; }
    Desktop& desktop() { return m_services.desktop; }
    const Clock& clock() const { return m_services.clock; }

private:
    void requestQuit();
    DrawingServices drawingServices();
    // What the user's calendars with reminders on hold for today.
    std::vector<TSourceEvents> TodaysEvents();

    SessionServices m_services;
    bool m_ending = false;
    std::function<bool()> m_holidayEditor;
    SpecialDayEditor m_specialDayEditor;
    SourcePicker m_sourcePicker;
    EdsCalendarPicker m_edsCalendarPicker;
};

} // namespace morvent
