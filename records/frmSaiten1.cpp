/*
 * Lists the ten problems of the current set in a grid and marks the answered ones one by one on a
 * timer. Building the screen fills in the questions and the time taken. The button then starts
 * Timer1, and each tick moves the set's current problem on and has it marked. The set answers with
 * its problemMarked signal, on which the mark, a face, a sound and the score are drawn. The tick
 * that finds no further answered problem announces the result, stores the history where the set
 * asks for it and opens the next screen. Problem numbers run from 1 and match the grid's rows, row
 * 0 being the header.
 */
#include "records/frmSaiten1.h"

#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Grid.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Waits.h"
#include "records/MarkingGridFit.h"
#include "study/Kinds.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor Blue(0, 128, 255);
const QColor Yellow(255, 255, 0);

// White words on the blue screen.
QLabel *Heading(QWidget *screen, const QString &name, const QString &text, int left, int top)
{
    QLabel *label = MakeLabel(screen, name, text, left, top, 12, true);
    SetTransparent(label, Qt::white);
    return label;
}

// A white box of right-aligned digits, clear of the box's edge.
QLabel *NumberBox(QWidget *screen, const QString &name, int left, int top, int width, int height, double points,
                  const QColor &fore = Qt::black)
{
    QLabel *box = MakeBox(screen, name, left, top, width, height, points, true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setIndent(4);
    SetOpaque(box, Qt::white, fore);
    return box;
}

}  // namespace

// The order matters: Load fills controls that BuildControls makes, and the signal is connected
// before a tick can mark anything.
frmSaiten1::frmSaiten1() : Form(false, false)
{
    setObjectName(QStringLiteral("frmSaiten1"));
    QFont face(DesignFace);
    face.setPointSizeF(9);
    setFont(face);
    SetBackColour(this, Blue);
    BuildControls();
    // The set marks; this screen shows each mark as it is made.
    connect(&CurrentSet(), &StudySet::problemMarked, this, &frmSaiten1::ShowMark);
    Load();
}

