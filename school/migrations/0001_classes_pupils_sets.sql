-- The first form of a school's records: classes, pupils, each stored set with
-- its ten problems, the settings of each class, and what a PC's role may do.
-- Runs as the database owner, inside the setup's transaction.

CREATE TABLE morepo1.classes (
    id serial PRIMARY KEY,
    name text NOT NULL UNIQUE CHECK (length(name) BETWEEN 1 AND 100)
);

CREATE TABLE morepo1.pupils (
    id serial PRIMARY KEY,
    class_id integer NOT NULL REFERENCES morepo1.classes (id),
    name text NOT NULL CHECK (length(name) BETWEEN 1 AND 200),
    -- in kana, or none
    reading text CHECK (reading IS NULL OR (length(reading) BETWEEN 1 AND 200
                                            AND reading ~ '^[ぁ-ゖァ-ヺー・ 　]+$')),
    active boolean NOT NULL DEFAULT true,
    UNIQUE (class_id, name)
);

-- The settings screen's ranges: minutes of a test, pass mark, minutes before
-- the warning, when answers may be checked, and the order of the 25 kinds.
CREATE TABLE morepo1.class_settings (
    class_id integer PRIMARY KEY REFERENCES morepo1.classes (id),
    limit_time smallint NOT NULL DEFAULT 20 CHECK (limit_time BETWEEN 1 AND 60),
    pass_mark smallint NOT NULL DEFAULT 60 CHECK (pass_mark BETWEEN 60 AND 100),
    alarm_time smallint NOT NULL DEFAULT 60 CHECK (alarm_time BETWEEN 1 AND 100),
    answer_timing smallint NOT NULL DEFAULT 2 CHECK (answer_timing BETWEEN 1 AND 3),
    kind_order smallint[] NOT NULL
        DEFAULT '{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25}'::smallint[]
        CHECK (array_ndims(kind_order) = 1 AND array_length(kind_order, 1) = 25
               AND kind_order @> '{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25}'::smallint[])
);

CREATE TABLE morepo1.sets (
    uuid uuid PRIMARY KEY,  -- made on the PC, so a set sent twice is stored once
    pupil_id integer NOT NULL REFERENCES morepo1.pupils (id),
    kind smallint NOT NULL CHECK (kind BETWEEN 1 AND 25),
    mode text NOT NULL CHECK (mode IN ('test', 'practice')),
    answered smallint NOT NULL CHECK (answered BETWEEN 0 AND 10),
    correct smallint NOT NULL CHECK (correct BETWEEN 0 AND 10),
    seconds integer NOT NULL CHECK (seconds >= 0),
    passed boolean NOT NULL,
    pc_stamp timestamptz NOT NULL,
    server_time timestamptz NOT NULL DEFAULT now(),
    pc_name text NOT NULL CHECK (length(pc_name) <= 255)
);
CREATE INDEX sets_by_pupil ON morepo1.sets (pupil_id, pc_stamp);

CREATE TABLE morepo1.set_problems (
    set_uuid uuid NOT NULL REFERENCES morepo1.sets (uuid),
    number smallint NOT NULL CHECK (number BETWEEN 1 AND 10),
    question text NOT NULL,
    right_answer text NOT NULL,
    given_answer text NOT NULL,
    is_right boolean NOT NULL,
    PRIMARY KEY (set_uuid, number)
);

-- A PC stores a set with its ten problems through this one door: the set is
-- stored once, whole, however often it is sent. True when it was new.
CREATE FUNCTION morepo1.store_set(p_uuid uuid, p_pupil integer, p_kind integer, p_mode text,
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
        INSERT INTO morepo1.set_problems (set_uuid, number, question, right_answer, given_answer, is_right)
        SELECT p_uuid, n, p ->> 'question', p ->> 'right', p ->> 'given', (p ->> 'isRight')::boolean
        FROM jsonb_array_elements(p_problems) WITH ORDINALITY AS t(p, n);
        -- For whoever watches the class (the teacher's view).
        PERFORM pg_notify('morepo1_sets', (SELECT class_id::text FROM morepo1.pupils WHERE id = p_pupil));
    END IF;
    RETURN new_set;
END;
$$;

-- A pupil's own sets, only what the island and the tallies are counted from.
CREATE FUNCTION morepo1.pupil_sets(p_pupil integer)
RETURNS TABLE (uuid uuid, kind smallint, mode text, passed boolean, pc_stamp timestamptz)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    SELECT s.uuid, s.kind, s.mode, s.passed, s.pc_stamp FROM morepo1.sets s
    WHERE s.pupil_id = p_pupil ORDER BY s.pc_stamp, s.server_time, s.uuid
$$;

REVOKE ALL ON ALL TABLES IN SCHEMA morepo1 FROM PUBLIC;
REVOKE ALL ON FUNCTION morepo1.store_set(uuid, integer, integer, text, integer, integer, integer, boolean,
                                         timestamptz, text, jsonb) FROM PUBLIC;
REVOKE ALL ON FUNCTION morepo1.pupil_sets(integer) FROM PUBLIC;

-- A PC reads names and settings and stores sets; it reads no set and changes nothing.
GRANT USAGE ON SCHEMA morepo1 TO morepo1_pc, morepo1_teacher;
GRANT SELECT ON morepo1.schema_version, morepo1.classes, morepo1.pupils, morepo1.class_settings TO morepo1_pc;
GRANT EXECUTE ON FUNCTION morepo1.store_set(uuid, integer, integer, text, integer, integer, integer, boolean,
                                            timestamptz, text, jsonb) TO morepo1_pc;
GRANT EXECUTE ON FUNCTION morepo1.pupil_sets(integer) TO morepo1_pc;
-- The teacher's view reads the schema version now; its own rights come with it.
GRANT SELECT ON morepo1.schema_version TO morepo1_teacher;
