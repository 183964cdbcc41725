// The kind table: one row per kind in kind order, and every kind drawable.
#include "core/SeededRandom.h"
#include "study/Kinds.h"

#include <QtTest>

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void rowOfKindIsRowK()
    {
        for (int kind = 0; kind <= KindCount; ++kind)
            QCOMPARE(Traits(kind).kind, kind);
        for (int notKind : {-1, KindCount + 1, 1000})
            QCOMPARE(Traits(notKind).kind, 0);
    }

    void everyKindHasATitleAndAGenerator()
    {
        SeededRandom random(1);
        for (int kind = 1; kind <= KindCount; ++kind) {
            QVERIFY(IsKind(kind) && HasGenerator(kind));
            QVERIFY(!KindTitle(kind).trimmed().isEmpty());
            const std::optional<Drawn> drawn = DrawProblem(kind, 1, Draws{}, random);
            QVERIFY2(drawn && drawn->problem.kind == kind && !drawn->problem.correct(1).isEmpty(),
                     qPrintable(QString::number(kind)));
            // Only the gap rows have a second part to their answer.
            QCOMPARE(drawn->problem.correct(2).isEmpty(), Traits(kind).answerParts == 1);
        }
        QVERIFY(!IsKind(0) && !HasGenerator(0) && KindTitle(0).isEmpty());
        QVERIFY(!DrawProblem(1, 0, Draws{}, random) && !DrawProblem(1, 11, Draws{}, random));
    }
};

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
