// A small board in a temporary directory for running the built programs:
// KAVREN.CFG in the working directory, the drop file, the host files and the
// screen directory, each in a directory of its own.
#pragma once

#include <string>
#include <vector>

#include "support/node_files.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "tools/mkboard/host_records.h"

namespace kav::test {

// A directory of the board: its host path, and `dir / name` for a file in it.
struct BoardDir {
  std::string path;
  std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }
};

class Board {
 public:
  // The three directories' names below the board's root (any bytes but a
  // comma or a slash).
  explicit Board(const std::string& drop_name = "drop", const std::string& data_name = "data",
                 const std::string& screens_name = "screens")
      : drop{root / drop_name}, data{root / data_name}, screens{root / screens_name} {
    for (const BoardDir* dir : {&drop, &data, &screens}) MakeDir(dir->path);
  }

  // The eleven items: a local logon gets lists, nothing is a mail run.
  std::vector<std::string> Items() const {
    return ConfigItems(drop.path, data.path, screens.path);
  }

  void WriteConfig(const std::vector<std::string>& lines) const { WriteFile(root / "KAVREN.CFG", DosLines(lines)); }

  // TRIBBS.SYS: user 1, the name, level 100, port and rate as given.
  void WriteCaller(const std::string& port = "0", const std::string& rate = "0") const {
    WriteFile(drop / "TRIBBS.SYS", DosLines(CallerLines("SYSOP", "100", port, rate)));
  }

  // Two conferences, two areas, and user 1 a member of both and granted both.
  void WriteHostFiles() const {
    WriteFile(data / "MCONF.DAT",
              mkboard::EncodeConferences({{.name = "GENERAL"},
                                          {.name = "FIDO CHAT", .network = "FIDONET", .min_level = 10,
                                           .is_networked = 1, .high_message = 42}}));
    WriteFile(data / "FAREA.DAT", mkboard::EncodeAreas({{.name = "UPLOADS"}, {.name = "UTILITIES", .min_level = 10}}));
    WriteFile(data / "USERS.SUP", mkboard::EncodeUsersSup({{1, {{1, 1}, {2, 1}}, {{1, 1}, {2, 1}}}}, 2, 2));
  }

  ProgramResult Run(const std::string& program, const std::vector<std::string>& args = {},
                    const std::string& input = "x") const {
    return RunProgram(program, args, root.path(), input);
  }

  TempDir root;
  const BoardDir drop, data, screens;
};

}  // namespace kav::test
