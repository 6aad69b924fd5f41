#!/usr/bin/env python3
"""Turns one ABC tune into an OGG Vorbis file that the game plays.

abc2midi writes the MIDI, fluidsynth renders it with a General MIDI soundfont (no audio driver, as fast as it can)
and sox normalises the result, trims it and encodes it. Two kinds of sound come out:

  loop    music, exactly one pass of the tune long. What rings on past the end of the pass (the last notes and the
          reverb) is mixed back onto its start, so the file loops without a gap or a click.
  effect  a short sound. Leading and trailing silence are trimmed; a comment line `% length SECONDS` in the tune cuts
          it there with a short fade, for instruments that ring longer than the effect should last.

See docs/content.md.
"""

import argparse
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

SAMPLE_RATE = 44100
PEAK_DB = -1.0  # The synthesiser alone peaks near -24 dB; every sound is brought up to this.
# How long the render goes on after the last note, while it and the reverb die away.
EFFECT_TAIL_SECONDS = 2.0
LOOP_TAIL_SECONDS = 6.0
SILENCE_DB = -54  # Below this, an effect's start and end count as silence.
CUT_FADE_SECONDS = 0.03
END_FADE_SECONDS = 0.005  # Keeps the trimmed end of an effect from clicking.
VORBIS_QUALITY = 5
LENGTH_DIRECTIVE = re.compile(r"^%\s*length\s+([0-9.]+)\s*$", re.MULTILINE)


class SoundError(Exception):
    pass


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise SoundError(f"{Path(command[0]).name} failed: {(result.stderr or result.stdout).strip()}")
    return result


# --- MIDI: just enough of the file format to time the notes and to lengthen the tracks. ---


@dataclass
class Track:
    events: list  # (absolute tick, raw event bytes without the delta time)


