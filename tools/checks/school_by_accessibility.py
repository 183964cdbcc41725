#!/usr/bin/python3
"""School mode as a class meets it, by real pointer clicks at the centres the
accessibility interface reports (as clicks_by_accessibility.py does), against a
private PostgreSQL 15 server that this check starts and stops itself
(tests/school/cluster.sh):

1. the owner runs --school-setup and --school-roster of a class of two names;
   a login role in morepo1_pc is made, its password only in the PC's .pgpass;
2. PC 1: べんきょう shows the class's names; a child takes and passes a test of
   kind 1; the server then holds that one set and its ten problems;
3. PC 2 (records of its own): せいせき → the same child shows the island's
   place 1, counted from the server;
4. the server stopped, PC 1 again: a practice set of kind 1 finished, the
   program ended; the server started, PC 1 started again: the set arrives once;
   then the server stopped and started again while PC 1 runs on: the set
   finished meanwhile is sent by the running program, once;
5. the teacher of the class opens `morepo1 --teacher`: a child fails the same
   test twice on a PC, and the teacher's view marks つまずき by itself (the
   time from the set on the server to the mark is printed); the teacher of
   another class sees none of this class;
6. the PC's role can neither update nor delete a row, nor read a set.

    tools/checks/school_by_accessibility.py [build-dir] [--size 1920x1080]
Needs what clicks_by_accessibility.py needs, and postgresql-15 and openssl.
"""
import os, shutil, subprocess, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import clicks_by_accessibility as clicks  # noqa: E402

PG = "/usr/lib/postgresql/15/bin"
CLASS = "1年1組"
# The names screen's buttons as designed (twips), for the table of reported and drawn places.
NAMES = {"しけん": (240, 6420, 2280, 720), "れんしゅう": (2700, 6420, 2280, 720), "もどる": (7560, 6420, 1920, 720)}
PUPIL, PUPIL_KANA = "北川 楓", "きたがわ かえで"
OTHER = "森 湊"  # no reading: shown as written


class Server:
    """The private cluster, the school's database of the owner, and a PC's role."""

    def __init__(self, work):
        self.dir = work + "/server"
        subprocess.run([ROOT + "/tests/school/cluster.sh", "start", self.dir], check=True)
        self.env = dict(line.split("=", 1) for line in open(self.dir + "/env").read().split())
        self.psql("postgres", "CREATE DATABASE school OWNER school_owner ENCODING 'UTF8' TEMPLATE template0")
        self.owner = work + "/owner"
        os.makedirs(self.owner)
        with open(self.owner + "/pg_service.conf", "w") as f:
            f.write(f"[morepo1]\nhost={self.env['PGTEST_SOCKET']}\nport={self.env['PGTEST_PORT']}\n"
                    "dbname=school\nuser=school_owner\n")

    def psql(self, db, sql):
        return subprocess.run([PG + "/psql", "-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-h", self.env["PGTEST_SOCKET"],
                               "-p", self.env["PGTEST_PORT"], "-U", "postgres", "-d", db, "-c", sql],
                              capture_output=True, text=True)

    def as_owner(self, build, *args):
        env = dict(os.environ, PGSERVICEFILE=self.owner + "/pg_service.conf", PGSYSCONFDIR=self.owner + "/none")
        return subprocess.run([os.path.join(build, "morepo1"), *args], env=env, capture_output=True, text=True)

    def pc_service(self, folder, role="pc_room1", password="pc-secret"):
        """A PC's service file over TLS, the test CA trusted, and its .pgpass."""
        with open(folder + "/pg_service.conf", "w") as f:
            f.write(f"[morepo1]\nhost=localhost\nport={self.env['PGTEST_PORT']}\ndbname=school\nuser={role}\n"
                    f"sslmode=verify-full\nsslrootcert={self.env['PGTEST_TLS']}/ca.crt\n")
        with open(folder + "/pgpass", "w") as f:
            f.write(f"localhost:{self.env['PGTEST_PORT']}:school:{role}:{password}\n")
        os.chmod(folder + "/pgpass", 0o600)
        return {"PGSERVICEFILE": folder + "/pg_service.conf", "PGPASSFILE": folder + "/pgpass",
                "PGSYSCONFDIR": folder + "/none"}

    def pg_ctl(self, action):
        owner = ["setpriv", "--reuid=morepo-pgtest", "--regid=morepo-pgtest", "--clear-groups"] \
            if os.geteuid() == 0 else []
        subprocess.run(owner + [PG + "/pg_ctl", "-D", self.dir + "/data", "-l", self.dir + "/server.log", "-w",
                                "-m", "fast", action], check=True, stdout=subprocess.DEVNULL)

    def stop(self):
        subprocess.run([ROOT + "/tests/school/cluster.sh", "stop", self.dir], check=False)


