#pragma once

#include "session/session.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;

namespace morvent {

class TClickLabel;
class THolidayForm;
class TSpecialdayForm;
class TRadioGroup;

// The settings window. It shows the session's state in its controls and hands
// every edit to the session; the controls are public so that the editors of
// holidays, special days and shortcuts can connect theirs.
class TMorventForm : public QWidget {
    Q_OBJECT

public:
    explicit TMorventForm(MorventSession& session, QWidget* parent = nullptr);

    MorventSession& session() { return m_session; }

    // Switches the tooltips of the window off (during a drawing) and on again.
    void setHintsEnabled(bool on);
    bool hintsEnabled() const { return m_hintsEnabled; }

    // Puts the whole state of the session into the controls.
    void ShowState();

    QTabWidget* TabbedNotebook1;

    // Main page: layout picker, style, position, spacing and fonts.
    QGroupBox* LineDrawGroupBox;
    TClickLabel* LineDrawTop;
    QFrame* LineDrawLeftPanel;
    TClickLabel* LineDrawLeft;
    QFrame* LineDrawCenterPanel;
    TClickLabel* LineDrawCenter;
    QFrame* LineDrawRightPanel;
    TClickLabel* LineDrawRight;
    TClickLabel* LineDrawBottom;
    QComboBox* CalendarStyleComboBox;
    QComboBox* YearDrawStyleComboBox;
    QCheckBox* MondayStartCheckBox;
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
    TClickLabel* FontTestPanel;
    QPushButton* FontButton;
    TClickLabel* FontYearMonthPanel;
    TClickLabel* FontDayPanel;
    TClickLabel* FontDayofWeekPanel;

    // Options page: colours, label formats, marks, special days and holidays.
    QGroupBox* DayColorGroupBox;
    QPushButton* SundayColorButton;
    QPushButton* WeekdayColorButton;
    QPushButton* SaturdayColorButton;
    QPushButton* HolidayColorButton;
    QPushButton* TodayColorButton;
    QPushButton* YearMonthColorButton;
    QPushButton* ShadowColorButton;
    QPushButton* DayboxColorButton;
    QFrame* Bevel1;
    QPushButton* LightDefaultColorButton;
    QPushButton* DarkDefaultColorButton;
    QGroupBox* DrawOptionGroupBox;
    QComboBox* YearDrawGroupBox;
    QComboBox* MonthDrawGroupBox;
    QComboBox* DayDrawGroupBox;
    QComboBox* TodayDrawMethodComboBox;
    QCheckBox* ShadowCheckBox;
    QCheckBox* DayCheckBox;
    QCheckBox* DayBoxCheckBox;
    QLabel* LeanLabel;
    QSpinBox* LeanSpinEdit;
    QPushButton* SpecialButton;
    QListWidget* SpecialDayListBox;
    QPushButton* HolidayButton;
    QListWidget* HolidayListBox;

    // Other page: tiling, shortcuts, equinox days, about.
    TRadioGroup* TilePatternGroupBox;
    QGroupBox* ShorcutGroupBox;
    QPushButton* StartUpButton;
    QPushButton* DesktopButton;
    QCheckBox* EquinoxCheckBox;
    QPushButton* AboutButton;

    // Below the notebook.
    QPushButton* DrawButton;
    QPushButton* DefaultReturnButton;
    QPushButton* HelpButton;
    QPushButton* QuitButton;

    // Handlers.
    void ApplyColors(bool store);
    void SundayColorButtonClick();
    void WeekdayColorButtonClick();
    void SaturdayColorButtonClick();
    void HolidayColorButtonClick();
    void TodayColorButtonClick();
    void YearMonthColorButtonClick();
    void ShadowColorButtonClick();
    void DayboxColorButtonClick();
    void LightDefaultColorButtonClick();
    void DarkDefaultColorButtonClick();
    void FontButtonClick();
    void FontPanelClick(TClickLabel* sender);
    void SameFontCheckBoxClick();
    void ShadowCheckBoxClick();
    void DayBoxCheckBoxClick();
    void DayCheckBoxClick();
    void EquinoxCheckBoxClick();
    void CharStepSpinChange();
    void CharStep2SpinChange();
    void PosXScrollBarChange();
    void PosYScrollBarChange();
    void YearDrawGroupBoxClick();
    void MonthDrawGroupBoxClick();
    void DayDrawGroupBoxChange();
    void AboutButtonClick();

    void LineDrawTopClick();
    void LineDrawLeftClick();
    void LineDrawRightClick();
    void LineDrawBottomClick();
    void LineDrawCenterClick();
    void UpdateLayoutPicker(int layout);
    void CalendarStyleComboBoxChange();

    void DrawButtonClick();
    void DrawButtonMouseDown(MouseButton button);
    void DefaultReturnButtonClick();
    void DefaultReturnButtonMouseDown(MouseButton button);
    void FormKeyDown(int key);
    void QuitButtonClick();

    // Holidays: the editor and the list of this month's holidays.
    THolidayForm* HolidayForm;
    void FillHolidayList();
    void HolidayButtonClick();
    void HolidayListBoxMouseDown(MouseButton button);

    // The window's life: first showing, page changes, help, closing.
    void FormShow();
    void TabbedNotebook1Change(int leavingPage);
    void HelpButtonClick();
    void HelpButtonMouseDown(MouseButton button);
    void StartUpButtonClick();
    void DesktopButtonClick();

    // Special days: the editor and the list of the registered special days.
    TSpecialdayForm* SpecialdayForm;
    void FillSpecialDayList();
    void SpecialDayListBoxDblClick();
    void SpecialDayListBoxMouseDown(MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* CreateMainPage();
    QWidget* CreateOptionsPage();
    QWidget* CreateOtherPage();
    void CreateButtonRow();
    void ConnectHandlers();
    void ConnectHolidayEditor();
    void ConnectSpecialDayEditor();
    void ConnectLifecycle();
    void SetTabOrder();
    void ColorButtonClick(ColorSetting which);
    void LineDrawClick(int layout);
    void ShowFonts();
    void ShowEnabledStates();
    void ShowPositions();
    // A design size in pixels, grown with the font where the font is larger.
    int Scaled(int pixels) const;

    MorventSession& m_session;
    double m_scale = 1.0;
    bool m_hintsEnabled = true;
    bool m_shown = false;
};

} // namespace morvent