def read_variable(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def write_variable(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


DATA_BYTES = {0x80: 2, 0x90: 2, 0xA0: 2, 0xB0: 2, 0xC0: 1, 0xD0: 1, 0xE0: 2}


def parse_track(data):
    events, at, tick, status = [], 0, 0, None
    while at < len(data):
        delta, at = read_variable(data, at)
        tick += delta
        start = at
        if data[at] == 0xFF:
            length, at = read_variable(data, at + 2)
            at += length
        elif data[at] in (0xF0, 0xF7):
            length, at = read_variable(data, at + 1)
            at += length
        else:
            if data[at] & 0x80:
                status = data[at]
                at += 1
            elif status is None:
                raise SoundError("MIDI data without a status byte")
            size = DATA_BYTES[status & 0xF0]
            # Stored whole, with its status byte, even where the file ran on the previous one.
            events.append((tick, bytes([status]) + data[at : at + size]))
            at += size
            continue
        events.append((tick, data[start:at]))
    return Track(events)


def read_midi(path):
    data = path.read_bytes()
    if data[:4] != b"MThd":
        raise SoundError(f"{path.name} is not a MIDI file")
    header_length = struct.unpack(">I", data[4:8])[0]
    midi_format, _, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise SoundError("MIDI files timed in SMPTE frames are not supported")
    tracks, at = [], 8 + header_length
    while at < len(data):
        kind, length = data[at : at + 4], struct.unpack(">I", data[at + 4 : at + 8])[0]
        if kind == b"MTrk":
            tracks.append(parse_track(data[at + 8 : at + 8 + length]))
        at += 8 + length
    return midi_format, division, tracks


def write_midi(path, midi_format, division, tracks):
    out = bytearray(b"MThd" + struct.pack(">IHHH", 6, midi_format, len(tracks), division))
    for track in tracks:
        body, last = bytearray(), 0
        for tick, event in track.events:
            body += write_variable(tick - last) + event
            last = tick
        out += b"MTrk" + struct.pack(">I", len(body)) + body
    path.write_bytes(bytes(out))


def is_end_of_track(event):
    return event[:2] == b"\xff\x2f"


def is_note_on(event):
    return event[0] & 0xF0 == 0x90 and len(event) == 3 and event[2] > 0


class TempoMap:
    """Converts ticks to seconds through the file's tempo changes."""

    def __init__(self, division, tracks):
        self.division = division
        changes = sorted(
            (tick, int.from_bytes(event[3:6], "big"))
            for track in tracks
            for tick, event in track.events
            if event[:2] == b"\xff\x51"
        )
        self.changes = [(0, 500000)] + changes  # 120 beats a minute until told otherwise

    def seconds(self, tick):
        total, last_tick, tempo = 0.0, 0, self.changes[0][1]
        for change_tick, change_tempo in self.changes:
            if change_tick >= tick:
                break
            total += (change_tick - last_tick) * tempo / self.division / 1e6
            last_tick, tempo = change_tick, change_tempo
        return total + (tick - last_tick) * tempo / self.division / 1e6

    def ticks_for(self, seconds_after_end, from_tick):
        tempo = [t for tick, t in self.changes if tick <= from_tick][-1]
        return int(seconds_after_end * 1e6 * self.division / tempo)


def note_times(division, tracks):
    tempo = TempoMap(division, tracks)
    return sorted(tempo.seconds(tick) for track in tracks for tick, event in track.events if is_note_on(event))


def lengthen(path, seconds):
    """Moves every track's end `seconds` past the last event, so that the renderer lets the last notes ring."""
    midi_format, division, tracks = read_midi(path)
    last = max((tick for track in tracks for tick, event in track.events if not is_end_of_track(event)), default=0)
    end = last + TempoMap(division, tracks).ticks_for(seconds, last)
    for track in tracks:
        track.events = [(tick, event) for tick, event in track.events if not is_end_of_track(event)]
        track.events.append((end, b"\xff\x2f\x00"))
    write_midi(path, midi_format, division, tracks)


# --- The steps. ---


def abc_to_midi(abc_text, folder, name):
    source, midi = folder / f"{name}.abc", folder / f"{name}.mid"
    source.write_text(abc_text)
    # abc2midi carries on past mistakes in a tune and still exits with 0, so its messages are read here.
    messages = run(["abc2midi", str(source), "-o", str(midi)]).stdout.splitlines()
    if errors := [line for line in messages if line.startswith("Error")]:
        raise SoundError("abc2midi: " + "; ".join(errors))
    for warning in (line for line in messages if line.startswith("Warning")):
        print(f"abc2midi: {warning}", file=sys.stderr)
    if not midi.exists():
        raise SoundError("abc2midi wrote no MIDI file (is there an X: line?)")
    return midi


def render(midi, soundfont, wav, tail_seconds):
    lengthen(midi, tail_seconds)
    run(["fluidsynth", "-n", "-i", "-q", "-r", str(SAMPLE_RATE), "-F", str(wav), str(soundfont), str(midi)])
    if not wav.exists() or wav.stat().st_size == 0:
        raise SoundError("fluidsynth rendered nothing")


def twice(abc_text):
    """The tune with its body written out twice: everything after the first key line is played again."""
    header = re.search(r"^K:.*$", abc_text, re.MULTILINE)
    if header is None:
        raise SoundError("the tune has no K: line")
    body = abc_text[header.end() :].strip("\n")
    return abc_text[: header.end()] + "\n" + body + "\n" + body + "\n"


def loop_length(abc_text, folder):
    """The length of one pass in seconds, rests at the end included: where the second of two passes begins."""
    once = note_times(*read_midi(abc_to_midi(abc_text, folder, "once"))[1:])
    doubled = note_times(*read_midi(abc_to_midi(twice(abc_text), folder, "twice"))[1:])
    if not once or len(doubled) != 2 * len(once):
        raise SoundError("the tune played twice does not have twice the notes; cannot find the loop")
    return doubled[len(once)] - once[0]


def make_loop(abc_text, soundfont, folder, output):
    # One pass is rendered with the sound that rings on after it, and that tail is mixed back onto the start:
    # the last sample then runs straight on into the first, as it would had the tune gone round again.
    loop = round(loop_length(abc_text, folder) * SAMPLE_RATE)
    wav, head, tail, mixed = (folder / f"{name}.wav" for name in ("once", "head", "tail", "loop"))
    render(folder / "once.mid", soundfont, wav, LOOP_TAIL_SECONDS)
    run(["sox", str(wav), str(head), "trim", "0s", f"{loop}s"])
    run(["sox", str(wav), str(tail), "trim", f"{loop}s"])
    run(["sox", "-m", "-v", "1", str(head), "-v", "1", str(tail), str(mixed)])
    run(["sox", str(mixed), "-C", str(VORBIS_QUALITY), str(output), "gain", "-n", str(PEAK_DB)])


def make_effect(abc_text, soundfont, folder, output):
    wav = folder / "effect.wav"
    render(abc_to_midi(abc_text, folder, "effect"), soundfont, wav, EFFECT_TAIL_SECONDS)
    # Normalise first so that the silence threshold means the same for quiet and loud instruments. The trim runs
    # as a pass of its own: after `reverse` sox no longer knows the length, and the fade at the end needs it.
    trimmed = folder / "trimmed.wav"
    run(["sox", str(wav), str(trimmed), "gain", "-n", str(PEAK_DB), "silence", "1", "0", f"{SILENCE_DB}d",
         "reverse", "silence", "1", "0", f"{SILENCE_DB}d", "reverse"])
    if length := LENGTH_DIRECTIVE.search(abc_text):
        steps = ["trim", "0", length.group(1), "fade", "0", "-0", str(CUT_FADE_SECONDS)]
    else:
        steps = ["fade", "0", "-0", str(END_FADE_SECONDS)]
    run(["sox", str(trimmed), "-C", str(VORBIS_QUALITY), str(output)] + steps + ["gain", "-n", str(PEAK_DB)])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=["loop", "effect"])
    parser.add_argument("tune", type=Path, help="the .abc source")
    parser.add_argument("output", type=Path, help="the .ogg to write")
    parser.add_argument("--soundfont", type=Path, default=Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"))
    arguments = parser.parse_args()
    try:
        for tool in ("abc2midi", "fluidsynth", "sox"):
            if shutil.which(tool) is None:
                raise SoundError(f"{tool} is not installed")
        if not arguments.soundfont.is_file():
            raise SoundError(f"no soundfont at {arguments.soundfont}")
        abc_text = arguments.tune.read_text()
        arguments.output.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as folder:
            make = make_loop if arguments.kind == "loop" else make_effect
            partial = Path(folder) / "out.ogg"
            make(abc_text, arguments.soundfont, Path(folder), partial)
            shutil.move(partial, arguments.output)  # never leave a half-written file where the build looks
    except (SoundError, OSError) as error:
        sys.exit(f"{arguments.tune}: {error}")


if __name__ == "__main__":
    main()
