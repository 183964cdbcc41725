/*
 * Shows a class's pupils in a table and sends the teacher's changes to the database through the
 * TeacherLink. showClass sets the class and the list of classes to move to, then read asks for the
 * pupils and fill puts them into pupils_ and the table, where row r always stands for pupils_[r].
 * The add, rename, move and on/off buttons check their input and pass a change to edit, which runs
 * it, reports the outcome and reads the list again. The CSV import follows the same course on its
 * own, because its report has many lines.
 */
#include "teacher/RosterPanel.h"

#include "core/Waits.h"
#include "teacher/TeacherLink.h"
#include "teacher/TeacherTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The link is kept by reference, so it must outlive the panel.
RosterPanel::RosterPanel(TeacherLink &link, QWidget *parent) : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("RosterPanel"));
    auto *layout = new QHBoxLayout(this);
    tblRoster = new QTableWidget(0, 3, this);
    tblRoster->setObjectName(QStringLiteral("tblRoster"));
    tblRoster->setAccessibleName(QStringLiteral("名簿"));
    tblRoster->setHorizontalHeaderLabels({QStringLiteral("名前"), QStringLiteral("よみ"), QStringLiteral("名簿")});
    // Names are changed through the boxes and cmdRename only, so the cells never differ from what
    // was read.
    tblRoster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRoster->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most, since chosen() and the buttons deal with a single pupil.
    tblRoster->setSelectionMode(QAbstractItemView::SingleSelection);
    tblRoster->verticalHeader()->hide();
    tblRoster->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblRoster->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(tblRoster, 3);

    auto *side = new QVBoxLayout;
    auto *one = new QGroupBox(QStringLiteral("ひとりずつ"), this);
    auto *form = new QFormLayout(one);
    txtName = new QLineEdit(one);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("名前"));
    txtReading = new QLineEdit(one);
    txtReading->setObjectName(QStringLiteral("txtReading"));
    txtReading->setAccessibleName(QStringLiteral("よみ（かな）"));
    form->addRow(QStringLiteral("名前"), txtName);
    form->addRow(QStringLiteral("よみ（かな）"), txtReading);
    cmdAdd = new QPushButton(QStringLiteral("この名前で 加える"), one);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRename = new QPushButton(QStringLiteral("選んだ子の名前を 変える"), one);
    cmdRename->setObjectName(QStringLiteral("cmdRename"));
    form->addRow(cmdAdd);
    form->addRow(cmdRename);
    cboMoveTo = new QComboBox(one);
    cboMoveTo->setObjectName(QStringLiteral("cboMoveTo"));
    cboMoveTo->setAccessibleName(QStringLiteral("移すクラス"));
    cmdMove = new QPushButton(QStringLiteral("選んだ子を 移す先のクラスへ移す"), one);
    cmdMove->setObjectName(QStringLiteral("cmdMove"));
    form->addRow(QStringLiteral("移す先"), cboMoveTo);
    form->addRow(cmdMove);
    cmdActive = new QPushButton(QStringLiteral("選んだ子を 名簿から外す"), one);
    cmdActive->setObjectName(QStringLiteral("cmdActive"));
    form->addRow(cmdActive);
    side->addWidget(one);

    auto *file = new QGroupBox(QStringLiteral("名簿の CSV ファイル（クラス,名前,よみ）"), this);
    auto *fileLayout = new QVBoxLayout(file);
    cmdImport = new QPushButton(QStringLiteral("CSV から読み込む…"), file);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    lblImport = new QLabel(file);
    lblImport->setObjectName(QStringLiteral("lblImport"));
    lblImport->setWordWrap(true);
    lblImport->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLayout->addWidget(cmdImport);
    fileLayout->addWidget(lblImport);
    side->addWidget(file);
    side->addStretch(1);
    layout->addLayout(side, 2);

    connect(cmdAdd, &QPushButton::clicked, this, &RosterPanel::cmdAdd_Click);
    connect(cmdRename, &QPushButton::clicked, this, &RosterPanel::cmdRename_Click);
    connect(cmdMove, &QPushButton::clicked, this, &RosterPanel::cmdMove_Click);
    connect(cmdActive, &QPushButton::clicked, this, &RosterPanel::cmdActive_Click);
    connect(cmdImport, &QPushButton::clicked, this, &RosterPanel::cmdImport_Click);
    // Puts the selected pupil into the boxes, so that a rename starts from the present name and
    // reading. With nothing selected the boxes keep their text. The button's label follows the
    // pupil's state, as the same button takes a pupil off the list and puts them back.
    connect(tblRoster, &QTableWidget::itemSelectionChanged, this, [this] {
        const RosterPupil *p = chosen();
        if (p) {
            txtName->setText(p->name);
            txtReading->setText(p->reading);
        }
        cmdActive->setText(p && !p->active ? QStringLiteral("選んだ子を 名簿に戻す")
                                           : QStringLiteral("選んだ子を 名簿から外す"));
    });
}

