#include "app/startedapplication.h"

#include "app/erroredge.h"
#include "platform/qtprompts.h"
#include "settings/catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace morvent {

int RunStartedApplication(const StartupOptions& options, Prompts& prompts, SettingsStore& store)
{
    RunGuarded(prompts, [&] { InitialiseSettings(store, prompts); });
    if (options.OnlyDrawMode)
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
