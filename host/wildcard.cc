/*
 * Matches names against patterns by cutting both at their last dot and matching base with base and
 * extension with extension, so "*.*" also takes a name without a dot, while "*" takes no name that
 * has an extension.
 */
#include "host/wildcard.h"

namespace kav {

namespace {

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Glob match of one part (base or extension) without case.
bool MatchPart(std::string_view p, std::string_view s) {
  size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == '?' || Lower(p[pi]) == Lower(s[si]))) {
      ++pi;
      ++si;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = si;
    } else if (star != std::string_view::npos) {
      // On a mismatch the latest '*' takes one more character and the pattern after it is tried
      // again; earlier stars need no second try.
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

void Split(std::string_view text, std::string_view& base, std::string_view& ext, bool& has_dot) {
  size_t dot = text.rfind('.');
  has_dot = dot != std::string_view::npos;
  base = has_dot ? text.substr(0, dot) : text;
  ext = has_dot ? text.substr(dot + 1) : std::string_view();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::string_view pb, pe, nb, ne;
  bool pdot, ndot;
  Split(pattern, pb, pe, pdot);
  Split(name, nb, ne, ndot);
  return MatchPart(pb, nb) && MatchPart(pe, ne);
}

}  // namespace kav
