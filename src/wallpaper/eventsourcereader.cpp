// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/eventsourcereader.h"

#include "base/prompts.h"
#include "wallpaper/edsevents.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Reads the user's calendars, from iCalendar files, folders of them or Evolution Data Server, into
// the events between two dates, and collects problems instead of stopping at them. Each source
// yields one result in the order given, even when nothing could be read, so results stay in step
// with sources. A problem travels as a message text plus the name to put in it; the outermost
// function shows it after all sources are read, unless the caller's set already holds that
// message.
constexpr const char* kUnreadable = QT_TRANSLATE_NOOP("Messages",
                                                      "行事曆「%1」不存在或無法讀取，月曆照樣繪製，但不含它的行程。");
constexpr const char* kNotICalendar = QT_TRANSLATE_NOOP(
    "Messages", "行事曆「%1」不是 iCalendar 檔案，月曆照樣繪製，但不含它的行程。");
constexpr const char* kCutOff = QT_TRANSLATE_NOOP(
    "Messages", "行事曆「%1」不完整（檔案在中途被截斷），月曆照樣繪製，但不含它的行程。");
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP(
    "Messages", "行事曆「%1」太大（超過 10 MB 或 100,000 個行程），月曆照樣繪製，但不含它的行程。");
constexpr const char* kEdsNotInstalled = QT_TRANSLATE_NOOP(
    "Messages", "行事曆「%1」屬於 Evolution Data Server，但這個程式的 Evolution Data Server "
                "支援沒有安裝，月曆照樣繪製，但不含它的行程。");
constexpr const char* kEdsNotRunning = QT_TRANSLATE_NOOP(
    "Messages", "行事曆「%1」屬於 Evolution Data Server，但它沒有安裝或沒有回應，月曆照樣繪製，但不含它的行程。");
constexpr const char* kEdsNotFound = QT_TRANSLATE_NOOP(
    "Messages", "Evolution Data Server 中沒有行事曆「%1」，月曆照樣繪製，但不含它的行程。");
constexpr const char* kEdsUnreadable = QT_TRANSLATE_NOOP(
    "Messages", "無法從 Evolution Data Server 讀取行事曆「%1」，月曆照樣繪製，但不含它的行程。");

// Null means there is no problem, which callers test directly. Both size limits share one text, as
// it names the two of them.
const char* ProblemText(CalendarProblem problem)
{
    switch (problem) {
    case CalendarProblem::NotICalendar:
        return kNotICalendar;
    case CalendarProblem::CutOff:
        return kCutOff;
    case CalendarProblem::TooLarge:
    case CalendarProblem::TooManyEvents:
        return kTooLarge;
    case CalendarProblem::None:
        break;
    }
    return nullptr;
}

const char* EdsProblemText(EdsProblem problem)
{
    switch (problem) {
    case EdsProblem::NotInstalled:
        return kEdsNotInstalled;
    case EdsProblem::NotRunning:
        return kEdsNotRunning;
    case EdsProblem::NotFound:
        return kEdsNotFound;
    case EdsProblem::Unreadable:
        return kEdsUnreadable;
    case EdsProblem::None:
        break;
    }
    return nullptr;
}

// An Evolution calendar's events through the same reading as a file's.
void ReadEds(const TEventSource& source, const Date& first, const Date& last, const ToLocalTime& toLocal,
             TSourceEvents& read, std::vector<TEventSourceProblem>& problems)
{
    // No timeout is passed, so the default of ten seconds applies to each calendar; sources are
    // read one after another, so several that do not answer add up.
    const TEdsCalendar calendar = ReadEdsCalendar(source.location, first, last);
    // A calendar "Work" with UID abc is named "Work (abc)", which tells apart two calendars of the
    // same name. The UID stands alone when no name was obtained.
    const std::string name = calendar.displayName.empty() ? source.location
                                                          : calendar.displayName + " (" + source.location + ")";
    if (const char* text = EdsProblemText(calendar.problem)) {
        problems.push_back({text, name});
        return;
    }
    TCalendarRead events = ReadICalendar(calendar.text, first, last, toLocal);
    if (const char* text = ProblemText(events.problem)) {
        problems.push_back({text, name});
        return;
    }
    read.events = std::move(events.events);
}

