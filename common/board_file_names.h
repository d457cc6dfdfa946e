// The names of the files the programs read and write, each written once.
// Files are looked up in their directory without case; a missing cache is
// created under the name given here. The board's own files are never
// created: a missing one is looked for, and named in its warning, under it.
#pragma once

namespace kav {

// In the working directory.
inline constexpr const char* kConfigFileName = "kavren.cfg";
inline constexpr const char* kConferenceCacheName = "messconf.krd";
inline constexpr const char* kAreaCacheName = "filearea.krd";
inline constexpr const char* kListingFileName = "dir.txt";   // a CD-ROM area's listing
inline constexpr const char* kWaitNoticeFile = "krwait.txt";  // copied to a remote caller's line

// In DropFileDir.
inline constexpr const char* kDropFileName = "TRIBBS.SYS";

// In BbsDataDir.
inline constexpr const char* kConferenceFileName = "MCONF.DAT";
inline constexpr const char* kAreaFileName = "FAREA.DAT";
inline constexpr const char* kUsersFileName = "users.sup";

}  // namespace kav
