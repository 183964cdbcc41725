/*
 * Shows one class at a time and keeps it fresh: choosing a class, a stored set told by the
 * listener, a regained connection and a roster change all lead to readView, whose answer fills the
 * table through showRows. Questions go through the link and their answers come back queued, so the
 * answers for a class or a child are checked against what is on view by then. rows_ and the table
 * share one row order, which lets a click find its pupil. The listener runs apart from the link
 * and is stopped before it when the window goes.
 */
#include "teacher/TeacherWindow.h"

#include "core/Waits.h"
#include "progress/RecordTexts.h"
#include "school/ChildView.h"
#include "school/ClassCsv.h"
#include "teacher/ChildWindow.h"
#include "teacher/PupilRows.h"
#include "teacher/RosterPanel.h"
#include "teacher/SettingsPanel.h"
#include "teacher/TeacherTexts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A stuck row: seen across the room by its colour and by its word.
const QColor StuckBack(200, 20, 20);
const QColor StuckFore(Qt::white);

}  // namespace

TeacherWindow::TeacherWindow(std::unique_ptr<TeacherLink> link, const QString &role, const QList<TeacherClass> &classes,
                             std::function<SchoolConnection()> listen)
    : link_(std::move(link)), classes_(classes)
{
    setObjectName(QStringLiteral("TeacherWindow"));
    setWindowTitle(role.isEmpty() ? TeacherTitle : QStringLiteral("%1 — %2").arg(TeacherTitle, role));
    // A size to work in, never more than the desktop has.
    QSize size(1100, 760);
    // Each side is cut by itself to 95% of the free desktop: with 1000 x 700 free, 1100 x 760
    // becomes 950 x 665. Without a screen the full size stands.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *top = new QHBoxLayout;
    auto *lblClass = new QLabel(QStringLiteral("クラス:"), central);
    cboClass = new QComboBox(central);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    cboClass->setAccessibleName(QStringLiteral("クラス"));
    cboClass->setMinimumContentsLength(12);
    lblClass->setBuddy(cboClass);
    // Items go in by the order of classes_, so the box's index is also the index chooseClass uses.
    // No signal is connected yet, so filling the box starts no read.
    for (const TeacherClass &c : classes)
        cboClass->addItem(c.name, c.id);
    cboClass->setEnabled(classes.size() > 1);
    cmdCsv = new QPushButton(QStringLiteral("このクラスの記録を CSV で保存…"), central);
    cmdCsv->setObjectName(QStringLiteral("cmdCsv"));
    top->addWidget(lblClass);
    top->addWidget(cboClass);
    top->addStretch(1);
    top->addWidget(cmdCsv);
    layout->addLayout(top);

    lblBanner = new QLabel(central);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    // A label does not paint its palette's Window colour by itself; without this the yellow set
    // below would not show.
    lblBanner->setAutoFillBackground(true);
    lblBanner->setMargin(8);
    lblBanner->setWordWrap(true);
    QPalette banner = lblBanner->palette();
    banner.setColor(QPalette::Window, QColor(255, 220, 0));
    banner.setColor(QPalette::WindowText, Qt::black);
    lblBanner->setPalette(banner);
    QFont bannerFont = lblBanner->font();
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.3);
    bannerFont.setBold(true);
    lblBanner->setFont(bannerFont);
    lblBanner->hide();
    layout->addWidget(lblBanner);

    tabs = new QTabWidget(central);
    tabs->setObjectName(QStringLiteral("tabs"));
    tblPupils = new QTableWidget(0, int(PupilColumn::Count), tabs);
    tblPupils->setObjectName(QStringLiteral("tblPupils"));
    tblPupils->setAccessibleName(QStringLiteral("クラスの様子"));
    tblPupils->setHorizontalHeaderLabels(PupilHeadings());
    tblPupils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPupils->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPupils->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPupils->verticalHeader()->hide();
    QFont rowFont = tblPupils->font();
    rowFont.setPointSizeF(rowFont.pointSizeF() * 1.25);
    tblPupils->setFont(rowFont);
    // One line a pupil, all rows alike, tall enough for the stuck mark's larger words.
    tblPupils->setWordWrap(false);
    tblPupils->setTextElideMode(Qt::ElideRight);
    tblPupils->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Heights are fixed at two lines of the row font. The stuck mark is 1.5 times that font (see
    // showRows), so it fits without the rows changing height between reads.
    tblPupils->verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() * 2);
    QHeaderView *header = tblPupils->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(int(PupilColumn::Name), QHeaderView::Stretch);
    header->setSectionResizeMode(int(PupilColumn::CurrentKind), QHeaderView::Stretch);
    tabs->addTab(tblPupils, QStringLiteral("クラスの様子"));
    settingsPanel = new SettingsPanel(*link_, tabs);
    tabs->addTab(settingsPanel, QStringLiteral("クラスの設定"));
    rosterPanel = new RosterPanel(*link_, tabs);
    tabs->addTab(rosterPanel, QStringLiteral("名簿"));
    layout->addWidget(tabs, 1);
    setCentralWidget(central);
    statusBar()->showMessage(classes.isEmpty() ? QStringLiteral("受け持ちのクラスが ありません。学校のサーバーの管理者に "
                                                                "--school-teacher で クラスを受け持たせてもらってください。")
                                               : QStringLiteral("学校のサーバーから 読んでいます…"));
    childWindow = new ChildWindow(this);

    connect(cboClass, &QComboBox::currentIndexChanged, this, &TeacherWindow::chooseClass);
    connect(cmdCsv, &QPushButton::clicked, this, &TeacherWindow::cmdCsv_Click);
    // A click, or Enter on the chosen row, opens the child.
    connect(tblPupils, &QTableWidget::cellClicked, this, [this](int row, int) { openChild(row); });
    // Where the desktop activates items by a click, cellClicked and activated both come for one
    // click. The test keeps the second from reading the same child again; Enter on another row, or
    // after the child's window was closed, still opens it.
    connect(tblPupils, &QTableWidget::activated, this, [this](const QModelIndex &index) {
        if (!childWindow->isVisible() || childWindow->pupil() != rows_.value(index.row()).pupil)
            openChild(index.row());
    });
    rosterPanel->onChanged = [this] { readView(); };
    cmdCsv->setEnabled(!classes.isEmpty());

    // With no link or no class there is nothing to listen for or read: the table stays empty until
    // showRows is called from outside.
    if (link_ && !classes.isEmpty()) {
        // The listener's hooks run on its thread: each hands over to this one, queued.
        const QPointer<TeacherWindow> self(this);
        ClassListenerHooks hooks;
        // The class is compared inside the queued call, on the window's thread, since classId_
        // belongs to that thread and may change while the call waits. A set for a class not on
        // view starts no read.
        hooks.onSetStored = [self](int classId) {
            QMetaObject::invokeMethod(self, [self, classId] {
                if (self && classId == self->classId_)
                    self->readView();
            }, Qt::QueuedConnection);
        };
        hooks.onLost = [self](const QString &text) {
            QMetaObject::invokeMethod(self, [self, text] {
                if (!self)
                    return;
                ++self->timesLost_;
                self->setBanner(text + QStringLiteral(" いまの表示は 最新ではありません。つながりしだい 自動で直ります。"));
            }, Qt::QueuedConnection);
        };
        // Besides hiding the banner this reads the view again, which brings in the sets stored
        // while the server was lost.
        hooks.onBack = [self](const QString &text) {
            QMetaObject::invokeMethod(self, [self, text] {
                if (!self)
                    return;
                self->setBanner(QString());
                self->statusBar()->showMessage(text, 10000);
                self->readView();
            }, Qt::QueuedConnection);
        };
        // The listener starts before the first read is asked, and its hooks are queued, so their
        // work runs only once the constructor has returned to the event loop. chooseClass(0) is
        // called by hand because the box already stood at 0 when its signal was connected.
        listener_ = std::make_unique<ClassListener>(hooks, listen);
        listener_->start();
        chooseClass(0);
    }
}

