// The kind table: one row per kind in kind order, and every kind drawable.
#include "core/SeededRandom.h"
#include "core/TextCodec.h"
#include "study/Kinds.h"

#include <QtTest>

namespace {
// Columns as the fixed-pitch face shows them: a full-width character takes two.
int Columns(const QString &text)
{
    return Cp932Length(text);
}
}  // namespace

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void kindTitleWidths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");
        for (int k = 1; k <= 25; ++k)
            QTest::addRow("kind %d", k) << k << (k == 17 ? 52 : k == 25 ? 54 : 45);
    }
    void kindTitleWidths()
    {
        QFETCH(int, kind);
        QFETCH(int, columns);
        QCOMPARE(Columns(KindTitle(kind)), columns);
    }

    void kindTitleTexts()
    {
        QCOMPARE(KindTitle(1), QStringLiteral("もののかず１") + QString(33, QLatin1Char(' ')));
        QCOMPARE(KindTitle(2), QStringLiteral("かずをくらべる１(１～５)") + QString(19, QLatin1Char(' ')) + QChar(0x3000));
        QCOMPARE(KindTitle(17), QStringLiteral("かずのじゅんばん５(じゅんばんにならべる：１１～２０)"));
        // Kind 24 mixes a full-width 2 with a half-width 1.
        QVERIFY(KindTitle(24).startsWith(QStringLiteral("かずのじゅんばん６(あなうめ：２1～１００)    ")));
        QVERIFY(KindTitle(0).isEmpty());
        QVERIFY(KindTitle(26).isEmpty());
    }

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
