/*
 * Records posted notifications in one process-wide list, in posting order with duplicates kept, to
 * be read back or cleared.
 */
#include "drav/DevService/NotificationUtils.h"

namespace drav {

namespace {

std::vector<PostedNotification>& Posted() {
    static std::vector<PostedNotification> posted;
    return posted;
}

}  // namespace

bool NotificationUtils::PostNotification(NotificationTypes type, const std::wstring& text,
                                         const std::vector<NotificationDetailItem>& details) {
    Posted().push_back(PostedNotification{type, text, details});
    return true;
}

// Refers to the list itself, so later posts and clears show through it.
const std::vector<PostedNotification>& NotificationUtils::GetPostedNotifications() {
    return Posted();
}

void NotificationUtils::ClearPostedNotifications() {
    Posted().clear();
}

}  // namespace drav
