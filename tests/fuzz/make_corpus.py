#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

Run it again after changing a seed; the files it writes are committed.
"""
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent

# Puzzles with their solutions, and a grid that the techniques cannot finish.
PUZZLES = [
    (".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
     "693784512487512936125963874932651487568247391741398625319475268856129743274836159"),
    ("....7.9...2.6.....5.....3...4.....217...3................2.1.8.9.....7.....4.....",
     "684173952329645178571928346843769521715832469296514837437291685952386714168457293"),
    (".......173...8...............71....6....4.3...85......2.....84..1.7........5.....",
     "658239417341687952729451638437192586162845379985376124276913845514768293893524761"),
    (".......15...9...8.3........7.4...3.....1..4.....8.....5...4.2......7..6..1.......",
     "829463715475912683361785942784256391956137428132894576598641237243578169617329854"),
    (".......124...9...........5..7.2.....6.....4.....1.8....18..........3.7..5.2......",
     "367485912425391867189726354873254196651973428294168573718649235946532781532817649"),
]


def digits(text):
    return bytes(0 if c == "." else int(c) for c in text)


def write(target, name, data):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# --- library files ------------------------------------------------------------

def header(level, count, magic=b"SDKU", version=1, record_size=164, seed=0):
    return magic + struct.pack("<BBhiI", version, level, record_size, count, seed)


def record(givens, solution, technique):
    g = digits(givens)
    return g + digits(solution) + bytes([sum(1 for b in g if b), technique])


RECORDS = [record(g, s, t) for (g, s), t in zip(PUZZLES, [2, 8, 10, 11, 0])]


def library_seeds():
    write("library_file", "three_records", header(2, 3) + b"".join(RECORDS[:3]))
    write("library_file", "no_records", header(1, 0))
    write("library_file", "count_10_holds_3", header(3, 10) + b"".join(RECORDS[:3]))
    write("library_file", "negative_count", header(4, -5) + RECORDS[0])
    write("library_file", "cut_inside_record", header(1, 2) + RECORDS[0] + RECORDS[1][:100])
    write("library_file", "cut_inside_count", header(1, 1)[:10])
    write("library_file", "bad_version", header(1, 1, version=2) + RECORDS[0])
    write("library_file", "bad_record_size", header(1, 1, record_size=163) + RECORDS[0])


def library_check_seeds():
    write("library_check", "three_records", header(2, 3) + b"".join(RECORDS[:3]))
    write("library_check", "claims_all_holds_one", header(1, 2**31 - 1) + RECORDS[0])
    write("library_check", "count_5_holds_2_and_a_half",
          header(4, 5) + RECORDS[3] + RECORDS[4] + RECORDS[0][:82])
    write("library_check", "repeated_record", header(3, 3) + RECORDS[2] + RECORDS[1] + RECORDS[2])
    write("library_check", "bytes_beyond_the_records", header(2, 1) + RECORDS[0] + b"extra")
    write("library_check", "zero_record", header(1, 2) + bytes(164) + RECORDS[0])
    write("library_check", "negative_count", header(1, -1) + RECORDS[0])
    write("library_check", "bad_magic", header(1, 1, magic=b"SDKV") + RECORDS[0])


# --- grids for the ladder: 81 digit bytes, then a byte choosing maxLevel --------

def ladder_seeds():
    for i, (givens, _) in enumerate(PUZZLES):
        write("ladder", f"puzzle_{i}", digits(givens) + bytes([4]))
    write("ladder", "puzzle_0_level_1", digits(PUZZLES[0][0]) + bytes([1]))
    write("ladder", "solved_grid", digits(PUZZLES[1][1]))
    write("ladder", "empty_grid", bytes(81))
    write("ladder", "repeated_given", bytes([5, 0, 0, 0, 5]) + bytes(76))
    write("ladder", "given_out_of_range", bytes([10]) + bytes(80))


# --- grids for the exact solver: 81 cell bytes, then a byte choosing the limit ---

# No solution, found only when the 1s, 5s and 6s are placed together.
DEEP_CONTRADICTION = ".....5.8....6.1.............1.5........1.6...3.......553.....61........4........."
# The same contradiction with two more givens; a minute of search for cells alone.
NO_SOLUTION_17 = ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4........."
MANY_SOLUTIONS = ".....6....59.....82....8....45........3........6..3.54...325..6.................."


def exact_solver_seeds():
    write("exact_solver", "deep_contradiction", digits(DEEP_CONTRADICTION) + bytes([1]))
    write("exact_solver", "no_solution_17", digits(NO_SOLUTION_17) + bytes([1]))
    write("exact_solver", "many_solutions", digits(MANY_SOLUTIONS) + bytes([3]))
    write("exact_solver", "unique", digits(PUZZLES[0][0]) + bytes([1]))
    write("exact_solver", "solved_grid", digits(PUZZLES[1][1]))
    write("exact_solver", "one_given", bytes([5]) + bytes(80) + bytes([3]))
    write("exact_solver", "empty_grid", bytes(82))
    write("exact_solver", "clashing_givens", bytes([5, 0, 0, 0, 5]) + bytes(76) + bytes([1]))
    write("exact_solver", "given_out_of_range", bytes([0xFF]) + bytes(80) + bytes([1]))


# --- puzzle lines for gridforge rate ---------------------------------------------

def puzzle_line_seeds():
    write("puzzle_line", "dots", PUZZLES[0][0].encode())
    write("puzzle_line", "zeros_crlf", PUZZLES[1][0].replace(".", "0").encode() + b"\r\n")
    write("puzzle_line", "padded", b" \t" + PUZZLES[2][0].encode() + b"  ")
    write("puzzle_line", "solution", PUZZLES[3][1].encode())
    write("puzzle_line", "too_short", PUZZLES[4][0][:80].encode())
    write("puzzle_line", "bad_character", PUZZLES[4][0][:40].encode() + b"x" +
          PUZZLES[4][0][41:].encode())
    write("puzzle_line", "blank", b"  \t\r")


# --- PNG images for the logo decoder ---------------------------------------------

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, bit_depth, colour_type, rows, extra=b""):
    ihdr = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def logo_seeds():
    write("logo_png", "rgba_1x1", png(1, 1, 8, 6, [b"\x10\x20\x30\x40"]))
    write("logo_png", "grey_4x2", png(4, 2, 8, 0, [b"\x00\x40\x80\xff"] * 2))
    palette = chunk(b"PLTE", b"\xff\x00\x00\x00\xff\x00") + chunk(b"tRNS", b"\x80")
    write("logo_png", "palette_2x2", png(2, 2, 1, 3, [b"\x40", b"\x80"], extra=palette))
    write("logo_png", "rgb16_2x1", png(2, 1, 16, 2, [bytes(range(12))]))
    write("logo_png", "grey_alpha_3x3", png(3, 3, 8, 4, [bytes(6)] * 3))
    full = png(8, 8, 8, 2, [bytes(range(24))] * 8)
    write("logo_png", "rgb_8x8_cut", full[: len(full) // 2])


if __name__ == "__main__":
    library_seeds()
    library_check_seeds()
    ladder_seeds()
    exact_solver_seeds()
    puzzle_line_seeds()
    logo_seeds()
