#include "core/App.h"
#include "core/Main.h"

int main(int argc, char** argv)
{
    // The program reads no command line: the framework gets the program name
    // alone, so no Qt option can be passed in from outside.
    int appArgc = 1;
    char* appArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("krq7-editor"), nullptr};
    App app(appArgc, appArgv);
    Main::Instance();
    return app.exec();
}
