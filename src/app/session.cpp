/*
 * Holds the state of the calendar settings window and carries out what its controls ask for.
 * FormCreate fills the settings, holidays, special days and wallpaper state from the store and the
 * desktop, so it has to come before the handlers, which read and edit that state. ComposeBaseImage
 * then builds the working bitmap, DrawBlocks paints the month blocks on it, and DrawButtonClick
 * writes the result to the calendar bitmap and applies it. Handlers run their failing steps
 * through Guard, which turns exceptions into an error box. On closing, the user's own wallpaper is
 * written back.
 */
#include "app/session.h"

#include "app/reminders.h"
#include "app/waitcursor.h"
#include "calendar/styles.h"
#include "platform/atomicfile.h"
#include "render/blocklayout.h"
#include "render/monthblock.h"
#include "render/qtcanvas.h"
#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/prompts.h"
#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "wallpaper/baseimage.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

constexpr int kEnterKey = 13;

// A drop-down list shows no item for a number outside its items.
int ListItem(int value, int count)
{
    // With seven items, 6 stays 6, while 7 or -2 becomes -1, the number for no selection.
    return value >= 0 && value < count ? value : -1;
}

bool FileExists(const std::string& path)
{
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path counts as a missing file.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

} // namespace

// The shortcuts member is declared before m_services and is therefore built first, which lets it
// read the store and prompts from the parameter before that is moved away. Swapping the two
// declarations would make it read a moved-from object.
MorventSession::MorventSession(SessionServices services)
    : shortcuts(services.store, services.prompts), m_services(std::move(services))
{
}

// Returns true only when the operation ran to its end. Steps completed before an exception are not
// undone, so callers put steps that depend on each other into one Guard and independent ones into
// separate Guards. Only exceptions derived from std::exception are caught.
bool MorventSession::Guard(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        m_services.prompts.showError(e.what());
    }
    return false;
}

// OnlyDrawMode has to be set before this call, since it decides here whether prompts are silenced
// and whether the unattended run follows.
bool MorventSession::FormCreate()
{
    SuppressPrompts = false;
    BaseComposed = false;
    if (OnlyDrawMode)
        SuppressPrompts = true;

    const auto requestQuit = [this] {
        if (m_services.requestQuit)
            m_services.requestQuit();
    };
    // The order matters. The store is initialised before anything reads it, the wallpaper state
    // supplies the desktop rectangle that LoadWindowSettings uses to limit the positions, and the
    // equinox days are added to a table that is already loaded. The equinox flag is read straight
    // from the store because settings.AutoCalcEquinox is filled only by the last step.
    const bool created = Guard([&] {
        InitialiseSettings(store(), prompts());
        wallpaper = CaptureWallpaperState(desktop(), prompts(), requestQuit, m_services.bitmapFolder);
        LoadHolidays(store(), prompts(), holidays, [this] { InitialiseSettings(store(), prompts()); }, requestQuit);
        AddEquinoxDays(holidays, clock().now().date.year, ReadSettingFlag(store(), "AutoCalcEquinox"));
        LoadSpecialDays(store(), specialDays);
        LoadWindowSettings();
    });
    if (!created)
        return false;
    if (OnlyDrawMode)
        return RunUnattended();
    return true;
}

// Layouts 0 and 3 swap the axes: their X position runs along the height of the desktop and their Y
// position along its width. For a rectangle from 0,0 to 1920,1080, layout 0 gives X the range 0 to
// 1080 and layout 1 gives it 0 to 1920.
MorventSession::ScrollRange MorventSession::PosXRange(int layout) const
{
    const auto& r = wallpaper.desktopRect;
    if (layout == 0 || layout == 3)
        return {r.top, r.bottom};
    return {r.left, r.right};
}

MorventSession::ScrollRange MorventSession::PosYRange(int layout) const
{
    const auto& r = wallpaper.desktopRect;
    if (layout == 0 || layout == 3)
        return {r.left, r.right};
    return {r.top, r.bottom};
}

// settings.CalendarStyle keeps the number as read, so the check against the 16 items is made here
// at each use. A stored 20 stays 20 in the settings but is shown and drawn as -1.
int MorventSession::CalendarStyleItem() const
{
    return ListItem(settings.CalendarStyle, 16);
}

