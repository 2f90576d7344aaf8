// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "desktop/desktop.h"
#include "platform/clock.h"
#include "platform/erroredge.h"
#include "platform/faultpoint.h"
#include "platform/keycodes.h"
#include "platform/waitcursor.h"
#include "session/reminders.h"
#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "settings/settingstable.h"
#include "settings/store.h"
#include "wallpaper/unattendedrun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

// Carries out the actions of the settings window and of the run without one: it loads the state at
// the start, composes and draws the calendar, edits holidays, special days and event sources, and
// gives the user's wallpaper back at the end. FormCreate comes first, since it fills the wallpaper
// state, the tables and the settings the handlers work on; with OnlyDrawMode it goes straight on
// to RunUnattended. Guard tells by its result whether a step ran through, and what depends on that
// step is skipped when it did not. BaseComposed tells the handlers whether there is a base image
// to draw on. The work itself is done by free functions that receive drawingServices() and the
// session.
MorventSession::MorventSession(SessionServices services)
    : TSettingsEditor(*this, services.store, services.prompts), shortcuts(services.store, services.prompts),
      m_services(std::move(services))
{
}

void MorventSession::requestQuit()
{
    if (m_services.requestQuit)
        m_services.requestQuit();
}

// Put together anew at each call. The quit callback holds this session's pointer, so the result
// must not outlive the session.
DrawingServices MorventSession::drawingServices()
{
    return {store(),
            prompts(),
            desktop(),
            clock(),
            [this] { requestQuit(); },
            WallpaperRecordFile(m_services.wallpaperRecord),
            m_services.stopRequested};
}

// False when loading failed. In OnlyDrawMode the result is that of the whole unattended run, which
// is over when this returns.
bool MorventSession::FormCreate()
{
    SuppressPrompts = false;
    // Cleared so that the first right click or Enter composes a base image before it draws.
    BaseComposed = false;
    if (OnlyDrawMode)
        SuppressPrompts = true;

    const auto quit = [this] { requestQuit(); };
    // The steps share one Guard: the first that throws skips all the later ones, and the session
    // does not start half loaded.
    const bool created = Guard([&] {
        // A run that ended before writing the user's wallpaper back left it
        // recorded; it goes back before anything reads the saved values.
        RecoverUserWallpaper(desktop(), WallpaperRecordFile(m_services.wallpaperRecord));
        InitialiseSettings(store(), prompts(), m_services.firstRun);
        // CalendarMonitor() reads the store, so this comes after InitialiseSettings.
        wallpaper = CaptureWallpaperState(desktop(), prompts(), quit, m_services.bitmapFolder, CalendarMonitor());
        LoadHolidays(
            store(), prompts(), holidays, [this] { InitialiseSettings(store(), prompts(), m_services.firstRun); },
            quit);
        // The national holidays carry the equinox days of every year drawn; the
        // lists then hold the user's own days only.
        if (ReadText(store(), SettingKey::NationalHolidays, "") != kJapanHolidaysCode)
            AddEquinoxDays(holidays, clock().now().date.year, ReadSettingFlag(store(), SettingKey::AutoCalcEquinox));
        LoadSpecialDays(store(), specialDays);
        eventSources = LoadEventSources(store());
        LoadWindowSettings();
    });
    if (!created)
        return false;
    if (OnlyDrawMode)
        return RunUnattended();
    return true;
}

void MorventSession::LoadWindowSettings()
{
    // Within the member the plain name finds the member itself, so the free function is called
    // with its namespace. RestoreWallpaperSetting and DeleteCalendarBitmap do the same.
    morvent::LoadWindowSettings(store(), desktopSpan(), settings, [this] { setLargeStepsFromSpacings(); });
}

void MorventSession::ComposeBaseImage(int tilePattern, bool writeFile)
{
    ComposeWorkingBitmap(drawingServices(), *this, tilePattern, writeFile);
}

