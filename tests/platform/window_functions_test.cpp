// Topmost without moving, resizing or hiding the window; bringing a window to the front; mail.
#include "platform/window_functions.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace {

class MailCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class WindowFunctionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void topmostKeepsPlaceSizeAndVisibility();
    void topmostBeforeTheWindowIsShown();
    void bringToFrontRestoresAMinimisedWindow();
    void mailToGoesToTheDesktopAndReportsFailure();
};

void WindowFunctionsTest::topmostKeepsPlaceSizeAndVisibility()
{
    QWidget w;
    w.setGeometry(100, 120, 300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect before = w.geometry();
    const WId id = w.winId();
    APIModule::SetTopMost(&w, true);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);
    QCOMPARE(w.winId(), id); // the window was not re-created
    APIModule::SetTopMost(&w, false);
    QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);
    APIModule::SetTopMost(nullptr, true); // nothing to do
}

void WindowFunctionsTest::topmostBeforeTheWindowIsShown()
{
    QWidget w;
    APIModule::SetTopMost(&w, true);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!w.isVisible());
}

void WindowFunctionsTest::bringToFrontRestoresAMinimisedWindow()
{
    QWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    BringToFront(&w);
    QTRY_VERIFY(!w.isMinimized());
    QVERIFY(w.isVisible());
    QTRY_VERIFY(w.isActiveWindow());
}

void WindowFunctionsTest::mailToGoesToTheDesktopAndReportsFailure()
{
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QVERIFY(OpenMailTo(QStringLiteral("girderix@example.org")));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:girderix@example.org"))});
    // A desktop that cannot open the link answers false.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "noSuchMethod");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    QVERIFY(!OpenMailTo(QStringLiteral("girderix@example.org")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

QTEST_MAIN(WindowFunctionsTest)
#include "window_functions_test.moc"
