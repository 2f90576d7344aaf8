// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/holidayform.h"

#include "platform/clock.h"
#include "platform/keycodes.h"
#include "session/session.h"
#include "ui/addholidayform.h"
#include "ui/controls.h"
#include "ui/delholidayform.h"
#include "ui/dialoglayout.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace morvent {
namespace {

// The most entries appendDay lets a month's list hold. A month has at most 31 days, so a list
// without repeats never needs more.
constexpr std::size_t kMaxEntries = 31;
constexpr QSize kClientSize{275, 105};
// With the national holidays' list below the buttons.
constexpr QSize kNationalClientSize{275, 185};

// Days 1, 15 and 23 become "1 15 23". No days give an empty text, which HolidaySeiri reads as the
// sign that there is nothing to delete.
QString JoinDays(std::span<const std::uint16_t> days)
{
    QString text;
    for (const std::uint16_t day : days) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(day);
    }
    return text;
}

} // namespace

// Builds the controls and the two boxes once; what depends on the date, the session's holidays or
// the settings is filled in by FormShow each time the dialog appears. CustomizeWindowHint drops
// the default title bar buttons, so just those listed here are asked for.
THolidayForm::THolidayForm(MorventSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session), m_runModal([](QDialog& dialog) { ExecBesideHelp(dialog); })
{
    setWindowTitle(tr("假日的設定"));
    setFont(DialogFont(13));

    MonthCaptionLabel = new QLabel(tr("月的選擇"), this);
    HolidaysCaptionLabel = new QLabel(tr("已設定的假日"), this);

    MonthComboBox = new QComboBox(this);
    for (int month = 1; month <= 12; ++month) {
        // Full-width digits, as the month names are written in the dialog.
        QString name;
        // U+FF10 is the full-width zero and the other digits follow it in order, so 12 becomes
        // U+FF11 U+FF12.
        for (const QChar digit : QString::number(month))
            name += QChar(0xFF10 + digit.digitValue());
        MonthComboBox->addItem(tr("%1月", "a month, %1 in full-width digits").arg(name));
    }
    MonthComboBox->setMaxVisibleItems(12);
    MonthComboBox->setToolTip(tr("選擇要設為假日的日期"));

    HolidayText = new QLineEdit(this);
    // The captions name their fields for a screen reader.
    MonthCaptionLabel->setBuddy(MonthComboBox);
    HolidaysCaptionLabel->setBuddy(HolidayText);
    // The field only displays the list. Changes go through m_working, and HolidaySeiri writes the
    // text again.
    HolidayText->setReadOnly(true);
    HolidayText->setMaxLength(1024);
    HolidayText->setToolTip(tr("這個月內被設定的假日"));

    TodayButton = new QPushButton(tr("將今天設為假日"), this);
    AddButton = new QPushButton(tr("追加"), this);
    AddButton->setToolTip(tr("假日的追加"));
    DeleteButton = new QPushButton(tr("刪除"), this);
    DeleteButton->setToolTip(tr("刪除已設好的假日"));
    OKButton = new QPushButton(tr("ＯＫ"), this);
    OKButton->setToolTip(tr("反應設定後關閉"));
    CancelButton = new QPushButton(tr("取消"), this);
    CancelButton->setToolTip(tr("不管設定將關閉"));
    HelpButton = new QPushButton(tr("註解  (&H)"), this);
    HelpButton->setToolTip(tr("顯示註解"));

    // Enter means OK wherever the focus is, so no button takes it over.
    for (QPushButton* button : {TodayButton, AddButton, DeleteButton, OKButton, CancelButton, HelpButton})
        button->setAutoDefault(false);
    OKButton->setDefault(true);

    m_layout.add(MonthCaptionLabel, {24, 0, 52, 13});
    m_layout.add(HolidaysCaptionLabel, {136, 0, 87, 13});
    m_layout.add(MonthComboBox, {8, 16, 90, 21});
    m_layout.add(HolidayText, {104, 16, 161, 21});
    m_layout.add(TodayButton, {8, 40, 129, 25});
    m_layout.add(AddButton, {144, 40, 57, 25});
    m_layout.add(DeleteButton, {208, 40, 57, 25});
    m_layout.add(OKButton, {8, 72, 89, 25});
    m_layout.add(CancelButton, {104, 72, 89, 25});
    m_layout.add(HelpButton, {200, 72, 67, 25});
    // This is the size without the national holidays; ArrangeNationalHolidays picks between the
    // two layouts again at each showing.
    m_layout.apply(*this, kClientSize);

    m_enterKey = new EnterKeyPreview(*this, [this](int key) { FormKeyDown(key); });

    // Made after the key preview, which is only for this dialog's own controls.
    m_addForm = new TAddHolidayForm(session.prompts(), this);
    m_delForm = new TDelHolidayForm(session.prompts(), this);

    // The signal comes only when the index really changes, so code that may set the same month
    // again has to call HolidaySeiri itself.
    connect(MonthComboBox, &QComboBox::currentIndexChanged, this, [this] { MonthComboBoxChange(); });
    connect(TodayButton, &QPushButton::clicked, this, [this] { TodayButtonClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    // F1 here and in the boxes this dialog opens shows the holidays' help.
    for (QWidget* dialog : std::initializer_list<QWidget*>{this, m_addForm, m_delForm})
        connect(new QShortcut(QKeySequence::HelpContents, dialog), &QShortcut::activated, this,
                [this] { HelpButtonClick(); });
}

// The result is cleared first so that an Accepted from an earlier run cannot be taken for this
// one. When this returns true, OKButtonClick has already stored the edits in the session.
bool THolidayForm::Execute()
{
    setResult(Rejected);
    m_runModal(*this);
    return result() == Accepted;
}

void THolidayForm::showEvent(QShowEvent* event)
{
    // A window restored from the taskbar gets a show event too; that must not
    // throw away the edits made so far.
    if (!event->spontaneous()) {
        FormShow();
        CancelButton->setFocus();
    }
    // The base class positions the dialog here, so it runs after FormShow has settled the window's
    // size.
    QDialog::showEvent(event);
}

void THolidayForm::FormShow()
{
    // This comes first because it may create the list box that HolidaySeiri fills further down.
    ArrangeNationalHolidays();
    // All edits go to this copy, and only OKButtonClick writes it back. Taking it anew at each
    // showing also discards what a cancelled run left behind.
    m_working = m_session.holidays;
    const Date today = m_session.clock().now().date;
    MonthComboBox->setCurrentIndex(today.month - 1);
    // Called directly because setCurrentIndex sends no signal when the combo box is already at
    // this month, and the text would then still show the old list. Months count from 1 and indexes
    // from 0, so March is index 2.
    HolidaySeiri(today.month - 1);
    TodayButton->setToolTip(tr("今天是%1月%2日").arg(today.month).arg(today.day));
}

void THolidayForm::MonthComboBoxChange()
{
    HolidaySeiri(MonthComboBox->currentIndex());
}

// month counts from 1. The day goes to the end without a look at order or repeats, so each caller
// runs HolidaySeiri for that month afterwards. When the list is full the day is dropped without a
// message.
void THolidayForm::appendDay(int month, std::uint16_t day)
{
    const auto old = m_working.list(month);
    if (old.size() >= kMaxEntries)
        return;
    std::vector<std::uint16_t> days(old.begin(), old.end());
    days.push_back(day);
    m_working.assign(month, days);
}

void THolidayForm::AddButtonClick()
{
    const int m = MonthComboBox->currentIndex();
    if (m < 0)
        return;
    m_addForm->Month = static_cast<std::uint16_t>(m + 1);
    m_addForm->MonthText->setText(QString::number(m + 1));
    m_runModal(*m_addForm);
    // A Day of 0 means there is nothing to add.
    if (m_addForm->Day > 0)
        appendDay(m + 1, m_addForm->Day);
    HolidaySeiri(m);
}

void THolidayForm::TodayButtonClick()
{
    // The clock is read again here, so a click after midnight adds the new day even if the dialog
    // was opened the day before.
    const Date today = m_session.clock().now().date;
    appendDay(today.month, static_cast<std::uint16_t>(today.day));
    // Today's month need not be the one selected. With May selected on 3 March, the 3 goes into
    // March's list, which is put in order, while the field goes on showing May.
    HolidaySeiri(today.month - 1);
}

void THolidayForm::DeleteButtonClick()
{
    const int m = MonthComboBox->currentIndex();
    const auto listed = m_working.list(m + 1);
    const std::vector<std::uint16_t> days(listed.begin(), listed.end());
    // The button is off for a month without holidays; there is nothing to choose.
    if (m < 0 || days.empty())
        return;
    m_delForm->MonthText->setText(QString::number(m + 1));
    m_delForm->DayComboBox->clear();
    for (const std::uint16_t day : days)
        m_delForm->DayComboBox->addItem(QString::number(day));
    m_delForm->DayComboBox->setCurrentIndex(0);
    // As in Execute, an Accepted left from the last deletion must not count for this run.
    m_delForm->setResult(Rejected);
    m_runModal(*m_delForm);
    if (m_delForm->result() != Accepted)
        return;

    bool ok = false;
    // The day is read back from the text of the chosen entry. Text that is not a number leaves the
    // list as it was.
    const int chosen = m_delForm->DayComboBox->currentText().toInt(&ok);
    if (!ok)
        return;
    std::vector<std::uint16_t> kept = days;
    // With 3, 15 and 23 listed and 15 chosen, 3 and 23 are kept. Removing the last day leaves an
    // empty list, and HolidaySeiri then turns the delete button off.
    std::erase(kept, chosen);
    m_working.assign(m + 1, kept);
    HolidaySeiri(m);
}

void THolidayForm::OKButtonClick()
{
    // The holidays of all months are replaced at once, before done() ends the modal run, so the
    // caller of Execute finds them in place.
    m_session.holidays = m_working;
    done(Accepted);
}

void THolidayForm::CancelButtonClick()
{
    done(Rejected);
}

void THolidayForm::HelpButtonClick()
{
    // Calling an empty std::function throws, so without a help hook the button and F1 do nothing.
    if (m_help)
        m_help(kHelpContext);
}

void THolidayForm::FormKeyDown(int key)
{
    if (key == KeyEnter)
        OKButtonClick();
}

// Does two separate things: it sorts the list of the month at monthIndex and removes repeats, then
// refreshes the display for the month selected in the combo box, which may be another. An index
// outside 0 to 11, such as the -1 of a combo box without a selection, skips the first part.
void THolidayForm::HolidaySeiri(int monthIndex)
{
    if (monthIndex >= 0 && monthIndex < 12) {
        const auto old = m_working.list(monthIndex + 1);
        std::vector<std::uint16_t> days(old.begin(), old.end());
        std::sort(days.begin(), days.end());
        // unique only drops equal neighbours, so the sort has to come first: 23, 1, 23 becomes 1,
        // 23, 23 and then 1, 23.
        days.erase(std::unique(days.begin(), days.end()), days.end());
        m_working.assign(monthIndex + 1, days);
    }
    HolidayText->setText(JoinDays(m_working.list(MonthComboBox->currentIndex() + 1)));
    DeleteButton->setEnabled(!HolidayText->text().isEmpty());
    ShowNationalHolidays(MonthComboBox->currentIndex() + 1);
}

void THolidayForm::ArrangeNationalHolidays()
{
    const bool shown = m_session.settings.NationalHolidays;
    // The caption and the list box are made the first time the setting is found on, and kept from
    // then on. If the setting is turned off later they are only hidden.
    if (shown && !NationalHolidayListBox) {
        NationalHolidaysCaptionLabel = new QLabel(tr("該月的日本國定假日（不能刪除）"), this);
        NationalHolidayListBox = new TListBox(this);
        NationalHolidayListBox->setUniformItemSizes(true);
        NationalHolidayListBox->setToolTip(tr("依照當年法律的國定假日"));
        NationalHolidayListBox->setAccessibleDescription(NationalHolidayListBox->toolTip());
        // A list view takes no name from a buddy.
        NationalHolidayListBox->setAccessibleName(NationalHolidaysCaptionLabel->text());
        // The key preview was made before this list box existed, so the filter is installed here
        // by hand; without it Enter would not mean OK while the list has the focus.
        NationalHolidayListBox->installEventFilter(m_enterKey);
        // Starting from a copy of the finished m_layout keeps the shared controls at the same
        // design places in both layouts.
        m_nationalLayout = m_layout;
        // The zero size lets the caption size itself to its text.
        m_nationalLayout.add(NationalHolidaysCaptionLabel, {8, 104, 0, 0});
        m_nationalLayout.add(NationalHolidayListBox, {8, 120, 259, 57});
    }
    if (NationalHolidayListBox) {
        NationalHolidaysCaptionLabel->setVisible(shown);
        NationalHolidayListBox->setVisible(shown);
    }
    // The two layouts may scale by different factors, so the shared controls are placed again as
    // well, not just the window made taller.
    if (shown)
        m_nationalLayout.apply(*this, kNationalClientSize);
    else
        m_layout.apply(*this, kClientSize);
}

void THolidayForm::ShowNationalHolidays(int month)
{
    // The list box does not exist until the setting has been on at a showing.
    if (!NationalHolidayListBox)
        return;
    // Cleared before the check, so that entries do not pile up from month to month and none remain
    // when the setting is off or no month is selected.
    NationalHolidayListBox->clear();
    if (m_session.settings.NationalHolidays && month >= 1 && month <= 12)
        AddNationalHolidayItems(*NationalHolidayListBox,
                                NationalHolidaysOfMonth(m_session.settings, m_session.clock().now().date.year, month));
}

} // namespace morvent
