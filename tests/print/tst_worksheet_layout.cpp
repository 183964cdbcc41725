// Worksheets as the model lays them out: the sheets are the sampler's sets,
// every kind's ten problems stand inside the page without covering one
// another, and each problem shows the pictures, numbers and gaps its screen shows.
#include "core/Layout.h"
#include "core/Pictures.h"
#include "print/SheetLayout.h"
#include "print/SheetProblem.h"
#include "study/generators/GapRow.h"
#include "study/Kinds.h"
#include "study/Phrases.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

namespace {

QList<SheetItem> OfType(const QList<SheetItem> &items, SheetItem::Type type)
{
    QList<SheetItem> found;
    for (const SheetItem &item : items)
        if (item.type == type)
            found.append(item);
    return found;
}

// The items that take room on the paper: lines and rules may pass under texts.
bool TakesRoom(const SheetItem &item)
{
    return item.type != SheetItem::Type::Rule && item.type != SheetItem::Type::WritingLine;
}

// The number that opens problem n on a sheet's page.
bool IsProblemNumber(const SheetItem &item)
{
    return item.type == SheetItem::Type::Text && item.points == 16 && item.bold && item.rect.left() < 15
           && item.text.toInt() >= 1 && item.text.toInt() <= 10;
}

// How far down the page the items of the first problem on it reach, from its number.
QRectF FirstProblem(const SheetPage &page)
{
    qreal top = -1, next = PageSize.height();
    for (const SheetItem &item : page) {
        if (!IsProblemNumber(item))
            continue;
        if (top < 0)
            top = item.rect.top();
        else
            next = std::min(next, item.rect.top());
    }
    qreal bottom = top;
    for (const SheetItem &item : page)
        if (TakesRoom(item) && item.rect.top() >= top && item.rect.top() < next && item.rect.top() < PageSize.height() - 20)
            bottom = std::max(bottom, item.rect.bottom());
    return QRectF(0, top, PageSize.width(), bottom - top);
}

// The lowest item of the problems on a page (the footer not counted).
qreal LowestItem(const SheetPage &page)
{
    qreal lowest = 0;
    for (const SheetItem &item : page)
        if (TakesRoom(item) && item.rect.top() < PageSize.height() - 20)
            lowest = std::max(lowest, item.rect.bottom());
    return lowest;
}

// Where a wrapped text's lines do not end between its phrases, or lose some of it.
QString BrokenWords(const SheetItem &item)
{
    const QRegularExpression space(QStringLiteral("\\s"));
    QList<qsizetype> ends;
    qsizetype at = 0;
    for (const QString &phrase : Phrases(item.text))
        ends << (at += QString(phrase).remove(space).size());
    at = 0;
    QString shown;
    for (const QString &line : item.lines) {
        shown += QString(line).remove(space);
        if (!ends.contains(at += QString(line).remove(space).size()))
            return item.lines.join(QLatin1Char('|'));
    }
    return shown == QString(item.text).remove(space) ? QString() : item.lines.join(QLatin1Char('|'));
}

}  // namespace

class TestWorksheetLayout : public QObject {
    Q_OBJECT
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> device_;

    TextMeasure measure() const { return TextMeasure(device_.get()); }

private slots:
    void initTestCase()
    {
        RegisterFonts();
        buffer_.open(QIODevice::WriteOnly);
        device_ = std::make_unique<QPdfWriter>(&buffer_);
        device_->setResolution(600);
    }

    void sheetsRunOnAsOneSetAfterAnother()
    {
        // Sheet 2 goes on from sheet 1's draws: a request of two sheets begins as one of one.
        const QList<Sheet> one = DrawSheets({{4, 9}, 1, 77});
        const QList<Sheet> two = DrawSheets({{4, 9}, 2, 77});
        QCOMPARE(one.size(), 2);
        QCOMPARE(two.size(), 4);
        QCOMPARE(two[0].problems[9].question, one[0].problems[9].question);
        QCOMPARE(two[2].kind, 9);
        QCOMPARE(two[2].problems[0].question, one[1].problems[0].question);
        QVERIFY(two[1].problems[0].question != two[0].problems[9].question);
    }

