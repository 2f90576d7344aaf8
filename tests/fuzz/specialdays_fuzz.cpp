// SPDX-License-Identifier: GPL-3.0-or-later
// The special-day records. Any stored value cuts into six fields in every code
// page; records made of whole characters without the separator come back
// unchanged from a join and a cut; a table loaded from any values saves and loads
// again unchanged, and neither the colour lookup nor the reminders fail on it.
#include "fuzzsupport.h"

#include "calendar/specialdays.h"
#include "settings/calendarstore.h"
#include "settings/store.h"
#include "support/memorystore.h"

namespace {

using namespace morvent;

// The lead bytes of the double-byte code pages, written out again here.
bool StartsDoubleByte(unsigned char c, CodePage codePage)
{
    switch (codePage) {
    case CodePage::Big5:
        return c >= 0x81 && c <= 0xFE;
    case CodePage::ShiftJis:
        return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    case CodePage::Utf8:
        break;
    }
    return false;
}

// The whole characters of text in the code page, leaving out separators that
// stand alone and a lead byte without its trail byte.
std::string WholeCharacters(std::string_view text, CodePage codePage)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (StartsDoubleByte(c, codePage)) {
            if (i + 1 < text.size()) {
                kept += text.substr(i, 2);
                ++i;
            }
        } else if (c != 0x5C) {
            kept += text[i];
        }
    }
    return kept;
}

std::size_t FieldBytes(const TSpecialDay& r)
{
    return r.Name.size() + r.Date.size() + r.ColorChoice.size() + r.SpecialColor.size() + r.Comment.size() +
           r.DialogFlag.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view value = fuzz::AsText(data, size);

    for (const CodePage codePage : {CodePage::Utf8, CodePage::Big5, CodePage::ShiftJis}) {
        const int position = DbcsCharPos(value, '\\', codePage);
        FUZZ_CHECK(position >= 0 && std::size_t(position) <= size);
        if (position > 0)
            FUZZ_CHECK(value[std::size_t(position) - 1] == '\\');
        if (codePage == CodePage::Utf8)
            FUZZ_CHECK(std::size_t(position) == value.find('\\') + 1);

        const TSpecialDay cut = CutSpecialDay(value, codePage);
        FUZZ_CHECK(FieldBytes(cut) <= size);

        const auto lines = fuzz::Lines(value, 6);
        TSpecialDay record;
        std::string* fields[] = {&record.Name,         &record.Date,    &record.ColorChoice,
                                 &record.SpecialColor, &record.Comment, &record.DialogFlag};
        for (std::size_t i = 0; i < lines.size(); ++i)
            *fields[i] = WholeCharacters(lines[i], codePage);
        FUZZ_CHECK(CutSpecialDay(JoinSpecialDay(record), codePage) == record);
    }

    // Each line one stored value, "Special0" on.
    test::MemoryStore store;
    const auto lines = fuzz::Lines(value, 40);
    for (std::size_t i = 0; i < lines.size(); ++i)
        store.setValue("Special" + std::to_string(i), lines[i]);
    TSpecialDayTable table;
    LoadSpecialDays(store, table);
    const int count = SpecialDayCount(table);
    FUZZ_CHECK(count >= 0 && count <= MaxSpecialDays);
    FUZZ_CHECK(table[30].Name.empty());

    test::MemoryStore saved;
    SaveSpecialDays(saved, table);
    TSpecialDayTable again;
    LoadSpecialDays(saved, again);
    FUZZ_CHECK(SpecialDayCount(again) == count);
    for (int i = 0; i < count; ++i)
        FUZZ_CHECK(again[std::size_t(i)] == table[std::size_t(i)]);

    const TChoiceColors colors{};
    for (const Date day : {Date{2024, 1, 1}, Date{2024, 4, 8}, Date{2024, 12, 31}, Date{2024, 2, 29}}) {
        SpecialDayColor(table, day.month, day.day, colors);
        FUZZ_CHECK(SpecialDayReminders(table, day, "2024/1/1").size() <= std::size_t(count));
    }
    return 0;
}
