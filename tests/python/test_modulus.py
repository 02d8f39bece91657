"""lbtrough.modulus gives the table and the summary `lbtrough modulus` writes."""

import pytest

import lbtrough
import program


@pytest.mark.parametrize("name", ["STEARIC.ISO", "CYCLES.HYS", "ARACHID.TXT"])
@pytest.mark.parametrize("smooth", [None, 3, 9])
def test_modulus_equals_the_command(tmp_path, name, smooth):
    path = program.SAMPLES / name
    options = [] if smooth is None else ["--smooth", smooth]
    done = program.run("modulus", path, *options, "-o", tmp_path / "m.tsv")
    assert done.returncode == 0, done.stderr
    expected = program.read_table(tmp_path / "m.tsv")

    table = lbtrough.modulus(lbtrough.read(path), smooth=smooth)
    assert isinstance(table, dict) and list(table) == list(expected)
    assert table.summary == done.stdout.splitlines()
    for title, column in table.items():
        assert program.same_singles(column, expected[title]), title


def test_modulus_of_a_record_that_is_no_isotherm_is_refused_as_the_command_refuses():
    for name in ("DIPS.DPS", "RELAX.P_T"):
        path = program.SAMPLES / name
        done = program.run("modulus", path)
        with pytest.raises(ValueError) as raised:
            lbtrough.modulus(lbtrough.read(path))
        assert f"lbtrough modulus: {raised.value}" == done.stderr.strip()
    deposition = lbtrough.read(program.SAMPLES / "ARACHID.TXT", deposition=True)
    with pytest.raises(ValueError, match="not an isotherm"):
        lbtrough.modulus(deposition)


@pytest.mark.parametrize("smooth", [1, 4, -3, 2.0, "9"])
def test_modulus_refuses_a_window_that_is_not_odd_and_three_or_more(smooth):
    with pytest.raises(ValueError, match="odd window"):
        lbtrough.modulus(lbtrough.read(program.SAMPLES / "STEARIC.ISO"), smooth=smooth)
