// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/backends.h"
#include "desktop/desktopchoice.h"
#include "desktop/gnome/gsettingsdesktop.h"
#include "platform/erroredge.h"
#include "platform/qtprompts.h"
#include "platform/qttranslations.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/runtimedir.h"
#include "ui/aboutbox.h"
#include "ui/daylistcontrols.h"
#include "ui/helpviewer.h"
#include "ui/otherpage.h"
#include "ui/windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

// The settings window, a message box and an error box of a program started
// in one locale (the test's environment), as the user of that locale reads them.

namespace morvent {
namespace {

// What a user of each language reads.
struct Expected {
    Language language;
    const char* code; // MORVENT_EXPECTED_LANGUAGE
    QString firstTab;
    QString drawButton;
    QString aboutTitle;
    // Compared with the beginning of the message only; the rest of the text is free to change.
    QString acknowledgementStart;
    QString error;
    QString mainHelpTitle;
    // Compared as a whole: the translated sentence with its values, a line break, then the
    // translated note.
    QString storeError;
    // The sentence up to the names of the desktops, which are the same in each language and are
    // checked apart from it.
    QString unknownDesktopStart;
    QString noDesktopNamedStart;
    QString schemaMissing;
};

// Each row lists its values in the order of the fields of Expected, so a new field needs a value
// at the same place in all three rows. Names, paths and "Permission denied" are the same in each
// row because they are values put into the sentence, not text to translate. Wanted falls back to
// the first row.
const Expected kExpected[] = {
    {Language::Chinese, "zh_TW", QStringLiteral("主畫面（&M）"), QStringLiteral("描畫(&D)"), QStringLiteral("版本訊息"),
     QStringLiteral("謝謝您抓下此軟體。"), QStringLiteral("發生了無法預期的錯誤。"), QStringLiteral("主畫面"),
     QStringLiteral("無法把設定 \"CharStep\" 儲存到 /home/u/Morvent.conf：Permission denied\n設定沒有被重設。"),
     QStringLiteral("MORVENT_DESKTOP 中的桌面「amiga」不明；請使用下列其中之一："),
     QStringLiteral("這個 Wayland 工作階段沒有指明桌面（未設定 XDG_CURRENT_DESKTOP），它的合成器也沒有提供"),
     QStringLiteral("沒有安裝設定結構描述 org.example.Nothing，因此讀不到桌面的桌布")},
    {Language::Japanese, "ja", QStringLiteral("メイン(&M)"), QStringLiteral("描画(&D)"),
     QStringLiteral("バージョン情報"), QStringLiteral("Morvent をダウンロードしていただき、ありがとうございます。"),
     QStringLiteral("予期しないエラーが発生しました。"), QStringLiteral("メイン"),
     QStringLiteral("設定 \"CharStep\" を /home/u/Morvent.conf に保存できません：Permission denied\n"
                    "設定は初期化されていません。"),
     QStringLiteral("MORVENT_DESKTOP のデスクトップ「amiga」は不明です。次のいずれかを指定してください："),
     QStringLiteral("この Wayland セッションはデスクトップを名乗っていません（XDG_CURRENT_DESKTOP が設定されていませ"
                    "ん）。また、コンポジターが"),
     QStringLiteral(
         "設定スキーマ org.example.Nothing がインストールされていないため、デスクトップの壁紙を読み取れません")},
    {Language::English, "en", QStringLiteral("&Main"), QStringLiteral("&Draw"), QStringLiteral("About Morvent"),
     QStringLiteral("Thank you for downloading Morvent."), QStringLiteral("An unexpected error occurred."),
     QStringLiteral("Main"),
     QStringLiteral("Cannot store the setting \"CharStep\" in /home/u/Morvent.conf: Permission denied\n"
                    "The settings were not reset."),
     QStringLiteral("Unknown desktop 'amiga' in MORVENT_DESKTOP; use one of: "),
     QStringLiteral("This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its compositor does "
                    "not offer"),
     QStringLiteral("The settings schema org.example.Nothing is not installed, so the desktop's wallpaper cannot be "
                    "read")},
};

// Set by main before the tests run, so the value given here is replaced.
Language g_installed = Language::Chinese;

// Looks up the row for the language that the test's environment announces. The null check comes
// before the std::string is built, as building one from a null pointer is undefined. ADD_FAILURE
// is used because the fatal macros return without a value and cannot stand in a function that
// returns one; the first row then lets the caller go on, with the test already failed.
const Expected& Wanted()
{
    const char* code = std::getenv("MORVENT_EXPECTED_LANGUAGE");
    for (const Expected& e : kExpected) {
        if (code && std::string(code) == e.code)
            return e;
    }
    ADD_FAILURE() << "MORVENT_EXPECTED_LANGUAGE names none of zh_TW, ja, en";
    return kExpected[0];
}

class WindowLanguageTest : public test::WindowTest {};

TEST_F(WindowLanguageTest, TheLocaleChoosesTheLanguage)
{
    // The installed language follows the locale of the process, the wanted one
    // MORVENT_EXPECTED_LANGUAGE. Whoever starts this program has to set both so that they agree.
    EXPECT_EQ(LanguageCode(g_installed).toStdString(), Wanted().code);
}

TEST_F(WindowLanguageTest, WindowCaptionsAndTheAboutBoxPressedOpen)
{
    const Expected& wanted = Wanted();
    TMorventForm& form = window();
    EXPECT_EQ(form.Notebook->tabText(0), wanted.firstTab);
    EXPECT_EQ(form.DrawButton->text(), wanted.drawButton);

    form.Notebook->setCurrentWidget(form.OtherPage);
    QString title;
    // The handler is registered before the button is pressed, since it has to read and close the
    // box while the press is still being handled. The title is copied out there, for use after the
    // box is closed.
    test::WhenModalShows<TAboutBox>([&](TAboutBox* box) {
        title = box->windowTitle();
        test::PressButton(box, box->OKButton, test::Press::Mouse);
    });
    test::PressButton(&form, form.OtherPage->AboutButton, test::Press::Mouse);
    EXPECT_EQ(title, wanted.aboutTitle);
}

TEST_F(WindowLanguageTest, TheHolidayListShowsItsLongestLineWhole)
{
    // A fixed day keeps the list from depending on when the test runs. It is set before the window
    // is asked for.
    clock.set({{2024, 11, 15}, 9, 30, 0});
    TMorventForm& form = window();
    form.Notebook->setCurrentWidget(form.OptionsPage);
    // Lets the pending events run, so that the page just brought to the front is laid out before
    // it is measured.
    QTest::qWait(0);
    const QListWidget* list = form.OptionsPage->DayLists->HolidayListBox;
    // A list with no lines would pass the width check without testing anything.
    ASSERT_GE(list->count(), 2);
    test::ExpectLinesWhole(list);
}

// Context 10 is the topic whose title is the mainHelpTitle of the row. The list must hold one
// title for each context the viewer knows, so a topic left out of one language's pages shows up as
// a smaller count.
TEST_F(WindowLanguageTest, TheHelpOpensThePagesOfTheLanguage)
{
    HelpViewer help;
    help.showContext(10);
    EXPECT_EQ(help.topicView()->documentTitle(), Wanted().mainHelpTitle);
    EXPECT_EQ(help.listedTitles().size(), qsizetype(HelpViewer::contexts().size()));
    help.showContext(kCalendarSourcesHelp);
    EXPECT_EQ(help.currentContext(), kCalendarSourcesHelp) << "the sources have a topic in every language";
}

TEST_F(WindowLanguageTest, TheSourceControlsShowTheirTextsWhole)
{
    TMorventForm& form = window();
    form.Notebook->setCurrentWidget(form.OtherPage);
    QTest::qWait(0);
    auto& page = *form.OtherPage;
    // The list's type is spelled out because the controls are pointers to different classes, from
    // which a plain braced list could not deduce one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{page.AddFileButton, page.AddFolderButton, page.SourceColorButton,
                                         page.RemoveSourceButton, page.SourceRemindersCheckBox}) {
        // The size hint grows with the caption, so a control narrower than its hint cuts off the
        // text in the languages with longer words.
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
        // The rectangle is mapped to the page's coordinates first, as a control's own position is
        // relative to its direct parent, which need not be the page.
        EXPECT_TRUE(page.rect().contains(QRect(control->mapTo(&page, QPoint()), control->size())))
            << control->objectName().toStdString();
    }
}

