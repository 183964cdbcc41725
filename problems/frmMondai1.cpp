// The problem screen's controls and its driver: loading, activation, the start
// and next button, the clock and the time limit, leaving, help and the debug
// shortcut, and the generator frame.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Navigator.h"
#include "core/Pictures.h"
#include "core/Services.h"
#include "core/ScreenParts.h"
#include "core/Waits.h"
#include "core/WordLines.h"
#include "study/Kinds.h"
#include "study/Phrases.h"
#include "study/ProblemPictures.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Silver(192, 192, 192);

// Two is the least width, not the greatest: 7 becomes 07, while 125 stays 125, so long times are
// not cut.
QString TwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Reads the digits 0 to 9 from the very start and stops at the first other character. An empty
// text or a leading space gives 0, and "12 3" gives 12. Stopping after nine digits keeps the value
// at 999999999 or less, within an int.
int LeadingNumber(const QString &text)
{
    int value = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || digits == 9)
            break;
        value = value * 10 + (c.unicode() - '0');
        ++digits;
    }
    return value;
}

frmMondai1::frmMondai1()
{
    setObjectName(QStringLiteral("frmMondai1"));
    HelpContextID = 34;  // F1 opens the problem screen's page too, not only the "?" button
    QFont face(DesignFace);
    face.setPointSizeF(9);
    setFont(face);
    SetBackColour(this, Teal);

    // The order matters. BuildReadAloud connects to the buttons that exist when it runs, so it
    // follows the other Build methods, and Load comes last because it shows, hides and scales what
    // they made.
    BuildControls();
    BuildPictures();
    BuildPad();
    BuildReadAloud();
    Load();
}

