#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The music as it reaches the sound device, in a window: the track plays from
# its beginning after start-up; "m" silences it and a second "m" starts it
# again from the beginning; minimising the window pauses it and restoring the
# window continues where it stopped; Escape in the menu quits with status 0
# while the music is still playing, and the choice "Music = 1" is saved.
# SDL's disk driver records the mix in real time, silence included, so every
# step is found in the recording itself: a run of silence, then the first
# sounding frame, whose samples are looked up in the track decoded from the
# data pack.
source "$(dirname "$0")/e2e-preamble.sh" display audio cards
CARDS_W=1280
CARDS_H=720

SOUND=0.02       # RMS above this is music; the track sits around 0.15
SNIPPET=8192     # bytes looked up in the track: 2048 frames, 46 ms
# The sound platform ramps the level over 441 frames (10 ms) at every start,
# stop, pause and resume, so only the frames beyond a ramp are the track's own
# bytes. The ramp's first and last frames can round to silence, which leaves
# a frame position known to within one ramp where the sound meets silence.
RAMP=441
RAMP_BYTES=$((RAMP * 4))

# LOW <= VALUE < HIGH
in_range() {
  [ "$1" -ge "$2" ] && [ "$1" -lt "$3" ]
}
PAUSE=0.3        # seconds of digital silence that count as stopped or paused

xd_start_display || fail "no display"
work=$(mktemp -d /tmp/glimmerdeck-music.XXXXXX) || fail "no temporary folder"
XD_TEMP_DIRS+=("$work")
TRACK=$work/track.raw
audio_decode_track "$GAME_DIR/GlimmerdeckData.zelk" "$TRACK" 40 || fail "cannot decode music.ogg from the data pack"

AUDIO=$work/audio.raw
export SDL_DISKAUDIOFILE=$AUDIO
game_with_prefs '[Settings]\nGameScreen = 1\nScreenMode = 1280x720\n'
xd_start_game "$GAME_COPY"
audio_tool_start
W=$(xd_find_window 60) || fail "no window (display $(xdpyinfo >/dev/null 2>&1 && echo up || echo gone), game $(kill -0 "$XD_GAME_PID" 2>/dev/null && echo running || echo ended))"
xd_activate "$W"
wait_menu "$W" "$work/screen.png" 30 || fail "no menu within 30 s"

# Polls a command until it prints something other than -1, up to SECONDS;
# prints that value.
poll_offset() {
  local seconds=$1 value
  shift
  local deadline=$((SECONDS + seconds))
  while :; do
    value=$("$@")
    if [ "$value" != -1 ]; then
      echo "$value"
      return 0
    fi
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# Track frame of the snippet at OFFSET once it has been written; -1 when it
# is not found in the track.
track_frame_at() {
  local frame=-1
  audio_wait_size "$AUDIO" $(($1 + SNIPPET)) 10 && frame=$(audio_tool track_pos "$AUDIO" "$1" "$SNIPPET" "$TRACK")
  case $frame in
  '' | *[!0-9-]*) echo "audio_tool: $frame" >&2; echo -1 ;;
  *) echo "$frame" ;;
  esac
}

# After start-up: the recording starts silent, then the track from frame 0.
onset=$(poll_offset 60 audio_tool onset "$AUDIO" 0) || fail "no sound within 60 s"
echo "[${SECONDS}s] sound from byte $onset"
first=$(track_frame_at $((onset + RAMP_BYTES)))
expect_true "the music starts at the track's beginning (frame $((first - RAMP)) at the first sound)" \
  in_range "$first" "$RAMP" $((2 * RAMP))
audio_wait_size "$AUDIO" $((onset + $(audio_bytes_for 3))) 20 || fail "recording stalled"
level=$(audio_tool tail_level "$AUDIO" 0.5)
expect_true "the music sounds after start-up (RMS $level)" awk -v l="$level" -v s="$SOUND" 'BEGIN { exit !(l > s) }'

