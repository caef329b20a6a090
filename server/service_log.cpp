/*
 * Defines the service's logging category, with info lines enabled by default.
 */
#include "service_log.h"

Q_LOGGING_CATEGORY(lcService, "facets.service", QtInfoMsg)