// Returns whether the drawing succeeded. Whether the base image is composed again first is left to
// ComposesFirst, which weighs the wallpaper state, the sender and SuppressPrompts.
bool MorventSession::DrawButtonClick(bool senderIsWindow)
{
    WaitCursor wait;
    // Switches the hints off for the length of the drawing and on again in the destructor, so they
    // also come back when the drawing fails. It is declared after the wait cursor and so ends
    // before it: the pending events are handled with the cursor still showing.
    struct Hints {
        const SessionServices& services;
        explicit Hints(const SessionServices& s) : services(s)
        {
            if (services.setHintsEnabled)
                services.setHintsEnabled(false);
            // Lets the window take in the change before the drawing keeps the thread busy.
            if (services.processEvents)
                services.processEvents();
        }
        ~Hints()
        {
            // Events that piled up during the drawing are handled while the hints are still off.
            if (services.processEvents)
                services.processEvents();
            if (services.setHintsEnabled)
                services.setHintsEnabled(true);
        }
    } hints(m_services);

    return Guard([&] {
        DrawCalendar(drawingServices(), *this, ComposesFirst(wallpaper, senderIsWindow, SuppressPrompts));
        FaultPoint("after-drawing");
    });
}

void MorventSession::DrawButtonMouseDown(MouseButton button)
{
    if (button != MouseButton::Right)
        return;
    // An existing base image is kept; when composing one fails, nothing is drawn.
    if (!BaseComposed && !Guard([this] { ComposeBaseImage(settings.TilePattern); }))
        return;
    DrawButtonClick(true);
}

// The user's holidays of the current month only, as day numbers in the order of the table.
std::vector<std::string> MorventSession::HolidayListLines() const
{
    std::vector<std::string> lines;
    for (const std::uint16_t day : holidays.list(clock().now().date.month))
        lines.push_back(std::to_string(day));
    return lines;
}

std::vector<NamedHoliday> MorventSession::NationalHolidayLines() const
{
    const Date today = clock().now().date;
    return NationalHolidaysOfMonth(settings, today.year, today.month);
}

// True when the editor was accepted, even if saving then failed. Without an editor, or when it is
// cancelled, nothing is saved.
bool MorventSession::HolidayButtonClick()
{
    if (!m_holidayEditor || !m_holidayEditor())
        return false;
    // The table has been replaced even when saving fails, so the list is refilled
    // either way; a failure is shown as any other store error.
    Guard([this] { SaveHolidays(store(), holidays); });
    return true;
}

bool MorventSession::HolidayListBoxMouseDown(MouseButton button)
{
    return button == MouseButton::Right && HolidayButtonClick();
}

void MorventSession::FormKeyDown(int key)
{
    if (key != KeyEnter)
        return;
    // An Enter before any drawing would have no picture to draw on; it starts from
    // the base image, as the right button does.
    if (!BaseComposed && !Guard([this] { ComposeBaseImage(settings.TilePattern); }))
        return;
    DrawButtonClick(true);
}

void MorventSession::DefaultReturnButtonClick()
{
    WaitCursor wait;
    Guard([this] {
        // Composing comes first: if it throws, the desktop is not touched.
        ComposeBaseImage(settings.TilePattern);
        // An empty path stands for having no wallpaper.
        desktop().apply(wallpaper.NoWallpaper ? std::string() : wallpaper.UserWallpaperPath, false);
    });
}

std::string MorventSession::CalendarMonitor() const
{
    return ReadText(m_services.store, "CalendarMonitor", "");
}

// Moves the calendar to another monitor and returns whether all steps ran through. The base image
// is composed anew but no calendar is drawn on it here.
bool MorventSession::CalendarMonitorChange(const std::string& monitor)
{
    WaitCursor wait;
    return Guard([&] {
        // Saved before the desktop is touched, so the choice stays stored even when a later step
        // throws and the result is false.
        WriteSetting(store(), "CalendarMonitor", monitor);
        if (desktop().spansMonitors()) {
            // One picture for every monitor: only where the calendar goes changes.
            PlaceMonitors(wallpaper, desktop(), desktop().chooseMonitor(monitor));
        } else {
            // The monitor the calendar leaves gets the user's picture back, and
            // the values read next are those of the monitor chosen.
            if (wallpaper.Recorded) {
                desktop().apply(wallpaper.NoWallpaper ? std::string() : wallpaper.UserWallpaperPath, false);
                RestoreWallpaperSetting(RestoreForm::Closing);
            }
            wallpaper = CaptureWallpaperState(
                desktop(), prompts(), [this] { requestQuit(); }, m_services.bitmapFolder, monitor);
        }
        // Both branches have changed the wallpaper state, so the base image made from the old one
        // no longer fits.
        ComposeBaseImage(settings.TilePattern);
    });
}