def start_pc(build, work, name, service, checks):
    """A PC's own program folder and settings, started with the school's service,
    until its menu shows (then as long as a quick user waits)."""
    from road_by_accessibility import make_program
    folder, prog, env, command = make_program(build, (20, 2))
    with open(env["XDG_CONFIG_HOME"] + "/morepo1/MOREPO.DAT", "w") as f:
        f.write("[Morepo1]\nLimitTime=20\nChallengeMark1=60\nAnswerTiming=2\n")
    env.update(service)
    program = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
    print(f"{name}: started, records in {prog}")
    check = clicks.Check(program)
    checks.append(check)
    if clicks.find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 30) is None:
        check.fail(f"{name}: the menu never showed")
        raise clicks.Stopped()
    time.sleep(clicks.SETTLE)
    return folder, prog, check


def end_pc(check, folder):
    clicks.press(check, "おわり", lambda: check.program.poll() is not None, what="おわり of the menu", settle=False)
    shutil.rmtree(folder, ignore_errors=True)


def choose_pupil(check, road, pupil=None):
    """From the menu to the class's names, and the child's own name touched."""
    pupil = pupil or PUPIL_KANA
    # A PC that serves several classes asks for the class first.
    clicks.press(check, road, lambda: clicks.shows(check, pupil, NAME_ROLE)()
                 or clicks.shows(check, CLASS, pyatspi.ROLE_PUSH_BUTTON)(), timeout=20)
    if clicks.find(check, CLASS, pyatspi.ROLE_PUSH_BUTTON, 0.5) is not None:
        clicks.press(check, CLASS, clicks.shows(check, pupil, NAME_ROLE), what="the class")
    names = [o.name for o in pyatspi.findAllDescendants(clicks.program_app(check.program.pid), lambda o: o is not None
             and o.getRole() == NAME_ROLE and clicks.showing(o))]
    print(f"{road}: the names screen shows", names)
    clicks.note_buttons(check, "names", {n: d for n, d in NAMES.items() if road == "べんきょう" or n == "もどる"})
    if road == "べんきょう":
        clicks.press(check, pupil, lambda: clicks.find(check, pupil, NAME_ROLE, 0.01)
                     .getState().contains(pyatspi.STATE_CHECKED), what="the name", role=NAME_ROLE,
                     settle=False)


def showing_text(check, part):
    app = clicks.program_app(check.program.pid)
    return app is not None and pyatspi.findDescendant(
        app, lambda o: o is not None and part in (o.name or "") and clicks.showing(o), True) is not None


