#include "ui/specialdayform.h"

#include "calendar/styles.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "ui/addspecialdayform.h"
#include "ui/dialoglayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace morvent {
namespace {

constexpr Color kNewRecordColor = 0x00FFFF; // yellow
constexpr int kChoiceOwnColor = 1;

// The colour choices in index order, as the radio group lists them.
constexpr std::array<const char*, 10> kColorChoiceCaptions{
    "不設定", "設定", "星期天", "星期一～五", "星期六", "假日", "今天", "年,月", "文字的影", "加框",
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

std::string DateText(int month, int day)
{
    return std::to_string(month) + "/" + std::to_string(day);
}

// Names are compared as the name list compares its items.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

MessageRequest WarningMessage(const char* text)
{
    return {"Error", text, MessageIcon::Warning, MessageButtons::Ok};
}

// The name list: its focus commits the record shown before another can be picked,
// and on an empty list dropping down offers to add one instead.
class NameComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    std::function<void()> onEnter;
    std::function<void()> onDropDown;
    std::function<void()> onDoubleClick;

    void showPopup() override
    {
        const bool empty = count() == 0;
        if (onDropDown)
            onDropDown();
        if (!empty)
            QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QComboBox::focusInEvent(event);
        // Focus coming back from the list's own popup or from another window is no
        // arrival from another control (and a message box closing would loop).
        const auto reason = event->reason();
        if (onEnter && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            onEnter();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QComboBox::mouseDoubleClickEvent(event);
        if (onDoubleClick)
            onDoubleClick();
    }
};

} // namespace

TSpecialdayForm::TSpecialdayForm(TSpecialDayTable& table, Prompts& prompts, const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_table(table), m_prompts(prompts), m_clock(clock), m_model({}, SameIgnoringCase)
{
    setObjectName(QStringLiteral("SpecialdayForm"));
    setWindowTitle(QStringLiteral("特別日的設定"));
    setFont(DialogFont(13));
    createControls();
    AddSpecialdayForm = new TAddSpecialdayForm(this);
    setEditorsEnabled(false);
}

TSpecialdayForm::~TSpecialdayForm() = default;

void TSpecialdayForm::createControls()
{
    const auto button = [this](const char* caption, const char* hint) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoDefault(false);
        return b;
    };

    NameCaptionLabel = new QLabel(QStringLiteral("登錄名"), this);
    AddButton = button("新追加", "新追加登錄");
    NameChangeButton = button("登錄名變更", "變更登錄名");
    DelButton = button("刪除", "刪除顯示在左邊的特別日");

    auto* combo = new NameComboBox(this);
    combo->setMaxVisibleItems(5);
    combo->setToolTip(QStringLiteral("登錄的特別日的名字"));
    combo->onEnter = [this] { SpecialComboBoxEnter(); };
    combo->onDropDown = [this] { SpecialComboBoxDropDown(); };
    combo->onDoubleClick = [this] { AddButtonClick(); };
    SpecialComboBox = combo;

    DateFrame = new QFrame(this);
    DateFrame->setFrameShape(QFrame::Box);
    DateFrame->setFrameShadow(QFrame::Sunken);

    DateCaptionLabel = new QLabel(QStringLiteral("登錄日"), this);
    MonthEdit = new QSpinBox(this);
    MonthEdit->setRange(1, 12);
    MonthEdit->setValue(1);
    MonthEdit->setToolTip(QStringLiteral("登錄的月"));
    MonthLabel = new QLabel(QStringLiteral("月"), this);
    DayEdit = new QSpinBox(this);
    DayEdit->setRange(1, 31);
    DayEdit->setValue(1);
    DayEdit->setToolTip(QStringLiteral("登錄的日"));
    DayLabel = new QLabel(QStringLiteral("日"), this);

    ColorRadioGroup = new QGroupBox(QStringLiteral("表示色的設定"), this);
    ColorRadioGroup->setToolTip(QStringLiteral("顯示在月曆時的顏色"));
    auto* choices = new QButtonGroup(this);
    for (std::size_t i = 0; i < kColorChoiceCaptions.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kColorChoiceCaptions[i]), ColorRadioGroup);
        choices->addButton(radio, int(i));
        ColorRadioButtons.push_back(radio);
    }
    ColorRadioButtons[0]->setChecked(true);

    SpecialColorButton = button("特別日", "特別日的色(表示色的設定＝只在指定時)");
    SpecialColorButton->raise();
    setSpecialColor(kNewRecordColor);

    CommentCaptionLabel = new QLabel(QStringLiteral("附註"), this);
    CommentEdit = new QLineEdit(this);
    CommentEdit->setToolTip(QStringLiteral("對話方塊的附註"));
    DialogCheckBox = new QCheckBox(QStringLiteral("在特別日當日顯示對話方塊"), this);
    DialogCheckBox->setToolTip(QStringLiteral("打鉤後在特別日附註的內容會以對話方塊顯示出來"));
    DialogTestButton = button("試驗顯示", "試驗顯示特別日對話方塊");

    OKButton = button("ＯＫ", "反應設定然後關閉");
    OKButton->setDefault(true);
    CancelButton = button("取消", "不管設定然後關閉");
    HelpButton = button("註解  (&H)", "顯示註解");

    DesignLayout layout;
    layout.add(NameCaptionLabel, {8, 16, 0, 0});
    layout.add(AddButton, {64, 8, 73, 17});
    layout.add(NameChangeButton, {144, 8, 73, 17});
    layout.add(DelButton, {224, 8, 57, 17});
    layout.add(SpecialComboBox, {8, 32, 273, 21});
    layout.add(DateFrame, {8, 56, 273, 193});
    layout.add(DateCaptionLabel, {40, 64, 0, 0});
    layout.add(MonthEdit, {96, 64, 41, 22});
    layout.add(MonthLabel, {144, 72, 0, 0});
    layout.add(DayEdit, {168, 64, 41, 22});
    layout.add(DayLabel, {216, 72, 0, 0});
    layout.add(ColorRadioGroup, {16, 88, 257, 73});
    // The group's items in three columns, filled column by column below its title.
    const int perColumn = 4;
    const int itemWidth = (257 - 10) / 3;
    const int itemArea = 73 - 13 - 5;
    const int itemHeight = itemArea / perColumn;
    const int itemTop = 13 + 1 + (itemArea % perColumn) / 2;
    for (int i = 0; i < int(ColorRadioButtons.size()); ++i) {
        layout.add(ColorRadioButtons[std::size_t(i)],
                        {(i / perColumn) * itemWidth + 8, (i % perColumn) * itemHeight + itemTop, itemWidth,
                         itemHeight});
    }
    layout.add(SpecialColorButton, {192, 136, 65, 17});
    layout.add(CommentCaptionLabel, {16, 168, 0, 0});
    layout.add(CommentEdit, {16, 184, 257, 21});
    layout.add(DialogCheckBox, {16, 208, 257, 17});
    layout.add(DialogTestButton, {200, 224, 75, 17});
    layout.add(OKButton, {8, 256, 97, 25});
    layout.add(CancelButton, {112, 256, 97, 25});
    layout.add(HelpButton, {216, 256, 65, 25});
    layout.apply(*this, {289, 289});
    // The two unit labels sit on the line of their spin edits.
    for (QLabel* label : {DateCaptionLabel, MonthLabel, DayLabel})
        label->move(label->x(), MonthEdit->y() + (MonthEdit->height() - label->height()) / 2);

    const std::initializer_list<QWidget*> tabOrder{AddButton,        NameChangeButton, DelButton,    SpecialComboBox,
                                                   MonthEdit,        DayEdit,          ColorRadioButtons[0],
                                                   SpecialColorButton, CommentEdit,    DialogCheckBox,
                                                   DialogTestButton, OKButton,         CancelButton, HelpButton};
    for (auto it = tabOrder.begin(); it + 1 != tabOrder.end(); ++it)
        setTabOrder(*it, *(it + 1));

    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(NameChangeButton, &QPushButton::clicked, this, [this] { NameChangeButtonClick(); });
    connect(DelButton, &QPushButton::clicked, this, [this] { DelButtonClick(); });
    connect(SpecialComboBox, &QComboBox::activated, this, [this] { SpecialComboBoxChange(); });
    connect(MonthEdit, &QSpinBox::valueChanged, this, [this] { DayEditChange(); });
    connect(DayEdit, &QSpinBox::valueChanged, this, [this] { DayEditChange(); });
    connect(choices, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ColorRadioGroupClick();
    });
    connect(SpecialColorButton, &QPushButton::clicked, this, [this] { SpecialColorButtonClick(); });
    connect(DialogCheckBox, &QCheckBox::toggled, this, [this] { DialogCheckBoxClick(); });
    connect(DialogTestButton, &QPushButton::clicked, this, [this] { DialogTestButtonClick(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
}

void TSpecialdayForm::setSpecialColor(Color color)
{
    m_specialColor = color & 0xFFFFFFu;
    QPalette palette = SpecialColorButton->palette();
    const QColor text(RedOf(m_specialColor), GreenOf(m_specialColor), BlueOf(m_specialColor));
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    SpecialColorButton->setPalette(palette);
}

int TSpecialdayForm::colorChoice() const
{
    for (std::size_t i = 0; i < ColorRadioButtons.size(); ++i) {
        if (ColorRadioButtons[i]->isChecked())
            return int(i);
    }
    return -1;
}

void TSpecialdayForm::setColorChoice(int item)
{
    if (item >= 0 && item < int(ColorRadioButtons.size()))
        ColorRadioButtons[std::size_t(item)]->setChecked(true);
}

void TSpecialdayForm::setEditorsEnabled(bool enabled)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{MonthEdit, DayEdit, ColorRadioGroup, SpecialColorButton,
                                                           CommentEdit, DialogCheckBox, DialogTestButton})
        editor->setEnabled(enabled);
}

