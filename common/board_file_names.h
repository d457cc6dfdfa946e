// The names of the files the programs read and write, each written once.
// Board files are looked up in their directory without case; a missing one
// is created under the name given here.
#pragma once

namespace kav {

// In the working directory.
inline constexpr const char* kConfigFileName = "kavren.cfg";
inline constexpr const char* kConferenceCacheName = "messconf.krd";
inline constexpr const char* kAreaCacheName = "filearea.krd";

// In DropFileDir.
inline constexpr const char* kDropFileName = "TRIBBS.SYS";

// In BbsDataDir.
inline constexpr const char* kConferenceFileName = "MCONF.DAT";
inline constexpr const char* kAreaFileName = "FAREA.DAT";
inline constexpr const char* kUsersFileName = "users.sup";

}  // namespace kav