TEST_F(WindowLanguageTest, AMessageOfTheLowerLayersInItsBox)
{
    QtPrompts boxes;
    QString text;
    test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        test::PressButton(box, box->button(QMessageBox::Ok), test::Press::Mouse);
    });
    EXPECT_EQ(boxes.showMessage(AcknowledgementMessage()), Answer::Ok);
    EXPECT_TRUE(text.startsWith(Wanted().acknowledgementStart)) << text.toStdString();
}

TEST_F(WindowLanguageTest, AnUnexpectedErrorInItsBox)
{
    QtPrompts boxes;
    QString text;
    test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        test::PressButton(box, box->button(QMessageBox::Ok), test::Press::Mouse);
    });
    // An int is not a std::exception and carries no message, so the box can only show the general
    // sentence. RunGuarded reports the failure by returning false instead of letting the exception
    // through.
    EXPECT_FALSE(RunGuarded(boxes, [] { throw 42; }));
    EXPECT_EQ(text, Wanted().error);
}

// An error of the settings store with a note of its own below, as the reset
// of a damaged store shows it: each line translated, the values in place.
TEST_F(WindowLanguageTest, AnErrorOfTheLowerLayersInItsBox)
{
    QtPrompts boxes;
    QString text;
    test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        test::PressButton(box, box->button(QMessageBox::Ok), test::Press::Mouse);
    });
    // QT_TRANSLATE_NOOP only marks the text for lupdate and leaves it unchanged; the translation
    // is looked up later, when the box is shown. The values fill %1 to %3 in order, which gives
    // "Cannot store the setting "CharStep" in /home/u/Morvent.conf: Permission denied" in English.
    const SettingsError error(QT_TRANSLATE_NOOP("Messages", "Cannot store the setting %1 in %2: %3"),
                              {"\"CharStep\"", "/home/u/Morvent.conf", "Permission denied"});
    // The note's source text is Chinese and the sentence's is English, so the English and Chinese
    // users each depend on a translation for one of the two lines.
    ShowError(boxes, error.withNote(QT_TRANSLATE_NOOP("Messages", "設定沒有被重設。")));
    EXPECT_EQ(text, Wanted().storeError);
}

