#include "app/update/updatenews.h"
#include "foundation/settings/systemsettings.h"
#include "support/program.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

const QString kHeader = "REZEZIREVAZUDIZORE 1\n";
const QString kNewer = "BEGIN ROZOROZA MAC 3.2.0 20190101\n";

TEST(UpdateNews, OnlyANewerVersionOfThisBuildWithAValidDateIsNews)
{
    const std::pair<QString, bool> cases[] = {
        {kHeader + "BEGIN ROZOROZA MAC 3.1.2 20190101", true},
        {kHeader + " begin rozoroza win+mac 3.10.0 20190101\r", true},
        {kHeader + "BEGIN ROZOROZA MAC 3.1.01 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC 2.9.9 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC 4.0 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC +4.0.0 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC 4.0.+1 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC 4.\t0.0 20190101", false},
        {kHeader + "BEGIN ROZOROZA MAC 4..0 20190101", false},
        {kHeader + "BEGIN ROZOROZA WIN 4.0.0 20190101", false},
        {kHeader + "BEGIN OTHER MAC 4.0.0 20190101", false},
        {kHeader + "BEGIN  ROZOROZA MAC 4.0.0 20190101", false},
        {kHeader + ";" + kNewer, false},
        {kHeader + kNewer + "END\nBEGIN ROZOROZA MAC 4.0.0 20191301", false},
        {"REZEZIREVAZUDIZORE 1\r\n" + kNewer, false},
    };
    for (const auto& [text, isNews] : cases)
        EXPECT_EQ(!CmnUpdateNewsHtml(text).isEmpty(), isNews) << text;
}

TEST(UpdateNews, ListsTheChangesOfAllBlocksAndTheMessagesOfTheLastAsEscapedText)
{
    const QString news = CmnUpdateNewsHtml(
        kHeader + kNewer + "MSG1 old\nFEATURE <img src=x>\nLINK https://a.example/it's?a&b\nEND\nFEATURE outside\n" +
        kNewer + "msg1 a<\nMSG1 b\nHEADING Fixes & more\nFEATURE Two\nMSG2 <z>\nEND");
    EXPECT_EQ(news.section('\n', 1),
              "a&lt; b<p>The update includes the following changes / new features:</p>\n"
              "<ul>\n<li>&lt;img src=x&gt;</li>\n</ul>\n<p><b>Fixes &amp; more</b></p>\n<ul>\n<li>Two</li>\n</ul>\n"
              "&lt;z&gt;<p><b>For further information about this new release please "
              "<a href='https://a.example/it%27s?a&amp;b'>click here</a>.</b></p>\n");

    const QString single = CmnUpdateNewsHtml(kHeader + kNewer + "HEADING H\nFEATURE F\nLINK file:///bin/sh");
    EXPECT_TRUE(single.contains("change / new feature:"));
    EXPECT_FALSE(single.contains("further information"));
}

class UpdateDownload : public CProgramTest
{
protected:
    /// Leaves the program running for the second time, which is when the first download is due.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
        SetVendorDomain("127.0.0.1:" + QString::number(m_server.serverPort()));
        Start();
        Exit();
        Relaunch();
    }

    void Relaunch()
    {
        ExpectButton("Cancel");
        Launch();
    }

    /// Null when none arrives.
    QTcpSocket* AwaitRequest(int milliseconds)
    {
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }, milliseconds))
            return nullptr;
        QTcpSocket* socket = m_server.nextPendingConnection();
        EXPECT_TRUE(QTest::qWaitFor([socket] { return socket->canReadLine(); }));
        EXPECT_EQ(socket->readLine(), "GET /tarvix/updateinfo.txt HTTP/1.1\r\n");
        return socket;
    }

    /// Returns when the program has hung up.
    void Serve(const QString& body)
    {
        QTcpSocket* socket = AwaitRequest(5000);
        ASSERT_TRUE(socket);
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\n\r\n" + body.toUtf8());
        EXPECT_TRUE(QTest::qWaitFor([socket] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    }

    static QString& Reminder() { return CmnSystemSettings()->namedStrings["updatereminder"]; }

private:
    QTcpServer m_server;
};

TEST_F(UpdateDownload, NewsIsShownAtExitAndCanBeDeclinedForGood)
{
    Serve(kHeader + kNewer + "FEATURE Faster");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->UpdateNewsHTML().isEmpty(); }));
    Reminder() = "20000101";
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Tarvix Update");
        EXPECT_TRUE(box.text().contains("<li>Faster</li>"));
        ClickButton(box, "Don't show me messages about updates in future");
        ClickButton(box, "OK");
    });
    Exit();
    Relaunch();
    EXPECT_EQ(Reminder(), "20000101");
}

TEST_F(UpdateDownload, AnOversizedReplyIsDropped)
{
    Serve(kHeader + kNewer + QString(CCmnUpdateDownload::kMaxBytes, '\n'));
    QTest::qWait(100);
    EXPECT_EQ(window->UpdateNewsHTML(), "");
}

TEST_F(UpdateDownload, ASilentServerDoesNotDelayTheExitAndIsLeftAloneForTwoWeeks)
{
    ASSERT_TRUE(AwaitRequest(5000));
    EXPECT_EQ(Reminder(), QDate::currentDate().addDays(14).toString("yyyyMMdd"));
    QElapsedTimer timer;
    timer.start();
    Exit();
    EXPECT_LT(timer.elapsed(), 3000);
    Relaunch();
    EXPECT_FALSE(AwaitRequest(200));
}

} // namespace
