// SPDX-License-Identifier: GPL-3.0-or-later
// The stored holiday lists: each input line is one of "Holiday1" to "Holiday12"
// (fewer lines leave the later months missing). Whatever loads must save and load
// again unchanged, and the equinox days must keep every list well formed.
#include "fuzzsupport.h"

#include "base/prompts.h"
#include "calendar/holidays.h"
#include "settings/calendarstore.h"
#include "settings/store.h"
#include "support/memorystore.h"

#include <algorithm>

namespace {

using namespace morvent;

// Answers every message with the given answer.
class Answering : public Prompts {
public:
    explicit Answering(Answer answer) : m_answer(answer) {}
    Answer showMessage(const MessageRequest&) override { return m_answer; }
    void showError(const std::string&) override {}
    void beep() override {}
    std::optional<Color> pickColor(Color) override { return std::nullopt; }
    std::optional<TFontSetting> pickFont(const TFontSetting&) override { return std::nullopt; }
    CheckDialogResult showCheckDialog(bool, const std::string&, const std::string&) override { return {}; }

private:
    Answer m_answer;
};

void CheckWellFormed(const THolidayTable& table)
{
    for (int month = 1; month <= 12; ++month) {
        const auto list = table.list(month);
        FUZZ_CHECK(list.size() <= 31);
        FUZZ_CHECK(table.months[month - 1][31] == 0);
        FUZZ_CHECK(std::find(list.begin(), list.end(), 0) == list.end());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto lines = fuzz::Lines(fuzz::AsText(data, size), 12);
    test::MemoryStore store;
    for (std::size_t i = 0; i < lines.size(); ++i)
        store.setValue("Holiday" + std::to_string(i + 1), lines[i]);

    Answering prompts(size % 2 ? Answer::Ok : Answer::Cancel);
    bool quit = false;
    THolidayTable table;
    try {
        LoadHolidays(store, prompts, table, {}, [&] { quit = true; });
    } catch (const ConversionError&) {
        return 0;
    }
    CheckWellFormed(table);
    FUZZ_CHECK(quit == (lines.size() < 12));
    if (quit)
        return 0;

    test::MemoryStore saved;
    SaveHolidays(saved, table);
    THolidayTable again;
    LoadHolidays(saved, prompts, again, {}, {});
    FUZZ_CHECK(again == table);

    // A year from the input, near the present and anywhere.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i)
        bits = bits << 8 | data[i];
    const auto year = static_cast<std::int32_t>(bits);
    for (const int y : {1900 + year % 400, year}) {
        THolidayTable moved = table;
        AddEquinoxDays(moved, y, ReadSettingFlag(store, "AutoCalcEquinox"));
        CheckWellFormed(moved);
        struct Candidates {
            int month, first, second;
        };
        for (const Candidates c : {Candidates{3, 20, 21}, Candidates{9, 22, 23}}) {
            const auto list = moved.list(c.month);
            FUZZ_CHECK(std::count_if(list.begin(), list.end(), [&](int d) { return d == c.first || d == c.second; }) <=
                       1);
        }
    }
    return 0;
}
