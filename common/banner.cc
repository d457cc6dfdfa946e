#include "common/banner.h"

#include <string_view>

namespace kav {

namespace {

// The long title cut into six pieces, drawn in colours 10 and 2 by turns,
// so that the leading letters of its three words spell KAVREN in colour 10:
// "KAV" "ern" " RE" "cord " "N" "avigator".
constexpr size_t kTitleCuts[7] = {0, 3, 6, 9, 14, 15, 23};
static_assert(std::string_view(kLongTitle).size() == kTitleCuts[6]);

}  // namespace

void PrintBanner(Console& console, const std::string& product, const std::string& for_text,
                 const std::string& who) {
  console.ResetMode();
  console.Clear();
  console.PrintLine("");
  console.SetColor(10);
  console.Print(product);
  console.SetColor(2);
  console.Print("version:");
  console.SetColor(10);
  console.Print(std::string(kProgramVersion) + std::string(10, ' '));
  for (int i = 0; i < 6; ++i) {
    console.SetColor(i % 2 == 0 ? 10 : 2);
    console.Print(std::string_view(kLongTitle).substr(kTitleCuts[i], kTitleCuts[i + 1] - kTitleCuts[i]));
  }
  console.NewLine();
  console.SetColor(1);
  console.PrintLine(kCreditLine);
  console.PrintLine("");
  console.SetColor(7);
  console.Print(for_text);
  console.SetColor(15);
  console.PrintFileText(who);
  console.NewLine();
  console.SetColor(7);
}

}  // namespace kav
