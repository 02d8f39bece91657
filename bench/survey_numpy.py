#!/usr/bin/python3
"""The survey table of a folder with all columns, as a scientist would script it with numpy.

    survey_numpy.py FOLDER OUT.TXT

Reads the binary records (.ISO .DPS .P_T .HYS), recomputes the Ax and Am fits from the stored
picks over the points, and writes the tab-separated table with decimal commas and CR LF. It
is the yardstick of bench/survey_bench.cpp.
"""
import os
import struct
import sys
import time

import numpy as np

KINDS = (".ISO", ".DPS", ".P_T", ".HYS")


def fixed(value, decimals):
    return f"{value:.{decimals}f}".replace(".", ",")


def read_record(path, kind):
    data = open(path, "rb").read()
    at = 84 if kind == ".ISO" else 92
    h = struct.unpack_from("<10f", data, 0)
    hys = kind == ".HYS"
    rec = {"M": h[6], "Cv": h[7], "v1": h[8], "Tevap": h[9],
           "Trelax": struct.unpack_from("<f", data, 40)[0] if hys else 0.0}
    rec["Vbar"], rec["Pidep"] = struct.unpack_from("<2f", data, 44 if hys else 40)
    lists = []
    for width in (4, 4, 2, 2):  # Ax, Am, Points, Collapse
        (n,) = struct.unpack_from("<H", data, at)
        lists.append(np.frombuffer(data, "<f4", n * width, at + 2).reshape(n, width))
        at += 2 + 4 * width * n
    rec["ax"], rec["am"], rec["points"], rec["collapse"] = lists
    count = 14 if kind == ".DPS" else 10
    rec["texts"] = [data[at + 256 * i + 1: at + 256 * i + 1 + data[at + 256 * i]]
                    for i in range(count)]
    at += 256 * count
    rec["strokes"] = []
    if kind == ".DPS":
        (n,) = struct.unpack_from("<H", data, at)
        for i in range(n):
            s1, t1, s2, t2, v, tdry, up, ssub = struct.unpack_from("<6fBf", data, at + 2 + 29 * i)
            rec["strokes"].append((s1, t1, s2, v, tdry, up, ssub))
        at += 2 + 29 * n
        (rec["S"],) = struct.unpack_from("<f", data, at)
        at += 4
    body = data[at:]
    full = len(body) // 500
    pts = np.frombuffer(body, "<f4", full * 125).reshape(full, 125)[:, :30].reshape(-1, 5)
    tail = np.frombuffer(body, "<f4", offset=full * 500).reshape(-1, 5)
    rec["pts"] = np.vstack((pts, tail))
    return rec


def first_stretch(x, low, high, stop_at_low):
    """The points with low <= x <= high up to the first at the far end of the stretch."""
    inside = (x >= low) & (x <= high)
    ends = np.nonzero(inside & ((x <= low) if stop_at_low else (x >= high)))[0]
    if len(ends) == 0:
        return None
    return np.nonzero(inside[: ends[0] + 1])[0]


def line(x, y):
    x = x.astype(np.float64)
    y = y.astype(np.float64)
    n, sx, sy = len(x), x.sum(), y.sum()
    a = (sy * sx - n * (x * y).sum()) / (sx * sx - n * (x * x).sum())
    return a, (sy - a * sx) / n


def ax_results(rec):
    a_col, p_col = rec["pts"][:, 0], rec["pts"][:, 1]
    out = []
    for xr, yr, xl, yl in rec["ax"]:
        if xr < xl:
            xr, yr, xl, yl = xl, yl, xr, yr
        sel = first_stretch(a_col, xl, xr, True)
        if sel is None or len(sel) < 2 or a_col[sel].min() == a_col[sel].max():
            out.append((0.0, 0.0, 0.0, 0.0))
            continue
        a, b = line(a_col[sel], p_col[sel])
        c = -(float(xr) - xl) / ((float(yr) - yl) * xr)
        out.append((-b / a, c, 1 / c, 1 / (c * xr)))
    return out


