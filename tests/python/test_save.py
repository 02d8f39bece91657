"""Record.save and lbtrough.convert write what the program writes, through the safe write, and
never onto a record or an input that is not theirs to replace."""

import os
import shutil
import warnings

import pytest

import lbtrough
import program


@pytest.mark.parametrize("name", program.SAMPLE_NAMES[:4])
def test_a_record_saved_unchanged_keeps_its_bytes(tmp_path, name):
    lbtrough.read(program.SAMPLES / name).save(tmp_path / name)
    assert (tmp_path / name).read_bytes() == (program.SAMPLES / name).read_bytes()


@pytest.mark.parametrize("deposition, extension", [(False, ".ISO"), (True, ".DPS")])
def test_a_text_import_saves_and_converts_as_the_convert_command_writes(
        tmp_path, deposition, extension):
    text = program.SAMPLES / "ARACHID.TXT"
    done = program.run("convert", text, "-o", tmp_path / "cli",
                       *(["--deposition"] if deposition else []))
    assert done.returncode == 0, done.stderr
    expected = (tmp_path / "cli" / ("ARACHID" + extension)).read_bytes()

    lbtrough.read(text, deposition=deposition).save(tmp_path / ("SAVED" + extension))
    assert (tmp_path / ("SAVED" + extension)).read_bytes() == expected

    written = lbtrough.convert(text, tmp_path / "new" / "folder", deposition=deposition)
    assert written == str(tmp_path / "new" / "folder" / ("ARACHID" + extension))
    assert open(written, "rb").read() == expected
    assert os.stat(written).st_mtime_ns == os.stat(text).st_mtime_ns


def test_a_record_saves_onto_its_own_file(tmp_path):
    path = tmp_path / "OWN.DPS"
    shutil.copy(program.SAMPLES / "DIPS.DPS", path)
    record = lbtrough.read(path)
    record.save(path)
    record.save(str(path))
    assert path.read_bytes() == (program.SAMPLES / "DIPS.DPS").read_bytes()


def existing_record(folder):
    shutil.copy(program.SAMPLES / "RELAX.P_T", folder / "OTHER.ISO")
    return folder / "OTHER.ISO"


def replaced_own_file(folder):
    """The record's own file, since put aside for another one under its name."""
    shutil.copy(program.SAMPLES / "STEARIC.ISO", folder / "S.ISO")
    shutil.copy(program.SAMPLES / "RELAX.P_T", folder / "OTHER")
    os.replace(folder / "OTHER", folder / "S.ISO")
    return folder / "S.ISO"


@pytest.mark.parametrize("make_target", [
    existing_record,
    replaced_own_file,
    lambda folder: (folder / "A.HYS").mkdir() or folder / "A.HYS",
], ids=["another record", "own name now another file", "folder"])
def test_save_never_replaces_a_file_that_is_not_the_records_own(tmp_path, make_target):
    shutil.copy(program.SAMPLES / "STEARIC.ISO", tmp_path / "S.ISO")
    record = lbtrough.read(tmp_path / "S.ISO")
    target = make_target(tmp_path)
    before = target.read_bytes() if target.is_file() else None
    with pytest.raises(FileExistsError) as raised:
        record.save(target)
    assert raised.value.filename == str(target)
    assert (target.read_bytes() if target.is_file() else None) == before


def test_a_text_import_saves_only_under_a_record_name(tmp_path):
    text = tmp_path / "POINTS.TXT"
    shutil.copy(program.SAMPLES / "ARACHID.TXT", text)
    record = lbtrough.read(text)
    for target in (text, tmp_path / "POINTS.CSV", tmp_path / "points"):
        with pytest.raises(ValueError, match="not a record name"):
            record.save(target)
    assert text.read_bytes() == (program.SAMPLES / "ARACHID.TXT").read_bytes()
    assert sorted(os.listdir(tmp_path)) == ["POINTS.TXT"]
    # Its own text file is not a record it may replace, whatever the name.
    shutil.copy(program.SAMPLES / "STEARIC.ISO", tmp_path / "POINTS.ISO")
    with pytest.raises(FileExistsError):
        record.save(tmp_path / "POINTS.ISO")


def test_a_failed_save_leaves_nothing_behind(tmp_path):
    record = lbtrough.read(program.SAMPLES / "STEARIC.ISO")
    with pytest.raises(FileNotFoundError) as raised:
        record.save(tmp_path / "missing" / "S.ISO")
    assert raised.value.filename == str(tmp_path / "missing" / "S.ISO")
    assert os.listdir(tmp_path) == []


def test_convert_refuses_what_the_command_refuses(tmp_path):
    shutil.copy(program.SAMPLES / "ARACHID.TXT", tmp_path / "A.TXT")
    (tmp_path / "out").mkdir()
    (tmp_path / "out" / "A.ISO").write_bytes(b"kept")
    with pytest.raises(FileExistsError):
        lbtrough.convert(tmp_path / "A.TXT", tmp_path / "out")
    assert (tmp_path / "out" / "A.ISO").read_bytes() == b"kept"

    with pytest.raises(ValueError, match="not a text file"):
        lbtrough.convert(program.SAMPLES / "STEARIC.ISO", tmp_path / "out")
    with pytest.raises(FileNotFoundError):
        lbtrough.convert(tmp_path / "MISSING.TXT", tmp_path / "none")
    assert not (tmp_path / "none").exists()
    (tmp_path / "file").write_bytes(b"")
    with pytest.raises(OSError):
        lbtrough.convert(tmp_path / "A.TXT", tmp_path / "file")


def test_convert_warns_with_the_import_notices(tmp_path):
    text = tmp_path / "N.TXT"
    text.write_bytes(b"0\t1\t2\t3\t4\nwords\n1\t2\t3\t4\t5\n1 2\n")
    done = program.run("convert", text, "-o", tmp_path / "cli")
    with pytest.warns(lbtrough.ImportNotice) as notices:
        lbtrough.convert(text, tmp_path / "py")
    assert [str(n.message) for n in notices] == [
        line[len("lbtrough convert: "):] for line in done.stderr.splitlines()]
    # Notices taken as errors stop the convert before anything is written.
    with warnings.catch_warnings():
        warnings.simplefilter("error", lbtrough.ImportNotice)
        with pytest.raises(lbtrough.ImportNotice):
            lbtrough.convert(text, tmp_path / "strict")
    assert not (tmp_path / "strict").exists()
