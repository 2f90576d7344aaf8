// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/reminders.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/xdghome.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Shows the day's reminders as information messages and keeps the date of the last showing in a
// small state file. The longer ShowSpecialDayReminders compares that date with today, leaves the
// messages to the shorter one, and writes the date when at least one was shown. DayText gives the
// text for both the comparison and the record, so the two stay in step.
std::string DayText(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// A file that is absent or unreadable gives an empty line, which equals no day's text, so the
// reminders are then shown.
std::string ReadFirstLine(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

int ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock,
                            const std::vector<TSourceEvents>& events)
{
    const Date today = clock.now().date;
    int shown = 0;
    const auto show = [&](const char* text, const std::string& what) {
        MessageRequest request{QT_TRANSLATE_NOOP("Messages", "今日は何の日？"), text, MessageIcon::Information};
        request.arguments = {clock.shortDate(today), what};
        // Comments and summaries are the user's or a file's text, not markup.
        request.plainText = true;
        prompts.showMessage(request);
        ++shown;
    };
    for (const std::string& comment : SpecialDayReminderComments(table, today))
        show(kReminderText, comment);
    // An event with a start time reads as the time, a space and the summary; one without shows the
    // summary alone.
    for (const TEventReminder& event : EventReminders(events, today))
        show(kEventReminderText, event.startTime ? *event.startTime + " " + event.summary : event.summary);
    return shown;
}

fs::path RemindersShownFile()
{
    return XdgHome("XDG_STATE_HOME", ".local/state") / "morvent" / "reminders-shown";
}

void ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock,
                             const fs::path& shownFile, ReminderRepeat repeat, const std::vector<TSourceEvents>& events)
{
    const std::string today = DayText(clock.now().date);
    // With Always the file is not read at all, yet the day is still recorded below, so a
    // OncePerDay run later that day stays silent.
    if (repeat == ReminderRepeat::OncePerDay && ReadFirstLine(shownFile) == today)
        return;
    // A day with nothing to show is not recorded: a reminder added later that day still comes up
    // at the next OncePerDay run.
    if (ShowSpecialDayReminders(table, prompts, clock, events) == 0)
        return;
    // Remembering is a courtesy: a folder that takes no file means the boxes
    // come again at the next run, not a failed run.
    try {
        std::error_code ec;
        // The overload with an error code does not throw filesystem_error for a failed folder,
        // which the handler for FileError below would not catch.
        fs::create_directories(shownFile.parent_path(), ec);
        AtomicFileWriter writer(shownFile);
        writer.write(today + "\n");
        writer.commit();
    } catch (const FileError&) {
    }
}

} // namespace morvent