int TSpecialdayForm::ShowModal()
{
    FormShow();
    OKButton->setFocus();
    if (m_modalHook)
        m_modalHook(*this);
    else
        exec();
    return Tag;
}

void TSpecialdayForm::FormShow()
{
    m_model = TSpecialDayModel(m_table, SameIgnoringCase);
    SpecialComboBox->clear();
    const int count = m_model.count();
    for (int slot = 0; slot < count; ++slot)
        SpecialComboBox->addItem(Q(m_model.name(slot)));
    SpecialComboBox->setCurrentIndex(Tag >= 0 && Tag < count ? Tag : -1);
    Tag = SpecialdayCancelled;
    SpecialComboBoxChange();
}

void TSpecialdayForm::SpecialComboBoxChange()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0) {
        setEditorsEnabled(false);
        return;
    }
    setEditorsEnabled(true);

    // What is put into the editors here is no entry of the user's: a passing pair
    // (the next month with the previous day) must not raise the date check.
    m_loading = true;
    if (m_model.name(index).empty()) {
        MonthEdit->setValue(1);
        DayEdit->setValue(1);
        ColorRadioGroup->setEnabled(false);
        SpecialColorButton->setEnabled(false);
        CommentEdit->clear();
        DialogCheckBox->setChecked(false);
        DialogTestButton->setEnabled(false);
        m_loading = false;
        return;
    }
    const TSpecialDayEntry entry = m_model.entry(index);
    MonthEdit->setValue(entry.month);
    DayEdit->setValue(entry.day);
    setColorChoice(entry.colorChoice);
    setSpecialColor(entry.specialColor);
    SpecialColorButton->setEnabled(colorChoice() == kChoiceOwnColor);
    CommentEdit->setText(Q(entry.comment));
    DialogCheckBox->setChecked(entry.remind);
    DialogTestButton->setEnabled(DialogCheckBox->isChecked());
    m_loading = false;
}

