/*
 * Shows the names of the current class in pages and takes the chosen one into App(). Load copies
 * the class's pupils into pupils_, and ShowPage lays one page of them over the same fixed set of
 * buttons, so a button's pupil is page_ * PageSize plus its group id. For study a touch only marks
 * a name, and しけん or れんしゅう then calls TakePupil; for records the touch itself does. The class and
 * the kind of names wanted must be set before this screen is built.
 */
#include "navigation/frmPupilSelect.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Navigator.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Waits.h"
#include "navigation/StudyRoad.h"
#include "school/School.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

const QString SelectText = QStringLiteral("べんきょうするひとをえらんでください。");

// The names' field: four columns, as many rows as the page needs, never taller than a menu button.
constexpr int GridLeft = 240, GridTop = 840, GridWidth = 9240, GridHeight = 5400;
constexpr int Columns = 4, ColumnGap = 120, RowGap = 75, TallestName = 720;

}  // namespace

frmPupilSelect::frmPupilSelect() : group_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmPupilSelect"));
    SetBackColour(this, QColor(255, 255, 192));

    const bool study = NamesWanted() == NamesFor::Study;
    lblSelect = MakeLabel(this, QStringLiteral("lblSelect"),
                          study ? SelectText : QStringLiteral("せいせきを みたい ひとを えらんでください。"), 480, 300, 14,
                          true);
    SetTransparent(lblSelect, Qt::black);
    lblClass = MakeLabel(this, QStringLiteral("lblClass"), QString(), 7200, 300, 14, true);
    SetTransparent(lblClass, QColor(0, 0, 160));
    lblNoNames = MakeLabel(this, QStringLiteral("lblNoNames"),
                           QStringLiteral("なまえが まだ とどいていません。せんせいに しらせてね。"), 480, 2400, 14, true);
    SetTransparent(lblNoNames, QColor(0, 0, 160));
    lblNoNames->hide();

    group_->setExclusive(true);
    for (int i = 0; i < PageSize; ++i) {
        auto *name = MakeButton(this, QStringLiteral("cmdPupil(%1)").arg(i), QString(), 0, 0, 100, 100, 14);
        name->setCheckable(true);
        name->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: rgb(255, 192, 64); }"));
        name->hide();
        // The id is the button's place on the page, which TakePupil reads back through
        // checkedId().
        group_->addButton(name, i);
        On(name, &QPushButton::clicked, &frmPupilSelect::PupilClicked);
        cmdPupil.append(name);
    }

    cmdShiken = MakeButton(this, QStringLiteral("cmdShiken"), QStringLiteral("しけん"), 240, 6420, 2280, 720, 18);
    cmdRenshu = MakeButton(this, QStringLiteral("cmdRenshu"), QStringLiteral("れんしゅう"), 2700, 6420, 2280, 720, 18);
    cmdPrev = MakeButton(this, QStringLiteral("cmdPrev"), QStringLiteral("まえのページ"), 5160, 6420, 2220, 720, 12);
    cmdNext = MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("つぎのページ"), 5160, 6420, 2220, 720, 12);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("もどる"), 7560, 6420, 1920, 720, 14);
    cmdShiken->setVisible(study);
    cmdRenshu->setVisible(study);

    On(cmdShiken, &QPushButton::clicked, &frmPupilSelect::cmdShiken_Click);
    On(cmdRenshu, &QPushButton::clicked, &frmPupilSelect::cmdRenshu_Click);
    On(cmdCancel, &QPushButton::clicked, &frmPupilSelect::cmdCancel_Click);
    On(cmdNext, &QPushButton::clicked, [this] { ShowPage(page_ + 1); });
    On(cmdPrev, &QPushButton::clicked, [this] { ShowPage(page_ - 1); });

    Load();
}

QString frmPupilSelect::ShownName(const SchoolPupil &pupil)
{
    return pupil.reading.isEmpty() ? pupil.name : pupil.reading;
}

void frmPupilSelect::Load()
{
    const SchoolRoster roster = KeptRoster();
    for (const SchoolClass &c : roster.classes)
        if (c.id == CurrentClass())
            lblClass->setText(c.name);
    // Copies in roster order, kept as long as the screen, so a change of the roster meanwhile
    // cannot shift the indexes.
    for (const SchoolPupil &p : roster.pupils)
        if (p.classId == CurrentClass())
            pupils_.append(p);
    // Fresh places from the server while the child finds the name; nobody waits for them.
    for (const SchoolPupil &p : pupils_)
        RefreshPupilTallies(p.id);
    ScaleLayout(this);
    FitSizedToText(this);
    lblNoNames->setVisible(pupils_.isEmpty());
    ShowPage(0);
    cmdCancel->setFocus();
}

