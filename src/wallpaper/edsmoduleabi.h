// SPDX-License-Identifier: GPL-3.0-or-later
// The plain C interface between the program and its Evolution Data Server
// module (morvent-eds.so), the one library that links libecal. The program
// loads the module at run time, so that it starts, and reads its other
// calendars, where libecal is missing or of another soname.
//
// A change that breaks this interface takes a new entry point name with a new
// number; an older module then simply is not found by it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MORVENT_EDS_ENTRY_POINT "morvent_eds_module_1"
#define MORVENT_EDS_ABI_VERSION 1u

enum MorventEdsResult {
    MORVENT_EDS_OK = 0,
    // No session bus, or no registry of sources answering on it in time.
    MORVENT_EDS_NOT_RUNNING = 1,
    // No enabled source of that UID that is a calendar.
    MORVENT_EDS_NOT_FOUND = 2,
    // A calendar found whose events could not be had.
    MORVENT_EDS_UNREADABLE = 3
};

struct MorventEdsDate {
    int year;
    int month;
    int day;
};

// Called once for each calendar listed; the texts live for the call only.
typedef void (*MorventEdsCalendarFound)(void* context, const char* uid, const char* displayName);
// Called with the calendar's name once it is found (text null), and with the
// events as one iCalendar text when they were read; the texts live for the
// call only.
typedef void (*MorventEdsCalendarText)(void* context, const char* displayName, const char* text);

struct MorventEdsModule {
    // MORVENT_EDS_ABI_VERSION of the module's build.
    unsigned abiVersion;
    // The calendars the user has switched on, by name.
    int (*listCalendars)(long timeoutMs, MorventEdsCalendarFound found, void* context);
    // The events of the calendar with the source UID that may touch the local
    // days first to last, with every event of a recurring series among them.
    int (*readCalendar)(const char* uid, struct MorventEdsDate first, struct MorventEdsDate last, long timeoutMs,
                        MorventEdsCalendarText give, void* context);
};

// (void): the header is plain C too.
typedef const struct MorventEdsModule* (*MorventEdsEntryPoint)(void); // NOLINT(modernize-redundant-void-arg)

#ifdef __cplusplus
}
#endif
