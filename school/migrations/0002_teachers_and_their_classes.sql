-- Teachers: which teacher's role teaches which class, and row-level security
-- so that a member of morepo1_teacher sees and changes only their own
-- classes. A PC's role keeps exactly what it had. Runs as the database owner,
-- inside the setup's transaction; the owner (and store_set, its function)
-- is not held by the policies.

CREATE TABLE morepo1.class_teachers (
    class_id integer NOT NULL REFERENCES morepo1.classes (id),
    teacher name NOT NULL,  -- a login role in morepo1_teacher
    PRIMARY KEY (teacher, class_id)
);

-- Each problem knows its pupil, so a teacher's right to it is the same cheap
-- check as to a set, whatever the size of the year.
ALTER TABLE morepo1.set_problems ADD COLUMN pupil_id integer REFERENCES morepo1.pupils (id);
UPDATE morepo1.set_problems p SET pupil_id = s.pupil_id FROM morepo1.sets s WHERE s.uuid = p.set_uuid;
ALTER TABLE morepo1.set_problems ALTER COLUMN pupil_id SET NOT NULL;

CREATE OR REPLACE FUNCTION morepo1.store_set(p_uuid uuid, p_pupil integer, p_kind integer, p_mode text,
                                             p_answered integer, p_correct integer, p_seconds integer,
                                             p_passed boolean, p_stamp timestamptz, p_pc text, p_problems jsonb)
RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    new_set boolean;
BEGIN
    IF jsonb_typeof(p_problems) IS DISTINCT FROM 'array' OR jsonb_array_length(p_problems) <> 10 THEN
        RAISE EXCEPTION 'a set has ten problems' USING ERRCODE = '22023';
    END IF;
    INSERT INTO morepo1.sets (uuid, pupil_id, kind, mode, answered, correct, seconds, passed, pc_stamp, pc_name)
    VALUES (p_uuid, p_pupil, p_kind, p_mode, p_answered, p_correct, p_seconds, p_passed, p_stamp, p_pc)
    ON CONFLICT (uuid) DO NOTHING;
    new_set := FOUND;
    IF new_set THEN
        INSERT INTO morepo1.set_problems (set_uuid, pupil_id, number, question, right_answer, given_answer, is_right)
        SELECT p_uuid, p_pupil, n, p ->> 'question', p ->> 'right', p ->> 'given', (p ->> 'isRight')::boolean
        FROM jsonb_array_elements(p_problems) WITH ORDINALITY AS t(p, n);
        -- For whoever watches the class (the teacher's view).
        PERFORM pg_notify('morepo1_sets', (SELECT class_id::text FROM morepo1.pupils WHERE id = p_pupil));
    END IF;
    RETURN new_set;
END;
$$;

-- The class view and one child's view, in a year of a thousand pupils:
-- newest first by the tallies' own order (the PC's stamp, then the uuid).
DROP INDEX morepo1.sets_by_pupil;
CREATE INDEX sets_by_pupil ON morepo1.sets (pupil_id, pc_stamp, uuid);
CREATE INDEX tests_by_pupil ON morepo1.sets (pupil_id, pc_stamp, uuid) WHERE mode = 'test';
CREATE INDEX passed_tests_by_pupil ON morepo1.sets (pupil_id, pc_stamp, uuid, kind) WHERE mode = 'test' AND passed;
CREATE INDEX laps_by_pupil ON morepo1.sets (pupil_id) WHERE mode = 'test' AND passed AND kind = 25;
CREATE INDEX wrong_problems_by_pupil ON morepo1.set_problems (pupil_id, set_uuid) WHERE NOT is_right;
CREATE INDEX pupils_by_class ON morepo1.pupils (class_id);
CREATE INDEX class_teachers_by_class ON morepo1.class_teachers (class_id);

-- The classes of the role asking. A policy's subquery is itself held by the
-- policies of what it reads, so each step sees only the teacher's own rows.
ALTER TABLE morepo1.class_teachers ENABLE ROW LEVEL SECURITY;
ALTER TABLE morepo1.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE morepo1.pupils ENABLE ROW LEVEL SECURITY;
ALTER TABLE morepo1.class_settings ENABLE ROW LEVEL SECURITY;
ALTER TABLE morepo1.sets ENABLE ROW LEVEL SECURITY;
ALTER TABLE morepo1.set_problems ENABLE ROW LEVEL SECURITY;

-- A PC reads every class's names and settings, as before.
CREATE POLICY pc_reads ON morepo1.classes FOR SELECT TO morepo1_pc USING (true);
CREATE POLICY pc_reads ON morepo1.pupils FOR SELECT TO morepo1_pc USING (true);
CREATE POLICY pc_reads ON morepo1.class_settings FOR SELECT TO morepo1_pc USING (true);

CREATE POLICY own_assignments ON morepo1.class_teachers FOR SELECT TO morepo1_teacher
    USING (teacher = current_user);
CREATE POLICY own_classes ON morepo1.classes FOR SELECT TO morepo1_teacher
    USING (id IN (SELECT class_id FROM morepo1.class_teachers));
CREATE POLICY own_settings ON morepo1.class_settings FOR ALL TO morepo1_teacher
    USING (class_id IN (SELECT class_id FROM morepo1.class_teachers))
    WITH CHECK (class_id IN (SELECT class_id FROM morepo1.class_teachers));
-- A pupil may be moved between the teacher's classes, not out of them.
CREATE POLICY own_pupils ON morepo1.pupils FOR ALL TO morepo1_teacher
    USING (class_id IN (SELECT class_id FROM morepo1.class_teachers))
    WITH CHECK (class_id IN (SELECT class_id FROM morepo1.class_teachers));
CREATE POLICY own_sets ON morepo1.sets FOR SELECT TO morepo1_teacher
    USING (pupil_id IN (SELECT id FROM morepo1.pupils));
CREATE POLICY own_problems ON morepo1.set_problems FOR SELECT TO morepo1_teacher
    USING (pupil_id IN (SELECT id FROM morepo1.pupils));

-- A teacher reads their classes and what was done in them, writes their
-- settings and keeps their names; classes are made by the owner, sets only by PCs.
GRANT SELECT ON morepo1.class_teachers, morepo1.classes, morepo1.pupils, morepo1.class_settings,
                morepo1.sets, morepo1.set_problems TO morepo1_teacher;
GRANT UPDATE (limit_time, pass_mark, alarm_time, answer_timing, kind_order) ON morepo1.class_settings
    TO morepo1_teacher;
GRANT INSERT (class_id, name, reading) ON morepo1.pupils TO morepo1_teacher;
GRANT UPDATE (class_id, name, reading, active) ON morepo1.pupils TO morepo1_teacher;
GRANT USAGE ON SEQUENCE morepo1.pupils_id_seq TO morepo1_teacher;