// The right button puts the calendar's own bitmap file on the desktop, where
// DefaultReturnButtonClick puts back the user's file.
void MorventSession::DefaultReturnButtonMouseDown(MouseButton button)
{
    if (button != MouseButton::Right)
        return;
    WaitCursor wait;
    Guard([this] {
        ComposeBaseImage(settings.TilePattern);
        desktop().apply(wallpaper.CalendarBitmapPath, false);
    });
}

void MorventSession::RestoreWallpaperSetting(RestoreForm form)
{
    morvent::RestoreWallpaperSetting(drawingServices(), *this, form);
}

void MorventSession::DeleteCalendarBitmap()
{
    morvent::DeleteCalendarBitmap(wallpaper);
}

// A line's position is the slot of its record: SpecialDayListBoxDblClick hands the selected line
// to the editor as it is, so the lines must keep the table's order without gaps.
std::vector<std::string> MorventSession::SpecialDayListLines() const
{
    std::vector<std::string> lines;
    const int count = SpecialDayCount(specialDays);
    for (int slot = 0; slot < count; ++slot) {
        const TSpecialDay& record = specialDays[static_cast<std::size_t>(slot)];
        lines.push_back(record.Date + " " + record.Name);
    }
    return lines;
}

bool MorventSession::SpecialDayListBoxDblClick(int selectedLine)
{
    if (!m_specialDayEditor)
        return false;
    // With no line selected, as with -1, the editor opens at slot 0.
    const int tag = m_specialDayEditor(selectedLine >= 0 ? selectedLine : 0);
    if (tag != SpecialdayAccepted)
        return false;
    // The table has been replaced whether or not the store takes it, so the list
    // is filled again either way; a failed write is shown.
    Guard([this] { SaveSpecialDays(store(), specialDays); });
    return true;
}

bool MorventSession::SpecialDayListBoxMouseDown(MouseButton button, int selectedLine)
{
    if (button != MouseButton::Right)
        return false;
    return SpecialDayListBoxDblClick(selectedLine);
}

namespace {

// The colours new sources take in turn, each one that no source has yet: clear
// on light and dark wallpapers, and apart from the palettes' red Sundays and
// blue Saturdays.
constexpr Color kSourceColors[] = {Rgb(0, 160, 0),   Rgb(255, 128, 0), Rgb(160, 0, 200), Rgb(0, 160, 170),
                                   Rgb(200, 150, 0), Rgb(220, 0, 120), Rgb(100, 120, 0), Rgb(120, 80, 40)};

// Gives the first colour no source has, so one freed by removing a source is taken again.
Color UnusedSourceColor(const std::vector<TEventSource>& sources)
{
    for (const Color color : kSourceColors) {
        if (std::none_of(sources.begin(), sources.end(),
                         [color](const TEventSource& source) { return source.color == color; }))
            return color;
    }
    // With all eight colours in use they repeat by the number of sources: 8 sources give index 0,
    // 9 give index 1.
    return kSourceColors[sources.size() % std::size(kSourceColors)];
}

} // namespace

// Returns the index of the source added, or of the one already in the list with that location. -1
// means that nothing was picked, the list is full or there is no picker.
int MorventSession::AddEventSourceClick(bool folder)
{
    if (eventSources.size() >= std::size_t(MaxEventSources) || !m_sourcePicker) {
        prompts().beep();
        return -1;
    }
    std::optional<std::string> location;
    // A picker that throws leaves location empty, which then counts as a cancelled choice.
    Guard([&] { location = m_sourcePicker(folder); });
    if (!location || location->empty())
        return -1;
    // Kind and location must both match: an Eds source with the same text is another source.
    const auto known = std::find_if(eventSources.begin(), eventSources.end(), [&](const TEventSource& source) {
        return source.kind == EventSourceKind::Ics && source.location == *location;
    });
    if (known != eventSources.end())
        return int(known - eventSources.begin());
    eventSources.push_back({EventSourceKind::Ics, UnusedSourceColor(eventSources), false, *location});
    // The source stays in the list when saving fails, so the index returned is valid either way.
    Guard([this] { SaveEventSources(store(), eventSources); });
    return int(eventSources.size()) - 1;
}

