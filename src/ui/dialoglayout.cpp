// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoglayout.h"

#include "platform/keycodes.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace morvent {
namespace {

// A line's height has some air above and below the glyphs; this much may fall
// outside a field without cutting any text.
constexpr int kLineAir = 2;
// Styles give the parts of a complex control for a rectangle; one this large
// shows the margins around the text field.
constexpr int kProbe = 1000;

// Scales the edges rather than the size, so that controls that meet in the
// design still meet.
QRect Scaled(QRect design, double scale)
{
    const auto s = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    const int left = s(design.left());
    const int top = s(design.top());
    return {left, top, std::max(s(design.left() + design.width()) - left, 1),
            std::max(s(design.top() + design.height()) - top, 1)};
}

// What a button or label shows: the mnemonic marker is not drawn.
QString ShownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int FrameWidth(const QWidget* control)
{
    return control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
}

// The room a text field of fieldMargins around it needs for a line of width text.
QSize FieldRoom(const QFontMetrics& fm, int textWidth, QSize fieldMargins)
{
    return {textWidth + fieldMargins.width(), std::max(fm.height() - kLineAir, 0) + fieldMargins.height()};
}

} // namespace

QFont DialogFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")});
    font.setPixelSize(pixelSize);
    return font;
}

void DesignLayout::add(QWidget* control, QRect design, const QString& sample)
{
    m_items.push_back({control, design, sample});
}

QSize DesignLayout::RoomNeeded(const QWidget* control, const QString& sample)
{
    const QFontMetrics fm(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A label may grow downwards; across it must not run into its neighbour.
        if (label->wordWrap())
            return {0, 0};
        return {fm.horizontalAdvance(ShownText(label->text())), 0};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        // The text needs its own size inside the frame the style draws around it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        option.rect = QRect(0, 0, kProbe, kProbe);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
        return {text.width() + kProbe - contents.width(), text.height() + kProbe - contents.height()};
    }
    if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control)) {
        // The style's hint adds room for a focus frame; the mark and the text line are what must show.
        const auto metric = qobject_cast<const QRadioButton*>(control) ? QStyle::PM_ExclusiveIndicatorHeight
                                                                       : QStyle::PM_IndicatorHeight;
        return {control->sizeHint().width(),
                std::max(fm.height(), control->style()->pixelMetric(metric, nullptr, control))};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(0, 0, kProbe, kProbe);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                           combo);
        int widest = fm.horizontalAdvance(sample);
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
        return FieldRoom(fm, widest, {kProbe - field.width(), kProbe - field.height()});
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = QRect(0, 0, kProbe, kProbe);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        const QRect field = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField,
                                                          spin);
        // Without a sample, the largest number an integer spin box takes.
        QString longest = sample;
        if (const auto* integers = qobject_cast<const QSpinBox*>(spin); integers && longest.isEmpty())
            longest = QString::number(integers->maximum());
        // The edit inside has a margin of its own on each side.
        return FieldRoom(fm, fm.horizontalAdvance(longest) + 4, {kProbe - field.width(), kProbe - field.height()});
    }
    if (qobject_cast<const QLineEdit*>(control)) {
        // The text margins of an edit: a frame and two pixels on each side.
        const int frame = FrameWidth(control);
        return {sample.isEmpty() ? 0 : fm.horizontalAdvance(sample) + 2 * frame + 4, fm.height() + 2 * frame};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.rect = QRect(0, 0, kProbe, kProbe);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                           group);
        return {title.right() + 1 + title.left(), 0};
    }
    if (qobject_cast<const QFrame*>(control))
        return {0, 0};
    return control->sizeHint();
}

bool DesignLayout::Fits(const Item& item, double scale)
{
    if (item.design.isEmpty())
        return true;
    const QRect box = Scaled(item.design, scale);
    if (const auto* label = qobject_cast<const QLabel*>(item.control); label && label->wordWrap()) {
        const QFontMetrics fm(label->font());
        const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap,
                                             ShownText(label->text()));
        return needed.width() <= box.width() && needed.height() <= box.height();
    }
    const QSize need = RoomNeeded(item.control, item.sample);
    return need.width() <= box.width() && need.height() <= box.height();
}

double DesignLayout::apply(QWidget& window, QSize client) const
{
    double scale = 1.0;
    for (int step = 20; step <= 60; ++step) {
        scale = step / 20.0;
        if (std::all_of(m_items.begin(), m_items.end(), [scale](const Item& item) { return Fits(item, scale); }))
            break;
    }
    for (const Item& item : m_items) {
        QRect box = Scaled(item.design, scale);
        const auto* label = qobject_cast<const QLabel*>(item.control);
        if (item.design.isEmpty()) {
            // Labels size themselves to their text, as they do in the design.
            item.control->adjustSize();
            item.control->move(box.topLeft());
        } else {
            // A label that does not wrap grows to its text, downwards too.
            if (label && !label->wordWrap())
                box.setSize(box.size().expandedTo(label->sizeHint()));
            item.control->setGeometry(box);
        }
    }
    // A text longer than the design's (another language) widens the window
    // rather than being cut at its edge.
    int width = static_cast<int>(std::lround(client.width() * scale));
    const int margin = static_cast<int>(std::lround(8 * scale));
    for (const Item& item : m_items)
        width = std::max(width, item.control->geometry().right() + 1 + margin);
    window.setFixedSize(width, static_cast<int>(std::lround(client.height() * scale)));
    return scale;
}

void CentreOnField(const QWidget& field, std::initializer_list<QWidget*> labels)
{
    for (QWidget* label : labels)
        label->move(label->x(), field.y() + (field.height() - label->height()) / 2);
}

int ExecBesideHelp(QDialog& dialog)
{
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

EnterKeyPreview::EnterKeyPreview(QDialog& dialog, std::function<void(int)> handler)
    : QObject(&dialog), m_handler(std::move(handler))
{
    dialog.installEventFilter(this);
    // Only the dialog's own controls; dialogs it owns look after themselves.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->window() == &dialog)
            child->installEventFilter(this);
    }
}

bool EnterKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_handler(KeyEnter);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace morvent