// The desktops' own errors as the start shows them: the sentence in the user's
// language, the names as they are.
TEST_F(WindowLanguageTest, ErrorsOfTheDesktopsInTheirBox)
{
    // Builds a Wayland session from made-up facts, so the real environment has no influence.
    // MORVENT_DESKTOP is whatever the case asks for, with nullptr standing for unset,
    // WAYLAND_DISPLAY is "wayland-1", and other variables are unset. The pointer is captured by
    // value because the returned facts outlive this call.
    const auto session = [](const char* asked) {
        return SessionFacts{[asked](const char* name) -> const char* {
                                if (std::string(name) == "MORVENT_DESKTOP")
                                    return asked;
                                return std::string(name) == "WAYLAND_DISPLAY" ? "wayland-1" : nullptr;
                            },
                            [](const char*) { return false; }, [](const char*) { return std::optional<bool>(false); },
                            [] { return false; }};
    };
    // A schema no system has, as on a GNOME without its settings schemas.
    const GSettingsKeys missing{"gnome", "org.example.Nothing", "picture-uri",  nullptr, true,
                                true,    "picture-options",     "primary-color"};
    // Each case is an action that must throw. The start points to the field of Expected to compare
    // with, so one table serves all three languages, and the end is text that no language changes.
    const struct {
        const char* what;
        std::function<void()> fail;
        QString Expected::*start;
        // Empty where there is nothing more to check, as each text ends with the empty string.
        const char* end;
    } cases[] = {
        {"MORVENT_DESKTOP names no desktop", [&] { ChooseDesktop(session("amiga")); }, &Expected::unknownDesktopStart,
         "x11, emulated"},
        {"a Wayland session names no desktop", [&] { ChooseDesktop(session(nullptr)); }, &Expected::noDesktopNamedStart,
         "x11, emulated"},
        {"GNOME's settings schema is missing",
         [&] { GSettingsDesktop(missing, "/nonexistent/copies", "/nonexistent/record", [] { return Rect(); }); },
         &Expected::schemaMissing, ""},
    };
    for (const auto& c : cases) {
        QtPrompts boxes;
        QString text;
        test::WhenModalShows<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            test::PressButton(box, box->button(QMessageBox::Ok), test::Press::Mouse);
        });
        EXPECT_FALSE(RunGuarded(boxes, c.fail)) << c.what;
        EXPECT_TRUE(text.startsWith(Wanted().*c.start)) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.end))) << c.what << ": " << text.toStdString();
    }
}

} // namespace
} // namespace morvent

int main(int argc, char** argv)
{
    // Must come before the QApplication is made, which picks its platform from this variable.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so it is destroyed after it and outlasts whatever the
    // application still uses there.
    const morvent::test::ScratchRuntimeDir runtime;
    QApplication app(argc, argv);
    // Needs the application, to which translators are attached, and must come before the tests
    // run, because windows look up their captions while they are being built.
    morvent::g_installed = morvent::InstallLocaleTranslations(stderr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
