// The sanitizers read these before `main`. The JVM is not instrumented: it never frees what it holds at exit, and it
// orders its threads by means that the race detector cannot see. The GL driver keeps its memory too, and so does the
// font configuration library, which caches its defaults out of the leak checker's sight.
extern "C" {

const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier): the sanitizers ask for it by name
{
    // The leak checker misjudges where a loaded library keeps its thread-local data, and crashes on the JVM's.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier): the sanitizers ask for it by name
{
    return "print_stacktrace=1";
}

const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the sanitizers ask for it by name
{
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libzip.so\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libfontconfig.so\n";
}

const char* __tsan_default_options() // NOLINT(bugprone-reserved-identifier): the sanitizers ask for it by name
{
    return "halt_on_error=1:report_thread_leaks=0";
}

const char* __tsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the sanitizers ask for it by name
{
    return "called_from_lib:libjvm.so\n"
           "called_from_lib:libjava.so\n"
           "called_from_lib:libnio.so\n"
           "called_from_lib:libnet.so\n"
           // Built without the sanitizer, which therefore misses the guards of its static variables.
           "race:libcpp-httplib.so\n";
}
}
