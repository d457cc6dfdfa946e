#!/usr/bin/env bash
# The systemd units of contrib/:
# 1. systemd-analyze verify finds nothing to say about any of them, with
#    their programs pointed at this build (man pages are not installed
#    here; tools/check-deb verifies the installed units with them);
# 2. no Exec line starts a shell;
# 3. the commands of kavren-update@.service, expanded from a board's conf
#    file as systemd expands them, refresh the caches and the level lists
#    of a board after a file list changed, also when the paths hold blanks.
#
#   units_test.sh CONTRIB-DIR BIN-DIR DEMO-BOARD-TXT
set -euo pipefail
contrib=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
board_txt=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "units_test: FAILED: $*" >&2
  failures=$((failures + 1))
}

# --- 1. systemd-analyze verify
units=("$contrib"/*.service "$contrib"/*.timer "$contrib"/*.path)
[ ${#units[@]} -ge 5 ] || fail "expected at least 5 units in $contrib, found ${#units[@]}"
mkdir "$work/units"
for unit in "${units[@]}"; do
  sed -e "s#/usr/bin/kavren #$bin/kavren #" -e "s#/usr/bin/krlv #$bin/krlv #" "$unit" >"$work/units/${unit##*/}"
done
for unit in "$work"/units/*; do
  if ! output=$(systemd-analyze verify --man=no "$unit" 2>&1) || [ -n "$output" ]; then
    fail "systemd-analyze verify ${unit##*/}: $output"
  fi
done
# A unit with a fault is reported, so the check above can fail.
printf '[Service]\nType=oneshot\nExecStart=%s\nBogusKey=1\n' "$bin/kavren" >"$work/units/faulty.service"
output=$(systemd-analyze verify --man=no "$work/units/faulty.service" 2>&1) || true
[ -n "$output" ] || fail "systemd-analyze verify says nothing of a unit with an unknown key"

# --- 2. no shell
for unit in "${units[@]}"; do
  while IFS= read -r line; do
    command=${line#*=}
    case "$command" in
      /usr/bin/kavren\ * | /usr/bin/krlv\ *) ;;
      *) fail "${unit##*/} runs something other than kavren or krlv: $line" ;;
    esac
    case "$command" in
      *\'* | *\"* | *\;* | *\|* | *\&* | *\>* | *\<* | *\`*) fail "${unit##*/} has shell syntax: $line" ;;
    esac
  done < <(grep -E '^Exec[A-Za-z]*=' "$unit" || true)
done

# --- 3. the template's commands on a changed board
# read_conf FILE: the assignments of an EnvironmentFile into conf[], as
# systemd reads them (comments, blank lines, a value in double quotes).
declare -A conf
read_conf() {
  local line key value
  while IFS= read -r line; do
    case "$line" in '' | \#*) continue ;; esac
    key=${line%%=*}
    value=${line#*=}
    if [[ $value == \"*\" ]]; then value=${value:1:${#value}-2}; fi
    conf[$key]=$value
  done <"$1"
}

# run_exec LINE: one ExecStart= command as systemd runs it without a shell:
# ${NAME} is one argument, $NAME one argument per word of its value.
run_exec() {
  local word words=() args=() parts
  read -ra words <<<"${1#ExecStart=}"
  for word in "${words[@]}"; do
    if [[ $word =~ ^\$\{([A-Z_]+)\}$ ]]; then
      args+=("${conf[${BASH_REMATCH[1]}]-}")
    elif [[ $word =~ ^\$([A-Z_]+)$ ]]; then
      read -ra parts <<<"${conf[${BASH_REMATCH[1]}]-}"
      args+=("${parts[@]}")
    elif [[ $word == *\$* ]]; then
      echo "units_test: this test cannot expand '$word'" >&2
      return 1
    else
      args+=("$word")
    fi
  done
  args[0]=$bin/${args[0]##*/}
  "${args[@]}" </dev/null >/dev/null 2>>"$work/stderr"
}

run_service() {
  local line
  while IFS= read -r line; do
    run_exec "$line" || return 1
  done < <(grep '^ExecStart=' "$contrib/kavren-update@.service")
}

board="$work/my board"
lists="$work/level lists"
"$bin/mkboard" "$board_txt" "$board" >/dev/null
mkdir "$lists"
# The sample conf file with this board's paths put in.
sed -e "s#^KAVREN_WORKDIR=.*#KAVREN_WORKDIR=\"$board\"#" \
  -e "s#^KAVREN_LISTDIR=.*#KAVREN_LISTDIR=\"$lists\"#" \
  "$contrib/kavren-board.conf.example" >"$work/demo.conf"
read_conf "$work/demo.conf"
[ "${conf[KAVREN_WORKDIR]}" = "$board" ] || fail "the sample conf file has no KAVREN_WORKDIR line"
[ "${conf[KAVREN_LISTDIR]}" = "$lists" ] || fail "the sample conf file has no KAVREN_LISTDIR line"
[ "${conf[KAVREN_LEVELS]}" = "10 20" ] || fail "the sample conf file's levels are not 10 20"

if run_service; then
  for file in "$board/messconf.krd" "$board/filearea.krd" "$lists/msg10.ans" "$lists/dirs10.ans" \
    "$lists/msg20.ans" "$lists/dirs20.ans"; do
    [ -s "$file" ] || fail "the first run left no ${file#"$work"/}"
  done
  cp "$board/filearea.krd" "$work/filearea.before"
  cp "$lists/dirs20.ans" "$work/dirs20.before"
  cp "$board/messconf.krd" "$work/messconf.before"
  # An upload: one more entry in the New Uploads file list.
  printf '%-14s%8d  %s %s\r\n' KAVTEST.ZIP 123456 12-21-26 "An upload" >>"$board/C/TRIBBS/LISTS/NEWUP.LST"
  if run_service; then
    cmp -s "$board/filearea.krd" "$work/filearea.before" && fail "the area cache did not change after the upload"
    cmp -s "$lists/dirs20.ans" "$work/dirs20.before" && fail "dirs20.ans did not change after the upload"
    cmp -s "$board/messconf.krd" "$work/messconf.before" || fail "the conference cache changed, though no conference did"
  else
    fail "the service's commands failed on the changed board"
  fi
else
  fail "the service's commands failed on the demo board"
fi

# A board whose conf file lacks the levels: krlv is refused, nothing of a
# caller run happens (no screens deleted or written in ScreenDir).
unset 'conf[KAVREN_LEVELS]'
before=$(ls "$board/C/TRIBBS/SCREENS")
run_service && fail "the service's commands succeeded without levels"
[ "$(ls "$board/C/TRIBBS/SCREENS")" = "$before" ] || fail "a run without levels changed ScreenDir"

if [ "$failures" -ne 0 ]; then
  echo "standard error of the programs:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "units_test: all passed"
