// The program's typed errors. Everything below the front ends throws one of these and catches
// nothing; each front end turns them into what its user sees in one place (the window's error
// report shows Message() + ".").
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// The root of every error of the program; what() is Message().
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults: the run stops at the operation that would have trapped. Step() is the
// time step of the run it happened in, from 1; 0 when it happened outside the time loop (the
// node heights, the inlet figures, the closing figures) or outside any run.
class EMathError : public Exception {
public:
    using Exception::Exception;
    std::int32_t Step() const noexcept { return step_; }
    // The time loop marks the fault with its step as the fault leaves the loop; the message
    // stays as it is.
    void SetStep(std::int32_t step) noexcept { step_ = step; }

private:
    std::int32_t step_ = 0;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("無効な浮動小数点操作") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("浮動小数点ｴﾗｰ: ｾﾞﾛによる除算") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("浮動小数点ｴﾗｰ: ｵｰﾊﾞｰﾌﾛｰ") {}
};

// Integer faults.
class EIntError : public Exception {
public:
    using Exception::Exception;
};

class EDivByZero : public EIntError {
public:
    EDivByZero() : EIntError("0 による除算") {}
};
