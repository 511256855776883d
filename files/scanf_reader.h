// Reading numbers from a text the way the C library's scanf "%d" and "%f" do, without its
// locale: '.' is always the decimal separator. The text streams in through a fixed buffer, so
// memory stays the same however long the text or any one number in it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TScanfReader {
public:
    // Fills `buffer` with up to `capacity` further bytes of the text and returns how many; 0 ends
    // the text.
    using TSource = std::function<std::size_t(char* buffer, std::size_t capacity)>;

    explicit TScanfReader(std::string text);
    explicit TScanfReader(TSource source);

    // "%d": skips whitespace, then an optional sign and decimal digits. A value beyond the 32-bit
    // range is held at the nearest end of it. On success stores into `field` and returns true.
    bool ReadInt(std::int32_t& field);

    // "%f": skips whitespace, then an optional sign, digits with an optional '.', an optional
    // exponent; stores the nearest float (an overflow gives infinity, an underflow a denormal
    // or zero) and returns true.
    bool ReadFloat(float& field);

    // On failure `field` keeps its value and the reader stays where the failed read stopped: what
    // could still have begun a number (a sign, a lone '.', an exponent marker and its sign) has
    // been consumed, the character that broke it has not, so the next read starts there again.

    // Where the last read stands, for telling a person where a reading stopped; neither moves the
    // reader. The line (from 1) of the text the last read began on, and that text: what the read
    // consumed of its token and what follows on the line as far as the buffer holds it, up to
    // `limit` bytes (empty at the end of the text).
    int Line() const { return line_; }
    std::string TextHere(std::size_t limit);

private:
    // The next character, or -1 at the end of the text.
    int Peek()
    {
        if (pos_ == end_ && !Refill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void Advance()
    {
        if (token_.size() < kTokenKept) token_ += buffer_[pos_];
        ++pos_;
    }
    void StartToken() { token_.clear(); }
    bool Refill();

    void SkipWhitespace();
    bool AtDigit();
    bool Accept(char c);

    TSource source_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;

    static constexpr std::size_t kTokenKept = 64;
    int line_ = 1;
    std::string token_;  // what the last read consumed after its whitespace, up to kTokenKept bytes
};
