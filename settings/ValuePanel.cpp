// The default-value panel of the settings screen: time limit, pass mark,
// warning time, answer checking and the screens' size, written to the settings file.
#include "settings/frmSettei.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Waits.h"
#include "core/WindowScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

// Only the place varies: width and height are fixed, so the + and - buttons can stand at the same
// distance from both boxes.
QLineEdit *NumberBox(QWidget *parent, const char *name, int left, int top)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    SetMark(box, "1");
    box->setFont(QFont(DesignFace, 11));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(box, left, top, 900, 420);
    return box;
}

QLabel *Heading(QWidget *parent, const char *name, const QString &text, int top)
{
    QLabel *label = MakeLabel(parent, QLatin1String(name), text, 3120, top, 11);
    SetTransparent(label, Qt::black);
    return label;
}

// A box's text as a whole number: digits only (full-width ones count), spaces
// around them allowed. The text, made plain, is what the settings file gets.
bool WholeNumber(const QString &text, int *value, QString *plain)
{
    // Normalizing first turns full-width "３０" into "30", which the pattern then accepts; a sign, a
    // decimal point or an empty box fails. Five digits at most keep toInt() from overflowing. On
    // failure value and plain are left as they were, and leading zeros survive in plain: "030"
    // gives 30 but stays "030".
    const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(t).hasMatch())
        return false;
    *value = t.toInt();
    *plain = t;
    return true;
}

// The ways of checking answers in the order the panel offers them.
constexpr std::array<AnswerChecking, 3> AnswerChoices{AnswerChecking::Always, AnswerChecking::InPracticeOnly,
                                                      AnswerChecking::Never};

}  // namespace

