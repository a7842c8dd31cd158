#pragma once

#include <string>
#include <vector>

namespace drav {

enum class NotificationTypes : int {
    Information = 0,
    Question = 1,
    Warning = 2,
    Error = 3,
};

struct NotificationDetailItem {
    std::wstring text;
};

struct PostedNotification {
    NotificationTypes type = NotificationTypes::Information;
    std::wstring text;
    std::vector<NotificationDetailItem> details;
};

// Notifications shown to the user; recorded in order so that a test can read them.
class NotificationUtils {
public:
    static bool PostNotification(NotificationTypes type, const std::wstring& text,
                                 const std::vector<NotificationDetailItem>& details);

    static const std::vector<PostedNotification>& GetPostedNotifications();
    static void ClearPostedNotifications();
};

}  // namespace drav
