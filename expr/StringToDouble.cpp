#include "expr/StringToDouble.h"

#include "text/NumberText.h"

#include <charconv>
#include <limits>
#include <system_error>

double StringToDouble(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves value alone; the number lies far above the range or far below it.
        const std::string_view number = text.substr(0, static_cast<std::size_t>(end - text.data()));
        value = NumberText::OverflowsDouble(number) ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -value : value;
    }
    return value;
}
