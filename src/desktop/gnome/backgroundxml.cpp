// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/gnome/backgroundxml.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Reads a background slide show from XML and works out which picture it shows at a given time on a
// given screen. ReadShow parses the whole file into a start time and a list of slides in document
// order, dropping slides without usable pictures. ResolveBackgroundXml then places the current
// time within the repeating cycle and walks the slides to the one it falls in, while
// BackgroundXmlPictures lists every picture the slides name. Both parse the file again on each
// call and share no state. A file that cannot be read or is malformed gives no show at all.
struct SizedFile {
    int width = 0; // 0 for a file given without sizes
    int height = 0;
    std::string path;
};

// The transition flag tells which fields count: from and to when it is set, files when it is not.
// The duration is in seconds.
struct Slide {
    double duration = 0;
    bool transition = false;
    std::vector<SizedFile> files; // a still picture: one per size
    std::string from;             // a transition
    std::string to;
};

std::string Resolved(const QString& text, const fs::path& folder)
{
    const fs::path path = text.trimmed().toStdString();
    // Relative paths are taken from the XML file's own folder: "day.jpg" beside /a/show.xml
    // becomes /a/day.jpg. An empty path stays empty, because joined to the folder it would look
    // like a usable picture to ReadShow.
    return (path.is_relative() && !path.empty() ? folder / path : path).string();
}

// <file>path</file> or <file><size width="w" height="h">path</size>...</file>
std::vector<SizedFile> ReadFile(QXmlStreamReader& xml, const fs::path& folder)
{
    std::vector<SizedFile> files;
    QString text;
    // Entered just after the opening tag of file. Nested elements are consumed together with their
    // closing tags, so the first end tag seen here is that of file itself.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("size")) {
                SizedFile file;
                // A missing or unreadable number becomes 0, the same as for a file given without
                // sizes.
                file.width = xml.attributes().value(QLatin1String("width")).toInt();
                file.height = xml.attributes().value(QLatin1String("height")).toInt();
                file.path = Resolved(xml.readElementText(), folder);
                files.push_back(file);
            } else {
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    // Plain text counts only when no size element was found; otherwise it is just the white space
    // between them.
    if (files.empty() && !text.trimmed().isEmpty())
        files.push_back({0, 0, Resolved(text, folder)});
    return files;
}

QDateTime ReadStartTime(QXmlStreamReader& xml)
{
    // Parts the file leaves out keep these values: with only an hour of 7 given, the start is
    // 07:00 on 1 January 1970.
    int parts[6] = {1970, 1, 1, 0, 0, 0};
    const char* names[6] = {"year", "month", "day", "hour", "minute", "second"};
    bool inRange = true;
    while (xml.readNextStartElement()) {
        bool known = false;
        for (int i = 0; i < 6; ++i) {
            if (xml.name() == QLatin1String(names[i])) {
                // Read as a double, so "30.5" is accepted and cut to 30. Text that is no number
                // gives 0, which as a month or day makes the date invalid.
                const double value = xml.readElementText().trimmed().toDouble();
                // A number no int can hold makes no time (and converting it would be undefined).
                if (std::isfinite(value) && value > std::numeric_limits<int>::min() - 1.0 &&
                    value < std::numeric_limits<int>::max() + 1.0)
                    parts[i] = int(value);
                else
                    inRange = false;
                known = true;
            }
        }
        if (!known)
            xml.skipCurrentElement();
    }
    // An invalid time does not reject the show; ResolveBackgroundXml then stays at the beginning
    // of the cycle.
    if (!inRange)
        return {};
    return QDateTime(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5]));
}

std::string ClosestSize(const std::vector<SizedFile>& files, QSize screen)
{
    // files must not be empty. ReadShow sees to that by dropping still slides without files.
    const SizedFile* best = &files.front();
    long bestDistance = std::numeric_limits<long>::max();
    for (const auto& file : files) {
        // The differences in width and height are added up. For a 1920 by 1080 screen, 1600 by
        // 1200 is 320 + 120 = 440 away and 2560 by 1440 is 640 + 360 = 1000, so the first is
        // taken. A file without sizes counts as 0 by 0, 3000 away. On a tie the earlier file
        // stays.
        const long distance = std::labs(long(file.width) - screen.width()) +
                              std::labs(long(file.height) - screen.height());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &file;
        }
    }
    return best->path;
}

