// The bytes of the host board's record files as the builder writes them:
// one MCONF.DAT record per conference, one FAREA.DAT record per area, and
// the whole of USERS.SUP. Bytes that the programs do not read are zero.
#pragma once

#include <string>
#include <vector>

#include "tools/mkboard/board.h"

namespace kav::mkboard {

// A text field is the text followed by NUL bytes up to the field's width. A
// text as long as the whole field fills it with no NUL (the readers never
// look at the last byte); a longer one is refused with kav::Failure.
std::string EncodeConferenceRecord(const Conference& conference);
std::string EncodeAreaRecord(const Area& area);

// The whole of MCONF.DAT or FAREA.DAT: one record per element, in order.
std::string EncodeConferences(const std::vector<Conference>& conferences);
std::string EncodeAreas(const std::vector<Area>& areas);

// USERS.SUP for `conference_count` conferences and `area_count` areas:
// each user's block at its record number, zero words for users not
// described, up to the highest record number described. A membership or
// grant naming a conference or area the board does not have is refused.
std::string EncodeUsersSup(const std::vector<User>& users, size_t conference_count,
                           size_t area_count);

}  // namespace kav::mkboard
