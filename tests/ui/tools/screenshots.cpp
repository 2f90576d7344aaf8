// Saves pictures of the settings window's pages, its dialogs and the holiday and
// special-day editors, for a person to look at. Runs on a private in-memory store and a fake
// desktop, so it touches nothing of the user's. Usage: morvent_ui_screenshots DIR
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));
    std::printf("platform %s, font %s %gpt\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QApplication::font().family()), QApplication::font().pointSizeF());

    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    test::FakeDesktop desktop;
    test::FixedClock clock(DateTime{{2024, 1, 15}, 9, 30, 0});
    desktop.rect = {0, 0, 1280, 1024};
    desktop.set("Wallpaper", "");
    desktop.set("TileWallPaper", "0");
    desktop.set("WallpaperStyle", "0");
    InitialiseSettings(store, prompts);
    WriteSetting(store, "DayDraw", "5");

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
    okForm.MessageLabel->setText(QStringLiteral("將星期變小表示時請使用True Type字形"));
    okForm.Tag = 0;
    okForm.show();
    ok &= Save(okForm, dir, QStringLiteral("check-ok"));
    okForm.hide();

    TCheckForm yesNo(&form);
    yesNo.MessageLabel->setText(QStringLiteral("Morvent好像沒有登錄在Startup上，要登錄嗎？"));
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

    lists.SpecialdayForm->setModalHook([&](TSpecialdayForm& dialog) {
        dialog.show();
        ok &= Save(dialog, dir, QStringLiteral("specialday"));
        dialog.hide();
    });
    lists.SpecialdayForm->Tag = 0;
    lists.SpecialdayForm->ShowModal();

    TAddSpecialdayForm addSpecialday(&form);
    addSpecialday.setWindowTitle(QStringLiteral("特別日的新追加"));
    addSpecialday.show();
    ok &= Save(addSpecialday, dir, QStringLiteral("specialday-add"));
    addSpecialday.hide();
    return ok ? 0 : 1;
}