// Places and sizes are given in the design's twips, and Load scales the finished screen. Creation
// order also sets the stacking, since Qt draws later siblings over earlier ones.
void frmMondai1::BuildControls()
{
    // Title, problem number and the clock along the top.
    Label10 = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("もれぽになれるかな!?"), 240, 120, 18, true);
    SetOpaque(Label10, Yellow, QColor(0, 0, 160));
    Label6 = MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("だい"), 4320, 180, 14.25, true);
    lblmondaisu = MakeBox(this, QStringLiteral("lblmondaisu"), 4980, 150, 615, 435, 14.25, true);
    SetOpaque(lblmondaisu, Yellow);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("もん"), 5700, 180, 14.25, true);

    Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("かかったじかん"), 240, 900, 12);
    lbljissekimm = MakeBox(this, QStringLiteral("lbljissekimm"), 2040, 870, 615, 375, 12, true);
    SetOpaque(lbljissekimm, Qt::white, Blue);
    lbljissekimm->setText(QStringLiteral(" 0"));
    Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("ふん"), 2700, 900, 12);
    lbljissekiss = MakeBox(this, QStringLiteral("lbljissekiss"), 3300, 870, 615, 375, 12, true);
    SetOpaque(lbljissekiss, Qt::white, Blue);
    lbljissekiss->setText(QStringLiteral(" 0"));
    Label7 = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("びょう"), 3960, 900, 12);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("おわりのじかん"), 5280, 900, 12);
    SetOpaque(Label4, Qt::white);
    lblmokuhyoutime = MakeLabel(this, QStringLiteral("lblmokuhyoutime"), QStringLiteral("10 ぷん"), 7200, 900, 12);
    SetOpaque(lblmokuhyoutime, Qt::white);
    // Shares its place with Label3, the caption of the clock. Load shows the clock during a set
    // and this line in the review.
    lblsubtittle = MakeLabel(this, QStringLiteral("lblsubtittle"), QString(), 240, 900, 12, true);
    SetOpaque(lblsubtittle, Qt::white);
    lblsubtittle->setProperty("fillWhenText", true);
    lblsubtittle->hide();
    lblsubtittle->setEnabled(false);

    cmdHelp = MakeButton(this, QStringLiteral("cmdHelp"), QStringLiteral("?"), 9000, 120, 495, 495, 14.25);
    cmdHelp->setToolTip(QStringLiteral("ヘルプをひょうじします"));
    cmdHelp->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));

    // The problem: its instruction, question, answer and the circle of a right check.
    lbl_setsumei = MakeLabel(this, QStringLiteral("lbl_setsumei"), QString(), 240, 1560, 14.25, true);
    SetOpaque(lbl_setsumei, Qt::white);
    lbl_setsumei->setProperty("fillWhenText", true);
    SetCaption(lbl_setsumei, QString());
    // A story's lines break between its phrases, never inside a word.
    lblmondai = SetUpBox(new WordLinesLabel(PhraseBreaks, this), QStringLiteral("lblmondai"), 240, 2100, 6240, 495, 15,
                         true);
    SetOpaque(lblmondai, Qt::white);
    lblmondai->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // White paper under the question only while there is one.
    lblmondai->setProperty("fillWhenText", true);
    SetCaption(lblmondai, QString());
    lbl_Ans = MakeLabel(this, QStringLiteral("lbl_Ans"), QStringLiteral("こたえ"), 6600, 2160, 14.25, true);
    lblkotae = MakeBox(this, QStringLiteral("lblkotae"), 6600, 2640, 2175, 495, 24, true);
    SetOpaque(lblkotae, Qt::white);
    lbl_maru = MakeBox(this, QStringLiteral("lbl_maru"), 5640, 1560, 3255, 2775, 150);
    SetTransparent(lbl_maru, Qt::red);
    lbl_maru->setText(QStringLiteral("○"));
    // The circle's box covers the answer label; without this it would take the mouse presses meant
    // for what lies beneath.
    lbl_maru->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbl_maru->hide();

    // Words and numbers beside the pictures, placed per problem.
    for (int i = 0; i < 7; ++i) {
        QLabel *detail = MakeLabel(this, QStringLiteral("lbl_detail(%1)").arg(i), QString(), 240 + i * 600,
                                   3900, 17.25, true);
        detail->setAlignment(Qt::AlignCenter);
        // Captions 0 and 1 are the words between the groups and take the normal text colour; 2 to
        // 5, the operators and numbers of the expression, are silver; 6 is black.
        SetTransparent(detail, i <= 1 ? SystemWindowTextColour() : i <= 5 ? Silver : QColor(Qt::black));
        lbl_detail[i] = detail;
    }

    // The answer boxes of the gap kinds lie over the number cells they hide.
    for (int b = 0; b < 2; ++b) {
        lbl[b] = MakeBox(this, QStringLiteral("lbl(%1)").arg(b), 1540, 2640, 495, 495, 17.25, true);
        lbl[b]->setFrameShape(QFrame::Box);
        SetOpaque(lbl[b], SystemWindowColour(), SystemWindowTextColour());
        lbl[b]->hide();
    }
    QLabel *cell = MakeBox(this, QStringLiteral("lblnum(0)"), 1540, 2640, 495, 495, 17.25, true);
    SetOpaque(cell, SystemWindowColour(), SystemWindowTextColour());
    cell->setAutoFillBackground(false);
    cell->hide();
    // Element 0 stays hidden as the pattern for the row; the cells on the screen are loaded from 1
    // upwards for each problem.
    lblnum.SetTemplate(cell, QStringLiteral("lblnum"));

    auto *number = MakeButton(this, QStringLiteral("cmd_SelNum(0)"), QString(), 1240, 2640, 1095, 735, 18);
    QPalette buttonPalette = number->palette();
    buttonPalette.setColor(QPalette::Button, SystemWindowColour());
    number->setPalette(buttonPalette);
    number->hide();
    cmd_SelNum.SetTemplate(number, QStringLiteral("cmd_SelNum"));
    // These buttons come into being only when a problem is laid out, after BuildReadAloud has
    // connected the others. Each therefore gets its own link to StopReading here, along with a
    // click handler that carries its number.
    cmd_SelNum.OnLoad([this](QPushButton *button, int k) {
        On(button, &QPushButton::clicked, [this, k] { cmd_SelNum_Click(k); });
        connect(button, &QPushButton::pressed, this, &frmMondai1::StopReading);
    });

    // Instructions, the start hint and the buttons that lead on.
    lbl_msg = MakeLabel(this, QStringLiteral("lbl_msg"), QString(), 240, 4320, 12, true);
    lbl_start = MakeLabel(this, QStringLiteral("lbl_start"), QString(), 7560, 4965, 12, true);
    SetTransparent(lbl_start, Yellow);
    cmdNextMondai = MakeButton(this, QStringLiteral("cmdNextMondai"), QStringLiteral("つ ぎ"), 7680, 5520, 1695, 735, 18);
    cmdAwase = MakeButton(this, QStringLiteral("cmdAwase"), QStringLiteral("こたえあわせ"), 5040, 5520, 2415, 735, 14.25);
    cmdAwase->hide();
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("やめる"), 7680, 6480, 1695, 495, 14.25);
    cmdCancel->setToolTip(QStringLiteral("べんきょうをおわりにします"));

    TXTDebug = new QLineEdit(this);
    TXTDebug->setObjectName(QStringLiteral("TXTDebug"));
    SetMark(TXTDebug, "1");
    TXTDebug->setMaxLength(2);
    PlaceTwips(TXTDebug, 5040, 6540, 615, 375);
    TXTDebug->hide();
    cmdDebug = MakeButton(this, QStringLiteral("cmdDebug"), QStringLiteral("Debug"), 5760, 6540, 1095, 375, 9, false);
    cmdDebug->hide();

    // The half-second tick does not count time itself; the handler reads the clock, so a late or
    // lost tick costs no accuracy.
    Timer1 = new FormTimer(this, 500, [this] { Timer1_Timer(); });
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setProperty("mark", QStringLiteral("9"));

    On(cmdNextMondai, &QPushButton::clicked, &frmMondai1::cmdNextMondai_Click);
    On(cmdAwase, &QPushButton::clicked, &frmMondai1::cmdAwase_Click);
    On(cmdCancel, &QPushButton::clicked, &frmMondai1::cmdCancel_Click);
    On(cmdHelp, &QPushButton::clicked, &frmMondai1::cmdHelp_Click);
    On(cmdDebug, &QPushButton::clicked, &frmMondai1::cmdDebug_Click);
}

