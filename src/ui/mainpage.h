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
class QScrollBar;
class QSpinBox;

namespace morvent {

class TClickLabel;
class TFontSamples;
class TPageBuilder;
class TShapedBox;

// The settings window's main page: the layout picker, the style, the position,
// the spacing and the fonts.
class TMainPage : public QWidget {
    Q_OBJECT

public:
    TMainPage(MorventSession& session, const TPageBuilder& build);

    QGroupBox* LineDrawGroupBox;
    TClickLabel* LineDrawTop;
    QFrame* LineDrawLeftPanel;
    TClickLabel* LineDrawLeft;
    QFrame* LineDrawCenterPanel;
    TClickLabel* LineDrawCenter;
    QFrame* LineDrawRightPanel;
    TClickLabel* LineDrawRight;
    TClickLabel* LineDrawBottom;
    // The previews, in the shape of the calendar's monitor.
    TShapedBox* LineDrawShape;
    QComboBox* CalendarStyleComboBox;
    QComboBox* YearDrawStyleComboBox;
    QCheckBox* MondayStartCheckBox;
    QCheckBox* WeekNumbersCheckBox;
    QLabel* PosXLabel;
    QLabel* PosXValueLabel;
    QScrollBar* PosXScrollBar;
    QLabel* PosYLabel;
    QLabel* PosYValueLabel;
    QScrollBar* PosYScrollBar;
    QLabel* CharStepLabel;
    QSpinBox* CharStepSpin;
    QLabel* CharStep2Label;
    QSpinBox* CharStep2Spin;
    QCheckBox* SameFontCheckBox;
    TFontSamples* FontSamples;

    // The controls that take the keyboard focus, in tab order.
    std::vector<QWidget*> tabOrder() const;

    // Puts the session's state into the page's controls.
    void ShowState();
    void ShowEnabledStates();

    void SameFontCheckBoxClick();
    void CharStepSpinChange();
    void CharStep2SpinChange();
    void PosXScrollBarChange();
    void PosYScrollBarChange();
    void LineDrawClick(int layout);
    void UpdateLayoutPicker(int layout);
    void CalendarStyleComboBoxChange();

protected:
    // The arrow keys move the focus between the layout previews.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // An edit here changed what is enabled on other pages.
    void enabledStatesChanged();

private:
    void CreateLayoutPicker(const TPageBuilder& build);
    void ConnectHandlers();
    void ShowPositions();

    MorventSession& m_session;
    // The layout previews, by layout number.
    std::array<TClickLabel*, 5> m_previews{};
};

} // namespace morvent