// Call it for each newly chosen class; classes fills the move list, leaving out the class on view
// because moving a pupil there would change nothing. Each entry carries its class id as data,
// which cmdMove_Click reads back. With no other class the move button is disabled.
void RosterPanel::showClass(int classId, const QList<TeacherClass> &classes)
{
    classId_ = classId;
    cboMoveTo->clear();
    for (const TeacherClass &c : classes)
        if (c.id != classId)
            cboMoveTo->addItem(c.name, c.id);
    cmdMove->setEnabled(cboMoveTo->count() > 0);
    read();
}

void RosterPanel::read()
{
    // A copy of the id goes with the request, so the reply can tell which class it belongs to.
    const int classId = classId_;
    link_.ask<std::optional<QList<RosterPupil>>>(
        this, [classId](PgConnection &conn) { return ReadClassPupils(conn, classId); },
        [this, classId](std::optional<QList<RosterPupil>> pupils) {
            // The teacher may have switched class while the answer was on its way: a reply for
            // class 3 that arrives when classId_ is 5 is dropped. A read that brought no list
            // leaves the table as it was.
            if (classId == classId_ && pupils)
                fill(*pupils);
        });
}

void RosterPanel::fill(const QList<RosterPupil> &pupils)
{
    // The selection is remembered by id, as a pupil's row can differ in the new list. 0 stands for
    // no selection. The id has to be taken before pupils_ is replaced, because chosen() points
    // into it.
    const int was = chosen() ? chosen()->id : 0;
    // Replaced before the table is touched: selecting a row below runs the selection handler,
    // which looks the pupil up here by row number.
    pupils_ = pupils;
    tblRoster->setRowCount(int(pupils.size()));
    for (int r = 0; r < pupils.size(); ++r) {
        const RosterPupil &p = pupils[r];
        const QStringList cells{p.name, p.reading, p.active ? QStringLiteral("在籍") : QStringLiteral("外した")};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Pupils off the list stay in the table, in gray, so that they can be selected and put
            // back.
            if (!p.active)
                item->setForeground(Qt::gray);
            tblRoster->setItem(r, c, item);
        }
        if (p.id == was)
            tblRoster->selectRow(r);
    }
}

// The selected pupil, or null. A table can have a current row that is not selected, so both are
// checked, and the row is held against the size of pupils_. The pointer goes into pupils_ and is
// dead once fill replaces the list; callers therefore copy the id and name before they start a
// change.
const RosterPupil *RosterPanel::chosen() const
{
    const int row = tblRoster->currentRow();
    return row >= 0 && row < pupils_.size() && tblRoster->selectionModel()->isRowSelected(row, {}) ? &pupils_[row]
                                                                                                   : nullptr;
}

// The common path of the single changes. `change` runs with the connection and returns a
// TeacherEdit; `done` is the message for success, put together beforehand while the old name is
// still at hand. On failure the teacher is told that the list is unchanged, with the error's text,
// and nothing is read again.
void RosterPanel::edit(std::function<TeacherEdit(PgConnection &)> change, const QString &done)
{
    // The whole panel stays disabled until the reply, so no second change can be started from it
    // while one is running.
    setEnabled(false);
    link_.ask<TeacherEdit>(
        this, std::move(change),
        [this, done](TeacherEdit result) {
            setEnabled(true);
            ShowMessage(window(), result.ok ? done : QStringLiteral("名簿は 変わっていません。%1").arg(result.error),
                        TeacherTitle);
            if (result.ok) {
                // The list is read again from the database instead of being patched here, so the
                // table shows what was really stored.
                read();
                // Nobody has to set onChanged, and calling an empty std::function throws.
                if (onChanged)
                    onChanged();
            }
        },
        false);
}

void RosterPanel::cmdAdd_Click()
{
    const QString name = txtName->text().trimmed(), reading = txtReading->text().trimmed();
    // Only the name is required; an empty reading is passed on as it is.
    if (name.isEmpty()) {
        ShowMessage(window(), QStringLiteral("加える子の名前を 入れてください。"), TeacherTitle);
        return;
    }
    // The change gets copies of its values, so it doesn't depend on the boxes or on classId_ after
    // the click.
    const int classId = classId_;
    edit([classId, name, reading](PgConnection &conn) { return AddPupil(conn, classId, name, reading); },
         QStringLiteral("「%1」を 名簿に加えました。").arg(name));
}

