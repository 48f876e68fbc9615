#!/usr/bin/env bash
# What the recorder costs the machine, on PulseAudio and on PipeWire side by side (private servers
# through scripts/test-servers.sh, never the user's), in CPU ticks of 1/CLK_TCK s:
#   1. idle: the window open with nothing playing (output switched, monitoring pipe up, not
#      recording), recorder + server, against the server alone, over IDLE_SECONDS;
#   1b. waiting for sound: calderwave-record recording with nothing playing (the headless
#      recorder's normal state), recorder + server, against the server alone and against the
#      reference (`parec | lame` and the server's loopback at 80 ms, nothing playing), over
#      IDLE_SECONDS;
#   2. live: calderwave-record recording a played file while the pipe keeps it audible, recorder +
#      server, against what a user would run instead: `parec | lame` on the virtual device's
#      monitor plus the server's own module-loopback (latency_msec=80) to Speakers, and the same with
#      a pipe of two client streams (parec | pacat) instead of the loopback;
#      and the window recording the same (started by `calderwave --record`), window + server;
#   3. the monitoring pipe's added latency over PIPE_SECONDS (a click a second);
#   4. a stream that starts after 3 s of silence: how long after it was played its first frame is
#      heard, and how much of its beginning was cut (WAKE_TRIALS trials);
#   5. stutter under load: a STUTTER_SECONDS tone played while two busy loops run, heard on Speakers
#      through the recorder's monitoring (calderwave-record recording it) and through the server's
#      own loopback (latency_msec=80, no recorder): gaps and discontinuities of each;
#   6. chosen programs: two programs of their own names playing (a copy of paplay each), recorded by
#      calderwave-record as everything and as --app of one of them, recorder + server over
#      LIVE_SECONDS each: the ratio (goal: within 5%).
#
#   bench/routing/server_cost.sh [build folder]
# Environment: IDLE_SECONDS (20), LIVE_SECONDS (30), PIPE_SECONDS (60), WAKE_TRIALS (10),
# STUTTER_SECONDS (60), REPEATS (3: idle, wait and live are medians of that many runs, all shown), SERVERS ("pulseaudio pipewire"), PARTS ("idle wait live pipe wake stutter chosen":
# which to run), LAME_OPTIONS (added to the reference's lame: empty, lame's defaults, which measure
# the input's ReplayGain and write an Info tag; "--noreplaygain -t" for a plain encode;
# "--replaygain-accurate" for the loudness of the decoded frames, as the recorder measures it).
# Needs the targets calderwave, calderwave-record and routing_pipe_bench in the
# build folder.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
IDLE_SECONDS=${IDLE_SECONDS:-20}
LIVE_SECONDS=${LIVE_SECONDS:-30}
PIPE_SECONDS=${PIPE_SECONDS:-60}
WAKE_TRIALS=${WAKE_TRIALS:-10}
STUTTER_SECONDS=${STUTTER_SECONDS:-60}
REPEATS=${REPEATS:-3}
LAME_OPTIONS=${LAME_OPTIONS:-}
SERVERS=${SERVERS:-pulseaudio pipewire}
PARTS=${PARTS:-idle wait live pipe wake stutter chosen}
export IDLE_SECONDS LIVE_SECONDS PIPE_SECONDS WAKE_TRIALS STUTTER_SECONDS REPEATS PARTS LAME_OPTIONS

if [ -z "${CALDERWAVE_SERVER_COST_INNER:-}" ]; then
  for f in app/calderwave tools/calderwave-record bench/routing/routing_pipe_bench; do
    [ -x "$BUILD/$f" ] || { echo "build the target $(basename "$f") in $BUILD first" >&2; exit 2; }
  done
  OUT=$(mktemp -d /tmp/calderwave-cost.XXXXXX)
  trap 'rm -rf "$OUT"' EXIT
  for server in $SERVERS; do
    echo "== measuring on $server ..." >&2
    CALDERWAVE_SERVER_COST_INNER=1 CALDERWAVE_TEST_SERVER=$server \
      "$ROOT/scripts/test-servers.sh" "$0" "$BUILD" >"$OUT/$server.txt" || echo "failed on $server" >&2
    sed "s/^/  /" "$OUT/$server.txt" >&2
  done
  # Side by side: one row per figure, one column per server.
  awk -F'\t' -v servers="$SERVERS" -v out="$OUT" '
    BEGIN { n = split(servers, s, " ") }
    { key = $1; if (!(key in seen)) { seen[key] = 1; order[++k] = key }
      v[FILENAME, key] = $2 }
    END {
      printf "%-52s", "figure"; for (i = 1; i <= n; i++) printf "  %-28s", s[i]; printf "\n"
      for (j = 1; j <= k; j++) {
        printf "%-52s", order[j]
        for (i = 1; i <= n; i++) { f = out "/" s[i] ".txt"; printf "  %-28s", ((f, order[j]) in v) ? v[f, order[j]] : "-" }
        printf "\n"
      }
    }' $(for server in $SERVERS; do echo "$OUT/$server.txt"; done)
  echo "goals: idle and waiting extra < 0.5% of a core; live ratio <= 1.0 (aim 0.8); pipe median <= 80 ms," \
    "max <= 120 ms; first frame after silence within 120 ms, nothing cut; no more gaps than the loopback;" \
    "chosen programs within 5% of everything"
  exit 0