void frmPupilSelect::ShowPage(int page)
{
    // Rounded up and at least one: 41 pupils make two pages, the second with first = 40 and count
    // = 1. With no pupils there is still page 0, with count 0 and every name button hidden.
    const int pages = qMax(1, int((pupils_.size() + PageSize - 1) / PageSize));
    page_ = qBound(0, page, pages - 1);
    const int first = page_ * PageSize;
    const int count = qMin(PageSize, int(pupils_.size()) - first);
    const int rows = qMax(1, (count + Columns - 1) / Columns);
    // Forty names make 10 rows, so a pitch of 540 twips and buttons 465 high.
    const int pitch = GridHeight / qMax(rows, GridHeight / (TallestName + RowGap));
    const int width = (GridWidth - (Columns - 1) * ColumnGap) / Columns;

    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for a
    // moment. Without this the mark would pass to another pupil: id 3 is pupils_[3] on page 0 but
    // pupils_[43] on page 1.
    if (QAbstractButton *chosen = group_->checkedButton()) {
        group_->setExclusive(false);
        chosen->setChecked(false);
        group_->setExclusive(true);
    }
    for (int i = 0; i < PageSize; ++i) {
        QPushButton *button = cmdPupil[i];
        if (i >= count) {
            button->hide();
            continue;
        }
        // Down the columns, as a class list is read.
        const int column = i / rows, row = i % rows;
        // With 30 names there are 8 rows, so i = 17 gives column 2, row 1: left 240 + 2 × 2340 =
        // 4920, top 840 + 675 = 1515.
        PlaceTwips(button, GridLeft + column * (width + ColumnGap), GridTop + row * pitch, width, pitch - RowGap);
        const QString text = ShownName(pupils_[first + i]);
        // A long name takes a smaller type, down to what a child still reads; then it is cut.
        QFont font = button->font();
        const int room = button->width() - 12;
        // Each round measures the text at the present size and takes a point off while it is too
        // wide, down to 9. elidedText then cuts only what still does not fit.
        for (int points = 14; points > 9 && QFontMetrics(font).horizontalAdvance(text) > room; --points)
            font.setPointSize(points - 1);
        button->setFont(font);
        button->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
        // Keeps the written name in full, even where the button shows the reading or a cut text.
        button->setToolTip(pupils_[first + i].name);
        // Read out as shown (the kana, which a voice says right), the name as written beside it.
        button->setAccessibleName(text);
        button->setAccessibleDescription(pupils_[first + i].name);
        button->show();
    }
    cmdPrev->setVisible(page_ > 0);
    cmdNext->setVisible(page_ < pages - 1);
}

// Qt checks the button before it sends clicked, so TakePupil already finds it. For study the first
// test fails and the touch does no more than mark the name.
void frmPupilSelect::PupilClicked()
{
    // On the way to the records one touch is enough.
    if (NamesWanted() == NamesFor::Records && TakePupil())
        ShowScreen(QStringLiteral("frmSeiseki1"), this);
}

bool frmPupilSelect::TakePupil()
{
    const int index = group_->checkedId();
    // checkedId() is -1 when nothing is checked; App() then stays as it was.
    if (index < 0 || page_ * PageSize + index >= pupils_.size()) {
        ShowMessage(this, SelectText, QStringLiteral("もれぽ１"));
        return false;
    }
    const SchoolPupil &pupil = pupils_[page_ * PageSize + index];
    SetCurrentPupil(pupil.id);
    AppState &app = App();
    // Takes the tallies known at this moment, without waiting for the refresh that Load asked for;
    // the name comes from the roster.
    PlayerRecord tallies = KnownPupilTallies(pupil.id);
    tallies.Name = pupil.name;
    // Slot 0 and CurrentPlayer 0 belong together: frmMap reads Players[CurrentPlayer] for the
    // piece's place and the laps.
    app.Players[0] = tallies;
    app.CurrentPlayer = 0;
    app.CurrentName = pupil.name;
    app.CurrentKind = qint16(tallies.Position + 1);
    app.ReviewMode = false;
    return true;
}

void frmPupilSelect::cmdShiken_Click()
{
    if (TakePupil())
        OpenTestRoad(this);
}

void frmPupilSelect::cmdRenshu_Click()
{
    if (TakePupil())
        OpenPracticeRoad(this);
}

void frmPupilSelect::cmdCancel_Click()
{
    ShowScreen(QStringLiteral("frmMenu"), this);
}