TeacherWindow::~TeacherWindow()
{
    // The listener and the link end before the widgets their answers would reach.
    if (listener_)
        listener_->stop();
    // Waits for the question that is running. An answer already queued finds its receiver gone and
    // is dropped.
    link_.reset();
}

void TeacherWindow::closeEvent(QCloseEvent *event)
{
    childWindow->close();
    QMainWindow::closeEvent(event);
}

void TeacherWindow::chooseClass(int index)
{
    if (index < 0 || index >= classes_.size())
        return;
    classId_ = classes_[index].id;
    // Emptied at once, not when the answer comes, so that a click during the read cannot open a
    // pupil of the class shown before.
    rows_.clear();
    tblPupils->setRowCount(0);
    childWindow->hide();
    settingsPanel->showClass(classId_);
    rosterPanel->showClass(classId_, classes_);
    readView();
}

void TeacherWindow::readView()
{
    if (!link_ || classId_ == 0)
        return;
    // One read at a time; sets stored meanwhile are read by one more after it.
    if (reading_) {
        // Calls are folded together: if three sets are stored during one read, the flag is set
        // three times but one more read follows, and it sees them all.
        readAgain_ = true;
        return;
    }
    reading_ = true;
    // Copied for the work, which runs on the link's thread, and for the answer, which compares it
    // with the class on view by then.
    const int classId = classId_;
    link_->ask<std::pair<std::optional<QList<PupilOverview>>, QString>>(
        this,
        [classId](PgConnection &conn) {
            QString error;
            std::optional<QList<PupilOverview>> view = ReadClassView(conn, classId, &error);
            return std::pair{view, error};
        },
        [this, classId](std::pair<std::optional<QList<PupilOverview>>, QString> read) {
            // Cleared before anything else: otherwise the readView() at the end would only set
            // readAgain_ and no read would ever start again.
            reading_ = false;
            if (classId == classId_) {
                if (read.first) {
                    showRows(*read.first);
                    statusBar()->showMessage(QStringLiteral("%1 に読みました（PC で記録が増えるたびに 読み直します）。")
                                                 .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
                } else {
                    statusBar()->showMessage(QStringLiteral("クラスの様子を 読めませんでした: %1").arg(read.second));
                }
            }
            // An answer for a class left meanwhile is not shown, but it still leads to a read of
            // the class now chosen.
            if (readAgain_ || classId != classId_) {
                readAgain_ = false;
                readView();
            }
        });
}

void TeacherWindow::showRows(const QList<PupilOverview> &pupils)
{
    // The choice is remembered by pupil, not by row, since the new list may have another order or
    // length. It must be taken before rows_ is replaced; value() also accepts the row -1 of a
    // table with no choice.
    const int chosen = rows_.value(tblPupils->currentRow()).pupil;
    rows_ = pupils;
    tblPupils->setRowCount(int(pupils.size()));
    QFont stuckFont = tblPupils->font();
    stuckFont.setBold(true);
    QFont markFont = stuckFont;
    // From a 10 pt default the rows have 12.5 pt (set in the constructor) and the mark 18.75 pt.
    markFont.setPointSizeF(stuckFont.pointSizeF() * 1.5);
    for (int r = 0; r < pupils.size(); ++r) {
        const PupilOverview &p = pupils[r];
        const QStringList cells = PupilCells(p);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, p.pupil);
            item->setToolTip(cells[c]);  // a long kind's title is cut short in its cell
            if (c != int(PupilColumn::Name) && c != int(PupilColumn::CurrentKind))
                item->setTextAlignment(Qt::AlignCenter);
            if (p.stuck) {
                item->setBackground(StuckBack);
                item->setForeground(StuckFore);
                item->setFont(c == int(PupilColumn::Stuck) ? markFont : stuckFont);
            }
            tblPupils->setItem(r, c, item);
        }
        if (p.pupil == chosen)
            tblPupils->selectRow(r);
    }
    ++viewsShown_;
}