// Fields are assigned one by one, so when a value cannot be converted, those before it already
// hold their new values and those after it keep their old ones.
void MorventSession::LoadWindowSettings()
{
    auto& s = settings;
    const auto& st = store();
    s.WeekdayColor = ReadColorSetting(st, "WeekdayColor");
    s.SaturdayColor = ReadColorSetting(st, "SaturdayColor");
    s.SundayColor = ReadColorSetting(st, "SundayColor");
    s.TodayColor = ReadColorSetting(st, "TodayColor");
    s.YearMonthColor = ReadColorSetting(st, "YearMonthColor");
    s.HolidayColor = ReadColorSetting(st, "HolidayColor");
    s.ShadowColor = ReadColorSetting(st, "ShadowColor");
    s.DayboxColor = ReadColorSetting(st, "DayboxColor");

    s.TodayDrawMethod = ListItem(ReadStrictInteger(st, "TodayDrawMethod"), 7);
    s.Shadow = ReadSettingFlag(st, "Shadow");
    s.DayBox = ReadSettingFlag(st, "DayBox");

    // The day-name box's handler would ask about TrueType fonts while loading.
    const bool suppressed = SuppressPrompts;
    SuppressPrompts = true;
    s.SmallDayName = ReadSettingFlag(st, "SmallDayName");
    SuppressPrompts = suppressed;

    // CalendarType has to be settled before the large steps and the position ranges below, because
    // all of them are chosen by layout.
    s.CalendarType = ClampCalendarType(ReadStrictInteger(st, "CalendarType"));
    s.CalendarStyle = ReadStrictInteger(st, "CalendarStyle");
    s.CharStep = std::clamp(ReadStrictInteger(st, "CharStep"), 1, 255);
    s.CharStep2 = std::clamp(ReadStrictInteger(st, "CharStep2"), 1, 255);
    PosXLargeStep = s.CharStep;
    // Only layout 4 has a separate vertical spacing; the others use CharStep in both directions.
    // With CharStep 30 and CharStep2 50, the Y step is 50 in layout 4 and 30 elsewhere.
    PosYLargeStep = s.CalendarType == 4 ? s.CharStep2 : s.CharStep;
    s.MondayStart = ReadSettingFlag(st, "MondayStart");
    s.YearMonthDrawStyle = ListItem(ReadStrictInteger(st, "YearMonthDrawStyle"), 4);
    const auto xRange = PosXRange(s.CalendarType);
    const auto yRange = PosYRange(s.CalendarType);
    s.PositionX = std::clamp(ReadStrictInteger(st, "PositionX"), xRange.min, xRange.max);
    s.PositionY = std::clamp(ReadStrictInteger(st, "PositionY"), yRange.min, yRange.max);
    s.YearDraw = ListItem(ReadStrictInteger(st, "YearDraw"), 13);
    s.MonthDraw = ListItem(ReadStrictInteger(st, "MonthDraw"), 6);
    s.DayDraw = ListItem(ReadStrictInteger(st, "DayDraw"), 6);
    s.SameFont = ReadSettingFlag(st, "SameFont");
    s.Font = ReadFontSetting(st, "Font");
    s.Font0 = ReadFontSetting(st, "Font0");
    s.Font1 = ReadFontSetting(st, "Font1");
    s.Font2 = ReadFontSetting(st, "Font2");
    // The radio group takes its last item for a larger number and none below 0.
    const int tile = ReadStrictInteger(st, "TilePattern");
    // A stored 5 becomes 2, a stored -3 becomes -1, and 0 to 2 stay as they are.
    s.TilePattern = tile < 0 ? -1 : std::min(tile, 2);
    const int page = ReadStrictInteger(st, "LastModifiedPage");
    // Unlike the lists above, a page outside 0 to 2 falls back to the first page, as a notebook
    // has to have one open.
    s.LastModifiedPage = page >= 0 && page <= 2 ? page : 0;
    s.SlashLean = ReadStrictInteger(st, "SlashLean");
    s.AutoCalcEquinox = ReadSettingFlag(st, "AutoCalcEquinox");
}

