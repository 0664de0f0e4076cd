#pragma once

// The ids under which the system settings remember that the user has switched a prompt off.

constexpr int kSaveAsWarningMessageId = 7;
constexpr int kUpdateNewsMessageId = 103; ///< Also switches the download off.
constexpr int kWelcomeMessageId = 106;
