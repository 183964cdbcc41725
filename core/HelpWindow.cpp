/*
 * Shows numbered help pages in a text browser, with a button back to the contents. openTopic finds
 * the page's file, falls back to the contents page and then to a short message, and finally brings
 * the window to the front. One window can serve many calls, each replacing the page shown.
 */
#include "core/HelpWindow.h"

#include "core/FileLocations.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this))
{
    // Closing the window also deletes it, so a pointer kept elsewhere must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("もれぽ１ ヘルプ"));
    auto *layout = new QVBoxLayout(this);
    auto *contents = new QPushButton(QStringLiteral("もくじ"), this);
    contents->setObjectName(QStringLiteral("cmdContents"));
    connect(contents, &QPushButton::clicked, this, [this] { openTopic(0); });
    layout->addWidget(contents, 0, Qt::AlignLeft);
    layout->addWidget(browser_);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    resize(640, 520);
}

QString HelpWindow::TopicFile(int topic)
{
    // Topic 0 is index.html; topic 3 is 3.html.
    const QString name = topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(topic);
    return ProgramFile(QStringLiteral("help/") + name);
}

void HelpWindow::openTopic(int topic)
{
    QString file = TopicFile(topic);
    if (!QFileInfo::exists(file))
        file = TopicFile(0);
    if (QFileInfo::exists(file))
        browser_->setSource(QUrl::fromLocalFile(file));
    else
        browser_->setHtml(QStringLiteral("<p>ヘルプのファイルがみつかりません。</p>"));
    // Centred only while hidden, so a window the user has moved stays where it is when another
    // topic opens.
    if (!isVisible() && screen()) {
        const QRect area = screen()->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}
