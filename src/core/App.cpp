/*
 * Sets the version data when the application object is built and hands out the two stored
 * pictures, each loaded on first request and then kept in its accessor's own static.
 */
#include "core/App.h"

// Resources in a static library must be registered by code of that library
// (and outside any namespace).
static void EnsurePictures()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(pictures);
        done = true;
    }
}

namespace {

QPixmap LoadOnce(QPixmap& slot, const char* name)
{
    if (slot.isNull()) {
        // The accessors are static and may run under another QApplication, where the App
        // constructor never registered the resources, so this path registers them too.
        EnsurePictures();
        slot.load(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
    }
    return slot;
}

}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    EnsurePictures();
    MajorVersion = 3;
    MinorVersion = 0;
    BugVersion = 1;
    StageCode = 0;
    NonReleaseVersion = 0;
    ShortVersion = QStringLiteral("3.01");
    LongVersion = QStringLiteral("QUORVEL LAB");
    PackageInfo = QString();
    setApplicationName(QStringLiteral("KRQ-7 Editor"));
    setApplicationVersion(QStringLiteral("3.0.1"));
}

App* App::Instance()
{
    // The cast also gives null before an application object exists.
    return qobject_cast<App*>(QCoreApplication::instance());
}

bool App::IsEventImplemented(const QString&) const
{
    return false;
}

QPixmap App::Unit()
{
    static QPixmap slot;
    return LoadOnce(slot, "Unit");
}

QPixmap App::Quorvel()
{
    static QPixmap slot;
    return LoadOnce(slot, "Quorvel");
}
