#!/usr/bin/env bash
# scripts/bootstrap on a machine where nothing is installed, as a user without root and
# without sudo: one line naming the packages and the command that installs them, status 1,
# and no attempt to install. An unknown component is wrong use, status 2. As root, an apt
# that another apt holds off is waited for.
set -uo pipefail
bootstrap=$(dirname "$0")/../bootstrap
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

# Only what the script needs to look, and no sudo, apt-get or dpkg.
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"  # knows no package
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
chmod +x "$fake/dpkg-query" "$fake/id"
for tool in grep sort; do ln -s "$(command -v $tool)" "$fake/$tool"; done

fail() { echo "bootstrap_test: $*" >&2; exit 1; }

err=$(PATH=$fake "$BASH" "$bootstrap" build video 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || fail "status $status, not 1: $err"
[[ $(wc -l <<<"$err") -eq 1 ]] || fail "not one line: $err"
for package in g++ libsdl2-dev libavcodec-dev; do
  [[ " $err " == *" $package "* ]] || fail "$package not named: $err"
done
[[ $err == *"apt-get install "* ]] || fail "no install command: $err"
[[ $err != *libgtest-dev* ]] || fail "names a package neither component needs: $err"

# No component is the build's alone.
err=$(PATH=$fake "$BASH" "$bootstrap" 2>&1 >/dev/null)
[[ $err == *" libsdl2-dev "* && $err != *libavcodec-dev* ]] || fail "no component is not the build's: $err"

PATH=$fake "$BASH" "$bootstrap" nonsense >/dev/null 2>&1
status=$?
[[ $status -eq 2 ]] || fail "an unknown component gives status $status, not 2"

# As root: an apt-get refused a lock by another apt is tried again, and then installs; any
# other failure ends the script at once, with apt-get's words.
printf '#!/bin/sh\necho 0\n' >"$fake/id"
for tool in tee mktemp rm sleep cat; do ln -s "$(command -v $tool)" "$fake/$tool"; done
fake_apt() {  # FIRST_ERROR: what apt-get says, and fails with, the first time it is called
  cat >"$fake/apt-get" <<EOF
#!/bin/sh
echo "\$*" >>"$fake/calls"
[ -e "$fake/called" ] && exit 0
: >"$fake/called"
echo "$1" >&2
exit 100
EOF
  chmod +x "$fake/apt-get"
  rm -f "$fake/calls" "$fake/called"
}

fake_apt "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)"
out=$(PATH=$fake "$BASH" "$bootstrap" build 2>&1)
status=$?
[[ $status -eq 0 ]] || fail "a held lock gives status $status, not 0: $out"
calls=$(cat "$fake/calls")
[[ $(grep -c '^update' <<<"$calls") -eq 2 && $(grep -c '^install .* g++' <<<"$calls") -eq 1 ]] ||
  fail "a held lock is not waited for: $calls"

fake_apt "E: The repository is not signed."
out=$(PATH=$fake "$BASH" "$bootstrap" build 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "a failing apt-get gives status 0"
[[ $out == *"not signed"* ]] || fail "apt-get's error is not shown: $out"
[[ $(cat "$fake/calls") == update* && $(wc -l <"$fake/calls") -eq 1 ]] || fail "a failing apt-get is tried again"
