// The drive and device map: lines `NAME=HOST-PATH` after the eleven items of
// KAVREN.CFG. NAME is a drive (`C:`) or a serial device (`COM2:`), in any
// case; blanks around `=` are ignored; every other line is no map line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

struct DriveMap {
  std::map<char, std::string> drives;          // 'C' -> host directory
  std::map<std::string, std::string> devices;  // "COM2:" -> host device path

  // Reads one line of the file's tail; returns false when it is no map line.
  bool AddLine(std::string_view line);

  // The host directory of drive `letter` (any case), if mapped.
  std::optional<std::string> Drive(char letter) const;

  // The host path of device `name` (such as "COM2:", any case): the mapping,
  // else COMn: (n >= 1) is /dev/ttyS<n-1>; nullopt for a device that cannot
  // be opened (COM0:, other names).
  std::optional<std::string> Device(std::string_view name) const;
};

}  // namespace kav
