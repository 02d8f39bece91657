"""Each analysis function gives the numbers its command prints and writes, and refuses what the
command refuses with the command's message."""

import json

import numpy as np
import pytest

import lbtrough
import program

STEARIC = program.SAMPLES / "STEARIC.ISO"


def check_table(table, written, summary=(), notices=()):
    assert isinstance(table, lbtrough.Table)
    assert list(table) == list(written)
    for title, column in table.items():
        assert column.dtype == np.float64
        assert program.same_cells(column, written[title]), title
    assert table.summary == list(summary)
    assert table.notices == list(notices)


def notices_of(done, command_name):
    prefix = f"lbtrough {command_name}: "
    return [line[len(prefix):] for line in done.stderr.splitlines()]


@pytest.fixture(scope="module")
def series(tmp_path_factory):
    """A mole-fraction series with an excess area at x = 0.5 and at x = 0.25, and three
    replicates of one isotherm on different pressure grids."""
    folder = tmp_path_factory.mktemp("series")
    pressures = np.arange(0, 35.01, 0.5)
    curves = {
        "PURE1.TXT": lambda pi: 40 - 0.6 * pi,
        "PURE0.TXT": lambda pi: 60 - 0.8 * pi,
        "HALF.TXT": lambda pi: 50 - 0.7 * pi - 2,
        "QUARTER.TXT": lambda pi: 55 - 0.75 * pi - 1.5 * (pi / 35),
        "REP1.TXT": lambda pi: 50 - 0.7 * pi,
        "REP2.TXT": lambda pi: 50.5 - 0.7 * pi,
    }
    for name, area in curves.items():
        (folder / name).write_bytes(program.isotherm_text(area, pressures))
    (folder / "REP3.TXT").write_bytes(
        program.isotherm_text(lambda pi: 49.4 - 0.69 * pi, np.arange(0.3, 33, 0.7)))
    return folder


@pytest.mark.parametrize("path, a1, a2", [
    (STEARIC, 24, 21), (STEARIC, 21, 24), (STEARIC, 30, 26.5),
    (program.SAMPLES / "ARACHID.TXT", 28, 22), (program.SAMPLES / "CYCLES.HYS", 60, 52),
])
def test_fit_ax_equals_fit_json(path, a1, a2):
    done = program.command("fit", path, "--ax", f"{a1},{a2}", "--json")
    assert lbtrough.fit_ax(lbtrough.read(path), a1, a2) == json.loads(done.stdout)


@pytest.mark.parametrize("path, pi1, pi2, temperature", [
    (STEARIC, 5, 30, None), (STEARIC, 30, 5, 35.5), (program.SAMPLES / "ARACHID.TXT", 2, 20, None),
])
def test_fit_am_equals_fit_json(path, pi1, pi2, temperature):
    extra = [] if temperature is None else ["--temperature", temperature]
    done = program.command("fit", path, "--am", f"{pi1},{pi2}", "--json", *extra)
    fit = lbtrough.fit_am(lbtrough.read(path), pi1, pi2, temperature=temperature)
    assert fit == json.loads(done.stdout)


def test_mixing_equals_the_command(tmp_path, series):
    names = ["PURE1.TXT", "HALF.TXT", "QUARTER.TXT", "PURE0.TXT"]
    paths = [series / n for n in names]
    records = [lbtrough.read(p) for p in paths]
    for pressures in (None, [2.5, 10, 33]):
        extra = [] if pressures is None else ["--pressures", ",".join(map(str, pressures))]
        done = program.command("mixing", "--x", "1,0.5,0.25,0", *paths, *extra,
                               "-o", tmp_path / "x.tsv")
        table = lbtrough.mixing(records, [1, 0.5, 0.25, 0], pressures=pressures)
        check_table(table, program.read_table(tmp_path / "x.tsv"),
                    notices=notices_of(done, "mixing"))
    half = table["A_exc"][table["x"] == 0.5]
    assert np.allclose(half, -2, atol=1e-4)


def test_average_equals_the_command(tmp_path, series):
    paths = [series / f"REP{i}.TXT" for i in (1, 2, 3)]
    records = [lbtrough.read(p) for p in paths]
    for step in (0.5, 1.25):
        program.command("average", *paths, "--step", step, "-o", tmp_path / "a.tsv")
        table = lbtrough.average(records, step=step)
        check_table(table, program.read_table(tmp_path / "a.tsv"))
    assert set(table["n"]) <= {2.0, 3.0}


@pytest.mark.parametrize("at", [None, 10.0, 30.5])
def test_hysteresis_equals_the_command(tmp_path, at):
    path = program.SAMPLES / "CYCLES.HYS"
    extra = [] if at is None else ["--at", at]
    done = program.command("hysteresis", path, *extra, "-o", tmp_path / "h.tsv")
    table = lbtrough.hysteresis(lbtrough.read(path), at=at)
    check_table(table, program.read_table(tmp_path / "h.tsv"),
                notices=notices_of(done, "hysteresis"))