// The same results as AddEventSourceClick, but the calendars are looked up first and chosen from a
// list.
int MorventSession::AddEdsCalendarClick()
{
    if (eventSources.size() >= std::size_t(MaxEventSources) || !m_edsCalendarPicker) {
        prompts().beep();
        return -1;
    }
    TEdsCalendarList found;
    {
        // The inner scope ends the wait cursor before a message or the picker waits for the user.
        const WaitCursor wait;
        found = ListEdsCalendars();
    }
    // Stays null only when there is at least one calendar to choose from; otherwise it holds the
    // reason to show.
    const char* why = nullptr;
    if (found.problem == EdsProblem::NotInstalled)
        why = QT_TRANSLATE_NOOP("Messages", "這個程式的 Evolution Data Server 支援沒有安裝，無法加入 GNOME 行事曆。");
    else if (found.problem != EdsProblem::None)
        why = QT_TRANSLATE_NOOP("Messages", "Evolution Data Server 沒有安裝或沒有回應，找不到 GNOME 行事曆。");
    else if (found.calendars.empty())
        why = QT_TRANSLATE_NOOP("Messages", "Evolution Data Server 中沒有開啟的行事曆。");
    if (why) {
        prompts().showMessage({QT_TRANSLATE_NOOP("Messages", "確認"), why, MessageIcon::Information});
        return -1;
    }
    std::optional<std::string> uid;
    Guard([&] { uid = m_edsCalendarPicker(found.calendars); });
    if (!uid || uid->empty())
        return -1;
    const auto known = std::find_if(eventSources.begin(), eventSources.end(), [&](const TEventSource& source) {
        return source.kind == EventSourceKind::Eds && source.location == *uid;
    });
    if (known != eventSources.end())
        return int(known - eventSources.begin());
    eventSources.push_back({EventSourceKind::Eds, UnusedSourceColor(eventSources), false, *uid});
    Guard([this] { SaveEventSources(store(), eventSources); });
    return int(eventSources.size()) - 1;
}

// The sources after the removed one move up a place, so indexes held elsewhere go stale: after
// removing 1, the source that was 2 is found at 1.
bool MorventSession::RemoveEventSourceClick(int index)
{
    if (index < 0 || std::size_t(index) >= eventSources.size())
        return false;
    eventSources.erase(eventSources.begin() + index);
    Guard([this] { SaveEventSources(store(), eventSources); });
    return true;
}

bool MorventSession::EventSourceColorClick(int index)
{
    if (index < 0 || std::size_t(index) >= eventSources.size())
        return false;
    std::optional<Color> chosen;
    Guard([&] { chosen = prompts().pickColor(eventSources[std::size_t(index)].color); });
    if (!chosen)
        return false;
    // Keeps the low 24 bits: 0xFF123456 becomes 0x123456. UnusedSourceColor compares whole values,
    // so extra high bits would make a colour in use look unused.
    eventSources[std::size_t(index)].color = *chosen & 0xFFFFFFu;
    Guard([this] { SaveEventSources(store(), eventSources); });
    return true;
}

void MorventSession::EventSourceRemindersClick(int index, bool on)
{
    // A value that is already set causes no write to the store.
    if (index < 0 || std::size_t(index) >= eventSources.size() || eventSources[std::size_t(index)].reminders == on)
        return;
    eventSources[std::size_t(index)].reminders = on;
    Guard([this] { SaveEventSources(store(), eventSources); });
}

bool MorventSession::RunUnattended()
{
    // Also keeps FormShow from asking its startup question.
    SuppressPrompts = true;
    // The logon run hands the session's desktop to the refresh timer, for
    // sessions that do not pass it to the user's manager themselves.
    if (!std::getenv(kRefreshVariable) && ReadSettingFlag(store(), SettingKey::RefreshDaily))
        Guard([this] { shortcuts.refreshTimer.ImportSession(); });
    // The reminders are handed over as a callback, so the run decides when to show them.
    // OncePerDay keeps repeated runs on the same day from showing them again.
    return morvent::RunUnattended(drawingServices(), *this, fileArgument, [this] {
        ShowSpecialDayReminders(specialDays, prompts(), clock(), RemindersShownFile(), ReminderRepeat::OncePerDay,
                                TodaysEvents());
    });
}

