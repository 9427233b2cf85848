/*
 * Turns bytes into Base64 text and back through a small bit buffer: new bits are shifted in at the
 * low end, and finished digits or bytes are taken from the top of those still pending. `bitCount`
 * says how many low bits of `bits` are pending. Bits above them are left over from earlier output
 * and are masked or cut off when the next piece is written.
 */
#include "framework/data/Base64.h"

#include <stdexcept>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int ByteBits = 8, DigitBits = 6;
constexpr unsigned DigitMask = (1u << DigitBits) - 1;
constexpr std::size_t GroupDigits = 4, MostFill = 2;

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // At most 12 bits are ever pending here, so the older ones that an unsigned shift drops
        // have long been written.
        bits = bits << ByteBits | byte;
        for (bitCount += ByteBits; bitCount >= DigitBits; bitCount -= DigitBits) {
            text += Alphabet[bits >> (bitCount - DigitBits) & DigitMask];
        }
    }
    // Left-over bits are filled up with zeros to a whole digit. "A" is 01000001: 010000 gives `Q`,
    // the remaining 01 becomes 010000 and gives `Q` again, and the fill makes it "QQ==".
    if (bitCount > 0) text += Alphabet[bits << (DigitBits - bitCount) & DigitMask];
    while (text.size() % GroupDigits != 0) text += '=';
    return text;
}

std::string Base64::Decode(std::string_view text) {
    if (text.size() % GroupDigits != 0) throw std::invalid_argument("the Base64 text is cut short");
    // A third "=" stays in the text and is refused below, since it is not in the alphabet.
    for (std::size_t fill = 0; fill < MostFill && text.ends_with('='); ++fill) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = Alphabet.find(character);
        if (digit == Alphabet.npos) throw std::invalid_argument("the text is not Base64");
        bits = bits << DigitBits | static_cast<unsigned>(digit);
        for (bitCount += DigitBits; bitCount >= ByteBits; bitCount -= ByteBits) {
            // The cast keeps the low 8 bits. For "QQ" 12 bits come in, one byte goes out, and the
            // last 4 are dropped.
            bytes += static_cast<char>(bits >> (bitCount - ByteBits));
        }
    }
    return bytes;
}
