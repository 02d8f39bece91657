"""The README's Python examples run as they are shown."""

import doctest

import numpy as np

import lbtrough
import program

SOURCE = program.SAMPLES.parent


def python_section():
    text = (SOURCE / "README.md").read_text(encoding="utf-8")
    start = text.index("### Records in Python")
    return text[start:text.index("\n### ", start + 1)]


def test_the_readme_examples_give_what_they_show(monkeypatch):
    monkeypatch.chdir(SOURCE)
    examples = doctest.DocTestParser().get_doctest(python_section(), {}, "README", "README.md", 0)
    assert examples.examples
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE | doctest.ELLIPSIS)
    runner.run(examples)
    assert runner.summarize(verbose=False).failed == 0


def test_the_notebook_example_averages_three_replicates_and_plots_them(tmp_path, monkeypatch):
    section = python_section()
    start = section.index("```python\n") + len("```python\n")
    code = section[start:section.index("```", start)]
    # Three replicates of the sample isotherm, a little apart, written as records.
    stearic = lbtrough.read(program.SAMPLES / "STEARIC.ISO").columns
    for i, scale in enumerate((0.99, 1.0, 1.012), start=1):
        lines = [f"{t}\t{s}\t{a * scale}\t{p}\t{c}" for a, p, t, s, c in zip(*stearic.values())]
        (tmp_path / f"STEARIC-{i}.TXT").write_text("\n".join(lines) + "\n")
        lbtrough.convert(tmp_path / f"STEARIC-{i}.TXT", tmp_path)
    monkeypatch.chdir(tmp_path)
    names = {}
    exec(compile(code, "README.md", "exec"), names)
    mean = names["mean"]
    assert np.nanmax(mean["n"]) == 3
    assert (tmp_path / "replicates.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
