"""lbtrough.read gives what `lbtrough info --points` prints, for every kind of record."""

import json
import subprocess

import numpy as np
import pytest

import lbtrough
import program

WRITTEN = ["OWN.TXT", "EXPORT.TXT", "TROUGH.TXT", "ONE.TXT", "OWN.ISO", "ONE.ISO",
           "dps/EXPORT.DPS", "NAN.ISO", "ARACHID.P_T", "DIPS.HYS"]


@pytest.mark.parametrize("name", program.SAMPLE_NAMES)
def test_samples_read_as_info_prints_them(name):
    record = program.check_read_as_info(program.SAMPLES / name)
    assert record.info["pointCount"] > 100


@pytest.mark.parametrize("name", WRITTEN)
def test_written_records_read_as_info_prints_them(written_records, name):
    folder = written_records[0].parent
    program.check_read_as_info(folder / name)


def test_the_notices_of_a_text_import_come_with_the_record(written_records):
    folder = written_records[0].parent
    assert lbtrough.read(folder / "OWN.TXT").notices == ["1 line without a point was passed over"]
    assert lbtrough.read(folder / "TROUGH.TXT").notices[0].startswith("A is 0:")
    assert lbtrough.read(program.SAMPLES / "STEARIC.ISO").notices == []


def test_a_value_without_a_number_is_nan(written_records):
    record = lbtrough.read(written_records[0].parent / "NAN.ISO")
    assert np.isnan(record.columns["pressure"][-1])
    assert not np.isnan(record.columns["pressure"][:-1]).any()


def test_a_text_file_reads_as_a_deposition_run_when_told(written_records):
    folder = written_records[0].parent
    record = lbtrough.read(folder / "EXPORT.TXT", deposition=True)
    converted, _ = program.info(folder / "dps" / "EXPORT.DPS", points=True)
    assert (record.kind, record.imported_as) == ("TXT", "DPS")
    assert "depositionList" in record.results
    for part in ("header", "texts", "results", "ranges", "pointCount"):
        assert record.info[part] == converted[part], part
    columns = program.info_columns(converted)
    for name, column in record.columns.items():
        assert program.same_singles(column, columns[name]), name


def test_the_columns_cannot_be_changed_behind_the_record():
    record = lbtrough.read(program.SAMPLES / "STEARIC.ISO")
    with pytest.raises(ValueError):
        record.columns["area"][0] = 1.0


def test_paths_may_be_path_objects_strings_or_bytes():
    path = program.SAMPLES / "STEARIC.ISO"
    counts = {lbtrough.read(p).info["pointCount"] for p in (path, str(path), bytes(path))}
    assert len(counts) == 1
    assert lbtrough.read(str(path)).path == str(path)


def test_a_name_that_is_not_utf8_reads_as_info_shows_it(tmp_path):
    path = bytes(tmp_path) + b"/caf\xe9.ISO"
    with open(path, "wb") as copy:
        copy.write((program.SAMPLES / "STEARIC.ISO").read_bytes())
    record = lbtrough.read(path)
    assert "\ufffd" in record.info["file"]
    done = subprocess.run([program.BINARY, "info", path], capture_output=True)
    assert record.info == json.loads(done.stdout)


def test_the_module_tells_the_programs_version():
    assert program.run("--version").stdout.split() == ["lbtrough", lbtrough.__version__]
