// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace morvent {

class TDayListControls;
class TPageBuilder;

// The settings window's options page: colours, label formats, marks, and the
// lists of special days and holidays.
class TOptionsPage : public QWidget {
    Q_OBJECT

public:
    // window: the settings window, over which the editors of the lists open.
    TOptionsPage(MorventSession& session, const TPageBuilder& build, QWidget& window);

    QGroupBox* DayColorGroupBox;
    // The colour buttons, in the order of ColorSetting.
    std::array<QPushButton*, 8> ColorButtons{};
    QPushButton* ColorButton(ColorSetting which) const { return ColorButtons[std::size_t(which)]; }
    QFrame* DefaultColorsFrame;
    QPushButton* LightDefaultColorButton;
    QPushButton* DarkDefaultColorButton;
    QGroupBox* DrawOptionGroupBox;
    QComboBox* YearDrawComboBox;
    QComboBox* MonthDrawComboBox;
    QComboBox* DayDrawComboBox;
    QComboBox* TodayDrawMethodComboBox;
    QCheckBox* ShadowCheckBox;
    QCheckBox* DayCheckBox;
    QCheckBox* DayBoxCheckBox;
    QLabel* LeanLabel;
    QSpinBox* LeanSpinEdit;
    TDayListControls* DayLists;

    // The controls that take the keyboard focus, in tab order.
    std::vector<QWidget*> tabOrder() const;

    // Puts the session's state into the page's controls.
    void ShowState();
    void ShowEnabledStates();

    // Shows the session's colours on the buttons and, when store is true, writes them.
    void ApplyColors(bool store);
    void ColorButtonClick(ColorSetting which);
    void LightDefaultColorButtonClick();
    void DarkDefaultColorButtonClick();
    void ShadowCheckBoxClick();
    void DayBoxCheckBoxClick();
    void DayCheckBoxClick();
    void YearDrawGroupBoxClick();
    void MonthDrawGroupBoxClick();
    void DayDrawGroupBoxChange();

private:
    void CreateColorButtons(const TPageBuilder& build);
    void CreateDrawOptions(const TPageBuilder& build);
    void ConnectHandlers();

    MorventSession& m_session;
};

} // namespace morvent