fi

# ---- inside the private servers: one "figure<TAB>value" line per figure on standard output
HARNESS_PID=$PPID
WORK=$(mktemp -d /tmp/calderwave-cost-run.XXXXXX)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_busy
  pactl unload-module module-loopback 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Calderwave" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$WORK/out"
printf '[Settings]\nSavedFold=%s/out/\nIsCheckUpdate=0\nIsAutoNoSave=0\n' "$WORK" \
  >"$XDG_CONFIG_HOME/Calderwave/Settings.conf"
TCK=$(getconf CLK_TCK)

# The sound server's processes: the harness's children of those names.
SERVER_PIDS=$(for pid in $(pgrep -P "$HARNESS_PID"); do
  case "$(cat "/proc/$pid/comm" 2>/dev/null)" in pulseaudio | pipewire | pipewire-pulse | wireplumber) echo "$pid" ;; esac
done)
ticks() {  # pids... -> utime + stime summed (threads included)
  local sum=0 pid
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] && sum=$((sum + $(awk '{ print $14 + $15 }' "/proc/$pid/stat")))
  done
  echo "$sum"
}
figure() { printf '%s\t%s\n' "$1" "$2"; }
percent() { awk -v t="$1" -v s="$2" -v k="$TCK" 'BEGIN { printf "%.2f", 100 * t / k / s }'; }

