// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace morvent {

// The special-day editor's controls, made and placed at their design sizes; the
// editor connects them to its handlers.
struct TSpecialdayControls {
    Q_DECLARE_TR_FUNCTIONS(TSpecialdayControls)

public:
    // What the name list reports besides its own signals: the focus arriving from
    // another control, a drop-down request and a double click.
    struct NameListHooks {
        std::function<void()> enter;
        std::function<void()> dropDown;
        std::function<void()> doubleClick;
    };

    // Makes every control as a child of dialog, places it and sets the tab order.
    void CreateControls(QDialog& dialog, NameListHooks hooks);

    QLabel* NameCaptionLabel = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* NameChangeButton = nullptr;
    QPushButton* DelButton = nullptr;
    QComboBox* SpecialComboBox = nullptr;
    QFrame* DateFrame = nullptr;
    QLabel* DateCaptionLabel = nullptr;
    QSpinBox* MonthEdit = nullptr;
    QLabel* MonthLabel = nullptr;
    QSpinBox* DayEdit = nullptr;
    QLabel* DayLabel = nullptr;
    QGroupBox* ColorRadioGroup = nullptr;
    std::vector<QRadioButton*> ColorRadioButtons;
    // The radio buttons by their index, for one signal of the checked item.
    QButtonGroup* ColorChoices = nullptr;
    QPushButton* SpecialColorButton = nullptr;
    QLabel* CommentCaptionLabel = nullptr;
    QLineEdit* CommentEdit = nullptr;
    QCheckBox* DialogCheckBox = nullptr;
    QPushButton* DialogTestButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

private:
    void PlaceControls(QDialog& dialog);
};

} // namespace morvent
