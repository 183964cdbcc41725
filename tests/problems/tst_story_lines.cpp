// Every sentence of the story kinds on the problem screen, measured against
// its label as it is drawn: the question's lines end where a phrase ends and
// fit its width, the label holds them all, and the first sentence stays on
// the window. Run again at 1.25×, 1.75× and 2×.
#include "core/ScreenParts.h"
#include "core/SeededRandom.h"
#include "core/WordLines.h"
#include "study/Kinds.h"
#include "study/Phrases.h"
#include "tests/problems/tst_mondai_support.h"

#include <QTextLayout>
#include <cmath>

namespace {

// The width and height of the lines as a text layout lays them out to draw them.
QSizeF LinesSize(const QStringList &lines, const QFont &font)
{
    qreal widest = 0, height = 0;
    for (const QString &line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        laid.setLineWidth(1e6);
        layout.endLayout();
        widest = std::max(widest, std::ceil(laid.naturalTextWidth()));
        height += laid.height();
    }
    return QSizeF(widest, height);
}

// What is wrong with how the label shows its text; empty when it is shown whole.
QString NotWhole(const WordLinesLabel *label)
{
    const QString text = label->text();
    const QStringList lines = label->shownLines();
    QString spaceless = text;
    spaceless.remove(QRegularExpression(QStringLiteral("\\s")));
    QList<qsizetype> ends;  // where phrases end, spaces not counted
    qsizetype at = 0;
    for (const QString &phrase : Phrases(text))
        ends << (at += QString(phrase).remove(QRegularExpression(QStringLiteral("\\s"))).size());
    at = 0;
    QString joined;
    for (const QString &line : lines) {
        const QString bare = QString(line).remove(QRegularExpression(QStringLiteral("\\s")));
        joined += bare;
        at += bare.size();
        if (!ends.contains(at))
            return QStringLiteral("a word broken: ") + lines.join(QLatin1Char('|'));
    }
    if (joined != spaceless)
        return QStringLiteral("not all shown: ") + lines.join(QLatin1Char('|'));
    const QSizeF size = LinesSize(lines, label->font());
    const QRect room = label->contentsRect();
    if (size.width() > room.width() || size.height() > room.height())
        return QStringLiteral("%1 × %2 px of lines in %3 × %4: %5")
            .arg(size.width()).arg(size.height()).arg(room.width()).arg(room.height()).arg(lines.join(QLatin1Char('|')));
    return QString();
}

// Every different story a kind tells in many draws.
QList<Problem> Stories(int kind)
{
    QList<Problem> stories;
    QSet<QString> seen;
    SeededRandom random{quint32(kind)};
    Draws previous{};
    for (int n = 0; n < 600; ++n) {
        const auto drawn = DrawProblem(kind, n % 10 + 1, previous, random);
        previous = drawn->draws;
        if (!seen.contains(drawn->problem.question)) {
            seen.insert(drawn->problem.question);
            stories << drawn->problem;
        }
    }
    return stories;
}

}  // namespace

class TestStoryLines : public QObject {
    Q_OBJECT
private slots:
    void everySentenceIsShownWhole_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 18; kind <= 22; ++kind)
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void everySentenceIsShownWhole()
    {
        QFETCH(int, kind);
        ScreenFixture f(kind);
        frmMondai1 *s = f.open();
        App().ReviewMode = true;  // each story shown as its slot holds it
        CurrentSet().setCurrent(1);
        auto *question = dynamic_cast<WordLinesLabel *>(s->lblmondai);
        QVERIFY(question);
        int stories = 0, twoLines = 0;
        for (const Problem &story : Stories(kind)) {
            CurrentSet().problem(1) = story;
            s->RunHandler([&] {
                s->MakeProblem(kind);
                SetCaption(s->lbl_setsumei, story.hint(1));  // as the driver shows a problem
            });
            const QString where = QStringLiteral("%1 (%2)").arg(story.question).arg(s->devicePixelRatioF());
            const QString cut = NotWhole(question);
            QVERIFY2(cut.isEmpty(), qPrintable(where + QStringLiteral(": ") + cut));
            // The first sentence on one line, on the window.
            QVERIFY2(s->lbl_setsumei->geometry().right() < s->width(), qPrintable(where));
            QVERIFY2(LinesSize({story.hint(1)}, s->lbl_setsumei->font()).width() <= s->lbl_setsumei->width(),
                     qPrintable(where));
            ++stories;
            twoLines += question->shownLines().size() > 3;
        }
        QVERIFY(stories > 20);
        // The three-number stories are long enough to need two lines somewhere.
        if (kind == 22)
            QVERIFY(twoLines > 0);
    }
};

QTEST_MAIN(TestStoryLines)
#include "tst_story_lines.moc"