part() { case " $PARTS " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

BUSY_PIDS=()
start_busy() { local i; for i in 1 2; do ( while :; do :; done ) & BUSY_PIDS+=($!); done; }
stop_busy() { local pid; for pid in "${BUSY_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done; BUSY_PIDS=(); }

# Each figure of parts idle, wait and live is the median of REPEATS runs (all runs are shown).
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
runs() { local IFS=' '; echo "$*"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b ? a / b : 0 }'; }
server_alone() {  # ticks of the server alone over IDLE_SECONDS
  local s0 s1
  sleep 2
  s0=$(ticks $SERVER_PIDS); sleep "$IDLE_SECONDS"; s1=$(ticks $SERVER_PIDS)
  echo $((s1 - s0))
}
# The reference for waiting and live: `parec | lame` on the virtual device's monitor plus the
# server's own loopback (latency_msec=80) to Speakers, started; prints the pids to count.
REF_PIDS=()
start_reference() {
  pactl load-module module-loopback source=brindlecast_recorder.monitor sink=speakers latency_msec=80 >/dev/null
  rm -f "$WORK/pcm"; mkfifo "$WORK/pcm"
  parec -d brindlecast_recorder.monitor --format=s16le --rate=44100 --channels=2 --raw >"$WORK/pcm" &
  REF_PIDS=($!)
  lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian --cbr -b 128 -m j -c --nores $LAME_OPTIONS \
    - "$WORK/reference.mp3" <"$WORK/pcm" >/dev/null &
  REF_PIDS+=($!)
}
stop_reference() {
  kill "${REF_PIDS[0]}" 2>/dev/null || true
  wait "${REF_PIDS[1]}" 2>/dev/null || true
  pactl unload-module module-loopback 2>/dev/null || true
}

# 1. idle: the window open, not recording
if part idle; then
ALONE=(); BOTH=(); APP=()
for i in $(seq "$REPEATS"); do
  ALONE+=("$(server_alone)")
  QT_QPA_PLATFORM=offscreen "$BUILD/app/calderwave" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  PIDS+=("$APP_PID")
  # Start-up, then the pipe's rest once nothing played for 2 s and the capture driver's once nobody
  # recorded for 10 s.
  sleep 14
  a0=$(ticks "$APP_PID"); s0=$(ticks $SERVER_PIDS); sleep "$IDLE_SECONDS"
  a1=$(ticks "$APP_PID"); s1=$(ticks $SERVER_PIDS)
  APP+=($((a1 - a0))); BOTH+=($((a1 - a0 + s1 - s0)))
  kill -INT "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
done
SERVER_IDLE=$(median "${ALONE[@]}")
figure "idle ${IDLE_SECONDS} s: server alone (ticks)" "$SERVER_IDLE ($(runs "${ALONE[@]}"))"
figure "idle (window at rest): recorder + server (ticks)" "$(median "${BOTH[@]}") ($(runs "${BOTH[@]}"); recorder $(runs "${APP[@]}"))"
figure "idle: extra over server alone" "$(($(median "${BOTH[@]}") - SERVER_IDLE)) ticks = $(percent $(($(median "${BOTH[@]}") - SERVER_IDLE)) "$IDLE_SECONDS")% core"
fi

# 1b. waiting for sound: the headless recorder recording with nothing playing, against the reference
if part wait; then
ALONE=(); BOTH=(); REC=(); REF=(); RATIO=()
for i in $(seq "$REPEATS"); do
  ALONE+=("$(server_alone)")
  "$BUILD/tools/calderwave-record" --seconds $((IDLE_SECONDS + 60)) >"$WORK/wait.log" 2>&1 &
  REC_PID=$!
  PIDS+=("$REC_PID")
  sleep 4
  r0=$(ticks "$REC_PID"); s0=$(ticks $SERVER_PIDS); sleep "$IDLE_SECONDS"
  r1=$(ticks "$REC_PID"); s1=$(ticks $SERVER_PIDS)
  kill -INT "$REC_PID"; wait "$REC_PID" 2>/dev/null || true
  BOTH+=($((r1 - r0 + s1 - s0))); REC+=($((r1 - r0)))
  start_reference
  sleep 4
  r0=$(ticks "${REF_PIDS[@]}"); s0=$(ticks $SERVER_PIDS); sleep "$IDLE_SECONDS"
  r1=$(ticks "${REF_PIDS[@]}"); s1=$(ticks $SERVER_PIDS)
  stop_reference
  REF+=($((r1 - r0 + s1 - s0)))
  RATIO+=("$(ratio "${BOTH[-1]}" "${REF[-1]}")")
done
SERVER_IDLE=$(median "${ALONE[@]}")
figure "waiting ${IDLE_SECONDS} s: server alone (ticks)" "$SERVER_IDLE ($(runs "${ALONE[@]}"))"
figure "waiting: recorder + server (ticks)" "$(median "${BOTH[@]}") ($(runs "${BOTH[@]}"); recorder $(runs "${REC[@]}"))"
figure "waiting: extra over server alone" "$(($(median "${BOTH[@]}") - SERVER_IDLE)) ticks = $(percent $(($(median "${BOTH[@]}") - SERVER_IDLE)) "$IDLE_SECONDS")% core"
figure "waiting: parec|lame + loopback 80 ms + server (ticks)" "$(median "${REF[@]}") ($(runs "${REF[@]}"))"
figure "waiting: ratio to the reference" "$(median "${RATIO[@]}") ($(runs "${RATIO[@]}"))"
fi

# 2. live
if part live; then
sox -n -r 44100 -c 2 -b 16 "$WORK/input.wav" synth "$LIVE_SECONDS" pinknoise synth "$LIVE_SECONDS" sine mix 220 \
  synth "$LIVE_SECONDS" sine mix 330 gain -n -6
live_recorder() {  # recorder | window: prints its ticks + the server's, and its own
  if [ "$1" = window ]; then  # the window recording, started by its own --record
    QT_QPA_PLATFORM=offscreen "$BUILD/app/calderwave" --record >"$WORK/record.log" 2>&1 &
  else
    "$BUILD/tools/calderwave-record" --seconds $((LIVE_SECONDS + 60)) >"$WORK/record.log" 2>&1 &
  fi
  local rec_pid=$!
  PIDS+=("$rec_pid")
  sleep 3
  paplay -d brindlecast_recorder "$WORK/input.wav" &
  local play_pid=$!
  sleep 1  # the track begins
  local r0 s0 r1 s1
  r0=$(ticks "$rec_pid"); s0=$(ticks $SERVER_PIDS)
  sleep $((LIVE_SECONDS - 2))
  r1=$(ticks "$rec_pid"); s1=$(ticks $SERVER_PIDS)
  wait "$play_pid" || true
  kill -INT "$rec_pid"; wait "$rec_pid" 2>/dev/null || true
  echo "$((r1 - r0 + s1 - s0)) $((r1 - r0))"
}
# What a user would run instead, the sound kept audible either by the server's own loopback (the
# reference) or by a pipe of two client streams like the recorder's (`parec | pacat`, 40 ms each):
# the second shows what any pipe outside the server costs on this server. Each run (a subshell)
# stops what it started.
reference_run() {  # loopback | client: prints the ticks of parec | lame, the pipe and the server
  if [ "$1" = loopback ]; then
    pactl load-module module-loopback source=brindlecast_recorder.monitor sink=speakers latency_msec=80 >/dev/null
  else
    parec -d brindlecast_recorder.monitor --latency-msec=40 --raw | pacat -d speakers --latency-msec=40 --raw >/dev/null &
  fi
  rm -f "$WORK/pcm"; mkfifo "$WORK/pcm"
  parec -d brindlecast_recorder.monitor --format=s16le --rate=44100 --channels=2 --raw >"$WORK/pcm" &
  local parec_pid=$!
  lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian --cbr -b 128 -m j -c --nores $LAME_OPTIONS \
    - "$WORK/reference.mp3" <"$WORK/pcm" >/dev/null &
  local lame_pid=$!
  local pipe
  pipe=$(pgrep -f "^(parec|pacat) -d (brindlecast_recorder.monitor|speakers) --latency-msec=40" | tr '\n' ' ')
  sleep 3
  paplay -d brindlecast_recorder "$WORK/input.wav" >/dev/null &
  local play_pid=$!
  sleep 1
  local r0 s0 r1 s1
  r0=$(ticks "$parec_pid" "$lame_pid" $pipe); s0=$(ticks $SERVER_PIDS)
  sleep $((LIVE_SECONDS - 2))
  r1=$(ticks "$parec_pid" "$lame_pid" $pipe); s1=$(ticks $SERVER_PIDS)
  wait "$play_pid" || true
  kill "$parec_pid" $pipe 2>/dev/null || true
  wait "$lame_pid" 2>/dev/null || true
  pactl unload-module module-loopback 2>/dev/null || true
  echo $((r1 - r0 + s1 - s0))
}
APP=(); REC=(); REF=(); CLIENT=(); RATIO=(); RATIO_CLIENT=(); WIN=(); WIN_APP=(); RATIO_WIN=()
for i in $(seq "$REPEATS"); do
  read -r both rec < <(live_recorder recorder)
  APP+=("$both"); REC+=("$rec")
  read -r both rec < <(live_recorder window)
  WIN+=("$both"); WIN_APP+=("$rec")
  REF+=("$(reference_run loopback)")
  CLIENT+=("$(reference_run client)")
  RATIO+=("$(ratio "${APP[-1]}" "${REF[-1]}")")
  RATIO_CLIENT+=("$(ratio "${APP[-1]}" "${CLIENT[-1]}")")
  RATIO_WIN+=("$(ratio "${WIN[-1]}" "${REF[-1]}")")
done
figure "live $((LIVE_SECONDS - 2)) s: recorder + server (ticks)" "$(median "${APP[@]}") ($(runs "${APP[@]}"); recorder $(runs "${REC[@]}"))"
figure "live: parec|lame + loopback 80 ms + server (ticks)" "$(median "${REF[@]}") ($(runs "${REF[@]}"))"
figure "live: ratio to the reference" "$(median "${RATIO[@]}") ($(runs "${RATIO[@]}"))"
figure "live, the window recording: window + server (ticks)" "$(median "${WIN[@]}") ($(runs "${WIN[@]}"); window $(runs "${WIN_APP[@]}"))"
figure "live, the window recording: ratio to the reference" "$(median "${RATIO_WIN[@]}") ($(runs "${RATIO_WIN[@]}"))"
figure "live: parec|lame + parec|pacat pipe + server (ticks)" "$(median "${CLIENT[@]}") ($(runs "${CLIENT[@]}"))"
figure "live: ratio against a client-stream pipe" "$(median "${RATIO_CLIENT[@]}") ($(runs "${RATIO_CLIENT[@]}"))"
fi

# 3. and 4. the pipe
if part pipe; then
"$BUILD/bench/routing/routing_pipe_bench" "$PIPE_SECONDS" >"$WORK/pipe.txt" 2>&1 || true
awk '/^pipe latency/ { i = index($0, ": "); print substr($0, 1, i - 1) "\t" substr($0, i + 2) }' "$WORK/pipe.txt"
grep -q '^pipe latency' "$WORK/pipe.txt" || figure "pipe latency" "failed: $(tail -n1 "$WORK/pipe.txt")"
fi
if part wake; then
"$BUILD/bench/routing/routing_pipe_bench" --wake "$WAKE_TRIALS" >"$WORK/wake.txt" 2>&1 || true
awk '/^wake/ { i = index($0, ": "); print substr($0, 1, i - 1) "\t" substr($0, i + 2) }' "$WORK/wake.txt"
grep -q '^wake' "$WORK/wake.txt" || figure "wake" "failed: $(tail -n1 "$WORK/wake.txt")"
fi

# 5. stutter under load
if part stutter; then
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth "$STUTTER_SECONDS" sine 440 vol 0.5
heard_under_load() {  # what to run beside: recorder | loopback; prints the gaps line
  if [ "$1" = recorder ]; then
    "$BUILD/tools/calderwave-record" --seconds $((STUTTER_SECONDS + 60)) >"$WORK/stutter.log" 2>&1 &
    local rec_pid=$!
    sleep 3
  else
    pactl load-module module-loopback source=brindlecast_recorder.monitor sink=speakers latency_msec=80 >/dev/null
    sleep 1
  fi
  parec -d speakers.monitor --format=s16le --rate=44100 --channels=2 --raw >"$WORK/heard.raw" &
  local parec_pid=$!
  start_busy
  paplay -d brindlecast_recorder "$WORK/tone.wav"
  sleep 1
  stop_busy
  kill "$parec_pid" 2>/dev/null; wait "$parec_pid" 2>/dev/null || true
  if [ "$1" = recorder ]; then kill -INT "$rec_pid"; wait "$rec_pid" 2>/dev/null || true
  else pactl unload-module module-loopback 2>/dev/null || true; fi
  python3 "$ROOT/bench/routing/gaps.py" "$WORK/heard.raw" 440
}
figure "stutter ${STUTTER_SECONDS} s, 2 busy loops: our monitoring" "$(heard_under_load recorder)"
figure "stutter: the server's loopback" "$(heard_under_load loopback)"
fi

# 6. chosen programs against everything
if part chosen; then
mkdir -p "$WORK/bin"
cp "$(command -v paplay)" "$WORK/bin/player-a"
cp "$(command -v paplay)" "$WORK/bin/player-b"
sox -n -r 44100 -c 2 -b 16 "$WORK/a.wav" synth $((LIVE_SECONDS + 8)) pinknoise synth $((LIVE_SECONDS + 8)) sine mix 220 gain -n -6
sox -n -r 44100 -c 2 -b 16 "$WORK/b.wav" synth $((LIVE_SECONDS + 8)) sine 330 gain -n -6
recorded_run() {  # options of calderwave-record...: prints recorder + server ticks over LIVE_SECONDS
  "$WORK/bin/player-a" "$WORK/a.wav" & local a_pid=$!
  "$WORK/bin/player-b" "$WORK/b.wav" & local b_pid=$!
  sleep 1
  "$BUILD/tools/calderwave-record" --seconds $((LIVE_SECONDS + 60)) "$@" >"$WORK/chosen.log" 2>&1 &
  local rec_pid=$!
  sleep 4
  local r0 s0 r1 s1
  r0=$(ticks "$rec_pid"); s0=$(ticks $SERVER_PIDS)
  sleep "$LIVE_SECONDS"
  r1=$(ticks "$rec_pid"); s1=$(ticks $SERVER_PIDS)
  kill -INT "$rec_pid"; wait "$rec_pid" 2>/dev/null || true
  kill "$a_pid" "$b_pid" 2>/dev/null; wait "$a_pid" "$b_pid" 2>/dev/null || true
  echo $((r1 - r0 + s1 - s0))
}
CHOSEN_ALL=$(recorded_run)
CHOSEN_ONE=$(recorded_run --app player-a)
figure "chosen $LIVE_SECONDS s: everything, recorder + server (ticks)" "$CHOSEN_ALL"
figure "chosen: --app player-a, recorder + server (ticks)" "$CHOSEN_ONE"
figure "chosen: ratio" "$(awk -v a="$CHOSEN_ONE" -v b="$CHOSEN_ALL" 'BEGIN { printf "%.3f", b ? a / b : 0 }')"
fi
