#pragma once
// The application object: version data and the two pictures stored with the
// program.
#include <QApplication>
#include <QPixmap>
#include <QString>

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // The running application object, or null when the process runs some
    // other QApplication (the tests do).
    static App* Instance();

    // Version data, written once at start-up.
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int StageCode = 0;
    int NonReleaseVersion = 0;
    QString ShortVersion;
    QString LongVersion;
    QString PackageInfo;

    // App handles none of the framework's application events.
    bool IsEventImplemented(const QString& eventName) const;

    // The stored pictures; a null picture when one cannot be loaded, in which
    // case the next call tries again.
    static QPixmap Unit();
    static QPixmap Quorvel();
};
