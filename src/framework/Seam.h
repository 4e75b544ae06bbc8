#pragma once
// The interfaces through which the framework reaches what a test cannot drive
// (modal boxes, popup menus, drags) keep one installed stand-in each.

namespace fw {

template <class Interface>
class Seam {
public:
    // The installed stand-in, or `production` when none is installed.
    static Interface& CurrentOr(Interface& production) { return s_installed ? *s_installed : production; }
    // Installs `p` (not owned); nullptr goes back to the production form.
    static void Install(Interface* p) { s_installed = p; }

private:
    static inline Interface* s_installed = nullptr;
};

}  // namespace fw