void frmMondai1::BuildPictures()
{
    // The store is drawn at the pictures' own 32 × 32; the templates stretch to PictureTwips.
    for (int i = 0; i < 13; ++i) {
        QLabel *store = MakePicture(this, QStringLiteral("Image1(%1)").arg(i), 240 + i * 480, 6600, 480, 480);
        store->setProperty("picture", ObjectPicture(i));
        SetPicture(store, ObjectPicture(i));
        store->hide();
        Image1[i] = store;
    }
    QLabel *first = MakePicture(this, QStringLiteral("Image2(0)"), 240, 2640, PictureTwips, PictureTwips);
    first->setScaledContents(true);
    first->hide();
    Image2.SetTemplate(first, QStringLiteral("Image2"));
    // A second array lets a lower row number its elements from 1, apart from those in Image2.
    QLabel *second = MakePicture(this, QStringLiteral("Image3(0)"), 240, 3640, PictureTwips, PictureTwips);
    second->setScaledContents(true);
    second->hide();
    Image3.SetTemplate(second, QStringLiteral("Image3"));

    Imgkotae = MakePicture(this, QStringLiteral("Imgkotae"), 1540, 3380, 480, 480);
    SetPicture(Imgkotae, QStringLiteral("hand.svg"));
    Imgkotae->hide();
}

void frmMondai1::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The screen is the only one of the program on view, so it becomes active
    // once, when it is first shown.
    if (!activated_ && !event->spontaneous()) {
        // Set before the handler runs, so another show event arriving meanwhile cannot activate
        // the screen twice. Spontaneous events, such as the return from a minimised window, do not
        // count as the first showing.
        activated_ = true;
        RunHandler([this] { Form_Activate(); });
    }
}

