// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the help window for a look by eye: a topic, the contents
// and the contents filtered by a search word. Run by scripts/help-screenshots.sh.
#include "ui/helpviewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QThread>

#include <cstdio>

namespace {

bool Save(QWidget& window, const QString& path)
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    morvent::HelpViewer help;
    bool ok = true;
    help.showContext(11);
    ok = Save(help, folder + QStringLiteral("/help-topic-11.png")) && ok;
    help.showContext(morvent::kCalendarSourcesHelp);
    ok = Save(help, folder + QStringLiteral("/help-topic-18.png")) && ok;
    help.showContents();
    ok = Save(help, folder + QStringLiteral("/help-contents.png")) && ok;
    help.searchBox()->setText(QStringLiteral("假日"));
    ok = Save(help, folder + QStringLiteral("/help-contents-search.png")) && ok;
    help.quit();
    return ok ? 0 : 1;
}