// Replaces whatever was drawn on the working bitmap, so an earlier calendar disappears from it.
// With writeFile false only the bitmap in memory changes and the file stays as it was.
void MorventSession::ComposeBaseImage(int tilePattern, bool writeFile)
{
    // The flag is set before the composition, which may throw. After a failure, a right click or
    // Enter therefore goes straight on to DrawButtonClick, whose check for a null bitmap reports
    // the lack of a picture.
    BaseComposed = true;
    // The qualified name is needed to reach the free function; inside this class the bare name
    // finds the member itself.
    workingBitmap = morvent::ComposeBaseImage(wallpaper, tilePattern, desktop().backgroundColor());
    if (!writeFile)
        return;
    // A file error is dealt with here and does not reach the caller, which goes on with the bitmap
    // in memory while the request to quit is pending.
    try {
        WriteBitmapFile(workingBitmap, wallpaper.CalendarBitmapPath);
    } catch (const FileError&) {
        prompts().showMessage({"エラー",
                               "ビットマップファイルを作成できませんでした。\n"
                               "ハードディスクの空き容量を増やしてから、再度実行させてください。",
                               MessageIcon::Error, MessageButtons::Ok});
        if (m_services.requestQuit)
            m_services.requestQuit();
    }
}

// Composes if needed, stores the fonts, draws, writes the file and applies it, all in one Guard,
// so a failure at any step skips the rest and returns false.
bool MorventSession::DrawButtonClick(bool senderIsWindow)
{
    WaitCursor wait;
    // Switches the hints off and lets the window repaint before the drawing, then undoes this in
    // its destructor, so the hints come back on each way out. Being declared after the wait
    // cursor, it is destroyed first.
    struct Hints {
        const SessionServices& services;
        explicit Hints(const SessionServices& s) : services(s)
        {
            if (services.setHintsEnabled)
                services.setHintsEnabled(false);
            if (services.processEvents)
                services.processEvents();
        }
        ~Hints()
        {
            if (services.processEvents)
                services.processEvents();
            if (services.setHintsEnabled)
                services.setHintsEnabled(true);
        }
    } hints(m_services);

    return Guard([&] {
        // A click on Draw starts from a fresh base image, except when prompts are off and the
        // calendar bitmap already exists. When the program itself asks, nothing is recomposed and
        // the drawing goes on top of what the working bitmap holds, so a second right click adds
        // to the calendar already there.
        if (!senderIsWindow && (!FileExists(wallpaper.CalendarBitmapPath) || !SuppressPrompts))
            ComposeBaseImage(settings.TilePattern);
        if (workingBitmap.isNull())
            throw std::runtime_error("There is no picture to draw the calendar on");

        // The font handlers change only the settings in memory; this is where their choices reach
        // the store.
        auto& st = store();
        WriteFontSetting(st, "Font", settings.Font);
        WriteFontSetting(st, "Font0", settings.Font0);
        WriteFontSetting(st, "Font1", settings.Font1);
        WriteFontSetting(st, "Font2", settings.Font2);

        DrawBlocks();

        WriteBitmapFile(workingBitmap, wallpaper.CalendarBitmapPath);

        auto& desk = desktop();
        // The saved origin is zero while the calendar is applied, and the captured value is
        // written back afterwards. With OriginX 40 the writes are "0", then the apply, then "40";
        // an origin that is already 0 is left alone.
        if (wallpaper.OriginX != 0)
            desk.writeSavedValue("WallpaperOriginX", "0");
        if (wallpaper.OriginY != 0)
            desk.writeSavedValue("WallpaperOriginY", "0");
        ApplyWallpaper(wallpaper.CalendarBitmapPath, true);
        if (wallpaper.OriginX != 0)
            desk.writeSavedValue("WallpaperOriginX", std::to_string(wallpaper.OriginX));
        if (wallpaper.OriginY != 0)
            desk.writeSavedValue("WallpaperOriginY", std::to_string(wallpaper.OriginY));
    });
}

// Composes a base image only when none has been composed yet, so later right clicks build on the
// existing picture.
void MorventSession::DrawButtonMouseDown(MouseButton button)
{
    if (button != MouseButton::Right)
        return;
    if (!BaseComposed && !Guard([this] { ComposeBaseImage(settings.TilePattern); }))
        return;
    DrawButtonClick(true);
}

