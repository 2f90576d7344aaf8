// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

namespace morvent {

// The languages the program speaks. Its source texts are a mix of the three;
// each has a full translation.
enum class Language { Chinese, Japanese, English };

// The language for the user's languages in order of preference, as
// QLocale::uiLanguages() gives them ("ja-JP", "zh-Hant-TW", "C"): the first one
// the program speaks, English when none is.
Language ChooseLanguage(const QStringList& uiLanguages);

// The language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();

// "zh_TW", "ja" or "en": the suffix of the translation files.
QString LanguageCode(Language language);

// Installs the program's own texts in language from folder (the program's
// resources, ":/i18n", unless a test names another). False when the file is
// missing or broken; the source texts then stay. Needs a QCoreApplication.
bool InstallProgramTranslations(Language language, const QString& folder = QStringLiteral(":/i18n"));

// Installs Qt's own texts in language (the standard buttons of message boxes,
// the font and colour dialogs). False when Debian's Qt translations are not
// installed; Qt's texts then stay English. Needs a QCoreApplication.
bool InstallQtTranslations(Language language);

// Installs the program's texts and Qt's own in the language of the user's
// locale, as the program does at start. What cannot be installed leaves the
// texts as written and is said once on errors. Needs a QCoreApplication.
Language InstallLocaleTranslations(std::FILE* errors);

// A message of the lower layers as the user reads it: the whole text translated
// when it is one marked text (context "Messages"), otherwise each of its lines
// that is one; the other lines (file names, reasons from the system) as they are.
QString TranslatedMessage(const std::string& text, const std::vector<std::string>& arguments = {});

} // namespace morvent
