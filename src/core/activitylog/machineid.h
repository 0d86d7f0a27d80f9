#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The machine id: the network adapter's 48-bit hardware address masked to its low 40 bits.
// It names the activity-log files and fills "MachineId"; the diagnostics and the error log
// compute the same number through generate_system_id().
namespace machineid {

constexpr quint64 kMask40 = 1099511627775ULL; // forty one-bits

// Parses "9c:1a:2b:3c:4d:5e" (case-insensitive, ":" or "-"); none for anything else.
std::optional<quint64> parseAddress(const QString &text);

// The address of the best adapter listed under a sysfs net folder ("/sys/class/net"):
// loopback and all-zero addresses are skipped; physical, universally administered adapters
// come first, then by name. None when no adapter has an address.
std::optional<quint64> addressFromSysfs(const QString &sysClassNet);

// The address of the best adapter under the sysfs net folder; without one, a random 48-bit
// number with the multicast bit set (the lowest bit of the first octet), new at every call.
quint64 addressOrStandIn(const QString &sysClassNet);

// The hardware address, asked for once per process and kept: without an adapter the machine id
// therefore differs from one program start to the next.
quint64 hardwareAddress();

// Tests pin the address (none returns to the platform's).
void setHardwareAddressForTesting(std::optional<quint64> address);

} // namespace machineid

// The machine id, the hardware address masked to 40 bits.
quint64 generate_system_id();