// The month is taken from the clock at each call, so a list refilled after midnight on the last
// day of a month shows the new month.
std::vector<std::string> MorventSession::HolidayListLines() const
{
    std::vector<std::string> lines;
    for (const std::uint16_t day : holidays.list(clock().now().date.month))
        lines.push_back(std::to_string(day));
    return lines;
}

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
    if (key != kEnterKey)
        return;
    // An Enter before any drawing would have no picture to draw on; it starts from
    // the base image, as the right button does.
    if (!BaseComposed && !Guard([this] { ComposeBaseImage(settings.TilePattern); }))
        return;
    DrawButtonClick(true);
}

// Rebuilds the base image, which also removes the calendar from the working bitmap and its file,
// then shows the user's own wallpaper. An empty path stands for having none. The wallpaper is
// applied without persisting it.
void MorventSession::DefaultReturnButtonClick()
{
    WaitCursor wait;
    Guard([this] {
        ComposeBaseImage(settings.TilePattern);
        ApplyWallpaper(wallpaper.NoWallpaper ? std::string() : wallpaper.UserWallpaperPath, false);
    });
}

void MorventSession::DefaultReturnButtonMouseDown(MouseButton button)
{
    if (button != MouseButton::Right)
        return;
    WaitCursor wait;
    Guard([this] {
        ComposeBaseImage(settings.TilePattern);
        // ComposeBaseImage has just rewritten this file, so what is applied is the base image
        // without a calendar on it.
        ApplyWallpaper(wallpaper.CalendarBitmapPath, false);
    });
}

void MorventSession::ApplyWallpaper(const std::string& path, bool persist)
{
    desktop().apply(path, persist);
}

void MorventSession::RestoreWallpaperSetting(RestoreForm form)
{
    auto& desk = desktop();
    // In an unattended run with a file argument, UserWallpaperPath already holds that argument.
    // The saved value then names the argument, while the profile gets the path remembered before
    // the replacement.
    const std::string user = wallpaper.NoWallpaper ? std::string() : wallpaper.UserWallpaperPath;
    if (desk.profileWallpaper())
        desk.writeProfileWallpaper(form == RestoreForm::Unattended ? m_rememberedWallpaper : user);
    desk.writeSavedValue("Wallpaper", user);
    // DrawButtonClick puts the origins back itself after each apply; this further write is made
    // only at closing, and only for positive origins.
    if (form == RestoreForm::Closing) {
        if (wallpaper.OriginX > 0)
            desk.writeSavedValue("WallpaperOriginX", std::to_string(wallpaper.OriginX));
        if (wallpaper.OriginY > 0)
            desk.writeSavedValue("WallpaperOriginY", std::to_string(wallpaper.OriginY));
    }
}

// The error code overload keeps a failed removal silent, so calling this twice, as Quit followed
// by the close query does, is harmless.
void MorventSession::DeleteCalendarBitmap()
{
    std::error_code ignored;
    fs::remove(wallpaper.CalendarBitmapPath, ignored);
}

// Line n shows slot n of the table, and SpecialDayListBoxDblClick relies on that when it passes
// the selected line to the editor as a record index. Sorting or skipping records here would open
// the wrong one.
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
    // The editor works on specialDays directly, so a tag other than 1 means there is nothing to
    // save.
    const int tag = m_specialDayEditor(selectedLine >= 0 ? selectedLine : 0);
    if (tag != 1)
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

// Composes, draws, applies and cleans up without the window, and asks the program to quit on each
// path out. The result reflects the drawing alone: a failure while restoring the setting or
// showing reminders is reported but still returns true.
bool MorventSession::RunUnattended()
{
    const auto quit = [this] {
        if (m_services.requestQuit)
            m_services.requestQuit();
    };
    // The drawing below writes the finished calendar; the bare base image on its
    // way there needs no file of its own.
    if (!Guard([this] { ComposeBaseImage(settings.TilePattern, false); })) {
        quit();
        return false;
    }
    SuppressPrompts = true;
    // This has to happen before the file argument replaces UserWallpaperPath, as
    // RestoreWallpaperSetting writes the remembered path to the profile.
    m_rememberedWallpaper = wallpaper.UserWallpaperPath;
    if (!fileArgument.empty()) {
        wallpaper.UserWallpaperPath = fileArgument;
        // The base image made above came from the user's wallpaper, so it is composed again from
        // the file argument.
        if (!Guard([this] { ComposeBaseImage(settings.TilePattern, false); })) {
            DeleteCalendarBitmap();
            quit();
            return false;
        }
    }
    // Passing true keeps DrawButtonClick from composing again, so it draws on the base image
    // prepared above.
    const bool drawn = DrawButtonClick(true);
    DeleteCalendarBitmap();
    if (drawn) {
        // Both calls share one Guard, so the reminders are skipped when restoring the setting
        // fails.
        Guard([this] {
            RestoreWallpaperSetting(RestoreForm::Unattended);
            ShowSpecialDayReminders(specialDays, prompts(), clock());
        });
    }
    quit();
    return drawn;
}