// Puts the screen into one of two modes. A set has the clock and the next button and waits at slot
// 0 for the start; the review has neither and works with the check button.
void frmMondai1::Load()
{
    AppState &app = App();
    const bool review = app.ReviewMode;
    SetCaption(lblsubtittle, QString());
    cmdDebug->setVisible(app.DebugMode);
    TXTDebug->setVisible(app.DebugMode);

    for (QWidget *w : {static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label7),
                       static_cast<QWidget *>(lbljissekimm), static_cast<QWidget *>(lbljissekiss),
                       static_cast<QWidget *>(lblmokuhyoutime)})
        w->setVisible(!review);
    if (review) {
        Label5->hide();
        Timer1->stop();
        cmdNextMondai->hide();
        cmdNextMondai->setEnabled(false);
        cmdAwase->show();
        cmdAwase->setEnabled(true);
    } else {
        Timer1->start();
        cmdNextMondai->show();
        cmdNextMondai->setEnabled(true);
        cmdAwase->hide();
        cmdAwase->setEnabled(false);
    }
    cmdCancel->show();
    cmdCancel->setEnabled(true);

    // Scaling needs the whole screen built, and it comes before the review opens its first problem
    // below.
    ScaleLayout(this);
    FitSizedToText(this);

    SetCaption(lblmokuhyoutime, QString::number(app.CurrentLimitTime) + MinuteSuffix(app.CurrentLimitTime));
    Services::random().reseed();
    cmdNextMondai->setText(QStringLiteral("はじめ"));
    cmdClear->setEnabled(false);
    StudySet &set = CurrentSet();
    // Slot 0 means not started: the first press of the next button finds it and starts the clock
    // instead of recording an answer.
    set.setCurrent(0);

    if (review) {
        // The review opens by running the check button's handler itself. It returns before begin,
        // which would replace the set under review with a fresh one.
        cmdAwase_Click();
        SetCaption(lblsubtittle, QStringLiteral("まちがえたもんだいのふくしゅうだよ。"));
        lblsubtittle->show();
        lblsubtittle->setEnabled(true);
        return;
    }
    // A fresh set: a set that ends by time before its start must not hand on
    // the count of the set before.
    set.begin(app.CurrentKind, app.CurrentMode, app.CurrentPassMark);
    AnswerChecked.fill(false);
    SetCaption(lbl_start, QStringLiteral("↓このボタンを\n  おしてください"));
}

// A set still waiting for its start is at slot 0 and leaves here at once. With a problem open, the
// focus goes to the button that leads on: next in a set, check in the review.
void frmMondai1::Form_Activate()
{
    const AppState &app = App();
    if (CurrentSet().current() == 0)
        return;
    const bool review = app.ReviewMode;
    // Zero covers an empty label, a text without leading digits and a plain 0 alike; in each case
    // the label is wiped.
    if (LeadingNumber(lblkotae->text()) != 0) {
        if (!review) {
            cmdNextMondai->setEnabled(true);
            cmdNextMondai->setFocus();
        }
        cmdClear->setEnabled(true);
    } else {
        SetCaption(lblkotae, QString());
    }
    if (!review) {
        cmdNextMondai->setEnabled(true);
        cmdNextMondai->setFocus();
    } else {
        cmdNextMondai->setEnabled(false);
        cmdAwase->show();
        cmdAwase->setEnabled(true);
        cmdAwase->setFocus();
    }
}

// Gathers the answer from the controls, so it must be called before ClearProblem unloads the
// cells, and with a valid slot. Part 2 holds text only for the gap boxes; elsewhere it is empty.
QString frmMondai1::AnswerText(int part) const
{
    const StudySet &set = CurrentSet();
    const Problem &problem = set.problem(set.current());
    const KindGroup group = Traits(problem.kind).group;
    if (group == KindGroup::OrderCells) {
        if (part != 1)
            return QString();
        QString text;
        // Each cell adds its text and one space. The cells 3, blank, 5 give "3  5" with two
        // spaces, so a blank inside the row still shows, while blanks at either end are trimmed
        // away below.
        for (int k = 1; k <= problem.number(1); ++k)
            text += (lblnum[k] ? lblnum[k]->text() : QString()) + QLatin1Char(' ');
        // Only half-width spaces are trimmed, as the cells hold digits and the joins.
        int first = 0, last = text.size();
        while (first < last && text[first] == QLatin1Char(' '))
            ++first;
        while (last > first && text[last - 1] == QLatin1Char(' '))
            --last;
        return text.mid(first, last - first);
    }
    if (group == KindGroup::GapBoxes)
        return lbl[part == 1 ? 0 : 1]->text();
    return part == 1 ? lblkotae->text() : QString();
}

