// What may be handed to a browser: web pages only. On Windows the shell's open verb would run a
// program or open a file given a path, so nothing else gets that far on either system.

#include "platform/WebAddress.h"

#include <QTest>

using quarvel::platform::webAddress;

class TestWebAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyWebPages_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handedOn");
        QTest::newRow("a maker's page")
            << "http://www.orvanta.com/quarvel/quarvel-help.html" << true;
        QTest::newRow("https") << "https://help.orvanta.com/" << true;
        QTest::newRow("a referral, encoded")
            << "http://www.orvanta.com/orvs-refer-a-friend.php?taf1=Alice%20Smith&taf2=a%40b.c"
            << true;
        QTest::newRow("a program by its path") << "C:\\Windows\\System32\\calc.exe" << false;
        QTest::newRow("a file address") << "file:///C:/Windows/System32/calc.exe" << false;
        QTest::newRow("a share") << "\\\\server\\share\\run.exe" << false;
        QTest::newRow("mail") << "mailto:someone@example.com" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "www.orvanta.com" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("a blank inside") << "http://www.orvanta.com/a page" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebPages() {
        QFETCH(QString, address);
        QFETCH(bool, handedOn);
        QCOMPARE(webAddress(address).has_value(), handedOn);
    }
};

QTEST_GUILESS_MAIN(TestWebAddress)
#include "tst_web_address.moc"
