// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/encodings.h"
#include "calendar/specialdaymodel.h"
#include "session/session.h"
#include "ui/helpviewer.h"
#include "ui/specialdaycontrols.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvent {

class Clock;
class Prompts;
class TAddSpecialdayForm;

// The special-day editor: one special day at a time out of a working copy of the
// settings window's table, handed back only on OK. Tag carries the index of the
// record to select in and a SpecialdayResult out.
class TSpecialdayForm : public QDialog, public TSpecialdayControls {
    Q_OBJECT
public:
    // table: the settings window's special-day table, replaced on OK.
    TSpecialdayForm(TSpecialDayTable& table, Prompts& prompts, const Clock& clock, QWidget* parent = nullptr);
    ~TSpecialdayForm() override;

    // The name dialog used by adding and renaming.
    TAddSpecialdayForm* AddSpecialdayForm = nullptr;

    int Tag = 0;

    // Opens the help topic of a context number; set by the application.
    void setHelpHook(HelpHook hook) { m_help = std::move(hook); }
    // Replaces the modal loop (tests drive the dialog from the hook).
    using ModalHook = std::function<void(TSpecialdayForm&)>;
    void setModalHook(ModalHook hook) { m_modalHook = std::move(hook); }

    // FormShow, then the dialog modally; returns Tag.
    int ShowModal();

    const TSpecialDayTable& workingCopy() const { return m_model.table(); }
    // The colour SpecialColorButton's caption is drawn in.
    Color specialColor() const { return m_specialColor; }
    void setSpecialColor(Color color);
    // The selected ColorRadioGroup item, -1 for none.
    int colorChoice() const;
    void setColorChoice(int item);

    void FormShow();
    void SpecialComboBoxChange();
    // Commits the editors into the current record; false when the date was refused.
    bool SpecialComboBoxEnter();
    void AddButtonClick();
    void NameChangeButtonClick();
    void DelButtonClick();
    void SpecialComboBoxDropDown();
    void DayEditChange();
    void ColorRadioGroupClick();
    void SpecialColorButtonClick();
    void DialogCheckBoxClick();
    void DialogTestButtonClick();
    void OKButtonClick();
    void CancelButtonClick();
    void HelpButtonClick();
    // Esc and the close box: as Cancel.
    void reject() override;

private:
    void connectHandlers();
    void setEditorsEnabled(bool enabled);
    // The checked name, after the notice of removed backslashes; nullopt after the
    // warning when it is empty or taken (takenText).
    std::optional<std::string> takeName(const TNameCheck& check, const QString& takenText);

    TSpecialDayTable& m_table;
    Prompts& m_prompts;
    const Clock& m_clock;
    TSpecialDayModel m_model;
    Color m_specialColor = 0x00FFFF;
    // Set while a record is put into the editors, whose changes are then no user entry.
    bool m_loading = false;
    HelpHook m_help;
    ModalHook m_modalHook;
};

} // namespace morvent
