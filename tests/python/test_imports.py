"""lbtrough.read takes a spreadsheet's CSV and a workbook as the program imports them."""

import zipfile
from contextlib import nullcontext

import pytest

import lbtrough
import program

TITLES = ["Time, s", "\u03c0, mN/m", "Mma, \u00c5\u00b2", "Area, cm2"]
ROWS = [["0", "1.25", "100.5", "300"], ["2", "5", "80.25", "250"]]
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELATIONS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PACKAGE = "http://schemas.openxmlformats.org/package/2006/relationships"
NO_TEMPERATURE = "no temperature in the file: n uses 0 \u00b0C until one is entered in Edit"


def write_csv(path):
    lines = [",".join(f'"{title}"' for title in TITLES)] + [",".join(row) for row in ROWS]
    path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-8")


def write_workbook(path):
    """A workbook of one worksheet: the titles as shared strings, the numbers as stored."""
    strings = "".join(f"<si><t>{title}</t></si>" for title in TITLES)
    cells = "".join(f'<c r="{chr(65 + i)}1" t="s"><v>{i}</v></c>' for i in range(len(TITLES)))
    rows = f'<row r="1">{cells}</row>'
    for r, row in enumerate(ROWS, start=2):
        rows += f'<row r="{r}">' + "".join(
            f'<c r="{chr(65 + i)}{r}"><v>{value}</v></c>' for i, value in enumerate(row)) + "</row>"
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as book:
        book.writestr("[Content_Types].xml",
                      '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
        book.writestr("_rels/.rels", f'<Relationships xmlns="{PACKAGE}"><Relationship Id="rId1" '
                      f'Type="{RELATIONS}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        book.writestr("xl/workbook.xml", f'<workbook xmlns="{MAIN}" xmlns:r="{RELATIONS}"><sheets>'
                      '<sheet name="Data" sheetId="1" r:id="rId1"/></sheets></workbook>')
        book.writestr("xl/_rels/workbook.xml.rels",
                      f'<Relationships xmlns="{PACKAGE}"><Relationship Id="rId1" '
                      f'Type="{RELATIONS}/worksheet" Target="worksheets/sheet1.xml"/>'
                      "</Relationships>")
        book.writestr("xl/worksheets/sheet1.xml",
                      f'<worksheet xmlns="{MAIN}"><sheetData>{rows}</sheetData></worksheet>')
        book.writestr("xl/sharedStrings.xml", f'<sst xmlns="{MAIN}">{strings}</sst>')


@pytest.mark.parametrize("name,write", [("RUN.CSV", write_csv), ("RUN.XLSX", write_workbook)])
def test_an_import_reads_as_info_prints_it_with_its_notices(tmp_path, name, write):
    path = tmp_path / name
    write(path)
    record = lbtrough.read(path)
    described, errors = program.info(path, points=True)
    columns = program.info_columns(described)
    del described["points"], described["pointColumns"]
    assert record.info == described
    assert (record.kind, record.imported_as) == (name.split(".")[1], "ISO")
    assert record.notices == program.stderr_messages(errors, "info", path) == [NO_TEMPERATURE]
    assert list(record.columns["area"]) == [100.5, 80.25]
    assert list(record.columns["troughArea"]) == [300, 250]
    for column_name, column in record.columns.items():
        assert program.same_singles(column, columns[column_name]), column_name


WRITERS = {"RUN.CSV": write_csv, "RUN.XLSX": write_workbook}


def test_a_csv_and_a_workbook_of_one_table_are_one_isotherm(tmp_path):
    for name, write in WRITERS.items():
        write(tmp_path / name)
    csv, workbook = (lbtrough.read(tmp_path / name) for name in WRITERS)
    for name, column in csv.columns.items():
        assert list(column) == list(workbook.columns[name]), name
    assert (csv.header, csv.results) == (workbook.header, workbook.results)


@pytest.mark.parametrize("name", WRITERS)
@pytest.mark.parametrize("deposition, temperature", [(False, None), (False, 30.5), (True, 18)])
def test_convert_of_an_import_writes_what_the_command_writes(
        tmp_path, name, deposition, temperature):
    WRITERS[name](tmp_path / name)
    options = (["--deposition"] if deposition else []) + (
        [] if temperature is None else ["--temperature", temperature])
    program.command("convert", tmp_path / name, "-o", tmp_path / "cli", *options)
    with pytest.warns(lbtrough.ImportNotice) if temperature is None else nullcontext():
        written = lbtrough.convert(tmp_path / name, tmp_path / "py", deposition=deposition,
                                   temperature=temperature)
    expected = tmp_path / "cli" / ("RUN.DPS" if deposition else "RUN.ISO")
    assert open(written, "rb").read() == expected.read_bytes()


def test_convert_refuses_a_temperature_that_is_no_number(tmp_path):
    write_csv(tmp_path / "RUN.CSV")
    with pytest.raises(ValueError, match="temperature"):
        lbtrough.convert(tmp_path / "RUN.CSV", tmp_path / "out", temperature=float("nan"))
    assert not (tmp_path / "out").exists()


def test_a_damaged_workbook_is_refused_with_the_programs_message(tmp_path):
    path = tmp_path / "CUT.XLSX"
    write_workbook(path)
    path.write_bytes(path.read_bytes()[:200])
    with pytest.raises(ValueError) as raised:
        lbtrough.read(path)
    _, errors = program.info_objects(path)
    (problem,) = program.stderr_messages(errors, "info", path)
    assert str(raised.value) == f"{path}: {problem}"
