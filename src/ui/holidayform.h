// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/holidays.h"
#include "ui/dialoglayout.h"
#include "ui/helpviewer.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvent {

class MorventSession;
class TAddHolidayForm;
class TDelHolidayForm;

// Runs a dialog modally and returns once it has closed. The default is
// QDialog::exec; tests put in one that acts on the shown dialog, so none blocks.
using ModalRunner = std::function<void(QDialog&)>;

// The holiday editor: one month's holidays at a time, edited in a working copy of
// the whole table that OK hands to the session.
class THolidayForm : public QDialog {
    Q_OBJECT

public:
    explicit THolidayForm(MorventSession& session, QWidget* parent = nullptr);

    QLabel* MonthCaptionLabel;
    QLabel* HolidaysCaptionLabel;
    QComboBox* MonthComboBox;
    QLineEdit* HolidayText;
    QPushButton* TodayButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    // The chosen month's national holidays of this year, below the rest while the
    // settings draw them; they are the law's, shown and not edited. Made at the
    // first showing that needs them, until then null.
    QLabel* NationalHolidaysCaptionLabel = nullptr;
    QListWidget* NationalHolidayListBox = nullptr;

    TAddHolidayForm& AddHolidayForm() { return *m_addForm; }
    TDelHolidayForm& DelHolidayForm() { return *m_delForm; }
    const THolidayTable& workingTable() const { return m_working; }

    // Used to show this dialog and the two it opens.
    void setModalRunner(ModalRunner runner) { m_runModal = std::move(runner); }
    void setHelpHook(HelpHook hook) { m_help = std::move(hook); }

    // Shows the dialog modally, its result cancelled until OK; true when the user
    // confirmed, the session's table having then been replaced.
    bool Execute();

    void FormShow();
    void MonthComboBoxChange();
    void AddButtonClick();
    void TodayButtonClick();
    void DeleteButtonClick();
    void OKButtonClick();
    void CancelButtonClick();
    void HelpButtonClick();
    void FormKeyDown(int key);
    // Tidies month monthIndex + 1 of the working table (no repeats, no gaps,
    // ascending) and shows the selected month.
    void HolidaySeiri(int monthIndex);

    static constexpr int kHelpContext = 16;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void appendDay(int month, std::uint16_t day);
    // Shows or leaves out the national holidays, the dialog sized to match.
    void ArrangeNationalHolidays();
    void ShowNationalHolidays(int month);

    MorventSession& m_session;
    DesignLayout m_layout;
    DesignLayout m_nationalLayout;
    EnterKeyPreview* m_enterKey;
    THolidayTable m_working;
    TAddHolidayForm* m_addForm;
    TDelHolidayForm* m_delForm;
    ModalRunner m_runModal;
    HelpHook m_help;
};

} // namespace morvent
