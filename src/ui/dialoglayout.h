// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QDialog;
class QWidget;

namespace morvent {

// The font of the editor dialogs at a pixel size: the face they are designed for,
// then CJK faces found on Linux desktops, so that the metrics are those of the
// glyphs the Chinese captions are drawn with.
QFont DialogFont(int pixelSize);

// Places a dialog's controls at their design rectangles, all scaled by the
// smallest factor (1 or more, in twentieths) at which every control has the
// room its text needs in the real font: the design's proportions are kept and
// nothing is clipped.
class DesignLayout {
public:
    // design: relative to the control's parent; an empty size lets the control
    // size itself (a label that grows with its text). sample: the longest text an
    // edit, spin box or combo box must show whole.
    void add(QWidget* control, QRect design, const QString& sample = {});
    // Places the controls and fixes the window's client area at client scaled;
    // returns the factor.
    double apply(QWidget& window, QSize client) const;

    // The room a control needs to show its text (and sample) unclipped. A label
    // that wraps its words needs the height of its text at its width instead.
    static QSize RoomNeeded(const QWidget* control, const QString& sample = {});

private:
    struct Item {
        QWidget* control;
        QRect design;
        QString sample;
    };
    static bool Fits(const Item& item, double scale);

    std::vector<Item> m_items;
};

// Moves labels onto the line of a field: the design places a label by its top,
// which in the real font sits a few pixels below the field's text.
void CentreOnField(const QWidget& field, std::initializer_list<QWidget*> labels);

// Runs a dialog modal to its owner's windows only, not to the whole program, so
// that the help window beside it still takes the mouse and the keys.
int ExecBesideHelp(QDialog& dialog);

// Lets a dialog see Enter before any of its controls does: handler gets the key
// code 13 and consumes it. Other keys go on to the controls.
class EnterKeyPreview : public QObject {
public:
    EnterKeyPreview(QDialog& dialog, std::function<void(int key)> handler);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_handler;
};

} // namespace morvent
