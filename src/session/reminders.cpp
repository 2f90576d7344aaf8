#include "session/reminders.h"

#include "platform/clock.h"
#include "platform/prompts.h"

namespace morvent {

void ShowSpecialDayReminders(const TSpecialDayTable& table, Prompts& prompts, const Clock& clock)
{
    const Date today = clock.now().date;
    for (const std::string& text : SpecialDayReminders(table, today, clock.shortDate(today)))
        prompts.showMessage({"今日は何の日？", text, MessageIcon::Information, MessageButtons::Ok});
}

} // namespace morvent
