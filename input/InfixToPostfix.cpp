#include "input/InfixToPostfix.h"

#include "core/CharClasses.h"
#include "core/UStack.h"

namespace {

// The stack holds addresses of '(' and operator characters inside the input text, so that every
// character written is the very one that was typed.
void* Address(const char& c) {
    return const_cast<char*>(&c);
}

char At(const void* entry) {
    return *static_cast<const char*>(entry);
}

bool IsMulDiv(const void* entry) {
    return entry && (At(entry) == '*' || At(entry) == '/');
}

bool IsAddSub(const void* entry) {
    return entry && (At(entry) == '+' || At(entry) == '-');
}

} // namespace

std::string InfixToPostfix(std::string_view infix) {
    TStack stack;
    std::string postfix;
    postfix.reserve(2 * infix.size());
    const auto writeTop = [&] {
        postfix += At(stack.Pop());
        postfix += ' ';
    };
    for (const char& c : infix) {
        if (chars::IsOperand(c)) {
            postfix += c;
            postfix += ' ';
        } else if (c == '(') {
            stack.Push(Address(c));
        } else if (c == ')') {
            // Writes out the current bracket level; a ')' without its '(' empties the stack.
            for (const void* entry = stack.Pop(); entry && At(entry) != '('; entry = stack.Pop()) {
                postfix += At(entry);
                postfix += ' ';
            }
        } else if (c == '*' || c == '/') {
            if (IsMulDiv(stack.Peek()))
                writeTop();
            stack.Push(Address(c));
        } else if (c == '+' || c == '-') {
            // A level holds at most a '+' or '-' with at most a '*' or '/' above it, so two
            // single pops write out everything that binds at least as tightly.
            if (IsMulDiv(stack.Peek()))
                writeTop();
            if (IsAddSub(stack.Peek()))
                writeTop();
            stack.Push(Address(c));
        }
    }
    while (!stack.IsEmpty())
        postfix += At(stack.Pop());
    return postfix;
}