// Suppressed prompts and a stored "1" both end the call before the beep and count as not having
// clicked Yes. For a question, this means that ticking never-again makes later calls return false,
// even if Yes was clicked at the time.
bool MorventSession::ShowCheckDialog(int Mode, const std::string& Key, const std::string& Title,
                                     const std::string& Message)
{
    if (SuppressPrompts)
        return false;
    if (ReadSetting(store(), Key) == "1")
        return false;
    prompts().beep();
    const CheckDialogResult result = prompts().showCheckDialog(Mode != 0, Title, Message);
    if (result.neverAgain)
        WriteSetting(store(), Key, "1");
    return Mode != 0 && result.yes;
}

// Returns a reference into settings, so assigning through it changes the colour in place. The
// Daybox case leaves the switch for the final return, which also serves a value outside the
// enumeration.
Color& MorventSession::ColorOf(ColorSetting which)
{
    auto& s = settings;
    switch (which) {
    case ColorSetting::Sunday:
        return s.SundayColor;
    case ColorSetting::Weekday:
        return s.WeekdayColor;
    case ColorSetting::Saturday:
        return s.SaturdayColor;
    case ColorSetting::Holiday:
        return s.HolidayColor;
    case ColorSetting::Today:
        return s.TodayColor;
    case ColorSetting::YearMonth:
        return s.YearMonthColor;
    case ColorSetting::Shadow:
        return s.ShadowColor;
    case ColorSetting::Daybox:
        break;
    }
    return s.DayboxColor;
}

void MorventSession::ApplyColors(bool storeThem)
{
    if (!storeThem)
        return;
    auto& st = store();
    const auto& s = settings;
    WriteSetting(st, "SundayColor", ColorToText(s.SundayColor));
    WriteSetting(st, "WeekdayColor", ColorToText(s.WeekdayColor));
    WriteSetting(st, "SaturdayColor", ColorToText(s.SaturdayColor));
    WriteSetting(st, "HolidayColor", ColorToText(s.HolidayColor));
    WriteSetting(st, "TodayColor", ColorToText(s.TodayColor));
    WriteSetting(st, "YearMonthColor", ColorToText(s.YearMonthColor));
    WriteSetting(st, "ShadowColor", ColorToText(s.ShadowColor));
    WriteSetting(st, "DayboxColor", ColorToText(s.DayboxColor));
}

void MorventSession::ColorButtonClick(ColorSetting which)
{
    Guard([&] {
        Color& color = ColorOf(which);
        // A cancelled dialog keeps the colour it was given; all eight are written anyway.
        color = prompts().pickColor(color).value_or(color) & 0xFFFFFFu;
        ApplyColors(true);
    });
}

namespace {

// The two palettes below are initialised by position, so reordering these members would silently
// swap their colours.
struct Palette {
    Color sunday, weekday, saturday, holiday, today, yearMonth, shadow, daybox;
};

constexpr Palette kLightPalette{Rgb(255, 0, 0),   Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(255, 0, 255),
                                Rgb(0, 255, 0),   Rgb(0, 255, 255),   Rgb(0, 0, 0),     Rgb(255, 255, 255)};
constexpr Palette kDarkPalette{Rgb(128, 0, 0),   Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(128, 0, 128),
                               Rgb(0, 128, 0),   Rgb(0, 128, 128),   Rgb(192, 192, 192), Rgb(128, 128, 128)};

void SetPalette(TCalendarSettings& s, const Palette& p)
{
    s.SundayColor = p.sunday;
    s.WeekdayColor = p.weekday;
    s.SaturdayColor = p.saturday;
    s.HolidayColor = p.holiday;
    s.TodayColor = p.today;
    s.YearMonthColor = p.yearMonth;
    s.ShadowColor = p.shadow;
    s.DayboxColor = p.daybox;
}

const char* FlagText(bool on)
{
    return on ? "1" : "0";
}

} // namespace

