/*
 * Exercises calls from C++ into Java within the test process: text and numbers cross over and
 * back, and four threads call at once. Tests that call Java keep a ScriptedHost alive around every
 * call, while starts that must fail run in child processes.
 */
#include "JavaHost.h"
#include "platform/jni/JavaMethod.h"
#include "support/ScriptedHost.h"

#include <clocale>
#include <gtest/gtest.h>

namespace tolvy {
namespace {

std::string throughJava(const std::string& text)
{
    return JavaMethod("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;").call<std::string>(text);
}

TEST(Jni, TextsTravelAsRealUtf8)
{
    const ScriptedHost host;
    // The explicit length 3 carries the NUL across, where a plain literal would end at "a". The
    // cut four-byte sequence F0 9F must become one replacement character, not two.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"Tiến lên 🃏", "Tiến lên 🃏"},
                                                         {{"a\0b", 3}, {"a\0b", 3}},
                                                         {"a\xFFz", "a\uFFFDz"},
                                                         {"cut \xF0\x9F", "cut \uFFFD"}};
    for (const auto& [sent, expected] : cases)
        EXPECT_EQ(throughJava(sent), expected);
    // Java holds this character as the surrogates D83C DCCF, so one code point at index 0 proves
    // that a real pair arrived.
    EXPECT_EQ(JavaMethod("java/lang/Character", "codePointAt", "(Ljava/lang/CharSequence;I)I").call<int>("🃏", 0),
              0x1F0CF);
}

TEST(Jni, AnyThreadMayCallAndIsDetachedWhenItEnds)
{
    const ScriptedHost host;
    const auto javaThreads = [] { return JavaMethod("java/lang/Thread", "activeCount", "()I").call<int>(); };
    const int before = javaThreads();
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int number = 0; number < 4; ++number) {
        // Each thread sends its own letter, so text mixed up between threads would show.
        threads.emplace_back([text = std::string(4000, static_cast<char>('a' + number))] {
            for (int call = 0; call < 200; ++call)
                ASSERT_EQ(throughJava(text), text);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(javaThreads(), before);
}

TEST(JavaHost, LeavesTheLocaleAndTheMainStackAlone)
{
    setenv("LC_ALL", "POSIX", 1);
    const ScriptedHost host;
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_STREQ(std::getenv("LC_ALL"), "POSIX");
    // Touches 4 MiB of stack from the top down, one byte per 4096, as the stack grows. Volatile
    // keeps the writes from being dropped.
    [] {
        volatile char deep[4 << 20];
        for (size_t page = sizeof deep; page > 0; page -= 4096)
            deep[page - 1] = 1;
    }();
}

TEST(JavaHost, SaysInOneLineWhyItCannotStart)
{
    const auto startWith = [](const char* option) {
        std::string why;
        const bool started = JavaHost::start(why, {}, {option});
        std::fprintf(stderr, "tolvy: %s\n", why.c_str());
        std::_Exit(started ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    const auto failed = testing::ExitedWithCode(EXIT_FAILURE);
    EXPECT_EXIT(startWith("-Xnonsense"), failed, "^tolvy: cannot start the Java host: [^\n]*-Xnonsense\n$");
    EXPECT_EXIT(startWith("-Xmx1k"), failed, "^tolvy: cannot start the Java host: [^\n]*heap\n$");
}

} // namespace
} // namespace tolvy
