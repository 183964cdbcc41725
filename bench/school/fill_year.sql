-- A school year on the school's server, for measuring the teacher's views:
-- 1,000 pupils in 29 classes, 4,000 sets each (20 a school day for 200 days)
-- with their ten problems. Run as the database owner after --school-setup:
--   psql -v ON_ERROR_STOP=1 -f bench/school/fill_year.sql
SET maintenance_work_mem = '512MB';
SELECT setseed(0.32);

INSERT INTO morepo1.classes (name) SELECT 'year-' || c FROM generate_series(1, 29) c ON CONFLICT DO NOTHING;
INSERT INTO morepo1.class_settings (class_id) SELECT id FROM morepo1.classes ON CONFLICT DO NOTHING;
INSERT INTO morepo1.pupils (class_id, name)
SELECT c.id, 'pupil-' || i FROM generate_series(0, 999) i
JOIN morepo1.classes c ON c.name = 'year-' || (1 + i % 29);

CREATE TEMP TABLE year_sets AS
SELECT gen_random_uuid() AS uuid, p.id AS pupil_id, 1 + (random() * 24)::int AS kind,
       CASE WHEN random() < 0.4 THEN 'test' ELSE 'practice' END AS mode,
       (random() * 10)::int AS correct,
       timestamptz '2026-04-06 09:00+09' + (n / 20) * interval '1 day' + (n % 20) * interval '2 minutes' AS pc_stamp
FROM morepo1.pupils p CROSS JOIN generate_series(0, 3999) n
WHERE p.name LIKE 'pupil-%';

INSERT INTO morepo1.sets (uuid, pupil_id, kind, mode, answered, correct, seconds, passed, pc_stamp, server_time, pc_name)
SELECT uuid, pupil_id, kind, mode, 10, correct, 60 + correct * 5, correct >= 6, pc_stamp, pc_stamp, 'pc-bench'
FROM year_sets;

INSERT INTO morepo1.set_problems (set_uuid, pupil_id, number, question, right_answer, given_answer, is_right)
SELECT s.uuid, s.pupil_id, n, n || ' + 3', (n + 3)::text, CASE WHEN n <= s.correct THEN (n + 3)::text ELSE '0' END,
       n <= s.correct
FROM year_sets s CROSS JOIN generate_series(1, 10) n;

DROP TABLE year_sets;
VACUUM ANALYZE morepo1.sets;
VACUUM ANALYZE morepo1.set_problems;
VACUUM ANALYZE morepo1.pupils;