// The palette is set in memory first, so it stays in effect for this session even when the store
// refuses the write.
void MorventSession::LightDefaultColorButtonClick()
{
    SetPalette(settings, kLightPalette);
    Guard([this] { ApplyColors(true); });
}

void MorventSession::DarkDefaultColorButtonClick()
{
    SetPalette(settings, kDarkPalette);
    Guard([this] { ApplyColors(true); });
}

// A cancelled dialog and one that failed both leave chosen empty, and the current font is kept.
// The new font is stored at the next drawing.
bool MorventSession::FontButtonClick()
{
    std::optional<TFontSetting> chosen;
    Guard([&] { chosen = prompts().pickFont(settings.Font); });
    if (!chosen)
        return false;
    settings.Font = *chosen;
    return true;
}

bool MorventSession::FontPanelClick(int tag)
{
    TFontSetting* font = tag == 1 ? &settings.Font1 : tag == 2 ? &settings.Font2 : &settings.Font0;
    std::optional<TFontSetting> chosen;
    Guard([&] { chosen = prompts().pickFont(*font); });
    if (!chosen)
        return false;
    *font = *chosen;
    return true;
}

void MorventSession::SameFontCheckBoxClick(bool ticked)
{
    settings.SameFont = ticked;
}

// DayDraw is 0 or -1 when no weekday names are selected, and both disable the box.
bool MorventSession::DayCheckBoxEnabled() const
{
    return settings.SameFont && settings.DayDraw > 0;
}

void MorventSession::ShadowCheckBoxClick(bool ticked)
{
    settings.Shadow = ticked;
    Guard([&] { WriteSetting(store(), "Shadow", FlagText(ticked)); });
}

void MorventSession::DayBoxCheckBoxClick(bool ticked)
{
    settings.DayBox = ticked;
    Guard([&] { WriteSetting(store(), "DayBox", FlagText(ticked)); });
}

void MorventSession::DayCheckBoxClick(bool ticked)
{
    settings.SmallDayName = ticked;
    // The write and the font hint share one Guard, so a failed write shows its error and no hint
    // follows.
    Guard([&] {
        WriteSetting(store(), "SmallDayName", FlagText(ticked));
        if (ticked)
            ShowCheckDialog(0, "DayCheck", "確認", "將星期變小表示時請使用True Type字形");
    });
}

void MorventSession::EquinoxCheckBoxClick(bool ticked)
{
    // The holidays in memory keep their equinox days; the choice counts from the next start.
    settings.AutoCalcEquinox = ticked;
    Guard([&] { WriteSetting(store(), "AutoCalcEquinox", FlagText(ticked)); });
}

// In layouts 0 to 3 this spacing drives both scroll bars, in layout 4 only the horizontal one.
// Changing it to 30 in layout 4 sets PosXLargeStep to 30 and leaves PosYLargeStep to
// CharStep2SpinChange.
void MorventSession::CharStepSpinChange(int value)
{
    settings.CharStep = value;
    if (settings.CalendarType >= 0 && settings.CalendarType <= 3) {
        PosXLargeStep = value;
        PosYLargeStep = value;
    } else if (settings.CalendarType == 4) {
        PosXLargeStep = value;
    }
}

void MorventSession::CharStep2SpinChange(int value)
{
    settings.CharStep2 = value;
    if (settings.CalendarType == 4)
        PosYLargeStep = value;
}

// Changes only the setting in memory. The font hint comes up for items 4 and above, until the user
// ticks never-again for its key.
void MorventSession::YearDrawGroupBoxClick(int item)
{
    settings.YearDraw = item;
    if (item >= 4)
        Guard([this] { ShowCheckDialog(0, "EmperorCheck", "確認", "使用民國時請設定中文字形"); });
}

void MorventSession::MonthDrawGroupBoxClick(int item)
{
    settings.MonthDraw = item;
    if (item == 4)
        Guard([this] { ShowCheckDialog(0, "MonthCheck", "確認", "使用「月」表示時請設定中文字形"); });
}

void MorventSession::DayDrawGroupBoxChange(int item)
{
    settings.DayDraw = item;
    if (item == 5)
        Guard([this] { ShowCheckDialog(0, "DayDrawCheck", "確認", "使用中國話表示時請設定中文字形"); });
}

