// Lines broken only between words: at the break points given, at the text's
// own line breaks (after the word before found its room), and inside a word
// only when it is wider than a whole line; the label that draws them.
#include "core/Layout.h"
#include "core/WordLines.h"

#include <QFontMetricsF>
#include <QtTest>

namespace {

QFont Face()
{
    QFont font(DesignFace);
    font.setPointSizeF(15);
    return font;
}

// The width of `n` kana in the face: the lines are measured in characters.
int Kana(int n)
{
    return int(std::ceil(QFontMetricsF(Face()).horizontalAdvance(QString(n, QChar(0x3042)))));
}

// Breaks after each "|", which is taken out of the text.
QString Unmarked(const QString &marked, QList<int> *breaks)
{
    QString text;
    for (QChar c : marked) {
        if (c == QLatin1Char('|'))
            *breaks << int(text.size());
        else
            text += c;
    }
    return text;
}

QList<int> NoBreaks(const QString &)
{
    return {};
}

}  // namespace

class TestWordLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterFonts(); }

    void lines_data()
    {
        QTest::addColumn<QString>("marked");  // "|" where a line may break
        QTest::addColumn<int>("width");       // in kana
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("words fill the line") << "ああ|いい|うう" << 4 << QStringList{"ああいい", "うう"};
        QTest::newRow("a word ending in a line break finds its room first")
            << "ああああ|いいい\n|ううう" << 6 << QStringList{"ああああ", "いいい", "ううう"};
        QTest::newRow("a blank line stays") << "ああ\n|\n|いい" << 6 << QStringList{"ああ", "", "いい"};
        QTest::newRow("a word wider than a line is broken where it is full")
            << "ああ|いいいいいい" << 4 << QStringList{"ああいい", "いいいい"};
        QTest::newRow("no break point: the rule of spaces and commas")
            << "ああ いい、うう" << 3 << QStringList{"ああ", "いい、", "うう"};
    }
    void lines()
    {
        QFETCH(QString, marked);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QList<int> breaks;
        const QString text = Unmarked(marked, &breaks);
        QCOMPARE(WordLines(text, breaks, Face(), Kana(width)), lines);
    }

    // The label keeps its text and is as tall as its lines at its width.
    void labelDrawsTheLines()
    {
        WordLinesLabel label(NoBreaks);
        label.setFont(Face());
        label.resize(Kana(3), 10);
        label.setText(QStringLiteral("ああ いい うう"));
        QCOMPARE(label.text(), QStringLiteral("ああ いい うう"));
        QCOMPARE(label.shownLines(), (QStringList{"ああ", "いい", "うう"}));
        const int oneLine = label.heightForWidth(Kana(9));
        QVERIFY(oneLine > 0);
        QVERIFY(label.heightForWidth(Kana(3)) > 2 * oneLine);
    }
};

QTEST_MAIN(TestWordLines)
#include "tst_wordlines.moc"
