/*
 * Plays board screen bytes into a libvterm terminal and copies its cell grid into pages. The
 * player cuts the bytes at the macros, turns the text between them into UTF-8 and writes it to the
 * emulator, which keeps cursor and colours from one piece to the next. A page is a full copy of
 * the grid, so later output doesn't change it. Pages must be taken after playing, since the last
 * one is added when the bytes run out.
 */
#include "support/caller_terminal.h"

#include <vterm.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "support/utf8_text.h"

namespace kav::test {

namespace {

// The glyphs of CP437 bytes 128-255.
constexpr char32_t kHighGlyphs[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Gives -1 for the terminal's default colour, -2 for a colour that is no palette index, else the
// index. The default flag is tested first because a default colour carries a colour value as well.
int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (!VTERM_COLOR_IS_INDEXED(&colour)) return -2;
  return colour.indexed.idx;
}

struct VTermDeleter {
  void operator()(VTerm* vt) const { vterm_free(vt); }
};

class CallerTerminal {
 public:
  CallerTerminal() : vt_(vterm_new(kScreenRows, kScreenColumns)) {
    if (!vt_) throw std::runtime_error("vterm_new failed");
    // Write hands over UTF-8, so the emulator must decode it as such.
    vterm_set_utf8(vt_.get(), 1);
    // The screen belongs to the VTerm and is freed with it, hence the plain pointer.
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_reset(screen_, 1);
  }

  // Sends the file's bytes, acting on the board's macros.
  void Play(std::string_view bytes) {
    static constexpr std::string_view kMacros[] = {"@CLS@", "@MOREON@", "@MOREOFF@", "@MORE@"};
    size_t plain = 0;
    // In "A@CLS@B" the macro is found at 1: "A" is sent, `plain` becomes 6 and `at` 5, so the
    // search resumes at 6. Stepping back by one lets a macro directly after another be found. An
    // '@' that starts no macro leaves `plain` alone and is sent as text.
    for (size_t at = bytes.find('@'); at != std::string_view::npos; at = bytes.find('@', at + 1)) {
      for (std::string_view macro : kMacros) {
        if (bytes.substr(at, macro.size()) != macro) continue;
        Send(bytes.substr(plain, at - plain));
        Macro(macro);
        plain = at + macro.size();
        at = plain - 1;
        break;
      }
    }
    Send(bytes.substr(plain));
    pages_.push_back(Snapshot());
  }

  std::vector<Page> TakePages() { return std::move(pages_); }

 private:
  void Macro(std::string_view macro) {
    if (macro == "@CLS@") {
      Write("\x1b[2J\x1b[H");
    } else if (macro == "@MORE@") {
      // Kept before the prompt is written, so this page lacks it; the next page shows it unless it
      // is cleared or overwritten.
      pages_.push_back(Snapshot());
      Write(kMorePrompt);
    }
  }

  // Screen bytes as the caller's CP437 terminal takes them.
  void Send(std::string_view bytes) { Write(Cp437ToUtf8(std::string(bytes))); }

  void Write(std::string_view utf8) { vterm_input_write(vt_.get(), utf8.data(), utf8.size()); }

  Page Snapshot() const {
    Page page;
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        VTermScreenCell cell;
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        Cell& out = page.at(row + 1, column + 1);
        // An unwritten cell holds 0 and is stored as a blank, which lets RowIsBlank compare with
        // one glyph.
        out.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
        out.bold = cell.attrs.bold;
        out.blink = cell.attrs.blink;
        out.fg = ColourIndex(cell.fg, true);
        out.bg = ColourIndex(cell.bg, false);
      }
    }
    return page;
  }

  std::unique_ptr<VTerm, VTermDeleter> vt_;
  VTermScreen* screen_ = nullptr;
  std::vector<Page> pages_;
};

}  // namespace

std::string Page::Text(int row, int first, int last) const {
  std::string text;
  for (int column = first; column <= last; ++column) AppendUtf8(text, at(row, column).glyph);
  return text;
}

bool Page::RowIsBlank(int row) const {
  for (int column = 1; column <= kScreenColumns; ++column)
    if (at(row, column).glyph != U' ') return false;
  return true;
}

std::vector<Page> PlayScreen(const std::string& bytes) {
  CallerTerminal terminal;
  terminal.Play(bytes);
  return terminal.TakePages();
}

std::string Cp437ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The byte must be unsigned to index the table: 0xC4 gives entry 68, U+2500. Bytes below 0x80,
  // escape sequences included, pass unchanged.
  for (unsigned char byte : bytes) AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kHighGlyphs[byte - 0x80]);
  return out;
}

}  // namespace kav::test
