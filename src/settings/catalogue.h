// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/prompts.h"
#include "settings/store.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvent {

// Version of the stored settings that this program writes and understands.
inline constexpr int kSettingsVersion = 121;

// Name (without folder) of the Startup shortcut until the store says otherwise.
inline constexpr std::string_view kDefaultStartupFileName = "Morvent       StartUp.desktop";

// One value that a new store gets.
struct FirstRunValue {
    std::string_view key;
    std::string text;
};

// Every value a new store gets (the first-run values of the settings table), in
// the order in which it is written.
const std::vector<FirstRunValue>& FirstRunValues();

// The acknowledgement shown once, when the store is new.
MessageRequest AcknowledgementMessage();

// Runs at every start before anything else is read: fills a new store with the
// first-run values (after the acknowledgement), brings values of older versions
// up to date and removes the ones they no longer use. Also the way back from a
// damaged store: a negative "CharStep" makes the next call start afresh.
void InitialiseSettings(SettingsStore& store, Prompts& prompts);

} // namespace morvent
