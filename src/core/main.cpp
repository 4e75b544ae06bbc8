#include "core/App.h"
#include "core/Main.h"
#include "core/TerminalReader.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // The one option: a service technician sets the service code, and the
    // editor itself does not start.
    if (argc > 1 && std::strcmp(argv[1], "--set-service-code") == 0)
        return ServiceCode::SetFromInput(argc - 2, stdin, stderr);

    // Otherwise the program reads no command line: the framework gets the
    // program name alone, so no Qt option can be passed in from outside.
    int appArgc = 1;
    char* appArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("krq7-editor"), nullptr};
    App app(appArgc, appArgv);
    Main::Instance();
    return app.exec();
}
