#pragma once

#include <string>
#include <string_view>

class TConversionObserver;

// Converts an infix text to the postfix text that the window shows: every operand, and every
// operator written during the scan, is followed by one blank; the operators left at the end are
// appended top first with no blank between them. Never fails, whatever the text.
std::string InfixToPostfix(std::string_view infix);
// The same conversion, telling the observer every push, pop and write as it happens.
std::string InfixToPostfix(std::string_view infix, TConversionObserver& observer);