void MorventSession::LineDrawClick(int layout)
{
    settings.CalendarType = layout;
    // The positions are adjusted once the layout has been stored. The ranges can change with the
    // layout because layouts 0 and 3 swap the axes.
    if (Guard([&] { WriteSetting(store(), "CalendarType", std::to_string(layout)); }))
        UpdateLayoutPicker(layout);
}

// For a desktop from 0,0 to 1920,1080, an X position of 1500 is valid in layout 1 but becomes 1080
// in layout 0, where X runs along the height.
void MorventSession::UpdateLayoutPicker(int layout)
{
    const auto x = PosXRange(layout);
    const auto y = PosYRange(layout);
    // std::clamp is undefined when its lower bound exceeds the upper one. Taking the larger of the
    // two as the upper bound reduces an inverted range to its minimum.
    settings.PositionX = std::clamp(settings.PositionX, x.min, std::max(x.min, x.max));
    settings.PositionY = std::clamp(settings.PositionY, y.min, std::max(y.min, y.max));
}

void MorventSession::CalendarStyleComboBoxChange(int item)
{
    settings.CalendarStyle = item;
}

namespace {

// The settings each block writes go straight to the store.
class StoreSink : public BlockSettingsSink {
public:
    explicit StoreSink(SettingsStore& store) : m_store(store) {}
    void writeSetting(std::string_view key, std::string_view text) override { WriteSetting(m_store, key, text); }

private:
    SettingsStore& m_store;
};

} // namespace

// Needs a working bitmap that is not null, which DrawButtonClick checks first. The canvas is
// local, so it is gone before the caller writes the bitmap to its file.
void MorventSession::DrawBlocks()
{
    // The time is read once, so the blocks are all chosen for the same date even if midnight
    // passes during the drawing.
    const DateTime now = clock().now();
    const TBlockContext context{settings, holidays, specialDays, wallpaper.desktopRect};
    TBlockPlacement placement;
    StoreSink sink(store());
    QtCanvas canvas(workingBitmap);
    canvas.setBrush(std::nullopt);
    for (const auto& block : MonthBlocksForStyle(CalendarStyleItem(), now.date))
        DrawMonthBlock(canvas, context, placement, sink, block);
}

void MorventSession::FormShow()
{
    if (SuppressPrompts)
        return;
    Guard([this] {
        const fs::path startup = shortcuts.StartupShortcutPath();
        std::error_code ec;
        // An empty path or a failed lookup counts as no shortcut, so the question is still asked.
        if (!startup.empty() && fs::exists(startup, ec))
            return;
        if (ShowCheckDialog(1, "StartupCheck", "確認", "Morvent好像沒有登錄在Startup上，要登錄嗎？"))
            shortcuts.CreateStartupShortcut();
    });
}

bool MorventSession::TabbedNotebook1Change(int leavingPage)
{
    if (leavingPage != 2)
        return true;
    WaitCursor wait;
    Guard([this] {
        const int selected = settings.TilePattern;
        // The comparison uses the raw stored number, not the limited one. A stored 5 is loaded as
        // item 2, so leaving the page rebuilds the image and stores 2 even if nothing was clicked.
        if (ReadStrictInteger(store(), "TilePattern") == selected)
            return;
        // Composing comes before storing: if the wallpaper cannot be loaded, the old pattern stays
        // in the store and the next leave tries again.
        ComposeBaseImage(selected);
        WriteSetting(store(), "TilePattern", std::to_string(selected));
    });
    return true;
}

void MorventSession::ShowHelp(int context)
{
    if (helpCall)
        helpCall(HelpCommand::Context, context);
}

// Pages 0, 1 and 2 have the help topics 10, 11 and 12; another page number does nothing.
void MorventSession::HelpButtonClick(int page)
{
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

void MorventSession::FormClose(int page)
{
    // A failing step must not keep the user's wallpaper from being written back.
    if (helpCall)
        Guard([this] { helpCall(HelpCommand::Quit, 0); });
    Guard([this] { ShowSpecialDayReminders(specialDays, prompts(), clock()); });
    Guard([this] { RestoreWallpaperSetting(RestoreForm::Closing); });
    Guard([&] { WriteSetting(store(), "LastModifiedPage", std::to_string(page)); });
}

} // namespace morvent
