// The user's decimal separator, as the numbers of the windows are written.
#pragma once

namespace quindra {

// The separator of the user's regional settings; "." where it is not a
// single ASCII character (the calculation reads back only "." and ",").
char userDecimalSeparator();

} // namespace quindra
