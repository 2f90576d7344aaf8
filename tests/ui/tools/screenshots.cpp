// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the settings window's pages, its dialogs and the holiday and
// special-day editors, for a person to look at. Runs on a private in-memory store and a fake
// desktop, so it touches nothing of the user's. Usage: morvent_ui_screenshots DIR
#include "platform/qtprompts.h"
#include "platform/qttranslations.h"
#include "settings/calendarstore.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/sessionfixture.h"
#include "ui/aboutbox.h"
#include "ui/addholidayform.h"
#include "ui/addspecialdayform.h"
#include "ui/checkform.h"
#include "ui/daylistcontrols.h"
#include "ui/delholidayform.h"
#include "ui/holidayform.h"
#include "ui/mainpage.h"
#include "ui/mainwindow.h"
#include "ui/optionspage.h"
#include "ui/otherpage.h"
#include "ui/specialdayform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace morvent;

namespace {

bool Save(QWidget& widget, const QDir& dir, const QString& name)
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "saved" : "FAILED", qPrintable(path), widget.width(), widget.height());
    return saved;
}

// Saves the modal dialog that the prompts open next, then closes it.
void SaveNextModal(const QDir& dir, const QString& name, bool& ok)
{
    QTimer::singleShot(300, [&dir, name, &ok] {
        QWidget* dialog = QApplication::activeModalWidget();
        ok &= dialog && Save(*dialog, dir, name);
        if (auto* shown = qobject_cast<QDialog*>(dialog))
            shown->reject();
    });
}

