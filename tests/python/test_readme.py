"""The README's Python examples run as they are shown, from the source folder."""

import doctest
import os
import pathlib

import program

SOURCE = program.SAMPLES.parent


def python_section():
    text = (SOURCE / "README.md").read_text(encoding="utf-8")
    start = text.index("### Records in Python")
    return text[start:text.index("\n### ", start + 1)]


def test_the_readme_examples_give_what_they_show(monkeypatch):
    monkeypatch.chdir(SOURCE)
    parser = doctest.DocTestParser()
    examples = parser.get_doctest(python_section(), {}, "README", "README.md", 0)
    assert examples.examples
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    runner.run(examples)
    assert runner.summarize(verbose=False).failed == 0
