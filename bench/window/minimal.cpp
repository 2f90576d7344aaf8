// SPDX-License-Identifier: GPL-3.0-or-later
// The least a settings window of three pages costs to start: one QTabWidget
// with ordinary controls, shown, nothing read or drawn.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

QWidget* Page(int n)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 4; ++i) {
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        form->addRow(QStringLiteral("Choice %1.%2").arg(n).arg(i), combo);
        auto* spin = new QSpinBox;
        spin->setRange(0, 4000);
        form->addRow(QStringLiteral("Number %1.%2").arg(n).arg(i), spin);
        form->addRow(QStringLiteral("Text %1.%2").arg(n).arg(i), new QLineEdit);
        form->addRow(new QCheckBox(QStringLiteral("Option %1.%2").arg(n).arg(i)));
    }
    form->addRow(new QPushButton(QStringLiteral("Apply")));
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTabWidget tabs;
    for (int n = 1; n <= 3; ++n)
        tabs.addTab(Page(n), QStringLiteral("Page %1").arg(n));
    tabs.show();
    return app.exec();
}
