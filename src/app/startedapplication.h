// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandline.h"
#include "base/prompts.h"
#include "settings/store.h"

#include <filesystem>

namespace morvent {

// Everything after the single-instance check, with the QApplication made: the
// session is created (settings, wallpaper, holidays, special days), then the
// interactive run shows its window and runs the event loop until the window
// closes, while the unattended run draws, applies and ends.
// Returns the exit code.
int RunStartedApplication(const StartupOptions& options, Prompts& prompts, SettingsStore& store,
                          const std::filesystem::path& runtimeFolder);

} // namespace morvent
