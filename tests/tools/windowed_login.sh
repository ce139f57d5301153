#!/usr/bin/env bash
# The release client in a real window under an X server of its own: a new player clicks the login button as a player
# does, and reaches the home. The client must then end at a signal with exit 0, with nothing in its log but information.
# Arguments: the folder of the release programs, and a folder for the run's files, which must be empty.
set -euo pipefail
bin=$1
run=$2

# The window's size in the X server is the client's own: 540 by 960 points.
login_button=(0.5 0.873)
home_enter=11502 # the request that the home sends as it opens

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Waits up to $1 seconds for the command after it to succeed.
await() {
    local limit=$1 tick
    shift
    for ((tick = 0; tick < limit * 10; ++tick)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

fail() {
    echo "$1" >&2
    [[ -f $run/client.log ]] && cat "$run/client.log" >&2
    exit 1
}

mkfifo "$run/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
pids+=($!)
read -r number <"$run/display"
export DISPLAY=:$number

coproc server { exec "$bin/vantor-server" --control --port 0 --http-port 0 --data "$run/server"; }
pids+=("$server_PID")
read -r -t 10 ready <&"${server[0]}" || fail "The server did not start"
site=http://127.0.0.1:${ready##*http-port=}
cat >"$run/settings.json" <<EOF
{"FrameworkGlobalSettings": {"InnerServerUrl": "$site/ServerList.json", "ResourcesArea": {"InnerResourceSourceUrl": "$site"}}}
EOF
has_entered_home() {
    local answer
    echo "requests $home_enter" >&"${server[1]}"
    read -r -t 10 answer <&"${server[0]}"
    [[ $answer == ok* && $answer != "ok 0" ]]
}

SDL_AUDIODRIVER=dummy "$bin/vantor" --data "$run/client" --settings "$run/settings.json" 2>"$run/client.log" &
client=$!
pids+=("$client")
await 60 grep -qs 'The login form is shown' "$run/client.log" || fail "The client showed no login form"
window=$(xdotool search --sync --onlyvisible --pid "$client" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$(awk -v f="${login_button[0]}" -v w="$WIDTH" 'BEGIN { printf "%d", f * w }')
y=$(awk -v f="${login_button[1]}" -v h="$HEIGHT" 'BEGIN { printf "%d", f * h }')
# The button takes clicks once the form has come in.
for ((click = 0; ; ++click)); do
    ((click < 20)) || fail "The login button took no click at $x,$y"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    await 1 grep -q 'OnStartGameDot' "$run/client.log" && break
done
await 60 has_entered_home || fail "The client did not reach the home"
await 30 grep -q 'time_offset' "$run/client.log" || fail "The home did not finish loading"

kill -TERM "$client"
status=0
wait "$client" || status=$?
((status == 0)) || fail "The client ended with $status"
! grep -qv '\[info\]' "$run/client.log" || fail "The client logged more than information"
echo "The release client in a window logged in by a click and reached the home"
