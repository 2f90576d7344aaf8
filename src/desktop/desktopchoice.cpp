// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopchoice.h"
#include "base/asciitext.h"
#include "desktop/desktop.h"
#include "desktop/layershell/waylandoutputs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvent {
namespace {

// The first entry of a colon list that one of the backends' session words names;
// with only, a word of that backend.
std::optional<DesktopChoice> ChoiceOfSession(const char* currentDesktop, const DesktopBackend* only = nullptr)
{
    // A session with no XDG_CURRENT_DESKTOP arrives here as null, which a string_view must not be
    // built from; it matches no backend.
    if (!currentDesktop)
        return std::nullopt;
    std::string_view rest(currentDesktop);
    while (!rest.empty()) {
        // One entry is cut off per pass, so the session's order outranks the backends' order. For
        // "pop:GNOME" the colon is at 3: the first pass tests "pop" and keeps "GNOME". The second
        // finds no colon, takes all that is left and empties rest, which ends the loop.
        const auto colon = rest.find(':');
        const std::string entry = LowerAscii(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        for (const DesktopBackend& backend : DesktopBackends()) {
            // Compared by address, so only must point at an entry of DesktopBackends() itself; an
            // equal copy would match nothing.
            if (only && &backend != only)
                continue;
            for (const SessionWord& word : backend.sessionWords) {
                // The entry has gone through LowerAscii and the word has not, so a session word
                // with a capital letter in it would never match.
                if (entry == word.word)
                    return DesktopChoice{&backend, word.keys};
            }
        }
    }
    return std::nullopt;
}

// "GNOME, KDE Plasma, X11": names only, so that the list reads the same in
// every language's sentence around it.
std::string SupportedDesktops()
{
    std::string text;
    for (const DesktopBackend& backend : DesktopBackends()) {
        // A backend with a null serves stays out of the list, though it can still be chosen.
        if (!backend.serves)
            continue;
        if (!text.empty())
            text += ", ";
        text += backend.serves;
    }
    return text;
}

} // namespace

DesktopChoice ChooseDesktop(const SessionFacts& session)
{
    const char* currentDesktop = session.value("XDG_CURRENT_DESKTOP");
    if (const char* asked = session.value("MORVENT_DESKTOP")) {
        // An explicit request is settled before anything is asked of the session, and an unknown
        // name is an error rather than a reason to fall back on detection.
        const DesktopBackend* backend = BackendNamed(asked);
        if (!backend)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Unknown desktop '%1' in MORVENT_DESKTOP; use one of: %2"),
                               {asked, BackendNameList()});
        // Cinnamon and MATE sessions keep their wallpaper under keys of their own.
        if (const auto choice = ChoiceOfSession(currentDesktop, backend))
            return *choice;
        // The backend was asked for from a session that none of its words name, so the keys of its
        // first word stand in. This makes the order of sessionWords matter: the first one is the
        // default.
        return {backend, backend->sessionWords.empty() ? nullptr : backend->sessionWords.front().keys};
    }
    if (const auto choice = ChoiceOfSession(currentDesktop))
        return *choice;
    // Reached only when no entry of XDG_CURRENT_DESKTOP matched. The first backend in table order
    // with either sign of life wins, and its choice carries no keys, as no session word was
    // matched.
    for (const DesktopBackend& backend : DesktopBackends()) {
        if ((backend.busName && session.owned(backend.busName)) ||
            (backend.socketVariable && session.value(backend.socketVariable)))
            return {&backend, nullptr};
    }
    // A second pass of its own, so that a last resort early in the table cannot win over a later
    // backend whose program is running.
    for (const DesktopBackend& backend : DesktopBackends()) {
        if (backend.lastResort && backend.lastResort(session))
            return {&backend, nullptr};
    }
    // Every path from here throws; the answer only picks the message. An empty optional means that
    // the compositor could not be asked, which is told apart from an answer.
    const std::optional<bool> layerShell = session.offers(kLayerShellGlobal);
    if (!currentDesktop) {
        if (!layerShell)
            throw DesktopError(
                QT_TRANSLATE_NOOP("Messages",
                                  "This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its "
                                  "compositor cannot be reached to ask for the layer shell. Supported desktops: %1. "
                                  "MORVENT_DESKTOP chooses one of: %2"),
                {SupportedDesktops(), BackendNameList()});
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages",
                              "This Wayland session names no desktop (XDG_CURRENT_DESKTOP is not set), and its "
                              "compositor does not offer the layer shell (%3) that a background needs. Supported "
                              "desktops: %1. MORVENT_DESKTOP chooses one of: %2"),
            {SupportedDesktops(), BackendNameList(), kLayerShellGlobal});
    }
    if (!layerShell)
        throw DesktopError(
            QT_TRANSLATE_NOOP("Messages", "This Wayland session's desktop, %1, is not one Morvent can set the "
                                          "wallpaper of. Its compositor cannot be reached to ask for the layer shell. "
                                          "Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3"),
            {currentDesktop, SupportedDesktops(), BackendNameList()});
    // The values stand in the order of the marks' numbers, not of their places in the sentence: %4
    // comes before %2 in the text, but its value is last in the list.
    throw DesktopError(QT_TRANSLATE_NOOP("Messages",
                                         "This Wayland session's desktop, %1, is not one Morvent can set the wallpaper "
                                         "of. Its compositor does not offer the layer shell (%4) that a background "
                                         "needs. Supported desktops: %2. MORVENT_DESKTOP chooses one of: %3"),
                       {currentDesktop, SupportedDesktops(), BackendNameList(), kLayerShellGlobal});
}

} // namespace morvent
