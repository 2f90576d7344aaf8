// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutbox.h"

#include "base/version.h"
#include "ui/appicon.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

namespace morvent {

namespace {

// The licence's text: Debian's own copy where there is one, else the FSF's page.
QUrl LicenceUrl()
{
    // The local copy becomes a file URL, so a click is handled the same way for either place.
    const QString local = QStringLiteral("/usr/share/common-licenses/GPL-3");
    return QFileInfo::exists(local) ? QUrl::fromLocalFile(local)
                                    : QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"));
}

} // namespace

// The text shown and the address are separate, so a mail link can show the bare address and still
// carry "mailto:". The label opens nothing itself: it emits clicked, and whoever is connected
// decides what to do with the address.
TLinkLabel::TLinkLabel(const QString& text, QUrl url, QWidget* parent) : QLabel(text, parent), m_url(std::move(url))
{
    QFont underlined = font();
    // font() and palette() hand out the current values, so a changed copy has to be set back to
    // take effect.
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    // Reads m_url because the url parameter has already been moved from.
    setToolTip(m_url.toString());
    // A link is opened from the keyboard as well: Tab reaches it, Space or
    // Enter opens it.
    setFocusPolicy(Qt::StrongFocus);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked(m_url);
        // Returning without the base class keeps the event accepted. Passed on, Enter would reach
        // the dialog and press its default button, closing the box instead of opening the link.
        return;
    default:
        // Keys not used here go on to the dialog, so Esc still closes it.
        QLabel::keyPressEvent(event);
    }
}

void TLinkLabel::paintEvent(QPaintEvent* event)
{
    // The text is drawn first, so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus shows as the style's frame round the text.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    // initFrom fills in the widget's state and its whole rectangle; the rectangle is then narrowed
    // to the contents.
    option.initFrom(this);
    option.rect = contentsRect();
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // As with a button, dragging off the label before letting go cancels the click. position() and
    // rect() are both in the label's own coordinates.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_url);
}

// Builds the whole box once. Each widget has a parent that deletes it, so the member pointers own
// nothing and stay valid as long as the box does.
TAboutBox::TAboutBox(QWidget* parent, UrlOpener openUrl) : QDialog(parent), m_openUrl(std::move(openUrl))
{
    // Calling an empty std::function throws, so a missing opener is replaced before any link can
    // use it.
    if (!m_openUrl)
        m_openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("版本訊息"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    // One line of text is the measure for margins and widths, so the box grows with the font. At a
    // height of 16 the margins are 16 / 2 + 4 = 12 and the wrapped texts at least 18 * 16 = 288
    // wide.
    const int unit = fontMetrics().height();

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setPixmap(MorventIconOrDrawn(48));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setAccessibleName(tr("Morvent 的圖示"));

    ProductName = new QLabel(QStringLiteral("Morvent"), panel);
    QFont large = ProductName->font();
    large.setBold(true);
    // Relative to the font in use: 10 points become 16.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    ProductName->setFont(large);

    Version = new QLabel(tr("版本 %1（%2）").arg(QLatin1String(kVersion), QLatin1String(kVersionDate)), panel);
    Copyright = new QLabel(QStringLiteral("Copyright © %1").arg(kFirstYear), panel);

    Comments = new QLabel(tr("在桌面的壁紙上描畫月曆的軟體。\n"
                             "以「-OnlyDraw」附加項啟動時，只在壁紙上描畫今天的月曆後就結束。"),
                          panel);
    Comments->setWordWrap(true);
    // A wrapping label can shrink to a narrow, tall column; the minimum width prevents that.
    Comments->setMinimumWidth(unit * 18);

    Licence = new QLabel(tr("Morvent 是自由軟體：您可以依自由軟體基金會發布的 GNU 通用公共授權條款第 3 版，"
                            "或（由您選擇）任何更新的版本，再發布或修改它。本軟體不提供任何擔保。"),
                         panel);
    Licence->setWordWrap(true);
    Licence->setMinimumWidth(unit * 18);
    LicenceLabel = new TLinkLabel(tr("GNU 通用公共授權條款"), LicenceUrl(), panel);
    LicenceLabel->setObjectName(QStringLiteral("LicenceLabel"));
    // The three links all go through m_openUrl, so an opener given to the constructor receives
    // every address.
    connect(LicenceLabel, &TLinkLabel::clicked, this, [this](const QUrl& url) { m_openUrl(url); });

    const QString mail = QString::fromUtf8(kMailAddress);
    const QString web = QString::fromUtf8(kWebAddress);
    MailLabel = new TLinkLabel(mail, QUrl(QStringLiteral("mailto:") + mail), panel);
    MailLabel->setObjectName(QStringLiteral("MailLabel"));
    WebLabel = new TLinkLabel(web, QUrl(web), panel);
    WebLabel->setObjectName(QStringLiteral("WebLabel"));
    // An empty address hides its label instead of leaving it out, so the pointer stays usable and
    // the grid gives the hidden row no height.
    MailLabel->setVisible(!mail.isEmpty());
    WebLabel->setVisible(!web.isEmpty());
    connect(MailLabel, &TLinkLabel::clicked, this, [this](const QUrl& url) { m_openUrl(url); });
    connect(WebLabel, &TLinkLabel::clicked, this, [this](const QUrl& url) { m_openUrl(url); });

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(unit / 2 + 4, unit / 2 + 4, unit / 2 + 4, unit / 2 + 4);
    grid->setHorizontalSpacing(unit);
    grid->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(Version, 1, 1);
    grid->addWidget(Copyright, 2, 1);
    grid->addWidget(Comments, 3, 0, 1, 2);
    grid->addWidget(Licence, 4, 0, 1, 2);
    grid->addWidget(LicenceLabel, 5, 0, 1, 2);
    grid->addWidget(MailLabel, 6, 0, 1, 2);
    grid->addWidget(WebLabel, 7, 0, 1, 2);
    // Spare width goes to the text column, not to the icon's.
    grid->setColumnStretch(1, 1);

    OKButton = new QPushButton(tr("ＯＫ"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // At least 75 wide: a line height of 14 gives 70 and so 75, while 16 gives 80.
    OKButton->setMinimumWidth(qMax(75, unit * 5));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    // Holds the dialog at the size its contents ask for, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace morvent
