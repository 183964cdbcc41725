/*
 * Shows a class's settings in boxes and writes them back through the TeacherLink. showClass
 * disables the panel and asks for the settings; showSettings fills the boxes and enables it again.
 * cmdApply_Click collects the boxes into a ClassSettings, has it checked by ClassSettingsRefusal
 * and sends it off. shown_ holds the settings last read or successfully written, so passMark()
 * does not follow what is merely typed.
 */
#include "teacher/SettingsPanel.h"

#include "core/Records.h"
#include "core/Settings.h"
#include "core/Waits.h"
#include "school/ClassSettingsEdit.h"
#include "teacher/PupilRows.h"
#include "teacher/TeacherLink.h"
#include "teacher/TeacherTexts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// A box's text as a whole number (full-width digits too); none for anything else.
std::optional<int> WholeNumberOf(const QString &text)
{
    // Form KC turns full-width digits into plain ones, so "２０" becomes "20" before the pattern
    // sees it.
    const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    // One to five digits and nothing else: an empty box, "-5" and "1.5" all fail. The largest
    // value is 99999, so toInt cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

// The name becomes the box's object name; the parent owns the box.
QLineEdit *NumberBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(120);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// The hint comes from the setting's own range, so it follows when the range changes. A lowest of 5
// and a highest of 60 with " 分" give "5〜60 分".
QString RangeHint(Setting setting, const QString &unit)
{
    const SettingRange &r = RangeOf(setting);
    return QStringLiteral("%1〜%2%3").arg(r.lowest).arg(r.highest).arg(unit);
}

}  // namespace

SettingsPanel::SettingsPanel(TeacherLink &link, QWidget *parent) : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("SettingsPanel"));
    auto *layout = new QHBoxLayout(this);
    auto *values = new QGroupBox(QStringLiteral("クラスの設定（どの PC でも 次の回から使われます）"), this);
    auto *form = new QFormLayout(values);
    txtLimit = NumberBox("txtLimit", values);
    txtPassMark = NumberBox("txtPassMark", values);
    txtAlarm = NumberBox("txtAlarm", values);
    // Adds one line to the form: the box, its hint and a stretch that keeps the two together on
    // the left. The label also serves as the box's accessible name.
    const auto row = [&](const QString &label, QLineEdit *box, const QString &hint) {
        auto *line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(new QLabel(hint, values));
        line->addStretch(1);
        form->addRow(label, line);
        box->setAccessibleName(label);
    };
    row(QStringLiteral("しけんの時間（分）"), txtLimit, RangeHint(Setting::LimitTime, QStringLiteral(" 分")));
    row(QStringLiteral("合格点"), txtPassMark,
        RangeHint(Setting::PassMark, QStringLiteral(" 点（%1 点きざみ）").arg(RangeOf(Setting::PassMark).step)));
    row(QStringLiteral("休けいを知らせるまでの時間（分）"), txtAlarm, RangeHint(Setting::AlarmTime, QStringLiteral(" 分")));
    auto *answers = new QVBoxLayout;
    const QString texts[3] = {QStringLiteral("いつでもできる"), QStringLiteral("練習のときだけできる"),
                              QStringLiteral("できない")};
    // Button i stands for answerTiming i + 1. The three share one parent, and radio buttons with
    // the same parent exclude each other, so no button group is needed.
    for (int i = 0; i < 3; ++i) {
        optAns[std::size_t(i)] = new QRadioButton(texts[i], values);
        optAns[std::size_t(i)]->setObjectName(QStringLiteral("optAns(%1)").arg(i));
        answers->addWidget(optAns[std::size_t(i)]);
    }
    form->addRow(QStringLiteral("とちゅうの答え合わせ"), answers);
    cmdApply = new QPushButton(QStringLiteral("サーバーに書き込む"), values);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    form->addRow(QString(), cmdApply);
    layout->addWidget(values, 1);

    auto *order = new QGroupBox(QStringLiteral("練習の画面の 種類の順番"), this);
    auto *orderLayout = new QVBoxLayout(order);
    lstOrder = new QListWidget(order);
    lstOrder->setObjectName(QStringLiteral("lstOrder"));
    lstOrder->setAccessibleName(QStringLiteral("種類の順番"));
    // Dragging moves entries within the list, and each keeps the kind number stored in it, just as
    // with the two buttons.
    lstOrder->setDragDropMode(QAbstractItemView::InternalMove);
    orderLayout->addWidget(lstOrder, 1);
    auto *moves = new QHBoxLayout;
    cmdUp = new QPushButton(QStringLiteral("上へ"), order);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdDown = new QPushButton(QStringLiteral("下へ"), order);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    moves->addWidget(cmdUp);
    moves->addWidget(cmdDown);
    orderLayout->addLayout(moves);
    layout->addWidget(order, 1);

    connect(cmdApply, &QPushButton::clicked, this, &SettingsPanel::cmdApply_Click);
    connect(cmdUp, &QPushButton::clicked, this, [this] { moveKind(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveKind(1); });
    // Disabled until showSettings has something to show, so empty boxes cannot be written to a
    // class.
    setEnabled(false);
}

