#pragma once
// The base of every screen: the program's caption, F1 help at the screen's
// topic, closing from outside running the screen's own back action, and the
// life cycle that keeps a screen alive while any of its handlers still runs,
// and a guard that lets no double click act on two screens.
#include <QWidget>

#include <functional>

// Thrown by a wait whose screen was closed while it waited; the screen's
// handler ends there and RunHandler swallows it. It never leaves a screen.
struct ScreenClosed {};

class Form : public QWidget {
    Q_OBJECT
public:
    // A screen without a close box may also have no minimise box (no control box at all).
    explicit Form(bool closeBox = true, bool minimiseBox = true);
    int HelpContextID = 0;  // 0: the contents
    bool IsUnloading() const { return unloading_; }
    // Unloads the screen as the program does (no back action): it is hidden at
    // once, its open message is closed, and it is destroyed once the outermost
    // of its running handlers has returned.
    void Unload();
    void ShowHelp();

    // Runs one handler of this screen. A wait inside it that finds the screen
    // closed ends it (ScreenClosed); a closed screen runs no handler at all.
    void RunHandler(const std::function<void()> &handler);

    // Connects a control's signal to a handler of this screen, run by RunHandler.
    template <typename Sender, typename Signal, typename Screen>
    QMetaObject::Connection On(Sender *sender, Signal signal, void (Screen::*handler)())
    {
        auto *screen = static_cast<Screen *>(this);
        return connect(sender, signal, this, [this, screen, handler] { RunHandler([=] { (screen->*handler)(); }); });
    }
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection On(Sender *sender, Signal signal, Handler handler)
    {
        return connect(sender, signal, this, [this, handler] { RunHandler(handler); });
    }

    // Whether the screen was shown (by the program) at or after the monotonic
    // time `ms`: a press then on it may be the second half of a double click
    // that began on the screen before (the click guard in Form.cpp).
    bool ShownSince(qint64 ms) const;

    // The screen whose handler runs innermost, or null outside every handler.
    static Form *Running();
    // Called after every wait: ends the running handler when its screen was
    // closed meanwhile.
    static void CheckStillOpen();

signals:
    // The screen is being unloaded: its timers stop (core/FormTimer) before
    // its messages close and it hides.
    void Unloading();

protected:
    // What the screen's back button does; closing the window from outside runs it.
    virtual void BackAction() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CloseOpenMessages();

    bool unloading_ = false;
    int running_ = 0;  // handlers of this screen on the stack
    qint64 shownAtMs_ = -1;  // monotonic time of the last show, -1 before the first
};

// Closes every screen of the program at once, without back actions (the end
// of the program).
void UnloadAllScreens();
