import struct

import pytest

import lbtrough
import program

# Text files a lab brings, in the layouts the import knows, each with something to tell.
TEXTS = {
    # The program's own layout with decimal commas, CR LF lines, a line that holds no point
    # and a DOS end-of-text mark.
    "OWN.TXT": b"0\t120\t95,3\t0,25\t21\r\n1,5\t118\t93,1\t1,5e0\t21,2\r\nfree text\r\n"
               b"3\t116\t91\t4,75\t21,4\r\n\x1a4\t1\t1\t1\t1\r\n",
    # An export of trough software: header values, titles in any order, columns not read.
    "EXPORT.TXT": "Name : Stearic acid\nDate : 14.03.2025\nTemperature : 25,0 °C\n"
                  "MW : 284,48 g/mol\nConcentration : 0,5 mg/ml\nVolume : 20 µl\n"
                  "t[s]\tBpos\tA[cm²]\tMma[Å²]\tP1[mN/m]\tP2\tT[°C]\tpH\n"
                  "0,0\t182,00\t477,833\t225,72350\t1,00000\t0,980\t25,00\t6,84\n"
                  "2,0\t181,00\t470,100\t222,10000\t1,50000\t0,990\t25,10\t6,84\n"
                  "4,0\t180,00\t460,000\t217,30000\t2,75000\t0,990\t25,20\t6,85\n"
                  .encode("latin-1"),
    # Trough area without the values to get A from: A stays 0, with a notice.
    "TROUGH.TXT": b"Time (s),Trough area (cm2),Surface pressure (mN/m)\n0,300,0.1\n5,290,0.4\n"
                  b"10,280,1.2\n",
    # A single point.
    "ONE.TXT": b"0\t100\t50\t10\t20\n",
}


def write_records(folder):
    """The text files above, and records of every kind written from them and the samples."""
    paths = []
    for name, data in TEXTS.items():
        (folder / name).write_bytes(data)
        paths.append(folder / name)
    done = program.run("convert", folder / "OWN.TXT", folder / "ONE.TXT", "-o", folder)
    assert done.returncode == 0, done.stderr
    done = program.run("convert", folder / "EXPORT.TXT", "-o", folder / "dps", "--deposition")
    assert done.returncode == 0, done.stderr
    paths += [folder / "OWN.ISO", folder / "ONE.ISO", folder / "dps" / "EXPORT.DPS"]
    # A point whose pressure has no number: info prints null, the column holds NaN.
    nan = bytearray((folder / "OWN.ISO").read_bytes())
    nan[-16:-12] = struct.pack("<f", float("nan"))
    (folder / "NAN.ISO").write_bytes(bytes(nan))
    paths.append(folder / "NAN.ISO")
    # A text import and a deposition run kept in the other layouts.
    lbtrough.read(program.SAMPLES / "ARACHID.TXT").save(folder / "ARACHID.P_T")
    lbtrough.read(program.SAMPLES / "DIPS.DPS").save(folder / "DIPS.HYS")
    paths += [folder / "ARACHID.P_T", folder / "DIPS.HYS"]
    return paths


@pytest.fixture(scope="session")
def written_records(tmp_path_factory):
    return write_records(tmp_path_factory.mktemp("records"))