# "m": the music stops.
before=$(audio_size "$AUDIO")
xd_key "$W" m
stop=$(poll_offset 15 audio_tool gap "$AUDIO" "$before" "$PAUSE") || fail "still sounding 15 s after m"
echo "[${SECONDS}s] silence begins $(((stop - before) / AUDIO_FRAME)) frames after the m key was sent"
played=$(track_frame_at $((stop - SNIPPET - RAMP_BYTES)))
expect_true "the track played on until m (frame $played)" [ "$played" -gt 0 ]
audio_wait_size "$AUDIO" $((stop + $(audio_bytes_for 1))) 10 || fail "recording stalled while stopped"
expect_eq "$(audio_tool onset "$AUDIO" "$stop")" -1 "one second of silence after m"

# A second "m": the track again, from its beginning.
xd_key "$W" m
restart=$(poll_offset 15 audio_tool onset "$AUDIO" "$stop") || fail "no sound 15 s after the second m"
echo "[${SECONDS}s] sound again $(((restart - stop) / AUDIO_FRAME)) frames after it stopped"
first=$(track_frame_at $((restart + RAMP_BYTES)))
expect_true "the second m restarts the track from its beginning (frame $((first - RAMP)) at the first sound)" \
  in_range "$first" "$RAMP" $((2 * RAMP))
audio_wait_size "$AUDIO" $((restart + $(audio_bytes_for 1.5))) 10 || fail "recording stalled"
level=$(audio_tool level "$AUDIO" "$restart" $((restart + $(audio_bytes_for 1.5))))
expect_true "the music sounds again (RMS $level)" awk -v l="$level" -v s="$SOUND" 'BEGIN { exit !(l > s) }'

# Minimised: paused.
before=$(audio_size "$AUDIO")
xdotool windowminimize "$W"
pause=$(poll_offset 15 audio_tool gap "$AUDIO" "$before" "$PAUSE") || fail "still sounding 15 s after minimising"
echo "[${SECONDS}s] paused $(((pause - before) / AUDIO_FRAME)) frames after minimising"
expect_true "the window is minimised" sh -c "xprop -id $W _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN"
audio_wait_size "$AUDIO" $((pause + $(audio_bytes_for 1))) 10 || fail "recording stalled while minimised"
expect_eq "$(audio_tool onset "$AUDIO" "$pause")" -1 "one second of silence while minimised"
last=$(track_frame_at $((pause - SNIPPET - RAMP_BYTES)))
expect_true "the track played until minimised (frame $last)" [ "$last" -gt 0 ]

# Restored: the track goes on from the frame where it paused.
xd_activate "$W"
resume=$(poll_offset 15 audio_tool onset "$AUDIO" "$pause") || fail "no sound 15 s after restoring"
echo "[${SECONDS}s] resumed $(((resume - pause) / AUDIO_FRAME)) frames after the pause began"
next=$(track_frame_at $((resume + RAMP_BYTES)))
# Between the two snippets lie the ramp down and the ramp up, and nothing else.
skipped=$((next - last - SNIPPET / AUDIO_FRAME - 2 * RAMP))
expect_true "restoring continues the track where it paused ($skipped frames beyond the ramps)" \
  in_range "$skipped" 0 "$RAMP"

# Escape in the menu quits while the music plays.
audio_wait_size "$AUDIO" $((resume + $(audio_bytes_for 0.5))) 10 || fail "recording stalled"
xd_key "$W" Escape
xd_wait_game 20
expect_eq "$?" 0 "exit status after Escape in the menu"
level=$(audio_tool tail_level "$AUDIO" 0.25)
expect_true "the music plays until the quit (RMS $level)" awk -v l="$level" -v s="$SOUND" 'BEGIN { exit !(l > s) }'
expect_true "Music = 1 saved after m twice" grep -q '^Music = 1' "$XD_GAME_DIR/Glimmerdeck.prefs"
finish