// Reads only the sources with reminders on, for the single day today. eventProblemsShown is kept
// in the session and passed along at each reading.
std::vector<TSourceEvents> MorventSession::TodaysEvents()
{
    const Date today = clock().now().date;
    std::vector<TEventSource> reminding;
    std::copy_if(eventSources.begin(), eventSources.end(), std::back_inserter(reminding),
                 [](const TEventSource& source) { return source.reminders; });
    const DrawingServices services = drawingServices();
    return ReadEventSourcesShowingProblems(reminding, today, today, services.toLocal, prompts(), eventProblemsShown);
}

// Offers to start the program at logon when no startup shortcut is found. An empty shortcut path,
// or a check that fails, counts as not found.
void MorventSession::FormShow()
{
    if (SuppressPrompts)
        return;
    Guard([this] {
        const fs::path startup = shortcuts.StartupShortcutPath();
        std::error_code ec;
        if (!startup.empty() && fs::exists(startup, ec))
            return;
        if (ShowCheckDialog(CheckDialogMode::YesNo, "StartupCheck", QT_TRANSLATE_NOOP("Messages", "確認"),
                            QT_TRANSLATE_NOOP("Messages", "Morvent好像沒有登錄在Startup上，要登錄嗎？"))) {
            shortcuts.CreateStartupShortcut();
            shortcuts.OfferCompositorStart();
            shortcuts.ConfirmStartup();
        }
    });
}

// Never refuses the change of page, not even when composing or saving fails. Leaving page 2 brings
// the base image and the store up to the tile pattern chosen there.
bool MorventSession::TabbedNotebook1Change(int leavingPage)
{
    if (leavingPage != 2)
        return true;
    WaitCursor wait;
    Guard([this] {
        const int selected = settings.TilePattern;
        if (ReadStrictInteger(store(), SettingKey::TilePattern) == selected)
            return;
        // The pattern is written only after composing succeeded. After a failure the stored value
        // still differs from the chosen one, so leaving the page again makes another attempt.
        ComposeBaseImage(selected);
        WriteSetting(store(), SettingKey::TilePattern, std::to_string(selected));
    });
    return true;
}

void MorventSession::ShowHelp(int context)
{
    if (helpCall)
        helpCall(HelpCommand::Context, context);
}

void MorventSession::HelpButtonClick(int page)
{
    // Pages 0 to 2 have the help contexts 10 to 12; for other pages nothing opens.
    if (page >= 0 && page <= 2)
        ShowHelp(10 + page);
}

void MorventSession::HelpButtonMouseDown(MouseButton button)
{
    if (helpCall && button == MouseButton::Right)
        helpCall(HelpCommand::Finder, 0);
}

void MorventSession::QuitButtonClick()
{
    DeleteCalendarBitmap();
}

bool MorventSession::FormCloseQuery()
{
    DeleteCalendarBitmap();
    return true;
}

void MorventSession::SessionEnding()
{
    // Tells FormClose to leave out the reminders, whose messages would wait for an answer while
    // the session is ending.
    m_ending = true;
    DeleteCalendarBitmap();
    // Restored here already, without relying on FormClose still being reached.
    Guard([this] { RestoreWallpaperSetting(RestoreForm::Closing); });
}

// Each step has a Guard of its own, so one that fails does not stop the next. The reminders come
// before the wallpaper is restored, and the page is stored last.
void MorventSession::FormClose(int page)
{
    // A failing step must not keep the user's wallpaper from being written back.
    if (helpCall)
        Guard([this] { helpCall(HelpCommand::Quit, 0); });
    if (!m_ending)
        Guard([this] {
            // Always shows them at each close, even if an unattended run did so earlier that day.
            ShowSpecialDayReminders(specialDays, prompts(), clock(), RemindersShownFile(), ReminderRepeat::Always,
                                    TodaysEvents());
        });
    Guard([this] { RestoreWallpaperSetting(RestoreForm::Closing); });
    Guard([&] { WriteSetting(store(), SettingKey::LastModifiedPage, std::to_string(page)); });
}

} // namespace morvent