void RosterPanel::cmdRename_Click()
{
    const RosterPupil *p = chosen();
    const QString name = txtName->text().trimmed(), reading = txtReading->text().trimmed();
    // A row must be selected and the name box filled. The reading goes along as it stands in its
    // box, even when it is empty.
    if (!p || name.isEmpty()) {
        ShowMessage(window(), QStringLiteral("名簿から子を選び、新しい名前を 入れてください。"), TeacherTitle);
        return;
    }
    const int id = p->id;
    edit([id, name, reading](PgConnection &conn) { return RenamePupil(conn, id, name, reading); },
         QStringLiteral("「%1」を「%2」に 変えました。").arg(p->name, name));
}

void RosterPanel::cmdMove_Click()
{
    const RosterPupil *p = chosen();
    if (!p || cboMoveTo->currentIndex() < 0) {
        ShowMessage(window(), QStringLiteral("名簿から子を選び、移す先のクラスを 選んでください。"), TeacherTitle);
        return;
    }
    // The target is the class id stored with the entry, not its place in the list.
    const int id = p->id, to = cboMoveTo->currentData().toInt();
    edit([id, to](PgConnection &conn) { return MovePupil(conn, id, to); },
         QStringLiteral("「%1」を %2 に移しました。").arg(p->name, cboMoveTo->currentText()));
}

void RosterPanel::cmdActive_Click()
{
    const RosterPupil *p = chosen();
    if (!p) {
        ShowMessage(window(), QStringLiteral("名簿から子を 選んでください。"), TeacherTitle);
        return;
    }
    const int id = p->id;
    // The new state is the opposite of the one last read, matching the button's label.
    const bool active = !p->active;
    edit([id, active](PgConnection &conn) { return SetPupilActive(conn, id, active); },
         active ? QStringLiteral("「%1」を 名簿に戻しました。").arg(p->name)
                : QStringLiteral("「%1」を 名簿から外しました。記録は 残っています。").arg(p->name));
}

void RosterPanel::cmdImport_Click()
{
    const QString path = AskOpenName(window(), QStringLiteral("名簿の CSV ファイルを選ぶ"), QDir::homePath(),
                                     QStringLiteral("CSV (*.csv *.txt);;すべてのファイル (*)"));
    // An empty path means that the teacher cancelled the dialog.
    if (path.isEmpty())
        return;
    QFile file(path);
    // A class list is a few kilobytes; anything far larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024) {
        // One message serves both cases. The limit is 4 * 1024 * 1024 = 4194304 bytes, and a file
        // of exactly that size still passes.
        ShowMessage(window(), QStringLiteral("%1 を 読めませんでした。").arg(path), TeacherTitle);
        return;
    }
    // The content is read here and captured by value, so the import needs neither the file nor
    // this function's locals later.
    const QByteArray bytes = file.readAll();
    setEnabled(false);
    lblImport->setText(QStringLiteral("読み込んでいます…"));
    link_.ask<ClassListImport>(
        this, [bytes](PgConnection &conn) { return ImportClassList(conn, bytes); },
        [this, path](ClassListImport result) {
            setEnabled(true);
            QStringList lines;
            // An import that took can still have refused lines. With 30 added, 2 already there and
            // 1 refused, the report has the line with the counts, a line saying that 1 line was
            // not read, and then that line's number and reason.
            if (result.ok) {
                lines << QStringLiteral("%1 から %2 人を加えました（%3 人は もういました）。")
                             .arg(path)
                             .arg(result.pupilsAdded)
                             .arg(result.pupilsPresent);
                if (!result.refused.isEmpty())
                    lines << QStringLiteral("次の %1 行は 読み込んでいません。直してから もう一度 読み込めます"
                                            "（もういる人は 二度 加わりません）。")
                                 .arg(result.refused.size());
            } else {
                lines << QStringLiteral("%1 は 読み込んでいません。名簿は 変わっていません。").arg(path);
            }
            // Refused lines are listed whether or not the import took, so the teacher can find
            // them in the file.
            for (const RosterRefusal &r : result.refused)
                lines << QStringLiteral("%1 行目: %2").arg(r.line).arg(r.reason);
            if (!result.error.isEmpty())
                lines << result.error;
            lblImport->setText(lines.join(QLatin1Char('\n')));
            ShowMessage(window(), lines.join(QLatin1Char('\n')), TeacherTitle);
            // As in edit, the list is read again and the owner told only when the import took.
            if (result.ok) {
                read();
                if (onChanged)
                    onChanged();
            }
        },
        false);
}
