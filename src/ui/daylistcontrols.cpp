// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/daylistcontrols.h"

#include "calendar/nationalholidays.h"
#include "platform/qtconvert.h"
#include "ui/controls.h"
#include "ui/holidayform.h"
#include "ui/mousebutton.h"
#include "ui/pagebuilder.h"
#include "ui/specialdayform.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace morvent {
namespace {

// The selected line, -1 for none (a list can have a current line that is not selected).
int SelectedLine(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

} // namespace

// The order matters: the lists must exist, and the narrowest holiday width be known, before the
// two Connect calls fill them, and the help hooks need the forms those calls create. Being a child
// of the page, this object is deleted with it.
TDayListControls::TDayListControls(MorventSession& session, const TPageBuilder& build, QWidget& page, QWidget& window)
    : QObject(&page), m_session(session)
{
    SpecialButton = build.Named(new QPushButton(tr("特別日的設定"), &page), "SpecialButton", tr("設定特別日"));
    SpecialDayListBox = build.Named(new TListBox(&page), "SpecialDayListBox", tr("登錄的特別日（按右鈕來設定）"));
    HolidayButton = build.Named(new QPushButton(tr("假日的設定"), &page), "HolidayButton", tr("設定假日"));
    HolidayListBox = build.Named(new TListBox(&page), "HolidayListBox", tr("登錄在這個月的假日（按右鈕來設定）"));
    for (QListWidget* list : {SpecialDayListBox, HolidayListBox}) {
        list->setUniformItemSizes(true);
        list->setMinimumHeight(build.Scaled(57));
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A list view gets its mouse events through its viewport, so a filter on the list itself
        // would not see the presses.
        list->viewport()->installEventFilter(this);
    }
    // Each list is named by the button above it and described by its hint.
    SpecialDayListBox->setAccessibleName(SpecialButton->text());
    HolidayListBox->setAccessibleName(HolidayButton->text());
    for (QListWidget* list : {SpecialDayListBox, HolidayListBox})
        list->setAccessibleDescription(list->toolTip());
    SpecialDayListBox->setMinimumWidth(build.Scaled(129));
    m_holidayListWidth = build.Scaled(73);
    HolidayListBox->setMinimumWidth(m_holidayListWidth);

    ConnectHolidayEditor(window);
    ConnectSpecialDayEditor(window);
    const HelpHook help = [this](int context) { m_session.ShowHelp(context); };
    HolidayForm->setHelpHook(help);
    SpecialdayForm->setHelpHook(help);
}

bool TDayListControls::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on two viewports, so whatever is not the holiday list's is the
    // special-day list's.
    const bool holidays = watched == HolidayListBox->viewport();
    if (event->type() == QEvent::MouseButtonPress) {
        const MouseButton button = ButtonOf(*static_cast<QMouseEvent*>(event));
        if (holidays)
            HolidayListBoxMouseDown(button);
        else
            SpecialDayListBoxMouseDown(button);
        // The right button has opened the editor (on the selected line); the press
        // selects nothing.
        return button == MouseButton::Right;
    }
    // A double click of another button is left to the list.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (holidays)
            HolidayButtonClick();
        else
            SpecialDayListBoxDblClick();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TDayListControls::ConnectHolidayEditor(QWidget& window)
{
    HolidayForm = new THolidayForm(m_session, &window);
    // The session keeps this callback and may still call it after the form is gone; the QPointer
    // is then null and the result false.
    m_session.setHolidayEditor([form = QPointer<THolidayForm>(HolidayForm)] { return form && form->Execute(); });
    connect(HolidayButton, &QPushButton::clicked, this, &TDayListControls::HolidayButtonClick);
    FillHolidayList();
}

void TDayListControls::FillHolidayList()
{
    HolidayListBox->clear();
    // The user's own days and the national holidays in one run by date, the user's
    // day first where both fall on one day.
    std::vector<int> own;
    // A line must begin with its day number: stoi ignores what follows the digits but throws where
    // there are none.
    for (const std::string& line : m_session.HolidayListLines())
        own.push_back(std::stoi(line));
    // The merge below walks both lists once, so both must ascend; the national days are taken in
    // the order the session gives them.
    std::stable_sort(own.begin(), own.end());
    const std::vector<NamedHoliday> national = m_session.NationalHolidayLines();
    auto next = national.begin();
    // National days before the user's day go in first. With own days 3 and 11 and national days 3
    // and 20, the list reads 3, national 3, 11, national 20; the last comes from the loop after
    // this one.
    for (const int day : own) {
        for (; next != national.end() && next->day < day; ++next)
            HolidayListBox->addItem(NewNationalHolidayItem(*next));
        HolidayListBox->addItem(QString::number(day));
    }
    for (; next != national.end(); ++next)
        HolidayListBox->addItem(NewNationalHolidayItem(*next));
    // Worked out anew at each fill, so the minimum also shrinks back when a long line has gone,
    // though not below the base width.
    HolidayListBox->setMinimumWidth(std::max(m_holidayListWidth, WidthForLongestLine(*HolidayListBox)));
}

void TDayListControls::HolidayButtonClick()
{
    // The list is rebuilt only when the session's call returns true; the other three handlers
    // follow the same pattern.
    if (m_session.HolidayButtonClick())
        FillHolidayList();
}

void TDayListControls::HolidayListBoxMouseDown(MouseButton button)
{
    if (m_session.HolidayListBoxMouseDown(button))
        FillHolidayList();
}

void TDayListControls::ConnectSpecialDayEditor(QWidget& window)
{
    SpecialdayForm = new TSpecialdayForm(m_session.specialDays, m_session.prompts(), m_session.clock(), &window);
    // The index travels to the form in Tag, so it must be set before ShowModal. A form already
    // destroyed counts as cancelled.
    m_session.setSpecialDayEditor([form = QPointer<TSpecialdayForm>(SpecialdayForm)](int index) {
        if (!form)
            return int(SpecialdayCancelled);
        form->Tag = index;
        return form->ShowModal();
    });
    // The button shares the double click's handler, so it too acts on the selected line, or passes
    // -1 when there is none.
    connect(SpecialButton, &QPushButton::clicked, this, &TDayListControls::SpecialDayListBoxDblClick);
    FillSpecialDayList();
}

void TDayListControls::FillSpecialDayList()
{
    // Clearing also drops the selection, so after a refill SelectedLine gives -1 until the user
    // picks a line again.
    SpecialDayListBox->clear();
    for (const std::string& line : m_session.SpecialDayListLines())
        SpecialDayListBox->addItem(ToQString(line));
}

void TDayListControls::SpecialDayListBoxDblClick()
{
    if (m_session.SpecialDayListBoxDblClick(SelectedLine(SpecialDayListBox)))
        FillSpecialDayList();
}

void TDayListControls::SpecialDayListBoxMouseDown(MouseButton button)
{
    // The event filter runs before the list handles the press, so this is the line selected
    // earlier, not the one under the pointer.
    if (m_session.SpecialDayListBoxMouseDown(button, SelectedLine(SpecialDayListBox)))
        FillSpecialDayList();
}

} // namespace morvent
