#include "pagekit/version_info.h"
#include "platform/menu_keys.h"
#include "platform/single_instance.h"
#include "platform/speech_voice.h"
#include "shell/main_frm.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit fails the write that passes it, reported like a full disk, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Girderix"));
    QApplication::setApplicationVersion(VersionInfo::VersionText());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/girderix_icon.svg")));
    // The windows are laid out for narrow sans-serif faces; where those are missing, take the
    // narrowest sans-serif the system has rather than a wide default.
    for (const char *family : {"Tahoma", "Verdana"})
        QFont::insertSubstitutions(QString::fromLatin1(family),
                                   {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                    QStringLiteral("Nimbus Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Courier New"),
        {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Mono PS")});

    MenuKeys::Install();

    SingleInstance instance;
    if (instance.ActivatePrevInstance()) {
        // The running copy has the window; this one starts nothing and stores nothing.
        QApplication::setApplicationName(QStringLiteral("unwanted instance"));
        return 0;
    }

    MainFrm window([] { return CreateSystemVoice(); });
    QObject::connect(&instance, &SingleInstance::ActivateRequested, &window, &MainFrm::RestoreAndRaise);
    // A closed window is not brought back while the program ends.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &instance, &SingleInstance::Release);
    window.Init_MainForm();
    window.show();
    return app.exec();
}
