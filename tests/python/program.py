"""The lbtrough program of the build under test, run as a user runs it: the oracle the module's
results are compared with."""

import json
import os
import pathlib
import subprocess

import numpy as np

import lbtrough

BINARY = os.environ["LBTROUGH_BINARY"]
SAMPLES = pathlib.Path(os.environ["LBTROUGH_SOURCE"]) / "samples"
SAMPLE_NAMES = ["STEARIC.ISO", "CYCLES.HYS", "RELAX.P_T", "DIPS.DPS", "ARACHID.TXT"]


def run(*args, cwd=None):
    return subprocess.run([BINARY, *map(str, args)], capture_output=True, text=True, cwd=cwd)


def command(*args):
    """A command that has to succeed."""
    done = run(*args)
    assert done.returncode == 0, done.stderr
    return done


def info_objects(*paths, points=False):
    """The objects `lbtrough info` prints for the files it could read, and its stderr lines."""
    done = run("info", *(["--points"] if points else []), *paths)
    decoder = json.JSONDecoder()
    objects, text, at = [], done.stdout, 0
    while at < len(text):
        if text[at].isspace():
            at += 1
            continue
        found, at = decoder.raw_decode(text, at)
        objects.append(found)
    return objects, done.stderr.splitlines()


def info(path, points=False):
    objects, errors = info_objects(path, points=points)
    assert len(objects) == 1, errors
    return objects[0], errors


def stderr_messages(lines, command, path):
    """The messages of a command's stderr lines about path, without the "lbtrough CMD: PATH: "
    before them."""
    prefix = f"lbtrough {command}: {path}: "
    return [line[len(prefix):] for line in lines if line.startswith(prefix)]


def info_columns(described):
    """info's points as float64 columns by name (null as NaN)."""
    points = np.array(
        [[np.nan if v is None else v for v in point] for point in described["points"]],
        dtype=np.float64).reshape(-1, len(described["pointColumns"]))
    return {name: points[:, i] for i, name in enumerate(described["pointColumns"])}


def same_singles(a, b):
    """Whether two float64 arrays hold the same single-precision numbers, NaN matching NaN."""
    a32, b32 = np.asarray(a, dtype=np.float32), np.asarray(b, dtype=np.float32)
    return a32.shape == b32.shape and bool(np.all((a32 == b32) | (np.isnan(a32) & np.isnan(b32))))


def read_table(path):
    """A tab-separated table of the commands (one title line, decimal points) as float64
    columns keyed by its titles; empty cells are NaN."""
    lines = path.read_text(encoding="utf-8").splitlines()
    titles = lines[0].split("\t")
    rows = [[float(cell) if cell else np.nan for cell in line.split("\t")] for line in lines[1:]]
    values = np.array(rows, dtype=np.float64).reshape(-1, len(titles))
    return {title: values[:, i] for i, title in enumerate(titles)}


def cell_value(value):
    """A value as the commands' tables write it, read back: a single as its shortest text, any
    other number with nine significant digits, no number as an empty cell (NaN)."""
    if not np.isfinite(value):
        return np.nan
    if float(np.float32(value)) == value:
        return float(str(np.float32(value)))
    return float("%.9g" % value)


def same_cells(ours, written):
    """Whether a column of the module's gives the cells of a column the command wrote."""
    ours, written = np.asarray(ours), np.asarray(written)
    if ours.shape != written.shape:
        return False
    return all((np.isnan(w) and np.isnan(o)) or cell_value(o) == w for o, w in zip(ours, written))


def isotherm_text(area_of_pressure, pressures, time_step=1.0):
    """The points of an isotherm in the program's own text layout: t, S, A, Π, T per line."""
    lines = []
    for i, pi in enumerate(pressures):
        area = area_of_pressure(pi)
        lines.append(f"{i * time_step}\t{area * 5}\t{area}\t{pi}\t21")
    return ("\n".join(lines) + "\n").encode()


def check_read_as_info(path):
    """Reads path with the module and checks it against `lbtrough info --points`: the same
    object, the same notices, the same singles in float64 columns."""
    record = lbtrough.read(path)
    described, errors = info(path, points=True)
    columns = info_columns(described)
    del described["points"], described["pointColumns"]

    assert record.info == described
    assert (record.kind, record.imported_as) == (described["kind"], described.get("importedAs"))
    assert record.header == described["header"]
    assert record.texts == described["texts"]
    assert record.results == described["results"]
    assert record.notices == stderr_messages(errors, "info", path)

    assert list(record.columns) == list(columns)
    for name, column in record.columns.items():
        assert column.dtype == np.float64 and column.ndim == 1
        assert len(column) == described["pointCount"]
        assert same_singles(column, columns[name]), name
        # The record's singles, widened: nothing was added to them on the way.
        assert np.array_equal(column, column.astype(np.float32).astype(np.float64),
                              equal_nan=True)
    return record