// One handler starts the set, records an answer and moves on, depending on the slot it finds. The
// steps are ordered: the answer is read from the controls, then the old problem is cleared, and
// only then does the slot advance.
void frmMondai1::cmdNextMondai_Click()
{
    StudySet &set = CurrentSet();
    // Once the tenth problem is left the set is over; a late press has no problem to answer.
    const int n = set.current();
    if (n < 0 || n > StudySet::Size)
        return;
    if (n != 0) {
        Answer answer;
        answer.part(1) = AnswerText(1);
        if (Traits(set.problem(n).kind).answerParts == 2)
            answer.part(2) = AnswerText(2);
        set.give(n, answer);
    } else {
        SetCaption(lbl_start, QString());
        cmdNextMondai->setText(QStringLiteral("つぎ"));
        // The elapsed time is later read from the monotonic count, so a change of the system's
        // time during a set does not alter it.
        set.startClock(Services::clock().now().time(), Services::clock().monotonicMs());
        SetCaption(lbljissekimm, TwoDigits(0));
        SetCaption(lbljissekiss, TwoDigits(0));
        Timer1->start();
    }
    ClearProblem();
    SetCaption(lblkotae, QString());
    set.setAnswered(n);
    set.setCurrent(n + 1);
    if (set.current() <= StudySet::Size) {
        // On failure MakeProblem has already sent the child back to the menu, so nothing more may
        // be done to this screen.
        if (!MakeProblem(set.kind()))
            return;
        SetCaption(lbl_setsumei, set.problem(set.current()).hint(1));
        SetCaption(lblmondaisu, QString::number(set.current()));
        cmdClear->setEnabled(false);
        // There is no answer yet, so going on is barred. This holds for the keyboard too, because
        // PadKeys presses only buttons that are enabled.
        cmdNextMondai->setEnabled(false);
        cmdAwase->hide();
        lbl_maru->hide();
        ProblemShown();
        return;
    }
    // Reached after slot 10 is left and the slot has become 11.
    EndSet();
}

// The timer stops before the message appears, so that no tick can announce the time limit on top
// of it. The time stored is the last reading already taken, not a new one.
void frmMondai1::EndSet()
{
    Timer1->stop();
    StudySet &set = CurrentSet();
    set.setElapsedSeconds(set.lastReading());
    ShowMessage(this, QStringLiteral("もんだいはおわりました。\nさあ、さいてんをしましょう。"));
    OpenMarking();
}

void frmMondai1::OpenMarking()
{
    // The one door from a finished set to the marking screen; the slots keep the set.
    ShowScreen(QStringLiteral("frmSaiten1"), this);
}

void frmMondai1::LeaveToMenu()
{
    Timer1->stop();
    ShowScreen(QStringLiteral("frmMenu"), this);
}

// For 3725 seconds it shows 62 and 05. The timer ticks twice a second, so many calls find the same
// text and return without repainting. The unit after the minutes is set anew because its form
// depends on the number.
void frmMondai1::ShowElapsed(int seconds)
{
    // Whole minutes, so an hour or more still counts towards the limit.
    const QString mm = TwoDigits(seconds / 60);
    const QString ss = TwoDigits(seconds % 60);
    if (ss == lbljissekiss->text() && mm == lbljissekimm->text())
        return;
    SetCaption(lbljissekimm, mm);
    SetCaption(Label5, MinuteSuffix(seconds / 60));
    SetCaption(lbljissekiss, ss);
}

