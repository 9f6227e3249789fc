#pragma once

// The highest message number the language files hold (0001 to 0038; 0024 is not used).
constexpr int kLastMessageId = 38;
