#!/bin/sh
# Two game processes on two data folders share one backend server by its address, and name one relay server:
# each logs in, posts its cups and sees the other on the all-time board; the first, started again, is the same
# player. Usage: two-games.sh SERVER NETGAME RELAY_SCRIPT WORK_DIR
set -eu
server=$1 game=$2 relay=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
"$server" --db "$work/backend.sqlite" --port 0 2>"$work/server.log" &
server_pid=$!
node "$relay" --port 0 >"$work/relay.log" 2>&1 &
relay_pid=$!
trap 'kill $server_pid $relay_pid 2>/dev/null || true' EXIT

# Waits until FILE holds a line matching PATTERN (10 s at most).
wait_for() {
    i=0
    until grep -q "$2" "$1" 2>/dev/null; do
        i=$((i + 1))
        if [ $i -gt 100 ]; then echo "no '$2' in $1:"; cat "$1"; exit 1; fi
        sleep 0.1
    done
}
wait_for "$work/server.log" "serving"
wait_for "$work/relay.log" "listening on"
port=$(sed -n 's/.* on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")
relay_port=$(sed -n 's/.*listening on .*:\([0-9]*\).*/\1/p' "$work/relay.log")
url="http://127.0.0.1:$port"

play() {
    "$game" --data-dir "$work/$1" --backend-url "$url" --server "127.0.0.1:$relay_port" --cups "$2" >"$work/$3.out" 2>"$work/$3.err" ||
        { echo "game $3 failed:"; tail -20 "$work/$3.err"; exit 1; }
}
play a 40 a1
play b 70 b1
play a 45 a2

a=$(sed -n 's/^player //p' "$work/a1.out")
b=$(sed -n 's/^player //p' "$work/b1.out")
test -n "$a" && test -n "$b" && test "$a" != "$b" || { echo "two players expected, got '$a' and '$b'"; exit 1; }
test "$(sed -n 's/^player //p' "$work/a2.out")" = "$a" || { echo "the first game's second start is another player"; exit 1; }
grep -qx "board $b:70 $a:40" "$work/b1.out" || { echo "b's board:"; cat "$work/b1.out"; exit 1; }
grep -qx "board $b:70 $a:45" "$work/a2.out" || { echo "a's second board:"; cat "$work/a2.out"; exit 1; }
# The games' requests were all of the server's form and carried their credentials.
if grep -q "InvalidRequest\|NotLoggedIn" "$work/server.log"; then echo "server log:"; cat "$work/server.log"; exit 1; fi
echo "two games shared one backend: $a and $b"
