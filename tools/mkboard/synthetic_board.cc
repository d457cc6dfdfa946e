/*
 * Makes up a large board from a seed and a few counts, then writes it with its file lists.
 * MakeSyntheticBoard fills a Board in memory, with users last because their flags follow the
 * conferences and areas already made. WriteSyntheticBoard writes that board first, puts the real
 * directory into its paths, and then streams one list per area from a second generator. The makers
 * share a Random by reference, so the order and number of draws are part of the result: a draw
 * added or moved changes what follows it for the same seed.
 */
#include "tools/mkboard/synthetic_board.h"

#include <array>
#include <cstdio>

#include "host/directory_creation.h"
#include "host/output_file.h"
#include "tools/mkboard/board_places.h"
#include "tools/mkboard/file_list_line.h"
#include "tools/mkboard/host_path_text.h"

namespace kav::mkboard {

namespace {

// A small fixed generator, so a seed gives the same board on every machine.
class Random {
 public:
  // The + 1 gives seed 0 a nonzero state; from zero the shifts and xors in Below would yield zero
  // forever.
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // A number from 0 to bound - 1; bound must not be 0, as it is the divisor.
  uint32_t Below(uint32_t bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % bound;
  }
  bool OneIn(uint32_t n) { return Below(n) == 0; }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  uint32_t state_;
};

constexpr std::array<const char*, 12> kTopics = {
    "Utilities", "Games", "Programming", "Graphics", "Sound",     "Windows",
    "OS/2",      "Amiga", "Ham Radio",   "Business", "Education", "Networking"};
constexpr std::array<const char*, 6> kNetworks = {"FidoNet",  "RIME",    "ILink",
                                                  "SmartNet", "WWIVnet", "Intelec"};
// Repeated values weight the draw: Pick chooses by place, so 10 comes up about twice in 7 draws,
// and ZIP below about twice in 8.
constexpr std::array<int16_t, 7> kLevels = {0, 10, 10, 20, 30, 50, 100};
constexpr std::array<const char*, 8> kExtensions = {"ZIP", "ZIP", "ARJ", "LZH",
                                                    "EXE", "TXT", "GIF", "PAK"};
// No word holds a dash or a digit, so the pieces after a comma never look
// like entries to the file counter.
constexpr std::array<const char*, 24> kWords = {
    "shareware", "utility", "for",      "DOS",    "and",     "Windows",    "version", "new",
    "fast",      "small",   "viewer",   "editor", "archive", "tool",       "the",     "best",
    "game",      "with",    "graphics", "sound",  "support", "registered", "demo",    "update"};

// The number is padded to at least six digits, so "A" and 12 give A000012. snprintf cuts at 15
// characters, so the prefix has to stay short.
std::string Numbered(const char* prefix, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%06d", prefix, number);
  return text;
}

Conference MakeConference(Random& random, int number) {
  Conference conference;
  conference.name = std::string(random.Pick(kTopics)) + " Chat " + std::to_string(number);
  conference.is_networked = random.OneIn(2);
  // Draws a network only for a networked conference, so the number of draws differs from one
  // conference to the next.
  conference.network = conference.is_networked ? random.Pick(kNetworks) : "";
  conference.min_level = random.Pick(kLevels);
  conference.needs_membership = random.OneIn(5);
  conference.aliases_allowed = random.OneIn(3);
  conference.high_message = static_cast<int32_t>(random.Below(100000));
  return conference;
}

Area MakeArea(Random& random, int number) {
  Area area;
  area.name = std::string(random.Pick(kTopics)) + " Files " + std::to_string(number);
  area.min_level = random.Pick(kLevels);
  area.needs_membership = random.OneIn(6);
  area.list = "C:\\LISTS\\" + Numbered("A", number) + ".LST";
  // Areas 40, 80, 120 and so on; these get a D: path and a made-up directory of six files instead
  // of a C: path.
  area.is_cd_rom = number % 40 == 0;
  area.path = (area.is_cd_rom ? "D:\\CD\\" : "C:\\FILES\\") + Numbered("A", number);
  if (area.is_cd_rom) {
    for (int i = 1; i <= 6; ++i) {
      area.dir_files.push_back({Numbered("F", i) + ".ZIP", random.Below(3000000)});
    }
  }
  return area;
}

// Makes one draw per conference and per area of the board, each giving a flag word of 1 about half
// the time. Only numbers the board has are used, which is what EncodeUsersSup demands.
User MakeUser(Random& random, int number, const Board& board) {
  User user;
  user.record_number = number;
  for (size_t k = 0; k < board.conferences.size(); ++k) {
    if (random.OneIn(2)) user.memberships.push_back({static_cast<int>(k + 1), 1});
  }
  for (size_t m = 0; m < board.areas.size(); ++m) {
    if (random.OneIn(2)) user.grants.push_back({static_cast<int>(m + 1), 1});
  }
  return user;
}

// Keeps the last two digits, with a leading zero: 7 gives 07 and 105 gives 05.
void AppendTwoDigits(std::string& out, uint32_t value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

void AppendEntry(Random& random, std::string& out) {
  static constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name;
  // sizeof counts the closing NUL, so 1 is taken off to draw from the 36 letters and digits.
  for (int i = 0; i < 8; ++i) name += kNameLetters[random.Below(sizeof kNameLetters - 1)];
  name = name + "." + random.Pick(kExtensions);
  std::string date;
  AppendTwoDigits(date, random.Below(12) + 1);
  date += '-';
  // Stopping at day 28 gives a date that exists in each month.
  AppendTwoDigits(date, random.Below(28) + 1);
  date += '-';
  // Years 88 to 99, which fit two digits without passing the century.
  AppendTwoDigits(date, random.Below(12) + 88);
  std::string description;
  // The index of the word that a comma precedes, 2 to 4, or 0 for no comma, since word 0 gets no
  // separator. With 2 the text runs like "fast DOS, viewer".
  const size_t comma_at = random.OneIn(4) ? 2 + random.Below(3) : 0;
  const size_t length = 30 + random.Below(10);
  // Whole words are added until the length is reached, so the last one may run past it.
  for (size_t word = 0; description.size() < length; ++word) {
    if (word != 0) description += (word == comma_at) ? ", " : " ";
    description += random.Pick(kWords);
  }
  // Mostly small archives, now and then a big one: even a list of 20,000
  // entries stays below the 2 GiB that an area's 32-bit byte count holds.
  const uint32_t size =
      random.OneIn(20) ? 1000 + random.Below(1000000) : 1000 + random.Below(100000);
  // AppendListLine checks nothing, so the fields have to fit by construction: the name has 8 + 1 +
  // 3 = 12 of 14 characters and the size at most 7 of 8 digits.
  AppendListLine(out, name, size, date, description);
  out += "\r\n";
}

void WriteSyntheticList(Random& random, const Area& area, int lines, const BoardPlaces& paths) {
  // Entries collect in memory and go out once 1 MiB is reached, so memory use does not grow with
  // the number of lines.
  constexpr size_t kChunk = 1 << 20;
  const std::string path = paths.Place(area.list, "the file list of area " + area.name);
  // The directory must exist before OutputFile creates the list in it.
  CreateDirectories(ParentPath(path));
  OutputFile file(path);
  std::string chunk;
  for (const std::string& line : ListHeaderLines(area.name)) chunk += line + "\r\n";
  for (int i = 0; i < lines; ++i) {
    AppendEntry(random, chunk);
    if (chunk.size() >= kChunk) {
      file.Write(chunk);
      chunk.clear();
    }
  }
  // Writes what is left below a full chunk; with no lines asked for, that is the header block
  // alone.
  file.Write(chunk);
  file.Close();
}

}  // namespace

Board MakeSyntheticBoard(const SyntheticOptions& options) {
  Random random(options.seed);
  Board board;
  // ${BOARD} stays as text here; WriteSyntheticBoard has it replaced once the directory is known.
  board.map_lines = {"C:=${BOARD}/C", "D:=${BOARD}/CDROM", "COM2:=${BOARD}/modem.out"};
  board.settings.drop_file_dir = "C:\\TRIBBS";
  board.settings.bbs_data_dir = "C:\\TRIBBS";
  board.settings.screen_dir = "C:\\TRIBBS\\SCREENS";
  board.empty_files = {"${BOARD}/modem.out"};
  for (int n = 1; n <= options.conferences; ++n)
    board.conferences.push_back(MakeConference(random, n));
  for (int n = 1; n <= options.areas; ++n) board.areas.push_back(MakeArea(random, n));
  for (int n = 1; n <= options.users; ++n) board.users.push_back(MakeUser(random, n, board));
  // A remote caller on COM2 (mapped to a file), from the middle of USERS.SUP.
  board.drop.lines[DropFile::kComPort] = "2";
  board.drop.lines[DropFile::kConnectRate] = "28800";
  if (options.users > 0) {
    // The middle record, rounded up: 5 users give 3, 4 give 2 and 1 gives 1. Without users there
    // is no record to name, so the line is not set.
    board.drop.lines[DropFile::kUserRecordNumber] = std::to_string((options.users + 1) / 2);
  }
  return board;
}

void WriteSyntheticBoard(const SyntheticOptions& options, const std::string& dir) {
  const Board board = MakeSyntheticBoard(options);
  WriteBoard(board, dir);
  const std::string board_dir = AbsoluteBoardDir(dir);
  // The lists are placed through the map lines, so the directory has to be put into them before
  // BoardPlaces is built.
  const Board placed = SubstituteBoardDir(board, board_dir);
  const BoardPlaces paths(board_dir, placed.map_lines);
  // A generator of its own for the lists, so options.lines has no effect on the board's records.
  // It runs on from area to area, so the line count does change the lists after the first.
  Random random(options.seed + 1);
  for (const Area& area : placed.areas) WriteSyntheticList(random, area, options.lines, paths);
}

}  // namespace kav::mkboard
