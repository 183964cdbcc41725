/*
 * Builds the teacher's window and one child's window with fixed rows, so that both can be drawn
 * without a server. Both entry points start from the same helper, which gives the window a link
 * that answers every connection with Unreachable, and then push their own data in through the
 * window's display methods. The windows are made with new and returned already shown; nothing here
 * deletes them.
 */
#include "tools/preview/TeacherPreview.h"

#include "teacher/ChildWindow.h"
#include "teacher/SettingsPanel.h"
#include "teacher/TeacherWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

TeacherWindow *EmptyWindow()
{
    // No class is given, so the window asks the server nothing; the rows are the preview's.
    auto link = std::make_unique<TeacherLink>([] { return SchoolConnection{{}, ConnectFailure::Unreachable, {}}; });
    auto *window = new TeacherWindow(std::move(link), QStringLiteral("teacher_sato"), {});
    window->cboClass->addItem(QStringLiteral("1年1組"));
    window->cboClass->addItem(QStringLiteral("1年2組"));
    window->cboClass->setEnabled(true);
    window->cmdCsv->setEnabled(true);
    window->statusBar()->showMessage(QStringLiteral("10:42:07 に読みました（PC で記録が増えるたびに 読み直します）。"));
    return window;
}

}  // namespace

QWidget *PreviewTeacherWindow(bool lost, int tab)
{
    TeacherWindow *window = EmptyWindow();
    // The rows cover different cases to draw: a child without a reading, one with nothing done
    // (mode Unknown, score -1), one marked stuck, and two who have finished laps.
    const struct {
        const char16_t *name, *reading;
        int today, kind;
        StudyMode mode;
        int score, position, laps;
        bool stuck;
    } rows[] = {
        {u"青木 葵", u"あおき あおい", 3, 7, StudyMode::Test, 80, 7, 0, false},
        {u"石田 陽翔", u"いしだ はると", 5, 12, StudyMode::Test, 40, 11, 0, true},
        {u"上田 さくら", u"", 2, 4, StudyMode::Practice, 100, 5, 1, false},
        {u"岡田 湊", u"おかだ みなと", 0, 0, StudyMode::Unknown, -1, 0, 0, false},
        {u"木村 結衣", u"きむら ゆい", 4, 25, StudyMode::Test, 90, 0, 2, false},
        {u"小林 蓮", u"こばやし れん", 1, 9, StudyMode::Practice, 60, 8, 0, false},
        {u"佐藤 つむぎ", u"さとう つむぎ", 6, 15, StudyMode::Test, 70, 15, 0, false},
    };
    QList<PupilOverview> pupils;
    // Ids count from 1 in row order, so the second row gets id 2, the same id and name that
    // PreviewChildWindow passes to showChild.
    int id = 1;
    for (const auto &r : rows)
        pupils.append(PupilOverview{id++, QString::fromUtf16(r.name), QString::fromUtf16(r.reading), r.today, r.kind,
                                    r.mode, r.score, r.position, r.laps, r.stuck});
    window->showRows(pupils);
    if (lost)
        window->setBanner(QStringLiteral("学校のサーバーにつながりません。 いまの表示は 最新ではありません。つながりしだい 自動で直ります。"));
    window->settingsPanel->showSettings(ClassSettings{20, 70, 45, 2, {}});
    window->tabs->setCurrentIndex(tab);
    window->show();
    return window;
}

QWidget *PreviewChildWindow()
{
    // The owner is built only to reach its childWindow and is not shown itself; the caller gets no
    // pointer to it.
    TeacherWindow *owner = EmptyWindow();
    ChildView child;
    const QDateTime start(QDate(2026, 4, 8), QTime(9, 0));
    for (int i = 0; i < 40; ++i) {
        HistoryRecord h;
        h.Mode = i % 3 == 2 ? StudyMode::Practice : StudyMode::Test;
        // The kind goes up every three sets and stops at 12: i = 33 gives 12, and i = 39 would
        // give 14 without the cap.
        h.Kind = qint16(qMax(1, qMin(12, 1 + i / 3)));
        // Sets lie 36 hours apart, so the last (i = 39) falls 58.5 days after the start, before
        // `last` below.
        h.Stamp = start.addSecs(qint64(i) * 86400 * 3 / 2).toString(QStringLiteral("yyyyMMdd HHmmss "));
        h.ProblemCount = 10;
        h.Answered = 10;
        h.Correct = qint16(qBound(0, 3 + i / 8 + (i * 5) % 4, 10));
        h.Seconds = qint16(90 + (i * 37) % 300);
        h.Passed = h.Mode == StudyMode::Test && h.Correct >= 6;
        child.sets.append(h);
    }
    const QDateTime last = start.addDays(60);
    const struct {
        int kind;
        const char16_t *question, *given, *right;
    } wrong[] = {{12, u"8 + 5 = □", u"12", u"13"}, {12, u"9 + 4 = □", u"", u"13"},
                 {11, u"りんごが 7こ あります。3こ たべると のこりは なんこですか？", u"5", u"4"},
                 {10, u"10は 6と □", u"3", u"4"}, {9, u"□ − 2 = 5", u"3", u"7"}};
    int n = 0;
    // Braced values are evaluated left to right, so n++ in the first field runs before n is read
    // for the fourth: the first problem gets the time `last` and number 1, the second one hour
    // earlier and number 2. Reordering the fields would change the numbers.
    for (const auto &w : wrong)
        child.wrong.append(WrongProblem{last.addSecs(-3600 * n++), w.kind, StudyMode::Test, n, QString::fromUtf16(w.question),
                                        QString::fromUtf16(w.given), QString::fromUtf16(w.right)});
    owner->childWindow->showChild(2, QStringLiteral("石田 陽翔"), child, 60);
    owner->childWindow->show();
    return owner->childWindow;
}
