// The pictures of a problem have one home: for every kind and a few seeds, the
// problem screen shows exactly the pictures PicturesOf gives (which, how many,
// where), and the worksheet draws the same pictures in the same order and the
// same places relative to one another.
#include "core/Pictures.h"
#include "core/SeededRandom.h"
#include "print/SheetLayout.h"
#include "print/SheetProblem.h"
#include "study/Kinds.h"
#include "study/ProblemPictures.h"
#include "tests/problems/tst_mondai_support.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace {

struct Shown {
    QString picture;
    QPointF at;  // top left: pixels on the screen, twips from PicturesOf, millimetres on paper
    friend bool operator<(const Shown &a, const Shown &b)
    {
        return std::make_tuple(a.at.y(), a.at.x(), a.picture) < std::make_tuple(b.at.y(), b.at.x(), b.picture);
    }
    friend bool operator==(const Shown &a, const Shown &b) { return a.picture == b.picture && a.at == b.at; }
};

QList<Shown> Expected(const ProblemPictures &pictures)
{
    QList<Shown> all;
    for (const PictureGroup &group : pictures.groups)
        for (const PicturePlace &place : group.places)
            all.append({place.picture, QPointF(place.left, place.top)});
    return all;
}

// The pictures the screen's controls show: the loaded elements of its picture
// arrays on view, each with the picture its pixels were drawn from.
QList<Shown> OnScreen(const frmMondai1 *screen)
{
    static const QRegularExpression element(QStringLiteral("^Image[23]\\((\\d+)\\)$"));
    QList<Shown> shown;
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        const QRegularExpressionMatch m = element.match(label->objectName());
        if (!m.hasMatch() || m.captured(1).toInt() == 0 || !label->isVisible())
            continue;
        const QString picture = label->property("picture").toString();
        // Pictures are drawn once for each size and shared: the same pixels, the same key.
        const QPixmap drawn = LoadPicture(picture, label->size(), label->devicePixelRatioF());
        const bool itsPixels = !drawn.isNull() && label->pixmap().cacheKey() == drawn.cacheKey();
        shown.append({itsPixels ? picture : QStringLiteral("other pixels than ") + picture, label->pos()});
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// A failed comparison names the picture and its place.
char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("%1 at %2,%3").arg(shown.picture).arg(shown.at.x()).arg(shown.at.y()));
}

int Sign(qreal d)
{
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

}  // namespace

class TestProblemPictures : public QObject {
    Q_OBJECT
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> device_;

private slots:
    void initTestCase()
    {
        RegisterFonts();
        buffer_.open(QIODevice::WriteOnly);
        device_ = std::make_unique<QPdfWriter>(&buffer_);
        device_->setResolution(600);
    }

    void screenAndWorksheetShowTheSamePictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint32>("seed");
        for (int kind = 1; kind <= KindCount; ++kind)
            for (const quint32 seed : {1u, 8u, 2024u})
                QTest::addRow("kind %d seed %u", kind, seed) << kind << seed;
    }
    void screenAndWorksheetShowTheSamePictures()
    {
        QFETCH(int, kind);
        QFETCH(quint32, seed);
        ScreenFixture f(kind);
        Services::install(std::make_unique<SeededRandom>(seed));
        frmMondai1 *s = f.open();
        const TextMeasure measure(device_.get());
        int drawn = 0;
        for (int n = 1; n <= StudySet::Size; ++n) {
            // The screen draws its set's problems one after the other, as a child sees them.
            s->RunHandler([&] { s->cmdNextMondai_Click(); });
            QCOMPARE(CurrentSet().current(), n);
            const Problem &problem = CurrentSet().problem(n);
            const ProblemPictures pictures = PicturesOf(problem);
            const QList<Shown> expected = Expected(pictures);
            drawn += int(expected.size());

            // The screen: every picture PicturesOf gives, where it gives it, and no other.
            QList<Shown> atPixels;
            for (const Shown &e : expected)
                atPixels.append({e.picture, QPointF(TwipPoint(int(e.at.x()), int(e.at.y())))});
            std::sort(atPixels.begin(), atPixels.end());
            QCOMPARE(OnScreen(s), atPixels);

            // The worksheet: the same pictures in the same order, and any two of
            // them lie to the same side of each other as on the screen.
            QList<Shown> onPaper;
            for (const SheetItem &item : LayOutProblem(problem, true, 170, measure).items)
                if (item.type == SheetItem::Type::Picture)
                    onPaper.append({item.text, item.rect.topLeft()});
            QCOMPARE(onPaper.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QCOMPARE(onPaper[i].picture, expected[i].picture);
                for (qsizetype j = 0; j < i; ++j) {
                    const QPointF screen = expected[i].at - expected[j].at;
                    const QPointF paper = onPaper[i].at - onPaper[j].at;
                    if (Sign(screen.x()) != Sign(paper.x()) || Sign(screen.y()) != Sign(paper.y()))
                        QFAIL(qPrintable(QStringLiteral("problem %1: pictures %2 and %3 stand otherwise on paper")
                                             .arg(n).arg(j + 1).arg(i + 1)));
                }
            }
        }
        // Every set of the kinds with pictures shows some; the other kinds none.
        static const QList<int> withPictures = {1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21};
        QCOMPARE(drawn > 0, withPictures.contains(kind));
    }
};

QTEST_MAIN(TestProblemPictures)
#include "tst_problem_pictures.moc"