bool TSpecialdayForm::SpecialComboBoxEnter()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return true;
    const TSpecialDayEntry entry{MonthEdit->value(), DayEdit->value(), colorChoice(), m_specialColor,
                                 S(CommentEdit->text()), DialogCheckBox->isChecked()};
    const TEntryOutcome outcome = m_model.store(index, entry);
    if (outcome == TEntryOutcome::DateRefused) {
        m_prompts.showMessage(WarningMessage("その日付は存在しません！"));
        return false;
    }
    if (outcome == TEntryOutcome::StoredWithoutBackslashes)
        m_prompts.showMessage({"すいません", "まことに申し訳ありませんが「半角￥」は使えません。\n削除させてもらいます。",
                               MessageIcon::Information, MessageButtons::Ok});
    return true;
}

std::optional<std::string> TSpecialdayForm::takeName(const TNameCheck& check, const char* takenText)
{
    if (check.backslashesRemoved)
        m_prompts.showMessage(
            {"對不起", "真對不起，不能使用「半角￥」。\n將刪除。", MessageIcon::Information, MessageButtons::Ok});
    switch (check.verdict) {
    case TNameVerdict::Empty:
        m_prompts.showMessage(WarningMessage("請輸入名字！"));
        return std::nullopt;
    case TNameVerdict::Taken:
        m_prompts.showMessage(WarningMessage(takenText));
        return std::nullopt;
    case TNameVerdict::Accepted:
        break;
    }
    return check.name;
}