def drive(check_all, build, server, work):
    pupil = server.psql("school", f"SELECT id FROM morepo1.pupils WHERE name = '{PUPIL}'").stdout.strip()
    count = lambda sql: server.psql("school", sql.replace("PUPIL", pupil)).stdout.strip()  # noqa: E731
    service = server.pc_service(work)

    # PC 1: a test of kind 1, passed.
    folder, prog, check = start_pc(build, work, "PC 1", service, check_all)
    choose_pupil(check, "べんきょう")
    clicks.press(check, "しけん", clicks.shows(check, "スタート", pyatspi.ROLE_PUSH_BUTTON))
    clicks.press(check, "スタート", clicks.shows(check, "はじめ", pyatspi.ROLE_PUSH_BUTTON))
    clicks.answer_kind_1(check)
    clicks.press(check, "OK", clicks.shows(check, "もどる", pyatspi.ROLE_PUSH_BUTTON), what="OK of the marks",
                 timeout=30)
    back = clicks.find(check, "もどる", pyatspi.ROLE_PUSH_BUTTON)
    clicks.press(check, "もどる", lambda: not clicks.showing(back)
                 and clicks.find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 0.01), what="もどる of the map")
    stored = clicks.until(lambda: count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = PUPIL") == "1", 15)
    row = count("SELECT kind, mode, answered, correct, passed FROM morepo1.sets WHERE pupil_id = PUPIL")
    problems = count("SELECT count(*) FROM morepo1.set_problems p JOIN morepo1.sets s ON s.uuid = p.set_uuid "
                     "WHERE s.pupil_id = PUPIL")
    print(f"server after PC 1's test: set {row!r}, problems {problems}")
    if not stored or problems != "10" or row != "1|test|10|10|t":
        check.fail(f"the server holds {row!r} with {problems} problems, not one passed test of kind 1 with ten")
    if os.path.exists(prog + "/Kiroku10.dat") and os.path.getsize(prog + "/Kiroku10.dat") > 0:
        check.fail("the home history was written in school mode")
    end_pc(check, folder)

    # PC 2: the same child's place, from the server.
    folder, prog, check = start_pc(build, work, "PC 2", service, check_all)
    choose_pupil(check, "せいせき")
    # The names screen asked the server for every child; the first touch may come before its answer.
    time.sleep(1)
    clicks.press(check, PUPIL_KANA, lambda: showing_text(check, "ケーキやさんへいく"), what="the name (records)",
                 role=NAME_ROLE)
    print("PC 2: the records show", PUPIL, "on the way to ケーキやさん (place 1)")
    clicks.press(check, "もどる", clicks.shows(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON))
    end_pc(check, folder)

    # The server away while PC 1 finishes a practice set; back before PC 1 starts again.
    folder, prog, check = start_pc(build, work, "PC 1 again", service, check_all)
    practise_kind_1(check, server)
    outbox = prog + "/SchoolOutbox.jsonl"
    waiting = open(outbox).read().count("\n") if os.path.exists(outbox) else 0
    print(f"practice finished with the server away: {waiting} set(s) in the outbox")
    if waiting != 1:
        check.fail(f"{waiting} sets in the outbox, not 1")
    clicks.press(check, "おわり", lambda: check.program.poll() is not None, what="おわり of the menu", settle=False)
    server.pg_ctl("start")
    print("server started")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.dirname(prog) + "/config", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               **service)
    check = clicks.Check(subprocess.Popen([prog + "/morepo1"], env=env, stderr=subprocess.DEVNULL))
    check_all.append(check)
    clicks.find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 30)
    arrived = clicks.until(lambda: count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = PUPIL "
                                         "AND mode = 'practice'") == "1" and os.path.getsize(outbox) == 0, 20)
    print("after the start again: practice sets on the server",
          count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = PUPIL AND mode = 'practice'"),
          "; outbox", os.path.getsize(outbox), "bytes")
    if not arrived:
        check.fail("the practice set did not arrive once with the outbox emptied")

    # The server away and back while the class goes on: sent by the running program.
    time.sleep(clicks.SETTLE)
    practise_kind_1(check, server)
    server.pg_ctl("start")
    began = time.time()
    print("server started, the program still running")
    arrived = clicks.until(lambda: count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = PUPIL "
                                         "AND mode = 'practice'") == "2" and os.path.getsize(outbox) == 0, 90)
    print(f"the second practice set on the server {time.time() - began:.1f} s after the server was back;"
          " practice sets", count("SELECT count(*) FROM morepo1.sets WHERE pupil_id = PUPIL AND mode = 'practice'"))
    if not arrived:
        check.fail("the set finished while the server was away never arrived, or arrived twice")
    clicks.dismiss_messages(check)
    end_pc(check, folder)


