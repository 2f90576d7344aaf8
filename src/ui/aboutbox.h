// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

#include <functional>

class QPushButton;

namespace morvent {

// A label that looks and acts like a link: blue, underlined, a pointing hand, and
// a click opens its address.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    TLinkLabel(const QString& text, QUrl url, QWidget* parent = nullptr);
    const QUrl& url() const { return m_url; }

signals:
    void clicked(const QUrl& url);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
};

// The about box: name, version, first year, what the program does, and the mail
// and web addresses, which open in the user's mail program and browser.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // openUrl defaults to the desktop's handler for the address.
    explicit TAboutBox(QWidget* parent = nullptr, UrlOpener openUrl = {});

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Licence;
    TLinkLabel* LicenceLabel;
    // Shown only when the build names a contact address or a web site.
    TLinkLabel* MailLabel;
    TLinkLabel* WebLabel;
    QPushButton* OKButton;

private:
    UrlOpener m_openUrl;
};

} // namespace morvent
