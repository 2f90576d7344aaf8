// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

namespace morvent {

// One channel of xfconf, the Xfce settings daemon, spoken to over the session
// bus on a connection of its own (a bus that changes between runs is found
// again). xfconfd is started by the bus when it is not running.
//
// Values keep xfconf's types: a property written with the wrong type is taken
// by xfconf and then ignored by the program that reads it, so each setter sends
// exactly one type. DesktopError when the bus or xfconf cannot be reached, when
// xfconf refuses a value, or when a property holds another type than asked for.
class XfconfChannel {
public:
    explicit XfconfChannel(std::string channel);
    ~XfconfChannel();
    XfconfChannel(const XfconfChannel&) = delete;
    XfconfChannel& operator=(const XfconfChannel&) = delete;

    // nullopt when the property is not set.
    std::optional<std::string> string(const std::string& property) const;
    std::optional<int> integer(const std::string& property) const;
    std::optional<bool> boolean(const std::string& property) const;
    // An array property of numbers (xfconf sends each element in a variant).
    std::optional<std::vector<double>> numbers(const std::string& property) const;

    void setString(const std::string& property, const std::string& value);
    void setInteger(const std::string& property, int value);

    // Whether a program holds the bus name, e.g. "org.xfce.xfdesktop".
    bool nameHasOwner(const std::string& name) const;
    // The process that holds the bus name; nullopt when none does or the bus
    // does not tell.
    std::optional<unsigned> nameOwnerProcess(const std::string& name) const;

private:
    // The property's value, or nullptr when it is not set; the caller unrefs it.
    GVariant* property(const std::string& property) const;
    void set(const std::string& property, GVariant* value);

    std::string m_channel;
    std::string m_address;
    GDBusConnection* m_bus = nullptr;
};

} // namespace morvent