// Creates the controls and connects them, but shows no values: LoadValuePanel fills them
// afterwards. The ranges come from RangeOf, so the list of marks and the limits of the + and -
// buttons follow the settings table and not numbers written here.
void frmSettei::BuildValuePanel()
{
    // This heading keeps its designed place and size: it carries no layout mark.
    lblLimitTime = new QLabel(QStringLiteral("制限時間（分）"), this);
    lblLimitTime->setObjectName(QStringLiteral("lblLimitTime"));
    lblLimitTime->setFont(QFont(DesignFace, 11));
    PlaceTwips(lblLimitTime, 3120, 1500, 3000, 300);
    txtLimit = NumberBox(this, "txtLimit", 7200, 1440);
    lblLimitTime->setBuddy(txtLimit);
    cmdLimitUp = MakeButton(this, QStringLiteral("cmdLimitUp"), QStringLiteral("+"), 8160, 1440, 480, 420, 11);
    cmdLimitDown = MakeButton(this, QStringLiteral("cmdLimitDown"), QStringLiteral("-"), 8700, 1440, 480, 420, 11);

    lblPassMark = Heading(this, "lblPassMark", QStringLiteral("合格点"), 2220);
    cboPassMark = new QComboBox(this);
    cboPassMark->setObjectName(QStringLiteral("cboPassMark"));
    SetMark(cboPassMark, "1");
    // Editable, so a mark between two entries can be typed; the text is checked only when the
    // values are applied.
    cboPassMark->setEditable(true);
    cboPassMark->setFont(QFont(DesignFace, 11));
    // Entry n holds lowest + n * step, and LoadValuePanel turns a mark back into an index by that
    // rule. Entries added in another order or at another spacing would make it choose the wrong
    // one.
    const SettingRange &marks = RangeOf(Setting::PassMark);
    for (int mark = marks.lowest; mark <= marks.highest; mark += marks.step)
        cboPassMark->addItem(QString::number(mark));
    PlaceTwips(cboPassMark, 7200, 2160, 1440, 420);
    lblPassMark->setBuddy(cboPassMark);
    // On this platform a combo box reads out its value as its name: its text
    // field carries the heading too.
    cboPassMark->setAccessibleName(lblPassMark->text());
    cboPassMark->lineEdit()->setAccessibleName(lblPassMark->text());

    lblWarningTime = Heading(this, "lblWarningTime", QStringLiteral("連続使用警告ﾒｯｾｰｼﾞ表示時間(分）"), 2940);
    txtAlarm = NumberBox(this, "txtAlarm", 7200, 2880);
    lblWarningTime->setBuddy(txtAlarm);
    cmdAlarmUp = MakeButton(this, QStringLiteral("cmdAlarmUp"), QStringLiteral("+"), 8160, 2880, 480, 420, 11);
    cmdAlarmDown = MakeButton(this, QStringLiteral("cmdAlarmDown"), QStringLiteral("-"), 8700, 2880, 480, 420, 11);

    frmAnswer = new QGroupBox(QStringLiteral("回答中の答えあわせ"), this);
    frmAnswer->setObjectName(QStringLiteral("frmAnswer"));
    SetMark(frmAnswer, "1");
    PlaceTwips(frmAnswer, 3120, 3660, 6060, 1860);
    // The captions must stay in the order of AnswerChoices, since the button's index is used to
    // look up the value there.
    const QString answers[3] = {QStringLiteral("可能"), QStringLiteral("練習モードのみ可能"), QStringLiteral("不可")};
    for (int i = 0; i < 3; ++i) {
        optAns[i] = new QRadioButton(answers[i], frmAnswer);
        optAns[i]->setObjectName(QStringLiteral("optAns(%1)").arg(i));
        SetMark(optAns[i], "1");
        // Measured from the group box, not the screen: the tops are 420, 870 and 1320, and the
        // last button ends at 1680 inside a height of 1860.
        PlaceTwips(optAns[i], 360, 420 + i * 450, 3000, 360);
        // clicked comes from the user only, so the setChecked in LoadValuePanel does not run the
        // handler.
        On(optAns[i], &QRadioButton::clicked, [this, i] { optAns_Click(i); });
    }

    // The screens' size is set as the program starts (core/WindowScale).
    frmScale = new QGroupBox(QStringLiteral("画面の大きさ（次に起動したときから）"), this);
    frmScale->setObjectName(QStringLiteral("frmScale"));
    frmScale->setAccessibleName(QStringLiteral("画面の大きさ"));
    SetMark(frmScale, "1");
    PlaceTwips(frmScale, 3120, 5580, 4560, 1020);
    // Each button ends 60 before the next begins, for example 240 + 1380 = 1620 against 1680, so a
    // longer caption needs the later places moved as well.
    const int lefts[4] = {240, 1680, 2640, 3780}, widths[4] = {1380, 900, 1080, 720};
    for (int i = 0; i < 4; ++i) {
        // The index is also the value stored for the scale. Button 0 has its own caption, and
        // FixedScales supplies the number for buttons 1 to 3.
        const QString text = i == 0 ? QStringLiteral("ぴったり") : QString::number(FixedScales[i]) + QStringLiteral("倍");
        optScale[i] = new QRadioButton(text, frmScale);
        optScale[i]->setObjectName(QStringLiteral("optScale(%1)").arg(i));
        optScale[i]->setAccessibleName(QStringLiteral("画面の大きさ ") + optScale[i]->text());
        SetMark(optScale[i], "1");
        PlaceTwips(optScale[i], lefts[i], 420, widths[i], 360);
    }

    chkReadAloud = new QCheckBox(QStringLiteral("もんだいをよみあげる"), this);
    chkReadAloud->setObjectName(QStringLiteral("chkReadAloud"));
    SetMark(chkReadAloud, "1");
    chkReadAloud->setFont(QFont(DesignFace, 11));
    chkReadAloud->setAccessibleName(chkReadAloud->text());
    PlaceTwips(chkReadAloud, 3120, 6720, 4500, 360);

    cmdApplyValue = MakeButton(this, QStringLiteral("cmdApplyValue"), QStringLiteral("適用"), 7800, 6240, 1200, 540,
                               11, false);

    // The lambdas capture these by value, so each keeps its own copy of the range after this
    // method returns. One handler serves all four buttons, and the sign of the step gives the
    // direction.
    const SettingRange &limit = RangeOf(Setting::LimitTime), &alarm = RangeOf(Setting::AlarmTime);
    On(cmdLimitUp, &QPushButton::clicked, [this, limit] { MinuteButton_Click(txtLimit, +limit.step, limit.lowest, limit.highest); });
    On(cmdLimitDown, &QPushButton::clicked, [this, limit] { MinuteButton_Click(txtLimit, -limit.step, limit.lowest, limit.highest); });
    On(cmdAlarmUp, &QPushButton::clicked, [this, alarm] { MinuteButton_Click(txtAlarm, +alarm.step, alarm.lowest, alarm.highest); });
    On(cmdAlarmDown, &QPushButton::clicked, [this, alarm] { MinuteButton_Click(txtAlarm, -alarm.step, alarm.lowest, alarm.highest); });
    On(cmdApplyValue, &QPushButton::clicked, &frmSettei::cmdApplyValue_Click);
    // By its state, so the keyboard and a screen reader change it too.
    On(chkReadAloud, &QCheckBox::toggled, [this] { chkReadAloud_Toggled(chkReadAloud->isChecked()); });
}

void frmSettei::LoadValuePanel()
{
    const AppState &app = App();
    // A value found in none of the choices leaves all three buttons unchecked.
    for (std::size_t i = 0; i < AnswerChoices.size(); ++i)
        if (AnswerChoices[i] == app.AnswerTiming)
            optAns[i]->setChecked(true);
    txtLimit->setText(QString::number(app.LimitTime));
    const SettingRange &marks = RangeOf(Setting::PassMark);
    // The inverse of the list built in BuildValuePanel. With a lowest mark of 50 and a step of 10,
    // say, 80 gives entry 3; 75 gives 2.5 and goes to entry 2, while 85 gives 3.5 and goes to
    // entry 4. An index outside the list falls through to the plain text below.
    const int entry = int(std::nearbyint((app.PassMark - marks.lowest) / double(marks.step)));  // halves to even
    if (entry >= 0 && entry < cboPassMark->count())
        cboPassMark->setCurrentIndex(entry);
    else
        cboPassMark->setEditText(QString::number(app.PassMark));  // a hand-edited file: show what it holds
    txtAlarm->setText(QString::number(app.AlarmTime));
    // The scale is used as an index into the buttons, so it is tested first; a value out of range
    // shows as button 0.
    optScale[RangeOf(Setting::Scale).Holds(app.Scale) ? app.Scale : 0]->setChecked(true);
    const QSignalBlocker quiet(chkReadAloud);  // showing the value writes nothing
    chkReadAloud->setChecked(app.ReadAloud);
}

