#include "common/banner.h"

namespace kav {

namespace {

// Three words whose leading letters, in colour 10, spell KAVREN.
constexpr const char* kTitleSegments[6] = {"KAV", "ern", " RE", "cord ", "N", "avigator"};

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
    console.Print(kTitleSegments[i]);
  }
  console.NewLine();
  console.SetColor(1);
  console.PrintLine(kCreditLine);
  console.PrintLine("");
  console.SetColor(7);
  console.Print(for_text);
  console.SetColor(15);
  console.PrintLine(who);
  console.SetColor(7);
}

}  // namespace kav
