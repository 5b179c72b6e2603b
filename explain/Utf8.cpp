/*
 * Encodes characters as UTF-8 by spreading their bits over a lead byte and continuation bytes of
 * six bits each.
 */
#include "explain/Utf8.h"

std::string Utf8FromLatin1(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, 0xE9 would be negative and pass for ASCII; as unsigned it becomes
        // 0xC3 0xA9.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string Utf8FromCodePoint(char32_t code) {
    // Replaced before the length is chosen, so 0xD800 leaves as the three bytes EF BF BD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    std::string utf8;
    if (code < 0x80) {
        utf8 += char(code);
    } else if (code < 0x800) {
        utf8 += char(0xC0 | (code >> 6));
        utf8 += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += char(0xE0 | (code >> 12));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    } else {
        utf8 += char(0xF0 | (code >> 18));
        utf8 += char(0x80 | ((code >> 12) & 0x3F));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    }
    return utf8;
}
