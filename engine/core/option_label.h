// The five-character label put before each answer option.
#pragma once

#include <QString>
#include <cstdint>

namespace core {

// The label of option position `position` (1..6) in label style `style` (0..10), padded with
// blanks to five characters; five NUL characters for any other style.
QString formatOptionLabel(std::int16_t style, std::uint8_t position);

}  // namespace core