    void everyKindFitsItsPages()
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            for (const quint32 seed : {1u, 5u, 123456u}) {
                const Sheet sheet = DrawSheets({{kind}, 1, seed}).first();
                QList<SheetPage> pages = LayOutSheet(sheet, measure());
                pages.append(LayOutKey(sheet, measure()));
                const QString where = QStringLiteral("kind %1 seed %2").arg(kind).arg(seed);
                QVERIFY2(pages.size() <= 3, qPrintable(where));
                for (const SheetPage &page : pages) {
                    for (qsizetype i = 0; i < page.size(); ++i) {
                        const QRectF r = page[i].rect;
                        QVERIFY2(r.left() >= 10 && r.right() <= PageSize.width() - 10 && r.top() >= 10
                                     && r.bottom() <= PageSize.height() - 8,
                                 qPrintable(where + QStringLiteral(": off the page: ") + page[i].text));
                        if (!TakesRoom(page[i]))
                            continue;
                        for (qsizetype j = i + 1; j < page.size(); ++j) {
                            if (TakesRoom(page[j]) && page[j].rect.intersects(r.adjusted(0.2, 0.2, -0.2, -0.2)))
                                QFAIL(qPrintable(where + QStringLiteral(": '%1' covers '%2'").arg(page[i].text, page[j].text)));
                        }
                    }
                }
            }
        }
    }

    // A sheet's ten problems fill their pages: on one page when they fit it
    // (a little smaller if need be), and a second page only for what did not fit.
    void pagesAreFilled()
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            for (const quint32 seed : {1u, 5u, 123456u}) {
                const Sheet sheet = DrawSheets({{kind}, 1, seed}).first();
                const QList<SheetPage> pages = LayOutSheet(sheet, measure());
                const QString where = QStringLiteral("kind %1 seed %2").arg(kind).arg(seed);
                QVERIFY2(pages.size() <= 2, qPrintable(where));
                if (pages.size() == 2) {
                    const qreal room = PageSize.height() - 16 - LowestItem(pages[0]);
                    QVERIFY2(FirstProblem(pages[1]).height() > room - 5,
                             qPrintable(where + QStringLiteral(": %1 mm left on page 1").arg(room)));
                }
            }
        }
        // Ten stories of one or two steps on one page each.
        for (const int kind : {18, 22})
            QCOMPARE(LayOutSheet(DrawSheets({{kind}, 1, 5}).first(), measure()).size(), 1);
    }

    // Sentences on paper and in the keys break their lines between phrases.
    void wrappedTextsBreakBetweenWords()
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            const Sheet sheet = DrawSheets({{kind}, 1, 5}).first();
            QList<SheetPage> pages = LayOutSheet(sheet, measure());
            pages.append(LayOutKey(sheet, measure()));
            for (const SheetPage &page : pages)
                for (const SheetItem &item : page)
                    if (item.wrap)
                        QVERIFY2(BrokenWords(item).isEmpty(),
                                 qPrintable(QStringLiteral("kind %1: %2").arg(kind).arg(BrokenWords(item))));
        }
    }

    // The pictures of a problem: how many, and which, as its screen loads them.
    void picturesAsTheScreenShowsThem_data()
    {
        QTest::addColumn<int>("kind");
        for (const int kind : {1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21})
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind;
    }
    void picturesAsTheScreenShowsThem()
    {
        QFETCH(int, kind);
        const Sheet sheet = DrawSheets({{kind}, 1, 42}).first();
        for (const Problem &p : sheet.problems) {
            const QList<SheetItem> pictures = OfType(LayOutProblem(p, true, 170, measure()).items, SheetItem::Type::Picture);
            QStringList names;
            for (const SheetItem &item : pictures)
                names.append(item.text);
            const int x = p.number(1), y = p.number(2);
            QStringList expected;
            switch (Traits(kind).group) {
            case KindGroup::Counting:
                expected = QStringList(x, ObjectPicture(y - 1));
                break;
            case KindGroup::Fruit:
                expected = QStringList(x, ObjectPicture(0)) + QStringList(y, ObjectPicture(1));
                break;
            case KindGroup::WhichPlace: {
                expected = QStringList(10, ObjectPicture(p.number(4) - 1));
                expected[p.number(3) == 0 ? x - 1 : 10 - x] = ObjectPicture(p.number(2));
                break;
            }
            case KindGroup::TeenParts:
                expected = QStringList(x + y, ObjectPicture(p.number(3) - 1));
                break;
            default:
                expected = Traits(kind).ownLayout == OwnLayout::MakeTen ? QStringList(x, ObjectPicture(p.number(4)))
                                                                   : QStringList(x + y, ObjectPicture(p.number(3)));
            }
            QCOMPARE(names, expected);
        }
    }

    void gapRowsShowTheirNumbersAndTwoBoxes()
    {
        for (const int kind : {8, 16, 24}) {
            const Sheet sheet = DrawSheets({{kind}, 1, 9}).first();
            for (Problem p : sheet.problems) {
                const QList<SheetItem> items = LayOutProblem(p, false, 170, measure()).items;
                const GapRowTexts row = WriteGapRow(p);
                QStringList shown;
                for (const SheetItem &cell : OfType(items, SheetItem::Type::NumberCell))
                    shown.append(cell.text);
                QStringList expected;
                for (int k = 1; k <= row.numbers.size(); ++k)
                    if (k != p.number(2) && k != p.number(3))
                        expected.append(QString::number(row.numbers[k - 1]));
                QCOMPARE(shown, expected);
                QCOMPARE(OfType(items, SheetItem::Type::WritingBox).size(), 2);
            }
        }
    }

    void ownInstructionsOnlyWhereTheyDiffer()
    {
        // Counting says its one instruction once; the stories give every problem its sentences.
        const Sheet counting = DrawSheets({{1}, 1, 5}).first();
        QCOMPARE(SharedHint(counting), QStringLiteral("いくつあるかな？　かぞえてみよう！"));
        const Sheet story = DrawSheets({{22}, 1, 5}).first();
        QVERIFY(SharedHint(story).isEmpty());
        QStringList texts;
        for (const SheetPage &page : LayOutSheet(story, measure()))
            for (const SheetItem &item : OfType(page, SheetItem::Type::Text))
                texts.append(item.text);
        for (const Problem &p : story.problems) {
            QVERIFY(texts.contains(p.hint(1)));
            QVERIFY(texts.contains(p.hint(2)));
        }
    }
};

QTEST_MAIN(TestWorksheetLayout)
#include "tst_worksheet_layout.moc"
