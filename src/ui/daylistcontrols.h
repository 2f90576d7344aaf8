// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QObject>

class QListWidget;
class QPushButton;
class QWidget;

namespace morvent {

class THolidayForm;
class TPageBuilder;
class TSpecialdayForm;

// The lists of the registered special days and of this month's holidays on the
// options page, their buttons, and the editors they open.
class TDayListControls : public QObject {
    Q_OBJECT

public:
    // page: where the buttons and lists live; window: the settings window, over
    // which the editors open.
    TDayListControls(MorventSession& session, const TPageBuilder& build, QWidget& page, QWidget& window);

    QPushButton* SpecialButton;
    QListWidget* SpecialDayListBox;
    QPushButton* HolidayButton;
    QListWidget* HolidayListBox;

    THolidayForm* HolidayForm;
    void FillHolidayList();
    void HolidayButtonClick();
    void HolidayListBoxMouseDown(MouseButton button);

    TSpecialdayForm* SpecialdayForm;
    void FillSpecialDayList();
    void SpecialDayListBoxDblClick();
    void SpecialDayListBoxMouseDown(MouseButton button);

protected:
    // Presses on the lists open the editors.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectHolidayEditor(QWidget& window);
    void ConnectSpecialDayEditor(QWidget& window);

    MorventSession& m_session;
    // The holiday list's narrowest width; it grows with its longest line.
    int m_holidayListWidth = 0;
};

} // namespace morvent
