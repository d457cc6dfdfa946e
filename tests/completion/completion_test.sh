#!/usr/bin/env bash
# Sources the bash completion of the four programs, as bash-completion loads
# it, and checks what a few command lines complete to.
#
#   tests/completion/completion_test.sh [COMPLETION-DIR]   (default: completion/ of this tree)
#
# Needs bash-completion (/usr/share/bash-completion/bash_completion).
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-$here/completion}
framework=/usr/share/bash-completion/bash_completion

[ -r "$framework" ] || { echo "completion_test: $framework is missing (Debian package bash-completion)" >&2; exit 1; }
# bash_completion reads unset variables in places; it is not ours to fix.
set +u
# shellcheck disable=SC1090
. "$framework"
for program in kavren krlv krcheck krview; do
  # shellcheck disable=SC1090
  . "$dir/$program" || { echo "completion_test: cannot source $dir/$program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir lists node1 node1/SCREENS
touch page.ans notes.txt out.html node1/msg10.ans node1/lists.html

failures=0

# complete LINE: the completions bash offers for the last word of LINE (a
# LINE that ends in a blank completes an empty word), sorted, one line.
complete_line() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  local function
  function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
  "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

# expect LINE WANT: the completions of LINE are exactly WANT (blank-separated, sorted).
expect() {
  local got
  got=$(complete_line "$1")
  if [ "$got" != "$2" ]; then
    printf 'FAIL: "%s"\n  want: %s\n  got:  %s\n' "$1" "$2" "$got"
    failures=$((failures + 1))
  fi
}

# Command words, also from small letters, and only one of them.
expect 'kavren ' 'CDUPDATE F FOFF M MOFF OFF UPDATE'
expect 'kavren U' 'UPDATE'
expect 'kavren cd' 'CDUPDATE'
expect 'kavren M' 'M MOFF'
expect 'kavren UPDATE ' ''
expect 'kavren -C node1 ' 'CDUPDATE F FOFF M MOFF OFF UPDATE'
expect 'krlv ' 'FOFF M MOFF OFF'
expect 'krlv 20 ' ''
expect 'krlv --into lists ' ''
expect 'krlv --into lists 10 ' ''

# Options.
expect 'kavren -' '--as --help --into --level --version -C -h'
expect 'kavren --v' '--version'
expect 'krlv --' '--help --into --version'
expect 'krcheck -' '--help --into --json --quiet --version -C -h'
expect 'krcheck ' '--help --into --json --quiet --version -C -h'
expect 'krview --' '-- --all --help --html --html-index --png --version'
expect 'kavren --help ' ''

# Directories after -C, --into, --png and --html-index; files after --html; screens for krview.
expect 'kavren -C ' 'lists node1'
expect 'krcheck -C n' 'node1'
expect 'krcheck --into l' 'lists'
expect 'krlv --into ' 'lists node1'
expect 'krview --png ' 'lists node1'
expect 'krview --html-index ' 'lists node1'
expect 'krview --html o' 'out.html'
expect 'krview ' 'lists node1 page.ans'
expect 'krview page.ans --all ' 'lists node1 page.ans'
expect 'krview -- ' 'lists node1 page.ans'

# After -C DIR, names are those in DIR, each -C taken from the one before.
expect 'kavren -C node1 -C ' 'SCREENS'
expect 'kavren -C node1 --as 1 --level 20 --into ' 'SCREENS'
expect 'kavren --as ' ''
expect 'kavren --into lists --as 1 ' ''
expect 'krcheck -Cnode1 -C ' 'SCREENS'
expect 'krlv -C node1 --into ' 'SCREENS'
expect 'krlv -C node1 --into l' ''
expect 'krview -C node1 ' 'SCREENS msg10.ans'
expect 'krview -Cnode1 m' 'msg10.ans'
expect "krview -C $work/node1 --html " 'SCREENS lists.html'
expect 'krview -C node1 --png ' 'SCREENS'
expect 'krview -C node1 -- ' 'SCREENS msg10.ans'
expect 'krview -C node1 -C SCREENS ' ''
[ "$PWD" = "$work" ] || { echo "FAIL: completion left the shell in $PWD"; failures=$((failures + 1)); }

# The -C helpers are the same in every program's file.
helpers() { sed -n '/^__kavren_dir_of_C()/,/^_[a-z]*()/p' "$dir/$1"; }
for program in krlv krcheck krview; do
  [ "$(helpers kavren | sed '$d')" = "$(helpers "$program" | sed '$d')" ] ||
    { echo "FAIL: the -C helpers of $program differ from kavren's"; failures=$((failures + 1)); }
done

if [ "$failures" -ne 0 ]; then
  echo "completion_test: $failures failed"
  exit 1
fi
echo "completion_test: all passed"
