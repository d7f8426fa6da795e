#!/usr/bin/env bash
# End-to-end checks on the built program.
# Usage: cli_test.sh CASE PROGRAM EXPECTED_OUTPUT
# Exits 0 on pass, 1 on failure, 77 when the platform lacks what CASE needs.
set -u

case_name=$1
program=$2
expected=$3
skip=77

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
err=$work/err

fail() {
  echo "FAIL [$case_name]: $*" >&2
  [[ -s $err ]] && { echo "--- stderr:" >&2; cat "$err" >&2; }
  exit 1
}

# The run succeeded and wrote exactly the expected listing and nothing else.
expect_listing() {
  ((status == 0)) || fail "exit status $status, expected 0"
  cmp "$out" "$expected" >&2 || fail "output differs from $expected"
  [[ ! -s $err ]] || fail "unexpected output on standard error"
}

# The run failed and said why in one line naming the program.
expect_write_error() {
  local reason=$1
  ((status != 0 && status < 128)) || fail "exit status $status, expected a failure status"
  printf 'scores: write error: %s\n' "$reason" | cmp - "$err" >&2 ||
    fail "standard error is not the one-line write error"
}

case $case_name in
  plain)
    "$program" >"$out" 2>"$err" </dev/null
    status=$?
    expect_listing
    ;;
  arguments)
    "$program" --help -v 'two words' '' 3 2 1 >"$out" 2>"$err" </dev/null
    status=$?
    expect_listing
    ;;
  environment)
    # Locale settings must not change digits or separators.
    env -i PATH=/usr/bin:/bin LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_NUMERIC=fr_FR.UTF-8 \
      POSIXLY_CORRECT=1 "$program" >"$out" 2>"$err" </dev/null
    status=$?
    expect_listing
    ;;
  stdin)
    printf '3\n2\n1\n' | "$program" >"$out" 2>"$err"
    status=$?
    expect_listing
    ;;
  full-disk)
    [[ -w /dev/full ]] || exit $skip
    "$program" >/dev/full 2>"$err" </dev/null
    status=$?
    expect_write_error "No space left on device"
    ;;
  closed-stdout)
    "$program" >&- 2>"$err" </dev/null
    status=$?
    expect_write_error "Bad file descriptor"
    ;;
  closed-pipe)
    # A reader that has gone away ends the program by the default SIGPIPE,
    # silently. Where SIGPIPE is ignored by whoever started us, that default
    # cannot be restored from here.
    [[ -r /proc/self/status ]] || exit $skip
    ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/self/status)
    (((0x$ignored >> 12) & 1)) && exit $skip
    mkfifo "$work/pipe" || exit $skip
    # Open the pipe for reading and writing, keep a write end, drop the reader.
    exec 3<>"$work/pipe" 4>"$work/pipe" 3<&-
    "$program" >&4 2>"$err" </dev/null
    status=$?
    exec 4>&-
    ((status == 128 + 13)) || fail "exit status $status, expected death by SIGPIPE (141)"
    [[ ! -s $err ]] || fail "unexpected output on standard error"
    ;;
  *)
    fail "unknown case"
    ;;
esac
