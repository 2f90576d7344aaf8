#include "app/startedapplication.h"

#include "app/erroredge.h"
#include "app/session.h"
#include "platform/desktop/desktop.h"
#include "platform/qtprompts.h"
#include "platform/systemclock.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace morvent {

int RunStartedApplication(const StartupOptions& options, Prompts& prompts, SettingsStore& store,
                          const std::filesystem::path& runtimeFolder)
{
    std::unique_ptr<Desktop> desktop;
    if (!RunGuarded(prompts, [&] { desktop = CreateDesktop(); }))
        return 1;
    SystemClock clock;

    // A quit asked for during start-up takes effect once the event loop runs.
    bool quitRequested = false;
    SessionServices services{store,
                             prompts,
                             *desktop,
                             clock,
                             runtimeFolder,
                             [&] {
                                 quitRequested = true;
                                 QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                             },
                             [] { QCoreApplication::processEvents(); },
                             {}};
    MorventSession session(std::move(services));
    session.OnlyDrawMode = options.OnlyDrawMode;
    session.fileArgument = options.FileArgument.value_or(std::string());

    // The unattended run does its whole job here and never shows a window; its exit
    // status says whether the calendar was drawn and applied.
    const bool created = session.FormCreate();
    if (options.OnlyDrawMode)
        return created ? 0 : 1;
    if (quitRequested)
        return 0;

    // Stands in for the settings window until it exists.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Morvent"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Morvent"), &window));
    if (auto* qtPrompts = dynamic_cast<QtPrompts*>(&prompts))
        qtPrompts->setOwner(&window);
    window.show();
    return QApplication::exec();
}

} // namespace morvent