void TeacherWindow::setBanner(const QString &text)
{
    lblBanner->setText(text);
    lblBanner->setVisible(!text.isEmpty());
}

void TeacherWindow::openChild(int row)
{
    if (row < 0 || row >= rows_.size() || !link_)
        return;
    // A copy, because a read that ends while the child's is still running replaces rows_.
    const PupilOverview p = rows_[row];
    childWindow->showReading(p.pupil, p.name);
    childWindow->show();
    childWindow->raise();
    // Taken here, on the window's thread, since the panel is a widget and the work below runs on
    // the link's thread.
    const int passMark = settingsPanel->passMark();
    link_->ask<std::pair<std::optional<ChildView>, QString>>(
        this,
        [pupil = p.pupil](PgConnection &conn) {
            QString error;
            std::optional<ChildView> child = ReadChildView(conn, pupil, 500, &error);
            return std::pair{child, error};
        },
        [this, p, passMark](std::pair<std::optional<ChildView>, QString> read) {
            if (childWindow->pupil() != p.pupil)
                return;  // another child was opened meanwhile
            if (read.first)
                childWindow->showChild(p.pupil, p.name, *read.first, passMark);
            else
                childWindow->showRefusal(QStringLiteral("%1 さんの記録を 読めませんでした: %2").arg(p.name, read.second));
        });
}

void TeacherWindow::cmdCsv_Click()
{
    if (classId_ == 0 || !link_)
        return;
    QString name = cboClass->currentText() + QStringLiteral("の記録.csv");
    // A slash in a class's name would be taken as a folder: "1/2くみ" gives "1_2くみの記録.csv".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = AskSaveName(this, QStringLiteral("クラスの記録を CSV で保存"), QDir::home().filePath(name),
                                     QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // Stays off until the answer comes, so a second export cannot be queued behind the first. The
    // answer turns it on again whether or not the file was written.
    cmdCsv->setEnabled(false);
    statusBar()->showMessage(QStringLiteral("CSV を書いています…"));
    const int classId = classId_;
    // The closing false marks this as no plain read: ask() then does not run the work a second
    // time when the connection breaks, so one click makes one attempt at the file and gives one
    // message.
    link_->ask<std::pair<bool, QString>>(
        this,
        [classId, path](PgConnection &conn) {
            QString error;
            const bool written = ExportClassSetsCsv(conn, classId, path, &RecordTitle, &error);
            return std::pair{written, error};
        },
        [this, path](std::pair<bool, QString> written) {
            cmdCsv->setEnabled(true);
            statusBar()->clearMessage();
            ShowMessage(this, written.first ? QStringLiteral("クラスの記録を 保存しました。\n%1").arg(path)
                                            : QStringLiteral("CSV（%1）を 保存できませんでした。%2").arg(path, written.second),
                        TeacherTitle);
        },
        false);
}