// The whole screen around a widget, for what lies outside its window (a list
// dropped down).
bool SaveScreenAround(QWidget& widget, const QDir& dir, const QString& name)
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const QRect around = widget.frameGeometry().adjusted(-10, -10, 10, 120);
    const QPixmap shot = widget.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    // In the language of the locale, as the program starts.
    InstallLocaleTranslations(stderr);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));
    std::printf("platform %s, font %s %gpt\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QApplication::font().family()), QApplication::font().pointSizeF());

    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    test::FakeDesktop desktop;
    test::FixedClock clock(DateTime{{2024, 1, 15}, 9, 30, 0});
    // Two monitors, so that the monitor list has something to offer.
    desktop.rect = {0, 0, 3200, 1080};
    desktop.spans = true;
    desktop.monitorList = {{"HDMI-1", {0, 0, 1280, 1024}, false}, {"DP-1", {1280, 0, 3200, 1080}, true}};
    desktop.set("Wallpaper", "");
    desktop.set("TileWallPaper", "0");
    desktop.set("WallpaperStyle", "0");
    InitialiseSettings(store, prompts);
    WriteSetting(store, "DayDraw", "5");
    // The user's own calendars: a file, a synced folder with a long path, and a GNOME one.
    SaveEventSources(store, {{EventSourceKind::Ics, Rgb(0, 160, 0), true, "/home/mei/行事曆/家人.ics"},
                             {EventSourceKind::Ics, Rgb(255, 128, 0), false,
                              "/home/mei/.local/share/vdirsyncer/calendars/nextcloud/work-calendar"},
                             {EventSourceKind::Eds, Rgb(160, 0, 200), false, "1a2b3c4d5e6f-system-calendar"}});

    MorventSession session({store, prompts, desktop, clock, QDir::tempPath().toStdString(), {}, {}, {}});
    session.FormCreate();
    session.specialDays[0] = {"結婚紀念日", "4/8", "2", "", "買花回家", "1"};
    session.specialDays[1] = {"母親的生日", "12/25", "0", "", "", "0"};
    TMorventForm form(session);
    TDayListControls& lists = *form.OptionsPage->DayLists;
    // One day of the user's own beside the month's national holidays.
    session.holidays.assign(1, std::vector<std::uint16_t>{20});
    lists.FillHolidayList();
    lists.SpecialDayListBox->addItems({QStringLiteral("結婚紀念日"), QStringLiteral("母親的生日")});
    form.show();

    bool ok = true;
    const char* pages[] = {"page0-main", "page1-options", "page2-other"};
    for (int page = 0; page < 3; ++page) {
        form.Notebook->setCurrentIndex(page);
        ok &= Save(form, dir, QString::fromLatin1(pages[page]));
    }
    // The main page with the three part samples over the font button.
    form.Notebook->setCurrentIndex(0);
    form.MainPage->SameFontCheckBox->click();
    ok &= Save(form, dir, QStringLiteral("page0-partfonts"));

    TCheckForm okForm(&form);
    okForm.MessageLabel->setText(TranslatedMessage("將星期變小表示時請使用True Type字形"));
    okForm.Tag = 0;
    okForm.show();
    ok &= Save(okForm, dir, QStringLiteral("check-ok"));
    okForm.hide();

    TCheckForm yesNo(&form);
    yesNo.MessageLabel->setText(TranslatedMessage("Morvent好像沒有登錄在Startup上，要登錄嗎？"));
    yesNo.Tag = 1;
    yesNo.show();
    ok &= Save(yesNo, dir, QStringLiteral("check-yesno"));
    yesNo.hide();

    TAboutBox about(&form);
    about.show();
    ok &= Save(about, dir, QStringLiteral("about"));
    about.hide();

    lists.HolidayForm->show();
    ok &= Save(*lists.HolidayForm, dir, QStringLiteral("holiday"));
    lists.HolidayForm->hide();

    TAddHolidayForm addHoliday(prompts, &form);
    addHoliday.MonthText->setText(QStringLiteral("12"));
    addHoliday.show();
    ok &= Save(addHoliday, dir, QStringLiteral("holiday-add"));
    addHoliday.hide();

    TDelHolidayForm delHoliday(prompts, &form);
    delHoliday.MonthText->setText(QStringLiteral("12"));
    delHoliday.DayComboBox->addItems({QStringLiteral("23"), QStringLiteral("25")});
    delHoliday.show();
    ok &= Save(delHoliday, dir, QStringLiteral("holiday-delete"));
    delHoliday.hide();

    for (int i = 2; i < 30; ++i)
        session.specialDays[std::size_t(i)] = {
            "紀念日" + std::to_string(i), "1/" + std::to_string(i), "0", "", "", "0"};
    lists.SpecialdayForm->setModalHook([&](TSpecialdayForm& dialog) {
        dialog.show();
        ok &= Save(dialog, dir, QStringLiteral("specialday"));
        dialog.SpecialComboBox->showPopup();
        ok &= SaveScreenAround(dialog, dir, QStringLiteral("specialday-dropdown"));
        dialog.SpecialComboBox->hidePopup();
        dialog.hide();
    });
    lists.SpecialdayForm->Tag = 0;
    lists.SpecialdayForm->ShowModal();

    TAddSpecialdayForm addSpecialday(&form);
    addSpecialday.setWindowTitle(QStringLiteral("特別日的新追加"));
    addSpecialday.show();
    ok &= Save(addSpecialday, dir, QStringLiteral("specialday-add"));
    addSpecialday.hide();

    // The GNOME calendars to choose from, as the registry lists them.
    SaveNextModal(dir, QStringLiteral("eds-calendars"), ok);
    PickEdsCalendar(
        &form,
        {{"birthdays", "Birthdays & Anniversaries"}, {"1a2b3c4d5e6f-family", "家人"}, {"system-calendar", "Personal"}});

    // Qt's own dialogs as the program opens them.
    QtPrompts qtPrompts;
    qtPrompts.setOwner(&form);
    SaveNextModal(dir, QStringLiteral("messagebox"), ok);
    // As the holiday editor asks it.
    MessageRequest confirm{QCoreApplication::translate("morvent::TDelHolidayForm", "假日的刪除的確認").toStdString(),
                           QCoreApplication::translate("morvent::TDelHolidayForm", "%1月%2日的假日設定刪除\n好嗎？")
                               .arg(12)
                               .arg(25)
                               .toStdString(),
                           MessageIcon::None, MessageButtons::OkCancel};
    confirm.defaultAnswer = Answer::Cancel;
    qtPrompts.showMessage(confirm);
    SaveNextModal(dir, QStringLiteral("messagebox-yesno"), ok);
    qtPrompts.showMessage(
        {"確認", "Morvent好像沒有登錄在Startup上，要登錄嗎？", MessageIcon::Question, MessageButtons::YesNo});
    SaveNextModal(dir, QStringLiteral("fontdialog"), ok);
    qtPrompts.pickFont(session.settings.Font);
    SaveNextModal(dir, QStringLiteral("colordialog"), ok);
    qtPrompts.pickColor(session.settings.SundayColor);
    return ok ? 0 : 1;
}