void TSpecialdayForm::AddButtonClick()
{
    if (m_model.isFull()) {
        m_prompts.showMessage(WarningMessage("只能登錄３０個特別日"));
        return;
    }
    SpecialComboBoxEnter();

    AddSpecialdayForm->Tag = 0;
    AddSpecialdayForm->setWindowTitle(QStringLiteral("特別日的新追加"));
    AddSpecialdayForm->NameEdit->setText(Q(m_model.proposedName()));
    if (AddSpecialdayForm->ShowModal() == 0)
        return;

    const TNameCheck check = m_model.checkNewName(S(AddSpecialdayForm->NameEdit->text()));
    const auto name = takeName(check, "已經有相同的名字登錄在上面");
    if (!name || !m_model.add(*name, m_clock.now().date))
        return;
    SpecialComboBox->addItem(Q(*name));
    SpecialComboBox->setCurrentIndex(SpecialComboBox->count() - 1);
    SpecialComboBoxChange();
    update();
}

void TSpecialdayForm::NameChangeButtonClick()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return;
    SpecialComboBoxEnter();

    const std::string current = m_model.name(index);
    AddSpecialdayForm->Tag = 0;
    AddSpecialdayForm->setWindowTitle(QStringLiteral("特別日的登錄名變更"));
    AddSpecialdayForm->NameEdit->setText(Q(current));
    if (AddSpecialdayForm->ShowModal() == 0)
        return;

    const TNameCheck check = m_model.checkRename(index, S(AddSpecialdayForm->NameEdit->text()));
    const auto name = takeName(check, "已經有相同的登錄名！");
    if (!name)
        return;
    SpecialComboBox->setItemText(index, Q(*name));
    m_model.rename(index, *name);
    SpecialComboBox->setCurrentIndex(index);
    SpecialComboBoxChange();
}

void TSpecialdayForm::DelButtonClick()
{
    const int index = SpecialComboBox->currentIndex();
    if (index < 0)
        return;
    const MessageRequest question{"確認", "「" + m_model.name(index) + "」刪除\n好嗎？",
                                  MessageIcon::Question, MessageButtons::YesNo, Answer::No};
    if (m_prompts.showMessage(question) != Answer::Yes)
        return;

    SpecialComboBox->removeItem(index);
    m_model.remove(index);

    SpecialComboBox->setCurrentIndex(index - 1);
    SpecialComboBoxChange();
}

void TSpecialdayForm::SpecialComboBoxDropDown()
{
    if (SpecialComboBox->count() != 0)
        return;
    MessageRequest question{"特別日的新追加", "新增加特別日嗎？", MessageIcon::Question, MessageButtons::YesNo};
    if (m_prompts.showMessage(question) == Answer::Yes)
        AddButtonClick();
}

void TSpecialdayForm::DayEditChange()
{
    if (m_loading || IsYearlyDate(MonthEdit->value(), DayEdit->value()))
        return;
    m_prompts.showMessage(WarningMessage("その日付は存在しません！"));
    DayEdit->setValue(1);
}

void TSpecialdayForm::ColorRadioGroupClick()
{
    SpecialColorButton->setEnabled(colorChoice() == kChoiceOwnColor);
}

void TSpecialdayForm::SpecialColorButtonClick()
{
    if (const auto chosen = m_prompts.pickColor(m_specialColor))
        setSpecialColor(*chosen & 0xFFFFFFu);
}

void TSpecialdayForm::DialogCheckBoxClick()
{
    DialogTestButton->setEnabled(DialogCheckBox->isChecked());
}

void TSpecialdayForm::DialogTestButtonClick()
{
    const int year = m_clock.now().date.year;
    const int month = MonthEdit->value();
    const int day = DayEdit->value();
    if (day > DaysInMonth(year, month)) {
        m_prompts.showError(DateText(month, day) + " is not a date in " + std::to_string(year) + ".");
        return;
    }
    m_prompts.showMessage({"今天是什日子？",
                           "今天 " + m_clock.shortDate(Date{year, month, day}) + " 是、\n" + S(CommentEdit->text()),
                           MessageIcon::Information, MessageButtons::Ok});
}

void TSpecialdayForm::OKButtonClick()
{
    // A refused date keeps the record's previous fields; OK still goes on.
    SpecialComboBoxEnter();
    Tag = SpecialdayAccepted;
    m_table = m_model.table();
    done(QDialog::Accepted);
}

void TSpecialdayForm::CancelButtonClick()
{
    Tag = SpecialdayCancelled;
    done(QDialog::Rejected);
}

void TSpecialdayForm::reject()
{
    // Esc and the close box drop the working copy as Cancel does.
    Tag = SpecialdayCancelled;
    QDialog::reject();
}

void TSpecialdayForm::HelpButtonClick()
{
    if (m_help)
        m_help(14);
}

} // namespace morvent
