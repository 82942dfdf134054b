#pragma once
// Build configuration of the shell: development values. A release build points
// SEASHELL_CONFIG_DIR at a folder with its own copy of this header.

namespace BuildConfig {

}  // namespace BuildConfig
