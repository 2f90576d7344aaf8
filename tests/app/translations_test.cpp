// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/translatable.h"
#include "platform/qttranslations.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::TempHomeTest;

// One message of a .ts file.
struct TsMessage {
    // The name element read last before this message, so messages of one context share it.
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Flattens the file into one entry per message element, in file order. A message element appends
// an empty entry, and the source and translation elements after it fill in the last one. Both must
// therefore follow a message, since back() on an empty vector is undefined. A file that does not
// open or parse is recorded as a failure, and the entries read so far are still returned.
std::vector<TsMessage> ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be taken before readElementText, which moves the reader on to
            // the end tag, where they are gone.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            // By default readElementText raises an error when it meets a child element, so a
            // translation with nested elements shows up in the hasError check below.
            messages.back().translation = xml.readElementText();
        }
    }
    // An XML error also makes atEnd true, so without this check a file broken in the middle would
    // pass for a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// A set, so a translation may reorder or repeat the values: "%2: %1" and "%1 (%2, %1)" both give
// {%1, %2}. A percent sign without a digit from 1 to 9 after it, as in "100%", is no placeholder.
QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

struct TsFile {
    const char* name; // the language's suffix
};

class TranslationFileTest : public TempHomeTest, public ::testing::WithParamInterface<TsFile> {};

// The file in the tree, brought up to date with the sources into a copy: every
// text a person reads has a finished translation with the same placeholders.
TEST_P(TranslationFileTest, EverySourceTextHasAFinishedTranslation)
{
    const fs::path source = fs::path(MORVENT_SOURCE_DIR) / "translations" /
                            (std::string("morvent_") + GetParam().name + ".ts");
    const fs::path copy = home.root() / source.filename();
    // lupdate rewrites the file named after -ts, so it gets a copy in the scratch home and the
    // source tree stays as it is.
    fs::copy_file(source, copy);

    QProcess lupdate;
    // With -no-obsolete, messages whose text has left the sources are dropped from the copy, and
    // new texts are added as unfinished. The type check below catches the new ones, and the size
    // check at the end catches dropped ones.
    lupdate.start(QStringLiteral(MORVENT_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QString::fromStdString((fs::path(MORVENT_SOURCE_DIR) / "src").string()), QStringLiteral("-ts"),
                   QString::fromStdString(copy.string())});
    // False after two minutes, and also when lupdate could not be started; the exit code would
    // mean nothing then, so the test stops here.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<TsMessage> messages = ReadTs(QString::fromStdString(copy.string()));
    EXPECT_FALSE(messages.empty());
    for (const TsMessage& m : messages) {
        const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
        EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where << " has no translation";
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
            << where << " -> " << m.translation.toStdString();
    }
    // Nothing the sources no longer have, nothing they have that the file lacks.
    EXPECT_EQ(ReadTs(QString::fromStdString(source.string())).size(), messages.size())
        << "run the update_translations target";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFileTest, ::testing::Values(TsFile{"zh_TW"}, TsFile{"ja"}, TsFile{"en"}),
                         test::CaseName{});

struct ChoiceCase {
    const char* description;
    // In order of preference, the most wanted first.
    QStringList uiLanguages;
    Language language;
};

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The first entry in a supported language decides, and entries in other languages are skipped:
// {fr-FR, ja-JP} gives Japanese, but {en-GB, ja-JP} gives English. With no match, or an empty
// list, the result is English. The region does not matter for Chinese: zh-CN and zh-TW give the
// same language.
TEST_P(LanguageChoiceTest, FollowsTheFirstLanguageTheProgramSpeaks)
{
    EXPECT_EQ(ChooseLanguage(GetParam().uiLanguages), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase{"Taiwan", {QStringLiteral("zh-Hant-TW"), QStringLiteral("zh-TW")}, Language::Chinese},
        ChoiceCase{"mainland China", {QStringLiteral("zh-CN")}, Language::Chinese},
        ChoiceCase{"Japan", {QStringLiteral("ja-JP"), QStringLiteral("ja")}, Language::Japanese},
        ChoiceCase{"USA", {QStringLiteral("en-US")}, Language::English},
        ChoiceCase{"French then Japanese", {QStringLiteral("fr-FR"), QStringLiteral("ja-JP")}, Language::Japanese},
        ChoiceCase{"English before Japanese", {QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, Language::English},
        ChoiceCase{"French only", {QStringLiteral("fr-FR")}, Language::English},
        ChoiceCase{"C locale", {QStringLiteral("C")}, Language::English}, ChoiceCase{"nothing", {}, Language::English}),
    test::CaseName{});

// The first value is itself "a%2". Its %2 must survive in the result, so inserted values may not
// be scanned again, as they would be if the placeholders were replaced one after another. The
// percent sign at the end stays too.
TEST(WithArguments, PutsEachValueInItsPlaceOnce)
{
    EXPECT_EQ(WithArguments("%2 before %1, 100%", {"a%2", "b"}), "b before a%2, 100%");
    // A placeholder without a value is left as it stands.
    EXPECT_EQ(WithArguments("no values: %1", {}), "no values: %1");
}

// A broken or missing file leaves the texts as written; the program goes on.
TEST_F(TempHomeTest, ABrokenOrMissingTranslationLeavesTheSourceTexts)
{
    const QString folder = QString::fromStdString(home.root().string());
    // This has to run before the next line creates morvent_ja.qm in the folder.
    EXPECT_FALSE(InstallProgramTranslations(Language::Japanese, folder)) << "missing";
    test::WriteFileText(home.root() / "morvent_ja.qm", "not a translation file");
    EXPECT_FALSE(InstallProgramTranslations(Language::Japanese, folder)) << "broken";
    // translate returns its source text when no installed translator knows it, so this shows that
    // neither failed attempt left a translation behind. It must stay ahead of the loop below,
    // which installs real translations.
    EXPECT_EQ(QCoreApplication::translate("Messages", "錯誤"), QStringLiteral("錯誤"));

    // The files built into the program load.
    for (const Language language : {Language::Chinese, Language::Japanese, Language::English})
        EXPECT_TRUE(InstallProgramTranslations(language)) << LanguageCode(language).toStdString();
}

} // namespace
} // namespace morvent
