#include "input/InfixToPostfix.h"

#include "core/CharClasses.h"
#include "core/Operators.h"
#include "core/UStack.h"
#include "input/ConversionObserver.h"

namespace {

// The stack holds addresses of '(' and operator characters inside the input text, so that every
// character written is the very one that was typed.
void* Address(const char& c) {
    return const_cast<char*>(&c);
}

char At(const void* entry) {
    return *static_cast<const char*>(entry);
}

// Stands in for an observer when nobody watches: every call is empty and inline, so the plain
// conversion compiles to the scan alone.
struct TNoObserver {
    void Popped(char) {}
    void Pushed(char) {}
    void Wrote(std::string_view) {}
    void StepDone() {}
};

template <class Observer> std::string Convert(std::string_view infix, Observer& observer) {
    TStack stack;
    std::string postfix;
    postfix.reserve(2 * infix.size());
    const auto write = [&](char c, bool blank) {
        postfix += c;
        if (blank)
            postfix += ' ';
        const std::size_t length = blank ? 2 : 1;
        observer.Wrote(std::string_view(postfix.data() + postfix.size() - length, length));
    };
    const auto writeTop = [&] {
        const char c = At(stack.Pop());
        observer.Popped(c);
        write(c, true);
    };
    const auto push = [&](const char& c) {
        stack.Push(Address(c));
        observer.Pushed(c);
    };
    for (const char& c : infix) {
        if (chars::IsOperand(c)) {
            write(c, true);
        } else if (c == '(') {
            push(c);
        } else if (c == ')') {
            // Writes out the current bracket level; a ')' without its '(' empties the stack.
            for (const void* entry = stack.Pop(); entry; entry = stack.Pop()) {
                observer.Popped(At(entry));
                if (At(entry) == '(')
                    break;
                write(At(entry), true);
            }
        } else if (chars::IsOperator(c)) {
            // Everything on this bracket level that is applied before c is written first. A
            // level holds at most one operator of each binding, so this pops at most twice.
            while (!stack.IsEmpty() && WrittenBefore(At(stack.Peek()), c))
                writeTop();
            push(c);
        }
        observer.StepDone();
    }
    while (!stack.IsEmpty()) {
        const char c = At(stack.Pop());
        observer.Popped(c);
        write(c, false);
    }
    observer.StepDone();
    return postfix;
}

} // namespace

std::string InfixToPostfix(std::string_view infix) {
    TNoObserver nobody;
    return Convert(infix, nobody);
}

std::string InfixToPostfix(std::string_view infix, TConversionObserver& observer) {
    return Convert(infix, observer);
}
