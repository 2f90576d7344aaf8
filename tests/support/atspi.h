// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atspi/atspi.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>

namespace morvent::test {

// Drops a reference of GLib's.
struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
// An object on the accessibility bus, as libatspi hands it out.
using Accessible = std::unique_ptr<AtspiAccessible, GObjectUnref>;

// A new reference to object.
Accessible Ref(AtspiAccessible* object);
// The text, freed.
std::string TakeText(gchar* text);
std::string NameOf(AtspiAccessible* object);
bool HasState(AtspiAccessible* object, AtspiStateType state);

// The application that process pid shows on the accessibility bus, once it
// has a window there; empty when none came within limit.
Accessible ApplicationOf(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(30));

// The first control under root that shows, is switched on and has role and
// name; empty when there is none.
Accessible FindShowing(AtspiAccessible* root, AtspiRole role, const std::string& name);

// Does what a screen reader's user does to a control without a keyboard: its
// action called action ("Press" for a button). Empty when done, else why not.
std::string DoAction(AtspiAccessible* control, const std::string& action);

} // namespace morvent::test