def practise_kind_1(check, server):
    """The server stopped after the practice list shows; a practice set of kind 1 answered right."""
    choose_pupil(check, "べんきょう")
    clicks.press(check, "れんしゅう", clicks.shows(check, "つぎのページ", pyatspi.ROLE_PUSH_BUTTON))
    server.pg_ctl("stop")
    print("server stopped")
    clicks.press(check, "もののかず１", clicks.shows(check, "はじめ", pyatspi.ROLE_PUSH_BUTTON),
                 what="kind 1 in the practice list", prefix=True)
    clicks.answer_kind_1(check)
    clicks.dismiss_messages(check)
    if clicks.find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 30) is None:
        check.fail("no menu after the practice")


def fail_a_test(check):
    """The other child's first test (kind 1) with every answer wrong: marked, failed and so
    stored at once; its review left."""
    choose_pupil(check, "べんきょう", OTHER)
    clicks.press(check, "しけん", clicks.shows(check, "スタート", pyatspi.ROLE_PUSH_BUTTON))
    clicks.press(check, "スタート", clicks.shows(check, "はじめ", pyatspi.ROLE_PUSH_BUTTON))
    clicks.answer_kind_1(check, wrong=True)
    clicks.dismiss_messages(check)
    clicks.press(check, "やめる", clicks.shows(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON), what="やめる of the review",
                 timeout=20)


def stuck_mark(check):
    """The つまずき mark of a pupil's row (not the column's heading)."""
    app = clicks.program_app(check.program.pid)
    return app is not None and pyatspi.findDescendant(
        app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_TABLE_CELL and "つまずき" in (o.name or "")
        and clicks.showing(o), True) is not None


def start_teacher(build, work, server, role):
    folder = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, HOME=folder, XDG_DATA_HOME=folder + "/data", XDG_CONFIG_HOME=folder + "/config",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **server.pc_service(folder, role, role + "-secret"))
    program = subprocess.Popen([os.path.join(build, "morepo1"), "--teacher"], env=env, stderr=subprocess.DEVNULL)
    print(f"teacher {role}: started")
    return clicks.Check(program)


def drive_teacher(checks, build, server, work):
    for role, name in [("teacher_sato", CLASS), ("teacher_ito", "1年2組")]:
        server.psql("school", f"CREATE ROLE {role} LOGIN PASSWORD '{role}-secret' IN ROLE morepo1_teacher")
        told = server.as_owner(build, "--school-teacher", role, name)
        print(told.stdout.strip() or told.stderr.strip())
    sato = start_teacher(build, work, server, "teacher_sato")
    ito = start_teacher(build, work, server, "teacher_ito")
    checks += [sato, ito]
    if not clicks.until(lambda: showing_text(sato, PUPIL), 30):
        sato.fail("the teacher's view never showed the class's names")
        raise clicks.Stopped()
    if not clicks.until(lambda: showing_text(ito, "森 紬"), 30):
        ito.fail("the second teacher's view never showed their own class")
    print("teacher_sato's view shows", PUPIL, "; teacher_ito's shows 森 紬")

    folder, prog, check = start_pc(build, work, "PC 3", server.pc_service(work), checks)
    tests = lambda: server.psql("school", "SELECT count(*) FROM morepo1.sets s JOIN morepo1.pupils p ON p.id = s.pupil_id "  # noqa: E731
                                f"WHERE p.name = '{OTHER}' AND s.mode = 'test' AND NOT s.passed").stdout.strip()
    fail_a_test(check)
    if not clicks.until(lambda: tests() == "1", 15):
        check.fail("the first failed test did not reach the server")
    time.sleep(1)
    if stuck_mark(sato):
        sato.fail("つまずき shown after one failed test")
    fail_a_test(check)
    if not clicks.until(lambda: tests() == "2", 15):
        check.fail("the second failed test did not reach the server")
    on_server = time.time()
    marked = clicks.until(lambda: stuck_mark(sato), 10)
    print(f"teacher_sato's view marked つまずき {time.time() - on_server:.2f} s after the set was seen on the server")
    if not marked:
        sato.fail("the teacher's view did not mark つまずき")
    if showing_text(ito, PUPIL) or showing_text(ito, OTHER) or stuck_mark(ito):
        ito.fail("the second teacher sees the other class's child")
    end_pc(check, folder)
    for teacher in (sato, ito):
        teacher.program.terminate()
        teacher.program.wait(timeout=10)


