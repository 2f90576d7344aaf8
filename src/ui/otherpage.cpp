// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/otherpage.h"

#include "settings/settingstable.h"
#include "settings/store.h"
#include "shortcuts/refreshtimer.h"
#include "ui/aboutbox.h"
#include "ui/controls.h"
#include "ui/controlsetters.h"
#include "ui/pagebuilder.h"

#include "desktop/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvent {
namespace {

QStringList TilePatternItems()
{
    return {TOtherPage::tr("正常樣"), TOtherPage::tr("橫向交互連接"), TOtherPage::tr("縱向交互連接")};
}

} // namespace

TOtherPage::TOtherPage(MorventSession& session, const TPageBuilder& build) : m_session(session)
{
    TilePatternGroupBox = build.Named(new TRadioGroup(tr("壁紙貼瓷磚樣格式"), TilePatternItems(), this),
                                      "TilePatternGroupBox", tr("將小壁紙顯示呈貼瓷磚樣時能發揮效果"));
    TilePatternGroupBox->setItemIndex(0);
    TilePatternGroupBox->setMinimumSize(build.Scaled(143), build.Scaled(105));

    ShortcutGroupBox = build.Named(new QGroupBox(tr("捷徑"), this), "ShortcutGroupBox");
    ShortcutGroupBox->setMinimumSize(build.Scaled(145), build.Scaled(105));
    StartUpButton = build.Named(new QPushButton(tr("Startup"), ShortcutGroupBox), "StartUpButton",
                                tr("加上 -OnlyDraw附加項，自動登錄到Startup上"));
    DesktopButton = build.Named(new QPushButton(tr("桌面"), ShortcutGroupBox), "DesktopButton", tr("在桌面上作捷徑"));
    auto* shortcuts = new QVBoxLayout(ShortcutGroupBox);
    shortcuts->setContentsMargins(build.Scaled(16), build.Scaled(8), build.Scaled(16), build.Scaled(8));
    shortcuts->addWidget(StartUpButton);
    shortcuts->addStretch();
    shortcuts->addWidget(DesktopButton);
    for (QPushButton* button : {StartUpButton, DesktopButton})
        button->setMinimumSize(build.Scaled(113), build.Scaled(25));

    EquinoxCheckBox = build.Named(new QCheckBox(tr("不進行春分，秋分的自動計算"), this), "EquinoxCheckBox",
                                  tr("打鉤後就不會自動計算春分．秋分"));
    NationalHolidaysCheckBox = build.Named(new QCheckBox(tr("顯示日本的國定假日"), this), "NationalHolidaysCheckBox",
                                           tr("打鉤後依照當年的法律將日本的國定假日（含補假）畫成假日顏色"));
    RefreshCheckBox = build.Named(new QCheckBox(tr("每天午夜更新"), this), "RefreshCheckBox",
                                  RefreshTimer::ManagerRunning()
                                      ? tr("登錄到Startup後，月曆會在登入時、過了午夜後及從休眠恢復後重新描繪")
                                      : tr("登錄到Startup後，月曆會在登入時重新描繪。沒有執行中的systemd使用者管理程式"
                                           "，所以過了午夜後及從休眠恢復後不會重新描繪"));
    AboutButton = build.Named(new QPushButton(tr("版本訊息      (&A)"), this), "AboutButton",
                              tr("顯示有關此軟體的概要"));
    AboutButton->setMinimumSize(build.Scaled(145), build.Scaled(33));
    MonitorComboBox = build.Named(new QComboBox(this), "MonitorComboBox", tr("選擇在哪一個螢幕上描畫月曆"));
    MonitorLabel = build.Named(new QLabel(tr("描畫月曆的螢幕(&S)"), this), "MonitorLabel");
    MonitorLabel->setBuddy(MonitorComboBox);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(build.Scaled(8), build.Scaled(8), build.Scaled(8), build.Scaled(8));
    grid->setHorizontalSpacing(build.Scaled(16));
    grid->setVerticalSpacing(build.Scaled(16));
    grid->addWidget(TilePatternGroupBox, 0, 0);
    grid->addWidget(ShortcutGroupBox, 0, 1);
    // The check boxes one under the other, their boxes in line.
    auto* checkBoxes = new QVBoxLayout;
    checkBoxes->setSpacing(build.Scaled(4));
    checkBoxes->addWidget(EquinoxCheckBox);
    checkBoxes->addWidget(NationalHolidaysCheckBox);
    checkBoxes->addWidget(RefreshCheckBox);
    grid->addLayout(checkBoxes, 1, 0, 1, 2, Qt::AlignHCenter);
    auto* monitor = new QHBoxLayout;
    monitor->setSpacing(build.Scaled(8));
    monitor->addWidget(MonitorLabel);
    monitor->addWidget(MonitorComboBox, 1);
    grid->addLayout(monitor, 2, 0, 1, 2);
    grid->addWidget(AboutButton, 3, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    ConnectHandlers();
}

void TOtherPage::ConnectHandlers()
{
    connect(TilePatternGroupBox, &TRadioGroup::itemChosen, this,
            [this](int item) { m_session.settings.TilePattern = item; });
    connect(EquinoxCheckBox, &QCheckBox::toggled, this, &TOtherPage::EquinoxCheckBoxClick);
    connect(NationalHolidaysCheckBox, &QCheckBox::toggled, this, &TOtherPage::NationalHolidaysCheckBoxClick);
    connect(RefreshCheckBox, &QCheckBox::clicked, this, [this](bool on) { m_session.shortcuts.RefreshDailyClick(on); });
    connect(AboutButton, &QPushButton::clicked, this, &TOtherPage::AboutButtonClick);
    // Only the user's choice: filling the list says nothing.
    connect(MonitorComboBox, &QComboBox::activated, this, &TOtherPage::MonitorComboBoxChange);
    connect(StartUpButton, &QPushButton::clicked, this, [this] { m_session.shortcuts.StartUpButtonClick(); });
    connect(DesktopButton, &QPushButton::clicked, this, [this] { m_session.shortcuts.DesktopButtonClick(); });
}

std::vector<QWidget*> TOtherPage::tabOrder() const
{
    std::vector<QWidget*> order;
    // The patterns, then the seven controls after them.
    order.reserve(std::size_t(TilePatternGroupBox->count()) + 7);
    for (int item = 0; item < TilePatternGroupBox->count(); ++item)
        order.push_back(TilePatternGroupBox->item(item));
    order.insert(order.end(), {StartUpButton, DesktopButton, EquinoxCheckBox, NationalHolidaysCheckBox, RefreshCheckBox,
                               MonitorComboBox, AboutButton});
    return order;
}

void TOtherPage::ShowState()
{
    SetChecked(EquinoxCheckBox, m_session.settings.AutoCalcEquinox);
    SetChecked(NationalHolidaysCheckBox, m_session.settings.NationalHolidays);
    SetChecked(RefreshCheckBox, ReadSettingFlag(m_session.store(), SettingKey::RefreshDaily));
    if (TilePatternGroupBox->itemIndex() != m_session.settings.TilePattern)
        TilePatternGroupBox->setItemIndex(m_session.settings.TilePattern);
    FillMonitorList();
}

void TOtherPage::FillMonitorList()
{
    const QString stored = QString::fromStdString(m_session.CalendarMonitor());
    const auto monitors = m_session.desktop().monitors();
    QSignalBlocker quiet(MonitorComboBox);
    MonitorComboBox->clear();
    const Monitor* primary = ChosenMonitor(monitors, "");
    QString primaryText = tr("主螢幕");
    if (primary)
        primaryText += tr("（%1×%2）").arg(primary->rect.width()).arg(primary->rect.height());
    MonitorComboBox->addItem(primaryText, QString());
    bool found = stored.isEmpty();
    for (const Monitor& monitor : monitors) {
        const QString name = QString::fromStdString(monitor.name);
        QString text = tr("%1（%2×%3）")
                           .arg(name.isEmpty() ? tr("螢幕") : name)
                           .arg(monitor.rect.width())
                           .arg(monitor.rect.height());
        if (monitor.primary)
            text += tr("・主螢幕");
        if (!name.isEmpty())
            MonitorComboBox->addItem(text, name);
        found = found || name == stored;
    }
    // A monitor that is not connected now keeps its place in the settings: the
    // calendar goes back to it when it is. Until then the primary stands in.
    if (!found)
        MonitorComboBox->addItem(tr("%1（未連接，現在畫在主螢幕上）").arg(stored), stored);
    MonitorComboBox->setCurrentIndex(std::max(MonitorComboBox->findData(stored), 0));
    MonitorComboBox->setEnabled(MonitorComboBox->count() > 2 || !found);
    MonitorLabel->setEnabled(MonitorComboBox->isEnabled());
}

void TOtherPage::MonitorComboBoxChange(int item)
{
    if (m_session.CalendarMonitorChange(MonitorComboBox->itemData(item).toString().toStdString()))
        emit monitorChanged();
    FillMonitorList();
}

void TOtherPage::EquinoxCheckBoxClick()
{
    m_session.EquinoxCheckBoxClick(EquinoxCheckBox->isChecked());
}

void TOtherPage::NationalHolidaysCheckBoxClick()
{
    const bool before = m_session.settings.NationalHolidays;
    m_session.NationalHolidaysCheckBoxClick(NationalHolidaysCheckBox->isChecked());
    if (m_session.settings.NationalHolidays != before)
        emit nationalHolidaysChanged();
}

void TOtherPage::AboutButtonClick()
{
    TAboutBox box(window());
    box.exec();
}

} // namespace morvent
