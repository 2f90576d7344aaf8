#pragma once

#include "app/commandline.h"
#include "platform/prompts.h"
#include "settings/store.h"

namespace morvent {

// Everything after the single-instance check, with the QApplication made: the
// settings are brought up to date, then the interactive run shows its window and
// runs the event loop until the window closes, while the unattended run ends.
// Returns the exit code.
int RunStartedApplication(const StartupOptions& options, Prompts& prompts, SettingsStore& store);

} // namespace morvent
