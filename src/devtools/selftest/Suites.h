#pragma once

#include "devtools/selftest/TestSuite.h"

namespace tolvy {

/// Checks the card rules.
class TLMNLogicTest : public TestSuite {
public:
    TLMNLogicTest();

private:
    static void dragonStraight();
    static void containedHands();
    static void selection();
    static void leads();
    static void cuts();
    static void bounds();
    static void removal();
    static void answersToATwo();
    static void penalties();
};

/// Checks finding and removing in vectors.
class ExVectorTest : public TestSuite {
public:
    ExVectorTest();

private:
    static void texts();
    static void cards();
    static void numbers();
};

/// Checks how amounts are written.
class FormatTest : public TestSuite {
public:
    FormatTest();

private:
    static void money();
    static void numbers();
};

/// Checks the parser of markup.
class RichTextTest : public TestSuite {
public:
    explicit RichTextTest(std::string name);

private:
    static void mixedElements();
    static void styledText();
};

} // namespace tolvy
