// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspi.h"

#include <thread>

namespace morvent::test {

using namespace std::chrono_literals;

// The caller keeps its own reference; the one added here is dropped when the returned Accessible
// goes.
Accessible Ref(AtspiAccessible* object)
{
    return Accessible(static_cast<AtspiAccessible*>(g_object_ref(object)));
}

std::string TakeText(gchar* text)
{
    // A failed query can hand over null, from which no std::string may be built; it reads as empty
    // text, and g_free takes null as well.
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

std::string NameOf(AtspiAccessible* object)
{
    return TakeText(atspi_accessible_get_name(object, nullptr));
}

bool HasState(AtspiAccessible* object, AtspiStateType state)
{
    std::unique_ptr<AtspiStateSet, GObjectUnref> states(atspi_accessible_get_state_set(object));
    // Without a state set the answer is false, as if the object lacked the state.
    return states && atspi_state_set_contains(states.get(), state);
}

Accessible ApplicationOf(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The search comes before the clock is looked at, so even a limit of zero gets one full look.
    do {
        Accessible desktop(atspi_get_desktop(0));
        const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (int i = 0; i < count; ++i) {
            Accessible app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
            // An application can be on the bus before it has a window. Until it has a child it is
            // passed over and looked at again 200 ms later.
            if (app && atspi_accessible_get_process_id(app.get(), nullptr) == guint(pid) &&
                atspi_accessible_get_child_count(app.get(), nullptr) > 0)
                return app;
        }
        std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < end);
    return {};
}

Accessible FindShowing(AtspiAccessible* root, AtspiRole role, const std::string& name)
{
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int i = 0; i < count; ++i) {
        Accessible child(atspi_accessible_get_child_at_index(root, i, nullptr));
        // A child that does not show is skipped with everything below it.
        if (!child || !HasState(child.get(), ATSPI_STATE_SHOWING))
            continue;
        // A child is tested before its own descendants and those before its next sibling, so the
        // first match in tree order wins. The root itself is not tested.
        if (atspi_accessible_get_role(child.get(), nullptr) == role && HasState(child.get(), ATSPI_STATE_ENABLED) &&
            NameOf(child.get()) == name)
            return child;
        if (Accessible found = FindShowing(child.get(), role, name))
            return found;
    }
    return {};
}

std::string DoAction(AtspiAccessible* control, const std::string& action)
{
    std::unique_ptr<AtspiAction, GObjectUnref> actions(atspi_accessible_get_action_iface(control));
    if (!actions)
        return NameOf(control) + " has no actions";
    // Collects the names passed over, for the last message: asking OK for "Toggle" when it has
    // only "Press" gives: OK offers no Toggle, only "Press".
    std::string offered;
    const int count = atspi_action_get_n_actions(actions.get(), nullptr);
    for (int i = 0; i < count; ++i) {
        const std::string name = TakeText(atspi_action_get_action_name(actions.get(), i, nullptr));
        if (name != action) {
            offered += " \"" + name + "\"";
            continue;
        }
        GError* error = nullptr;
        // The first action of that name decides: a refusal is returned at once, with GLib's
        // message if an error was set.
        if (atspi_action_do_action(actions.get(), i, &error))
            return {};
        std::string why = action;
        why += " on " + NameOf(control) + ": ";
        why += error ? error->message : "refused";
        g_clear_error(&error);
        return why;
    }
    return NameOf(control) + " offers no " + action + ", only" + offered;
}

} // namespace morvent::test
