// The text form of a Board, one statement a line. Blank lines and lines
// whose first non-blank character is # are skipped. Words are blank
// separated; "double quotes" let a word hold blanks. ${BOARD} stands for the
// output directory anywhere (replaced when the board is written).
//
//   set NAME VALUE       a KAVREN.CFG item, VALUE written verbatim; NAME is
//                        dropdir datadir screendir minbaud locallogon mailrun
//                        filetitle msgtitle cddirlisting showlocked fullaccess
//   cfg TEXT             a raw KAVREN.CFG line; any cfg line replaces the
//                        eleven set items (the set dirs still place files)
//   map TEXT             a map line after the items, e.g. map C:=${BOARD}/C
//   drop KEY=VALUE ...   TRIBBS.SYS lines: record name level com rate, or
//                        lineN=TEXT for any line N from 1 to 19
//   conference ATTR ...  name= network= minlevel= high= and the flags
//                        networked members aliases (flag=N writes N)
//   area ATTR ...        name= path= list= minlevel=, the flags members
//                        cdrom, and noheader (no list header), emptylist
//                        (write the list even with no entries)
//   file NAME SIZE MM-DD-YY [DESCRIPTION]
//                        an entry of the last area's list; the description
//                        is the rest of the line, outer quotes removed
//   line TEXT            a raw line of the last area's list
//   dirfile NAME SIZE    a real file of SIZE bytes in the last area's path
//   user N [member K ...] [grant M ...]
//                        USERS.SUP words of user N; K=V or M=V writes V
//   touch PATH           an empty file, e.g. the target of a COM map line
//
// For cfg, line, set (after NAME), map and touch the text starts after the
// one blank that follows the keyword and is kept verbatim.
#pragma once

#include <string_view>

#include "tools/mkboard/board.h"

namespace kav::mkboard {

// Throws kav::Failure ("board description line N: ...") on the first line
// that is not a valid statement.
Board ParseBoardDescription(std::string_view text);

}  // namespace kav::mkboard
