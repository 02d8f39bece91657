"""Files that cannot be read raise the Python exception of their fault, with the program's
message, and never take the interpreter down."""

import errno
import os

import pytest

import lbtrough
import program


def info_problem(path):
    """The problem `lbtrough info` reports for a file it cannot read."""
    objects, errors = program.info_objects(path)
    assert objects == []
    (problem,) = program.stderr_messages(errors, "info", path)
    return problem


def make_folder(folder):
    (folder / "FOLDER.ISO").mkdir()
    return folder / "FOLDER.ISO"


def make_fifo(folder):
    os.mkfifo(folder / "PIPE.DPS")
    return folder / "PIPE.DPS"


@pytest.mark.parametrize("make, error, number", [
    (lambda folder: folder / "MISSING.ISO", FileNotFoundError, errno.ENOENT),
    (lambda folder: folder / "MISSING.TXT", FileNotFoundError, errno.ENOENT),
    (make_folder, IsADirectoryError, errno.EISDIR),
    (make_fifo, OSError, None),
], ids=["missing record", "missing text", "folder", "pipe"])
def test_file_faults_raise_oserror_with_the_errno(tmp_path, make, error, number):
    path = make(tmp_path)
    with pytest.raises(error) as raised:
        lbtrough.read(path)
    assert raised.value.errno == number
    problem = info_problem(path)
    if number is None:
        assert str(raised.value) == f"{path}: {problem}"
    else:
        assert (raised.value.strerror, raised.value.filename) == (problem, str(path))


CUT_SAMPLES = ["STEARIC.ISO", "DIPS.DPS", "RELAX.P_T", "CYCLES.HYS"]


@pytest.mark.parametrize("name", CUT_SAMPLES)
def test_every_cut_of_a_record_is_read_or_refused_as_info_has_it(tmp_path, name):
    data = (program.SAMPLES / name).read_bytes()
    lengths = sorted({0, 1, 10, 499, 500, 501, len(data) - 1, *range(7, len(data), 211)})
    paths = []
    for length in lengths:
        path = tmp_path / f"CUT{length}{name[-4:]}"
        path.write_bytes(data[:length])
        paths.append(path)
    readable, errors = program.info_objects(*paths)
    read_by_info = {described["file"] for described in readable}
    for path in paths:
        if str(path) in read_by_info:
            lbtrough.read(path)
            continue
        with pytest.raises(ValueError) as raised:
            lbtrough.read(path)
        (problem,) = program.stderr_messages(errors, "info", path)
        assert str(raised.value) == f"{path}: {problem}"


@pytest.mark.parametrize("name, data", [
    ("WORDS.TXT", b"only words here\nand more words\n"),
    ("EMPTY.TXT", b""),
    ("NOISE.TXT", bytes(range(256)) * 4),
    ("NOTES.DOC", b"0\t1\t2\t3\t4\n"),
], ids=["words", "empty", "noise", "other extension"])
def test_bad_input_raises_valueerror_with_the_programs_message(tmp_path, name, data):
    path = tmp_path / name
    path.write_bytes(data)
    with pytest.raises(ValueError) as raised:
        lbtrough.read(path)
    assert str(raised.value) == f"{path}: {info_problem(path)}"