// The panel stays disabled from here until the reply for this class arrives. If the read brings no
// settings it remains so, and the previous class's values cannot be written to this one.
void SettingsPanel::showClass(int classId)
{
    classId_ = classId;
    setEnabled(false);
    link_.ask<std::pair<std::optional<ClassSettings>, QString>>(
        this,
        [classId](PgConnection &conn) {
            QString error;
            std::optional<ClassSettings> settings = ReadClassSettings(conn, classId, &error);
            return std::pair{settings, error};
        },
        [this, classId](std::pair<std::optional<ClassSettings>, QString> read) {
            if (classId != classId_)
                return;  // another class was chosen meanwhile
            if (read.first) {
                showSettings(*read.first);
            }
        });
}

// Fills every box from s and enables the panel. It needs no connection, so settings from elsewhere
// can be shown the same way.
void SettingsPanel::showSettings(const ClassSettings &s)
{
    shown_ = s;
    txtLimit->setText(QString::number(s.limitTime));
    txtPassMark->setText(QString::number(s.passMark));
    txtAlarm->setText(QString::number(s.alarmTime));
    for (std::size_t i = 0; i < optAns.size(); ++i)
        optAns[i]->setChecked(int(i) + 1 == s.answerTiming);
    lstOrder->clear();
    for (int i = 0; i < KindCount; ++i) {
        // A place without a kind (0) gets the kind of its own number: at i = 4 that is kind 5. An
        // order that was never set thus shows as 1, 2, 3 and so on.
        const int kind = s.kindOrder[std::size_t(i)] > 0 ? s.kindOrder[std::size_t(i)] : i + 1;
        auto *item = new QListWidgetItem(KindText(kind), lstOrder);
        // cmdApply_Click reads the order back from this number, so the entry's text can change
        // freely.
        item->setData(Qt::UserRole, kind);
    }
    setEnabled(true);
}

// Moves the selected kind by step, -1 for up and 1 for down. Nothing happens without a selection
// or past either end.
void SettingsPanel::moveKind(int step)
{
    const int row = lstOrder->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= lstOrder->count())
        return;
    // takeItem hands the item over without deleting it. Taking it out shifts the later rows up by
    // one, yet `to` stays right in both directions: moving row 2 down, old row 3 becomes row 2 and
    // the item goes in after it at 3.
    QListWidgetItem *item = lstOrder->takeItem(row);
    lstOrder->insertItem(to, item);
    // The selection follows the item, so pressing the button again moves the same kind further.
    lstOrder->setCurrentRow(to);
}

void SettingsPanel::cmdApply_Click()
{
    // The order here must match the first three values of the ClassSettings below, as values[i] is
    // filled by position.
    const struct {
        QLineEdit *box;
        const char16_t *what;
    } boxes[] = {{txtLimit, u"しけんの時間"}, {txtPassMark, u"合格点"}, {txtAlarm, u"休けいを知らせるまでの時間"}};
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = WholeNumberOf(boxes[i].box->text());
        // The first box without a whole number ends the attempt, and the message names that box.
        // Nothing has been sent by then.
        if (!value) {
            ShowMessage(window(), QStringLiteral("%1には 数字を入れてください。").arg(QString::fromUtf16(boxes[i].what)),
                        TeacherTitle);
            return;
        }
        values[i] = *value;
    }
    // The 2 is the answer timing used if no radio button is checked; the kind order starts out as
    // zeros and is filled from the list.
    ClassSettings s{values[0], values[1], values[2], 2, {}};
    for (std::size_t i = 0; i < optAns.size(); ++i)
        if (optAns[i]->isChecked())
            s.answerTiming = int(i) + 1;
    // Bounded by both the list and KindCount, so kindOrder is never written past its end. The
    // place in the list becomes the place in the order.
    for (int i = 0; i < lstOrder->count() && i < KindCount; ++i)
        s.kindOrder[std::size_t(i)] = lstOrder->item(i)->data(Qt::UserRole).toInt();
    // An empty text means that the settings are accepted; otherwise it is the reason to show, and
    // nothing is written.
    const QString refusal = ClassSettingsRefusal(s);
    if (!refusal.isEmpty()) {
        ShowMessage(window(), refusal + QStringLiteral("\nサーバーには 書き込んでいません。"), TeacherTitle);
        return;
    }
    // Copied at the click, so the write goes to the class on view then, even if another is chosen
    // before it runs.
    const int classId = classId_;
    // Prevents a second write while this one is on its way; the reply enables the button again
    // whether or not the write took.
    cmdApply->setEnabled(false);
    link_.ask<TeacherEdit>(
        this, [classId, s](PgConnection &conn) { return WriteClassSettings(conn, classId, s); },
        [this, s](TeacherEdit edit) {
            cmdApply->setEnabled(true);
            if (edit.ok)
                shown_ = s;
            ShowMessage(window(), edit.ok ? QStringLiteral("クラスの設定を サーバーに書き込みました。どの PC でも 次の回から使われます。")
                                          : QStringLiteral("クラスの設定は 変わっていません。%1").arg(edit.error),
                        TeacherTitle);
        },
        false);
}