@pytest.mark.parametrize("window", [10, 2.5])
def test_relax_equals_the_command(tmp_path, window):
    path = program.SAMPLES / "RELAX.P_T"
    done = program.command("relax", path, "--window", window, "-o", tmp_path / "r.tsv")
    table = lbtrough.relax(lbtrough.read(path), window=window)
    check_table(table, program.read_table(tmp_path / "r.tsv"), summary=done.stdout.splitlines(),
                notices=[line.split(": ", 2)[2] for line in done.stderr.splitlines()])


def refusal(*args):
    """The message a command refuses its arguments with, without "lbtrough CMD: "."""
    done = program.run(*args)
    assert done.returncode in (1, 2), done.stdout
    return done.stderr.splitlines()[0].split(": ", 1)[1]


@pytest.mark.parametrize("args, call", [
    (("fit", program.SAMPLES / "DIPS.DPS", "--ax", "24,21"),
     lambda: lbtrough.fit_ax(lbtrough.read(program.SAMPLES / "DIPS.DPS"), 24, 21)),
    (("fit", STEARIC, "--ax", "240,21"), lambda: lbtrough.fit_ax(lbtrough.read(STEARIC), 240, 21)),
    (("fit", STEARIC, "--am", "5,5"), lambda: lbtrough.fit_am(lbtrough.read(STEARIC), 5, 5)),
    (("hysteresis", STEARIC), lambda: lbtrough.hysteresis(lbtrough.read(STEARIC))),
    (("hysteresis", program.SAMPLES / "CYCLES.HYS", "--at", "400"),
     lambda: lbtrough.hysteresis(lbtrough.read(program.SAMPLES / "CYCLES.HYS"), at=400)),
    (("relax", STEARIC), lambda: lbtrough.relax(lbtrough.read(STEARIC))),
    (("modulus", program.SAMPLES / "RELAX.P_T"),
     lambda: lbtrough.modulus(lbtrough.read(program.SAMPLES / "RELAX.P_T"))),
    (("average", STEARIC, program.SAMPLES / "DIPS.DPS"),
     lambda: lbtrough.average([lbtrough.read(STEARIC),
                               lbtrough.read(program.SAMPLES / "DIPS.DPS")])),
], ids=["fit a deposition run", "fit outside the curve", "fit one pressure",
        "hysteresis of an isotherm", "hysteresis above every cycle", "relax of an isotherm",
        "modulus of a pressure-time record", "average with a deposition run"])
def test_records_the_commands_refuse_raise_their_message(args, call):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == refusal(*args)


def test_a_series_without_a_pure_component_is_refused_as_the_command_refuses(series):
    paths = [series / "PURE1.TXT", series / "HALF.TXT"]
    with pytest.raises(ValueError) as raised:
        lbtrough.mixing([lbtrough.read(p) for p in paths], [1, 0.5])
    assert str(raised.value) == refusal("mixing", "--x", "1,0.5", *paths)


@pytest.mark.parametrize("call, words", [
    (lambda r: lbtrough.average([r, r], step=0), "step"),
    (lambda r: lbtrough.average([r, r], step=float("nan")), "step"),
    (lambda r: lbtrough.average([r]), "two replicates"),
    (lambda r: lbtrough.relax(r, window=0), "window"),
    (lambda r: lbtrough.hysteresis(r, at=-1), "at wants"),
    (lambda r: lbtrough.mixing([r, r], [1, float("nan")]), "mole fraction"),
    (lambda r: lbtrough.mixing([r, r], [1, 0], pressures=[float("inf")]), "pressures"),
    (lambda r: lbtrough.mixing([r, r, r], [1, 0]), "mole fractions for 3 records"),
    (lambda r: lbtrough.fit_am(r, 5, 30, temperature=-300), "temperature"),
    (lambda r: lbtrough.modulus(r, smooth=9, order=5), "order"),
    (lambda r: lbtrough.modulus(r, order=3), "order goes with smooth"),
    (lambda r: lbtrough.modulus(r, smooth=3, order=3), "more points than the order"),
    (lambda r: lbtrough.modulus(r, pi_min=float("nan")), "pi_min"),
], ids=["step 0", "step NaN", "one replicate", "window 0", "negative at", "NaN fraction",
        "infinite pressure", "fractions do not match", "below absolute zero", "order 5",
        "order without smoothing", "window not above order", "NaN bound"])
def test_bad_numbers_are_refused(call, words):
    with pytest.raises(ValueError, match=words):
        call(lbtrough.read(STEARIC))
