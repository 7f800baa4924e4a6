#pragma once

#include <exception>

namespace quorvale {

// Thrown where an enumeration value falls outside the cases a table handles; callers only ever pass
// table values, so reaching it means a programming fault.
class ImpossibleException : public std::exception {
public:
    static constexpr const char* MESSAGE = "It should be impossible to reach this exception.";

    const char* what() const noexcept override { return MESSAGE; }
};

} // namespace quorvale