struct Show {
    QDateTime start;
    std::vector<Slide> slides;
};

std::optional<Show> ReadShow(const fs::path& file)
{
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Picture paths in the file are relative to this folder, not to the program's working
    // directory.
    const fs::path folder = file.parent_path();
    QXmlStreamReader xml(&input);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("background"))
        return std::nullopt;

    Show show;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("starttime")) {
            show.start = ReadStartTime(xml);
        } else if (xml.name() == QLatin1String("static") || xml.name() == QLatin1String("transition")) {
            Slide slide;
            slide.transition = xml.name() == QLatin1String("transition");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("duration"))
                    slide.duration = xml.readElementText().trimmed().toDouble();
                else if (xml.name() == QLatin1String("file"))
                    slide.files = ReadFile(xml, folder);
                else if (xml.name() == QLatin1String("from"))
                    slide.from = Resolved(xml.readElementText(), folder);
                else if (xml.name() == QLatin1String("to"))
                    slide.to = Resolved(xml.readElementText(), folder);
                else
                    xml.skipCurrentElement();
            }
            // A dropped slide takes its duration with it, so the cycle gets shorter rather than
            // showing a gap.
            const bool usable = slide.transition ? !slide.from.empty() && !slide.to.empty() : !slide.files.empty();
            if (usable)
                show.slides.push_back(std::move(slide));
        } else {
            xml.skipCurrentElement();
        }
    }
    // An error anywhere, even after good slides, rejects the whole show: a cut-off list would have
    // the wrong cycle length.
    if (xml.hasError() || show.slides.empty())
        return std::nullopt;
    return show;
}

} // namespace

std::vector<std::string> BackgroundXmlPictures(const fs::path& file)
{
    // Stays empty when the show cannot be read. A picture used by several slides is listed once
    // for each use.
    std::vector<std::string> pictures;
    if (const auto show = ReadShow(file)) {
        for (const auto& slide : show->slides) {
            for (const auto& sized : slide.files)
                pictures.push_back(sized.path);
            if (slide.transition) {
                pictures.push_back(slide.from);
                pictures.push_back(slide.to);
            }
        }
    }
    return pictures;
}

std::optional<std::string> ResolveBackgroundXml(const fs::path& file, const QDateTime& now, QSize screen)
{
    const auto show = ReadShow(file);
    if (!show)
        return std::nullopt;
    const auto& slides = show->slides;
    const QDateTime& start = show->start;

    double total = 0;
    // A negative duration counts as zero here and in the walk below; the two must agree, or the
    // walk would not cover the cycle.
    for (const auto& slide : slides)
        total += std::max(0.0, slide.duration);
    auto picture = [&](const Slide& slide, double into) {
        // Nothing is blended: a transition of 10 seconds shows from for its first 5 seconds and to
        // after that.
        if (slide.transition)
            return into < slide.duration / 2 ? slide.from : slide.to;
        return ClosestSize(slide.files, screen);
    };
    // Without any length there is no cycle, and fmod by zero would give no number, so the first
    // slide is shown.
    if (total <= 0)
        return picture(slides.front(), 0);

    // The show repeats from its start time; before it, it counts backwards the same way.
    const double sinceStart = start.isValid() ? double(start.msecsTo(now)) / 1000.0 : 0.0;
    // fmod keeps the sign of its first argument, hence the correction below. With slides of 50, 10
    // and 40 seconds the total is 100; 30 seconds before the start gives -30, which becomes 70.
    // The walk takes off 50 and then 10, leaving 10, which falls in the third slide.
    double elapsed = std::fmod(sinceStart, total);
    if (elapsed < 0)
        elapsed += total;
    for (const auto& slide : slides) {
        const double duration = std::max(0.0, slide.duration);
        if (elapsed < duration)
            return picture(slide, elapsed);
        elapsed -= duration;
    }
    // Rounding in the sums can carry elapsed past the last slide. It is then shown as at its end,
    // which for a transition means its to picture.
    return picture(slides.back(), slides.back().duration);
}

} // namespace morvent
