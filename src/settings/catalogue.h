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

// What a new store takes from the user's locale. The defaults are the values a
// store has always started with: no month or weekday labels, weeks from Sunday.
struct FirstRunLocale {
    // Month names and weekday initials in English on the drawn calendar.
    bool englishLabels = false;
    // Week rows of the seven-column layout begin on Monday.
    bool mondayStart = false;
};

// The values a new store gets in that locale, in the order in which they are
// written.
std::vector<FirstRunValue> FirstRunValues(const FirstRunLocale& locale);

// The acknowledgement shown once, when the store is new.
MessageRequest AcknowledgementMessage();

// Runs at every start before anything else is read: fills a new store with the
// first-run values of locale (after the acknowledgement), brings values of older
// versions up to date and removes the ones they no longer use. Also the way back
// from a damaged store: a negative "CharStep" makes the next call start afresh.
// A store that is not new never takes anything from the locale.
void InitialiseSettings(SettingsStore& store, Prompts& prompts, const FirstRunLocale& locale = {});

} // namespace morvent