void frmSettei::chkReadAloud_Toggled(bool on)
{
    // Its own key, written at once: the other values keep waiting for "適用".
    if (WriteSetting(QString::fromLatin1(RangeOf(Setting::ReadAloud).key), ReadAloudText(on))) {
        App().ReadAloud = on;
        return;
    }
    // Without the blocker, putting the box back would emit toggled and run this handler again,
    // with another write and, if that failed too, another turn back without end.
    const QSignalBlocker quiet(chkReadAloud);
    chkReadAloud->setChecked(!on);
    ShowMessage(this, QStringLiteral("設定ファイル（MOREPO.DAT）に書き込めませんでした。"
                                     "「もんだいをよみあげる」は変更されていません。"));
}

// Returns the index of the checked button, which is the number the settings file stores, or the
// setting's fallback when none is checked.
int frmSettei::ScaleChoice() const
{
    for (int i = 0; i < int(optScale.size()); ++i)
        if (optScale[i]->isChecked())
            return i;
    return RangeOf(Setting::Scale).fallback;
}

// Changes the box only; nothing is stored until the values are applied. Text that is not a whole
// number is left alone without a message. The test looks only at the limit ahead, so a typed
// number beyond the range can still be stepped back: with a high of 60, 70 goes down but not up.
void frmSettei::MinuteButton_Click(QLineEdit *box, int step, int low, int high)
{
    int value = 0;
    QString plain;
    if (!WholeNumber(box->text(), &value, &plain))
        return;
    if ((step > 0 && value < high) || (step < 0 && value > low))
        box->setText(QString::number(value + step));
}

void frmSettei::optAns_Click(int index)
{
    // This reaches memory at once, while the file gets it only when cmdApplyValue_Click writes
    // app.AnswerTiming with the other values.
    App().AnswerTiming = AnswerChoices[std::size_t(index)];
}

// Checks the three boxes in turn and stops at the first bad one, before anything is written. Then
// the file is written in one call, and memory follows only if that succeeded.
void frmSettei::cmdApplyValue_Click()
{
    int limit = 0, mark = 0, alarm = 0;
    QString limitText, markText, alarmText;
    // The order of the two tests matters: limit is still 0 until WholeNumber has accepted the
    // text.
    if (!WholeNumber(txtLimit->text(), &limit, &limitText) || !RangeOf(Setting::LimitTime).Holds(limit)) {
        ShowMessage(this, QStringLiteral("制限時間の値が正しくありません。"));
        return;
    }
    if (!WholeNumber(cboPassMark->currentText(), &mark, &markText) || !RangeOf(Setting::PassMark).Holds(mark)) {
        ShowMessage(this, QStringLiteral("合格点の値が正しくありません。"));
        return;
    }
    if (!WholeNumber(txtAlarm->text(), &alarm, &alarmText) || !RangeOf(Setting::AlarmTime).Holds(alarm)) {
        ShowMessage(this, QStringLiteral("連続使用時警告メッセージ表示時間の値が正しくありません。"));
        return;
    }
    AppState &app = App();
    // Written first and kept only once the file has them, so what the program
    // uses is what the next start reads.
    auto key = [](Setting setting) { return QString::fromLatin1(RangeOf(setting).key); };
    QList<QPair<QString, QString>> values{{key(Setting::LimitTime), limitText},
                                          {key(Setting::PassMark), markText},
                                          {key(Setting::AlarmTime), alarmText},
                                          {key(Setting::AnswerTiming), AnswerTimingText(app.AnswerTiming)}};
    // The size only when the guardian changed it: a file without the key keeps its bytes.
    const int scale = ScaleChoice();
    if (scale != app.Scale)
        values.append({key(Setting::Scale), QString::number(scale)});
    if (!WriteSettings(values)) {
        ShowMessage(this, QStringLiteral("設定ファイル（MOREPO.DAT）を読み書きできませんでした。"
                                         "既定値は変更されていません。"));
        return;
    }
    // The narrowing relies on the Holds tests above: five digits can reach 99999, more than a
    // qint16 takes.
    app.AlarmTime = qint16(alarm);
    app.LimitTime = qint16(limit);
    app.PassMark = qint16(mark);
    // Taken before app.Scale is overwritten; afterwards the two would be equal and the message
    // about the next start would never appear.
    const bool resized = scale != app.Scale;
    app.Scale = qint16(scale);
    ShowMessage(this, resized ? QStringLiteral("既定値の変更を行いました。画面の大きさは、次に起動したときから変わります。")
                              : QStringLiteral("既定値の変更を行いました。"));
}
