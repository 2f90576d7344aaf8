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
#include "platform/qtconvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace morvent {
namespace {

// Builds the page for tiling, shortcuts, holidays, the monitor and the calendar sources, along
// with the dialogs that pick a source. The constructor gives the session two pickers, so that a
// click on an add button goes to the session and the session can ask for a file, folder or
// calendar through this page. Edits go to the session first, and the monitor and source lists are
// then rebuilt from what it holds. The rows of the source list run parallel to the session's
// eventSources, so a row number serves as an index into both. The list below is indexed the same
// way: the position of an entry is the value of settings.TilePattern.
QStringList TilePatternItems()
{
    return {TOtherPage::tr("正常樣"), TOtherPage::tr("橫向交互連接"), TOtherPage::tr("縱向交互連接")};
}

// Qt's own file dialog, as for colours: it speaks the program's language
// whatever the desktop's, and a test can answer it.
std::optional<std::string> PickSourceLocation(QWidget* owner, bool folder)
{
    QFileDialog dialog(owner,
                       folder ? TOtherPage::tr("選擇放著 .ics 檔案的資料夾") : TOtherPage::tr("選擇 iCalendar 檔案"),
                       QDir::homePath());
    dialog.setObjectName(QStringLiteral("SourceFileDialog"));
    // Set ahead of the file mode and filters, since this option decides which kind of dialog they
    // apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({TOtherPage::tr("iCalendar 檔案 (*.ics *.ical)"), TOtherPage::tr("所有檔案 (*)")});
    }
    // Cancelling and accepting without a selection both give nullopt. The second test also guards
    // constFirst, which needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // cleanPath drops doubled and trailing slashes, so "/data//cal/" becomes "/data/cal".
    // encodeName then gives the bytes the file system uses, and FillSourceList turns them back
    // with decodeName for display.
    return QFile::encodeName(QDir::cleanPath(dialog.selectedFiles().constFirst())).toStdString();
}

// A new pixmap has undefined contents until it is filled, so the fill must come before the icon is
// made. The size has to be positive, or the icon is empty.
QIcon ColorIcon(Color color, int size)
{
    QPixmap swatch(size, size);
    swatch.fill(ToQColor(color));
    return QIcon(swatch);
}

} // namespace

// Shows the calendars in a modal dialog and returns the uid of the chosen one, not its display
// name, because two calendars may have the same name. Returns nullopt when the user cancels or
// there is nothing to choose.
std::optional<std::string> PickEdsCalendar(QWidget* owner, const std::vector<TEdsCalendarEntry>& calendars)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("EdsCalendarDialog"));
    dialog.setWindowTitle(TOtherPage::tr("加入 GNOME 行事曆"));
    auto* label = new QLabel(TOtherPage::tr("GNOME 行事曆(&G)："), &dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("EdsCalendarList"));
    list->setAccessibleName(TOtherPage::tr("GNOME 行事曆"));
    list->setAccessibleDescription(
        TOtherPage::tr("Evolution Data Server 中開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）"));
    label->setBuddy(list);
    for (const TEdsCalendarEntry& calendar : calendars) {
        const QString uid = QString::fromStdString(calendar.uid);
        // A calendar without a display name is listed by its uid, so that its row is not blank.
        auto* item = new QListWidgetItem(
            calendar.displayName.empty() ? uid : QString::fromStdString(calendar.displayName), list);
        // The uid travels with the row and is read back on acceptance; the tooltip shows it to
        // tell apart calendars of the same name.
        item->setData(Qt::UserRole, uid);
        item->setToolTip(uid);
    }
    // Selects the first calendar, so that OK or Enter works at once. With no calendars this does
    // nothing and the current item stays null.
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a row, by Enter or by a double click on many desktops, accepts the dialog just as
    // OK does.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
    // OK can be pressed on an empty list too, hence the test for a current item before it is read.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString().toStdString();
}

