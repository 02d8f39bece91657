"""lbtrough.modulus gives the table, the summary and the warnings of `lbtrough modulus`."""

import pytest

import lbtrough
import program


@pytest.mark.parametrize("smooth, order, pi_min, lift_off", [
    (None, 2, 1.0, 0.5), (9, 2, 1.0, 0.5), (11, 4, 5.0, 2.0), (7, 3, 0.0, 0.1),
    # A maximum at the edge of the stretch searched, with its warning.
    (None, 2, 50.0, 0.5),
])
@pytest.mark.parametrize("name", ["STEARIC.ISO", "CYCLES.HYS", "ARACHID.TXT"])
def test_modulus_equals_the_command(tmp_path, name, smooth, order, pi_min, lift_off):
    path = program.SAMPLES / name
    options = ["--pi-min", pi_min, "--lift-off", lift_off]
    if smooth is not None:
        options += ["--smooth", smooth, "--order", order]
    done = program.command("modulus", path, *options, "-o", tmp_path / "m.tsv")
    written = program.read_table(tmp_path / "m.tsv")
    table = lbtrough.modulus(lbtrough.read(path), smooth=smooth, order=order, pi_min=pi_min,
                             lift_off=lift_off)
    assert list(table) == list(written)
    for title, column in table.items():
        assert program.same_singles(column, written[title]), title
    assert table.summary == done.stdout.splitlines()
    assert table.notices == [line.split(": ", 2)[2] for line in done.stderr.splitlines()]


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
