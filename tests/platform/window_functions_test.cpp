// Topmost without moving, resizing or hiding the window; bringing a window to the front; where a
// window goes on a screen too small for it; mail.
#include "platform/window_functions.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace {

// Registered as the handler for the mailto scheme, so QDesktopServices::openUrl hands each such
// URL to open() instead of the desktop, and the test can see what OpenMailTo asked for.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    // Every URL received, in arrival order. The test compares the whole list, so one URL too many
    // or too few fails it.
    QList<QUrl> opened;

public Q_SLOTS:
    // Must be a slot: setUrlHandler names it as a string and Qt invokes it through the
    // meta-object, which is why the class has Q_OBJECT and the file includes its moc output.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills the rows that its namesake
// fetches with QFETCH.
class WindowFunctionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void topmostKeepsPlaceSizeAndVisibility();
    void topmostBeforeTheWindowIsShown();
    void bringToFrontRestoresAMinimisedWindow();
    void centredWithinKeepsTheTitleBarOnTheScreen_data();
    void centredWithinKeepsTheTitleBarOnTheScreen();
    void keptWithinMovesTheFrameInside_data();
    void keptWithinMovesTheFrameInside();
    void mailToGoesToTheDesktopAndReportsFailure();
};

// setWindowFlags on a visible widget normally hides it and may re-create its native window. The
// test requires that SetTopMost do neither, and that the widget's flags and its QWindow's flags
// agree.
void WindowFunctionsTest::topmostKeepsPlaceSizeAndVisibility()
{
    QWidget w;
    w.setGeometry(100, 120, 300, 200);
    w.show();
    // The geometry is read only after the window system has shown the window, so the comparisons
    // below see the placement it applied.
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
    // A null widget must be accepted without a crash.
    APIModule::SetTopMost(nullptr, true); // nothing to do
}

// Setting the flag on a widget never shown must not show it as a side effect.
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
    // Minimising is asynchronous on most window systems, so the state is polled until it changes
    // or QTRY times out.
    QTRY_VERIFY(w.isMinimized());
    BringToFront(&w);
    QTRY_VERIFY(!w.isMinimized());
    QVERIFY(w.isVisible());
    QTRY_VERIFY(w.isActiveWindow());
}

// Each row gives the frame size, the usable area of the screen and the expected top left. Where
// the frame fits, it is centred with half the spare space rounded down: "fits" gives (1024-739)/2
// = 142.5, so 142. Where it is larger, it is pinned to the area's near edge.
void WindowFunctionsTest::centredWithinKeepsTheTitleBarOnTheScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    // The main window with its frame (1108 x 765 screen pixels) at a scale factor: it was centred
    // at -42,-8 and -62,-30 screen pixels, its title bar and menus above the screen.
    QTest::newRow("1024 x 768 at 1.5, wider") << QSize(739, 510) << QRect(0, 0, 683, 512) << QPoint(0, 1);
    // 886 > 640 and 612 > 480, so both axes are pinned to the area's origin.
    QTest::newRow("800 x 600 at 1.25, wider and taller") << QSize(886, 612) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("fits") << QSize(739, 517) << QRect(0, 0, 1024, 768) << QPoint(142, 125);
    QTest::newRow("wider only") << QSize(1100, 500) << QRect(0, 0, 1024, 768) << QPoint(0, 134);
    QTest::newRow("taller only") << QSize(600, 800) << QRect(0, 0, 1024, 768) << QPoint(212, 0);
    // The area starts at 64,32, so pinning goes to that corner, not to 0,0.
    QTest::newRow("a panel above, another beside") << QSize(1000, 800) << QRect(64, 32, 960, 736) << QPoint(64, 32);
    QTest::newRow("just fits") << QSize(960, 736) << QRect(64, 32, 960, 736) << QPoint(64, 32);
}

void WindowFunctionsTest::centredWithinKeepsTheTitleBarOnTheScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredWithin(frame, area), topLeft);
}

// Rows for KeptWithin: the frame's current rectangle, the area, and where its top left must end
// up. A frame inside stays put. One that crosses an edge is moved just enough: 900+300 = 1200
// passes 1024, so x becomes 1024-300 = 724. A frame larger than the area goes to its near edge.
void WindowFunctionsTest::keptWithinMovesTheFrameInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("inside stays") << QRect(69, 0, 885, 768) << QRect(0, 0, 1024, 768) << QPoint(69, 0);
    // 4 + 768 = 772 passes the bottom at 768 by 4, so y moves up by 4 to 0.
    QTest::newRow("4 pixels below the bottom") << QRect(69, 4, 885, 768) << QRect(0, 0, 1024, 768) << QPoint(69, 0);
    QTest::newRow("off the left") << QRect(-30, 10, 300, 200) << QRect(0, 0, 1024, 768) << QPoint(0, 10);
    QTest::newRow("off the right") << QRect(900, 10, 300, 200) << QRect(0, 0, 1024, 768) << QPoint(724, 10);
    QTest::newRow("wider, off the right") << QRect(100, 10, 1100, 200) << QRect(0, 0, 1024, 768) << QPoint(0, 10);
    QTest::newRow("taller, above") << QRect(100, -50, 300, 900) << QRect(0, 0, 1024, 768) << QPoint(100, 0);
    QTest::newRow("beside a panel") << QRect(10, 10, 300, 200) << QRect(64, 32, 960, 736) << QPoint(64, 32);
}

void WindowFunctionsTest::keptWithinMovesTheFrameInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(KeptWithin(frame, area), topLeft);
}

// OpenMailTo is expected to prefix the address with "mailto:" and to return what the desktop
// answers.
void WindowFunctionsTest::mailToGoesToTheDesktopAndReportsFailure()
{
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QVERIFY(OpenMailTo(QStringLiteral("girderix@example.org")));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:girderix@example.org"))});
    // A desktop that cannot open the link answers false.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "noSuchMethod");
    // A handler slot that does not exist makes Qt print a warning and openUrl fail. The warning is
    // declared expected, so it does not clutter the output; if it never comes, the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    QVERIFY(!OpenMailTo(QStringLiteral("girderix@example.org")));
    // The catcher is local, so the handler is removed before it is destroyed. Otherwise a later
    // openUrl call would reach a dead object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

// Builds the application object that widgets need and runs every test slot.
QTEST_MAIN(WindowFunctionsTest)
#include "window_functions_test.moc"
