#!/usr/bin/env bash
# Installs the build's three components twice, under a plain prefix and under another one
# staged with DESTDIR, and runs the installed programs from a working folder of their own,
# as a user would: quova-capture renders the installed data (no --data) to the same frames as
# the build's capture renders the source data; flightdesk with no account file says how to
# make the first account and stops with 2, and logs in with one made as it says; each
# launcher answers --help. The install writes per-component manifests only, so the build's
# own install_manifest.txt (make uninstall) is left alone.
#   two_prefixes.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere"
expected=$("$build/bin/capture" intro --data "$(dirname "$0")/../../quovaintro/data" --ticks 0,225,1000,1500)
failed=0
fail() { echo "FAIL ($root): $*" >&2; failed=1; }

install_components() {  # PREFIX [DESTDIR]
  for component in demos flightdesk tools; do
    DESTDIR=${2:-} cmake --install "$build" --prefix "$1" --component "$component" >/dev/null
  done
}

try_prefix() {  # ROOT: where the tree landed
  root=$1
  cd "$work/elsewhere"
  [[ $("$root/bin/quova-capture" intro --ticks 0,225,1000,1500) == "$expected" ]] ||
    fail "quova-capture on the installed data renders other frames"
  for launcher in quova-intro quova-blobs; do
    help=$("$root/bin/$launcher" --help) || fail "$launcher --help: status $?"
    [[ $help == usage:* ]] || fail "$launcher --help: $help"
  done

  local accounts=$root/etc/quova/accounts.conf status=0 hint
  [[ -d $root/etc/quova && ! -e $accounts ]] || fail "the install put an account file, or no folder for one"
  hint=$("$root/bin/flightdesk" </dev/null 2>&1 >/dev/null) || status=$?
  [[ $status == 2 ]] || fail "flightdesk without accounts: status $status"
  local told="flightdesk: there is no account file $accounts yet; make the first account with: $root/bin/flightdesk-accounts set $accounts 1 USER-NAME"
  [[ $hint == "$told" ]] || fail "flightdesk without accounts said: $hint"
  echo 'window-seat' | "$root/bin/flightdesk-accounts" set --min-cost "$accounts" 1 agent >/dev/null
  [[ $(stat -c %a "$accounts") == 600 ]] || fail "the account file is not for its owner only"
  session=$(printf '\nagent\nwindow-seat\n3\n' | "$root/bin/flightdesk")
  [[ $session == *"Welcome to the main menu"* ]] || fail "the account made there does not log in"
  session=$(printf '\nquova\ntolv\n3\n' | "$root/bin/flightdesk")
  [[ $session != *"Welcome to the main menu"* ]] || fail "a demonstration account logs in"
}

install_components "$work/plain"
try_prefix "$work/plain"
install_components /opt/quova "$work/stage"
try_prefix "$work/stage/opt/quova"

[[ $failed == 0 ]] && rm -rf "$work"
exit $failed
