// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qttranslations.h"
#include "settings/catalogue.h"

#include <QLocale>

namespace morvent {

// What a new store takes from locale when the window speaks language: the
// English label formats for an English window, and weeks from Monday where the
// locale's week begins on Monday. The C locale (none chosen, or one Qt does not
// know) keeps the values a store has always started with.
FirstRunLocale FirstRunLocaleFor(const QLocale& locale, Language language);

// The same for the user's own locale.
FirstRunLocale SystemFirstRunLocale();

} // namespace morvent
