#!/usr/bin/env bash
# quorvel --help and --version answer and exit 0, without a terminal (no
# controlling terminal, standard input from /dev/null, output to files) and in
# one; anything else is a usage error (status 2).  The version is the
# project's one number: CMakeLists.txt, the program and the man page agree,
# and the man page and README say how to quit.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

version=$(sed -n 's/^project(quorvel VERSION \([0-9.]*\).*/\1/p' "$E2E_SRC/CMakeLists.txt")
[ -n "$version" ] || e2e_fail "no project version in CMakeLists.txt"

# Without a terminal: setsid leaves no controlling terminal to open.
for arg in --version --help; do
    status=0
    setsid -w "$E2E_BIN" "$arg" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    [ "$status" = 0 ] || e2e_fail "$arg: exit status $status"
    [ ! -s "$E2E_TMP/err" ] || e2e_fail "$arg wrote to stderr: $(cat "$E2E_TMP/err")"
    case $arg in
    --version) [ "$(cat "$E2E_TMP/out")" = "Quorvel $version" ] || e2e_fail "--version printed '$(cat "$E2E_TMP/out")'" ;;
    --help)
        head -n 1 "$E2E_TMP/out" | grep -qF "Usage: quorvel [--help | --version]" || e2e_fail "--help printed no usage"
        grep -qF "F10 or Alt-X" "$E2E_TMP/out" || e2e_fail "--help does not say how to quit"
        ;;
    esac
done
status=0
setsid -w "$E2E_BIN" --bogus </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
[ "$status" = 2 ] || e2e_fail "--bogus: exit status $status"
[ ! -s "$E2E_TMP/out" ] && grep -qF "Usage: quorvel" "$E2E_TMP/err" || e2e_fail "--bogus: no usage on stderr"

# A command for scripts is run, not taken for a usage error: a missing file
# fails with its DOS ERROR (status 1).
status=0
(cd "$E2E_TMP" && setsid -w "$E2E_BIN" calc missing.cal </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err") || status=$?
[ "$status" = 1 ] || e2e_fail "calc missing.cal: exit status $status"
grep -qF "DOS ERROR #1" "$E2E_TMP/err" || e2e_fail "calc missing.cal: $(cat "$E2E_TMP/err")"

# The man page built beside the program carries the same number.
man_page="$(dirname "$E2E_BIN")/quorvel.1"
[ -f "$man_page" ] || e2e_fail "no man page at $man_page"
head -n 1 "$man_page" | grep -qF "\"Quorvel $version\"" || e2e_fail "man page header: $(head -n 1 "$man_page")"
# It says how to quit and what the program reads and answers to.
for entry in "SH KEYS" "SH EXIT STATUS" "SH FILES" "SH ENVIRONMENT" "F10, Alt-X" quorvel.ini quorvel.net \
    property.dat "I *.cal" "I *.mix" "*.ptr" "B TERM" "B SHELL" "B NO_COLOR" "LANG"; do
    grep -qF -- "$entry" "$man_page" || e2e_fail "the man page lacks $entry"
done
grep -qF "**To quit:** press **F10** or **Alt-X**" "$E2E_SRC/README.md" || e2e_fail "the README does not say how to quit"

# In a terminal: the answer is printed, nothing of the screen is taken.
E2E_ARGS=--version
e2e_start
wait_for_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "--version in a terminal: exit status $E2E_STATUS"
wait_for "Quorvel $version"
assert_terminal_restored
echo "PASS"