// The file's bytes, at most one more than a calendar may have; nullopt when it
// cannot be read.
std::optional<std::string> ReadLimited(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra byte lets a file over the limit show by its size, without reading the rest of it:
    // a file of exactly the limit fills one byte less than the buffer.
    std::string bytes(MaxCalendarBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reaching the end early sets eof and fail but not bad, so a short or empty file still counts
    // as read; gcount then gives its true length.
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

DateTime SystemLocalTime(std::int64_t utcSeconds)
{
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    // tm counts years from 1900 and months from 0, so 5 March 2024 arrives as 124, 2, 5.
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday}, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

TSourceEvents ReadEventSource(const TEventSource& source, const Date& first, const Date& last,
                              const ToLocalTime& toLocal, std::vector<TEventSourceProblem>& problems)
{
    // Colour and reminders are set first, so a source that fails still returns them, with no
    // events.
    TSourceEvents read{source.color, source.reminders, {}};
    if (source.kind == EventSourceKind::Eds) {
        ReadEds(source, first, last, toLocal, read, problems);
        return read;
    }
    const fs::path location(source.location);
    std::error_code ec;
    std::vector<fs::path> files;
    // A path that is missing or cannot be examined is not a directory here; it goes on as a single
    // file and is reported when opening it fails.
    if (fs::is_directory(location, ec)) {
        // The error code forms keep a failing listing from throwing. Subfolders are not entered,
        // and the extension must be lower case.
        for (fs::directory_iterator it(location, ec), end; !ec && it != end; it.increment(ec)) {
            // A separate code, so that an entry whose type cannot be found is skipped without
            // ending the listing or failing the folder.
            std::error_code typeError;
            if (it->path().extension() == ".ics" && it->is_regular_file(typeError))
                files.push_back(it->path());
        }
        // A listing that breaks off gives up the whole source, before any of its files is read.
        if (ec) {
            problems.push_back({kUnreadable, source.location});
            return read;
        }
        // Directory order is unspecified; sorting keeps the order of events and problems the same
        // from run to run.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(location);
    }

    // Counted over all files of the source: with the 100,000 the message names, two files of
    // 60,000 events each are too many together.
    std::size_t eventCount = 0;
    for (const fs::path& file : files) {
        const std::optional<std::string> bytes = ReadLimited(file);
        if (!bytes) {
            problems.push_back({kUnreadable, file.string()});
            continue;
        }
        TCalendarRead one = ReadICalendar(*bytes, first, last, toLocal);
        eventCount += one.eventCount;
        // Tested before the file's own problem, so events counted in a rejected file weigh in too.
        // Going over the limit drops what earlier files gave and names the source, while other
        // problems cost only the file concerned.
        if (eventCount > MaxCalendarEvents) {
            problems.push_back({kTooLarge, source.location});
            read.events.clear();
            return read;
        }
        if (const char* text = ProblemText(one.problem)) {
            problems.push_back({text, file.string()});
            continue;
        }
        std::move(one.events.begin(), one.events.end(), std::back_inserter(read.events));
    }
    return read;
}

std::vector<TSourceEvents> ReadEventSources(const std::vector<TEventSource>& sources, const Date& first,
                                            const Date& last, const ToLocalTime& toLocal,
                                            std::vector<TEventSourceProblem>& problems)
{
    std::vector<TSourceEvents> read;
    read.reserve(sources.size());
    for (const TEventSource& source : sources)
        read.push_back(ReadEventSource(source, first, last, toLocal, problems));
    return read;
}

std::vector<TSourceEvents> ReadEventSourcesShowingProblems(const std::vector<TEventSource>& sources, const Date& first,
                                                           const Date& last, const ToLocalTime& toLocal,
                                                           Prompts& prompts, std::set<std::string>& shown)
{
    std::vector<TEventSourceProblem> problems;
    std::vector<TSourceEvents> read = ReadEventSources(sources, first, last, toLocal, problems);
    for (const TEventSourceProblem& problem : problems) {
        // The key is the message with its name filled in, so the same problem in another calendar
        // is still shown, while a repeat is skipped for as long as the caller keeps the set.
        if (!shown.insert(WithArguments(problem.text, {problem.name})).second)
            continue;
        MessageRequest request{QT_TRANSLATE_NOOP("Messages", "錯誤"), problem.text, MessageIcon::Warning};
        request.arguments = {problem.name};
        prompts.showMessage(request);
    }
    return read;
}

} // namespace morvent
