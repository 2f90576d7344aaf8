// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttranslations.h"

#include "base/prompts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace morvent {

// Maps the user's locale to one of three languages and installs two translators, one for the
// program's texts and one for Qt's own. InstallLocaleTranslations runs the sequence: the chosen
// language gives the file suffix, and the program's texts go in first, so that a complaint about
// Qt's can already appear translated. TranslatedMessage looks texts up in whatever is installed by
// then. The translators belong to the application object, and one that fails to load is deleted at
// once.
Language ChooseLanguage(const QStringList& uiLanguages)
{
    // The order of the list decides: "de-DE", "ja-JP", "en-US" gives Japanese, since "de" matches
    // nothing and the loop goes on.
    for (const QString& name : uiLanguages) {
        // "ja-JP", "ja_JP.UTF-8" and "ja" alike: the language is what comes first.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("zh"))
            return Language::Chinese;
        if (language == QLatin1String("ja"))
            return Language::Japanese;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::English;
}

Language SystemLanguage()
{
    return ChooseLanguage(QLocale::system().uiLanguages());
}

QString LanguageCode(Language language)
{
    switch (language) {
    case Language::Chinese:
        return QStringLiteral("zh_TW");
    case Language::Japanese:
        return QStringLiteral("ja");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

// With arguments it calls itself without them for the lookup, then fills the placeholders in the
// result.
QString TranslatedMessage(const std::string& text, const std::vector<std::string>& arguments)
{
    if (!arguments.empty()) {
        // One pass over the translated text, so that a value holding "%2" stays as it is.
        return QString::fromStdString(WithArguments(TranslatedMessage(text).toStdString(), arguments));
    }
    const auto translate = [](const QString& source) {
        return QCoreApplication::translate("Messages", source.toUtf8().constData());
    };
    const QString whole = QString::fromStdString(text);
    const QString translated = translate(whole);
    // A lookup that finds nothing gives back its source, so an unchanged text counts as not found.
    // Only then, and only with a line break in it, is it tried line by line: a marked sentence
    // above a file name is translated while the file name passes through.
    if (translated != whole || !whole.contains(QLatin1Char('\n')))
        return translated;
    QStringList lines = whole.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translate(line);
    return lines.join(QLatin1Char('\n'));
}

bool InstallProgramTranslations(Language language, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A file that loads but holds no messages counts as a failure too.
    if (!translator->load(QStringLiteral("morvent_") + LanguageCode(language), folder) || translator->isEmpty()) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

const char* LanguageName(Language language)
{
    switch (language) {
    case Language::Chinese:
        return "Traditional Chinese";
    case Language::Japanese:
        return "Japanese";
    case Language::English:
        break;
    }
    return "English";
}

} // namespace

Language InstallLocaleTranslations(std::FILE* errors)
{
    const Language language = SystemLanguage();
    const QByteArray code = LanguageCode(language).toLatin1();
    // The language name is plain English here, because this message reports that the translations
    // themselves are missing.
    if (!InstallProgramTranslations(language))
        std::fprintf(errors,
                     "morvent: the program's %s texts (morvent_%s.qm) cannot be read; its texts stay as written.\n",
                     LanguageName(language), code.constData());
    if (!InstallQtTranslations(language))
        std::fprintf(errors, "morvent: %s\n",
                     TranslatedMessage(QT_TRANSLATE_NOOP("Messages", "Qt's own translations (%1) are not installed; "
                                                                     "standard buttons and dialogs stay in English."),
                                       {"qtbase_" + code.toStdString() + ".qm"})
                         .toUtf8()
                         .constData());
    return language;
}

bool InstallQtTranslations(Language language)
{
    // Qt's own texts are English to begin with.
    if (language == Language::English)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + LanguageCode(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace morvent