void frmMondai1::Timer1_Timer()
{
    // Waiting input runs first, so a press made before the limit is still handled. It can move or
    // end the set, which is why the slot is read only afterwards.
    LetEventsRun();
    const AppState &app = App();
    StudySet &set = CurrentSet();
    if (set.current() < 0 || set.current() > StudySet::Size)
        return;  // the set ended while the pending input ran
    // Before the start the time counts as 0, so the wait at the start button does not use up the
    // limit. A limit of 10 minutes is 600 seconds.
    const int seconds = set.current() != 0 ? set.readClock(Services::clock().monotonicMs()) : 0;
    const int limit = app.CurrentLimitTime * 60;
    // A tick that comes late (the window was busy) shows the limit, the time
    // the set is marked and stored with.
    if (set.current() != 0)
        ShowElapsed(qMin(seconds, limit));
    if (seconds < limit)
        return;

    // Stopped before the message, or the ticks that follow would reach the limit again while it is
    // open.
    Timer1->stop();
    set.setElapsedSeconds(limit);
    ShowMessage(this, QStringLiteral("じかんです。\nさあ、てんをつけましょう。"));
    // The marking screen lists every problem, also those the child did not reach.
    for (int i = set.current() + 1; i <= StudySet::Size; ++i) {
        // ClearProblem works on the slot still current, so it precedes setCurrent. When time runs
        // out at problem 7, slots 8, 9 and 10 are drawn in turn this way.
        ClearProblem();
        SetCaption(lblkotae, QString());
        set.setCurrent(i);
        if (!MakeProblem(set.kind()))
            return;
    }
    OpenMarking();
}

// The question appears only in a review whose leaving would drop the test; answering no keeps the
// screen open. In other cases the way to the menu is direct.
void frmMondai1::cmdCancel_Click()
{
    if (App().ReviewMode && CurrentSet().leavingReviewDropsTest()) {
        if (!AskYesNo(this, QStringLiteral("せいせきはきろくされません。\nいいですか？")))
            return;
    }
    LeaveToMenu();
}

void frmMondai1::cmdHelp_Click()
{
    HelpContextID = 34;
    ShowHelp();
}

// Plays the rest of the set through the real next button. Each press records the label's answer
// for the problem before and opens problem i, whose answer is then written into the label.
void frmMondai1::cmdDebug_Click()
{
    const StudySet &set = CurrentSet();
    // An empty or unreadable number names no problem, so every answer is right.
    const int wrong = LeadingNumber(TXTDebug->text().trimmed());
    for (int i = set.current() + 1; i <= StudySet::Size; ++i) {
        cmdNextMondai_Click();
        // The press may have closed the screen or failed to reach problem i; going on would write
        // an answer for the wrong slot.
        if (IsUnloading() || set.current() != i)
            return;
        // Typing 3 makes the third answer one too high and leaves the others correct.
        const int answer = LeadingNumber(set.problem(i).correct(1)) + (i == wrong ? 1 : 0);
        SetCaption(lblkotae, QString::number(answer));
    }
    // The loop leaves the last answer in the label; this press records it and ends the set.
    cmdNextMondai_Click();
}

// Returns false when the slot lies outside the set or the kind has no generator. In the second
// case the screen is already being left, so a caller must stop there.
bool frmMondai1::MakeProblem(int kind)
{
    StudySet &set = CurrentSet();
    if (!StudySet::IsInSet(set.current()))
        return false;
    // Written before anything is built, because PrepareScreen, ShowInstruction and LayoutObjects
    // take the kind from the slot and not from a parameter.
    set.problem(set.current()).kind = kind;
    if (!HasGenerator(kind)) {
        // A kind the program cannot make yet ends the set instead of showing an empty problem.
        Timer1->stop();
        ShowMessage(this, QStringLiteral("このもんだいは まだ つくれません。\nメニューに もどります。"));
        LeaveToMenu();
        return false;
    }
    RunGenerator(kind);
    return true;
}

// PrepareScreen needs just the kind and so precedes the draw; the layout needs the numbers and
// follows it. In the review the draw is skipped, and the stored numbers appear again unchanged.
void frmMondai1::RunGenerator(int kind)
{
    PrepareScreen();
    if (!App().ReviewMode)
        CurrentSet().draw(CurrentSet().current(), kind, Services::random());
    LayoutProblem(kind);
}

// Works from the slot and the kind alone, so a stored problem is laid out by the same path as a
// newly drawn one.
void frmMondai1::LayoutProblem(int kind)
{
    LayoutObjects();
    LayoutWords(kind);
}