void frmSaiten1::BuildControls()
{
    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("もれぽになれるかな!?"), 240, 120, 18, true);
    SetTransparent(lblTitle, Yellow);
    lblSubTitle = MakeLabel(this, QStringLiteral("lblSubTitle"), QStringLiteral("さあ、なんてん　とったかな？"),
                            4560, 180, 15.75, true);
    SetTransparent(lblSubTitle, Qt::white);

    Label3 = Heading(this, QStringLiteral("Label3"), QStringLiteral("かかったじかん"), 240, 900);
    lbljissekimm = NumberBox(this, QStringLiteral("lbljissekimm"), 2160, 840, 615, 435, 14.25);
    Label5 = Heading(this, QStringLiteral("Label5"), QStringLiteral("ふん"), 2820, 900);
    lbljissekiss = NumberBox(this, QStringLiteral("lbljissekiss"), 3420, 840, 615, 435, 14.25);
    Label7 = Heading(this, QStringLiteral("Label7"), QStringLiteral("びょう"), 4080, 900);

    Label8 = Heading(this, QStringLiteral("Label8"), QStringLiteral("ごうけい"), 5640, 900);
    lbltensu = NumberBox(this, QStringLiteral("lbltensu"), 6840, 780, 1095, 555, 21.75, Qt::red);
    Label10 = Heading(this, QStringLiteral("Label10"), QStringLiteral("てん"), 8040, 900);

    // The faces fill one row: smiles from the left, tears from the right.
    for (int i = 0; i < 10; ++i)
        ImgTensuu[i] = MakePicture(this, QStringLiteral("ImgTensuu(%1)").arg(i), 240 + i * 720, 1500, 600, 600);
    // Imgnico1 and Imgbatsu1 stay hidden. They only hold the smiling and crying pictures, which
    // ShowMark copies into the row of ten faces.
    Imgnico1 = MakePicture(this, QStringLiteral("Imgnico1"), 7680, 1500, 480, 480);
    SetPicture(Imgnico1, QStringLiteral("face_smile.svg"));
    Imgnico1->hide();
    Imgbatsu1 = MakePicture(this, QStringLiteral("Imgbatsu1"), 8280, 1500, 480, 480);
    SetPicture(Imgbatsu1, QStringLiteral("face_cry.svg"));
    Imgbatsu1->hide();

    // One header row and ten problem rows; the columns are number, question, right answer, given
    // answer and mark. Load, MarkProblem and ShowMark use these column numbers directly.
    msgSaiten = new Grid(11, 5, this);
    msgSaiten->setObjectName(QStringLiteral("msgSaiten"));
    SetMark(msgSaiten, "1");
    PlaceTwips(msgSaiten, 240, 2280, 9240, 4260);
    QFont gridFace(DesignFace);
    gridFace.setPointSizeF(10.5);
    msgSaiten->setFont(gridFace);
    // The rows and columns are cut to fit the grid: no scroll bar is needed.
    msgSaiten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgSaiten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdSaiten = MakeButton(this, QStringLiteral("cmdSaiten"), QStringLiteral("てんをつける"), 6600, 6630, 2880, 615, 15.75);
    On(cmdSaiten, &QPushButton::clicked, &frmSaiten1::cmdSaiten_Click);

    Timer1 = new FormTimer(this, 1000, [this] { Timer1_Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Prepares the grid for marking and resets the set's counters. The layout is scaled first, because
// the column widths and row heights below are worked out from the grid's size.
void frmSaiten1::Load()
{
    const StudySet &set = CurrentSet();
    Timer1->stop();
    ScaleLayout(this);
    FitSizedToText(this);

    msgSaiten->SetRedraw(false);
    msgSaiten->SetCell(0, 0);
    msgSaiten->SetRange(10, 4);
    msgSaiten->SetRangeAlignment(Qt::AlignLeft);
    // Columns 0, 2, 3 and 4 take 49 percent of the width and the question column gets the rest.
    // Each share is cut down to a whole number, so the sum cannot exceed the width: 9240 gives
    // 369, 1755, 1755 and 646, then 9240 - 4527 = 4713 for the question, 9238 in all.
    const int w = msgSaiten->WidthTwips();
    msgSaiten->SetColWidth(0, int(w * 0.04));
    msgSaiten->SetColWidth(2, int(w * 0.19));
    msgSaiten->SetColWidth(3, int(w * 0.19));
    msgSaiten->SetColWidth(4, int(w * 0.07));
    msgSaiten->SetColWidth(1, w - int(w * 0.49));
    // The marking counts the right answers afresh, from the first problem.
    CurrentSet().setCorrect(0);
    // Zero means before the first problem, as Timer1_Timer adds one before it marks.
    CurrentSet().setCurrent(0);
    // The ten problem rows get an eleventh of the height each, and the header takes what is left
    // of 98 percent. A height of 4260 gives rows of 387 and a header of 4174 - 3870 = 304.
    const int h = msgSaiten->HeightTwips();
    const int row = h / 11;
    for (int r = 1; r <= 10; ++r)
        msgSaiten->SetRowHeight(r, row);
    msgSaiten->SetRowHeight(0, int(h * 0.98) - 10 * row);

    // Each header in its words: a narrow column breaks it between them.
    const QStringList headers[5] = {{QStringLiteral("No")},
                                    {QStringLiteral("もんだい")},
                                    {QStringLiteral("ただしい"), QStringLiteral("こたえ")},
                                    {QStringLiteral("きみの"), QStringLiteral("こたえ")},
                                    {QStringLiteral("○×")}};
    for (int c = 0; c < 5; ++c) {
        msgSaiten->SetCell(0, c);
        msgSaiten->SetCellWords(headers[c]);
    }
    // Collects the texts the grid will hold after marking. The answers go in here but not yet into
    // the grid, so the fitting can allow for them while the child still sees empty cells.
    QList<MarkingRow> shown;
    for (int i = 1; i <= 10; ++i) {
        msgSaiten->SetCell(i, 0);
        msgSaiten->SetCellText(QString::number(i));
        msgSaiten->SetCell(i, 1);
        msgSaiten->SetCellText(QLatin1Char(' ') + set.problem(i).question);
        if (QTableWidgetItem *cell = msgSaiten->item(i, 1))
            cell->setToolTip(set.problem(i).question);
        shown << MarkingRow{QLatin1Char(' ') + set.problem(i).question, {}, {}};
        // Problems the child did not reach have no answer to show, so their two answer texts stay
        // empty here and in the grid.
        if (i <= set.answered()) {
            const Problem &problem = set.problem(i);
            shown.last().correct = AnswerText(problem.correct(1), problem.correct(2), problem.kind);
            shown.last().given = AnswerText(set.given(i).part(1), set.given(i).part(2), problem.kind);
        }
    }
    // The grid is fitted to what it will show once every answer is marked.
    FitMarkingGrid(*msgSaiten, shown);
    cmdSaiten->setEnabled(true);
    cmdSaiten->show();

    // The time is split for the two boxes: 125 seconds show as 2 minutes and 5 seconds. The word
    // after the minutes depends on their number, so it is set along with them.
    const int minutes = set.elapsedSeconds() / 60;
    SetCaption(lbljissekimm, QString::number(minutes));
    SetCaption(Label5, MinuteSuffix(minutes));
    SetCaption(lbljissekiss, QString::number(set.elapsedSeconds() % 60));
    msgSaiten->SetRedraw(true);
}

// The button goes away before the timer starts, so a second click cannot interfere with marking
// that is under way. The first mark comes with the first tick, not at the click.
void frmSaiten1::cmdSaiten_Click()
{
    cmdSaiten->setEnabled(false);
    cmdSaiten->hide();
    Timer1->start();
}

// Marks one problem per tick, or ends the marking. With seven problems answered, ticks one to
// seven mark and the eighth calls Finish; with none answered, the first tick does. When all ten
// are answered, the current number reaches 11 and the size check ends it.
void frmSaiten1::Timer1_Timer()
{
    StudySet &set = CurrentSet();
    set.setCurrent(set.current() + 1);
    if (set.current() <= StudySet::Size && set.answered() >= set.current()) {
        MarkProblem(set.current());
        return;
    }
    Finish();
}

// Puts the right and the given answer into row n, then lets the set judge. The caller makes sure
// that n is an answered problem.
void frmSaiten1::MarkProblem(int n)
{
    StudySet &set = CurrentSet();
    const Problem &problem = set.problem(n);
    const Answer &given = set.given(n);
    msgSaiten->SetCell(n, 2);
    msgSaiten->SetCellText(AnswerText(problem.correct(1), problem.correct(2), problem.kind));
    msgSaiten->SetCell(n, 3);
    msgSaiten->SetCellText(AnswerText(given.part(1), given.part(2), problem.kind));
    // Comes last: the set's signal leads to ShowMark, which moves the grid to the mark column, and
    // by then both answers are in place.
    set.mark(n);
}

// Runs on the set's signal and reads score and correct count from the set, so both must already
// include problem n when the signal comes.
void frmSaiten1::ShowMark(int n, bool right)
{
    msgSaiten->SetCell(n, 4);
    if (!right) {
        msgSaiten->SetCellText(QStringLiteral("×"));
        PlaySound(QStringLiteral("BATSU.wav"));
        // Finds the face for a wrong answer from the points lost so far, taking ten per problem. A
        // score of 10 after problem 3 means 20 lost, so k is 10 - 2 = 8; the first wrong answer
        // gives 9, the rightmost face.
        const int k = 10 - (10 * n - CurrentSet().score()) / 10;
        ImgTensuu[qBound(0, k, 9)]->setPixmap(Imgbatsu1->pixmap());
    } else {
        msgSaiten->SetCellText(QStringLiteral("○"));
        // The first right answer makes the count 1 and fills face 0, so smiles grow from the left.
        // The bound keeps the index inside the ten faces.
        ImgTensuu[qBound(0, CurrentSet().correct() - 1, 9)]->setPixmap(Imgnico1->pixmap());
        PlaySound(QStringLiteral("maru.wav"));
    }
    SetCaption(lbltensu, QString::number(CurrentSet().score()));
}

void frmSaiten1::StoreHistory(bool passed)
{
    // A set that could not be stored is told, and the child goes on all the same.
    if (!CurrentSet().store(passed))
        ShowMessage(this, CurrentSet().notStoredText());
}

// Closes the marking: result message first, then storing, then the next screen.
void frmSaiten1::Finish()
{
    AppState &app = App();
    StudySet &set = CurrentSet();
    // Stopped before any message is shown, so no further tick can run Finish a second time.
    Timer1->stop();
    SetCaption(lbltensu, QString::number(set.score()));

    if (!set.passed()) {
        PlaySound(QStringLiteral("hugokaku.wav"));
        ShowMessage(this, QString::number(set.passMark()) + QStringLiteral("てんよりわるいので、ふごうかくです。"));
    } else if (set.correct() < StudySet::Size) {
        PlaySound(QStringLiteral("goukaku.wav"));
        ShowMessage(this, QStringLiteral("おめでとう！　ごうかくです。"));
        ShowMessage(this, QStringLiteral("さあ、ふくしゅうをしましょう。"));
    } else {
        PlaySound(QStringLiteral("goukaku.wav"));
        ShowMessage(this, QStringLiteral("やった！　ぜんもんせいかいだ！"));
    }

    // The set decides what follows. Only StorePassed leaves from inside the switch, for the map
    // after a test and for the menu after practice. The other two cases break and go on to the
    // review below.
    switch (set.afterMarking()) {
    case StudySet::AfterMarking::StorePassed:
        StoreHistory(true);
        if (set.isTest()) {
            // Set before the map is opened, so that it is in place when that screen starts.
            app.MapPhase = MapVisit::AfterTest;
            ShowScreen(QStringLiteral("frmMap"), this);
        } else {
            ShowScreen(QStringLiteral("frmMenu"), this);
        }
        return;
    case StudySet::AfterMarking::StoreFailedThenReview:
        StoreHistory(false);
        break;
    // Nothing is stored at this point; the set still has the review ahead of it.
    case StudySet::AfterMarking::ReviewThenStore:
        break;
    }
    // The review uses the same screen name as the problems, so this flag has to be set before that
    // screen is opened.
    app.ReviewMode = true;
    ShowScreen(QStringLiteral("frmMondai1"), this);
}
