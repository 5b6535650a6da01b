# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Reading what SDL's disk audio driver wrote: raw signed 16-bit stereo at
# 44100 Hz, written in real time, silence included. Offsets are in bytes of
# that file; a frame is 4 bytes. Source after e2e-lib.sh.
AUDIO_RATE=44100
AUDIO_FRAME=4

audio_size() {
  stat -c %s "$1" 2>/dev/null || echo 0
}

# Bytes for a number of seconds, whole frames.
audio_bytes_for() {
  awk -v s="$1" -v r="$AUDIO_RATE" -v f="$AUDIO_FRAME" 'BEGIN { printf "%d", int(s * r) * f }'
}

# Waits up to SECONDS until FILE holds at least BYTES.
audio_wait_size() {
  local file=$1 bytes=$2 seconds=$3
  local deadline=$((SECONDS + seconds))
  until [ "$(audio_size "$file")" -ge "$bytes" ]; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# The measurements run in one Python process that stays up, since starting
# Python takes a second on a busy machine. One question per line, one answer:
#   level FILE FROM TO         RMS of bytes FROM..TO, 0 (silence) to 1 (full scale)
#   tail_level FILE SECONDS    RMS of the last SECONDS written
#   onset FILE FROM            offset of the first sounding frame at or after FROM, or -1
#   gap FILE FROM SECONDS      offset where the first run of at least SECONDS of
#                              digital silence begins at or after FROM, or -1
#   track_pos FILE AT LEN REF  frame of REF (the decoded track) where the LEN bytes
#                              of FILE at AT occur, or -1 when they are not in it
AUDIO_TOOL_PROGRAM=$(
  cat <<'EOF'
import array, math, sys

FRAME = 4
RATE = 44100
tracks = {}


def read(path, start, end=None):
    start -= start % FRAME
    with open(path, 'rb') as f:
        f.seek(start)
        data = f.read() if end is None else f.read(max(0, end - start))
    return start, data[:len(data) - len(data) % FRAME]


def rms(data):
    samples = array.array('h', data)
    if not samples:
        return 0.0
    return math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768


def answer(words):
    command, path = words[0], words[1]
    if command == 'level':
        return '%.5f' % rms(read(path, int(words[2]), int(words[3]))[1])
    if command == 'tail_level':
        with open(path, 'rb') as f:
            size = f.seek(0, 2)
        size -= size % FRAME
        length = int(float(words[2]) * RATE) * FRAME
        return '%.5f' % rms(read(path, max(0, size - length), size)[1])
    if command == 'onset':
        start, data = read(path, int(words[2]))
        first = len(data) - len(data.lstrip(b'\0'))
        return -1 if first == len(data) else start + first - first % FRAME
    if command == 'gap':
        start, data = read(path, int(words[2]))
        need = int(float(words[3]) * RATE) * FRAME
        # The zero bytes may begin inside the last sounding frame.
        pos = data.find(bytes(need + FRAME - 1))
        return -1 if pos < 0 else start + (pos + FRAME - 1) // FRAME * FRAME
    if command == 'track_pos':
        at, length, reference = int(words[2]), int(words[3]), words[4]
        if reference not in tracks:
            with open(reference, 'rb') as f:
                tracks[reference] = f.read()
        track = tracks[reference]
        snippet = read(path, at, at + length)[1]
        if len(snippet) != length:
            return -1
        # The mixer plays the decoded samples unchanged at full volume, so the
        # snippet is found byte for byte; only frame-aligned hits count.
        pos = track.find(snippet)
        while pos > 0 and pos % FRAME:
            pos = track.find(snippet, pos + 1)
        return -1 if pos < 0 else pos // FRAME
    return 'unknown command ' + command


for line in sys.stdin:
    try:
        print(answer(line.rstrip('\n').split('\t')), flush=True)
    except (OSError, ValueError, IndexError) as error:
        print('error ' + str(error).replace('\n', ' '), flush=True)
EOF
)

# Starts the measuring process; call it from the test's own shell (not inside
# $(...)) once the game runs, so the game does not hold its pipe.
audio_tool_start() {
  coproc AUDIO_TOOL { exec python3 -u -c "$AUDIO_TOOL_PROGRAM"; }
}

# Arguments are sent TAB-separated, so paths may hold spaces.
audio_tool() {
  local IFS=$'\t' reply
  printf '%s\n' "$*" >&"${AUDIO_TOOL[1]}" || return 1
  read -r -t 60 -u "${AUDIO_TOOL[0]}" reply || return 1
  echo "$reply"
}

# Decodes the beginning of the game's track from the data pack into raw
# frames of the driver's format, without dither so it matches the mixer.
audio_decode_track() {
  local pack=$1 out=$2 seconds=$3
  local dir
  dir=$(mktemp -d /tmp/glimmerdeck-track.XXXXXX) || return 1
  XD_TEMP_DIRS+=("$dir")
  "$ZELKPACK" extract "$pack" "$dir" music.ogg >/dev/null &&
    sox -D "$dir/music.ogg" -t raw -r "$AUDIO_RATE" -e signed -b 16 -c 2 "$out" trim 0 "$seconds"
}
