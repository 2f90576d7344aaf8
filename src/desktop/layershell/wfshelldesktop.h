// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/layershell/layershelldesktop.h"
#include "desktop/layershell/wfshellconfig.h"

#include <memory>

namespace morvent {

// wayfire with wf-shell: wf-background shows the background, and the calendar
// is shown through its own setting, [background] image in wf-shell.ini, which
// it reloads when the file changes. The user's picture (or folder of
// pictures) and fill mode are read from there.
//
// The file is changed in place, under the lock wf-config takes, and only the
// value of the image line: wf-shell 0.11 watches the file it found at its
// start and no other, so a file renamed into place would be the last change
// it saw, and a file shared through a link stays a link. Putting the user's
// value back gives the file back byte for byte; where something else changed
// the file meanwhile, only the image line is put back.
//
// wf-background shows one picture on every output: the calendar, drawn for
// the chosen output, shows on each.
class WfShellDesktop : public LayerShellDesktop {
public:
    WfShellDesktop(std::string display, WfShellFiles files, std::filesystem::path copies, std::filesystem::path record);
    // The files of the wf-background of this user on the session's display;
    // nullopt when none runs, or it has no settings file to watch (it takes
    // no notice of one made later).
    static std::optional<WfShellFiles> SessionFiles();
    // For the session's wf-background; nullptr where SessionFiles has none.
    static std::unique_ptr<WfShellDesktop> ForSession();

    Color backgroundColor() const override;
    std::string wallpaperFolder() const override;

protected:
    Live readLive() const override;
    // DesktopError when the file cannot be read or written; it is then as it was.
    void writeLive(const Live& live) override;
    Live showing(const std::string& picture, const Live& user) const override;
    SavedArrangement savedArrangement(const std::string& arrangement) const override;
    std::string arrangementFor(const SavedArrangement& saved, const std::string& current) const override;
    Live withoutPicture(Live live) const override;
    Live withPicture(Live live, const std::string& picture) const override;
    std::string pictureToPath(const std::string& value) const override;
    std::string currentPicture(const std::string& path) const override;
    std::vector<std::string> slideshowPictures(const std::string& path) const override;

private:
    // The file's text as it should become for live, from what it holds now
    // (nullopt: no file); nullopt for no file at all.
    std::optional<std::string> rewritten(const std::optional<std::string>& now, const Live& live) const;

    WfShellFiles m_files;
};

} // namespace morvent
