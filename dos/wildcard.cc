/*
 * Matches a file name against a DOS pattern by splitting both at their last dot and globbing the
 * two halves separately, so a star never reaches from base into extension.
 */
#include "dos/wildcard.h"

#include "dos/text_case.h"

namespace kav {

namespace {

// Glob match of one part (base or extension) without case.
bool MatchPart(std::string_view p, std::string_view s) {
  size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == '?' || AsciiLower(p[pi]) == AsciiLower(s[si]))) {
      ++pi;
      ++si;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = si;
    } else if (star != std::string_view::npos) {
      // Retry from the latest star with one more character given to it: for "*AB" on "AAB", B
      // fails at the second A, so the star takes the first A and the rest matches.
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

void Split(std::string_view text, std::string_view& base, std::string_view& ext) {
  size_t dot = text.rfind('.');
  base = dot != std::string_view::npos ? text.substr(0, dot) : text;
  // No dot gives an empty extension, which "*" matches, so "*.*" also accepts "README".
  ext = dot != std::string_view::npos ? text.substr(dot + 1) : std::string_view();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::string_view pb, pe, nb, ne;
  Split(pattern, pb, pe);
  Split(name, nb, ne);
  return MatchPart(pb, nb) && MatchPart(pe, ne);
}

}  // namespace kav