// The page is made without a parent and gets one when it is placed in the window. The controls are
// created and laid out before ConnectHandlers runs, and the pickers are handed over last.
TOtherPage::TOtherPage(MorventSession& session, const TPageBuilder& build) : m_session(session)
{
    TilePatternGroupBox = build.Named(new TRadioGroup(tr("壁紙貼瓷磚樣格式"), TilePatternItems(), this),
                                      "TilePatternGroupBox", tr("將小壁紙顯示呈貼瓷磚樣時能發揮效果"));
    // Chosen before itemChosen is connected, so this starting value does not overwrite
    // settings.TilePattern. ShowState puts in the real one.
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
    // The hint depends on whether the user's systemd manager runs, because without it the redraw
    // happens at login but not after midnight or on waking. The question is asked once, while the
    // page is built, so the hint does not follow a later change.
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

    CreateSourceGroup(build);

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
    // The three check boxes are centred as one block over both columns. Centring them one by one
    // would put their boxes out of line, as the captions differ in length.
    grid->addLayout(checkBoxes, 1, 0, 1, 2, Qt::AlignHCenter);
    auto* monitor = new QHBoxLayout;
    monitor->setSpacing(build.Scaled(8));
    monitor->addWidget(MonitorLabel);
    monitor->addWidget(MonitorComboBox, 1);
    grid->addLayout(monitor, 2, 0, 1, 2);
    grid->addWidget(SourceGroupBox, 3, 0, 1, 2);
    grid->addWidget(AboutButton, 4, 0, 1, 2, Qt::AlignHCenter);
    // Row 5 holds nothing and takes the spare height, which keeps the groups above it at their
    // natural size.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    ConnectHandlers();
    // The lambda calls window() when a picker opens, since during construction the page has no
    // parent and would get itself. It also captures this page, so the session must not call either
    // picker once the page is gone.
    m_session.setSourcePicker([this](bool folder) { return PickSourceLocation(window(), folder); });
    m_session.setEdsCalendarPicker(
        [this](const std::vector<TEdsCalendarEntry>& calendars) { return PickEdsCalendar(window(), calendars); });
}

