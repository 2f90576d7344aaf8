// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper/edsevents.h"

#include "wallpaper/edsmoduleabi.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

#ifndef MORVENT_EDS_MODULE_RELATIVE_DIR
// Finds the Evolution Data Server module at run time, loads it with dlopen and turns its C
// callbacks into the program's own result types. Reading one calendar and listing them take the
// same path: the candidate folders in order, a remembered load for each folder, one call through
// the module's table, then its result code mapped to a problem. When no folder gives a module, the
// answer is NotInstalled.
#define MORVENT_EDS_MODULE_RELATIVE_DIR "../lib/morvent"
#endif

namespace morvent {
namespace fs = std::filesystem;

namespace {

constexpr const char* kModuleFile = "morvent-eds.so";

// The module's interface from the file, or null when the file is missing, its
// libraries are (libecal of another soname), or it is of another interface.
// A module once loaded stays: the GLib types it registered cannot be taken
// back, and each folder is tried once only.
const MorventEdsModule* LoadFrom(const fs::path& folder)
{
    // The lock is held across dlopen, so two threads cannot load the same folder at once. Failures
    // are remembered as null, so a module installed later is not noticed in a folder already
    // tried.
    static std::mutex mutex;
    static std::map<fs::path, const MorventEdsModule*> loaded;
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(folder); found != loaded.end())
        return found->second;
    const MorventEdsModule* module = nullptr;
    const fs::path file = folder / kModuleFile;
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) {
        // RTLD_NOW makes a missing symbol fail here, where it only yields null, and not at the
        // first call into the module.
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            const auto entry = reinterpret_cast<MorventEdsEntryPoint>(dlsym(handle, MORVENT_EDS_ENTRY_POINT));
            const MorventEdsModule* offered = entry ? entry() : nullptr;
            // The version is compared before the function pointers are read, since another
            // interface may lay the table out differently.
            if (offered && offered->abiVersion == MORVENT_EDS_ABI_VERSION && offered->listCalendars &&
                offered->readCalendar)
                module = offered;
            else
                dlclose(handle);
        }
    }
    loaded.emplace(folder, module);
    return module;
}

const MorventEdsModule* Module()
{
    for (const fs::path& folder : EdsModuleFolders())
        if (const MorventEdsModule* module = LoadFrom(folder))
            return module;
    return nullptr;
}

EdsProblem ProblemOf(int result)
{
    switch (result) {
    case MORVENT_EDS_OK:
        return EdsProblem::None;
    case MORVENT_EDS_NOT_RUNNING:
        return EdsProblem::NotRunning;
    case MORVENT_EDS_NOT_FOUND:
        return EdsProblem::NotFound;
    // A code this program does not know counts as a calendar that could not be read.
    default:
        return EdsProblem::Unreadable;
    }
}

long Milliseconds(std::chrono::milliseconds timeout)
{
    return static_cast<long>(timeout.count());
}

} // namespace

std::vector<fs::path> EdsModuleFolders()
{
    // When set, this folder replaces the others; an empty value counts as unset.
    if (const char* folder = std::getenv("MORVENT_EDS_MODULE_DIR"); folder && *folder)
        return {fs::path(folder)};
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const fs::path own = program.parent_path();
    // For a program in /usr/bin the default second folder is /usr/bin/../lib/morvent, normalised
    // to /usr/lib/morvent.
    return {own, (own / MORVENT_EDS_MODULE_RELATIVE_DIR).lexically_normal()};
}

TEdsCalendar ReadEdsCalendar(const std::string& uid, const Date& first, const Date& last,
                             std::chrono::milliseconds timeout)
{
    TEdsCalendar read;
    const MorventEdsModule* module = Module();
    if (!module) {
        read.problem = EdsProblem::NotInstalled;
        return read;
    }
    // Without captures the lambda converts to a plain C function pointer, so the result travels
    // through context. Name and text may come in separate calls; a null leaves its field as it
    // was.
    const auto give = [](void* context, const char* displayName, const char* text) {
        auto* into = static_cast<TEdsCalendar*>(context);
        if (displayName)
            into->displayName = displayName;
        if (text)
            into->text = text;
    };
    read.problem = ProblemOf(module->readCalendar(uid.c_str(), {first.year, first.month, first.day},
                                                  {last.year, last.month, last.day}, Milliseconds(timeout), give,
                                                  &read));
    // The name is kept on failure, so that a message can still show it.
    if (read.problem != EdsProblem::None)
        read.text.clear();
    return read;
}

TEdsCalendarList ListEdsCalendars(std::chrono::milliseconds timeout)
{
    TEdsCalendarList list;
    const MorventEdsModule* module = Module();
    if (!module) {
        list.problem = EdsProblem::NotInstalled;
        return list;
    }
    const auto found = [](void* context, const char* uid, const char* displayName) {
        static_cast<std::vector<TEdsCalendarEntry>*>(context)->push_back(
            {uid ? uid : "", displayName ? displayName : ""});
    };
    list.problem = ProblemOf(module->listCalendars(Milliseconds(timeout), found, &list.calendars));
    // Entries handed over before a failure are dropped, so a problem comes with an empty list.
    if (list.problem != EdsProblem::None)
        list.calendars.clear();
    return list;
}

} // namespace morvent
