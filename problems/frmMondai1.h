#pragma once
// The problem screen: runs a set of ten problems of one kind (start, clock,
// time limit, next with the storing of answers), its answer pad, the object
// pictures, and the review of the problems answered wrongly.
#include "core/ControlArray.h"
#include "core/Form.h"

#include <array>

class FormTimer;
struct Problem;
class ReadAloud;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMondai1 : public Form {
    Q_OBJECT
public:
    frmMondai1();

    // The driver's controls.
    QPushButton *cmdNextMondai;
    QPushButton *cmdAwase;
    QPushButton *cmdCancel;
    QPushButton *cmdHelp;
    QLineEdit *TXTDebug;
    QPushButton *cmdDebug;
    FormTimer *Timer1;
    QLabel *lbl_maru;
    QLabel *lbl_msg;
    QLabel *lbl_start;
    QLabel *lbl_setsumei;
    QLabel *lblsubtittle;
    QLabel *lblmondai;
    QLabel *lblkotae;
    QLabel *lbl_Ans;
    QLabel *Label10;
    QLabel *Label6;
    QLabel *lblmondaisu;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *lbljissekimm;
    QLabel *Label5;
    QLabel *lbljissekiss;
    QLabel *Label7;
    QLabel *Label4;
    QLabel *lblmokuhyoutime;

    // The answer pad.
    QPushButton *cmdClear;
    std::array<QPushButton *, 10> cmdNum;
    QPushButton *cmdPlus;
    QPushButton *cmdMinus;
    QPushButton *cmdEqual;
    QPushButton *cmdApple;
    QPushButton *cmdMikan;
    QPushButton *cmdLeft;
    QPushButton *cmdRight;
    QLabel *Imgkotae;

    // The speaker: reads the problem on the screen aloud. Hidden with no
    // Japanese voice, and while there is no problem.
    QPushButton *cmdYomiage;
    ReadAloud *Reading;

    // The pictures and the controls loaded per problem.
    std::array<QLabel *, 13> Image1;  // the picture store of the thirteen objects
    ControlArray<QLabel> Image2;
    ControlArray<QLabel> Image3;
    ControlArray<QPushButton> cmd_SelNum;
    ControlArray<QLabel> lblnum;
    std::array<QLabel *, 2> lbl;  // the answer boxes of the gap kinds
    std::array<QLabel *, 7> lbl_detail;

    // State of the screen's own.
    qint16 CursorCell = 0;
    std::array<bool, 11> AnswerChecked{};  // 1..10

    // The driver.
    void Form_Activate();
    void cmdNextMondai_Click();
    void Timer1_Timer();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdDebug_Click();
    bool MakeProblem(int kind);
    void PrepareScreen();
    void ShowInstruction();
    void ClearProblem();
    // The child's answer to the problem on the screen, part 1 or 2.
    QString AnswerText(int part) const;

    // The answer check and the review.
    void cmdAwase_Click();
    void UpdateCheckButton();

    // The answer pad.
    void cmdNum_Click(int digit);
    void cmdPlus_Click();
    void cmdMinus_Click();
    void cmdEqual_Click();
    void cmdApple_Click();
    void cmdMikan_Click();
    void cmd_SelNum_Click(int index);
    void cmdRight_Click();
    void cmdLeft_Click();
    void cmdClear_Click();

    // The problem's pictures, number buttons, cells or boxes, and a story's sentence.
    void LayoutObjects();

    // Reading aloud: the speaker's click, a new problem on the screen (read at
    // once when the guardian asked for it), and the stop that every other
    // button and the screen's close give.
    void cmdYomiage_Click();
    void ProblemShown();
    void StopReading();

protected:
    void BackAction() override { cmdCancel_Click(); }
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildControls();
    void BuildPad();
    void BuildPictures();
    void BuildReadAloud();
    void Load();
    void RunGenerator(int kind);
    void LayoutProblem(int kind);
    // The words between and under the pictures of kinds 10 to 13.
    void LayoutWords(int kind);
    // The problem's pictures, as PicturesOf places them.
    void ShowPictures(const Problem &problem);
    // Loads elements from..to of the array in one row at top, the first at left.
    void LoadRow(ControlArray<QLabel> &array, int from, int to, int left, int step, int top);
    void ShowElapsed(int seconds);
    void EndSet();
    void OpenMarking();
    void LeaveToMenu();
    void GoToNextReviewProblem();
    void EndReview();
    void OpenMap();
    bool AnswerIsRight() const;
    void InputFollowUp(bool checkButton);
    void AddOperator(const QString &op, const QString &sound);
    void ChooseFruit(const QString &fruit);
    void ShowAnswerPictures(int count);
    void MoveCursor(int step);
    QLabel *CursorPlace() const;
    void PlaceRowControls(int count, QWidget *first);

    bool activated_ = false;
    bool reviewWaiting_ = false;  // the short wait after a right answer in the review
};

// The number at the start of a text, as the answer's digits give it; 0 when
// the text does not begin with a digit.
int LeadingNumber(const QString &text);
