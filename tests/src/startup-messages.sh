#!/bin/sh
# What the executable says when it cannot start: one clear line of its own, none of the libraries' noise.
#   startup-messages.sh VOLQUARIN SCRATCH_DIR
set -u
game="$1"
scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

# No display: the game's own line, and not SDL's XDG_RUNTIME_DIR line nor ALSA's.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" --seconds 1 --data-dir "$scratch/data" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "no display: exit code $rc, not 1"
echo "$out" | grep -q "no display to open a window on" || fail "no display: the game did not say so"
echo "$out" | grep -q "XDG_RUNTIME_DIR" && fail "no display: SDL's XDG_RUNTIME_DIR line reached the terminal"
echo "$out" | grep -q "ALSA" && fail "no display: ALSA's lines reached the terminal"

# A data folder that cannot be written: a file stands where it should be (a read-only folder is tried too when
# not run as root, whom permissions do not stop).
touch "$scratch/file"
check_folder() {
    out=$("$game" --headless --seconds 5 --data-dir "$1" 2>&1)
    rc=$?
    echo "$out"
    [ "$rc" -eq 1 ] || fail "$1: exit code $rc, not 1"
    echo "$out" | grep -q "the data folder $1 cannot be written" || fail "$1: the game did not name the folder"
    echo "$out" | grep -q -- "--data-dir" || fail "$1: the game did not say what to do"
    echo "$out" | grep -qi "connection" && fail "$1: the game blamed the connection"
    return 0
}
check_folder "$scratch/file/data"
if [ "$(id -u)" -ne 0 ]; then
    mkdir "$scratch/readonly"
    chmod 555 "$scratch/readonly"
    check_folder "$scratch/readonly"
    chmod 755 "$scratch/readonly"
fi
rm -rf "$scratch"
echo "ok"