void TOtherPage::CreateSourceGroup(const TPageBuilder& build)
{
    SourceGroupBox = build.Named(new QGroupBox(tr("我的行事曆"), this), "SourceGroupBox");
    SourceListBox = build.Named(new TListBox(SourceGroupBox), "SourceListBox",
                                tr("畫在月曆上的 iCalendar 檔案及資料夾，有行程的日子用各自的顏色畫出"));
    // The list has no label of its own, so it borrows the group's title as its accessible name and
    // its tooltip as the description. Both must be set before they are copied here.
    SourceListBox->setAccessibleName(SourceGroupBox->title());
    SourceListBox->setAccessibleDescription(SourceListBox->toolTip());
    // A long path keeps its start and its file name.
    SourceListBox->setTextElideMode(Qt::ElideMiddle);
    SourceListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall enough for four lines of text in the builder's font, plus a little for the frame.
    SourceListBox->setMinimumSize(build.Scaled(150), build.fontMetrics().lineSpacing() * 4 + build.Scaled(6));
    AddFileButton = build.Named(new QPushButton(tr("加入檔案(&I)…"), SourceGroupBox), "AddFileButton",
                                tr("選擇一個 iCalendar 檔案（.ics）加入清單"));
    AddFolderButton = build.Named(new QPushButton(tr("加入資料夾(&L)…"), SourceGroupBox), "AddFolderButton",
                                  tr("選擇一個放著 .ics 檔案的資料夾（例如 vdirsyncer 同步的資料夾）加入清單"));
    AddEdsButton = build.Named(
        new QPushButton(tr("加入 GNOME 行事曆(&G)…"), SourceGroupBox), "AddEdsButton",
        tr("從 Evolution Data Server 開啟的行事曆（GNOME 行事曆、Evolution 及線上帳號的行事曆）中選一個加入清單"));
    SourceColorButton = build.Named(new QPushButton(tr("顏色(&C)…"), SourceGroupBox), "SourceColorButton",
                                    tr("選擇畫出所選行事曆的行程日子的顏色"));
    RemoveSourceButton = build.Named(new QPushButton(tr("移除(&V)"), SourceGroupBox), "RemoveSourceButton",
                                     tr("從清單中移除所選的行事曆（檔案本身不會被刪除）"));
    SourceRemindersCheckBox = build.Named(new QCheckBox(tr("提醒今天的行程(&N)"), SourceGroupBox),
                                          "SourceRemindersCheckBox",
                                          tr("打鉤後所選行事曆今天的行程會和特別日一起提醒"));

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(build.Scaled(4));
    for (QPushButton* button : {AddFileButton, AddFolderButton, AddEdsButton, SourceColorButton, RemoveSourceButton}) {
        // Room for the ellipsis and the mnemonic of each language.
        button->setMinimumWidth(button->sizeHint().width() + build.Scaled(8));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* group = new QGridLayout(SourceGroupBox);
    group->setContentsMargins(build.Scaled(8), build.Scaled(8), build.Scaled(8), build.Scaled(8));
    group->setHorizontalSpacing(build.Scaled(8));
    group->setVerticalSpacing(build.Scaled(4));
    group->addWidget(SourceListBox, 0, 0);
    group->addLayout(buttons, 0, 1);
    group->addWidget(SourceRemindersCheckBox, 1, 0, 1, 2);
    // Extra width goes to the list, where it shows more of a path, and not to the buttons.
    group->setColumnStretch(0, 1);
}

// Controls whose handler must run for the user alone use clicked or activated. The equinox and
// holiday boxes use toggled, which also fires when code changes them with signals unblocked.
void TOtherPage::ConnectHandlers()
{
    connect(TilePatternGroupBox, &TRadioGroup::itemChosen, this,
            [this](int item) { m_session.settings.TilePattern = item; });
    connect(EquinoxCheckBox, &QCheckBox::toggled, this, &TOtherPage::EquinoxCheckBoxClick);
    connect(NationalHolidaysCheckBox, &QCheckBox::toggled, this, &TOtherPage::NationalHolidaysCheckBoxClick);
    // Uses clicked because the handler acts on the shortcuts: when ShowState ticks the box from
    // the store, that must not count as a request to change them.
    connect(RefreshCheckBox, &QCheckBox::clicked, this, [this](bool on) { m_session.shortcuts.RefreshDailyClick(on); });
    connect(AboutButton, &QPushButton::clicked, this, &TOtherPage::AboutButtonClick);
    // Only the user's choice: filling the list says nothing.
    connect(MonitorComboBox, &QComboBox::activated, this, &TOtherPage::MonitorComboBoxChange);
    connect(StartUpButton, &QPushButton::clicked, this, [this] { m_session.shortcuts.StartUpButtonClick(); });
    connect(DesktopButton, &QPushButton::clicked, this, [this] { m_session.shortcuts.DesktopButtonClick(); });
    // Moving the selection can change which buttons apply and whether the reminder box is ticked.
    // FillSourceList blocks this signal and calls the slot itself.
    connect(SourceListBox, &QListWidget::currentRowChanged, this, &TOtherPage::ShowSourceStates);
    connect(AddFileButton, &QPushButton::clicked, this, [this] { AddSourceClick(false); });
    connect(AddFolderButton, &QPushButton::clicked, this, [this] { AddSourceClick(true); });
    connect(AddEdsButton, &QPushButton::clicked, this, &TOtherPage::AddEdsButtonClick);
    connect(SourceColorButton, &QPushButton::clicked, this, &TOtherPage::SourceColorButtonClick);
    connect(RemoveSourceButton, &QPushButton::clicked, this, &TOtherPage::RemoveSourceButtonClick);
    // Only the user's click: showing the selected source's state says nothing.
    connect(SourceRemindersCheckBox, &QCheckBox::clicked, this, &TOtherPage::SourceRemindersCheckBoxClick);
    // Delete removes the selected source, as in any list.
    auto* remove = new QShortcut(QKeySequence::Delete, SourceListBox, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &TOtherPage::RemoveSourceButtonClick);
}

// The radio buttons come from the group one by one, so a further pattern is included without a
// change here. With three patterns the reserve is 3 + 14 = 17; a wrong count there costs a
// reallocation and nothing more.
std::vector<QWidget*> TOtherPage::tabOrder() const
{
    std::vector<QWidget*> order;
    // The patterns, then the controls after them.
    order.reserve(std::size_t(TilePatternGroupBox->count()) + 14);
    for (int item = 0; item < TilePatternGroupBox->count(); ++item)
        order.push_back(TilePatternGroupBox->item(item));
    order.insert(order.end(), {StartUpButton, DesktopButton, EquinoxCheckBox, NationalHolidaysCheckBox, RefreshCheckBox,
                               MonitorComboBox, SourceListBox, AddFileButton, AddFolderButton, AddEdsButton,
                               SourceColorButton, RemoveSourceButton, SourceRemindersCheckBox, AboutButton});
    return order;
}

// The daily refresh is read from the store, while the other check boxes and the pattern come from
// the settings in memory. The tile pattern is set just when it differs. The current source row is
// read before the list is cleared, so the selection survives a refresh.
void TOtherPage::ShowState()
{
    SetChecked(EquinoxCheckBox, m_session.settings.AutoCalcEquinox);
    SetChecked(NationalHolidaysCheckBox, m_session.settings.NationalHolidays);
    SetChecked(RefreshCheckBox, ReadSettingFlag(m_session.store(), SettingKey::RefreshDaily));
    if (TilePatternGroupBox->itemIndex() != m_session.settings.TilePattern)
        TilePatternGroupBox->setItemIndex(m_session.settings.TilePattern);
    FillMonitorList();
    FillSourceList(SourceListBox->currentRow());
}

// Rebuilds the box from the monitors connected now and the stored name. If "B" is stored and just
// "A" is connected, the entries are the primary, "A" and "B" marked as not connected, and the last
// is selected.
void TOtherPage::FillMonitorList()
{
    const QString stored = QString::fromStdString(m_session.CalendarMonitor());
    const auto monitors = m_session.desktop().monitors();
    QSignalBlocker quiet(MonitorComboBox);
    MonitorComboBox->clear();
    // May be null, and then the first entry is shown without a size.
    const Monitor* primary = ChosenMonitor(monitors, "");
    QString primaryText = tr("主螢幕");
    if (primary)
        primaryText += tr("（%1×%2）").arg(primary->rect.width()).arg(primary->rect.height());
    MonitorComboBox->addItem(primaryText, QString());
    // No stored name means the primary monitor, which the first entry already stands for, so
    // nothing is missing in that case.
    bool found = stored.isEmpty();
    for (const Monitor& monitor : monitors) {
        const QString name = QString::fromStdString(monitor.name);
        QString text = tr("%1（%2×%3）")
                           .arg(name.isEmpty() ? tr("螢幕") : name)
                           .arg(monitor.rect.width())
                           .arg(monitor.rect.height());
        if (monitor.primary)
            text += tr("・主螢幕");
        // The choice is kept by name. A monitor without one could not be told from the first
        // entry, whose data is empty as well, so it is left out.
        if (!name.isEmpty())
            MonitorComboBox->addItem(text, name);
        found = found || name == stored;
    }
    // A monitor that is not connected now keeps its place in the settings: the
    // calendar goes back to it when it is. Until then the primary stands in.
    if (!found)
        MonitorComboBox->addItem(tr("%1（未連接，現在畫在主螢幕上）").arg(stored), stored);
    // findData gives -1 when nothing matches, and the maximum turns that into the first entry, the
    // primary monitor.
    MonitorComboBox->setCurrentIndex(std::max(MonitorComboBox->findData(stored), 0));
    // One named monitor makes two entries that mean the same screen, so there is a real choice
    // from three entries on. A stored monitor that is not connected also keeps the box usable, so
    // that the user can move away from it.
    MonitorComboBox->setEnabled(MonitorComboBox->count() > 2 || !found);
    MonitorLabel->setEnabled(MonitorComboBox->isEnabled());
}

// The signal is sent when the session reports a change, and the list is refilled in either case.
// That drops the entry for an unconnected monitor once another one has been chosen.
void TOtherPage::MonitorComboBoxChange(int item)
{
    if (m_session.CalendarMonitorChange(MonitorComboBox->itemData(item).toString().toStdString()))
        emit monitorChanged();
    FillMonitorList();
}

// Rebuilds the rows in the order of eventSources and selects the given row, moved into range.
// After the last of three rows is removed, selected is 2 and the clamp to 0..1 gives 1; a row of
// -1 gives 0.
void TOtherPage::FillSourceList(int selected)
{
    QSignalBlocker quiet(SourceListBox);
    SourceListBox->clear();
    // A little smaller than a line of text, so the colour swatch does not make the rows taller: a
    // font height of 17 gives 13.
    const int side = SourceListBox->fontMetrics().height() - 4;
    SourceListBox->setIconSize({side, side});
    for (const TEventSource& source : m_session.eventSources) {
        // The location is a calendar uid for one kind and an encoded path for the other, so just
        // the path is decoded and given native separators.
        const QString location = source.kind == EventSourceKind::Eds
                                     ? tr("GNOME 行事曆 %1").arg(QString::fromStdString(source.location))
                                     : QDir::toNativeSeparators(QFile::decodeName(source.location.c_str()));
        auto* item = new QListWidgetItem(ColorIcon(source.color, side),
                                         source.reminders ? tr("%1（提醒）").arg(location) : location, SourceListBox);
        item->setToolTip(location);
        // Sighted users see the colour as the icon. This gives screen readers the same fact as a
        // #rrggbb value.
        item->setData(Qt::AccessibleDescriptionRole, tr("顏色 %1").arg(ToQColor(source.color).name()));
    }
    // An empty list is skipped because the upper bound would be -1, and std::clamp is undefined
    // when its upper bound is below the lower one.
    if (SourceListBox->count() > 0)
        SourceListBox->setCurrentRow(std::clamp(selected, 0, SourceListBox->count() - 1));
    // The blocker is still in force, so the new selection has not reached this slot through its
    // signal.
    ShowSourceStates();
}

// Adding depends on room for another source, while colour, removal and reminders depend on a
// selected row. The row is checked against the session's vector, since that is what it goes on to
// index; with no selection it is -1.
void TOtherPage::ShowSourceStates()
{
    const int row = SourceListBox->currentRow();
    const bool chosen = row >= 0 && std::size_t(row) < m_session.eventSources.size();
    const bool room = m_session.eventSources.size() < std::size_t(MaxEventSources);
    // A button about to be disabled hands the focus to the list first, so that
    // the keyboard user is not left nowhere.
    for (QWidget* control :
         std::initializer_list<QWidget*>{AddFileButton, AddFolderButton, AddEdsButton, SourceColorButton,
                                         RemoveSourceButton, SourceRemindersCheckBox}) {
        const bool enabled = control == AddFileButton || control == AddFolderButton || control == AddEdsButton ? room
                                                                                                               : chosen;
        if (!enabled && control->hasFocus())
            SourceListBox->setFocus();
        control->setEnabled(enabled);
    }
    // chosen is tested first, so the vector is not indexed without a valid row, and the box is
    // then shown unticked.
    SetChecked(SourceRemindersCheckBox, chosen && m_session.eventSources[std::size_t(row)].reminders);
}

// The session returns the index of the new source, which is selected so that its colour or
// reminders can be set straight away. A negative result means nothing was added, and the list
// stays as it is.
void TOtherPage::AddSourceClick(bool folder)
{
    const int added = m_session.AddEventSourceClick(folder);
    if (added >= 0)
        FillSourceList(added);
}

void TOtherPage::AddEdsButtonClick()
{
    const int added = m_session.AddEdsCalendarClick();
    if (added >= 0)
        FillSourceList(added);
}

// Passes the same row to the refill, so the source that moves up into the gap becomes selected and
// Delete can be pressed again. After the last row is removed, the clamp picks the one before it.
void TOtherPage::RemoveSourceButtonClick()
{
    const int row = SourceListBox->currentRow();
    if (m_session.RemoveEventSourceClick(row))
        FillSourceList(row);
}

// The refill redraws the row's swatch and colour description, and is skipped when the session
// reports no change.
void TOtherPage::SourceColorButtonClick()
{
    const int row = SourceListBox->currentRow();
    if (m_session.EventSourceColorClick(row))
        FillSourceList(row);
}

// Refills whatever the session did, so that the tick and the reminder suffix in the row text match
// its state even if the click was not taken.
void TOtherPage::SourceRemindersCheckBoxClick(bool on)
{
    const int row = SourceListBox->currentRow();
    m_session.EventSourceRemindersClick(row, on);
    FillSourceList(row);
}

// By its caption a tick turns the automatic calculation off, and ShowState ticks the box when
// AutoCalcEquinox is true. On this page, then, true stands for no calculation.
void TOtherPage::EquinoxCheckBoxClick()
{
    m_session.EquinoxCheckBoxClick(EquinoxCheckBox->isChecked());
}

// Compares the setting before and after the call, so the signal goes out for a real change and not
// when toggled fires with a value the session already had.
void TOtherPage::NationalHolidaysCheckBoxClick()
{
    const bool before = m_session.settings.NationalHolidays;
    m_session.NationalHolidaysCheckBoxClick(NationalHolidaysCheckBox->isChecked());
    if (m_session.settings.NationalHolidays != before)
        emit nationalHolidaysChanged();
}

// exec runs its own event loop until the box is closed, so the box can live on the stack.
void TOtherPage::AboutButtonClick()
{
    TAboutBox box(window());
    box.exec();
}

} // namespace morvent
