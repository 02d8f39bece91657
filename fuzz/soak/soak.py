#!/usr/bin/env python3
"""Soak test of the whole program: random but plausible headless scripts run through the
sanitizer build, each in a scratch copy of a folder of records.

Every run is a fresh copy of the records folder, mapped as the program's C: drive (so the file
dialog cannot reach anything else) and run as the unprivileged user `nobody` when started as
root. A run is reported when it crashes, ends with a status other than 0, prints a sanitizer
report, hangs, or leaves a record damaged or removed: a record changed into something a save
cannot make (not a record of its kind, or other points than any record of the folder had),
or a file removed in a run that never right-clicked in the file dialog (the file manager).

    fuzz/soak/soak.py --binary build/asan/app/lbtrough --records samples \
        --minutes 15 --jobs 4 --findings build/soak

prints one line per finding and the figures at the end; each finding's script, standard
error and folder are kept under --findings.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import pwd
import random
import resource
import shutil
import subprocess
import sys
import tempfile
import time

RECORD_EXTENSIONS = {".ISO", ".DPS", ".P_T", ".HYS"}
# Real seconds a run may take before it counts as hanging; the scripts last a few virtual
# seconds, which the headless clock passes in a fraction of that.
HANG_SECONDS = 120

KEYS = ["Enter", "Esc", "Tab", "Up", "Down", "Left", "Right", "Home", "End", "Del",
        "Backspace", "Ctrl+Left", "Ctrl+Right", "LShift", "m", "a", "1", "5", "0", ".", ","]
TEXTS = ["300", "12.6", "2024.6", "x", "ISO_scan.TXT", "B.DPS", "new.iso", "07:05:03", "-1",
         "1e9", "0", "abc", "T2.TXT", "STEARIC.ISO", "..", "\\", "*.DPS"]


class Script:
    """A script under construction and what it did that may change files legitimately."""

    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.dialog_right_clicks = False

    def add(self, line):
        self.lines.append(line)

    def wait(self, low=50, high=900):
        self.add(f"wait {self.rng.randint(low, high)}")

    def move(self, x, y):
        self.add(f"move {max(0, min(639, x))} {max(0, min(479, y))}")

    def text(self):
        return "\n".join(self.lines) + "\n"


# Places on the screen where the program's pieces stand, as (x0, y0, x1, y1).
REGIONS = {
    "bar": (0, 459, 200, 479),
    "bottom": (0, 476, 639, 479),
    "pull_down": (0, 300, 160, 458),
    "dialog": (120, 120, 520, 400),
    "dialog_list": (140, 160, 330, 380),
    "form": (0, 15, 600, 340),
    "tables": (380, 0, 639, 200),
    "panel": (380, 130, 600, 230),
    "plot": (55, 0, 639, 455),
    "corner_y": (0, 0, 40, 20),
    "corner_x": (600, 455, 639, 479),
    "anywhere": (0, 0, 639, 479),
}


def point_in(rng, region):
    x0, y0, x1, y1 = REGIONS[region]
    return rng.randint(x0, x1), rng.randint(y0, y1)


def add_action(s):
    rng = s.rng
    kind = rng.choices(
        ["move", "click", "right_click", "hold", "drag", "key", "keys", "type", "bar",
         "file_menu", "curve_menu", "modifier", "quit", "close", "signal"],
        weights=[10, 14, 6, 4, 5, 14, 6, 5, 6, 6, 5, 2, 1, 1, 0.3])[0]
    region = rng.choice(list(REGIONS))
    if kind == "move":
        s.move(*point_in(rng, region))
        s.wait()
    elif kind == "click":
        s.move(*point_in(rng, region))
        s.wait(50, 600)
        s.add("click left")
        s.wait()
    elif kind == "right_click":
        x, y = point_in(rng, region)
        s.move(x, y)
        s.wait(50, 400)
        if rng.random() < 0.5:
            s.add("press right")
            s.add(f"wait {rng.randint(20, 120)}")
            s.add("release right")
        else:
            s.add("click right")
        s.dialog_right_clicks |= region in ("dialog", "dialog_list", "anywhere", "tables",
                                            "form", "plot", "panel")
        s.wait()
    elif kind == "hold":
        s.move(*point_in(rng, region))
        button = rng.choice(["left", "right"])
        s.add(f"press {button}")
        s.add(f"wait {rng.randint(100, 2500)}")
        s.add(f"release {button}")
        s.dialog_right_clicks |= button == "right"
        s.wait()
    elif kind == "drag":
        s.move(*point_in(rng, region))
        s.wait(50, 300)
        s.add("press left")
        for _ in range(rng.randint(1, 5)):
            s.add(f"wait {rng.randint(20, 300)}")
            s.move(*point_in(rng, region))
        s.add(f"wait {rng.randint(20, 300)}")
        s.add("release left")
        s.wait()
    elif kind == "key":
        s.add(f"key {rng.choice(KEYS)}")
        s.wait(50, 500)
    elif kind == "keys":
        for _ in range(rng.randint(2, 8)):
            s.add(f"key {rng.choice(KEYS[:12])}")
            s.add(f"wait {rng.randint(30, 200)}")
    elif kind == "type":
        s.add(f"type {rng.choice(TEXTS)}")
        s.wait(50, 300)
        if rng.random() < 0.7:
            s.add("key Enter")
            s.wait()
    elif kind == "bar":
        s.move(*point_in(rng, "bottom"))
        s.wait(500, 1000)
    elif kind == "file_menu":
        # From the bar: the File pull-down, an item counted upward from "Open", and Enter.
        s.move(*point_in(rng, "bottom"))
        s.wait(600, 1000)
        s.move(300, 100)
        s.wait(50, 150)
        s.add("key Enter")
        s.wait(200, 400)
        for _ in range(rng.randint(0, 5)):
            s.add("key Up")
            s.add("wait 100")
        s.add("key Enter")
        s.wait(500, 1200)
    elif kind == "curve_menu":
        x, y = point_in(rng, "plot")
        s.move(x, y)
        s.wait(50, 300)
        s.add("press right")
        s.add("wait 50")
        s.add("release right")
        s.wait(300, 600)
        s.move(x + 6, y + 5 - 21 * rng.randint(1, 10))
        s.wait(50, 300)
        s.add("click left")
        s.wait(300, 1200)
    elif kind == "modifier":
        which = rng.choice(["ctrl", "lshift"])
        s.add(f"hold {which}")
        s.wait(50, 600)
        if rng.random() < 0.5:
            s.add("click left")
            s.wait(50, 300)
        s.add(f"free {which}")
        s.wait()
    elif kind == "quit":
        s.add(rng.choice(["key Ctrl+X", "key Alt+O"]))
        s.wait(200, 800)
    elif kind == "close":
        s.add("close")
        s.wait(200, 800)
    elif kind == "signal":
        s.add(f"signal {rng.choice(['TERM', 'HUP', 'INT'])}")
        s.wait(200, 800)


def make_script(rng, most_actions=70):
    s = Script(rng)
    s.wait(300, 600)
    for _ in range(rng.randint(15, max(15, most_actions))):
        add_action(s)
    return s


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def snapshot(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            files[os.path.relpath(path, folder)] = digest(path)
    return files


def record_points(info_binary, path):
    """The points of a record as `info --points` reads them; None when it is no record."""
    try:
        out = subprocess.run([info_binary, "info", "--points", path], capture_output=True,
                             timeout=60, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    except subprocess.TimeoutExpired:
        return None
    if out.returncode != 0:
        return None
    try:
        record = json.loads(out.stdout)
    except json.JSONDecodeError:
        return None
    return json.dumps([record.get("kind"), record.get("points")])


def sanitizer_report(errors):
    for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                 "ERROR: UndefinedBehaviorSanitizer"):
        if mark in errors:
            return mark
    return None


def run_one(seed, args, original_points):
    rng = random.Random(seed)
    script = make_script(rng, args.actions)
    scratch = tempfile.mkdtemp(prefix="lbsoak")
    records = os.path.join(scratch, "recs")
    shutil.copytree(args.records, records)
    start = os.path.join(records, "START")
    os.mkdir(start)
    extension = rng.choice([".ISO", ".DPS", ".*", ".HYS"])
    if rng.random() < 0.9:
        with open(os.path.join(start, "mofrel.cfg"), "w") as f:
            f.write(f"C:\\*{extension}\r\n")
    home = os.path.join(scratch, "home")
    os.mkdir(home)
    with open(os.path.join(scratch, "script.txt"), "w") as f:
        f.write(script.text())
    names = sorted(n for n in os.listdir(args.records)
                   if os.path.splitext(n)[1].upper() in RECORD_EXTENSIONS | {".TXT"})
    opened = rng.sample(names, rng.randint(0, min(3, len(names))))
    before = snapshot(records)
    user = None
    if os.geteuid() == 0:
        user = pwd.getpwnam("nobody")
        for root, dirs, files in os.walk(scratch):
            for name in dirs + files:
                os.chown(os.path.join(root, name), user.pw_uid, user.pw_gid)
        os.chown(scratch, user.pw_uid, user.pw_gid)
    command = [args.binary, "--headless", "--script", os.path.join(scratch, "script.txt"),
               "--drive", f"C={records}"] + [os.path.join("..", n) for n in opened]
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_STATE_HOME": os.path.join(home, "state"),
           "XDG_CONFIG_HOME": os.path.join(home, "config"),
           "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
           "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1"}

    def demote():
        if user is not None:
            os.setgroups([])
            os.setgid(user.pw_gid)
            os.setuid(user.pw_uid)

    findings = []
    began = time.monotonic()
    try:
        out = subprocess.run(command, cwd=start, env=env, capture_output=True,
                             timeout=HANG_SECONDS, preexec_fn=demote)
        errors = out.stderr.decode("utf-8", "replace")
        if out.returncode != 0:
            findings.append(f"status {out.returncode}")
        report = sanitizer_report(errors)
        if report:
            findings.append(f"sanitizer: {report}")
    except subprocess.TimeoutExpired as hung:
        errors = (hung.stderr or b"").decode("utf-8", "replace")
        findings.append("hang")
    seconds = time.monotonic() - began

    after = snapshot(records)
    for name, old in before.items():
        if name not in after:
            if not script.dialog_right_clicks:
                findings.append(f"removed {name} without the file manager")
            continue
        if after[name] == old or os.path.splitext(name)[1].upper() not in RECORD_EXTENSIONS:
            continue
        points = record_points(args.info_binary, os.path.join(records, name))
        if points is None:
            findings.append(f"{name} is no longer a record")
        elif points not in original_points:
            findings.append(f"{name} holds points no record had")
    if findings:
        keep = os.path.join(args.findings, f"seed-{seed}")
        shutil.rmtree(keep, ignore_errors=True)
        os.makedirs(keep)
        with open(os.path.join(keep, "script.txt"), "w") as f:
            f.write(script.text())
        with open(os.path.join(keep, "stderr.txt"), "w") as f:
            f.write(errors)
        with open(os.path.join(keep, "command.txt"), "w") as f:
            f.write(" ".join(command) + "\n")
        shutil.copytree(records, os.path.join(keep, "recs"))
    shutil.rmtree(scratch, ignore_errors=True)
    return seed, findings, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True, help="the sanitizer build's lbtrough")
    parser.add_argument("--info-binary", help="lbtrough for `info` (the same by default)")
    parser.add_argument("--records", required=True, help="a folder of records to copy")
    parser.add_argument("--minutes", type=float, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--findings", default="soak-findings")
    parser.add_argument("--runs", type=int, help="stop after this many scripts")
    parser.add_argument("--actions", type=int, default=70, help="most actions in a script")
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    args.info_binary = os.path.abspath(args.info_binary or args.binary)
    args.records = os.path.abspath(args.records)
    args.findings = os.path.abspath(args.findings)
    os.makedirs(args.findings, exist_ok=True)

    original_points = set()
    for name in os.listdir(args.records):
        if os.path.splitext(name)[1].upper() in RECORD_EXTENSIONS:
            points = record_points(args.info_binary, os.path.join(args.records, name))
            if points is not None:
                original_points.add(points)

    deadline = time.monotonic() + args.minutes * 60
    runs = found = 0
    cpu_seconds = 0.0
    next_seed = args.seed
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        pending = set()
        while True:
            more = time.monotonic() < deadline and (args.runs is None or
                                                   runs + len(pending) < args.runs)
            while more and len(pending) < args.jobs:
                pending.add(pool.submit(run_one, next_seed, args, original_points))
                next_seed += 1
            if not pending:
                break
            done, pending = concurrent.futures.wait(
                pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                seed, findings, seconds = future.result()
                runs += 1
                cpu_seconds += seconds
                if findings:
                    found += 1
                    print(f"seed {seed}: " + "; ".join(findings), flush=True)
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"scripts run: {runs}, with findings: {found}, program seconds: {cpu_seconds:.0f} "
          f"(CPU {children.ru_utime + children.ru_stime:.0f}), first seed {args.seed}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
