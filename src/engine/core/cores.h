#pragma once

namespace encerrado {

/// The cores this process may run on, which are fewer than the machine's where it has been pinned to some of them.
/// At least one.
unsigned usable_cores();

}  // namespace encerrado
