#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<target>/.

Block packs come from the build's zelkpack, language ZIPs from its langpack,
the rest is made here. Same build, same bytes: run it again after a change to
the pack or language file formats.

    tests/fuzz/make-corpora.py [BUILD_DIR]     (default: build)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build"))
ZELKPACK = os.path.join(BUILD, "tools", "zelkpack", "zelkpack")
LANGPACK = os.path.join(BUILD, "tools", "langpack", "langpack")
LANGUAGES = os.path.join(REPO, "data", "languages")
CORPUS = os.path.join(HERE, "corpus")

POEM = (b"snow on snow on snow, the cards lie still; snow on snow on snow\n" * 6 +
        b"a pair of bells, a pair of stars, a pair of frozen hills\n" * 4)


def noise(count, seed=12345):
    """Bytes that do not compress, the same on every run."""
    out = bytearray()
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(state >> 16 & 0xFF)
    return bytes(out)


def language(code):
    with open(os.path.join(LANGUAGES, code + ".language"), "rb") as f:
        return f.read()


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def zelkpack(work, version, files):
    """A block pack of name -> bytes made by zelkpack; entries in name order."""
    folder = tempfile.mkdtemp(dir=work)
    paths = []
    for name, data in sorted(files.items()):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)
    pack = os.path.join(work, "pack.zelk")
    subprocess.run([ZELKPACK, "create"] + (["-1"] if version == 1 else []) + [pack] + paths, check=True)
    with open(pack, "rb") as f:
        return f.read()


def entries(pack):
    """(header offset, unpacked, stored, data offset) of each entry."""
    header = 24 if pack[0:1] == b"1" else 18
    at, found = 4, []
    while at + header <= len(pack):
        unpacked, stored, name_length = struct.unpack_from("<QQh", pack, at)
        data = at + header + name_length
        found.append((at, unpacked, stored, data))
        at = data + stored
    return found


def with_spare_tag_word(pack):
    """The pack with two spare bytes after the last block of its first
    compressed entry, its stored size grown to match."""
    out = bytearray(pack)
    for at, unpacked, stored, data in reversed(entries(pack)):
        if unpacked != stored:
            struct.pack_into("<Q", out, at + 8, stored + 2)
            out[data + stored:data + stored] = b"\x00\x80"
    return bytes(out)


def single_blocks(pack):
    """The compressed entries' one-block streams as the BriefLZ target reads
    them: the block size in two bytes, then the block."""
    for _, unpacked, stored, data in entries(pack):
        if unpacked != stored and unpacked < 0x10000:
            yield struct.pack("<H", unpacked) + pack[data + 24:data + stored]


def zip_of(files, compression):
    path = tempfile.mktemp()
    with zipfile.ZipFile(path, "w", compression) as z:
        for name, data in files:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.compress_type = compression
            z.writestr(info, data)
    with open(path, "rb") as f:
        data = f.read()
    os.unlink(path)
    return data


def main():
    for tool in (ZELKPACK, LANGPACK):
        if not os.access(tool, os.X_OK):
            sys.exit(f"make-corpora: {tool} is missing; build {BUILD} first")
    shutil.rmtree(CORPUS, ignore_errors=True)
    work = tempfile.mkdtemp()
    try:
        small = {"poem.txt": POEM, "noise.bin": noise(200), "empty": b""}
        for version in (1, 2):
            pack = zelkpack(work, version, small)
            put("fuzz_blockpack", f"v{version}-stored-and-compressed.zelk", pack)
            put("fuzz_blockpack", f"v{version}-spare-tag-word.zelk", with_spare_tag_word(pack))
        words = zelkpack(work, 2, {"en_GB.language": language("en_GB"), "run": b"\x00" * 3000})
        put("fuzz_blockpack", "v2-language-and-run.zelk", words)

        for number, block in enumerate(list(single_blocks(zelkpack(work, 2, small))) +
                                       list(single_blocks(words))):
            put("fuzz_brieflz", f"block-{number}", block)

        put("fuzz_brieflz_roundtrip", "poem", POEM)
        put("fuzz_brieflz_roundtrip", "noise", noise(300, seed=7))
        put("fuzz_brieflz_roundtrip", "language", language("de_DE"))
        put("fuzz_brieflz_roundtrip", "runs", b"\x00" * 200 + b"ab" * 100 + b"\xff" * 50)

        put("fuzz_prefs", "preferences", b"; Glimmerdeck 1.0 Preferences\n[Settings]\nLanguage = en_GB\n"
            b"Music = 1\nGameScreen = 0\nScreenMode = 1280x720\n")
        put("fuzz_prefs", "odd-preferences", b"\xef\xbb\xbf\r\n[Settings]\r\nmusic=0\r\n[settings]\n"
            b"Music = -9223372036854775809\n  Language  =  fr_FR  \n= no key\n[\nScreenMode = 1x1")
        put("fuzz_prefs", "language", language("fr_FR"))

        for codes, name in ((["en_GB", "de_DE"], "two-languages.zip"), (["sv_SE"], "one-language.zip")):
            zip_path = os.path.join(work, name)
            subprocess.run([LANGPACK, zip_path] + [os.path.join(LANGUAGES, c + ".language") for c in codes],
                           check=True)
            with open(zip_path, "rb") as f:
                put("fuzz_langpack", name, f.read())
        put("fuzz_langpack", "odd-entries.zip", zip_of([
            ("da_DK.language", language("da_DK")),
            ("sub/", b""),
            ("sub/nl_NL.language", b"\xef\xbb\xbf[LANGUAGE FILE]\ntLangFileNAME = Nederlands\n"),
            ("._da_DK.language", b"\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X"),
            ("empty.language", b""),
            ("xx_XX.language", b"[Texts]\ntMenuQUIT = Weg\n"),
            ("notes.txt", b"x"),
        ], zipfile.ZIP_STORED))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