def drive_school(args, build, choice):
    global pyatspi, NAME_ROLE
    import pyatspi
    NAME_ROLE = pyatspi.ROLE_CHECK_BOX  # a name is a button that stays chosen when touched
    clicks.pyatspi = pyatspi
    work = tempfile.mkdtemp()
    os.chmod(work, 0o711)  # the cluster's own user (as root) reaches its folder inside
    server = Server(work)
    checks = []
    try:
        setup = server.as_owner(build, "--school-setup")
        csv = work + "/class.csv"
        with open(csv, "w", encoding="utf-8") as f:
            f.write(f"クラス,名前,よみ\n{CLASS},{PUPIL},{PUPIL_KANA}\n{CLASS},森 湊,\n1年2組,森 紬,もり つむぎ\n")
        roster = server.as_owner(build, "--school-roster", csv)
        print(setup.stdout.strip(), "/", roster.stdout.strip())
        made = server.psql("school", "CREATE ROLE pc_room1 LOGIN PASSWORD 'pc-secret' IN ROLE morepo1_pc")
        if setup.returncode or roster.returncode or made.returncode:
            print("FAIL: the server could not be set up:", setup.stderr, roster.stderr, made.stderr)
            return 1
        drive(checks, build, server, work)
        drive_teacher(checks, build, server, work)
    except clicks.Stopped:
        pass
    except Exception as e:  # noqa: BLE001  a failure of the check is told
        checks.append(clicks.Check(subprocess.Popen(["true"])))
        checks[-1].fail(f"{type(e).__name__}: {e}")
    finally:
        for check in checks:
            if check.program.poll() is None:
                check.program.kill()
        # The PC's role: no set read, no row changed or deleted.
        as_pc = [PG + "/psql", "-X", "-At", "service=morepo1", "-c"]
        pc_env = dict(os.environ, **server.pc_service(work))
        refused = {sql: subprocess.run(as_pc + [sql], capture_output=True, text=True, env=pc_env).stderr.strip()
                   for sql in ["SELECT count(*) FROM morepo1.sets", "UPDATE morepo1.sets SET correct = 0",
                               "DELETE FROM morepo1.set_problems", "UPDATE morepo1.pupils SET active = false",
                               "DELETE FROM morepo1.classes", "UPDATE morepo1.class_settings SET pass_mark = 100"]}
        for sql, error in refused.items():
            print(f"as the PC's role: {sql}: {error or 'ALLOWED'}")
            if "permission denied" not in error and checks:
                checks[-1].fail(f"the PC's role was not refused: {sql}")
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    table = [row for check in checks for row in check.table]
    print("\nextents reported (AT-SPI, desktop pixels) and drawn (X window + design at the window's scale):")
    for screen, name, reported, drawn in table:
        print(f"  {screen:9} {name:14} reported {reported}  drawn {drawn or '—'}")
        if drawn is not None and any(abs(r - d) > 1 for r, d in zip(reported, drawn)) and checks:
            checks[-1].fail(f"{screen} {name}: reported {reported}, drawn {drawn}")
    failures = sum(len(c.failures) for c in checks)
    print("PASS" if checks and not failures else f"{failures} FAILED")
    return 0 if checks and not failures else 1


pyatspi = None

if __name__ == "__main__":
    sys.exit(clicks.inside(drive_school) if sys.argv[1:2] == ["--inside"] else clicks.outside(__file__))
