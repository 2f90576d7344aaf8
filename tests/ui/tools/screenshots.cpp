// Saves pictures of the settings window's pages, the confirmation dialog and the
// about box, for a person to look at. Runs on a private in-memory store and a fake
// desktop, so it touches nothing of the user's. Usage: morvent_ui_screenshots DIR
#include "app/session.h"
#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/fakedesktop.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "ui/aboutbox.h"
#include "ui/checkform.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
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
    TMorventForm form(session);
    form.HolidayListBox->addItems({QStringLiteral("1"), QStringLiteral("15")});
    form.SpecialDayListBox->addItems({QStringLiteral("結婚紀念日"), QStringLiteral("母親的生日")});
    form.show();

    bool ok = true;
    const char* pages[] = {"page0-main", "page1-options", "page2-other"};
    for (int page = 0; page < 3; ++page) {
        form.TabbedNotebook1->setCurrentIndex(page);
        ok &= Save(form, dir, QString::fromLatin1(pages[page]));
    }
    // The main page with the three part samples over the font button.
    form.TabbedNotebook1->setCurrentIndex(0);
    form.SameFontCheckBox->click();
    ok &= Save(form, dir, QStringLiteral("page0-partfonts"));

    TCheckForm okForm(&form);
    okForm.Label1->setText(QStringLiteral("將星期變小表示時請使用True Type字形"));
    okForm.Tag = 0;
    okForm.show();
    ok &= Save(okForm, dir, QStringLiteral("check-ok"));
    okForm.hide();

    TCheckForm yesNo(&form);
    yesNo.Label1->setText(QStringLiteral("Morvent好像沒有登錄在Startup上，要登錄嗎？"));
    yesNo.Tag = 1;
    yesNo.show();
    ok &= Save(yesNo, dir, QStringLiteral("check-yesno"));
    yesNo.hide();

    TAboutBox about(&form);
    about.show();
    ok &= Save(about, dir, QStringLiteral("about"));
    about.hide();
    return ok ? 0 : 1;
}
