// What ends the process when an exception is not caught (which the module's
// entry points never let happen).  The C++ library's default handler writes
// the exception's type, demangled, to the standard error: Layout has none to
// show, and the library's demangler and formatted printing are a seventh of
// the module.  The module defines that handler itself, ending the process as
// the library's does but without the message, so the linker takes neither.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler();
void __verbose_terminate_handler()
{
    std::abort();
}
} // namespace __gnu_cxx
