#include "png_renderer.h"

#include <ansilove.h>

#include <cstdint>
#include <vector>

#include "cell.h"
#include "host/failure.h"

namespace kav::krview {

namespace {

// Frees libansilove's picture on every way out.
class AnsiloveContext {
 public:
  AnsiloveContext() {
    if (ansilove_init(&context_, &options_) != 0) {
      throw Failure("cannot start", "libansilove", Reason());
    }
  }
  // The input buffer is the caller's, not libansilove's to release.
  ~AnsiloveContext() {
    context_.buffer = nullptr;
    context_.length = 0;
    ansilove_clean(&context_);
  }
  AnsiloveContext(const AnsiloveContext&) = delete;
  AnsiloveContext& operator=(const AnsiloveContext&) = delete;

  ansilove_ctx& context() { return context_; }
  ansilove_options& options() { return options_; }

  std::string Reason() {
    const char* text = ansilove_error(&context_);
    return text != nullptr ? text : "unknown error";
  }

 private:
  ansilove_ctx context_{};
  ansilove_options options_{};
};

}  // namespace

std::string RenderPng(std::string_view ansi) {
  // libansilove takes a mutable buffer; it gets a copy it may do with as it likes.
  std::vector<std::uint8_t> input(ansi.begin(), ansi.end());
  AnsiloveContext ansilove;
  ansilove.options().columns = kColumns;
  ansilove.context().buffer = input.data();
  ansilove.context().length = input.size();
  if (ansilove_ansi(&ansilove.context(), &ansilove.options()) != 0) {
    throw Failure("cannot render the page to PNG", "", ansilove.Reason());
  }
  const ansilove_png& png = ansilove.context().png;
  if (png.buffer == nullptr || png.length <= 0) {
    throw Failure("cannot render the page to PNG", "", "libansilove gave no picture");
  }
  return std::string(reinterpret_cast<const char*>(png.buffer), static_cast<std::size_t>(png.length));
}

}  // namespace kav::krview