def am_results(rec, temperature):
    a_col, p_col = rec["pts"][:, 0], rec["pts"][:, 1]
    out = []
    for pl, al, ph, ah in rec["am"]:
        if pl > ph:
            pl, al, ph, ah = ph, ah, pl, al
        sel = first_stretch(p_col, pl, ph, False)
        if sel is None or len(sel) < 2 or p_col[sel].min() == p_col[sel].max():
            out.append((0.0, 0.0))
            continue
        p = p_col[sel]
        g = (p.astype(np.float64) * a_col[sel] * 0.01).astype(np.float32)
        a, b = line(p, g)
        out.append((100 * a, 1.38 * (temperature + 273.15) / (100 * b)))
    return out


def number(text):
    try:
        return float(text.decode("latin-1"))
    except ValueError:
        return 0.0


def main(folder, output):
    names = sorted(n for n in os.listdir(folder) if os.path.splitext(n)[1].upper() in KINDS)
    recs = []
    for name in names:
        path = os.path.join(folder, name)
        rec = read_record(path, os.path.splitext(name)[1].upper())
        rec["name"], rec["kind"] = name, os.path.splitext(name)[1].upper()
        rec["date"] = time.strftime("%d.%m.%Y", time.localtime(os.stat(path).st_mtime))
        recs.append(rec)
    most = {k: max(len(r[k]) for r in recs) for k in ("ax", "am", "collapse", "points", "strokes")}

    titles = ["Name", "Date", "Substance", "M", "SubPh", "Cdop", "T air", "T sub", "Solvent",
              "Cv", "data Solv", "V solut", "v1", "Ai, A*A", "T evap, min", "T relax, s",
              "V bar, cm/min", "V, A*A/(mol*min)", "Pidep, mN/m", "S Name", "S S, cm2",
              "S Prepare", "S Angle", "S note"]
    for blocks, key in ((("A", "C", "E", "dp/dA"), "ax"), (("Am", "n"), "am"),
                        (("A_coll", "Pi_coll"), "collapse"), (("A_point", "Pi_point"), "points"),
                        (("U/D", "Vsub", "Tdry", "dS", "Ssub", "Kdep"), "strokes")):
        titles += [f"{t}{i}" for i in range(1, most[key] + 1) for t in blocks]
    lines = ["\t".join(titles).encode()]

    for r in recs:
        t = r["texts"]
        dps = r["kind"] == ".DPS"
        c = lambda b: b.replace(b".", b",")
        cells = [r["name"].encode(), r["date"].encode(), t[0], fixed(r["M"], 2).encode(), t[1],
                 c(t[2]), c(t[3]), c(t[4]), t[5], fixed(r["Cv"], 5).encode(), t[6], c(t[7]),
                 fixed(r["v1"], 5).encode(), fixed(r["pts"][:, 0].max(), 5).encode(),
                 fixed(r["Tevap"], 5).encode(),
                 fixed(r["Trelax"], 5).encode() if r["kind"] == ".HYS" else b"",
                 fixed(r["Vbar"], 3).encode(), b"0,000",
                 fixed(r["Pidep"], 3).encode() if r["kind"] != ".ISO" else b"",
                 t[10] if dps else b"", fixed(r["S"], 2).encode() if dps else b"",
                 t[11] if dps else b"", c(t[12]) if dps else b"", t[13] if dps else b""]

        def block(key, values, per_entry):
            held = len(r[key]) > 0
            for v in values if held else []:
                cells.extend(fixed(x, 3).encode() for x in v)
            cells.extend([b""] * per_entry * (most[key] - (len(values) if held else 0)))

        block("ax", ax_results(r), 4)
        block("am", am_results(r, number(t[4])), 2)
        block("collapse", [tuple(e) for e in r["collapse"]], 2)
        block("points", [tuple(e) for e in r["points"]], 2)
        strokes = r["strokes"]
        if strokes:
            for s1, _, s2, v, tdry, up, ssub in strokes:
                if s1 < s2:
                    s1, s2 = s2, s1
                ds = np.float32(s1) - np.float32(s2) if s2 != 0 else 0.0
                k = ds / np.float32(ssub) if s2 != 0 and ssub != 0 else 0.0
                cells += [b"U" if up else b"D", fixed(v, 3).encode(), fixed(tdry, 3).encode(),
                          fixed(ds, 3).encode(), fixed(ssub, 3).encode(), fixed(k, 3).encode()]
        lines.append(b"\t".join(cells))
    with open(output, "wb") as out:
        out.write(b"\r\n".join(lines) + b"\r\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
