#pragma once
// The service's logging category. Lines name paths, statuses and reasons;
// never tokens or other field values.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService)
